/*
 * Answers whether a web address or a TCP port can be reached, checks typed web addresses and gives
 * the running program's version. UrlKontrol and PortKontrol block their caller until there is an
 * answer or the time is up; webAdresi only examines text and opens no connection. UrlKontrol waits
 * in a local event loop, so timers and other non-input events still run during the call and can
 * re-enter the caller's code.
 */
#include "core/util/Ag.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#ifndef SIPARIS_VERSION
// Without a version from the build, DosyaVersiyonu gives an empty text for the program itself too.
#define SIPARIS_VERSION ""
#endif

namespace {

// The system's proxies, but never for the loopback host: a local service
// is reached directly whatever the environment says.
class SistemProxy : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        const QString host = query.peerHostName();
        const QHostAddress addr(host);
        if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
            (!addr.isNull() && addr.isLoopback()))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

}  // namespace

QString DosyaVersiyonu(const QString& fileName) {
    const QFileInfo file(fileName);
    if (!file.exists()) return QString();
    if (QCoreApplication::instance()) {
        const QFileInfo self(QCoreApplication::applicationFilePath());
        // Canonical paths are compared so that a relative path or a symbolic link to the running
        // program still matches.
        if (file.canonicalFilePath() == self.canonicalFilePath())
            return QStringLiteral(SIPARIS_VERSION);
    }
    return QString();
}

bool UrlKontrol(const QString& address, int timeoutMs) {
    QString text = address.trimmed();
    const QString lower = text.toLower();
    if (!lower.contains(QLatin1String("https://")) && !lower.contains(QLatin1String("http://")))
        text.prepend(QLatin1String("http://"));
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty()) return false;

    QNetworkAccessManager manager;
    manager.setProxyFactory(new SistemProxy);  // the manager owns it
    manager.setCache(nullptr);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("InetURL:/1.0"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    // This limit belongs to the transfer. The guard timer below ends the wait 500 ms later, at
    // 10500 ms for the default, in case the reply has not finished by then.
    request.setTransferTimeout(timeoutMs);

    QNetworkReply* reply = manager.get(request);
    int status = 0;
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    // Only the status line matters: stop as soon as the headers are in.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (code.isValid()) {
            status = code.toInt();
            loop.quit();
        }
    });
    // A failure before any header, such as a refused connection, ends the wait here with status
    // still 0.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(timeoutMs + 500);
    // A reply that has already finished would not signal again, and the loop would then sit until
    // the guard fires.
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (status == 0) {
        const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (code.isValid()) status = code.toInt();
    }
    // The body is not needed, so the transfer is cut off. Direct deletion is possible because the
    // loop has returned and no slot of the reply is running.
    reply->abort();
    delete reply;
    return status == 200 || status == 302;
}

bool PortKontrol(const QString& host, int port, int timeoutMs) {
    // The range must be checked before the cast to quint16, which would wrap 65616 to port 80.
    if (host.trimmed().isEmpty() || port <= 0 || port > 65535) return false;
    QTcpSocket socket;
    // The test concerns the host itself, so no proxy may stand in between.
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(host.trimmed(), quint16(port));
    const bool ok = socket.waitForConnected(timeoutMs);
    socket.abort();
    return ok;
}

QUrl webAdresi(const QString& metin) {
    QString t = metin.trimmed();
    if (t.isEmpty()) return {};
    // Only a text that names no scheme at all gets http in front; "file:",
    // "javascript:" and the like stay what they are and are refused below.
    // "host:8080" is a port, not a scheme.
    static const QRegularExpression kSema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?!\\d)"));
    if (!kSema.match(t).hasMatch()) t.prepend(QStringLiteral("http://"));
    // Strict parsing rejects malformed text where UrlKontrol's tolerant mode would try to repair
    // it.
    const QUrl u(t, QUrl::StrictMode);
    if (!u.isValid() || u.host().isEmpty()) return {};
    if (u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https")) return {};
    return u;
}
