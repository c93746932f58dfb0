#pragma once
#include <QWidget>

namespace ui {
class Grid;
}

// The dealer's bank accounts (ap_BankaBilgileri), reloaded each time they
// are shown: on the finance page and on the sales-support page "İşlemler".
class TBankaHesaplari : public QWidget {
    Q_OBJECT
public:
    explicit TBankaHesaplari(QWidget* parent = nullptr);
    void tabBankaHesaplariShow();

    ui::Grid* grdBanka = nullptr;  // view_banka_hesap_numaralari

protected:
    void showEvent(QShowEvent* e) override;
};

void bankaSutunlari(ui::Grid& grid);
