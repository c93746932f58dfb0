#pragma once
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QSpinBox;

// "Takip Listesine Ekle": puts one product on the selected customer's watch
// list with the quantity wanted.
class TfrmTakipListesiEkle : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTakipListesiEkle(QWidget* parent = nullptr);

    QString fStokKodu;
    QString fStokAdi;

    void FormShow();
    void btnTakibeEkleClick();

    QLineEdit* edtStokKodu = nullptr;
    QLineEdit* edtStokAdi = nullptr;
    QSpinBox* numMiktar = nullptr;
    QPushButton* btnTakibeEkle = nullptr;
    QPushButton* btnIptal = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

// Opens the dialog for a product (the search grid's and the order balances'
// "Takip Listesine Ekle"); nothing without a product code.
void takipListesineEkle(const QString& stokKodu, const QString& stokAdi);
