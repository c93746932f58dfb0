#pragma once
// The ERP's own printed layout of a document (customer order or dispatch
// note): a head with the firm, customer and document data, the lines, the
// totals and explanations, and "Sayfa N / M" at the foot of every page.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace netopenx {

struct BelgeBaskisi {
    QString baslik;         // "MÜŞTERİ SİPARİŞİ" / "SEVK İRSALİYESİ"
    QString firma, firmaBilgi;  // the ERP company's title; address and telephone
    QString belgeNo, tarih, cariKod, cariIsim, cariAdres, cariIlIlce, plasiyerKodu;
    QStringList aciklamalar;           // extra explanations that are filled, "N: text"
    // One row per line: product, name, quantity, warehouse, gross price,
    // discounts, net price, amount (texts already formatted).
    QList<QStringList> satirlar;
    QString brutTutar, iskonto, kdv, genelToplam, nakliye;  // formatted

    // Lays the document out on the device and paints every page; answers
    // the page-foot texts ("Sayfa N / M"), one per page.
    QStringList ciz(QPagedPaintDevice& device) const;
    // Writes a PDF (A4); false when the file cannot be written.
    bool pdfYaz(const QString& dosya, QStringList* altYazilar = nullptr) const;
    // Sends it to the default printer.
    void yaziciyaGonder() const;
    // The print preview (print, page setup, zoom), modal.
    void onizle(QWidget* parent) const;

    QString html() const;
};

// How a document printed to the preview is shown; by default the print
// preview dialog. Tests and drivers replace it to keep what would be shown.
using OnizlemeGosterici = std::function<void(const BelgeBaskisi& baski)>;
OnizlemeGosterici& onizlemeGosterici();

}  // namespace netopenx
