/*
 * Checks the filter that lets only plain "and ..." conditions into a lookup query, and the helpers
 * that build such conditions. An empty result from kisitHatasi means the line is accepted;
 * otherwise it holds the reason.
 */
#include <gtest/gtest.h>

#include "core/ui/Rehber.h"

TEST(RehberKisit, PlainConditionsPassAndAnythingMoreIsRefused) {
    const char* good[] = {
        "and PLASIYER_KODU = 'P1'",
        "AND AYNICARI <> '' AND AYNICARI ='G''1'",
        "and cari_kod in ('C1','C2') or il like 'İst%'",
        "and (BAKIYE > -10.5 and [KOSUL_KODU] <> \"x\")",
        "and cari_kod in (select cari_kodu from tb_sepet where plasiyermi = 'E')",
        "and aciklama = 'a; b -- c /* d'",  // inside quotes these are text
        "and isnull(kod1,'') <> ''",
    };
    for (const char* line : good) EXPECT_EQ(ui::kisitHatasi(QString::fromUtf8(line)), "") << line;
    // Each entry breaks one rule, such as a missing leading "and", an unbalanced bracket or an
    // open quote. A select is accepted only inside brackets.
    const char* bad[] = {"", "   ", "cari_kod = 'x'", "andcari_kod = 'x'", "and 1=1;", "and x = @v",
                         "and x = ?", "and exec xp_cmdshell", "and 1=1 --", "and (1=1", "and 1=1)",
                         "and x = 'open", "and [x = 1", "and 1=1 union all select 1",
                         "and x in (select 1) limit 1", "and 1=1 group by x", "and sp_who = 1",
                         "and 1=1 select 2"};
    for (const char* line : bad) EXPECT_NE(ui::kisitHatasi(QString::fromUtf8(line)), "") << line;
    // The added brackets keep the "or" from widening the conditions that stand before it in the
    // query.
    EXPECT_EQ(ui::kisitSatiri("AND a = 1 or b = 2"), " and (a = 1 or b = 2)");
    EXPECT_THROW(ui::kisitSatiri("and"), ui::RehberKisitHatasi);
    EXPECT_EQ(ui::kisitEsittir("AYNICARI", "O'Neil"), "and AYNICARI = 'O''Neil'");
    EXPECT_EQ(ui::kisitEsittir("c.CARI_KOD", "C1"), "and c.CARI_KOD = 'C1'");
}
