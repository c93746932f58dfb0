// The private session is a Linux one (see main.cpp).
#ifndef _WIN32
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <grp.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <random>
#include <thread>

#include "OzelOturum.h"
#include "core/config/Kurulum.h"
#include "core/config/KurulumAnahtari.h"
#include "core/login/SifreDeposu.h"
#include "core/util/AyarDosyasi.h"
#include "core/util/AyarSifre.h"
#include "core/util/GizliDepo.h"
#include "core/util/Kodlama.h"
#include "tools/siparis-kurulum/Commands.h"

namespace {

const QString kAnahtar = QStringLiteral("Gizli-Anahtar-01234!");
const QString kIkinciAnahtar = QStringLiteral("Ikinci-Anahtar-98765");

KurulumDegerleri degerler(const QString& anahtar = kAnahtar) {
    KurulumDegerleri v;
    v.musteri = QStringLiteral("C100");
    v.programAnahtari = anahtar;
    v.sunucu = QStringLiteral("sunucu.ornek");
    v.vtAdi = QStringLiteral("siparis.db");
    v.vtSifre = QStringLiteral("vt-sifresi");
    return v;
}

QByteArray icerik(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString saklanan(const QString& klasor) {
    const QSettings ini(QDir(klasor).filePath(kKurulumDosyasi), QSettings::IniFormat);
    return IniDegeri(ini, QStringLiteral("Program"), QStringLiteral("Anahtar"));
}

// No file of the folder holds the key in its file form.
bool dosyalardaAnahtarYok(const QString& klasor, const QString& anahtar) {
    const QByteArray kodlu = MetinKodla(anahtar).toUtf8();
    for (const QString& ad : QDir(klasor).entryList(QDir::Files | QDir::Hidden))
        if (icerik(QDir(klasor).filePath(ad)).contains(kodlu)) return false;
    return true;
}

// The installation reads back whole, the way the program reads it.
void okunur(const QString& klasor, const QString& anahtar = kAnahtar) {
    const Kurulum k = Kurulum::oku(klasor);
    EXPECT_EQ(k.ayarAnahtari(), AyarAnahtari(MetinKodla(anahtar)));
    EXPECT_EQ(k.sunucu(), QStringLiteral("sunucu.ornek"));
    EXPECT_EQ(k.vtSifre(), QStringLiteral("vt-sifresi"));
    EXPECT_EQ(KurulumBilgisiOku(klasor, QStringLiteral("Musteri"), k.ayarAnahtari()), QStringLiteral("C100"));
}

}  // namespace

int cocukCalistir(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString klasor = QString::fromLocal8Bit(argv[2]);
    if (std::strcmp(argv[1], "--tasi") == 0) {
        const bool olerek = argc >= 4 && std::strcmp(argv[3], "--olerek") == 0;
        return int(KurulumAnahtariniDepoyaTasi(klasor, [olerek] {
            if (olerek) std::raise(SIGKILL);
        }));
    }
    if (std::strcmp(argv[1], "--yaz") == 0)
        for (int i = 0;; ++i) KurulumYaz(klasor, degerler(i % 2 ? kIkinciAnahtar : kAnahtar));
    return 2;
}

namespace {

QProcess* cocukBaslat(const QStringList& args, const QString& busAdresi) {
    auto* p = new QProcess;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAdresi);
    p->setProcessEnvironment(ortam);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(QCoreApplication::applicationFilePath(), args);
    return p;
}

struct Cocuk {
    int kod = -1;
    bool sinyalle = false;
    QByteArray cikti;
};

// This program as a child moving the folder's key, on the given bus.
Cocuk bitir(QProcess& p) {
    Cocuk c;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return c;
    }
    c.sinyalle = p.exitStatus() == QProcess::CrashExit;
    c.kod = p.exitCode();
    c.cikti = p.readAll();
    return c;
}

Cocuk tasiyanCocuk(const QString& klasor, const QString& busAdresi, bool olerek) {
    QStringList args{QStringLiteral("--tasi"), klasor};
    if (olerek) args << QStringLiteral("--olerek");
    std::unique_ptr<QProcess> p(cocukBaslat(args, busAdresi));
    return bitir(*p);
}

class GizliDepoTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ozelOturumYok().isEmpty()) GTEST_SKIP() << ozelOturumYok().toStdString();
        gizlidepo::kullan(true);
        klasor = QDir(dir.path()).filePath(QStringLiteral("kurulum"));
    }
    void TearDown() override { gizlidepo::kullan(true); }

    // An installation as an older version (or a machine without a store)
    // wrote it: the key in the file.
    void dosyadaAnahtarlaKur() {
        gizlidepo::kullan(false);
        KurulumYaz(klasor, degerler());
        gizlidepo::kullan(true);
        ASSERT_EQ(saklanan(klasor), MetinKodla(kAnahtar));
    }
    QString kurulumDosyasi() const { return QDir(klasor).filePath(kKurulumDosyasi); }

    QTemporaryDir dir;
    QString klasor;
};

}  // namespace

TEST_F(GizliDepoTest, DepoYazarOkurSilerHatirlananSifreDepodaKalir) {
    EXPECT_TRUE(gizlidepo::yaz(QStringLiteral("deneme|a"), QStringLiteral("değer-ş")));
    EXPECT_EQ(gizlidepo::oku(QStringLiteral("deneme|a")), QStringLiteral("değer-ş"));
    EXPECT_TRUE(gizlidepo::sil(QStringLiteral("deneme|a")));
    EXPECT_EQ(gizlidepo::oku(QStringLiteral("deneme|a")), std::nullopt);

    // The remembered password uses the same store: the ini only names it.
    const QString hesap = QStringLiteral("siparis-test|") + dir.path();
    const QString deger = sifredeposu::sakla(hesap, QStringLiteral("p4ss"));
    EXPECT_EQ(deger, QStringLiteral("kc:") + hesap);
    EXPECT_EQ(sifredeposu::oku(hesap, deger), QStringLiteral("p4ss"));
    sifredeposu::sakla(hesap, QString());
    EXPECT_TRUE(sifredeposu::oku(hesap, deger).isEmpty());
}

TEST_F(GizliDepoTest, SahibineOzelKurulumunAnahtariDepodaYeniKurulumEskisiniSiler) {
    KurulumYaz(klasor, degerler());
    const QString ilk = saklanan(klasor);
    ASSERT_TRUE(ilk.startsWith(kAnahtarDepoOnEki)) << ilk.toStdString();
    EXPECT_TRUE(dosyalardaAnahtarYok(klasor, kAnahtar));
    EXPECT_EQ(gizlidepo::oku(ilk.mid(3)), MetinKodla(kAnahtar));
    EXPECT_TRUE(Kurulum::oku(klasor).programAnahtariDepoda);
    okunur(klasor);

    // Rewritten with another key: a new entry, and the old one is gone.
    const QString& ikinciAnahtar = kIkinciAnahtar;
    KurulumYaz(klasor, degerler(ikinciAnahtar));
    const QString ikinci = saklanan(klasor);
    ASSERT_TRUE(ikinci.startsWith(kAnahtarDepoOnEki));
    EXPECT_NE(ikinci, ilk);
    EXPECT_EQ(gizlidepo::oku(ilk.mid(3)), std::nullopt);
    EXPECT_TRUE(dosyalardaAnahtarYok(klasor, ikinciAnahtar));
    okunur(klasor, ikinciAnahtar);
}

TEST_F(GizliDepoTest, GrupKurulumuVeAcikKlasorAnahtariDosyadaTutar) {
    // A group installation is shared by several users: their stores differ.
    KurulumDegerleri v = degerler();
    v.grup = QString::fromLocal8Bit(getgrgid(getegid())->gr_name);
    KurulumYaz(klasor, v);
    EXPECT_EQ(saklanan(klasor), MetinKodla(kAnahtar));
    const QByteArray once = icerik(kurulumDosyasi());
    EXPECT_EQ(KurulumAnahtariniDepoyaTasi(klasor), AnahtarTasima::Paylasimli);
    EXPECT_EQ(icerik(kurulumDosyasi()), once);
    okunur(klasor);

    // An owner-only installation whose folder others may enter (as older
    // versions left it) keeps it too.
    const QString acik = QDir(dir.path()).filePath(QStringLiteral("acik"));
    gizlidepo::kullan(false);
    KurulumYaz(acik, degerler());
    gizlidepo::kullan(true);
    QFile::setPermissions(acik, QFileDevice::Permissions(0x7755));
    EXPECT_EQ(KurulumAnahtariniDepoyaTasi(acik), AnahtarTasima::Paylasimli);
    EXPECT_EQ(saklanan(acik), MetinKodla(kAnahtar));
}

