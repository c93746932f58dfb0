/*
 * Checks and builds the web addresses the browser may open. Both builders pass their base text
 * through the same check, so a base that is not an absolute http or https address gives an invalid
 * QUrl instead of a half-built one. Both percent-encode the keys as well as the values and drop
 * the base's fragment.
 */
#include "core/tarayici/WebAdresi.h"

namespace tarayici {

namespace {

// A percent-encoded query part: "&", "=", "+" and "#" of a value stay data.
QString kodlanmis(const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); }

QString sorguMetni(const Sorgu& sorgu) {
    QStringList parcalar;
    for (const auto& [anahtar, deger] : sorgu) parcalar << kodlanmis(anahtar) + QLatin1Char('=') + kodlanmis(deger);
    return parcalar.join(QLatin1Char('&'));
}

}  // namespace

bool webAdresiMi(const QUrl& adres) {
    if (!adres.isValid() || adres.isRelative() || adres.host().isEmpty()) return false;
    const QString sema = adres.scheme().toLower();
    return sema == QLatin1String("http") || sema == QLatin1String("https");
}

QUrl tabanAdresi(const QString& ayar) {
    const QUrl u(ayar.trimmed(), QUrl::StrictMode);
    return webAdresiMi(u) ? u : QUrl();
}

QUrl altAdres(const QString& taban, const QString& yol, const Sorgu& sorgu) {
    QUrl u = tabanAdresi(taban);
    if (!u.isValid()) return {};
    QString klasor = u.path();
    if (!klasor.endsWith(QLatin1Char('/'))) klasor += QLatin1Char('/');
    QString alt = yol;
    while (alt.startsWith(QLatin1Char('/'))) alt.remove(0, 1);
    u.setPath(klasor + alt);
    // A null string removes the query altogether, so one that came with the base is dropped even
    // when no keys are given.
    u.setQuery(sorgu.isEmpty() ? QString() : sorguMetni(sorgu), QUrl::StrictMode);
    u.setFragment(QString());
    return u;
}

QUrl sorguluAdres(const QString& taban, const Sorgu& sorgu) {
    QUrl u = tabanAdresi(taban);
    if (!u.isValid()) return {};
    if (!sorgu.isEmpty()) {
        // Read still encoded, so a %26 inside an existing value does not become a separator when
        // the text is set again.
        const QString eski = u.query(QUrl::FullyEncoded);
        u.setQuery(eski.isEmpty() ? sorguMetni(sorgu) : eski + QLatin1Char('&') + sorguMetni(sorgu), QUrl::StrictMode);
    }
    u.setFragment(QString());
    return u;
}

}  // namespace tarayici
