/*
 * Builds the address of one document page from the configured base and three key values, giving an
 * empty QUrl when the base fails the strict parse or lacks a host or an http or https scheme.
 */
#include "finance/Adresler.h"

#include <QUrlQuery>

namespace finans {

namespace {

// QUrlQuery leaves "+" as it stands, which servers read as a space.
QString sorguDegeri(const QString& v) {
    QString s = QString::fromLatin1(QUrl::toPercentEncoding(v));
    return s;
}

}  // namespace

QUrl eBelgeAdresi(const QString& taban, const QString& musteriId, const QString& uuid, const QString& tip) {
    QUrl url(taban.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return QUrl();
    // Base paths "/app" and "/app///" both end as "/app/home/index".
    QString yol = url.path();
    while (yol.endsWith(QLatin1Char('/'))) yol.chop(1);
    url.setPath(yol + QStringLiteral("/home/index"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("MusteriId"), sorguDegeri(musteriId));
    q.addQueryItem(QStringLiteral("uuid"), sorguDegeri(uuid));
    q.addQueryItem(QStringLiteral("Tip"), sorguDegeri(tip));
    // Replaces whatever query the base brought along.
    url.setQuery(q);
    url.setFragment(QString());
    return url;
}

}  // namespace finans
