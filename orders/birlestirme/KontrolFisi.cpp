/*
 * Produces the control sheet of one dispatch note in two stages. kontrolFisiOku collects the
 * header, the lines and the source orders through the given connection into a KontrolFisi; after
 * that the database is not needed, and the sheet can be painted repeatedly from the same data.
 * html() lays the sheet out as one HTML text, ciz() splits that text into pages on a paint device,
 * and both pdfYaz and the default printing function go through ciz(), so paper and PDF share one
 * layout.
 */
#include "orders/birlestirme/KontrolFisi.h"

#include <QDateTime>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/util/SayiBicimi.h"

namespace birlestirme {

namespace {

// Database text passes through here before it enters the HTML; otherwise a name such as "A<B"
// would be read as the start of a tag.
QString kacis(const QString& s) { return s.toHtmlEscaped(); }

// Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 comes out as 0.3, and 12.0 as
// 12 without trailing zeros.
QString miktarMetni(double m) { return QString::number(m, 'g', 15); }  // "%g"

}  // namespace

// Runs up to four queries in turn: header, lines, order numbers, and the date of one order. A
// missing header ends the work with nullopt, while a note without lines still gives a sheet with
// an empty table.
std::optional<KontrolFisi> kontrolFisiOku(db::Connection& c, const QString& fatirsNo, const QString& cariKodu,
                                          const QString& yazdiran) {
    const db::Dialect& d = c.dialect();
    const QString f = d.owner(QStringLiteral("TBLFATUIRS")), e = d.owner(QStringLiteral("TBLFATUEK")),
                  k = d.owner(QStringLiteral("TBLCASABIT"));
    db::Query bas(c, QStringLiteral("SELECT     %1.FATIRS_NO, %1.CARI_KODU, %1.TARIH, %1.KDV, ").arg(f));
    bas.addLine(QStringLiteral("%1.GENELTOPLAM, %2.CARI_ISIM, %3 AS CARI_ILILCE, %2.CARI_ADRES, %2.CARI_TEL,")
                    .arg(f, k, d.concat({k + QStringLiteral(".CARI_ILCE"), QStringLiteral("' / '"),
                                         k + QStringLiteral(".CARI_IL")})));
    bas.addLine(QStringLiteral("%1.PLASIYER_KODU, %2.ACIK4, %2.ACIK8, %2.ACIK9, %2.ACIK10").arg(k, e));
    // Left joins keep the note when its TBLFATUEK or TBLCASABIT row is missing; an inner join
    // would make such a note look as if it did not exist.
    bas.addLine(QStringLiteral("FROM %1%2 LEFT OUTER JOIN %3%2 ON %1.FTIRSIP = %3.FKOD AND %1.CARI_KODU = %3.CKOD"
                               " AND %1.FATIRS_NO = %3.FATIRSNO LEFT OUTER JOIN %4%2 ON %1.CARI_KODU = %4.CARI_KOD")
                    .arg(f, d.noLock(), e, k));
    bas.addLine(QStringLiteral("WHERE     (%1.FTIRSIP = '3') AND FATIRS_NO=:FATIRS_NO AND CARI_KODU=:CARI_KODU").arg(f));
    bas.setParam(QStringLiteral("FATIRS_NO"), fatirsNo);
    bas.setParam(QStringLiteral("CARI_KODU"), cariKodu);
    bas.open();
    if (bas.isEmpty()) return std::nullopt;
    bas.first();
    KontrolFisi fis;
    auto a = [&](const char* ad) { return bas.field(QLatin1String(ad)).asString(); };
    fis.fatirsNo = a("FATIRS_NO");
    fis.cariKodu = a("CARI_KODU");
    fis.cariIsim = a("CARI_ISIM");
    fis.cariAdres = a("CARI_ADRES");
    fis.cariIlIlce = a("CARI_ILILCE");
    fis.plasiyerKodu = a("PLASIYER_KODU");
    fis.acik4 = a("ACIK4");
    fis.acik8 = a("ACIK8");
    fis.acik9 = a("ACIK9");
    fis.acik10 = a("ACIK10");
    fis.tarih = bas.field(QStringLiteral("TARIH")).asDate().toString(QStringLiteral("dd.MM.yyyy"));
    // The time comes from this machine's clock at the moment of reading, not from the note, so a
    // sheet painted twice from the same KontrolFisi shows the same time.
    fis.saat = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));

    const QString s = d.owner(QStringLiteral("TBLSTSABIT")), h = d.owner(QStringLiteral("TBLSTHAR")),
                  x = d.owner(QStringLiteral("TBLSTSABITEK")), b = d.owner(QStringLiteral("TIV_VW_STOKBAKIYE"));
    // BAKIYE adds the line's own quantity back to DEPO1: with 7 in DEPO1 and 3 on the line the
    // sheet shows 10. Without a balance row the sum is NULL in SQL.
    db::Query sat(c, QStringLiteral("SELECT %1.STOK_KODU, %1.URETICI_KODU, %1.STOK_ADI, %1.GRUP_KODU AS MARKA, "
                                    "%2.STHAR_GCMIK, %3.KULL1S AS RAF_KODU, %2.EKALAN AS SATIRNOT, "
                                    "%4.DEPO1 + %2.STHAR_GCMIK AS BAKIYE")
                         .arg(s, h, x, b));
    sat.addLine(QStringLiteral("FROM %1%5 LEFT OUTER JOIN %2%5 ON %1.STOK_KODU = %2.STOK_KODU LEFT OUTER JOIN %3%5 ON "
                               "%1.STOK_KODU = %3.STOK_KODU LEFT OUTER JOIN %4 ON %1.STOK_KODU = %4.STOK_KODU")
                    .arg(s, h, x, b, d.noLock()));
    // These conditions test columns of the left-joined TBLSTHAR, so stock cards without a matching
    // movement drop out and the join acts as an inner one.
    sat.addLine(QStringLiteral("WHERE   (%1.STHAR_HTUR = 'H') AND (STHAR_GCKOD='C') AND  FISNO=:FISNO AND "
                               "STHAR_CARIKOD=:STHAR_CARIKOD AND %1.STHAR_FTIRSIP = '3'")
                    .arg(h));
    // Shelf first, then stock code, so the printed lines follow the shelves; html() keeps this
    // order.
    sat.addLine(QStringLiteral("ORDER BY KULL1S,%1.STOK_KODU ").arg(s));
    sat.setParam(QStringLiteral("FISNO"), fatirsNo);
    sat.setParam(QStringLiteral("STHAR_CARIKOD"), cariKodu);
    sat.open();
    for (sat.first(); !sat.eof(); sat.next()) {
        KontrolFisi::Satir r;
        r.stokKodu = sat.field(QStringLiteral("STOK_KODU")).asString();
        r.ureticiKodu = sat.field(QStringLiteral("URETICI_KODU")).asString();
        r.stokAdi = sat.field(QStringLiteral("STOK_ADI")).asString();
        r.marka = sat.field(QStringLiteral("MARKA")).asString();
        r.satirNot = sat.field(QStringLiteral("SATIRNOT")).asString();
        r.rafKodu = sat.field(QStringLiteral("RAF_KODU")).asString();
        r.miktar = sat.field(QStringLiteral("STHAR_GCMIK")).asFloat();
        r.bakiye = sat.field(QStringLiteral("BAKIYE")).asFloat();
        fis.satirlar << r;
    }

    // Grouping gives each order number once, however many lines of the note came from that order.
    db::Query sip(c, QStringLiteral("SELECT STHAR_SIPNUM FROM %1 WHERE STHAR_FTIRSIP='3'  AND  FISNO=:FISNO AND "
                                    "STHAR_CARIKOD=:STHAR_CARIKOD GROUP BY STHAR_SIPNUM ORDER BY STHAR_SIPNUM ")
                         .arg(d.tableNoLock(QStringLiteral("TBLSTHAR"))));
    sip.setParam(QStringLiteral("FISNO"), fatirsNo);
    sip.setParam(QStringLiteral("STHAR_CARIKOD"), cariKodu);
    sip.open();
    QString son;
    for (sip.first(); !sip.eof(); sip.next()) {
        son = sip.field(QStringLiteral("STHAR_SIPNUM")).asString();
        // A line that came from no order has an empty number here and would add a stray blank to
        // the list.
        if (son.isEmpty()) continue;
        fis.siparisNumaralari += QLatin1Char(' ') + son;
    }
    if (!fis.siparisNumaralari.isEmpty()) {
        db::Query t(c, QStringLiteral("SELECT TARIH FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :ENTEGRENO"));
        // The numbers were read in ascending order, so the date printed belongs to the last of
        // them: for " A1 A2" the date of A2 is looked up. Skipping empty parts drops the one
        // before the leading blank.
        t.setParam(QStringLiteral("ENTEGRENO"), fis.siparisNumaralari.split(QLatin1Char(' '), Qt::SkipEmptyParts).last());
        t.open();
        if (!t.isEmpty()) {
            t.first();
            fis.siparisTarihi = t.field(QStringLiteral("TARIH")).asDate().toString(QStringLiteral("dd.MM.yyyy"));
        }
        // Filled in for notes with at least one source order; otherwise it stays empty and html()
        // leaves its row out.
        fis.yazdiran = yazdiran;
    }
    return fis;
}

