#include "core/DataListeModul.h"

#include "core/config/Baglanti.h"

#include <QCoreApplication>
#include <QDir>

#include "core/MainContext.h"
#include "core/config/Kurulum.h"
#include "core/config/TProperties.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/StoredProc.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/util/Ag.h"
#include "core/util/AyarDosyasi.h"
#include "core/util/AyarSifre.h"
#include "core/util/Kodlama.h"

namespace {

TDataListeModul* modul = nullptr;

QString programVersiyonu() { return DosyaVersiyonu(QCoreApplication::applicationFilePath()); }

// What the permission row shows or hides, by object name.
struct YetkiGorunurluk {
    const char* kolon;
    QStringList nesneler;
    bool ters;  // MIKTAR_GOSTERME hides when true
};

}  // namespace

TDataListeModul& DataListeModul() {
    if (!modul) modul = new TDataListeModul;
    return *modul;
}

TDataListeModul::TDataListeModul(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("DataListeModul"));
    if (!modul) modul = this;
}

TDataListeModul::~TDataListeModul() {
    if (modul == this) modul = nullptr;
}

const Kurulum& TDataListeModul::kurulum() {
    const QString klasor = ProgramKlasoru();
    if (!kurulum_ || kurulum_->klasor != QDir(klasor).absolutePath()) kurulum_ = Kurulum::oku(klasor);
    return *kurulum_;
}

std::optional<QString> TDataListeModul::KurulumBilgisi(const QString& anahtar) {
    try {
        const Kurulum& k = kurulum();
        return KurulumBilgisiOku(k.klasor, anahtar, k.ayarAnahtari());
    } catch (const KurulumHatasi&) {
        return std::nullopt;
    }
}

QString TDataListeModul::IstasyonKimligi(const QString& kod, int terminalNo) {
    return kod + QStringLiteral(".t") + QString::number(terminalNo) + QStringLiteral(".v") +
           programVersiyonu();
}

db::ConnectionInfo TDataListeModul::SirketBaglantisi(const QString& uygulamaAdi) {
    db::ConnectionInfo info;
    try {
        info = BaglantiBilgisi(Properties(), uygulamaAdi);
    } catch (const KurulumHatasi& e) {
        // A stored value that does not decipher cannot connect.
        throw db::ConnectionError(QStringLiteral("Bağlantı başarısız oldu: ") + e.message());
    }
    info.connectTimeout = 5;
    info.commandTimeout = 5;
    Properties().KDatabase = info.catalog;
    return info;
}

bool TDataListeModul::BaglantiKontrol() {
    try {
        dbSirket.close();
        dbSirket.open();
        if (dbSirket.isOpen()) return true;
    } catch (const std::exception&) {
    }
    MesajGoster(QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"), 1);
    OturumAcik = false;
    if (MainContext* ctx = mainContext()) ctx->oturumuKapat();
    return false;
}

db::ConnectionInfo TDataListeModul::BannerConnection() {
    return SirketBaglantisi(QStringLiteral("banner"));
}

double TDataListeModul::DovizKuruYukle(int dovizId) {
    db::Query q(dbSirket, QStringLiteral("SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID"));
    q.setParam(QStringLiteral("DOVIZ_ID"), dovizId);
    q.open();
    if (q.isEmpty()) return 0;
    return q.field(QStringLiteral("DOVIZ_DEGER")).asFloat();
}

void TDataListeModul::SubeleriYukle(bool cokluSube) {
    db::Query q(dbSirket, cokluSube
                              ? QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_SUBELER")
                              : QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_AYARLAR"));
    q.open();
    sevkiyatYerleri_.clear();
    seciliSevkiyatYeri_ = -1;
    for (q.first(); !q.eof(); q.next()) {
        SevkiyatYeri y;
        y.baslik = q.field(QStringLiteral("SUBE_ADI")).asString();
        y.deger = q.field(QStringLiteral("SUBE_KODU")).asString() + q.field(QStringLiteral("DEPO_KODU")).asString();
        y.etiket = q.field(QStringLiteral("DEPO_KODU")).asInt();
        sevkiyatYerleri_.append(y);
    }
    if (!sevkiyatYerleri_.isEmpty()) seciliSevkiyatYeri_ = 0;
    emit subelerYuklendi();
}

void TDataListeModul::SevkiyatYeriSec(int index) {
    if (index >= 0 && index < sevkiyatYerleri_.size()) seciliSevkiyatYeri_ = index;
}

TDataListeModul::SevkiyatYeri TDataListeModul::SevkiyatYeriSecimi() const {
    if (seciliSevkiyatYeri_ < 0) return {};
    return sevkiyatYerleri_.value(seciliSevkiyatYeri_);
}

int TDataListeModul::KullaniciGirisTest(const QString& kod, const QString& sifre, int girisSekli) {
    TProgramUser& u = ProgramUser();
    if (kod != u.KullaniciKodu) return KodIzinsiz;

    // With the presence service in use, its port must answer before connecting.
    if (!Properties().TIVHost && !PortKontrol(Properties().ServisHost(), 10255)) return PortYok;

    const QString kimlik = IstasyonKimligi(kod, u.TerninalNo);
    try {
        if (dbSirket.isOpen()) dbSirket.close();
        dbSirket.open(SirketBaglantisi(kimlik));
    } catch (const std::exception&) {
        return VeritabaniYok;
    }

    db::StoredProc sp(dbSirket, QStringLiteral("ap_LoginKontrol"));
    sp.setParam(QStringLiteral("GIRISKODU"), kod);
    sp.setParam(QStringLiteral("PASS"), SifreOzeti(sifre));
    sp.setParam(QStringLiteral("TERMINALNO"), u.TerninalNo);
    sp.setParam(QStringLiteral("ISPLASIYER"), girisSekli == 0);
    sp.open();
    if (sp.isEmpty()) return SatirYok;
    sp.first();

    // A row without a result is no success.
    const db::Field sonucAlani = sp.field(QStringLiteral("SONUC"));
    const int sonuc = sonucAlani.isNull() ? TanimlamaHatasi : sonucAlani.asInt();
    auto s = [&](const char* ad) { return sp.field(QLatin1String(ad)).asString(); };
    auto b = [&](const char* ad) { return sp.field(QLatin1String(ad)).asBoolean(); };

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
        u.PlasiyerKodu = kod;
        u.TerninalNo = 1;
        u.KullaniciTipi = sp.field(QStringLiteral("KULLANICITIPI")).asInt();
        // One restriction line per successful login; an empty one restricts nothing.
        const QString kisit = s("PLSKISIT");
        if (sonuc == GirisBasarili && !kisit.trimmed().isEmpty()) u.PlasiyerCariKisit.append(kisit);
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

void TDataListeModul::YetkiYukle(const QString& cariKod, int terminalNo) {
    TProgramUser& u = ProgramUser();
    u.SiparisGecebilme = true;
    u.Aramayapsin = true;

    db::Query q(dbSirket, QStringLiteral("EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO"));
    q.setParam(QStringLiteral("CARIKOD"), cariKod);
    q.setParam(QStringLiteral("TERMINALNO"), terminalNo);
    q.open();
    if (q.isEmpty()) return;
    q.first();

    u.SiparisGecebilme = q.field(QStringLiteral("SIPARIS_GECME")).asBoolean();
    u.Aramayapsin = q.field(QStringLiteral("ARAMA_YAPSIN")).asBoolean();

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
        if (!ctx) continue;
        for (const auto& ad : y.nesneler) ctx->nesneGorunur(ad, y.ters ? !deger : deger);
    }
}