TEST_F(GizliDepoTest, DosyadakiAnahtarIlkAcilistaDepoyaTasinir) {
    dosyadaAnahtarlaKur();
    // A hand edit with Windows line ends and a comment survives the move.
    QByteArray once = icerik(kurulumDosyasi());
    once.replace("\n", "\r\n");
    once.prepend("; elle eklenen not\r\n");
    QFile f(kurulumDosyasi());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(once);
    f.close();

    EXPECT_EQ(KurulumAnahtariniDepoyaTasi(klasor), AnahtarTasima::Tasindi);
    const QString deger = saklanan(klasor);
    ASSERT_TRUE(deger.startsWith(kAnahtarDepoOnEki));
    EXPECT_TRUE(dosyalardaAnahtarYok(klasor, kAnahtar));
    // Only the key's line changed.
    QByteArray beklenen = once;
    beklenen.replace("Anahtar=" + MetinKodla(kAnahtar).toUtf8() + "\r\n", "Anahtar=" + deger.toUtf8() + "\r\n");
    EXPECT_EQ(icerik(kurulumDosyasi()), beklenen);
    EXPECT_EQ(QFileInfo(kurulumDosyasi()).permissions() & QFileDevice::Permissions(0x0077), QFileDevice::Permissions());
    okunur(klasor);
    EXPECT_EQ(KurulumAnahtariniDepoyaTasi(klasor), AnahtarTasima::Depoda);
    EXPECT_EQ(saklanan(klasor), deger);
}

TEST_F(GizliDepoTest, YaridaKesilenTasimaOkunurKurulumBirakir) {
    dosyadaAnahtarlaKur();
    const QByteArray once = icerik(kurulumDosyasi());
    // Killed right after the store took the key, before the file changed.
    const Cocuk c = tasiyanCocuk(klasor, ozelOturum()->adres(), true);
    EXPECT_TRUE(c.sinyalle) << c.cikti.toStdString();
    EXPECT_EQ(icerik(kurulumDosyasi()), once);
    okunur(klasor);
    // The next start moves it.
    const Cocuk sonra = tasiyanCocuk(klasor, ozelOturum()->adres(), false);
    EXPECT_EQ(sonra.kod, int(AnahtarTasima::Tasindi)) << sonra.cikti.toStdString();
    EXPECT_TRUE(saklanan(klasor).startsWith(kAnahtarDepoOnEki));
    okunur(klasor);
}

TEST_F(GizliDepoTest, IkiSurecBirlikteTasirsaAnahtarBirKezTasinir) {
    dosyadaAnahtarlaKur();
    std::unique_ptr<QProcess> a(cocukBaslat({QStringLiteral("--tasi"), klasor}, ozelOturum()->adres()));
    std::unique_ptr<QProcess> b(cocukBaslat({QStringLiteral("--tasi"), klasor}, ozelOturum()->adres()));
    const Cocuk ca = bitir(*a);
    const Cocuk cb = bitir(*b);
    // One moves it; the other finds it moved, or the folder busy and leaves it.
    const int tasiyan = (ca.kod == int(AnahtarTasima::Tasindi)) + (cb.kod == int(AnahtarTasima::Tasindi));
    EXPECT_EQ(tasiyan, 1) << ca.kod << " " << cb.kod;
    for (const Cocuk& c : {ca, cb})
        EXPECT_TRUE(c.kod == int(AnahtarTasima::Tasindi) || c.kod == int(AnahtarTasima::Depoda) ||
                    c.kod == int(AnahtarTasima::DepoYok))
            << c.kod << c.cikti.toStdString();
    EXPECT_TRUE(saklanan(klasor).startsWith(kAnahtarDepoOnEki));
    okunur(klasor);
}

TEST_F(GizliDepoTest, OldurulenKurulumYazariOkunurKurulumBirakir) {
    KurulumYaz(klasor, degerler());
    std::mt19937 rastgele(std::random_device{}());
    for (int tur = 0; tur < 5; ++tur) {
        std::unique_ptr<QProcess> p(cocukBaslat({QStringLiteral("--yaz"), klasor}, ozelOturum()->adres()));
        ASSERT_TRUE(p->waitForStarted());
        std::this_thread::sleep_for(std::chrono::milliseconds(300 + rastgele() % 700));
        p->kill();
        p->waitForFinished();
        // Whichever set was written last is whole, its key in the store only.
        const Kurulum k = Kurulum::oku(klasor);
        const QString anahtar = k.ayarAnahtari() == AyarAnahtari(MetinKodla(kAnahtar)) ? kAnahtar : kIkinciAnahtar;
        okunur(klasor, anahtar);
        EXPECT_TRUE(saklanan(klasor).startsWith(kAnahtarDepoOnEki)) << tur;
        EXPECT_TRUE(dosyalardaAnahtarYok(klasor, anahtar)) << tur;
    }
}

