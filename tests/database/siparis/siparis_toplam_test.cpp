// The order writer's totals against a hand computation and the basket, and
// the order-total rule applied again after the lines change.
#include "database/siparis/SiparisVeri.h"

#include "core/db/Transaction.h"
#include "orders/siparis/SiparisToplam.h"

#include <gtest/gtest.h>

namespace {

// Every test starts from the basket that elHesabiSepet fills, places it with v.kaydet and checks
// the stored order against figures worked out by hand. gtest builds the fixture anew for each
// test, so v is never shared between them. The header is read through baslik, the lines by a query
// of their own, and the last test changes the lines and has siparisToplaminiHesapla bring the
// header up to date.
struct SiparisToplam : ::testing::Test {
    SiparisVeri v;
    void SetUp() override { v.elHesabiSepet(); }

    // Filled by position from the select list in baslik. All members are doubles, so a changed
    // order on either side still compiles and only mixes up the figures.
    struct Baslik {
        double brut, iskonto, kdv, genel, g1, g2, g3;
    };
    Baslik baslik(int no) {
        const db::DataSet d = v.ac(QStringLiteral("SELECT brut_toplam, iskonto, kdv, genel_toplam, genel_isk1t, genel_isk2t,"
                                                  " genel_isk3t FROM tb_siparis WHERE siparis_no = :n"),
                                   {{"n", no}});
        return {d.value(0, 0).toDouble(), d.value(0, 1).toDouble(), d.value(0, 2).toDouble(), d.value(0, 3).toDouble(),
                d.value(0, 4).toDouble(), d.value(0, 5).toDouble(), d.value(0, 6).toDouble()};
    }
};

// F = .90 x .95 = .855 on every line.
//   A 3 x 100, P = .92 x .90 (line 8 %, pocket 10 %) = .828
//   B 2 x 25 (special price: line discounts fall away), P = 1
//   C 5 x 60 (BOSCH 20 % and 2 %), P = .80 x .98 = .784, VAT 10 %
//   D 1 x 150 (campaign net price, no line discount), P = 1
//   E 2 x 80 (line 8 %, campaign 15 %), P = .92 x .85 = .782
// gross 300 + 50 + 300 + 150 + 160 = 960
// line discount 51.6 + 0 + 64.8 + 0 + 34.88 = 151.28, L = 808.72
// discount 87.618 + 7.25 + 98.904 + 21.75 + 53.0224 = 268.5444
// VAT 42.4764 + 8.55 + 20.1096 + 25.65 + 21.39552 = 118.18152
// general 960 - 268.54 + 118.18 = 809.64; g1 = .10 x 808.72 = 80.872; g2 = .05 x 727.848 = 36.3924
TEST_F(SiparisToplam, HeaderMatchesTheHandComputationAndTheBasket) {
    // The basket is totalled before kaydet, because placing the order takes the marked lines out
    // of it. The totals come back in the output parameters; the rows of the result are not looked
    // at.
    db::StoredProc p(v.c(), QStringLiteral("ap_Sepet"));
    p.addParam("@CARIKOD", db::StoredProc::Direction::Input, "C1");
    p.addParam("@PLASIYERMI", db::StoredProc::Direction::Input, "E");
    p.addParam("@PLASIYERKODU", db::StoredProc::Direction::Input, "P1");
    p.addParam("@TERMINALNO", db::StoredProc::Direction::Input, 1);
    p.addParam("@TUMU", db::StoredProc::Direction::Input, true);
    for (const char* o : {"@BRUTTUTAR", "@SATIRISK", "@TOPLAMISK", "@KDV"})
        p.addParam(QString::fromLatin1(o), db::StoredProc::Direction::Output, 0.0);
    p.open();
    const double sBrut = p.paramValue("@BRUTTUTAR").toDouble(), sIsk = p.paramValue("@TOPLAMISK").toDouble(),
                 sKdv = p.paramValue("@KDV").toDouble();
    EXPECT_DOUBLE_EQ(sBrut, 960);
    // The discount of the lines alone; @TOPLAMISK adds the general discounts to it: 151.28 +
    // 80.872 + 36.3924 = 268.5444.
    EXPECT_DOUBLE_EQ(p.paramValue("@SATIRISK").toDouble(), 151.28);
    EXPECT_DOUBLE_EQ(sIsk, 268.54);
    // Rounding belongs to the sum, not to the lines: 118.18152 gives 118.18, while the five VAT
    // amounts rounded one by one (42.48 + 8.55 + 20.11 + 25.65 + 21.40) would give 118.19.
    EXPECT_DOUBLE_EQ(sKdv, 118.18);

    const int no = v.kaydet();
    const Baslik b = baslik(no);
    EXPECT_DOUBLE_EQ(b.brut, 960);
    EXPECT_DOUBLE_EQ(b.iskonto, 268.54);
    EXPECT_DOUBLE_EQ(b.kdv, 118.18);
    EXPECT_DOUBLE_EQ(b.genel, 809.64);
    EXPECT_DOUBLE_EQ(b.g1, 80.87);
    // The second general discount works on what the first leaves: 808.72 - 80.872 = 727.848, of
    // which 5 % is 36.3924.
    EXPECT_DOUBLE_EQ(b.g2, 36.39);
    EXPECT_DOUBLE_EQ(b.g3, 0);
    // "Genel Toplam" of the basket page is gross - discount + VAT of ap_Sepet.
    EXPECT_NEAR(b.genel, sBrut - sIsk + sKdv, 1e-9);
    EXPECT_NEAR(b.brut, sBrut, 1e-9);
    EXPECT_NEAR(b.iskonto, sIsk, 1e-9);
    EXPECT_NEAR(b.kdv, sKdv, 1e-9);
}

TEST_F(SiparisToplam, LinesCarryTheBasketPrices) {
    const int no = v.kaydet();
    const db::DataSet d = v.ac(QStringLiteral(
        "SELECT stok_kodu, miktar, brutfiyat, netfiyat, kdv_orani, isk1, isk2, isk3, isk4, isk5, isk6, liste_fiat,"
        " genel_isk1, genel_isk2, genel_isk3, cep_isk, OZELFIYAT, kosul_kodu, kayit_id, gonderen_id, DEPO_KODU"
        " FROM tb_siparisdetay WHERE siparis_no = :n ORDER BY stok_kodu"), {{"n", no}});
    // Stops the test on a wrong set of lines, since the loop below pairs row i with beklenen[i].
    // The unmarked line U must not be among them.
    ASSERT_EQ(KatalogVeri::kodlar(d), (QStringList{"A", "B", "C", "D", "E"}));
    struct Satir {
        double miktar, brut, net, kdv, isk1, isk2, isk4, isk5, liste;
    };
    // Net is the gross unit price x F x P, for C 60 x .855 x .784 = 40.2192. The gross price
    // differs from the list price where a special or campaign price took its place (B 25 against
    // 40, D 150 against 200).
    const Satir beklenen[] = {
        {3, 100, 100 * .855 * .828, 20, 8, 0, 10, 0, 100},
        {2, 25, 25 * .855, 20, 0, 0, 0, 0, 40},
        {5, 60, 60 * .855 * .784, 10, 20, 0, 0, 2, 60},
        {1, 150, 150 * .855, 20, 0, 0, 0, 0, 200},
        {2, 80, 80 * .855 * .782, 20, 8, 15, 0, 0, 80},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(d.value(i, 0).toString().toStdString());
        const Satir& s = beklenen[i];
        EXPECT_DOUBLE_EQ(d.value(i, 1).toDouble(), s.miktar);
        EXPECT_DOUBLE_EQ(d.value(i, 2).toDouble(), s.brut);
        // The stored net price is not rounded to two decimals. The tolerance only allows for the
        // last bits, which depend on the order of the multiplications.
        EXPECT_NEAR(d.value(i, 3).toDouble(), s.net, 1e-9);
        EXPECT_DOUBLE_EQ(d.value(i, 4).toDouble(), s.kdv);
        EXPECT_DOUBLE_EQ(d.value(i, 5).toDouble(), s.isk1);
        EXPECT_DOUBLE_EQ(d.value(i, 6).toDouble(), s.isk2);
        EXPECT_DOUBLE_EQ(d.value(i, 7).toDouble(), 0);
        EXPECT_DOUBLE_EQ(d.value(i, 8).toDouble(), s.isk4);
        EXPECT_DOUBLE_EQ(d.value(i, 9).toDouble(), s.isk5);
        EXPECT_DOUBLE_EQ(d.value(i, 10).toDouble(), 0);
        EXPECT_DOUBLE_EQ(d.value(i, 11).toDouble(), s.liste);
        EXPECT_DOUBLE_EQ(d.value(i, 12).toDouble(), 10);
        EXPECT_DOUBLE_EQ(d.value(i, 13).toDouble(), 5);
        EXPECT_EQ(d.value(i, 17).toString(), QStringLiteral("K1"));
        EXPECT_EQ(d.value(i, 18).toString(), QStringLiteral("P1"));
        EXPECT_EQ(d.value(i, 20).toInt(), 10);
    }
}

TEST_F(SiparisToplam, RecomputedAfterTheLinesChange) {
    const int no = v.kaydet();
    // The order detail window drops line C and doubles line A inside its own transaction.
    {
        db::Transaction t(v.c());
        v.sql(QStringLiteral("DELETE FROM tb_siparisdetay WHERE siparis_no = :n AND stok_kodu = 'C'"), {{"n", no}});
        v.sql(QStringLiteral("UPDATE tb_siparisdetay SET miktar = 6 WHERE siparis_no = :n AND stok_kodu = 'A'"), {{"n", no}});
        // Runs after both changes and before the commit, so that lines and header become visible
        // together.
        siparis::siparisToplaminiHesapla(v.c(), no);
        t.commit();
    }
    // gross 600 + 50 + 150 + 160 = 960; line discount 103.2 + 34.88 = 138.08, L = 821.92
    // discount 175.236 + 7.25 + 21.75 + 53.0224 = 257.2584; VAT 84.9528 + 8.55 + 25.65 + 21.39552 = 140.54832
    const Baslik b = baslik(no);
    // Gross is 960 again by coincidence: C takes 300 away and the doubled A adds 300. Only the
    // other figures show that the header was recomputed.
    EXPECT_DOUBLE_EQ(b.brut, 960);
    EXPECT_DOUBLE_EQ(b.iskonto, 257.26);
    EXPECT_DOUBLE_EQ(b.kdv, 140.55);
    EXPECT_DOUBLE_EQ(b.genel, 843.29);
    EXPECT_DOUBLE_EQ(b.g1, 82.19);   // .10 x 821.92
    EXPECT_DOUBLE_EQ(b.g2, 36.99);   // .05 x 739.728 = 36.9864

    // Rolled back with the caller's transaction.
    {
        db::Transaction t(v.c());
        v.sql(QStringLiteral("DELETE FROM tb_siparisdetay WHERE siparis_no = :n"), {{"n", no}});
        siparis::siparisToplaminiHesapla(v.c(), no);
        // Without lines the total is 0, not an error. No commit follows, so the end of the block
        // undoes the deletion and the new header alike.
        EXPECT_DOUBLE_EQ(baslik(no).genel, 0);
    }
    EXPECT_DOUBLE_EQ(baslik(no).genel, 843.29);
    // An order number that does not exist raises an error instead of quietly updating nothing.
    EXPECT_THROW(siparis::siparisToplaminiHesapla(v.c(), no + 100), db::DbError);
}

}  // namespace
