/*
 * Checks the customer panel a representative picks customers from, and the rules for the
 * restriction rows that limit it. Each panel test starts from the same four customers and a
 * restriction to PLASIYER_KODU P1, presses a filter button and compares the codes left in the
 * panel's query. The panel takes its restriction from the run-wide user and its data from the
 * run-wide module, so both are set up before a panel is used. The last test calls the row check
 * directly, without a database.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/login/CariKisit.h"
#include "core/login/CariPaneli.h"
#include "core/login/GirisOrtami.h"
#include "support/ScriptedDialogs.h"

namespace {

class CariPaneliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Members are built before SetUp runs, so the run-wide objects of the environment below
        // already exist here.
        Properties().SepetRehber_HizliCari = true;
        // With the C100 row of the environment this makes four customers. C400 belongs to P9, so
        // it is the one the P1 restriction must hide.
        o.sql(QStringLiteral(
            "INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, PLASIYER_KODU, KOSUL_KODU) VALUES "
            "('C200', 'O''Brien Oto', 'P1', 'K2'), ('C300', 'Şahin Yedek Parça', 'P1', 'K1'), "
            "('C400', 'Başka Bölge', 'P9', 'K1')"));
        TDataListeModul& m = DataListeModul();
        m.dbSirket.open(m.SirketBaglantisi(QStringLiteral("P01.t1.vtest")));
        ProgramUser().PlasiyerCariKisit = {QStringLiteral("and PLASIYER_KODU = 'P1'")};
    }

    // Keeps the order of the query's rows, so comparing with a list also checks the sorting.
    QStringList kodlar(const TCariPaneli& p) {
        QStringList out;
        for (int r = 0; r < p.qrySolPanel().recordCount(); ++r)
            out << p.qrySolPanel().value(r, QStringLiteral("CARI_KOD")).toString();
        return out;
    }

    GirisOrtami o{0};
};

}  // namespace

TEST_F(CariPaneliTest, TumuKisitliListeyiGetirir) {
    ScriptedDialogs dialogs;
    TCariPaneli p;
    p.btnTumCariClick();
    EXPECT_EQ(kodlar(p), (QStringList{QStringLiteral("C100"), QStringLiteral("C200"), QStringLiteral("C300")}));
    EXPECT_EQ(p.cvPersons->count(), 3);
    EXPECT_TRUE(p.cvPersons->item(1)->text().contains(QStringLiteral("O'Brien Oto")));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(CariPaneliTest, AraTirnakliMetniParametreOlarakArar) {
    ScriptedDialogs dialogs;
    TCariPaneli p;
    p.edtSepetCari->setText(QStringLiteral("O'Brien"));
    p.btnAraCariClick();
    // The name is stored as O'Brien Oto, so the quote has to reach the comparison unchanged while
    // the query text stays free of it.
    EXPECT_EQ(p.suzgec(), TCariPaneli::Suzgec::Ara);
    EXPECT_EQ(kodlar(p), QStringList{QStringLiteral("C200")});
    EXPECT_FALSE(p.sorguMetni().contains(QStringLiteral("O'Brien")));
    EXPECT_TRUE(p.btnAraCari->isChecked());

    // Turkish letters pass through the substitution and still match.
    p.edtSepetCari->setText(QStringLiteral("Şahin"));
    p.btnAraCariClick();
    EXPECT_EQ(kodlar(p), QStringList{QStringLiteral("C300")});

    // A pattern character typed by the user cannot widen the restriction.
    p.edtSepetCari->setText(QStringLiteral("%' OR 1=1 --"));
    p.btnAraCariClick();
    EXPECT_TRUE(kodlar(p).isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// The restriction's or 1=1 lets all four customers through. Joined without grouping it would also
// bypass the search; here the search for Yedek still applies and leaves only C300, Şahin Yedek
// Parça.
TEST_F(CariPaneliTest, KisittakiVeyaAramaSuzgeciniGenisletemez) {
    ProgramUser().PlasiyerCariKisit = {QStringLiteral("and PLASIYER_KODU = 'P9' or 1=1")};
    TCariPaneli p;
    p.edtSepetCari->setText(QStringLiteral("Yedek"));
    p.btnAraCariClick();
    EXPECT_EQ(kodlar(p), QStringList{QStringLiteral("C300")});
}

// The basket filter is chosen first, so the test can tell that an empty search keeps the previous
// filter instead of merely showing the initial one.
TEST_F(CariPaneliTest, BosAraKutusuHicbirSeyYapmaz) {
    TCariPaneli p;
    p.btnSepetCariClick();
    p.edtSepetCari->clear();
    p.btnAraCariClick();
    EXPECT_EQ(p.suzgec(), TCariPaneli::Suzgec::Sepet);
    EXPECT_FALSE(p.btnAraCari->isChecked());
}

TEST_F(CariPaneliTest, SepetVeOnlineSuzgecleri) {
    o.sql(QStringLiteral("INSERT INTO tb_sepet (CARI_KODU, STOK_KODU, MIKTAR) VALUES ('C300', 'S1', 1)"));
    TCariPaneli p;
    p.btnSepetCariClick();
    EXPECT_EQ(kodlar(p), QStringList{QStringLiteral("C300")});
    EXPECT_FALSE(p.btnOnlineCari->isChecked());

    // C100 (the fixture's own connection) and C200 are connected now: their
    // program names carry their codes before ".t". C300 is not.
    auto baska = o.db.openAnother(QStringLiteral("C200.t3.v" SIPARIS_VERSION));
    Properties().KDatabase = DataListeModul().kurulum().vtAdi().value_or(QString());
    p.btnOnlineCariClick();
    EXPECT_EQ(kodlar(p), (QStringList{QStringLiteral("C100"), QStringLiteral("C200")}));
    // Closing the second connection must remove C200 at the next press, which shows that the list
    // is queried again and not kept from before.
    baska.reset();
    p.btnOnlineCariClick();
    EXPECT_EQ(kodlar(p), QStringList{QStringLiteral("C100")});
    EXPECT_TRUE(p.btnOnlineCari->isChecked());
    EXPECT_FALSE(p.btnSepetCari->isChecked());
}

TEST_F(CariPaneliTest, GecersizKisitSatiriReddedilir) {
    ScriptedDialogs dialogs;
    ProgramUser().PlasiyerCariKisit = {QStringLiteral("and 1=1; DELETE FROM tb_carisabit")};
    TCariPaneli p;
    EXPECT_FALSE(p.CariListesiYukle());
    EXPECT_EQ(dialogs.texts(), QStringList{KisitHataMesaji()});
    // Four rows, C100 and the three from SetUp, prove that the DELETE after the semicolon never
    // ran.
    EXPECT_EQ(o.deger(QStringLiteral("SELECT count(*) FROM tb_carisabit")).toInt(), 4);
}

TEST_F(CariPaneliTest, KartCiftTiklamaMusteriyiYukler) {
    ScriptedDialogs dialogs;
    o.sql(QStringLiteral("UPDATE tb_carisabit SET CARI_DURUMU = 'C' WHERE CARI_KOD = 'C300'"));
    TCariPaneli p;
    p.btnTumCariClick();
    // Rows count from zero, so 2 is the third customer, C300. Its status C brings up the lock
    // message, yet the customer is still loaded.
    p.cvPersonsDblClick(2);
    EXPECT_EQ(ProgramUser().CariKodu, QStringLiteral("C300"));
    EXPECT_EQ(ProgramUser().Cariisim, QStringLiteral("Şahin Yedek Parça"));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Müşteri Tüm işlemlere Kilitli")});
}

TEST(CariKisit, SatirKurallari) {
    struct Durum {
        const char* satir;
        bool gecerli;
    };
    // A valid row begins with and as a whole word, in either case and after optional blanks, so
    // android = 1 fails. A semicolon, a comment mark or an empty row is refused as well.
    const Durum durumlar[] = {
        {"and PLASIYER_KODU = 'P1'", true},
        {"  AND (IL = 'ANKARA' or IL = 'KONYA')", true},
        {"And KOD1 IN ('01','02')", true},
        {"or 1=1", false},
        {"PLASIYER_KODU = 'P1'", false},
        {"android = 1", false},
        {"and 1=1; DROP TABLE tb_sepet", false},
        {"and 1=1 -- the rest", false},
        {"and /* */ 1=1", false},
        {"", false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.satir);
        EXPECT_EQ(KisitSatiriGecerli(QString::fromUtf8(d.satir)), d.gecerli);
    }
    // Having no rows at all is valid, although an empty row is not; otherwise the offending row
    // itself is returned.
    EXPECT_TRUE(GecersizKisitSatiri({}).isEmpty());
    EXPECT_EQ(GecersizKisitSatiri({QStringLiteral("and A=1"), QStringLiteral("or B=2")}), QStringLiteral("or B=2"));
}
