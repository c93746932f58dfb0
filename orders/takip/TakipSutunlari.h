#pragma once

namespace ui {
class Grid;
}

// The columns of the order tracking grids.
namespace takip {

// Orders and their lines; the transferred lists carry more columns.
void siparisSutunlari(ui::Grid& g, bool onaylanmis);
void siparisSatirSutunlari(ui::Grid& g, bool onaylanmis);
// "Sipariş Bakiyeleri" (ap_MSiparisBak): status picture with its hint,
// equivalents flag.
void bakiyeSutunlari(ui::Grid& g);
// "Müşteri Sipariş Bakiyeleri" of one product (ap_StokMusteriSiparis).
void stokBakiyeSutunlari(ui::Grid& g);
// "Müşteri bazında sipariş bakiyeleri" (ap_MSiparisBak, all dates).
void cariBakiyeSutunlari(ui::Grid& g);
// The representative's lists (ap_PlsSiparisBakiye, ap_PlsIrsaliye).
void plasiyerBakiyeSutunlari(ui::Grid& g);
void irsaliyeSutunlari(ui::Grid& g);

}  // namespace takip
