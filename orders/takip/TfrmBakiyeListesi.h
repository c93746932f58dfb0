#pragma once
#include <QDialog>

class QPushButton;

namespace ui {
class Grid;
}

// A read-only list of order balances with "Tamam": the product's balances
// over the customers ("Müşteri Sipariş Bakiyeleri") and the selected
// customer's ("Müşteri bazında sipariş bakiyeleri").
class TfrmBakiyeListesi : public QDialog {
    Q_OBJECT
public:
    enum Tur { StokBazinda, CariBazinda };
    TfrmBakiyeListesi(Tur tur, QWidget* parent = nullptr);

    // Loads the list: the product's balances, or the customer's of all dates.
    void yukle(const QString& kod);

    ui::Grid* grdBakiye = nullptr;
    QPushButton* btnTamam = nullptr;

private:
    Tur tur_;
};

// What the search grid's pop-up opens (nothing for an empty product code).
void stokSiparisBakiyeleriniGoster(const QString& stokKodu);
void cariSiparisBakiyeleriniGoster();
