// The basket procedures: prices and totals, deleting and moving lines, the
// product information of the add-to-basket dialog and open order quantities.
#include "database/katalog/KatalogVeri.h"

#include <gtest/gtest.h>

namespace {

// Runs the basket procedures against a small database built anew for each test and compares their
// answers with amounts worked out by hand. The Sepet fixture fills the baskets of two customers,
// one of them with lines of two different writers, and its helpers open a basket with its totals
// or list the raw lines left in the table. Aktarim adds the move between customers, which needs a
// second connection because the login decides what may be moved. The tests lean on the exact
// quantities, marks and writers set up there, so a changed line shifts the expected numbers in
// several of them. The open order quantity is tested last, on a database of its own.
struct Toplamlar {
    double brut, satirIsk, toplamIsk, kdv;
};

// GoogleTest creates a new fixture object for each test, so v starts over each time and a test may
// update or delete rows without affecting the next one.
struct Sepet : ::testing::Test {
    KatalogVeri v;
    void SetUp() override {
        // The seven rates come back as ORAN1 to ORAN7: 10 in the first place is a general
        // discount, 5 in the fourth a line discount. A special price switches off the fourth but
        // keeps the first, which is why the two kinds are set apart here.
        v.kosul("K1", "", {10, 0, 0, 5, 0, 0, 0});
        // C1 and C2 belong to the same representative, so P1 may move lines between them. C3
        // belongs to P2 and serves as the target that P1 is refused.
        v.cari("C1", "K1", "P1");
        v.cari("C2", "K1", "P1");
        v.cari("C3", "K1", "P2");
        v.ekle("tb_plasiyer", {{"plasiyer_giris_kodu", "P1"}, {"PLASIYER_KODU", "P1"}});
        // DESTEK has a login but an empty representative code, the case that may move a basket to
        // a customer of any representative.
        v.ekle("tb_plasiyer", {{"plasiyer_giris_kodu", "DESTEK"}, {"PLASIYER_KODU", ""}, {"KULLANICITIPI", 2}});
        v.urun("A", "DISK", "", "TRW", 100, 20, {{"ISKONTO_KISIT", 15}});
        v.urun("B", "KAMPANA", "", "TRW", 40, 10, {{"UYARI", "Sadece takım halinde satılır."}});
        v.urun("T", "TAKOZ", "", "TRW", 10, 20);
        v.urun("T2", "TAKOZ 2", "", "TRW", 20, 20);
        // A representative's lines (P1 at terminal 1) and one of the customer's own.
        v.sepet("C1", "A", 3, temsilci({{"cep_isk", 10}}));
        // The only line written by the customer: no representative code, another terminal and a
        // special price. It separates the user scope from the whole basket in the listing,
        // deleting and moving tests.
        v.sepet("C1", "B", 2, {{"plasiyermi", "H"}, {"plasiyer_kodu", ""}, {"terminal_no", 2}, {"kayit_id", "C1"},
                               {"OZELFIYAT", 25}});
        v.sepet("C1", "T", 1, temsilci({{"cep_isk", 40}}));
        // Unmarked, so it is listed with prices but stays out of the totals, and a move leaves it
        // behind.
        v.sepet("C1", "T2", 4, temsilci({{"sp_onay", 0}}));
        v.sepet("C2", "A", 2, temsilci({}));
    }
    // Puts the four values that identify P1 at terminal 1 before the caller's own. A key the
    // caller gives again is not replaced but stands in the list twice, the caller's value last.
    static KatalogVeri::Degerler temsilci(KatalogVeri::Degerler diger) {
        KatalogVeri::Degerler d{{"plasiyermi", "E"}, {"plasiyer_kodu", "P1"}, {"terminal_no", 1}, {"kayit_id", "P1"}};
        d.insert(d.end(), diger.begin(), diger.end());
        return d;
    }
    // Opens the basket as one user sees it. With tumu true the lines of every writer come back;
    // with false only those matching plasiyermi, plasiyer and terminal together. The totals are
    // copied to t only when the caller passes one.
    db::DataSet sepetAc(const QString& cari, bool tumu, const QString& plasiyermi, const QString& plasiyer, int terminal,
                        Toplamlar* t = nullptr) {
        db::StoredProc p(v.c(), QStringLiteral("ap_Sepet"));
        p.addParam("@CARIKOD", db::StoredProc::Direction::Input, cari);
        p.addParam("@PLASIYERMI", db::StoredProc::Direction::Input, plasiyermi);
        p.addParam("@PLASIYERKODU", db::StoredProc::Direction::Input, plasiyer);
        p.addParam("@TERMINALNO", db::StoredProc::Direction::Input, terminal);
        p.addParam("@TUMU", db::StoredProc::Direction::Input, tumu);
        for (const char* o : {"@BRUTTUTAR", "@SATIRISK", "@TOPLAMISK", "@KDV"})
            p.addParam(QString::fromLatin1(o), db::StoredProc::Direction::Output, 0.0);
        // The output parameters have their values only after the procedure has run, so open() must
        // come before the totals are read.
        p.open();
        if (t)
            *t = {p.paramValue("@BRUTTUTAR").toDouble(), p.paramValue("@SATIRISK").toDouble(),
                  p.paramValue("@TOPLAMISK").toDouble(), p.paramValue("@KDV").toDouble()};
        return p.takeDataSet();
    }
    // Reads the table directly rather than through ap_Sepet, so the deleting and moving tests do
    // not depend on the procedure's scope. The quantity is stored as a real number, hence "B:2.0".
    // Rows of the same product have no fixed order among themselves.
    QStringList satirlar(const QString& cari) {
        const db::DataSet d = v.ac("SELECT stok_kodu || ':' || miktar AS s FROM tb_sepet WHERE cari_kodu = :c ORDER BY stok_kodu",
                                   {{"c", cari}});
        return KatalogVeri::kodlar(d, "s");
    }
};

TEST_F(Sepet, LinePricesAndTotalsOfTheMarkedLines) {
    Toplamlar t{};
    const db::DataSet d = sepetAc("C1", true, "E", "P1", 1, &t);
    EXPECT_EQ(KatalogVeri::kodlar(d), (QStringList{"A", "B", "T", "T2"}));
    struct Satir {
        const char* kod;
        double net, kdvNet, netToplam, kdvliToplam;
    };
    // General discount 10 %, line discount 5 %, then the pocket discount.
    const Satir beklenen[] = {
        // 100 x .90 x .95 x .90 = 76.95; x 3 = 230.85; with VAT 277.02
        {"A", 76.95, 92.34, 230.85, 277.02},
        // the special price 25 replaces the base, the line discounts fall away: 25 x .90
        {"B", 22.5, 24.75, 45, 49.5},
        // 10 x .90 x .95 x .60 = 5.13; with VAT 6.156 -> 6.16
        {"T", 5.13, 6.156, 5.13, 6.16},
        {"T2", 17.1, 20.52, 68.4, 82.08},
    };
    for (const Satir& s : beklenen) {
        SCOPED_TRACE(s.kod);
        const int r = KatalogVeri::satirNo(d, QString::fromLatin1(s.kod));
        // The unit prices are unrounded products of factors, so they are compared within a
        // tolerance. The line totals below are rounded to two decimals and can be compared as they
        // stand.
        EXPECT_NEAR(d.value(r, "NETMALIYET").toDouble(), s.net, 1e-9);
        EXPECT_NEAR(d.value(r, "KDVNETMALIYET").toDouble(), s.kdvNet, 1e-9);
        EXPECT_DOUBLE_EQ(d.value(r, "NETTOPLAM").toDouble(), s.netToplam);
        EXPECT_DOUBLE_EQ(d.value(r, "KDVLINETTOPLAM").toDouble(), s.kdvliToplam);
    }
    const int a = KatalogVeri::satirNo(d, "A");
    EXPECT_DOUBLE_EQ(d.value(a, "Liste_fiat").toDouble(), 100);
    EXPECT_DOUBLE_EQ(d.value(a, "ORAN1").toDouble(), 10);
    EXPECT_DOUBLE_EQ(d.value(a, "ORAN4").toDouble(), 5);
    EXPECT_DOUBLE_EQ(d.value(a, "cep_isk").toDouble(), 10);
    // The special price on B switches off the 5 % line discount that A still shows.
    EXPECT_DOUBLE_EQ(d.value(KatalogVeri::satirNo(d, "B"), "ORAN4").toDouble(), 0);
    // What an order line takes over: base price, pocket discount in force, factors.
    EXPECT_DOUBLE_EQ(d.value(a, "BRUT_FIAT").toDouble(), 100);
    EXPECT_DOUBLE_EQ(d.value(a, "CEP_ORAN").toDouble(), 10);
    EXPECT_NEAR(d.value(a, "GENEL_CARPAN").toDouble(), 0.9, 1e-12);
    // The line factor joins the line discount and the pocket discount: .95 x .90 = .855. The
    // general 10 % is kept apart in GENEL_CARPAN.
    EXPECT_NEAR(d.value(a, "SATIR_CARPAN").toDouble(), 0.855, 1e-12);
    EXPECT_DOUBLE_EQ(d.value(KatalogVeri::satirNo(d, "B"), "BRUT_FIAT").toDouble(), 25);
    EXPECT_EQ(d.value(a, "STOK_ADI").toString(), "DISK");
    EXPECT_EQ(d.value(a, "sepet_kayit").toString(), "P1");
    EXPECT_GT(d.value(a, "INCKEYNO").toInt(), 0);
    for (const char* alan : {"IMG", "uretici_kodu", "kayit_zamani", "marka", "muadil", "muadil_kod", "stok_durum",
                             "stok_durum1", "stok_durum2", "stok_durum3", "TSTOKDURUM", "STOK_BAKIYE", "STOK_BAKIYE1",
                             "STOK_BAKIYE2", "STOK_BAKIYE3", "olcu_br1", "ORAN2", "ORAN3", "ORAN5", "ORAN6", "ORAN7",
                             "raf_kodu", "KAMPANYA", "RENK1", "sp_onay", "sp_not", "OZELFIYAT", "miktar"})
        EXPECT_TRUE(d.hasField(QString::fromLatin1(alan))) << alan;
    // Marked lines A, B, T (m x b: 300, 50, 10). Line discounts: 300 x (1 - .95 x .90) = 43.50,
    // none for B, 10 x (1 - .95 x .60) = 4.30. All discounts: 300 x (1 - .9 x .855) = 69.15,
    // 50 x .10 = 5.00, 10 x (1 - .9 x .57) = 4.87. VAT: 46.17 + 4.50 + 1.026 = 51.696.
    // The unmarked T2 stays out.
    EXPECT_DOUBLE_EQ(t.brut, 360);
    EXPECT_DOUBLE_EQ(t.satirIsk, 47.8);
    EXPECT_DOUBLE_EQ(t.toplamIsk, 79.02);
    EXPECT_DOUBLE_EQ(t.kdv, 51.7);
}

// The scope is the writer and the terminal together. T2 is listed because it was written by P1,
// yet adds nothing to the totals because it is unmarked: 300 + 10 = 310.
TEST_F(Sepet, UserBasketHoldsOnlyTheLinesOfThatUser) {
    Toplamlar t{};
    db::DataSet d = sepetAc("C1", false, "E", "P1", 1, &t);
    EXPECT_EQ(KatalogVeri::kodlar(d), (QStringList{"A", "T", "T2"}));
    EXPECT_DOUBLE_EQ(t.brut, 310);
    EXPECT_DOUBLE_EQ(t.satirIsk, 47.8);
    EXPECT_DOUBLE_EQ(t.toplamIsk, 74.02);
    // VAT of A and T: 46.17 + 1.026 = 47.196, rounded to 47.20.
    EXPECT_DOUBLE_EQ(t.kdv, 47.2);
    // The customer's own scope has an empty representative code and finds only B: 2 x 25 = 50,
    // less the general 10 % = 45, with 4.50 VAT.
    d = sepetAc("C1", false, "H", "", 2, &t);
    EXPECT_EQ(KatalogVeri::kodlar(d), QStringList{"B"});
    EXPECT_DOUBLE_EQ(t.brut, 50);
    EXPECT_DOUBLE_EQ(t.toplamIsk, 5);
    EXPECT_DOUBLE_EQ(t.satirIsk, 0);
    EXPECT_DOUBLE_EQ(t.kdv, 4.5);
    d = sepetAc("C1", false, "E", "P1", 3, &t);  // the same representative at another terminal
    EXPECT_TRUE(d.isEmpty());
    // An empty basket must answer zero totals; t still holds the amounts of the previous call, so
    // these checks also show that they were overwritten.
    EXPECT_DOUBLE_EQ(t.brut, 0);
    EXPECT_DOUBLE_EQ(t.kdv, 0);
}

// The line has no product row to take a price from, but it must still be listed so that the user
// can see it. It comes after T2 although its code sorts before T, and it leaves the gross total at
// 360.
TEST_F(Sepet, LineOfAProductThatIsGoneStaysVisible) {
    v.sepet("C1", "SILINDI", 2, temsilci({}));
    Toplamlar t{};
    const db::DataSet d = sepetAc("C1", true, "E", "P1", 1, &t);
    EXPECT_EQ(KatalogVeri::kodlar(d), (QStringList{"A", "B", "T", "T2", "SILINDI"}));
    EXPECT_DOUBLE_EQ(d.value(KatalogVeri::satirNo(d, "SILINDI"), "NETTOPLAM").toDouble(), 0);
    EXPECT_DOUBLE_EQ(t.brut, 360);
}

TEST_F(Sepet, BasketListAndAddDialogPriceLikeTheProductList) {
    v.kampanya(1, 1, "B", 30, 0);
    // Pocket discounts and special prices belong to a basket line, and the other two sources know
    // nothing of them. Left in place, A would cost 76.95 in the basket against 85.50 in the
    // dialog.
    v.sql("UPDATE tb_sepet SET cep_isk = 0, OZELFIYAT = 0");
    const db::DataSet sepet = sepetAc("C1", true, "E", "P1", 1);
    const db::DataSet liste = v.liste({}, {{"STOKDURUM", " "}});
    // The product list, the add dialog and the basket each answer a net price, and the three must
    // agree for the same customer. The list's price is the reference for the other two.
    for (const char* kod : {"A", "B", "T"}) {
        SCOPED_TRACE(kod);
        const double net = liste.value(KatalogVeri::satirNo(liste, kod), "netmaliyet").toDouble();
        const db::DataSet bilgi =
            v.ac("EXEC ap_StokBilgiGetir :STOK_KODU,:CARIKOD", {{"STOK_KODU", kod}, {"CARIKOD", "C1"}});
        ASSERT_EQ(bilgi.recordCount(), 1);
        EXPECT_NEAR(bilgi.value(0, "NETMALIYET").toDouble(), net, 1e-9);
        EXPECT_NEAR(bilgi.value(0, "KDVNETMALIYET").toDouble(),
                    liste.value(KatalogVeri::satirNo(liste, kod), "KDVNETMALIYET").toDouble(), 1e-9);
        EXPECT_NEAR(sepet.value(KatalogVeri::satirNo(sepet, kod), "NETMALIYET").toDouble(), net, 1e-9);
    }
    // net-price campaign: 30 less the general 10 %
    EXPECT_NEAR(sepet.value(KatalogVeri::satirNo(sepet, "B"), "NETMALIYET").toDouble(), 27, 1e-9);
}

TEST_F(Sepet, ProductInformationForTheAddDialog) {
    const QString call = QStringLiteral("EXEC ap_StokBilgiGetir :STOK_KODU,:CARIKOD");
    db::DataSet d = v.ac(call, {{"STOK_KODU", "A"}, {"CARIKOD", "C1"}});
    ASSERT_EQ(d.recordCount(), 1);
    EXPECT_EQ(d.value(0, "STOK_ADI").toString(), "DISK");
    EXPECT_DOUBLE_EQ(d.value(0, "LISTE_FIAT").toDouble(), 100);
    // 100 x .90 x .95 = 85.50, and with 20 % VAT 102.60. The pocket discount on C1's basket line
    // for A plays no part here.
    EXPECT_DOUBLE_EQ(d.value(0, "NETMALIYET").toDouble(), 85.5);
    EXPECT_DOUBLE_EQ(d.value(0, "KDVNETMALIYET").toDouble(), 102.6);
    EXPECT_DOUBLE_EQ(d.value(0, "KISIT").toDouble(), 15);
    EXPECT_EQ(d.value(0, "UYARI").toString(), "");
    EXPECT_EQ(d.value(0, "STOK_DURUM").toString(), "5YOK");
    EXPECT_EQ(d.value(0, "IMG").toInt(), 0);
    for (const char* alan : {"STOK_DURUM1", "STOK_DURUM2", "TSTOKDURUM", "BR1_PAYDA", "BR2_PAYDA", "OLCU_BR1"})
        EXPECT_TRUE(d.hasField(QString::fromLatin1(alan))) << alan;
    d = v.ac(call, {{"STOK_KODU", "B"}, {"CARIKOD", "C1"}});
    EXPECT_EQ(d.value(0, "UYARI").toString(), "Sadece takım halinde satılır.");
    v.sql("UPDATE tb_stoksabit SET AKTIF = 0 WHERE STOK_KODU = 'T'");
    d = v.ac(call, {{"STOK_KODU", "T"}, {"CARIKOD", "C1"}});
    // An inactive product still answers a row, with a warning in UYARI. A code that does not
    // exist, below, answers no row, so callers have to tell the two cases apart.
    EXPECT_FALSE(d.value(0, "UYARI").toString().isEmpty());
    EXPECT_TRUE(v.ac(call, {{"STOK_KODU", "YOK"}, {"CARIKOD", "C1"}}).isEmpty());
}

// Without TUMU the delete takes P1's lines at terminal 1, the unmarked T2 included, and leaves B.
// The mark matters for totals and moves, not for deleting.
TEST_F(Sepet, DeleteTakesTheScopeOrOneLine) {
    v.ac("EXEC ap_SepetDelete :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU",
         {{"CARIKOD", "C1"}, {"PLASIYERMI", "E"}, {"PLASIYERKODU", "P1"}, {"TERMINALNO", 1}, {"TUMU", false}});
    EXPECT_EQ(satirlar("C1"), QStringList{"B:2.0"});
    EXPECT_EQ(satirlar("C2"), QStringList{"A:2.0"});
    v.sepet("C1", "A", 1, temsilci({}));
    // The scope values fit only B, but TUMU overrides them and P1's new line goes too. The
    // customer is still respected: C2 keeps its line.
    v.ac("EXEC ap_SepetDelete :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU",
         {{"CARIKOD", "C1"}, {"PLASIYERMI", "H"}, {"PLASIYERKODU", ""}, {"TERMINALNO", 2}, {"TUMU", true}});
    EXPECT_TRUE(satirlar("C1").isEmpty());
    EXPECT_EQ(satirlar("C2"), QStringList{"A:2.0"});
    const int key = v.deger("SELECT inckeyno FROM tb_sepet WHERE cari_kodu = 'C2'").toInt();
    // A key that no line has deletes nothing and raises no error.
    v.ac("EXEC ap_SepetDeleteID :KEY", {{"KEY", key + 1000}});
    EXPECT_EQ(satirlar("C2"), QStringList{"A:2.0"});
    v.ac("EXEC ap_SepetDeleteID :KEY", {{"KEY", key}});
    EXPECT_TRUE(satirlar("C2").isEmpty());
}

struct Aktarim : Sepet {
    // Runs on a connection of the user's login, which gives the scope.
    void aktar(const QString& eski, const QString& yeni, const QString& kullanici, bool tumu) {
        // The login is the first part of the application name, as in "P1.t1.v1". The connection is
        // declared before the query, so it outlives the query that runs on it.
        const auto oturum = v.oturum(kullanici + QStringLiteral(".t1.v1"));
        db::Query q(*oturum, QStringLiteral("EXEC ap_SepetCariDegisim :EskiCariKod,:YeniCariKod,:PLASIYERKODU,:TumSepet"));
        q.setParam("EskiCariKod", eski).setParam("YeniCariKod", yeni).setParam("PLASIYERKODU", kullanici);
        q.setParam("TumSepet", tumu);
        // A refused move surfaces here as db::DbError, which RefusedTargetsChangeNothing catches.
        q.open();
    }
};

TEST_F(Aktarim, UserScopeMovesTheUsersMarkedLinesAndMergesProducts) {
    aktar("C1", "C2", "P1", false);
    // A and T were marked and written by P1; T2 is unmarked; B is the customer's.
    EXPECT_EQ(satirlar("C1"), (QStringList{"B:2.0", "T2:4.0"}));
    EXPECT_EQ(satirlar("C2"), (QStringList{"A:5.0", "T:1.0"}));  // A: 2 already there + 3
    // The quantity is added to the row C2 already had; a second row for the product would be
    // wrong.
    EXPECT_EQ(v.deger("SELECT count(*) FROM tb_sepet WHERE cari_kodu = 'C2' AND stok_kodu = 'A'").toInt(), 1);
    // T had no row in C2, so the line moves over with its pocket discount.
    EXPECT_DOUBLE_EQ(v.deger("SELECT cep_isk FROM tb_sepet WHERE cari_kodu = 'C2' AND stok_kodu = 'T'").toDouble(), 40);
}

TEST_F(Aktarim, TwoTargetRowsOfAProductTakeTheQuantityOnce) {
    // The watch list may leave two rows of one product in a basket.
    v.sepet("C2", "A", 1, temsilci({}));
    aktar("C1", "C2", "P1", true);
    // The 3 moved must be added to one of the two rows only: 2 + 1 + 3 = 6. Adding it to each
    // matching row would give 5 + 4 = 9.
    EXPECT_DOUBLE_EQ(v.deger("SELECT sum(miktar) FROM tb_sepet WHERE cari_kodu = 'C2' AND stok_kodu = 'A'").toDouble(),
                     2 + 1 + 3);
    QStringList c2 = satirlar("C2");
    // satirlar orders by product code alone, so the two rows of A could come in either order.
    c2.sort();
    EXPECT_EQ(c2, (QStringList{"A:1.0", "A:5.0", "B:2.0", "T:1.0"}));
}

TEST_F(Aktarim, WholeBasketMovesEveryMarkedLine) {
    // With the whole basket asked for, the customer's own line B moves as well; only the mark
    // still holds a line back.
    aktar("C1", "C2", "P1", true);
    EXPECT_EQ(satirlar("C1"), QStringList{"T2:4.0"});
    EXPECT_EQ(satirlar("C2"), (QStringList{"A:5.0", "B:2.0", "T:1.0"}));
}

TEST_F(Aktarim, RefusedTargetsChangeNothing) {
    // Gives C3 a line of its own, so the refused move out of C3 has something it could wrongly
    // take, and the permitted move at the end has a row of B to merge with.
    v.sepet("C3", "B", 1, temsilci({{"kayit_id", "P2"}, {"plasiyer_kodu", "P2"}}));
    // Taken once before the loop: no case may change anything, so the same state must hold after
    // each of them.
    const QStringList once1 = satirlar("C1"), once2 = satirlar("C2"), once3 = satirlar("C3");
    struct Durum {
        const char* eski;
        const char* yeni;
        const char* kullanici;
        const char* mesaj;
    };
    const Durum durumlar[] = {
        {"C1", "", "P1", "Yeni cari Kod girmelisiniz."},
        {"C1", "C1", "P1", "Yeni cari Kod girmelisiniz."},
        {"C1", "YOK", "P1", "Cari bulunamadı: YOK"},
        {"C1", "C3", "P1", "Cari C3 başka bir plasiyere bağlı, sepet aktarılamaz."},
        // the basket of another representative's customer is not his to move
        {"C3", "C1", "P1", "Cari C3 başka bir plasiyere bağlı, sepet aktarılamaz."},
        // a customer user (his login code is his customer code) moves nothing
        {"C1", "C2", "C1", "Sepeti başka bir cariye yalnızca plasiyer aktarabilir."},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.eski) + " -> " + d.yeni);
        try {
            aktar(QString::fromLatin1(d.eski), QString::fromUtf8(d.yeni), QString::fromLatin1(d.kullanici), true);
            // Reached only when the move was not refused. ADD_FAILURE records the failure and lets
            // the remaining cases run.
            ADD_FAILURE() << "aktarıldı";
        } catch (const db::DbError& e) {
            // The messages hold Turkish letters in a UTF-8 source, so reading them as Latin-1
            // would garble the expected text.
            EXPECT_EQ(e.message(), QString::fromUtf8(d.mesaj));
        }
        EXPECT_EQ(satirlar("C1"), once1);
        EXPECT_EQ(satirlar("C2"), once2);
        EXPECT_EQ(satirlar("C3"), once3);
    }
    // A sales-support user without a representative code of his own may move to any customer.
    aktar("C1", "C3", "DESTEK", true);
    // B is the 2 moved plus the 1 already there. The unmarked T2 stays with C1 here too.
    EXPECT_EQ(satirlar("C3"), (QStringList{"A:3.0", "B:3.0", "T:1.0"}));
}

