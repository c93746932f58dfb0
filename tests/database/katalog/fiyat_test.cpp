// Prices, discounts, stock states and history codes of the product list.
#include "KatalogVeri.h"

#include <gtest/gtest.h>

namespace {

// Prices, stock states, purchase codes and column names of the product list are checked here
// against values worked out by hand. A test fills a database through a KatalogVeri, asks for rows
// with liste and finds a product's row by its code, so the checks do not depend on row order. The
// price tests share one set of customers, products and campaigns, while the later tests start from
// their own KatalogVeri. Dates are counted from today, so that "running", "ended", "this year" and
// "last year" stay true whenever the tests run.
QString tarih(int gunFarki) { return QDate::currentDate().addDays(gunFarki).toString(Qt::ISODate); }
// The middle of June lies far from both ends of the year, so the date falls in last year on
// whatever day the test runs: in 2030 it gives 2029-06-15.
QString gecenYil() { return QStringLiteral("%1-06-15").arg(QDate::currentDate().year() - 1); }

// GoogleTest builds a new fixture for each TEST_F, so a test may end a campaign or add one without
// changing the data of the next.
struct Fiyat : ::testing::Test {
    KatalogVeri v;
    void SetUp() override {
        // Condition K1: general discounts 10, 5 and 2 % (the default row's), line
        // discounts for BOSCH from its own row; the brand row's first three rates
        // never count.
        v.kosul("K1", "", {10, 5, 2, 0, 0, 0, 0});
        // The 99s are there to be noticed: if the brand row were read for the general discounts,
        // oran1 to oran3 would show them. The remaining 3, 4, 1 and 0.5 become discounts 4 to 7.
        v.kosul("K1", "BOSCH", {99, 99, 99, 3, 4, 1, 0.5});
        // The factor 1.5 works on the list price with VAT and shows in sizin_fiat alone, not in
        // the net price.
        v.cari("C1", "K1", "P1", {{"kl_carpan", 1.5}, {"kl_iskcarpan", 20}});
        v.cari("C2", "");  // no condition
        // A5 points to this row by its DOVIZ_TIPI of 2, so the id here and the one there must stay
        // equal.
        v.ekle("TB_DOVIZ", {{"DOVIZ_ID", 2}, {"DOVIZ_KODU", "EUR"}, {"DOVIZ_ADI", "Euro"}, {"DOVIZ_DEGER", 35.5}});
        v.urun("A1", "DISK", "", "BOSCH", 100, 20);
        // The VAT rate is the product's own, the last number here: 10 % turns A2's net 167.58 into
        // 184.338, where the other products use 20 %.
        v.urun("A2", "KAMPANA", "", "MANN", 200, 10);
        v.urun("A3", "BALATA", "", "BOSCH", 100, 20);  // percentage campaign
        v.urun("A4", "TAKOZ", "", "MANN", 200, 20);    // net-price campaign
        v.urun("A5", "POMPA", "", "MANN", 0, 20, {{"DOVIZ_TIPI", 2}, {"DOVIZ_FIAT", 10}});
        // Number and type are crossed on purpose of the check: campaign 1 has type 2 and campaign
        // 2 has type 1. The KAMPANYA column expected below, 2 for A3 and 1 for A4, is therefore
        // the type and not the number.
        v.kampanya(1, 2, "A3", 0, 20);
        v.kampanya(2, 1, "A4", 150, 0);
    }
    // A STOKDURUM of one blank lets products of every stock state through. These products have no
    // balance rows, so a state filter could drop them.
    db::DataSet tumu(const QString& cari = QStringLiteral("C1")) {
        return v.liste({}, {{"STOKDURUM", " "}, {"CARIKOD", cari}});
    }
    // The row number is not checked here, so pass only codes that the list is known to hold.
    static double net(const db::DataSet& d, const char* kod) {
        return d.value(KatalogVeri::satirNo(d, QString::fromLatin1(kod)), "netmaliyet").toDouble();
    }
};

TEST_F(Fiyat, SevenDiscountsNetAndVatFollowTheCustomersCondition) {
    // One expected row. kampanya is the campaign type, 0 when no campaign runs, and o1 to o7 are
    // percentages, not factors.
    struct Beklenen {
        const char* kod;
        double liste, o1, o2, o3, o4, o5, o6, o7, net, kdvNet, kdvliListe, sizin, iskFiat;
        int kampanya;
    };
    // F = .90 x .95 x .98 = .8379 for every product of C1.
    const Beklenen beklenen[] = {
        // 100 x .8379 x .97 x .96 x .99 x .995 = 76.85877; x 1.20; list with VAT 120 x 1.5 = 180
        {"A1", 100, 10, 5, 2, 3, 4, 1, 0.5, 76.858770, 92.230524, 120, 180, 83.79, 0},
        // MANN has no row of its own: the default row's line discounts (none)
        {"A2", 200, 10, 5, 2, 0, 0, 0, 0, 167.58, 184.338, 220, 330, 167.58, 0},
        // the campaign's 20 % takes the place of discount 5: 100 x .8379 x .97 x .80 x .99 x .995
        {"A3", 100, 10, 5, 2, 3, 20, 1, 0.5, 64.048975, 76.858770, 120, 180, 83.79, 2},
        // net price 150 is the base; line discounts fall away, the general ones stay: 150 x .8379
        {"A4", 200, 10, 5, 2, 0, 0, 0, 0, 125.685, 150.822, 240, 360, 125.685, 1},
        // 10 EUR at 35.50
        {"A5", 355, 10, 5, 2, 0, 0, 0, 0, 297.4545, 356.9454, 426, 639, 297.4545, 0},
    };
    const db::DataSet d = tumu();
    ASSERT_EQ(d.recordCount(), 5);
    for (const Beklenen& b : beklenen) {
        SCOPED_TRACE(b.kod);
        const int r = KatalogVeri::satirNo(d, QString::fromLatin1(b.kod));
        ASSERT_GE(r, 0);
        // The expected values are rounded to six decimals (A1 is really 76.8587705...), so an
        // exact comparison would fail. The tolerance of 1e-5 covers the rounding and still catches
        // a wrong discount.
        const auto yakin = [&](const char* alan, double beklenenDeger) {
            EXPECT_NEAR(d.value(r, QString::fromLatin1(alan)).toDouble(), beklenenDeger, 1e-5) << alan;
        };
        yakin("LISTE_FIAT", b.liste);
        yakin("oran1", b.o1);
        yakin("oran2", b.o2);
        yakin("oran3", b.o3);
        yakin("oran4", b.o4);
        yakin("ORAN5", b.o5);
        yakin("ORAN6", b.o6);
        yakin("ORAN7", b.o7);
        yakin("netmaliyet", b.net);
        yakin("KDVNETMALIYET", b.kdvNet);
        // Despite its name, ACIKLAMA carries the list price with VAT in this list: 100 x 1.20 =
        // 120 for A1.
        yakin("ACIKLAMA", b.kdvliListe);
        yakin("sizin_fiat", b.sizin);
        // ISKFIAT stops after the three general discounts. A3 keeps 83.79 although its campaign
        // lowers the net price, whereas A4 starts from the campaign's 150 and so gets 125.685.
        yakin("ISKFIAT", b.iskFiat);
        EXPECT_EQ(d.value(r, "KAMPANYA").toInt(), b.kampanya);
    }
    const int a5 = KatalogVeri::satirNo(d, "A5");
    // The price in foreign currency stays readable beside the converted one: 10 here, 355 in
    // LISTE_FIAT.
    EXPECT_DOUBLE_EQ(d.value(a5, "DOV_FIAT").toDouble(), 10);
    EXPECT_EQ(d.value(a5, "DOVIZ_ACIKLAMA").toString(), "EUR");
    EXPECT_EQ(d.value(KatalogVeri::satirNo(d, "A1"), "DOVIZ_ACIKLAMA").toString(), "TL");
    EXPECT_EQ(d.value(KatalogVeri::satirNo(d, "A3"), "KMP_ACIKLAMA").toString(), "K1");
}

// Without a condition neither general nor line discounts apply, so A1 costs its list price of 100,
// or 120 with VAT. Campaigns still count: A3 comes to 100 x .80 = 80.
TEST_F(Fiyat, CustomerWithoutConditionPaysTheBasePrice) {
    const db::DataSet d = tumu("C2");
    EXPECT_NEAR(net(d, "A1"), 100, 1e-9);
    EXPECT_NEAR(d.value(KatalogVeri::satirNo(d, "A1"), "KDVNETMALIYET").toDouble(), 120, 1e-9);
    // the campaigns are the product's, whoever buys it
    EXPECT_NEAR(net(d, "A4"), 150, 1e-9);
    EXPECT_NEAR(net(d, "A3"), 80, 1e-9);
    // An unknown customer code gives an empty list, not a list at base prices.
    EXPECT_TRUE(v.liste({}, {{"STOKDURUM", " "}, {"CARIKOD", "YOK"}}).isEmpty());
}

// When its campaign drops out, a product falls back to the customer's ordinary discounts: A3 gets
// the brand's 4 % again as discount 5, and A4 is reckoned from 200 instead of 150, giving 200 x
// .8379 = 167.58.
TEST_F(Fiyat, EndedOrPassiveCampaignNoLongerCounts) {
    v.sql("UPDATE TB_KAMPANYA SET BITIS_TARIHI = :t WHERE KAMPANYA_ID = 1", {{"t", tarih(-1)}});
    v.sql("UPDATE TB_KAMPANYA SET AKTIF = 0 WHERE KAMPANYA_ID = 2");
    const db::DataSet d = tumu();
    EXPECT_NEAR(net(d, "A3"), 76.858770, 1e-5);
    EXPECT_NEAR(net(d, "A4"), 167.58, 1e-9);
    EXPECT_EQ(d.value(KatalogVeri::satirNo(d, "A4"), "KAMPANYA").toInt(), 0);
    // The KMP filter keeps products with a running campaign, and both campaigns have just been
    // stopped by different means, one by date and one by flag.
    EXPECT_TRUE(v.liste({}, {{"KMP", true}}).isEmpty());
}

// Campaign 4 is written last and gives more, yet campaign 5 wins. Neither the order of writing nor
// the size of the discount decides.
TEST_F(Fiyat, NewestRunningCampaignWins) {
    v.kampanya(5, 2, "A1", 0, 30);
    v.kampanya(4, 2, "A1", 0, 50);
    const db::DataSet d = tumu();
    EXPECT_NEAR(d.value(KatalogVeri::satirNo(d, "A1"), "ORAN5").toDouble(), 30, 1e-9);
}

// The product-level values must be those of the product view VW_LISTE.
TEST_F(Fiyat, ProductValuesAgreeWithTheProductView) {
    // The balances and settings put the products in different states, so that the two views are
    // not compared on equal defaults alone: A1 has 3 against a minimum of 1, A2 has 5 on the way,
    // and A4 has a supply state.
    v.bakiye("A1", 3, 0, 1);
    v.bakiye("A2", 0, 0, 0, 0, 5);
    v.sql("UPDATE tb_stoksabit SET ASGARI_STOK = 1, MUADILID = 3 WHERE STOK_KODU IN ('A1', 'A2')");
    v.sql("UPDATE tb_stoksabit SET TEDARIK_DURUMU = '4SU', TEDARIKCI_STOK = 1 WHERE STOK_KODU = 'A4'");
    // Both results are ordered by STOK_ID, which makes row r the same product in each. Values are
    // compared as text, so NULL and an empty text count as equal.
    const db::DataSet urun = v.ac("SELECT * FROM vw_katalog_urun ORDER BY STOK_ID");
    const db::DataSet liste = v.ac("SELECT * FROM VW_LISTE ORDER BY STOK_ID");
    ASSERT_EQ(urun.recordCount(), liste.recordCount());
    for (int r = 0; r < urun.recordCount(); ++r)
        for (const char* alan : {"STOK_KODU", "LISTE_FIAT", "DOVIZ_ACIKLAMA", "STOK_BAKIYE", "STOK_BAKIYE2", "STOK_DURUM",
                                 "STOK_DURUM1", "STOK_DURUM2", "STOK_DURUM3", "MUADIL", "TSTOKDURUM", "IMG", "STOKNOT",
                                 "TAMAMLAYICI", "KAMPANYA", "KMP_ACIKLAMA", "KMP_NETFIAT", "KMP_ORAN"})
            EXPECT_EQ(urun.value(r, QString::fromLatin1(alan)).toString(), liste.value(r, QString::fromLatin1(alan)).toString())
                << alan << " " << urun.value(r, "STOK_KODU").toString().toStdString();
}

// The first rule that fits gives the code: a balance above the minimum is 1VAR, a positive one up
// to it 2KRT, then come goods being received, goods on the way, the supply state, and 5YOK if
// nothing is left. S7 has 4 on the way and 1 being received, and so gets 3MAL rather than 3YOL.
TEST(StokDurumu, CodesFollowTheWarehouseBalances) {
    KatalogVeri v;
    v.cari("C1", "");
    struct Durum {
        const char* kod;
        double d1, asgari, yolda, malKabul;
        const char* tedarik;
        const char* beklenen;
        const char* filtre;
    };
    const Durum durumlar[] = {
        {"S1", 5, 2, 0, 0, "", "1VAR", "S1"},     {"S2", 2, 2, 0, 0, "", "2KRT", "S2"},
        {"S3", 0, 0, 4, 0, "", "3YOL", "S3"},     {"S4", 0, 0, 0, 0, "4SU", "4SU", "S4"},
        {"S5", -3, 0, 0, 0, "", "5YOK", "S5"},    {"S6", 0, 0, 0, 0, "3ARA", "3ARA", "S6"},
        {"S7", 0, 0, 4, 1, "", "3MAL", "S7"},
    };
    for (const Durum& d : durumlar) {
        v.urun(QString::fromLatin1(d.kod), "URUN", "", "M", 1, 20,
               {{"ASGARI_STOK", d.asgari}, {"TEDARIK_DURUMU", QString::fromLatin1(d.tedarik)}});
        v.bakiye(QString::fromLatin1(d.kod), d.d1, 0, 0, 0, d.yolda, d.malKabul);
    }
    // A missing balance row counts as zero stock. The supplier's stock shows in TSTOKDURUM only
    // and does not lift the state from 5YOK.
    v.urun("S8", "URUN", "", "M", 1, 20, {{"TEDARIKCI_STOK", 1}});  // no balance row at all
    // Here the balance is written before its product exists, the reverse of the loop above, and S9
    // must still be found by the state filter.
    v.bakiye("S9", 0, 7, 1, 2);
    v.urun("S9", "URUN", "", "M", 1, 20, {{"ASGARI_STOK", 1}});

    const db::DataSet d = v.liste({}, {{"STOKDURUM", " "}});
    for (const Durum& s : durumlar) {
        SCOPED_TRACE(s.kod);
        const int r = KatalogVeri::satirNo(d, QString::fromLatin1(s.kod));
        EXPECT_EQ(d.value(r, "stok_durum").toString(), QString::fromLatin1(s.beklenen));
        EXPECT_DOUBLE_EQ(d.value(r, "stok_bakiye").toDouble(), s.d1);
        // The filter value does not follow from the code's digit: 3YOL, 3ARA and 3MAL have S3, S6
        // and S7. Only the product's presence is checked, since others may share its state.
        EXPECT_EQ(KatalogVeri::kodlar(v.liste({}, {{"STOKDURUM", s.filtre}})).contains(s.kod), true);
    }
    const int s8 = KatalogVeri::satirNo(d, "S8");
    EXPECT_EQ(d.value(s8, "stok_durum").toString(), "5YOK");
    EXPECT_EQ(d.value(s8, "TSTOKDURUM").toString(), "1");
    EXPECT_EQ(d.value(KatalogVeri::satirNo(d, "S1"), "TSTOKDURUM").toString(), "0");
    const int s9 = KatalogVeri::satirNo(d, "S9");
    // Each warehouse is held against the same minimum of 1: the first has 0, the second 7 and the
    // third exactly 1, which is still 2KRT. stok_durum looks at the first alone, so 7 pieces
    // elsewhere leave it at 5YOK.
    EXPECT_EQ(d.value(s9, "stok_durum").toString(), "5YOK");
    EXPECT_EQ(d.value(s9, "stok_durum1").toString(), "1VAR");
    EXPECT_EQ(d.value(s9, "stok_durum2").toString(), "2KRT");
    EXPECT_DOUBLE_EQ(d.value(s9, "stok_bakiye1").toDouble(), 7);
    EXPECT_DOUBLE_EQ(d.value(s9, "stok_bakiye2").toDouble(), 1);
    EXPECT_DOUBLE_EQ(d.value(s9, "stok_bakiye3").toDouble(), 2);
    // The whole list is compared: a negative balance, a missing row and an empty first warehouse
    // all fall under S5, and no other product does.
    EXPECT_EQ(KatalogVeri::kodlar(v.liste({}, {{"STOKDURUM", "S5"}})), (QStringList{"S5", "S8", "S9"}));
}

// Each source adds its digit in fixed order: 1 for a sale this year, 2 for one last year, 3 for
// the basket. H3 has all three and reads 123, while a product with none has an empty code.
TEST(AlimGecmisi, HistoryCodeCombinesThisYearLastYearAndTheBasket) {
    KatalogVeri v;
    v.cari("C1", "");
    v.cari("C9", "");
    for (const char* k : {"H1", "H2", "H3", "H4", "H5", "H6"}) v.urun(QString::fromLatin1(k), "URUN", "", "M", 1);
    // The customer's code goes into STHAR_ACIKLAMA, which is where the list looks for it. The
    // parameter tarih hides the function of that name inside the lambda.
    const auto hareket = [&](const char* kod, const QString& tarih, const char* gc, const char* tur, const char* cari) {
        v.ekle("TBLSTHAR", {{"STOK_KODU", kod}, {"STHAR_TARIH", tarih}, {"STHAR_GCKOD", gc}, {"STHAR_FTIRSIP", tur},
                            {"STHAR_ACIKLAMA", cari}, {"STHAR_GCMIK", 1}});
    };
    const QString buYil = QDate::currentDate().toString(Qt::ISODate);
    hareket("H1", buYil, "C", "1", "C1");      // sales invoice this year
    hareket("H2", gecenYil(), "C", "3", "C1");  // dispatch note last year
    hareket("H3", buYil, "C", "1", "C1");
    hareket("H3", gecenYil(), "C", "1", "C1");
    hareket("H5", buYil, "G", "2", "C1");      // a purchase from the customer is no sale
    hareket("H6", buYil, "C", "1", "C9");      // another customer's
    // A sale two years back is too old for either digit, so H6 stays empty.
    hareket("H6", QStringLiteral("%1-06-15").arg(QDate::currentDate().year() - 2), "C", "1", "C1");
    v.sepet("C1", "H3", 1);
    v.sepet("C1", "H4", 1);
    v.sepet("C9", "H5", 1);
    // No CARIKOD is given, and the expected codes are those of C1: C9's invoice for H6 and basket
    // line for H5 must leave no mark.
    const db::DataSet d = v.liste({}, {{"STOKDURUM", " "}});
    const QStringList beklenen{"1", "2", "123", "3", "", ""};
    const QStringList kodlar{"H1", "H2", "H3", "H4", "H5", "H6"};
    for (int i = 0; i < kodlar.size(); ++i)
        EXPECT_EQ(d.value(KatalogVeri::satirNo(d, kodlar[i]), "STOKICON").toString(), beklenen[i]) << kodlar[i].toStdString();
}

TEST(ListeSatiri, EveryColumnOfTheProductGridIsThere) {
    KatalogVeri v;
    v.cari("C1", "");
    v.urun("A1", "DISK", "U1", "BOSCH", 10, 20,
           {{"OLCU_BR1", "TAKIM"}, {"BR1_PAYDA", 2}, {"BR2_PAYDA", 12}, {"KULL1S", "R-12"}, {"RENK1", 2},
            {"ARAC_MARKA", "FIAT,OPEL"}, {"STOKPUAN", 3}, {"STOKPUANDEGER", 1.5}, {"ACIKLAMA1", "a1"}});
    // The list does not return this text. It only sets STOKNOT to 1 when a note exists.
    v.ekle("TBLSTOKBIL", {{"STOK_KODU", "A1"}, {"BILGI", "Montaj notu"}});
    const db::DataSet d = v.liste("A1");
    ASSERT_EQ(d.recordCount(), 1);
    for (const char* alan :
         {"stok_kodu", "stok_adi", "uretici_kodu", "Marka", "ACIKLAMA", "ACIKLAMA1", "ACIKLAMA2", "arac_marka", "IMG",
          "STOK_IMG", "STOKNOT", "STOKICON", "muadil", "muadil_kod", "tamamlayici", "KMP_ACIKLAMA", "KAMPANYA",
          "olcu_br1", "br1_payda", "br2_payda", "stok_durum", "stok_durum1", "stok_durum2", "TSTOKDURUM", "GIRISMIK",
          "CIKISMIK", "stok_bakiye", "stok_bakiye1", "stok_bakiye2", "stok_bakiye3", "DOV_FIAT", "DOVIZ_ACIKLAMA",
          "LISTE_FIAT", "STOKPUAN", "STOKPUANDEGER", "oran1", "oran2", "oran3", "oran4", "ORAN5", "ORAN6", "ORAN7",
          "netmaliyet", "KDVNETMALIYET", "sizin_fiat", "ISKFIAT", "raf_kodu", "RENK1"})
        EXPECT_TRUE(d.hasField(QString::fromLatin1(alan))) << alan;
    EXPECT_EQ(d.value(0, "olcu_br1").toString(), "TAKIM");
    EXPECT_EQ(d.value(0, "br1_payda").toInt(), 2);
    EXPECT_EQ(d.value(0, "br2_payda").toInt(), 12);
    // The shelf code comes from the column KULL1S, under another name.
    EXPECT_EQ(d.value(0, "raf_kodu").toString(), "R-12");
    EXPECT_EQ(d.value(0, "RENK1").toInt(), 2);
    EXPECT_EQ(d.value(0, "arac_marka").toString(), "FIAT,OPEL");
    EXPECT_EQ(d.value(0, "STOKNOT").toInt(), 1);
    EXPECT_EQ(d.value(0, "IMG").toString(), "0");
    EXPECT_DOUBLE_EQ(d.value(0, "STOKPUANDEGER").toDouble(), 1.5);
}

}  // namespace
