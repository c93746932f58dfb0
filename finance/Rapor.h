#pragma once
#include <QList>
#include <QMap>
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
    int oran = 1;         // share of the page width
    bool sayi = false;    // right aligned
};

// A small printed report: a title block, a table that flows over pages with
// its column heads repeated on every page, a closing block and, at the foot
// of each page, an optional form code and "Sayfa N / M".
class Rapor {
public:
    QString baslikHtml;               // title block (HTML), first page only
    QList<RaporSutunu> sutunlar;
    QList<QStringList> satirlar;      // texts already formatted
    QStringList toplamSatiri;         // a closing bold row under the table's columns; empty: none
    QString kapanisHtml;              // after the table (totals, words)
    QString formKodu;                 // printed at the left of every page foot
    QMap<QString, QString> degiskenler;  // the report variables the blocks were made from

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

private:
    QString html() const;
};

// How the finance screens show a finished report; by default the print
// preview. A caller may replace it (to send reports elsewhere).
using RaporGosterici = std::function<void(const Rapor& rapor, const QString& ad)>;
RaporGosterici& raporGosterici();
void raporGoster(const Rapor& rapor, const QString& ad);

}  // namespace finans
