// The analysis pages: the 10-day rule before any query, the double clicks
// that ask other pages (order merging, invoice detail) through MainContext.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTabWidget>

#include "core/DataListeModul.h"
#include "core/OturumDurumu.h"
#include "core/config/TProperties.h"
#include "core/login/TProgramUser.h"
#include "core/ui/Grid.h"
#include "finance/analiz/AnalizVeri.h"
#include "finance/analiz/DestekAnalizleri.h"
#include "finance/analiz/PlasiyerAnalizleri.h"
#include "finance/analiz/TtabStok.h"
#include "support/DenemeAnaBaglam.h"
#include "support/ScriptedDialogs.h"

namespace {

// The pages reach their surroundings through globals: properties, user, main context and the
// shared connection. The fixture owns the objects behind them and records what the pages ask of
// the main context in birlestirmeler and belgeler.
struct Sayfa : ::testing::Test {
    AnalizVeri v;
    TProperties props;
    TProgramUser user;
    DenemeAnaBaglam ana;
    ScriptedDialogs dialoglar;
    QList<QPair<QString, bool>> birlestirmeler;
    QStringList belgeler;

    // The globals must be in place before a page is built; girisYap then adds the connection and
    // the user's role.
    void SetUp() override {
        PropertiesKur(&props);
        ProgramUserKur(&user);
        mainContextKur(&ana);
        OturumAcik = true;
        ana.s.siparisBirlestirCari = [this](const QString& cari, bool bakiye) { birlestirmeler.append({cari, bakiye}); };
        // Keeps the document number, which is enough to tell which rows opened a detail.
        ana.s.belgeDetayiGoster = [this](const QString& no, const QString&, const QDateTime&, const QString&) {
            belgeler << no;
        };
    }
    // Runs before the fixture's members are destroyed. The connection is closed while v still
    // exists, and the globals are cleared so that a later test finds no pointer to a dead object.
    void TearDown() override {
        OturumAcik = false;
        DataListeModul().dbSirket.close();
        mainContextKur(nullptr);
        ProgramUserKur(nullptr);
        PropertiesKur(nullptr);
    }
    // Logs in on the same database file that v filled. The application name has the form used by
    // AnalizVeri::oturumu, so the procedures see the same login, and the user object is set to
    // match. It can be called again within a test to change the login.
    void girisYap(const QString& kod) {
        DataListeModul().dbSirket.close();
        db::ConnectionInfo i;
        i.file = v.dosya();
        i.applicationName = kod + QStringLiteral(".t1.v1");
        DataListeModul().dbSirket.open(i);
        user.KullaniciKodu = kod;
        // P1 and DESTEK work with C1 as the selected customer; a customer's login works with
        // itself.
        user.CariKodu = kod == QLatin1String("DESTEK") || kod == QLatin1String("P1") ? QStringLiteral("C1") : kod;
        user.Plasiyermi = kod.startsWith('C') ? QStringLiteral("H") : QStringLiteral("E");
        user.CariPlasiyerKodu = kod == QLatin1String("P1") ? QStringLiteral("P1") : QString();
    }
};

}  // namespace

TEST_F(Sayfa, BugunGirenOnGunuAsanAraliktaSormaz) {
    girisYap("C1");
    TtabStok s(&ana);
    EXPECT_EQ(s.pgcStok->count(), 3);
    ASSERT_NE(s.findChild<QWidget*>("tabEnCokSatan"), nullptr);  // the permissions address these
    ASSERT_NE(s.findChild<QWidget*>("tabMarkaSatis"), nullptr);
    // Uses the page's initial dates, which cover today.
    s.btnGetirClick();
    EXPECT_EQ(s.grdBugun->kayitSayisi(), 1);  // today's arrival of B

    s.dtBaslangic->setDate(v.bugun.addDays(-11));
    s.btnGetirClick();
    // Asserted because the next lines read the first message.
    ASSERT_EQ(dialoglar.messages.size(), 1);
    EXPECT_EQ(dialoglar.messages[0].text, "En Fazla 10 Gün aralık sorgulayabilirsiniz...");
    EXPECT_EQ(dialoglar.messages[0].kind, 1);
    EXPECT_EQ(s.grdBugun->kayitSayisi(), 1) << "the list stays as it was";

    // Ten days are accepted: the message count stays at the 1 from before. The list still has one
    // row, since C arrived a day earlier than this start.
    s.dtBaslangic->setDate(v.bugun.addDays(-10));
    s.btnGetirClick();
    EXPECT_EQ(dialoglar.messages.size(), 1);
    EXPECT_EQ(s.grdBugun->kayitSayisi(), 1);
}

