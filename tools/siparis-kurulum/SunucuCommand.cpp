// "sunucu-kur": installs the SQL Server package (database/mssql, carried in
// the program's resources) onto a server: creates the application database
// and the ERP company database when missing and runs every script in its
// order, so that a new server is built and an existing one upgraded (the
// scripts create what is missing and keep the data).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SqlServerText.h"
#include "tools/siparis-kurulum/Commands.h"
#include "tools/siparis-kurulum/SunucuPaketi.h"

namespace kurulum {
namespace {

const char* kSunucuKullanim =
    "usage: siparis-kurulum sunucu-kur --sunucu HOST[\\INSTANCE] [--port N] --kullanici USER\n"
    "         (--sifre-ortam VAR | --sifre PASS) --veritabani NAME [--erp-veritabani NAME]\n"
    "         [--odbc-surucu DRIVER]\n"
    "  Creates the databases when missing and installs or upgrades the application's\n"
    "  tables, functions, triggers, views and procedures. Without --erp-veritabani the\n"
    "  ERP company tables are made in the application database itself; with it they are\n"
    "  made there and read through synonyms. The user needs the right to create databases\n"
    "  for a new server. Prefer --sifre-ortam: a password on the command line is seen by\n"
    "  every user of the machine.\n";

// The order the package is loaded in; each folder by file name.
const QStringList kUygulamaKlasorleri = {QStringLiteral("tablolar"), QStringLiteral("fonksiyonlar"),
                                         QStringLiteral("tetikleyiciler"), QStringLiteral("gorunumler"),
                                         QStringLiteral("prosedurler")};

// Gives full resource paths in order of file name, so the names of the scripts decide which runs
// first within a folder. A folder that is absent or holds no .sql file gives an empty list, and
// nothing is run for it.
QStringList betikler(const QString& klasor) {
    const QString kok = QStringLiteral(":/database/mssql/") + klasor;
    QStringList adlar = QDir(kok).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (QString& a : adlar) a = kok + QLatin1Char('/') + a;
    return adlar;
}

// Running totals across the folders and connections of one installation, for the closing message.
struct Sayac {
    int betik = 0;
    int komut = 0;
};

// Runs the batches of one script in order and stops at the first that fails. No transaction is
// opened here, so a script must be able to run again over what its earlier batches have done.
void betikCalistir(db::Connection& c, const QString& yol, Sayac& sayac) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) throw db::DbError(QStringLiteral("Betik okunamadı: %1").arg(yol));
    const QStringList parcalar = db::mssql::batches(QString::fromUtf8(f.readAll()));
    // Cuts the path after "mssql/", six characters, for messages: :/database/mssql/tablolar/x.sql
    // is reported as tablolar/x.sql.
    const QString ad = yol.mid(yol.indexOf(QLatin1String("mssql/")) + 6);
    for (const QString& p : parcalar) {
        try {
            c.execute(p);
        } catch (const db::ConnectionError&) {
            // Passed on as it is, keeping its type and without the script's name; other database
            // errors are rebuilt below with the name in front.
            throw;
        } catch (const db::DbError& e) {
            throw db::DbError(QStringLiteral("%1: %2").arg(ad, e.message()));
        }
        // Reached only after the batch has succeeded, so the total counts completed batches.
        ++sayac.komut;
    }
    ++sayac.betik;
}

void klasorCalistir(db::Connection& c, const QString& klasor, Sayac& sayac) {
    for (const QString& yol : betikler(klasor)) betikCalistir(c, yol, sayac);
}

// CREATE DATABASE takes no parameter: the name is checked to be a plain
// identifier and quoted.
bool gecerliAd(const QString& ad) {
    // One leading letter or underscore plus up to 115 more characters makes 116 at most. Brackets,
    // quotes and blanks cannot match, which is why the name can be placed between square brackets
    // without escaping.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,115}$"));
    return re.match(ad).hasMatch();
}

