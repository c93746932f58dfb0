/*
 * Registers one extension that asks the page registry for sub-pages only when it runs, so pages
 * registered after this call but before the page is built still appear.
 */
#include "orders/satisdestek/KayitliAltSayfalar.h"

#include "core/main/SayfaKayit.h"
#include "orders/satisdestek/SatisDestekUzantilari.h"
#include "orders/satisdestek/TtabSatisDestek.h"

namespace satisdestek {

void kayitliAltSayfalariEkle() {
    uzantiEkle([](TtabSatisDestek& s, MainContext& ctx) {
        for (const AltSayfaTanimi& a : SayfaKayit::ortak().altSayfalar(s.objectName()))
            if (a.olustur)
                if (QWidget* w = a.olustur(ctx, &s)) s.altSayfaEkle(w, a.baslik);
    });
}

}  // namespace satisdestek
