#pragma once
#include <QUrl>
#include <functional>

namespace tarayici {

// What hands an address to the system's default browser (the desktop's
// "open"); tests and other platforms replace it.
using AdresAcici = std::function<bool(const QUrl&)>;
AdresAcici& adresAcici();

// Opens an http/https address in the system browser; false when the address
// is not a web address (nothing is started) or the browser could not be
// started.
bool sistemdeAc(const QUrl& adres);

}  // namespace tarayici
