#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

// The one number formatter of the program. Masks follow the classic picture
// syntax used throughout the screens: up to three sections "pos;neg;zero",
// "0" a required digit, "#" an optional digit, the first "." the decimal
// point, a "," anywhere among the digits turns on thousands grouping; other
// characters (and text in quotes) are copied as they stand. Output uses the
// Turkish conventions: "." groups thousands, "," separates decimals.
// An empty mask gives the general format (shortest form, decimal comma).
QString sayiBicimle(double value, const QString& mask);

// The same mask as a spreadsheet number format code ("#,##0.00;-#,##0.00"),
// for cells that keep their numeric value; empty for the general format.
QString excelSayiBicimi(const QString& mask);

// The general number format alone ("12,5", "-3", "0,125").
QString sayiGenel(double value);

// True when the value holds a number (integer or floating point; not a bool,
// not numeric text): what is shown through a mask and exported as a number.
bool sayiMi(const QVariant& value);

// Reads a value as a date and time: QDate, QDateTime, or ISO text as the
// embedded database stores it ("YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS").
// Anything else gives an invalid QDateTime.
QDateTime tariheCevir(const QVariant& value);

// Turkish short date "dd.MM.yyyy"; with a time of day other than midnight
// the time follows as "HH:mm:ss". An empty mask picks that form; otherwise
// the mask is a Qt date-time format. Values that are no date give "".
QString tarihBicimle(const QVariant& value, const QString& mask = QString());
