#pragma once
#include <QString>
#include <functional>

#include "catalogue/arama/AramaKancalari.h"

namespace ui {
class Grid;
}

// Registers the catalogue's pages (tabArama) and tool buttons with the page
// registry; app/main.cpp calls it before the main window is created.
void katalogSayfalariniKaydet();


// The picture viewer TfrmResim for a product, centred on the main window;
// liste (may be null) is the list its back and forward buttons move through.
// Other subsystems reach it through their hooks (the basket's resimGoster).
void urunResimleriniGoster(const QString& stokKodu, const QString& stokAdi, ui::Grid* liste);
