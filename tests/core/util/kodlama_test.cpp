/*
 * Checks the reversible text coding and the password digest. Text becomes Windows-1254 bytes,
 * which are packed six bits at a time into letters of a 64-letter alphabet; decoding reverses this
 * and stops at the first character outside the alphabet. The digest runs over the same code page
 * bytes.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QSet>
#include <QStringList>

#include "core/util/Cp1254.h"
#include "core/util/Kodlama.h"

namespace {

// A repeated letter would make decoding ambiguous, which the set size rules out. '=' must stay
// outside because the decoding tests use it as a foreign character.
TEST(MetinKodla, AlphabetHasSixtyFourDistinctPrintableLetters) {
    const QByteArray a(kMetinAlfabesi);
    ASSERT_EQ(a.size(), 64);
    QSet<char> seen;
    for (char c : a) {
        EXPECT_TRUE(c > ' ' && c < 127) << c;
        EXPECT_NE(c, '=');
        seen.insert(c);
    }
    EXPECT_EQ(seen.size(), 64);
}

TEST(MetinKodla, PacksSixBitsPerLetter) {
    // 'A' = 0x41 = 010000 01(0000): letters 16 and 16.
    const QString a = QString(QLatin1Char(kMetinAlfabesi[16]));
    EXPECT_EQ(MetinKodlaBytes("A"), a + a);
    // Three bytes give exactly four letters, nothing appended.
    const QByteArray three("\xFF\x00\x0F", 3);
    // FF 00 0F is 111111 110000 000000 001111 in groups of six, hence letters 63, 48, 0 and 15.
    // The explicit length above keeps the zero byte from ending the literal.
    EXPECT_EQ(MetinKodlaBytes(three),
              QString::fromLatin1(QByteArray() + kMetinAlfabesi[63] + kMetinAlfabesi[48] +
                                  kMetinAlfabesi[0] + kMetinAlfabesi[15]));
    EXPECT_EQ(MetinKodlaBytes(QByteArray()), QString());
}

TEST(MetinKodla, EveryByteValueRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    // Every length modulo 3 and every position of each value.
    for (int shift = 0; shift < 3; ++shift) {
        const QByteArray bytes = all.mid(shift) + all.left(shift);
        // Lengths 0 to 4 cover the empty input, both incomplete groups, a full group and the step
        // into a second one.
        for (int len = 0; len <= 4; ++len) {
            const QByteArray part = bytes.left(len);
            EXPECT_EQ(MetinCozBytes(MetinKodlaBytes(part)), part);
        }
        EXPECT_EQ(MetinCozBytes(MetinKodlaBytes(bytes)), bytes);
    }
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, char(b));
        // One byte fills two letters, 12 bits in all; the four spare bits must not decode into an
        // extra byte.
        EXPECT_EQ(MetinCozBytes(MetinKodlaBytes(one)), one) << b;
    }
}

TEST(MetinKodla, TextRoundTripsThroughTheCodePage) {
    const QStringList texts = {QStringLiteral("Ğüşiöç İŞ ı 123!"), QStringLiteral("plain"),
                               QString(), QStringLiteral("€‰ ™ ‘quoted’")};
    for (const QString& t : texts) EXPECT_EQ(MetinCoz(MetinKodla(t)), t) << t.toStdString();
    // Every character of the code page.
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    const QString every = cp1254::decode(all);
    EXPECT_EQ(MetinCoz(MetinKodla(every)), every);
}

TEST(MetinCoz, StopsAtTheFirstForeignCharacter) {
    const QString enc = MetinKodla(QStringLiteral("secret"));
    EXPECT_EQ(MetinCoz(enc + QStringLiteral("=")), QStringLiteral("secret"));
    EXPECT_EQ(MetinCoz(enc + QStringLiteral("  ")), QStringLiteral("secret"));
    // Valid letters after the foreign character are ignored, not joined on.
    EXPECT_EQ(MetinCoz(enc + QStringLiteral("=") + MetinKodla(QStringLiteral("more"))),
              QStringLiteral("secret"));
    EXPECT_EQ(MetinCoz(QStringLiteral("=") + enc), QString());
    // Four letters carry 24 bits, exactly the three bytes of "sec".
    EXPECT_EQ(MetinCoz(enc.left(4) + QStringLiteral("ş") + enc.mid(4)), QStringLiteral("sec"));
}

TEST(SifreOzeti, IsMd5OfTheCodePageBytesInUpperHex) {
    struct Case {
        QString text;
        QByteArray bytes;  // hand-written Windows-1254
    };
    const Case cases[] = {
        {QString(), QByteArray()},
        {QStringLiteral("1234"), QByteArray("1234")},
        {QStringLiteral("Şifre-ğüİı"), QByteArray("\xDE" "ifre-\xF0\xFC\xDD\xFD")},
    };
    // The expected digest comes from hand-written bytes, so a wrong code page conversion cannot
    // hide on both sides of the comparison.
    for (const Case& c : cases) {
        const QString expected = QString::fromLatin1(
            QCryptographicHash::hash(c.bytes, QCryptographicHash::Md5).toHex().toUpper());
        EXPECT_EQ(SifreOzeti(c.text), expected) << c.text.toStdString();
    }
    // Fixes the result and its upper-case form without relying on the hash class.
    EXPECT_EQ(SifreOzeti(QString()), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_NE(SifreOzeti(QStringLiteral("Şifre")), SifreOzeti(QStringLiteral("şifre")));
}

}  // namespace
