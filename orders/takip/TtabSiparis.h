#pragma once
#include <QList>
#include <QWidget>
#include <functional>

#include "core/db/DataSet.h"

class MainContext;
class QAction;
class QDateEdit;
class QMenu;
class QPushButton;
class QTabWidget;

namespace ui {
class Grid;
}

// The customer's order page: waiting and transferred orders with their
// lines, re-ordering into the basket, and the open balances of the ERP
// orders between two dates. The balance operations attach themselves
// through uzantilar() (run once the page is built): they connect to the
// balance grid's pop-up items and to "Sipariş İşlemleri".
class TtabSiparis : public QWidget {
    Q_OBJECT
public:
    explicit TtabSiparis(MainContext* ctx, QWidget* parent = nullptr);

    static QList<std::function<void(TtabSiparis&)>>& uzantilar();

    // ---- handlers
    void onaylanmamisGoster();  // "Onaylanmamış Siparişler" shown
    void onaylanmisGoster();    // "Onaylanmış Siparişler" shown
    void mnSepeteEkleClick(bool onaylanmis);
    // "Getir": the balances between the dates; answers whether it has rows.
    bool btnSiparisGetirClick();
    void grdSiparisBakiyeViewCellDblClick(int dataRow, int column);
    void mnSiparisBakiyeExcelClick();
    bool bakiyeVar() const;
    QString bakiyeStokKodu() const;  // of the focused balance row; empty when none

    // ---- controls
    QTabWidget* pgcSiparis = nullptr;
    QWidget* tabOnaylanmamis = nullptr;
    QWidget* tabOnaylanmis = nullptr;
    QWidget* tab_SiparisBakiye = nullptr;
    ui::Grid* grdOnaylanmamis = nullptr;        // grdOnaylanmamisView
    ui::Grid* grdOnaylanmamisDetay = nullptr;   // grdOnaylanmamisDetayView
    ui::Grid* grdOnaylanmis = nullptr;          // grdOnaylanmisView
    ui::Grid* grdOnaylanmisDetay = nullptr;     // grdOnaylanmisDetayView
    ui::Grid* grdSiparisBakiye = nullptr;       // grdSiparisBakiyeView
    QDateEdit* dtBaslangic = nullptr;
    QDateEdit* dtBitis = nullptr;
    QPushButton* btnSiparisGetir = nullptr;
    QPushButton* btnSiparisIslem = nullptr;  // "Sipariş İşlemleri"
    QMenu* ppSiparis = nullptr;              // on both order lists
    QAction* mnSepeteEkle = nullptr;
    QMenu* ppSiparisBakiye = nullptr;
    QAction* mnSiparisBakiyeExcel = nullptr;
    QAction* mmBakiyeTakipListesineEkle = nullptr;  // "Takip Listesine Ekle"
    QAction* mmBakiyeSepeteEkle = nullptr;          // "Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)"

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* siparisSayfasi(bool onaylanmis, ui::Grid*& bas, ui::Grid*& detay);
    QWidget* bakiyeSayfasi();
    void listeYukle(bool onaylanmis);
    void detayGoster(bool onaylanmis);
    void sayfaDegisti(int i);

    MainContext* ctx_ = nullptr;
    db::DataSet onaylanmamisDetay_, onaylanmisDetay_;  // every line of the list
};

// Registers tabSiparis, its start-up step (the balances page when the setting
// SiparisBakiyeGorunsun is on and there are balances) and the two balance
// dialogs the search grid's pop-up asks for.
void siparisTakipKaydet();
