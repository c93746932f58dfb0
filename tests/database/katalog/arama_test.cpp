// Quick search and criteria of the product list (ap_Liste, ap_ListeNew).
#include "KatalogVeri.h"

#include <gtest/gtest.h>

namespace {

// Feeds search texts and filter values to the two list procedures and compares the product codes
// that come back with expected lists written by hand. The fixture lays down five products, one
// customer and two spelling corrections, and gtest builds it anew for each test, so rows added or
// updated in one test never reach another. A test changes the tables through v first and then
// lists. kodlar turns a result into its codes, and satirNo finds the row of one code when a single
// column matters. The tables of cases run in loops that label each case, so a failure names its
// text or index.
struct Arama : ::testing::Test {
    KatalogVeri v;
    void SetUp() override {
        v.kosul("K1", "", {0, 0, 0, 0, 0, 0, 0});
        v.cari("C1", "K1");
        v.urun("OC-90", "YAĞ FİLTRESİ", "0 986 452 041", "BOSCH", 100);
        v.urun("FL 100%_X", "HAVA FİLTRESİ 'ÖZEL'", "AB-77", "MANN", 50);
        v.urun("FL100AX", "IŞIK AMPULÜ", "CD", "MANN", 10);
        v.urun("BR-1", "FREN BALATASI ÖN", "BL 1", "TRW", 80);
        v.urun("AA-5", "BR-1 İÇİN TAKOZ", "ZZ 9", "TRW", 5);
        v.ekle("tb_robot", {{"d_kelime", "FILTRESI"}, {"y_kelime", "FLTRESI,FILITRESI"}});
        v.ekle("tb_robot", {{"d_kelime", "BALATA"}, {"y_kelime", "BALATTA BALTA"}});
    }
};

TEST_F(Arama, TextMatchesCodesAndNamesWhateverTheCaseAndTurkishLetters) {
    struct Durum {
        const char* metin;
        QStringList beklenen;  // in result order
    };
    // The expected lists hold their order too: by code, where the blank in "FL 100%_X" sorts
    // before the digit in "FL100AX", except that an exact code leads. FL100AX is also the trap for
    // wildcards: if % and _ acted as in LIKE, "100%_" would find it as well, with _ standing for
    // the A. AA-5 carries BR-1 in its name and sorts before it, so the last case fails if the
    // exact code loses its lead.
    const Durum durumlar[] = {
        {"filtresi", {"FL 100%_X", "OC-90"}},
        {"FİLTRESİ", {"FL 100%_X", "OC-90"}},
        {"Filtresi", {"FL 100%_X", "OC-90"}},
        {"YAG", {"OC-90"}},
        {"yağ filtresi", {"OC-90"}},
        {"ışık", {"FL100AX"}},
        {"ISIK", {"FL100AX"}},
        {"işik", {"FL100AX"}},
        {"FLTRESI", {"FL 100%_X", "OC-90"}},           // misspelt, corrected by tb_robot
        {"hava filitresi", {"FL 100%_X"}},
        {"balatta ön", {"BR-1"}},                       // corrected word and a two-letter word
        {"452 041", {"OC-90"}},                         // parts of the manufacturer code
        {"0986452041", {"OC-90"}},                      // typed without its separators
        {"0986-452-041", {"OC-90"}},
        {"AB-77", {"FL 100%_X"}},                       // manufacturer code in full
        {"oc-9", {"OC-90"}},                            // part of a product code
        {"100%", {"FL 100%_X"}},                        // % is an ordinary character
        {"100%_", {"FL 100%_X"}},
        {"%", {}},                                      // no wildcard: no code begins with it
        {"_", {}},
        {"FL 1", {"FL 100%_X", "FL100AX"}},             // begins the code; or without the blank
        {"cd", {"FL100AX"}},                            // the manufacturer code begins with it
        {"ö", {}},                                      // a one-letter word must stand alone
        {"ampulü ı", {}},
        {"'ÖZEL'", {"FL 100%_X"}},                      // quotes too
        {"\"", {}},
        {"ZZZ", {}},
        {"BR-1", {"BR-1", "AA-5"}},                     // the exact code comes first
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.metin);
        EXPECT_EQ(KatalogVeri::kodlar(v.liste(QString::fromUtf8(d.metin))), d.beklenen);
    }
}

