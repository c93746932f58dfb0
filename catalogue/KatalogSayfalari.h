#pragma once
#include <QString>
#include <functional>

namespace ui {
class Grid;
}

// Registers the catalogue's pages (tabArama) and tool buttons with the page
// registry; app/main.cpp calls it before the main window is created.
void katalogSayfalariniKaydet();

// Product operations of the search page that other features answer (the
// equivalents and complementary lists, the watch list, the order balances,
// the spreadsheet export). A function left empty makes its pop-up item or
// double click do nothing.
struct KatalogKancalari {
    // Equivalents of the product (muadil_kod = its equivalence group).
    std::function<void(const QString& stokKodu, const QString& muadilKod)> muadilleriGoster;
    std::function<void(const QString& stokKodu)> tamamlayicilariGoster;
    std::function<void(const QString& stokKodu)> takipListesineEkle;
    std::function<void(const QString& stokKodu)> stokBazindaSiparisBakiyeleri;
    std::function<void(const QString& stokKodu)> cariBazindaSiparisBakiyeleri;
    std::function<void(ui::Grid& grid)> exceleAktar;
};
KatalogKancalari& katalogKancalari();

// The picture viewer TfrmResim for a product, centred on the main window;
// liste (may be null) is the list its back and forward buttons move through.
// Other subsystems reach it through their hooks (the basket's resimGoster).
void urunResimleriniGoster(const QString& stokKodu, const QString& stokAdi, ui::Grid* liste);
