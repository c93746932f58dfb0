// The sales-support page and its order monitor: what a reload lists, when it
// sounds and shows the notice, the reason of a failed transfer and "Tekrar
// Dene", and the extension point the other parts attach to.
#include "orders/SepetOrtami.h"

#include <QCheckBox>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include "core/ui/Grid.h"
#include "orders/satisdestek/SatisDestekUzantilari.h"
#include "orders/satisdestek/SiparisOnayIslem.h"
#include "orders/satisdestek/TfrmHataAciklama.h"
#include "orders/satisdestek/TtabSatisDestek.h"
#include "orders/satisdestek/TtabSiparisOnay.h"
#include "support/DenemeAnaBaglam.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// A main window that owns the monitor's timer and records the notices.
struct Pencere : DenemeAnaBaglam {
    // A minute is far longer than a test runs, so the timer does not fire by itself. Tests call
    // the stored tick instead. A notice is recorded as its text followed by its title in brackets.
    Pencere() {
        zamanlayici_.setInterval(60000);
        s.popupGoster = [this](const QString& baslik, const QString& metin) { bildirimler << metin + " (" + baslik + ")"; };
    }
    QTimer* zamanlayici(const QString& ad) const override {
        // The interface asks for a changeable timer from a const method, hence the cast. Other
        // names get null.
        return ad == QLatin1String("tmrSiparisOnay") ? const_cast<QTimer*>(&zamanlayici_) : nullptr;
    }
    void zamanlayiciBagla(const QString& ad, std::function<void()> is) override {
        // The work is kept rather than connected to the timer, so a test decides when a tick
        // happens.
        if (ad == QLatin1String("tmrSiparisOnay")) tik = std::move(is);
    }
    QByteArray siparisSesi() const override { return QByteArrayLiteral("RIFF"); }

    QTimer zamanlayici_;
    std::function<void()> tik;
    QStringList bildirimler;
};

// The window is declared before the page that receives a pointer to it, so the page is destroyed
// first and never outlives its window.
struct Monitor : SepetOrtami {
    Pencere ctx;
    int sesler = 0;
    std::unique_ptr<TtabSatisDestek> sayfa;

    Monitor() {
        // The player is shared by the whole program and refers to this object, which is why the
        // destructor has to take it away again.
        TtabSiparisOnay::sesCalici() = [this](const QByteArray& wav) { sesler += wav == "RIFF"; };
        // The sales-support program: it sees every customer's orders.
        sql("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, KULLANICITIPI) VALUES ('DESTEK', '', 2)");
        // Opened again under the DESTEK login, because the login of the connection decides whose
        // orders are listed.
        modul->dbSirket.close();
        modul->dbSirket.open(db.info(QStringLiteral("DESTEK.t1.v1")));
        // One order for each state: 1 waits, 2 waits but is locked, 3 failed with a reason, 4 is
        // transferred and 5 is deleted. Row positions and counts in the tests depend on this set.
        sql("INSERT INTO tb_siparis (siparis_no, cari_kodu, tarih, genel_toplam, onaylanmis, kilitli, kilit_aciklama, HATAACK)"
            " VALUES (1, 'C100', '2026-12-20 09:00:00', 120.5, 'H', 'H', '', ''),"
            " (2, 'C200', '2026-12-20 10:00:00', 80, 'H', 'E', 'Ödeme bekleniyor', ''),"
            " (3, 'C200', '2026-12-20 11:00:00', 1000, 'X', 'H', '', 'Stok kartı kilitli'),"
            " (4, 'C100', '2026-12-20 12:00:00', 50, 'E', 'H', '', ''),"
            " (5, 'C300', '2026-12-20 13:00:00', 70, 'S', 'H', '', '')");
        sql("INSERT INTO tb_siparisdetay (siparis_no, stok_kodu, miktar, cari_kodu) VALUES"
            " (1, 'A1', 1, 'C100'), (1, 'B2', 2, 'C100'), (3, 'D4', 5, 'C200')");
        // Building the page hands the tick to the window, so the window has to be ready by now.
        sayfa = std::make_unique<TtabSatisDestek>(&ctx);
        // Another page is in front at the start, so a reload that finds orders gives a notice
        // unless a test changes this.
        ctx.aktif = QStringLiteral("tabArama");
        UygulamaAktif = true;
    }
    // These three are program-wide and would otherwise carry over into the next test.
    ~Monitor() {
        UygulamaAktif = false;
        TtabSiparisOnay::sesCalici() = nullptr;
        satisdestek::uzantilariTemizle();
    }
    TtabSiparisOnay& m() { return *sayfa->siparisOnay(); }
    // Follows the order in which the grid shows the rows, not the order in which the query
    // returned them.
    QStringList numaralar() {
        QStringList v;
        const db::DataSet& d = m().grid()->veri();
        for (int r : m().grid()->siraliVeriSatirlari()) v << d.value(r, d.fieldIndex(QStringLiteral("siparis_no"))).toString();
        return v;
    }
};

