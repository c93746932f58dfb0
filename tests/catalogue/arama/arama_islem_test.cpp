// The search's data work without the page: criteria to parameters, the list
// procedure on a real database, the log row.
#include <gtest/gtest.h>

#include "catalogue/arama/AramaIslem.h"
#include "core/db/Connection.h"
#include "core/util/Metin.h"
#include "support/TempDatabase.h"

namespace {

using arama::AramaKriterleri;

// Gives each test its own database with three products and no page or main window. A300 is the one
// product with a group code, which lets the tests tell a group search from an ordinary one.
class AramaIslem : public ::testing::Test {
protected:
    void SetUp() override {
        c().execute(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM) VALUES ('C1','DENEME OTO')"));
        c().execute(QStringLiteral("INSERT INTO tb_marka (MARKA) VALUES ('BOSCH'),('MANN')"));
        c().execute(QStringLiteral(
            "INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, KOD_1, SATIS_FIAT1, AKTIF) VALUES "
            "('A100','FREN BALATASI ÖN','0986-494','BOSCH','0101',100,1),"
            "('A200','YAĞ FİLTRESİ','W712','MANN','02',50,1)"));
        c().execute(QStringLiteral(
            "INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, KOD_1, SATIS_FIAT1, AKTIF, GRUP_KODU) "
            "VALUES ('A300','TERMOSTAT','T88','BOSCH','03',80,1,'E')"));
    }
    db::Connection& c() { return db.connection(); }
    // Reduces a result to its stock codes in the order the procedure returned them, so the
    // comparison checks the row order too. An empty result gives an empty list.
    static QStringList kodlar(const db::DataSet& d) {
        QStringList out;
        for (int i = 0; i < d.recordCount(); ++i) out << d.value(i, QStringLiteral("stok_kodu")).toString();
        return out;
    }

