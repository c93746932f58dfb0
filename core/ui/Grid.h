#pragma once
#include <QList>
#include <QSet>
#include <QTableView>
#include <QVariant>
#include <QWidget>

#include "core/db/DataSet.h"
#include "core/ui/GridModel.h"
#include "core/ui/GridSutun.h"

class QSettings;
class QTimer;

namespace ui {

class GridAltBilgi;

// Footer summary kinds (the numbers the screens use).
enum AltToplamTuru { kToplam = 1, kEnBuyuk = 3, kSayac = 4 };

struct AltToplam {
    QString alan;
    QString metin;  // display text, shown as the footer cell's hint
    int tur = kToplam;
    QString bicim;
    int sutun = -1;  // the column it stands under
};

// The program's grid: a table view over a data set with a column list,
// hints, styles, a footer row of summaries and savable column widths.
// The container's object name is the view's name without "View"
// ("grdSepetView" -> "grdSepet"); the table view carries the view's name.
class Grid : public QWidget {
    Q_OBJECT
public:
    explicit Grid(const QString& viewName, QWidget* parent = nullptr);
    ~Grid() override;

    QTableView* view() const { return view_; }
    GridModel* model() const { return model_; }
    QString viewAdi() const;

    // ---- columns
    int sutunEkle(const GridSutun& s);
    int sutunSayisi() const { return sutunlar_.size(); }
    const GridSutun& sutun(int i) const { return sutunlar_.at(i); }
    void sutunGuncelle(int i, const GridSutun& s);
    void sutunlariTemizle();
    int sutunIndeksi(const QString& ad) const;  // by object name, -1 when none
    int alanSutunu(const QString& alan) const;  // first column bound to the field
    void setSutunGorunur(int i, bool on);
    bool sutunGorunur(int i) const;
    // A right: a column not allowed stays hidden whatever else shows it
    // (the column settings, a page's own switches) until it is allowed again,
    // which shows it.
    void setSutunIzinli(int i, bool izinli);
    bool sutunIzinli(int i) const { return !izinsiz_.contains(i); }
    void setSutunBasligi(int i, const QString& caption);
    int sutunGenisligi(int i) const;
    // A width given here (or by the user, or loaded) stays; other columns
    // take their design width as the least and widen to their caption and
    // to the widest text of the loaded rows.
    void setSutunGenisligi(int i, int width);
    bool sabitGenislik(int i) const { return sabitGenislik_.contains(i); }
    void genisliklereUyarla();
    QList<int> gorunurSutunlar() const;  // in the order shown

    // ---- rows
    void setVeri(db::DataSet ds);
    const db::DataSet& veri() const;
    db::DataSet& veri();
    void veriYenilendi();  // after changing veri() directly
    int kayitSayisi() const;
    int aktifVeriSatiri() const;  // data-set row of the current row, -1 when none
    void setAktifVeriSatiri(int dataRow);
    QVariant deger(const QString& field) const;  // of the current row
    QList<int> seciliVeriSatirlari() const;
    QList<int> siraliVeriSatirlari() const;  // every row, in the order shown
    QString hucreMetni(int dataRow, int column) const;
    bool degerAyarla(int dataRow, const QString& field, const QVariant& value);
    void satirSil(int dataRow);

    // ---- presentation
    void setIpucuSaglayici(IpucuSaglayici p);
    void setSatirStili(StilSaglayici p);
    void setSatirRenkleri(const QColor& tek, const QColor& cift);
    void setSiralanabilir(bool on);
    bool siralanabilir() const;
    void setCokluSecim(bool on);
    // Rows grow in height to fit a text that wraps in its column (the product
    // list); other grids keep uniform rows.
    void setSatirYuksekligiUyarla(bool on);
    void setHataIsleyici(std::function<void(const std::exception&)> h);

    // ---- footer
    // Adds a summary under the first column bound to the field; -1 (and
    // nothing added) when no column has that field.
    int altToplamEkle(const QString& field, const QString& text, int kind, const QString& format);
    int altToplamSayisi() const { return altToplamlar_.size(); }
    const AltToplam& altToplam(int i) const { return altToplamlar_.at(i); }
    QVariant altToplamDegeri(int i) const;
    QString altToplamMetni(int i) const;
    void altToplamlariTemizle();
    QWidget* altBilgi() const;

    // ---- widths the user gave, kept per grid in the group "Grid/<view name>"
    void genislikleriKaydet(QSettings& s) const;
    void genislikleriYukle(QSettings& s);

signals:
    void aktifSatirDegisti(int dataRow);
    void ciftTiklandi(int dataRow, int column);
    void degerDegisti();

private:
    void altToplamlariHesapla();
    void sutunUygula(int i);
    int icerikGenisligi(int i) const;
    void satirYukseklikleriniUyarla();

    QList<GridSutun> sutunlar_;
    QList<AltToplam> altToplamlar_;
    QList<QVariant> altDegerler_;
    QTableView* view_ = nullptr;
    GridModel* model_ = nullptr;
    GridAltBilgi* footer_ = nullptr;
    int surenSiralama_ = -1;  // current data row kept across a re-sort
    QSet<int> izinsiz_;        // columns the user's rights hide
    QSet<int> sabitGenislik_;  // columns whose width was given, not measured
    int otomatik_ = 0;         // > 0 while the grid sizes its own columns
    bool satirUyar_ = false;
    QTimer* satirZamanlayici_ = nullptr;  // gathers width changes into one row sizing
};

}  // namespace ui
