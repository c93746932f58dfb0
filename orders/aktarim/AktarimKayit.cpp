/*
 * Attaches the ERP transfer to order detail windows and to sales-support pages that have a
 * siparisOnay part.
 */
#include "orders/aktarim/AktarimKayit.h"

#include "orders/aktarim/DetayAktarimParcasi.h"
#include "orders/aktarim/MonitorAktarimParcasi.h"
#include "orders/satisdestek/SatisDestekUzantilari.h"
#include "orders/satisdestek/TtabSatisDestek.h"
#include "orders/siparisdetay/TFrmSiparisDetay.h"

void aktarimKaydet() {
    // A second call would append the extensions again and give every detail window duplicate
    // controls.
    static bool kayitli = false;
    if (kayitli) return;
    kayitli = true;
    TFrmSiparisDetay::uzantilar().append([](TFrmSiparisDetay& pencere) { new DetayAktarimParcasi(pencere); });
    satisdestek::uzantiEkle([](TtabSatisDestek& sayfa, MainContext&) {
        if (sayfa.siparisOnay()) new MonitorAktarimParcasi(*sayfa.siparisOnay());
    });
}
