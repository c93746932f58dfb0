// Concurrency tests: several programs (child processes on one database file)
// do the same user actions at the same moment; afterwards nothing is lost or
// doubled, and no worker saw an error (a "database is locked" within the busy
// time-out is one).
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <random>
#include <vector>

#include "Cocuk.h"
#include "Ortam.h"
#include "catalogue/takip/TakipListesiIslem.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/login/SifreDegistir.h"
#include "core/urun/TStokBilgi.h"
#include "core/util/Kodlama.h"

namespace guven {

namespace {

// Workers are numbered from 0 to kIsci - 1. In the basket test kIsci is also the largest quantity
// written, because a worker writes its number plus one.
constexpr int kIsci = 4;

// Runs kIsci workers of the child path, each with its number and the common
// start moment after its own arguments; true when all ended with 0.
void isciler(const QString& ad, const QStringList& args, int sureMs = 30000) {
    const qint64 basla = simdiMs() + 400;  // after every worker has opened its connection
    std::vector<pid_t> pidler;
    // All workers are started before any is waited for; otherwise they would run in turn and never
    // meet.
    for (int i = 0; i < kIsci; ++i)
        pidler.push_back(cocukBaslat(ad, QStringList(args) << QString::number(i) << QString::number(basla)));
    for (int i = 0; i < kIsci; ++i) {
        // ASSERT returns from this helper only, so the calling test still goes on to its own
        // checks.
        ASSERT_GT(pidler[i], 0);
        EXPECT_EQ(bekle(pidler[i], sureMs), 0) << "worker " << i << " failed (its message is above)";
    }
}

// A worker's failure: the message, and a code the parent checks.
int hata(const char* ad, const db::DbError& e) {
    std::fprintf(stderr, "%s worker: %s\n", ad, qPrintable(e.message()));
    return 4;
}

class Eszamanli : public ::testing::Test {
protected:
    // The file must exist before baglan() opens it, and the base data goes in through the parent's
    // connection. A fatal failure here makes GoogleTest skip the test body.
    void SetUp() override {
        ASSERT_TRUE(klasor_.isValid());
        dosya_ = QDir(klasor_.path()).filePath(QStringLiteral("siparis.db"));
        db::createDatabase(dosya_);
        c_ = baglan(dosya_);
        temelVeri(*c_);
    }
    // Members are destroyed in reverse order, so the connection closes before the folder that
    // holds its file is removed. Keep c_ after klasor_.
    QTemporaryDir klasor_;
    QString dosya_;
    std::unique_ptr<db::Connection> c_;
};

// ---- the same products into the same baskets, by four users at once

constexpr int kSepetUrunu = 100;
const QStringList kSepetCarileri = {QStringLiteral("C100"), QStringLiteral("C200"), QStringLiteral("C300")};

// Each worker writes the same 300 lines, 100 products for each of three customers, in the same
// order, so that they keep meeting on the same rows.
int ayniUrunleriEkle(const QStringList& a) {
    auto c = baglan(a.at(0));
    const int no = a.at(1).toInt();
    Kullanici k(1, QStringLiteral("PLS0%1").arg(no), QStringLiteral("C100"));
    beklemeyeKadar(a.at(2).toLongLong());
    try {
        for (const QString& cari : kSepetCarileri)
            for (int p = 0; p < kSepetUrunu; ++p) {
                SepetSatiri s;
                s.cariKodu = cari;
                s.stokKodu = urunKodu(p);
                // The quantity names its writer: worker 0 writes 1 and worker 3 writes 4. The test
                // uses this to tell a whole write from a sum.
                s.miktar = no + 1;
                sepeteYaz(*c, s, false);
            }
    } catch (const db::DbError& e) {
        return hata("basket", e);
    }
    return 0;
}
const CocukKaydi ayniUrunleriEkleKaydi("ayni_urunleri_ekle", ayniUrunleriEkle);

TEST_F(Eszamanli, AyniUrunuAyniSepeteEkleyenlerTekSatirBirakir) {
    isciler(QStringLiteral("ayni_urunleri_ekle"), {dosya_});
    EXPECT_EQ(butunluk(dosya_), QStringLiteral("ok"));
    const SepetHali h = sepetHali(*c_);
    // sepetHali() groups the rows by customer and product, so 3 customers with 100 products must
    // give 300 keys however many rows lie under each.
    EXPECT_EQ(h.size(), kSepetCarileri.size() * kSepetUrunu) << "a line is lost";
    int cift = 0;
    for (auto it = h.begin(); it != h.end(); ++it) {
        if (it.value().size() != 1) ++cift;
        // Which worker writes last is open, so any quantity from 1 to 4 passes. Two writes added
        // together, such as 3 + 4 = 7, would fail.
        for (double m : it.value()) EXPECT_TRUE(m >= 1 && m <= kIsci) << m;
    }
    EXPECT_EQ(cift, 0) << "products with more than one row in one basket";
}

// ---- moving one basket back and forth between two customers, by four users at once

int sepetleriTasi(const QStringList& a) {
    auto c = baglan(a.at(0), QStringLiteral("PLS01.t1.v1"));
    const int no = a.at(1).toInt();
    std::mt19937_64 rng(a.at(3).toULongLong() + no);
    beklemeyeKadar(a.at(2).toLongLong());
    try {
        for (int i = 0; i < 60; ++i) {
            const bool yon = rng() % 2 == 0;
            sepetiTasi(*c, yon ? QStringLiteral("C100") : QStringLiteral("C200"),
                 yon ? QStringLiteral("C200") : QStringLiteral("C100"));
        }
    } catch (const db::DbError& e) {
        return hata("move", e);
    }
    return 0;
}
const CocukKaydi sepetleriTasiKaydi("sepetleri_tasi", sepetleriTasi);

TEST_F(Eszamanli, SepetiAyniAndaTasiyanlarMiktarlariKorur) {
    QMap<QString, double> toplam;
    for (int p = 0; p < 20; ++p)
        for (const QString& cari : {QStringLiteral("C100"), QStringLiteral("C200")}) {
            // C100 holds products 0 to 13 and C200 holds 6 to 19. The eight products from 6 to 13
            // lie in both baskets, so a move has to merge lines as well as carry them over.
            if ((cari == QLatin1String("C100") && p >= 14) || (cari == QLatin1String("C200") && p < 6)) continue;
            const double miktar = p + (cari == QLatin1String("C100") ? 1 : 50);
            c_->execute(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES (:C, :S, :M)"),
                        {{QStringLiteral("C"), cari}, {QStringLiteral("S"), urunKodu(p)}, {QStringLiteral("M"), miktar}});
            // The expected total is kept per product and not per customer, since the basket in
            // which a product ends up depends on the moves. Product 10, for example, starts with
            // 11 and 60, and 71 must remain.
            toplam[urunKodu(p)] += miktar;
        }
    isciler(QStringLiteral("sepetleri_tasi"), {dosya_, QString::number(tohum())});
    EXPECT_EQ(butunluk(dosya_), QStringLiteral("ok"));
    QMap<QString, double> sonra;
    const SepetHali h = sepetHali(*c_);
    for (auto it = h.begin(); it != h.end(); ++it) {
        // The key is the customer and product pair, so a merge that left two rows for one product
        // in one basket shows up here even when the total is right.
        EXPECT_EQ(it.value().size(), 1) << it.key().first.toStdString() << " " << it.key().second.toStdString();
        for (double m : it.value()) sonra[it.key().second] += m;
    }
    // The quantities are small whole numbers, which a double holds exactly, so the maps can be
    // compared without a tolerance.
    EXPECT_EQ(sonra, toplam) << "quantities not conserved";
}

// ---- the same password change from four places at once: one wins

int sifreyiDegistir(const QStringList& a) {
    auto c = baglan(a.at(0));
    const int no = a.at(1).toInt();
    Kullanici k(1, QStringLiteral("PLS01"), QStringLiteral("C100"));
    beklemeyeKadar(a.at(2).toLongLong());
    try {
        const bool oldu = sifreDegistir(*c, k.user(), SifreOzeti(QStringLiteral("sifre0")),
                                        SifreOzeti(QStringLiteral("yeni%1").arg(no))) == SifreSonucu::Degisti;
        return oldu ? 0 : 1;
    } catch (const db::DbError& e) {
        return hata("password", e);
    }
}
const CocukKaydi sifreyiDegistirKaydi("sifreyi_degistir", sifreyiDegistir);

// This test starts its workers itself because isciler() accepts only 0, while here a refusal, 1,
// is a proper end for the losers.
TEST_F(Eszamanli, AyniSifreDegisikligindenBiriKazanir) {
    const qint64 basla = simdiMs() + 400;
    std::vector<pid_t> pidler;
    for (int i = 0; i < kIsci; ++i)
        pidler.push_back(cocukBaslat(QStringLiteral("sifreyi_degistir"),
                                     {dosya_, QString::number(i), QString::number(basla)}));
    int kazanan = -1;
    for (int i = 0; i < kIsci; ++i) {
        const int sonuc = bekle(pidler[i], 30000);
        ASSERT_TRUE(sonuc == 0 || sonuc == 1) << "worker " << i << " failed";
        if (sonuc == 0) {
            EXPECT_EQ(kazanan, -1) << "two changes from the same old password both succeeded";
            kazanan = i;
        }
    }
    ASSERT_GE(kazanan, 0);
    // The winner's own digest must be the stored one. A loser that was refused but had still
    // written its password would be caught here.
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT sifre FROM tb_plasiyer WHERE plasiyer_giris_kodu='PLS01'")).toString(),
              SifreOzeti(QStringLiteral("yeni%1").arg(kazanan)));
}

// ---- the same basket placed as an order from four places at once: one order

int sepetiSiparisEt(const QStringList& a) {
    auto c = baglan(a.at(0));
    beklemeyeKadar(a.at(2).toLongLong());
    try {
        siparisVer(*c, QStringLiteral("C100"));
        return 0;
    } catch (const db::DbError& e) {
        // The others find nothing marked any more: a refusal, not a fault.
        if (e.message().contains(QStringLiteral("en az bir tane stok işaretlemelisiniz"))) return 1;
        return hata("order", e);
    }
}
const CocukKaydi sepetiSiparisEtKaydi("sepeti_siparis_et", sepetiSiparisEt);

TEST_F(Eszamanli, AyniSepetiSiparisEdenlerdenBiriSiparisAlir) {
    constexpr int kTur = 3;
    // The rounds share one database, so each must leave the basket empty for the next. The final
    // counts cover all of them: three orders and no basket rows.
    for (int tur = 0; tur < kTur; ++tur) {
        for (int j = 0; j < 5; ++j)
            c_->execute(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, kayit_id, terminal_no) "
                                       "VALUES ('C100', :S, :M, 'C100', 1)"),
                        {{QStringLiteral("S"), urunKodu(j)}, {QStringLiteral("M"), j + 1}});
        const qint64 basla = simdiMs() + 400;
        std::vector<pid_t> pidler;
        for (int i = 0; i < kIsci; ++i)
            pidler.push_back(cocukBaslat(QStringLiteral("sepeti_siparis_et"),
                                         {dosya_, QString::number(i), QString::number(basla)}));
        int alan = 0;
        for (int i = 0; i < kIsci; ++i) {
            const int sonuc = bekle(pidler[i], 30000);
            ASSERT_TRUE(sonuc == 0 || sonuc == 1) << "worker " << i << " failed";
            // Adds 1 for each worker that ended with 0, so the sum is the number of orders
            // reported in this round.
            alan += sonuc == 0;
        }
        EXPECT_EQ(alan, 1) << "orders placed from one basket";
    }
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT count(*) FROM tb_siparis")).toInt(), kTur);
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT count(*) FROM tb_sepet")).toInt(), 0);
    const QString bozuk = siparisBozuklugu(*c_, 5);
    EXPECT_TRUE(bozuk.isEmpty()) << bozuk.toStdString();
}

