#pragma once
#include <QDialog>
#include <QString>

class QAction;
class QMenu;
class QPushButton;
class QTableWidget;

namespace db {
class Connection;
}

// "Muadil": the products of one equivalence group with the selected
// customer's prices and stock; the row's button hands the product to the
// add-to-basket request of the main window.
class TfrmMuadilSiparis : public QDialog {
    Q_OBJECT
public:
    enum Sutun {
        kResim, kStokKodu, kStokAdi, kMarka, kOrjinalKodu, kMinSip, kKoliAdet, kAlimSepet,
        kStokDurum, kDurum1, kDurum2, kBakiye, kBakiye1, kBakiye2, kNetMaliyet, kKdvNetMaliyet,
        kMiktar, kEkle, kSutunSayisi
    };

    explicit TfrmMuadilSiparis(db::Connection& c, QWidget* parent = nullptr);

    // Set by the caller before FormShow.
    QString fMuadilID;
    bool fStokDurumVisible = true, fStokDurum1Visible = true, fStokDurum2Visible = true;
    bool fStokBakiyeVisible = true, fStokBakiye1Visible = true, fStokBakiye2Visible = true;
    bool fKoliAdetVisible = true;
    QString fStokBakiyeCaption = QStringLiteral("Bakiye");
    QString fStokBakiye1Caption = QStringLiteral("Bakiye 1");
    QString fStokBakiye2Caption = QStringLiteral("Bakiye 2");

    // Lists the group (ap_MuadilStok) and applies the column fields.
    void FormShow();
    // The row's button: quantity checks, then the add-to-basket request.
    void sepeteEkle(int satir);
    // Double click on a cell ("Resim" with a picture opens the viewer).
    void grdMuadilViewCellDblClick(int satir, int sutun);

    // The pop-up items for a row: the product's movements ("Stok Hareket",
    // representatives only) and the customer's ("Cari Bazda Stok Hareket").
    void mmStokHareketClick(int satir);
    void mmCariBazdaStokHareketClick(int satir);

    QTableWidget* grdMuadilView = nullptr;
    QMenu* pmMuadil = nullptr;
    QAction* mmStokHareket = nullptr;
    QAction* mmCariBazdaStokHareket = nullptr;
    QPushButton* btnKapat = nullptr;

private:
    void miktaraOdaklan(int satir);
    db::Connection& c_;
};
