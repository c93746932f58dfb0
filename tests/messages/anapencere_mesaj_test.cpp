#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "core/login/GirisOrtami.h"
#include "core/main/SayfaKayit.h"
#include "app/TfrmListeMain.h"
#include "messages/MesajSayfalari.h"
#include "messages/ResimDonusu.h"
#include "support/ScriptedDialogs.h"

namespace {

// The main window with the messages registered and a small search page that
// records what a search ran with.
class MesajPencereTest : public ::testing::Test {
protected:
    GirisOrtami ortam;
    ScriptedDialogs dialogs;
    QStringList aramalar;    // "text|brand" per search
    QStringList bildirimler; // "place:text" per announcement shown

    void SetUp() override {
        ortam.sql(QStringLiteral("UPDATE tb_ayarlar SET USTBANNER = 'E', ALTBANNER = 'E', YURUYENYAZI = 'E', BANNER_SURE = 5"));
        // The validity range from 2000 to 2999 keeps the rows current on any test day. The repeat
        // interval defaults to 60 minutes; the periodic announcement below uses 30.
        auto yaz = [this](const QString& tip, const QString& yeri, const QString& metin, int tekrarDakika = 60) {
            ortam.sql(QStringLiteral("INSERT INTO TB_REKLAM (TIP, ACIKLAMA, YERI, TEKRAR_DAKIKA, BASLAMA_ZAMANI, BITIS_ZAMANI)"
                                     " VALUES (:T, :A, :Y, :D, '2000-01-01', '2999-01-01')"),
                      {{QStringLiteral("T"), tip}, {QStringLiteral("A"), metin}, {QStringLiteral("Y"), yeri},
                       {QStringLiteral("D"), tekrarDakika}});
        };
        yaz(QStringLiteral("M"), QStringLiteral("A"), QStringLiteral("Hoş geldiniz"));
        yaz(QStringLiteral("M"), QStringLiteral("P"), QStringLiteral("Kampanya başladı"), 30);
        // The left banner carries a text and a brand to search for; the right one is of the same
        // link type but has neither, which gives the tests a banner whose double click must do
        // nothing.
        ortam.sql(QStringLiteral("INSERT INTO TB_BANNER (KONUM, ARAMATEXT, MARKA, ISLINK, BASLAMA_ZAMANI, BITIS_ZAMANI) VALUES "
                                 "('L', 'BALATA', 'BOSCH', 'A', '2000-01-01', '2999-01-01'),"
                                 "('R', '', '', 'A', '2000-01-01', '2999-01-01')"));

        // The providers set below hold pointers to this page's boxes, so they may be called only
        // while the page lives. aramaYap records what it would search for and runs no query.
        sayfaKaydet({QStringLiteral("tabArama"), [this](MainContext& ctx, QWidget* parent) {
                         auto* w = new QWidget(parent);
                         auto* e = new QLineEdit(w);
                         e->setObjectName(QStringLiteral("edtHizliArama"));
                         auto* c = new QComboBox(w);
                         c->setObjectName(QStringLiteral("cmbMarka"));
                         c->setEditable(true);
                         c->addItems({QString(), QStringLiteral("BOSCH")});
                         ctx.saglayicilar().aramaYap = [this, e, c] { aramalar << e->text() + u'|' + c->currentText(); };
                         // What the search page answers a banner with: the boxes filled,
                         // the search run, the boxes emptied.
                         ctx.saglayicilar().aramaKutulariniBosalt = [e, c] {
                             e->clear();
                             // An editable combo keeps the chosen index and the typed text apart,
                             // so both are reset.
                             c->setCurrentIndex(-1);
                             c->setEditText(QString());
                         };
                         ctx.saglayicilar().metinVeMarkaIleAra = [&ctx, e, c](const QString& metin, const QString& marka) {
                             e->setText(metin);
                             c->setEditText(marka);
                             // The search has to run before the boxes are emptied, or the recorded
                             // entry would be just the separator. Both calls go through the
                             // context, as they would from other code in the window.
                             ctx.aramaYap();
                             ctx.aramaKutulariniBosalt();
                         };
                         return w;
                     }});
        mesajlariKaydet();
        // Plays the user at login: fills in C100 and the password, presses the button and hands
        // the dialog's own result back as the answer.
        dialogs.handlers[QStringLiteral("frmGirisEkrani")] = [](QDialog* dlg) {
            dlg->show();
            dlg->findChild<QLineEdit*>(QStringLiteral("edtKullaniciKodu"))->setText(QStringLiteral("C100"));
            dlg->findChild<QLineEdit*>(QStringLiteral("edtKullaniciSifre"))->setText(QString::fromLatin1(GirisOrtami::kSifre));
            QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnEvet")), Qt::LeftButton);
            return dlg->result();
        };
        dialogs.handlers[QStringLiteral("frmBildirim")] = [this](QDialog* dlg) {
            dlg->show();
            const auto* m = dlg->findChild<QLabel*>(QStringLiteral("lblMesaj"));
            // The text is noted before the click, because the click closes the dialog.
            bildirimler << m->text();
            QTest::mouseClick(dlg->findChild<QLabel*>(QStringLiteral("lblMesaj")), Qt::LeftButton);  // a click closes it
            return dlg->result();
        };
    }
    void TearDown() override {
        // Both calls undo state that outlives the window. The registered search page captures this
        // fixture, so it must not stay in the registry once the fixture is gone.
        TfrmListeMain::cariRehberiKur(nullptr);
        SayfaKayit::ortak().temizle();
    }
    // Counts only C100's records on terminal 2, so a record written for another customer or
    // terminal shows up as a missing one.
    int goruntuleme() {
        return ortam.deger(QStringLiteral("SELECT count(*) FROM tb_reklamdetay WHERE musteri_id = 'C100' AND terminal_no = 2"))
            .toInt();
    }
};

}  // namespace