// A word of the text matches a brand only as a whole word or the beginning of
// one: "fren" is no word of the supplier DORFREN. Codes match as before.
TEST_F(Arama, WordsMatchBrandNamesOnlyAtTheBeginningOfAWord) {
    // The three products differ in where FREN stands. In DORFREN it is buried in a word, in
    // DOR-FREN the hyphen makes it a word of its own, and in KFREN-3 it lies inside the code,
    // where a match in the middle counts. So "fren" must leave out DF-1 alone of the three.
    v.urun("DF-1", "DİSK", "Q1", "DORFREN", 60);
    v.urun("DF-2", "KAMPANA", "Q2", "DOR-FREN", 60);
    v.urun("KFREN-3", "PABUÇ", "Q3", "TRW", 60);
    const struct {
        const char* metin;
        QStringList beklenen;
    } durumlar[] = {
        {"fren", {"BR-1", "DF-2", "KFREN-3"}},  // a name word, a brand word, inside a code
        {"dor", {"DF-1", "DF-2"}},              // a brand begins with it
        {"dorfren", {"DF-1"}},
        {"orfre", {}},
        {"disk dorf", {"DF-1"}},
        {"balatası trw", {"BR-1"}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.metin);
        QStringList kodlar = KatalogVeri::kodlar(v.liste(QString::fromUtf8(d.metin)));
        // Sorted before comparing, so this test says nothing about the order of the results.
        kodlar.sort();
        EXPECT_EQ(kodlar, d.beklenen);
    }
}

TEST_F(Arama, OverLongCriteriaAreRefusedWithTheProgramsMessage) {
    // 102400 characters, far above the 200 that the message allows.
    const QString uzun(100 * 1024, QLatin1Char('0'));
    for (const char* ad : {"METIN", "ANAGRUP", "MARKA", "GRUPKODU"}) {
        SCOPED_TRACE(ad);
        try {
            // Calls the procedure directly and binds just the customer and the criterion under
            // test, so the refusal can come from no other value.
            v.ac(QStringLiteral("EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,"
                                ":ARACMODEL,:MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER,:GRUPKODU"),
                 {{"CARIKOD", "C1"}, {ad, uzun}});
            // Reached when the call returns a list. Without it, a missing refusal would pass
            // unnoticed.
            ADD_FAILURE() << "listelendi";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Arama kriteri çok uzun. En fazla 200 karakter yazabilirsiniz."));
        }
    }
}

TEST_F(Arama, SearchSyntaxInTheTextIsOrdinaryText) {
    // The name and the code are made of pieces that a full-text query would read as operators,
    // quotes or wildcards. Each text in the first loop occurs literally in this product and must
    // find it alone.
    v.urun("Q\"1\"", "CONTA NOT NEAR(5) 2*3 ^X", "", "TRW", 1);
    for (const char* m : {"\"1\"", "NOT", "near(5)", "2*3", "^x", "Q\"1"}) {
        SCOPED_TRACE(m);
        EXPECT_EQ(KatalogVeri::kodlar(v.liste(QString::fromUtf8(m))), QStringList{"Q\"1\""});
    }
    // Texts that would find something if they were read as syntax. "conta OR balata" would return
    // this product and BR-1, but as three plain words it needs all of them in one product. "*3*"
    // finds nothing, because the name holds 2*3 with no star after the 3.
    for (const char* m : {"AND OR NOT", "\"\"\"", "\\", "*3*", "conta OR balata"}) {
        SCOPED_TRACE(m);
        EXPECT_TRUE(v.liste(QString::fromUtf8(m)).isEmpty());
    }
}

TEST_F(Arama, LongTextIsSearchedAsWords) {
    QString uzun;
    while (uzun.size() < 200) uzun += QStringLiteral("FILTRESI ");
    // The loop stops at 23 repeats of nine characters, 207 in all, which is over the limit.
    // Cutting to 200 leaves 22 whole words and the rest "FI", which still begins a word in both
    // filter names, so both products stay in the result.
    uzun.truncate(200);
    EXPECT_EQ(KatalogVeri::kodlar(v.liste(uzun)), (QStringList{"FL 100%_X", "OC-90"}));
    // Exactly 200 characters is still accepted: the result is an empty list, not the error for
    // long criteria.
    EXPECT_TRUE(v.liste(QString(200, QLatin1Char('A'))).isEmpty());
    EXPECT_TRUE(v.liste(QString(200, QLatin1Char('\''))).isEmpty());
}

