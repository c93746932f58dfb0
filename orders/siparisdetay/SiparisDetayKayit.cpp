/*
 * Registers an extension that adds two menu entries and a double-click handler to the order
 * monitor, or nothing when the page has none. All three go through the guard guvenli, which drops
 * the call if the monitor is gone and catches whatever the handler throws. The handlers then work
 * on the focused order.
 */
#include "orders/siparisdetay/SiparisDetayKayit.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/errors/HataYakala.h"
#include "core/ui/Grid.h"
#include "orders/satisdestek/SatisDestekUzantilari.h"
#include "orders/satisdestek/TtabSatisDestek.h"
#include "orders/satisdestek/TtabSiparisOnay.h"
#include "orders/siparisdetay/SiparisAc.h"
#include "orders/siparisdetay/TfrmSiparisKilit.h"

namespace {

// The focused order's lock state as the monitor's row shows it.
QString odakKilit(TtabSiparisOnay& m) { return m.grid()->deger(QStringLiteral("kilitli")).toString(); }

void siparisAcClick(TtabSiparisOnay& m, MainContext& ctx) {
    const int no = m.odakSiparisNo();
    if (no < 0) return;
    // The lock state is the one the row shows and may be out of date; the writing functions check
    // it again in their transaction.
    if (siparisAc(DataListeModul().dbSirket, no, odakKilit(m), ctx.anaPencere())) m.yenile();
}

void kilitClick(TtabSiparisOnay& m, MainContext& ctx) {
    const int no = m.odakSiparisNo();
    if (no < 0) return;
    // No lock check here: a locked order must reach this dialog to be unlocked.
    siparisKilitDialogu(DataListeModul().dbSirket, no, ctx.anaPencere());
    m.yenile();
}

}  // namespace

void siparisDetayKaydet() {
    satisdestek::uzantiEkle([](TtabSatisDestek& sayfa, MainContext& ctx) {
        TtabSiparisOnay* m = sayfa.siparisOnay();
        if (!m) return;
        QPointer<TtabSiparisOnay> p(m);
        MainContext* c = &ctx;
        auto guvenli = [p, c](void (*is)(TtabSiparisOnay&, MainContext&)) {
            return [p, c, is] {
                if (!p) return;
                // Exceptions must not leave a slot, as Qt's event loop does not carry them.
                try {
                    is(*p, *c);
                } catch (...) {
                    HataYakalaGecerli(p);
                }
            };
        };
        QAction* ac = m->popupMenu()->addAction(QStringLiteral("Sipariş Aç"));
        ac->setObjectName(QStringLiteral("mnSiparisAc"));
        QAction* kilit = m->popupMenu()->addAction(QStringLiteral("Kilitle / Aç"));
        kilit->setObjectName(QStringLiteral("mnKilitle"));
        QObject::connect(ac, &QAction::triggered, m, guvenli(siparisAcClick));
        QObject::connect(kilit, &QAction::triggered, m, guvenli(kilitClick));
        // The signal's number is ignored; the handler asks the monitor for the focused order.
        QObject::connect(m, &TtabSiparisOnay::siparisCiftTiklandi, m, [f = guvenli(siparisAcClick)](int) { f(); });
    });
}
