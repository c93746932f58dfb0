#pragma once

// Attaches the transfer to the ERP to the order screens: "Netsis'e Aktar ve
// Yazdır" on the order monitor's popup menu; "Netsis'e Aktar", "Muhasebe
// Onay" and their boxes in the order detail window.
// siparisSayfalariniKaydet() calls it.
void aktarimKaydet();
