/*
 * Combines a table view, a model over a data set and a footer of totals into one widget. The
 * column list is the shared state: model and delegate hold pointers to it, so a change goes into
 * the list first, is then announced to the model and at last applied to the view. Rows are named
 * by their position in the data set, and the model translates to and from the sorted position on
 * screen. Column widths are measured from the content unless a column's index is in the set of
 * fixed widths, and new data leads to measuring widths, then row heights, then totals.
 */
#include "core/ui/Grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "core/ui/GridModel.h"
#include "core/ui/Resimler.h"
#include "core/util/SayiBicimi.h"

namespace ui {

// ---- standard pictures -------------------------------------------------------

const QHash<QString, QIcon>& durumResimleri() {
    // Being local to the function, the table is built on the first call and not during static
    // initialisation, when no application object exists yet for the pictures.
    static const QHash<QString, QIcon> m = {
        {QStringLiteral("1VAR"), resim::isaret(QColor(40, 170, 60))},
        {QStringLiteral("2KRT"), resim::isaret(QColor(240, 150, 20))},
        {QStringLiteral("3YOL"), resim::isaret(QColor(40, 110, 210))},
        {QStringLiteral("4SU"), resim::isaret(QColor(140, 70, 190))},
        {QStringLiteral("5YOK"), resim::isaret(QColor(210, 40, 40))},
        {QStringLiteral("3ARA"), resim::isaret(QColor(120, 120, 120), QStringLiteral("?"))},
        {QStringLiteral("3MAL"), resim::isaret(QColor(20, 150, 150), QStringLiteral("M"))},
    };
    return m;
}

const QHash<QString, QIcon>& gecmisResimleri() {
    static const QHash<QString, QIcon> m = [] {
        QHash<QString, QIcon> h;
        const char* codes[] = {"1", "2", "3", "12", "13", "23", "123"};
        const QColor colors[] = {QColor(40, 150, 60),  QColor(90, 120, 200), QColor(230, 140, 20),
                                 QColor(30, 120, 90),  QColor(160, 120, 30), QColor(120, 90, 170),
                                 QColor(60, 60, 60)};
        // The two arrays run in parallel and the bound is their common length; a new code needs a
        // colour at the same index and a higher bound.
        for (int i = 0; i < 7; ++i)
            h.insert(QLatin1String(codes[i]), resim::isaret(colors[i], QLatin1String(codes[i]), 18));
        return h;
    }();
    return m;
}

QIcon bayrakResmi() { return resim::isaret(QColor(40, 110, 210), QStringLiteral("✓")); }

// ---- delegate: pictures centred in their cells --------------------------------

namespace {

// Paints the picture columns itself and leaves the others to the base class. It reads the kind of
// a column through a pointer to the grid's own list, so it follows column changes without being
// told, but must not paint after that list is gone.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(const QList<GridSutun>* cols, QObject* parent)
        : QStyledItemDelegate(parent), cols_(cols) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& idx) const override {
        const int c = idx.column();
        const SutunTuru t = c < cols_->size() ? cols_->at(c).tur : SutunTuru::Metin;
        if (t != SutunTuru::DurumResmi && t != SutunTuru::GecmisResmi &&
            t != SutunTuru::BayrakResmi && t != SutunTuru::Resim) {
            QStyledItemDelegate::paint(p, option, idx);
            return;
        }
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, idx);
        const QVariant deco = idx.data(Qt::DecorationRole);
        // The style draws the cell with its text and picture removed, which still gives the
        // selection and row colours. The decoration flag is cleared too, so no room is kept for an
        // icon. The picture is then painted on top, centred.
        opt.text.clear();
        opt.icon = QIcon();
        opt.features &= ~QStyleOptionViewItem::HasDecoration;
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : nullptr;
        if (style) style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
        const QRect r = option.rect;
        if (deco.typeId() == QMetaType::QIcon) {
            // At most 16 pixels, with a pixel left free on either side: a cell 12 wide and 20 high
            // gets an icon of 10. A cell of 2 pixels or less gets none.
            const int s = std::min({16, r.width() - 2, r.height() - 2});
            if (s <= 0) return;
            QRect ir(0, 0, s, s);
            ir.moveCenter(r.center());
            deco.value<QIcon>().paint(p, ir);
        } else if (deco.typeId() == QMetaType::QPixmap) {
            QPixmap pm = deco.value<QPixmap>();
            // Pictures larger than the cell are shrunk with their proportions kept; smaller ones
            // are not enlarged.
            if (pm.width() > r.width() || pm.height() > r.height())
                pm = pm.scaled(r.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            QRect ir(QPoint(0, 0), pm.size());
            ir.moveCenter(r.center());
            p->drawPixmap(ir, pm);
        }
    }

private:
    const QList<GridSutun>* cols_;
};

}  // namespace

