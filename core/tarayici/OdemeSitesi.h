#pragma once
#include <QString>
#include <QUrl>

namespace tarayici {

// The pages of the dealer's payment and returns sites. Their base addresses
// are settings; the paths and query keys are the sites' own. Each answers an
// invalid QUrl when its base is not an http/https address.

// SanalPosUrl + "Home/IndexNewLite?SiparisOnNo=" + the payment request number.
QUrl sanalPosAdresi(const QString& sanalPosUrl, int odemeNo);

// SanalPOsUrl2 + "sanalpos3?Tutar=0&SabitTutar=false&KullId=..&CariKod=..&SiparisNo=0".
QUrl digerSanalPosAdresi(const QString& sanalPosUrl2, const QString& kullId, const QString& cariKodu);

// IadeUrl + "?iadegirisid=" + the return request number.
QUrl iadeAdresi(const QString& iadeUrl, int iadeNo);

}  // namespace tarayici
