#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {

// One field value of the current row, with the conversions handlers use.
// Null reads as empty text, 0, false or an invalid date.
class Field {
public:
    Field(QString name, QVariant value) : name_(std::move(name)), value_(std::move(value)) {}
    const QString& name() const { return name_; }
    const QVariant& value() const { return value_; }
    bool isNull() const { return value_.isNull() || !value_.isValid(); }
    QString asString() const;
    qint64 asInteger() const;
    int asInt() const { return static_cast<int>(asInteger()); }
    double asFloat() const;
    bool asBoolean() const;  // numbers: non-zero; text: "1", "true", "E"
    QDateTime asDateTime() const;  // ISO text ("YYYY-MM-DD[ HH:MM:SS]") or a date value
    QDate asDate() const { return asDateTime().date(); }
    QByteArray asBytes() const;

private:
    QString name_;
    QVariant value_;
};

// Converts a database value to a date-time (ISO text, Julian day, QDate...).
QDateTime toDateTime(const QVariant& v);

}  // namespace db