// ---- footer --------------------------------------------------------------------

class GridAltBilgi : public QWidget {
public:
    explicit GridAltBilgi(Grid* grid) : QWidget(grid), grid_(grid) {
        setObjectName(grid->viewAdi() + QStringLiteral("Footer"));
        setFixedHeight(fontMetrics().height() + 8);
        setMouseTracking(true);
    }

    // Gives the footer area under a column, in the footer's coordinates. The section position
    // already includes horizontal scrolling; adding the viewport's offset lines it up with the
    // table. Hidden or negative columns give an empty rectangle, which the painting skips and
    // which contains no mouse position.
    QRect hucre(int column) const {
        QTableView* v = grid_->view();
        QHeaderView* h = v->horizontalHeader();
        if (column < 0 || h->isSectionHidden(column)) return {};
        const int x = v->viewport()->geometry().x() + h->sectionViewportPosition(column);
        return QRect(x, 0, h->sectionSize(column), height());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().button());
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, 0, width(), 0);
        QTableView* v = grid_->view();
        // Keeps the total of a half-scrolled column from being drawn outside the table's viewport.
        p.setClipRect(QRect(v->viewport()->geometry().x(), 0, v->viewport()->width(), height()));
        p.setPen(palette().color(QPalette::ButtonText));
        for (int i = 0; i < grid_->altToplamSayisi(); ++i) {
            const QRect r = hucre(grid_->altToplam(i).sutun).adjusted(2, 1, -3, -1);
            if (r.isEmpty()) continue;
            p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, grid_->altToplamMetni(i));
        }
    }

    bool event(QEvent* e) override {
        if (e->type() == QEvent::ToolTip) {
            auto* he = static_cast<QHelpEvent*>(e);
            for (int i = 0; i < grid_->altToplamSayisi(); ++i) {
                if (hucre(grid_->altToplam(i).sutun).contains(he->pos()) &&
                    !grid_->altToplam(i).metin.isEmpty()) {
                    QToolTip::showText(he->globalPos(), grid_->altToplam(i).metin, this);
                    return true;
                }
            }
            // Reached when the mouse is over no total with a caption: a tip left from a
            // neighbouring cell is taken away.
            QToolTip::hideText();
            e->ignore();
            return true;
        }
        return QWidget::event(e);
    }

private:
    Grid* grid_;
};

// ---- grid ----------------------------------------------------------------------

