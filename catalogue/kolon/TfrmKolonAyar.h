#pragma once
#include <QDialog>
#include <QHash>
#include <QString>
#include <functional>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;

namespace db {
class Connection;
}

// "Ayarlar": which columns the user's product grids show, and the caption of
// the customer-price column. A column the dealer locked (value 2) is not
// offered and keeps its 2.
class TfrmKolonAyar : public QDialog {
    Q_OBJECT
public:
    // plasiyer: the row is the representative's (tb_plasiyer by login code),
    // otherwise the customer's (tb_carisabit by customer code).
    TfrmKolonAyar(db::Connection& c, bool plasiyer, const QString& kod, QWidget* parent = nullptr);

    // One row: object name, caption, column of the user's row.
    struct Satir {
        const char* ad;
        const char* baslik;
        const char* alan;
    };
    static const QList<Satir>& satirlar();

    QLineEdit* edtBaslik = nullptr;
    QDoubleSpinBox* numCarpan = nullptr;
    QDoubleSpinBox* numIskCarpan = nullptr;

    void FormShow();
    void btnKaydetClick();
    // The value a row will write (0, 1 or 2).
    int deger(const QString& alan) const { return degerler_.value(alan.toLower(), 2); }
    QCheckBox* kutu(const QString& satirAdi) const;

    // Runs after a save (GetGridValues of the product grid).
    std::function<void()> kaydedildi;

protected:
    void showEvent(QShowEvent* e) override;

private:
    db::Connection& c_;
    bool plasiyer_;
    QString kod_;
    QHash<QString, int> degerler_;  // column (lower case) -> value
    QHash<QString, QCheckBox*> kutular_;  // column (lower case) -> its row
    bool gosterildi_ = false;
};
