/*
 * Puts a grid beside a chart of the same rows, with a text filter above both. A change in the
 * grid's model or in the filter text queues one pass, which hides the rows that do not match and
 * then redraws. The redraw collects the visible data rows, lets grafikNoktalari group and sum them
 * into points, and builds series and axes anew from those points. Without Qt Charts the points are
 * still computed, but only the grid is shown and saved.
 */
#include "core/ui/grafik/GridGrafik.h"

#include <QAction>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHash>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QShowEvent>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#ifdef SIPARIS_HAVE_CHARTS
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLineSeries>
#include <QValueAxis>
#endif
#include <algorithm>
#include <cmath>

#include "core/db/DataSet.h"
#include "core/ui/DialogService.h"
#include "core/ui/Grid.h"

namespace ui {

QList<GrafikNoktasi> grafikNoktalari(const db::DataSet& d, const QList<int>& satirlar, const GrafikTanimi& t) {
    QList<GrafikNoktasi> sonuc;
    QHash<QString, int> yer;
    // A label needs either the field or the label function; with neither there is nothing to group
    // by.
    if (!d.hasField(t.etiketAlani) && !t.etiket) return sonuc;
    QList<int> alanlar;
    // A negative index marks a field the data lacks. It keeps its place in the list, so its values
    // stay 0 and the other series do not shift.
    for (const QString& a : t.degerAlanlari) alanlar << d.fieldIndex(a);
    for (int r : satirlar) {
        if (r < 0 || r >= d.recordCount()) continue;
        QPair<QString, QString> e;
        if (t.etiket) {
            e = t.etiket(d, r);
        } else {
            const QString m = d.value(r, t.etiketAlani).toString().trimmed();
            e = {m, m};
        }
        // Rows with the same key add up in one point, and the first of them sets the label: (A,
        // 10), (B, 5), (A, 7) give A = 17 and B = 5.
        auto it = yer.constFind(e.first);
        int i;
        if (it == yer.constEnd()) {
            i = sonuc.size();
            yer.insert(e.first, i);
            GrafikNoktasi n{e.first, e.second, {}};
            for (int k = 0; k < alanlar.size(); ++k) n.degerler << 0.0;
            sonuc << n;
        } else {
            i = *it;
        }
        for (int k = 0; k < alanlar.size(); ++k)
            if (alanlar[k] >= 0) sonuc[i].degerler[k] += d.value(r, alanlar[k]).toDouble();
    }
    auto toplam = [](const GrafikNoktasi& n) {
        double s = 0;
        for (double v : n.degerler) s += v;
        return s;
    };
    // A line runs in key order and the keys compare as text, so "10" comes before "9"; keys must
    // be written so that text order is the wanted order.
    if (t.tur == GrafikTuru::Cizgi) {
        std::stable_sort(sonuc.begin(), sonuc.end(),
                         [](const GrafikNoktasi& a, const GrafikNoktasi& b) { return a.anahtar < b.anahtar; });
    } else {
        std::stable_sort(sonuc.begin(), sonuc.end(),
                         [&](const GrafikNoktasi& a, const GrafikNoktasi& b) { return toplam(a) > toplam(b); });
        // Cutting after the sort keeps the largest totals. The rest is dropped, not gathered in a
        // remainder, and a limit of 0 or less keeps everything. Lines are never cut.
        if (t.enFazla > 0 && sonuc.size() > t.enFazla) sonuc = sonuc.mid(0, t.enFazla);
    }
    return sonuc;
}

namespace {

// Decimal places of a display mask such as ",0.00;-,0.00".
[[maybe_unused]] int ondalik(const QString& bicim) {
    // Only the part before the first ";" counts: ",0.00;-,0.00" leaves ",0.00" and gives 2, and a
    // mask without a point gives 0.
    const QString ilk = bicim.section(QLatin1Char(';'), 0, 0);
    const int nokta = ilk.indexOf(QLatin1Char('.'));
    if (nokta < 0) return 0;
    int n = 0;
    for (int i = nokta + 1; i < ilk.size() && (ilk[i] == QLatin1Char('0') || ilk[i] == QLatin1Char('#')); ++i) ++n;
    return n;
}

#ifdef SIPARIS_HAVE_CHARTS
// Bar names in a font small enough that each fits the height of its bar, so
// that the axis shows every name (a label taller than its bar is left out).
void etiketYazisiniUydur(QChartView* v) {
    QChart* c = v->chart();
    const QList<QAbstractAxis*> eksenler = c->axes(Qt::Vertical);
    // Only bar charts have their categories on the vertical axis; for a line chart the cast yields
    // null and the font is left alone.
    auto* k = eksenler.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis*>(eksenler.first());
    if (!k || k->count() == 0) return;
    // Before the first layout the plot is the view less title, value axis
    // and margins.
    const double yukseklik = c->plotArea().height() > 0 ? c->plotArea().height() : v->height() - 110.0;
    // The height one bar may use: a plot 300 high with 20 bars gives 15, so the font shrinks until
    // its line is at most 9 high or it reaches 7 pixels.
    const double alan = yukseklik / k->count();
    QFont f = v->font();
    // A font set in points reports -1 as its own pixel size, so the real size is asked of
    // QFontInfo. Starting from the view's font each time lets the names grow again when the chart
    // does.
    int px = QFontInfo(f).pixelSize();
    // A label takes its line and a small margin above and below.
    for (f.setPixelSize(px); px > 7 && QFontMetrics(f).height() + 6 > alan; f.setPixelSize(--px)) {
    }
    // Setting a font makes the chart lay itself out again, so an unchanged one is not set.
    if (f != k->labelsFont()) k->setLabelsFont(f);
}
#endif

}  // namespace

GridGrafik::GridGrafik(Grid* grid, GrafikTanimi tanim, QWidget* parent)
    : QWidget(parent), grid_(grid), tanim_(std::move(tanim)) {
    setObjectName(grid_->objectName() + QStringLiteral("Grafik"));
    edtFiltre_ = new QLineEdit(this);
    edtFiltre_->setObjectName(grid_->objectName() + QStringLiteral("Filtre"));
    edtFiltre_->setPlaceholderText(QStringLiteral("Süz"));
    edtFiltre_->setClearButtonEnabled(true);
    edtFiltre_->setMaximumWidth(260);

#ifdef SIPARIS_HAVE_CHARTS
    auto* chart = new QChart;
    chart->setTitle(tanim_.baslik);
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    chart->legend()->setVisible(tanim_.tur == GrafikTuru::YiginCubuk);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    chartView_ = new QChartView(chart, this);
    chartView_->setObjectName(grid_->objectName() + QStringLiteral("Chart"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumWidth(320);
    // A resize of the chart changes the height per bar; the filter is how this widget hears of it.
    chartView_->installEventFilter(this);
#endif

    splitter_ = new QSplitter(Qt::Horizontal, this);
    // The grid passes to the splitter here and is destroyed with it, so the caller must not delete
    // it after this widget has gone.
    grid_->setParent(splitter_);
    splitter_->addWidget(grid_);
#ifdef SIPARIS_HAVE_CHARTS
    splitter_->addWidget(chartView_);
#endif
    splitter_->setStretchFactor(0, 3);
    splitter_->setStretchFactor(1, 2);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(edtFiltre_, 0, Qt::AlignLeft);
    v->addWidget(splitter_, 1);

    auto* resimAl = new QAction(QStringLiteral("Grafikle Birlikte Resim Olarak Kaydet"), grid_->view());
    resimAl->setObjectName(grid_->objectName() + QStringLiteral("Resim"));
    grid_->view()->addAction(resimAl);
    // Under this policy the view's context menu is made of its actions, which is what brings the
    // save entry up.
    grid_->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(resimAl, &QAction::triggered, this, [this] {
        const QString dosya = dialoglar().kaydetDosyasi(this, QStringLiteral("Resim Olarak Kaydet"),
                                                        grid_->objectName() + QStringLiteral(".png"),
                                                        QStringLiteral("PNG Resmi (*.png)|*.png"));
        if (dosya.isEmpty()) return;
        if (!resimKaydet(dosya)) MesajGoster(QStringLiteral("Resim kaydedilemedi: ") + dosya, 2);
    });

    // Every change of rows, order or filter redraws once, after the change.
    auto planla = [this] {
        // A burst of signals, such as many dataChanged in a row, shares the one pass already
        // queued.
        if (bekliyor_) return;
        bekliyor_ = true;
        // The zero timer fires once control is back in the event loop, when the model has finished
        // its change. With `this` as context it is dropped if the widget is destroyed first.
        QTimer::singleShot(0, this, [this] {
            bekliyor_ = false;
            // The filter goes first, because yenile reads which rows are hidden. Hiding rows does
            // not touch the model, so this pass does not queue another.
            filtreUygula();
            yenile();
        });
    };
    // The connections belong to the model the view has now; a different model set later would need
    // them made again.
    QAbstractItemModel* m = grid_->view()->model();
    connect(m, &QAbstractItemModel::modelReset, this, planla);
    connect(m, &QAbstractItemModel::layoutChanged, this, planla);
    connect(m, &QAbstractItemModel::rowsInserted, this, planla);
    connect(m, &QAbstractItemModel::rowsRemoved, this, planla);
    connect(m, &QAbstractItemModel::dataChanged, this, planla);
    connect(edtFiltre_, &QLineEdit::textChanged, this, planla);
    yenile();
}

void GridGrafik::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Sized on the first show only, so that a width the user has dragged survives hiding and
    // showing.
    if (boyutlandi_) return;
    boyutlandi_ = true;
    // The grid as wide as its columns (at most 60 %), the chart takes the rest.
    int sutunlar = 40;
    for (int i : grid_->gorunurSutunlar()) sutunlar += grid_->sutunGenisligi(i);
    const int w = splitter_->width();
    // With a width of 1000, columns needing 540 get 540, those needing 200 are raised to 300 and
    // those needing 900 are held to 600.
    const int sol = std::clamp(sutunlar, w * 3 / 10, w * 6 / 10);
    splitter_->setSizes({sol, w - sol});
}

QChart* GridGrafik::grafik() const {
#ifdef SIPARIS_HAVE_CHARTS
    return chartView_->chart();
#else
    return nullptr;  // a build without Qt Charts: the grid stands alone
#endif
}

void GridGrafik::filtreUygula() {
    const QString f = edtFiltre_->text().trimmed();
    QTableView* v = grid_->view();
    const QList<int> sutunlar = grid_->gorunurSutunlar();
    const int satirSayisi = v->model()->rowCount();
    for (int r = 0; r < satirSayisi; ++r) {
        bool uyar = f.isEmpty();
        for (int i = 0; !uyar && i < sutunlar.size(); ++i) {
            // Compares the text as displayed, in visible columns only, so a number is found in its
            // formatted form.
            const QString m = v->model()->index(r, sutunlar[i]).data(Qt::DisplayRole).toString();
            uyar = m.contains(f, Qt::CaseInsensitive);
        }
        // Set for matching rows too, which brings back those an earlier filter had hidden.
        v->setRowHidden(r, !uyar);
    }
}

QList<int> GridGrafik::gorunenSatirlar() const {
    // The view's rows are the data rows in the order shown.
    const QList<int> sirali = grid_->siraliVeriSatirlari();
    QList<int> sonuc;
    // Hidden state goes by view row, while the chart needs data rows: for the order 4, 0, 2 with
    // view row 1 hidden the result is 4, 2.
    for (int r = 0; r < sirali.size(); ++r)
        if (!grid_->view()->isRowHidden(r)) sonuc << sirali[r];
    return sonuc;
}

void GridGrafik::yenile() {
    noktalar_ = grafikNoktalari(grid_->veri(), gorunenSatirlar(), tanim_);
#ifdef SIPARIS_HAVE_CHARTS
    QChart* c = grafik();
    // This deletes the series, but removeAxis hands the axis back to the caller, so each axis is
    // deleted by hand below.
    c->removeAllSeries();
    for (QAbstractAxis* a : c->axes()) {
        c->removeAxis(a);
        delete a;
    }
    if (noktalar_.isEmpty()) return;
    // Two decimals give a scale of 100, so 12.3456 becomes 12.35. Rounding also removes the tail
    // that sums of doubles leave, which the value labels would otherwise print.
    const double olcek = std::pow(10.0, ondalik(tanim_.degerBicimi));
    auto yuvarla = [olcek](double v) { return std::round(v * olcek) / olcek; };
    // Names are matched to value fields by position; a series beyond the end of the list gets an
    // empty name.
    const QStringList adlar = tanim_.seriAdlari.isEmpty() ? tanim_.degerAlanlari : tanim_.seriAdlari;
    auto* deger = new QValueAxis;
    deger->setLabelFormat(QStringLiteral("%.0f"));
    // Both start at 0, so the value axis includes zero whatever the data.
    double enBuyuk = 0, enKucuk = 0;

    if (tanim_.tur == GrafikTuru::Cizgi) {
        auto* seri = new QLineSeries;
        seri->setName(adlar.value(0));
        seri->setPointsVisible(true);
        QStringList etiketler;
        for (int i = 0; i < noktalar_.size(); ++i) {
            // A line chart draws the first value field only.
            const double y = yuvarla(noktalar_[i].degerler.value(0));
            // The category axis places its first name at 0, the next at 1 and so on, so the index
            // is the x value.
            seri->append(i, y);
            etiketler << noktalar_[i].etiket;
            enBuyuk = std::max(enBuyuk, y);
            enKucuk = std::min(enKucuk, y);
        }
        c->addSeries(seri);
        // Categories as an axis of their own, so that days read as days.
        auto* gun = new QBarCategoryAxis;
        gun->append(etiketler);
        // Slanted, so that a month of days keeps its labels whole.
        if (etiketler.size() > 6) gun->setLabelsAngle(-60);
        c->addAxis(gun, Qt::AlignBottom);
        c->addAxis(deger, Qt::AlignLeft);
        // An axis can be attached only once both it and the series are in the chart, hence the
        // order.
        seri->attachAxis(gun);
        seri->attachAxis(deger);
        gun->setRange(etiketler.first(), etiketler.last());
    } else {
        // Horizontal bars read their labels best; the largest stands on top.
        QAbstractBarSeries* seri = nullptr;
        if (tanim_.tur == GrafikTuru::YiginCubuk)
            seri = new QHorizontalStackedBarSeries;
        else
            seri = new QHorizontalBarSeries;
        QStringList etiketler;
        // The category axis counts from the bottom up, so the points go in backwards to bring the
        // largest to the top. The bar sets below must use the same reversed order, or bars and
        // names would part.
        for (int i = noktalar_.size() - 1; i >= 0; --i) etiketler << noktalar_[i].etiket;
        for (int k = 0; k < tanim_.degerAlanlari.size(); ++k) {
            auto* set = new QBarSet(adlar.value(k));
            for (int i = noktalar_.size() - 1; i >= 0; --i) *set << yuvarla(noktalar_[i].degerler.value(k));
            set->setLabelColor(Qt::black);
            seri->append(set);
        }
        for (const GrafikNoktasi& n : std::as_const(noktalar_)) {
            double pozitif = 0, negatif = 0;
            // In a stack, positive and negative parts grow away from zero separately: 5, -2 and 3
            // reach from -2 to 8, not to 6.
            for (double v : n.degerler) (v > 0 ? pozitif : negatif) += v;
            enBuyuk = std::max(enBuyuk, tanim_.tur == GrafikTuru::YiginCubuk ? pozitif : n.degerler.value(0));
            enKucuk = std::min(enKucuk, tanim_.tur == GrafikTuru::YiginCubuk ? negatif : n.degerler.value(0));
        }
        if (tanim_.tur == GrafikTuru::SiraliCubuk) {
            seri->setLabelsVisible(true);
            seri->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
            seri->setLabelsFormat(QStringLiteral("@value"));
            // The default of six significant digits would shorten a value such as 1234567.89.
            seri->setLabelsPrecision(15);
        }
        c->addSeries(seri);
        auto* kategori = new QBarCategoryAxis;
        kategori->append(etiketler);
        // Many bars leave each label less height than a line: the names are
        // still drawn whole, not cut to "...".
        kategori->setTruncateLabels(false);
        c->addAxis(kategori, Qt::AlignLeft);
        c->addAxis(deger, Qt::AlignBottom);
        seri->attachAxis(kategori);
        seri->attachAxis(deger);
    }
    // The two are equal only when both are 0; the axis then runs from 0 upward instead of having
    // no length.
    if (enBuyuk == enKucuk) enBuyuk = enKucuk + 1;
    // Room for the value labels past the longest bar.
    deger->setRange(enKucuk, enBuyuk * (tanim_.tur == GrafikTuru::SiraliCubuk ? 1.3 : 1.05));
    // Works on the range just set, so it has to follow setRange: a longest bar of 100 with labels
    // asks for 130, which is then fitted to round tick steps.
    deger->applyNiceNumbers();
    // Comes last because the fit depends on the number of categories now on the axis.
    etiketYazisiniUydur(chartView_);
#endif
}

bool GridGrafik::eventFilter(QObject* o, QEvent* e) {
#ifdef SIPARIS_HAVE_CHARTS
    if (o == chartView_ && e->type() == QEvent::Resize) etiketYazisiniUydur(chartView_);
#endif
    return QWidget::eventFilter(o, e);
}

QImage GridGrafik::resim() {
    // The grid as it is shown, with its footer, next to the chart.
    const QPixmap sol = grid_->grab();
#ifdef SIPARIS_HAVE_CHARTS
    const QPixmap sag = chartView_->grab();
#else
    const QPixmap sag;
#endif
    // Widths add up and the taller part sets the height: 600x400 beside 400x500 makes 1000x500,
    // with white below the shorter. Without a chart the second pixmap is empty and adds nothing.
    QImage img(sol.width() + sag.width(), std::max(sol.height(), sag.height()), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.drawPixmap(0, 0, sol);
    p.drawPixmap(sol.width(), 0, sag);
    return img;
}

// False when the file could not be written; the menu action turns that into a message.
bool GridGrafik::resimKaydet(const QString& dosya) { return resim().save(dosya, "PNG"); }

}  // namespace ui
