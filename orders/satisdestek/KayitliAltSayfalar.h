#pragma once

// Sub-pages of the sales-support page that other subsystems register in the
// page registry (SayfaKayit::altSayfaEkle under "tabSatisDestek"): they
// cannot reach the page's own extension list. Registered after this
// subsystem's extensions, so their tabs follow the order pages.
namespace satisdestek {
void kayitliAltSayfalariEkle();
}
