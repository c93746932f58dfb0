/*
 * Keeps the run's one user object, created on first use unless ProgramUserKur has installed
 * another, and fills its customer fields from VW_CARI.
 */
#include "core/login/TProgramUser.h"

#include "core/DataListeModul.h"
#include "core/db/Query.h"

namespace {
TProgramUser* kullanici = nullptr;
}

TProgramUser& ProgramUser() {
    if (!kullanici) kullanici = new TProgramUser;
    return *kullanici;
}

// Only the pointer is replaced: the earlier object is not deleted here, and null makes the next
// ProgramUser() call create a new one.
void ProgramUserKur(TProgramUser* user) { kullanici = user; }

TProgramUser::TProgramUser(QObject* parent) : QObject(parent) {}

void TProgramUser::MusteriYukle(const QString& cariKod, int /*terminalNo*/) {
    db::Query q(DataListeModul().dbSirket,
                QStringLiteral("select * from VW_CARI") + QStringLiteral(" where cari_kod=:cari_kod"));
    q.setParam(QStringLiteral("cari_kod"), cariKod);
    q.open();
    const bool var = !q.isEmpty();
    if (var) q.first();
    auto s = [&](const char* ad) { return var ? q.field(QLatin1String(ad)).asString() : QString(); };

    // The requested code is kept even when the view has no such row.
    CariKodu = cariKod;
    Cariisim = s("cari_isim");
    CariAdres = s("adres1");
    CariIl = s("il");
    CariIlce = s("ilce");
    CariTel = s("tel1");
    Durumu = s("cari_durumu");
    AyniCari = s("AYNICARI");
    KargoLimitAktif = var && q.field(QStringLiteral("IS_KARGOLIMIT")).asBoolean();
    KosulKodu = s("KOSUL_KODU");
    // Sent last, so that receivers find all the fields already filled.
    emit musteriYuklendi();
}
