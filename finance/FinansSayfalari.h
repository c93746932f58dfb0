#pragma once

// Registers the finance page tabFinans and the tool button btnFinans with the
// main window's page registry. The page installs hesapTemizle (clear the
// account statement) in the main context, applies the settings switches when
// they are loaded and opens the customer information on actMusteriBilgileri.
// It also answers the due-date warnings and the ageing report, and adds the
// regional ageing list and the visit list to the representative's page.
void finansSayfalariniKaydet();

class QString;

// Prints the account statement of any customer (the regional ageing list
// asks for it with a row's customer code). No movements: nothing is shown.
void CariHesapYazdir(const QString& cariKod);