TEST_F(MesajPencereTest, GirisDuyurusuBirKezGosterilirPeriyodikOlanKaydedilir) {
    TfrmListeMain w;
    w.show();
    w.FormShow();
    ASSERT_TRUE(OturumAcik);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    // Only the announcement placed at A appears at login; the one placed at P waits for tmrReklam.
    ASSERT_EQ(bildirimler, QStringList{QStringLiteral("Hoş geldiniz")});
    EXPECT_EQ(goruntuleme(), 0);  // the login announcement leaves no record

    QTimer* reklam = w.zamanlayici(QStringLiteral("tmrReklam"));
    EXPECT_TRUE(reklam->isActive());
    w.zamanlayiciCalistir(QStringLiteral("tmrReklam"));
    EXPECT_EQ(bildirimler.value(1), QStringLiteral("Kampanya başladı"));
    EXPECT_EQ(goruntuleme(), 1);
    EXPECT_TRUE(reklam->isActive());  // restarted after the dialog
    w.zamanlayiciCalistir(QStringLiteral("tmrReklam"));
    EXPECT_EQ(bildirimler.size(), 2);  // seen: not offered as new again

    // Not yet due again; once its last showing is old enough, tmrReklam2 shows it and updates the time.
    w.zamanlayiciCalistir(QStringLiteral("tmrReklam2"));
    EXPECT_EQ(bildirimler.size(), 2);
    // Moves the last showing far beyond the 30-minute interval instead of waiting for it to pass.
    ortam.sql(QStringLiteral("UPDATE tb_reklamdetay SET GOSTERIM_ZAMANI = '2001-01-01 10:00:00'"));
    w.zamanlayiciCalistir(QStringLiteral("tmrReklam2"));
    EXPECT_EQ(bildirimler.value(2), QStringLiteral("Kampanya başladı"));
    // Still one record: a repeat showing updates the time in the existing row and adds no second
    // one.
    EXPECT_EQ(goruntuleme(), 1);
    EXPECT_NE(ortam.deger(QStringLiteral("SELECT GOSTERIM_ZAMANI FROM tb_reklamdetay")).toString(),
              QStringLiteral("2001-01-01 10:00:00"));
    EXPECT_TRUE(w.zamanlayici(QStringLiteral("tmrReklam2"))->isActive());
}

