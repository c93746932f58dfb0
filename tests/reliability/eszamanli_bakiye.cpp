// The same order balances decided on and closed by four users at once: every
// user's decisions are there whole, each closing run closes the ERP lines
// and each operation is closed once (the first closer's user and time stay),
// and no user meets an error.
#include <gtest/gtest.h>

#include <vector>

#include "Cocuk.h"
#include "Ortam.h"
#include "core/db/DbError.h"
#include "orders/bakiye/BakiyeIslem.h"
#include "orders/bakiye/SiparisKapatma.h"
#include "orders/netopenx/NetsisOturumu.h"
#include "support/ErpOrtami.h"

namespace guven {
namespace {

constexpr int kSatir = 12;
const QStringList kUrunler = {QStringLiteral("FRN100"), QStringLiteral("FLT200"), QStringLiteral("AMR300")};

// Pads the number with zeros to 14 digits after the "B", so 1 gives B00000000000001, 15 characters
// in all. The LIKE 'B%' checks at the end of the test depend on that first letter.
QString fisNo(int n) { return QStringLiteral("B%1").arg(n, 14, 10, QLatin1Char('0')); }

// Four orders of C200 with three open lines each.
void bakiyeVerisi(ErpOrtami& e) {
    e.sql("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, KULLANICITIPI) VALUES ('DESTEK', '', 2)");
    e.sql("CREATE TABLE kapatma_izi (inc_key_no INTEGER, kapatan TEXT)");
    // The trigger writes a row for each update of durum, even one that sets the same value again.
    // A second closing of an operation therefore stays visible here, while the operation's own row
    // would show only its last state.
    e.sql("CREATE TRIGGER tr_kapatma_izi AFTER UPDATE OF durum ON tb_siparisbakiyeislem BEGIN "
          "INSERT INTO kapatma_izi VALUES (new.inc_key_no, new.kapatan_kullanici); END");
    for (int n = 1; n <= kSatir / 3; ++n) {
        e.sql("INSERT INTO TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI) VALUES"
              " (0, '6', :NO, 'C200', '2026-12-10 00:00:00', 2)",
              {{"NO", fisNo(n)}});
        // The three lines of an order get STRA_SIPKONT 1, 2 and 3 in the order of kUrunler. The
        // closing worker works the number out again from the product's index, so the two must stay
        // in step.
        for (int k = 0; k < 3; ++k)
            e.sql("INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_NF, STHAR_BF,"
                  " DEPO_KODU, STHAR_ACIKLAMA, STHAR_FTIRSIP, STHAR_HTUR, STHAR_CARIKOD, FIRMA_DOVTUT, STRA_SIPKONT)"
                  " VALUES (:K, :NO, 5, 'C', '2026-12-10 00:00:00', 90, 100, 1, 'C200', '6', 'H', 'C200', 1, :S)",
                  {{"K", kUrunler[k]}, {"NO", fisNo(n)}, {"S", k + 1}});
    }
}

// Workers 0 and 2 cancel while 1 and 3 ship, each over the same 12 lines. Every line thus ends up
// with two cancel and two ship operations, and the closing runs have duplicates to deal with.
QList<bakiye::BakiyeKarari> kararlar(int isci) {
    QList<bakiye::BakiyeKarari> v;
    for (int n = 1; n <= kSatir / 3; ++n)
        for (const QString& u : kUrunler)
            v.append({fisNo(n), u, 4, 360, isci % 2 ? QString::fromLatin1(bakiye::kSevk) : QString::fromLatin1(bakiye::kIptal),
                      QStringLiteral("kullanıcı %1").arg(isci)});
    return v;
}

// Ends with 0 when all 12 decisions were saved, 5 when the count differs and 4 on a database
// error. The worker number plus one is stored as the terminal, which is how the parent finds each
// user's rows again.
int bakiyeKarari(const QStringList& a) {
    auto c = baglan(a.at(0), QStringLiteral("DESTEK.t1.v1"));
    const int no = a.at(1).toInt();
    // The connection is opened before this wait, so the workers compete over the writes and not
    // over connecting.
    beklemeyeKadar(a.at(2).toLongLong());
    try {
        const int n = bakiye::kararlariKaydet(*c, QStringLiteral("C200"), kararlar(no), {QStringLiteral("DESTEK"), no + 1});
        return n == kSatir ? 0 : 5;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "decision worker: %s\n", qPrintable(e.message()));
        return 4;
    }
}
// Constructing this object before main() registers the function under the name that the parent
// passes to cocukBaslat().
const CocukKaydi bakiyeKarariKaydi("bakiye_karari", bakiyeKarari);

// A closing run with the check box over every line (with its cancel
// operations), then "İşlemleri Kapat" over every operation listed.
int bakiyeKapat(const QStringList& a) {
    auto c = baglan(a.at(0));
    const int no = a.at(1).toInt();
    netopenx::SirketGirisi g;
    g.vtAdi = QStringLiteral("DORVELAN");
    g.vtKullanici = QStringLiteral("TEMELSET");
    g.kullanici = QStringLiteral("NTSDESTEK");
    g.sifre = QStringLiteral("ntsdestek");
    netopenx::NetsisOturumu oturum(bilgi(a.at(0)), g);
    const QString kapatan = QStringLiteral("K%1").arg(no);
    QList<bakiye::KapatilacakSatir> satirlar;
    QList<qint64> anahtarlar;
    // Read before the common start, so the workers go in with overlapping lists and later find
    // operations that another one has already closed.
    const db::DataSet acik = c->select(QStringLiteral(
        "SELECT siparis_no, stok_kodu, inc_key_no, islem FROM tb_siparisbakiyeislem WHERE durum = 'A' ORDER BY inc_key_no"));
    for (const QVariantList& r : acik.rows()) {
        // The key is taken for every open operation, but only the cancelled ones go on to become
        // ERP lines. With all 48 operations open that makes 48 keys and 24 entries in satirlar,
        // two for each of the 12 lines.
        anahtarlar << r.value(2).toLongLong();
        if (r.value(3).toString() != QLatin1String(bakiye::kIptal)) continue;
        bakiye::KapatilacakSatir s;
        s.fisNo = r.value(0).toString();
        s.stokKodu = r.value(1).toString();
        // Turns the product's place in kUrunler into the line number given by bakiyeVerisi():
        // FRN100 has index 0 and becomes 1, AMR300 becomes 3.
        s.sipKont = int(kUrunler.indexOf(s.stokKodu)) + 1;
        s.cariKodu = QStringLiteral("C200");
        s.islemAnahtari = r.value(2);
        satirlar << s;
    }
    beklemeyeKadar(a.at(2).toLongLong());
    try {
        auto sorgu = oturum.sorgu();
        bakiye::satirlariKapat(*sorgu, *c, satirlar, true, kapatan);
        bakiye::islemleriKapat(*c, anahtarlar, kapatan);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "closing worker: %s\n", e.what());
        return 4;
    }
    return 0;
}
const CocukKaydi bakiyeKapatKaydi("bakiye_kapat", bakiyeKapat);

