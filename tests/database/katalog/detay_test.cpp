// Choice lists of the search strip and the product-detail procedures.
#include "KatalogVeri.h"

#include <gtest/gtest.h>

namespace {

// Fills small tables, reads them back through the EXEC procedures and compares rows, order and
// error messages. The choice lists use a data set of their own, while the notes and movements
// share the Detay fixture. Its movements are dated relative to the current year, and each document
// number is built from the quantity, so a list of FISNO values shows which rows came back. The
// movement tests open sessions under different logins, since the result depends on who asks as
// well as on the parameters.
TEST(SecimListeleri, BrandsVehiclesAndCategories) {
    KatalogVeri v;
    for (const char* m : {"TRW", "BOSCH", "MANN"}) v.ekle("tb_marka", {{"MARKA", m}});
    v.urun("A1", "X", "", "TRW", 1);
    v.urun("A2", "X", "", "BOSCH", 1);  // MANN has no product
    EXPECT_EQ(KatalogVeri::kodlar(v.ac("EXEC ap_Marka"), "MARKA"), (QStringList{"BOSCH", "TRW"}));

    // Only the first entry names std::pair; the compiler takes the element type from it and builds
    // the others to match. FIAT comes twice, so the brand list has to merge the two.
    for (const auto& [marka, model] : {std::pair{"FIAT", "EGEA"}, {"FIAT", "DOBLO"}, {"OPEL", "ASTRA"}})
        v.ekle("tb_aracmodel", {{"ARAC_MARKA", marka}, {"ARAC_MODEL", model}});
    const db::DataSet markalar = v.ac("EXEC ap_AracMarka");
    // The column is taken by position, so the test does not depend on its name.
    EXPECT_EQ(KatalogVeri::kodlar(markalar, markalar.fieldName(0)), (QStringList{"FIAT", "OPEL"}));
    const db::DataSet modeller = v.ac("EXEC ap_AracModel :MARKA", {{"MARKA", "FIAT"}});
    EXPECT_EQ(KatalogVeri::kodlar(modeller, modeller.fieldName(0)), (QStringList{"DOBLO", "EGEA"}));
    // An unknown brand gives an empty list, not an error.
    EXPECT_TRUE(v.ac("EXEC ap_AracModel :MARKA", {{"MARKA", "YOK"}}).isEmpty());

    // Entered before 03, so the order expected below has to come from the code and not from the
    // order of entry.
    v.ekle("tb_kategori", {{"KOD", "04"}, {"ACIKLAMA", "FREN"}});
    v.ekle("tb_kategori", {{"KOD", "03"}, {"ACIKLAMA", "FİLTRE"}});
    v.ekle("tb_kategori", {{"KOD", "0307"}, {"ACIKLAMA", "YAĞ FİLTRESİ"}, {"UST_KOD", "03"}});
    v.ekle("tb_kategori", {{"KOD", "0301"}, {"ACIKLAMA", "HAVA FİLTRESİ"}, {"UST_KOD", "03"}});
    v.ekle("tb_kategori", {{"KOD", "0401"}, {"ACIKLAMA", "BALATA"}, {"UST_KOD", "04"}});
    const db::DataSet ana = v.ac("EXEC ap_AnaKategori");
    // The first item stands for every category and gives an empty criterion.
    EXPECT_EQ(KatalogVeri::kodlar(ana, ana.fieldName(0)), (QStringList{"", "03", "04"}));
    EXPECT_EQ(ana.value(1, 1).toString(), "FİLTRE");
    // The main group is passed with a trailing %, the same form that the ANAGRUP criterion of the
    // product list takes.
    const db::DataSet alt = v.ac("EXEC ap_AltKategori :KOD", {{"KOD", "03%"}});
    EXPECT_EQ(KatalogVeri::kodlar(alt, alt.fieldName(0)), (QStringList{"0301", "0307"}));
    // Row 1 is already the second subgroup, because this list has no empty first item as the main
    // categories do.
    EXPECT_EQ(alt.value(1, 1).toString(), "YAĞ FİLTRESİ");
}

struct Detay : ::testing::Test {
    KatalogVeri v;
    // Read once per test, so the movement dates and the FIRMA names of the year always agree.
    const int yil = QDate::currentDate().year();
    void SetUp() override {
        v.cari("C1", "", "P1");
        v.cari("C2", "", "P2");
        v.urun("A1", "DISK", "", "TRW", 1, 20,
               {{"TEDARIKCI_STOK", 1}, {"TEDARIKCI_ACIKLAMA", "Fabrikada 40 adet"}, {"OLCU_BR1", "ADET"}});
        // Has supplier stock but no note of its own, which calls for the standard sentence.
        v.urun("A2", "KAMPANA", "", "TRW", 1, 20, {{"TEDARIKCI_STOK", 1}});
        v.urun("A3", "TAKOZ", "", "TRW", 1);
        // The 25 is the quantity on its way, which the supplier note shows to representatives.
        v.bakiye("A1", 0, 0, 0, 0, 25);
        v.ekle("TBLSTOKBIL", {{"STOK_KODU", "A1"}, {"BILGI", "Sadece ön aks"}});
        // A note made of blanks counts as no note.
        v.ekle("TBLSTOKBIL", {{"STOK_KODU", "A2"}, {"BILGI", "  "}});
        // The procedures receive the year as this SIRKET name, for example FIRMA followed by the
        // year, and not as a number.
        v.ekle("TB_STOKTABLO", {{"SIRKET", QStringLiteral("FIRMA%1").arg(yil)}, {"YIL", yil}});
        v.ekle("TB_STOKTABLO", {{"SIRKET", QStringLiteral("FIRMA%1").arg(yil - 1)}, {"YIL", yil - 1}});
        // The arguments are product, date, direction (C for out, G for in), customer, quantity and
        // branch. Keep the quantities distinct: they also become the document numbers that the
        // tests look for.
        hareket("A1", QStringLiteral("%1-02-01").arg(yil), "C", "C1", 2, 0);
        hareket("A1", QStringLiteral("%1-03-01").arg(yil), "C", "C1", 3, 0);
        hareket("A1", QStringLiteral("%1-03-05").arg(yil), "C", "C2", 4, 0);
        hareket("A1", QStringLiteral("%1-01-10").arg(yil), "G", "SATICI", 50, 0);
        hareket("A1", QStringLiteral("%1-12-30").arg(yil - 1), "C", "C1", 9, 0);
        hareket("A1", QStringLiteral("%1-04-01").arg(yil), "C", "C1", 1, 1);  // branch 1
    }
    // A quantity of 3 gives the document number F3. The net price 10 and the tax rate 20 are the
    // same in each row, so the price with tax is 12 throughout.
    void hareket(const char* kod, const QString& tarih, const char* gc, const char* cari, double mik, int sube) {
        v.ekle("TBLSTHAR", {{"STOK_KODU", kod}, {"STHAR_TARIH", tarih}, {"STHAR_GCKOD", gc}, {"STHAR_ACIKLAMA", cari},
                            {"STHAR_GCMIK", mik}, {"STHAR_NF", 10}, {"STHAR_KDV", 20}, {"SUBE_KODU", sube},
                            {"STHAR_SATISK", 0.0001}, {"FISNO", QStringLiteral("F%1").arg(mik)}});
    }
    // Returns the first field of the first row, or a marker when there is no row. This keeps a
    // missing row apart from a row with empty text.
    QString tek(const QString& call, const QVariantMap& p) {
        const db::DataSet d = v.ac(call, p);
        return d.isEmpty() ? QStringLiteral("<yok>") : d.value(0, 0).toString();
    }
};

TEST_F(Detay, SupplierStockAndInformationNotes) {
    const QString t = QStringLiteral("EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI");
    EXPECT_EQ(tek(t, {{"STOKKODU", "A1"}, {"PLASIYERMI", false}}), "Fabrikada 40 adet");
    // For a representative the quantity on its way follows the note after a carriage return, with
    // the unit taken from OLCU_BR1.
    EXPECT_EQ(tek(t, {{"STOKKODU", "A1"}, {"PLASIYERMI", true}}), "Fabrikada 40 adet\rYoldaki miktar: 25 ADET");
    EXPECT_EQ(tek(t, {{"STOKKODU", "A2"}, {"PLASIYERMI", false}}), "Tedarikçi stoğunda mevcut");
    // No supplier stock and nothing on its way: there is no row at all, even for a representative.
    EXPECT_EQ(tek(t, {{"STOKKODU", "A3"}, {"PLASIYERMI", true}}), "<yok>");
    const QString n = QStringLiteral("EXEC ap_GetStokBilgi :STOKKODU");
    EXPECT_EQ(tek(n, {{"STOKKODU", "A1"}}), "Sadece ön aks");
    EXPECT_EQ(tek(n, {{"STOKKODU", "A2"}}), "<yok>");
    EXPECT_EQ(tek(n, {{"STOKKODU", "A3"}}), "<yok>");
}

TEST_F(Detay, CustomerMovementsOfTheChosenYear) {
    const QString c = QStringLiteral("EXEC ap_GetCariStokHareket :STOKKODU,:CARIKOD,:YIL,:PLASIYERKODU");
    const QString buYil = QStringLiteral("FIRMA%1").arg(yil);
    // A sales-support login (no representative code of his own) reads every customer.
    v.ekle("tb_plasiyer", {{"plasiyer_giris_kodu", "DESTEK"}, {"PLASIYER_KODU", ""}, {"KULLANICITIPI", 2}});
    // The part of the name before the first dot is the login, here the plasiyer_giris_kodu entered
    // just above.
    const auto destek = v.oturum(QStringLiteral("DESTEK.t1.v1"));
    // Runs on the support session instead of the fixture's own connection, and takes the result
    // out of the query because the query ends with the lambda.
    const auto ac = [&](const QVariantMap& p) {
        db::Query q(*destek, c);
        for (auto it = p.constBegin(); it != p.constEnd(); ++it) q.setParam(it.key(), it.value());
        q.open();
        return q.takeDataSet();
    };
    // An empty PLASIYERKODU sets no limit by representative. Of the six movements F4 belongs to
    // C2, F50 is a receipt and F9 is from last year, which leaves three. F1 stays in although it
    // is from branch 1.
    db::DataSet d = ac({{"STOKKODU", "A1"}, {"CARIKOD", "C1"}, {"YIL", buYil}, {"PLASIYERKODU", QVariant()}});
    // newest first, this year's documents of C1 only (all branches)
    EXPECT_EQ(KatalogVeri::kodlar(d, "FISNO"), (QStringList{"F1", "F3", "F2"}));
    const int r = KatalogVeri::satirNo(d, "F3", "FISNO");
    // An outgoing movement puts its quantity in the column for issues and 0 in the one for
    // receipts.
    EXPECT_DOUBLE_EQ(d.value(r, "CLC_CIKIS_MIK").toDouble(), 3);
    EXPECT_DOUBLE_EQ(d.value(r, "CLC_GIRIS_MIK").toDouble(), 0);
    // Net price 10 plus 20 percent tax.
    EXPECT_DOUBLE_EQ(d.value(r, "KDVLI").toDouble(), 12);
    EXPECT_DOUBLE_EQ(d.value(r, "STHAR_SATISK1").toDouble(), 10);
    d = ac({{"STOKKODU", "A1"}, {"CARIKOD", "C1"}, {"YIL", QStringLiteral("FIRMA%1").arg(yil - 1)},
            {"PLASIYERKODU", "P1"}});
    // The name of last year selects its single movement, and P1 may see it because C1 is his
    // customer.
    EXPECT_EQ(KatalogVeri::kodlar(d, "FISNO"), QStringList{"F9"});
    // another representative's customer shows nothing
    d = ac({{"STOKKODU", "A1"}, {"CARIKOD", "C1"}, {"YIL", buYil}, {"PLASIYERKODU", "P2"}});
    // C1 belongs to P1, so asking as P2 gives an empty list and no error.
    EXPECT_TRUE(d.isEmpty());
}

// A customer reads his own movements and those of the accounts of his group,
// never another customer's, whatever CARIKOD says.
TEST_F(Detay, CustomerMovementsStayInTheCallersScope) {
    const QString buYil = QStringLiteral("FIRMA%1").arg(yil);
    v.cari("C3", "", "P1");
    // The shared AYNICARI value joins C1 and C3 into one group; C2 stays outside.
    v.sql(QStringLiteral("UPDATE tb_carisabit SET AYNICARI = 'G1' WHERE CARI_KOD IN ('C1', 'C3')"));
    hareket("A1", QStringLiteral("%1-05-01").arg(yil), "C", "C3", 7, 0);
    const auto musteri = v.oturum(QStringLiteral("C1.t2.v1"));
    const auto hareketler = [&](const char* cari) {
        db::Query q(*musteri, QStringLiteral("EXEC ap_GetCariStokHareket :STOKKODU,:CARIKOD,:YIL,:PLASIYERKODU"));
        q.setParam("STOKKODU", "A1").setParam("CARIKOD", cari).setParam("YIL", buYil).setParam("PLASIYERKODU", "P1");
        q.open();
        return KatalogVeri::kodlar(q.dataSet(), "FISNO");
    };
    // Access to the group does not merge its accounts: F7 of C3 is missing here and appears only
    // when C3 is asked for.
    EXPECT_EQ(hareketler("C1"), (QStringList{"F1", "F3", "F2"}));
    EXPECT_EQ(hareketler("C3"), QStringList{"F7"});
    // An account outside the group is refused with an error, unlike the empty list that a wrong
    // representative code gives.
    try {
        hareketler("C2");
        ADD_FAILURE() << "C2 listelendi";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Bu carinin hareketlerini görme yetkiniz yok."));
    }
}

TEST_F(Detay, AllMovementsOfABranch) {
    const QString buYil = QStringLiteral("FIRMA%1").arg(yil);
    v.ekle("tb_plasiyer", {{"plasiyer_giris_kodu", "DESTEK"}, {"PLASIYER_KODU", ""}, {"KULLANICITIPI", 2}});
    const auto destek = v.oturum(QStringLiteral("DESTEK.t1.v1"));
    const auto ac = [&](const QVariantMap& p) {
        db::Query q(*destek, QStringLiteral("EXEC ap_GetStokHareket :STOKKODU,:SUBEKODU,:YIL,:PLASIYERKODU"));
        for (auto it = p.constBegin(); it != p.constEnd(); ++it) q.setParam(it.key(), it.value());
        q.open();
        return q.takeDataSet();
    };
    db::DataSet d = ac({{"STOKKODU", "A1"}, {"SUBEKODU", 0}, {"YIL", buYil}, {"PLASIYERKODU", QVariant()}});
    // Branch 0 leaves out F1, and the year leaves out F9. The rest come newest first, from 5 March
    // back to the receipt of 10 January.
    EXPECT_EQ(KatalogVeri::kodlar(d, "FISNO"), (QStringList{"F4", "F3", "F2", "F50"}));
    const int g = KatalogVeri::satirNo(d, "F50", "FISNO");
    EXPECT_EQ(d.value(g, "STHAR_GCKOD").toString(), "G");
    EXPECT_DOUBLE_EQ(d.value(g, "CLC_GIRIS_MIK").toDouble(), 50);
    // The movement itself stores just the code C2; the text shown adds the customer's name.
    EXPECT_EQ(d.value(KatalogVeri::satirNo(d, "F4", "FISNO"), "ACIKLAMA").toString(), "C2 C2 Ltd.");
    // a representative sees the sales to his own customers and every receipt
    d = ac({{"STOKKODU", "A1"}, {"SUBEKODU", 0}, {"YIL", buYil}, {"PLASIYERKODU", "P1"}});
    // F4 drops out because C2 belongs to P2, while the receipt F50 stays.
    EXPECT_EQ(KatalogVeri::kodlar(d, "FISNO"), (QStringList{"F3", "F2", "F50"}));
    d = ac({{"STOKKODU", "A1"}, {"SUBEKODU", 1}, {"YIL", buYil}, {"PLASIYERKODU", QVariant()}});
    EXPECT_EQ(KatalogVeri::kodlar(d, "FISNO"), QStringList{"F1"});
}

// The movements show every customer's prices: a representative's or sales
// support's login reads them, a customer's (or a passive representative's) not.
TEST_F(Detay, AllMovementsOnlyForRepresentatives) {
    // P1 and P9 differ in the PASIF mark, so the refusal of P9 below comes from that mark and not
    // from an unknown login.
    v.ekle("tb_plasiyer", {{"plasiyer_giris_kodu", "P1"}, {"PLASIYER_KODU", "P1"}});
    v.ekle("tb_plasiyer", {{"plasiyer_giris_kodu", "P9"}, {"PLASIYER_KODU", "P9"}, {"PASIF", 1}});
    const struct {
        const char* program;
        bool izinli;
    } durumlar[] = {{"P1.t1.v1", true}, {"C1.t1.v1", false}, {"C2.t1.v1", false}, {"P9.t1.v1", false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.program);
        const auto oturum = v.oturum(QString::fromLatin1(d.program));
        db::Query q(*oturum, QStringLiteral("EXEC ap_GetStokHareket :STOKKODU,:SUBEKODU,:YIL,:PLASIYERKODU"));
        q.setParam("STOKKODU", "A1").setParam("SUBEKODU", 0).setParam("YIL", QStringLiteral("FIRMA%1").arg(yil));
        // The same representative code goes out under each login. C1 is refused all the same, so
        // naming a representative in the parameter does not open the list.
        q.setParam("PLASIYERKODU", "P1");
        try {
            // A refusal is thrown here and skips the two checks below. Both ways out compare with
            // izinli, so an unexpected list fails just as an unexpected refusal does.
            q.open();
            EXPECT_TRUE(d.izinli);
            EXPECT_EQ(KatalogVeri::kodlar(q.dataSet(), "FISNO"), (QStringList{"F3", "F2", "F50"}));
        } catch (const db::DbError& e) {
            EXPECT_FALSE(d.izinli);
            EXPECT_EQ(e.message(), QStringLiteral("Stok hareketlerini yalnızca plasiyer görebilir."));
        }
    }
}

}  // namespace
