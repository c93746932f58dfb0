/*
 * Formats numbers and dates by mask for display and translates number masks into Excel formats. A
 * mask is cut at its semicolons into sections for positive, negative and zero values, and each is
 * parsed into a Bolum; display and Excel output both work from that parse, so they follow one
 * reading of the mask. Masks use '.' for decimals and ',' for grouping, while displayed numbers
 * use them the Turkish way round. Dates take a separate path: the value is first turned into a
 * QDateTime, then written.
 */
#include "core/util/SayiBicimi.h"

#include <QStringList>
#include <cmath>

namespace {

// One parsed mask section. "#,##0.00 TL" gives gruplama, minTam 1, minKesir 2, maxKesir 2 and the
// suffix " TL".
struct Bolum {
    QString onEk;   // literal text before the first digit placeholder
    QString sonEk;  // literal text after it
    bool gruplama = false;
    bool placeholder = false;
    int minTam = 0;     // required integer digits
    int minKesir = 0;   // required decimals
    int maxKesir = 0;   // decimals at most
};

// Semicolons inside quotes do not separate. The quotes stay in the sections because coz() needs
// them to recognise literal text. The result has at least one section, even for an empty mask,
// which makes at(0) valid for callers.
QStringList bolumlereAyir(const QString& mask) {
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            cur += c;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
            cur += c;
        } else if (c == u';') {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

Bolum coz(const QString& s) {
    Bolum b;
    bool noktaGecti = false;
    int tamYer = 0, ilkSifir = -1, kesirYer = 0, sonSifir = 0;
    // Literal text goes to the prefix until the first placeholder and to the suffix from then on,
    // even when more placeholders follow it.
    auto literal = [&](const QString& t) { (b.placeholder ? b.sonEk : b.onEk) += t; };
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'"' || c == u'\'') {
            const int end = s.indexOf(c, i + 1);
            // An unclosed quote runs to the end of the section. Setting i to the closing quote
            // lets the loop's own step pass over it.
            const int stop = end < 0 ? s.size() : end;
            literal(s.mid(i + 1, stop - i - 1));
            i = stop;
        } else if (c == u'0' || c == u'#') {
            b.placeholder = true;
            if (!noktaGecti) {
                if (c == u'0' && ilkSifir < 0) ilkSifir = tamYer;
                ++tamYer;
            } else {
                ++kesirYer;
                if (c == u'0') sonSifir = kesirYer;
            }
        } else if (c == u'.' && !noktaGecti) {
            noktaGecti = true;
            // A decimal point alone already makes the section show the number.
            b.placeholder = true;
        } else if (c == u',' && !noktaGecti) {
            b.gruplama = true;
        } else {
            literal(QString(c));
        }
    }
    // Integer places count as required from the first 0 onwards: "0##" asks for 3 digits, "##0"
    // for 1, "###" for none.
    b.minTam = ilkSifir < 0 ? 0 : tamYer - ilkSifir;
    // Decimals are required up to the last 0: "0.0#" shows at least 1 and at most 2, "0.#0"
    // exactly 2.
    b.minKesir = sonSifir;
    b.maxKesir = kesirYer;
    return b;
}

// True when the value shows as zero under the section (after rounding).
bool sifirGorunur(double abs, const Bolum& b) {
    // With two decimals 0.004 becomes "0.00" and counts as zero, while 0.006 becomes "0.01" and
    // does not.
    const QString t = QString::number(abs, 'f', b.maxKesir);
    for (QChar c : t)
        if (c.isDigit() && c != u'0') return false;
    return true;
}

QString uygula(double abs, const Bolum& b) {
    // A section of literal text alone replaces the number altogether.
    if (!b.placeholder) return b.onEk + b.sonEk;
    const QString t = QString::number(abs, 'f', b.maxKesir);
    const int dot = t.indexOf(u'.');
    QString tam = dot < 0 ? t : t.left(dot);
    QString kesir = dot < 0 ? QString() : t.mid(dot + 1);
    while (kesir.size() > b.minKesir && kesir.endsWith(u'0')) kesir.chop(1);
    // Without a required integer digit the zero is left out: 0.5 under "#.##" shows as ",5".
    if (tam == QLatin1String("0") && b.minTam == 0) tam.clear();
    while (tam.size() < b.minTam) tam.prepend(u'0');
    // Works from the right, so an inserted dot does not shift the positions still to come: 1234567
    // gets dots at 4 and 1 and becomes 1.234.567.
    if (b.gruplama)
        for (int i = tam.size() - 3; i > 0; i -= 3) tam.insert(i, u'.');
    QString out = b.onEk + tam;
    if (!kesir.isEmpty()) out += u',' + kesir;
    return out + b.sonEk;
}

