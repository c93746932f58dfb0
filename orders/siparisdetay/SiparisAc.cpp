/*
 * Stops at any lock value other than "H", an empty one included, before the detail window is even
 * built.
 */
#include "orders/siparisdetay/SiparisAc.h"

#include "core/ui/DialogService.h"
#include "core/ui/EkranKarartma.h"
#include "orders/siparisdetay/SiparisIslem.h"
#include "orders/siparisdetay/TFrmSiparisDetay.h"

bool siparisAc(db::Connection& baglanti, int siparisNo, const QString& kilitli, QWidget* parent) {
    if (kilitli != QLatin1String("H")) {
        MesajGoster(QString::fromUtf8(siparisdetay::kKilitliMesaji), 1);
        return false;
    }
    // Declared before the window, so it outlives the window and ends on return.
    const ui::KarartmaAskisi karartma;
    TFrmSiparisDetay frm(baglanti, parent);
    frm.SiparisNo = siparisNo;
    dialoglar().calistir(&frm);
    return true;
}
