// Registration of the order tracking pages: tabSiparis, tabPlasiyer, the
// start-up step of the order balances page and the balance dialogs that the
// search page asks for.
#include <QTabWidget>

#include "core/MainContext.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/main/SayfaKayit.h"
#include "orders/plasiyer/TtabPlasiyer.h"
#include "orders/takip/TfrmBakiyeListesi.h"
#include "orders/takip/TtabSiparis.h"

void siparisTakipKaydet() {
    sayfaKaydet({QStringLiteral("tabSiparis"), [](MainContext& ctx, QWidget* parent) -> QWidget* {
                     ctx.saglayicilar().stokSiparisBakiyeleri = stokSiparisBakiyeleriniGoster;
                     ctx.saglayicilar().cariSiparisBakiyeleri = cariSiparisBakiyeleriniGoster;
                     return new TtabSiparis(&ctx, parent);
                 }});
    sayfaKaydet({QStringLiteral("tabPlasiyer"), [](MainContext& ctx, QWidget* parent) -> QWidget* {
                     return new TtabPlasiyer(&ctx, parent);
                 }});
    // With SiparisBakiyeGorunsun on, a user with open balances starts on them.
    SayfaKayit::ortak().acilisIsiEkle([](MainContext& ctx) {
        if (!Properties().SiparisBakiyeGorunsun) return;
        auto* s = qobject_cast<TtabSiparis*>(ctx.sayfa(QStringLiteral("tabSiparis")));
        if (!s || !s->btnSiparisGetirClick()) return;
        s->pgcSiparis->setCurrentWidget(s->tab_SiparisBakiye);
        ctx.sayfaGoster(QStringLiteral("tabSiparis"));
    });
}
