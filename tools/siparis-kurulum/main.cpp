/*
 * Command-line entry point that picks a handler by the first argument and returns the handler's
 * result as the process exit code. The handlers share one signature: the remaining arguments, a
 * stream for results and a stream for errors. A missing or unknown command prints the usage on the
 * error stream and gives 2.
 */
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "core/util/IsParcacigi.h"
#include "tools/siparis-kurulum/Commands.h"

namespace {
const char* kUsage =
    "usage: siparis-kurulum kur --klasor DIR [options]   write an installation folder\n"
    "       siparis-kurulum demo DIR [--tohum N] [--urun N]   build the demo database and installations\n"
    "       siparis-kurulum sorgu --klasor DIR \"<statement>\" [--param NAME=VALUE ...]\n"
    "       siparis-kurulum anahtar-uret KEY_FILE   make the update signing key (prints the public key)\n"
    "       siparis-kurulum yayinla --kaynak DIR --hedef DIR --surum V --anahtar KEY_FILE [FILE ...]\n"
    "       siparis-kurulum sunucu-kur --sunucu HOST --kullanici USER --sifre-ortam VAR --veritabani NAME\n"
    "                                  [--erp-veritabani NAME]   install the database package on SQL Server\n"
    "       siparis-kurulum demo-stok-gelsin DIR   the demo's watched products arrive in stock\n";
}

int main(int argc, char** argv) {
    platform::parcacikSonlariniHazirla();
    QCoreApplication app(argc, argv);
    // Drops the program name, leaving the command first.
    QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.isEmpty()) {
        err << kUsage;
        return 2;
    }
    // Removes the command from the list, so a handler's args[0] is its own first argument:
    // "anahtar-uret k.txt" reaches anahtarUret as just "k.txt".
    const QString command = args.takeFirst();
    // Has no initial value; each branch below must set it, including one added for a new command.
    int rc;
    if (command == QLatin1String("kur"))
        rc = kurulum::kurulumYaz(args, out, err);
    else if (command == QLatin1String("demo"))
        rc = kurulum::demoOlustur(args, out, err);
    else if (command == QLatin1String("sorgu"))
        rc = kurulum::sorgu(args, out, err);
    else if (command == QLatin1String("anahtar-uret"))
        rc = kurulum::anahtarUret(args, out, err);
    else if (command == QLatin1String("yayinla"))
        rc = kurulum::yayinla(args, out, err);
    else if (command == QLatin1String("sunucu-kur"))
        rc = kurulum::sunucuKur(args, out, err);
    else if (command == QLatin1String("demo-stok-gelsin"))
        rc = kurulum::demoStokGelsin(args, out, err);
    else {
        err << "siparis-kurulum: unknown command " << command << "\n" << kUsage;
        rc = 2;
    }
    // QTextStream buffers its text, so both streams are written out before the exit code is
    // returned.
    out.flush();
    err.flush();
    return rc;
}
