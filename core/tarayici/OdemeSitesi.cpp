/*
 * Builds the addresses of the payment and returns pages from a configured base and the request's
 * own values; the shared helpers join the parts.
 */
#include "core/tarayici/OdemeSitesi.h"

#include "core/tarayici/WebAdresi.h"

namespace tarayici {

QUrl sanalPosAdresi(const QString& sanalPosUrl, int odemeNo) {
    return altAdres(sanalPosUrl, QStringLiteral("Home/IndexNewLite"),
                    {{QStringLiteral("SiparisOnNo"), QString::number(odemeNo)}});
}

// Only KullId and CariKod vary; the other three keys are sent with fixed values.
QUrl digerSanalPosAdresi(const QString& sanalPosUrl2, const QString& kullId, const QString& cariKodu) {
    return altAdres(sanalPosUrl2, QStringLiteral("sanalpos3"),
                    {{QStringLiteral("Tutar"), QStringLiteral("0")},
                     {QStringLiteral("SabitTutar"), QStringLiteral("false")},
                     {QStringLiteral("KullId"), kullId},
                     {QStringLiteral("CariKod"), cariKodu},
                     {QStringLiteral("SiparisNo"), QStringLiteral("0")}});
}

// Adds no path: number 42 just appends iadegirisid=42 to the base.
QUrl iadeAdresi(const QString& iadeUrl, int iadeNo) {
    return sorguluAdres(iadeUrl, {{QStringLiteral("iadegirisid"), QString::number(iadeNo)}});
}

}  // namespace tarayici
