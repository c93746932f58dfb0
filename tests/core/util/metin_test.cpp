/*
 * Checks the text helpers: amounts in words, Turkish letter substitution and upper-casing, code
 * cutting, time in minutes and the Windows-1254 conversion. Most tests compare with fixed text,
 * while the substitution and the code page are also run forwards and back to show that nothing is
 * lost.
 */
#include <gtest/gtest.h>

#include "core/util/Cp1254.h"
#include "core/util/Metin.h"

namespace {

// Mode 0 writes lira and kuruş, 1 lira only, 2 kuruş only, and 3 gives an empty string.
struct YaziCase {
    int mode;
    double amount;
    const char* expected;  // UTF-8
};

class YaziyaCevirTest : public ::testing::TestWithParam<YaziCase> {};

TEST_P(YaziyaCevirTest, WritesTheAmountInWords) {
    const YaziCase& c = GetParam();
    EXPECT_EQ(YaziyaCevir(c.mode, c.amount), QString::fromUtf8(c.expected));
}

// A single thousand is plain "BİN", yet 101000 keeps its "BİR" and a million is "BİRMİLYON". Kuruş
// are cut, so 12.345 gives 34. The 7.1 case guards that cut: its binary value lies just below 7.1,
// and plain truncation of the fraction times 100 would give 9, not 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, YaziyaCevirTest,
    ::testing::Values(
        YaziCase{0, 1234.5, "BİNİKİYÜZOTUZDÖRT.TL / ELLİ.KR "},
        YaziCase{0, 0, ".TL / .KR "},
        YaziCase{0, 1000, "BİN.TL / .KR "},
        YaziCase{0, 2000, "İKİBİN.TL / .KR "},
        YaziCase{0, 1000000, "BİRMİLYON.TL / .KR "},
        YaziCase{2, 12.345, "OTUZDÖRT.KR "},
        YaziCase{0, 12.345, "ONİKİ.TL / OTUZDÖRT.KR "},
        YaziCase{0, 0.99, ".TL / DOKSANDOKUZ.KR "},  // truncated, never rounded up
        YaziCase{0, 0.05, ".TL / BEŞ.KR "},
        YaziCase{1, 101000, "YÜZBİRBİN.TL "},
        YaziCase{1, 1001, "BİNBİR.TL "},
        YaziCase{1, 999999, "DOKUZYÜZDOKSANDOKUZBİNDOKUZYÜZDOKSANDOKUZ.TL "},
        YaziCase{1, 2000000000, "İKİMİLYAR.TL "},
        YaziCase{1, 1e12, "BİRTRİLYON.TL "},
        YaziCase{1, 1e15, "BİRKATRİLYON.TL "},
        YaziCase{2, 7.1, "ON.KR "},
        YaziCase{3, 5, ""}));

TEST(TurkceKarakter, SubstitutesOnlyTheSixLetters) {
    // Case is crossed for one pair: "Ş" becomes "þ" and "ş" becomes "Þ", while the other four
    // letters keep their case. The inverse has to cross it in the same way.
    EXPECT_EQ(TurkceKarakterCevir(QStringLiteral("Şişli Işık")), QStringLiteral("þiÞli IÞýk"));
    EXPECT_EQ(TurkceKarakterCevir(QStringLiteral("ŞşİıĞğ")), QStringLiteral("þÞÝýÐð"));
    EXPECT_EQ(TurkceKarakterCevir(QStringLiteral("ÇÖÜçöü Ii %'_")), QStringLiteral("ÇÖÜçöü Ii %'_"));
}

TEST(TurkceKarakter, InverseRestoresTheTurkishLetters) {
    const QString text = QStringLiteral("Ağır Şişe İğne ılık ĞÜŞ çöp");
    EXPECT_EQ(TurkceKarakterGeriCevir(TurkceKarakterCevir(text)), text);
    EXPECT_EQ(TurkceKarakterGeriCevir(QStringLiteral("þÞÝýÐð")), QStringLiteral("ŞşİıĞğ"));
}

TEST(TurkceBuyukHarf, FollowsTheTurkishDottedAndDotlessI) {
    // "i" becomes "İ" and "ı" becomes "I"; ordinary upper-casing would turn both into "I".
    EXPECT_EQ(TurkceBuyukHarf(QStringLiteral("filtre ış çöğü İI x1")), QStringLiteral("FİLTRE IŞ ÇÖĞÜ İI X1"));
    EXPECT_EQ(TurkceBuyukHarf(QString()), QString());
}

TEST(KarakterDegistir, ReplacesEveryOccurrenceInPlace) {
    QString s = QStringLiteral("a'b'c''");
    KarakterDegistir(s, QLatin1Char('\''), QLatin1Char('`'));
    EXPECT_EQ(s, QStringLiteral("a`b`c``"));
}

// The cut is at the first "_K" in upper case; other underscores and "_k" stay, and a code that
// starts with it becomes empty.
TEST(ReelCode, CutsAtTheFirstK) {
    EXPECT_EQ(ReelCode(QStringLiteral("ABC_K12")), QStringLiteral("ABC"));
    EXPECT_EQ(ReelCode(QStringLiteral("ABC")), QStringLiteral("ABC"));
    EXPECT_EQ(ReelCode(QStringLiteral("A_B_K1_K2")), QStringLiteral("A_B"));
    EXPECT_EQ(ReelCode(QStringLiteral("_K9")), QString());
    EXPECT_EQ(ReelCode(QStringLiteral("ABC_k1")), QStringLiteral("ABC_k1"));
}

TEST(TimeToMinute, IgnoresSeconds) {
    // 13 * 60 + 45 = 825; the 59 seconds neither count nor round up.
    EXPECT_DOUBLE_EQ(TimeToMinute(QTime(13, 45, 59)), 825.0);
    EXPECT_DOUBLE_EQ(TimeToMinute(QTime(0, 0, 0)), 0.0);
    EXPECT_DOUBLE_EQ(TimeToMinute(QTime(23, 59, 59, 999)), 1439.0);
}

TEST(Cp1254, TurkishLettersHaveTheirCodePageBytes) {
    EXPECT_EQ(cp1254::encode(QStringLiteral("ĞİŞğış€")), QByteArray("\xD0\xDD\xDE\xF0\xFD\xFE\x80"));
    EXPECT_EQ(cp1254::decode(QByteArray("\xD0\xDD\xDE\xF0\xFD\xFE\x80")), QStringLiteral("ĞİŞğış€"));
    // Characters outside the code page become '?'. The second one takes two UTF-16 units but still
    // gives a single '?'.
    EXPECT_EQ(cp1254::encode(QStringLiteral("a\u4E2D\U0001F600b")), QByteArray("a??b"));
}

TEST(Cp1254, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    const QString text = cp1254::decode(all);
    // One character per byte, so positions in text and bytes agree, unassigned codes included.
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(cp1254::encode(text), all);
    for (int b = 0; b < 256; ++b) EXPECT_EQ(cp1254::toByte(cp1254::toChar(uchar(b))), b) << b;
}

}  // namespace
