#pragma once
#include <QWidget>

class QDateEdit;
class QPushButton;
namespace ui {
class Grid;
}

// "Sanal POS Raporu" on the representative's page: the card payments of the
// representative's customers between two days. The grid's columns are laid
// by the main window at start-up (grdPlsSanalPOSView).
class TtabPlsSanalPOS : public QWidget {
    Q_OBJECT
public:
    explicit TtabPlsSanalPOS(QWidget* parent = nullptr);
    void btnPlsSanalPosClick();

    QDateEdit* dtsPlsSanalPOSBas = nullptr;
    QDateEdit* dtsPlsSanalPOSBit = nullptr;
    QPushButton* btnPlsSanalPos = nullptr;
    ui::Grid* grdPlsSanalPOS = nullptr;
};