Grid::Grid(const QString& viewName, QWidget* parent) : QWidget(parent) {
    QString own = viewName;
    // The widget's name comes from the view's: "SiparisView" gives "Siparis", and "Liste" gives
    // "ListeGrid". A name that is just "View" is not cut, as nothing would be left, and becomes
    // "ViewGrid".
    if (own.endsWith(QLatin1String("View"), Qt::CaseInsensitive) && own.size() > 4) own.chop(4);
    else own += QStringLiteral("Grid");
    setObjectName(own);

    view_ = new QTableView(this);
    view_->setObjectName(viewName);
    model_ = new GridModel(&sutunlar_, this);
    view_->setModel(model_);
    view_->setItemDelegate(new GridDelegate(&sutunlar_, view_));
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setWordWrap(false);
    view_->setCornerButtonEnabled(false);
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QHeaderView* vh = view_->verticalHeader();
    vh->setVisible(false);
    vh->setSectionResizeMode(QHeaderView::Fixed);  // uniform rows keep large sets fast
    vh->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    QHeaderView* hh = view_->horizontalHeader();
    hh->setSectionsMovable(false);
    hh->setHighlightSections(false);
    hh->setDefaultAlignment(Qt::AlignCenter);
    hh->setStretchLastSection(false);
    // Set before sorting is enabled below, because enabling sorts at once by the indicated column;
    // -1 keeps the order of the data.
    hh->setSortIndicator(-1, Qt::AscendingOrder);
    // A caption wider than its column ends in "..." (its hint holds it whole)
    // instead of being clipped at both ends.
    hh->setTextElideMode(Qt::ElideRight);
#ifdef Q_OS_WIN
    // The screens' pixel widths hold there too: the Windows style's smallest
    // section is wider than the narrow picture and flag columns.
    hh->setMinimumSectionSize(16);
#endif
    view_->setSortingEnabled(true);

    footer_ = new GridAltBilgi(this);
    footer_->setVisible(false);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(view_, 1);
    l->addWidget(footer_);

    // A width the user drags stays his (hiding and showing are not widths).
    connect(hh, &QHeaderView::sectionResized, this, [this](int i, int eski, int yeni) {
        // The counter is above zero while the grid itself resizes, so what remains is a drag. A
        // width of 0 before or after belongs to showing or hiding a column.
        if (!otomatik_ && eski > 0 && yeni > 0) sabitGenislik_.insert(i);
    });
    auto repaintFooter = [this] { footer_->update(); };
    connect(hh, &QHeaderView::sectionResized, footer_, repaintFooter);
    connect(hh, &QHeaderView::sectionMoved, footer_, repaintFooter);
    connect(hh, &QHeaderView::geometriesChanged, footer_, repaintFooter);
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, footer_, repaintFooter);
    // Totals are computed before the signal goes on, so a listener that reads them gets the new
    // sums.
    connect(model_, &GridModel::degerDegisti, this, [this] {
        altToplamlariHesapla();
        emit degerDegisti();
    });
    connect(model_, &QAbstractItemModel::layoutChanged, footer_, repaintFooter);
    // A re-sort may move the current row past the rows loaded so far; bring it back.
    connect(model_, &QAbstractItemModel::layoutAboutToBeChanged, this,
            [this] { surenSiralama_ = aktifVeriSatiri(); });
    connect(model_, &QAbstractItemModel::layoutChanged, this, [this] {
        // The remembered data row is cleared before the current row is restored, since the
        // selection handler below ignores changes while it is set. The restored row is thereby
        // reported like a normal move.
        const int keep = surenSiralama_;
        surenSiralama_ = -1;
        if (keep >= 0 && aktifVeriSatiri() != keep) setAktifVeriSatiri(keep);
    });
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& cur) {
                // During a re-sort the current index may shift for a moment; passing that on would
                // move the data set's cursor to a record the user did not choose.
                if (surenSiralama_ >= 0) return;
                const int dr = cur.isValid() ? model_->veriSatiri(cur.row()) : -1;
                // The data set's cursor moves first, so listeners to the signal that read the
                // current record find the new one.
                if (dr >= 0) model_->veri().moveTo(dr);
                emit aktifSatirDegisti(dr);
            });
    connect(view_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        emit ciftTiklandi(model_->veriSatiri(i.row()), i.column());
    });
}

// The model and the delegate read the column list, a member that goes before
// the children do: take the view and the model down first.
Grid::~Grid() {
    // Removing the rows and the view can still set off model signals, and their handlers here
    // would use members that are being taken down.
    disconnect(model_, nullptr, this, nullptr);
    delete view_;
    view_ = nullptr;
    delete model_;
    model_ = nullptr;
}