// Signs, brackets and blanks may stand bare; a text with any other character is quoted whole.
// Inner double quotes are removed, as they would end the literal early.
QString excelLiteral(const QString& t) {
    if (t.isEmpty()) return {};
    bool plain = true;
    for (QChar c : t)
        if (!QStringLiteral("-+() ").contains(c)) plain = false;
    if (plain) return t;
    QString q = t;
    q.remove(u'"');
    return u'"' + q + u'"';
}

QString excelBolum(const Bolum& b) {
    if (!b.placeholder) return excelLiteral(b.onEk + b.sonEk);
    QString tam;
    if (b.gruplama) {
        // The comma needs at least four places around it, so missing ones are filled with #:
        // minTam 1 gives "###0", then "#,##0".
        tam = QString(std::max(0, 4 - b.minTam), u'#') + QString(b.minTam, u'0');
        tam.insert(tam.size() - 3, u',');
    } else {
        tam = b.minTam == 0 ? QStringLiteral("#") : QString(b.minTam, u'0');
    }
    QString out = excelLiteral(b.onEk) + tam;
    if (b.maxKesir > 0) out += u'.' + QString(b.minKesir, u'0') + QString(b.maxKesir - b.minKesir, u'#');
    return out + excelLiteral(b.sonEk);
}

}  // namespace

QString excelSayiBicimi(const QString& mask) {
    if (mask.trimmed().isEmpty()) return {};
    QStringList out;
    for (const QString& part : bolumlereAyir(mask)) out << excelBolum(coz(part));
    return out.join(u';');
}

// Decides by the stored type, not the content, so a string of digits or a bool is not a number
// here.
bool sayiMi(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

QString sayiGenel(double value) {
    // Negative zero also equals 0.0, so it shows without a sign.
    if (value == 0.0 || std::isnan(value)) return QStringLiteral("0");
    // Fifteen digits hide binary rounding noise: 0.1 + 0.2 shows as 0,3.
    QString t = QString::number(value, 'g', 15);
    t.replace(u'.', u',');
    return t;
}

QString sayiBicimle(double value, const QString& mask) {
    if (std::isnan(value) || std::isinf(value)) return QString();
    if (mask.trimmed().isEmpty()) return sayiGenel(value);
    const QStringList parts = bolumlereAyir(mask);
    const Bolum pos = coz(parts.at(0));
    const double abs = std::fabs(value);
    const bool negatif = value < 0;

    Bolum secilen = pos;
    bool eksiEkle = negatif;
    // An empty negative section, as in "0.00;;", counts as absent: the positive one is used with a
    // minus in front.
    if (negatif && parts.size() >= 2 && !parts.at(1).isEmpty()) {
        secilen = coz(parts.at(1));
        eksiEkle = false;  // the negative section writes its own sign
    }
    // Tested before the sign is added, so -0.004 under "0.00" shows as "0,00" and not "-0,00".
    if (sifirGorunur(abs, secilen)) {
        if (parts.size() >= 3 && !parts.at(2).isEmpty()) return uygula(0.0, coz(parts.at(2)));
        return uygula(0.0, pos);
    }
    const QString out = uygula(abs, secilen);
    return eksiEkle ? u'-' + out : out;
}

QDateTime tariheCevir(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return QDateTime(value.toDate(), QTime(0, 0));
    case QMetaType::QString: {
        const QString s = value.toString().trimmed();
        if (s.size() < 10) return {};
        // Each form has to match the whole text, so one without seconds cannot silently cut them
        // off a longer value.
        static const char* const forms[] = {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss",
                                            "yyyy-MM-dd HH:mm", "yyyy-MM-dd"};
        QString norm = s;
        // The ISO form with a T between date and time is brought to the blank that the forms
        // expect.
        if (norm.size() > 10 && norm.at(10) == u'T') norm[10] = u' ';
        for (const char* f : forms) {
            const QDateTime d = QDateTime::fromString(norm, QLatin1String(f));
            if (d.isValid()) return d;
        }
        return {};
    }
    default:
        return {};
    }
}

QString tarihBicimle(const QVariant& value, const QString& mask) {
    const QDateTime d = tariheCevir(value);
    if (!d.isValid()) return QString();
    if (!mask.isEmpty()) return d.toString(mask);
    // Midnight is taken to mean a date without a time, so a timestamp of exactly 00:00:00 also
    // shows the date alone.
    if (d.time() == QTime(0, 0)) return d.toString(QStringLiteral("dd.MM.yyyy"));
    return d.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}
