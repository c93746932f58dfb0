#pragma once
#include <QWidget>

class MainContext;
class QComboBox;
class QDateEdit;
class QPushButton;
class QTabWidget;

namespace ui {
class Grid;
class GridGrafik;
}  // namespace ui

// The stock page (tool button "Stok"): "Bugün Giren Ürünler", "En Çok Satan
// Ürünler" and "Marka Satış Analizi" of the selected customer, then the
// sub-pages other parts register under "tabStok" (SayfaKayit::altSayfaEkle).
// Each showing of the page reruns "Bugün Giren Ürünler".
class TtabStok : public QWidget {
    Q_OBJECT
public:
    explicit TtabStok(MainContext* ctx, QWidget* parent = nullptr);

    void altSayfaEkle(QWidget* sayfa, const QString& baslik);

    // ---- handlers
    void btnGetirClick();
    void btnEnCokSatanClick();
    void btnMarkaSatisClick();

    QTabWidget* pgcStok = nullptr;
    QWidget* tabBugunGiren = nullptr;
    QWidget* tabEnCokSatan = nullptr;
    QWidget* tabMarkaSatis = nullptr;
    QDateEdit* dtBaslangic = nullptr;
    QDateEdit* dtBitis = nullptr;
    QPushButton* btnGetir = nullptr;
    ui::Grid* grdBugun = nullptr;
    QPushButton* btnEnCokSatan = nullptr;
    ui::Grid* grdEnCokSatan = nullptr;
    QComboBox* cmbMarkaILK = nullptr;
    QComboBox* cmbMarkaSon = nullptr;
    QPushButton* btnMarkaSatis = nullptr;
    ui::Grid* grdSatisRaporu = nullptr;        // master: brands
    ui::Grid* grdSatisRaporuDetay = nullptr;   // detail level "Stok Bilgileri"
    ui::GridGrafik* grfSatisRaporu = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void detayiSuz();
};
