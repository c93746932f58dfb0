/*
 * Hooks the order-balance commands, two sales-support sub-pages and the merging dialog into pages
 * and a main context that belong to other subsystems. bakiyeKaydet itself only hands over
 * callbacks; the work starts later, when a page is extended, a button or menu action fires, or the
 * main context asks for merging. The two commands read the balance grid of the page they are given
 * and keep no state between calls.
 */
#include "orders/BakiyeKayit.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/db/DbError.h"
#include "core/errors/HataYakala.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/EkranKarartma.h"
#include "core/ui/Grid.h"
#include "orders/bakiye/BakiyeIslem.h"
#include "orders/bakiye/TfrmSiparisBakiyeIslem.h"
#include "orders/bakiye/TtabBakiyeIslemleri.h"
#include "orders/birlestirme/TfrmSiparisBirlestirme.h"
#include "orders/satisdestek/SatisDestekUzantilari.h"
#include "orders/satisdestek/TtabSatisDestek.h"
#include "core/main/SayfaKayit.h"
#include "orders/takip/TtabSiparis.h"

void siparisIslemleriAc(TtabSiparis& sayfa) {
    ui::Grid* g = sayfa.grdSiparisBakiye;
    // A missing or empty grid ends the command silently, so the dialog is built only over existing
    // rows.
    if (!g || g->kayitSayisi() == 0) return;
    const int bakiye = g->alanSutunu(QStringLiteral("BAKIYE"));
    // The test for a negative column index comes first, so sutunGorunur is not asked about a
    // BAKIYE column the grid lacks.
    TfrmSiparisBakiyeIslem f(g->veri(), bakiye >= 0 && g->sutunGorunur(bakiye),
                             mainContext() ? mainContext()->anaPencere() : nullptr);
    dialoglar().calistir(&f);
}

void bakiyeSepeteEkle(TtabSiparis& sayfa) {
    ui::Grid* g = sayfa.grdSiparisBakiye;
    db::Connection& c = DataListeModul().dbSirket;
    const QString cari = ProgramUser().CariKodu;
    // True only with a grid, at least one row and an active row. The later reads through g depend
    // on it, so it doubles as their null check.
    const bool satirVar = g && g->kayitSayisi() > 0 && g->aktifVeriSatiri() >= 0;
    const QString stok = satirVar ? g->deger(QStringLiteral("STOK_KODU")).toString() : QString();
    // The duplicate check runs before the question and goes by customer and stock code; the order
    // number plays no part in it.
    if (satirVar && bakiye::sepetteVar(c, cari, stok)) {
        MesajGoster(bakiye::kSepetteVar, 1);
        return;
    }
    if (!OnaySor(QStringLiteral("Sipariş bakiyesi sepete eklenecek onaylıyormusunuz")) || !satirVar) return;
    const bakiye::SepeteBakiye b{g->deger(QStringLiteral("FISNO")).toString(), stok,
                                 g->deger(QStringLiteral("KALANMIK")).toDouble()};
    QString sonuc;
    try {
        sonuc = bakiye::bakiyeyiSepeteEkle(c, cari, b, bakiye::islemYazani());
    } catch (const db::ConnectionError&) {
        // Caught ahead of DbError so that a lost connection goes to the caller and is not shown as
        // a refusal.
        throw;
    } catch (const db::DbError& e) {
        MesajGoster(e.message(), 1);  // refused: nothing was written
        return;
    }
    // A non-empty result is a message that ends the command before the basket refresh; empty means
    // the balance was added.
    if (!sonuc.isEmpty()) {
        MesajGoster(sonuc, 1);
        return;
    }
    if (MainContext* ctx = mainContext()) ctx->sepetiYenile();
    MesajGoster(bakiye::sepeteEklendiMesaji(b), 0);
}

void bakiyeKaydet() {
    satisdestek::uzantiEkle([](TtabSatisDestek& s, MainContext& ctx) {
        auto* islemler = new TtabIslemler(&s);
        // What other subsystems show beside the buttons (the dealer's bank accounts).
        for (const AltSayfaTanimi& a : SayfaKayit::ortak().altSayfalar(islemler->objectName()))
            if (a.olustur)
                if (QWidget* w = a.olustur(ctx, islemler)) islemler->bolumEkle(w, a.baslik);
        s.altSayfaEkle(islemler, QStringLiteral("İşlemler"));
        s.altSayfaEkle(new TtabBakiyeIslemleri(&s), QStringLiteral("Sipariş Bakiye İşlemleri"));
    });
    // The order transfer's follow-up and the "Sevke Hazır" list open the merging dialog through the main window.
    SayfaKayit::ortak().girisIsiEkle([](MainContext& ctx) {
        ctx.saglayicilar().siparisBirlestir = [] { siparisBirlestirmeAc(); };
        ctx.saglayicilar().siparisBirlestirCari = [](const QString& cari, bool bakiyeIslem) {
            siparisBirlestirmeAc(cari, bakiyeIslem);
        };
    });
    TtabSiparis::uzantilar().append([](TtabSiparis& s) {
        QPointer<TtabSiparis> p(&s);
        // Wraps a command for use as a slot: it does nothing once the page is gone, and it catches
        // exceptions because they must not travel through Qt's signal delivery.
        auto guvenli = [p](void (*is)(TtabSiparis&)) {
            return [p, is] {
                if (!p) return;
                try {
                    is(*p);
                } catch (const std::exception& e) {
                    HataYakala(p, e);
                }
            };
        };
        if (s.btnSiparisIslem) QObject::connect(s.btnSiparisIslem, &QPushButton::clicked, &s, guvenli(siparisIslemleriAc));
        if (s.mmBakiyeSepeteEkle)
            QObject::connect(s.mmBakiyeSepeteEkle, &QAction::triggered, &s, guvenli(bakiyeSepeteEkle));
    });
}

// The main window's modal hooks (the dimming) stay off while the merging
// dialog is open: its questions, messages and print preview run over it.
void siparisBirlestirmeAc() {
    // Declared before the dialog and therefore destroyed after it, so the suspension covers the
    // dialog's whole life.
    const ui::KarartmaAskisi karartma;
    TfrmSiparisBirlestirme f(mainContext() ? mainContext()->anaPencere() : nullptr);
    dialoglar().calistir(&f);
}

void siparisBirlestirmeAc(const QString& cariKodu, bool bakiyeIslem) {
    const ui::KarartmaAskisi karartma;
    TfrmSiparisBirlestirme f(mainContext() ? mainContext()->anaPencere() : nullptr);
    // Fills the dialog before it is run; the suspension above is already in force for anything
    // shown meanwhile.
    f.cariIcinAc(cariKodu, bakiyeIslem);
    dialoglar().calistir(&f);
}