void veritabaniOlustur(db::Connection& master, const QString& ad, QTextStream& out) {
    // DB_ID gives null for a name the server does not know. A database that exists is left as it
    // is, so the collation below applies only to one created here.
    if (!master.scalar(QStringLiteral("SELECT DB_ID(:AD)"), {{QStringLiteral("AD"), ad}}).isNull()) return;
    master.execute(QStringLiteral("CREATE DATABASE [%1] COLLATE Latin1_General_100_CI_AS").arg(ad));
    out << "Veritabanı oluşturuldu: " << ad << "\n";
}

}  // namespace

// The names that the option map may hold. sifre-ortam is missing on purpose: sunucuSecenegiEkle
// turns it into sifre before it looks here.
const QStringList& sunucuSecenekAdlari() {
    static const QStringList adlar = {QStringLiteral("sunucu"),     QStringLiteral("port"),
                                      QStringLiteral("kullanici"),  QStringLiteral("sifre"),
                                      QStringLiteral("veritabani"), QStringLiteral("erp-veritabani"),
                                      QStringLiteral("odbc-surucu")};
    return adlar;
}

// Adds one option, named without its dashes, to the map. Answers an empty string on success and
// otherwise the message to show, with the map unchanged.
QString sunucuSecenegiEkle(QMap<QString, QString>& v, QString ad, QString deger) {
    if (ad == QLatin1String("sifre-ortam")) {
        const QByteArray var = deger.toLocal8Bit();
        if (var.isEmpty() || !qEnvironmentVariableIsSet(var.constData()))
            return QStringLiteral("--sifre-ortam: ortam değişkeni tanımlı değil: %1").arg(deger);
        // Stored under the plain name, so that --sifre and --sifre-ortam together are refused
        // below as a repeated option.
        ad = QStringLiteral("sifre");
        deger = qEnvironmentVariable(var.constData());
    }
    if (!sunucuSecenekAdlari().contains(ad)) return QStringLiteral("Bilinmeyen seçenek: --") + ad;
    if (v.contains(ad)) return QStringLiteral("--%1 seçeneği birden çok kez verildi.").arg(ad);
    v.insert(ad, deger);
    return {};
}

// Checks the collected options and fills p from them. Answers an empty string on success; after a
// message p may already hold the database names but not the connection data, so it must not be
// used.
QString sunucuSecenekleri(const QMap<QString, QString>& v, SunucuPaketi& p) {
    for (const char* zorunlu : {"sunucu", "kullanici", "veritabani"})
        if (v.value(QLatin1String(zorunlu)).trimmed().isEmpty())
            return QStringLiteral("Zorunlu seçenek eksik veya boş: --") + QLatin1String(zorunlu);
    p.uygulamaVt = v.value(QStringLiteral("veritabani"));
    p.erpVt = v.value(QStringLiteral("erp-veritabani"));
    for (const QString& ad : {p.uygulamaVt, p.erpVt})
        if (!ad.isEmpty() && !gecerliAd(ad)) return QStringLiteral("Veritabanı adı harf, rakam ve _ içermelidir: %1").arg(ad);
    bool portOk = true;
    // 1433 applies only when no port was given. Text that is not a number clears portOk, and 0 or
    // 70000 fails the range test.
    const int port = v.contains(QStringLiteral("port")) ? v.value(QStringLiteral("port")).toInt(&portOk) : 1433;
    if (!portOk || port < 1 || port > 65535) return QStringLiteral("Port 1 ile 65535 arasında olmalıdır.");
    // Starts from a fresh value so that nothing from an earlier use of p remains.
    p.info = db::ConnectionInfo();
    p.info.engine = QStringLiteral("mssql");
    p.info.host = v.value(QStringLiteral("sunucu"));
    p.info.port = port;
    p.info.user = v.value(QStringLiteral("kullanici"));
    p.info.password = v.value(QStringLiteral("sifre"));
    p.info.odbcDriver = v.value(QStringLiteral("odbc-surucu"));
    p.info.applicationName = QStringLiteral("siparis-kurulum");
    p.info.commandTimeout = 0;  // building indexes on a large database takes its time
    // The application database is the default target; sunucuPaketiKur copies this data and changes
    // the catalog for master and the ERP database.
    p.info.catalog = p.uygulamaVt;
    return {};
}

