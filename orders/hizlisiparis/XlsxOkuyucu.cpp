/*
 * Reads the first sheet of an XLSX workbook held in memory into rows of text. The bytes are opened
 * as a zip archive, the shared strings are loaded, the workbook and its relationships lead to the
 * sheet's path, and the sheet's XML is then streamed once. The shared strings come before the
 * cells because a cell of type "s" holds only an index into them. An archive that does not open, a
 * missing sheet or malformed sheet XML gives an error and no rows, while missing shared strings
 * only leave their cells empty.
 */
#include "orders/hizlisiparis/XlsxOkuyucu.h"

#include <QXmlStreamReader>

#include <zip.h>

#include <memory>

namespace hizlisiparis {

namespace {

// No part of a list workbook comes near this; a larger entry is refused
// rather than inflated into memory.
constexpr zip_uint64_t kEnBuyukParca = 64ull * 1024 * 1024;
// Cells beyond this many columns are dropped; the rest of their row is kept.
constexpr int kEnFazlaSutun = 200;
// A row numbered past this ends the reading. It also bounds the filling of gaps, since a single
// row with a huge number would otherwise add that many empty ones.
constexpr int kEnFazlaSatir = 100000;

// zip_discard closes the archive without trying to write anything back.
struct ZipKapat {
    void operator()(zip_t* z) const { zip_discard(z); }
};

class Arsiv {
public:
    explicit Arsiv(const QByteArray& veri) : veri_(veri) {
        zip_error_t e;
        zip_error_init(&e);
        // libzip reads straight from this buffer and, with 0 as the free flag, leaves it to us.
        // veri_ must therefore outlive zip_, which its place before zip_ ensures, as members are
        // destroyed in reverse order.
        zip_source_t* kaynak = zip_source_buffer_create(veri_.constData(), static_cast<zip_uint64_t>(veri_.size()), 0, &e);
        if (kaynak) {
            zip_.reset(zip_open_from_source(kaynak, ZIP_RDONLY, &e));
            // An opened archive owns its source; after a failed open it is still ours to free.
            if (!zip_) zip_source_free(kaynak);
        }
        zip_error_fini(&e);
    }
    bool acik() const { return zip_ != nullptr; }

    // The entry's bytes; false when it is missing, too large or unreadable.
    bool oku(const char* ad, QByteArray* icerik) const {
        zip_stat_t st;
        zip_stat_init(&st);
        // The size is checked before the resize below, because the declared size decides how much
        // memory is taken. Entry names match regardless of letter case.
        if (zip_stat(zip_.get(), ad, ZIP_FL_NOCASE, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > kEnBuyukParca)
            return false;
        zip_file_t* f = zip_fopen(zip_.get(), ad, ZIP_FL_NOCASE);
        if (!f) return false;
        icerik->resize(static_cast<qsizetype>(st.size));
        const zip_int64_t n = zip_fread(f, icerik->data(), st.size);
        zip_fclose(f);
        // A short read or an error (-1) both fail here; icerik may then hold partial data, so use
        // it only on true.
        return n == static_cast<zip_int64_t>(st.size);
    }

private:
    QByteArray veri_;
    std::unique_ptr<zip_t, ZipKapat> zip_;
};

// The text of an <si> or <is> element: every <t> inside it.
QString metinOgesi(QXmlStreamReader& x) {
    QString r;
    const QString bitis = x.name().toString();
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("t")) r += x.readElementText();
        else if (x.isEndElement() && x.name() == bitis) break;
    }
    return r;
}

QStringList paylasilanMetinler(const QByteArray& xml) {
    QStringList r;
    QXmlStreamReader x(xml);
    while (!x.atEnd()) {
        x.readNext();
        // Position is the index that cells refer to, so an empty <si> still adds an entry.
        if (x.isStartElement() && x.name() == QLatin1String("si")) r << metinOgesi(x);
    }
    return r;
}

// "xl/worksheets/sheet1.xml" for the workbook's first sheet.
QString ilkSayfaYolu(const Arsiv& a) {
    QByteArray kitap, iliskiler;
    QString rid;
    if (a.oku("xl/workbook.xml", &kitap)) {
        QXmlStreamReader x(kitap);
        // Stops at the first sheet that carries an id, so later sheets cannot replace it.
        while (!x.atEnd() && rid.isEmpty()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("sheet"))
                for (const QXmlStreamAttribute& at : x.attributes())
                    if (at.name() == QLatin1String("id")) rid = at.value().toString();
        }
    }
    if (!rid.isEmpty() && a.oku("xl/_rels/workbook.xml.rels", &iliskiler)) {
        QXmlStreamReader x(iliskiler);
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("Relationship") &&
                x.attributes().value(QLatin1String("Id")) == rid) {
                QString hedef = x.attributes().value(QLatin1String("Target")).toString();
                // A leading slash counts from the archive's root: "/xl/worksheets/a.xml" becomes
                // "xl/worksheets/a.xml". A plain "worksheets/a.xml" is relative to xl/ and gets
                // that prefix below.
                if (hedef.startsWith(QLatin1Char('/'))) return hedef.mid(1);
                // A target that climbs out of xl/ names no sheet of this workbook.
                if (hedef.contains(QLatin1String(".."))) break;
                return QStringLiteral("xl/") + hedef;
            }
        }
    }
    // The usual name serves when the workbook does not lead to a sheet; if it is absent too, the
    // caller's read fails and reports it.
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

