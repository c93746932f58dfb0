// The installation folder as the program reads it: Kurulum.ini, Kimlik.dat,
// Ayarlar.ini and the record of an interrupted rewrite, from outside. Every
// reader gives a value, nothing, or its KurulumHatasi; the record never moves
// or removes anything outside the folder's own staging folders.
// Input: the four files separated by NUL bytes.
#include <QDir>
#include <QFile>
#include <QSettings>

#include "FuzzDosya.h"
#include "FuzzOrtak.h"
#include "core/config/Kurulum.h"
#include "core/util/AyarDosyasi.h"
#include "core/util/AyarSifre.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QList<QByteArray> parcalar = girdi(data, size).split('\0');
    const QString klasor = QDir(fuzzKlasoru()).filePath(QStringLiteral("kurulum"));
    QDir(klasor).removeRecursively();
    QDir().mkpath(klasor);
    // A file beside the folder that a record naming "../x" would reach.
    const QString komsu = fuzzDosyasiYaz(QStringLiteral("komsu"), "x");
    const QString adlar[] = {kKurulumDosyasi, kKimlikDosyasi, kAyarlarDosyasi, QStringLiteral(".kurulum-yarim")};
    for (int i = 0; i < 4 && i < parcalar.size(); ++i) {
        QFile f(QDir(klasor).filePath(adlar[i]));
        if (f.open(QIODevice::WriteOnly)) f.write(parcalar[i]);
    }
    KurulumVarMi(klasor);
    try {
        const Kurulum k = Kurulum::oku(klasor);
        const QString anahtar = k.ayarAnahtari();
        k.sunucu();
        k.port();
        k.eskiSunucu();
        k.vtKullanici();
        k.vtSifre();
        k.vtAdi();
        k.netsisVtKullanici();
        k.netsisVtSifre();
        k.ilkSifre();
        k.postaHesap();
        k.postaSifre();
        k.guncellemeKullanici();
        k.guncellemeSifre();
        k.veritabaniDosyasi();
        for (const char* ad : {"Musteri", "TerminalNo", "MP"})
            KurulumBilgisiOku(klasor, QLatin1String(ad), anahtar);
        const QSettings ayarlar(QDir(klasor).filePath(kAyarlarDosyasi), QSettings::IniFormat);
        AyarCozAes(IniDegeri(ayarlar, QStringLiteral("Connect"), QStringLiteral("Host")), anahtar);
    } catch (const KurulumHatasi&) {
    }
    OZELLIK(QFile::exists(komsu));
    OZELLIK(QFile::exists(fuzzKlasoru()));
    return 0;
}