    TempDatabase db;
};

// Fills nearly every criterion with a distinct value, so that a value bound under the wrong
// parameter name shows up.
TEST_F(AramaIslem, CriteriaBecomeTheListParameters) {
    AramaKriterleri k;
    k.metin = QStringLiteral("şaft keçesi");
    k.marka = QStringLiteral("MANN");
    k.cariKod = QStringLiteral("C1");
    k.anaGrup = QStringLiteral("01");
    k.altGrup1 = QStringLiteral("0101");
    k.aracMarka = QStringLiteral("FIAT");
    k.aracModel = QStringLiteral("EGEA");
    k.stokDurum = QStringLiteral("S2");
    k.kampanya = true;
    k.plasiyer = true;
    k.grupKodu = QStringLiteral("E");
    const QVariantMap p = arama::listeParametreleri(k);
    EXPECT_EQ(p.size(), 15);
    EXPECT_EQ(p.value(QStringLiteral("GRUPKODU")).toString(), QStringLiteral("E"));
    // The text is passed on with its Turkish letters substituted, not as typed; the expected value
    // comes from the same conversion function.
    EXPECT_EQ(p.value(QStringLiteral("METIN")).toString(), TurkceKarakterCevir(k.metin));
    // The main category becomes a prefix pattern, because product codes hold the full category
    // path: "01%" also matches a product filed under "0101". The subcategory below is passed
    // without a wildcard.
    EXPECT_EQ(p.value(QStringLiteral("ANAGRUP")).toString(), QStringLiteral("01%"));
    EXPECT_EQ(p.value(QStringLiteral("ALTGRUP1")).toString(), QStringLiteral("0101"));
    EXPECT_EQ(p.value(QStringLiteral("ALTGRUP2")).toString(), QString());
    EXPECT_EQ(p.value(QStringLiteral("STOKDURUM")).toString(), QStringLiteral("S2"));
    EXPECT_TRUE(p.value(QStringLiteral("KMP")).toBool());
    EXPECT_FALSE(p.value(QStringLiteral("YENI")).toBool());
    EXPECT_TRUE(p.value(QStringLiteral("ISPLASIYER")).toBool());
    // No main category: no pattern, not a bare "%".
    EXPECT_EQ(arama::listeParametreleri({}).value(QStringLiteral("ANAGRUP")).toString(), QString());
    // The flag alone decides the procedure name: false for the plain list, true for the catalogue
    // view.
    EXPECT_EQ(arama::listeProseduru(false), QStringLiteral("ap_Liste"));
    EXPECT_EQ(arama::listeProseduru(true), QStringLiteral("ap_ListeNew"));
}

TEST_F(AramaIslem, ListProceduresFindByTextBrandAndCategory) {
    // One search and the stock codes it must return. grupKodu comes last with a default, so rows
    // that do not use it can leave it out.
    struct Durum {
        const char* metin;
        const char* marka;
        const char* anaGrup;
        QStringList beklenen;
        const char* grupKodu = "";
    };
    // Criteria combine with "and": "FİLTRE" matches A200, but with BOSCH the result is empty
    // because A200 is a MANN product. Category "01" finds A100 through its code "0101". Group "E"
    // finds A300, and adding "balata" empties that result again.
    const Durum durumlar[] = {
        {"balata", "", "", {QStringLiteral("A100")}},
        {"", "MANN", "", {QStringLiteral("A200")}},
        {"", "", "01", {QStringLiteral("A100")}},
        {"FİLTRE", "BOSCH", "", {}},
        // Quotes and wildcards are search text, bound as a value.
        {"' OR 1=1 --%_", "", "", {}},
        // The opportunity products, alone and with the other criteria.
        {"", "", "", {QStringLiteral("A300")}, "E"},
        {"termostat", "BOSCH", "", {QStringLiteral("A300")}, "E"},
        {"balata", "", "", {}, "E"},
        {"", "MANN", "", {}, "E"},
        {"", "", "", {}, "X"},
    };
    // Both list procedures must give the same products for the same criteria, so the whole table
    // runs once for each.
    for (bool katalog : {false, true}) {
        for (const Durum& d : durumlar) {
            // A new object per row keeps a criterion from carrying over into the next case.
            AramaKriterleri k;
            k.metin = QString::fromUtf8(d.metin);
            k.marka = QString::fromUtf8(d.marka);
            k.anaGrup = QString::fromUtf8(d.anaGrup);
            k.grupKodu = QString::fromUtf8(d.grupKodu);
            k.cariKod = QStringLiteral("C1");
            k.katalog = katalog;
            EXPECT_EQ(kodlar(arama::urunListesi(c(), k)), d.beklenen) << d.metin << d.marka << " katalog " << katalog;
        }
    }
}

TEST_F(AramaIslem, LogRowHoldsWhoFoundHowMany) {
    // The values are positional: user code, terminal number, criteria text, number of products
    // found and active minutes. Swapping two of them would still compile where the types agree,
    // which is why the columns are checked one by one.
    arama::aramaKaydiYaz(c(), {QStringLiteral("PLS01"), 3, QStringLiteral("[Hızlı Arama]->{balata} "), 1, 67});
    const db::DataSet log = c().select(QStringLiteral("SELECT * FROM TB_ARAMA"));
    // ASSERT ends the test here if the row is missing, so the reads of row 0 below have a row to
    // work on.
    ASSERT_EQ(log.recordCount(), 1);
    EXPECT_EQ(log.value(0, QStringLiteral("KULLID")).toString(), QStringLiteral("PLS01"));
    EXPECT_EQ(log.value(0, QStringLiteral("TERMINALNO")).toInt(), 3);
    EXPECT_EQ(log.value(0, QStringLiteral("KISIT1")).toString(), QStringLiteral("[Hızlı Arama]->{balata} "));
    EXPECT_EQ(log.value(0, QStringLiteral("SONUC")).toInt(), 1);
    EXPECT_EQ(log.value(0, QStringLiteral("AKTIFSURE")).toInt(), 67);
}

}  // namespace