// Column index of a cell reference ("C12" -> 2), -1 when there is none.
int sutunNo(QStringView ref) {
    // Letters count in base 26 from A = 1: "AB12" gives 1, then 1 * 26 + 2 = 28, and 27 is
    // returned. More than three letters is refused, which also keeps n small.
    int n = 0, harf = 0;
    for (QChar c : ref) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            n = n * 26 + (c.unicode() - 'A' + 1);
            if (++harf > 3) return -1;
        } else {
            break;
        }
    }
    return harf ? n - 1 : -1;
}

}  // namespace

QList<QStringList> xlsxIlkSayfa(const QByteArray& dosya, QString* hata) {
    const QString bozuk = QStringLiteral("Excel dosyası okunamadı.");
    Arsiv a(dosya);
    if (!a.acik()) {
        *hata = bozuk;
        return {};
    }
    QByteArray ortak, sayfa;
    QStringList metinler;
    // A workbook without shared strings is valid, so a failure here is not an error.
    if (a.oku("xl/sharedStrings.xml", &ortak)) metinler = paylasilanMetinler(ortak);
    if (!a.oku(ilkSayfaYolu(a).toUtf8().constData(), &sayfa)) {
        *hata = bozuk;
        return {};
    }
    QList<QStringList> satirlar;
    QXmlStreamReader x(sayfa);
    QStringList satir;
    int sonSatir = -1;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("row")) {
            bool ok = false;
            const int r = x.attributes().value(QLatin1String("r")).toInt(&ok);
            const int no = ok ? r - 1 : sonSatir + 1;
            // A repeated, backward or too large row number ends the reading; the rows before it
            // are still returned.
            if (no <= sonSatir || no >= kEnFazlaSatir) break;
            while (satirlar.size() < no) satirlar << QStringList();  // rows the sheet leaves out are empty
            // The list now has exactly no entries, so the append at the closing tag puts this row
            // at its own index. Rows 1 and 4 alone give two empty rows between them.
            sonSatir = no;
            satir.clear();
        } else if (x.isEndElement() && x.name() == QLatin1String("row")) {
            satirlar << satir;
        } else if (x.isStartElement() && x.name() == QLatin1String("c")) {
            const QString tur = x.attributes().value(QLatin1String("t")).toString();
            int sutun = sutunNo(x.attributes().value(QLatin1String("r")));
            // A cell without a usable reference goes after the last one stored in its row.
            if (sutun < 0) sutun = static_cast<int>(satir.size());
            QString deger;
            // Consumes everything up to the closing tag. A formula's own text is passed over; only
            // its stored result in <v> is taken.
            while (!x.atEnd()) {
                x.readNext();
                if (x.isStartElement() && x.name() == QLatin1String("v")) {
                    deger = x.readElementText();
                } else if (x.isStartElement() && x.name() == QLatin1String("is")) {
                    deger = metinOgesi(x);
                } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
                    break;
                }
            }
            if (tur == QLatin1String("s")) {
                bool ok = false;
                const int i = deger.toInt(&ok);
                // An index outside the shared strings gives an empty cell.
                deger = ok && i >= 0 && i < metinler.size() ? metinler[i] : QString();
            } else if (tur == QLatin1String("e")) {
                // The value of an error cell is text such as #N/A, which must not pass for a code
                // or a quantity.
                deger.clear();
            }
            if (sutun < kEnFazlaSutun) {
                while (satir.size() <= sutun) satir << QString();
                // The padding above keeps columns aligned: cells A and C alone give three entries,
                // the middle one empty.
                satir[sutun] = deger;
            }
        }
    }
    // Malformed XML also ends the loop above, so this check is what tells a broken sheet from a
    // finished one.
    if (x.hasError()) {
        *hata = bozuk;
        return {};
    }
    return satirlar;
}

}  // namespace hizlisiparis