TEST_F(MesajPencereTest, BannerlarYuklenirCiftTiklamaAramaYaparF11FooteriAcarKapar) {
    TfrmListeMain w;
    w.show();
    w.FormShow();
    ASSERT_TRUE(OturumAcik);
    auto* banner = w.findChild<QWidget*>(QStringLiteral("pnlBanner"));
    auto* footer = w.findChild<QWidget*>(QStringLiteral("pnlFooter"));
    auto* haber = w.findChild<QWidget*>(QStringLiteral("ledHaber"));
    ASSERT_TRUE(banner && footer && haber);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_TRUE(footer->isVisible());
    EXPECT_TRUE(haber->isVisible());
    // BANNER_SURE is in seconds, the timer in milliseconds: 5 becomes 5000.
    EXPECT_EQ(w.zamanlayici(QStringLiteral("tmrBannerLeft"))->interval(), 5000);

    // The settings load ticked both banners once: both loaders run and end.
    auto* sol = w.findChild<TResimDonusu*>(QStringLiteral("memBannerLeft"));
    auto* sag = w.findChild<TResimDonusu*>(QStringLiteral("memBannerRight"));
    ASSERT_TRUE(sol && sag);
    // The loaders finish in the background, so the wait keeps the event loop running and gives up
    // after ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sol->acik() && sag->acik(); }, 10000));
    EXPECT_TRUE(w.zamanlayici(QStringLiteral("tmrBannerLeft"))->isActive());
    // Of the two banners on file only the one placed at L belongs to this side.
    EXPECT_EQ(sol->tablo().size(), 1);

    QTest::mouseDClick(w.findChild<QLabel*>(QStringLiteral("imgLeftBanner")), Qt::LeftButton);
    // The entry proves that text and brand both reached the search boxes, although they are empty
    // again by the time the page is inspected below.
    EXPECT_EQ(aramalar, QStringList{QStringLiteral("BALATA|BOSCH")});
    QWidget* arama = w.sayfa(QStringLiteral("tabArama"));
    EXPECT_TRUE(arama->findChild<QLineEdit*>(QStringLiteral("edtHizliArama"))->text().isEmpty());
    EXPECT_TRUE(arama->findChild<QComboBox*>(QStringLiteral("cmbMarka"))->currentText().isEmpty());
    // A search banner without text or brand does nothing.
    QTest::mouseDClick(w.findChild<QLabel*>(QStringLiteral("imgRightBanner")), Qt::LeftButton);
    EXPECT_EQ(aramalar.size(), 1);

    QAction* f11 = w.eylem(QStringLiteral("actFooter"));
    ASSERT_TRUE(f11);
    f11->trigger();
    EXPECT_FALSE(footer->isVisible());
    f11->trigger();
    EXPECT_TRUE(footer->isVisible());
}

TEST_F(MesajPencereTest, AltBannerKapaliykenF11HicbirSeyYapmaz) {
    // Overrides the fixture's settings before the window is created, so FormShow already finds
    // both banners switched off.
    ortam.sql(QStringLiteral("UPDATE tb_ayarlar SET ALTBANNER = 'H', USTBANNER = 'H'"));
    TfrmListeMain w;
    w.show();
    w.FormShow();
    auto* footer = w.findChild<QWidget*>(QStringLiteral("pnlFooter"));
    ASSERT_TRUE(footer);
    EXPECT_FALSE(footer->isVisible());
    // With the lower banner off in the settings the action must not bring the footer up; in the
    // test above the same action toggles it.
    w.eylem(QStringLiteral("actFooter"))->trigger();
    EXPECT_FALSE(footer->isVisible());
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("pnlBanner"))->isVisible());
    EXPECT_FALSE(w.zamanlayici(QStringLiteral("tmrBannerLeft"))->isActive());
}

TEST_F(MesajPencereTest, KampanyaDugmesiKampanyaSayfasiniAcar) {
    TfrmListeMain w;
    w.show();
    w.FormShow();
    auto* b = w.findChild<QToolButton*>(QStringLiteral("btnKampanya"));
    ASSERT_TRUE(b);
    b->click();
    EXPECT_EQ(w.aktifSayfa(), QStringLiteral("tabKampanya"));
    // Looking up the refresh button shows that the page was really built, not merely named as the
    // active one.
    EXPECT_TRUE(w.sayfa(QStringLiteral("tabKampanya"))->findChild<QPushButton*>(QStringLiteral("btnSayfayiYenile")));
}
