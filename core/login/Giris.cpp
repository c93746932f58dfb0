/*
 * Logs a user in against the company database and applies the permissions of a customer.
 * KullaniciGirisTest opens modul.dbSirket and copies the row of the login procedure into the
 * shared ProgramUser; YetkiYukle needs that connection open and turns a permission row into user
 * flags and visible or hidden screen objects. The outcome of a login is the returned code, not the
 * state of ProgramUser, which is filled before the code is returned.
 */
#include "core/login/Giris.h"

#include <QStringList>

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/config/TProperties.h"
#include "core/db/Query.h"
#include "core/db/StoredProc.h"
#include "core/login/TProgramUser.h"
#include "core/util/Ag.h"
#include "core/util/AyarSifre.h"
#include "core/util/Kodlama.h"

namespace {

// What the permission row shows or hides, by object name.
struct YetkiGorunurluk {
    // Column of the permission row; it points to a string literal in tablo, so nothing has to free
    // it.
    const char* kolon;
    // Every object named here follows the same column.
    QStringList nesneler;
    bool ters;  // MIKTAR_GOSTERME hides when true
};

}  // namespace

// Goes from the cheapest check to the dearest and returns a different code for each failure: user
// code, service port, database, then the procedure's own answer. kod must already equal
// ProgramUser().KullaniciKodu.
int KullaniciGirisTest(TDataListeModul& modul, const QString& kod, const QString& sifre, int girisSekli) {
    TProgramUser& u = ProgramUser();
    if (kod != u.KullaniciKodu) return TDataListeModul::KodIzinsiz;

    // With the presence service in use, its port must answer before connecting.
    if (!Properties().TIVHost && !PortKontrol(Properties().ServisHost(), 10255)) return TDataListeModul::PortYok;

    // Built from the terminal number as it stands before the login; a representative's is set to 1
    // further down.
    const QString kimlik = TDataListeModul::IstasyonKimligi(kod, u.TerninalNo);
    try {
        // The connection carries the station identity of this login, so one left open from an
        // earlier attempt is closed and opened anew.
        if (modul.dbSirket.isOpen()) modul.dbSirket.close();
        // Only connection errors become VeritabaniYok; an exception from the procedure call below
        // reaches the caller.
        modul.dbSirket.open(modul.SirketBaglantisi(kimlik));
    } catch (const std::exception&) {
        return TDataListeModul::VeritabaniYok;
    }

    db::StoredProc sp(modul.dbSirket, QStringLiteral("ap_LoginKontrol"));
    sp.setParam(QStringLiteral("GIRISKODU"), kod);
    sp.setParam(QStringLiteral("PASS"), SifreOzeti(sifre));
    sp.setParam(QStringLiteral("TERMINALNO"), u.TerninalNo);
    sp.setParam(QStringLiteral("ISPLASIYER"), girisSekli == 0);
    sp.open();
    if (sp.isEmpty()) return TDataListeModul::SatirYok;
    sp.first();

    // A row without a result is no success.
    const db::Field sonucAlani = sp.field(QStringLiteral("SONUC"));
    // A null SONUC counts as TanimlamaHatasi instead of being read as a number.
    const int sonuc = sonucAlani.isNull() ? TDataListeModul::TanimlamaHatasi : sonucAlani.asInt();
    auto s = [&](const char* ad) { return sp.field(QLatin1String(ad)).asString(); };
    auto b = [&](const char* ad) { return sp.field(QLatin1String(ad)).asBoolean(); };

    // Mode 1 is the customer login; every other value takes the representative branch, though
    // ISPLASIYER is true only for mode 0.
    if (girisSekli == 1) {
        u.KullaniciTipi = 0;
        u.Durumu = s("CARIDURUM");
        u.Plasiyermi = QStringLiteral("H");
        u.PlasiyerKodu.clear();
        u.CepIsk = false;
        u.CariPlasiyerKodu = s("PLSKODU");
        u.KargoLimitAktif = b("IS_KARGOLIMIT");
        u.bYedek = b("BYEDEK");
        u.FYedek = sp.field(QStringLiteral("FYEDEK")).asFloat();
        u.SYedek = s("SYEDEK");
        u.IadeYetki = s("IADEYETKI");
    } else {
        u.TicarisetUser = s("NETSISADI");
        u.TicarisetPassword = MetinCoz(s("NETSISFIFRE"));
        u.Plasiyermi = QStringLiteral("E");
        // A representative's own code is the login code; PLSKODU of the row goes to
        // CariPlasiyerKodu in both branches.
        u.PlasiyerKodu = kod;
        u.TerninalNo = 1;
        u.KullaniciTipi = sp.field(QStringLiteral("KULLANICITIPI")).asInt();
        // One restriction line per successful login; an empty one restricts nothing.
        const QString kisit = s("PLSKISIT");
        // Appends, so lines of earlier logins stay in the list. Trimming serves only the test for
        // blanks; the line is kept as it came and is checked when the customer list is built.
        if (sonuc == TDataListeModul::GirisBasarili && !kisit.trimmed().isEmpty()) u.PlasiyerCariKisit.append(kisit);
        u.CariPlasiyerKodu = s("PLSKODU");
        u.CepIsk = b("ISK_ISACTIVE");
        u.CepIskKisit = b("ISKKISIT_ISACTIVE");
        u.bYedek = b("BYEDEK");
        u.FYedek = sp.field(QStringLiteral("FYEDEK")).asFloat();
        u.SYedek = s("SYEDEK");
        u.SiparisMessage = b("SIPARIS_MESSAGE");
        u.PosMessage = b("POS_MESSAGE");
        u.IsOzelFiyat = b("ISOZELFIYAT");
        u.IadeYetki = s("IADEYETKI");
        u.SiparisGecebilme = true;
    }
    return sonuc;
}

