#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace db {
class Connection;
}

// The lock dialog of an order: "Sipariş Kilitle" for a free order, "Sipariş
// Kilit Aç" for a locked one. The password is never shown: the box is a
// password box and what is stored is its digest.
class TfrmSiparisKilit : public QDialog {
    Q_OBJECT
public:
    TfrmSiparisKilit(db::Connection& baglanti, int siparisNo, QWidget* parent = nullptr);

    bool kilitli() const { return kilitli_; }
    void btnTamamClick();

    QLineEdit* edtSiparisNo = nullptr;
    QLineEdit* edtSifre = nullptr;
    QLineEdit* edtKilitSebebi = nullptr;
    QPushButton* btnTamam = nullptr;
    QPushButton* btnIptal = nullptr;

private:
    db::Connection& baglanti_;
    int siparisNo_;
    bool kilitli_ = false;
};

// "Kilitle / Aç" on the monitor: the dialog for the order; true when it
// changed the lock (the list is to be reloaded).
bool siparisKilitDialogu(db::Connection& baglanti, int siparisNo, QWidget* parent);
