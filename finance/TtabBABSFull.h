#pragma once
#include <QWidget>

class QPushButton;

namespace ui {
class Grid;
}

// The sales-support BA/BS page: the monthly invoice summary of every
// customer, reloaded by "Yenile". The sales-support screens place it.
class TtabBABSFull : public QWidget {
    Q_OBJECT
public:
    explicit TtabBABSFull(QWidget* parent = nullptr);

    void btnBABSClick();

    QPushButton* btnBABS = nullptr;
    ui::Grid* grdBABS = nullptr;
};

// The BA/BS columns, shared by the customer's and the sales-support grid.
void babsSutunlari(ui::Grid& grid);
