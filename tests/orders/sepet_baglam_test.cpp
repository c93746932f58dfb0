// The basket page inside a main window: what it installs, when it reloads,
// and the shortcuts to customers with open baskets.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "SepetOrtami.h"
#include "core/MainContext.h"
#include "support/DenemeAnaBaglam.h"
#include "core/config/AyarlarYukle.h"
#include "core/login/CariPaneli.h"
#include "core/main/SayfaKayit.h"
#include "core/ui/Grid.h"
#include "core/ui/Rehber.h"
#include "core/urun/UrunGorunum.h"
#include "orders/SiparisSayfalari.h"
#include "orders/sepet/TtabSepet.h"

namespace {

// A main window reduced to what the basket page needs: a real layout to hold the page, a real
// customer panel, and named actions. Page requests are answered with nothing, so whatever a test
// sees comes from the page under test itself.
class DenemeAnaPencere : public DenemeAnaBaglam {
public:
    DenemeAnaPencere() {
        pencere.setObjectName(QString());
        auto* l = new QVBoxLayout(&pencere);
        panel = new TCariPaneli(&pencere);
        l->addWidget(panel);
        // The actions have to exist before a page is bound with baglamaBagla, because the shortcut
        // test later fetches them by these names and triggers them.
        for (const char* ad : {"ackSepetSecim", "ackMusteriSepetSecim", "ackTumSepetSecim"}) eylemEkle(ad);
    }
    // This window has no pages of its own.
    bool sayfaGoster(const QString&) override { return false; }
    QWidget* sayfa(const QString&) override { return nullptr; }
    void nesneGorunur(const QString&, bool) override {}
    void cariPaneliYenile() override { panel->CariListesiYukle(); }
    // Counts before it answers, so a test can tell "never asked" (count 0) from "asked and
    // refused" (count 1, programAktif false).
    bool ProgramAktifMi() override {
        ++aktifSorusu;
        return programAktif;
    }

    TCariPaneli* panel = nullptr;
    bool programAktif = true;
    int aktifSorusu = 0;
};

// Runs several rounds because an event handled in one round can queue further work that a later
// round has to pick up.
void olaylariIsle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

}  // namespace

TEST(SepetSayfasi, RegistrationInstallsTheBasketAnswers) {
    SepetOrtami o;
    o.sepetSatiri(QStringLiteral("C100"), QStringLiteral("A1"), 2, QStringLiteral("H"), QString(), 2,
                  QStringLiteral("C100"));
    // The page registry is shared by the whole process. It is emptied before and after the test so
    // that pages registered elsewhere neither help nor disturb.
    SayfaKayit::ortak().temizle();
    siparisSayfalariniKaydet();
    const SayfaTanimi* t = SayfaKayit::ortak().sayfa(QStringLiteral("tabSepet"));
    ASSERT_NE(t, nullptr);
    DenemeAnaPencere ana;
    // ana lives on the stack, so the global context is set back to nullptr before the test ends;
    // otherwise it would point at a destroyed object.
    mainContextKur(&ana);
    {
        // The inner block ends the page's life before the window's. Deleting a child widget takes
        // it out of its parent, so the window does not delete it a second time.
        std::unique_ptr<QWidget> sayfa(t->olustur(ana, &ana.pencere));
        EXPECT_EQ(sayfa->objectName(), QStringLiteral("tabSepet"));
        ASSERT_TRUE(ana.s.sepetiYenile && ana.s.sepetDoluMu && ana.s.sepeteEkle);
        EXPECT_TRUE(ana.sepetDoluMu());

        // The reply is set up first and runs when the order dialog opens: it enters quantity 1 and
        // presses the add button.
        o.siparisEkleCevabi([](TfrmSiparisEkle& f) {
            f.numMiktar->setText(QStringLiteral("1"));
            f.btnSepeteEkleClick();
        });
        ana.sepeteEkle(QStringLiteral("B2"));  // origin "liste"
        EXPECT_EQ(o.satirSayisi(QStringLiteral("stok_kodu = 'B2'")), 1);

        ana.sepetiYenile();
        auto* grid = sayfa->findChild<ui::Grid*>(QStringLiteral("grdSepet"));
        ASSERT_NE(grid, nullptr);
        // Two rows: A1 from the setup and the B2 that was just added through the context.
        EXPECT_EQ(grid->kayitSayisi(), 2);
    }
    // A page that is gone answers nothing any more.
    EXPECT_FALSE(ana.s.sepetiYenile);
    // The rows of A1 and B2 are still in the table here. The answer is false because the page that
    // could look has gone, not because the basket is empty.
    EXPECT_FALSE(ana.sepetDoluMu());
    mainContextKur(nullptr);
    SayfaKayit::ortak().temizle();
}

