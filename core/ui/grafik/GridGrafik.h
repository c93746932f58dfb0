#pragma once
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>

class QChart;
class QChartView;
class QLineEdit;
class QSplitter;

namespace db {
class DataSet;
}

namespace ui {

class Grid;

enum class GrafikTuru {
    SiraliCubuk,  // one value per label, bars sorted from the largest
    Cizgi,        // one value per label, a line in the labels' order
    YiginCubuk,   // several values per label stacked in one bar
};

// What a chart shows of its grid's rows. Rows with the same label are added
// together (the brands of a brand list, the orders of one day).
struct GrafikTanimi {
    GrafikTuru tur = GrafikTuru::SiraliCubuk;
    QString baslik;
    QString etiketAlani;         // field of the label (category)
    QStringList degerAlanlari;   // one field, or one per stacked part
    QStringList seriAdlari;      // legend names of the values (default: the fields)
    QString degerBicimi = QStringLiteral(",0.00;-,0.00");
    int enFazla = 0;             // sorted bars: only the largest n (0: all)
    // The label of a row when it is not the field's plain text (a date as its
    // day). Labels sort as their key; the text is what the axis shows.
    std::function<QPair<QString, QString>(const db::DataSet& d, int satir)> etiket;
};

// One point of a chart: its label and its values (sums over the rows).
struct GrafikNoktasi {
    QString anahtar;
    QString etiket;
    QList<double> degerler;
};

// The points a chart draws from the given rows of a data set: labels summed,
// sorted as the chart kind wants. Separate so that the figures are testable.
QList<GrafikNoktasi> grafikNoktalari(const db::DataSet& d, const QList<int>& satirlar, const GrafikTanimi& t);

// A chart beside a grid. The grid stays the source: the chart is redrawn from
// the rows the grid shows, in its order, whenever the rows, their order or the
// filter above the grid change. The filter box hides the rows in which no
// shown cell contains its text. The grid's pop-up gets "Grafikle Birlikte
// Resim Olarak Kaydet": grid and chart as one PNG picture.
class GridGrafik : public QWidget {
    Q_OBJECT
public:
    GridGrafik(Grid* grid, GrafikTanimi tanim, QWidget* parent = nullptr);

    Grid* grid() const { return grid_; }
    QChartView* grafikGorunumu() const { return chartView_; }
    QChart* grafik() const;
    QLineEdit* filtre() const { return edtFiltre_; }
    const QList<GrafikNoktasi>& noktalar() const { return noktalar_; }

    // Data-set rows the grid shows (sorted order, filter applied).
    QList<int> gorunenSatirlar() const;
    void yenile();
    // Grid and chart side by side as one picture.
    QImage resim();
    // Saves resim() as PNG; false when it cannot be written.
    bool resimKaydet(const QString& dosya);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void filtreUygula();

    Grid* grid_;
    GrafikTanimi tanim_;
    QLineEdit* edtFiltre_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QChartView* chartView_ = nullptr;
    QList<GrafikNoktasi> noktalar_;
    bool bekliyor_ = false;
    bool boyutlandi_ = false;
};

}  // namespace ui
