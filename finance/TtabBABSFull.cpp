/*
 * Shows the monthly BA/BS invoice summary of all customers in one grid, with a reload button and
 * an Excel export. btnBABSClick runs ap_BABS and hands the result to the grid, so the page has no
 * rows until the first click. babsSutunlari is a free function because TtabFinans fills a grid of
 * its own from the same procedure.
 */
#include "finance/TtabBABSFull.h"

#include <QAction>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/db/Query.h"
#include "core/ui/Excel.h"
#include "core/ui/Grid.h"
#include "core/ui/GridYardimci.h"

// The field names must match the columns ap_BABS returns, and a change here alters both grids.
void babsSutunlari(ui::Grid& g) {
    ui::SutunEkle(g, QStringLiteral("Cari Kodu"), QStringLiteral("CARI_KODU"), 90);
    ui::SutunEkle(g, QStringLiteral("Cari İsim"), QStringLiteral("CARI_ISIM"), 200);
    ui::SutunEkle(g, QStringLiteral("Veri Dairesi"), QStringLiteral("vergi_dairesi"), 120);
    ui::SutunEkle(g, QStringLiteral("Vergi No"), QStringLiteral("vergi_no"), 100);
    ui::SutunEkle(g, QStringLiteral("Ay"), QStringLiteral("AY"), 70);
    ui::SutunEkle(g, QStringLiteral("Belge Adedi"), QStringLiteral("BELGE_ADEDI"), 80);
    ui::SutunEkle(g, QStringLiteral("Tip"), QStringLiteral("TIP"), 50);
    ui::ParaSutunEkle(g, QStringLiteral("Toplam"), QStringLiteral("NETTOPLAM"), 110, QStringLiteral(",0.00;-,0.00"));
}

TtabBABSFull::TtabBABSFull(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabBABSFull"));
    btnBABS = new QPushButton(QStringLiteral("Yenile"), this);
    btnBABS->setObjectName(QStringLiteral("btnBABS"));
    grdBABS = new ui::Grid(QStringLiteral("grdBABSView"), this);
    babsSutunlari(*grdBABS);
    auto* excel = new QAction(QStringLiteral("Excel'e Aktar"), grdBABS->view());
    excel->setObjectName(QStringLiteral("mmBABS"));
    // Exports what the last click loaded; it doesn't query again.
    connect(excel, &QAction::triggered, this, [this] { ui::SaveToExcel(*grdBABS, this); });
    grdBABS->view()->addAction(excel);
    grdBABS->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* l = new QVBoxLayout(this);
    l->addWidget(btnBABS, 0, Qt::AlignLeft);
    l->addWidget(grdBABS, 1);
    connect(btnBABS, &QPushButton::clicked, this, &TtabBABSFull::btnBABSClick);
}

void TtabBABSFull::btnBABSClick() {
    db::Query q(DataListeModul().dbSirket, QStringLiteral("EXEC ap_BABS :CARIKOD"));
    // TtabFinans::tabBABSShow gives the same parameter a customer code.
    q.setParam(QStringLiteral("CARIKOD"), QVariant());  // every customer
    q.open();
    // Reached only if open succeeded, so after an exception the previous rows stay on screen.
    grdBABS->setVeri(q.takeDataSet());
}
