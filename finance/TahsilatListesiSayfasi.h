#pragma once
#include <QWidget>

class QAction;
class QDateEdit;
class QPushButton;

namespace ui {
class Grid;
}

// "Tahsilat Listesi" on the representative's page: the visits between two
// days with what was collected, "Tahsilat Kaydet" for the selected customer
// and a double click that opens a listed visit.
class TahsilatListesiSayfasi : public QWidget {
    Q_OBJECT
public:
    explicit TahsilatListesiSayfasi(QWidget* parent = nullptr);

    void btnTahsilatGetirClick();
    void btnTahsilatKayitClick();
    void grdUListesiViewDblClick(int dataRow);

    QDateEdit* dtTahsilatBas = nullptr;
    QDateEdit* dtTahsilatBit = nullptr;
    QPushButton* btnTahsilatGetir = nullptr;
    QPushButton* btnTahsilatKayit = nullptr;
    ui::Grid* grdUListesi = nullptr;  // grdUListesiView
    QAction* mmExcel = nullptr;
};

// Opens the visit dialog for a customer and day.
void ziyaretFormuAc(QWidget* parent, const QString& cariKod, const QString& cariIsim, const QDateTime& gun);
