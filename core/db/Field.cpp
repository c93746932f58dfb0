/*
 * Converts a database value to the type the caller asks for, whether it arrived as a number, text
 * or bytes. Null and text that cannot be parsed do not raise: they give 0, false or an invalid
 * date-time, and null gives empty text or bytes. Date conversion lives in the free function
 * toDateTime(), which asDateTime() calls.
 */
#include "core/db/Field.h"

#include <QTimeZone>

namespace db {

QDateTime toDateTime(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return {};
    switch (v.typeId()) {
    case QMetaType::QDateTime: return v.toDateTime();
    case QMetaType::QDate: return v.toDate().startOfDay();
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int: {
        // A Julian day number (SQLite's julianday()).
        const double jd = v.toDouble();
        // Julian days begin at noon, so adding 0.5 moves the day boundary to midnight: 2451545.25
        // becomes 2451545.75, which is day 2451545 (2000-01-01) and a fraction of 0.75, or 18:00.
        const qint64 day = static_cast<qint64>(jd + 0.5);
        const double frac = jd + 0.5 - static_cast<double>(day);
        return QDateTime(QDate::fromJulianDay(day), QTime(0, 0).addMSecs(static_cast<int>(frac * 86400000.0)));
    }
    default: break;
    }
    QString s = v.toString().trimmed();
    if (s.isEmpty()) return {};
    // Lets the ISO form with 'T' match the formats below, which use a space.
    s.replace(QLatin1Char('T'), QLatin1Char(' '));
    static const char* formats[] = {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm",
                                    "yyyy-MM-dd", "dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy"};
    for (const char* f : formats) {
        const QDateTime d = QDateTime::fromString(s, QLatin1String(f));
        if (d.isValid()) return d;
    }
    // Longer fractions ("...:ss.123456")
    const int dot = s.indexOf(QLatin1Char('.'), 19);
    // Position 19 directly follows "yyyy-MM-dd HH:mm:ss". Keeping 23 characters leaves three
    // fraction digits, so ".123456" is cut to ".123" without rounding.
    if (dot == 19) {
        const QDateTime d = QDateTime::fromString(s.left(23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        if (d.isValid()) return d;
    }
    return {};
}

QString Field::asString() const {
    if (isNull()) return {};
    if (value_.typeId() == QMetaType::Double) {
        const double d = value_.toDouble();
        // The range test first: converting a larger (or non-finite) value is undefined.
        if (qAbs(d) < 1e15 && d == static_cast<double>(static_cast<qint64>(d))) return QString::number(static_cast<qint64>(d));
        // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 prints as "0.3".
        return QString::number(d, 'g', 15);
    }
    if (value_.typeId() == QMetaType::QByteArray) return QString::fromUtf8(value_.toByteArray());
    return value_.toString();
}

qint64 Field::asInteger() const {
    if (isNull()) return 0;
    bool ok = false;
    const qint64 i = value_.toLongLong(&ok);
    if (ok) return i;
    // Reached for text such as "12.7", which is no integer; the cast then drops the fraction and
    // gives 12.
    const double d = value_.toString().trimmed().toDouble(&ok);
    return ok ? static_cast<qint64>(d) : 0;
}

double Field::asFloat() const {
    if (isNull()) return 0.0;
    bool ok = false;
    const double d = value_.toDouble(&ok);
    if (ok) return d;
    return value_.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

bool Field::asBoolean() const {
    if (isNull()) return false;
    switch (value_.typeId()) {
    case QMetaType::Bool: return value_.toBool();
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double: return value_.toDouble() != 0.0;
    default: break;
    }
    // Text follows a narrower rule than numbers: the number 2 is true, the text "2" is false.
    // "true" matches in any case, "E" only as a capital.
    const QString s = value_.toString().trimmed();
    return s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
           s == QLatin1String("E");
}

QDateTime Field::asDateTime() const { return toDateTime(value_); }

QByteArray Field::asBytes() const {
    if (isNull()) return {};
    if (value_.typeId() == QMetaType::QByteArray) return value_.toByteArray();
    // Encoded as UTF-8 to match asString(), which decodes byte arrays the same way.
    return value_.toString().toUtf8();
}

}  // namespace db