// Shows the page three times: without a session, with the program switched off, and with both in
// order. Only the last showing may fill the grid.
TEST(SepetSayfasi, ShowingThePageReloadsOnlyInASessionThatIsActive) {
    SepetOrtami o;
    o.plasiyerOl();
    o.properties->SepetRehber_HizliCari = true;
    o.sepetSatiri(QStringLiteral("C100"), QStringLiteral("A1"), 2, QStringLiteral("H"), QString(), 2,
                  QStringLiteral("C100"));
    DenemeAnaPencere ana;
    mainContextKur(&ana);
    auto* sayfa = new TtabSepet(&ana.pencere);
    ana.pencere.layout()->addWidget(sayfa);
    sayfa->baglamaBagla(ana);

    OturumAcik = false;
    ana.pencere.show();
    olaylariIsle();
    // Without a session the page does not even ask whether the program is active.
    EXPECT_EQ(ana.aktifSorusu, 0);
    EXPECT_EQ(sayfa->grdSepet->kayitSayisi(), 0);

    // Showing a widget that is already visible sends no show event, so the page is hidden before
    // each new try.
    sayfa->hide();
    OturumAcik = true;
    ana.programAktif = false;  // the program is switched off for the user's type
    sayfa->show();
    olaylariIsle();
    EXPECT_EQ(ana.aktifSorusu, 1);
    EXPECT_EQ(sayfa->grdSepet->kayitSayisi(), 0);

    sayfa->hide();
    ana.programAktif = true;
    sayfa->show();
    olaylariIsle();
    EXPECT_EQ(sayfa->grdSepet->kayitSayisi(), 1);
    // A representative's customer panel is loaded with the page.
    EXPECT_GT(ana.panel->qrySolPanel().recordCount(), 0);
    mainContextKur(nullptr);
}

TEST(SepetSayfasi, OpenBasketShortcutsUseTheLookupsWithTheirRestrictions) {
    SepetOrtami o;
    DenemeAnaPencere ana;
    TtabSepet sayfa;
    sayfa.baglamaBagla(ana);
    QStringList turler;
    QList<QStringList> kisitlar;
    // Takes the place of the real lookup window: it records the list type and the restrictions it
    // was given and answers as if C200 had been picked.
    ui::rehberAciciKur([&](TRehberListType tur, bool, const QStringList* k) {
        turler << QString::number(tur);
        // A null pointer is recorded as an empty list, so both lists keep one entry per call and
        // stay in step.
        kisitlar << (k ? *k : QStringList());
        return QStringLiteral("C200");
    });
    // A customer may use none of them.
    for (const char* ad : {"ackSepetSecim", "ackMusteriSepetSecim", "ackTumSepetSecim"}) ana.eylem(QLatin1String(ad))->trigger();
    EXPECT_TRUE(turler.isEmpty());

    o.plasiyerOl();
    // The apostrophe is there on purpose: P0'1 has to arrive in the condition as 'P0''1', with the
    // quote doubled.
    o.user->KullaniciKodu = QStringLiteral("P0'1");
    o.user->PlasiyerCariKisit = {QStringLiteral("and PLASIYER_KODU = 'P1'")};
    ana.eylem(QStringLiteral("ackSepetSecim"))->trigger();
    ana.eylem(QStringLiteral("ackMusteriSepetSecim"))->trigger();
    ana.eylem(QStringLiteral("ackTumSepetSecim"))->trigger();  // sales support only
    // Three actions were triggered but two lookups opened; the third action is refused for this
    // type of user.
    EXPECT_EQ(turler, (QStringList{QString::number(rbPlsAcikSepet), QString::number(rbMusteriAcikSepet)}));
    ASSERT_EQ(kisitlar.size(), 2);
    // The login code is quoted as a value, never as SQL.
    EXPECT_EQ(kisitlar[0], QStringList{QStringLiteral("and plasiyer_kodu = 'P0''1'")});
    EXPECT_EQ(kisitlar[1], o.user->PlasiyerCariKisit);
    EXPECT_EQ(o.user->CariKodu, QStringLiteral("C200"));  // the chosen customer is loaded

    // With this user type the action that was ignored above opens its lookup, and it passes on no
    // restriction.
    o.user->KullaniciTipi = 2;
    o.user->Plasiyermi = QStringLiteral("E");
    ana.eylem(QStringLiteral("ackTumSepetSecim"))->trigger();
    EXPECT_EQ(turler.last(), QString::number(rbTumAcikSepet));
    EXPECT_TRUE(kisitlar.last().isEmpty());

    // A restriction line that is no plain condition is refused before the lookup.
    o.user->KullaniciTipi = 1;
    o.user->PlasiyerCariKisit = {QStringLiteral("and 1=1; DELETE FROM tb_sepet")};
    // The list already holds the three earlier lookups, so the test compares its size before and
    // after the trigger.
    const int once = turler.size();
    ana.eylem(QStringLiteral("ackMusteriSepetSecim"))->trigger();
    EXPECT_EQ(turler.size(), once);
    EXPECT_EQ(o.dialoglar_.messages.size(), 1);
}

