#pragma once
#include <QColor>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "core/db/DataSet.h"

namespace ui {

// What a grid column shows of its field.
enum class SutunTuru {
    Metin,        // text; with a mask, numeric text is formatted by it
    Sayi,         // a number through the column's mask, right aligned
    Tarih,        // a date (mask: a Qt date format, empty = Turkish short date)
    OnayKutusu,   // a tick box; truthy values are ticked
    DurumResmi,   // stock-status picture by code ("1VAR", "5YOK", ...)
    GecmisResmi,  // purchase/basket history picture by code ("1", "23", ...)
    BayrakResmi,  // a picture when the value is set (or per value, see resimler)
    Resim,        // the picture held in the field's bytes
};

struct GridSutun;

// Everything a hint or style provider may read about one cell.
struct HucreBaglami {
    const db::DataSet& veri;
    int satir;  // row of the data set (not of the view)
    int sutun;  // column of the grid
    const GridSutun& tanim;

    QVariant deger() const;                     // the cell's own value
    QVariant alan(const QString& field) const;  // another field of the same row
};

// Colours and font of a cell; unset parts leave what lies below in force.
struct HucreStili {
    QColor arkaPlan;
    QColor yazi;
    std::optional<QFont> font;
    bool bos() const { return !arkaPlan.isValid() && !yazi.isValid() && !font; }
};

using IpucuSaglayici = std::function<QString(const HucreBaglami&)>;
using StilSaglayici = std::function<HucreStili(const HucreBaglami&)>;

struct GridSutun {
    QString ad;        // object name of the column
    QString baslik;    // caption
    QString alan;      // bound field; empty for an unbound column
    int genislik = 80;
    QString bicim;     // display mask
    SutunTuru tur = SutunTuru::Metin;
    bool gorunur = true;
    bool duzenlenebilir = false;  // only tick boxes can be edited in place
    Qt::Alignment hizalama = {};  // empty: by kind (numbers right, pictures centred)
    QString baslikIpucu;          // hint of the column header
    // Text columns: value text -> caption shown instead (state codes).
    QHash<QString, QString> degerMetinleri;
    // Picture kinds: value text -> picture. Empty: the kind's standard set.
    QHash<QString, QIcon> resimler;
    // Tick boxes: what ticking and unticking store.
    QVariant isaretliDeger = 1;
    QVariant isaretsizDeger = 0;
    IpucuSaglayici ipucu;  // hint of the cells; empty: the grid's provider
    StilSaglayici stil;    // cell style, over the row style

    static GridSutun metin(QString ad, QString baslik, QString alan, int genislik = 80);
    static GridSutun sayi(QString ad, QString baslik, QString alan, QString bicim,
                          int genislik = 80);
};

// True for true, non-zero numbers and the texts "E", "1", "true" (any case).
bool dogruMu(const QVariant& v);

// The standard pictures of the status, history and flag kinds.
const QHash<QString, QIcon>& durumResimleri();
const QHash<QString, QIcon>& gecmisResimleri();
QIcon bayrakResmi();

}  // namespace ui
