// "siparis-kurulum demo DIR [--tohum N] [--urun N]": the demo database and its
// installations (customer, sales representative, sales support, prepaid
// customer). With --motor mssql the package is installed onto the server
// (as by sunucu-kur) and the same data written there through the engine
// interface; the installations then connect to that server.
#include "tools/siparis-kurulum/Commands.h"
#include "tools/siparis-kurulum/DemoSql.h"
#include "tools/siparis-kurulum/DemoUretici.h"
#include "tools/siparis-kurulum/SunucuPaketi.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>

#include "core/config/Kurulum.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"

namespace kurulum {
namespace {

// Builds a ready-to-run demo: it fills a SQLite file or an SQL Server database with generated
// data, then writes four installation folders that point at it. Control runs from demoOlustur
// through secenekleriOku, which turns the arguments into a Secenekler and reports problems as text
// before anything is written. The database comes first, and then kurulumYazDemo runs once per
// installation with the same Secenekler. From there on failures travel as exceptions to the one
// handler in demoOlustur, which also clears the folder.
const char* kKullanim =
    "Kullanım: siparis-kurulum demo DIR [--tohum N] [--urun N]\n"
    "          [--motor mssql --sunucu HOST[\\INSTANCE] [--port N] --kullanici USER\n"
    "           (--sifre-ortam VAR | --sifre PASS) --veritabani NAME [--erp-veritabani NAME]\n"
    "           [--odbc-surucu DRIVER]]\n"
    "  With --motor mssql the databases are created when missing, the package installed and the\n"
    "  demo data written onto the server (the application database must hold no data yet).\n";

// ayar keeps its own defaults for options that were not given. paket is filled only when sunucu is
// true, so read it only after checking that flag.
struct Secenekler {
    QString klasor;
    demo::DemoAyar ayar;
    bool sunucu = false;  // --motor mssql
    kurulum::SunucuPaketi paket;
};

// Parses the arguments; an error message, or empty when they are good.
QString secenekleriOku(const QStringList& args, Secenekler& s) {
    // Server options are collected by name and turned into s.paket only after the loop, because
    // --motor may follow them on the command line.
    QMap<QString, QString> sunucu;
    QString motor = QStringLiteral("sqlite");
    for (int i = 0; i < args.size(); ++i) {
        QString a = args[i];
        QString deger;
        const bool secenek = a.startsWith(QLatin1String("--"));
        if (secenek) {
            // Only the first '=' splits, so "--sifre=a=b" gives the name "--sifre" and the value
            // "a=b".
            const int esit = a.indexOf(QLatin1Char('='));
            if (esit > 0) {
                deger = a.mid(esit + 1);
                a = a.left(esit);
            } else if (a == QLatin1String("--tohum") || a == QLatin1String("--urun") || a == QLatin1String("--motor") ||
                       a == QLatin1String("--sifre-ortam") || kurulum::sunucuSecenekAdlari().contains(a.mid(2))) {
                // The next argument is taken as the value whatever it looks like, and i moves past
                // it so that it is not read again as an option or as the folder.
                if (i + 1 >= args.size()) return QStringLiteral("%1 seçeneğinin değeri verilmedi.").arg(a);
                deger = args[++i];
            }
        }
        if (a == QLatin1String("--tohum")) {
            bool ok = false;
            // An empty value, as in "--tohum=", fails the conversion and is refused instead of
            // counting as 0.
            const qulonglong t = deger.toULongLong(&ok);
            if (!ok) return QStringLiteral("--tohum bir tam sayı olmalı: %1").arg(deger);
            s.ayar.tohum = t;
        } else if (a == QLatin1String("--urun")) {
            bool ok = false;
            const int n = deger.toInt(&ok);
            if (!ok || n < demo::kEnAzUrun || n > demo::kEnCokUrun)
                return QStringLiteral("--urun %1 ile %2 arasında bir tam sayı olmalı: %3")
                    .arg(demo::kEnAzUrun).arg(demo::kEnCokUrun).arg(deger);
            s.ayar.urun = n;
        } else if (a == QLatin1String("--motor")) {
            if (deger != QLatin1String("sqlite") && deger != QLatin1String("mssql"))
                return QStringLiteral("--motor sqlite veya mssql olmalı: %1").arg(deger);
            motor = deger;
        } else if (a == QLatin1String("--sifre-ortam") || kurulum::sunucuSecenekAdlari().contains(a.mid(2))) {
            // The name goes in without its two dashes; a non-empty result is an error message and
            // ends the parsing.
            const QString sorun = kurulum::sunucuSecenegiEkle(sunucu, a.mid(2), deger);
            if (!sorun.isEmpty()) return sorun;
        } else if (secenek || a.startsWith(QLatin1Char('-'))) {
            // Quotes args[i] and not a, which has lost its "=value" part by now. Single-dash
            // arguments end up here too, so "-x" is not taken for the folder.
            return QStringLiteral("bilinmeyen seçenek: %1").arg(args[i]);
        } else if (s.klasor.isEmpty()) {
            s.klasor = a;
        } else {
            return QStringLiteral("fazla bağımsız değişken: %1").arg(a);
        }
    }
    if (s.klasor.isEmpty()) return QStringLiteral("klasör verilmedi.");
    s.sunucu = motor == QLatin1String("mssql");
    if (s.sunucu) {
        const QString sorun = kurulum::sunucuSecenekleri(sunucu, s.paket);
        if (!sorun.isEmpty()) return sorun;
    } else if (!sunucu.isEmpty()) {
        // Server options with SQLite are refused rather than silently ignored. QMap sorts its
        // keys, so the option named is the alphabetically first one, not the first typed.
        return QStringLiteral("sunucu seçenekleri yalnız --motor mssql ile verilir: --%1").arg(sunucu.firstKey());
    }
    const QFileInfo fi(s.klasor);
    if (fi.exists() && !fi.isDir()) return QStringLiteral("bir klasör değil: %1").arg(s.klasor);
    // Hidden and system entries count as content too. The clean-up in demoOlustur deletes whatever
    // is in the folder, which is acceptable only because this check found it empty.
    if (fi.exists() && !QDir(s.klasor).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return QStringLiteral("klasör boş değil: %1").arg(s.klasor);
    return {};
}

// Writes one installation: the settings through KurulumYaz, then the login code on top. mp is
// passed on unchanged. A settings file that cannot be written throws, so that demoOlustur undoes
// the whole run.
void kurulumYazDemo(const QString& klasor, const demo::DemoGiris& g, int mp, const Secenekler& s) {
    KurulumDegerleri d;
    d.musteri = g.kod;
    d.terminalNo = g.terminal;
    d.mp = mp;
    d.programBasligi = QStringLiteral("Dorvelan Demo");
    d.ilkSifre = demo::ilkSifre();
    if (s.sunucu) {
        d.motor = QStringLiteral("mssql");
        // Taken from the same s.paket the package is installed with, so the installations reach
        // the database that received the demo data.
        d.sunucu = s.paket.info.host;
        d.port = s.paket.info.port;
        d.vtKullanici = s.paket.info.user;
        d.vtSifre = s.paket.info.password;
        d.vtAdi = s.paket.uygulamaVt;
        d.odbcSurucu = s.paket.info.odbcDriver;
    } else {
        d.motor = QStringLiteral("sqlite");
        // Relative to the installation folder: seen from DIR/musteri this is DIR/siparis.db. It
        // holds only while the installations sit directly below the demo folder and the file name
        // matches the one in demoOlustur.
        d.vtAdi = QStringLiteral("../siparis.db");
    }
    d.firmaUnvan = QStringLiteral("DORVELAN OTOMOTİV YEDEK PARÇA SAN. VE TİC. A.Ş.");
    d.firmaWeb = QStringLiteral("https://www.dorvelan.example.invalid");
    d.eBelgeAdresi = QStringLiteral("https://ebelge.dorvelan.example.invalid");
    KurulumYaz(klasor, d);
    // The login dialog starts with the code it last logged in with; a demo
    // installation starts with its own, so only the password is to type.
    QSettings ini(QDir(klasor).filePath(kAyarlarDosyasi), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Giris/bayi_kodu"), g.kod);
    // Writes the file now, so that status() below reports a failed write; left to the destructor,
    // the error would go unnoticed.
    ini.sync();
    if (ini.status() != QSettings::NoError)
        throw demo::DemoHatasi(QStringLiteral("Ayarlar yazılamadı: %1").arg(ini.fileName()));
}

}  // namespace

// Returns 0 on success, 2 for bad arguments (with the usage text) and 1 when the work itself
// fails.
int demoOlustur(const QStringList& args, QTextStream& out, QTextStream& err) {
    Secenekler s;
    const QString hata = secenekleriOku(args, s);
    if (!hata.isEmpty()) {
        err << "siparis-kurulum demo: " << hata << "\n" << kKullanim;
        return 2;
    }
    const QString klasor = QFileInfo(s.klasor).absoluteFilePath();
    // Must be read before mkpath, after which the folder exists in either case. The handler uses
    // it to choose between removing the folder and only emptying it.
    const bool yeniKlasor = !QFileInfo::exists(klasor);
    const QString dosya = QDir(klasor).filePath(QStringLiteral("siparis.db"));
    const QStringList kurulumlar = {QStringLiteral("musteri"), QStringLiteral("plasiyer"), QStringLiteral("destek")};
    QElapsedTimer sure;
    sure.start();
    try {
        if (!QDir().mkpath(klasor)) throw demo::DemoHatasi(QStringLiteral("Klasör oluşturulamadı: %1").arg(klasor));
        demo::DemoOzet ozet;
        if (s.sunucu) {
            // The package goes in first because the demo data is written into the database it sets
            // up. c is local to this branch, so it is gone before the installations are written.
            kurulum::sunucuPaketiKur(s.paket, out);
            db::Connection c(QStringLiteral("dbSirket"));
            c.open(s.paket.info);
            ozet = demo::demoVerisiYaz(c, s.ayar);
        } else {
            db::createDatabase(dosya);
            ozet = demo::demoVerisiYaz(dosya, s.ayar);
        }
        demo::odemeSitesiYaz(klasor);
        // The number is mp: 1 for the two customer installations, 0 for the sales representative
        // and sales support.
        kurulumYazDemo(QDir(klasor).filePath(kurulumlar[0]), demo::musteriGirisi(), 1, s);
        kurulumYazDemo(QDir(klasor).filePath(kurulumlar[1]), demo::plasiyerGirisi(), 0, s);
        kurulumYazDemo(QDir(klasor).filePath(kurulumlar[2]), demo::destekGirisi(), 0, s);
        kurulumYazDemo(QDir(klasor).filePath(QStringLiteral("onodeme")), demo::onOdemeliGirisi(), 1, s);
        const QString yer = s.sunucu ? QStringLiteral("%1 (%2)").arg(s.paket.uygulamaVt, s.paket.info.host) : QDir::toNativeSeparators(dosya);
        out << "Demo veritabanı: " << yer << "\n"
            << "  " << ozet.urun << " ürün (" << ozet.resim << " resimli), " << ozet.musteri << " müşteri, "
            << ozet.plasiyer << " plasiyer, " << ozet.fatura << " fatura, " << ozet.siparis << " sipariş, "
            << ozet.sepet << " sepet satırı; tohum " << s.ayar.tohum << ", "
            << QString::number(sure.elapsed() / 1000.0, 'f', 1) << " sn\n";
        // Repeats the folders and logins of the kurulumYazDemo calls above. A new installation has
        // to be added in both places, or the printed list no longer matches the disk.
        const struct {
            QString ad;
            demo::DemoGiris g;
            const char* tur;
        } satirlar[] = {{kurulumlar[0], demo::musteriGirisi(), "müşteri"},
                        {kurulumlar[1], demo::plasiyerGirisi(), "plasiyer"},
                        {kurulumlar[2], demo::destekGirisi(), "satış destek"},
                        {QStringLiteral("onodeme"), demo::onOdemeliGirisi(), "ön ödemeli müşteri"}};
        for (const auto& k : satirlar)
            out << "Kurulum " << QDir::toNativeSeparators(QDir(klasor).filePath(k.ad)) << " (" << k.tur << "): kullanıcı kodu "
                << k.g.kod << ", şifre " << k.g.sifre << ", terminal " << k.g.terminal << "\n";
        out << "Başlatmak için: siparis --klasor " << QDir::toNativeSeparators(QDir(klasor).filePath(kurulumlar[0])) << "\n";
        return 0;
    } catch (const std::exception& e) {
        // Nothing half-made stays behind (the folder was empty; on a server the
        // demo rows were one transaction, rolled back when the connection closed).
        if (yeniKlasor) {
            QDir(klasor).removeRecursively();
        } else {
            const QDir d(klasor);
            for (const QFileInfo& f : d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
                // isDir() follows symbolic links, so a link to a folder is sent to the other
                // branch, where only the link is removed and not the contents of its target.
                if (f.isDir() && !f.isSymLink())
                    QDir(f.absoluteFilePath()).removeRecursively();
                else
                    QFile::remove(f.absoluteFilePath());
            }
        }
        QString mesaj = QString::fromUtf8(e.what());
        // what() is the fallback for other exceptions; these three types carry their text as a
        // QString, which replaces it when the cast succeeds.
        if (const auto* d = dynamic_cast<const demo::DemoHatasi*>(&e)) mesaj = d->mesaj;
        if (const auto* k = dynamic_cast<const KurulumHatasi*>(&e)) mesaj = k->message();
        if (const auto* v = dynamic_cast<const db::DbError*>(&e)) mesaj = v->message();
        err << "siparis-kurulum demo: " << mesaj << "\n";
        return 1;
    }
}

}  // namespace kurulum
