#pragma once
#include <QString>
#include <functional>

namespace ui {
class Grid;
}

// Product operations of the search page that other features answer (the
// equivalents and complementary lists, the watch list, the order balances,
// the spreadsheet export). A function left empty makes its pop-up item or
// double click do nothing.
struct KatalogKancalari {
    // Equivalents of the product (muadil_kod = its equivalence group).
    std::function<void(const QString& stokKodu, const QString& muadilKod)> muadilleriGoster;
    std::function<void(const QString& stokKodu)> tamamlayicilariGoster;
    std::function<void(const QString& stokKodu, const QString& stokAdi)> takipListesineEkle;
    std::function<void(const QString& stokKodu)> stokBazindaSiparisBakiyeleri;
    std::function<void(const QString& stokKodu)> cariBazindaSiparisBakiyeleri;
    std::function<void(ui::Grid& grid)> exceleAktar;
};
KatalogKancalari& katalogKancalari();
