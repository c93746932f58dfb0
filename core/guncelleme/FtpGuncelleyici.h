#pragma once
#include "core/guncelleme/FtpIndirici.h"
#include "core/guncelleme/GuncellemeTanimi.h"
#include "core/guncelleme/GuncellemeUygulayici.h"
#include "core/guncelleme/Guncelleyici.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <memory>

// The program's updater: a signed description and the files of a version on
// the FTP update server, downloaded into the staging folder, verified, put in
// place as one set, and the program started again in its new version.
class FtpGuncelleyici : public Guncelleyici {
public:
    // programKlasoru: the folder of the program's files; surum: this program's version.
    FtpGuncelleyici(QString programKlasoru, QString surum);

    bool yeniSurumVar() override;
    void sihirbaziCalistir(QWidget* parent) override;

    // ---- the steps the wizard runs (also used by tests)
    // The description on the server, its signature checked.
    std::optional<guncelleme::Tanim> tanimGetir(QString* hata);
    // Downloads what the staging folder does not hold yet; progress gets the
    // file name, the bytes of all files so far and in all.
    bool indir(const guncelleme::Tanim& t, const std::function<void(const QString&, qint64, qint64)>& ilerleme,
               QString* hata);
    // Replaces the files and starts the new version; false with hata when
    // the files could not be replaced (the old ones stay).
    bool uygulaVeBaslat(const guncelleme::Tanim& t, QString* hata);
    // Gives up a download under way (from any thread).
    void vazgec();

    const QString& programSurumu() const { return surum_; }
    guncelleme::Uygulayici& uygulayici() { return uygulayici_; }
    // Starts the program again; replaceable in tests. Answers whether it started.
    std::function<bool(const QString& program, const QStringList& argumanlar)> baslatici;
    // Ends this process after the new one has started; replaceable in tests.
    std::function<void()> cikis;

private:
    guncelleme::FtpAyar ftpAyari() const;
    QString tanimDosyasi() const;

    QString klasor_;
    QString surum_;
    guncelleme::Uygulayici uygulayici_;
    // The transfer under way, for vazgec() from the window's thread.
    std::mutex kilit_;
    std::shared_ptr<guncelleme::FtpIndirici> etkin_;
    std::atomic<bool> vazgecildi_{false};
};

namespace guncelleme {
// Started again by the updater with "--guncelleme-bekle PID": waits (at most
// a quarter of a minute) until the old process has ended, so that the
// single-instance check does not see it. Removes the two arguments.
void eskiSurecinBitmesiniBekle(QStringList& argumanlar, bool bekle = true);
}  // namespace guncelleme
