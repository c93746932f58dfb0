// The stored campaign list of a product (tb_stoksabit.KAMPANYA_ANAHTAR, the
// product list's way to the campaign products) follows every write of the
// campaign lines and of the product's code.
#include <gtest/gtest.h>

#include "KatalogVeri.h"

namespace {

// The stored campaign list of each product is compared with its campaign lines after every single
// write. The fixture supplies two products and the comparison, and the test runs one SQL statement
// after another and compares each time. The steps build on each other, so their order matters.
struct KampanyaAnahtari : ::testing::Test {
    KatalogVeri v;
    void SetUp() override {
        v.urun("A", "DISK", "", "M", 1);
        v.urun("B", "KAMPANA", "", "M", 1);
    }
    // Every product: the stored list holds exactly the campaigns of its lines.
    void hepsiSatirlarlaAyni() {
        const db::DataSet d = v.ac(QStringLiteral("SELECT STOK_KODU, KAMPANYA_ANAHTAR FROM tb_stoksabit"));
        for (int i = 0; i < d.recordCount(); ++i) {
            const QString kod = d.value(i, 0).toString();
            QString anahtar = d.value(i, 1).toString();
            const db::DataSet g =
                v.ac(QStringLiteral("SELECT KAMPANYA_ID FROM TB_KAMPANYADETAY WHERE STOK_KODU = :k"), {{"k", kod}});
            for (int j = 0; j < g.recordCount(); ++j) {
                // Each number stands between two separator characters, so campaign 1 is not found
                // inside 12 or 21.
                const QString parca = QChar(31) + g.value(j, 0).toString() + QChar(31);
                EXPECT_TRUE(anahtar.contains(parca)) << kod.toStdString();
                // A found entry is taken out once, so two equal lines need two entries, and
                // whatever remains at the end belongs to no line.
                anahtar.remove(anahtar.indexOf(parca), parca.size());
            }
            EXPECT_EQ(anahtar, QString()) << kod.toStdString();
        }
    }
};

TEST_F(KampanyaAnahtari, FollowsCampaignLineAndProductCodeWrites) {
    // The line for C comes before its product, which must pick it up when entered. Renamed to D,
    // the product has no lines and its list must empty. The last step overwrites the lists
    // directly, and they must come back right.
    const char* adimlar[] = {
        "INSERT INTO TB_KAMPANYADETAY (KAMPANYA_ID, STOK_KODU) VALUES (1, 'A')",
        "INSERT INTO TB_KAMPANYADETAY (KAMPANYA_ID, STOK_KODU) VALUES (12, 'A')",
        "INSERT INTO TB_KAMPANYADETAY (KAMPANYA_ID, STOK_KODU) VALUES (2, 'B')",
        "UPDATE TB_KAMPANYADETAY SET KAMPANYA_ID = 21 WHERE STOK_KODU = 'A' AND KAMPANYA_ID = 12",
        "UPDATE TB_KAMPANYADETAY SET STOK_KODU = 'B' WHERE STOK_KODU = 'A' AND KAMPANYA_ID = 21",
        "UPDATE TB_KAMPANYADETAY SET NET_FIAT = 5",
        "DELETE FROM TB_KAMPANYADETAY WHERE STOK_KODU = 'A'",
        "INSERT INTO TB_KAMPANYADETAY (KAMPANYA_ID, STOK_KODU) VALUES (3, 'C')",
        "INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI) VALUES ('C', 'BALATA')",
        "UPDATE tb_stoksabit SET STOK_KODU = 'D' WHERE STOK_KODU = 'C'",
        "UPDATE tb_stoksabit SET STOK_KODU = 'C' WHERE STOK_KODU = 'D'",
        "UPDATE tb_stoksabit SET KAMPANYA_ANAHTAR = 'x'",
    };
    for (const char* sql : adimlar) {
        SCOPED_TRACE(sql);
        v.sql(QString::fromUtf8(sql));
        hepsiSatirlarlaAyni();
    }
}

}  // namespace
