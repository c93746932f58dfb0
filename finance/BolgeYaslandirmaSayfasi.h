#pragma once
#include <QWidget>

class QAction;
class QMenu;
class QPushButton;

namespace ui {
class Grid;
class GridGrafik;
}

// "Bölge Yaşlandırma Listesi" (tabBolgeYaslandirma) on the representative's
// page: the ageing buckets of his customers by region, with the pop-up
// ppExcelPivot3 (statement, ageing report, spreadsheet) and a chart of the
// buckets stacked per region beside the grid.
class BolgeYaslandirmaSayfasi : public QWidget {
    Q_OBJECT
public:
    explicit BolgeYaslandirmaSayfasi(QWidget* parent = nullptr);

    void btnYaslandirmaYenileClick();
    void mmCariHareketClick();
    void mmYaslandirmaClick();

    QPushButton* btnYaslandirmaYenile = nullptr;
    ui::Grid* grdYaslandirma = nullptr;  // grdYaslandirmaView
    ui::GridGrafik* grafikPaneli = nullptr;  // the grid with its chart of the buckets by region
    QMenu* ppExcelPivot3 = nullptr;
    QAction* mmCariHareket = nullptr;
    QAction* mmYaslandirma = nullptr;
    QAction* mmExcel = nullptr;

private:
    QString seciliCari() const;
};
