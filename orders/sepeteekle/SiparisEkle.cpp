/*
 * Loads one product into the shared TStokBilgi object, passes it through a chain of checks and
 * hands it to the basket dialog. A failed check returns false before a dialog is built. The dialog
 * later reads the same shared object, so it must keep holding this product between BilgiGetir()
 * and FormShow().
 */
#include "orders/sepeteekle/SiparisEkle.h"

#include <QPointer>
#include <QWidget>

#include "core/MainContext.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/Grid.h"
#include "core/urun/TStokBilgi.h"
#include "core/util/SayiBicimi.h"
#include "orders/sepeteekle/TfrmSiparisEkle.h"

bool SiparisEkle(const QString& sStokkodu, const QString& sGonderimYeri, QWidget* parent) {
    TStokBilgi& b = StokBilgi();
    // Both keys go in before BilgiGetir(), which takes no arguments and works from the object.
    b.StokKodu = sStokkodu;
    b.GonderimYeri = sGonderimYeri;
    if (!b.BilgiGetir()) {
        MesajGoster(QStringLiteral("Ürün bulunamadı: ") + sStokkodu +
                        QStringLiteral(". Ürün listeden kaldırılmış olabilir, sepete eklenemez."),
                    1);
        return false;
    }

    if (!b.Uyari.isEmpty() && !OnaySor(b.Uyari)) return false;

    if (Properties().SiparisUyarisi) {
        const double q = b.SiparisKontrol(ProgramUser().CariKodu);
        if (q > 0 &&
            !OnaySor(QStringLiteral("Bu stok daha önce sipariş geçilmiş ve bakiyede ") + sayiGenel(q) +
                     QStringLiteral(" adet bulunmakta. Tekrar sipariş geçmek istiyormusunuz...")))
            return false;
    }

    if (b.ListeFiat == 0) {
        MesajGoster(QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla "
                                   "arayınız."),
                    1);
        return false;
    }

    if (!parent && mainContext()) parent = mainContext()->anaPencere();
    TfrmSiparisEkle dlg(parent);
    // Comes before FormShow(), which computes from the net price and tests the status selections
    // set here.
    dlg.urunBilgisiKoy(b.StokKodu, b.ListeFiat, b.NetFiat, b.KdvliNetFiyat, b.StokDurum, b.StokDurum1,
                       b.StokDurum2, b.FabrikaDurum);
    dlg.FormShow();
    return dialoglar().calistir(&dlg) == QDialog::Accepted;
}
