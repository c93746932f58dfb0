#pragma once
#include <QDialog>
#include <QString>
#include <QVariantList>

#include "core/db/DataSet.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace db {
class Connection;
}
namespace ui {
class Grid;
}

// What both stock-movement windows share: the product, the year choice, the
// previous code and the movement list with its detail window.
class TStokHareketTemel : public QDialog {
    Q_OBJECT
public:
    TStokHareketTemel(db::Connection& c, bool tumu, QWidget* parent);

    QString fStokKodu;
    QString fStokAdi;
    bool fGercekKod = true;  // list by the product code; false: by its previous code

    QLineEdit* edtStokKod = nullptr;
    QLineEdit* edtStokIsim = nullptr;
    QComboBox* cmbYil = nullptr;
    QLineEdit* edtOnceki = nullptr;
    QPushButton* btnOnceki = nullptr;
    QPushButton* btnTamam = nullptr;
    ui::Grid* grdHareket = nullptr;

    virtual void FormShow() = 0;
    void YilVeOncekiKodYukle();
    virtual void HareketleriGetir() = 0;
    void btnOncekiClick();
    // Detail of the focused movement (representatives only, list with rows).
    void hareketDetayi();

protected:
    void showEvent(QShowEvent* e) override;
    QString kullanilanKod() const;
    QVariant plasiyerKodu() const;
    QVariant seciliYil() const;
    QWidget* ustAlan = nullptr;  // where each window puts its own boxes
    db::Connection& c_;
    bool gosterildi_ = false;
};

// "Cari Bazda Stok Hareket": the movements of the selected customer (and the
// accounts sharing its group).
class TfrmStokHareket : public TStokHareketTemel {
    Q_OBJECT
public:
    TfrmStokHareket(db::Connection& c, QWidget* parent = nullptr);
    QComboBox* cmbCariKod = nullptr;
    QLineEdit* edtCariIsim = nullptr;
    void FormShow() override;
    void CariKodlariniYukle();
    void HareketleriGetir() override;
};

// "Stok Hareket": every movement of the product (sales representatives).
class TfrmTumStokHareket : public TStokHareketTemel {
    Q_OBJECT
public:
    TfrmTumStokHareket(db::Connection& c, QWidget* parent = nullptr);
    void FormShow() override;
    void HareketleriGetir() override;
};

// "Stok Hareket Detay": one movement row, read-only.
class TFrmStokHareketDetay : public QDialog {
    Q_OBJECT
public:
    TFrmStokHareketDetay(const db::DataSet& hareketler, int satir, QWidget* parent = nullptr);
    QString kutuMetni(const QString& alan) const;
};
