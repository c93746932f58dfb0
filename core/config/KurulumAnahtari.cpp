#include "core/config/KurulumAnahtari.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSettings>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/config/Kurulum.h"
#include "core/util/AyarDosyasi.h"
#include "core/util/GizliDepo.h"

namespace {

// Reading at start may have to wait for the user to unlock the store.
constexpr int kOkumaBeklemesiMs = 15000;

QString yeniHesap() {
    const quint64 a = QRandomGenerator::system()->generate64();
    const quint64 b = QRandomGenerator::system()->generate64();
    return QStringLiteral("kurulum-%1%2").arg(a, 16, 16, QLatin1Char('0')).arg(b, 16, 16, QLatin1Char('0'));
}

// The file's text with every Anahtar line of the Program section (names
// matched ignoring case, as the reader does) replaced by one naming the
// store entry; line ends and every other byte stay as they are. std::nullopt
// when there is no such line.
std::optional<QByteArray> anahtarSatiriniDegistir(const QByteArray& eski, const QString& yeniDeger) {
    QByteArray yeni;
    bool bolumde = false;
    bool bulundu = false;
    for (const QByteArray& satir : eski.split('\n')) {
        const QByteArray kirpik = satir.trimmed();
        if (kirpik.startsWith('[')) {
            const qsizetype son = kirpik.indexOf(']');
            bolumde = son > 0 && QString::fromUtf8(kirpik.mid(1, son - 1).trimmed())
                                         .compare(QLatin1String("Program"), Qt::CaseInsensitive) == 0;
        }
        const qsizetype esit = kirpik.indexOf('=');
        if (bolumde && esit > 0 &&
            QString::fromUtf8(kirpik.left(esit).trimmed()).compare(QLatin1String("Anahtar"), Qt::CaseInsensitive) == 0) {
            yeni += "Anahtar=" + yeniDeger.toUtf8() + (satir.endsWith('\r') ? "\r" : "");
            bulundu = true;
        } else {
            yeni += satir;
        }
        yeni += '\n';
    }
    yeni.chop(1);  // the last piece has no line end of its own
    if (!bulundu) return std::nullopt;
    return yeni;
}

bool dosyayaYaz(const QString& yol, const QByteArray& veri) {
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (f.write(veri) != veri.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

}  // namespace

bool KurulumSahibineOzel(const QString& folder) {
    const QString yol = QDir(folder).absolutePath();
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(yol).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return st.st_uid == ::geteuid() && (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
#else
    const QString ev = QDir::cleanPath(QDir::homePath());
    return QDir::cleanPath(yol).startsWith(ev + QLatin1Char('/'), Qt::CaseInsensitive);
#endif
}

QString ProgramAnahtariCoz(const QString& stored, const QString& path) {
    if (!stored.startsWith(kAnahtarDepoOnEki)) return stored;
    const auto anahtar = gizlidepo::oku(stored.mid(kAnahtarDepoOnEki.size()), kOkumaBeklemesiMs);
    if (!anahtar || anahtar->isEmpty())
        throw ProgramAnahtariOkunamadi(QStringLiteral("Program anahtarı sistemin gizli deposundan okunamadı "
                                                      "(anahtarlık kapalı veya kilitli olabilir): ") +
                                       path);
    return *anahtar;
}

std::optional<QString> ProgramAnahtariniDepola(const QString& encodedKey) {
    if (!gizlidepo::acik() || encodedKey.isEmpty()) return std::nullopt;
    const QString hesap = yeniHesap();
    if (gizlidepo::yaz(hesap, encodedKey) && gizlidepo::oku(hesap) == encodedKey)
        return kAnahtarDepoOnEki + hesap;
    gizlidepo::sil(hesap);
    return std::nullopt;
}

AnahtarTasima KurulumAnahtariniDepoyaTasi(const QString& folder, const std::function<void()>& depoyaYazildi) {
    KurulumTamamla(folder);
    const QString yol = QDir(folder).filePath(kKurulumDosyasi);
    const auto saklanan = [&] {
        const QSettings ini(yol, QSettings::IniFormat);
        return IniDegeri(ini, QStringLiteral("Program"), QStringLiteral("Anahtar"));
    };
    if (saklanan().startsWith(kAnahtarDepoOnEki)) return AnahtarTasima::Depoda;
    if (!KurulumSahibineOzel(folder)) return AnahtarTasima::Paylasimli;
    if (!gizlidepo::acik()) return AnahtarTasima::DepoYok;

    // Another process replacing the installation or moving the key: this
    // start leaves it, the next one finds it done or tries again.
    QLockFile kilit(QDir(folder).filePath(kKurulumKilidi));
    if (!kilit.tryLock(0)) return AnahtarTasima::DepoYok;
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly)) return AnahtarTasima::DepoYok;
    const QByteArray eski = dosya.readAll();
    dosya.close();
    const QString anahtar = saklanan();
    if (anahtar.isEmpty()) return AnahtarTasima::DepoYok;  // nothing a reader could use either
    if (anahtar.startsWith(kAnahtarDepoOnEki)) return AnahtarTasima::Depoda;

    const auto deger = ProgramAnahtariniDepola(anahtar);
    if (!deger) return AnahtarTasima::DepoYok;
    if (depoyaYazildi) depoyaYazildi();
    const auto yeni = anahtarSatiriniDegistir(eski, *deger);
    const bool yazildi = yeni && dosyayaYaz(yol, *yeni);
    // Read back the way the program reads it; anything else puts the old
    // file back. The store entry goes only when the old file is in place.
    bool tamam = yazildi;
    if (yazildi) {
        try {
            tamam = Kurulum::oku(folder).programAnahtariKodlu == anahtar;
        } catch (const KurulumHatasi&) {
            tamam = false;
        }
    }
    if (tamam) return AnahtarTasima::Tasindi;
    if (!yazildi || dosyayaYaz(yol, eski)) gizlidepo::sil(deger->mid(kAnahtarDepoOnEki.size()));
    return AnahtarTasima::DepoYok;
}
