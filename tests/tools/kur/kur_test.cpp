/*
 * Runs the "kur" command in process, through kur(), on temporary folders and judges it by its exit
 * code, its messages and the files it leaves. tumSecenekler supplies one complete, valid argument
 * list, and the tests change single elements of it, so a refusal can be traced to that one change.
 * Accepted installations are read back through Kurulum, and in the first test also through
 * TProperties and BaglantiBilgisi. Refused ones must leave nothing in the temporary folder. The
 * environment and the QSettings paths belong to the whole process, so tests that set them affect
 * whatever runs later.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#ifndef _WIN32
#include <grp.h>
#include <unistd.h>
#else
#include <cstdlib>
#endif

#include "core/config/Baglanti.h"
#include "core/config/Kurulum.h"
#include "core/db/Connection.h"
#include "core/config/TProperties.h"
#include "core/util/AyarSifre.h"
#include "core/util/Kodlama.h"
#include "support/ScriptedDialogs.h"
#include "tools/siparis-kurulum/Commands.h"

namespace {

// What one run of the command gives back: the exit code, then the text of its normal output and of
// its error output, kept apart so that a test can require a message on the right stream.
struct Sonuc {
    int rc;
    QString out;
    QString err;
};

Sonuc kur(const QStringList& args) {
    // A QTextStream on a QString appends straight to the string, so o and e are complete when they
    // are copied into the result, without a flush.
    QString o, e;
    QTextStream out(&o), err(&e);
    const int rc = kurulum::kurulumYaz(args, out, err);
    return {rc, o, e};
}

// Every setting, each with a value that cannot occur by chance in the files.
QStringList tumSecenekler(const QString& dir) {
    // Options and values alternate, so a value sits one place after its option. The exception is
    // --port=14339, a single element that also covers the joined form. Tests find elements with
    // indexOf on the exact text and get the first match: "12" is the terminal, "0" the mode and
    // "1" the value of --latin1-turkce. A new entry with one of these texts placed earlier would
    // silently change what those tests replace.
    return {QStringLiteral("--klasor"), dir,
            QStringLiteral("--musteri"), QStringLiteral("MUSTERI-4471"),
            QStringLiteral("--terminal"), QStringLiteral("12"),
            QStringLiteral("--mod"), QStringLiteral("0"),
            QStringLiteral("--veritabani"), QStringLiteral("VeritabaniAdi-77"),
            QStringLiteral("--motor"), QStringLiteral("mssql"),
            QStringLiteral("--sunucu"), QStringLiteral("sunucu-adresi.test"),
            QStringLiteral("--port=14339"),
            QStringLiteral("--odbc-surucu"), QStringLiteral("ODBC Driver 18 for SQL Server"),
            QStringLiteral("--latin1-turkce"), QStringLiteral("1"),
            QStringLiteral("--yerel-sunucu"), QStringLiteral("yerel-adres.test"),
            QStringLiteral("--eski-sunucu"), QStringLiteral("eski-adres.test"),
            QStringLiteral("--vt-kullanici"), QStringLiteral("VtKullaniciAdi"),
            QStringLiteral("--vt-sifre"), QStringLiteral("VtGizliParola-ş"),
            QStringLiteral("--netsis-vt-kullanici"), QStringLiteral("NetsisVtKisi"),
            QStringLiteral("--netsis-vt-sifre"), QStringLiteral("NetsisGizli-42"),
            QStringLiteral("--program-anahtari"), QStringLiteral("KurAnahtar-123456789"),
            QStringLiteral("--program-basligi"), QStringLiteral("B2B Sipariş Programı"),
            QStringLiteral("--ilk-sifre"), QStringLiteral("IlkGizliSifre-1"),
            QStringLiteral("--posta-sunucu"), QStringLiteral("smtp.kur.test"),
            QStringLiteral("--posta-port"), QStringLiteral("2526"),
            QStringLiteral("--posta-hesap"), QStringLiteral("gonderen-hesap@kur.test"),
            QStringLiteral("--posta-sifre"), QStringLiteral("PostaGizli-9"),
            QStringLiteral("--hata-postasi"), QStringLiteral("hata@yapimci.test"),
            QStringLiteral("--guncelleme-sunucu"), QStringLiteral("ftp.kur.test"),
            QStringLiteral("--guncelleme-dosyasi"), QStringLiteral("surum.inf"),
            QStringLiteral("--guncelleme-kullanici"), QStringLiteral("FtpKullaniciAdi"),
            QStringLiteral("--guncelleme-sifre"), QStringLiteral("FtpGizliParola"),
            QStringLiteral("--firma-unvan"), QStringLiteral("Dorvelan Otomotiv A.Ş."),
            QStringLiteral("--firma-web"), QStringLiteral("http://www.dorvelan.test"),
            QStringLiteral("--ebelge-adresi"), QStringLiteral("https://portal.dorvelan.test")};
}

TEST(Kur, InstallationReadsBackThroughTheProgram) {
    QTemporaryDir tmp;
    // setPath does not reach QSettings objects that already exist, so it has to come before the
    // installation is written and read.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, tmp.filePath(QStringLiteral("sistem")));
    ScriptedDialogs dialogs;
    const QString dir = tmp.filePath(QStringLiteral("plasiyer"));
    const Sonuc s = kur(tumSecenekler(dir));
    ASSERT_EQ(s.rc, 0) << s.err.toStdString();
    EXPECT_TRUE(s.out.contains(QStringLiteral("Kurulum yazıldı")));

    // Reading starts again from the folder alone. Nothing of the arguments is passed on, so each
    // value below must have come through the written files.
    const Kurulum k = Kurulum::oku(dir);
    TProperties p(k);
    // The key comes from the installation that was just read. The same key opens the values of
    // KurulumBilgisiOku and the account fields passed through AyarCozDes.
    const QString key = p.AyarAnahtari();
    EXPECT_EQ(KurulumBilgisiOku(dir, QStringLiteral("Musteri"), key), QStringLiteral("MUSTERI-4471"));
    EXPECT_EQ(KurulumBilgisiOku(dir, QStringLiteral("TerminalNo"), key), QStringLiteral("12"));
    EXPECT_EQ(KurulumBilgisiOku(dir, QStringLiteral("MP"), key), QStringLiteral("0"));
    EXPECT_EQ(p.HostName(), QStringLiteral("sunucu-adresi.test"));
    EXPECT_EQ(p.Port(), 14339);
    // Switches HostName from the --sunucu value to the --yerel-sunucu value. It stays switched for
    // the rest of the test, which is why the connection built further down must carry the local
    // address.
    p.SetLocalConnection(true);
    EXPECT_EQ(p.HostName(), QStringLiteral("yerel-adres.test"));
    // These getters hand out the values still encoded, and the caller decodes them. AyarCozDes
    // needs the installation's key, while MetinCoz below takes the text alone. The "ş" in the
    // password has no place in Latin-1, so it shows that the whole way from argument to file and
    // back keeps Unicode text.
    EXPECT_EQ(AyarCozDes(p.UserName(), key), QStringLiteral("VtKullaniciAdi"));
    EXPECT_EQ(AyarCozDes(p.Password(), key), QStringLiteral("VtGizliParola-ş"));
    EXPECT_EQ(AyarCozDes(p.DataBase(), key), QStringLiteral("VeritabaniAdi-77"));
    EXPECT_EQ(MetinCoz(p.ProgramKey()), QStringLiteral("KurAnahtar-123456789"));
    EXPECT_EQ(MetinCoz(p.EmailPass()), QStringLiteral("PostaGizli-9"));
    EXPECT_EQ(p.CompanyWeb(), QStringLiteral("http://www.dorvelan.test"));
    EXPECT_EQ(p.FirmaUnvan, QStringLiteral("Dorvelan Otomotiv A.Ş."));
    // From here to the engine, what is read through a method of k is also in the list of secrets
    // below, and what is read as a plain field is not. A setting that moves from one kind to the
    // other needs its entry in that list changed too.
    EXPECT_EQ(k.eskiSunucu(), QStringLiteral("eski-adres.test"));
    EXPECT_EQ(k.netsisVtKullanici(), QStringLiteral("NetsisVtKisi"));
    EXPECT_EQ(k.netsisVtSifre(), QStringLiteral("NetsisGizli-42"));
    EXPECT_EQ(k.ilkSifre(), QStringLiteral("IlkGizliSifre-1"));
    EXPECT_EQ(k.programBasligi, QStringLiteral("B2B Sipariş Programı"));
    EXPECT_EQ(k.postaSunucu, QStringLiteral("smtp.kur.test"));
    EXPECT_EQ(k.postaPort, 2526);
    EXPECT_EQ(k.postaHesap(), QStringLiteral("gonderen-hesap@kur.test"));
    EXPECT_EQ(k.hataPostasi, QStringLiteral("hata@yapimci.test"));
    EXPECT_EQ(k.guncellemeSunucu, QStringLiteral("ftp.kur.test"));
    EXPECT_EQ(k.guncellemeDosyasi, QStringLiteral("surum.inf"));
    EXPECT_EQ(k.guncellemeKullanici(), QStringLiteral("FtpKullaniciAdi"));
    EXPECT_EQ(k.guncellemeSifre(), QStringLiteral("FtpGizliParola"));
    EXPECT_EQ(k.eBelgeAdresi, QStringLiteral("https://portal.dorvelan.test"));
    EXPECT_EQ(k.motor, QStringLiteral("mssql"));
    // The driver and the legacy text mode reach the connection the program opens.
    const db::ConnectionInfo info = BaglantiBilgisi(p, QStringLiteral("MUSTERI-4471.t12.v1"));
    EXPECT_EQ(info.odbcDriver, QStringLiteral("ODBC Driver 18 for SQL Server"));
    EXPECT_TRUE(info.latin1Turkce);
    EXPECT_EQ(info.host, QStringLiteral("yerel-adres.test"));

    // No secret in clear text in any file of the folder.
    const QStringList secrets = {
        QStringLiteral("MUSTERI-4471"), QStringLiteral("VeritabaniAdi-77"), QStringLiteral("sunucu-adresi.test"),
        QStringLiteral("14339"), QStringLiteral("yerel-adres.test"), QStringLiteral("eski-adres.test"),
        QStringLiteral("VtKullaniciAdi"), QStringLiteral("VtGizliParola-ş"), QStringLiteral("NetsisVtKisi"),
        QStringLiteral("NetsisGizli-42"), QStringLiteral("KurAnahtar-123456789"), QStringLiteral("IlkGizliSifre-1"),
        QStringLiteral("gonderen-hesap@kur.test"), QStringLiteral("PostaGizli-9"),
        QStringLiteral("FtpKullaniciAdi"), QStringLiteral("FtpGizliParola")};
    // Hidden and Subdirectories let the walk reach dot files and nested folders, so a secret
    // cannot slip by in a file that a plain listing leaves out.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        ++files;
        // Terminal 12 and mode 0 are read back above but not searched for, because texts that
        // short can turn up in a file by chance.
        for (const QString& secret : secrets) {
            EXPECT_FALSE(bytes.contains(secret.toUtf8())) << f.fileName().toStdString() << " " << secret.toStdString();
            EXPECT_FALSE(bytes.contains(secret.toLatin1())) << f.fileName().toStdString();
        }
    }
    // The exact count keeps the search from passing on an empty folder. A file added to the
    // installation has to be counted here, and also in the permissions test, which expects four
    // paths: the folder and these three.
    EXPECT_EQ(files, 3);
}

TEST(Kur, MinimalSqliteInstallation) {
    // No --motor is given, so this also fixes the default: an installation without an engine
    // option is an SQLite one.
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("musteri"));
    const Sonuc s = kur({QStringLiteral("--klasor"), dir, QStringLiteral("--musteri"), QStringLiteral("C100"),
                         QStringLiteral("--terminal"), QStringLiteral("1"), QStringLiteral("--mod"),
                         QStringLiteral("1"), QStringLiteral("--veritabani"), QStringLiteral("../siparis.db")});
    ASSERT_EQ(s.rc, 0) << s.err.toStdString();
    const Kurulum k = Kurulum::oku(dir);
    EXPECT_TRUE(k.sqliteMi());
    // A relative database path counts from the installation folder, not from the working
    // directory. With the folder at tmp/musteri, "../siparis.db" becomes
    // tmp/musteri/../siparis.db, which cleans to tmp/siparis.db.
    EXPECT_EQ(k.veritabaniDosyasi(), QDir::cleanPath(tmp.filePath(QStringLiteral("siparis.db"))));
    EXPECT_EQ(KurulumBilgisiOku(dir, QStringLiteral("MP"), k.ayarAnahtari()), QStringLiteral("1"));
}

// An installation and the demo database are for their owner, and the group
// the installation names, only: no other user of the machine reads them.
TEST(Kur, FilesAreForTheOwnerAndTheNamedGroupOnly) {
    QTemporaryDir tmp;
    // Everything the command requires except --klasor, which each run below puts in front with a
    // folder of its own.
    const QStringList temel = {QStringLiteral("--musteri"), QStringLiteral("C100"), QStringLiteral("--terminal"),
                               QStringLiteral("1"), QStringLiteral("--mod"), QStringLiteral("1"),
                               QStringLiteral("--veritabani"), QStringLiteral("../siparis.db")};
    const QString gruplu = tmp.filePath(QStringLiteral("gruplu"));
#ifdef _WIN32
    // The access lists themselves are checked by SahipErisimi's tests (Wine
    // keeps mode bits only); here a group goes by its Windows name.
    ASSERT_EQ(kur(QStringList{QStringLiteral("--klasor"), gruplu, QStringLiteral("--grup"), QStringLiteral("Users")} +
                  temel)
                  .rc,
              0);
#else
    using P = QFileDevice;
    // permissions() also reports rights of the current user beside those of owner, group and
    // others. The checks therefore mask out the bits they are about instead of comparing the whole
    // value.
    const P::Permissions digerleri = P::ReadOther | P::WriteOther | P::ExeOther;
    const P::Permissions grup = P::ReadGroup | P::WriteGroup | P::ExeGroup;
    // Lists the folder itself first and then its files, hidden ones included, because the folder's
    // own mode matters as much as the modes of the files in it.
    const auto yollar = [](const QString& dir) {
        QStringList l{dir};
        for (const QString& f : QDir(dir).entryList(QDir::Files | QDir::Hidden)) l << QDir(dir).filePath(f);
        return l;
    };
    const QString sahip = tmp.filePath(QStringLiteral("sahip"));
    ASSERT_EQ(kur(QStringList{QStringLiteral("--klasor"), sahip} + temel).rc, 0);
    // Checked before the loop, which would otherwise pass without looking at a file if the listing
    // came back short.
    ASSERT_EQ(yollar(sahip).size(), 4);
    for (const QString& y : yollar(sahip)) {
        SCOPED_TRACE(y.toStdString());
        EXPECT_EQ(QFileInfo(y).permissions() & (digerleri | grup), P::Permissions());
        EXPECT_TRUE(QFileInfo(y).permissions() & P::ReadOwner);
    }

    // The process's own primary group is used because an ordinary user may give files to a group
    // he belongs to, so the test does not need root. getgrgid returns null when the group id has
    // no entry, and the test then stops here.
    const group* g = getgrgid(getgid());
    ASSERT_NE(g, nullptr);
    const QString grupAdi = QString::fromLocal8Bit(g->gr_name);
    ASSERT_EQ(kur(QStringList{QStringLiteral("--klasor"), gruplu, QStringLiteral("--grup"), grupAdi} + temel).rc, 0);
    for (const QString& y : yollar(gruplu)) {
        SCOPED_TRACE(y.toStdString());
        const QFileInfo i(y);
        // With a named group the folder and files stay closed to others, but the group must be
        // able to read them and must really be their group. Group bits on files of the wrong group
        // would pass the first two checks.
        EXPECT_EQ(i.permissions() & digerleri, P::Permissions());
        EXPECT_TRUE(i.permissions() & P::ReadGroup);
        EXPECT_EQ(i.groupId(), getgid());
    }

    // The demo database is made by createDatabase directly, without the command and without a
    // group, so it has to come out closed to the group as well.
    const QString vt = tmp.filePath(QStringLiteral("siparis.db"));
    db::createDatabase(vt);
    EXPECT_EQ(QFileInfo(vt).permissions() & (digerleri | grup), P::Permissions());
#endif

    // An unknown group must fail before the installation is left on disk: the message names the
    // group, and the folder does not exist afterwards.
    const QString yok = tmp.filePath(QStringLiteral("yok"));
    const Sonuc s = kur(QStringList{QStringLiteral("--klasor"), yok, QStringLiteral("--grup"),
                                    QStringLiteral("boyle-bir-grup-yok-7")} + temel);
    EXPECT_NE(s.rc, 0);
    EXPECT_TRUE(s.err.contains(QStringLiteral("boyle-bir-grup-yok-7")));
    EXPECT_FALSE(QFileInfo::exists(yok));
}

// A variable as the user's shell sets it. Windows keeps the environment in
// UTF-16; its narrow form goes through the code page, which may lack "ğ".
void ortamaYaz(const char* ad, const QString& deger) {
#ifdef _WIN32
    // _wputenv takes name and value as one "NAME=value" string. The name is plain ASCII here, so
    // fromLatin1 converts it exactly.
    _wputenv((QString::fromLatin1(ad) + QLatin1Char('=') + deger).toStdWString().c_str());
#else
    qputenv(ad, deger.toLocal8Bit());
#endif
}

TEST(Kur, PasswordsCanComeFromTheEnvironment) {
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("k"));
    ortamaYaz("KUR_TEST_VT_SIFRE", QStringLiteral("OrtamParola-ğ"));
    QStringList args = tumSecenekler(dir);
    // The pair is rewritten in place: the option becomes its -ortam form, and the element after it
    // becomes the name of the variable instead of the password. The rest of the list stays valid.
    const int at = args.indexOf(QStringLiteral("--vt-sifre"));
    ASSERT_GE(at, 0);
    args[at] = QStringLiteral("--vt-sifre-ortam");
    args[at + 1] = QStringLiteral("KUR_TEST_VT_SIFRE");
    const Sonuc s = kur(args);
    ASSERT_EQ(s.rc, 0) << s.err.toStdString();
    EXPECT_EQ(Kurulum::oku(dir).vtSifre(), QStringLiteral("OrtamParola-ğ"));

    // An unset variable, or the option given both ways, writes nothing.
    for (const QStringList& extra : {QStringList{QStringLiteral("--posta-sifre-ortam"), QStringLiteral("KUR_TEST_YOK")},
                                     QStringList{QStringLiteral("--vt-sifre"), QStringLiteral("x")}}) {
        // Each round gets a fresh folder and a list that is valid up to this point, with the
        // database password taken from the variable, so that only the extra pair is at fault.
        QTemporaryDir bos;
        QStringList a = tumSecenekler(bos.filePath(QStringLiteral("k")));
        a[a.indexOf(QStringLiteral("--vt-sifre"))] = QStringLiteral("--vt-sifre-ortam");
        // The line above has already renamed the option, so the search has to use the new name to
        // find the value after it.
        a[a.indexOf(QStringLiteral("--vt-sifre-ortam")) + 1] = QStringLiteral("KUR_TEST_VT_SIFRE");
        // The plain --posta-sifre pair is taken out first. Otherwise the mail password would be
        // given both ways, and the run would be refused for that instead of for the unset
        // variable. In the other round the list keeps --vt-sifre-ortam, and the extra --vt-sifre
        // makes the double.
        if (extra[0] == QStringLiteral("--posta-sifre-ortam")) {
            const int p = a.indexOf(QStringLiteral("--posta-sifre"));
            // The value goes first. Removing the name first would move the value to position p.
            a.removeAt(p + 1);
            a.removeAt(p);
        }
        const Sonuc r = kur(a + extra);
        EXPECT_EQ(r.rc, 2) << extra.join(' ').toStdString();
        // The folder above "k" is examined, so even an empty installation folder counts as
        // something written.
        EXPECT_TRUE(QDir(bos.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }
    // Both rounds of the loop still read the variable, so it can be removed only here. Later tests
    // of the process should not find it set.
    qunsetenv("KUR_TEST_VT_SIFRE");
}

TEST(Kur, BadOptionsWriteNothing) {
    struct Case {
        const char* name;
        QStringList replace;  // option, new value ("" value: drop the option)
    };
    // The first text of each case must be an exact element of tumSecenekler. The values sit just
    // beyond a rule: 70000 is over the highest port, 65535, and "+12" is a text that a plain
    // number conversion would accept as 12. The last case changes the name of an option, not a
    // value.
    const Case cases[] = {
        {"port not a number", {QStringLiteral("--port=14339"), QStringLiteral("--port=abc")}},
        {"port out of range", {QStringLiteral("--port=14339"), QStringLiteral("--port=70000")}},
        {"negative port", {QStringLiteral("--port=14339"), QStringLiteral("--port=-1")}},
        {"terminal not a number", {QStringLiteral("12"), QStringLiteral("on iki")}},
        {"terminal with sign", {QStringLiteral("12"), QStringLiteral("+12")}},
        {"mode 2", {QStringLiteral("0"), QStringLiteral("2")}},
        {"mode text", {QStringLiteral("0"), QStringLiteral("musteri")}},
        {"empty customer", {QStringLiteral("MUSTERI-4471"), QStringLiteral("")}},
        {"blank database", {QStringLiteral("VeritabaniAdi-77"), QStringLiteral("   ")}},
        {"engine", {QStringLiteral("mssql"), QStringLiteral("oracle")}},
        {"short key", {QStringLiteral("KurAnahtar-123456789"), QStringLiteral("kisa")}},
        {"mail port", {QStringLiteral("2526"), QStringLiteral("yirmi")}},
        {"latin1 mode not 0 or 1", {QStringLiteral("1"), QStringLiteral("evet")}},
        {"control character in the driver", {QStringLiteral("ODBC Driver 18 for SQL Server"), QStringLiteral("Surucu\x01")}},
        {"unknown option", {QStringLiteral("--firma-web"), QStringLiteral("--firma-webb")}},
    };
    for (const Case& c : cases) {
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(QStringLiteral("k"));
        QStringList args = tumSecenekler(dir);
        const int at = args.indexOf(c.replace[0]);
        ASSERT_GE(at, 0) << c.name;
        // One element is replaced by another, and nothing is removed. An empty second text
        // therefore reaches the command as an option with an empty value, a different case from
        // the missing options tested below.
        args[at] = c.replace[1];
        const Sonuc s = kur(args);
        EXPECT_NE(s.rc, 0) << c.name;
        EXPECT_FALSE(s.err.isEmpty()) << c.name;
        EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
            << c.name;
    }

    // Missing required options and values.
    for (const char* drop : {"--klasor", "--musteri", "--terminal", "--mod", "--veritabani"}) {
        QTemporaryDir tmp;
        QStringList args = tumSecenekler(tmp.filePath(QStringLiteral("k")));
        // Option and value leave together, value first so that the position of the option stays
        // right. Leaving the value behind would test a stray argument instead of a missing option.
        const int at = args.indexOf(QLatin1String(drop));
        args.removeAt(at + 1);
        args.removeAt(at);
        const Sonuc s = kur(args);
        EXPECT_EQ(s.rc, 2) << drop;
        EXPECT_TRUE(s.err.contains(QLatin1String(drop))) << s.err.toStdString();
        EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }
    QTemporaryDir tmp;
    // The list ends right after an option name, so the command must notice the missing value
    // without reading past the end.
    const Sonuc last = kur({QStringLiteral("--klasor"), tmp.filePath(QStringLiteral("k")), QStringLiteral("--musteri")});
    EXPECT_EQ(last.rc, 2);
    EXPECT_TRUE(last.err.contains(QStringLiteral("değeri eksik")));
    // The second --musteri comes after a complete, valid list. It must be refused, not taken as a
    // replacement for the first value.
    const Sonuc twice = kur(tumSecenekler(tmp.filePath(QStringLiteral("k"))) +
                            QStringList{QStringLiteral("--musteri"), QStringLiteral("X")});
    EXPECT_EQ(twice.rc, 2);
    // Both runs above were pointed at the same temporary folder, so this one look covers them
    // together.
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace
