#pragma once
#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>

// Downloads from the update server over FTP (passive) with libcurl. The user
// and password are handed to libcurl apart from the address, so they never
// stand in an address, a message or the log.
namespace guncelleme {

struct FtpAyar {
    QString sunucu;   // host, optionally "host:port"
    int port = 21;
    QString klasor;   // directory on the server (the edition brand)
    QString kullanici;
    QString sifre;
    int baglantiSuresi = 15;  // seconds to connect
};

class FtpIndirici {
public:
    explicit FtpIndirici(FtpAyar ayar) : ayar_(std::move(ayar)) {}

    // Progress of the file being read: bytes so far and in all (0 when unknown).
    std::function<void(qint64 alinan, qint64 toplam)> ilerleme;
    // Set from any thread to give up the transfer under way.
    std::atomic<bool> vazgec{false};

    // The file dosya of the update folder, in memory (for small files) or
    // into hedef. On failure hata says why, without credentials.
    bool indir(const QString& dosya, QByteArray* icerik, QString* hata);
    bool indir(const QString& dosya, const QString& hedef, QString* hata);

    // The address of a file, as it may be shown and logged (no credentials).
    QString adres(const QString& dosya) const;

private:
    bool calistir(const QString& dosya, const std::function<bool(const char*, size_t)>& yaz, QString* hata);
    FtpAyar ayar_;
};

}  // namespace guncelleme
