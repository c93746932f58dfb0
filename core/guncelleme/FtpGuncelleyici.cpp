/*
 * Checks an FTP server for a newer version of the program, downloads its files into a staging
 * folder, swaps them in and starts the program again. A Tanim from tanimGetir is the input of
 * indir and then of uygulaVeBaslat, which check the files against its sizes and digests. Failures
 * come back as false or an empty result, with the text in hata. The transfer under way is shared
 * through etkin_ under kilit_, so that vazgec can stop it from another thread. The restarted
 * process gets the old process's id as an argument and can wait for its end.
 */
#include "core/guncelleme/FtpGuncelleyici.h"

#include "core/guncelleme/TfrmGuncelleme.h"
#include "core/ui/DialogService.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <sys/types.h>
#endif

using namespace guncelleme;

FtpGuncelleyici::FtpGuncelleyici(QString programKlasoru, QString surum)
    : klasor_(std::move(programKlasoru)), surum_(std::move(surum)), uygulayici_(klasor_) {
    baslatici = [](const QString& program, const QStringList& argumanlar) {
        return QProcess::startDetached(program, argumanlar);
    };
    // The new version runs already and waits for this process to end; leave
    // at once rather than through the exit questions and the closing of a
    // program whose files are no longer its own.
    cikis = [] { std::_Exit(0); };
}

// The text before the first slash goes on as the host, with a port if it has one:
// "host:2121/a.json" gives "host:2121", which FtpIndirici::adres takes apart later.
FtpAyar FtpGuncelleyici::ftpAyari() const {
    FtpAyar a;
    a.sunucu = ayarlar_.adres.section(QLatin1Char('/'), 0, 0);
    a.port = ayarlar_.port;
    a.klasor = ayarlar_.klasor;
    a.kullanici = ayarlar_.kullanici;
    a.sifre = ayarlar_.sifre;
    return a;
}

QString FtpGuncelleyici::tanimDosyasi() const { return ayarlar_.adres.section(QLatin1Char('/'), -1); }

std::optional<Tanim> FtpGuncelleyici::tanimGetir(QString* hata) {
    // Without a public key no signature could be checked, so nothing is fetched. This exit leaves
    // no line in the log, unlike the failures further down.
    if (ayarlar_.adres.section(QLatin1Char('/'), 0, 0).isEmpty() || tanimDosyasi().isEmpty() ||
        ayarlar_.acikAnahtar.isEmpty()) {
        *hata = QStringLiteral("Güncelleme sunucusu bu kurulumda tanımlı değil.");
        return std::nullopt;
    }
    // The check runs when the user logs in: an unreachable server must not hold him long.
    FtpAyar ayar = ftpAyari();
    ayar.baglantiSuresi = 5;
    auto indirici = std::make_shared<FtpIndirici>(ayar);
    {
        // Both members change under one lock, so vazgec() cannot mark the new download as given up
        // while still reaching for the previous downloader.
        std::lock_guard<std::mutex> k(kilit_);
        etkin_ = indirici;
        vazgecildi_ = false;
    }
    QByteArray json;
    if (!indirici->indir(tanimDosyasi(), &json, hata)) {
        Uygulayici::logla(klasor_, QStringLiteral("%1: %2").arg(indirici->adres(tanimDosyasi()), *hata));
        return std::nullopt;
    }
    std::optional<Tanim> t = tanimOku(json, hata);
    if (t && !imzaDogruMu(*t, ayarlar_.acikAnahtar)) {
        *hata = QStringLiteral("Güncelleme tanımının imzası doğrulanamadı; güncelleme yapılmadı.");
        t.reset();
    }
    // A valid signature is not enough: the edition named in the description must match the server
    // folder, ignoring case, or a correctly signed update of another edition would be installed.
    if (t && t->urun.compare(ayarlar_.klasor, Qt::CaseInsensitive) != 0) {
        *hata = QStringLiteral("Güncelleme başka bir sürüm ailesine ait; güncelleme yapılmadı.");
        t.reset();
    }
    if (!t) Uygulayici::logla(klasor_, *hata);
    return t;
}

// Every failure counts as "no new version"; the text in hata is dropped here. An equal version
// compares as 0 and gives false too.
bool FtpGuncelleyici::yeniSurumVar() {
    QString hata;
    const std::optional<Tanim> t = tanimGetir(&hata);
    return t && surumKarsilastir(t->surum, surum_) > 0;
}