// Installs the whole package in a fixed order: databases, ERP tables, application tables, then the
// objects built on them. Errors are thrown to the caller, and what was done before one stays in
// place.
void sunucuPaketiKur(const SunucuPaketi& p, QTextStream& out) {
    Sayac sayac;
    {
        // The connection goes to master because the target databases may not exist yet. The block
        // ends its life before the connections to them are opened.
        db::ConnectionInfo m = p.info;
        m.catalog = QStringLiteral("master");
        db::Connection master(QStringLiteral("master"));
        master.open(m);
        veritabaniOlustur(master, p.uygulamaVt, out);
        if (!p.erpVt.isEmpty() && p.erpVt.compare(p.uygulamaVt, Qt::CaseInsensitive) != 0)
            veritabaniOlustur(master, p.erpVt, out);
    }
    // The same test as for the creation above, and the two must agree. Names that differ only in
    // case, such as Sirket and SIRKET, count as one database, and the ERP tables then go into the
    // application database.
    const bool ayriErp = !p.erpVt.isEmpty() && p.erpVt.compare(p.uygulamaVt, Qt::CaseInsensitive) != 0;
    if (ayriErp) {
        db::ConnectionInfo e = p.info;
        e.catalog = p.erpVt;
        db::Connection erp(QStringLiteral("dbNetsis"));
        erp.open(e);
        // The ERP tables are made before the application database is tied to them further down.
        klasorCalistir(erp, QStringLiteral("erp"), sayac);
    }
    db::Connection c(QStringLiteral("dbSirket"));
    c.open(p.info);
    // Has to come first: kp_ErpSirketBagla is called right after it, before the prosedurler folder
    // has run, so on a new database these scripts must already have created it.
    klasorCalistir(c, QStringLiteral("tablolar"), sayac);
    if (ayriErp)
        c.execute(QStringLiteral("EXEC dbo.kp_ErpSirketBagla @VT = :VT"), {{QStringLiteral("VT"), p.erpVt}});
    else
        klasorCalistir(c, QStringLiteral("erp"), sayac);
    // mid(1) leaves out tablolar, which has already run; it must therefore remain the first entry
    // of the list.
    for (const QString& k : kUygulamaKlasorleri.mid(1)) klasorCalistir(c, k, sayac);
    // The totals include the erp scripts in both layouts, but not the creation of databases or the
    // call that binds the ERP company.
    out << "Veritabanı paketi kuruldu: " << p.uygulamaVt << " (" << sayac.betik << " betik, " << sayac.komut << " komut)\n";
    out.flush();
}

int sunucuKur(const QStringList& args, QTextStream& out, QTextStream& err) {
    QMap<QString, QString> v;
    // Prints the message with the usage text and answers 2, so that a caller can return its result
    // directly.
    auto hata = [&](const QString& m) {
        err << "siparis-kurulum sunucu-kur: " << m << "\n" << kSunucuKullanim;
        err.flush();
        return 2;
    };
    for (int i = 0; i < args.size(); ++i) {
        const QString& ad = args[i];
        // Options come strictly in pairs, so this message also appears for a last option without a
        // value. The --NAME=VALUE form is not split here: --port=1433 is looked up whole and is
        // not a known name.
        if (!ad.startsWith(QLatin1String("--")) || i + 1 >= args.size()) return hata(QStringLiteral("Beklenmeyen değer: ") + ad);
        const QString sorun = sunucuSecenegiEkle(v, ad.mid(2), args[++i]);
        if (!sorun.isEmpty()) return hata(sorun);
    }
    SunucuPaketi p;
    const QString sorun = sunucuSecenekleri(v, p);
    if (!sorun.isEmpty()) return hata(sorun);
    try {
        sunucuPaketiKur(p, out);
        return 0;
    } catch (const db::DbError& e) {
        // Database errors end here with code 1 and without the usage text, since the options
        // themselves were accepted.
        err << "siparis-kurulum sunucu-kur: " << e.message() << "\n";
        err.flush();
        return 1;
    }
}

}  // namespace kurulum
