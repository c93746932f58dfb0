/*
 * Connects the tool windows and helpers to the buttons of the main window. yardimciKaydet stores
 * one callback per button, and nothing is built or queried until a callback runs. Plain dialogs go
 * through the ac template, the dictionary form through robotAc.
 */
#include "messages/yardimci/YardimciKayit.h"

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/config/TProperties.h"
#include "core/db/Query.h"
#include "core/login/TProgramUser.h"
#include "core/main/SayfaAdlari.h"
#include "core/main/SayfaKayit.h"
#include "core/tarayici/SistemTarayici.h"
#include "core/ui/DialogService.h"
#include "messages/yardimci/TfrmRobot.h"
#include "messages/yardimci/YardimciIslem.h"
#include "messages/yardimci/YardimciPencereler.h"

namespace {

QWidget* ana(MainContext& ctx) { return ctx.anaPencere(); }

template <typename Pencere, typename... A>
void ac(MainContext& ctx, A&&... a) {
    // The main window is added as the last constructor argument, the parent. The dialog lives on
    // the stack and is destroyed as soon as calistir returns.
    Pencere p(std::forward<A>(a)..., ana(ctx));
    dialoglar().calistir(&p);
}

void robotAc() {
    MainContext* ctx = mainContext();
    auto* f = new TfrmRobot(DataListeModul().dbSirket, ctx ? ctx->anaPencere() : nullptr);
    f->setWindowModality(Qt::ApplicationModal);
    f->goster();
    // Loads the grid and starts the empty record; without this call the form would stand there
    // with neither.
    f->FormShow();
}

}  // namespace

void cxImage2Click() {
    db::Query q(DataListeModul().dbSirket, QStringLiteral("SELECT CEPTEL FROM TB_PLSKAYIT WHERE KOD=:KOD"));
    q.setParam(QStringLiteral("KOD"), ProgramUser().CariPlasiyerKodu);
    q.open();
    // A representative code without a row ends quietly, as does a number that gives no valid
    // address.
    if (q.isEmpty()) return;
    q.first();
    const QUrl u = yardimci::sohbetAdresi(Properties().mesajlasmaAdresi, q.field(QStringLiteral("CEPTEL")).asString());
    if (u.isValid()) tarayici::sistemdeAc(u);
}

void yardimciKaydet() {
    dugmeKaydet({adlar::btnIstekSikayet, [](MainContext& ctx) { ac<TfrmIstekSikayet>(ctx); }});
    // plasiyer() is asked at each click, so the help follows the user of that moment and not the
    // one at registration.
    dugmeKaydet({adlar::RzToolButton1, [](MainContext& ctx) { ac<TfrmTusBilgi>(ctx, ProgramUser().plasiyer()); }});
    dugmeKaydet({adlar::ackCalculator, [](MainContext& ctx) { ac<TfrmCalculator>(ctx); }});
    dugmeKaydet({adlar::btnHelp, [](MainContext& ctx) { ac<TfrmAbout>(ctx); }});
    dugmeKaydet({adlar::btnRemoteDesktop, [](MainContext&) { yardimci::uzakDestekBaslat(); }});
    dugmeKaydet({adlar::cxImage2, [](MainContext&) { cxImage2Click(); }});
    SayfaKayit::ortak().girisIsiEkle([](MainContext& ctx) { ctx.saglayicilar().robotKelimeKayitlari = robotAc; });
}
