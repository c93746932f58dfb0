/*
 * Reads one file at a time from an FTP server through libcurl, into memory or into a file on disk.
 * Both indir overloads pass a write function to calistir, which sets up a fresh curl handle, runs
 * the transfer and turns a curl error into a message for the user. During the transfer curl calls
 * back into yazici for the data and ilerlemeCb for progress and cancelling. The calls block until
 * the transfer ends, so vazgec has to be set from another thread or from the progress function.
 */
#include "core/guncelleme/FtpIndirici.h"

#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <mutex>

namespace guncelleme {

namespace {

// Handed to curl as a bare pointer for both callbacks. It lives on the stack of calistir, which is
// enough because the callbacks run only inside curl_easy_perform.
struct Baglam {
    const std::function<bool(const char*, size_t)>* yaz;
    FtpIndirici* indirici;
};

size_t yazici(char* p, size_t boyut, size_t adet, void* ud) {
    auto* b = static_cast<Baglam*>(ud);
    const size_t n = boyut * adet;
    // A count other than n makes curl stop with CURLE_WRITE_ERROR; this is how a write function
    // refuses data.
    return (*b->yaz)(p, n) ? n : 0;
}

int ilerlemeCb(void* ud, curl_off_t toplam, curl_off_t alinan, curl_off_t, curl_off_t) {
    auto* b = static_cast<Baglam*>(ud);
    // A non-zero answer ends the transfer with CURLE_ABORTED_BY_CALLBACK. Curl also calls this
    // while no data arrives, so a stalled transfer can be given up too.
    if (b->indirici->vazgec.load()) return 1;
    if (b->indirici->ilerleme) b->indirici->ilerleme(static_cast<qint64>(alinan), static_cast<qint64>(toplam));
    return 0;
}

QString hataMetni(CURLcode c, long yanit) {
    switch (c) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("Güncelleme sunucusuna bağlanılamadı.");
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("Güncelleme sunucusu kullanıcı adını ya da şifreyi kabul etmedi.");
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return QStringLiteral("Güncelleme sunucusunda dosya bulunamadı.");
    case CURLE_ABORTED_BY_CALLBACK:
        return QStringLiteral("Güncelleme iptal edildi.");
    case CURLE_WRITE_ERROR:
        return QStringLiteral("İndirilen dosya yazılamadı.");
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return QStringLiteral("Güncelleme sunucusu bağlantısı dosya inerken koptu.");
    default:
        // FTP servers answer 530 when the login fails; this catches it when curl reports some
        // other error code.
        if (yanit == 530) return QStringLiteral("Güncelleme sunucusu kullanıcı adını ya da şifreyi kabul etmedi.");
        return QStringLiteral("Güncelleme indirilemedi (%1).").arg(QString::fromUtf8(curl_easy_strerror(c)));
    }
}

}  // namespace

QString FtpIndirici::adres(const QString& dosya) const {
    QUrl u;
    u.setScheme(QStringLiteral("ftp"));
    QString host = ayar_.sunucu;
    int port = ayar_.port;
    // A port in the host text wins over ayar_.port: "host:2121" gives host and 2121. A text with
    // "]" is a bracketed IPv6 address, whose colons are no port mark, and is left whole. If no
    // number follows the colon, nothing is changed.
    if (const qsizetype i = host.lastIndexOf(QLatin1Char(':')); i > 0 && !host.contains(QLatin1Char(']'))) {
        bool ok = false;
        const int p = host.mid(i + 1).toInt(&ok);
        if (ok) port = p, host = host.left(i);
    }
    u.setHost(host);
    u.setPort(port);
    QString yol = QLatin1Char('/') + ayar_.klasor;
    if (!yol.endsWith(QLatin1Char('/'))) yol += QLatin1Char('/');
    u.setPath(yol + dosya);
    return u.toString(QUrl::FullyEncoded);
}

bool FtpIndirici::calistir(const QString& dosya, const std::function<bool(const char*, size_t)>& yaz, QString* hata) {
    static std::once_flag once;
    // curl_global_init has to finish before any handle is made, and several threads may arrive
    // here at once.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (!curl) {
        *hata = QStringLiteral("Güncelleme indirilemedi.");
        return false;
    }
    const QByteArray url = adres(dosya).toUtf8();
    const QByteArray kullanici = ayar_.kullanici.toUtf8(), sifre = ayar_.sifre.toUtf8();
    Baglam b{&yaz, this};
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USERNAME, kullanici.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, sifre.constData());
    curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 1L);  // passive
    // Curl must not use signals for its timeouts in a program with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(ayar_.baglantiSuresi));
    // A server that stops sending for 30 seconds has dropped the transfer.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, yazici);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &b);
    // Curl leaves the progress callback off by default; without this line vazgec would have no
    // effect.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ilerlemeCb);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &b);
    const CURLcode c = curl_easy_perform(curl);
    long yanit = 0;
    // The reply code belongs to the handle, so it is read before the cleanup frees it.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &yanit);
    curl_easy_cleanup(curl);
    if (c != CURLE_OK) {
        *hata = hataMetni(c, yanit);
        return false;
    }
    return true;
}

bool FtpIndirici::indir(const QString& dosya, QByteArray* icerik, QString* hata) {
    icerik->clear();
    constexpr qsizetype kEnFazla = 4 * 1024 * 1024;  // a description file is a few kilobytes
    return calistir(dosya, [icerik](const char* p, size_t n) {
        // The size is tested before appending, so memory stays within 4194304 bytes whatever the
        // server sends. Going over it ends as a write error, and icerik then holds the part read
        // so far.
        if (icerik->size() + static_cast<qsizetype>(n) > kEnFazla) return false;
        icerik->append(p, static_cast<qsizetype>(n));
        return true;
    }, hata);
}

bool FtpIndirici::indir(const QString& dosya, const QString& hedef, QString* hata) {
    QFile f(hedef);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *hata = QStringLiteral("İndirilen dosya yazılamadı.");
        return false;
    }
    const bool ok = calistir(dosya, [&f](const char* p, size_t n) {
        return f.write(p, static_cast<qint64>(n)) == static_cast<qint64>(n);
    }, hata);
    // The file is closed before the removal, since Windows does not delete an open file. After a
    // failure no partial file should stay under hedef.
    f.close();
    if (!ok) QFile::remove(hedef);
    return ok;
}

}  // namespace guncelleme
