/*
 * Fills the page registry with recipes rather than with pages: an entry holds a name or caption
 * and a lambda, and the widget comes into being only when that lambda is run with a parent. The
 * stock page goes in as a main page that receives the MainContext, the rest as sub-pages under a
 * parent page's name through altSayfa. Several entries share one class and differ only in the mode
 * or flag given to its constructor.
 */
#include "finance/AnalizKayit.h"

#include "core/main/SayfaAdlari.h"
#include "core/main/SayfaKayit.h"
#include "finance/BankaHesaplari.h"
#include "finance/TtabBABSFull.h"
#include "finance/analiz/DestekAnalizleri.h"
#include "finance/analiz/PlasiyerAnalizleri.h"
#include "finance/analiz/TtabStok.h"

namespace {

// Wraps a factory that needs only the parent in the two-argument form the registry calls, leaving
// the context out. The factory is captured by copy, because the stored lambda can run long after
// this call has returned.
template <typename F>
void altSayfa(const QString& sayfa, const QString& baslik, F olustur) {
    SayfaKayit::ortak().altSayfaEkle({sayfa, baslik, [olustur](MainContext&, QWidget* parent) -> QWidget* {
                                          return olustur(parent);
                                      }});
}

}  // namespace

void analizSayfalariniKaydet() {
    sayfaKaydet({adlar::tabStok, [](MainContext& ctx, QWidget* parent) -> QWidget* { return new TtabStok(&ctx, parent); }});

    const QString pls = adlar::tabPlasiyer;
    altSayfa(pls, QStringLiteral("Plasiyer Sipariş Analiz"), [](QWidget* p) { return new TtabPlsSiparisAnaliz(p); });
    altSayfa(pls, QStringLiteral("Hareketsiz Stok"),
             [](QWidget* p) { return new TtabGunlukUrunRaporu(TtabGunlukUrunRaporu::Hareketsiz, p); });
    altSayfa(pls, QStringLiteral("Fiyatı Değişen Ürünler"),
             [](QWidget* p) { return new TtabGunlukUrunRaporu(TtabGunlukUrunRaporu::FiyatiDegisen, p); });
    altSayfa(pls, QStringLiteral("Plasiyer Prim Hesabı"), [](QWidget* p) { return new TtabPrimHesabi(false, p); });
    altSayfa(pls, QStringLiteral("Marka Satış Analizi"), [](QWidget* p) { return new TtabPlsMarkaAnaliz(false, p); });
    altSayfa(pls, QStringLiteral("Tahsilat ve İade Analizi"), [](QWidget* p) { return new TtabTahsilatAnalizi(p); });
    altSayfa(pls, QStringLiteral("Arama Sorgulama"), [](QWidget* p) { return new TtabAramaSorgulama(p); });

    const QString sd = adlar::tabSatisDestek;
    altSayfa(sd, QStringLiteral("Sevke Hazır"),
             [](QWidget* p) { return new TtabDestekListesi(TtabDestekListesi::SevkeHazir, p); });
    altSayfa(sd, QStringLiteral("Sevk Edilemeyen"),
             [](QWidget* p) { return new TtabDestekListesi(TtabDestekListesi::SevkEdilemeyen, p); });
    // The true flag is what sets this entry apart from the one under tabPlasiyer, where the same
    // class gets false; TtabPlsMarkaAnaliz is split the same way.
    altSayfa(sd, QStringLiteral("Tüm Plasiyer Prim Hesabı"), [](QWidget* p) { return new TtabPrimHesabi(true, p); });
    altSayfa(sd, QStringLiteral("Kritik Stok Raporu"),
             [](QWidget* p) { return new TtabDestekListesi(TtabDestekListesi::KritikStok, p); });
    altSayfa(sd, QStringLiteral("Marka Satiş Analizi"), [](QWidget* p) { return new TtabPlsMarkaAnaliz(true, p); });
    altSayfa(sd, QStringLiteral("BA / BS"), [](QWidget* p) { return new TtabBABSFull(p); });
    altSayfa(QStringLiteral("tabIslemler"), QStringLiteral("Banka Hesapları"),
             [](QWidget* p) { return new TBankaHesaplari(p); });
}
