// The window side of the settings load: the tb_ayarlar row fills the
// settings (AyarlariUygula) and the main window applies the switches it
// returns to the controls of this build.
#include <QAction>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>

#include "core/DataListeModul.h"
#include "core/config/AyarlarYukle.h"
#include "core/config/TProperties.h"
#include "core/db/Query.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "app/TfrmListeMain.h"

// Reads the first tb_ayarlar row into the settings object and a set of optional switches, then
// turns those switches into visibility, texts and running timers. The load fills ekranAyarlari_
// and the apply step works from that member alone, which lets the error path apply a half-read row
// too. Controls that depend on the kind of user come after the switches, so for a control named in
// both the user's kind has the last word. Panels and timers are used directly, so the window must
// be fully built before a load.
void TfrmListeMain::AyarlariYukle() {
    TProperties& p = Properties();
    // Start from empty switches, so that a repeated load does not apply a value left over from the
    // previous one.
    ekranAyarlari_ = AyarEkranDegerleri{};
    {
        db::Query q(DataListeModul().dbSirket, QStringLiteral("select * from tb_ayarlar"));
        q.open();
        if (!q.isEmpty()) {
            q.first();
            try {
                AyarlariUygula(p, q.dataSet(), ekranAyarlari_);
            } catch (...) {
                // The switches read before a failing column still apply.
                ekranAyarlariniUygula();
                // The rethrow skips the user-dependent part below; during start-up the error
                // travels through girisSonrasi to FormShow, which ends the session.
                throw;
            }
        }
        // Also runs for an empty table: no switch is set then, but the handlers of the pages are
        // still called.
        ekranAyarlariniUygula();
    }

    const TProgramUser& u = ProgramUser();
    if (u.KullaniciTipi == 2) {
        for (const char* ad : {"mnItemArama_Excel", "mnItemSepet_Excel", "grdEvrakViewCiroAdi", "btnSatisDestek"})
            nesneGorunur(QLatin1String(ad), true);
        if (u.SiparisMessage) zamanlayici(QStringLiteral("tmrSiparisOnay"))->start();
        if (u.PosMessage) zamanlayici(QStringLiteral("TimerPos"))->start();
    }
    // Separate from the check above, so a user who meets both conditions gets both sets. The lists
    // only turn controls on; for other users the controls keep the state they already had.
    if (u.plasiyer()) {
        for (const char* ad : {"btnPlasiyer", "btnSiparisIslem", "mmSiparisBakiye", "mmSiparisBakiyeCari",
                               "mmBugungiren", "mmEnCokSatan", "mmMarkaSatis", "grdEvrakViewCiroTarih",
                               "grdBugunViewBugunMiktar", "btnMusteriBilgi"})
            nesneGorunur(QLatin1String(ad), true);
        eylem(QStringLiteral("actMusteriBilgileri"))->setEnabled(true);
        if (u.IsOzelFiyat) nesneGorunur(QStringLiteral("grdv_spt_OzelFiyat"), true);
    }
    TemsilciBilgisiYukle();
}

void TfrmListeMain::ekranAyarlariniUygula() {
    const AyarEkranDegerleri& e = ekranAyarlari_;
    const TProperties& p = Properties();
    // Unset and false are different: an unset switch leaves the control as it is, false hides it.
    if (e.btnTaccatGorunur) nesneGorunur(QStringLiteral("btnTaccat"), *e.btnTaccatGorunur);
    if (e.btnTaccatBaslik)
        if (QToolButton* b = findChild<QToolButton*>(QStringLiteral("btnTaccat"))) b->setText(*e.btnTaccatBaslik);
    if (e.durumCubuguBilgi) durumPaneli(5)->setText(*e.durumCubuguBilgi);
    if (e.pnlAylikCariGorunur) nesneGorunur(QStringLiteral("pnlAylikCari"), *e.pnlAylikCariGorunur);
    if (e.btnIadeGorunur) nesneGorunur(QStringLiteral("btnIade"), *e.btnIadeGorunur);
    // Works in one direction: true hides both controls, while false or unset does not show them.
    if (e.posGizle && *e.posGizle) {
        nesneGorunur(QStringLiteral("WebBrowserPos"), false);
        nesneGorunur(QStringLiteral("btnPos"), false);
    }
    if (e.subeleriYukle) {
        DataListeModul().SubeleriYukle(*e.subeleriYukle);
        rdoSevkiyatYeri->setVisible(*e.subeleriYukle);
    }
    if (e.pnlMusteriAdiGorunur) pnlMusteriAdi->setVisible(*e.pnlMusteriAdiGorunur);
    if (e.ledHaberGorunur) {
        nesneGorunur(QStringLiteral("ledHaber"), *e.ledHaberGorunur);
        if (*e.ledHaberGorunur) zamanlayici(QStringLiteral("tmrYuruyenYazi"))->start();
    }
    if (e.posResmi)
        if (QLabel* img = findChild<QLabel*>(QStringLiteral("imgPOS"))) {
            QPixmap resim;
            // Only PNG data is accepted; when decoding fails the label keeps its present picture.
            if (resim.loadFromData(*e.posResmi, "PNG")) img->setPixmap(resim);
        }
    // A zero BannerSure would make the picture timers spin; the design
    // interval stays then.
    const int bannerAraligi = p.BannerSure > 0 ? p.BannerSure * 1000 : 18000;
    // The interval is in milliseconds: a BannerSure of 5 gives 5000, while 0 or a negative value
    // gives 18000.
    if (e.altBanner) {
        nesneGorunur(QStringLiteral("pnlFooter"), *e.altBanner);
        if (*e.altBanner) {
            QTimer* t = zamanlayici(QStringLiteral("tmrFooter"));
            t->setInterval(bannerAraligi);
            t->start();
            // The first tick comes only after a full interval, 18 seconds with the fallback, so
            // the handlers run once now.
            zamanlayiciCalistir(QStringLiteral("tmrFooter"));
        }
    }
    if (e.pnlIskontoGorunur) nesneGorunur(QStringLiteral("pnlIskonto"), *e.pnlIskontoGorunur);
    if (e.ustBanner && *e.ustBanner) {
        for (const char* ad : {"tmrBannerLeft", "tmrBannerRight"}) {
            QTimer* t = zamanlayici(QLatin1String(ad));
            t->setInterval(bannerAraligi);
            t->start();
        }
        zamanlayiciCalistir(QStringLiteral("tmrBannerRight"));
        zamanlayiciCalistir(QStringLiteral("tmrBannerLeft"));
    }
    // The pages apply their own switches (picture column, row colours, ...).
    const auto isler = saglayicilar_.ayarlarYuklendi;
    // The loop walks a copy, so a handler that changes the registered list does not disturb it.
    // Empty entries are skipped because calling an empty std::function throws.
    for (const auto& is : isler)
        if (is) is();
}