TEST_F(Arama, CriteriaNarrowTheListTogether) {
    v.sql("UPDATE tb_stoksabit SET YENI = 1 WHERE STOK_KODU = 'FL100AX'");
    // KOD_1 is the main group and KOD_2 the subgroup below it. ANAGRUP is given as "03%" and finds
    // KOD_1 '03', while ALTGRUP1 takes the full code '0307'.
    v.sql("UPDATE tb_stoksabit SET KOD_1 = '03', KOD_2 = '0307' WHERE STOK_KODU IN ('OC-90', 'FL 100%_X')");
    v.sql("UPDATE tb_stoksabit SET KOD_1 = '04', KOD_2 = '0401' WHERE STOK_KODU = 'BR-1'");
    v.ekle("tb_stokarac", {{"STOK_KODU", "BR-1"}, {"ARAC_MARKA", "FIAT"}, {"ARAC_MODEL", "DOBLO"}});
    v.ekle("tb_stokarac", {{"STOK_KODU", "AA-5"}, {"ARAC_MARKA", "FIAT"}, {"ARAC_MODEL", "EGEA"}});
    v.kampanya(1, 2, "AA-5", 0, 10);
    // Must not count for KMP: with that criterion the list holds AA-5 from the running campaign
    // and not OC-90.
    v.kampanya(2, 2, "OC-90", 0, 10, false);  // ended yesterday
    struct Durum {
        KatalogVeri::Degerler kriter;
        QString metin;
        QStringList beklenen;
    };
    // The criteria are joined by AND. YENI with brand TRW is therefore empty, since the one
    // product marked new is from MANN. A blank STOKDURUM narrows nothing and brings back all five
    // products.
    const Durum durumlar[] = {
        {{{"MARKA", "MANN"}}, {}, {"FL 100%_X", "FL100AX"}},
        {{{"MARKA", "MANN"}}, "hava", {"FL 100%_X"}},
        {{{"ANAGRUP", "03%"}}, {}, {"FL 100%_X", "OC-90"}},
        {{{"ANAGRUP", "03%"}, {"ALTGRUP1", "0307"}}, "yag", {"OC-90"}},
        {{{"ALTGRUP1", "0401"}}, {}, {"BR-1"}},
        {{{"ARACMARKA", "FIAT"}}, {}, {"AA-5", "BR-1"}},
        {{{"ARACMARKA", "FIAT"}, {"ARACMODEL", "EGEA"}}, {}, {"AA-5"}},
        {{{"KMP", true}}, {}, {"AA-5"}},
        {{{"YENI", true}}, {}, {"FL100AX"}},
        {{{"YENI", true}, {"MARKA", "TRW"}}, {}, {}},
        {{{"STOKDURUM", " "}}, {}, {"AA-5", "BR-1", "FL 100%_X", "FL100AX", "OC-90"}},
    };
    for (const Durum& d : durumlar) {
        // The index comes from the address of d within the array, so d has to stay a reference; a
        // copy would give a meaningless number.
        SCOPED_TRACE((d.metin + QLatin1Char('|') + QString::number(&d - durumlar)).toStdString());
        EXPECT_EQ(KatalogVeri::kodlar(v.liste(d.metin, d.kriter)), d.beklenen);
    }
}

