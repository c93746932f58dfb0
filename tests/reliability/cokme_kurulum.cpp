// Crash case of the installation writer (what "siparis-kurulum kur" runs):
// an existing installation is rewritten over and over with one of three sets
// of values; after a kill the folder holds one whole set, never a mix.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include "Cocuk.h"
#include "CokmeYolu.h"
#include "core/config/Kurulum.h"
#include "core/util/AyarDosyasi.h"
#include "core/util/AyarSifre.h"
#include "core/util/Kodlama.h"

namespace guven {
namespace {

constexpr int kTakim = 3;

KurulumDegerleri takim(int n) {
    KurulumDegerleri v;
    v.musteri = QStringLiteral("C%1").arg(100 * (n + 1));
    v.terminalNo = n + 1;
    v.programAnahtari = QStringLiteral("Anahtar-%1-0123456789").arg(n).left(20);
    v.programBasligi = QStringLiteral("Kurulum %1").arg(n);
    v.sunucu = QStringLiteral("sunucu-%1.ornek").arg(n);
    v.vtAdi = QStringLiteral("../siparis-%1.db").arg(n);
    return v;
}

int kurulumCocugu(const QStringList& a) {
    Onaylar onay(a.at(2));
    // The time counts from the first write: it may first wait out a lock a
    // killed writer left behind.
    qint64 son = 0;
    for (qint64 i = a.at(1).toLongLong(); son == 0 || simdiMs() < son; ++i) {
        KurulumYaz(a.at(0), takim(int(i % kTakim)));
        if (son == 0) son = simdiMs() + 30000;
        onay.onayla(i);
    }
    return 0;
}
const CocukKaydi kurulumKaydi("kurulum", kurulumCocugu);

// Which set the folder holds, read the way the program reads it; -1 when the
// files do not belong together.
int okunanTakim(const QString& klasor, std::string& neden) {
    Kurulum k;
    try {
        k = Kurulum::oku(klasor);
    } catch (const KurulumHatasi& e) {
        neden = e.what();
        return -1;
    }
    const int n = k.programBasligi.mid(8).toInt();
    const KurulumDegerleri v = takim(n);
    const QString anahtar = k.ayarAnahtari();
    QSettings ayarlar(QDir(klasor).filePath(kAyarlarDosyasi), QSettings::IniFormat);
    const std::pair<const char*, bool> denetimler[] = {
        {"program key", anahtar == AyarAnahtari(MetinKodla(v.programAnahtari))},
        {"server", k.sunucu() == v.sunucu},
        {"database", k.vtAdi() == v.vtAdi},
        {"identity", KurulumBilgisiOku(klasor, QStringLiteral("Musteri"), anahtar) == v.musteri},
        {"terminal",
         KurulumBilgisiOku(klasor, QStringLiteral("TerminalNo"), anahtar) == QString::number(v.terminalNo)},
        {"Ayarlar.ini host", AyarCozAes(IniDegeri(ayarlar, QStringLiteral("Connect"), QStringLiteral("Host")),
                                        anahtar) == v.sunucu},
        {"login section kept",
         IniDegeri(ayarlar, QStringLiteral("Giris"), QStringLiteral("bayi_kodu")) == QLatin1String("C100")},
    };
    for (const auto& [ad, iyi] : denetimler)
        if (!iyi) {
            neden = std::string(ad) + " does not belong to set " + std::to_string(n);
            return -1;
        }
    return n;
}

class KurulumYolu : public CokmeYolu {
public:
    QString cocuk() const override { return QStringLiteral("kurulum"); }
    // The three renames are a short part of a rewrite: more kills, short waits.
    int turSayisi() const override { return 40; }
    int enUzunBeklemeUs() const override { return 8000; }
    // A writer killed between creating the lock file and writing its process
    // number into it leaves a lock that counts as stale only after 30 s.
    int ilkOnayMs() const override { return 40000; }
    void hazirla(const QString& klasor) override {
        klasor_ = QDir(klasor).filePath(QStringLiteral("musteri"));
        KurulumYaz(klasor_, takim(0));
        QSettings giris(QDir(klasor_).filePath(kAyarlarDosyasi), QSettings::IniFormat);
        giris.setValue(QStringLiteral("Giris/bayi_kodu"), QStringLiteral("C100"));
        giris.sync();
        QFile baska(QDir(klasor_).filePath(QStringLiteral("siparis.log")));
        ASSERT_TRUE(baska.open(QIODevice::WriteOnly));
        baska.write("kayit\n");
    }
    QStringList argumanlar() override { return {klasor_, QString::number(sonraki_)}; }
    void denetle(const QList<qint64>& onaylar) override {
        std::string neden;
        const int n = okunanTakim(klasor_, neden);
        ASSERT_GE(n, 0) << "torn installation: " << neden;
        const qint64 son = onaylar.last();
        // The acknowledged rewrite, or the one after it.
        ASSERT_TRUE(n == son % kTakim || n == (son + 1) % kTakim) << "set " << n << " after " << son;
        EXPECT_TRUE(QFile::exists(QDir(klasor_).filePath(QStringLiteral("siparis.log"))));
        sonraki_ = son + 2;
    }

private:
    QString klasor_;
    qint64 sonraki_ = 1;
};
const CokmeYoluKaydi kurulumYolu("kurulum", [] { return std::make_unique<KurulumYolu>(); });

}  // namespace
}  // namespace guven
