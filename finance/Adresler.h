#pragma once
#include <QString>
#include <QUrl>

namespace finans {

// The electronic document page of the e-document portal: the installation's
// base address, the path "/home/index" and the keys MusteriId, uuid and Tip.
// Values are percent-encoded, so a value cannot add or change a key. An empty
// or unusable base gives an invalid address.
QUrl eBelgeAdresi(const QString& taban, const QString& musteriId, const QString& uuid, const QString& tip);

}  // namespace finans