void YetkiYukle(TDataListeModul& modul, const QString& cariKod, int terminalNo) {
    TProgramUser& u = ProgramUser();
    // Both flags start as allowed. If the procedure returns no row they stay so, and the
    // visibility of the screen objects is left as it was.
    u.SiparisGecebilme = true;
    u.Aramayapsin = true;

    db::Query q(modul.dbSirket, QStringLiteral("EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO"));
    q.setParam(QStringLiteral("CARIKOD"), cariKod);
    q.setParam(QStringLiteral("TERMINALNO"), terminalNo);
    q.open();
    if (q.isEmpty()) return;
    q.first();

    u.SiparisGecebilme = q.field(QStringLiteral("SIPARIS_GECME")).asBoolean();
    u.Aramayapsin = q.field(QStringLiteral("ARAMA_YAPSIN")).asBoolean();

    // Built once and reused by later calls; it holds only names, while the values come from q each
    // time.
    static const QList<YetkiGorunurluk> tablo = {
        {"HAREKET_GORME", {QStringLiteral("tabCariHareket")}, false},
        {"YASLANDIRMA_GORME", {QStringLiteral("btnYaslandirma")}, false},
        {"POS_KULLANIM", {QStringLiteral("tabPos"), QStringLiteral("btnSanalPos")}, false},
        {"BEKLEMEVRAK_GORME", {QStringLiteral("tabEvrakListesi")}, false},
        {"ENCOKSATAN_GORME", {QStringLiteral("tabEnCokSatan")}, false},
        {"REPXPERT_GORME", {QStringLiteral("tabMarkaSatis")}, false},
        {"RESIM_GOSTER", {QStringLiteral("grdAramaViewResim"), QStringLiteral("grdSepetViewResim")}, false},
        {"MUADIL_GOSTER",
         {QStringLiteral("grdAramaViewmuadil"), QStringLiteral("grdv_spt_Muadil"),
          QStringLiteral("mmMuadilleriniGoster")},
         false},
        {"MIKTAR_GOSTERME", {QStringLiteral("grdAramaViewBakiye"), QStringLiteral("Grdv_Spt_Bakiye")}, true},
    };
    MainContext* ctx = mainContext();
    for (const auto& y : tablo) {
        const bool deger = q.field(QLatin1String(y.kolon)).asBoolean();
        // Without a main context there are no objects to switch; the two flags above are set
        // regardless.
        if (!ctx) continue;
        // The inverted column turns its value round: MIKTAR_GOSTERME true hides both balance
        // columns and false shows them, while HAREKET_GORME true shows tabCariHareket.
        for (const auto& ad : y.nesneler) ctx->nesneGorunur(ad, y.ters ? !deger : deger);
    }
}