TEST(SepetSayfasi, ColourClassesTakeTheColoursOfTheSettingsRow) {
    SepetOrtami o;
    // RENK1 is the colour class of the product: 2 puts B2 in class Renk2 and 1 puts A1 in class
    // Renk1.
    o.sql("UPDATE tb_stoksabit SET RENK1 = 2 WHERE STOK_KODU = 'B2'");
    o.sql("UPDATE tb_stoksabit SET RENK1 = 1 WHERE STOK_KODU = 'A1'");
    o.sepetSatiri(QStringLiteral("C100"), QStringLiteral("A1"), 1, QStringLiteral("H"), QString(), 2,
                  QStringLiteral("C100"));
    o.sepetSatiri(QStringLiteral("C100"), QStringLiteral("B2"), 1, QStringLiteral("H"), QString(), 2,
                  QStringLiteral("C100"));
    DenemeAnaPencere ana;
    // The lowest byte is red in this layout, so 0x0000FF has to come out as QColor(255, 0, 0) and
    // not as blue.
    ana.ekran.renk2 = AyarEkranDegerleri::Renk{TColor(0x0000FF)};  // red, stored as 0x00BBGGRR
    ana.ekran.renk1 = AyarEkranDegerleri::Renk{};                  // empty: the default colour
    mainContextKur(&ana);
    TtabSepet s;
    s.baglamaBagla(ana);
    // No settings row is read in this test, so the callbacks are run by hand. The page has to be
    // bound before this, or its callback would not be in the list yet.
    for (const auto& is : ana.s.ayarlarYuklendi) is();  // the settings row has been read
    s.actSepetOpenExecute();
    ui::GridModel* m = s.grdSepet->model();
    const int sutun = s.grdSepet->sutunIndeksi(QStringLiteral("Grdv_Spt_StokAdi"));
    QColor b2, a1;
    for (int r = 0; r < s.grdSepet->kayitSayisi(); ++r) {
        // r counts data rows while the model counts displayed rows; gorunumSatiri translates
        // between the two.
        const QVariant v = m->data(m->index(m->gorunumSatiri(r), sutun), Qt::BackgroundRole);
        if (s.grdSepet->veri().value(r, QStringLiteral("stok_kodu")).toString() == QLatin1String("B2"))
            b2 = v.value<QColor>();
        else
            a1 = v.value<QColor>();
    }
    EXPECT_EQ(b2, QColor(255, 0, 0));
    EXPECT_EQ(a1, urun::sinifRengi(urun::SatirSinifi::Renk1));  // empty setting: the default colour
    // The row colours are shared by every page in the process, so the defaults are put back for
    // the tests that follow.
    urun::satirRenkleri() = urun::SatirRenkleri{};
    mainContextKur(nullptr);
}
