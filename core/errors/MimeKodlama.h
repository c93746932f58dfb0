#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The pieces of a Turkish ISO-8859-9 mail: the charset, RFC 2047 encoded words
// for headers and quoted-printable for the body.

// Letters outside ISO-8859-9 become '?'.
QByteArray iso88599Kodla(const QString& metin);
QString iso88599Coz(const QByteArray& bayt);
// "=?iso-8859-9?B?...?=", split into several words (folded) when long.
QByteArray kodluSozcuk(const QString& metin);
// Quoted-printable of the lines (CRLF line ends, soft breaks at 76 characters).
QByteArray quotedPrintable(const QStringList& satirlar);
