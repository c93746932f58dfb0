// The program updater: signed descriptions, the safe-path rule, the
// replacement of the program's files as one set (crash included), and whole
// updates from an FTP server of the test's own on 127.0.0.1.
#include "core/guncelleme/FtpGuncelleyici.h"
#include "core/guncelleme/GuncellemeTanimi.h"
#include "core/guncelleme/GuncellemeUygulayici.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

// The small program the updates replace: a script that prints its version.
#ifdef _WIN32
#define PROGRAM "program.cmd"
#define BETIK_BASI "@echo "
#define SATIR_SONU "\r\n"
#else
#define PROGRAM "program.sh"
#define BETIK_BASI "#!/bin/sh\necho "
#define SATIR_SONU "\n"
#endif
// The parts join as adjacent string literals, so the argument must be a literal too. On Linux
// BETIK("kotu") becomes "#!/bin/sh\necho kotu\n". surum() gets its version as a pointer and has to
// build the same text at run time.
#define BETIK(metin) BETIK_BASI metin SATIR_SONU

using namespace guncelleme;

namespace {

// Makes the parent folders first, because QFile::open does not create them, and truncates a file
// that is already there. A failed ASSERT_TRUE only returns from yaz; the calling test goes on with
// the failure recorded.
void yaz(const QString& yol, const QByteArray& icerik) {
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// A file that cannot be opened reads as "<yok>", so a missing file differs from an empty one. A
// "does not contain" check on a missing file therefore holds.
QByteArray oku(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

// Size and digest come from the bytes in memory, not from the disk. The path need not exist, which
// lets a test describe a file outside the program folder.
Dosya dosya(const QString& yol, const QByteArray& icerik) {
    return {yol, icerik.size(), QCryptographicHash::hash(icerik, QCryptographicHash::Sha256).toHex()};
}

// A version of a small program: a shell script that prints its version, and a data file.
struct Surum {
    QString ad;
    QByteArray program, veri;
    // The program is entry 0 and the data file entry 1; the tests below index dosyalar by that
    // order. The signature starts empty and is made last, so a field changed afterwards no longer
    // matches it.
    Tanim tanim(const AnahtarCifti& a) const {
        Tanim t{QStringLiteral("Dorvelan"), ad, {dosya(PROGRAM, program), dosya("veri/liste.txt", veri)}, {}};
        EXPECT_TRUE(imzala(t, a.gizli));
        return t;
    }
};

// surum("2.0") gives a script that prints 2.0 and the data "veri 2.0", so both files show which
// version they belong to. The chain starts with a QByteArray because two plain char pointers
// cannot be added.
Surum surum(const char* ad) {
    return {QString::fromLatin1(ad), QByteArray(BETIK_BASI) + ad + SATIR_SONU, QByteArray("veri ") + ad};
}

TEST(GuncellemeTanimi, SignatureCoversEveryField) {
    const AnahtarCifti a = anahtarUret(), b = anahtarUret();
    ASSERT_EQ(QByteArray::fromBase64(a.acik).size(), 32);
    const Tanim t = surum("2.0").tanim(a);
    QString hata;
    // The signature is checked on a description that was written out and read back, so it has to
    // survive that round trip and not only hold in memory.
    const auto okunan = tanimOku(tanimYaz(t), &hata);
    ASSERT_TRUE(okunan) << hata.toStdString();
    EXPECT_TRUE(imzaDogruMu(*okunan, a.acik));
    EXPECT_FALSE(imzaDogruMu(*okunan, b.acik));  // another publisher's key

    // Every entry alters one signed part. The digest change picks 'b' when the first digit is 'a'
    // and 'a' otherwise, so the digit really differs whatever the hash is.
    std::vector<std::function<void(Tanim&)>> degisiklikler{
        [](Tanim& x) { x.surum = QStringLiteral("2.1"); },
        [](Tanim& x) { x.dosyalar[0].boyut += 1; },
        [](Tanim& x) { x.dosyalar[1].sha256[0] = x.dosyalar[1].sha256[0] == 'a' ? 'b' : 'a'; },
        [](Tanim& x) { x.dosyalar[1].yol = QStringLiteral("veri/baska.txt"); },
        [](Tanim& x) { x.dosyalar.removeLast(); },
        [](Tanim& x) { x.urun = QStringLiteral("Baska"); },
    };
    for (auto& d : degisiklikler) {
        // A fresh copy for each change: otherwise the first change would already break the
        // signature and the later ones would prove nothing.
        Tanim x = *okunan;
        d(x);
        EXPECT_FALSE(imzaDogruMu(x, a.acik));
    }
    EXPECT_FALSE(tanimOku("{bozuk", &hata));
    EXPECT_EQ(hata, QStringLiteral("Güncelleme tanımı okunamadı."));
}

TEST(GuncellemeTanimi, RefusesPathsOutsideTheProgramFolder) {
    for (const char* yol : {"../siparis", "a/../../b", "/etc/passwd", "C:/Windows/x.dll", "a\\..\\b", "", "a//b",
                            "./a", "veri/..", "a\tb"})
        EXPECT_FALSE(yolGuvenliMi(QString::fromLatin1(yol))) << yol;
    // "..a" and "a..b/c" hold two dots but no path part that is exactly "..". The rule has to look
    // at whole parts; a search for ".." in the text would refuse these good names.
    for (const char* yol : {"siparis", "lib/libQt6Core.so.6", "platforms/qoffscreen.dll", "..a", "a..b/c"})
        EXPECT_TRUE(yolGuvenliMi(QString::fromLatin1(yol))) << yol;

    const AnahtarCifti a = anahtarUret();
    Tanim t{QStringLiteral("Dorvelan"), QStringLiteral("9"), {dosya("../../home/kullanici/.profile", "x")}, {}};
    ASSERT_TRUE(imzala(t, a.gizli));  // signed, and still refused
    QString hata;
    // tanimOku takes no key, so it refuses the path whoever signed the description. Reading and
    // imzaDogruMu are separate steps, and accepting a description needs both.
    EXPECT_FALSE(tanimOku(tanimYaz(t), &hata));
    EXPECT_TRUE(hata.startsWith(QStringLiteral("Güncelleme tanımı program klasörü dışında bir dosya içeriyor")));
}

// A size no file has (or no integer a JSON number holds) is refused, not
// converted (the conversion of 1e30 was undefined; found by fuzzing).
TEST(GuncellemeTanimi, RefusesSizesOutOfRangeAndMalformedDigests) {
    // 64 filler bytes, not a real signature. That is enough here because tanimOku does not verify
    // it; the accepted case at the end of the test shows that the rest of the template is well
    // formed.
    const QByteArray imza = QByteArray(64, 'x').toBase64();
    // %2 stands without quotes, so each case decides its own JSON type: 1.5 arrives as a number,
    // "12" with its quotes as a string.
    const QString sablon = QStringLiteral(
        "{\"urun\":\"Dorvelan\",\"surum\":\"2.52.0.0\",\"imza\":\"%1\",\"dosyalar\":[{\"yol\":\"siparis\","
        "\"boyut\":%2,\"sha256\":\"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855\"}]}");
    // 9007199254740992 is 2^53, up to which a double holds every integer exactly. The refused
    // 9007199254740994 is the next value a double can hold; 2^53 + 1 would round to 2^53 and could
    // not be told from the limit. 1e400 is beyond the range of a double.
    for (const char* boyut : {"1e30", "-1", "1.5", "\"12\"", "9007199254740994", "1e400"}) {
        QString hata;
        EXPECT_FALSE(tanimOku(sablon.arg(QString::fromLatin1(imza), QLatin1String(boyut)).toUtf8(), &hata)) << boyut;
        EXPECT_EQ(hata, QStringLiteral("Güncelleme tanımı okunamadı.")) << boyut;
    }
    // A digest with a line break after it is no digest (found by fuzzing).
    QString hata;
    QString satirSonlu = sablon.arg(QString::fromLatin1(imza), QStringLiteral("1"));
    // Inserts the JSON escape \n, not a raw line break, so the document stays valid JSON and the
    // digest becomes 64 hex digits plus a newline. The size is a plain 1, which leaves the digest
    // as the only reason to refuse.
    satirSonlu.replace(QStringLiteral("b855\""), QStringLiteral("b855\\n\""));
    EXPECT_FALSE(tanimOku(satirSonlu.toUtf8(), &hata));
    const auto t = tanimOku(sablon.arg(QString::fromLatin1(imza), QStringLiteral("9007199254740992")).toUtf8(), &hata);
    ASSERT_TRUE(t) << hata.toStdString();
    EXPECT_EQ(t->dosyalar.value(0).boyut, Q_INT64_C(9007199254740992));
}

TEST(GuncellemeTanimi, VersionsCompareByTheirNumbers) {
    EXPECT_GT(surumKarsilastir(QStringLiteral("2.52.0.0"), QStringLiteral("2.51.0.2")), 0);
    // As text "2.10" sorts before "2.9"; compared part by part as numbers, 10 is greater than 9.
    // In the next case the missing parts of "2.51" count as zero.
    EXPECT_LT(surumKarsilastir(QStringLiteral("2.9.0.0"), QStringLiteral("2.10.0.0")), 0);
    EXPECT_EQ(surumKarsilastir(QStringLiteral("2.51"), QStringLiteral("2.51.0.0")), 0);
}

// ------------------------------------------------------------ replacement

struct Klasor {
    QTemporaryDir d;
    QString yol(const QString& g) const { return d.filePath(g); }
    void kur(const Surum& s) {
        yaz(yol(PROGRAM), s.program);
        yaz(yol("veri/liste.txt"), s.veri);
        // A newly written file has no execute bit on Linux, and calistir starts the script
        // directly, so the bit is added here.
        QFile::setPermissions(yol(PROGRAM), QFile::permissions(yol(PROGRAM)) | QFile::ExeOwner);
    }
    // Puts the files where a download would leave them. Only the path of the entry is filled in,
    // as nothing is verified at this point. The staged program gets no execute bit, so the "still
    // executable" check after the update depends on uygula providing it.
    void hazirla(Uygulayici& u, const Surum& s) {
        yaz(u.hazirlikYolu({PROGRAM, 0, {}}), s.program);
        yaz(u.hazirlikYolu({"veri/liste.txt", 0, {}}), s.veri);
    }
    // A program that cannot be started gives an empty result, which fails the comparison with a
    // version. Trimming removes the platform's line end.
    QByteArray calistir() {
        QProcess p;
        p.start(yol(PROGRAM), {});
        p.waitForFinished();
        return p.readAllStandardOutput().trimmed();
    }
};

TEST(GuncellemeUygulayici, ReplacesTheSetAndRollsBackAFailure) {
    const AnahtarCifti a = anahtarUret();
    Klasor k;
    k.kur(surum("1.0"));
    Uygulayici u(k.d.path());
    k.hazirla(u, surum("2.0"));
    QString hata;
    Tanim yanlis = surum("2.0").tanim(a);
    // The right length for a digest but the wrong value, and only for the second file. The first
    // file verifies, yet it must not be replaced: the whole set is checked before anything is
    // moved.
    yanlis.dosyalar[1].sha256 = QByteArray(64, '0');
    EXPECT_FALSE(u.uygula(yanlis, &hata));
    EXPECT_EQ(hata, QStringLiteral("İndirilen dosya doğrulanamadı: veri/liste.txt"));
    EXPECT_EQ(k.calistir(), "1.0");

    // The second file cannot be put in place (its backup name is taken by a
    // folder): nothing is touched, the first file stays old too.
    QDir().mkpath(k.yol("veri/liste.txt.guncelleme-eski/dolu"));
    // The content keeps the folder from being removed as an empty one or replaced by a rename, so
    // the backup name stays taken.
    yaz(k.yol("veri/liste.txt.guncelleme-eski/dolu/x"), "x");
    // Uses the files staged before the first attempt, so a refused uygula has to leave the staging
    // folder as it was.
    EXPECT_FALSE(u.uygula(surum("2.0").tanim(a), &hata));
    EXPECT_EQ(hata, QStringLiteral("veri/liste.txt değiştirilemedi; eski sürüm yerinde bırakıldı."));
    EXPECT_EQ(k.calistir(), "1.0");
    EXPECT_EQ(oku(k.yol("veri/liste.txt")), "veri 1.0");
    QDir(k.yol("veri/liste.txt.guncelleme-eski")).removeRecursively();
    // The staged new program cannot be moved in (it is gone): the old one comes back.
    QFile::remove(u.hazirlikYolu({PROGRAM, 0, {}}));
    u.dosyaDegisti = {};
    Tanim eksik = surum("2.0").tanim(a);
    EXPECT_FALSE(u.uygula(eksik, &hata));
    EXPECT_EQ(k.calistir(), "1.0");

    // Staged again because the program was removed from the staging folder above.
    k.hazirla(u, surum("2.0"));
    ASSERT_TRUE(u.uygula(surum("2.0").tanim(a), &hata)) << hata.toStdString();
    EXPECT_EQ(k.calistir(), "2.0");  // still executable
    EXPECT_EQ(oku(k.yol("veri/liste.txt")), "veri 2.0");
    // A finished update leaves no backup and no staging folder behind; the log entry is what
    // remains of it.
    EXPECT_FALSE(QFileInfo::exists(k.yol(PROGRAM ".guncelleme-eski")));
    EXPECT_FALSE(QFileInfo::exists(u.hazirlikKlasoru()));
    EXPECT_TRUE(oku(k.yol("UPDATE.LOG")).contains("2.0 sürümü kuruldu"));
}

TEST(GuncellemeUygulayici, ACrashInTheMiddleLeavesTheOldProgramAfterTheNextStart) {
#ifdef _WIN32
    GTEST_SKIP() << "the crash is made with fork(), which Windows has not";
#else
    const AnahtarCifti a = anahtarUret();
    const Tanim t = surum("2.0").tanim(a);
    // With 0 the program is new and the data still old. With 1 both files are in place but uygula
    // has not returned, and the next start must still undo it: the update counts as done only
    // after the last file's callback.
    for (int olum : {0, 1}) {
        Klasor k;
        k.kur(surum("1.0"));
        Uygulayici u(k.d.path());
        k.hazirla(u, surum("2.0"));
        // The child gets its own copy of k and u but works in the same folder on disk. It must
        // leave through _exit, or its copy of Klasor would delete the folder the parent is about
        // to inspect.
        const pid_t cocuk = fork();
        if (cocuk == 0) {
            // The child dies (no clean-up, no destructors) right after file `olum` is in place.
            u.dosyaDegisti = [olum](int i) {
                if (i == olum) _exit(0);
            };
            QString h;
            u.uygula(t, &h);
            // Reached only when uygula returned without the callback firing for `olum`. The parent
            // expects exit code 0, so 3 shows that the planned crash did not happen.
            _exit(3);
        }
        int durum = 0;
        waitpid(cocuk, &durum, 0);
        ASSERT_EQ(WEXITSTATUS(durum), 0);
        // The journal outlives the child and marks the installation as unfinished; it has to be
        // gone after the recovery.
        ASSERT_TRUE(QFileInfo::exists(k.yol("guncelleme.jrn")));
        // Torn: the program may be new while its data is old.
        EXPECT_EQ(Uygulayici::yarimKalaniTamamla(k.d.path()), QStringLiteral("2.0 sürümünün yarım kalan kurulumu geri alındı"));
        EXPECT_EQ(k.calistir(), "1.0");
        EXPECT_EQ(oku(k.yol("veri/liste.txt")), "veri 1.0");
        EXPECT_FALSE(QFileInfo::exists(k.yol("guncelleme.jrn")));
        // With no journal left the call reports nothing, so running it again on a settled
        // installation changes no outcome.
        EXPECT_TRUE(Uygulayici::yarimKalaniTamamla(k.d.path()).isEmpty());
    }
#endif
}

// --------------------------------------------------------- over FTP

// Debian's Python, which has python3-pyftpdlib (another python3 may come first on the path).
QString python() {
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                  : QStringLiteral("python3");
}

class FtpSunucu {
public:
    // Waits up to 15 seconds for the server to print its port as its first line. On a timeout or
    // an unreadable line port_ stays or becomes 0, which baslat checks. Separate channels keep
    // error output out of that line.
    FtpSunucu(const QString& kok, int hiz = 0) {
        p_.setProcessChannelMode(QProcess::SeparateChannels);
        p_.start(python(), {QStringLiteral(SIPARIS_SOURCE_DIR "/tests/core/guncelleme/ftp_sunucu.py"),
                                             kok, QStringLiteral("guncel"), QStringLiteral("s3cr3t-ftp"),
                                             QString::number(hiz)});
        if (p_.waitForReadyRead(15000)) port_ = p_.readLine().trimmed().toInt();
    }
    ~FtpSunucu() { durdur(); }
    // Kills the server outright, so an open transfer breaks off as in a lost connection. The
    // destructor calls it again after a test has done so, which is harmless on an ended process.
    void durdur() {
        p_.kill();
        p_.waitForFinished();
    }
    int port() const { return port_; }

private:
    QProcess p_;
    int port_ = 0;
};

// Each test gets a new fixture, with its own key pair, server folder and installation. g is
// declared after program and sunucu and is therefore destroyed before them.
struct FtpGuncelleme : ::testing::Test {
    AnahtarCifti a = anahtarUret();
    QTemporaryDir sunucuKok;
    Klasor program;
    std::unique_ptr<FtpSunucu> sunucu;
    std::unique_ptr<FtpGuncelleyici> g;
    QStringList baslatilan;
    bool cikildi = false;

    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "the test's FTP server is Debian's Python with pyftpdlib, a Linux program";
#endif
        // Matches the default programSurumu of baslat; the two must agree for the updater to see
        // the installation as it is.
        program.kur(surum("1.0"));
    }
    // Publishes a version into the server's folder for the brand.
    void yayinla(const Surum& s, const Tanim& t) {
        // Files and description are separate arguments, so a test can publish a description that
        // is signed with another key.
        yaz(sunucuKok.filePath("Dorvelan/" PROGRAM), s.program);
        yaz(sunucuKok.filePath("Dorvelan/veri/liste.txt"), s.veri);
        yaz(sunucuKok.filePath("Dorvelan/guncelleme.json"), tanimYaz(t));
    }
    // May be called again within a test: the new server and updater replace the old ones, and the
    // old server is killed by its destructor. The installation and the published folder stay.
    void baslat(int hiz = 0, const QString& sifre = QStringLiteral("s3cr3t-ftp"),
                const QString& programSurumu = QStringLiteral("1.0")) {
        sunucu = std::make_unique<FtpSunucu>(sunucuKok.path(), hiz);
        ASSERT_GT(sunucu->port(), 0) << "FTP sunucusu başlamadı (python3-pyftpdlib)";
        g = std::make_unique<FtpGuncelleyici>(program.d.path(), programSurumu);
        Guncelleyici::Ayarlar ay;
        // The address can be built only now, because the port is known once the server has
        // reported it.
        ay.adres = QStringLiteral("127.0.0.1:%1/Dorvelan/guncelleme.json").arg(sunucu->port());
        ay.klasor = QStringLiteral("Dorvelan");
        ay.kullanici = QStringLiteral("guncel");
        ay.sifre = sifre;
        ay.acikAnahtar = a.acik;
        g->ayarla(ay);
        // Records the restart command instead of running it; returning true tells the updater that
        // the start succeeded. cikis likewise sets a flag where a real program would quit, which
        // would end the test run.
        g->baslatici = [this](const QString& p, const QStringList& arg) {
            baslatilan << p << arg;
            return true;
        };
        g->cikis = [this] { cikildi = true; };
    }
    // Checks both files, since a half replaced set would show in only one of them. The password
    // must not reach the log either; this also holds when no log was written.
    void eskiKaldi() {
        EXPECT_EQ(program.calistir(), "1.0");
        EXPECT_EQ(oku(program.yol("veri/liste.txt")), "veri 1.0");
        EXPECT_FALSE(oku(program.yol("UPDATE.LOG")).contains("s3cr3t-ftp"));
    }
};

TEST_F(FtpGuncelleme, FindsDownloadsVerifiesAppliesAndRestarts) {
    yayinla(surum("2.0"), surum("2.0").tanim(a));
    baslat();
    ASSERT_TRUE(g->yeniSurumVar());
    QString hata;
    const auto t = g->tanimGetir(&hata);
    ASSERT_TRUE(t) << hata.toStdString();
    qint64 son = 0, toplam = 0;
    QStringList dosyalar;
    // Notes each file at its first progress report, which gives the download order, and keeps the
    // last pair of numbers to check that the progress ends at its total.
    ASSERT_TRUE(g->indir(*t, [&](const QString& d, qint64 al, qint64 top) {
        if (!dosyalar.contains(d)) dosyalar << d;
        son = al, toplam = top;
    }, &hata)) << hata.toStdString();
    EXPECT_EQ(dosyalar, (QStringList{PROGRAM, "veri/liste.txt"}));
    EXPECT_EQ(son, toplam);
    ASSERT_TRUE(g->uygulaVeBaslat(*t, &hata)) << hata.toStdString();
    EXPECT_TRUE(cikildi);
    ASSERT_GE(baslatilan.size(), 3);
    // The second to last item is the switch; one argument follows it, whose value is not checked
    // here.
    EXPECT_EQ(baslatilan.mid(baslatilan.size() - 2, 1), QStringList{"--guncelleme-bekle"});
    // The program, started again, is the new version.
    EXPECT_EQ(program.calistir(), "2.0");
    EXPECT_FALSE(oku(program.yol("UPDATE.LOG")).contains("s3cr3t-ftp"));

    // The same version again: nothing new.
    baslat(0, QStringLiteral("s3cr3t-ftp"), QStringLiteral("2.0"));
    // The server still offers 2.0; only the installed version given to the updater has changed. An
    // equal version is not a new one.
    EXPECT_FALSE(g->yeniSurumVar());
}

TEST_F(FtpGuncelleme, NothingIsReplacedWhenAnythingIsWrong) {
    struct Durum {
        const char* ad;
        std::function<void(FtpGuncelleme&)> hazirla;
        const char* beklenen;
    } durumlar[] = {
        {"kurcalanmış dosya",
         [](FtpGuncelleme& f) {
             f.yayinla(surum("2.0"), surum("2.0").tanim(f.a));
             // Overwritten after the description was signed: "kotu" is one character longer than
             // "2.0", so neither size nor digest fits the entry any more.
             yaz(f.sunucuKok.filePath("Dorvelan/" PROGRAM), BETIK("kotu"));
         },
         "İndirilen dosya doğrulanamadı: " PROGRAM ". Güncelleme yapılmadı."},
        {"yanlış imza",
         [](FtpGuncelleme& f) { f.yayinla(surum("2.0"), surum("2.0").tanim(anahtarUret())); },
         "Güncelleme tanımının imzası doğrulanamadı; güncelleme yapılmadı."},
        {"eksik dosya",
         [](FtpGuncelleme& f) {
             f.yayinla(surum("2.0"), surum("2.0").tanim(f.a));
             QFile::remove(f.sunucuKok.filePath("Dorvelan/veri/liste.txt"));
         },
         "Güncelleme sunucusunda dosya bulunamadı."},
        {"tanım yok", [](FtpGuncelleme&) {}, "Güncelleme sunucusunda dosya bulunamadı."},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Removes what the previous case published. Without this the last case, which publishes
        // nothing, would still find a description.
        QDir(sunucuKok.filePath("Dorvelan")).removeRecursively();
        QDir().mkpath(sunucuKok.filePath("Dorvelan"));
        d.hazirla(*this);
        baslat();
        QString hata;
        auto t = g->tanimGetir(&hata);
        // A case may fail at either step: without a description tanimGetir fails, while a missing
        // data file shows only when indir asks for it. Both write to the same hata, so one
        // comparison covers them.
        if (t) {
            EXPECT_FALSE(g->indir(*t, {}, &hata));
        }
        EXPECT_EQ(hata, QString::fromUtf8(d.beklenen));
        QString uygulama;
        if (t) {
            // Called although the download failed: the updater itself must refuse and not rely on
            // its caller to stop.
            EXPECT_FALSE(g->uygulaVeBaslat(*t, &uygulama));
        }
        EXPECT_TRUE(baslatilan.isEmpty());
        // All cases share one installation, so each must leave version 1.0 intact for the next.
        eskiKaldi();
    }
}

TEST_F(FtpGuncelleme, AWrongPasswordAndADroppedConnection) {
    Surum buyuk = surum("2.0");
    // Set before buyuk.tanim(a) runs, so size and digest describe the large data. 2097152 bytes at
    // 262144 per second take about 8 seconds, long enough to stop the server in the middle.
    buyuk.veri = QByteArray(2 * 1024 * 1024, 'v');
    yayinla(buyuk, buyuk.tanim(a));
    baslat(0, QStringLiteral("yanlis"));
    QString hata;
    EXPECT_FALSE(g->tanimGetir(&hata));
    EXPECT_EQ(hata, QStringLiteral("Güncelleme sunucusu kullanıcı adını ya da şifreyi kabul etmedi."));

    baslat(256 * 1024);  // 2 MB at 256 KB/s: the test cuts it short
    auto t = g->tanimGetir(&hata);
    ASSERT_TRUE(t) << hata.toStdString();
    bool kesildi = false;
    EXPECT_FALSE(g->indir(*t, [&](const QString& d, qint64 al, qint64) {
        // Waits until part of the large file has arrived; the small script would be over too soon.
        // The flag keeps later progress reports from stopping the server again.
        if (!kesildi && d == QLatin1String("veri/liste.txt") && al > 0) {
            kesildi = true;
            sunucu->durdur();
        }
    }, &hata));
    EXPECT_TRUE(kesildi);
    EXPECT_FALSE(hata.isEmpty());
    // A partial download must not remain under the staged name, where it would look like a
    // finished file.
    EXPECT_FALSE(QFileInfo::exists(g->uygulayici().hazirlikYolu(t->dosyalar[1])));
    eskiKaldi();
}

}  // namespace

// ------------------------------------------------------- publishing tool

#include "tools/siparis-kurulum/Commands.h"

namespace {

TEST(GuncellemeYayini, PublishesASignedVersionTheProgramAccepts) {
    QTemporaryDir d;
    QString cikti, hata;
    QTextStream out(&cikti), err(&hata);
    const QString anahtar = d.filePath("yayin.key");
    ASSERT_EQ(kurulum::anahtarUret({anahtar}, out, err), 0);
    out.flush();
    // The whole output is taken as the public key, so the command must print nothing else to out.
    const QByteArray acik = cikti.trimmed().toLatin1();
#ifndef Q_OS_WIN
    EXPECT_EQ(QFile::permissions(anahtar) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
#endif  // Windows has no group/other bits; the key's access list is checked with SahipErisimi's own tests
    EXPECT_EQ(kurulum::anahtarUret({anahtar}, out, err), 1);  // never overwrites a key

    yaz(d.filePath("kaynak/siparis"), "program");
    // A file in a subfolder, so publishing has to walk the tree and keep relative paths with
    // forward slashes.
    yaz(d.filePath("kaynak/platforms/libqoffscreen.so"), "eklenti");
    ASSERT_EQ(kurulum::yayinla({"--kaynak", d.filePath("kaynak"), "--hedef", d.filePath("ftp"), "--surum", "2.52.0.0",
                                "--anahtar", anahtar},
                               out, err),
              0)
        << hata.toStdString();
    QString h;
    // The Dorvelan folder is not among the arguments; the command adds it below the target.
    const auto t = tanimOku(oku(d.filePath("ftp/Dorvelan/guncelleme.json")), &h);
    ASSERT_TRUE(t) << h.toStdString();
    EXPECT_TRUE(imzaDogruMu(*t, acik));
    ASSERT_EQ(t->dosyalar.size(), 2);
    EXPECT_EQ(t->dosyalar[0].yol, QStringLiteral("platforms/libqoffscreen.so"));
    // Entry 1 is siparis, listed after platforms/. The copied file is compared with its own entry,
    // so copy and description must agree.
    EXPECT_TRUE(Uygulayici::dosyaUygunMu(d.filePath("ftp/Dorvelan/siparis"), t->dosyalar[1]));

    // The earlier call with another version and one extra name. Seen from the source folder,
    // ../yayin.key is the private key itself, and publishing must fail instead of copying it to
    // the server.
    EXPECT_EQ(kurulum::yayinla({"--kaynak", d.filePath("kaynak"), "--hedef", d.filePath("ftp"), "--surum", "3",
                                "--anahtar", anahtar, "../yayin.key"},
                               out, err),
              1);
}

}  // namespace
