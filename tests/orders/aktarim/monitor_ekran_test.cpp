// "Netsis'e Aktar ve Yazdır" on the order monitor: selection, question,
// progress window, skips, printing, the timer rules.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTimer>

#include "AktarimOrtami.h"
#include "support/DenemeAnaBaglam.h"
#include "core/DataListeModul.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/Grid.h"
#include "orders/aktarim/MonitorAktarimParcasi.h"
#include "orders/aktarim/TfrmAktarimIlerleme.h"
#include "orders/netopenx/BelgeBaskisi.h"
#include "orders/satisdestek/SatisDestekUzantilari.h"
#include "orders/satisdestek/TtabSatisDestek.h"
#include "orders/satisdestek/TtabSiparisOnay.h"

namespace {

// Runs the transfer entry of the order monitor's popup menu against a temporary database and
// watches its side effects. Pencere hands the screen a real timer under the name it asks for, so
// tests can see whether a run leaves it on or off. The preview hook stands in for printing: it
// records the document number and, since it is called in the middle of the run, also the text of
// the progress window. Tests pick rows with sec, start the entry, then read the order state, the
// timer and the recorded lists.
struct Pencere : DenemeAnaBaglam {
    QTimer* zamanlayici(const QString& ad) const override {
        // The method is const but callers need a timer they can start and stop, hence the cast.
        // Any other name gets a null pointer.
        return ad == QLatin1String("tmrSiparisOnay") ? const_cast<QTimer*>(&zaman) : nullptr;
    }
    QTimer zaman;
};

class MonitorEkrani : public ::testing::Test {
protected:
    AktarimOrtami e;
    TProperties ayarlar;
    TProgramUser kullanici;
    TDataListeModul modul;
    Pencere ctx;
    std::unique_ptr<TtabSatisDestek> sayfa;
    MonitorAktarimParcasi* parca = nullptr;
    QStringList basilan;
    QStringList ilerlemeler;

    void SetUp() override {
        OturumAcik = true;
        ayarlar.SeriNo = QStringLiteral("A");
        ayarlar.AktarimSirketi = QStringLiteral("DORVELAN");
        PropertiesKur(&ayarlar);
        kullanici.KullaniciTipi = 2;
        kullanici.KullaniciKodu = QStringLiteral("DESTEK");
        kullanici.TicarisetUser = QStringLiteral("NTSDESTEK");
        kullanici.TicarisetPassword = QStringLiteral("ntsdestek");
        ProgramUserKur(&kullanici);
        e.sql("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, KULLANICITIPI) VALUES ('DESTEK', '', 2)");
        // The page works on the global module's connection while the tests write and read through
        // e; both must be open on the same temporary database.
        DataListeModul().dbSirket.open(e.db.info(QStringLiteral("DESTEK.t1.v1")));
        // One minute is far longer than a test should take, so the timer does not fire; only
        // whether it is active matters.
        ctx.zaman.setInterval(60000);
        mainContextKur(&ctx);
        // The hook is global and captures this, so it has to be emptied in TearDown or it would
        // point to a dead fixture.
        netopenx::onizlemeGosterici() = [this](const netopenx::BelgeBaskisi& b) {
            basilan << b.belgeNo;
            // The progress window is up while the orders go through.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<TfrmAktarimIlerleme*>(w); f && f->isVisible()) ilerlemeler << f->lblDurum->text();
        };
        sayfa = std::make_unique<TtabSatisDestek>(&ctx);
        parca = new MonitorAktarimParcasi(*sayfa->siparisOnay());
    }
    void TearDown() override {
        // The page was built with the address of ctx and goes first, while the hook, the
        // connection and the globals are still in place.
        sayfa.reset();
        netopenx::onizlemeGosterici() = {};
        DataListeModul().dbSirket.close();
        mainContextKur(nullptr);
        ProgramUserKur(nullptr);
        PropertiesKur(nullptr);
        OturumAcik = false;
    }

