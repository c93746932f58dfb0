/*
 * Packs bytes into letters of six bits each and unpacks them again, and writes MD5 digests as
 * hexadecimal text. The text functions convert through cp1254 on the way in and out, so the
 * packing itself deals with bytes alone. Reading uses a reverse table built at compile time from
 * the same alphabet, which keeps the two directions in step.
 */
#include "core/util/Kodlama.h"

#include <openssl/evp.h>

#include <array>

#include "core/util/Cp1254.h"

namespace {

constexpr int kAlfabeBoyu = sizeof(kMetinAlfabesi) - 1;
static_assert(kAlfabeBoyu == 64, "the encoding needs exactly 64 letters");

// Position of each byte value in the alphabet, -1 outside it.
constexpr std::array<int, 256> konumlar() {
    std::array<int, 256> t{};
    for (int& v : t) v = -1;
    for (int i = 0; i < kAlfabeBoyu; ++i) t[static_cast<unsigned char>(kMetinAlfabesi[i])] = i;
    return t;
}
constexpr std::array<int, 256> kKonum = konumlar();

}  // namespace

QString MetinKodlaBytes(const QByteArray& bytes) {
    QString out;
    // Rounds 8 bits per byte up to whole 6-bit letters: 1 byte needs 2 letters, 2 need 3, 3 need
    // 4.
    out.reserve((bytes.size() * 4 + 2) / 3);
    unsigned acc = 0;  // never holds more than 13 bits
    int bits = 0;
    for (char ch : bytes) {
        acc = (acc << 8) | static_cast<unsigned char>(ch);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out.append(QLatin1Char(kMetinAlfabesi[(acc >> bits) & 0x3F]));
            acc &= (1u << bits) - 1;
        }
    }
    // The 2 or 4 bits left over are filled with zeros on the right. The byte 0x41 gives index 16,
    // then its last bits 01 become 010000, again 16, so the text is "UU".
    if (bits > 0) out.append(QLatin1Char(kMetinAlfabesi[(acc << (6 - bits)) & 0x3F]));
    return out;
}

QByteArray MetinCozBytes(const QString& text) {
    QByteArray out;
    out.reserve(text.size() * 3 / 4 + 1);
    unsigned acc = 0;
    int bits = 0;
    for (QChar c : text) {
        const int pos = c.unicode() < 256 ? kKonum[c.unicode()] : -1;
        if (pos < 0) break;
        acc = (acc << 6) | unsigned(pos);
        bits += 6;
        // Fewer than 8 bits are waiting before each letter, so one letter completes at most one
        // byte. Filler bits left at the end are dropped.
        if (bits >= 8) {
            bits -= 8;
            out.append(char((acc >> bits) & 0xFF));
            acc &= (1u << bits) - 1;
        }
    }
    return out;
}

QString MetinKodla(const QString& text) { return MetinKodlaBytes(cp1254::encode(text)); }

QString MetinCoz(const QString& text) { return cp1254::decode(MetinCozBytes(text)); }

QString SifreOzeti(const QString& text) {
    const QByteArray bytes = cp1254::encode(text);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(bytes.constData(), std::size_t(bytes.size()), digest, &len, EVP_md5(),
                   nullptr) != 1)
        return QString();
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(digest), int(len)).toHex().toUpper());
}
