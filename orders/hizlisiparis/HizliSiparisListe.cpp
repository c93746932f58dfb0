/*
 * Reads a list of product codes and quantities from pasted text, a text file or an XLSX workbook.
 * The sources are first brought to rows of cells: dosyaOku loads the bytes, dosyaIcerigiOku picks
 * the workbook reader or the text decoder, and metniOku splits text into fields. They meet in
 * hucrelerdenOku, which finds the columns, checks each row and joins repeated codes. A problem
 * with the list as a whole goes into Liste::hata, one with a single row into that line's own hata,
 * so the remaining rows stay usable.
 */
#include "orders/hizlisiparis/HizliSiparisListe.h"

#include "core/util/Cp1254.h"
#include "orders/hizlisiparis/XlsxOkuyucu.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>

namespace hizlisiparis {

namespace {

// Also drops invisible format characters such as zero-width spaces and byte order marks, which
// would otherwise make a copied code differ from the same code typed by hand.
QString kontrolKarakterleriniAt(const QString& s) {
    QString r;
    r.reserve(s.size());
    for (QChar c : s)
        if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format) r += c;
    return r.trimmed();
}

// Header words, compared folded to ASCII lower case.
QString katla(const QString& s) {
    // Turkish letters are folded after lowering, so "Sipariş Miktarı" becomes "siparis miktari"
    // and the word lists need only plain ASCII spellings.
    QString r = s.trimmed().toLower();
    static const struct {
        QChar from;
        char to;
    } harfler[] = {{QChar(0x131), 'i'}, {QChar(0x130), 'i'}, {QChar(0xE7), 'c'}, {QChar(0x11F), 'g'},
                   {QChar(0xF6), 'o'}, {QChar(0x15F), 's'}, {QChar(0xFC), 'u'}, {QChar(0x307), ' '}};
    for (const auto& h : harfler) r.replace(h.from, QLatin1Char(h.to));
    return r.simplified();
}

bool kodBasligi(const QString& hucre) {
    const QString k = katla(hucre);
    static const QStringList sozcukler{"kod", "stok kodu", "stok kod", "urun kodu", "urun kod", "parca no",
                                       "parca kodu", "uretici kodu", "code", "product code", "part no",
                                       "part number", "stokkodu", "malzeme kodu"};
    return sozcukler.contains(k);
}

bool miktarBasligi(const QString& hucre) {
    const QString k = katla(hucre);
    static const QStringList sozcukler{"miktar", "adet", "miktari", "siparis miktari", "qty", "quantity",
                                       "adedi", "siparis adedi"};
    return sozcukler.contains(k);
}

// One line of pasted text split into its code and quantity texts.
QStringList satiriBol(const QString& satir) {
    // A tab or semicolon is taken as a certain separator. Blanks and commas can belong to the
    // code, so they split only when a readable quantity follows the last one: "ABC 123 5" gives
    // "ABC 123" and "5".
    if (satir.contains(QLatin1Char('\t'))) return satir.split(QLatin1Char('\t'));
    if (satir.contains(QLatin1Char(';'))) return satir.split(QLatin1Char(';'));
    const QString s = satir.trimmed();
    double d = 0;
    const qsizetype bosluk = s.lastIndexOf(QRegularExpression(QStringLiteral("\\s")));
    // Blanks are tried before commas so that "ABC 1,5" gives the quantity 1,5 and is not cut at
    // the decimal comma.
    if (bosluk > 0 && miktarOku(s.mid(bosluk + 1), &d)) return {s.left(bosluk).trimmed(), s.mid(bosluk + 1)};
    const qsizetype virgul = s.lastIndexOf(QLatin1Char(','));
    if (virgul > 0 && miktarOku(s.mid(virgul + 1), &d)) return {s.left(virgul).trimmed(), s.mid(virgul + 1)};
    return {s};
}

QString alanTemizle(QString s) {
    // Outer quotes are removed and doubled ones inside become single, as CSV writes them: "AB""1"
    // with its quotes is read as AB"1.
    s = s.trimmed();
    if (s.size() >= 2 && s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"')))
        s = s.mid(1, s.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return kontrolKarakterleriniAt(s);
}

QString metinCoz(const QByteArray& b) {
    if (b.startsWith("\xFF\xFE") || b.startsWith("\xFE\xFF")) {
        auto d = QStringDecoder(b.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return d.decode(b.mid(2));
    }
    // UTF-8 is tried before Windows-1254 because it can fail: Turkish letters saved as single
    // bytes rarely form valid UTF-8, while the single-byte decoding gives no such sign of a wrong
    // guess.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString s = utf8.decode(b.startsWith("\xEF\xBB\xBF") ? b.mid(3) : b);
    if (!utf8.hasError()) return s;
    return cp1254::decode(b);  // a spreadsheet saved as text on a Turkish Windows
}

bool ikiliMi(const QByteArray& b) {
    // UTF-16 text is full of zero bytes for plain letters, so its byte order mark must be checked
    // before a zero byte counts as a sign of binary data.
    if (b.startsWith("\xFF\xFE") || b.startsWith("\xFE\xFF")) return false;
    return b.contains('\0');
}

}  // namespace

// Reads Turkish and plain notation: "1.250" is 1250, "1.250,5" is 1250.5, while "1.25" and "1,25"
// are both 1.25. Exponents and units are refused, and *deger is written only on success. satiriBol
// relies on this to tell quantities from codes, so accepting more forms here also changes where
// pasted lines are split.
bool miktarOku(const QString& metin, double* deger) {
    QString s = metin.trimmed();
    if (s.isEmpty()) return false;
    static const QRegularExpression binler(QStringLiteral("^[-+]?\\d{1,3}(\\.\\d{3})+(,\\d+)?$"));
    static const QRegularExpression sayi(QStringLiteral("^[-+]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    // Dots are dropped only when they stand in groups of three digits; otherwise a dot is the
    // decimal sign.
    if (binler.match(s).hasMatch()) {
        s.remove(QLatin1Char('.'));
    } else if (!sayi.match(s).hasMatch()) {
        return false;
    }
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = QLocale::c().toDouble(s, &ok);
    if (!ok || !std::isfinite(d)) return false;
    *deger = d;
    return true;
}

Liste hucrelerdenOku(const QList<QStringList>& satirlar) {
    Liste liste;
    int ilk = 0;
    while (ilk < satirlar.size() && satirlar[ilk].join(QString()).trimmed().isEmpty()) ++ilk;
    // Without a header row the first column is the code and the second the quantity.
    int kodSutunu = 0, miktarSutunu = 1;
    if (ilk < satirlar.size()) {
        const QStringList& b = satirlar[ilk];
        int kod = -1, miktar = -1;
        for (int i = 0; i < b.size(); ++i) {
            // The first matching cell wins for each column, and one cell cannot serve as both.
            if (kod < 0 && kodBasligi(b[i])) kod = i;
            else if (miktar < 0 && miktarBasligi(b[i])) miktar = i;
        }
        // "Stok Kodu Miktar" typed with blanks stays one field.
        if (b.size() == 1) {
            // Such a line was not split because its last word is no quantity. The data rows below
            // it are split, hence columns 0 and 1.
            const QString k = katla(b[0]);
            for (const QString& m : {QStringLiteral(" miktar"), QStringLiteral(" adet"), QStringLiteral(" qty")})
                if (k.endsWith(m) && kodBasligi(k.left(k.size() - m.size()))) kod = 0, miktar = 1;
        }
        if (kod >= 0 || miktar >= 0) {
            // A quantity heading alone shows that this is a header row but not where the codes
            // are, so the list is refused rather than guessed at.
            if (kod < 0) {
                liste.hata = QStringLiteral("Listede stok kodu sütunu bulunamadı.");
                return liste;
            }
            kodSutunu = kod;
            miktarSutunu = miktar;  // -1: no quantity column, every line 1
            liste.baslikAtlandi = true;
            ++ilk;
        }
    }
    QHash<QString, int> ayniKod;  // upper-case code -> index in satirlar
    int dolu = 0;
    for (int i = ilk; i < satirlar.size(); ++i) {
        const QStringList& h = satirlar[i];
        // Rows may be shorter than the header; a missing cell reads as empty.
        const QString kod = kodSutunu < h.size() ? alanTemizle(h[kodSutunu]) : QString();
        const QString miktarMetni = miktarSutunu >= 0 && miktarSutunu < h.size() ? alanTemizle(h[miktarSutunu])
                                                                                   : QString();
        if (kod.isEmpty() && miktarMetni.isEmpty()) continue;
        // Counts rows that are not blank, before repeated codes are joined. Passing the limit
        // returns no lines at all instead of a cut list.
        if (++dolu > kEnFazlaSatir) {
            liste.satirlar.clear();
            liste.hata = QStringLiteral("Listede %1 satırdan fazla ürün var; bir seferde en fazla %1 satır eklenebilir.")
                             .arg(QLocale(QLocale::Turkish).toString(kEnFazlaSatir));
            return liste;
        }
        ListeSatiri s;
        // Counted from 1 over the rows as given, blank and header rows included, so it matches
        // what the user sees in the source.
        s.satirNo = i + 1;
        s.girilen = kod;
        if (kod.isEmpty()) {
            s.hata = QStringLiteral("Stok kodu yok.");
        } else if (kod.size() > kEnUzunKod) {
            // Shortened for display only; the error keeps the line from being sent for resolving.
            s.girilen = kod.left(kEnUzunKod) + QChar(0x2026);
            s.hata = QStringLiteral("Stok kodu çok uzun.");
        } else if (!miktarMetni.isEmpty() && !miktarOku(miktarMetni, &s.miktar)) {
            s.hata = QStringLiteral("Miktar okunamadı: %1").arg(miktarMetni.left(20));
        } else if (s.miktar <= 0) {
            s.hata = QStringLiteral("Miktar sıfırdan büyük olmalı.");
        } else if (s.miktar > 1e6) {
            s.hata = QStringLiteral("Miktar çok büyük.");
        }
        if (s.hata.isEmpty()) {
            // Case is ignored when comparing, and the first spelling is kept. Rows 2 and 5 with
            // "ab-1" 3 and "AB-1" 4 become one line numbered 2 with quantity 7 and 5 in birlesen.
            // Faulty rows are left out of this and stay separate.
            const QString anahtar = kod.toUpper();
            const auto it = ayniKod.constFind(anahtar);
            if (it != ayniKod.constEnd()) {
                ListeSatiri& ilkSatir = liste.satirlar[*it];
                ilkSatir.miktar += s.miktar;
                ilkSatir.birlesen << s.satirNo;
                continue;
            }
            ayniKod.insert(anahtar, static_cast<int>(liste.satirlar.size()));
        }
        liste.satirlar << s;
    }
    return liste;
}

Liste metniOku(const QString& metin) {
    QList<QStringList> hucreler;
    // CRLF is reduced first; split at both characters it would add an empty row after each line
    // and shift the row numbers.
    const QStringList satirlar = QString(metin).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                     .split(QRegularExpression(QStringLiteral("[\\n\\r]")));
    // Blank lines stay as empty rows to keep the numbering.
    for (const QString& s : satirlar) hucreler << (s.trimmed().isEmpty() ? QStringList() : satiriBol(s));
    return hucrelerdenOku(hucreler);
}

Liste dosyaIcerigiOku(const QByteArray& icerik, const QString& adi) {
    Liste l;
    // The ZIP signature catches a workbook with another extension. This must precede the binary
    // check, which would refuse a compressed file.
    if (QFileInfo(adi).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0 || icerik.startsWith("PK\x03\x04")) {
        QString hata;
        const QList<QStringList> sayfa = xlsxIlkSayfa(icerik, &hata);
        if (!hata.isEmpty()) {
            l.hata = hata;
            return l;
        }
        return hucrelerdenOku(sayfa);
    }
    if (ikiliMi(icerik)) {
        l.hata = QStringLiteral("Dosya okunamadı: metin (CSV) ya da Excel (XLSX) dosyası değil.");
        return l;
    }
    return metniOku(metinCoz(icerik));
}

Liste dosyaOku(const QString& yol) {
    QFile f(yol);
    Liste l;
    if (!f.open(QIODevice::ReadOnly)) {
        l.hata = QStringLiteral("Dosya açılamadı: %1").arg(QFileInfo(yol).fileName());
        return l;
    }
    // Checked before readAll so that an oversized file is not loaded into memory; exactly 20 MiB
    // still passes.
    if (f.size() > 20 * 1024 * 1024) {
        l.hata = QStringLiteral("Dosya çok büyük.");
        return l;
    }
    return dosyaIcerigiOku(f.readAll(), yol);
}

}  // namespace hizlisiparis
