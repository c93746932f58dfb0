// "kur --motor mssql" and "sunucu-kur" without a reachable server: the
// installation opens with the server engine and reports the connection error
// cleanly; the package travels in the program and splits into batches.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QTcpServer>
#include <QTemporaryDir>

#include "core/config/Baglanti.h"
#include "core/config/Kurulum.h"
#include "core/config/TProperties.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SqlServerText.h"
#include "core/errors/HataKontrol.h"
#include "tools/siparis-kurulum/Commands.h"

namespace {

// Exit code and both outputs of one command. The streams stay apart because the tests look for
// passwords in each of them.
struct Sonuc {
    int rc;
    QString out;
    QString err;
};

// A template, so that the same helper can run any command with the signature used in Commands.h,
// here kurulumYaz and sunucuKur.
template <typename F>
Sonuc calistir(F komut, const QStringList& args) {
    QString o, e;
    QTextStream out(&o), err(&e);
    const int rc = komut(args, out, err);
    return {rc, o, e};
}

// A local port nobody listens on.
quint16 bosPort() {
    // listen without a port number lets the system choose a free one. The number is read while the
    // socket is open, and the socket closes when s goes out of scope, so a later connection to
    // that port is refused quickly instead of waiting for a timeout.
    QTcpServer s;
    EXPECT_TRUE(s.listen(QHostAddress::LocalHost));
    return s.serverPort();
}

TEST(SunucuKurulumu, AServerInstallationOpensWithTheServerEngineAndReportsTheConnectionError) {
    QTemporaryDir tmp;
    const QString port = QString::number(bosPort());
    // ";" separates the entries of an ODBC connection string and "}" ends a braced value, so this
    // password would break a string put together without quoting.
    qputenv("SIPARIS_TEST_VT_SIFRE", "Gizli;Parola}9");
    const Sonuc r = calistir(kurulum::kurulumYaz,
                             {"--klasor", tmp.path(), "--musteri", "C100", "--terminal", "2", "--mod", "1",
                              "--motor", "mssql", "--sunucu", "127.0.0.1", "--port", port, "--veritabani", "SIPARIS",
                              "--vt-kullanici", "b2b", "--vt-sifre-ortam", "SIPARIS_TEST_VT_SIFRE"});
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const TProperties p(Kurulum::oku(tmp.path()));
    const db::ConnectionInfo info = BaglantiBilgisi(p, QStringLiteral("C100.t2.v2.51.0.2"));
    EXPECT_EQ(info.engine, QStringLiteral("mssql"));
    EXPECT_EQ(info.host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(info.catalog, QStringLiteral("SIPARIS"));
    db::Connection c(QStringLiteral("dbSirket"));
    try {
        // FAIL() leaves the test at once, so the dialect check at the end is reached only after
        // the expected ConnectionError.
        c.open(info);
        FAIL() << "opened";
    } catch (const db::ConnectionError& e) {
        EXPECT_TRUE(HataKontrol(e.message())) << e.message().toStdString();
        // "Gizli" is the part of the password before the ";". It would show up if the message
        // repeated the connection string.
        EXPECT_FALSE(e.message().contains(QStringLiteral("Gizli"))) << e.message().toStdString();
    }
    // The dialect follows the engine of the installation even though the connection was not made.
    EXPECT_EQ(c.dialect().name(), QStringLiteral("mssql"));
}

TEST(SunucuKurulumu, InstallingOntoAServerThatDoesNotAnswer) {
    qputenv("SIPARIS_TEST_SA_SIFRE", "Yonetici;Sifre}1");
    const QString port = QString::number(bosPort());
    const Sonuc r = calistir(kurulum::sunucuKur, {"--sunucu", "127.0.0.1", "--port", port, "--kullanici", "sa",
                                                  "--sifre-ortam", "SIPARIS_TEST_SA_SIFRE", "--veritabani", "SIPARIS",
                                                  "--erp-veritabani", "NETSIS"});
    // Exit code 1 stands for a failure while working and 2, in the cases below, for arguments that
    // were refused.
    EXPECT_EQ(r.rc, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Bağlantı başarısız oldu"))) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("Yonetici"))) << r.err.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("Yonetici")));

    // Wrong argument lists with a piece of the message each must produce. The first database name
    // contains "]", which would end a bracketed SQL Server identifier and let the rest run as a
    // statement. Port 99999 lies above 65535.
    struct Hatali {
        QStringList args;
        const char* mesaj;
    } hatalar[] = {
        {{"--sunucu", "h", "--kullanici", "sa", "--veritabani", "SIPARIS];DROP DATABASE x;--"}, "Veritabanı adı"},
        {{"--sunucu", "h", "--kullanici", "sa"}, "--veritabani"},
        {{"--sunucu", "h", "--kullanici", "sa", "--veritabani", "S", "--port", "99999"}, "Port"},
        {{"--sunucu", "h", "--kullanici", "sa", "--veritabani", "S", "--sifre-ortam", "YOK_BOYLE_BIR_DEGISKEN"},
         "ortam değişkeni"},
        {{"--sunucu", "h", "--kullanici", "sa", "--veritabani", "S", "--bilinmeyen", "1"}, "Bilinmeyen"},
    };
    for (const Hatali& h : hatalar) {
        const Sonuc s = calistir(kurulum::sunucuKur, h.args);
        EXPECT_EQ(s.rc, 2) << h.mesaj;
        EXPECT_TRUE(s.err.contains(QString::fromUtf8(h.mesaj))) << s.err.toStdString();
    }
}

// Every script of the package is in the program, in the folders the
// installer loads, and has at least one batch.
TEST(SunucuKurulumu, ThePackageTravelsInTheProgram) {
    // n counts the scripts built into the program, folder by folder and without subfolders. dosya
    // below counts those of the source tree at any depth. A script in a folder missing from this
    // list, or not built in, makes the two differ.
    int n = 0;
    for (const char* klasor : {"tablolar", "erp", "fonksiyonlar", "tetikleyiciler", "gorunumler", "prosedurler"}) {
        QDirIterator it(QStringLiteral(":/database/mssql/") + QLatin1String(klasor), {QStringLiteral("*.sql")}, QDir::Files);
        while (it.hasNext()) {
            QFile f(it.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_FALSE(db::mssql::batches(QString::fromUtf8(f.readAll())).isEmpty()) << f.fileName().toStdString();
            ++n;
        }
    }
    // The path is fixed when the test is compiled, so the source tree must still be there when it
    // runs.
    QDir kaynak(QStringLiteral(SIPARIS_SOURCE_DIR "/database/mssql"));
    int dosya = 0;
    QDirIterator it(kaynak.path(), {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++dosya;
    }
    EXPECT_EQ(n, dosya);
    // Equal counts would also hold if both searches found nothing, for example after the folder
    // was renamed.
    EXPECT_GT(n, 10);
}

}  // namespace
