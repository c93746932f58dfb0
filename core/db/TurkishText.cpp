/*
 * Repairs substituted Turkish letters and folds text for searching. Folding works on UTF-8 bytes,
 * with a QString wrapper over the raw version, and maps Turkish letters to plain lower-case Latin
 * ones: "ISPARTA" and "ısparta" both become "isparta".
 */
#include "core/db/TurkishText.h"

#include "core/util/Metin.h"

namespace db {

QString turkishLettersRestored(const QString& text) {
    // Fast path: most texts hold none of the six substituted letters.
    const QChar* d = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (; i < n; ++i) {
        const char16_t c = d[i].unicode();
        if (c == 0xFE || c == 0xDE || c == 0xDD || c == 0xFD || c == 0xD0 || c == 0xF0) break;
    }
    if (i == n) return text;
    return TurkceKarakterGeriCevir(text);
}

// Returns the number of bytes written, without a terminator. The buffer o needs room for n bytes,
// which is enough because no step writes more than it reads.
int foldForSearch(const unsigned char* s, int n, char* o) {
    int w = 0;
    struct Out {
        char* o;
        int& w;
        void push_back(char c) { o[w++] = c; }
    } out{o, w};
    for (int i = 0; i < n;) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            out.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c));
            ++i;
            continue;
        }
        if (i + 1 < n && (c == 0xC3 || c == 0xC4 || c == 0xC5)) {
            const unsigned char d = s[i + 1];
            // Joins the two bytes into a code point: C5 9F gives 0x140 + 0x1F = 0x15F, which folds
            // to 's'.
            const unsigned cp = ((c & 0x1Fu) << 6) | (d & 0x3Fu);
            char r = 0;
            switch (cp) {
            case 0x130: case 0x131: case 0xDD: case 0xFD: r = 'i'; break;
            case 0x15E: case 0x15F: case 0xDE: case 0xFE: r = 's'; break;
            case 0x11E: case 0x11F: case 0xD0: case 0xF0: r = 'g'; break;
            case 0xDC: case 0xFC: r = 'u'; break;
            case 0xD6: case 0xF6: r = 'o'; break;
            case 0xC7: case 0xE7: r = 'c'; break;
            default: break;
            }
            if (r) {
                out.push_back(r);
            } else if (c == 0xC3 && d >= 0x80 && d <= 0x9E && d != 0x97) {
                // Lower case lies 0x20 higher here: C3 89 becomes C3 A9. The excluded 0x97 is the
                // multiplication sign, not a letter.
                out.push_back(static_cast<char>(c));  // other Latin-1 capitals: lower case
                out.push_back(static_cast<char>(d + 0x20));
            } else {
                out.push_back(static_cast<char>(c));
                out.push_back(static_cast<char>(d));
            }
            i += 2;
            continue;
        }
        // Bytes of other sequences pass through one by one, unchanged.
        out.push_back(static_cast<char>(c));
        ++i;
    }
    return w;
}

QString foldForSearch(const QString& text) {
    const QByteArray u = text.toUtf8();
    QByteArray out(u.size(), Qt::Uninitialized);
    const int n = foldForSearch(reinterpret_cast<const unsigned char*>(u.constData()), static_cast<int>(u.size()), out.data());
    return QString::fromUtf8(out.constData(), n);
}

}  // namespace db
