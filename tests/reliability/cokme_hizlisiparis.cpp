// The quick order's add (hizlisiparis::sepeteEkle): killed in the middle of
// writing a list, and four users adding the same list to one basket at once.
// A list is written whole or not at all, and every product keeps one row.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <vector>

#include "Cocuk.h"
#include "CokmeYolu.h"
#include "Ortam.h"
#include "core/db/DbError.h"
#include "orders/hizlisiparis/HizliSiparisIslem.h"

namespace guven {
namespace {

// Tests that adding a quick-order list to the basket of C100 is all or nothing. Each list gives
// one and the same quantity to every product, so the basket itself shows which list was written
// last, and two different quantities reveal a mixed one. One case kills a child that adds rising
// quantities and acknowledges each; the other starts four workers together on one database file
// and inspects the basket after they exit.
constexpr int kUrun = 12;

// The list "U000<TAB>n ... U011<TAB>n", resolved for C100 and added.
int listeyiEkle(db::Connection& c, qint64 n) {
    // The list goes through the text parser and the resolver before the add; for n = 3 the first
    // row is U000, a tab and 3. Callers compare the returned count with kUrun.
    QStringList satirlar;
    for (int p = 0; p < kUrun; ++p) satirlar << urunKodu(p) + QLatin1Char('\t') + QString::number(n);
    const hizlisiparis::Liste liste = hizlisiparis::metniOku(satirlar.join(QLatin1Char('\n')));
    QList<hizlisiparis::Satir> cozulen = hizlisiparis::cozumle(c, QStringLiteral("C100"), liste.satirlar, {});
    return hizlisiparis::sepeteEkle(c, QStringLiteral("C100"), cozulen, {}).eklenen;
}

// The connection that loads the base data is a temporary, gone before the path is returned.
QString yeniVeritabani(const QString& klasor) {
    const QString dosya = QDir(klasor).filePath(QStringLiteral("siparis.db"));
    db::createDatabase(dosya);
    temelVeri(*baglan(dosya));
    return dosya;
}

// ---- killed while adding: list k sets every product's quantity to k

int hizliSiparisCocugu(const QStringList& a) {
    auto c = baglan(a.at(0));
    Kullanici k(0, QStringLiteral("C100"), QStringLiteral("C100"));
    Onaylar onay(a.at(2));
    const qint64 son = simdiMs() + 30000;
    for (qint64 n = a.at(1).toLongLong(); simdiMs() < son; ++n) {
        // The acknowledgement follows the add, so an acknowledged n was already reported added. A
        // kill between the two leaves a written list without its acknowledgement.
        if (listeyiEkle(*c, n) != kUrun) return 5;
        onay.onayla(n);
    }
    return 0;
}
// The name must equal what HizliSiparis::cocuk() returns.
const CocukKaydi hizliSiparisKaydi("hizli_siparis", hizliSiparisCocugu);

class HizliSiparis : public CokmeYolu {
public:
    QString cocuk() const override { return QStringLiteral("hizli_siparis"); }
    void hazirla(const QString& klasor) override { dosya_ = yeniVeritabani(klasor); }
    QStringList argumanlar() override { return {dosya_, QString::number(sonraki_)}; }
    void denetle(const QList<qint64>& onaylar) override {
        ASSERT_EQ(butunluk(dosya_), QStringLiteral("ok"));
        const SepetHali h = sepetHali(*baglan(dosya_));
        ASSERT_EQ(h.size(), kUrun) << "a product missing from the basket";
        QSet<double> miktarlar;
        for (auto it = h.begin(); it != h.end(); ++it) {
            ASSERT_EQ(it.value().size(), 1) << it.key().second.toStdString() << " has more than one row";
            miktarlar.insert(it.value().first());
        }
        // If list 7 were cut off halfway over list 6, the set would hold both 6 and 7.
        ASSERT_EQ(miktarlar.size(), 1) << "a list written in part";
        const double m = *miktarlar.begin();
        const qint64 son = onaylar.last();
        // With 41 as the last acknowledgement, the basket may hold 41, or 42 if the kill came
        // after that write but before its acknowledgement.
        ASSERT_TRUE(m == double(son) || m == double(son + 1))
            << "the basket holds list " << m << ", the last acknowledged was " << son;
        // The next child starts above the quantity found, so its first list differs from what the
        // basket held.
        sonraki_ = qint64(m) + 1;
    }

private:
    QString dosya_;
    qint64 sonraki_ = 1;
};
const CokmeYoluKaydi hizliSiparisYolu("hizli_siparis", [] { return std::make_unique<HizliSiparis>(); });

// ---- the same list into one basket by four users at once

int ayniListeyiEkle(const QStringList& a) {
    auto c = baglan(a.at(0));
    const int no = a.at(1).toInt();
    Kullanici k(0, QStringLiteral("C100"), QStringLiteral("C100"));
    beklemeyeKadar(a.at(2).toLongLong());
    try {
        // Repeating the add must leave the quantity at no + 1; if adds accumulated, the final
        // check for 1 to 4 could fail.
        for (int tur = 0; tur < 5; ++tur)
            if (listeyiEkle(*c, no + 1) != kUrun) return 5;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "quick order worker: %s\n", qPrintable(e.message()));
        return 4;
    }
    return 0;
}
const CocukKaydi ayniListeyiEkleKaydi("ayni_listeyi_ekle", ayniListeyiEkle);

TEST(EszamanliHizliSiparis, AyniListeyiEkleyenlerHerUruneTekSatirBirakir) {
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString dosya = yeniVeritabani(klasor.path());
    // The 400 ms lead lets the workers start and connect before they all begin adding at the same
    // moment.
    const qint64 basla = simdiMs() + 400;
    std::vector<pid_t> pidler;
    for (int i = 0; i < 4; ++i)
        pidler.push_back(cocukBaslat(QStringLiteral("ayni_listeyi_ekle"), {dosya, QString::number(i), QString::number(basla)}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bekle(pidler[i], 60000), 0) << "worker " << i << " failed";
    EXPECT_EQ(butunluk(dosya), QStringLiteral("ok"));
    const SepetHali h = sepetHali(*baglan(dosya));
    EXPECT_EQ(h.size(), kUrun);
    QSet<double> miktarlar;
    for (auto it = h.begin(); it != h.end(); ++it) {
        ASSERT_EQ(it.value().size(), 1) << it.key().second.toStdString() << " has more than one row";
        miktarlar.insert(it.value().first());
    }
    // The last user's list, whole: one quantity of 1 to 4 everywhere.
    ASSERT_EQ(miktarlar.size(), 1);
    EXPECT_GE(*miktarlar.begin(), 1);
    EXPECT_LE(*miktarlar.begin(), 4);
}

}  // namespace
}  // namespace guven
