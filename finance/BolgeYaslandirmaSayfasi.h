#pragma once
#include <QWidget>

class QAction;
class QMenu;
class QPushButton;

namespace ui {
class Grid;
}

// "Bölge Yaşlandırma Listesi" (tabBolgeYaslandirma) on the representative's
// page: the ageing buckets of his customers by region, with the pop-up
// ppExcelPivot3 (statement, ageing report, spreadsheet).
class BolgeYaslandirmaSayfasi : public QWidget {
    Q_OBJECT
public:
    explicit BolgeYaslandirmaSayfasi(QWidget* parent = nullptr);

    void btnYaslandirmaYenileClick();
    void mmCariHareketClick();
    void mmYaslandirmaClick();

    QPushButton* btnYaslandirmaYenile = nullptr;
    ui::Grid* grdYaslandirma = nullptr;  // grdYaslandirmaView
    QMenu* ppExcelPivot3 = nullptr;
    QAction* mmCariHareket = nullptr;
    QAction* mmYaslandirma = nullptr;
    QAction* mmExcel = nullptr;

private:
    QString seciliCari() const;
};
