/*
 * Turns the arguments of the kur command into a KurulumDegerleri and hands it to KurulumYaz, which
 * writes the installation folder. Parsing takes two passes: the first collects name and value
 * pairs and refuses unknown or repeated names, the second converts the values and stores them in
 * their fields. Three tables, keyed by option name without the dashes, tie text, number and yes/no
 * options to members of KurulumDegerleri. The first problem found ends the parsing with a message
 * in Ayrisim, and the installation is written only when that message is empty.
 */
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <functional>

#include "core/config/Kurulum.h"
#include "tools/siparis-kurulum/Commands.h"

namespace kurulum {
namespace {

const char* kKurKullanim =
    "usage: siparis-kurulum kur --klasor DIR --musteri CODE --terminal N --mod 0|1 --veritabani NAME\n"
    "         [--motor sqlite|mssql] [--sunucu HOST] [--port N] [--yerel-sunucu HOST] [--eski-sunucu HOST]\n"
    "         [--odbc-surucu DRIVER] [--latin1-turkce 0|1]\n"
    "         [--vt-kullanici USER] [--vt-sifre PASS] [--netsis-vt-kullanici USER] [--netsis-vt-sifre PASS]\n"
    "         [--program-anahtari KEY20] [--program-basligi TEXT] [--ilk-sifre PASS]\n"
    "         [--posta-sunucu HOST] [--posta-port N] [--posta-hesap ACCOUNT] [--posta-sifre PASS]\n"
    "         [--hata-postasi ADDRESS] [--guncelleme-sunucu HOST] [--guncelleme-dosyasi NAME]\n"
    "         [--guncelleme-kullanici USER] [--guncelleme-sifre PASS]\n"
    "         [--guncelleme-anahtari PUBLIC_KEY] [--guncelleme-suresi SECONDS]\n"
    "         [--firma-unvan TEXT] [--firma-web URL] [--ebelge-adresi URL] [--grup GROUP]\n"
    "  With the sqlite engine --veritabani is the database file, relative to DIR unless absolute.\n"
    "  With mssql: --odbc-surucu names the ODBC driver (default FreeTDS on Linux, \"SQL Server\" on\n"
    "  Windows); --latin1-turkce 1 reads and writes Turkish text as Windows-1254 bytes in Latin-1\n"
    "  columns (a legacy database; the package's own tables are nvarchar and need 0).\n"
    "  Without --program-anahtari a random key is made for the installation.\n"
    "  The files are for their owner only; --grup lets the members of GROUP use them too.\n"
    "  Any text option may be given as --OPTION-ortam VAR to take its value from the\n"
    "  environment variable VAR (keeps passwords out of the process list and history).\n";

using Atayici = std::function<void(KurulumDegerleri&, const QString&)>;

// Makes the setter for one text field. The lambda keeps its own copy of the member pointer, so it
// can outlive this call and sit in the static table, and it works on whichever KurulumDegerleri is
// passed in later.
Atayici metin(QString KurulumDegerleri::*field) {
    return [field](KurulumDegerleri& v, const QString& s) { v.*field = s; };
}

// A name in this table also gets an -ortam form, because ayristir looks here before it strips that
// ending; number and yes/no options have none. A new option belongs in just one of the three
// tables, and its line in the usage text is kept by hand.
const QMap<QString, Atayici>& metinSecenekleri() {
    static const QMap<QString, Atayici> m = {
        {QStringLiteral("musteri"), metin(&KurulumDegerleri::musteri)},
        {QStringLiteral("grup"), metin(&KurulumDegerleri::grup)},
        {QStringLiteral("veritabani"), metin(&KurulumDegerleri::vtAdi)},
        {QStringLiteral("motor"), metin(&KurulumDegerleri::motor)},
        {QStringLiteral("odbc-surucu"), metin(&KurulumDegerleri::odbcSurucu)},
        {QStringLiteral("sunucu"), metin(&KurulumDegerleri::sunucu)},
        {QStringLiteral("yerel-sunucu"), metin(&KurulumDegerleri::yerelSunucu)},
        {QStringLiteral("eski-sunucu"), metin(&KurulumDegerleri::eskiSunucu)},
        {QStringLiteral("vt-kullanici"), metin(&KurulumDegerleri::vtKullanici)},
        {QStringLiteral("vt-sifre"), metin(&KurulumDegerleri::vtSifre)},
        {QStringLiteral("netsis-vt-kullanici"), metin(&KurulumDegerleri::netsisVtKullanici)},
        {QStringLiteral("netsis-vt-sifre"), metin(&KurulumDegerleri::netsisVtSifre)},
        {QStringLiteral("program-anahtari"), metin(&KurulumDegerleri::programAnahtari)},
        {QStringLiteral("program-basligi"), metin(&KurulumDegerleri::programBasligi)},
        {QStringLiteral("ilk-sifre"), metin(&KurulumDegerleri::ilkSifre)},
        {QStringLiteral("posta-sunucu"), metin(&KurulumDegerleri::postaSunucu)},
        {QStringLiteral("posta-hesap"), metin(&KurulumDegerleri::postaHesap)},
        {QStringLiteral("posta-sifre"), metin(&KurulumDegerleri::postaSifre)},
        {QStringLiteral("hata-postasi"), metin(&KurulumDegerleri::hataPostasi)},
        {QStringLiteral("guncelleme-sunucu"), metin(&KurulumDegerleri::guncellemeSunucu)},
        {QStringLiteral("guncelleme-dosyasi"), metin(&KurulumDegerleri::guncellemeDosyasi)},
        {QStringLiteral("guncelleme-kullanici"), metin(&KurulumDegerleri::guncellemeKullanici)},
        {QStringLiteral("guncelleme-sifre"), metin(&KurulumDegerleri::guncellemeSifre)},
        {QStringLiteral("guncelleme-anahtari"), metin(&KurulumDegerleri::guncellemeAnahtari)},
        {QStringLiteral("firma-unvan"), metin(&KurulumDegerleri::firmaUnvan)},
        {QStringLiteral("firma-web"), metin(&KurulumDegerleri::firmaWeb)},
        {QStringLiteral("ebelge-adresi"), metin(&KurulumDegerleri::eBelgeAdresi)},
    };
    return m;
}

// Values for these fields have passed the digit test in ayristir. Of the limits on the number
// itself, only the one for mod is checked in this file.
const QMap<QString, int KurulumDegerleri::*>& sayiSecenekleri() {
    static const QMap<QString, int KurulumDegerleri::*> m = {
        {QStringLiteral("terminal"), &KurulumDegerleri::terminalNo},
        {QStringLiteral("mod"), &KurulumDegerleri::mp},
        {QStringLiteral("port"), &KurulumDegerleri::port},
        {QStringLiteral("posta-port"), &KurulumDegerleri::postaPort},
        {QStringLiteral("guncelleme-suresi"), &KurulumDegerleri::guncellemeKontrolSuresi},
    };
    return m;
}

// Yes/no settings, given as 0 or 1.
const QMap<QString, bool KurulumDegerleri::*>& bayrakSecenekleri() {
    static const QMap<QString, bool KurulumDegerleri::*> m = {
        {QStringLiteral("latin1-turkce"), &KurulumDegerleri::latin1Turkce},
    };
    return m;
}

// When hata is set, klasor and degerler may be empty or half filled, so test hata before using
// them.
struct Ayrisim {
    QString klasor;
    KurulumDegerleri degerler;
    QString hata;  // empty when the options are good
};

Ayrisim ayristir(const QStringList& args) {
    Ayrisim a;
    QMap<QString, QString> given;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // A bare "--" has size 2 and is refused as well, so there is no marker that ends the
        // options.
        if (!arg.startsWith(QLatin1String("--")) || arg.size() == 2) {
            a.hata = QStringLiteral("Beklenmeyen değer: ") + arg;
            return a;
        }
        QString name = arg.mid(2);
        QString value;
        // The split is at the first equals sign, so --vt-sifre=a=b gives the value a=b. This form
        // is also the way to pass a value that itself begins with two dashes, which the separate
        // form below takes for the next option.
        const qsizetype eq = name.indexOf(QLatin1Char('='));
        if (eq >= 0) {
            value = name.mid(eq + 1);
            name = name.left(eq);
        } else {
            if (i + 1 >= args.size() || args[i + 1].startsWith(QLatin1String("--"))) {
                a.hata = QStringLiteral("--%1 seçeneğinin değeri eksik.").arg(name);
                return a;
            }
            // Advances the loop index too, so the value is not read as an option in the next
            // round.
            value = args[++i];
        }
        // --vt-sifre-ortam VAR: the value of --vt-sifre from the environment.
        if (name.endsWith(QLatin1String("-ortam")) && metinSecenekleri().contains(name.chopped(6))) {
            // The ending -ortam has six characters, so vt-sifre-ortam is looked up as vt-sifre.
            // For a name such as terminal-ortam the lookup fails and the name is reported below as
            // unknown. A variable that is set but empty is accepted and gives an empty value.
            const QByteArray var = value.toLocal8Bit();
            if (var.isEmpty() || !qEnvironmentVariableIsSet(var.constData())) {
                a.hata = QStringLiteral("--%1: ortam değişkeni tanımlı değil: %2").arg(name, value);
                return a;
            }
            // From here on the option goes by its plain name, so --vt-sifre together with
            // --vt-sifre-ortam is caught below as given twice.
            name.chop(6);
            value = qEnvironmentVariable(var.constData());
        }
        // klasor is tested apart because it is not a field of KurulumDegerleri and so stands in
        // none of the tables.
        if (name != QLatin1String("klasor") && !metinSecenekleri().contains(name) &&
            !sayiSecenekleri().contains(name) && !bayrakSecenekleri().contains(name)) {
            a.hata = QStringLiteral("Bilinmeyen seçenek: --") + name;
            return a;
        }
        // Without this test the insert would silently replace the earlier value.
        if (given.contains(name)) {
            a.hata = QStringLiteral("--%1 seçeneği birden çok kez verildi.").arg(name);
            return a;
        }
        given.insert(name, value);
    }

