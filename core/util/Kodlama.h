#pragma once
#include <QByteArray>
#include <QString>

// The program's own text encoding (stored program key, mail and ERP passwords,
// update credentials, the remembered login password) and the password digest.

// The 64 letters of the encoding, one fixed alphabet for writing and reading
// everywhere. It holds neither '=' nor a blank, so a trailing one ends decoding.
inline constexpr char kMetinAlfabesi[] =
    "tF0iHbkNJ8jqnaXzUQD+vm-MLxEAVpBOuWoIG17yTef9hrSw2ZlcC4Kd6Ysg5RP3";

// The bit packing works on character codes 0..255. A text is first turned
// into its Windows-1254 bytes (so the Turkish letters, which lie above 255 in
// Unicode, get their one-byte codes and come back unchanged), and decoded text
// is read back as Windows-1254. The price: the six Latin-1 letters whose bytes
// Windows-1254 gives to Turkish letters (Ð Ý Þ ð ý þ) come back as those letters.
QString MetinKodla(const QString& text);
QString MetinCoz(const QString& text);

// The same packing on raw bytes; MetinCozBytes stops at the first character
// outside the alphabet.
QString MetinKodlaBytes(const QByteArray& bytes);
QByteArray MetinCozBytes(const QString& text);

// MD5 of the text's Windows-1254 bytes as 32 upper-case hexadecimal digits.
QString SifreOzeti(const QString& text);