bool FtpGuncelleyici::indir(const Tanim& t, const std::function<void(const QString&, qint64, qint64)>& ilerleme,
                            QString* hata) {
    qint64 toplam = 0, onceki = 0;
    // The total covers files already staged as well. With files of 100 and 50 bytes and the first
    // one present, 20 bytes of the second are reported as 120 of 150.
    for (const Dosya& d : t.dosyalar) toplam += d.boyut;
    auto indirici = std::make_shared<FtpIndirici>(ftpAyari());
    {
        std::lock_guard<std::mutex> k(kilit_);
        etkin_ = indirici;
        vazgecildi_ = false;
    }
    for (const Dosya& d : t.dosyalar) {
        // This stops the loop between two files; within a file the downloader's own vazgec flag
        // does it.
        if (vazgecildi_) {
            *hata = QStringLiteral("Güncelleme iptal edildi.");
            return false;
        }
        const QString hedef = uygulayici_.hazirlikYolu(d);
        if (Uygulayici::dosyaUygunMu(hedef, d)) {  // already here from an earlier try
            onceki += d.boyut;
            continue;
        }
        QDir().mkpath(QFileInfo(hedef).absolutePath());
        // The lambda refers to locals of this round, so it must not run after the round ends. The
        // downloader calls it only during the transfer below.
        indirici->ilerleme = [&](qint64 alinan, qint64) {
            if (ilerleme) ilerleme(d.yol, onceki + alinan, toplam);
        };
        // The final name is given only after size and digest match, so a broken transfer is not
        // taken for a staged file on the next try.
        const QString parca = hedef + QStringLiteral(".part");
        if (!indirici->indir(d.yol, parca, hata)) {
            Uygulayici::logla(klasor_, QStringLiteral("%1: %2").arg(indirici->adres(d.yol), *hata));
            return false;
        }
        if (!Uygulayici::dosyaUygunMu(parca, d)) {
            QFile::remove(parca);
            *hata = QStringLiteral("İndirilen dosya doğrulanamadı: %1. Güncelleme yapılmadı.").arg(d.yol);
            Uygulayici::logla(klasor_, *hata);
            return false;
        }
        // QFile::rename does not overwrite, so a stale file must go first.
        QFile::remove(hedef);
        QFile::rename(parca, hedef);
        onceki += d.boyut;
        if (ilerleme) ilerleme(d.yol, onceki, toplam);
    }
    Uygulayici::logla(klasor_, QStringLiteral("%1 sürümü indirildi (%2 bayt)").arg(t.surum).arg(toplam));
    // The whole set is checked once more; a rename that failed above shows up here as a missing
    // file.
    return uygulayici_.dogrula(t, hata);
}

bool FtpGuncelleyici::uygulaVeBaslat(const Tanim& t, QString* hata) {
    if (!uygulayici_.uygula(t, hata)) return false;
    QStringList argumanlar = QCoreApplication::arguments().mid(1);
    // An earlier update may have left its own pair of arguments; it is removed so that the new
    // process does not get an outdated process id.
    eskiSurecinBitmesiniBekle(argumanlar, /*bekle=*/false);
    argumanlar << QStringLiteral("--guncelleme-bekle") << QString::number(QCoreApplication::applicationPid());
    if (!baslatici(QCoreApplication::applicationFilePath(), argumanlar)) {
        *hata = QStringLiteral("Yeni sürüm kuruldu ama başlatılamadı; programı yeniden açınız.");
        Uygulayici::logla(klasor_, *hata);
        return false;
    }
    Uygulayici::logla(klasor_, QStringLiteral("%1 sürümü başlatıldı").arg(t.surum));
    // The default cikis does not return, so the line after it is reached only with a replacement.
    cikis();
    return true;
}

void FtpGuncelleyici::vazgec() {
    std::lock_guard<std::mutex> k(kilit_);
    vazgecildi_ = true;
    if (etkin_) etkin_->vazgec = true;
}

void FtpGuncelleyici::sihirbaziCalistir(QWidget* parent) {
    TfrmGuncelleme f(*this, parent);
    dialoglar().calistir(&f);
}

namespace guncelleme {

void eskiSurecinBitmesiniBekle(QStringList& argumanlar, bool bekle) {
    qint64 pid = 0;
    // Each occurrence is removed, and the first non-zero id is kept: "x --guncelleme-bekle 42 y"
    // leaves "x y" and pid 42. If the option stands last without an id, std::min limits the
    // removal to that one entry and pid stays 0.
    for (qsizetype i; (i = argumanlar.indexOf(QStringLiteral("--guncelleme-bekle"))) >= 0;) {
        if (pid == 0) pid = argumanlar.value(i + 1).toLongLong();
        argumanlar.remove(i, std::min<qsizetype>(2, argumanlar.size() - i));
    }
    if (pid <= 0 || !bekle) return;
    QDeadlineTimer sinir(15000);
#ifdef Q_OS_WIN
    // No handle is given for a process that has already gone, and then there is nothing to wait
    // for.
    if (HANDLE h = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid))) {
        WaitForSingleObject(h, static_cast<DWORD>(sinir.remainingTime()));
        CloseHandle(h);
    }
#else
    while (!sinir.hasExpired() && ::kill(static_cast<pid_t>(pid), 0) == 0) QThread::msleep(50);
#endif
}

}  // namespace guncelleme
