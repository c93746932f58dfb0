#pragma once
#include <QDialog>
#include <array>

#include "core/db/DataSet.h"
#include "orders/siparisdetay/SiparisIslem.h"

class QLineEdit;
class QPushButton;

namespace db {
class Connection;
}

// "Stok Güncelleme": quantity and the six discounts of one order line. It
// keeps the values it showed; "Güncelle" writes only when the stored line
// still has them (another user's change is loaded instead of overwritten).
class TfrmSepetStokGuncel : public QDialog {
    Q_OBJECT
public:
    TfrmSepetStokGuncel(db::Connection& baglanti, int siparisNo, const db::DataSet& satirlar, int satir,
                        QWidget* parent = nullptr);

    void btnGuncelleClick();

    QLineEdit* edtStokKodu = nullptr;
    QLineEdit* edtStokAdi = nullptr;
    QLineEdit* numBrutFiyat = nullptr;
    QLineEdit* numStokBakiye = nullptr;
    QLineEdit* numKoliAdedi = nullptr;
    QLineEdit* numMiktar = nullptr;
    std::array<QLineEdit*, 6> numIsk{};
    QPushButton* btnGuncelle = nullptr;
    QPushButton* btnIptal = nullptr;

private:
    void degerleriGoster(const siparisdetay::SatirDegerleri& d);

    db::Connection& baglanti_;
    int siparisNo_;
    qint64 inckeyno_ = 0;
    double minimum_ = 1;
    siparisdetay::SatirDegerleri okunan_;
};
