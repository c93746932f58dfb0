#pragma once

// Registers the finance page tabFinans and the tool button btnFinans with the
// main window's page registry. The page installs hesapTemizle (clear the
// account statement) in the main context, applies the settings switches when
// they are loaded and opens the customer information on actMusteriBilgileri.
void finansSayfalariniKaydet();
