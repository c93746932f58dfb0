#pragma once
#include <QString>
#include <QUrl>
#include <functional>

namespace finans {

// The electronic document page of the e-document portal: the installation's
// base address, the path "/home/index" and the keys MusteriId, uuid and Tip.
// Values are percent-encoded, so a value cannot add or change a key. An empty
// or unusable base gives an invalid address.
QUrl eBelgeAdresi(const QString& taban, const QString& musteriId, const QString& uuid, const QString& tip);

// Opens an address in the system's default browser. Only http and https
// addresses are opened; the answer says whether one was handed over.
bool adresAc(const QUrl& adres);

// What opens an address (the desktop's browser by default); replaceable.
using AdresAcici = std::function<bool(const QUrl&)>;
AdresAcici& adresAcici();

}  // namespace finans