QString Grid::viewAdi() const { return view_->objectName(); }

namespace {
// Counts the grid's own width changes, which are not the user's.
struct OtomatikKapsam {
    // A counter and not a flag, so that one scope may open inside another: the width handler takes
    // a change for the user's again when the outermost scope has ended.
    explicit OtomatikKapsam(int& n) : n_(n) { ++n_; }
    ~OtomatikKapsam() { --n_; }
    int& n_;
};
constexpr int kHucrePayi = 12;         // cell margins and focus frame
constexpr int kOlculenSatir = 1000;    // rows measured: the first batch loaded
constexpr int kEnGenisMetin = 360;     // free text widens this far at most
}  // namespace

int Grid::sutunEkle(const GridSutun& s) {
    sutunlar_.append(s);
    // The model announces the new column before it is applied, because the view can hide or size
    // just those sections it already knows.
    model_->sutunlarDegisti();
    for (int i = 0; i < sutunlar_.size(); ++i) sutunUygula(i);
    genisliklereUyarla();
    return sutunlar_.size() - 1;
}

void Grid::sutunUygula(int i) {
    OtomatikKapsam k(otomatik_);
    // Lack of permission outranks the column's own setting and is written back to the list, so
    // code that reads visibility there, such as the export, leaves the column out too.
    if (izinsiz_.contains(i)) sutunlar_[i].gorunur = false;
    view_->setColumnHidden(i, !sutunlar_.at(i).gorunur);
    // A fixed width is left alone even when the column's definition changes; a design width of 0
    // below likewise keeps the present one.
    if (sabitGenislik_.contains(i)) return;
    if (sutunlar_.at(i).genislik > 0) view_->setColumnWidth(i, sutunlar_.at(i).genislik);
}

// The width the column's caption and its loaded texts need.
int Grid::icerikGenisligi(int i) const {
    const GridSutun& s = sutunlar_.at(i);
    QHeaderView* hh = view_->horizontalHeader();
    const QFontMetrics hfm(hh->font());
    int w = 0;
    // A caption may have several lines; the longest one counts.
    for (const QString& satir : s.baslik.split(QLatin1Char('\n'))) w = std::max(w, hfm.horizontalAdvance(satir));
    w += kHucrePayi + (hh->isSortIndicatorShown() ? 14 : 0);
    // For pictures, check boxes and other kinds without measurable text, the caption alone sets
    // the width.
    if (s.tur != SutunTuru::Metin && s.tur != SutunTuru::Sayi && s.tur != SutunTuru::Tarih) return w;
    // Styled columns (the bold cost column) are measured bold.
    QFont f = view_->font();
    if (s.stil) f.setBold(true);
    const QFontMetrics fm(f);
    // Limits the cost on large sets; a longer text further down does not widen the column.
    const int n = std::min(model_->rowCount(), kOlculenSatir);
    int enUzun = 0;
    QStringList adaylar;
    for (int r = 0; r < n; ++r) {
        const QString t = model_->gosterilenMetin(model_->veriSatiri(r), i);
        // Only the longest texts can be the widest; measuring all is slow.
        if (t.size() + 2 < enUzun) continue;
        // The bar rises as longer texts appear. With lengths 5, 12, 10 and 9, the first three
        // become candidates and 9 is skipped, since 9 + 2 is below 12. Two characters of slack
        // allow for a shorter text with wider letters.
        enUzun = std::max<int>(enUzun, t.size());
        adaylar << t;
    }
    int metin = 0;
    // Candidates taken while the bar was still low are sifted again by the final length: in the
    // same example 5 drops out, and 12 and 10 are measured.
    for (const QString& t : adaylar)
        if (t.size() + 2 >= enUzun) metin = std::max(metin, fm.horizontalAdvance(t));
    metin += kHucrePayi;
    // Free text is capped at 360 pixels or the design width, whichever is larger: a design width
    // of 100 may grow to 360, one of 400 to 400. The caption is not capped, as the larger of the
    // two is returned.
    if (s.tur == SutunTuru::Metin && s.bicim.isEmpty()) metin = std::min(metin, std::max(s.genislik, kEnGenisMetin));
    return std::max(w, metin);
}