// The detail is filled along with the summary, but an empty summary leaves it alone. After the
// change to C2 the summary has 0 rows while the detail still shows the two products of C1.
TEST_F(Sayfa, MarkaDetayiBosAnalizdeOncekiSatirlariKorur) {
    girisYap("P1");
    TtabStok s(&ana);
    s.btnMarkaSatisClick();
    ASSERT_EQ(s.grdSatisRaporu->kayitSayisi(), 2);
    EXPECT_EQ(s.grdSatisRaporuDetay->kayitSayisi(), 2);
    // The page reads the selected customer at each click, so no new login or page is needed; P1
    // may see C2.
    user.CariKodu = "C2";  // sold nothing
    s.btnMarkaSatisClick();
    EXPECT_EQ(s.grdSatisRaporu->kayitSayisi(), 0);
    EXPECT_EQ(s.grdSatisRaporuDetay->kayitSayisi(), 2);
}

// A double click on a row asks for that customer's orders to be merged and then reloads the list.
// On an empty list there is no customer to pass on, but the reload still happens, and that is how
// the first call fills the grid.
TEST_F(Sayfa, SevkeHazirCiftTiklamaBirlestirmeyiAcipYeniler) {
    girisYap("DESTEK");
    TtabDestekListesi s(TtabDestekListesi::SevkeHazir);
    s.grdSHSLViewDblClick(0);  // nothing listed yet: no dialog, but the list is refreshed
    EXPECT_TRUE(birlestirmeler.isEmpty());
    ASSERT_EQ(s.grd->kayitSayisi(), 2);
    // Sent as the grid's own signal to test the connection as well. Row 1 is S2, the order of C3.
    emit s.grd->ciftTiklandi(1, 3);
    ASSERT_EQ(birlestirmeler.size(), 1);
    EXPECT_EQ(birlestirmeler[0], qMakePair(QStringLiteral("C3"), false));
    // The recorded request changes nothing in the database, so the reload finds the same two
    // lines.
    EXPECT_EQ(s.grd->kayitSayisi(), 2);
}

// The same page serves two uses. Built with false it shows the representative's own bonus, and a
// double click opens sales rows alone. Built with true it needs a chosen representative and opens
// the invoices of returns as well.
TEST_F(Sayfa, PrimCiftTiklamasiFaturaDetayiniAcar) {
    girisYap("P1");
    TtabPrimHesabi kendi(false);
    kendi.btnGetir->click();
    ASSERT_EQ(kendi.grd->kayitSayisi(), 6);
    // Clicks through all six rows; the return R1 and the four collections must open nothing.
    for (int r = 0; r < 6; ++r) kendi.ciftTiklandi(r);
    EXPECT_EQ(belgeler, QStringList{"F1"}) << "only 'Satis Prim' rows";

    // The list collects over the whole test, so the first page's F1 has to go before the second
    // page is checked.
    belgeler.clear();
    girisYap("DESTEK");
    TtabPrimHesabi tum(true);
    tum.btnGetir->click();
    EXPECT_EQ(tum.grd->kayitSayisi(), 0) << "nothing without a chosen representative";
    // The item carries the code as its data as well as its text; the new choice takes effect at
    // the next click on the button.
    tum.cmbPlsPrim->addItem("P1", "P1");
    tum.btnGetir->click();
    ASSERT_EQ(tum.grd->kayitSayisi(), 6);
    for (int r = 0; r < 6; ++r) tum.ciftTiklandi(r);
    EXPECT_EQ(belgeler, (QStringList{"F1", "R1"})) << "sales and returns invoices";
}
