#pragma once
#include <QDialog>
#include <QHash>

#include "core/db/DataSet.h"

class QPushButton;
namespace ui {
class Grid;
}

// "Takip Listesi Gelenler": the watched products that have come into stock.
// The customer ticks the ones he wants ("Onay", saved as soon as it
// changes, so a tick stays for the next check) and "Sepete Ekle" moves the
// ticked ones into his basket.
class TfrmTakipListesi : public QDialog {
    Q_OBJECT
public:
    // gelenler: the arrivals query's rows (takiplistesi::gelenler).
    explicit TfrmTakipListesi(db::DataSet gelenler, QWidget* parent = nullptr);

    void btnSepeteEkleClick();
    // Writes the ticks changed since the last write.
    void onaylariKaydet();

    ui::Grid* grdTakip = nullptr;  // grdTakipView
    QPushButton* btnSepeteEkle = nullptr;
    QPushButton* btnVazgec = nullptr;

private:
    QHash<qint64, bool> kayitli_;  // tick per key as the database holds it
};

// The arrival check ("Takip Listesi Denetle" and tmrTakipListesi's tick):
// the arrivals of the selected customer, shown when there are any.
// Answers whether the dialog was shown. Errors reach the caller.
bool takipListesiDenetle();
