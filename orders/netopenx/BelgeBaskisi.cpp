/*
 * Lays out a document as HTML and draws it page by page to a PDF, a printer or a preview. html()
 * builds the content from the fields, ciz() paginates and draws it on any paged device, and the
 * three output methods only prepare a device with the same A4 layout and call ciz(). Each page
 * keeps a band at its foot for the page number and document number, outside the area the text may
 * fill. Drawing changes none of the fields, so it can be repeated.
 */
#include "orders/netopenx/BelgeBaskisi.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

#include "core/ui/DialogService.h"

namespace netopenx {

namespace {

constexpr double kDipMm = 8.0;  // foot band of each page, for the page number

// Field values pass through here on their way into html(), so that "<" or "&" in a customer's name
// prints as typed and is not read as markup.
QString k(const QString& s) { return s.toHtmlEscaped(); }

QPageLayout a4() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 10, 12, 10),
                       QPageLayout::Millimeter);
}

}  // namespace

QString BelgeBaskisi::html() const {
    QString h = QStringLiteral("<html><body>");
    h += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\"><tr><td width=\"60%\">"
                        "<span style=\"font-size:12pt;\"><b>%1</b></span><br/>%2</td>"
                        "<td width=\"40%\" align=\"right\"><span style=\"font-size:14pt;\"><b>%3</b></span></td></tr></table>")
             .arg(k(firma), k(firmaBilgi), k(baslik));
    // All values go into one arg() call, which replaces the markers in a single pass; chained
    // calls would also replace a "%2" that happens to stand in an address.
    h += QStringLiteral("<hr/><table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">"
                        "<tr><td width=\"15%\"><b>Cari</b></td><td width=\"45%\">%1 - %2</td>"
                        "<td width=\"18%\"><b>Belge No</b></td><td width=\"22%\">%3</td></tr>"
                        "<tr><td><b>Adres</b></td><td>%4</td><td><b>Tarih</b></td><td>%5</td></tr>"
                        "<tr><td></td><td>%6</td><td><b>Plasiyer</b></td><td>%7</td></tr></table><br/>")
             .arg(k(cariKod), k(cariIsim), k(belgeNo), k(cariAdres), k(tarih), k(cariIlIlce), k(plasiyerKodu));
    // Widths are percentages and add up to 100 (14 + 25 + 8 + 7 + 12 + 11 + 11 + 12), so widening
    // one column means narrowing another. The cells of each entry in satirlar must come in this
    // order.
    static const struct {
        const char* baslik;
        int oran;
        const char* hiza;
    } sutunlar[] = {{"Stok Kodu", 14, "left"},  {"Stok Adı", 25, "left"},    {"Miktar", 8, "right"},
                    {"Depo", 7, "right"},       {"Brüt Fiyat", 12, "right"}, {"İskonto %", 11, "center"},
                    {"Net Fiyat", 11, "right"}, {"Tutar", 12, "right"}};
    // Rows inside <thead> are repeated by QTextDocument at the top of each page the table runs on
    // to.
    h += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\"><thead><tr>");
    for (const auto& s : sutunlar)
        h += QStringLiteral("<th width=\"%1%\" align=\"%2\" style=\"border-bottom: 1px solid black;\">%3</th>")
                 .arg(s.oran)
                 .arg(QLatin1String(s.hiza), k(QString::fromUtf8(s.baslik)));
    h += QStringLiteral("</tr></thead><tbody>");
    for (const QStringList& satir : satirlar) {
        h += QStringLiteral("<tr>");
        // Runs over the columns, not the cells: a short row is filled with empty cells and surplus
        // cells are left out.
        for (int i = 0; i < int(std::size(sutunlar)); ++i)
            h += QStringLiteral("<td align=\"%1\">%2</td>").arg(QLatin1String(sutunlar[i].hiza), k(satir.value(i)));
        h += QStringLiteral("</tr>");
    }
    h += QStringLiteral("</tbody></table><hr/>");
    h += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\"><tr><td width=\"60%\" valign=\"top\">");
    if (!aciklamalar.isEmpty()) {
        h += QStringLiteral("<b>Açıklamalar</b><br/>");
        for (const QString& a : aciklamalar) h += k(a) + QStringLiteral("<br/>");
    }
    h += QStringLiteral("</td><td width=\"40%\"><table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">");
    auto toplam = [&](const char* ad, const QString& deger, bool kalin = false) {
        h += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2%3%4</td></tr>")
                 .arg(k(QString::fromUtf8(ad)), kalin ? QStringLiteral("<b>") : QString(), k(deger),
                      kalin ? QStringLiteral("</b>") : QString());
    };
    toplam("Brüt Tutar", brutTutar);
    toplam("İskonto", iskonto);
    toplam("KDV", kdv);
    toplam("Genel Toplam", genelToplam, true);
    // The freight row appears only when there is a value, unlike the totals above, which keep
    // their rows even when empty.
    if (!nakliye.isEmpty()) toplam("Nakliye", nakliye);
    h += QStringLiteral("</table></td></tr></table></body></html>");
    return h;
}

