/*
 * Exercises the INI and registry helpers in a temporary folder that stands in for the program
 * folder. Each test writes through the helper or by hand, reads back through the helper, and where
 * it matters checks which system messages were recorded. A missing file, section or key quietly
 * gives the caller's default, whereas an unreadable file gives the default and one message. The
 * registry test uses the real registry on Windows and a redirected settings folder elsewhere.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "core/util/AyarDosyasi.h"
#include "support/ScriptedDialogs.h"

namespace {

// GoogleTest builds a new fixture for every test, so files and recorded messages never carry over
// from one test to the next.
class AyarDosyasiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, so nothing is written to an unintended place
        // when the folder could not be created.
        ASSERT_TRUE(dir.isValid());
        previous = ProgramKlasoru();
        ProgramKlasoruAyarla(dir.path());
    }
    // Runs before dir is destroyed, so the program folder no longer names the temporary directory
    // when that is deleted.
    void TearDown() override { ProgramKlasoruAyarla(QString()); }
    QTemporaryDir dir;
    QString previous;
    ScriptedDialogs dialogs;
};

TEST_F(AyarDosyasiTest, WritesAndReadsInTheProgramFolder) {
    EXPECT_TRUE(IniYaz(QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"),
                       QStringLiteral("bayi_kodu"), QStringLiteral("C100 Şişli")));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Ayarlar.ini"))));
    EXPECT_EQ(IniOku(QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"), QStringLiteral("bayi_kodu"),
                     QString()),
              QStringLiteral("C100 Şişli"));
    // The section exists but the key does not; the next check goes further and names a file that
    // was never created. Both give the default, and neither counts as an error worth a message.
    EXPECT_EQ(IniOku(QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"), QStringLiteral("yok"),
                     QStringLiteral("varsayilan")),
              QStringLiteral("varsayilan"));
    EXPECT_EQ(IniOku(QStringLiteral("Baska.ini"), QStringLiteral("A"), QStringLiteral("B"),
                     QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_TRUE(dialogs.systemMessages.isEmpty());
}

TEST_F(AyarDosyasiTest, ReadsAFileWrittenByHand) {
    QFile f(dir.filePath(QStringLiteral("Ayarlar.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Connect]\r\nHost=abc+/d==\r\nPort=x\r\n[Giris]\r\nlocal=-1\r\n");
    // Closing flushes the bytes to disk; the helper opens the file by itself and would otherwise
    // find it incomplete.
    f.close();
    // Only the first '=' separates key and value, so the trailing "==" stays part of the text, and
    // the '\r' of the line end does not.
    EXPECT_EQ(IniOku(QStringLiteral("Ayarlar.ini"), QStringLiteral("Connect"), QStringLiteral("Host"), QString()),
              QStringLiteral("abc+/d=="));
    EXPECT_EQ(IniOku(QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"), QStringLiteral("local"), QString()),
              QStringLiteral("-1"));
}

TEST_F(AyarDosyasiTest, HandWrittenValuesReadAsWrittenWhateverTheirCharacters) {
    QFile f(dir.filePath(QStringLiteral("El.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes C5 9E are the UTF-8 form of "Ş", so a hand-made file is read as UTF-8. The blanks
    // around the first '=' do not belong to the value.
    f.write("; a comment line\r\n[Firma]\r\nUnvan = Dorvelan Otomotiv, San. ve Tic. A.\xC5\x9E.\r\n"
            "Adres=https://x.test/a;b?c=1,2\r\n[connect]\r\nhost=kucuk\r\nBos=\r\n");
    f.close();
    const struct {
        const char* section;
        const char* key;
        const char* expected;  // UTF-8
    } cases[] = {
        {"Firma", "Unvan", "Dorvelan Otomotiv, San. ve Tic. A.Ş."},  // not split at the comma
        {"Firma", "Adres", "https://x.test/a;b?c=1,2"},              // not cut at ';'
        {"Connect", "Host", "kucuk"},                                // section and key ignore case
        {"CONNECT", "bos", ""},
        {"Firma", "Yok", "varsayilan"},
        {"Yok", "Unvan", "varsayilan"},
    };
    // The default is a visible word, so a key that is present but empty ("bos" gives "") can be
    // told apart from a missing one ("Yok" gives "varsayilan").
    for (const auto& c : cases)
        EXPECT_EQ(IniOku(QStringLiteral("El.ini"), QLatin1String(c.section), QLatin1String(c.key),
                         QStringLiteral("varsayilan")),
                  QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;
    EXPECT_TRUE(dialogs.systemMessages.isEmpty());
}

TEST_F(AyarDosyasiTest, AValueWrittenBesideAHandWrittenOneOfOtherCaseIsTheOneRead) {
    QFile f(dir.filePath(QStringLiteral("Karisik.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[connect]\nhost=eski\n");
    f.close();
    EXPECT_EQ(IniOku(QStringLiteral("Karisik.ini"), QStringLiteral("Connect"), QStringLiteral("Host"), QString()),
              QStringLiteral("eski"));
    // The spelling differs from the line already in the file. A lookup that ignores case and takes
    // the first match could still return "eski" after this write, so the newly written value has
    // to win.
    ASSERT_TRUE(IniYaz(QStringLiteral("Karisik.ini"), QStringLiteral("Connect"), QStringLiteral("Host"),
                       QStringLiteral("yeni")));
    EXPECT_EQ(IniOku(QStringLiteral("Karisik.ini"), QStringLiteral("Connect"), QStringLiteral("Host"), QString()),
              QStringLiteral("yeni"));
}

TEST_F(AyarDosyasiTest, WrittenValuesReadBackUnchanged) {
    // Most of these contain a character with a meaning in INI syntax: a separator, comment sign,
    // quote, escape or leading blank. The last one is empty and must read back as empty, not as
    // the default.
    const QStringList values = {QStringLiteral("a,b"),       QStringLiteral("x;y"),  QStringLiteral("\"q\""),
                                QStringLiteral("back\\slash"), QStringLiteral(" lead"), QStringLiteral("@at"),
                                QStringLiteral("C100 Şişli"), QStringLiteral("abc+/d=="), QString()};
    for (const QString& v : values) {
        // The same key is used on each pass, so this also shows that a new value replaces the
        // previous one.
        ASSERT_TRUE(IniYaz(QStringLiteral("Yaz.ini"), QStringLiteral("Giris"), QStringLiteral("deger"), v));
        EXPECT_EQ(IniOku(QStringLiteral("Yaz.ini"), QStringLiteral("Giris"), QStringLiteral("deger"),
                         QStringLiteral("varsayilan")),
                  v)
            << v.toStdString();
    }
    // A change another settings object of this process has not written out yet is seen too.
    QSettings acik(dir.filePath(QStringLiteral("Yaz.ini")), QSettings::IniFormat);
    // setValue() changes only the memory shared by the QSettings objects for this file. There is
    // deliberately no sync(), and acik stays alive during the read because its destructor would
    // write the change out.
    acik.setValue(QStringLiteral("Giris/deger"), QStringLiteral("bekleyen"));
    EXPECT_EQ(IniOku(QStringLiteral("Yaz.ini"), QStringLiteral("Giris"), QStringLiteral("deger"), QString()),
              QStringLiteral("bekleyen"));
}

TEST_F(AyarDosyasiTest, UnreadableFileShowsTheSystemMessageAndGivesTheDefault) {
    // The path exists but cannot be opened as a file, which sets this case apart from a missing
    // file, where no message appears.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Bozuk.ini")));  // a folder, not a file
    EXPECT_EQ(IniOku(QStringLiteral("Bozuk.ini"), QStringLiteral("Connect"), QStringLiteral("Host"),
                     QStringLiteral("def")),
              QStringLiteral("def"));
    // Must be fatal, since the next line indexes the list.
    ASSERT_EQ(dialogs.systemMessages.size(), 1);
    EXPECT_EQ(dialogs.systemMessages[0], QStringLiteral("Hata: Ini dosyadan okunamadı"));
    EXPECT_FALSE(IniYaz(QStringLiteral("Bozuk.ini"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("v")));
    // The parent folders do not exist, and the write reports false.
    EXPECT_FALSE(IniYaz(QStringLiteral("yok/klasor/X.ini"), QStringLiteral("A"), QStringLiteral("B"),
                        QStringLiteral("v")));
    EXPECT_EQ(dialogs.systemMessages.size(), 1);  // writing fails silently
}

TEST_F(AyarDosyasiTest, RegistryWritesBelowSoftware) {
#ifdef _WIN32
    // The real registry: the value goes below HKLM\SOFTWARE and is taken out again.
    QSettings reg(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE"), QSettings::NativeFormat);
    if (!reg.isWritable()) GTEST_SKIP() << "HKEY_LOCAL_MACHINE is written by an administrator only";
    const QString deger = QStringLiteral("Microsoft/MSSQLServer/Client/ConnectTo/db.example,1433");
    EXPECT_TRUE(RegistryYaz(QStringLiteral("\\Microsoft\\MSSQLServer\\Client\\ConnectTo"),
                            QStringLiteral("db.example,1433"), QStringLiteral("DBMSSOCN,db.example,1433")));
    // Brings in what RegistryYaz stored through a different settings object.
    reg.sync();
    EXPECT_EQ(reg.value(deger).toString(), QStringLiteral("DBMSSOCN,db.example,1433"));
    // The checks before this are non-fatal, so the value is removed from the machine's registry
    // even when one of them fails.
    reg.remove(deger);
    // A value without a name is refused.
    EXPECT_FALSE(RegistryYaz(QStringLiteral("\\X"), QString(), QStringLiteral("v")));
#else
    // Redirects system-wide settings into the temporary folder. The path applies to objects
    // created afterwards, so it has to be set before RegistryYaz is called.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, dir.filePath(QStringLiteral("sys")));
    EXPECT_TRUE(RegistryYaz(QStringLiteral("\\Microsoft\\MSSQLServer\\Client\\ConnectTo"),
                            QStringLiteral("db.example,1433"), QStringLiteral("DBMSSOCN,db.example,1433")));
    QSettings reg(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("HKEY_LOCAL_MACHINE"),
                  QStringLiteral("SOFTWARE"));
    // The leading backslash of the path is dropped and the others become '/', the group separator
    // of QSettings.
    EXPECT_EQ(reg.value(QStringLiteral("Microsoft/MSSQLServer/Client/ConnectTo/db.example,1433")).toString(),
              QStringLiteral("DBMSSOCN,db.example,1433"));
    EXPECT_FALSE(RegistryYaz(QStringLiteral("\\X"), QString(), QStringLiteral("v")));

    // A place that cannot be written: false, nothing thrown.
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    // A plain file named "blocked" makes the folder "blocked/sub" impossible to create. Unlike
    // permission bits, this also stops a privileged user.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       dir.filePath(QStringLiteral("blocked/sub")));
    EXPECT_FALSE(RegistryYaz(QStringLiteral("\\Microsoft"), QStringLiteral("k"), QStringLiteral("v")));
#endif
}

}  // namespace
