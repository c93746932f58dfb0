/*
 * Checks how rows of a data set become chart points and how a grid and its chart stay in step. The
 * first test calls the point calculation directly with a list of row numbers. The others wrap a
 * grid in a GridGrafik, load data through the grid, run the event loop and then read the points,
 * the saved image or the drawn texts. Chart checks are compiled in only where Qt Charts is
 * present.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#ifdef SIPARIS_HAVE_CHARTS
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHorizontalBarSeries>
#endif
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include "support/ScriptedDialogs.h"
#include "core/ui/Grid.h"
#include "core/ui/grafik/GridGrafik.h"

using ui::GrafikTanimi;
using ui::GrafikTuru;
using ui::Grid;
using ui::GridGrafik;
using ui::GridSutun;

namespace {

// BOSCH stands in two rows so that summing shows: 100 + 40 = 140 for satis_tutari and 5 + 1 = 6
// for iade.
db::DataSet markalar() {
    return db::DataSet({"marka", "satis_tutari", "iade"},
                       {{"BOSCH", 100.0, 5.0}, {"VALEO", 250.5, 0.0}, {"BOSCH", 40.0, 1.0}, {"MAHLE", 10.0, 2.0}});
}

// Gives the row numbers 0 to recordCount() - 1, which stands for a grid with no filter; an empty
// set gives an empty list.
QList<int> hepsi(const db::DataSet& d) {
    QList<int> r;
    for (int i = 0; i < d.recordCount(); ++i) r << i;
    return r;
}

QStringList etiketler(const QList<ui::GrafikNoktasi>& n) {
    QStringList s;
    for (const auto& p : n) s << p.etiket;
    return s;
}

}  // namespace

TEST(GrafikNoktalariTest, EtiketleriToplarVeTureGoreSiralar) {
    const db::DataSet d = markalar();
    GrafikTanimi t;
    t.etiketAlani = "marka";
    t.degerAlanlari = {"satis_tutari"};
    auto n = ui::grafikNoktalari(d, hepsi(d), t);
    // The default kind puts the largest sum first: 250.5, then 140, then 10.
    ASSERT_EQ(etiketler(n), (QStringList{"VALEO", "BOSCH", "MAHLE"}));
    EXPECT_DOUBLE_EQ(n[1].degerler[0], 140.0);

    // The limit cuts after sorting, so the smallest label, MAHLE, drops out. Zero, used further
    // down, means no limit.
    t.enFazla = 2;
    EXPECT_EQ(etiketler(ui::grafikNoktalari(d, hepsi(d), t)), (QStringList{"VALEO", "BOSCH"}));

    // Only the rows given count: the rows a filter leaves.
    t.enFazla = 0;
    // Row 2, the second BOSCH, is left out, so the sum is 100 and not 140.
    n = ui::grafikNoktalari(d, {0, 3}, t);
    ASSERT_EQ(etiketler(n), (QStringList{"BOSCH", "MAHLE"}));
    EXPECT_DOUBLE_EQ(n[0].degerler[0], 100.0);

    // A line follows the labels' keys; stacked parts sum per label.
    t.tur = GrafikTuru::Cizgi;
    EXPECT_EQ(etiketler(ui::grafikNoktalari(d, hepsi(d), t)), (QStringList{"BOSCH", "MAHLE", "VALEO"}));
    t.tur = GrafikTuru::YiginCubuk;
    t.degerAlanlari = {"satis_tutari", "iade"};
    n = ui::grafikNoktalari(d, hepsi(d), t);
    ASSERT_EQ(n.size(), 3);
    EXPECT_DOUBLE_EQ(n[1].degerler[1], 6.0);

    // An unknown label field yields no points instead of raising.
    t.etiketAlani = "yok";
    EXPECT_TRUE(ui::grafikNoktalari(d, hepsi(d), t).isEmpty());
}

TEST(GridGrafikTest, GridinSuzgecineVeSatirlarinaUyarResimOlarakKaydeder) {
    ScriptedDialogs dlg;
    QWidget ust;
    auto* g = new Grid(QStringLiteral("grdMarkaView"));
    g->sutunEkle(GridSutun::metin("grdMarkaViewMarka", "MARKA", "marka", 120));
    g->sutunEkle(GridSutun::sayi("grdMarkaViewTutar", "SATIŞ TUTARI", "satis_tutari", ",0.00;-,0.00", 100));
    GrafikTanimi t;
    t.etiketAlani = "marka";
    t.degerAlanlari = {"satis_tutari"};
    auto* gg = new GridGrafik(g, t, &ust);
    ust.resize(900, 500);
    g->setVeri(markalar());
    QApplication::processEvents();
    ASSERT_EQ(etiketler(gg->noktalar()), (QStringList{"VALEO", "BOSCH", "MAHLE"}));
#ifdef SIPARIS_HAVE_CHARTS
    // value(0) gives a null pointer when the chart has no series, so the assertion below fails
    // instead of the test crashing.
    auto* seri = qobject_cast<QHorizontalBarSeries*>(gg->grafik()->series().value(0));
    ASSERT_NE(seri, nullptr);
    EXPECT_EQ(seri->barSets().value(0)->count(), 3);
#else
    EXPECT_EQ(gg->grafik(), nullptr);  // without Qt Charts the grid stands alone
#endif

    // Lower case "bos" matches both BOSCH rows, so their sum stays 140, while VALEO in row 1 is
    // hidden in the view.
    gg->filtre()->setText("bos");
    QApplication::processEvents();
    ASSERT_EQ(etiketler(gg->noktalar()), (QStringList{"BOSCH"}));
    EXPECT_DOUBLE_EQ(gg->noktalar()[0].degerler[0], 140.0);
    EXPECT_TRUE(g->view()->isRowHidden(1));

    // New rows keep the filter.
    g->setVeri(db::DataSet({"marka", "satis_tutari"}, {{"VALEO", 1.0}, {"BOSCH", 2.0}}));
    QApplication::processEvents();
    EXPECT_EQ(etiketler(gg->noktalar()), (QStringList{"BOSCH"}));
    gg->filtre()->clear();
    QApplication::processEvents();
    EXPECT_EQ(gg->noktalar().size(), 2);

    QTemporaryDir dir;
    const QString dosya = dir.filePath("marka.png");
    // The path must be queued before the action is triggered, since the image is read back from it
    // afterwards.
    dlg.fileNames << dosya;
    QAction* a = g->view()->findChild<QAction*>("grdMarkaResim");
    ASSERT_NE(a, nullptr);
    a->trigger();
    QImage img(dosya);
    ASSERT_FALSE(img.isNull());
#ifdef SIPARIS_HAVE_CHARTS
    EXPECT_GE(img.width(), g->grab().width() + gg->grafikGorunumu()->grab().width());
#else
    EXPECT_GE(img.width(), g->grab().width());
#endif
    EXPECT_TRUE(dlg.messages.isEmpty());
}

#ifdef SIPARIS_HAVE_CHARTS
TEST(GridGrafikTest, CokCubuktaMarkaAdlariKesilmeden) {
    // Sixteen brands on a chart of the brand page's size: each bar is lower
    // than a line of the usual font, and every name is still drawn whole.
    QWidget ust;
    auto* g = new Grid(QStringLiteral("grdMarkaView"));
    g->sutunEkle(GridSutun::metin("grdMarkaViewMarka", "MARKA", "marka", 120));
    g->sutunEkle(GridSutun::sayi("grdMarkaViewTutar", "SATIŞ TUTARI", "satis_tutari", ",0.00;-,0.00", 100));
    GrafikTanimi t;
    t.etiketAlani = "marka";
    t.degerAlanlari = {"satis_tutari"};
    auto* gg = new GridGrafik(g, t, &ust);
    gg->resize(900, 360);
    QList<QVariantList> satirlar;
    QStringList adlar;
    for (int i = 0; i < 16; ++i) {
        // Padding to two digits gives MARKA00 to MARKA15, so no name is part of another.
        adlar << QStringLiteral("MARKA%1").arg(i, 2, 10, QLatin1Char('0'));
        satirlar << QVariantList{adlar.last(), 1000.0 - i};
    }
    g->setVeri(db::DataSet({"marka", "satis_tutari"}, satirlar));
    ust.show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    QStringList cizilen;
    // Only visible text items count, and toPlainText() drops markup, so the names compare as plain
    // strings.
    for (QGraphicsItem* i : gg->grafikGorunumu()->scene()->items())
        if (auto* m = dynamic_cast<QGraphicsTextItem*>(i); m && m->isVisible()) cizilen << m->toPlainText();
    for (const QString& ad : adlar) EXPECT_TRUE(cizilen.contains(ad)) << ad.toStdString();
    // Catches a label reduced to bare dots; a name cut part way already fails the loop above,
    // because its whole text is missing.
    EXPECT_FALSE(cizilen.contains(QStringLiteral("..."))) << cizilen.join(',').toStdString();
}
#endif