// The group code ("E": the opportunity products) narrows the list with every
// other criterion, in both views.
TEST_F(Arama, GroupCodeListsTheGroupsProductsWithTheOtherCriteria) {
    v.sql("UPDATE tb_stoksabit SET GRUP_KODU = 'E' WHERE STOK_KODU IN ('OC-90', 'BR-1', 'AA-5')");
    v.sql("UPDATE tb_stoksabit SET GRUP_KODU = 'X' WHERE STOK_KODU = 'FL100AX'");
    // In group E but passive, so it shows up only in the case with ISPLASIYER. Its name also holds
    // FREN, yet "fren" within group E must return BR-1 alone.
    v.urun("P-9", "PASİF FREN DİSKİ", "", "TRW", 5, 20, {{"GRUP_KODU", "E"}, {"AKTIF", 0}});
    v.kampanya(1, 2, "AA-5", 0, 10);
    struct Durum {
        KatalogVeri::Degerler kriter;
        QString metin;
        QStringList beklenen;
    };
    // Blanks around the group code are ignored, but its case is not: " E " finds the group and "e"
    // finds nothing. The value with quotes and OR is compared as one code, which no product has.
    const Durum durumlar[] = {
        {{{"GRUPKODU", "E"}}, {}, {"AA-5", "BR-1", "OC-90"}},
        {{{"GRUPKODU", " E "}}, {}, {"AA-5", "BR-1", "OC-90"}},
        {{{"GRUPKODU", "E"}, {"MARKA", "TRW"}}, {}, {"AA-5", "BR-1"}},
        {{{"GRUPKODU", "E"}}, "fren", {"BR-1"}},
        {{{"GRUPKODU", "E"}}, "filtresi", {"OC-90"}},
        {{{"GRUPKODU", "E"}}, "BR-1", {"BR-1", "AA-5"}},
        {{{"GRUPKODU", "E"}, {"KMP", true}}, {}, {"AA-5"}},
        {{{"GRUPKODU", "E"}, {"ISPLASIYER", true}}, {}, {"AA-5", "BR-1", "OC-90", "P-9"}},
        {{{"GRUPKODU", "E"}, {"YENI", true}}, {}, {}},
        {{{"GRUPKODU", "X"}}, {}, {"FL100AX"}},
        {{{"GRUPKODU", "X"}}, "balata", {}},
        {{{"GRUPKODU", "e"}}, {}, {}},
        {{{"GRUPKODU", "Z"}}, {}, {}},
        {{{"GRUPKODU", "E' OR '1'='1"}}, {}, {}},
    };
    for (const char* prosedur : {"ap_Liste", "ap_ListeNew"}) {
        for (const Durum& d : durumlar) {
            SCOPED_TRACE((QString::fromLatin1(prosedur) + QLatin1Char('|') + d.metin + QLatin1Char('|') +
                          QString::number(&d - durumlar)).toStdString());
            EXPECT_EQ(KatalogVeri::kodlar(v.liste(d.metin, d.kriter, QString::fromLatin1(prosedur))), d.beklenen);
        }
    }
    // A large group is cut at 100 rows like any list, the first in catalogue order.
    for (int i = 0; i < 105; ++i)
        v.urun(QStringLiteral("G%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("BUJİ"), {}, "TRW", 1, 20,
               {{"GRUP_KODU", "L"}});
    // The codes run from G000 to G104, padded to three digits so that text order equals number
    // order. Of the 105 products the last five, G100 to G104, fall away.
    const QStringList buyuk = KatalogVeri::kodlar(v.liste({}, {{"GRUPKODU", "L"}}));
    ASSERT_EQ(buyuk.size(), 100);
    EXPECT_EQ(buyuk.first(), "G000");
    EXPECT_EQ(buyuk.last(), "G099");
}

// Without a group code (left out, empty or NULL) every list is the one the
// fourteen-parameter call gives, column for column.
TEST_F(Arama, WithoutAGroupCodeTheListIsUnchanged) {
    // Gives an empty group code something to spoil: if it were taken as a filter, OC-90 with its
    // 'E' would drop out of the "filtresi" list.
    v.sql("UPDATE tb_stoksabit SET GRUP_KODU = 'E' WHERE STOK_KODU IN ('OC-90', 'BR-1')");
    v.sql("UPDATE tb_stoksabit SET MUADILID = 7 WHERE STOK_KODU IN ('OC-90', 'FL 100%_X')");
    const struct {
        KatalogVeri::Degerler kriter;
        QString metin;
    } durumlar[] = {
        {{}, "filtresi"}, {{}, "BR-1"}, {{{"MARKA", "TRW"}}, {}}, {{{"STOKDURUM", " "}}, {}},
        {{{"MUADIL", "7"}}, {}}, {{{"ISPLASIYER", true}, {"STOKDURUM", " "}}, {}},
    };
    for (const char* prosedur : {"ap_Liste", "ap_ListeNew"}) {
        for (const auto& d : durumlar) {
            SCOPED_TRACE((QString::fromLatin1(prosedur) + QLatin1Char('|') + QString::number(&d - durumlar)).toStdString());
            const db::DataSet eski = v.liste(d.metin, d.kriter, QString::fromLatin1(prosedur));
            // Two empty lists would be equal without proving anything, so each case has to return
            // rows before it serves as the reference.
            ASSERT_FALSE(eski.isEmpty());
            for (const QVariant& grup : {QVariant(QString()), QVariant()}) {
                // A fresh copy for each value, so that the second pass does not carry the GRUPKODU
                // of the first.
                KatalogVeri::Degerler k = d.kriter;
                k.emplace_back("GRUPKODU", grup);
                const db::DataSet yeni = v.liste(d.metin, k, QString::fromLatin1(prosedur));
                // The cells below are read by row and column number of the reference. A different
                // shape has to end the test here, before those numbers are used on the other set.
                ASSERT_EQ(yeni.fieldNames(), eski.fieldNames());
                ASSERT_EQ(yeni.recordCount(), eski.recordCount());
                for (int r = 0; r < eski.recordCount(); ++r)
                    for (int f = 0; f < eski.fieldCount(); ++f)
                        EXPECT_EQ(yeni.value(r, f), eski.value(r, f)) << eski.fieldName(f).toStdString() << " row " << r;
            }
        }
    }
}

TEST_F(Arama, PassiveProductsAreForRepresentativesOnly) {
    v.sql("UPDATE tb_stoksabit SET AKTIF = 0 WHERE STOK_KODU = 'OC-90'");
    // Both calls send the same text; the flag ISPLASIYER alone brings the passive product back.
    EXPECT_EQ(KatalogVeri::kodlar(v.liste("filtresi")), QStringList{"FL 100%_X"});
    EXPECT_EQ(KatalogVeri::kodlar(v.liste("filtresi", {{"ISPLASIYER", true}})), (QStringList{"FL 100%_X", "OC-90"}));
}

TEST_F(Arama, EquivalentsGroupListsItsMembersAndFlagsStock) {
    v.sql("UPDATE tb_stoksabit SET MUADILID = 7 WHERE STOK_KODU IN ('OC-90', 'FL 100%_X', 'FL100AX')");
    v.sql("UPDATE tb_stoksabit SET MUADILID = 8 WHERE STOK_KODU = 'BR-1'");  // alone in its group
    // FL100AX gets stock while the other two members of group 7 get none here, which lets the
    // flags below differ within one group.
    v.bakiye("FL100AX", 0, 0, 0, 3);  // stock in the fourth warehouse only
    const db::DataSet grup = v.liste({}, {{"MUADIL", "7"}});
    EXPECT_EQ(KatalogVeri::kodlar(grup), (QStringList{"FL 100%_X", "FL100AX", "OC-90"}));
    const db::DataSet d = v.liste({}, {{"STOKDURUM", " "}});
    // An equivalent in stock: 1; equivalents but none in stock: 2; none: 0.
    EXPECT_EQ(d.value(KatalogVeri::satirNo(d, "OC-90"), "muadil").toInt(), 1);
    // FL100AX is the member with stock and still reads 2, because the flag looks at the other
    // members and not at the product itself. OC-90 reads 1 thanks to FL100AX.
    EXPECT_EQ(d.value(KatalogVeri::satirNo(d, "FL100AX"), "muadil").toInt(), 2);
    // Being alone in group 8 counts the same as having no group, as AA-5 shows on the next line.
    EXPECT_EQ(d.value(KatalogVeri::satirNo(d, "BR-1"), "muadil").toInt(), 0);
    EXPECT_EQ(d.value(KatalogVeri::satirNo(d, "AA-5"), "muadil").toInt(), 0);
    // The column hands back the group number, the same value that the MUADIL criterion takes.
    EXPECT_EQ(d.value(KatalogVeri::satirNo(d, "OC-90"), "muadil_kod").toInt(), 7);
}

TEST_F(Arama, ComplementaryMemberListIsReadAsQuotedCodes) {
    // An apostrophe in the code itself, which the criterion has to write doubled: 'Q''1' stands
    // for Q'1.
    v.urun("Q'1", "KELEPÇE", "", "TRW", 1);
    v.ekle("tb_tamamlayici_urun", {{"tamamlayici_id", 1}, {"aciklama", "Fren seti"}});
    v.ekle("tb_tamamlayici_urundetay", {{"tamamlayici_id", 1}, {"stok_kodu", "BR-1"}});
    v.ekle("tb_tamamlayici_urundetay", {{"tamamlayici_id", 1}, {"stok_kodu", "Q'1"}});
    EXPECT_EQ(KatalogVeri::kodlar(v.liste({}, {{"TAMAMLAYICI", " ('BR-1','Q''1')"}})), (QStringList{"BR-1", "Q'1"}));
    // A quoted code is a whole code, not a pattern and not SQL.
    EXPECT_EQ(KatalogVeri::kodlar(v.liste({}, {{"TAMAMLAYICI", " ('BR-%','AA-5'') OR (''1''=''1')"}})),
              QStringList{});
    // A literal closed by a single quote finds its product. In the call above, the doubled quotes
    // after AA-5 keep the literal open up to the last quote, which makes one long code that no
    // product has.
    EXPECT_EQ(KatalogVeri::kodlar(v.liste({}, {{"TAMAMLAYICI", " ('AA-5')"}})), QStringList{"AA-5"});
    const db::DataSet d = v.liste("BR-1");
    // The text lists both products, BR-1 by its code and AA-5 by its name, but only BR-1 belongs
    // to a complementary set.
    EXPECT_EQ(d.value(KatalogVeri::satirNo(d, "BR-1"), "tamamlayici").toInt(), 1);
    EXPECT_EQ(d.value(KatalogVeri::satirNo(d, "AA-5"), "tamamlayici").toInt(), 0);
}

TEST_F(Arama, ListIsLimitedAndExactCodeIsNeverCutOff) {
    for (int i = 0; i < 130; ++i)
        v.urun(QStringLiteral("X%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("SIKI CIVATA"), {}, "TRW", 1);
    // With the 130 screws above, 131 products now hold the word, and this one comes last in code
    // order.
    v.urun("Z-CIVATA", "CIVATA", "", "TRW", 1);
    const db::DataSet d = v.liste("civata");
    EXPECT_EQ(d.recordCount(), 100);
    const db::DataSet tam = v.liste("Z-CIVATA");
    // The typed code has to come first although all the X codes sort before it. value(0) gives an
    // empty string for an empty list, so a missing row fails the comparison instead of crashing.
    EXPECT_EQ(KatalogVeri::kodlar(tam).value(0), "Z-CIVATA");
}

TEST_F(Arama, CatalogueViewHasTheSameRowsWithPictures) {
    // The escape \xd8 ends before the j, which is no hexadecimal digit, so the text after it stays
    // as written.
    v.ekle("TBLEVRAK", {{"KOD", "OC-90"}, {"DOSYAADI", "oc90.jpg"}, {"BILGI", QByteArray("\xff\xd8jpeg")}});
    const db::DataSet liste = v.liste("filtresi");
    const db::DataSet katalog = v.liste("filtresi", {}, "ap_ListeNew");
    // The picture must neither add nor drop rows, and the order stays the same.
    EXPECT_EQ(KatalogVeri::kodlar(katalog), KatalogVeri::kodlar(liste));
    const int oc = KatalogVeri::satirNo(katalog, "OC-90");
    EXPECT_EQ(katalog.value(oc, "STOK_IMG").toByteArray(), QByteArray("\xff\xd8jpeg"));
    EXPECT_EQ(katalog.value(oc, "IMG").toString(), "1");
    // A product without a document keeps its row and gets NULL for the picture.
    EXPECT_TRUE(katalog.value(KatalogVeri::satirNo(katalog, "FL 100%_X"), "STOK_IMG").isNull());
    // The plain list leaves the picture out even for the product that has one.
    EXPECT_TRUE(liste.value(KatalogVeri::satirNo(liste, "OC-90"), "STOK_IMG").isNull());
}

TEST_F(Arama, ProductsAreFoundAfterTheirCodeOrNameChanges) {
    // Plain SQL on the product table, with no call to refresh the search, so the searchable forms
    // have to follow the table by themselves. The new manufacturer code must also be found without
    // its dashes, as "1234".
    v.sql("UPDATE tb_stoksabit SET STOK_ADI = 'MOTOR YAĞ POMPASI', URETICI_KODU = '1-2-3-4' WHERE STOK_KODU = 'BR-1'");
    EXPECT_EQ(KatalogVeri::kodlar(v.liste("pompa")), QStringList{"BR-1"});
    EXPECT_EQ(KatalogVeri::kodlar(v.liste("1234")), QStringList{"BR-1"});
    // The word of the old name must be gone as well, not just the new one added.
    EXPECT_TRUE(v.liste("balata").isEmpty());
    // After the delete, neither the name nor the manufacturer code may still lead to the product.
    v.sql("DELETE FROM tb_stoksabit WHERE STOK_KODU = 'BR-1'");
    EXPECT_TRUE(v.liste("pompa").isEmpty());
    EXPECT_TRUE(v.liste("1234").isEmpty());
}

}  // namespace
