/*
 * Builds one list page in three variants; the kind passed to the constructor is kept in tur and
 * picks the object names, the columns, the login rule and the query. The button starts a reload:
 * yenileClick runs the query that belongs to tur on the company database and hands the result to
 * the grid. In the ready-to-ship variant a double click first opens the order merging dialog for
 * the row's customer and then goes through the same reload. Nothing is loaded at construction, so
 * the grid has only its columns until the first reload.
 */
#include "finance/analiz/DestekAnalizleri.h"

#include <QPushButton>

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/ui/Grid.h"
#include "core/ui/Isleyici.h"
#include "finance/analiz/AnalizIslem.h"
#include "finance/analiz/AnalizOrtak.h"

using namespace analiz;

namespace {

// Both order lists share this layout, and hazir switches the parts that differ. With true, durumu
// and BAKIYE come before the quantities and stok_satsipmik is left out; with false it is the other
// way round. The footer sums at the end may rely on KALANMIK and kalantutar because those two
// columns are added in both cases.
void siparisSatiriSutunlari(ui::Grid& g, bool hazir) {
    metin(g, QStringLiteral("kod1"), QStringLiteral("Bölge"), 60);
    metin(g, QStringLiteral("PLASIYER_KODU"), QStringLiteral("Plasiyer Kodu"), 70);
    metin(g, QStringLiteral("CARI_KOD"), QStringLiteral("Cari Kod"), 90);
    metin(g, QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 200);
    metin(g, QStringLiteral("fisno"), QStringLiteral("Siparis No"), 120);
    tarihSutunu(g, QStringLiteral("tarih"), QStringLiteral("Tarih"), 80);
    metin(g, QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 110);
    metin(g, QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), 200);
    metin(g, QStringLiteral("URETICI_KODU"), QStringLiteral("Üretici Kodu"), 100);
    metin(g, QStringLiteral("MARKA"), QStringLiteral("Marka"), 90);
    metin(g, QStringLiteral("GRUP_KODU"), QStringLiteral("Grup Kodu"), 60);
    metin(g, QStringLiteral("KOD_1"), QStringLiteral("Kod 1"), 50);
    metin(g, QStringLiteral("KOD_2"), QStringLiteral("Kod 2"), 50);
    metin(g, QStringLiteral("KOD_3"), QStringLiteral("Kod 3"), 50);
    if (hazir) {
        metin(g, QStringLiteral("durumu"), QStringLiteral("Durumu"), 70);
        sayi(g, QStringLiteral("BAKIYE"), QStringLiteral("Bakiye"), kMiktar, 60);
    }
    sayi(g, QStringLiteral("miktar"), QStringLiteral("Sipariş Miktarı"), kMiktar, 90);
    sayi(g, QStringLiteral("TESLIMMIK"), QStringLiteral("Sevk Edilen"), kMiktar, 80);
    sayi(g, QStringLiteral("KALANMIK"), QStringLiteral("Kalan Miktar"), kMiktar, 80);
    if (!hazir) sayi(g, QStringLiteral("stok_satsipmik"), QStringLiteral("Satıcı Siparişi"), kMiktar, 90);
    sayi(g, QStringLiteral("kalantutar"), hazir ? QStringLiteral("Kalan Tutar") : QStringLiteral("Kalan Sip. Tutarı"),
         kPara, 100);
    g.altToplamEkle(QStringLiteral("KALANMIK"), QString(), ui::kToplam, kMiktar);
    g.altToplamEkle(QStringLiteral("kalantutar"), QString(), ui::kToplam, kPara);
}

