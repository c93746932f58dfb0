#pragma once
#include <QByteArray>
#include <QString>

// Windows-1254 (Turkish) codec. Qt's converters do not know this code page, and
// the database stores Turkish text as its bytes, so the table lives here.
namespace cp1254 {

// Characters outside the code page: a character below 256 keeps its own code
// (so Latin-1 text never changes length or meaning of its ASCII part), any
// other one becomes '?'. A surrogate pair counts as one character.
QByteArray encode(QStringView text);
// Every byte maps to one character; the seven bytes the code page leaves
// undefined map to the C1 control of the same code, as Windows does.
QString decode(const QByteArray& bytes);

// The character of one byte, and the byte of one character (-1 when the
// character has no byte in the code page).
QChar toChar(unsigned char byte);
int toByte(QChar c);

}  // namespace cp1254