// Returns the page captions it drew, one per page; an empty list means that painting could not
// start.
QStringList BelgeBaskisi::ciz(QPagedPaintDevice& device) const {
    const double dpi = device.logicalDpiY();
    // Only the size of the printable area is used, since the painter's origin already lies at its
    // top left corner.
    const QRectF alan(QPointF(0, 0), device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    // Millimetres to inches to device pixels: at 300 dpi, 8 / 25.4 * 300 is about 94 pixels.
    const double dip = kDipMm / 25.4 * dpi;
    QTextDocument doc;
    // Makes the layout measure fonts at the device's resolution; without it 9 point text would be
    // sized for the screen and come out tiny on a 300 dpi page.
    doc.documentLayout()->setPaintDevice(&device);
    QFont f = doc.defaultFont();
    f.setPointSizeF(9);
    doc.setDefaultFont(f);
    doc.setDocumentMargin(0);
    doc.setHtml(html());
    // The band is taken off the page height, so the text breaks before it reaches the footer. The
    // page count below depends on this size and has to be read afterwards.
    doc.setPageSize(QSizeF(alan.width(), alan.height() - dip));
    const int toplam = doc.pageCount();
    const double yukseklik = doc.pageSize().height();
    QStringList yazilar;
    QPainter p(&device);
    if (!p.isActive()) return yazilar;
    for (int sayfa = 1; sayfa <= toplam; ++sayfa) {
        // The device already starts on its first page; a call before that one would put out a
        // blank sheet.
        if (sayfa > 1) device.newPage();
        p.save();
        // The layout is one tall strip with the pages below each other. For page 3 it is moved up
        // by two page heights, and the clip lets only that slice through.
        p.translate(0, -(sayfa - 1) * yukseklik);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = QRectF(0, (sayfa - 1) * yukseklik, alan.width(), yukseklik);
        doc.documentLayout()->draw(&p, ctx);
        // Undoes the shift, so the footer is placed in the coordinates of the sheet.
        p.restore();
        p.setFont(f);
        const QString yazi = QStringLiteral("Sayfa %1 / %2").arg(sayfa).arg(toplam);
        const QRectF bant(0, alan.height() - dip, alan.width(), dip);
        p.drawText(bant, Qt::AlignRight | Qt::AlignVCenter, yazi);
        p.drawText(bant, Qt::AlignLeft | Qt::AlignVCenter, baslik + QStringLiteral("  ") + belgeNo);
        yazilar << yazi;
    }
    p.end();
    return yazilar;
}

bool BelgeBaskisi::pdfYaz(const QString& dosya, QStringList* altYazilar) const {
    QPdfWriter w(dosya);
    w.setPageLayout(a4());
    // Page layout and resolution must be set before ciz(), which takes its measurements from the
    // device and then starts painting.
    w.setResolution(300);
    w.setCreator(QStringLiteral("NetOpenX"));
    const QStringList yazilar = ciz(w);
    if (altYazilar) *altYazilar = yazilar;
    // False when the painter could not start, for example because the file cannot be opened for
    // writing.
    return !yazilar.isEmpty();
}

// Prints without asking, on the printer that QPrinter picks by default.
void BelgeBaskisi::yaziciyaGonder() const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(a4());
    printer.setDocName(baslik + QLatin1Char(' ') + belgeNo);
    ciz(printer);
}

void BelgeBaskisi::onizle(QWidget* parent) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(a4());
    // The dialog keeps a pointer to the printer, which is declared first and so outlives it.
    QPrintPreviewDialog dlg(&printer, parent);
    dlg.setObjectName(QStringLiteral("frmBelgeOnizleme"));
    dlg.setWindowTitle(baslik + QStringLiteral(" - ") + belgeNo);
    // The preview asks for painting again when page settings change, so the whole document is laid
    // out anew each time for the printer it passes in.
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [this](QPrinter* pr) { ciz(*pr); });
    dialoglar().calistir(&dlg);
}

// One shared slot for the whole program, created on the first call and returned by reference so
// that callers can set it.
OnizlemeGosterici& onizlemeGosterici() {
    static OnizlemeGosterici g;
    return g;
}

}  // namespace netopenx
