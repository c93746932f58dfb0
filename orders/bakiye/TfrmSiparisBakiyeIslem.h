#pragma once
#include <QDialog>
#include <QList>

#include "orders/bakiye/BakiyeIslem.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace db {
class DataSet;
}

// "Sipariş Bakiye İşlemleri": the customer (or his representative) decides
// for each open balance of the order-balance list whether it is cancelled or
// shipped, with a reason; "Kaydet" records the decisions.
class TfrmSiparisBakiyeIslem : public QDialog {
    Q_OBJECT
public:
    // bakiyeler: the rows of the order-balance list; bakiyeGorunur: whether
    // that list shows its "Bakiye" column.
    TfrmSiparisBakiyeIslem(const db::DataSet& bakiyeler, bool bakiyeGorunur, QWidget* parent = nullptr);

    enum Sutun { Tarih, SiparisNo, StokKodu, StokAdi, UreticiKodu, Marka, Durumu, Bakiye, KalanMiktar, Islem,
                 NetTutar, Aciklama, SutunSayisi };

    // The grid's rows with what the user chose.
    QList<bakiye::BakiyeKarari> kararlar() const;
    // Sets a row's action ("İptal Et", "Sevk Et" or empty) and reason.
    void kararVer(int satir, const QString& islemAdi, const QString& aciklama);
    void lblSonucGuncelle();
    void btnKaydetClick();

    QTableWidget* grdSiparisBakiyeIslemView = nullptr;
    QLabel* lblSonuc = nullptr;
    QPushButton* btnKaydet = nullptr;
    QPushButton* btnIptal = nullptr;

private:
    void doldur(const db::DataSet& bakiyeler);
};
