/*
 * Checks TProperties, which is built from a Kurulum and supplies connection settings, colours and
 * fixed program values, and BaglantiBilgisi, which turns it into a db::ConnectionInfo. The fixture
 * writes an installation, reads it back and keeps its key; tests then edit the Connect section of
 * Ayarlar.ini and watch the effect. Constructing TProperties has side effects: it may rewrite a
 * former host in Ayarlar.ini and writes a client alias for the server engine. Host and port, by
 * contrast, are read from the file at each call, so an object already built sees later edits.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "core/config/Renk.h"
#include "core/config/TProperties.h"
#include "core/util/AyarDosyasi.h"
#include "core/util/AyarSifre.h"
#include "core/util/Kodlama.h"
#include "support/ScriptedDialogs.h"

namespace {

// Gives each test a fresh mssql installation in a temporary folder. tmp is the first member and so
// is destroyed last, after the objects that were set up from its files.
class TPropertiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running on a folder that does not
        // exist.
        ASSERT_TRUE(tmp.isValid());
        // Sends system-wide settings into the temporary folder. It affects only QSettings objects
        // created afterwards, so it has to precede the first TProperties. The path is process-wide
        // and one test changes it, hence the setting anew for each test. On Windows it has no
        // effect on the native format, which is the registry.
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, tmp.filePath(QStringLiteral("sistem")));
        values.musteri = QStringLiteral("C100");
        values.programAnahtari = QStringLiteral("Test-Anahtari-000001");
        values.sunucu = QStringLiteral("db-yeni.test");
        values.eskiSunucu = QStringLiteral("db-eski.test");
        values.yerelSunucu = QStringLiteral("db-yerel.test");
        values.port = 1533;
        values.motor = QStringLiteral("mssql");
        values.vtKullanici = QStringLiteral("kullanici");
        values.vtSifre = QStringLiteral("parola");
        values.vtAdi = QStringLiteral("SIPARIS");
        values.postaSifre = QStringLiteral("postaparola");
        values.firmaUnvan = QStringLiteral("Dorvelan A.Ş.");
        values.firmaWeb = QStringLiteral("http://dorvelan.test");
        dir = tmp.filePath(QStringLiteral("kurulum"));
        // The order is fixed: the folder must be written before oku can read it, and the key
        // exists only once it has been read.
        KurulumYaz(dir, values);
        kurulum = Kurulum::oku(dir);
        key = kurulum.ayarAnahtari();
    }
    QString ayarlar() const { return QDir(dir).filePath(QStringLiteral("Ayarlar.ini")); }
    // Stores v as given under Connect; callers encipher it first, or leave it raw to simulate a
    // damaged entry. The QSettings object is local because its destructor writes the change to
    // disk before the next reader looks.
    void yaz(const QString& k, const QString& v) {
        QSettings ini(ayarlar(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Connect/") + k, v);
    }
    // Returns the stored text without deciphering it, or an empty string when the entry is absent.
    QString oku(const QString& k) {
        QSettings ini(ayarlar(), QSettings::IniFormat);
        return ini.value(QStringLiteral("Connect/") + k).toString();
    }

    QTemporaryDir tmp;
    ScriptedDialogs dialogs;
    KurulumDegerleri values;
    QString dir;
    Kurulum kurulum;
    // Key of this installation; entries of Ayarlar.ini enciphered with another one could not be
    // read by TProperties.
    QString key;
};

// Pins the values a new object starts with. User, password and catalog come out still enciphered
// and are opened with the DES routine, whereas the entries in Ayarlar.ini use the AES one; mixing
// up the two would yield no usable text.
TEST_F(TPropertiesTest, BuiltInDefaults) {
    const TProperties p(kurulum);
    EXPECT_EQ(p.UserName(), kurulum.vtKullaniciSifreli);
    EXPECT_EQ(AyarCozDes(p.UserName(), p.AyarAnahtari()), QStringLiteral("kullanici"));
    EXPECT_EQ(AyarCozDes(p.Password(), p.AyarAnahtari()), QStringLiteral("parola"));
    EXPECT_EQ(AyarCozDes(p.DataBase(), p.AyarAnahtari()), QStringLiteral("SIPARIS"));
    EXPECT_EQ(MetinCoz(p.ProgramKey()), values.programAnahtari);
    EXPECT_EQ(p.POSKEY(), p.ProgramKey());
    EXPECT_EQ(MetinCoz(p.EmailPass()), QStringLiteral("postaparola"));
    EXPECT_EQ(p.CompanyWeb(), QStringLiteral("http://dorvelan.test"));
    EXPECT_EQ(p.CompanyBr(), QStringLiteral("Dorvelan"));
    EXPECT_TRUE(p.AracMarka());
    EXPECT_TRUE(p.GirisResmi());
    EXPECT_FALSE(p.LocalConnection());
    EXPECT_EQ(p.P_Skin(), QStringLiteral("DevExpressStyle"));
    const std::pair<TColor, TColor> colours[] = {
        {p.P_FormColor(), 14143688},           {p.P_TopBarColorStart(), 8421504},
        {p.P_TopBarColorStop(), 14143688},     {p.P_NameBarColorStart(), 12632256},
        {p.P_NameBarColorStop(), 5263440},     {p.P_HeaderTextColor(), 7288576},
        {p.P_GridFirstColor(), clWhite},       {p.P_GridNextColor(), 12189695},
        {p.P_GridCostCoulmn(), 5483007},       {p.P_GridKmpColor(), 13041606},
        {p.P_GridActiveColor(), clHighlight},  {p.P_GridActiveTextColor(), clWhite},
        {p.P_ComponentsFocusColor(), 12189695}, {p.P_NameBarTextColor(), clWhite},
        {p.P_GroupColor(), 14143688},          {p.P_TopBarButtonColorStart(), 12578303},
        {p.P_TopBarButtonColorStop(), 5421823}, {p.P_FormTextColor(), clBlack},
        {p.P_TopBarTextColor(), clBlack}};
    // Compares by position and prints the index, which leads back to the entry in the table.
    for (std::size_t i = 0; i < std::size(colours); ++i) EXPECT_EQ(colours[i].first, colours[i].second) << i;
    // A TColor keeps blue in the high byte and red in the low one. 7288576 is 111 * 65536 + 55 *
    // 256 + 0, which makes red 0, green 55 and blue 111.
    EXPECT_EQ(RenkCevir(p.P_HeaderTextColor()), QColor(0, 55, 111));
    // Likewise 14143688 is 215 * 65536 + 208 * 256 + 200, giving red 200, green 208 and blue 215.
    // Reading the bytes in the opposite order would swap red and blue.
    EXPECT_EQ(RenkCevir(p.P_FormColor()), QColor(200, 208, 215));

    EXPECT_EQ(p.MesajBaslik, QStringLiteral("DORVELAN"));
    EXPECT_EQ(p.FirmaUnvan, QStringLiteral("Dorvelan A.Ş."));
    EXPECT_EQ(p.EuroID, 2);
    EXPECT_EQ(p.DolarID, 1);
    EXPECT_EQ(p.YonetimReg, QStringLiteral("\\TIV\\Dorvelan_YonetimModulu"));
    EXPECT_EQ(p.YonetimKey, QStringLiteral("DORVELAN"));
    EXPECT_EQ(p.BannerHeight, 150);
    EXPECT_EQ(p.BannerWidth, 345);
    EXPECT_EQ(p.FooterHeight, 60);
    EXPECT_EQ(p.FooterWidth, 1280);
    EXPECT_EQ(p.StokDurum, 1);
    EXPECT_EQ(p.StokDurumCaption, QStringLiteral("STOK DURUMU"));
    EXPECT_TRUE(p.TIVHost);
    EXPECT_FALSE(p.OzelYaslandirma);
    EXPECT_EQ(p.MusteriID, QStringLiteral("10"));
    EXPECT_EQ(p.WebBannerHeight, 300);
    EXPECT_EQ(p.WebBannerWidth, 1200);
    EXPECT_EQ(p.BannerLeftTekrar, 0);
    EXPECT_FALSE(p.SanalPos);
    EXPECT_TRUE(p.IskKolon1.isEmpty());
    EXPECT_EQ(p.SubeKodu, 0);

    // Without an installation the enciphered values are empty, while the short name and the
    // colours are still there because they do not depend on one.
    const TProperties bos;
    EXPECT_TRUE(bos.UserName().isEmpty());
    EXPECT_EQ(bos.CompanyBr(), QStringLiteral("Dorvelan"));
    EXPECT_EQ(bos.P_GridNextColor(), 12189695u);
}

// One object is kept throughout, and the file changes underneath it; a value cached in the
// constructor would fail the later checks.
TEST_F(TPropertiesTest, HostAndPortAreReadOnEveryUse) {
    TProperties p(kurulum);
    EXPECT_EQ(p.HostName(), QStringLiteral("db-yeni.test"));
    EXPECT_EQ(p.ServisHost(), QStringLiteral("db-yeni.test"));
    EXPECT_EQ(p.Port(), 1533);
    p.SetLocalConnection(true);
    EXPECT_TRUE(p.LocalConnection());
    EXPECT_EQ(p.HostName(), QStringLiteral("db-yerel.test"));
    // Switched back so that the next edits, which go to Connect/Host, are the ones HostName
    // returns.
    p.SetLocalConnection(false);

    yaz(QStringLiteral("Host"), AyarSifreleAes(QStringLiteral("baska.test"), key));
    // The blanks around the number must be tolerated: " 2433 " reads as 2433.
    yaz(QStringLiteral("Port"), AyarSifreleAes(QStringLiteral(" 2433 "), key));
    EXPECT_EQ(p.HostName(), QStringLiteral("baska.test"));
    EXPECT_EQ(p.Port(), 2433);

    // Without Connect/Port the installation's enciphered port is the default.
    QSettings(ayarlar(), QSettings::IniFormat).remove(QStringLiteral("Connect/Port"));
    EXPECT_EQ(p.Port(), 1533);
    // A host that does not decipher gives an empty name.
    yaz(QStringLiteral("Host"), QStringLiteral("bozuk-deger"));
    // An unreadable host is answered with an empty name and no message or exception, unlike an
    // unreadable port, which throws.
    EXPECT_EQ(p.HostName(), QString());
    EXPECT_TRUE(dialogs.systemMessages.isEmpty());
}

// Covers an enciphered text that is no number, an enciphered empty text and an entry that cannot
// be deciphered. An entry that is present but unusable throws; only an absent one falls back to
// the installation's port. The exception comes from Port(), not from the constructor, as the bad
// values are written after p exists.
TEST_F(TPropertiesTest, PortThatIsNoNumberRaisesAConversionError) {
    const TProperties p(kurulum);
    for (const QString& bad : {AyarSifreleAes(QStringLiteral("abc"), key), AyarSifreleAes(QString(), key),
                               QStringLiteral("bozuk")}) {
        yaz(QStringLiteral("Port"), bad);
        EXPECT_THROW(p.Port(), DonusumHatasi) << bad.toStdString();
    }
}

TEST_F(TPropertiesTest, FormerHostMovesToTheCurrentOne) {
    // Must be written before p is built, because the constructor is what performs the move.
    yaz(QStringLiteral("Host"), kurulum.eskiSunucuSifreli);
    const TProperties p(kurulum);
    // Looks at the file itself: the replacement is stored, not merely returned by HostName.
    EXPECT_EQ(oku(QStringLiteral("Host")), kurulum.sunucuSifreli);
    EXPECT_EQ(p.HostName(), QStringLiteral("db-yeni.test"));

    // Any other host stays.
    const QString other = AyarSifreleAes(QStringLiteral("ozel.test"), key);
    yaz(QStringLiteral("Host"), other);
    // A second object is built only to run the constructor's check against the custom host.
    const TProperties q(kurulum);
    EXPECT_EQ(oku(QStringLiteral("Host")), other);
}

// Building p is the action under test; the rest reads back what the constructor stored.
TEST_F(TPropertiesTest, WritesTheClientAliasForTheServerEngine) {
    const TProperties p(kurulum);
#ifdef _WIN32
    // The real registry, as the SQL Server client reads it.
    QSettings reg(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE"), QSettings::NativeFormat);
    if (!reg.isWritable()) GTEST_SKIP() << "HKEY_LOCAL_MACHINE is written by an administrator only";
#else
    // Off Windows the registry branch becomes an ini file below the path chosen in SetUp, with the
    // hive as organization and SOFTWARE as application.
    QSettings reg(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("HKEY_LOCAL_MACHINE"),
                  QStringLiteral("SOFTWARE"));
#endif
    // The alias is named "host,port", and its value puts the TCP/IP network library DBMSSOCN in
    // front of the same pair.
    EXPECT_EQ(reg.value(QStringLiteral("Microsoft/MSSQLServer/Client/ConnectTo/db-yeni.test,1533")).toString(),
              QStringLiteral("DBMSSOCN,db-yeni.test,1533"));
#ifdef _WIN32
    // The real registry is not covered by the temporary folder, so the entry is taken out by hand.
    reg.remove(QStringLiteral("Microsoft/MSSQLServer/Client/ConnectTo/db-yeni.test,1533"));
#endif
}

TEST_F(TPropertiesTest, AliasFailureIsIgnoredAndSqliteWritesNone) {
    QFile blocker(tmp.filePath(QStringLiteral("engel")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // engel is a regular file, so no folder can be created below it and writing the alias has to
    // fail.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, tmp.filePath(QStringLiteral("engel/alt")));
    EXPECT_NO_THROW(TProperties{kurulum});

    // A path not used before: that the folder is still missing afterwards proves that nothing was
    // written for SQLite.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, tmp.filePath(QStringLiteral("sistem2")));
    KurulumDegerleri v = values;
    v.motor = QStringLiteral("sqlite");
    const QString sq = tmp.filePath(QStringLiteral("sqlite"));
    KurulumYaz(sq, v);
    const TProperties p(Kurulum::oku(sq));
    EXPECT_FALSE(QDir(tmp.filePath(QStringLiteral("sistem2"))).exists());
    EXPECT_EQ(p.HostName(), QStringLiteral("db-yeni.test"));
}

}  // namespace

#include "core/config/Baglanti.h"

namespace {

// For the server engine the values arrive deciphered and the application name is passed through
// unchanged. For SQLite the file path takes their place.
TEST_F(TPropertiesTest, ConnectionDescriptionForBothEngines) {
    TProperties p(kurulum);
    const db::ConnectionInfo server = BaglantiBilgisi(p, QStringLiteral("C100.t1.v2.51.0.2"));
    EXPECT_EQ(server.engine, QStringLiteral("mssql"));
    EXPECT_EQ(server.host, QStringLiteral("db-yeni.test"));
    EXPECT_EQ(server.port, 1533);
    EXPECT_EQ(server.catalog, QStringLiteral("SIPARIS"));
    EXPECT_EQ(server.user, QStringLiteral("kullanici"));
    EXPECT_EQ(server.password, QStringLiteral("parola"));
    EXPECT_EQ(server.applicationName, QStringLiteral("C100.t1.v2.51.0.2"));
    p.SetLocalConnection(true);
    EXPECT_EQ(BaglantiBilgisi(p, QString()).host, QStringLiteral("db-yerel.test"));
    // The error raised by Port() has to pass through BaglantiBilgisi instead of turning into a
    // default port.
    yaz(QStringLiteral("Port"), AyarSifreleAes(QStringLiteral("x"), key));
    EXPECT_THROW(BaglantiBilgisi(p, QString()), DonusumHatasi);

    KurulumDegerleri v = values;
    v.motor = QStringLiteral("sqlite");
    v.vtAdi = QStringLiteral("../siparis.db");
    const QString sq = tmp.filePath(QStringLiteral("sq"));
    KurulumYaz(sq, v);
    const TProperties s(Kurulum::oku(sq));
    const db::ConnectionInfo file = BaglantiBilgisi(s, QStringLiteral("banner"));
    EXPECT_TRUE(file.isSqlite());
    // Resolved against the installation folder: <tmp>/sq plus "../siparis.db" gives
    // <tmp>/siparis.db.
    EXPECT_EQ(file.file, QDir::cleanPath(tmp.filePath(QStringLiteral("siparis.db"))));

    // A corrupted stored value is reported, not used.
    QSettings(QDir(sq).filePath(QStringLiteral("Kurulum.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("Veritabani/Ad"), QStringLiteral("bozuk"));
    // The expression spans reading the folder, building the properties and describing the
    // connection, so the exception may come from any of these steps.
    EXPECT_THROW(BaglantiBilgisi(TProperties(Kurulum::oku(sq)), QString()), KurulumHatasi);
}

}  // namespace
