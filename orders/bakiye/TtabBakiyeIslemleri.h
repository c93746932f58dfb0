#pragma once
#include <QWidget>

class QMenu;
class QPushButton;
class QVBoxLayout;

namespace ui {
class Grid;
}

// Sub-page "Sipariş Bakiye İşlemleri" of the sales-support page: the active
// balance decisions; a double-click carries one out (closing for a cancel,
// the merging dialog for a shipment), "İşlemleri Kapat" closes the list.
class TtabBakiyeIslemleri : public QWidget {
    Q_OBJECT
public:
    explicit TtabBakiyeIslemleri(QWidget* parent = nullptr);

    void btnYenileClick();
    void grdBakiyeIslemViewCellDblClick(int dataRow);
    void btnIslemleriKapatClick();

    ui::Grid* grdBakiyeIslem = nullptr;  // grdBakiyeIslemView
    QPushButton* btnYenile = nullptr;
    QPushButton* btnIslemleriKapat = nullptr;
    QMenu* ppBakiyeIslem = nullptr;
};

// Sub-page "İşlemler" of the sales-support page: the closing dialogs, the
// order merging and the maintenance windows of the catalogue.
class TtabIslemler : public QWidget {
    Q_OBJECT
public:
    explicit TtabIslemler(QWidget* parent = nullptr);
    // A part of another subsystem, shown beside the buttons under its caption.
    void bolumEkle(QWidget* bolum, const QString& baslik);

    QPushButton* btnSiparisKapatma = nullptr;
    QPushButton* btnMarkaSiparisKapatma = nullptr;
    QPushButton* btnSiparisIrsaliye = nullptr;
    QPushButton* btnMuadil = nullptr;
    QPushButton* btnTamamlayici = nullptr;
    QPushButton* btnRobot = nullptr;  // "Robot Kelime Kayıtları"

private:
    QVBoxLayout* bolumler_ = nullptr;
};

