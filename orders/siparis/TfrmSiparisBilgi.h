#pragma once
#include <QDialog>
#include <QList>

#include "orders/siparis/SiparisIslem.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The shipping details asked before an order is written ("Sipariş Bilgi"):
// the balance-tracking choice and the shipping method.
class TfrmSiparisBilgi : public QDialog {
    Q_OBJECT
public:
    // sevkTipleri: the rows of ap_CariSepetSevkTipiGetir (first = prompt row);
    // bakiyeTakibi: the setting BakiyeTakibi.
    TfrmSiparisBilgi(const QList<siparis::SevkTipi>& sevkTipleri, bool bakiyeTakibi, QWidget* parent = nullptr);

    void btnTamamClick();
    void cmbSevkTipiChange(int index);

    // Results: the shipping method (the box's text) and the balance-tracking
    // value ("BVAR"/"BYOK"; empty when the setting is off).
    QString sevkFirma() const;
    QString sevkTipi() const;

    QGroupBox* grpBakiyeTakibi = nullptr;
    QComboBox* cmbBakiyeTakibi = nullptr;
    QGroupBox* grpSevkiyatSekli = nullptr;
    QComboBox* cmbSevkTipi = nullptr;
    QLineEdit* edtSonSiparis = nullptr;
    QPlainTextEdit* memAciklama = nullptr;
    QPushButton* btnTamam = nullptr;
    QPushButton* btnIptal = nullptr;

private:
    QList<siparis::SevkTipi> tipler_;
    bool bakiyeTakibi_;
};
