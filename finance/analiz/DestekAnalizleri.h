#pragma once
#include <QWidget>

class QPushButton;

namespace ui {
class Grid;
}

// The sales-support page's order-line and stock lists ("Yenile"):
// "Sevke Hazır", "Sevk Edilemeyen" and "Kritik Stok Raporu".
class TtabDestekListesi : public QWidget {
    Q_OBJECT
public:
    enum Tur { SevkeHazir, SevkEdilemeyen, KritikStok };
    explicit TtabDestekListesi(Tur tur, QWidget* parent = nullptr);

    void yenileClick();  // btnSevkHazirClick / btnSevkEdilemeyenClick / btnKritikStokClick
    // "Sevke Hazır": the order merging dialog for the row's customer, then "Yenile".
    void grdSHSLViewDblClick(int satir);

    Tur tur;
    QPushButton* btnYenile = nullptr;
    ui::Grid* grd = nullptr;  // grdSHSL / grdSOSL / grdKritikStok
};
