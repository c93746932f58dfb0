/*
 * Warns of the selected customer's overdue debt. VadeKontrol takes the limits from the settings,
 * VadeKontrolSorgu turns the procedure's S1 into a result, and a positive one is shown with its
 * amount and the configured ending.
 */
#include "finance/VadeKontrol.h"

#include "core/DataListeModul.h"
#include "core/config/TProperties.h"
#include "core/db/Query.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/util/SayiBicimi.h"

VadeSonucu VadeKontrolSorgu(db::Connection& baglanti, const QString& cariKodu, int gecmisGun, double altLimit) {
    db::Query q(baglanti, QStringLiteral("EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"));
    q.setParam(QStringLiteral("CARIKOD"), cariKodu);
    q.setParam(QStringLiteral("VADE"), gecmisGun);
    q.open();
    // No row counts as no overdue debt.
    if (q.isEmpty()) return {};
    q.first();
    const double s1 = q.field(QStringLiteral("S1")).asFloat();
    // At a limit of 100, an S1 of 100 is negative and 100.01 positive. A negative result carries
    // tutar 0, not the S1 that was read.
    if (s1 > altLimit) return {true, s1};
    return {};
}

QString vadeUyariMetni(double tutar, const QString& ek) {
    return QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ") + sayiBicimle(tutar, QStringLiteral("###,##0.00")) +
           QStringLiteral(" TL Dir.") + ek;
}

void VadeKontrol() {
    const TProperties& p = Properties();
    if (!p.Vade_UyariSistemi) return;
    const VadeSonucu s =
        VadeKontrolSorgu(DataListeModul().dbSirket, ProgramUser().CariKodu, p.Vade_GecmisGun, p.Vade_AltLimit);
    if (s.pozitif) MesajGoster(vadeUyariMetni(s.tutar, p.Vade_Mesaj), 1);
}
