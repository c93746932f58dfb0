#pragma once
#include <QColor>
#include <QHash>
#include <QIcon>
#include <QString>
#include <QVariant>
#include <array>

#include "core/ui/GridSutun.h"

// What every grid that shows product rows (product list, basket, order
// balances) draws and says about the same codes: stock states, purchase and
// basket history, equivalents, campaigns, notes, factory stock, row colours.
namespace urun {

// ---- pictures (drawn once, small and distinct)
// Stock states "1VAR", "2KRT", "3YOL", "4SU", "5YOK", "3ARA", "3MAL".
const QHash<QString, QIcon>& durumResimleri();
QIcon durumResmi(const QString& kod);
// Purchase/basket history "1", "2", "3", "12", "13", "23", "123".
const QHash<QString, QIcon>& gecmisResimleri();
// Equivalents flag 1/2: two pictures when muadilVarYok, otherwise one picture
// (the second one) for both.
QHash<QString, QIcon> muadilResimleri(bool muadilVarYok);
QIcon muadilResmi(int deger, bool muadilVarYok);
// Campaign kind 1 (net price) and 2 (percentage).
const QHash<QString, QIcon>& kampanyaResimleri();
QIcon kameraResmi();        // the product has a picture
QIcon notResmi();           // an information note exists
QIcon tamamlayiciResmi();   // complementary products exist
QIcon fabrikaResmi();       // factory stock available
QIcon resimBasligi();       // glyph of the picture column's header
QIcon katalogResmi();       // list/catalogue view switch

// ---- hints
// What a customer reads for a stock state; arayinizMetni is the current text
// of the legend label for "3ARA". Unknown codes give an empty text.
QString stokDurumMusteriIpucu(const QString& kod, const QString& arayinizMetni);
QString stokIconIpucu(const QString& kod);
// Product grid: depends on the MuadilVarYok setting.
QString muadilIpucu(int deger, bool muadilVarYok);
// Basket grid: always the detailed texts.
QString sepetMuadilIpucu(int deger);
QString tamamlayiciIpucu(double deger);
QString kampanyaIpucu(int deger);
inline constexpr const char* kStokDurum2Ipucu = "Temin süresi minumum 15 gündür";
// The list-price hint: "İskonto : %..." with the seven rates, then the net and
// VAT-inclusive net prices.
QString fiyatDokumu(const std::array<double, 7>& oranlar, double net, double kdvNet);
// Order approvals (grdv_Kilit, field kilitli): the lock reason unless "H".
QString kilitIpucu(const QVariant& kilitli, const QVariant& kilitSebep);
// A price shown as a hint ("###,##0.00").
QString fiyatIpucu(const QVariant& deger);

// ---- styles
// Stock quantities: greater than 0 green with black text, otherwise (empty
// included) red with white text. A value that is no number counts as empty.
ui::HucreStili miktarStili(const QVariant& deger);

enum class SatirSinifi { Normal, Kampanya, Renk1, Renk2, Renk3 };
// Campaign first, then the colour classes: the last match wins.
SatirSinifi satirSinifi(const QVariant& kampanya, const QVariant& renk1);

// Colours of the shared row styles (set from the settings once they are loaded;
// an invalid colour means the default one).
struct SatirRenkleri {
    QColor kampanya;
    QColor renk1, renk2, renk3;
};
SatirRenkleri& satirRenkleri();
QColor sinifRengi(SatirSinifi s);
ui::HucreStili sinifStili(SatirSinifi s);
// The row style of a product row (fields KAMPANYA and RENK1); a row that
// cannot be read keeps the default style.
ui::HucreStili satirStili(const ui::HucreBaglami& c);

// A number read from a cell value; 0 for empty or non-numeric values.
double sayiDegeri(const QVariant& v);

}  // namespace urun
