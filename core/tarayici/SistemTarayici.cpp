/*
 * Passes web addresses to a replaceable opener.
 */
#include "core/tarayici/SistemTarayici.h"

#include <QDesktopServices>

#include "core/tarayici/WebAdresi.h"

namespace tarayici {

AdresAcici& adresAcici() {
    static AdresAcici a = [](const QUrl& u) { return QDesktopServices::openUrl(u); };
    return a;
}

bool sistemdeAc(const QUrl& adres) {
    if (!webAdresiMi(adres)) return false;
    // An emptied opener yields false; calling an empty std::function would throw.
    return adresAcici() ? adresAcici()(adres) : false;
}

}  // namespace tarayici
