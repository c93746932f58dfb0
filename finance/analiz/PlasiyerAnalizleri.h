#pragma once
#include <QWidget>

class QComboBox;
class QDateEdit;
class QPushButton;
class QSpinBox;

namespace ui {
class Grid;
class GridGrafik;
}  // namespace ui

// The representative's analyses, sub-pages of tabPlasiyer. The
// representative filter is the user's CariPlasiyerKodu (all representatives
// the user may see when it is empty).

// "Plasiyer Sipariş Analiz": orders (master) and their lines (detail), the
// order totals by day as a line beside them.
class TtabPlsSiparisAnaliz : public QWidget {
    Q_OBJECT
public:
    explicit TtabPlsSiparisAnaliz(QWidget* parent = nullptr);
    void btnPAnalizGetirClick();
    // "Excel'e Aktar": the focused level with every field of its rows.
    void mmPlsSiparisAnalizClick();

    QDateEdit* dtPAnalizIlk = nullptr;
    QDateEdit* dtPAnalizSon = nullptr;
    QPushButton* btnPAnalizGetir = nullptr;
    ui::Grid* grdPSiparis = nullptr;       // master, keyed by siparis_no
    ui::Grid* grdPSiparisDetay = nullptr;  // "Stok Bilgileri"
    ui::GridGrafik* grfPSiparis = nullptr;

private:
    void detayiSuz();
    ui::Grid* sonOdak_ = nullptr;
};

// "Hareketsiz Stok" and "Fiyatı Değişen Ürünler": product reports over a day count.
class TtabGunlukUrunRaporu : public QWidget {
    Q_OBJECT
public:
    enum Tur { Hareketsiz, FiyatiDegisen };
    explicit TtabGunlukUrunRaporu(Tur tur, QWidget* parent = nullptr);
    void getirClick();  // btnHareketsizClick / btnDegisenGetirClick

    Tur tur;
    QSpinBox* numGun = nullptr;  // numGun / spnGUN
    QPushButton* btnGetir = nullptr;
    ui::Grid* grd = nullptr;     // grdHareketsizStok / grdFiyatDegisen
};

// "Plasiyer Prim Hesabı" (the user's own bonus) and, on the sales-support
// page, "Tüm Plasiyer Prim Hesabı" (the bonus of the representative chosen in
// cmbPlsPrim).
class TtabPrimHesabi : public QWidget {
    Q_OBJECT
public:
    explicit TtabPrimHesabi(bool tumPlasiyerler, QWidget* parent = nullptr);
    void getirClick();  // btnPlasiyerPrimClick / btnTumPlsPrimClick
    void ciftTiklandi(int satir);

    bool tum;
    QComboBox* cmbPlsPrim = nullptr;  // the sales-support page's only
    QDateEdit* dtBas = nullptr;
    QDateEdit* dtBit = nullptr;
    QPushButton* btnGetir = nullptr;
    ui::Grid* grd = nullptr;  // grdPlsPrim / grdPrim
};

// "Marka Satış Analizi" of the representative page (cxGrid1) and "Marka
// Satiş Analizi" of the sales-support page (cxGrid4, the representative
// chosen in cmbPlasiyer), sorted bars beside the grid.
class TtabPlsMarkaAnaliz : public QWidget {
    Q_OBJECT
public:
    explicit TtabPlsMarkaAnaliz(bool destek, QWidget* parent = nullptr);
    void getirClick();  // btnMarkaPlasiyerClick / btnMarkaAnalizClick

    bool destek;
    QComboBox* cmbPlasiyer = nullptr;
    QComboBox* cmbIlk = nullptr;  // cmbILK / cmbTarihI
    QComboBox* cmbSon = nullptr;  // cmbSon / cmbTarihII
    QPushButton* btnGetir = nullptr;
    ui::Grid* grd = nullptr;
    ui::GridGrafik* grafik = nullptr;
};

// "Tahsilat ve İade Analizi": returns and collections as shares of sales.
class TtabTahsilatAnalizi : public QWidget {
    Q_OBJECT
public:
    explicit TtabTahsilatAnalizi(QWidget* parent = nullptr);
    void btnTahsilatAnaliziClick();

    QComboBox* cmbPlasiyerIlk = nullptr;
    QComboBox* cmbPlasiyerSon = nullptr;
    QPushButton* btnTahsilatAnalizi = nullptr;
    ui::Grid* grdTahsilatAnalizi = nullptr;
    ui::GridGrafik* grafik = nullptr;
};

// "Arama Sorgulama": the searches of the representative's customers.
class TtabAramaSorgulama : public QWidget {
    Q_OBJECT
public:
    explicit TtabAramaSorgulama(QWidget* parent = nullptr);
    void btnSorguGetirClick();

    QDateEdit* dtSorguBas = nullptr;
    QDateEdit* dtSorguBit = nullptr;
    QPushButton* btnSorguGetir = nullptr;
    ui::Grid* grdAramaStok = nullptr;
};
