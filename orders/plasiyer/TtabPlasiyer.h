#pragma once
#include <QWidget>

class MainContext;
class QAction;
class QMenu;
class QPushButton;
class QTabWidget;

namespace ui {
class Grid;
}

// The representative's page: a set of sub-pages. Its own are "Müşteri
// Sipariş Bakiyeleri" and "Bekleyen İrsaliyeler"; other subsystems add
// theirs through the page registry (SayfaKayit::altSayfaEkle under
// "tabPlasiyer"), and code of this subsystem may call altSayfaEkle.
class TtabPlasiyer : public QWidget {
    Q_OBJECT
public:
    explicit TtabPlasiyer(MainContext* ctx, QWidget* parent = nullptr);

    void altSayfaEkle(QWidget* sayfa, const QString& baslik);

    // ---- handlers
    void btnBakiyeYenileClick();
    void btnIrsaliyeYenileClick();
    void grdIrsaliyeViewDblClick(int dataRow);

    QTabWidget* pgcPlasiyer = nullptr;
    QWidget* tabMusteriSiparisBakiye = nullptr;
    QWidget* tabBekleyenIrsaliye = nullptr;
    ui::Grid* grdPlsSiparisBakiye = nullptr;  // grdPlsSiparisBakiyeView
    QPushButton* btnBakiyeYenile = nullptr;
    QMenu* ppPlsSiparisBakiye = nullptr;
    QAction* mnPlsBakiyeExcel = nullptr;
    ui::Grid* grdIrsaliye = nullptr;          // grdIrsaliyeView
    QPushButton* btnIrsaliyeYenile = nullptr;

private:
    QWidget* bakiyeSayfasi();
    QWidget* irsaliyeSayfasi();

    MainContext* ctx_ = nullptr;
};