void Grid::genisliklereUyarla() {
    OtomatikKapsam k(otomatik_);
    for (int i = 0; i < sutunlar_.size(); ++i) {
        if (sabitGenislik_.contains(i) || !sutunlar_.at(i).gorunur) continue;
        // The design width is a lower limit: with 80 designed, content of 130 gives 130 and
        // content of 50 gives 80. Unchanged widths are not set again, which spares resize signals
        // and the work attached to them.
        const int w = std::max(sutunlar_.at(i).genislik, icerikGenisligi(i));
        if (w > 0 && view_->columnWidth(i) != w) view_->setColumnWidth(i, w);
    }
}

void Grid::sutunGuncelle(int i, const GridSutun& s) {
    // The index must be that of an existing column; it is not checked here. A fixed width and a
    // missing permission belong to the index and so outlive the new definition.
    sutunlar_[i] = s;
    model_->sutunlarDegisti();
    for (int c = 0; c < sutunlar_.size(); ++c) sutunUygula(c);
    genisliklereUyarla();
    altToplamlariHesapla();
}

void Grid::sutunlariTemizle() {
    // Fixed widths, permissions and totals all refer to columns by index. Left in place, they
    // would attach themselves to whichever new columns take those positions.
    sabitGenislik_.clear();
    izinsiz_.clear();
    sutunlar_.clear();
    altToplamlar_.clear();
    altDegerler_.clear();
    footer_->setVisible(false);
    view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Puts the rows back in data order, so the next set of columns does not start with a sort by a
    // column that is gone.
    model_->sort(-1, Qt::AscendingOrder);
    model_->sutunlarDegisti();
}

