// Crash cases of the basket writers and the password change.
#include <gtest/gtest.h>

#include <QDir>

#include "Cocuk.h"
#include "CokmeYolu.h"
#include "Ortam.h"
#include "core/db/Query.h"
#include "core/login/SifreDegistir.h"
#include "core/urun/TStokBilgi.h"
#include "core/util/Kodlama.h"

namespace guven {
namespace {

// Three crash cases, each pairing a child that repeats one kind of write with a CokmeYolu class
// that prepares the database, supplies the child's starting point and checks what is left. The
// class finds its child by the name both use. Since a kill can fall between a write and its
// acknowledgement, the checks accept the last acknowledged state or the one after it, or, for the
// move, any whole state. What was found is then kept in the class as the basis for the next round.
constexpr int kUrunSayisi = 12;
constexpr qint64 kCocukSuresiMs = 30000;  // a child that is never killed stops by itself

QString dbDosyasi(const QString& klasor) { return QDir(klasor).filePath(QStringLiteral("siparis.db")); }

void yeniVeritabani(const QString& dosya) {
    db::createDatabase(dosya);
    temelVeri(*baglan(dosya));
}

// ---- add to basket: the writers every screen uses (sepeteYaz), product i % N
// gets the quantity i, so the quantity tells which write a row holds.

int sepetEkleCocugu(const QStringList& a) {
    auto c = baglan(a.at(0));
    Kullanici k(0, QStringLiteral("C100"), QStringLiteral("C100"));
    Onaylar onay(a.at(2));
    const qint64 son = simdiMs() + kCocukSuresiMs;
    for (qint64 i = a.at(1).toLongLong(); simdiMs() < son; ++i) {
        SepetSatiri s;
        s.cariKodu = QStringLiteral("C100");
        // Step 1000000 writes product 4, since 1000000 % 12 is 4, and step 1000012 is the next to
        // write it.
        s.stokKodu = urunKodu(int(i % kUrunSayisi));
        s.miktar = double(i);
        // denetle expects the row to hold this i alone, in a single row, not a sum with the
        // quantity written before.
        sepeteYaz(*c, s, true);
        onay.onayla(i);
    }
    return 0;
}
const CocukKaydi sepetEkleKaydi("sepet_ekle", sepetEkleCocugu);

class SepetEkle : public CokmeYolu {
public:
    QString cocuk() const override { return QStringLiteral("sepet_ekle"); }
    void hazirla(const QString& klasor) override {
        dosya_ = dbDosyasi(klasor);
        yeniVeritabani(dosya_);
    }
    QStringList argumanlar() override {
        // Each start gets its own range, 1000000, then 2000000, so a quantity also tells the round
        // it came from, as long as a round makes fewer than a million writes.
        baslangic_ += 1000000;
        return {dosya_, QString::number(baslangic_)};
    }
    // Needs at least one acknowledgement, because the last one decides which write may have been
    // under way.
    void denetle(const QList<qint64>& onaylar) override {
        ASSERT_EQ(butunluk(dosya_), QStringLiteral("ok"));
        const qint64 sonraki = onaylar.last() + 1;  // the write that may have been under way
        // The list runs in writing order, so a later write of the same product replaces the
        // earlier one: after 1000000 and 1000012, product 4 is expected to hold 1000012.
        for (qint64 i : onaylar) onayli_[urunKodu(int(i % kUrunSayisi))] = double(i);
        const SepetHali h = sepetHali(*baglan(dosya_));
        QMap<QString, double> bulunan;
        for (auto it = h.begin(); it != h.end(); ++it) {
            ASSERT_EQ(it.key().first, QStringLiteral("C100"));
            ASSERT_EQ(it.value().size(), 1) << "rows of " << it.key().second.toStdString();
            bulunan[it.key().second] = it.value().first();
        }
        for (int p = 0; p < kUrunSayisi; ++p) {
            const QString kod = urunKodu(p);
            // Only one product can hold an unacknowledged write. After 1000012 that is step
            // 1000013, product 5; the other eleven must match exactly.
            const bool yolda = sonraki % kUrunSayisi == p;
            // A product without an accepted write must be absent, unless the write under way was
            // its first.
            if (!onayli_.contains(kod)) {
                EXPECT_TRUE(!bulunan.contains(kod) || (yolda && bulunan[kod] == double(sonraki))) << kod.toStdString();
                continue;
            }
            ASSERT_TRUE(bulunan.contains(kod)) << "acknowledged line lost: " << kod.toStdString();
            EXPECT_TRUE(bulunan[kod] == onayli_[kod] || (yolda && bulunan[kod] == double(sonraki)))
                << kod.toStdString() << " holds " << bulunan[kod] << ", acknowledged " << onayli_[kod];
        }
        // An unacknowledged write that got in is the expected value from now on; otherwise the
        // next check would compare that row with an outdated quantity.
        for (auto it = bulunan.begin(); it != bulunan.end(); ++it) onayli_[it.key()] = it.value();
    }

private:
    QString dosya_;
    qint64 baslangic_ = 0;
    QMap<QString, double> onayli_;
};
const CokmeYoluKaydi sepetEkleYolu("sepet_ekle", [] { return std::make_unique<SepetEkle>(); });

// ---- move the basket to another customer (ap_SepetCariDegisim), back and forth

int sepetTasiCocugu(const QStringList& a) {
    auto c = baglan(a.at(0), QStringLiteral("PLS01.t1.v1"));
    Onaylar onay(a.at(2));
    // The starting customer comes from the parent, which has read it from the database.
    QString kaynak = a.at(1);
    const qint64 son = simdiMs() + kCocukSuresiMs;
    for (qint64 i = 0; simdiMs() < son; ++i) {
        const QString hedef = kaynak == QLatin1String("C100") ? QStringLiteral("C200") : QStringLiteral("C100");
        sepetiTasi(*c, kaynak, hedef);
        onay.onayla(i);
        // Swapped only after the move, so the next step carries the same lines back.
        kaynak = hedef;
    }
    return 0;
}
const CocukKaydi sepetTasiKaydi("sepet_tasi", sepetTasiCocugu);

// Products 0..7 in C100, 4..11 in C200: the first move merges the overlap.
class SepetTasi : public CokmeYolu {
public:
    QString cocuk() const override { return QStringLiteral("sepet_tasi"); }
    void hazirla(const QString& klasor) override {
        dosya_ = dbDosyasi(klasor);
        yeniVeritabani(dosya_);
        auto c = baglan(dosya_);
        for (int p = 0; p < 12; ++p)
            for (const QString& cari : {QStringLiteral("C100"), QStringLiteral("C200")}) {
                if ((cari == QLatin1String("C100") && p >= 8) || (cari == QLatin1String("C200") && p < 4)) continue;
                // The two customers' quantities differ, so a lost or doubled half shows in the
                // sum: product 5 has 6 in C100 and 105 in C200, 111 together.
                const double miktar = p + (cari == QLatin1String("C100") ? 1 : 100);
                c->execute(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES (:C, :S, :M)"),
                           {{QStringLiteral("C"), cari}, {QStringLiteral("S"), urunKodu(p)},
                            {QStringLiteral("M"), miktar}});
                toplam_[urunKodu(p)] += miktar;
            }
    }
    QStringList argumanlar() override { return {dosya_, kaynak_}; }
    // The acknowledgements are ignored, since a move in either direction leaves the same sums; the
    // rows alone show whether it was whole.
    void denetle(const QList<qint64>&) override {
        ASSERT_EQ(butunluk(dosya_), QStringLiteral("ok"));
        const SepetHali h = sepetHali(*baglan(dosya_));
        QMap<QString, double> toplam;
        QSet<QString> cariler;
        for (auto it = h.begin(); it != h.end(); ++it) {
            ASSERT_EQ(it.value().size(), 1) << it.key().first.toStdString() << " " << it.key().second.toStdString();
            toplam[it.key().second] += it.value().first();
            cariler.insert(it.key().first);
        }
        // Exact comparison of doubles works here because the quantities are small whole numbers.
        EXPECT_EQ(toplam, toplam_) << "quantities not conserved by the move";
        // A move is whole: after the first one every line is with one customer.
        ASSERT_EQ(cariler.size(), 1);
        // Taken from the rows, not from the acknowledgements: a move may have been committed just
        // before the kill and never acknowledged.
        kaynak_ = *cariler.begin();
    }

private:
    QString dosya_;
    QString kaynak_ = QStringLiteral("C100");
    QMap<QString, double> toplam_;
};
const CokmeYoluKaydi sepetTasiYolu("sepet_tasi", [] { return std::make_unique<SepetTasi>(); });

// ---- password change: sifre<k> -> sifre<k+1>, each acknowledged with k+1

int sifreCocugu(const QStringList& a) {
    auto c = baglan(a.at(0));
    Kullanici k(1, QStringLiteral("PLS01"), QStringLiteral("C100"));
    Onaylar onay(a.at(2));
    const qint64 son = simdiMs() + kCocukSuresiMs;
    for (qint64 i = a.at(1).toLongLong(); simdiMs() < son; ++i) {
        // The change is asked for with the old password's digest, so a child started from the
        // wrong number is refused at its first step.
        if (sifreDegistir(*c, k.user(), SifreOzeti(QStringLiteral("sifre%1").arg(i)),
                          SifreOzeti(QStringLiteral("sifre%1").arg(i + 1))) != SifreSonucu::Degisti)
            return 3;  // the password is not the one this child last wrote
        onay.onayla(i + 1);
    }
    return 0;
}
const CocukKaydi sifreKaydi("sifre", sifreCocugu);

class Sifre : public CokmeYolu {
public:
    QString cocuk() const override { return QStringLiteral("sifre"); }
    void hazirla(const QString& klasor) override {
        dosya_ = dbDosyasi(klasor);
        yeniVeritabani(dosya_);
    }
    QStringList argumanlar() override { return {dosya_, QString::number(simdiki_)}; }
    void denetle(const QList<qint64>& onaylar) override {
        ASSERT_EQ(butunluk(dosya_), QStringLiteral("ok"));
        const QString kayitli =
            baglan(dosya_)
                ->scalar(QStringLiteral("SELECT sifre FROM tb_plasiyer WHERE plasiyer_giris_kodu='PLS01'"))
                .toString();
        // If 7 was acknowledged last, the stored digest must be that of sifre7 or sifre8.
        // Whichever it is becomes the next start; beginning at 7 with sifre8 stored would make the
        // child exit with 3.
        const qint64 son = onaylar.last();
        if (kayitli == SifreOzeti(QStringLiteral("sifre%1").arg(son)))
            simdiki_ = son;
        else if (kayitli == SifreOzeti(QStringLiteral("sifre%1").arg(son + 1)))
            simdiki_ = son + 1;
        else
            FAIL() << "the password is neither the acknowledged one (" << son << ") nor the next";
    }

private:
    QString dosya_;
    // The first child starts from sifre0, so the base data has to give PLS01 that password.
    qint64 simdiki_ = 0;
};
const CokmeYoluKaydi sifreYolu("sifre", [] { return std::make_unique<Sifre>(); });

}  // namespace
}  // namespace guven
