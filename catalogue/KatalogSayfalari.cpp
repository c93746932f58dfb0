#include "catalogue/KatalogSayfalari.h"

#include "catalogue/arama/TabArama.h"
#include "catalogue/urun/TfrmResim.h"
#include "core/DataListeModul.h"
#include "core/ui/Grid.h"
#include "core/ui/DialogService.h"
#include "core/MainContext.h"
#include "core/main/SayfaKayit.h"

KatalogKancalari& katalogKancalari() {
    static KatalogKancalari k;
    return k;
}

void katalogSayfalariniKaydet() {
    sayfaKaydet({QStringLiteral("tabArama"), [](MainContext& ctx, QWidget* parent) -> QWidget* {
                     // The order balances are the orders page's to show.
                     katalogKancalari().stokBazindaSiparisBakiyeleri = [&ctx](const QString& stokKodu) {
                         ctx.stokSiparisBakiyeleri(stokKodu);
                     };
                     katalogKancalari().cariBazindaSiparisBakiyeleri = [&ctx](const QString&) { ctx.cariSiparisBakiyeleri(); };
                     return new TTabArama(&ctx, parent);
                 }});
    // "Arama" brings the search page to the front and puts the cursor in the text.
    dugmeKaydet({QStringLiteral("btnArama"), [](MainContext& ctx) {
                     ctx.sayfaGoster(QStringLiteral("tabArama"));
                     if (auto* s = qobject_cast<TTabArama*>(ctx.sayfa(QStringLiteral("tabArama"))))
                         s->ackHizliAramaExecute();
                 }});
}

void urunResimleriniGoster(const QString& stokKodu, const QString& stokAdi, ui::Grid* liste) {
    MainContext* ctx = mainContext();
    TfrmResim frm(DataListeModul().dbSirket, ctx ? ctx->anaPencere() : nullptr);
    frm.sStok = stokKodu;
    frm.sIsim = stokAdi;
    frm.fquery = liste;
    dialoglar().calistir(&frm);
}
