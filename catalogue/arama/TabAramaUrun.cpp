// What the product list does with its rows: add to the basket, pictures,
// equivalents, movements, copying, the information panel, column settings.
#include <QApplication>
#include <QClipboard>
#include <QTableView>

#include "catalogue/arama/AramaKancalari.h"
#include "catalogue/arama/TabArama.h"
#include "catalogue/kolon/TfrmKolonAyar.h"
#include "catalogue/urun/TfrmResim.h"
#include "catalogue/urun/TfrmStokHareket.h"
#include "catalogue/urun/UrunBilgiPaneli.h"
#include "catalogue/urun/UrunGrid.h"
#include "core/MainContext.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/urun/UrunGorunum.h"

// Nothing happens without an open, non-empty list. An empty stock code is dropped too, so the
// basket never receives a nameless line from here.
void TTabArama::grdAramaViewKeyEnter() {
    if (!listeAcik_ || qryListe().isEmpty()) return;
    const QString kod = aktifStokKodu();
    if (ctx_ && !kod.isEmpty()) ctx_->sepeteEkle(kod);
}

// The clicked column picks the action. The picture, equivalents and complementary columns return
// from their own branch even when the row has nothing to show, so a double click there never
// reaches the basket. Any other column does, as does an index outside the grid, for which ad stays
// empty.
void TTabArama::grdAramaViewCellDblClick(int veriSatiri, int sutun) {
    if (!listeAcik_ || qryListe().isEmpty() || veriSatiri < 0) return;
    const QString ad = sutun >= 0 && sutun < urunGrid->grid()->sutunSayisi() ? urunGrid->grid()->sutun(sutun).ad : QString();
    // Reads the clicked row. A field the query lacks gives an invalid QVariant with empty text, so
    // a missing IMG opens no picture and a missing stok_kodu adds nothing to the basket.
    auto alan = [&](const char* f) {
        return qryListe().hasField(QLatin1String(f)) ? qryListe().value(veriSatiri, QLatin1String(f)) : QVariant();
    };
    const QString kod = alan("stok_kodu").toString();
    if (ad == QLatin1String("grdAramaViewResim")) {
        if (alan("IMG").toString().trimmed() == QLatin1String("1")) ResimGoster(true);
        return;
    }
    if (ad == QLatin1String("grdAramaViewmuadil")) {
        // The hook is assigned at run time by muadilKancalariniKur(), hence the test before the
        // call. A muadil of 1 or 2 opens the equivalents, 0 does nothing.
        if (urun::sayiDegeri(alan("muadil")) > 0 && katalogKancalari().muadilleriGoster)
            katalogKancalari().muadilleriGoster(kod, alan("muadil_kod").toString());
        return;
    }
    if (ad == QLatin1String("grdAramaViewtamamlayici")) {
        // Here only the exact value 1 counts, whereas muadil accepts anything above 0.
        if (urun::sayiDegeri(alan("tamamlayici")) == 1 && katalogKancalari().tamamlayicilariGoster)
            katalogKancalari().tamamlayicilariGoster(kod);
        return;
    }
    if (ctx_ && !kod.isEmpty()) ctx_->sepeteEkle(kod);
}

void TTabArama::ackIskontoExecute() {
    // isVisibleTo(this) gives the panel's own state even while the page is hidden; isVisible()
    // would then be false and the toggle could only ever show.
    pnlIskonto->setVisible(!pnlIskonto->isVisibleTo(this));
    if (pnlIskonto->isVisibleTo(this)) qryListeAfterScroll();
}

void TTabArama::ackResimExecute() {
    if (!listeAcik_ || qryListe().isEmpty()) return;
    // Acts only while this page is the current one; without a context that test is skipped.
    if (ctx_ && ctx_->aktifSayfa() != objectName()) return;
    if (urunGrid->grid()->deger(QStringLiteral("IMG")).toString().trimmed() != QLatin1String("1")) return;
    ResimGoster(false);
}

// With listeIle the window also gets the grid itself, otherwise fquery stays as the form set it.
// The form lives on the stack, so its fields must be filled before calistir().
void TTabArama::ResimGoster(bool listeIle) {
    TfrmResim frm(sirket(), ctx_ ? ctx_->anaPencere() : window());
    frm.sStok = aktifStokKodu();
    frm.sIsim = urunGrid->grid()->deger(QStringLiteral("stok_adi")).toString();
    if (listeIle) frm.fquery = urunGrid->grid();
    dialoglar().calistir(&frm);
}

void TTabArama::mmCariBazdaStokHareketClick() {
    if (!listeAcik_ || qryListe().isEmpty()) return;
    TfrmStokHareket frm(sirket(), ctx_ ? ctx_->anaPencere() : window());
    frm.fStokKodu = aktifStokKodu();
    frm.fStokAdi = urunGrid->grid()->deger(QStringLiteral("stok_adi")).toString();
    dialoglar().calistir(&frm);
}

void TTabArama::mmStokHareketClick() {
    // Unlike the per-customer movements above, this window also requires plasiyer() to hold.
    if (!listeAcik_ || qryListe().isEmpty() || !ProgramUser().plasiyer()) return;
    TfrmTumStokHareket frm(sirket(), ctx_ ? ctx_->anaPencere() : window());
    frm.fStokKodu = aktifStokKodu();
    frm.fStokAdi = urunGrid->grid()->deger(QStringLiteral("stok_adi")).toString();
    dialoglar().calistir(&frm);
}

void TTabArama::StokKoduKopyala() {
    // The text of the focused cell of the focused row.
    if (!listeAcik_ || qryListe().isEmpty()) return;
    const QModelIndex i = urunGrid->view()->currentIndex();
    const int satir = urunGrid->grid()->aktifVeriSatiri();
    if (satir < 0) return;
    // The view's index supplies only the column; with no current cell the stock code column is
    // copied.
    const int sutun = i.isValid() ? i.column() : urunGrid->sutun(QStringLiteral("grdAramaViewstokkodu"));
    QApplication::clipboard()->setText(urunGrid->grid()->hucreMetni(satir, sutun));
}

void TTabArama::AlanAyarlar1Click() {
    const TProgramUser& u = ProgramUser();
    const bool pls = u.Plasiyermi == QLatin1String("E");
    // The flag and the code must agree: the form looks the code up in tb_plasiyer when pls is true
    // and in tb_carisabit otherwise.
    TfrmKolonAyar frm(sirket(), pls, pls ? u.KullaniciKodu : u.CariKodu, ctx_ ? ctx_->anaPencere() : window());
    frm.kaydedildi = [this] { GetGridValues(); };
    dialoglar().calistir(&frm);
}
