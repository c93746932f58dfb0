/*
 * Registers the search page and its tool button, and fills the two tables through which the
 * catalogue and the rest of the program call each other. katalogKancalari() holds what the search
 * page asks of others, ctx.saglayicilar() what others ask of the catalogue. Hooks that need no
 * main context are set at registration; those that do are set when the page is made.
 */
#include "catalogue/KatalogSayfalari.h"

#include "catalogue/arama/TabArama.h"
#include "catalogue/muadil/MuadilKancalari.h"
#include "catalogue/takip/TakipListesiSayfalari.h"
#include "catalogue/takip/TfrmTakipListesiEkle.h"
#include "catalogue/urun/TfrmResim.h"
#include "core/main/SayfaAdlari.h"
#include "core/DataListeModul.h"
#include "core/ui/Grid.h"
#include "core/ui/DialogService.h"
#include "core/MainContext.h"
#include "core/main/SayfaKayit.h"

void katalogSayfalariniKaydet() {
    // The search page's equivalents and complementary products.
    muadilKancalariniKur();
    katalogKancalari().takipListesineEkle = takipListesineEkle;
    takipListesiKaydet();
    sayfaKaydet({adlar::tabArama, [](MainContext& ctx, QWidget* parent) -> QWidget* {
                     // The order balances are the orders page's to show.
                     katalogKancalari().stokBazindaSiparisBakiyeleri = [&ctx](const QString& stokKodu) {
                         ctx.stokSiparisBakiyeleri(stokKodu);
                     };
                     // The customer balances take no product, so the code handed over by the page
                     // is dropped.
                     katalogKancalari().cariBazindaSiparisBakiyeleri = [&ctx](const QString&) { ctx.cariSiparisBakiyeleri(); };
                     // What other subsystems ask of the catalogue.
                     ctx.saglayicilar().muadilGoster = muadilPenceresiAc;
                     ctx.saglayicilar().urunResimleriGoster = urunResimleriniGoster;
                     takipListesiBagla(ctx);
                     return new TTabArama(&ctx, parent);
                 }});
    // "Arama" brings the search page to the front and puts the cursor in the text.
    dugmeKaydet({adlar::btnArama, [](MainContext& ctx) {
                     // The page is shown before it is looked up; a missing page or one of another
                     // type makes the cast null and the step is skipped.
                     ctx.sayfaGoster(adlar::tabArama);
                     if (auto* s = qobject_cast<TTabArama*>(ctx.sayfa(adlar::tabArama)))
                         s->ackHizliAramaExecute();
                 }});
}

// The fields are filled before the dialog runs, and frm ends with this function. Without a main
// context the viewer simply has no parent.
void urunResimleriniGoster(const QString& stokKodu, const QString& stokAdi, ui::Grid* liste) {
    MainContext* ctx = mainContext();
    TfrmResim frm(DataListeModul().dbSirket, ctx ? ctx->anaPencere() : nullptr);
    frm.sStok = stokKodu;
    frm.sIsim = stokAdi;
    frm.fquery = liste;
    dialoglar().calistir(&frm);
}
