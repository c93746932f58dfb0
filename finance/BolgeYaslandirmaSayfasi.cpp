/*
 * Lists customer balances split into ageing buckets, with a chart beside the grid and a pop-up
 * menu for the current row. The constructor builds the grid, then the chart over it, then the
 * menu, an order the menu depends on. Rows arrive only through btnYaslandirmaYenileClick, so the
 * page starts empty. The two report commands go through seciliCari, which turns the current row
 * into a customer code, while the spreadsheet command takes the whole grid.
 */
#include "finance/BolgeYaslandirmaSayfasi.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/Excel.h"
#include "core/ui/Grid.h"
#include "core/ui/GridYardimci.h"
#include "core/ui/grafik/GridGrafik.h"
#include "core/ui/Isleyici.h"
#include "finance/FinansSayfalari.h"
#include "finance/YaslandirmaIslemleri.h"
#include "finance/YaslandirmaRaporu.h"

namespace {
// Positive and negative sections with grouping and two decimals: 1234.5 shows as "1.234,50" and
// -1234.5 as "-1.234,50".
const QString kTutar = QStringLiteral(",0.00;-,0.00");
}

BolgeYaslandirmaSayfasi::BolgeYaslandirmaSayfasi(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabBolgeYaslandirma"));
    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    btnYaslandirmaYenile = new QPushButton(QStringLiteral("Yenile"), this);
    btnYaslandirmaYenile->setObjectName(QStringLiteral("btnYaslandirmaYenile"));
    h->addWidget(btnYaslandirmaYenile);
    h->addStretch(1);
    v->addLayout(h);
    grdYaslandirma = new ui::Grid(QStringLiteral("grdYaslandirmaView"), this);
    ui::Grid& g = *grdYaslandirma;
    ui::SutunEkle(g, QStringLiteral("Bölge"), QStringLiteral("KOD_ACIKLAMA"), 110);
    ui::SutunEkle(g, QStringLiteral("Plasiyer Kodu"), QStringLiteral("PLASIYER_KODU"), 80);
    ui::SutunEkle(g, QStringLiteral("İl"), QStringLiteral("IL"), 90);
    ui::SutunEkle(g, QStringLiteral("İlçe"), QStringLiteral("ILCE"), 90);
    ui::SutunEkle(g, QStringLiteral("Cari Kod"), QStringLiteral("CARI_KOD"), 80);
    ui::SutunEkle(g, QStringLiteral("Cari İsim"), QStringLiteral("CARI_ISIM"), 220);
    ui::SutunEkle(g, QStringLiteral("Koşul Kodu"), QStringLiteral("KOSUL_KODU"), 70);
    // No digit follows the point in this mask, so the value shows without decimals.
    ui::ParaSutunEkle(g, QStringLiteral("Vade"), QStringLiteral("VADE"), 50, QStringLiteral(",0.;-,0."));
    ui::ParaSutunEkle(g, QStringLiteral("Bakiye"), QStringLiteral("BAKIYE"), 100, kTutar);
    ui::SutunEkle(g, QStringLiteral("Kilit"), QStringLiteral("KILIT"), 40);
    // Each pair is the data field and the caption of one bucket. The field names must match the
    // columns of the list that is loaded.
    const char* const kovalar[][2] = {{"S1", "[-60..0]"}, {"S2", "[1..15]"},  {"S3", "[16..30]"},
                                      {"S4", "[31..45]"}, {"S5", "[46..90]"}, {"S6", "[91..360]"}};
    ui::GrafikTanimi grafik;
    grafik.tur = ui::GrafikTuru::YiginCubuk;
    grafik.baslik = QStringLiteral("Bölge Yaşlandırma");
    grafik.etiketAlani = QStringLiteral("KOD_ACIKLAMA");
    // One pass feeds both the grid and the chart, which keeps the field and series lists at equal
    // length and in the same order: S2 becomes the column "[1..15]" and the series "[1..15]". A
    // bucket added to the table above appears in both.
    for (const auto& k : kovalar) {
        ui::ParaSutunEkle(g, QLatin1String(k[1]), QLatin1String(k[0]), 95, kTutar);
        grafik.degerAlanlari << QLatin1String(k[0]);
        grafik.seriAdlari << QLatin1String(k[1]);
    }
    g.setSiralanabilir(true);
    // The stacked buckets per region follow the rows the grid shows.
    grafikPaneli = new ui::GridGrafik(grdYaslandirma, grafik, this);
    // The splitter is looked up among the panel's children, and the sizes are set only if there is
    // one.
    if (auto* ayirici = grafikPaneli->findChild<QSplitter*>()) ayirici->setSizes({900, 560});
    v->addWidget(grafikPaneli, 1);

    ppExcelPivot3 = new QMenu(this);
    ppExcelPivot3->setObjectName(QStringLiteral("ppExcelPivot3"));
    mmCariHareket = ppExcelPivot3->addAction(QStringLiteral("Cari Hareket Göster"));
    mmYaslandirma = ppExcelPivot3->addAction(QStringLiteral("Yaşlandırma Göster"));
    mmExcel = ppExcelPivot3->addAction(QStringLiteral("Excel'e Aktar"));
    // The chart's own item (grid and chart as a picture) joins the pop-up.
    ppExcelPivot3->addActions(g.view()->actions());
    g.view()->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area such as this view the point arrives in viewport coordinates, so it is
    // mapped through the viewport; mapping through the view would shift the menu by the header's
    // size.
    connect(g.view(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { ppExcelPivot3->popup(grdYaslandirma->view()->viewport()->mapToGlobal(p)); });
    guvenliBagla(btnYaslandirmaYenile, &QPushButton::clicked, this, [this] { btnYaslandirmaYenileClick(); });
    guvenliBagla(mmCariHareket, &QAction::triggered, this, [this] { mmCariHareketClick(); });
    guvenliBagla(mmYaslandirma, &QAction::triggered, this, [this] { mmYaslandirmaClick(); });
    guvenliBagla(mmExcel, &QAction::triggered, this, [this] { ui::SaveToExcel(*grdYaslandirma, this); });
}

void BolgeYaslandirmaSayfasi::btnYaslandirmaYenileClick() {
    // Without an open session the click does nothing and the rows already shown stay.
    if (!OturumAcik) return;
    grdYaslandirma->setVeri(
        yaslandirma::bolgeYaslandirmaListesi(DataListeModul().dbSirket, ProgramUser().CariPlasiyerKodu));
}

QString BolgeYaslandirmaSayfasi::seciliCari() const {
    // A negative index means there is no current row. The empty string returned then, or for a row
    // without a code, makes both menu handlers do nothing.
    const int i = grdYaslandirma->aktifVeriSatiri();
    return i < 0 ? QString() : grdYaslandirma->veri().value(i, QStringLiteral("CARI_KOD")).toString();
}

void BolgeYaslandirmaSayfasi::mmCariHareketClick() {
    const QString c = seciliCari();
    if (!c.isEmpty()) CariHesapYazdir(c);
}

void BolgeYaslandirmaSayfasi::mmYaslandirmaClick() {
    const QString c = seciliCari();
    if (!c.isEmpty()) YaslandirmaRaporu(c);
}
