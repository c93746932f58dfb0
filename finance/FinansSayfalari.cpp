/*
 * Connects the finance area to the main window through the page registry. Running
 * finansSayfalariniKaydet only stores factories; the providers in the context are set when the
 * factory of tabFinans runs and has a page to serve. From then on other parts of the program reach
 * the page through those providers, and the tool button finds it by name. The regional ageing and
 * collection lists are registered as sub-pages that need nothing from the context.
 */
#include "finance/FinansSayfalari.h"

#include <QAction>
#include <QPointer>

#include "core/main/SayfaAdlari.h"
#include "core/MainContext.h"
#include "core/main/SayfaKayit.h"
#include "core/ui/DialogService.h"
#include "finance/TFrmFaturaDetay.h"
#include "finance/TfrmMusteriBilgi.h"
#include "finance/TtabFinans.h"
#include "finance/VadeKontrol.h"
#include "finance/AnalizKayit.h"
#include "finance/BolgeYaslandirmaSayfasi.h"
#include "finance/YaslandirmaRaporu.h"
#include "finance/TahsilatListesiSayfasi.h"

void finansSayfalariniKaydet() {
    analizSayfalariniKaydet();
    sayfaKaydet({adlar::tabFinans, [](MainContext& ctx, QWidget* parent) -> QWidget* {
                     // The provider outlives the page, so it holds a QPointer, which turns null
                     // when the page is deleted; a plain pointer would be left dangling.
                     auto* sayfa = new TtabFinans(&ctx, parent);
                     // The answers die with the page.
                     ctx.saglayicilar().hesapTemizle = [p = QPointer<TtabFinans>(sayfa)] {
                         if (p) p->hesapTemizle();
                     };
                     ctx.saglayicilar().vadeKontrol = [] { VadeKontrol(); };
                     // After login and each customer selection: the two warnings,
                     // then the special ageing page.
                     ctx.saglayicilar().vadeUyarilari = [p = QPointer<TtabFinans>(sayfa)] {
                         // The due-date check does not need the page and runs even when it is
                         // gone. The page is tested only afterwards, before the two calls that do
                         // need it.
                         VadeKontrol();
                         if (!p) return;
                         p->CekSenetUyari();
                         p->ozelYaslandirma();
                     };
                     ctx.saglayicilar().borcYaslandirmaGoster = [](const QString& cariKodu) { YaslandirmaRaporu(cariKodu); };
                     // This provider is a list, so the page adds its handler beside those already
                     // there, whereas the assignments around it replace any earlier one.
                     ctx.saglayicilar().ayarlarYuklendi.append([p = QPointer<TtabFinans>(sayfa)] {
                         if (p) p->ayarlariUygula();
                     });
                     // The context is captured by reference and must therefore outlive the
                     // provider it stores.
                     ctx.saglayicilar().belgeDetayiGoster = [&ctx](const QString& belgeNo, const QString& cariKodu,
                                                                   const QDateTime& tarih, const QString& cariIsim) {
                         // The document number, customer, date and name are filled in before
                         // FormShow, and only then is the dialog run. It is a local object, gone
                         // when this call ends.
                         TFrmFaturaDetay dlg(ctx.anaPencere());
                         dlg.FaturaNo = belgeNo;
                         dlg.CariKodu = cariKodu;
                         dlg.fTarih = tarih;
                         dlg.setCariIsim(cariIsim);
                         dlg.FormShow();
                         dialoglar().calistir(&dlg);
                     };
                     // An action the context does not know gives null and no connection is made.
                     // With the page as receiver, the connection ends when the page is destroyed.
                     if (QAction* a = ctx.eylem(QStringLiteral("actMusteriBilgileri")))
                         QObject::connect(a, &QAction::triggered, sayfa,
                                          [&ctx] { MusteriBilgileriGoster(ctx.anaPencere()); });
                     return sayfa;
                 }});
    SayfaKayit::ortak().altSayfaEkle({QStringLiteral("tabPlasiyer"), QStringLiteral("Bölge Yaşlandırma Listesi"),
                                      [](MainContext&, QWidget* parent) -> QWidget* {
                                          return new BolgeYaslandirmaSayfasi(parent);
                                      }});
    SayfaKayit::ortak().altSayfaEkle({QStringLiteral("tabPlasiyer"), QStringLiteral("Tahsilat Listesi"),
                                      [](MainContext&, QWidget* parent) -> QWidget* {
                                          return new TahsilatListesiSayfasi(parent);
                                      }});
    dugmeKaydet({adlar::btnFinans, [](MainContext& ctx) {
                     // The cast gives null when the page is absent or of another class, and the
                     // click then does nothing.
                     if (auto* s = qobject_cast<TtabFinans*>(ctx.sayfa(adlar::tabFinans))) s->finansAc();
                 }});
}
