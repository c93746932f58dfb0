#include "finance/Rapor.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

#include "core/MainContext.h"
#include "core/ui/DialogService.h"

namespace finans {

namespace {

constexpr double kDipPayi = 8.0;  // mm reserved at the foot of each page

// Builds the document for the printable area of the device, with room kept
// free at the foot of each page for the page number.
struct Yerlesim {
    QTextDocument doc;
    QRectF alan;     // printable area in device pixels
    double dip = 0;  // foot band height in device pixels
};

void yerlestir(const QString& html, QPagedPaintDevice& device, Yerlesim& y) {
    const QPageLayout layout = device.pageLayout();
    const double dpi = device.logicalDpiY();
    y.alan = QRectF(QPointF(0, 0), layout.paintRectPixels(device.logicalDpiX()).size());
    y.dip = kDipPayi / 25.4 * dpi;
    y.doc.documentLayout()->setPaintDevice(&device);
    QFont f = y.doc.defaultFont();
    f.setPointSizeF(9);
    y.doc.setDefaultFont(f);
    y.doc.setDocumentMargin(0);
    y.doc.setHtml(html);
    y.doc.setPageSize(QSizeF(y.alan.width(), y.alan.height() - y.dip));
}

}  // namespace

QString Rapor::kacis(const QString& text) { return text.toHtmlEscaped(); }

QString Rapor::sayfaAltYazisi(int sayfa, int toplam) {
    return QStringLiteral("Sayfa %1 / %2").arg(sayfa).arg(toplam);
}

QString Rapor::html() const {
    QString h = QStringLiteral("<html><body>") + baslikHtml;
    int toplamOran = 0;
    for (const auto& s : sutunlar) toplamOran += qMax(1, s.oran);
    h += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"0\"><thead><tr>");
    for (const auto& s : sutunlar)
        h += QStringLiteral("<th width=\"%1%\" align=\"%2\" style=\"border-bottom: 1px solid black;\">%3</th>")
                 .arg(100 * qMax(1, s.oran) / qMax(1, toplamOran))
                 .arg(s.sayi ? QStringLiteral("right") : QStringLiteral("left"), kacis(s.baslik));
    h += QStringLiteral("</tr></thead><tbody>");
    for (const QStringList& satir : satirlar) {
        h += QStringLiteral("<tr>");
        for (int i = 0; i < sutunlar.size(); ++i)
            h += QStringLiteral("<td align=\"%1\">%2</td>")
                     .arg(sutunlar[i].sayi ? QStringLiteral("right") : QStringLiteral("left"),
                          kacis(satir.value(i)));
        h += QStringLiteral("</tr>");
    }
    if (!toplamSatiri.isEmpty()) {
        h += QStringLiteral("<tr>");
        for (int i = 0; i < sutunlar.size(); ++i)
            h += QStringLiteral("<td align=\"%1\" style=\"border-top: 1px solid black;\"><b>%2</b></td>")
                     .arg(sutunlar[i].sayi ? QStringLiteral("right") : QStringLiteral("left"),
                          kacis(toplamSatiri.value(i)));
        h += QStringLiteral("</tr>");
    }
    h += QStringLiteral("</tbody></table>") + kapanisHtml + QStringLiteral("</body></html>");
    return h;
}

int Rapor::sayfaSayisi(QPagedPaintDevice& device) const {
    Yerlesim y;
    yerlestir(html(), device, y);
    return y.doc.pageCount();
}

QStringList Rapor::ciz(QPagedPaintDevice& device) const {
    Yerlesim y;
    yerlestir(html(), device, y);
    const int toplam = y.doc.pageCount();
    const double sayfaYuksekligi = y.doc.pageSize().height();
    QStringList yazilar;
    QPainter p(&device);
    // A device that cannot be opened (an unwritable file) draws nothing.
    if (!p.isActive()) return {};
    for (int sayfa = 1; sayfa <= toplam; ++sayfa) {
        if (sayfa > 1) device.newPage();
        p.save();
        p.translate(0, -(sayfa - 1) * sayfaYuksekligi);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = QRectF(0, (sayfa - 1) * sayfaYuksekligi, y.alan.width(), sayfaYuksekligi);
        y.doc.documentLayout()->draw(&p, ctx);
        p.restore();
        const QRectF dip(0, y.alan.height() - y.dip, y.alan.width(), y.dip);
        QFont f = y.doc.defaultFont();
        p.setFont(f);
        const QString yazi = sayfaAltYazisi(sayfa, toplam);
        p.drawText(dip, Qt::AlignRight | Qt::AlignVCenter, yazi);
        if (!formKodu.isEmpty()) p.drawText(dip, Qt::AlignLeft | Qt::AlignVCenter, formKodu);
        yazilar << yazi;
    }
    p.end();
    return yazilar;
}

bool Rapor::pdfYaz(const QString& fileName, QStringList* altYazilar) const {
    QPdfWriter w(fileName);
    w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                QPageLayout::Millimeter));
    w.setResolution(300);
    w.setCreator(QStringLiteral("Siparis"));
    QStringList yazilar = ciz(w);
    // The writer reports no error of its own: a file that did not come out is a failure.
    if (yazilar.isEmpty() || QFileInfo(fileName).size() <= 0) yazilar.clear();
    if (altYazilar) *altYazilar = yazilar;
    return !yazilar.isEmpty();
}

void Rapor::onizle(QWidget* parent) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                      QPageLayout::Millimeter));
    QPrintPreviewDialog dlg(&printer, parent);
    dlg.setObjectName(QStringLiteral("frmRaporOnizleme"));
    dlg.setWindowTitle(QStringLiteral("Rapor"));
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [this](QPrinter* pr) { ciz(*pr); });
    dialoglar().calistir(&dlg);
}

RaporGosterici& raporGosterici() {
    static RaporGosterici g;
    return g;
}

void raporGoster(const Rapor& rapor, const QString& ad) {
    if (raporGosterici()) {
        raporGosterici()(rapor, ad);
        return;
    }
    MainContext* ctx = mainContext();
    rapor.onizle(ctx ? ctx->anaPencere() : nullptr);
}

}  // namespace finans
