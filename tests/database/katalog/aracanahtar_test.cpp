// The stored vehicle list of a product (tb_stoksabit.ARAC_ANAHTAR, tested by
// the product list in its stock-state indexes) follows every write of the
// vehicle rows and of the product's code, and the vehicle filter gives the
// same products through it as through tb_stokarac.
#include <gtest/gtest.h>

#include "KatalogVeri.h"

namespace {

// Starts each test with two products without vehicle rows. Customer C1 is there because liste asks
// in its name, and its condition K1 gives no discount.
struct AracAnahtari : ::testing::Test {
    KatalogVeri v;
    void SetUp() override {
        v.kosul("K1", "", {0, 0, 0, 0, 0, 0, 0});
        v.cari("C1", "K1");
        v.urun("A", "DISK", "", "M", 1);
        v.urun("B", "KAMPANA", "", "M", 1);
    }
    // Every product: the stored list holds exactly its vehicle rows.
    void hepsiAracSatirlariylaAyni() {
        const db::DataSet d =
            v.ac(QStringLiteral("SELECT s.STOK_KODU, s.ARAC_ANAHTAR, (SELECT count(*) FROM tb_stokarac a WHERE "
                                "a.STOK_KODU = s.STOK_KODU) AS n "
                                "FROM tb_stoksabit s"));
        for (int i = 0; i < d.recordCount(); ++i) {
            const QString kod = d.value(i, 0).toString();
            const QString anahtar = d.value(i, 1).toString();
            const db::DataSet a = v.ac(
                QStringLiteral("SELECT ARAC_MARKA, ARAC_MODEL FROM tb_stokarac WHERE STOK_KODU = :k"), {{"k", kod}});
            int uzunluk = 0;
            for (int j = 0; j < a.recordCount(); ++j) {
                QString marka = a.value(j, 0).toString(), model = a.value(j, 1).toString();
                // Characters 30 and 31 frame the stored list, so inside a make or model they are
                // expected as character 29. Otherwise a value could pass for the border between
                // two entries.
                for (QString* t : {&marka, &model}) t->replace(QChar(30), QChar(29)).replace(QChar(31), QChar(29));
                // One entry is 31, make, 30, model, 31. FIAT with DOBLO takes 1 + 4 + 1 + 5 + 1 =
                // 12 characters.
                const QString parca = QChar(31) + marka + QChar(30) + model + QChar(31);
                EXPECT_TRUE(anahtar.contains(parca)) << kod.toStdString();
                uzunluk += parca.size();
            }
            // contains alone would miss entries left over from deleted or moved rows; the total
            // length catches them. It also leaves the order of the entries free. A product without
            // vehicle rows must have an empty list.
            EXPECT_EQ(anahtar.size(), uzunluk) << kod.toStdString();
        }
    }
};

TEST_F(AracAnahtari, FollowsVehicleRowAndProductCodeWrites) {
    // The steps build on each other, so their order matters. After the DELETE, A has no row and B
    // has RENO and PUNTO. The row for C comes before its product, which must pick it up when
    // inserted, and the renames change which rows match the code. The direct write of 'x' must not
    // last.
    const char* adimlar[] = {
        "INSERT INTO tb_stokarac (STOK_KODU, ARAC_MARKA, ARAC_MODEL) VALUES ('A', 'FIAT', 'DOBLO')",
        "INSERT INTO tb_stokarac (STOK_KODU, ARAC_MARKA, ARAC_MODEL) VALUES ('A', 'FIAT', 'EGEA')",
        "INSERT INTO tb_stokarac (STOK_KODU, ARAC_MARKA, ARAC_MODEL) VALUES ('B', 'RENO', '')",
        "UPDATE tb_stokarac SET ARAC_MODEL = 'PUNTO' WHERE STOK_KODU = 'A' AND ARAC_MODEL = 'EGEA'",
        "UPDATE tb_stokarac SET STOK_KODU = 'B' WHERE STOK_KODU = 'A' AND ARAC_MODEL = 'PUNTO'",
        "DELETE FROM tb_stokarac WHERE STOK_KODU = 'A'",
        "INSERT INTO tb_stokarac (STOK_KODU, ARAC_MARKA, ARAC_MODEL) VALUES ('C', 'FIAT', 'DOBLO')",
        "INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI) VALUES ('C', 'BALATA')",
        "UPDATE tb_stoksabit SET STOK_KODU = 'D' WHERE STOK_KODU = 'C'",
        "UPDATE tb_stoksabit SET STOK_KODU = 'C' WHERE STOK_KODU = 'D'",
        "UPDATE tb_stoksabit SET ARAC_ANAHTAR = 'x'",
        "INSERT INTO tb_stokarac (STOK_KODU, ARAC_MARKA, ARAC_MODEL) VALUES ('A', 'FI' || char(30) || 'AT', 'D' || "
        "char(31))",
    };
    for (const char* sql : adimlar) {
        SCOPED_TRACE(sql);
        v.sql(QString::fromUtf8(sql));
        hepsiAracSatirlariylaAyni();
    }
}

TEST_F(AracAnahtari, VehicleFilterListsTheProductsOfTheVehicleRows) {
    v.urun("C", "DISK ÖN", "", "M", 1);
    v.ekle("tb_stokarac", {{"STOK_KODU", "A"}, {"ARAC_MARKA", "FIAT"}, {"ARAC_MODEL", "DOBLO"}});
    v.ekle("tb_stokarac", {{"STOK_KODU", "B"}, {"ARAC_MARKA", "FIAT"}, {"ARAC_MODEL", "EGEA"}});
    v.ekle("tb_stokarac", {{"STOK_KODU", "B"}, {"ARAC_MARKA", "RENO"}, {"ARAC_MODEL", "FIAT"}});
    v.sql(
        "INSERT INTO tb_stokarac (STOK_KODU, ARAC_MARKA, ARAC_MODEL) VALUES ('C', 'FI' || char(30) || 'AT', 'DOBLO')");
    // In the stored list this make looks the same as the one with character 30, since both are
    // written with 29. That is why the last case, this make with DOBLO, must find nothing: only
    // the other make has that model.
    v.sql("INSERT INTO tb_stokarac (STOK_KODU, ARAC_MARKA, ARAC_MODEL) VALUES ('C', 'FI' || char(29) || 'AT', 'X')");
    const QString ayrac = QStringLiteral("FI") + QChar(30) + QStringLiteral("AT");
    const QString baska = QStringLiteral("FI") + QChar(29) + QStringLiteral("AT");
    struct Durum {
        QString marka, model, metin;
        QStringList beklenen;
    };
    const Durum durumlar[] = {
        {"FIAT", "", "", {"A", "B"}}, {"FIAT", "DOBLO", "", {"A"}},
        {"", "EGEA", "", {"B"}},      {"", "FIAT", "", {"B"}},  // a model named like a make
        {"FIA", "", "", {}},                                    // only whole makes
        {"FIAT", "DOB", "", {}},      {"RENO", "", "kampana", {"B"}},
        {ayrac, "", "", {"C"}},  // separators inside a make: asked of tb_stokarac
        {baska, "X", "", {"C"}},      {baska, "DOBLO", "", {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QString::number(&d - durumlar).toStdString());
        // Each case is asked twice, without a stock state and then with S5, and both calls must
        // list the same products in the same order. No balances are inserted, so the second call
        // must drop none of them.
        EXPECT_EQ(KatalogVeri::kodlar(v.liste(d.metin, {{"ARACMARKA", d.marka}, {"ARACMODEL", d.model}})), d.beklenen);
        EXPECT_EQ(KatalogVeri::kodlar(
                      v.liste(d.metin, {{"ARACMARKA", d.marka}, {"ARACMODEL", d.model}, {"STOKDURUM", "S5"}})),
                  d.beklenen);
    }
}

}  // namespace
