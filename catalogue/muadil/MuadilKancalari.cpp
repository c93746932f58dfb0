/*
 * Links the product lists to the windows for equivalent and complementary products.
 * muadilKancalariniKur() puts the functions into the catalogue hooks and, through a job registered
 * with SayfaKayit, into the main context's providers, so callers need not know the window classes.
 * Equivalents appear either in their own form or as a search on the search page, depending on a
 * setting. Each window is a local object: its fields are set first, then FormShow() runs, then the
 * dialog service shows it.
 */
#include "catalogue/muadil/MuadilKancalari.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "catalogue/arama/AramaKancalari.h"
#include "catalogue/arama/TabArama.h"
#include "catalogue/muadil/TfrmMuadilSiparis.h"
#include "catalogue/muadil/TfrmStokMuadil.h"
#include "catalogue/muadil/TfrmTamamlayici.h"
#include "catalogue/muadil/TfrmTamamlayiciUrun.h"
#include "catalogue/urun/UrunGrid.h"
#include "core/main/SayfaAdlari.h"
#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/main/SayfaKayit.h"
#include "core/ui/DialogService.h"
#include "core/ui/Grid.h"
#include "core/util/Metin.h"

namespace {

// Blank and "0" both mean that the product has no group; 0 is also what muadildenCikar() stores.
// Spaces around the number do not matter.
bool grupVar(const QString& kod) {
    const QString k = kod.trimmed();
    return !k.isEmpty() && k != QLatin1String("0");
}

// The caller must have filled the form's fields by now, as FormShow() runs at once.
void pencereyiGoster(TfrmMuadilSiparis& f) {
    f.FormShow();
    dialoglar().calistir(&f);
}

// The equivalents form shows the three stock states and three balances as the
// calling list does; the names are that list's columns in this order.
void durumSutunlari(TfrmMuadilSiparis& f, const std::function<bool(const char*)>& gorunur,
                    const char* const (&adlar)[6]) {
    f.fStokDurumVisible = gorunur(adlar[0]);
    f.fStokDurum1Visible = gorunur(adlar[1]);
    f.fStokDurum2Visible = gorunur(adlar[2]);
    f.fStokBakiyeVisible = gorunur(adlar[3]);
    f.fStokBakiye1Visible = gorunur(adlar[4]);
    f.fStokBakiye2Visible = gorunur(adlar[5]);
}

}  // namespace

// Null without a main context or when the page is not a TTabArama, so callers test the result.
TTabArama* aramaSayfasi() {
    MainContext* ctx = mainContext();
    return ctx ? qobject_cast<TTabArama*>(ctx->sayfa(adlar::tabArama)) : nullptr;
}

void muadilAramasi(TTabArama& sayfa, const QString& muadilKod) {
    // Earlier criteria are cleared first, or they would narrow the search for the group.
    sayfa.actTemizleExecute();
    sayfa.edtMuadil->setText(muadilKod.trimmed());
    // click() emits its signal at once, so the search sees the code before the field is emptied
    // below. Emptying it keeps the code out of the user's next search.
    sayfa.btnBul->click();
    sayfa.edtMuadil->clear();
}

