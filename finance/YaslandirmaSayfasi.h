#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;

namespace ui {
class Grid;
}

// The content of the ageing page tabYaslandirma: the customer's header panel
// (read only), the red notice and the grid of open debts whose overdue rows
// are painted in StyleVade.
class YaslandirmaSayfasi : public QWidget {
    Q_OBJECT
public:
    explicit YaslandirmaSayfasi(QWidget* parent = nullptr);

    // Fills the page for the customer; true when the first row is red (the
    // customer has overdue debt). No rows: false, the header keeps what it
    // showed.
    bool YaslandirmaRaporu2(const QString& cariKod);

    static QColor styleVade();

    QWidget* pnlYaslandirma = nullptr;
    QLabel* lblKirmizi = nullptr;
    QLineEdit *edtYCariKod = nullptr, *edtYCariisim = nullptr, *edtYAdres = nullptr, *edtYIL = nullptr,
              *edtYIlce = nullptr, *edtYTel = nullptr, *edtYKull6s = nullptr, *edtYKull2S = nullptr,
              *edtYKull3S = nullptr, *edtYKull4S = nullptr, *edtYGun = nullptr, *edtYOdemeGun = nullptr,
              *edtYKull8S = nullptr, *edtYKull8N = nullptr;
    ui::Grid* grdYaslandirmaHesap = nullptr;  // grdYaslandirmaHesapView
};
