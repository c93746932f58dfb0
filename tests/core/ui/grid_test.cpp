/*
 * Drives the grid from outside: data goes in through setVeri, and the results are read back
 * through the model's roles, the view, the footer texts and saved settings. A shared fixture
 * supplies ten columns of different kinds over four records chosen for their edge cases; other
 * tests build small grids of their own. Two row numbers are in play: the place in the data set,
 * which names the current record, and the place in the model, which changes with sorting. They
 * agree until a sort is made. Tests that click or measure cells show the grid first.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QHeaderView>
#include <QHelpEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "core/db/DbError.h"
#include "core/ui/Grid.h"
#include "core/ui/GridModel.h"

using ui::Grid;
using ui::GridSutun;
using ui::SutunTuru;

namespace {

// The buffer writes straight into out, so the result is a complete PNG held in memory, just as a
// picture field would carry it.
QByteArray pngBytes(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(c);
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return out;
}

// The four records mix the forms a field can take: dates with and without a time, flags as 1, 0,
// "E" and "H", a null price, an unknown status code, and picture bytes that are valid, missing or
// broken. Tests quote these values and row numbers, so a change here changes their expected
// results.
db::DataSet urunler() {
    return db::DataSet(
        {"stok_kodu", "stok_adi", "LISTE_FIAT", "br1_payda", "TARIH", "onay", "stok_durum",
         "STOKICON", "IMG", "STOK_IMG"},
        {{"A10", "Çay Bardağı", 1234.5, 12.0, "2026-03-05", 1, "1VAR", "12", "1", pngBytes(8, 8, Qt::red)},
         {"A9", "Cam Silici", -7.25, 1500.0, "2026-01-02 10:30:00", 0, "5YOK", "3", "0", QVariant()},
         {"B1", "ışık", QVariant(), 3.0, QVariant(), "E", "XXX", "", "0", QByteArray("bozuk")},
         {"b2", "Ilık", 99.999, 0.0, "2025-12-31", "H", "3ARA", "123", "1", QVariant()}});
}

// A grid shaped like the program's product lists.
struct UrunGrid {
    Grid grid{QStringLiteral("grdDenemeView")};
    // The order of the columns matters, because tests address them by index: 0 is the code, 2 the
    // price, 3 the minimum, 5 the tick box, 6 the status and 9 the picture. A new column belongs
    // at the end.
    UrunGrid() {
        grid.sutunEkle(GridSutun::metin("grdDenemeViewKod", "STOK KODU", "stok_kodu", 110));
        grid.sutunEkle(GridSutun::metin("grdDenemeViewAd", "ÜRÜN ADI", "stok_adi", 280));
        grid.sutunEkle(GridSutun::sayi("grdDenemeViewFiyat", "LİSTE FİYATI", "LISTE_FIAT", ",0.00;-,0.00", 60));
        grid.sutunEkle(GridSutun::sayi("grdDenemeViewMin", "MİN", "br1_payda", ",0.;-,0.", 60));
        // The special kinds start as a text column whose tur is changed before the column is
        // added.
        GridSutun t = GridSutun::metin("grdDenemeViewTarih", "Tarih", "TARIH");
        t.tur = SutunTuru::Tarih;
        grid.sutunEkle(t);
        GridSutun o = GridSutun::metin("grdDenemeViewOnay", "Onay", "onay", 40);
        o.tur = SutunTuru::OnayKutusu;
        // The footer test ticks a box in this column with the mouse, so the column must accept
        // edits.
        o.duzenlenebilir = true;
        grid.sutunEkle(o);
        GridSutun d = GridSutun::metin("grdDenemeViewDurum", "Durum", "stok_durum", 50);
        d.tur = SutunTuru::DurumResmi;
        grid.sutunEkle(d);
        GridSutun g = GridSutun::metin("grdDenemeViewIcon", "Alım / Sepet", "STOKICON", 60);
        g.tur = SutunTuru::GecmisResmi;
        grid.sutunEkle(g);
        GridSutun b = GridSutun::metin("grdDenemeViewResim", "", "IMG", 42);
        b.tur = SutunTuru::BayrakResmi;
        grid.sutunEkle(b);
        GridSutun r = GridSutun::metin("grdDenemeViewFoto", "", "STOK_IMG", 60);
        r.tur = SutunTuru::Resim;
        grid.sutunEkle(r);
        grid.setVeri(urunler());
        grid.resize(900, 300);
    }
    // The row is a place in the model's current order, so after a sort the same number can mean
    // another record. A role with nothing to show comes back as an invalid QVariant.
    QVariant at(int viewRow, int col, int role = Qt::DisplayRole) {
        return grid.model()->data(grid.model()->index(viewRow, col), role);
    }
};

}  // namespace

TEST(Grid, CellsShowTheirKindThroughTheMasks) {
    UrunGrid u;
    Grid& g = u.grid;
    // The grid takes its own object name from the given one without the ending "View"; the inner
    // view keeps the full name.
    EXPECT_EQ(g.objectName(), "grdDeneme");
    EXPECT_EQ(g.view()->objectName(), "grdDenemeView");
    ASSERT_EQ(g.model()->rowCount(), 4);
    struct Case {
        int row, col;
        const char* text;
    };
    // Masks round and group in the Turkish way: 1234.5 gives "1.234,50", 99.999 gives "100,00" and
    // 1500 under ",0." gives "1.500". A date shows a time only if its value has one. Null values,
    // tick boxes and pictures give empty text.
    const Case cases[] = {
        {0, 0, "A10"},         {0, 1, "Çay Bardağı"},          {0, 2, "1.234,50"}, {1, 2, "-7,25"},
        {2, 2, ""},            {3, 2, "100,00"},               {1, 3, "1.500"},    {3, 3, "0"},
        {0, 4, "05.03.2026"},  {1, 4, "02.01.2026 10:30:00"},  {2, 4, ""},
        {0, 5, ""},            {0, 6, ""},                      {0, 8, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(u.at(c.row, c.col).toString(), QString::fromUtf8(c.text)) << c.row << "," << c.col;

    EXPECT_EQ(u.at(0, 2, Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(u.at(0, 0, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    // tick boxes: 1 and "E" ticked, 0 and "H" not
    EXPECT_EQ(u.at(0, 5, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(u.at(1, 5, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(u.at(2, 5, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(u.at(3, 5, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // status pictures by code, none for an unknown code
    EXPECT_EQ(u.at(0, 6, Qt::DecorationRole).typeId(), QMetaType::QIcon);
    EXPECT_FALSE(u.at(2, 6, Qt::DecorationRole).isValid());
    // Different cache keys show that "1VAR" and "5YOK" get separate pictures, not one shared icon.
    EXPECT_NE(u.at(0, 6, Qt::DecorationRole).value<QIcon>().cacheKey(),
              u.at(1, 6, Qt::DecorationRole).value<QIcon>().cacheKey());
    EXPECT_EQ(u.at(3, 7, Qt::DecorationRole).typeId(), QMetaType::QIcon);
    EXPECT_FALSE(u.at(2, 7, Qt::DecorationRole).isValid());
    // flag: "1" shows a picture, "0" none
    EXPECT_TRUE(u.at(0, 8, Qt::DecorationRole).isValid());
    EXPECT_FALSE(u.at(1, 8, Qt::DecorationRole).isValid());
    // picture bytes: a real picture decodes, broken or missing bytes give none
    EXPECT_EQ(u.at(0, 9, Qt::DecorationRole).typeId(), QMetaType::QPixmap);
    EXPECT_FALSE(u.at(1, 9, Qt::DecorationRole).isValid());
    EXPECT_FALSE(u.at(2, 9, Qt::DecorationRole).isValid());
    // the view paints every kind without trouble
    g.show();
    QTest::qWait(10);
    EXPECT_FALSE(g.view()->viewport()->grab().isNull());
}

TEST(Grid, SortingOrdersByKindAndKeepsTheCurrentRow) {
    UrunGrid u;
    Grid& g = u.grid;
    g.show();
    // The argument is a place in the data set, not in the view, so it can be compared unchanged
    // after each sort.
    g.setAktifVeriSatiri(1);  // "A9"
    EXPECT_EQ(g.deger("stok_kodu").toString(), "A9");
    EXPECT_EQ(g.veri().value("stok_kodu").toString(), "A9");  // the cursor follows

    // Lists the stock codes from top to bottom as the model now shows them, which identifies the
    // records whatever column was sorted.
    auto order = [&](int col) {
        QStringList out;
        for (int r = 0; r < g.model()->rowCount(); ++r) out << u.at(r, 0).toString();
        Q_UNUSED(col);
        return out;
    };
    // The clicks below land five pixels inside the section, clear of the edge where a header may
    // start a resize instead of a sort.
    QHeaderView* h = g.view()->horizontalHeader();
    // numbers: by value, empty first
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(2) + 5, 5));
    // Null comes first, then -7.25, 99.999 and 1234.5.
    EXPECT_EQ(order(2), QStringList({"B1", "A9", "b2", "A10"}));
    EXPECT_EQ(g.aktifVeriSatiri(), 1);
    EXPECT_EQ(g.deger("stok_kodu").toString(), "A9");
    // again: descending, empty last
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(2) + 5, 5));
    EXPECT_EQ(order(2), QStringList({"A10", "b2", "A9", "B1"}));
    // text: Turkish collation ignoring case, digits as numbers
    g.model()->sort(0, Qt::AscendingOrder);
    // Plain character order would put "A10" before "A9" and could part "b2" from the capitals;
    // here 9 sorts before 10 and case is ignored.
    EXPECT_EQ(order(0), QStringList({"A9", "A10", "B1", "b2"}));
    g.model()->sort(1, Qt::AscendingOrder);
    QStringList names;
    for (int r = 0; r < 4; ++r) names << u.at(r, 1).toString();
    // Turkish rules: the capital of "ı" is "I", so "Ilık" reads "ılık", before "ışık"
    EXPECT_EQ(names, QStringList({"Cam Silici", "Çay Bardağı", "Ilık", "ışık"}));
    // dates
    g.model()->sort(4, Qt::AscendingOrder);
    // The record without a date leads, followed by 2025-12-31, 2026-01-02 and 2026-03-05.
    EXPECT_EQ(order(4), QStringList({"B1", "b2", "A9", "A10"}));
    // sorting off restores the data set's own order
    g.setSiralanabilir(false);
    EXPECT_EQ(order(0), QStringList({"A10", "A9", "B1", "b2"}));
    EXPECT_EQ(g.deger("stok_kodu").toString(), "A9");
}

TEST(Grid, HintsComeFromColumnOrGridProvidersAndFailuresAreReported) {
    UrunGrid u;
    Grid& g = u.grid;
    // d is a copy, so its new hints reach the grid only through sutunGuncelle.
    GridSutun d = g.sutun(6);
    d.ipucu = [](const ui::HucreBaglami& c) {
        return c.deger().toString() == "1VAR" ? QStringLiteral("Stok Var") : QString();
    };
    d.baslikIpucu = QStringLiteral("Durum açıklaması");
    g.sutunGuncelle(6, d);
    // The grid's provider answers for columns without a hint function of their own. It can read
    // any field of the row: column 2 shows the price, yet its hint is built from the stock code.
    g.setIpucuSaglayici([](const ui::HucreBaglami& c) {
        if (c.sutun == 2) return QStringLiteral("Kod: ") + c.alan("stok_kodu").toString();
        if (c.sutun == 3) c.alan("YOK_BOYLE_ALAN");  // raises
        return QString();
    });
    QStringList errors;
    g.setHataIsleyici([&](const std::exception& e) { errors << QString::fromUtf8(e.what()); });

    EXPECT_EQ(u.at(0, 6, Qt::ToolTipRole).toString(), "Stok Var");
    EXPECT_FALSE(u.at(1, 6, Qt::ToolTipRole).isValid());  // empty hint: none
    EXPECT_EQ(u.at(1, 2, Qt::ToolTipRole).toString(), "Kod: A9");
    // Two failing requests in a row, both before the event loop runs, lead to a single report.
    EXPECT_FALSE(u.at(0, 3, Qt::ToolTipRole).isValid());
    EXPECT_FALSE(u.at(1, 3, Qt::ToolTipRole).isValid());
    // reported from the event loop, not inside the view's request for data,
    // and once for failures that come before the report is made
    EXPECT_TRUE(errors.isEmpty());
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("YOK_BOYLE_ALAN"));
    // A failure after the first report has been delivered starts a new one, so the count reaches
    // two once posted events are sent again.
    EXPECT_FALSE(u.at(0, 3, Qt::ToolTipRole).isValid());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(errors.size(), 2);
    EXPECT_EQ(g.model()->headerData(6, Qt::Horizontal, Qt::ToolTipRole).toString(), "Durum açıklaması");

    // the view shows the provider's text when the pointer rests on the cell
    g.show();
    QTest::qWait(10);
    const QRect r = g.view()->visualRect(g.model()->index(1, 2));
    // Sending the help event directly avoids waiting for the hover delay. It needs the position
    // twice, in the viewport's coordinates and in the screen's.
    QHelpEvent he(QEvent::ToolTip, r.center(), g.view()->viewport()->mapToGlobal(r.center()));
    QCoreApplication::sendEvent(g.view()->viewport(), &he);
    EXPECT_EQ(QToolTip::text(), "Kod: A9");
    // The tooltip belongs to the whole application, so it is hidden here to keep it out of later
    // tests.
    QToolTip::hideText();
}

// Background colours are layered: odd/even at the bottom, the row's style above it and the
// column's own style on top. A style function that sets no colour, or raises, lets the layer below
// show through.
TEST(Grid, StylesLayerOddEvenRowAndCellAndReadingErrorsLeaveDefaults) {
    UrunGrid u;
    Grid& g = u.grid;
    const QColor tek(250, 250, 250), cift(230, 230, 255), kampanya(255, 255, 150);
    g.setSatirRenkleri(tek, cift);
    // Odd and even count from one, so model row 0 takes the first colour and row 1 the second.
    EXPECT_EQ(u.at(0, 0, Qt::BackgroundRole).value<QColor>(), tek);
    EXPECT_EQ(u.at(1, 0, Qt::BackgroundRole).value<QColor>(), cift);
    g.setSatirStili([&](const ui::HucreBaglami& c) {
        ui::HucreStili s;
        if (c.alan("stok_kodu").toString() == "B1") c.alan("YOK");  // raises: default style
        if (c.alan("IMG").toString() == "1") s.arkaPlan = kampanya;
        return s;
    });
    GridSutun min = g.sutun(3);
    min.stil = [](const ui::HucreBaglami& c) {
        ui::HucreStili s;
        if (c.deger().toDouble() > 0) {
            s.arkaPlan = QColor(121, 255, 121);
            s.yazi = Qt::black;
        } else {
            s.arkaPlan = QColor(255, 91, 91);
            s.yazi = Qt::white;
        }
        return s;
    };
    g.sutunGuncelle(3, min);
    EXPECT_EQ(u.at(0, 0, Qt::BackgroundRole).value<QColor>(), kampanya);  // row style
    EXPECT_EQ(u.at(1, 0, Qt::BackgroundRole).value<QColor>(), cift);      // no match: odd/even
    // This row also matches the row style, since its IMG is "1", so the green proves that the
    // column's style takes precedence.
    EXPECT_EQ(u.at(0, 3, Qt::BackgroundRole).value<QColor>(), QColor(121, 255, 121));  // cell wins
    // Here br1_payda is 0.0, which is not above zero, so the other branch applies, again over a
    // matching row style.
    EXPECT_EQ(u.at(3, 3, Qt::BackgroundRole).value<QColor>(), QColor(255, 91, 91));    // 0 is red
    EXPECT_EQ(u.at(3, 3, Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(u.at(2, 0, Qt::BackgroundRole).value<QColor>(), tek);  // failure: odd/even stays
}

TEST(Grid, FooterSummariesFollowTheData) {
    UrunGrid u;
    Grid& g = u.grid;
    // The returned number identifies the summary in later calls; a field that no column shows
    // gives -1 and adds nothing.
    const int sum = g.altToplamEkle("LISTE_FIAT", "Toplam", ui::kToplam, "#,###.##");
    const int max = g.altToplamEkle("br1_payda", "En büyük", ui::kEnBuyuk, ",0.;-,0.");
    // The field name is matched without regard to case: "STOK_KODU" finds the column bound to
    // "stok_kodu".
    const int count = g.altToplamEkle("STOK_KODU", "Adet", ui::kSayac, "");
    EXPECT_EQ(g.altToplamEkle("BOYLE_BIR_ALAN", "x", ui::kToplam, ""), -1);
    EXPECT_EQ(g.altToplamSayisi(), 3);
    EXPECT_EQ(g.altToplam(sum).sutun, 2);
    EXPECT_EQ(g.altToplam(count).sutun, 0);
    EXPECT_EQ(g.altToplamMetni(sum), "1.327,25");  // 1234,5 - 7,25 + 99,999 (empty skipped)
    EXPECT_EQ(g.altToplamMetni(max), "1.500");
    EXPECT_EQ(g.altToplamMetni(count), "4");
    g.show();
    EXPECT_TRUE(g.altBilgi()->isVisible());

    // Replaces -7.25, so the sum is 1234.5 + 100 + 99.999 = 1434.499. It rounds to 1434.50, and
    // the "#" mask drops the closing zero.
    g.degerAyarla(1, "LISTE_FIAT", 100.0);
    EXPECT_EQ(g.altToplamMetni(sum), "1.434,5");
    // The maximum has to be worked out afresh from the remaining 12, 3 and 0, as the removed row
    // held the old one.
    g.satirSil(1);  // the row with 1500
    EXPECT_EQ(g.altToplamMetni(max), "12");
    EXPECT_EQ(g.altToplamMetni(count), "3");
    EXPECT_EQ(g.model()->rowCount(), 3);

    // ticking a box in the grid writes the value and refreshes the footer
    const int onaySum = g.altToplamEkle("onay", "", ui::kToplam, "0");
    // These values go straight into the data set, past the grid, so veriYenilendi must follow for
    // the footer to be recomputed. Starting from zeros, a single tick makes the sum exactly 1.
    g.veri().setValue(0, "onay", 0);
    g.veri().setValue(1, "onay", 0);
    g.veri().setValue(2, "onay", 0);
    g.veriYenilendi();
    EXPECT_EQ(g.altToplamMetni(onaySum), "0");
    QTest::qWait(10);
    const QRect cell = g.view()->visualRect(g.model()->index(1, 5));
    QStyleOptionViewItem opt;
    opt.initFrom(g.view());
    opt.rect = cell;
    opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    // A click toggles the box only when it lands on the indicator, not anywhere in the cell, so
    // the style is asked where it draws it. The option must announce a check indicator for the
    // style to lay one out.
    const QRect box = g.view()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, g.view());
    QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_EQ(g.veri().value(1, "onay").toInt(), 1);
    EXPECT_EQ(g.altToplamMetni(onaySum), "1");
}

TEST(Grid, VisibilityAndWidthsAreSavedPerGrid) {
    QTemporaryDir dir;
    // A temporary ini file keeps the test away from the user's real settings.
    QSettings s(dir.filePath("grid.ini"), QSettings::IniFormat);
    {
        UrunGrid u;
        Grid& g = u.grid;
        EXPECT_EQ(g.sutunIndeksi("grdDenemeViewFiyat"), 2);
        // Fields are looked up without regard to case; the column itself is bound to "LISTE_FIAT".
        EXPECT_EQ(g.alanSutunu("liste_fiat"), 2);
        g.setSutunGorunur(1, false);
        EXPECT_TRUE(g.view()->isColumnHidden(1));
        EXPECT_EQ(g.gorunurSutunlar().first(), 0);
        EXPECT_FALSE(g.gorunurSutunlar().contains(1));
        g.setSutunGenisligi(0, 222);
        g.setSutunGenisligi(2, 77);
        g.genislikleriKaydet(s);
    }
    s.sync();
    UrunGrid other;
    // A new grid starts at its design widths; saved ones apply only after genislikleriYukle.
    EXPECT_EQ(other.grid.sutunGenisligi(0), 110);
    other.grid.genislikleriYukle(s);
    EXPECT_EQ(other.grid.sutunGenisligi(0), 222);
    EXPECT_EQ(other.grid.sutunGenisligi(2), 77);
    // No width was set for this column before saving, so it keeps the 60 it was created with.
    EXPECT_EQ(other.grid.sutunGenisligi(3), 60);
    // The key is made of "Grid", the grid's name and the column's name.
    EXPECT_EQ(s.value("Grid/grdDenemeView/grdDenemeViewKod").toInt(), 222);

    // another grid's widths are its own
    Grid third(QStringLiteral("grdBaskaView"));
    // Uses the same column name as the saved grid on purpose, so that only the grid's part of the
    // key tells the two apart.
    third.sutunEkle(GridSutun::metin("grdDenemeViewKod", "Kod", "stok_kodu", 50));
    third.genislikleriYukle(s);
    EXPECT_EQ(third.sutunGenisligi(0), 50);
}

TEST(Grid, LargeSetsLoadInBatchesButSortAndSumOverAllRows) {
    const int n = 50000;
    QList<QVariantList> rows;
    rows.reserve(n);
    for (int i = 0; i < n; ++i) rows.append({QStringLiteral("K%1").arg(i), double(i % 1000)});
    Grid g(QStringLiteral("grdBuyukView"));
    g.sutunEkle(GridSutun::metin("grdBuyukViewKod", "Kod", "KOD", 80));
    g.sutunEkle(GridSutun::sayi("grdBuyukViewMiktar", "Miktar", "MIKTAR", ",0.;-,0.", 80));
    const int sum = g.altToplamEkle("MIKTAR", "", ui::kToplam, ",0.;-,0.");
    g.setVeri(db::DataSet({"KOD", "MIKTAR"}, std::move(rows)));
    EXPECT_EQ(g.kayitSayisi(), n);
    // The model exposes just the first batch, while kayitSayisi and the footer already cover the
    // full set.
    EXPECT_EQ(g.model()->rowCount(), ui::GridModel::kIlkParti);
    EXPECT_TRUE(g.model()->canFetchMore({}));
    EXPECT_EQ(g.altToplamMetni(sum), "24.975.000");  // 50 * (0 + ... + 999)

    g.setAktifVeriSatiri(40000);
    EXPECT_EQ(g.deger("KOD").toString(), "K40000");
    // Making a record current loads the rows up to and including it: record 40000 is the 40001st
    // row.
    EXPECT_EQ(g.model()->rowCount(), 40001);

    g.model()->sort(1, Qt::DescendingOrder);
    EXPECT_EQ(g.model()->data(g.model()->index(0, 1)).toString(), "999");
    // The sorted order holds every record, whether or not the model has shown its row yet.
    EXPECT_EQ(g.siraliVeriSatirlari().size(), n);
    EXPECT_EQ(g.deger("KOD").toString(), "K40000");  // the current row survives the sort

    g.model()->tumunuYukle();
    EXPECT_EQ(g.model()->rowCount(), n);
    EXPECT_FALSE(g.model()->canFetchMore({}));
    // The smallest value in the last row shows that the descending sort ran over the whole set,
    // not just the loaded part.
    EXPECT_EQ(g.model()->data(g.model()->index(n - 1, 1)).toString(), "0");
}

// Numbers count as true when they are not zero, including negatives and fractions, so 0.5 must not
// be cut down to 0. Text is trimmed and compared without case against a few accepted forms: "E",
// "1" and "true" pass, but "Evet" does not. Null is false, even when it carries a type.
TEST(Grid, FlagValuesAreTruthyOnlyWhenTheySayYes) {
    const struct {
        QVariant v;
        bool beklenen;
    } durumlar[] = {
        {QVariant(true), true},        {QVariant(false), false},     {QVariant(1), true},
        {QVariant(0), false},          {QVariant(-3), true},         {QVariant(qlonglong(2)), true},
        {QVariant(0.0), false},        {QVariant(0.5), true},        {QVariant(0.5f), true},
        {QVariant(0.0f), false},       {QVariant("E"), true},        {QVariant(" e "), true},
        {QVariant("H"), false},        {QVariant("1"), true},        {QVariant("0"), false},
        {QVariant("true"), true},      {QVariant("TRUE"), true},     {QVariant("Evet"), false},
        {QVariant(""), false},         {QVariant(), false},          {QVariant(QMetaType(QMetaType::Int)), false},
    };
    for (const auto& d : durumlar) EXPECT_EQ(ui::dogruMu(d.v), d.beklenen) << d.v.toString().toStdString();
}

TEST(Grid, ColumnsWidenToCaptionAndWidestValueUnlessAWidthWasGiven) {
    Grid g(QStringLiteral("grdGenislikView"));
    g.sutunEkle(GridSutun::sayi("grdGenislikViewIsk1", "Genel 1", "oran1", ",0.00;-,0.00", 30));
    g.sutunEkle(GridSutun::sayi("grdGenislikViewNet", "NET MALİYET", "netmaliyet", ",0.00 TL;-,0.00 TL", 60));
    g.sutunEkle(GridSutun::metin("grdGenislikViewBelge", "Belge No", "BELGE_NO", 60));
    g.sutunEkle(GridSutun::metin("grdGenislikViewAd", "Ad", "AD", 80));
    g.sutunEkle(GridSutun::metin("grdGenislikViewKod", "Kod", "KOD", 40));
    // Set before the data arrives, so the load has to respect it although the value
    // "UZUN-BIR-KOD-12345" needs more room.
    g.setSutunGenisligi(4, 40);  // given: stays whatever the rows hold
    const db::DataSet rows({"oran1", "netmaliyet", "BELGE_NO", "AD", "KOD"},
                           {{12.5, 1235.78, "F00000000001234", "x", "UZUN-BIR-KOD-12345"},
                            {100.0, 14228441.5, "F1", QString(200, QLatin1Char('W')), "K"}});
    g.setVeri(rows);
    // Captions and cells are measured with their own fonts, as the header's may differ from the
    // view's.
    const QFontMetrics hfm(g.view()->horizontalHeader()->font());
    const QFontMetrics fm(g.view()->font());
    // Covers the columns that must fit their content in full; column 3 is capped and column 4 has
    // a given width, so both are checked separately.
    for (int c = 0; c < 3; ++c) {
        EXPECT_GE(g.sutunGenisligi(c), hfm.horizontalAdvance(g.sutun(c).baslik)) << c;
        for (int r = 0; r < rows.recordCount(); ++r)
            EXPECT_GE(g.sutunGenisligi(c), fm.horizontalAdvance(g.hucreMetni(r, c))) << c << " " << r;
        EXPECT_FALSE(g.sabitGenislik(c));
    }
    EXPECT_GE(g.sutunGenisligi(1), fm.horizontalAdvance(QStringLiteral("14.228.441,50 TL")));
    EXPECT_LE(g.sutunGenisligi(3), 400);  // free text widens only so far
    EXPECT_EQ(g.sutunGenisligi(4), 40);
    // Never narrower than the design width.
    g.setVeri(db::DataSet({"oran1", "netmaliyet", "BELGE_NO", "AD", "KOD"}, {}));
    EXPECT_EQ(g.sutunGenisligi(3), 80);

    // A caption that does not fit ends in an ellipsis and its hint holds it whole.
    EXPECT_EQ(g.view()->horizontalHeader()->textElideMode(), Qt::ElideRight);
    EXPECT_EQ(g.model()->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("Belge No"));

    // A width the user drags stays over the next load, and only such widths are saved.
    g.view()->horizontalHeader()->resizeSection(2, 33);
    g.setVeri(rows);
    EXPECT_EQ(g.sutunGenisligi(2), 33);
    QTemporaryDir dir;
    QSettings s(dir.filePath("g.ini"), QSettings::IniFormat);
    // Saving must also remove this key, because the column's width is measured and not fixed;
    // otherwise the stale 25 would be loaded next time. The width set by setSutunGenisligi counts
    // as given and is saved too.
    s.setValue("Grid/grdGenislikView/grdGenislikViewNet", 25);  // an old measured width
    g.genislikleriKaydet(s);
    EXPECT_EQ(s.value("Grid/grdGenislikView/grdGenislikViewBelge").toInt(), 33);
    EXPECT_EQ(s.value("Grid/grdGenislikView/grdGenislikViewKod").toInt(), 40);
    EXPECT_FALSE(s.contains("Grid/grdGenislikView/grdGenislikViewNet"));
}

TEST(Grid, RowsGrowToFitAWrappedTextWhereAsked) {
    Grid g(QStringLiteral("grdSatirView"));
    g.sutunEkle(GridSutun::metin("grdSatirViewAd", "Ad", "AD", 80));
    // Fixes the width, since the column would otherwise widen to the long text and leave less to
    // wrap.
    g.setSutunGenisligi(0, 80);
    const QString uzun = QStringLiteral("Fren balatası ön takım seramik uzun ömürlü");
    const db::DataSet rows({"AD"}, {{QStringLiteral("kısa")}, {uzun}});
    g.setVeri(rows);
    const int taban = g.view()->verticalHeader()->defaultSectionSize();
    EXPECT_EQ(g.view()->rowHeight(1), taban);  // uniform rows unless asked
    g.setSatirYuksekligiUyarla(true);
    EXPECT_TRUE(g.view()->wordWrap());
    EXPECT_EQ(g.view()->rowHeight(0), taban);
    const QFontMetrics fm(g.view()->font());
    // Works out the least height the wrapped text needs at slightly less than the column's width.
    // The rectangle is made very tall so that height never limits the measurement.
    const int gereken = fm.boundingRect(QRect(0, 0, 80 - 12, 100000), Qt::TextWordWrap, uzun).height();
    EXPECT_GE(g.view()->rowHeight(1), gereken);
    // Widening the column lets the row shrink back.
    g.setSutunGenisligi(0, 600);
    // Events are run first, so a row height that is adjusted after the width change has settled
    // before it is read.
    QTest::qWait(10);
    EXPECT_EQ(g.view()->rowHeight(1), taban);
}
