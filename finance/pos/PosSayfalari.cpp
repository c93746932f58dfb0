#include "finance/pos/PosSayfalari.h"

#include <QPointer>

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/main/SayfaAdlari.h"
#include "core/main/SayfaKayit.h"
#include "core/ui/Ses.h"
#include "finance/pos/SanalPosIslem.h"
#include "finance/pos/TtabIade.h"
#include "finance/pos/TtabPlsSanalPOS.h"
#include "finance/pos/TtabSanalPOS.h"

namespace {

// TimerPos: a new card payment is announced with the sound and the desktop
// alert. A tick that fails says nothing; the next one tries again.
void TimerPosTimer(MainContext& ctx) {
    try {
        const std::optional<finans::PosBildirimi> b = finans::posMesaji(DataListeModul().dbSirket);
        if (!b) return;
        ui::sesCal(ctx.siparisSesi());
        ctx.popupGoster(b->detay, b->mesaj);
    } catch (const std::exception&) {
    }
}

}  // namespace

void posSayfalariniKaydet() {
    sayfaKaydet({adlar::tabSanalPOS, [](MainContext& ctx, QWidget* parent) -> QWidget* {
                     auto* sayfa = new TtabSanalPOS(&ctx, parent);
                     // The answers outlive the page harmlessly (the main window
                     // is taken down after its pages).
                     const QPointer<TtabSanalPOS> p(sayfa);
                     ctx.saglayicilar().sanalPosOnOdemeGoster = [p] {
                         if (p) p->odemeIcinGoster();
                     };
                     ctx.saglayicilar().sanalPosAdresAc = [p](const QUrl& adres) { return p && p->odemeAdresiAc(adres); };
                     ctx.saglayicilar().ayarlarYuklendi.append([p] {
                         if (p) p->ayarlariUygula();
                     });
                     ctx.zamanlayiciBagla(adlar::TimerPos, [&ctx] { TimerPosTimer(ctx); });
                     return sayfa;
                 }});
    dugmeKaydet({adlar::btnSanalPos, [](MainContext& ctx) {
                     if (auto* s = qobject_cast<TtabSanalPOS*>(ctx.sayfa(adlar::tabSanalPOS))) s->btnSanalPosClick();
                 }});
    // The other payment system is looked for once after each login.
    SayfaKayit::ortak().girisIsiEkle([](MainContext& ctx) {
        if (auto* s = qobject_cast<TtabSanalPOS*>(ctx.sayfa(adlar::tabSanalPOS))) {
            try {
                s->DigerSanalPos();
            } catch (const std::exception&) {
                // Without it the second POS page stays hidden.
            }
        }
    });
    sayfaKaydet({adlar::TabIade, [](MainContext&, QWidget* parent) -> QWidget* { return new TtabIade(parent); }});
    SayfaKayit::ortak().altSayfaEkle({adlar::tabPlasiyer, QStringLiteral("Sanal POS Raporu"),
                                      [](MainContext&, QWidget* parent) -> QWidget* { return new TtabPlsSanalPOS(parent); }});
}