void kritikStokSutunlari(ui::Grid& g) {
    metin(g, QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 110);
    metin(g, QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), 220);
    metin(g, QStringLiteral("URETICI_KODU"), QStringLiteral("Üretici Kodu"), 100);
    metin(g, QStringLiteral("marka"), QStringLiteral("Marka"), 90);
    metin(g, QStringLiteral("KOD_2"), QStringLiteral("Kod 2"), 50);
    metin(g, QStringLiteral("KOD_3"), QStringLiteral("Kod 3"), 50);
    sayi(g, QStringLiteral("GIRIS_MIK"), QStringLiteral("Giriş Mik."), kMiktar, 70);
    sayi(g, QStringLiteral("CIKIS_MIK"), QStringLiteral("Çıkış Mik."), kMiktar, 70);
    sayi(g, QStringLiteral("STOK_BAKIYE"), QStringLiteral("Stok Bakiye"), kMiktar, 70);
    sayi(g, QStringLiteral("asgari_stok"), QStringLiteral("Asgari Miktar"), kMiktar, 70);
    sayi(g, QStringLiteral("AZAMI_STOK"), QStringLiteral("Azami Miktar"), kMiktar, 70);
    sayi(g, QStringLiteral("STOK_MUSSIPMIK"), QStringLiteral("Müşteri Sipariş"), kMiktar, 80);
    sayi(g, QStringLiteral("stok_satsipmik"), QStringLiteral("Satıcı Sipariş"), kMiktar, 80);
    sayi(g, QStringLiteral("SATIS_FIAT1"), QStringLiteral("Liste Fiyatı"), kPara, 90);
    sayi(g, QStringLiteral("SATIS_FIAT2"), QStringLiteral("Kampanya Fiyat"), kPara, 90);
    sayi(g, QStringLiteral("ALIS_FIAT1"), QStringLiteral("Alış Fiyatı 1"), kPara, 90);
    sayi(g, QStringLiteral("ALIS_FIAT2"), QStringLiteral("Alış Fiyatı 2"), kPara, 90);
}

}  // namespace

// tur is the index into the four name arrays, so their entries must stay in the order of the enum.
// SevkEdilemeyen is 1, for example, and gives tabSevkEdilemeyen, btnSevkEdilemeyen, grdSOSLView
// and MenuItem2. A new kind needs an entry in each array, otherwise the lookup reads past the end.
TtabDestekListesi::TtabDestekListesi(Tur t, QWidget* parent) : QWidget(parent), tur(t) {
    static const char* const sayfalar[] = {"tabSevkeHazir", "tabSevkEdilemeyen", "tabKritikStok"};
    static const char* const dugmeler[] = {"btnSevkHazir", "btnSevkEdilemeyen", "btnKritikStok"};
    static const char* const gridler[] = {"grdSHSLView", "grdSOSLView", "grdKritikStokView"};
    static const char* const excel[] = {"ExceleAktar1", "MenuItem2", "MenuItem6"};
    setObjectName(QLatin1String(sayfalar[tur]));
    ListeSayfasi s(this);
    btnYenile = s.dugme(dugmeler[tur], QStringLiteral("Yenile"));
    grd = grid(gridler[tur], this);
    if (tur == KritikStok)
        kritikStokSutunlari(*grd);
    else
        siparisSatiriSutunlari(*grd, tur == SevkeHazir);
    excelEkle(grd, excel[tur]);
    s.ekle(grd);
    guvenliBagla(btnYenile, &QPushButton::clicked, this, [this] { yenileClick(); });
    // The merging dialog belongs to this kind alone; the other two lists get no double-click
    // handler here. The clicked column is dropped because only the row matters.
    if (tur == SevkeHazir)
        guvenliBagla(grd, &ui::Grid::ciftTiklandi, this, [this](int satir, int) { grdSHSLViewDblClick(satir); });
}

void TtabDestekListesi::yenileClick() {
    // The critical-stock list has no login condition; the order lists do.
    if (tur != KritikStok && !oturumVar()) return;
    db::Connection& c = DataListeModul().dbSirket;
    grd->setVeri(tur == SevkeHazir ? sevkeHazir(c) : tur == SevkEdilemeyen ? sevkEdilemeyen(c) : kritikStok(c));
}

// The customer code is taken from the row before the reload replaces the data. A negative row or
// an empty grid skips the dialog, and so does a null main context, but the reload runs in each of
// these cases.
void TtabDestekListesi::grdSHSLViewDblClick(int satir) {
    if (satir >= 0 && grd->kayitSayisi() > 0)
        if (MainContext* ctx = mainContext())
            ctx->siparisBirlestirCari(grd->veri().value(satir, QStringLiteral("CARI_KOD")).toString(), false);
    yenileClick();
}