TEST_F(GizliDepoTest, DepoYoksaAnahtarDosyadaKalirSessizce) {
    dosyadaAnahtarlaKur();
    const QByteArray once = icerik(kurulumDosyasi());
    // A machine where no Secret Service runs (a bus nobody listens on).
    const Cocuk c = tasiyanCocuk(klasor, ozelOturum()->olmayanAdres(), false);
    EXPECT_EQ(c.kod, int(AnahtarTasima::DepoYok));
    EXPECT_TRUE(c.cikti.isEmpty()) << c.cikti.toStdString();
    // The store turned off (SIPARIS_SIFRE_DEPOSU=dosya) likewise.
    gizlidepo::kullan(false);
    EXPECT_EQ(KurulumAnahtariniDepoyaTasi(klasor), AnahtarTasima::DepoYok);
    EXPECT_EQ(icerik(kurulumDosyasi()), once);
    okunur(klasor);
    // And a new owner-only installation there keeps the key in the file.
    const QString yeni = QDir(dir.path()).filePath(QStringLiteral("yeni"));
    KurulumYaz(yeni, degerler());
    EXPECT_EQ(saklanan(yeni), MetinKodla(kAnahtar));
    okunur(yeni);
}

TEST_F(GizliDepoTest, DeposundanOkunamayanAnahtarAcikcaBildirilir) {
    KurulumYaz(klasor, degerler());
    const QString deger = saklanan(klasor);
    ASSERT_TRUE(deger.startsWith(kAnahtarDepoOnEki));
    // The store answers but has no such entry (another user's keyring, a
    // removed entry): a clear fault, and the file is left as it is.
    ASSERT_TRUE(gizlidepo::sil(deger.mid(3)));
    try {
        Kurulum::oku(klasor);
        ADD_FAILURE() << "read without its key";
    } catch (const ProgramAnahtariOkunamadi& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("gizli deposundan okunamadı"))) << e.what();
    }
    EXPECT_EQ(saklanan(klasor), deger);
    EXPECT_EQ(KurulumAnahtariniDepoyaTasi(klasor), AnahtarTasima::Depoda);
}

TEST_F(GizliDepoTest, KurulumAraciAnahtariDepodanOkurDosyayaYazmaz) {
    QString o, e;
    QTextStream out(&o), err(&e);
    const QStringList kur{QStringLiteral("--klasor"), klasor, QStringLiteral("--musteri"), QStringLiteral("C100"),
                          QStringLiteral("--terminal"), QStringLiteral("1"), QStringLiteral("--mod"),
                          QStringLiteral("1"), QStringLiteral("--veritabani"), QStringLiteral("siparis.db"),
                          QStringLiteral("--program-anahtari"), kAnahtar};
    ASSERT_EQ(kurulum::kurulumYaz(kur, out, err), 0) << e.toStdString();
    const QString ilk = saklanan(klasor);
    ASSERT_TRUE(ilk.startsWith(kAnahtarDepoOnEki));
    EXPECT_TRUE(dosyalardaAnahtarYok(klasor, kAnahtar));
    // "sorgu" reaches the database through the key from the store.
    QFile vt(QDir(klasor).filePath(QStringLiteral("siparis.db")));
    ASSERT_TRUE(vt.open(QIODevice::WriteOnly));
    vt.close();
    ASSERT_EQ(kurulum::sorgu({QStringLiteral("--klasor"), klasor, QStringLiteral("SELECT 40 + 2 AS x")}, out, err), 0)
        << e.toStdString();
    EXPECT_TRUE(o.contains(QStringLiteral("\n42\n"))) << o.toStdString();
    // Written again: the key stays out of the file, the old entry goes.
    ASSERT_EQ(kurulum::kurulumYaz(kur, out, err), 0) << e.toStdString();
    EXPECT_TRUE(saklanan(klasor).startsWith(kAnahtarDepoOnEki));
    EXPECT_NE(saklanan(klasor), ilk);
    EXPECT_EQ(gizlidepo::oku(ilk.mid(3)), std::nullopt);
    EXPECT_TRUE(dosyalardaAnahtarYok(klasor, kAnahtar));
}

#endif  // _WIN32