// ---- the arrivals dialog's "Sepete Ekle" on the same ticked entries, by four users at once

constexpr int kTakipSatiri = 40;

int takibiSepeteAktar(const QStringList& a) {
    auto c = baglan(a.at(0));
    Kullanici k(0, QStringLiteral("C100"), QStringLiteral("C100"));
    QList<qint64> anahtarlar;
    // The keys are read before the common start, so the workers ask for the same entries even
    // though another may have moved them by the time their own call runs.
    const db::DataSet d = c->select(QStringLiteral("SELECT INCKEYNO FROM tb_stoktakiplistesi"));
    for (int r = 0; r < d.recordCount(); ++r) anahtarlar << d.value(r, 0).toLongLong();
    beklemeyeKadar(a.at(2).toLongLong());
    try {
        takiplistesi::sepeteAktar(*c, QStringLiteral("C100"), anahtarlar, sepetKimligi());
    } catch (const db::DbError& e) {
        return hata("watch list", e);
    }
    return 0;
}
const CocukKaydi takibiSepeteAktarKaydi("takibi_sepete_aktar", takibiSepeteAktar);

TEST_F(Eszamanli, TakipListesiniAyniAndaAktaranlarHerSatiriBirKezTasir) {
    // The 40 entries spread over 12 products, so products 0 to 3 come four times and the others
    // three times. The quantities run from 1 to 40 without a repeat and so identify the entry.
    for (int j = 0; j < kTakipSatiri; ++j)
        c_->execute(QStringLiteral("INSERT INTO tb_stoktakiplistesi (CARI_KODU, STOK_KODU, MIKTAR, onay) "
                                   "VALUES ('C100', :S, :M, 1)"),
                    {{QStringLiteral("S"), urunKodu(j % 12)}, {QStringLiteral("M"), j + 1}});
    isciler(QStringLiteral("takibi_sepete_aktar"), {dosya_});
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT count(*) FROM tb_stoktakiplistesi")).toInt(), 0);
    // Entries for the same product are expected to stay separate rows, so the basket holds 40 rows
    // and not 12.
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT count(*) FROM tb_sepet")).toInt(), kTakipSatiri) << "moved twice or lost";
    // The row count alone would miss one entry lost and another moved twice. Forty different
    // quantities in forty rows rule that out.
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT count(DISTINCT miktar) FROM tb_sepet")).toInt(), kTakipSatiri);
}

}  // namespace
}  // namespace guven
