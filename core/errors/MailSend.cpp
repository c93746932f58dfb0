/*
 * Builds an HTML mail and hands it to libcurl for one SMTP session. SendMesaj first checks server,
 * port and addresses, so no connection is opened for input it refuses; then mesajMetni composes
 * headers and body, and curl pulls those bytes through oku while it runs. The call blocks until
 * curl is done, so the error dialog runs it as a background job and passes a stop flag. Each
 * failure leaves its reason in sonHata_ and answers false.
 */
#include "core/errors/MailSend.h"

#include <curl/curl.h>

#include <QDateTime>
#include <QHostAddress>
#include <QRegularExpression>
#include <QUuid>
#include <algorithm>
#include <cstring>
#include <mutex>

#include "core/errors/MimeKodlama.h"

namespace {

// curl's global set-up must run once before other curl calls; call_once makes a second thread wait
// until the first has finished it.
void curlHazirla() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A read position in a message that it only points to; the QByteArray must outlive the transfer.
struct Okuma {
    const QByteArray* veri;
    qsizetype konum = 0;
};

size_t oku(char* buffer, size_t size, size_t nitems, void* userdata) {
    auto* o = static_cast<Okuma*>(userdata);
    // curl offers room for size * nitems bytes and calls again until 0 comes back, which ends the
    // message. With 10000 bytes and room for 4096 the answers are 4096, 4096, 1808 and 0.
    const size_t kalan = size_t(o->veri->size() - o->konum);
    const size_t n = std::min(kalan, size * nitems);
    std::memcpy(buffer, o->veri->constData() + o->konum, n);
    o->konum += qsizetype(n);
    return n;
}

// Host names and address literals only: nothing that could change the URL.
bool sunucuAdiGecerli(const QString& host) {
    static const QRegularExpression ad(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"));
    QHostAddress adres;
    return ad.match(host).hasMatch() || adres.setAddress(host);
}

QByteArray adresBaslik(const QStringList& adresler) {
    QByteArray out;
    for (const QString& a : adresler) {
        if (!out.isEmpty()) out += ", ";
        out += "<" + a.toUtf8() + ">";
    }
    return out;
}

}  // namespace

bool smtpYerelSunucu(const QString& host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) return true;
    // No name lookup: another name that resolves to this machine counts as remote, and so needs
    // TLS.
    QHostAddress adres;
    return adres.setAddress(host) && adres.isLoopback();
}

bool postaAdresiGecerli(const QString& adres) {
    if (adres.isEmpty()) return false;
    for (QChar c : adres) {
        // Line ends fall under u <= 0x20, so an address cannot break a header line in two; letters
        // such as 'ş' are refused too. An '@' is not asked for.
        const char16_t u = c.unicode();
        if (u <= 0x20 || u == 0x7F || u > 0x7E || u == '<' || u == '>' || u == '"' ||
            u == ',' || u == ';')
            return false;
    }
    return true;
}

TMailSend::TMailSend(const QString& host, const QString& senderName, const QString& password,
                     const QString& account)
    : host_(host.trimmed()), senderName_(senderName), password_(password), account_(account.trimmed()) {}

QByteArray TMailSend::mesajMetni(const QStringList& recipients, const QString& subject,
                                 const QStringList& bodyLines) const {
    const qsizetype at = account_.indexOf(QLatin1Char('@'));
    const QString alan = at >= 0 ? account_.mid(at + 1) : QStringLiteral("localhost");
    QByteArray m;
    m += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    m += "From: " + kodluSozcuk(senderName_) + " <" + account_.toUtf8() + ">\r\n";
    m += "To: " + adresBaslik(recipients) + "\r\n";
    m += "Subject: " + kodluSozcuk(subject) + "\r\n";
    m += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@" +
         alan.toUtf8() + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/html; charset=\"iso-8859-9\"\r\n";
    m += "Content-Transfer-Encoding: quoted-printable\r\n";
    m += "\r\n";
    m += quotedPrintable(bodyLines);
    return m;
}

bool TMailSend::SendMesaj(const QStringList& recipients, const QString& subject,
                          const QStringList& bodyLines) {
    sonHata_.clear();
    QStringList alicilar;
    for (const QString& r : recipients)
        if (!r.trimmed().isEmpty()) alicilar << r.trimmed();
    if (host_.isEmpty() || !sunucuAdiGecerli(host_) || port_ <= 0 || port_ > 65535) {
        sonHata_ = QStringLiteral("geçersiz sunucu");
        return false;
    }
    if (!postaAdresiGecerli(account_) || alicilar.isEmpty()) {
        sonHata_ = QStringLiteral("geçersiz adres");
        return false;
    }
    // One bad recipient refuses the whole mail, before anything is sent.
    for (const QString& r : alicilar)
        if (!postaAdresiGecerli(r)) {
            sonHata_ = QStringLiteral("geçersiz adres");
            return false;
        }

    curlHazirla();
    CURL* curl = curl_easy_init();
    if (!curl) {
        sonHata_ = QStringLiteral("curl");
        return false;
    }
    QHostAddress literal;
    // An IPv6 literal needs brackets in a URL, or its colons would run into the one before the
    // port.
    const bool ipv6 = literal.setAddress(host_) && literal.protocol() == QAbstractSocket::IPv6Protocol;
    const QByteArray url = "smtp://" + (ipv6 ? "[" + host_.toUtf8() + "]" : host_.toUtf8()) + ":" +
                           QByteArray::number(port_);
    const QByteArray kullanici = account_.toUtf8();
    const QByteArray sifre = password_.toUtf8();
    const QByteArray gonderen = "<" + kullanici + ">";
    const QByteArray mesaj = mesajMetni(alicilar, subject, bodyLines);
    curl_slist* rcpt = nullptr;
    QList<QByteArray> rcptMetin;
    for (const QString& r : alicilar) rcptMetin << "<" + r.toUtf8() + ">";
    // curl_slist_append copies the text; the list itself must live until the transfer is over.
    for (const QByteArray& r : rcptMetin) rcpt = curl_slist_append(rcpt, r.constData());

    // Outside this machine the session must be encrypted before the password is
    // sent: curl then refuses a server that does not offer STARTTLS.
    const bool tlsSart = tlsZorunlu_ || !smtpYerelSunucu(host_);
    Okuma okuma{&mesaj};
    char hata[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp");
    // CURLUSESSL_TRY goes on in clear when the server offers no TLS, which only a loopback server
    // without setTlsZorunlu can get. curl_easy_setopt is variadic, hence the cast to long.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(tlsSart ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_USERNAME, kullanici.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, sifre.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, gonderen.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, oku);
    curl_easy_setopt(curl, CURLOPT_READDATA, &okuma);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    // Keeps curl from using signals for its timeouts, which do not mix with threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 120L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, hata);
    if (iptal_) {
        // Called about once a second even while the server is silent.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, iptal_);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION,
                         +[](void* p, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
                             // A non-zero answer makes curl_easy_perform give up with an error, so
                             // a stopped send ends as a failure.
                             return static_cast<const std::atomic_bool*>(p)->load() ? 1 : 0;
                         });
    }
    const CURLcode sonuc = curl_easy_perform(curl);
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(curl);
    if (sonuc != CURLE_OK) {
        sonHata_ = QString::fromUtf8(hata[0] ? hata : curl_easy_strerror(sonuc));
        return false;
    }
    return true;
}
