/*
 * Writes installation folders with KurulumYaz and reads them back through Kurulum::oku,
 * KurulumBilgisiOku, QSettings or raw bytes. The tests, apart from those for the missing
 * installation and the folder lookup, hand a KurulumDegerleri to KurulumYaz; oku then returns a
 * Kurulum whose ayarAnahtari() deciphers the single entries. Each test works in its own
 * QTemporaryDir, so no files are shared between them. The one piece of state outside those folders
 * is the environment variable SIPARIS_KLASOR, which the last test sets and clears.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>

#include "core/config/Kurulum.h"
#include "core/util/AyarSifre.h"
#include "core/util/Kodlama.h"

namespace {

// Returns a complete set of values for the mssql engine that KurulumDegerleriHatasi accepts. Tests
// alter a field or two of it, so a different outcome can be traced to that change. The texts all
// differ from one another, so two entries swapped on writing or reading show up as a mismatch, and
// several hold Turkish letters to exercise the character encoding.
KurulumDegerleri ornek() {
    KurulumDegerleri v;
    v.musteri = QStringLiteral("C100-Şişli");
    v.terminalNo = 7;
    v.mp = 1;
    v.programAnahtari = QStringLiteral("Prg-Anahtar-2026-Çğ!");
    v.programBasligi = QStringLiteral("B2B Sipariş");
    v.ilkSifre = QStringLiteral("IlkParola-4711");
    v.sunucu = QStringLiteral("db-merkez.dorvelan.test");
    v.port = 14333;
    v.yerelSunucu = QStringLiteral("db-yerel.dorvelan.test");
    v.eskiSunucu = QStringLiteral("db-eski.dorvelan.test");
    v.motor = QStringLiteral("mssql");
    v.vtKullanici = QStringLiteral("siparisKullanici");
    v.vtSifre = QStringLiteral("GizliVtParola-ğü");
    v.vtAdi = QStringLiteral("SiparisVeritabani");
    v.netsisVtKullanici = QStringLiteral("NetsisKullanici");
    v.netsisVtSifre = QStringLiteral("NetsisParola-99");
    v.postaSunucu = QStringLiteral("smtp.dorvelan.test");
    v.postaPort = 2525;
    v.postaHesap = QStringLiteral("hata-gonderen@dorvelan.test");
    v.postaSifre = QStringLiteral("PostaParola-31");
    v.hataPostasi = QStringLiteral("destek@yapimci.test");
    v.guncellemeSunucu = QStringLiteral("ftp.dorvelan.test");
    v.guncellemeDosyasi = QStringLiteral("guncelleme.inf");
    v.guncellemeKullanici = QStringLiteral("ftpKullanici");
    v.guncellemeSifre = QStringLiteral("FtpParola-77");
    v.firmaUnvan = QStringLiteral("Dorvelan Otomotiv Yedek Parça A.Ş.");
    v.firmaWeb = QStringLiteral("http://www.dorvelan.test");
    v.eBelgeAdresi = QStringLiteral("https://ebelge.dorvelan.test");
    return v;
}

// Lists the files below dir, hidden ones and those in subfolders included, as paths relative to
// dir. Folders themselves are not listed, so an empty subfolder leaves no trace in the result.
QStringList dosyalar(const QString& dir) {
    QStringList out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(dir).relativeFilePath(it.next());
    // QDirIterator promises no order; sorting lets callers compare against a fixed list.
    out.sort();
    return out;
}

// Round trip of the full sample: what KurulumYaz stores must come back unchanged, whether it is
// read from a plain field, through a method that returns clear text, or by name with
// KurulumBilgisiOku.
TEST(Kurulum, EveryValueReadsBack) {
    QTemporaryDir tmp;
    // Only tmp exists at this point; KurulumYaz has to create the folder below it.
    const QString dir = tmp.filePath(QStringLiteral("musteri"));
    const KurulumDegerleri v = ornek();
    KurulumYaz(dir, v);
    ASSERT_TRUE(KurulumVarMi(dir));
    // The comparison is exact, so a temporary file left behind by the writing would fail here as
    // well.
    EXPECT_EQ(dosyalar(dir), (QStringList{QStringLiteral("Ayarlar.ini"), QStringLiteral("Kimlik.dat"),
                                          QStringLiteral("Kurulum.ini")}));

    const Kurulum k = Kurulum::oku(dir);
    EXPECT_EQ(k.klasor, QDir(dir).absolutePath());
    EXPECT_EQ(MetinCoz(k.programAnahtariKodlu), v.programAnahtari);
    // The key for the settings is derived from the encoded program key, not from its clear text.
    // Deriving it from the clear text would give a key that opens none of the stored entries.
    EXPECT_EQ(k.ayarAnahtari(), AyarAnahtari(MetinKodla(v.programAnahtari)));
    EXPECT_EQ(k.programBasligi, v.programBasligi);
    EXPECT_EQ(k.ilkSifre(), v.ilkSifre);
    EXPECT_EQ(k.sunucu(), v.sunucu);
    EXPECT_EQ(k.port(), v.port);
    EXPECT_EQ(k.eskiSunucu(), v.eskiSunucu);
    // The local server is compared by deciphering its stored form with the installation's key,
    // which also proves that the key fits.
    EXPECT_EQ(AyarCozAes(k.yerelSunucuSifreli, k.ayarAnahtari()), v.yerelSunucu);
    EXPECT_EQ(k.motor, v.motor);
    EXPECT_FALSE(k.sqliteMi());
    EXPECT_EQ(k.vtKullanici(), v.vtKullanici);
    EXPECT_EQ(k.vtSifre(), v.vtSifre);
    EXPECT_EQ(k.vtAdi(), v.vtAdi);
    EXPECT_EQ(k.netsisVtKullanici(), v.netsisVtKullanici);
    EXPECT_EQ(k.netsisVtSifre(), v.netsisVtSifre);
    EXPECT_EQ(k.postaSunucu, v.postaSunucu);
    EXPECT_EQ(k.postaPort, v.postaPort);
    EXPECT_EQ(k.postaHesap(), v.postaHesap);
    EXPECT_EQ(k.postaSifre(), v.postaSifre);
    EXPECT_EQ(k.hataPostasi, v.hataPostasi);
    EXPECT_EQ(k.guncellemeSunucu, v.guncellemeSunucu);
    EXPECT_EQ(k.guncellemeDosyasi, v.guncellemeDosyasi);
    EXPECT_EQ(k.guncellemeKullanici(), v.guncellemeKullanici);
    EXPECT_EQ(k.guncellemeSifre(), v.guncellemeSifre);
    EXPECT_EQ(k.firmaUnvan, v.firmaUnvan);
    EXPECT_EQ(k.firmaWeb, v.firmaWeb);
    EXPECT_EQ(k.eBelgeAdresi, v.eBelgeAdresi);

    const QString key = k.ayarAnahtari();
    // Customer, terminal and mode are looked up by entry name and come back as text, so the number
    // 7 is compared as "7".
    EXPECT_EQ(KurulumBilgisiOku(dir, QStringLiteral("Musteri"), key), v.musteri);
    EXPECT_EQ(KurulumBilgisiOku(dir, QStringLiteral("TerminalNo"), key), QStringLiteral("7"));
    EXPECT_EQ(KurulumBilgisiOku(dir, QStringLiteral("MP"), key), QStringLiteral("1"));
    // An unknown entry name gives an empty optional rather than an empty string, and so does a
    // folder without an installation further down. Callers can therefore tell a missing value from
    // a blank one.
    EXPECT_FALSE(KurulumBilgisiOku(dir, QStringLiteral("Yok"), key).has_value());
    EXPECT_FALSE(KurulumBilgisiOku(dir, QStringLiteral("Musteri"), QStringLiteral("0000000000000000")).has_value());
    EXPECT_FALSE(KurulumBilgisiOku(tmp.path(), QStringLiteral("Musteri"), key).has_value());

    // Ayarlar.ini carries the connection in AES form.
    QSettings ayarlar(QDir(dir).filePath(QStringLiteral("Ayarlar.ini")), QSettings::IniFormat);
    // Read with bare QSettings, so the entry names and the cipher are checked independently of
    // Kurulum's own reading code.
    EXPECT_EQ(AyarCozAes(ayarlar.value(QStringLiteral("Connect/Host")).toString(), key), v.sunucu);
    EXPECT_EQ(AyarCozAes(ayarlar.value(QStringLiteral("Connect/Host_Local")).toString(), key), v.yerelSunucu);
    // The port is turned into text before it is enciphered, hence the comparison with a string.
    EXPECT_EQ(AyarCozAes(ayarlar.value(QStringLiteral("Connect/Port")).toString(), key), QStringLiteral("14333"));
}

// Searches the raw bytes of each written file for the confidential values. The port is among them
// as the text "14333"; the company title and web address are not, as they are not treated as
// secrets here.
TEST(Kurulum, NoSecretInClearText) {
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("k"));
    const KurulumDegerleri v = ornek();
    KurulumYaz(dir, v);
    const QStringList secrets = {v.musteri, v.programAnahtari, v.ilkSifre, v.sunucu, v.yerelSunucu,
                                 v.eskiSunucu, v.vtKullanici, v.vtSifre, v.vtAdi, v.netsisVtKullanici,
                                 v.netsisVtSifre, v.postaHesap, v.postaSifre, v.guncellemeKullanici,
                                 v.guncellemeSifre, QStringLiteral("14333")};
    for (const QString& name : dosyalar(dir)) {
        QFile f(QDir(dir).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        for (const QString& s : secrets) {
            // Both encodings are searched because they differ for secrets with Turkish letters,
            // where UTF-8 takes two bytes per letter. For a secret in plain ASCII the two searches
            // look for the same bytes.
            EXPECT_FALSE(bytes.contains(s.toUtf8())) << name.toStdString() << ": " << s.toStdString();
            EXPECT_FALSE(bytes.contains(s.toLatin1())) << name.toStdString() << ": " << s.toStdString();
        }
    }
}

// With no program key given, KurulumYaz makes one up and stores it in the folder. Two folders
// written from identical values must then differ in their key, yet each must still decipher its
// own entries.
TEST(Kurulum, RandomProgramKeyWhenNoneIsGiven) {
    QTemporaryDir tmp;
    KurulumDegerleri v = ornek();
    v.programAnahtari.clear();
    KurulumYaz(tmp.filePath(QStringLiteral("a")), v);
    KurulumYaz(tmp.filePath(QStringLiteral("b")), v);
    const Kurulum a = Kurulum::oku(tmp.filePath(QStringLiteral("a")));
    const Kurulum b = Kurulum::oku(tmp.filePath(QStringLiteral("b")));
    // The generated key has 20 characters once decoded; the stored, encoded form is not what is
    // measured.
    EXPECT_EQ(MetinCoz(a.programAnahtariKodlu).size(), 20);
    EXPECT_NE(a.programAnahtariKodlu, b.programAnahtariKodlu);
    // Shows that the generated key, not the blank one in v, was used for enciphering: reading has
    // only the folder to go by.
    EXPECT_EQ(a.vtSifre(), v.vtSifre);
    EXPECT_EQ(KurulumBilgisiOku(b.klasor, QStringLiteral("Musteri"), b.ayarAnahtari()), v.musteri);
}

// Starts from default values instead of ornek(). The engine is left unset and sqliteMi() is true,
// so SQLite is the default, and no server or user is needed for it.
TEST(Kurulum, SqliteDatabaseFileIsRelativeToTheFolder) {
    QTemporaryDir tmp;
    KurulumDegerleri v;
    v.musteri = QStringLiteral("P01");
    v.mp = 0;
    v.vtAdi = QStringLiteral("../siparis.db");
    const QString dir = tmp.filePath(QStringLiteral("plasiyer"));
    KurulumYaz(dir, v);
    const Kurulum k = Kurulum::oku(dir);
    EXPECT_TRUE(k.sqliteMi());
    // The database name is resolved against the installation folder, not the working directory:
    // <tmp>/plasiyer plus "../siparis.db" becomes <tmp>/siparis.db.
    EXPECT_EQ(k.veritabaniDosyasi(), QDir::cleanPath(tmp.filePath(QStringLiteral("siparis.db"))));
    // These two were never set in v, so they show the defaults surviving the write and the read.
    EXPECT_EQ(k.netsisVtKullanici(), QStringLiteral("TEMELSET"));
    EXPECT_EQ(k.postaPort, 587);
}

// Each case spoils one field of the valid sample. The check function must report it, KurulumYaz
// must throw, and the disk must stay untouched, which requires validation to come before the first
// write.
TEST(Kurulum, BadValuesWriteNothing) {
    struct Case {
        const char* name;
        // Changes the sample in place; the name beside it is printed when the case fails.
        std::function<void(KurulumDegerleri&)> bozan;
    };
    // The port cases sit just outside the range at both ends: 0 and 65536 are refused, so 1 to
    // 65535 remains. A value of blanks counts as empty, and a line break is refused inside a
    // value.
    const Case cases[] = {
        {"empty customer", [](KurulumDegerleri& v) { v.musteri.clear(); }},
        {"blank customer", [](KurulumDegerleri& v) { v.musteri = QStringLiteral("  "); }},
        {"negative terminal", [](KurulumDegerleri& v) { v.terminalNo = -1; }},
        {"mode 2", [](KurulumDegerleri& v) { v.mp = 2; }},
        {"short key", [](KurulumDegerleri& v) { v.programAnahtari = QStringLiteral("kisa"); }},
        {"engine", [](KurulumDegerleri& v) { v.motor = QStringLiteral("oracle"); }},
        {"no database", [](KurulumDegerleri& v) { v.vtAdi.clear(); }},
        {"mssql without server", [](KurulumDegerleri& v) { v.sunucu.clear(); }},
        {"mssql without user", [](KurulumDegerleri& v) { v.vtKullanici.clear(); }},
        {"port 0", [](KurulumDegerleri& v) { v.port = 0; }},
        {"port 65536", [](KurulumDegerleri& v) { v.port = 65536; }},
        {"mail port", [](KurulumDegerleri& v) { v.postaPort = -5; }},
        {"newline", [](KurulumDegerleri& v) { v.vtSifre = QStringLiteral("a\nb"); }},
        {"outside the code page", [](KurulumDegerleri& v) { v.ilkSifre = QStringLiteral("密码"); }},
    };
    for (const Case& c : cases) {
        // A new folder per case keeps leftovers of one case from being blamed on the next.
        QTemporaryDir tmp;
        KurulumDegerleri v = ornek();
        c.bozan(v);
        EXPECT_TRUE(KurulumDegerleriHatasi(v).has_value()) << c.name;
        const QString dir = tmp.filePath(QStringLiteral("k"));
        EXPECT_THROW(KurulumYaz(dir, v), KurulumHatasi) << c.name;
        // Folders and hidden entries are listed too, so even an empty "k" created before the
        // exception would fail the case.
        EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
            << c.name;
    }
    // The counterpart of the loop: the unspoiled sample passes, so each refusal above comes from
    // the one changed field.
    EXPECT_FALSE(KurulumDegerleriHatasi(ornek()).has_value());
}

// Installs twice into one folder with a different customer, key and server. Files and settings
// that do not belong to the installation must survive, while the connection entries must be
// replaced and enciphered with the new key.
TEST(Kurulum, RewritingKeepsOtherFilesAndReplacesTheInstallation) {
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("k"));
    KurulumDegerleri v = ornek();
    KurulumYaz(dir, v);
    QDir(dir).mkdir(QStringLiteral("Media"));
    QFile log(QDir(dir).filePath(QStringLiteral("Siparis.log")));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("satir\n");
    log.close();

    // What the login wrote stays; the connection is the new installation's.
    QFile ayarlar(QDir(dir).filePath(QStringLiteral("Ayarlar.ini")));
    ASSERT_TRUE(ayarlar.open(QIODevice::Append));
    // Appended as raw bytes, with a leading line break so that the section header starts its own
    // line. The value of bayi_kodu holds an unquoted comma, which QSettings would read as a list;
    // after the rewrite it must come back as one text, "C100, Şube".
    ayarlar.write("\n[Giris]\nbayi_kodu=C100, \xC5\x9Eube\nTerminal=7\nlocal=-1\nPassChk=-1\nPass=QUJD+/==\n");
    // Closing flushes the section to disk; KurulumYaz reads the file through its own handle and
    // would otherwise miss it.
    ayarlar.close();

    v.musteri = QStringLiteral("C200");
    v.programAnahtari = QStringLiteral("Baska-Anahtar-123456");
    v.sunucu = QStringLiteral("db-yeni.dorvelan.test");
    KurulumYaz(dir, v);
    QSettings giris(QDir(dir).filePath(QStringLiteral("Ayarlar.ini")), QSettings::IniFormat);
    const std::pair<const char*, const char*> kept[] = {
        {"Giris/bayi_kodu", "C100, Şube"}, {"Giris/Terminal", "7"}, {"Giris/local", "-1"},
        {"Giris/PassChk", "-1"},           {"Giris/Pass", "QUJD+/=="}};
    for (const auto& [key, value] : kept)
        EXPECT_EQ(giris.value(QLatin1String(key)).toString(), QString::fromUtf8(value)) << key;
    // Deciphered with the key of the second installation, since the program key changed and an
    // entry left from the first would not open with it.
    EXPECT_EQ(AyarCozAes(giris.value(QStringLiteral("Connect/Host")).toString(),
                         Kurulum::oku(dir).ayarAnahtari()),
              QStringLiteral("db-yeni.dorvelan.test"));
    const Kurulum k = Kurulum::oku(dir);
    EXPECT_EQ(KurulumBilgisiOku(dir, QStringLiteral("Musteri"), k.ayarAnahtari()), QStringLiteral("C200"));
    EXPECT_TRUE(QFile::exists(QDir(dir).filePath(QStringLiteral("Siparis.log"))));
    // Media is empty and so absent from the file list below; it needs its own check.
    EXPECT_TRUE(QDir(dir).exists(QStringLiteral("Media")));
    EXPECT_EQ(dosyalar(dir), (QStringList{QStringLiteral("Ayarlar.ini"), QStringLiteral("Kimlik.dat"),
                                          QStringLiteral("Kurulum.ini"), QStringLiteral("Siparis.log")}));

    // A bad rewrite leaves the installation as it was.
    v.port = 0;
    // Reading afterwards is part of the check: oku throws when the program key is missing, so a
    // half-written Kurulum.ini would surface here.
    EXPECT_THROW(KurulumYaz(dir, v), KurulumHatasi);
    EXPECT_EQ(Kurulum::oku(dir).programAnahtariKodlu, k.programAnahtariKodlu);
}

// Two degrees of absence lead to the same exception: a folder with no Kurulum.ini, and a
// Kurulum.ini that has a [Program] section but no key in it.
TEST(Kurulum, MissingInstallationIsReported) {
    QTemporaryDir tmp;
    EXPECT_FALSE(KurulumVarMi(tmp.path()));
    EXPECT_THROW(Kurulum::oku(tmp.path()), KurulumHatasi);
    QFile f(tmp.filePath(QStringLiteral("Kurulum.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Program]\nBaslik=x\n");
    f.close();
    EXPECT_THROW(Kurulum::oku(tmp.path()), KurulumHatasi);  // no program key
}

// Replaces one section by hand-typed lines and expects the values literally, with the enciphered
// sections around it still readable.
TEST(Kurulum, HandEditedPlainValuesReadAsWritten) {
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("k"));
    KurulumYaz(dir, ornek());
    // An installer replaces the [Firma] section by hand, without QSettings' quoting.
    QFile f(QDir(dir).filePath(QStringLiteral("Kurulum.ini")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray text = f.readAll();
    f.close();
    const qsizetype from = text.indexOf("[Firma]");
    ASSERT_GE(from, 0);
    // Finds the line break before the next section header; the result is negative when [Firma] is
    // the last section.
    const qsizetype to = text.indexOf("\n[", from + 1);
    // Removes up to and including that line break, so the next header moves to where [Firma]
    // began. With from = 100 and to = 180, 81 bytes go; without a following section everything to
    // the end goes.
    text.remove(from, (to < 0 ? text.size() : to + 1) - from);
    // Holds what bare QSettings would misread: a comma makes a list and an unquoted semicolon ends
    // the value. The section name is in lower case and one entry has spaces around the equals
    // sign. The literal is split after \xA7 because the following "a" is a hex digit and would be
    // taken into the escape.
    text += "\n[firma]\nUnvan=Dorvelan Otomotiv, Yedek Par\xC3\xA7" "a A.\xC5\x9E.\n"
            "EBelgeAdresi = https://ebelge.test/giris;oturum=1\n";
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    f.close();
    const Kurulum k = Kurulum::oku(dir);
    EXPECT_EQ(k.firmaUnvan, QStringLiteral("Dorvelan Otomotiv, Yedek Parça A.Ş."));
    EXPECT_EQ(k.eBelgeAdresi, QStringLiteral("https://ebelge.test/giris;oturum=1"));
    EXPECT_EQ(k.vtAdi(), QStringLiteral("SiparisVeritabani"));
}

// The folder comes from "--klasor X" or "--klasor=X", then from the environment, and is an empty
// string when neither is given. The relative order of these steps matters, as the variable is set
// halfway through.
TEST(Kurulum, FolderFromArgumentsOrEnvironment) {
    QTemporaryDir tmp;
    // A variable inherited from the shell would make the case without any source fail.
    qunsetenv("SIPARIS_KLASOR");
    EXPECT_EQ(KurulumKlasoruBul({QStringLiteral("siparis"), QStringLiteral("--klasor"), tmp.path()}),
              QDir(tmp.path()).absolutePath());
    EXPECT_EQ(KurulumKlasoruBul({QStringLiteral("siparis"), QStringLiteral("--klasor=") + tmp.path()}),
              QDir(tmp.path()).absolutePath());
    EXPECT_EQ(KurulumKlasoruBul({QStringLiteral("siparis")}), QString());
    qputenv("SIPARIS_KLASOR", tmp.path().toUtf8());
    EXPECT_EQ(KurulumKlasoruBul({QStringLiteral("siparis")}), QDir(tmp.path()).absolutePath());
    // The command line wins over the environment.
    EXPECT_EQ(KurulumKlasoruBul({QStringLiteral("siparis"), QStringLiteral("--klasor"), QStringLiteral("/x/y")}),
              QStringLiteral("/x/y"));
    // The environment belongs to the whole process, so it is cleared for tests that run later.
    qunsetenv("SIPARIS_KLASOR");
}

}  // namespace
