// The stored stock state of a product (tb_stoksabit.STOK_DURUM, filtered by
// the product list through an index) follows every write that changes the
// state the catalogue view computes.
#include "KatalogVeri.h"

#include <gtest/gtest.h>

namespace {

struct SaklanmisDurum : ::testing::Test {
    KatalogVeri v;
    void SetUp() override {
        v.cari("C1", "");
        v.urun("A", "DISK", "", "M", 1, 20, {{"ASGARI_STOK", 2}});
        v.urun("B", "KAMPANA", "", "M", 1, 20, {{"TEDARIK_DURUMU", "4SU"}});
    }
    QString saklanan(const char* kod) {
        return v.deger("SELECT STOK_DURUM FROM tb_stoksabit WHERE STOK_KODU = :k", {{"k", kod}}).toString();
    }
    // Every product: the stored state is the one the view computes.
    void hepsiGorunumleAyni() {
        EXPECT_EQ(v.deger("SELECT count(*) FROM tb_stoksabit s JOIN vw_katalog_urun u ON u.STOK_ID = s.STOK_ID "
                          "WHERE u.STOK_DURUM IS NOT s.STOK_DURUM")
                      .toInt(),
                  0);
    }
};

TEST_F(SaklanmisDurum, FollowsBalanceAndProductWrites) {
    struct Adim {
        const char* sql;
        const char* kod;
        const char* beklenen;
    };
    const Adim adimlar[] = {
        {"SELECT 1", "A", "5YOK"},
        {"SELECT 1", "B", "4SU"},
        {"INSERT INTO TB_STOKBAKIYE (STOK_KODU, DEPO1) VALUES ('A', 5)", "A", "1VAR"},
        {"UPDATE TB_STOKBAKIYE SET DEPO1 = 2 WHERE STOK_KODU = 'A'", "A", "2KRT"},
        {"UPDATE tb_stoksabit SET ASGARI_STOK = 1 WHERE STOK_KODU = 'A'", "A", "1VAR"},
        {"UPDATE TB_STOKBAKIYE SET DEPO1 = 0, YOLDAKI_MIK = 3 WHERE STOK_KODU = 'A'", "A", "3YOL"},
        {"UPDATE TB_STOKBAKIYE SET MALKABUL_MIK = 1 WHERE STOK_KODU = 'A'", "A", "3MAL"},
        {"UPDATE TB_STOKBAKIYE SET DEPO2 = 9 WHERE STOK_KODU = 'A'", "A", "3MAL"},  // another warehouse
        {"UPDATE tb_stoksabit SET TEDARIK_DURUMU = '3ARA' WHERE STOK_KODU = 'A'", "A", "3MAL"},
        {"DELETE FROM TB_STOKBAKIYE WHERE STOK_KODU = 'A'", "A", "3ARA"},
        {"INSERT INTO TB_STOKBAKIYE (STOK_KODU, DEPO1) VALUES ('B', 1)", "B", "1VAR"},
        // the balance row moves to another product: both change
        {"UPDATE TB_STOKBAKIYE SET STOK_KODU = 'A' WHERE STOK_KODU = 'B'", "B", "4SU"},
        {"SELECT 1", "A", "2KRT"},
        // a product renamed away from its balance row
        {"UPDATE tb_stoksabit SET STOK_KODU = 'A2' WHERE STOK_KODU = 'A'", "A2", "3ARA"},
        // a product entered after its balance row
        {"INSERT INTO TB_STOKBAKIYE (STOK_KODU, DEPO1) VALUES ('C', 4)", "C", ""},
        {"INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI) VALUES ('C', 'PABUC')", "C", "1VAR"},
    };
    for (const Adim& a : adimlar) {
        SCOPED_TRACE(a.sql);
        v.sql(QString::fromLatin1(a.sql));
        EXPECT_EQ(saklanan(a.kod), QString::fromLatin1(a.beklenen));
        hepsiGorunumleAyni();
    }
}

// The stock-state filter of the product list reads the stored state: a
// change of balance moves the product from one state's list to another's.
TEST_F(SaklanmisDurum, ProductListFilterFollowsTheBalance) {
    const auto liste = [&](const char* durum, const char* metin = "") {
        return KatalogVeri::kodlar(v.liste(QString::fromLatin1(metin), {{"STOKDURUM", durum}}));
    };
    EXPECT_EQ(liste("S5"), QStringList{"A"});
    EXPECT_EQ(liste("S4", "KAMPANA"), QStringList{"B"});
    v.bakiye("A", 1);
    EXPECT_EQ(liste("S2"), QStringList{"A"});
    EXPECT_EQ(liste("S2", "DISK"), QStringList{"A"});
    EXPECT_TRUE(liste("S5").isEmpty());
    EXPECT_TRUE(liste("S5", "DISK").isEmpty());
    EXPECT_EQ(liste(" "), (QStringList{"A", "B"}));
}

}  // namespace
