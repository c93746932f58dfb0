/*
 * Checks how numbers and dates are turned into Turkish display text, and how number masks are
 * translated for spreadsheets. Masks use a comma for grouping and a dot for decimals, while the
 * displayed text swaps the two. Table-driven cases pair each mask with its expected output, so a
 * new mask needs only a new row.
 */
#include <gtest/gtest.h>

#include "core/util/SayiBicimi.h"

namespace {
struct Case {
    double value;
    const char* mask;
    const char* expected;
};
}  // namespace

TEST(SayiBicimi, MasksOfTheScreensUnderTurkishConventions) {
    // Sections separated by semicolons serve positive, negative and zero values. A negative
    // section supplies its own sign, so -2.0 under "(0.0)" gives "(2,0)" without a minus. A "#"
    // drops an absent digit where "0" prints it: 0.5 gives ",5" under "#,###.##" and zero gives
    // nothing at all.
    const Case cases[] = {
        // money: grouping, two decimals, own negative section
        {1234567.891, ",0.00;-,0.00", "1.234.567,89"},
        {-1234.5, ",0.00;-,0.00", "-1.234,50"},
        {0.0, ",0.00;-,0.00", "0,00"},
        {0.004, ",0.00;-,0.00", "0,00"},
        {-0.004, ",0.00;-,0.00", "0,00"},  // rounds to zero: no sign
        {999.995, ",0.00;-,0.00", "1.000,00"},
        {12.0, ",0.00 TL", "12,00 TL"},
        // quantities: grouping, no decimals
        {12345.6, ",0.;-,0.", "12.346"},
        {-7.0, ",0.;-,0.", "-7"},
        {0.0, ",0.;-,0.", "0"},
        {1500.0, ",0;-,0", "1.500"},
        // optional digits
        {1234.5, "#,###.##", "1.234,5"},
        {1234.0, "#,###.##", "1.234"},
        {0.5, "#,###.##", ",5"},
        {0.0, "#,###.##", ""},
        {-1234.567, "#,###.##", "-1.234,57"},
        {1234567.0, "###,##0.00", "1.234.567,00"},
        {0.0, "###,##0.00", "0,00"},
        {-12.5, "###,##0.00", "-12,50"},
        {34.56789, "##.0000", "34,5679"},
        {0.5, "##.0000", ",5000"},
        {1234.5, "##.0000", "1234,5000"},
        {1234.567, "0.00", "1234,57"},
        {-0.5, "0.00", "-0,50"},
        {1234567.0, "#,##0.", "1.234.567"},
        {0.0, "#,##0.", "0"},
        // three sections and quoted literals
        {0.0, "0.0;(0.0);\"yok\"", "yok"},
        {-2.0, "0.0;(0.0);\"yok\"", "(2,0)"},
        {5.0, "\"Adet: \"0", "Adet: 5"},
        {5.0, "0\";\"", "5;"},
        // the general format
        {12.5, "", "12,5"},
        {-3.0, "", "-3"},
        {0.125, "", "0,125"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sayiBicimle(c.value, QString::fromUtf8(c.mask)), QString::fromUtf8(c.expected))
            << c.value << " with " << c.mask;
}

TEST(SayiBicimi, DatesFromTheDatabaseAndQtValues) {
    EXPECT_EQ(tarihBicimle(QStringLiteral("2026-03-05")), "05.03.2026");
    // A time of midnight is left out, since a plain date read from the database arrives with
    // zeros; any other time is shown.
    EXPECT_EQ(tarihBicimle(QStringLiteral("2026-03-05 00:00:00")), "05.03.2026");
    EXPECT_EQ(tarihBicimle(QStringLiteral("2026-03-05 14:07:09")), "05.03.2026 14:07:09");
    EXPECT_EQ(tarihBicimle(QStringLiteral("2026-03-05T14:07:09")), "05.03.2026 14:07:09");
    EXPECT_EQ(tarihBicimle(QDate(2025, 12, 31)), "31.12.2025");
    EXPECT_EQ(tarihBicimle(QDateTime(QDate(2025, 1, 2), QTime(8, 30)), "dd/MM HH:mm"), "02/01 08:30");
    EXPECT_EQ(tarihBicimle(QStringLiteral("yarın")), "");
    EXPECT_EQ(tarihBicimle(QVariant()), "");
    // A bare number is not taken for a date, so it gives empty text like null and unreadable
    // input.
    EXPECT_EQ(tarihBicimle(12.5), "");
    EXPECT_FALSE(tariheCevir(QStringLiteral("2026-13-45")).isValid());
}

TEST(SayiBicimi, MasksBecomeSpreadsheetFormats) {
    // Grouping is normalised to "#,##0", a trailing dot is dropped, and literal text such as " TL"
    // is put in quotes.
    const std::pair<const char*, const char*> cases[] = {
        {",0.00;-,0.00", "#,##0.00;-#,##0.00"},
        {",0.;-,0.", "#,##0;-#,##0"},
        {"#,###.##", "#,###.##"},
        {"###,##0.00", "#,##0.00"},
        {"##.0000", "#.0000"},
        {"0.00", "0.00"},
        {"#,##0.", "#,##0"},
        {",0.00 TL", "#,##0.00\" TL\""},
        {"", ""},
    };
    for (const auto& [mask, excel] : cases)
        EXPECT_EQ(excelSayiBicimi(QString::fromUtf8(mask)), QString::fromUtf8(excel)) << mask;
}
