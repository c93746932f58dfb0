/*
 * Lays out a report made of an HTML title, a table, an optional total row and an HTML closing, and
 * draws it on any paged device. yerlestir does the measuring: it fixes column widths, then gives
 * each row, the total and the closing a page and a top position. ciz repeats that layout for its
 * device and only draws at the positions found, so both must use the same fonts, paddings and
 * widths. pdfYaz and onizle supply an A4 device, and raporGoster chooses between an installed
 * display function and the preview.
 */
#include "finance/Rapor.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>
#include <algorithm>

#include "core/MainContext.h"
#include "core/ui/DialogService.h"

namespace finans {

namespace {

constexpr double kDipPayi = 8.0;     // mm reserved at the foot of each page
constexpr double kHucrePayi = 1.2;   // mm of room on each side of a cell's text
constexpr double kYaziBoyu = 9.0;    // points

QFont raporYazisi() {
    QFont f;
    f.setPointSizeF(kYaziBoyu);
    return f;
}

// A block of HTML (title, closing) laid out to the page's width.
void blokHazirla(QTextDocument& doc, const QString& html, QPagedPaintDevice& device, double genislik) {
    // The layout must measure at the device's resolution: 9 points are 37.5 pixels at 300 dpi but
    // only 12 at 96. Without this the block would be laid out for the screen and come out tiny.
    doc.documentLayout()->setPaintDevice(&device);
    doc.setDefaultFont(raporYazisi());
    doc.setDocumentMargin(0);
    doc.setHtml(html);
    doc.setTextWidth(genislik);
}

}  // namespace

QString Rapor::kacis(const QString& text) { return text.toHtmlEscaped(); }

QString Rapor::sayfaAltYazisi(int sayfa, int toplam) {
    return QStringLiteral("Sayfa %1 / %2").arg(sayfa).arg(toplam);
}

// Column widths by content: a number column is as wide as its widest text
// (head, rows, total row) and never wraps; text columns share what is left by
// their shares, wrapping only when the page is too narrow for them.
Rapor::Yerlesim Rapor::yerlestir(QPagedPaintDevice& device) const {
    Yerlesim y;
    const QPageLayout layout = device.pageLayout();
    // The area starts at (0, 0) because the painter's origin is the corner of the printable area.
    // A4 at 300 dpi with 10 mm margins is about 2244 pixels wide.
    y.alan = QRectF(QPointF(0, 0), layout.paintRectPixels(device.logicalDpiX()).size());
    // Pixels per millimetre, about 11.8 at 300 dpi; the foot strip is then some 94 pixels high and
    // the cell padding 14 wide.
    const double mm = device.logicalDpiY() / 25.4;
    y.dip = kDipPayi * mm;
    y.pay = kHucrePayi * mm;
    const QFont f = raporYazisi();
    QFont kalin = f;
    kalin.setBold(true);
    const QFontMetricsF fm(f, &device), km(kalin, &device);
    y.satirYuksekligi = fm.height() + y.pay;

    const int n = sutunlar.size();
    QList<double> dogal(n, 0.0);
    for (int c = 0; c < n; ++c) {
        dogal[c] = km.horizontalAdvance(sutunlar[c].baslik);
        // Heads and totals are measured in bold as they are drawn, rows in the plain face. A row
        // with too few cells counts as empty text there.
        for (const QStringList& s : satirlar) dogal[c] = std::max(dogal[c], fm.horizontalAdvance(s.value(c)));
        if (!toplamSatiri.isEmpty()) dogal[c] = std::max(dogal[c], km.horizontalAdvance(toplamSatiri.value(c)));
        // A hair more than the text: a cell exactly as wide would wrap it by rounding.
        dogal[c] += 2 * y.pay + 2;
    }
    const double tum = y.alan.width();
    double sabit = 0, metinDogal = 0, metinOran = 0;
    for (int c = 0; c < n; ++c) {
        if (sutunlar[c].sayi) sabit += dogal[c];
        else {
            metinDogal += dogal[c];
            // A share below 1 counts as 1, so metinOran is zero only when there are no text
            // columns, and the divisions below never meet a zero.
            metinOran += std::max(1, sutunlar[c].oran);
        }
    }
    y.genislikler = dogal;
    const double kalan = tum - sabit;
    if (metinOran > 0) {
        // With 1100 left for text, natural widths adding up to 880 and shares 2, 2, 5 and 2, the
        // spare 220 is dealt out as 40, 40, 100 and 40 on top of the natural widths.
        if (metinDogal <= kalan) {
            // Room to spare goes to the text columns by their shares.
            for (int c = 0; c < n; ++c)
                if (!sutunlar[c].sayi) y.genislikler[c] += (kalan - metinDogal) * std::max(1, sutunlar[c].oran) / metinOran;
        } else {
            // Too narrow: a text column that cannot wrap (dates, document
            // numbers) or is narrower than its share keeps its width; the
            // others share the rest and wrap, none below its longest word.
            QList<double> kelime(n, 0.0);
            QList<int> esnek;
            double oda = kalan;
            for (int c = 0; c < n; ++c) {
                if (sutunlar[c].sayi) continue;
                // The whole head counts as one word, so a column is not made narrower than its
                // head.
                kelime[c] = km.horizontalAdvance(sutunlar[c].baslik);
                for (const QStringList& s : satirlar)
                    for (const QString& k : s.value(c).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                        kelime[c] = std::max(kelime[c], fm.horizontalAdvance(k));
                kelime[c] += 2 * y.pay + 2;
                // Equal widths, give or take rounding, mean that the column has no place to wrap
                // and would gain nothing from being flexible.
                if (kelime[c] >= dogal[c] - 0.5) oda -= dogal[c];
                else esnek << c;
            }
            // Fixing one column changes both the room and the sum of shares, so the search starts
            // again after each removal. Take 1000 of room, shares 5 and 2, natural widths 2000 and
            // 250: the second is offered 286, needs 250 and leaves; the first then gets the
            // remaining 750. Each pass removes a column or ends the loop.
            for (bool degisti = true; degisti && !esnek.isEmpty();) {
                degisti = false;
                double pay = 0;
                for (int c : esnek) pay += std::max(1, sutunlar[c].oran);
                for (int i = 0; i < esnek.size(); ++i) {
                    const int c = esnek[i];
                    if (dogal[c] <= oda * std::max(1, sutunlar[c].oran) / pay) {
                        oda -= dogal[c];
                        esnek.removeAt(i);
                        degisti = true;
                        break;
                    }
                }
            }
            double pay = 0;
            for (int c : esnek) pay += std::max(1, sutunlar[c].oran);
            for (int c : esnek) y.genislikler[c] = std::max(kelime[c], oda * std::max(1, sutunlar[c].oran) / pay);
        }
    } else if (n > 0 && sabit < tum) {
        // Numbers only: the spare room goes to the first column.
        y.genislikler[0] += tum - sabit;
    }

    // Rows, kept whole on a page; the head repeats on every page.
    QTextDocument baslik;
    blokHazirla(baslik, baslikHtml, device, tum);
    y.baslikYuksekligi = baslikHtml.isEmpty() ? 0 : baslik.size().height();
    const double sayfaSonu = y.alan.height() - y.dip;
    // Number cells are skipped since they stay on one line. The wrap width must equal the cell
    // width used in ciz, or the text would break into more lines than the height allows for; 1e6
    // merely leaves the height open.
    auto yukseklik = [&](const QStringList& s, const QFontMetricsF& m) {
        double h = y.satirYuksekligi;
        for (int c = 0; c < n; ++c) {
            if (sutunlar[c].sayi) continue;
            const QRectF r = m.boundingRect(QRectF(0, 0, y.genislikler[c] - 2 * y.pay, 1e6),
                                            Qt::TextWordWrap | Qt::AlignLeft, s.value(c));
            h = std::max(h, r.height() + y.pay);
        }
        return h;
    };
    int sayfa = 0;
    double yer = y.baslikYuksekligi;
    QStringList basliklar;
    for (const auto& s : sutunlar) basliklar << s.baslik;
    const double basYuksekligi = yukseklik(basliklar, km);
    yer += basYuksekligi;
    for (const QStringList& s : satirlar) {
        const double h = yukseklik(s, fm);
        // The second test asks whether anything besides the column head is on the page. With a
        // limit of 1000 and a head of 50, a row of 40 at 980 moves to the next page, but a row of
        // 1200 at 50 stays, as a new page would give it no more room.
        if (yer + h > sayfaSonu && yer > basYuksekligi + 0.5) {
            ++sayfa;
            yer = basYuksekligi;
        }
        y.satirlar.append({sayfa, yer, h});
        yer += h;
    }
    if (!toplamSatiri.isEmpty()) {
        const double h = yukseklik(toplamSatiri, km);
        if (yer + h > sayfaSonu) {
            ++sayfa;
            yer = basYuksekligi;
        }
        y.toplam = {sayfa, yer, h};
        yer += h;
    }
    QTextDocument kapanis;
    blokHazirla(kapanis, kapanisHtml, device, tum);
    const double kh = kapanisHtml.isEmpty() ? 0 : kapanis.size().height();
    // The closing block is moved whole. It starts at the very top of the new page, because ciz
    // draws no column head on a page that holds neither rows nor the total.
    if (kh > 0 && yer + kh > sayfaSonu) {
        ++sayfa;
        yer = 0;
    }
    y.kapanisYeri = {sayfa, yer, kh};
    y.sayfaSayisi = sayfa + 1;
    return y;
}

int Rapor::sayfaSayisi(QPagedPaintDevice& device) const { return yerlestir(device).sayfaSayisi; }

// Returns the foot text of each page. A layout has at least one page, so an empty list can only
// mean that the device could not be painted on.
QStringList Rapor::ciz(QPagedPaintDevice& device) const {
    const Yerlesim y = yerlestir(device);
    QPainter p(&device);
    // A device that cannot be opened (an unwritable file) draws nothing.
    if (!p.isActive()) return {};
    const QFont f = raporYazisi();
    QFont kalin = f;
    kalin.setBold(true);
    const int n = sutunlar.size();
    // Keeps the rule about equally thick at any resolution: 1 pixel at 300 dpi, 4 at 1200, never
    // less than 1.
    const double cizgi = std::max(1.0, device.logicalDpiY() / 300.0);

    auto satirCiz = [&](const QStringList& s, double ust, double h, bool bold, bool ustCizgi, bool altCizgi) {
        p.setFont(bold ? kalin : f);
        double x = 0;
        for (int c = 0; c < n; ++c) {
            // Takes off the same padding that yerlestir added: a full pay on each side, and half a
            // pay above and below.
            const QRectF hucre(x + y.pay, ust + y.pay / 2, y.genislikler[c] - 2 * y.pay, h - y.pay);
            const int hiza = sutunlar[c].sayi ? int(Qt::AlignRight | Qt::AlignTop)
                                              : int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
            p.drawText(hucre, hiza, s.value(c));
            x += y.genislikler[c];
        }
        p.setPen(QPen(Qt::black, cizgi));
        if (ustCizgi) p.drawLine(QPointF(0, ust), QPointF(y.alan.width(), ust));
        if (altCizgi) p.drawLine(QPointF(0, ust + h), QPointF(y.alan.width(), ust + h));
    };
    QStringList basliklar;
    for (const auto& s : sutunlar) basliklar << s.baslik;
    QStringList yazilar;
    // Runs on across the pages and is not reset; each page takes up the rows where the last one
    // stopped.
    int satir = 0;
    for (int sayfa = 0; sayfa < y.sayfaSayisi; ++sayfa) {
        if (sayfa > 0) device.newPage();
        if (sayfa == 0 && !baslikHtml.isEmpty()) {
            QTextDocument d;
            blokHazirla(d, baslikHtml, device, y.alan.width());
            d.drawContents(&p);
        }
        const double bas = sayfa == 0 ? y.baslikYuksekligi : 0.0;
        // The head is drawn where rows or the total stand, and on the first page even when the
        // table has no rows.
        const bool tabloVar = (satir < y.satirlar.size() && y.satirlar[satir].sayfa == sayfa) ||
                              (!toplamSatiri.isEmpty() && y.toplam.sayfa == sayfa) || (sayfa == 0 && n > 0);
        if (tabloVar && n > 0) {
            // The head's height is read back from the top of what follows it: a title of 300 and a
            // first row at 350 give 50. When nothing below yields a positive height, a single
            // line's height is used.
            const double h = (satir < y.satirlar.size() ? y.satirlar.value(satir).ust : y.toplam.ust) - bas;
            satirCiz(basliklar, bas, h > 0 ? h : y.satirYuksekligi, true, false, true);
        }
        for (; satir < y.satirlar.size() && y.satirlar[satir].sayfa == sayfa; ++satir)
            satirCiz(satirlar[satir], y.satirlar[satir].ust, y.satirlar[satir].yukseklik, false, false, false);
        if (!toplamSatiri.isEmpty() && y.toplam.sayfa == sayfa)
            satirCiz(toplamSatiri, y.toplam.ust, y.toplam.yukseklik, true, true, false);
        if (y.kapanisYeri.sayfa == sayfa && !kapanisHtml.isEmpty()) {
            QTextDocument d;
            blokHazirla(d, kapanisHtml, device, y.alan.width());
            // The document draws from its own origin, so the painter is moved down to the reserved
            // place and put back afterwards; otherwise the foot would be shifted too.
            p.save();
            p.translate(0, y.kapanisYeri.ust);
            d.drawContents(&p);
            p.restore();
        }
        const QRectF dip(0, y.alan.height() - y.dip, y.alan.width(), y.dip);
        p.setFont(f);
        p.setPen(Qt::black);
        const QString yazi = sayfaAltYazisi(sayfa + 1, y.sayfaSayisi);
        p.drawText(dip, Qt::AlignRight | Qt::AlignVCenter, yazi);
        if (!formKodu.isEmpty()) p.drawText(dip, Qt::AlignLeft | Qt::AlignVCenter, formKodu);
        yazilar << yazi;
    }
    // Ending the painter completes the output, so pdfYaz can judge the file by its size.
    p.end();
    return yazilar;
}

bool Rapor::pdfYaz(const QString& fileName, QStringList* altYazilar) const {
    QPdfWriter w(fileName);
    w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                QPageLayout::Millimeter));
    // Has to be set before ciz, whose whole layout is measured at this resolution.
    w.setResolution(300);
    w.setCreator(QStringLiteral("Siparis"));
    QStringList yazilar = ciz(w);
    // The writer reports no error of its own: a file that did not come out is a failure.
    if (yazilar.isEmpty() || QFileInfo(fileName).size() <= 0) yazilar.clear();
    // The list is optional; on failure the caller's list is emptied.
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
    // The dialog asks for painting again whenever its page settings change, and each time the
    // report is laid out anew for the printer as it then is. The lambda holds this, so the report
    // must live until the dialog closes.
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [this](QPrinter* pr) { ciz(*pr); });
    dialoglar().calistir(&dlg);
}

// Returns a reference to one shared function slot, so assigning to the result installs a display
// function for the whole program.
RaporGosterici& raporGosterici() {
    static RaporGosterici g;
    return g;
}

void raporGoster(const Rapor& rapor, const QString& ad) {
    // An installed function takes over completely and no preview opens. Otherwise the preview gets
    // the main window as parent, or none when there is no main context.
    if (raporGosterici()) {
        raporGosterici()(rapor, ad);
        return;
    }
    MainContext* ctx = mainContext();
    rapor.onizle(ctx ? ctx->anaPencere() : nullptr);
}

}  // namespace finans
