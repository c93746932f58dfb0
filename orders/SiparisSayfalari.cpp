/*
 * Registers the basket and sales-support pages as factories, then runs the registrations of the
 * other order subsystems. No page is built here; a factory creates its widget when it is called.
 */
#include "orders/SiparisSayfalari.h"

#include "core/main/SayfaAdlari.h"
#include "core/MainContext.h"
#include "core/main/SayfaKayit.h"
#include "orders/aktarim/AktarimKayit.h"
#include "orders/BakiyeKayit.h"
#include "orders/satisdestek/KayitliAltSayfalar.h"
#include "orders/satisdestek/TtabSatisDestek.h"
#include "orders/sepet/TtabSepet.h"
#include "orders/sepeteekle/SiparisEkle.h"
#include "orders/siparis/SiparisGonder.h"
#include "orders/siparisdetay/SiparisDetayKayit.h"
#include "orders/takip/TtabSiparis.h"

void siparisSayfalariniKaydet() {
    sayfaKaydet({adlar::tabSepet, [](MainContext& ctx, QWidget* parent) -> QWidget* {
                     auto* sayfa = new TtabSepet(parent);
                     sayfa->baglamaBagla(ctx);
                     // The hook is static, so it is shared by all basket pages and set again
                     // whenever one is built. It keeps a reference to ctx, which must outlive it.
                     TtabSepet::siparisGonder() = [&ctx](TtabSepet& s) { siparis::actHemenSiparisExecute(s, &ctx); };
                     return sayfa;
                 }});
    sayfaKaydet({adlar::tabSatisDestek, [](MainContext& ctx, QWidget* parent) -> QWidget* {
                     return new TtabSatisDestek(&ctx, parent);
                 }});
    siparisTakipKaydet();
    siparisDetayKaydet();
    bakiyeKaydet();
    aktarimKaydet();
    satisdestek::kayitliAltSayfalariEkle();
}