TEST(SiparisOnay, TimerTickListsWaitingAndFailedOrdersAndNotifies) {
    Monitor t;
    // Calling an empty std::function would throw, so the test stops here if the page attached
    // nothing.
    ASSERT_TRUE(t.ctx.tik);
    t.ctx.tik();
    // Locked order 2 is left out ("Kilitliler Gelmesin" starts checked); transferred and deleted ones never come.
    EXPECT_EQ(t.numaralar(), (QStringList{"1", "3"}));
    EXPECT_EQ(t.m().odakSiparisNo(), 3);  // the last row
    EXPECT_EQ(t.sesler, 1);
    // The text names the customer of order 3, the last row, and the title is "2", matching the two
    // orders listed.
    EXPECT_EQ(t.ctx.bildirimler, QStringList{QStringLiteral("C200 Kaya Yedek Parça (2)")});
    ui::Grid& g = *t.m().grid();
    const int durum = g.sutunIndeksi(QStringLiteral("grdv_IslemDurumu"));
    EXPECT_EQ(g.hucreMetni(0, durum), QStringLiteral("Beklemede"));
    EXPECT_EQ(g.hucreMetni(1, durum), QStringLiteral("Hata Aktarılamadı"));
    EXPECT_EQ(g.hucreMetni(0, g.sutunIndeksi(QStringLiteral("grdv_KalemAdedi"))), QStringLiteral("2"));
    EXPECT_EQ(g.hucreMetni(0, g.sutunIndeksi(QStringLiteral("grdv_Tutar"))), QStringLiteral("120,50"));
    EXPECT_EQ(g.hucreMetni(0, g.sutunIndeksi(QStringLiteral("grdv_SubeAdi"))), QStringLiteral("0"));
    EXPECT_EQ(g.altToplamMetni(0), QStringLiteral("2"));
    // 120.50 and 1,000.00 add up to 1,120.50; the left-out order 2 with its 80 is not in the
    // footer.
    EXPECT_EQ(g.altToplamMetni(1), QStringLiteral("1.120,50"));

    // With the filter off, order 2 joins the list. Sound and notice are switched off as well, so
    // both counts must stay at 1 after the second tick.
    t.m().chkKilit->setChecked(false);
    t.m().chkSes->setChecked(false);
    t.m().chkMesaj->setChecked(false);
    t.ctx.tik();
    EXPECT_EQ(t.numaralar(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(t.sesler, 1);
    EXPECT_EQ(t.ctx.bildirimler.size(), 1);
    // The lock column: the icon's hint is the reason.
    const int kilit = g.sutunIndeksi(QStringLiteral("grdv_Kilit"));
    // Row 1 is now the locked order 2. The row of an unlocked order gives no hint at all, not an
    // empty one.
    EXPECT_EQ(g.model()->data(g.model()->index(1, kilit), Qt::ToolTipRole).toString(), QStringLiteral("Ödeme bekleniyor"));
    EXPECT_FALSE(g.model()->data(g.model()->index(0, kilit), Qt::ToolTipRole).isValid());
}

TEST(SiparisOnay, NoNoticeWhileTheUserLooksAtTheMonitor) {
    struct Hal {
        bool uygulamaAktif;
        const char* sayfa;
        bool onayOnde;
        int ses;
    };
    // The notice is held back when three things hold together: the program is active, the
    // sales-support page is in front and the monitor is its visible sub-page. Each later case
    // breaks one of them and expects one sound and one notice.
    const Hal haller[] = {{true, "tabSatisDestek", true, 0},   // looking at it
                          {false, "tabSatisDestek", true, 1},  // the program is in the background
                          {true, "tabSatisDestek", false, 1},  // another sub-page in front
                          {true, "tabSepet", true, 1}};
    for (const Hal& h : haller) {
        SCOPED_TRACE(h.sayfa);
        Monitor t;
        // Set after Monitor is built, because its constructor turns the flag on.
        UygulamaAktif = h.uygulamaAktif;
        t.ctx.aktif = QString::fromLatin1(h.sayfa);
        t.sayfa->pgcSatisDestek->setCurrentIndex(h.onayOnde ? 0 : 1);
        // The refresh button follows the same rule as the tick. The list is filled in all cases;
        // just the notice depends on where the user is.
        t.m().btnYenileClick();
        EXPECT_EQ(t.sesler, h.ses);
        EXPECT_EQ(t.ctx.bildirimler.size(), h.ses);
        EXPECT_EQ(t.numaralar().size(), 2);
    }
}

TEST(SiparisOnay, EmptyListAndReloadErrorsStaySilent) {
    Monitor t;
    t.ctx.tik();
    ASSERT_EQ(t.numaralar().size(), 2);
    // With the connection closed the reload cannot succeed. On a timer such an error would return
    // with each tick, so it must not escape, and the old rows stay.
    t.modul->dbSirket.close();
    EXPECT_NO_THROW(t.ctx.tik());
    EXPECT_EQ(t.numaralar().size(), 2);  // keeps its last content
    t.modul->dbSirket.open(t.db.info(QStringLiteral("DESTEK.t1.v1")));
    // Transfers all unlocked orders. Order 2 still waits but is locked and filtered out, so the
    // list is empty, and the sound count remains at the 1 from the first tick.
    t.sql("UPDATE tb_siparis SET onaylanmis = 'E' WHERE kilitli = 'H'");
    t.ctx.tik();
    EXPECT_TRUE(t.numaralar().isEmpty());
    EXPECT_EQ(t.sesler, 1);
}

TEST(SiparisOnay, FailedOrderShowsItsReasonAndWaitsAgain) {
    Monitor t;
    t.m().yenile();
    QString gosterilen;
    // Stands in for the user: it runs in place of the dialog, records what would be shown and
    // answers with the retry button.
    t.dialoglar_.handlers[QStringLiteral("frmHataAciklama")] = [&](QDialog* d) {
        auto* f = static_cast<TfrmHataAciklama*>(d);
        gosterilen = f->windowTitle() + ": " + f->memHata->toPlainText();
        EXPECT_TRUE(f->memHata->isReadOnly());
        return int(QDialog::Accepted);  // "Tekrar Dene"
    };
    // A waiting order has no reason to show.
    t.m().grid()->setAktifVeriSatiri(0);
    t.m().mnHataGosterClick();
    EXPECT_TRUE(t.dialoglar_.shownDialogs.isEmpty());
    t.m().grid()->setAktifVeriSatiri(1);
    // Row 1 is order 3. A retry puts its state from 'X' back to 'H', and the grid shows it as
    // waiting without a separate reload.
    t.m().mnHataGosterClick();
    EXPECT_EQ(gosterilen, QStringLiteral("Hata Açıklama Ekranı: Stok kartı kilitli"));
    EXPECT_EQ(t.deger(QStringLiteral("SELECT onaylanmis FROM tb_siparis WHERE siparis_no = 3")).toString(), QStringLiteral("H"));
    EXPECT_EQ(t.m().grid()->hucreMetni(1, t.m().grid()->sutunIndeksi(QStringLiteral("grdv_IslemDurumu"))),
              QStringLiteral("Beklemede"));
    // Transferred meanwhile: it is not sent back.
    t.sql("UPDATE tb_siparis SET onaylanmis = 'X' WHERE siparis_no = 3");
    t.m().yenile();
    t.m().grid()->setAktifVeriSatiri(1);
    // Changes the order while the dialog is open, as a transfer elsewhere could. The retry must
    // therefore test the state in the database again and not rely on the row in the grid, or a
    // transferred order would be sent twice.
    t.dialoglar_.handlers[QStringLiteral("frmHataAciklama")] = [&](QDialog*) {
        t.sql("UPDATE tb_siparis SET onaylanmis = 'E' WHERE siparis_no = 3");
        return int(QDialog::Accepted);
    };
    t.m().mnHataGosterClick();
    EXPECT_EQ(t.deger(QStringLiteral("SELECT onaylanmis FROM tb_siparis WHERE siparis_no = 3")).toString(), QStringLiteral("E"));
    // The user is told that the retry did not happen.
    EXPECT_EQ(t.dialoglar_.texts().value(0), QStringLiteral("Siparişin durumu değişmiş, tekrar denenemedi."));
    // "İptal" changes nothing.
    EXPECT_FALSE(satisdestek::tekrarDene(t.db.connection(), 1));
}

TEST(SiparisOnay, ARepresentativeSeesOnlyHisCustomersOrders) {
    Monitor t;
    t.sql("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU) VALUES ('PLS2', 'P2')");
    // A second connection under another login, used beside the support program's own.
    auto pls = t.db.openAnother(QStringLiteral("PLS2.t1.v1"));
    const db::DataSet d = satisdestek::bekleyenSiparisler(*pls, false);
    EXPECT_EQ(d.recordCount(), 0);  // C100 and C200 are P1's
    // Moving C200 to P2 gives orders 2 and 3 on the connection that is already open, so the
    // assignment is read with each query. The argument false keeps the locked order 2 in the
    // result.
    t.sql("UPDATE tb_carisabit SET PLASIYER_KODU = 'P2' WHERE CARI_KOD = 'C200'");
    EXPECT_EQ(satisdestek::bekleyenSiparisler(*pls, false).recordCount(), 2);
}

TEST(SiparisOnay, SelectionTimerAndExtensions) {
    // Registered before Monitor is built, because extensions are applied when the page is created;
    // the checks below find both the new tab and the new menu entry.
    satisdestek::uzantiEkle([](TtabSatisDestek& s, MainContext&) {
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("tabIslemler"));
        s.altSayfaEkle(w, QStringLiteral("İşlemler"));
        s.siparisOnay()->popupMenu()->addAction(QStringLiteral("Sipariş Aç"));
    });
    Monitor t;
    EXPECT_EQ(t.sayfa->pgcSatisDestek->tabText(0), QStringLiteral("Sipariş Onay"));
    EXPECT_EQ(t.sayfa->pgcSatisDestek->tabText(t.sayfa->pgcSatisDestek->count() - 1), QStringLiteral("İşlemler"));
    EXPECT_TRUE(t.sayfa->altSayfaGoster(QStringLiteral("tabIslemler")));
    QStringList menu;
    for (QAction* a : t.m().popupMenu()->actions()) menu << a->text();
    // The monitor's own entry comes first and the extension's is added behind it.
    EXPECT_EQ(menu, (QStringList{QStringLiteral("Hata  Göster"), QStringLiteral("Sipariş Aç")}));

    // Shows the locked order too, so rows 0, 1 and 2 are orders 1, 2 and 3.
    t.m().chkKilit->setChecked(false);
    t.m().yenile();
    QTableView* v = t.m().grid()->view();
    EXPECT_EQ(v->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(v->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Row 2 is selected before row 0, yet the answer is 1, 3: the numbers come back in list order,
    // not in the order of the clicks.
    v->selectionModel()->select(v->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    v->selectionModel()->select(v->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(t.m().seciliSiparisNolari(), (QList<int>{1, 3}));

    int acilan = -1;
    QObject::connect(t.m().grid(), &ui::Grid::ciftTiklandi, [] {});
    // Listeners get the order number and not the grid position, so they need not know how the list
    // is sorted. A double click on row 1 has to arrive as order 2.
    QObject::connect(&t.m(), &TtabSiparisOnay::siparisCiftTiklandi, [&](int no) { acilan = no; });
    t.m().grid()->setAktifVeriSatiri(1);
    emit t.m().grid()->ciftTiklandi(1, 1);
    EXPECT_EQ(acilan, 2);

    // Starting and stopping act on the window's timer, which the page finds by name and does not
    // own.
    t.m().zamanlayiciBaslat();
    EXPECT_TRUE(t.ctx.zamanlayici_.isActive());
    t.m().zamanlayiciDurdur();
    EXPECT_FALSE(t.ctx.zamanlayici_.isActive());
}

}  // namespace
