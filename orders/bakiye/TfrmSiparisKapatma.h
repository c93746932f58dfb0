#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace ui {
class Grid;
}

// "Sipariş Kapatma": lists open ERP order lines by order number or customer
// (optionally only those with an active cancel operation) and closes the
// selected ones in the ERP.
class TfrmSiparisKapatma : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSiparisKapatma(QWidget* parent = nullptr);

    // Leaving the boxes: false sends the focus back.
    bool edtBelgeNoExit();
    bool edtCariKoduExit();
    void btnSiparisRehberClick();
    void btnCariRehberClick();
    void btnStokGetirClick();
    void btnKapatClick();
    // Opened from a cancel operation: the check box ticked, the customer
    // filled in and its lines fetched.
    void islemdenAc(const QString& cariKodu);
    bool listeAcik() const { return listeAcik_; }

    QLineEdit* edtBelgeNo = nullptr;
    QPushButton* btnSiparisRehber = nullptr;
    QLineEdit* edtCariKodu = nullptr;
    QPushButton* btnCariRehber = nullptr;
    QLineEdit* edtMarka = nullptr;  // brand form only
    QPushButton* btnMarkaRehber = nullptr;
    QComboBox* cmbSubeKodu = nullptr;
    QCheckBox* chkSiparisBakiyeIslem = nullptr;
    QPushButton* btnStokGetir = nullptr;
    ui::Grid* grdStok = nullptr;
    QPushButton* btnKapat = nullptr;
    QPushButton* btnCikis = nullptr;

protected:
    // markaFormu: the brand closing dialog's layout.
    TfrmSiparisKapatma(bool markaFormu, QWidget* parent);
    void listeyiKapat();
    bool marka_ = false;

private:
    void kur();
    bool listeAcik_ = false;
};

// "Sipariş Kapatma" by brand ("Marka Bazında Sipariş Kapatma").
class TfrmMarkaSiparisKapatma : public TfrmSiparisKapatma {
    Q_OBJECT
public:
    explicit TfrmMarkaSiparisKapatma(QWidget* parent = nullptr);
    bool edtMarkaExit();
    void btnMarkaRehberClick();
};