// Builds a quoted list in SQL form: A1 and B'2 become " ('A1','B''2')", provided the character
// conversion leaves them unchanged. Apostrophes are doubled after that conversion, so the doubling
// works on the final text. An empty input gives " ()".
QString tamamlayiciListesi(const QStringList& kodlar) {
    QStringList parca;
    for (const QString& k : kodlar) {
        QString t = TurkceKarakterCevir(k);
        parca << QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    }
    return QStringLiteral(" (") + parca.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Same sequence as muadilAramasi(): clear, fill, search, empty the field again.
void tamamlayiciAramasi(TTabArama& sayfa, const QStringList& kodlar) {
    sayfa.actTemizleExecute();
    sayfa.edtTamamlayici->setText(tamamlayiciListesi(kodlar));
    sayfa.btnBul->click();
    sayfa.edtTamamlayici->clear();
}

// The row's muadil is consulted only when the current row is this very product; for any other code
// it would describe the wrong one, so that test is skipped.
void aramadanMuadilleriGoster(const QString& stokKodu, const QString& muadilKod) {
    if (!grupVar(muadilKod)) return;
    TTabArama* sayfa = aramaSayfasi();
    // Only a product whose group has other members (muadil 1 or 2); the
    // pop-up item calls in without looking at the row.
    if (sayfa && sayfa->listeAcik() && sayfa->aktifStokKodu() == stokKodu &&
        sayfa->urunGrid->grid()->deger(QStringLiteral("muadil")).toInt() <= 0)
        return;
    // With the setting off the group is listed in the search page itself, and without that page
    // nothing happens.
    if (!Properties().MuadilUygulama) {
        if (sayfa) muadilAramasi(*sayfa, muadilKod);
        return;
    }
    TfrmMuadilSiparis f(DataListeModul().dbSirket, mainContext() ? mainContext()->anaPencere() : nullptr);
    f.fMuadilID = muadilKod.trimmed();
    // Without the search page there is no list to copy from, and the form keeps its own column
    // settings.
    if (sayfa) {
        const ui::Grid& g = *sayfa->urunGrid->grid();
        // A column the grid does not have counts as hidden, and below its caption is empty.
        const auto gorunur = [&g](const char* ad) {
            const int i = g.sutunIndeksi(QLatin1String(ad));
            return i >= 0 && g.sutunGorunur(i);
        };
        const auto baslik = [&g](const char* ad) {
            const int i = g.sutunIndeksi(QLatin1String(ad));
            return i >= 0 ? g.sutun(i).baslik : QString();
        };
        durumSutunlari(f, gorunur,
                       {"grdAramaViewStokDurumu", "grdAramaViewStokDurumu1", "grdAramaViewStokDurumu2",
                        "grdAramaViewBakiye", "grdAramaViewBakiye1", "grdAramaViewBakiye2"});
        f.fKoliAdetVisible = gorunur("grdAramaViewKoliAdet");
        f.fStokBakiyeCaption = baslik("grdAramaViewBakiye");
        f.fStokBakiye1Caption = baslik("grdAramaViewBakiye1");
        f.fStokBakiye2Caption = baslik("grdAramaViewBakiye2");
    }
    pencereyiGoster(f);
}

void muadilPenceresiAc(const QString& muadilKod, const QStringList& gorunurSutunlar) {
    if (!grupVar(muadilKod)) return;
    TfrmMuadilSiparis f(DataListeModul().dbSirket, mainContext() ? mainContext()->anaPencere() : nullptr);
    f.fMuadilID = muadilKod.trimmed();
    // This caller passes the names of its visible columns instead of a grid. The comparison is
    // case-sensitive, so the mixed grdv_ and Grdv_ spellings must match exactly. Captions and
    // fKoliAdetVisible are not set on this path.
    const auto var = [&gorunurSutunlar](const char* ad) { return gorunurSutunlar.contains(QLatin1String(ad)); };
    durumSutunlari(f, var,
                   {"grdv_Spt_stokdurum", "grdv_Spt_stokdurum1", "grdv_Spt_stokdurum2", "Grdv_Spt_Bakiye",
                    "Grdv_Spt_Bakiye1", "Grdv_Spt_Bakiye2"});
    pencereyiGoster(f);
}

void tamamlayicilariGoster(const QString& stokKodu) {
    if (stokKodu.isEmpty()) return;
    TfrmTamamlayiciUrun f(DataListeModul().dbSirket, mainContext() ? mainContext()->anaPencere() : nullptr);
    f.stok_kodu = stokKodu;
    f.FormShow();
    dialoglar().calistir(&f);
}

void muadilTanimlamaAc() {
    TfrmStokMuadil f(DataListeModul().dbSirket, mainContext() ? mainContext()->anaPencere() : nullptr);
    f.FormShow();
    dialoglar().calistir(&f);
}

void tamamlayiciTanimlamaAc() {
    TfrmTamamlayici f(DataListeModul().dbSirket, mainContext() ? mainContext()->anaPencere() : nullptr);
    f.FormShow();
    dialoglar().calistir(&f);
}

void muadilKancalariniKur() {
    // Until this assignment a double click on an equivalents or complementary cell of the product
    // list does nothing.
    katalogKancalari().muadilleriGoster = aramadanMuadilleriGoster;
    katalogKancalari().tamamlayicilariGoster = tamamlayicilariGoster;
    // The sales-support page reaches the maintenance windows through the main window.
    SayfaKayit::ortak().girisIsiEkle([](MainContext& ctx) {
        // The providers belong to a MainContext, so they are assigned when the job is handed one
        // and not during this call.
        ctx.saglayicilar().muadilTanimlama = muadilTanimlamaAc;
        ctx.saglayicilar().tamamlayiciTanimlama = tamamlayiciTanimlamaAc;
    });
}
