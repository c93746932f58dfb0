#pragma once
#include <QWidget>

class MainContext;
class QAction;
class QMenu;
class QPushButton;
namespace ui {
class Grid;
}

// "Takip Edilecek Stok Listesi" (tab_stoktakibi), a sub-page of the orders
// page: the selected customer's watch list; "Satır Sil" and a double click
// (add to basket).
class TtabStokTakibi : public QWidget {
    Q_OBJECT
public:
    explicit TtabStokTakibi(MainContext* ctx, QWidget* parent = nullptr);
    ~TtabStokTakibi() override;

    void listeYukle();  // ap_TakipListesi
    void mnSatirSilClick();
    void view_bakiye_takipDblClick(int dataRow);

    ui::Grid* grdTakip = nullptr;  // view_bakiye_takip
    QMenu* ppTakip = nullptr;
    QAction* mnSatirSil = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    MainContext* ctx_ = nullptr;
};

// "Takip Listesi Kontrol", a sub-page of the representative's page: every
// watched product of his customers ("Yenile"), with "Excel'e Aktar".
class TtabTakipKontrol : public QWidget {
    Q_OBJECT
public:
    explicit TtabTakipKontrol(QWidget* parent = nullptr);

    void btnTakipListesiKontrolClick();  // ap_TakipListesiTum

    QPushButton* btnTakipListesiKontrol = nullptr;
    ui::Grid* grdTakipKontrol = nullptr;  // grdTakipKontrolView
    QMenu* ppTakipKontrol = nullptr;
    QAction* MenuItem5 = nullptr;  // "Excel'e Aktar"
};

// The watch list changed (an entry added, entries moved into the basket):
// the sub-pages that are shown load it again.
void takipListesiDegisti();

// tmrTakipListesi's tick and "Takip Listesi Denetle": the timer stops, the
// check runs and the timer starts again; an error is swallowed and leaves
// the timer stopped until the next login.
void tmrTakipListesiTimer(MainContext& ctx);

// Registers the sub-pages, the tool button and (through takipListesiBagla,
// run when the search page is built) the timer and the requests of other pages.
void takipListesiKaydet();
void takipListesiBagla(MainContext& ctx);