// Only what is still to be delivered counts, from two sources: ERP order lines and the program's
// own orders not yet transferred. Each excluded row has a quantity that would push the sum past
// the expected 8 if it were counted.
TEST(BekleyenSiparis, OpenQuantityOfEarlierOrders) {
    KatalogVeri v;
    v.cari("C1", "");
    v.cari("C2", "");
    v.urun("A", "DISK", "", "TRW", 1);
    const auto baslik = [&](const char* fis, const char* cari, const char* update) {
        v.ekle("TBLSIPAMAS", {{"FTIRSIP", "6"}, {"FATIRS_NO", fis}, {"CARI_KODU", cari}, {"TARIH", "2026-01-05"},
                              {"UPDATE_KODU", update}});
    };
    // The open part of a line is mik less teslim: 10 ordered and 4 delivered leave 6. The customer
    // code is stored on the line as well as in the header.
    const auto satir = [&](const char* fis, const char* cari, double mik, double teslim, const char* htur) {
        v.ekle("TBLSIPATRA", {{"STOK_KODU", "A"}, {"FISNO", fis}, {"STHAR_GCKOD", "C"}, {"STHAR_TARIH", "2026-01-05"},
                              {"STHAR_ACIKLAMA", cari}, {"STHAR_FTIRSIP", "6"}, {"STHAR_GCMIK", mik},
                              {"FIRMA_DOVTUT", teslim}, {"STHAR_HTUR", htur}});
    };
    baslik("S1", "C1", "");
    satir("S1", "C1", 10, 4, "H");  // 6 open
    satir("S1", "C1", 5, 0, "K");   // closed line
    baslik("S2", "C1", "");
    satir("S2", "C1", 7, 0, "H");   // balance cancelled by the customer, waiting to be closed
    v.ekle("tb_siparisbakiyeislem", {{"cari_kod", "C1"}, {"islem_tarih", "2026-01-06"}, {"stok_kodu", "A"},
                                      {"siparis_no", "S2"}, {"kalan_miktar", 7}, {"islem", "IPTAL"}});
    baslik("S3", "C1", "Y");
    satir("S3", "C1", 9, 0, "H");   // header closed in the ERP
    baslik("S4", "C2", "");
    satir("S4", "C2", 8, 0, "H");   // another customer
    // Writes a header and a single detail line under the same number; durum decides whether the
    // order counts.
    const auto siparis = [&](int no, const char* durum, double mik) {
        v.ekle("tb_siparis", {{"siparis_no", no}, {"cari_kodu", "C1"}, {"onaylanmis", durum}});
        v.ekle("tb_siparisdetay", {{"siparis_no", no}, {"stok_kodu", "A"}, {"miktar", mik}, {"cari_kodu", "C1"}});
    };
    siparis(1, "H", 2);   // waiting for transfer
    // Counting this one here too would count a transferred order twice.
    siparis(2, "E", 5);   // transferred: counted by its ERP order
    siparis(3, "S", 11);  // deleted
    const QString call = QStringLiteral("EXEC ap_BekleyenSiparisMiktar :STOKKODU,:CARIKODU");
    // 6 open on S1 and 2 waiting for transfer make 8. The 8 expected for C2 on the next line is a
    // different sum: the whole of S4.
    EXPECT_DOUBLE_EQ(v.ac(call, {{"STOKKODU", "A"}, {"CARIKODU", "C1"}}).value(0, 0).toDouble(), 8);
    EXPECT_DOUBLE_EQ(v.ac(call, {{"STOKKODU", "A"}, {"CARIKODU", "C2"}}).value(0, 0).toDouble(), 8);
    EXPECT_DOUBLE_EQ(v.ac(call, {{"STOKKODU", "B"}, {"CARIKODU", "C1"}}).value(0, 0).toDouble(), 0);
}

}  // namespace
