/*
 * Turns Turkish text into the 7-bit forms a mail needs. Header text and body lines both pass
 * through iso88599Kodla first, then become base64 words or quoted-printable. A change of character
 * set must therefore also reach the label in kodluSozcuk and the Content-Type that TMailSend
 * writes.
 */
#include "core/errors/MimeKodlama.h"

#include <QRegularExpression>

namespace {
// The six places where ISO-8859-9 differs from Latin-1.
struct Fark {
    char16_t unicode;
    unsigned char bayt;
};
constexpr Fark farklar[] = {{u'Ğ', 0xD0}, {u'İ', 0xDD}, {u'Ş', 0xDE},
                            {u'ğ', 0xF0}, {u'ı', 0xFD}, {u'ş', 0xFE}};
}  // namespace

QByteArray iso88599Kodla(const QString& metin) {
    QByteArray out;
    out.reserve(metin.size());
    for (QChar c : metin) {
        const char16_t u = c.unicode();
        char bayt = '?';
        // bulundu keeps the Latin-1 case below in check: 'Ğ' becomes 0xD0, while 'Ð', whose own
        // code is 0xD0, is marked found and stays '?', so it does not read back as 'Ğ'.
        bool bulundu = false;
        for (const Fark& f : farklar) {
            if (f.unicode == u) {
                bayt = char(f.bayt);
                bulundu = true;
            } else if (f.bayt == u) {
                bulundu = true;  // Ð, Ý, Þ, ð, ý, þ have no place here
            }
        }
        if (!bulundu && u < 0x100) bayt = char(u);
        out.append(bayt);
    }
    return out;
}

QString iso88599Coz(const QByteArray& bayt) {
    QString out;
    out.reserve(bayt.size());
    for (char ch : bayt) {
        const auto b = static_cast<unsigned char>(ch);
        char16_t u = b;
        for (const Fark& f : farklar)
            if (f.bayt == b) u = f.unicode;
        out.append(QChar(u));
    }
    return out;
}

QByteArray kodluSozcuk(const QString& metin) {
    // 75 characters at most per word: 17 for the frame, 56 of base64 = 42 bytes.
    const QByteArray bayt = iso88599Kodla(metin);
    QByteArray out;
    // The test i == 0 lets an empty text still give one word. 100 bytes give words of 42, 42 and
    // 16; the space after the line end marks a continued header line.
    for (qsizetype i = 0; i == 0 || i < bayt.size(); i += 42) {
        if (i > 0) out += "\r\n ";
        out += "=?iso-8859-9?B?" + bayt.mid(i, 42).toBase64() + "?=";
    }
    return out;
}

QByteArray quotedPrintable(const QStringList& satirlar) {
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const QString& s : satirlar) {
        for (const QString& satir : s.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
            const QByteArray bayt = iso88599Kodla(satir);
            QByteArray line;
            for (qsizetype i = 0; i < bayt.size(); ++i) {
                const auto b = static_cast<unsigned char>(bayt[i]);
                // A space at the end of a line may be stripped on the way, so the last one is
                // written as =20.
                const bool son = i == bayt.size() - 1;
                QByteArray parca;
                if ((b >= 33 && b <= 126 && b != '=') || ((b == ' ' || b == '\t') && !son))
                    parca = QByteArray(1, char(b));
                else
                    parca = QByteArray("=") + hex[b >> 4] + hex[b & 15];
                // A soft break keeps every encoded line within 76 characters.
                if (line.size() + parca.size() > 75) {
                    // The closing '=' brings the line to 76 at most; an =XX piece is never split.
                    out += line + "=\r\n";
                    line.clear();
                }
                line += parca;
            }
            out += line + "\r\n";
        }
    }
    return out;
}