QString KontrolFisi::html() const {
    QString h = QStringLiteral(
        "<html><body style='font-family:sans-serif; font-size:9pt'>"
        "<h2 style='text-align:center'>S İ P A R İ Ş &nbsp;K O N T R O L &nbsp;F İ Ş İ</h2>"
        "<table width='100%' cellspacing='0' cellpadding='2'>");
    auto bilgi = [&](const QString& a, const QString& b, const QString& c, const QString& d) {
        // One arg() call with all four texts replaces the markers in a single pass, so a "%1"
        // inside a customer's name is printed as it stands. Chained calls would take it for a
        // marker.
        h += QStringLiteral("<tr><td width='15%'><b>%1</b></td><td width='45%'>%2</td><td width='15%'><b>%3</b></td>"
                            "<td width='25%'>%4</td></tr>")
                 .arg(kacis(a), kacis(b), kacis(c), kacis(d));
    };
    bilgi(QStringLiteral("Cari"), cariIsim, QStringLiteral("Tarih"), tarih);
    bilgi(QStringLiteral("Adres"), cariAdres, QStringLiteral("Cari Kodu"), cariKodu);
    bilgi(QStringLiteral("İlçe / İl"), cariIlIlce, QStringLiteral("Basım Saati"), saat);
    // Escaping has to come before the blanks are replaced, or the ampersand of each nbsp would
    // itself be escaped and printed. HTML would otherwise shrink the run of blanks to one.
    h += QStringLiteral("<tr><td colspan='2'><b>%1</b></td><td><b>İrsaliye No</b></td><td>%2</td></tr>")
             .arg(kacis(QStringLiteral("PLASİYER   :  ") + plasiyerKodu).replace(QStringLiteral("   "), QStringLiteral("&nbsp;&nbsp;&nbsp;")),
                  kacis(fatirsNo));
    bilgi(QStringLiteral("Siparişler"), siparisNumaralari.trimmed(), QStringLiteral("Sipariş Tarihi"), siparisTarihi);
    if (!yazdiran.isEmpty()) bilgi(QStringLiteral("Yazdıran"), yazdiran, QString(), QString());
    h += QStringLiteral("</table><br><table width='100%' border='1' cellspacing='0' cellpadding='3' "
                        "style='border-collapse:collapse'><thead><tr>");
    for (const char* b : {"Stok Kodu", "Miktar", "Stok Adı", "Marka", "Not", "Bakiye", "Raf Kodu"})
        h += QStringLiteral("<th>%1</th>").arg(QString::fromUtf8(b));
    h += QStringLiteral("</tr></thead>");
    for (const Satir& s : satirlar)
        h += QStringLiteral("<tr><td>%1</td><td align='right'>%2</td><td>%3</td><td>%4</td><td>%5</td>"
                            "<td align='right'>%6</td><td>%7</td></tr>")
                 .arg(kacis(s.stokKodu), miktarMetni(s.miktar), kacis(s.stokAdi), kacis(s.marka), kacis(s.satirNot),
                      sayiBicimle(s.bakiye, QStringLiteral(",0.##")), kacis(s.rafKodu));
    h += QStringLiteral("</table><p><b>NOTLAR:</b><br>%1<br>%2<br>%3<br>%4</p></body></html>")
             .arg(kacis(acik4), kacis(acik8), kacis(acik9), kacis(acik10));
    return h;
}