    // value() gives an empty string for a name that was not given, so one test covers both missing
    // and blank. Trimming serves the test only; the value is stored as typed.
    for (const char* required : {"klasor", "musteri", "terminal", "mod", "veritabani"}) {
        const QString name = QLatin1String(required);
        if (given.value(name).trimmed().isEmpty()) {
            a.hata = QStringLiteral("Zorunlu seçenek eksik veya boş: --") + name;
            return a;
        }
    }
    // Nine digits reach at most 999999999, which fits an int, so toInt below cannot overflow. An
    // empty value or one with a sign does not match.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    // The map is walked in order of name, not in the order typed: with a bad --terminal and a bad
    // --port, the one for port is reported.
    for (auto it = given.cbegin(); it != given.cend(); ++it) {
        if (it.key() == QLatin1String("klasor")) {
            a.klasor = it.value();
        } else if (const auto num = sayiSecenekleri().find(it.key()); num != sayiSecenekleri().end()) {
            if (!digits.match(it.value()).hasMatch()) {
                a.hata = QStringLiteral("--%1 bir sayı olmalıdır: %2").arg(it.key(), it.value());
                return a;
            }
            a.degerler.*(num.value()) = it.value().toInt();
        } else if (const auto bayrak = bayrakSecenekleri().find(it.key()); bayrak != bayrakSecenekleri().end()) {
            if (it.value() != QLatin1String("0") && it.value() != QLatin1String("1")) {
                a.hata = QStringLiteral("--%1 0 veya 1 olmalıdır: %2").arg(it.key(), it.value());
                return a;
            }
            a.degerler.*(bayrak.value()) = it.value() == QLatin1String("1");
        } else {
            // The first pass let in only names found in a table, so a name that reaches this
            // branch has a setter; calling an empty std::function would throw.
            metinSecenekleri().value(it.key())(a.degerler, it.value());
        }
    }
    // The digit test lets a value such as 7 through, so the two permitted modes are checked here.
    if (a.degerler.mp != 0 && a.degerler.mp != 1) {
        a.hata = QStringLiteral("--mod 0 (plasiyer) veya 1 (müşteri) olmalıdır.");
        return a;
    }
    // Runs last because it judges the complete set of values, defaults of omitted options
    // included.
    if (const auto fault = KurulumDegerleriHatasi(a.degerler)) a.hata = *fault;
    return a;
}

}  // namespace

// Answers the exit code: 2 with the usage text for bad options, 1 when writing fails, 0 on
// success. Only KurulumHatasi is turned into a message; other exceptions pass to the caller.
int kurulumYaz(const QStringList& args, QTextStream& out, QTextStream& err) {
    const Ayrisim a = ayristir(args);
    if (!a.hata.isEmpty()) {
        err << "siparis-kurulum kur: " << a.hata << "\n" << kKurKullanim;
        err.flush();
        return 2;
    }
    try {
        KurulumYaz(a.klasor, a.degerler);
    } catch (const KurulumHatasi& e) {
        err << "siparis-kurulum kur: " << e.message() << "\n";
        err.flush();
        return 1;
    }
    out << "Kurulum yazıldı: " << QDir(a.klasor).absolutePath() << "\n";
    out.flush();
    return 0;
}

}  // namespace kurulum
