/*
 * Drives the main window through login, running and closing, with ScriptedDialogs answering every
 * dialog a user would see. The usual order is a GirisOrtami database, changes to its settings, the
 * scripted answers, the window, then show() and FormShow(), which runs the login. After that the
 * tests read the global flag OturumAcik, the recorded messages and questions, and the window's own
 * state. Pages, buttons and the customer picker are registered process-wide, so they go in before
 * the window is built and the fixture takes pages and picker out again afterwards.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "core/login/GirisOrtami.h"
#include "core/login/TfrmUserPasswordChange.h"
#include "core/guncelleme/Guncelleyici.h"
#include "core/main/SayfaKayit.h"
#include "app/TfrmListeMain.h"
#include "support/ScriptedDialogs.h"

namespace {

// Answers the login dialog with a code and password.
void girisCevabi(ScriptedDialogs& d, const QString& kod, const QString& sifre = QString::fromLatin1(GirisOrtami::kSifre)) {
    // The code and password are captured by copy, because the handler runs only when FormShow()
    // opens the login, long after this function has returned.
    d.handlers[QStringLiteral("frmGirisEkrani")] = [kod, sifre](QDialog* dlg) {
        dlg->show();
        dlg->findChild<QLineEdit*>(QStringLiteral("edtKullaniciKodu"))->setText(kod);
        dlg->findChild<QLineEdit*>(QStringLiteral("edtKullaniciSifre"))->setText(sifre);
        // show() starts no modal loop and the click is handled before mouseClick returns, so
        // result() can be read straight after it.
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnEvet")), Qt::LeftButton);
        return dlg->result();
    };
}

class AnaPencereTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ended the test early. The picker and page lambdas of some tests
    // hold references to local variables, so a registration left behind would let the next test's
    // window call into variables that are gone.
    void TearDown() override {
        TfrmListeMain::cariRehberiKur(nullptr);
        SayfaKayit::ortak().temizle();
    }
};

}  // namespace

TEST_F(AnaPencereTest, MusteriGirisindenSonraIsimVeDurumCubuguDolar) {
    GirisOrtami ortam;
    // Written before FormShow(), because panel 5 of the status bar is compared with exactly this
    // text after the login.
    ortam.sql(QStringLiteral("UPDATE tb_ayarlar SET PRG_BILGI = 'Destek: 0212 000 00 00'"));
    ScriptedDialogs dialogs;
    girisCevabi(dialogs, QStringLiteral("C100"));
    TfrmListeMain w;
    w.show();
    w.FormShow();
    EXPECT_TRUE(OturumAcik);
    EXPECT_FALSE(w.kapandi());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w.pnlMusteriAdi->text(), QStringLiteral("Demir Otomotiv"));
    EXPECT_EQ(w.durumPaneli(0)->text(), QStringLiteral("Cari Kodu : C100"));
    EXPECT_EQ(w.durumPaneli(1)->text(), QStringLiteral("Müşteri Ünvanı : Demir Otomotiv"));
    // The default environment gives terminal 2. An environment built with 0 gives terminal 1, as
    // the representative's test further down expects.
    EXPECT_EQ(w.durumPaneli(2)->text(), QStringLiteral("Terminal No: 2"));
    EXPECT_EQ(w.durumPaneli(3)->text(), QStringLiteral("K1 : K1"));
    EXPECT_EQ(w.durumPaneli(4)->text(), QStringLiteral("Tel: 0212 555 10 10"));
    EXPECT_EQ(w.durumPaneli(5)->text(), QStringLiteral("Destek: 0212 000 00 00"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Dorvelan B2B"));
    // A customer has no customer switch; the timers of the session run.
    EXPECT_FALSE(w.eylem(QStringLiteral("ackCariSecim"))->isEnabled());
    EXPECT_FALSE(w.findChild<QToolButton*>(QStringLiteral("btnCariSecim"))->isVisible());
    EXPECT_TRUE(w.zamanlayici(QStringLiteral("TimerVersiyonKontrol"))->isActive());
    EXPECT_TRUE(w.zamanlayici(QStringLiteral("tmrReklam"))->isActive());
    EXPECT_TRUE(w.zamanlayici(QStringLiteral("tmrTakipListesi"))->isActive());
    // Of the four timers asked here, this one must stay off after a customer's login.
    EXPECT_FALSE(w.zamanlayici(QStringLiteral("tmrSiparisOnay"))->isActive());
    EXPECT_TRUE(ProgramUser().SiparisGecebilme);
}

TEST_F(AnaPencereTest, GirisIptaliCikisSorusuOlmadanBitirir) {
    GirisOrtami ortam;
    ScriptedDialogs dialogs;
    // Rejecting the login is the user's cancel. FormShow() must then close the window by itself,
    // with the session flag still false.
    dialogs.handlers[QStringLiteral("frmGirisEkrani")] = [](QDialog* dlg) {
        dlg->reject();
        return dlg->result();
    };
    TfrmListeMain w;
    w.show();
    w.FormShow();
    EXPECT_TRUE(w.kapandi());
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(OturumAcik);
    // A close that the program decides on must not ask for confirmation; a question would have
    // been recorded here.
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_EQ(dialogs.shownDialogs, QStringList{QStringLiteral("frmGirisEkrani")});
}

TEST_F(AnaPencereTest, CikisSorusuHayirdaPencereAcikKalir) {
    GirisOrtami ortam;
    ScriptedDialogs dialogs;
    girisCevabi(dialogs, QStringLiteral("C100"));
    TfrmListeMain w;
    w.show();
    w.FormShow();
    // One answer is set for each close(): false is the "No" that has to keep the window open, true
    // the "Yes" that lets it go.
    dialogs.answers = {false};
    w.close();
    // Compared between the two calls, so it shows that the first close() asked exactly once.
    EXPECT_EQ(dialogs.questions, QStringList{QStringLiteral("Programdan çıkılacak eminmisiniz?.")});
    EXPECT_TRUE(w.isVisible());
    dialogs.answers = {true};
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.kapandi());
    // The window object is still in scope here, so the company connection has to be closed by the
    // closing itself and not by a destructor.
    EXPECT_FALSE(DataListeModul().dbSirket.isOpen());
}

TEST_F(AnaPencereTest, DoluSepetleCikistaSepetSorulurHayirSepeteGider) {
    // The page installs sepetDoluMu while it is being created, and the fixed true makes the basket
    // count as filled. Without a page that sets it there would be nothing here to report a full
    // basket.
    sayfaKaydet({QStringLiteral("tabSepet"), [](MainContext& ctx, QWidget* parent) {
                     ctx.saglayicilar().sepetDoluMu = [] { return true; };
                     return new QWidget(parent);
                 }});
    // Registered after the basket page and still the one shown after login, which gives the page
    // change below a known starting point.
    sayfaKaydet({QStringLiteral("tabArama"), [](MainContext&, QWidget* parent) { return new QWidget(parent); }});
    GirisOrtami ortam;
    // Switches the basket question on. It has to be in the table before the login, since
    // Properties() is expected to hold it once FormShow() is done.
    ortam.sql(QStringLiteral("UPDATE tb_ayarlar SET ISSEPETSORGU = 1"));
    ScriptedDialogs dialogs;
    girisCevabi(dialogs, QStringLiteral("C100"));
    TfrmListeMain w;
    w.show();
    w.FormShow();
    ASSERT_TRUE(Properties().IsSepetSorgu);
    EXPECT_EQ(w.aktifSayfa(), QStringLiteral("tabArama"));
    // "No" means the user does not want to leave with goods in the basket. The close is dropped,
    // the active page moves from tabArama to tabSepet, and the general exit question is not asked
    // on top, as the list of one question shows.
    dialogs.answers = {false};
    w.close();
    EXPECT_EQ(dialogs.questions,
              QStringList{QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.")});
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.aktifSayfa(), QStringLiteral("tabSepet"));
}

TEST_F(AnaPencereTest, KayitliSayfalarinDugmesiVarOlmayanlarinYok) {
    int tiklama = 0;
    sayfaKaydet({QStringLiteral("tabArama"), [](MainContext&, QWidget* parent) { return new QWidget(parent); }});
    // A button registered this way brings only an action and no page, so the click below raises
    // the counter to 1 and leaves tabArama active.
    dugmeKaydet({QStringLiteral("btnKampanya"), [&tiklama](MainContext&) { ++tiklama; }});
    GirisOrtami ortam;
    TfrmListeMain w;
    // Buttons follow the registered pages: tabArama is there, so btnArama exists, while the basket
    // and finance pages were not registered and their buttons must be missing altogether, not just
    // hidden. No login is needed, as the buttons are made with the window.
    EXPECT_NE(w.findChild<QToolButton*>(QStringLiteral("btnArama")), nullptr);
    EXPECT_EQ(w.findChild<QToolButton*>(QStringLiteral("btnSepet")), nullptr);
    EXPECT_EQ(w.findChild<QToolButton*>(QStringLiteral("btnFinans")), nullptr);
    auto* kampanya = w.findChild<QToolButton*>(QStringLiteral("btnKampanya"));
    ASSERT_NE(kampanya, nullptr);
    kampanya->click();
    EXPECT_EQ(tiklama, 1);
    EXPECT_EQ(w.aktifSayfa(), QStringLiteral("tabArama"));
    // Present without any registration, unlike the page buttons above.
    EXPECT_NE(w.findChild<QToolButton*>(QStringLiteral("btnPasswordChange")), nullptr);
}

// A page that needs more room than the screen gives scrolls inside the
// window; the window itself stays within the screen.
TEST_F(AnaPencereTest, EkrandanGenisSayfaPencereyiTasirmaz) {
    const QSize ekran = QGuiApplication::primaryScreen()->availableGeometry().size();
    // Taken from the real screen, so the page is too large in both directions wherever the test
    // runs. A free area of 1920x1040 asks for a page of 2520x1440.
    const QSize buyuk = ekran + QSize(600, 400);
    sayfaKaydet({QStringLiteral("tabArama"), [buyuk](MainContext&, QWidget* parent) {
                     auto* s = new QWidget(parent);
                     s->setMinimumSize(buyuk);
                     return s;
                 }});
    GirisOrtami ortam;
    ScriptedDialogs dialogs;
    girisCevabi(dialogs, QStringLiteral("C100"));
    TfrmListeMain w;
    w.resize(ekran);
    w.show();
    w.FormShow();
    ASSERT_TRUE(OturumAcik);
    // Lets the pending layout events run; sizes read before them could still be those from before
    // the page was laid out.
    QApplication::processEvents();
    // The hint is checked as well as the size, because a minimum larger than the screen would push
    // the window out at a later layout even if it fits now.
    EXPECT_LE(w.minimumSizeHint().width(), ekran.width());
    EXPECT_LE(w.minimumSizeHint().height(), ekran.height());
    EXPECT_LE(w.width(), ekran.width());
    // The page still gets all it asks for.
    QWidget* sayfa = w.sayfa(QStringLiteral("tabArama"));
    ASSERT_NE(sayfa, nullptr);
    EXPECT_GE(sayfa->width(), buyuk.width());
    EXPECT_GE(sayfa->height(), buyuk.height());
}

TEST_F(AnaPencereTest, PlasiyerCariSecmezseProgramSorusuzBiter) {
    // The 0 sets up a representative's installation instead of a customer's, so after the login a
    // customer has to be picked.
    GirisOrtami ortam(0);
    ScriptedDialogs dialogs;
    girisCevabi(dialogs, QStringLiteral("P01"));
    QStringList gelenKisit;
    TfrmListeMain::cariRehberiKur([&](TRehberListType tur, const QStringList& kisit) {
        EXPECT_EQ(tur, rbCari);
        gelenKisit = kisit;
        // An empty code is how the picker says that nothing was chosen. Without a customer the
        // representative has no session, so the program ends, and without the exit question.
        return QString();
    });
    TfrmListeMain w;
    w.show();
    w.FormShow();
    // The login name is P01, but the restriction given to the picker carries P1, the value to be
    // matched against the customers' PLASIYER_KODU.
    EXPECT_EQ(gelenKisit, QStringList{QStringLiteral("and PLASIYER_KODU = 'P1'")});
    EXPECT_TRUE(w.kapandi());
    EXPECT_FALSE(OturumAcik);
    EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST_F(AnaPencereTest, PlasiyerSecilenCariIleCalisirCariDegisiminde) {
    GirisOrtami ortam(0);
    // The CARI_DURUMU value 'B' is what brings up the invoice lock message when C300 is chosen at
    // the end.
    ortam.sql(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, PLASIYER_KODU, CARI_DURUMU) "
                             "VALUES ('C300', 'Şahin Yedek Parça', 'P1', 'B')"));
    ScriptedDialogs dialogs;
    girisCevabi(dialogs, QStringLiteral("P01"));
    // A queue of picks. The login takes C100 and leaves the list empty, so the next call returns
    // an empty code, which is "no choice", until C300 is put in for the last step.
    QStringList secimler = {QStringLiteral("C100")};
    TfrmListeMain::cariRehberiKur([&](TRehberListType, const QStringList&) { return secimler.isEmpty() ? QString() : secimler.takeFirst(); });
    TfrmListeMain w;
    int temizlenen = 0;
    int aramaTemizlenen = 0;
    // The counters replace the window's providers before FormShow(), so clearing done during the
    // login is counted too. That is why temizlenen goes back to 0 before the first switch.
    w.saglayicilar().hesapTemizle = [&] { ++temizlenen; };
    w.saglayicilar().aramaTemizle = [&] { ++aramaTemizlenen; };
    w.show();
    w.FormShow();
    ASSERT_TRUE(OturumAcik);
    EXPECT_EQ(ProgramUser().CariKodu, QStringLiteral("C100"));
    EXPECT_EQ(w.pnlMusteriAdi->text(), QStringLiteral("Demir Otomotiv"));
    EXPECT_EQ(w.durumPaneli(2)->text(), QStringLiteral("Terminal No: 1"));
    QAction* cari = w.eylem(QStringLiteral("ackCariSecim"));
    EXPECT_TRUE(cari->isEnabled());
    EXPECT_TRUE(cari->isVisible());
    EXPECT_TRUE(cari->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_F1)));
    EXPECT_TRUE(cari->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_1)));
    // The switch can be found on the tool bar, not only through its keys.
    auto* btnCari = w.findChild<QToolButton*>(QStringLiteral("btnCariSecim"));
    ASSERT_NE(btnCari, nullptr);
    QApplication::processEvents();  // the tool bar lays out changed actions later
    EXPECT_TRUE(btnCari->isVisible());
    EXPECT_EQ(btnCari->text(), QStringLiteral("Cari Seçimi"));
    EXPECT_TRUE(w.findChild<QToolButton*>(QStringLiteral("btnPlasiyer")) == nullptr ||
                w.findChild<QToolButton*>(QStringLiteral("btnPlasiyer"))->isVisible());

    // No choice: the customer stays, the statement is still cleared.
    dialogs.messages.clear();
    temizlenen = 0;
    w.ackCariSecimExecute();
    EXPECT_EQ(ProgramUser().CariKodu, QStringLiteral("C100"));
    EXPECT_EQ(temizlenen, 1);
    EXPECT_GE(aramaTemizlenen, 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // A chosen customer in invoice lock is loaded and announced.
    secimler = {QStringLiteral("C300")};
    // Goes through the tool button this time, not through ackCariSecimExecute(), so the link from
    // button to action is tested too. The statement is cleared once more, which takes temizlenen
    // from 1 to 2.
    QTest::mouseClick(btnCari, Qt::LeftButton);
    EXPECT_EQ(ProgramUser().CariKodu, QStringLiteral("C300"));
    EXPECT_EQ(w.pnlMusteriAdi->text(), QStringLiteral("Şahin Yedek Parça"));
    EXPECT_EQ(temizlenen, 2);
    // The lock is only announced: by the time the message is checked, C300 is already the current
    // customer.
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Müşteri Fatura işlemlerine kilitli")});
}

TEST_F(AnaPencereTest, PasifMusteriProgramdanCevrilir) {
    GirisOrtami ortam;
    // Two settings work together: the flag switches customers off and the message column holds the
    // text they get to see. The login is answered correctly, so it is the flag that ends the
    // program.
    ortam.sql(QStringLiteral("UPDATE tb_ayarlar SET PROGRAMMUSTERI_ISPASSIVE = 1, "
                             "PROGRAMPASSIVE_MESSAGE = 'Program bakımda'"));
    ScriptedDialogs dialogs;
    girisCevabi(dialogs, QStringLiteral("C100"));
    TfrmListeMain w;
    w.show();
    w.FormShow();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Program bakımda")});
    EXPECT_TRUE(w.kapandi());
    EXPECT_FALSE(OturumAcik);
    EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST_F(AnaPencereTest, ProgramAktifMiKullaniciTipineGore) {
    GirisOrtami ortam;
    // Only representatives are switched off here, so the customer's login below must succeed and
    // show nothing.
    ortam.sql(QStringLiteral("UPDATE tb_ayarlar SET PROGRAMPLASIYER_ISPASSIVE = 1, PROGRAMPASSIVE_MESSAGE = 'Kapalı'"));
    ScriptedDialogs dialogs;
    girisCevabi(dialogs, QStringLiteral("C100"));
    TfrmListeMain w;
    w.show();
    w.FormShow();
    ASSERT_TRUE(OturumAcik);
    // Customers pass while only representatives are switched off; type 2 and others always pass.
    EXPECT_TRUE(w.ProgramAktifMi(0));
    EXPECT_TRUE(w.ProgramAktifMi(2));
    EXPECT_TRUE(w.ProgramAktifMi(3));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // Already logged in, a page asking again turns a switched-off customer away.
    ortam.sql(QStringLiteral("UPDATE tb_ayarlar SET PROGRAMMUSTERI_ISPASSIVE = 1"));
    // The cast takes the form without arguments through the base interface, which is how a page
    // that holds only a MainContext asks.
    EXPECT_FALSE(static_cast<MainContext&>(w).ProgramAktifMi());
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Kapalı")});
    EXPECT_TRUE(w.kapandi());
}

TEST_F(AnaPencereTest, BaglantiKontrolBasarisizsaOturumKapanir) {
    GirisOrtami ortam;
    ScriptedDialogs dialogs;
    girisCevabi(dialogs, QStringLiteral("C100"));
    TfrmListeMain w;
    w.show();
    w.FormShow();
    ASSERT_TRUE(OturumAcik);
    // Healthy: closes and reopens.
    EXPECT_TRUE(DataListeModul().BaglantiKontrol());
    EXPECT_TRUE(DataListeModul().dbSirket.isOpen());
    EXPECT_TRUE(dialogs.messages.isEmpty());

#ifdef _WIN32
    // Ends the test here on Windows, so only the healthy half above is tested there.
    GTEST_SKIP() << "Windows moves no file that is open: the lost database cannot be made this way";
#endif
    // BaglantiKontrol() closes the connection and opens it again by its path, so moving the file
    // makes the reopening fail. A connection that simply stayed open would not notice the move.
    QFile::rename(ortam.db.path(), ortam.db.path() + QStringLiteral(".yok"));
    EXPECT_FALSE(DataListeModul().BaglantiKontrol());
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz")});
    EXPECT_EQ(dialogs.messages[0].kind, 1);
    EXPECT_FALSE(OturumAcik);
    EXPECT_TRUE(w.kapandi());
    // The lost connection ends the session and the window together, again without asking the user.
    EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST_F(AnaPencereTest, VersiyonFarkliysaGuncellemeBasarisizIleBiter) {
    // Counts the calls and installs nothing, so the version in the database still differs after
    // the update has been tried.
    struct SayanGuncelleyici : Guncelleyici {
        int calisma = 0;
        void sihirbaziCalistir(QWidget*) override { ++calisma; }
    } g;
    // The pointer refers to a local object, and TearDown() does not reset it. It must be set back
    // to nullptr before g goes out of scope, which happens below once the count is checked.
    guncelleyiciKur(&g);
    GirisOrtami ortam;
    // Any value other than the program's own version will do: a difference at the start runs the
    // updater once and then ends the program with the failure message.
    ortam.sql(QStringLiteral("UPDATE tb_ayarlar SET VERSIYON = '9.9.9.9'"));
    ScriptedDialogs dialogs;
    girisCevabi(dialogs, QStringLiteral("C100"));
    TfrmListeMain w;
    w.show();
    w.FormShow();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Güncelleme başarısız..")});
    EXPECT_EQ(g.calisma, 1);
    guncelleyiciKur(nullptr);
    EXPECT_TRUE(w.kapandi());
    EXPECT_FALSE(OturumAcik);
    EXPECT_FALSE(w.zamanlayici(QStringLiteral("TimerVersiyonKontrol"))->isActive());
}

TEST_F(AnaPencereTest, CalisirkenYeniVersiyonCikisSorusunaGider) {
    GirisOrtami ortam;
    ScriptedDialogs dialogs;
    girisCevabi(dialogs, QStringLiteral("C100"));
    TfrmListeMain w;
    w.show();
    w.FormShow();
    ASSERT_TRUE(OturumAcik);
    QTimer* t = w.zamanlayici(QStringLiteral("TimerVersiyonKontrol"));
    // The slot is called directly rather than waiting for the timer's interval. With the version
    // unchanged it must stay silent and leave the timer running.
    w.TimerVersiyonKontrolTimer();
    EXPECT_TRUE(t->isActive());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    ortam.sql(QStringLiteral("UPDATE tb_ayarlar SET VERSIYON = '9.9.9.9'"));
    // The new version is announced first and then the normal exit question follows, which this
    // "No" refuses. The window therefore stays, unlike at the start of the program, where a
    // different version ends it.
    dialogs.answers = {false};
    w.TimerVersiyonKontrolTimer();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Uygulamada yeni versiyon güncellemesi yapılacak..")});
    EXPECT_EQ(dialogs.questions, QStringList{QStringLiteral("Programdan çıkılacak eminmisiniz?.")});
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(t->isActive());  // refused: the timer stays stopped
}

TEST_F(AnaPencereTest, BaslangicAdimiHataVerirseOturumTemizceKapanir) {
    GirisOrtami ortam;
    // The permission step (after the login, before the timers) fails.
    ortam.sql(QStringLiteral("DROP TABLE TB_CARIYETKI"));
    ScriptedDialogs dialogs;
    girisCevabi(dialogs, QStringLiteral("C100"));
    TfrmListeMain w;
    w.show();
    w.FormShow();
    // Tested with contains() because the login dialog is in the same list.
    EXPECT_TRUE(dialogs.shownDialogs.contains(QStringLiteral("frmHata")))
        << dialogs.shownDialogs.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(OturumAcik);
    EXPECT_TRUE(w.kapandi());
    // The failure comes after a successful login, so it must undo the session fully: a timer still
    // running would go on ticking for a window that is already closed.
    for (const char* ad : {"TimerVersiyonKontrol", "tmrReklam", "tmrReklam2", "tmrTakipListesi"})
        EXPECT_FALSE(w.zamanlayici(QLatin1String(ad))->isActive()) << ad;
    EXPECT_TRUE(dialogs.questions.isEmpty());  // no exit question on the way out
}

TEST_F(AnaPencereTest, BasarisizVersiyonSorgusuKontroluDurdurmaz) {
    GirisOrtami ortam;
    ScriptedDialogs dialogs;
    girisCevabi(dialogs, QStringLiteral("C100"));
    TfrmListeMain w;
    w.show();
    w.FormShow();
    ASSERT_TRUE(OturumAcik);
    QTimer* t = w.zamanlayici(QStringLiteral("TimerVersiyonKontrol"));
    // Renamed and not dropped, so that the table can come back with its rows for the second check.
    ortam.sql(QStringLiteral("ALTER TABLE tb_ayarlar RENAME TO tb_ayarlar_eski"));
    // Called directly, the slot lets the exception reach the test. What counts is the next line:
    // the timer must be running again although the query in between failed.
    EXPECT_ANY_THROW(w.TimerVersiyonKontrolTimer());
    EXPECT_TRUE(t->isActive());  // the next check still comes
    ortam.sql(QStringLiteral("ALTER TABLE tb_ayarlar_eski RENAME TO tb_ayarlar"));
    w.TimerVersiyonKontrolTimer();
    EXPECT_TRUE(t->isActive());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(AnaPencereTest, ZamanlayiciIsleriOturumKapaliykenCalismaz) {
    GirisOrtami ortam;
    TfrmListeMain w;
    int sayac = 0;
    w.zamanlayiciBagla(QStringLiteral("tmrReklam"), [&] { ++sayac; });
    QTimer* t = w.zamanlayici(QStringLiteral("tmrReklam"));
    // One millisecond, so that the 30 ms waits below leave room for many ticks.
    t->setInterval(1);
    // There is no login in this test; the session is played by setting the global flag by hand.
    OturumAcik = false;
    t->start();
    // qWait runs the event loop, so the timer does fire here. The counter stays at 0 because the
    // window holds the job back while the session is closed, not because nothing ticked.
    QTest::qWait(30);
    EXPECT_EQ(sayac, 0);
    OturumAcik = true;
    QTest::qWait(30);
    EXPECT_GT(sayac, 0);
    t->stop();
    // The flag is shared by the whole process and would otherwise stay true for the tests that
    // follow.
    OturumAcik = false;
}

TEST_F(AnaPencereTest, ZorunluSifreDegisimiGiristenSonraAcilir) {
    GirisOrtami ortam;
    // Stores the digest of the initial password as the customer's current one. Logging in with
    // that password is what makes the change compulsory.
    ortam.sql(QStringLiteral("UPDATE tb_carisabit SET sifre2 = :S"),
              {{QStringLiteral("S"), SifreOzeti(QString::fromLatin1(GirisOrtami::kIlkSifre))}});
    ScriptedDialogs dialogs;
    girisCevabi(dialogs, QStringLiteral("C100"), QString::fromLatin1(GirisOrtami::kIlkSifre));
    // The checks inside the handler run only if the dialog opens, so this flag is what fails the
    // test when it does not.
    bool zorunluAcildi = false;
    dialogs.handlers[QStringLiteral("frmUserPasswordChange")] = [&](QDialog* dlg) {
        zorunluAcildi = true;
        // The handler receives a plain QDialog; the cast relies on the name frmUserPasswordChange
        // belonging to this type.
        auto* d = static_cast<TfrmUserPasswordChange*>(dlg);
        EXPECT_TRUE(d->Zorunlu);
        d->edtOldPassword->setText(QString::fromLatin1(GirisOrtami::kIlkSifre));
        d->edtNewPassword->setText(QStringLiteral("yeni1"));
        d->edtConfirmPassword->setText(QStringLiteral("yeni1"));
        d->btnTamamClick();
        return d->result();
    };
    TfrmListeMain w;
    w.show();
    w.FormShow();
    EXPECT_TRUE(zorunluAcildi);
    // The table must hold the digest of the new password, not the typed text.
    EXPECT_EQ(ortam.deger(QStringLiteral("SELECT sifre2 FROM tb_carisabit")).toString(), SifreOzeti(QStringLiteral("yeni1")));
    EXPECT_TRUE(OturumAcik);
}

TEST_F(AnaPencereTest, CokluCariAyniGruptakiHesaplaraGecer) {
    GirisOrtami ortam;
    // With this setting a customer may switch accounts as well; without it the action is disabled,
    // as the first test shows.
    ortam.sql(QStringLiteral("UPDATE tb_ayarlar SET COKLUCARI = 1"));
    ortam.sql(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, AYNICARI) VALUES ('C101', 'Demir Otomotiv Şube', 'G1')"));
    ScriptedDialogs dialogs;
    girisCevabi(dialogs, QStringLiteral("C100"));
    // Starts with a value other than the expected one, so the comparison below also proves that
    // the picker was called.
    TRehberListType gelenTur = rbStok;
    QStringList gelenKisit;
    TfrmListeMain::cariRehberiKur([&](TRehberListType tur, const QStringList& kisit) {
        gelenTur = tur;
        gelenKisit = kisit;
        return QStringLiteral("C101");
    });
    TfrmListeMain w;
    w.show();
    w.FormShow();
    ASSERT_TRUE(OturumAcik);
    EXPECT_TRUE(w.eylem(QStringLiteral("ackCariSecim"))->isEnabled());
    w.eylem(QStringLiteral("ackCariSecim"))->trigger();
    // A customer's switch asks for rbMusteri with a restriction on the shared AYNICARI group,
    // whereas a representative's login asks for rbCari with his own code.
    EXPECT_EQ(gelenTur, rbMusteri);
    EXPECT_EQ(gelenKisit, QStringList{QStringLiteral("AND AYNICARI <> '' AND AYNICARI ='G1'")});
    EXPECT_EQ(ProgramUser().CariKodu, QStringLiteral("C101"));
    EXPECT_EQ(w.pnlMusteriAdi->text(), QStringLiteral("Demir Otomotiv Şube"));
}

TEST_F(AnaPencereTest, TemsilciKartiMusteriyeGorunurPlasiyerinKendisineDegil) {
    // Both kinds of login go through the same steps, 1 for the customer and 0 for the
    // representative, and only the visibility of the card may differ.
    for (int mp : {1, 0}) {
        GirisOrtami ortam(mp);
        ortam.sql(QStringLiteral("INSERT INTO TB_PLSKAYIT (KOD, ACIKLAMA, CEPTEL, EMAIL) "
                                 "VALUES ('P1', '<b>Ali Temsilci</b>', '0555', 'ali@ornek.invalid')"));
        // Links the representative to the TB_PLSKAYIT row inserted above, whose KOD is P1.
        ortam.sql(QStringLiteral("UPDATE tb_plasiyer SET PLASIYER_KODU = 'P1'"));
        ScriptedDialogs dialogs;
        girisCevabi(dialogs, mp == 1 ? QStringLiteral("C100") : QStringLiteral("P01"));
        TfrmListeMain::cariRehberiKur([](TRehberListType, const QStringList&) { return QStringLiteral("C100"); });
        TfrmListeMain w;
        w.show();
        w.FormShow();
        ASSERT_TRUE(OturumAcik) << mp;
        auto* kart = w.findChild<QWidget*>(QStringLiteral("grpTemsilci"));
        ASSERT_NE(kart, nullptr);
        EXPECT_EQ(kart->isVisible(), mp == 1) << mp;
        if (mp == 1) {
            auto* ad = w.findChild<QLabel*>(QStringLiteral("lblTemsilciAdi"));
            EXPECT_EQ(ad->text(), QStringLiteral("<b>Ali Temsilci</b>"));
            // The name comes from the database and contains tags on purpose. As plain text the
            // label shows them as characters instead of turning the name bold.
            EXPECT_EQ(ad->textFormat(), Qt::PlainText);
        }
        // TearDown() runs only after the last round, so the picker and the session flag are put
        // back here before the next environment is built.
        TfrmListeMain::cariRehberiKur(nullptr);
        OturumAcik = false;
    }
}