// The document is laid out once for the whole sheet, and each page shows a different horizontal
// strip of it. The caller sets paper and margins beforehand, as they are read here.
QStringList KontrolFisi::ciz(QPagedPaintDevice& device) const {
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&device);  // fonts in the device's own resolution
    doc.setHtml(html());
    QPainter p(&device);
    const QRectF sayfa = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // Four tenths of an inch, whatever the resolution: 480 pixels at 1200 dpi. It is taken off the
    // document's page height so that the text never runs into the foot.
    const qreal alt = device.logicalDpiY() * 0.4;  // room for the page foot
    const QSizeF boyut(sayfa.width(), sayfa.height() - alt);
    // The page count depends on this size, so it must be set before pageCount() is asked.
    doc.setPageSize(boyut);
    const int toplam = doc.pageCount();
    QStringList altYazilar;
    for (int i = 0; i < toplam; ++i) {
        // The painter already stands on the first page; a call for it too would leave a blank
        // sheet in front.
        if (i > 0) device.newPage();
        p.save();
        // Moves strip i up to the top of the page. With a page height of 1000, the third page (i =
        // 2) shifts by -2000 and draws the document from 2000 to 3000.
        p.translate(0, -i * boyut.height());
        doc.drawContents(&p, QRectF(0, i * boyut.height(), boyut.width(), boyut.height()));
        // Undoes the shift, so the foot below is placed in page coordinates.
        p.restore();
        const QString yazi = QStringLiteral("Sayfa %1 / %2").arg(i + 1).arg(toplam);
        p.drawText(QRectF(0, boyut.height(), boyut.width(), alt), Qt::AlignRight | Qt::AlignVCenter, yazi);
        altYazilar << yazi;
    }
    return altYazilar;
}

// False when the file cannot be opened, with altYazilar left untouched, or when the file reports
// an error after closing; in that second case altYazilar has been filled already.
bool KontrolFisi::pdfYaz(const QString& dosya, QStringList* altYazilar) const {
    QFile f(dosya);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QStringList y;
    {
        // The writer works on f and must be gone before f is closed, hence the inner scope.
        QPdfWriter w(&f);
        w.setPageSize(QPageSize(QPageSize::A4));
        w.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        y = ciz(w);
    }
    f.close();
    if (altYazilar) *altYazilar = y;
    return f.error() == QFile::NoError;
}

// Returns a reference to one function kept for the whole process, so assigning to the result
// replaces printing for later callers too. In the default one a cancelled dialog ends quietly, and
// the caller is not told.
KontrolFisiYazici& kontrolFisiYazici() {
    static KontrolFisiYazici y = [](const KontrolFisi& fis, QWidget* parent) {
        QPrinter yazici(QPrinter::HighResolution);
        QPrintDialog d(&yazici, parent);
        if (d.exec() != QDialog::Accepted) return;
        fis.ciz(yazici);
    };
    return y;
}

}  // namespace birlestirme
