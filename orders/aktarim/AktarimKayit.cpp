#include "orders/aktarim/AktarimKayit.h"

#include "orders/aktarim/DetayAktarimParcasi.h"
#include "orders/siparisdetay/TFrmSiparisDetay.h"

void aktarimKaydet() {
    auto& u = TFrmSiparisDetay::uzantilar();
    static bool kayitli = false;
    if (kayitli) return;
    kayitli = true;
    u.append([](TFrmSiparisDetay& pencere) { new DetayAktarimParcasi(pencere); });
}