int Grid::sutunIndeksi(const QString& ad) const {
    for (int i = 0; i < sutunlar_.size(); ++i)
        if (sutunlar_.at(i).ad.compare(ad, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int Grid::alanSutunu(const QString& alan) const {
    // An empty name finds nothing, otherwise it would match the first column that has no field. Of
    // several columns on one field, the first is found.
    for (int i = 0; i < sutunlar_.size(); ++i)
        if (!alan.isEmpty() && sutunlar_.at(i).alan.compare(alan, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void Grid::setSutunGorunur(int i, bool on) {
    if (i < 0 || i >= sutunlar_.size()) return;
    // A request to show a column without permission becomes a request to hide it.
    if (izinsiz_.contains(i)) on = false;
    {
        OtomatikKapsam k(otomatik_);
        sutunlar_[i].gorunur = on;
        view_->setColumnHidden(i, !on);
        // A column can come back with no width and would stay invisible, so it gets its design
        // width or at least 20 pixels.
        if (on && view_->columnWidth(i) == 0) view_->setColumnWidth(i, std::max(20, sutunlar_.at(i).genislik));
    }
    if (on) genisliklereUyarla();
    footer_->update();
}

void Grid::setSutunIzinli(int i, bool izinli) {
    if (i < 0 || i >= sutunlar_.size()) return;
    // The set is changed first because the visibility call reads it. Granting permission also
    // shows the column, even if it had been hidden before for another reason.
    if (izinli) izinsiz_.remove(i);
    else izinsiz_.insert(i);
    setSutunGorunur(i, izinli);
}

bool Grid::sutunGorunur(int i) const { return i >= 0 && i < sutunlar_.size() && sutunlar_.at(i).gorunur; }

void Grid::setSutunBasligi(int i, const QString& caption) {
    if (i < 0 || i >= sutunlar_.size()) return;
    sutunlar_[i].baslik = caption;
    emit model_->headerDataChanged(Qt::Horizontal, i, i);
    // A longer caption may need more room, so the widths are measured again.
    genisliklereUyarla();
}

int Grid::sutunGenisligi(int i) const { return view_->horizontalHeader()->sectionSize(i); }

void Grid::setSutunGenisligi(int i, int width) {
    if (i < 0 || i >= sutunlar_.size()) return;
    // A width set by code counts like one the user dragged: measuring skips the column from now
    // on, and the width is saved with the settings.
    sabitGenislik_.insert(i);
    OtomatikKapsam k(otomatik_);
    view_->setColumnWidth(i, width);
}

QList<int> Grid::gorunurSutunlar() const {
    QList<int> out;
    QHeaderView* h = view_->horizontalHeader();
    // Walks the header from left to right and returns column indexes, so the result follows the
    // screen order and not the list order.
    for (int visual = 0; visual < h->count(); ++visual) {
        const int logical = h->logicalIndex(visual);
        if (logical >= 0 && logical < sutunlar_.size() && sutunlar_.at(logical).gorunur) out << logical;
    }
    return out;
}

void Grid::setVeri(db::DataSet ds) {
    model_->setVeri(std::move(ds));
    // The order matters: row heights depend on how text wraps in the final column widths.
    // Selecting the first row comes last, so its signal finds widths, heights and totals ready.
    genisliklereUyarla();
    satirYukseklikleriniUyarla();
    altToplamlariHesapla();
    if (model_->rowCount() > 0) {
        const int first = gorunurSutunlar().value(0, 0);
        view_->setCurrentIndex(model_->index(0, first));
    } else {
        // With no rows there is no index to select, so listeners are told explicitly that no
        // record is current.
        emit aktifSatirDegisti(-1);
    }
}

const db::DataSet& Grid::veri() const { return model_->veri(); }
db::DataSet& Grid::veri() { return model_->veri(); }

void Grid::veriYenilendi() {
    // Does the same work as a new data set but leaves the choice of the current row alone.
    model_->veriYenilendi();
    genisliklereUyarla();
    satirYukseklikleriniUyarla();
    altToplamlariHesapla();
}

int Grid::kayitSayisi() const { return model_->veri().recordCount(); }

int Grid::aktifVeriSatiri() const {
    const QModelIndex cur = view_->currentIndex();
    return cur.isValid() ? model_->veriSatiri(cur.row()) : -1;
}

void Grid::setAktifVeriSatiri(int dataRow) {
    const int v = model_->gorunumSatiri(dataRow);
    // A data row with no place in the view leaves the current row unchanged.
    if (v < 0) return;
    // The current column is kept, so that moving to another record does not scroll the table
    // sideways.
    const int col = view_->currentIndex().isValid() ? view_->currentIndex().column()
                                                    : gorunurSutunlar().value(0, 0);
    const QModelIndex i = model_->index(v, col);
    view_->setCurrentIndex(i);
    view_->scrollTo(i);
}

QVariant Grid::deger(const QString& field) const {
    const int dr = aktifVeriSatiri();
    return dr < 0 ? QVariant() : model_->veri().value(dr, field);
}

QList<int> Grid::seciliVeriSatirlari() const {
    QList<int> out;
    for (const QModelIndex& i : view_->selectionModel()->selectedRows()) out << model_->veriSatiri(i.row());
    // The selection comes in no promised order, and after a sort the screen order differs from the
    // data order; callers get ascending data rows.
    std::sort(out.begin(), out.end());
    return out;
}

// Returns a copy, so a caller can go through it while the model is sorted again.
QList<int> Grid::siraliVeriSatirlari() const { return QList<int>(model_->sira().begin(), model_->sira().end()); }

QString Grid::hucreMetni(int dataRow, int column) const { return model_->gosterilenMetin(dataRow, column); }

bool Grid::degerAyarla(int dataRow, const QString& field, const QVariant& value) {
    return model_->degerAyarla(dataRow, field, value);
}

void Grid::satirSil(int dataRow) { model_->satirSil(dataRow); }

void Grid::setIpucuSaglayici(IpucuSaglayici p) { model_->setIpucu(std::move(p)); }
void Grid::setSatirStili(StilSaglayici p) {
    model_->setSatirStili(std::move(p));
    view_->viewport()->update();
}
void Grid::setSatirRenkleri(const QColor& tek, const QColor& cift) { model_->setSatirRenkleri(tek, cift); }

void Grid::setSiralanabilir(bool on) {
    // The order is reset while sorting is still enabled; otherwise the rows would stay in the last
    // sorted order with no arrow to explain it.
    if (!on) {
        view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        model_->sort(-1, Qt::AscendingOrder);
    }
    view_->setSortingEnabled(on);
    view_->horizontalHeader()->setSortIndicatorShown(on);
}

bool Grid::siralanabilir() const { return view_->isSortingEnabled(); }

void Grid::setSatirYuksekligiUyarla(bool on) {
    satirUyar_ = on;
    view_->setWordWrap(on);
    // The timer and its connections are made once, however often the setting changes. With an
    // interval of 0, each restart replaces the one before, so a burst of column resizes or
    // inserted rows ends in a single measuring pass once control returns to the event loop.
    if (!satirZamanlayici_) {
        satirZamanlayici_ = new QTimer(this);
        satirZamanlayici_->setSingleShot(true);
        satirZamanlayici_->setInterval(0);
        connect(satirZamanlayici_, &QTimer::timeout, this, [this] { satirYukseklikleriniUyarla(); });
        connect(view_->horizontalHeader(), &QHeaderView::sectionResized, satirZamanlayici_,
                qOverload<>(&QTimer::start));
        connect(model_, &QAbstractItemModel::rowsInserted, satirZamanlayici_, qOverload<>(&QTimer::start));
    }
    satirYukseklikleriniUyarla();
}

// Only rows with a text wider than its column are measured: with the columns
// widened to their content that is a few rows, not every one.
void Grid::satirYukseklikleriniUyarla() {
    if (!satirUyar_) return;
    QHeaderView* vh = view_->verticalHeader();
    const int taban = vh->defaultSectionSize();
    const QFontMetrics fm(view_->font());
    QList<QPair<int, int>> metinler;  // column, text room
    // The room for text is the column width less the cell margins: 200 pixels leave 188.
    for (int c : gorunurSutunlar())
        if (sutunlar_.at(c).tur == SutunTuru::Metin) metinler.append({c, view_->columnWidth(c) - kHucrePayi});
    for (int r = 0; r < model_->rowCount(); ++r) {
        int h = taban;
        const int dr = model_->veriSatiri(r);
        for (const auto& [c, oda] : metinler) {
            const QString t = model_->gosterilenMetin(dr, c);
            if (t.isEmpty() || oda <= 0 || fm.horizontalAdvance(t) <= oda) continue;
            // The tallest wrapped cell sets the row's height. The 6 pixels match the padding of
            // the default row height, so a text wrapped to two lines of 16 pixels gives 38 against
            // a default of 22.
            h = std::max(h, fm.boundingRect(QRect(0, 0, oda, 100000), Qt::TextWordWrap, t).height() + 6);
        }
        // Height starts from the default for each row, so a row shrinks back once its column is
        // wide enough. Rows already right are not touched, as resizing is costly on long lists.
        if (vh->sectionSize(r) != h) vh->resizeSection(r, h);
    }
}

void Grid::setCokluSecim(bool on) {
    view_->setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void Grid::setHataIsleyici(std::function<void(const std::exception&)> h) { model_->setHataIsleyici(std::move(h)); }

int Grid::altToplamEkle(const QString& field, const QString& text, int kind, const QString& format) {
    const int col = alanSutunu(field);
    // A total needs a column to stand under. Without one nothing is added and -1 comes back;
    // otherwise the result is the index for reading the value and its text.
    if (col < 0) return -1;
    altToplamlar_.append(AltToplam{field, text, kind, format, col});
    altToplamlariHesapla();
    footer_->setVisible(true);
    return altToplamlar_.size() - 1;
}

void Grid::altToplamlariTemizle() {
    altToplamlar_.clear();
    altDegerler_.clear();
    footer_->setVisible(false);
}

void Grid::altToplamlariHesapla() {
    // One value is appended for each total, even an invalid one, so both lists keep the same
    // indexes.
    altDegerler_.clear();
    const db::DataSet& d = model_->veri();
    for (const AltToplam& a : altToplamlar_) {
        const int f = d.fieldIndex(a.alan);
        QVariant result;
        // The count takes every record, whether or not the field has a value in it.
        if (a.tur == kSayac) {
            result = d.recordCount();
        } else if (f >= 0) {
            double sum = 0, max = 0;
            bool any = false;
            for (const QVariantList& row : d.rows()) {
                const QVariant& v = row.at(f);
                // Nulls and values that are no numbers are left out: 5, null, "x" and 12 give a
                // sum of 17 and a maximum of 12.
                if (v.isNull()) continue;
                bool ok = false;
                const double x = v.toDouble(&ok);
                if (!ok) continue;
                sum += x;
                // The first number is taken as it is; starting from 0 would give a wrong maximum
                // for -8 and -3.
                max = any ? std::max(max, x) : x;
                any = true;
            }
            // With no numbers at all the sum is 0, while the maximum stays invalid and its footer
            // cell blank.
            if (a.tur == kToplam) result = sum;
            else if (a.tur == kEnBuyuk && any) result = max;
        }
        altDegerler_.append(result);
    }
    footer_->update();
}

QVariant Grid::altToplamDegeri(int i) const { return altDegerler_.value(i); }

QString Grid::altToplamMetni(int i) const {
    // An index out of range yields an invalid value and ends in an empty text, so the definition
    // below is read just for totals that exist.
    const QVariant v = altDegerler_.value(i);
    if (!v.isValid() || v.isNull()) return {};
    return sayiBicimle(v.toDouble(), altToplamlar_.at(i).bicim);
}

QWidget* Grid::altBilgi() const { return footer_; }

// Measured widths are not kept: the next run measures its own rows.
void Grid::genislikleriKaydet(QSettings& s) const {
    s.beginGroup(QStringLiteral("Grid/") + viewAdi());
    for (int i = 0; i < sutunlar_.size(); ++i) {
        // Loading builds the key the same way, and the two must stay alike. A column without a
        // name goes by its position, so its width is lost or misplaced if columns are reordered.
        const QString key = sutunlar_.at(i).ad.isEmpty() ? QString::number(i) : sutunlar_.at(i).ad;
        // Removing the key also clears a width from an earlier run. A hidden column reports a
        // width of 0, so its stored value is left as it is.
        if (!sabitGenislik_.contains(i)) s.remove(key);
        else if (!view_->isColumnHidden(i)) s.setValue(key, view_->columnWidth(i));
    }
    s.endGroup();
}

void Grid::genislikleriYukle(QSettings& s) {
    s.beginGroup(QStringLiteral("Grid/") + viewAdi());
    for (int i = 0; i < sutunlar_.size(); ++i) {
        const QString key = sutunlar_.at(i).ad.isEmpty() ? QString::number(i) : sutunlar_.at(i).ad;
        bool ok = false;
        // A missing or unreadable entry fails the conversion and leaves the column to measuring.
        // An accepted width is applied as a fixed one, so the next save keeps it. The columns must
        // already exist when this runs.
        const int w = s.value(key).toInt(&ok);
        // A design width saved by an older run was never given by the user.
        if (ok && w > 0 && w < 5000 && w != sutunlar_.at(i).genislik) setSutunGenisligi(i, w);
    }
    s.endGroup();
}

}  // namespace ui
