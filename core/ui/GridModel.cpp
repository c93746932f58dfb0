/*
 * Serves the rows of a data set to a Qt table view as text, pictures, check states, hints and
 * styles. The model binds each column to a field index, builds sira_ (view row to data row) for
 * the current sort and ters_ as its inverse, and shows the view only the first yuklenen_ rows of
 * that order. Incoming view rows pass through sira_ before the data set is read; edits go back by
 * data row. The column list lives outside the model, so sutunlarDegisti must follow a change to
 * it, as veriYenilendi must follow a direct change to the data.
 */
#include "core/ui/GridModel.h"

#include <QCollator>
#include <QDebug>
#include <QLocale>
#include <algorithm>

#include "core/db/DbError.h"
#include "core/ui/Isleyici.h"
#include "core/util/SayiBicimi.h"

namespace ui {

// ---- column helpers -------------------------------------------------------

QVariant HucreBaglami::deger() const {
    // A column with no field, or with one the data set lacks, gives an invalid QVariant, so style
    // and hint callbacks can ask without checking first.
    const int f = tanim.alan.isEmpty() ? -1 : veri.fieldIndex(tanim.alan);
    return f < 0 ? QVariant() : veri.row(satir).value(f);
}

QVariant HucreBaglami::alan(const QString& field) const { return veri.value(satir, field); }

// Leaves tur at GridSutun's own default; sayi builds on this and then overrides the type.
GridSutun GridSutun::metin(QString ad, QString baslik, QString alan, int genislik) {
    GridSutun s;
    s.ad = std::move(ad);
    s.baslik = std::move(baslik);
    s.alan = std::move(alan);
    s.genislik = genislik;
    return s;
}

GridSutun GridSutun::sayi(QString ad, QString baslik, QString alan, QString bicim, int genislik) {
    GridSutun s = metin(std::move(ad), std::move(baslik), std::move(alan), genislik);
    s.tur = SutunTuru::Sayi;
    s.bicim = std::move(bicim);
    return s;
}

// Invalid and null values count as false, and any non-zero number as true, so 0.5 is true. Text is
// trimmed and must be "E" or "true" in either case, or exactly "1"; other text is false.
bool dogruMu(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (sayiMi(v)) return v.toDouble() != 0.0;
    const QString t = v.toString().trimmed();
    return t.compare(QLatin1String("E"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1") ||
           t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

namespace {

// Numbers and booleans: values that sort and key pictures by their number.
bool sayisalTur(const QVariant& v) { return sayiMi(v) || v.typeId() == QMetaType::Bool; }

bool resimTuru(SutunTuru t) {
    return t == SutunTuru::DurumResmi || t == SutunTuru::GecmisResmi ||
           t == SutunTuru::BayrakResmi || t == SutunTuru::Resim;
}

// Copies just the parts that are set in over, so styles can be layered: a column style that gives
// only a text colour keeps the background laid down before it.
void yaz(HucreStili& into, const HucreStili& over) {
    if (over.arkaPlan.isValid()) into.arkaPlan = over.arkaPlan;
    if (over.yazi.isValid()) into.yazi = over.yazi;
    if (over.font) into.font = over.font;
}

}  // namespace

// ---- model ----------------------------------------------------------------

GridModel::GridModel(const QList<GridSutun>* sutunlar, QObject* parent)
    : QAbstractTableModel(parent), sutunlar_(sutunlar) {}

// Fields are bound before the order is built, because siraKur looks up the sort column in
// alanlar_. The current sort column and direction carry over to the new data. With 20000 rows the
// view starts with 1000; with 300 it gets all 300.
void GridModel::setVeri(db::DataSet ds) {
    beginResetModel();
    veri_ = std::move(ds);
    pictures_.clear();
    alanlariBagla();
    siraKur();
    yuklenen_ = std::min<int>(veri_.recordCount(), kIlkParti);
    invalidate();
    endResetModel();
}

void GridModel::veriYenilendi() {
    beginResetModel();
    pictures_.clear();
    alanlariBagla();
    siraKur();
    // Keeps the rows already handed out, within the new record count: 6000 loaded of 20000 stay
    // 6000, but if the set shrank to 200 the count falls to 200.
    yuklenen_ = std::min<int>(veri_.recordCount(), std::max(yuklenen_, kIlkParti));
    invalidate();
    endResetModel();
}

void GridModel::sutunlarDegisti() {
    beginResetModel();
    alanlariBagla();
    // The sort is remembered by column position, so a position past the end of the new list would
    // make siraKur read outside it.
    if (sortColumn_ >= sutunlar_->size()) sortColumn_ = -1;
    siraKur();
    invalidate();
    endResetModel();
}

// Caches the field index of each column so that cell reads need no lookup by name. The result goes
// stale when the columns or the data set's fields change, which is why each reset runs this again.
void GridModel::alanlariBagla() {
    alanlar_.resize(sutunlar_->size());
    for (int c = 0; c < sutunlar_->size(); ++c) {
        const QString& f = sutunlar_->at(c).alan;
        alanlar_[c] = f.isEmpty() ? -1 : veri_.fieldIndex(f);
    }
}

// Rebuilds the whole permutation from the data set's own order, which is also the result when no
// bound column is sorted. Starting from that order and sorting stably keeps rows with equal keys
// in data order in both directions.
void GridModel::siraKur() {
    const int n = veri_.recordCount();
    sira_.resize(n);
    for (int i = 0; i < n; ++i) sira_[i] = i;
    const int f = sortColumn_ >= 0 ? alanlar_.value(sortColumn_, -1) : -1;
    if (f >= 0 && n > 1) {
        const GridSutun& s = sutunlar_->at(sortColumn_);
        const auto& rows = veri_.rows();
        // One comparable key per row, built once: numbers, dates or collation keys.
        bool numeric = s.tur == SutunTuru::Sayi || s.tur == SutunTuru::OnayKutusu;
        // A column of another type still sorts by number when each non-null value is a number or
        // boolean, so 9 comes before 10. One other value ends the scan and sends the column to
        // dates or text.
        if (!numeric) {
            numeric = true;
            for (int i = 0; i < n && numeric; ++i) {
                const QVariant& v = rows.at(i).at(f);
                if (!v.isNull() && !sayisalTur(v)) numeric = false;
            }
        }
        QVector<char> isNull(n);
        for (int i = 0; i < n; ++i) isNull[i] = rows.at(i).at(f).isNull();
        const bool asc = sortOrder_ == Qt::AscendingOrder;
        // Nulls come first ascending and last descending. For the values 2, null, 1 in data rows 0
        // to 2, ascending gives rows 1, 2, 0 and descending 0, 2, 1. Descending swaps the
        // arguments instead of negating the result, since equal keys must compare false both ways.
        auto nullFirst = [&](int a, int b, auto less) {
            if (isNull[a] || isNull[b]) return asc ? (isNull[a] && !isNull[b]) : (isNull[b] && !isNull[a]);
            return asc ? less(a, b) : less(b, a);
        };
        if (numeric) {
            QVector<double> key(n);
            for (int i = 0; i < n; ++i) {
                const QVariant& v = rows.at(i).at(f);
                key[i] = s.tur == SutunTuru::OnayKutusu ? (dogruMu(v) ? 1 : 0) : v.toDouble();
            }
            std::stable_sort(sira_.begin(), sira_.end(), [&](int a, int b) {
                return nullFirst(a, b, [&](int x, int y) { return key[x] < key[y]; });
            });
        } else if (s.tur == SutunTuru::Tarih) {
            QVector<qint64> key(n);
            for (int i = 0; i < n; ++i) {
                const QDateTime d = tariheCevir(rows.at(i).at(f));
                // A value that is not a date gets the smallest key, so ascending it stands after
                // the nulls and before the real dates.
                key[i] = d.isValid() ? d.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
            }
            std::stable_sort(sira_.begin(), sira_.end(), [&](int a, int b) {
                return nullFirst(a, b, [&](int x, int y) { return key[x] < key[y]; });
            });
        } else {
            // Compares raw field text, not the replacements in degerMetinleri, by Turkish rules
            // and ignoring case. Numeric mode puts "Item 9" before "Item 10".
            QCollator coll{QLocale(QLocale::Turkish, QLocale::Turkey)};
            coll.setCaseSensitivity(Qt::CaseInsensitive);
            coll.setNumericMode(true);
            QVector<QCollatorSortKey> key;
            key.reserve(n);
            for (int i = 0; i < n; ++i) key.append(coll.sortKey(rows.at(i).at(f).toString()));
            std::stable_sort(sira_.begin(), sira_.end(), [&](int a, int b) {
                return nullFirst(a, b, [&](int x, int y) { return key[x].compare(key[y]) < 0; });
            });
        }
    }
    tersKur();
}

// Must follow each change to sira_, as edits, deletions and selection find their view row here.
// For sira_ 2, 0, 1 the result is 1, 2, 0.
void GridModel::tersKur() {
    ters_.resize(sira_.size());
    for (int i = 0; i < sira_.size(); ++i) ters_[sira_[i]] = i;
}

void GridModel::setSatirRenkleri(const QColor& tek, const QColor& cift) {
    tek_ = tek;
    cift_ = cift;
    invalidate();
    if (yuklenen_ > 0) emit dataChanged(index(0, 0), index(yuklenen_ - 1, columnCount() - 1));
}

int GridModel::veriSatiri(int viewRow) const {
    return viewRow >= 0 && viewRow < sira_.size() ? sira_.at(viewRow) : -1;
}

// The view knows only loaded rows, so a row further down is first announced together with those
// before it. With 1000 loaded and the target at view row 1500, rows 1000 to 1500 are inserted and
// yuklenen_ becomes 1501.
int GridModel::gorunumSatiri(int dataRow) {
    if (dataRow < 0 || dataRow >= ters_.size()) return -1;
    const int v = ters_.at(dataRow);
    if (v >= yuklenen_) {
        beginInsertRows({}, yuklenen_, v);
        yuklenen_ = v + 1;
        endInsertRows();
    }
    return v;
}

void GridModel::tumunuYukle() {
    // Nothing left to load must return here: beginInsertRows needs a last row that is not before
    // the first.
    if (yuklenen_ >= sira_.size()) return;
    beginInsertRows({}, yuklenen_, sira_.size() - 1);
    yuklenen_ = sira_.size();
    endInsertRows();
}

// Does not sort again, so an edited row keeps its place even when the sorted field changed, until
// the order is next rebuilt.
bool GridModel::degerAyarla(int dataRow, const QString& field, const QVariant& value) {
    if (dataRow < 0 || dataRow >= veri_.recordCount()) return false;
    veri_.setValue(dataRow, field, value);
    pictures_.clear();
    invalidate();
    const int v = ters_.value(dataRow, -1);
    // Announces the whole row, because styles and hints of other columns may read the changed
    // field. A row not yet loaded has no index in the view, so no change is announced for it.
    if (v >= 0 && v < yuklenen_) emit dataChanged(index(v, 0), index(v, columnCount() - 1));
    emit degerDegisti();
    return true;
}

void GridModel::satirSil(int dataRow) {
    if (dataRow < 0 || dataRow >= veri_.recordCount()) return;
    // The view position has to be read before the removal, while ters_ still matches the data.
    // Only a loaded row is announced to the view and taken off yuklenen_.
    const int v = ters_.at(dataRow);
    const bool shown = v < yuklenen_;
    if (shown) beginRemoveRows({}, v, v);
    veri_.removeRow(dataRow);
    // Pictures are keyed by data row, and the rows after the deleted one move up by one number.
    pictures_.clear();
    sira_.remove(v);
    // Closes the gap in the data row numbers. Deleting data row 0 from sira_ 2, 0, 1 leaves 2, 1,
    // which becomes 1, 0.
    for (int& r : sira_)
        if (r > dataRow) --r;
    tersKur();
    if (shown) --yuklenen_;
    invalidate();
    if (shown) endRemoveRows();
    emit degerDegisti();
}

// Gives an invalid QVariant for an unbound column or a data row out of range, so callers need only
// test the value.
QVariant GridModel::hamDeger(int dataRow, int column) const {
    const int f = alanlar_.value(column, -1);
    if (f < 0 || dataRow < 0 || dataRow >= veri_.recordCount()) return {};
    return veri_.row(dataRow).at(f);
}

// Null values and the picture and check box types give empty text. A number column whose value
// does not convert falls back to the plain text.
QString GridModel::gosterilenMetin(int dataRow, int column) const {
    const QVariant v = hamDeger(dataRow, column);
    if (!v.isValid() || v.isNull()) return {};
    const GridSutun& s = sutunlar_->at(column);
    switch (s.tur) {
    case SutunTuru::Sayi: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? sayiBicimle(d, s.bicim) : v.toString();
    }
    case SutunTuru::Tarih:
        return tarihBicimle(v, s.bicim);
    case SutunTuru::Metin: {
        if (v.typeId() == QMetaType::QByteArray) return {};
        // Replacement texts are tried before date and number formatting, so a coded number can
        // show as a word; a value without an entry goes on to the formatting below.
        if (!s.degerMetinleri.isEmpty()) {
            const auto m = s.degerMetinleri.constFind(v.toString());
            if (m != s.degerMetinleri.constEnd()) return *m;
        }
        if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
            return tarihBicimle(v, s.bicim);
        if (sayiMi(v))
            return s.bicim.isEmpty() ? sayiGenel(v.toDouble()) : sayiBicimle(v.toDouble(), s.bicim);
        if (!s.bicim.isEmpty()) {
            bool ok = false;
            const double d = v.toString().trimmed().toDouble(&ok);
            if (ok) return sayiBicimle(d, s.bicim);
        }
        return v.toString();
    }
    default:
        return {};
    }
}

QVariant GridModel::resim(int dataRow, int column) const {
    const GridSutun& s = sutunlar_->at(column);
    const QVariant v = hamDeger(dataRow, column);
    if (s.tur == SutunTuru::Resim) {
        if (v.typeId() != QMetaType::QByteArray) return {};
        // Packs both numbers into one key with the column in the low 16 bits: row 3, column 2
        // gives 3 * 65536 + 2 = 196610.
        const qint64 key = (qint64(dataRow) << 16) | column;
        if (QPixmap* p = pictures_.object(key)) return *p;
        QPixmap pm;
        if (!pm.loadFromData(v.toByteArray())) return {};
        // Scales to a square taken from the column's design width less 4 pixels, never under 8: a
        // width of 100 gives at most 96 by 96, with the proportions kept.
        auto* scaled = new QPixmap(pm.scaled(QSize(std::max(8, s.genislik - 4), std::max(8, s.genislik - 4)),
                                             Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // The cache owns the inserted pixmap and may delete it, so the copy to return is taken
        // first. QPixmap shares its data, which keeps the copy cheap.
        const QPixmap out = *scaled;
        pictures_.insert(key, scaled);
        return out;
    }
    if (v.isNull()) return {};
    QString key = v.toString().trimmed();
    // Numbers and booleans are looked up as whole numbers, so 2.0 finds the entry "2" and true
    // finds "1".
    if (sayisalTur(v)) key = QString::number(v.toLongLong());
    if (s.tur == SutunTuru::BayrakResmi && s.resimler.isEmpty())
        return dogruMu(v) ? QVariant(bayrakResmi()) : QVariant();
    // The column's own pictures win over the shared sets. A flag column without its own was
    // answered above, so the last choice serves GecmisResmi.
    const QHash<QString, QIcon>& map = !s.resimler.isEmpty()          ? s.resimler
                                       : s.tur == SutunTuru::DurumResmi ? durumResimleri()
                                                                        : gecmisResimleri();
    auto it = map.find(key);
    return it == map.end() ? QVariant() : QVariant(*it);
}

// Layers the stripe colour, then the row style, then the column style. The view asks for
// background, text colour and font separately, so the last cell's result is kept to avoid running
// the callbacks three times; whatever can alter a style must call invalidate.
HucreStili GridModel::stil(int viewRow, int column) const {
    if (viewRow == cacheRow_ && column == cacheCol_) return cacheStyle_;
    HucreStili out;
    // Stripes follow the view row, not the data row, so they still alternate after a sort. View
    // row 0 takes tek_, row 1 cift_.
    const QColor& base = viewRow % 2 == 0 ? tek_ : cift_;
    if (base.isValid()) out.arkaPlan = base;
    const int dr = sira_.at(viewRow);
    const GridSutun& s = sutunlar_->at(column);
    HucreBaglami ctx{veri_, dr, column, s};
    // A style that cannot read its values leaves the cell as it was.
    try {
        if (satirStili_) yaz(out, satirStili_(ctx));
        if (s.stil) yaz(out, s.stil(ctx));
    } catch (const std::exception&) {
    }
    cacheRow_ = viewRow;
    cacheCol_ = column;
    cacheStyle_ = out;
    return out;
}

// Reports the loaded rows, not the record count; the view learns of the others through
// canFetchMore and fetchMore.
int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : yuklenen_; }

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : sutunlar_->size();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= yuklenen_ || index.column() >= sutunlar_->size()) return {};
    const int vr = index.row(), c = index.column();
    const int dr = sira_.at(vr);
    const GridSutun& s = sutunlar_->at(c);
    switch (role) {
    case Qt::DisplayRole:
        return gosterilenMetin(dr, c);
    case Qt::EditRole:
        return hamDeger(dr, c);
    case Qt::CheckStateRole:
        if (s.tur != SutunTuru::OnayKutusu) return {};
        return dogruMu(hamDeger(dr, c)) ? Qt::Checked : Qt::Unchecked;
    case Qt::DecorationRole:
        return resimTuru(s.tur) ? resim(dr, c) : QVariant();
    case Qt::TextAlignmentRole: {
        if (s.hizalama) return int(s.hizalama);
        if (s.tur == SutunTuru::Sayi) return int(Qt::AlignRight | Qt::AlignVCenter);
        if (resimTuru(s.tur) || s.tur == SutunTuru::OnayKutusu) return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    case Qt::ToolTipRole: {
        // A column's own hint provider replaces the grid-wide one; the two are not combined.
        const IpucuSaglayici& p = s.ipucu ? s.ipucu : ipucu_;
        if (!p) return {};
        try {
            const QString hint = p(HucreBaglami{veri_, dr, c, s});
            return hint.isEmpty() ? QVariant() : QVariant(hint);
        } catch (const std::exception&) {
            // A hint that cannot be read is reported like any other failure,
            // but from the event loop: a modal error dialog must not open
            // inside the view's request for data. While one report waits,
            // further failures of the same kind add nothing.
            if (!hataBekliyor_) {
                hataBekliyor_ = true;
                auto* self = const_cast<GridModel*>(this);
                // The exception_ptr keeps the exception alive after this catch block ends. With
                // self as context, Qt drops the queued call if the model is destroyed first.
                QMetaObject::invokeMethod(
                    self, [self, hata = std::current_exception()] { self->hataBildir(hata); },
                    Qt::QueuedConnection);
            }
            return {};
        }
    }
    case Qt::BackgroundRole: {
        const HucreStili st = stil(vr, c);
        return st.arkaPlan.isValid() ? QVariant(st.arkaPlan) : QVariant();
    }
    case Qt::ForegroundRole: {
        const HucreStili st = stil(vr, c);
        return st.yazi.isValid() ? QVariant(st.yazi) : QVariant();
    }
    case Qt::FontRole: {
        const HucreStili st = stil(vr, c);
        return st.font ? QVariant(*st.font) : QVariant();
    }
    case Qt::UserRole:
        // Gives the data row behind the cell, which differs from the view row once the grid is
        // sorted.
        return dr;
    default:
        return {};
    }
}

void GridModel::hataBildir(const std::exception_ptr& hata) {
    // Cleared before the handler runs, so a hint that fails while the handler is busy can queue a
    // new report.
    hataBekliyor_ = false;
    try {
        std::rethrow_exception(hata);
    } catch (const std::exception& e) {
        // Rethrowing makes the exception current again, so isleyiciHatasi runs while it is being
        // handled. QObject::parent is spelled out because the model class hides it with
        // parent(QModelIndex).
        if (hata_) hata_(e);
        else isleyiciHatasi(QObject::parent());
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || section < 0 || section >= sutunlar_->size()) return {};
    const GridSutun& s = sutunlar_->at(section);
    switch (role) {
    case Qt::DisplayRole:
        return s.baslik;
    case Qt::ToolTipRole:
        // The whole caption, for when the column is too narrow to show it.
        return s.baslikIpucu.isEmpty() ? (s.baslik.isEmpty() ? QVariant() : QVariant(s.baslik)) : QVariant(s.baslikIpucu);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const GridSutun& s = sutunlar_->at(index.column());
    // A box can be ticked only when the column is bound, since setData writes the result to that
    // field.
    if (s.tur == SutunTuru::OnayKutusu && s.duzenlenebilir && alanlar_.value(index.column()) >= 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

// Accepts only check box changes. It stores the column's own checked or unchecked value instead of
// a plain boolean, and goes through degerAyarla so that caches and signals are handled there.
bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::CheckStateRole) return false;
    const GridSutun& s = sutunlar_->at(index.column());
    if (!(flags(index) & Qt::ItemIsUserCheckable)) return false;
    const bool on = value.toInt() == Qt::Checked;
    return degerAyarla(sira_.at(index.row()), s.alan, on ? s.isaretliDeger : s.isaretsizDeger);
}

void GridModel::sort(int column, Qt::SortOrder order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes, such as the view's current cell and selection, must follow their
    // records. They are collected after the first signal, when views may still create some, and
    // turned into data rows before siraKur replaces the order.
    const QModelIndexList before = persistentIndexList();
    QVector<int> dataRows;
    dataRows.reserve(before.size());
    for (const QModelIndex& i : before) dataRows.append(sira_.value(i.row(), -1));
    sortColumn_ = column;
    sortOrder_ = order;
    siraKur();
    for (int i = 0; i < before.size(); ++i) {
        const int v = dataRows[i] >= 0 ? ters_.value(dataRows[i], -1) : -1;
        // The number of loaded rows stays the same across a sort, so a record may move out of the
        // loaded part. With 1000 loaded, one that lands on view row 1500 loses its index.
        changePersistentIndex(before[i], v >= 0 && v < yuklenen_ ? index(v, before[i].column())
                                                                  : QModelIndex());
    }
    invalidate();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool GridModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && yuklenen_ < sira_.size();
}

// Adds up to kParti rows each time the view asks: 12000 records show as 1000, then 6000, 11000 and
// 12000.
void GridModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || yuklenen_ >= sira_.size()) return;
    const int to = std::min<int>(sira_.size(), yuklenen_ + kParti);
    beginInsertRows({}, yuklenen_, to - 1);
    yuklenen_ = to;
    endInsertRows();
}

}  // namespace ui
