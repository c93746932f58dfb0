// The INI reader (IniDegeri over a file from outside): every section and key
// the file names, and the program's own, read without fault.
#include <QSettings>
#include <QTemporaryDir>

#include "FuzzOrtak.h"
#include "FuzzDosya.h"
#include "core/util/AyarDosyasi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString yol = fuzzDosyasiYaz(QStringLiteral("Ayarlar.ini"), girdi(data, size));
    const QSettings ini(yol, QSettings::IniFormat);
    for (const QString& bolum : ini.childGroups()) {
        QSettings alt(yol, QSettings::IniFormat);
        alt.beginGroup(bolum);
        for (const QString& anahtar : alt.childKeys()) IniDegeri(ini, bolum, anahtar);
    }
    for (const char* k : {"Connect/Host", "Connect/Host_Local", "Connect/Port", "Giris/bayi_kodu",
                          "Giris/Terminal", "Giris/Pass"}) {
        const QString s = QLatin1String(k);
        IniDegeri(ini, s.section(QLatin1Char('/'), 0, 0), s.section(QLatin1Char('/'), 1), QStringLiteral("yok"));
    }
    return 0;
}
