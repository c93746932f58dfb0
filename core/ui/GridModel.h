#pragma once
#include <QAbstractTableModel>
#include <QCache>
#include <QPixmap>
#include <QVector>
#include <functional>
#include <exception>

#include "core/db/DataSet.h"
#include "core/ui/GridSutun.h"

namespace ui {

// The table model of a grid: reads the rows of its data set in place (no
// per-cell copies), keeps a sort order as a permutation of row numbers and
// hands rows to the view in batches so that large sets open at once.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kIlkParti = 1000;
    static constexpr int kParti = 5000;

    GridModel(const QList<GridSutun>* sutunlar, QObject* parent = nullptr);

    void setVeri(db::DataSet ds);
    const db::DataSet& veri() const { return veri_; }
    db::DataSet& veri() { return veri_; }
    // Call after the data set was changed from outside (rows or values).
    void veriYenilendi();
    void sutunlarDegisti();

    int veriSatiri(int viewRow) const;
    // The view row of a data-set row, loading rows up to it; -1 when none.
    int gorunumSatiri(int dataRow);
    void tumunuYukle();
    int siraliSutun() const { return sortColumn_; }
    Qt::SortOrder siraYonu() const { return sortOrder_; }
    // Data-set rows in the order the view shows them (all rows, loaded or not).
    const QVector<int>& sira() const { return sira_; }

    bool degerAyarla(int dataRow, const QString& field, const QVariant& value);
    void satirSil(int dataRow);

    void setIpucu(IpucuSaglayici p) { ipucu_ = std::move(p); }
    void setSatirStili(StilSaglayici p) { satirStili_ = std::move(p); invalidate(); }
    void setSatirRenkleri(const QColor& tek, const QColor& cift);
    // Where a failing hint is reported (from the event loop, once per burst of
    // failures); the program-wide handler by default.
    void setHataIsleyici(std::function<void(const std::exception&)> h) { hata_ = std::move(h); }

    // The text a cell shows (what export of text cells and tests read).
    QString gosterilenMetin(int dataRow, int column) const;
    QVariant hamDeger(int dataRow, int column) const;
    int alanIndeksi(int column) const { return alanlar_.value(column, -1); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    void sort(int column, Qt::SortOrder order) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    void degerDegisti();

private:
    void alanlariBagla();
    void siraKur();
    void tersKur();
    void invalidate() { cacheRow_ = -1; }
    HucreStili stil(int viewRow, int column) const;
    QVariant resim(int dataRow, int column) const;
    void hataBildir(const std::exception_ptr& hata);

    const QList<GridSutun>* sutunlar_;
    db::DataSet veri_;
    QVector<int> alanlar_;  // field index per column, -1 unbound
    QVector<int> sira_;     // view row -> data row
    QVector<int> ters_;     // data row -> view row
    int yuklenen_ = 0;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    IpucuSaglayici ipucu_;
    StilSaglayici satirStili_;
    QColor tek_, cift_;
    std::function<void(const std::exception&)> hata_;
    mutable bool hataBekliyor_ = false;
    mutable int cacheRow_ = -1, cacheCol_ = -1;
    mutable HucreStili cacheStyle_;
    mutable QCache<qint64, QPixmap> pictures_{64};
};

}  // namespace ui