// Starts all four workers before waiting for the first, since waiting inside the first loop would
// run them one after another. They share one absolute start moment 400 ms ahead, which leaves them
// time to open their connections.
void dortIsci(const QString& ad, const QString& dosya) {
    const qint64 basla = simdiMs() + 400;
    std::vector<pid_t> pidler;
    for (int i = 0; i < 4; ++i)
        pidler.push_back(cocukBaslat(ad, {dosya, QString::number(i), QString::number(basla)}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bekle(pidler[i], 60000), 0) << ad.toStdString() << " worker " << i << " failed";
}

TEST(EszamanliBakiye, AyniBakiyeleriKararlastiranVeKapatanlarHicbiriniKaybetmezIkilemez) {
    ErpOrtami e;
    bakiyeVerisi(e);
    dortIsci(QStringLiteral("bakiye_karari"), e.db.path());
    EXPECT_EQ(butunluk(e.db.path()), QStringLiteral("ok"));
    // Each user's twelve decisions, whole.
    for (int t = 1; t <= 4; ++t)
        EXPECT_EQ(e.sayi("SELECT count(*) FROM tb_siparisbakiyeislem WHERE durum = 'A' AND TERMINALNO = :T"
                         " AND ACIKLAMA = :A",
                         {{"T", t}, {"A", QStringLiteral("kullanıcı %1").arg(t - 1)}}),
                  kSatir)
            << "terminal " << t;

    // The closing phase starts after every decision worker has ended, so its workers can find all
    // 48 operations.
    dortIsci(QStringLiteral("bakiye_kapat"), e.db.path());
    EXPECT_EQ(butunluk(e.db.path()), QStringLiteral("ok"));
    EXPECT_EQ(e.sayi("SELECT count(*) FROM tb_siparisbakiyeislem WHERE durum = 'K'"), 4 * kSatir);
    // One closing per operation, by the user it names.
    EXPECT_EQ(e.sayi("SELECT count(*) FROM kapatma_izi"), 4 * kSatir);
    // Counts the trace rows whose user is also the one stored on the operation. With 48 rows in
    // the trace, 48 matches mean that no later closer replaced the first one's name.
    EXPECT_EQ(e.sayi("SELECT count(*) FROM kapatma_izi z JOIN tb_siparisbakiyeislem b ON b.inc_key_no = z.inc_key_no"
                     " WHERE z.kapatan = b.kapatan_kullanici"),
              4 * kSatir);
    // Every cancelled line is closed in the ERP and out of the open lines.
    EXPECT_EQ(e.sayi("SELECT count(*) FROM TBLSIPATRA WHERE FISNO LIKE 'B%' AND STHAR_HTUR = 'K'"), kSatir);
    EXPECT_EQ(e.sayi("SELECT count(*) FROM vw_acik_siparis_satiri WHERE FISNO LIKE 'B%'"), 0);
}

}  // namespace
}  // namespace guven
