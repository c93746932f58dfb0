#pragma once
#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace finans {

// A column of a report's table.
struct RaporSutunu {
    QString baslik;
    int oran = 1;         // share of the room left to the text columns
    bool sayi = false;    // right aligned, as wide as its widest text, never wrapped
};

// A small printed report: a title block, a table that flows over pages with
// its column heads repeated on every page and its rows kept whole, a closing
// block and, at the foot of each page, an optional form code and "Sayfa N / M".
// The columns are laid out by their content over the whole page width.
class Rapor {
public:
    QString baslikHtml;               // title block (HTML), first page only
    QList<RaporSutunu> sutunlar;
    QList<QStringList> satirlar;      // texts already formatted
    QStringList toplamSatiri;         // a closing bold row under the table's columns; empty: none
    QString kapanisHtml;              // after the table (totals, words)
    QString formKodu;                 // printed at the left of every page foot
    QMap<QString, QString> degiskenler;  // the report variables the blocks were made from

    // Where a block or a row goes: its page (from 0), top and height.
    struct Yer {
        int sayfa = 0;
        double ust = 0;
        double yukseklik = 0;
    };
    // The layout on a device, in device pixels of the printable area.
    struct Yerlesim {
        QRectF alan;                 // printable area
        double dip = 0;              // foot band kept free on each page
        double pay = 0;              // room each side of a cell's text
        double satirYuksekligi = 0;  // one line of table text
        double baslikYuksekligi = 0;
        QList<double> genislikler;   // columns; together the page's width
        QList<Yer> satirlar;
        Yer toplam;
        Yer kapanisYeri;
        int sayfaSayisi = 1;
    };
    Yerlesim yerlestir(QPagedPaintDevice& device) const;

    // Lays the report out on the device and paints every page. Answers the
    // page-foot texts it printed, one per page.
    QStringList ciz(QPagedPaintDevice& device) const;
    // Number of pages the report takes on the device.
    int sayfaSayisi(QPagedPaintDevice& device) const;

    // Writes the report to a PDF file (A4, 10 mm margins); false when the
    // file cannot be written.
    bool pdfYaz(const QString& fileName, QStringList* altYazilar = nullptr) const;
    // Shows the report in the print preview (print, page setup, zoom).
    void onizle(QWidget* parent) const;

    static QString sayfaAltYazisi(int sayfa, int toplam);
    static QString kacis(const QString& text);  // HTML-escaped

};

// How the finance screens show a finished report; by default the print
// preview. A caller may replace it (to send reports elsewhere).
using RaporGosterici = std::function<void(const Rapor& rapor, const QString& ad)>;
RaporGosterici& raporGosterici();
void raporGoster(const Rapor& rapor, const QString& ad);

}  // namespace finans