    TtabSiparisOnay& m() { return *sayfa->siparisOnay(); }
    // Selects the listed orders as a user would, on a freshly loaded list. The lock box is
    // unticked first so that it does not filter the rows. An empty list leaves nothing selected,
    // and a number that is not in the grid is passed over silently.
    void sec(const QList<int>& nolar) {
        m().chkKilit->setChecked(false);
        m().yenile();
        QTableView* v = m().grid()->view();
        v->clearSelection();
        const db::DataSet& d = m().grid()->veri();
        // The same r indexes the data set and the view's model, so this holds only while the grid
        // shows its rows in data set order.
        for (int r = 0; r < v->model()->rowCount(); ++r)
            if (nolar.contains(d.value(r, d.fieldIndex(QStringLiteral("siparis_no"))).toInt()))
                v->selectionModel()->select(v->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

TEST_F(MonitorEkrani, ThreeSelectedOneLockedTwoTransferredAndPrinted) {
    YeniSiparis kilitli;
    kilitli.kilitli = QStringLiteral("E");
    // The locked order is created between the two others, so the numbers 1 and 2 checked below
    // show that a skipped order uses up no number.
    const int a = e.siparis({}), k = e.siparis(kilitli), b = e.siparis({});
    ASSERT_TRUE(m().popupMenu()->actions().contains(parca->mnNetsiseAktar));
    EXPECT_EQ(parca->mnNetsiseAktar->text(), QStringLiteral("Netsis'e Aktar ve Yazdır"));
    sec({a, k, b});
    ctx.zaman.start();
    parca->mnNetsiseAktar->trigger();
    EXPECT_EQ(e.dialoglar.questions, QStringList{"Sipariş Netsis'e Aktarılacak. Eminmisiniz"});
    EXPECT_TRUE(e.dialoglar.messages.isEmpty());
    EXPECT_EQ(e.durum(a), QStringLiteral("E/E/A00000000000001"));
    EXPECT_EQ(e.durum(k), QStringLiteral("H/H/"));
    EXPECT_EQ(e.durum(b), QStringLiteral("E/E/A00000000000002"));
    EXPECT_EQ(basilan, (QStringList{"A00000000000001", "A00000000000002"}));
    // One entry per preview: the progress window was visible both times.
    EXPECT_EQ(ilerlemeler.size(), 2);
    EXPECT_TRUE(ilerlemeler.first().contains(QStringLiteral("Netsis'e aktarılıyor")));
    EXPECT_TRUE(ctx.zaman.isActive()) << "a confirmed run switches the timer on";
    // The reloaded list shows the transferred orders no more.
    const db::DataSet& d = m().grid()->veri();
    for (int r = 0; r < d.recordCount(); ++r)
        EXPECT_FALSE(QList<int>({a, b}).contains(d.value(r, d.fieldIndex(QStringLiteral("siparis_no"))).toInt()));
}

TEST_F(MonitorEkrani, NoSelectionOrNoLeavesTheTimerOff) {
    const int a = e.siparis({});
    // The timer is started first, so finding it stopped shows that the click itself switched it
    // off.
    ctx.zaman.start();
    sec({});
    parca->mnNetsiseAktarClick();
    EXPECT_EQ(e.mesajlar(), QStringList{"İrsaliye'ye çevirilecek satırları seçmelisiniz..."});
    EXPECT_FALSE(ctx.zaman.isActive());

    // Started again because the first half left it off; otherwise the second check would prove
    // nothing.
    ctx.zaman.start();
    sec({a});
    e.dialoglar.answers << false;
    parca->mnNetsiseAktarClick();
    EXPECT_FALSE(ctx.zaman.isActive());
    EXPECT_EQ(e.belgeSatirlari(), 0);
}

TEST_F(MonitorEkrani, AFailedRunReportsTheErpTextAndSwitchesTheTimerBackOn) {
    YeniSiparis bozuk;
    bozuk.satirlar = {{"YOK1", 1, 10}};
    const int no = e.siparis(bozuk);
    sec({no});
    // The ERP error passes through the handler to the caller, so the clean-up checked below has to
    // happen while the exception is on its way.
    EXPECT_THROW(parca->mnNetsiseAktarClick(), netopenx::NetOpenXHatasi);
    // Neither the fixture nor this test starts the timer, so an active one was started by the
    // failed run.
    EXPECT_TRUE(ctx.zaman.isActive());
    // Visibility is checked rather than existence, because the application's list also holds
    // hidden top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TfrmAktarimIlerleme*>(w) && w->isVisible()) << "the progress window is gone";
    EXPECT_EQ(e.durum(no), QStringLiteral("H/H/"));
}

}  // namespace
