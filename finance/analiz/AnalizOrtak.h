#pragma once
#include <QDate>
#include <QString>
#include <functional>

class QComboBox;
class QDateEdit;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QSpinBox;
class QWidget;

namespace ui {
class Grid;
class GridGrafik;
struct GrafikTanimi;
}  // namespace ui

// The building blocks the analysis pages share: filter boxes with their
// defaults, grids with the program's formats, the "Excel'e Aktar" items and
// the product reports' double clicks.
namespace analiz {

inline const QString kPara = QStringLiteral(",0.00;-,0.00");
inline const QString kMiktar = QStringLiteral(",0.;-,0.");

// A sub-page with a filter row on top and the rest below; filtre() is the row.
class ListeSayfasi {
public:
    ListeSayfasi(const char* ad, QWidget* parent);
    explicit ListeSayfasi(QWidget* mevcut);  // lays out a page that exists
    QWidget* sayfa;
    QHBoxLayout* filtre;
    void ekle(QWidget* w, int esneme = 1);  // below the filter row
    QPushButton* dugme(const char* ad, const QString& baslik = QStringLiteral("Getir"));
    QDateEdit* tarih(const char* ad, const QString& etiket, const QDate& deger);
    QComboBox* ay(const char* ad, const QString& etiket, int deger);
    QSpinBox* gun(const char* ad, const QString& etiket, int deger);
    void etiket(const QString& metin);
};

int ayDegeri(const QComboBox* c);

ui::Grid* grid(const char* viewAdi, QWidget* parent);
// Columns named <view name><field>.
void metin(ui::Grid& g, const QString& alan, const QString& baslik, int genislik = 100);
void sayi(ui::Grid& g, const QString& alan, const QString& baslik, const QString& bicim, int genislik = 90);
void tarihSutunu(ui::Grid& g, const QString& alan, const QString& baslik, int genislik = 90);
// "Resim" (camera when IMG is "1"), "Muadil", "Stok Durum" as the product grid shows them.
void resimSutunu(ui::Grid& g);
void muadilSutunu(ui::Grid& g);
void durumSutunu(ui::Grid& g, const QString& alan = QStringLiteral("stok_durum"));

// The grid's pop-up item "Excel'e Aktar" exporting hedef (default: the grid).
void excelEkle(ui::Grid* g, const char* ad, ui::Grid* hedef = nullptr);

// The product reports' double click and Enter: the first column opens the
// pictures when IMG is "1", the equivalents column (when muadilAcar) the
// equivalents window, any other column and Enter the add-to-basket dialog.
void urunTiklamalari(ui::Grid* g, bool muadilAcar);

// The bonus columns of "Plasiyer Prim Hesabı" and "Tüm Plasiyer Prim
// Hesabı" with their footer sums.
void primSutunlari(ui::Grid& g);

// The brand master (marka, satis_tutari) with its chart of sorted bars.
ui::GridGrafik* markaGrafigi(ui::Grid* g, QWidget* parent);

// Runs is() under the wait window.
void beklet(const std::function<void()>& is);

// A user is logged in (the buttons marked so do nothing before).
bool oturumVar();

}  // namespace analiz
