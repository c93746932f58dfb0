/*
 * Copies the first row of the settings data set into two targets: the program properties and the
 * window switches in AyarEkranDegerleri. AyarlariUygula wraps the data set in a Satir, whose
 * readers turn null or unreadable columns into plain defaults. Flags follow one of two rules:
 * AyarBayragi accepts several spellings of true, EBayragi only the text "E". Nothing is shown or
 * hidden here; the window switches are only filled in for other code to apply. Some of them are
 * copied from properties set earlier in the same function, so the order of the assignments
 * matters.
 */
#include "core/config/AyarlarYukle.h"

#include <algorithm>

#include "core/util/Kodlama.h"

namespace {

// Typed readers over row 0. It holds only a reference, so the data set must outlive it, and the
// caller must first make sure that a row exists.
class Satir {
public:
    explicit Satir(const db::DataSet& ds) : ds_(ds) {}
    QVariant ham(const char* name) const { return ds_.value(0, QLatin1String(name)); }
    QString metin(const char* name) const {
        const QVariant v = ham(name);
        return v.isNull() ? QString() : v.toString();
    }
    bool bayrak(const char* name) const { return AyarBayragi(ham(name)); }
    bool e(const char* name) const { return EBayragi(ham(name)); }
    int tamsayi(const char* name) const {
        const QVariant v = ham(name);
        if (v.isNull()) return 0;
        bool ok = false;
        const int n = v.toInt(&ok);
        return ok ? n : int(v.toDouble());
    }
    double reel(const char* name) const {
        const QVariant v = ham(name);
        return v.isNull() ? 0.0 : v.toDouble();
    }
    // Null or non-numeric values give a default Renk instead of a colour. The number is read as 64
    // bits and then cut to 32, so a negative colour keeps its bit pattern: -1 becomes 4294967295.
    AyarEkranDegerleri::Renk renk(const char* name) const {
        const QVariant v = ham(name);
        if (v.isNull()) return {};
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        if (!ok) return {};
        return {TColor(std::uint32_t(n))};
    }

private:
    const db::DataSet& ds_;
};

}  // namespace

// Text is trimmed, then tested as "E", as a number and as "true", in that order. So " E ", "1",
// "-1" and "TRUE" are on, while "0", "e", "H" and empty text are off. Other types follow
// QVariant::toBool, and null is off.
bool AyarBayragi(const QVariant& value) {
    if (value.isNull()) return false;
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString t = value.toString().trimmed();
        if (t == QLatin1String("E")) return true;
        bool ok = false;
        const qlonglong n = t.toLongLong(&ok);
        if (ok) return n != 0;
        return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    default:
        return value.toBool();
    }
}

// Stricter than AyarBayragi: no trimming and no numbers, so "E " and 1 are both off. Swapping the
// two functions would change the meaning of stored rows.
bool EBayragi(const QVariant& value) {
    return !value.isNull() && value.toString() == QLatin1String("E");
}

void AyarlariUygula(TProperties& p, const db::DataSet& ayarlar, AyarEkranDegerleri& ekran) {
    // Without a row both targets keep their earlier values, and satirVar is not touched.
    if (ayarlar.isEmpty()) return;
    ekran.satirVar = true;
    const Satir r(ayarlar);

    // 1. Catalogue page and its tool button.
    p.katalogAdresi = r.metin("teccat_adres");
    // When the column is absent the property keeps the value it had; a column that is present but
    // null empties it.
    if (ayarlar.hasField(QStringLiteral("WHATSAPP_ADRES"))) p.mesajlasmaAdresi = r.metin("WHATSAPP_ADRES");
    ekran.btnTaccatGorunur = r.bayrak("ISKATALOG");
    ekran.btnTaccatBaslik = r.metin("KATALOG_NAME");

    // 2. ERP database server.
    p.vtHostName = r.metin("VTSUNUCU_ADRES");
    p.vtUserName = r.metin("VTSUNUCU_USER");
    // The password is the one column here that passes through MetinCoz before it is stored; the
    // server address and user are taken as they stand.
    p.vtPassword = MetinCoz(r.metin("VTSUNUCU_PASSWORD"));
    p.AktarimSirketi = r.metin("vtsunucu_dbase");

    // 3.
    p.websiteadresi = r.metin("WEBADRESI");
    p.SeriNo = r.metin("SERINO");
    p.Versiyon = r.metin("VERSIYON");
    p.YaziHizi = r.tamsayi("YAZIHIZI");
    p.IskKolon1 = r.metin("ISK1NAME");
    p.IskKolon2 = r.metin("ISK2NAME");
    p.IskKolon3 = r.metin("ISK3NAME");
    p.IskKolon4 = r.metin("ISK4NAME");
    p.IskKolon5 = r.metin("ISK5NAME");
    p.IskKolon6 = r.metin("ISK6NAME");
    p.IskKolon7 = r.metin("ISK7NAME");
    p.KmpIskontosu = r.metin("KMPISKONTOSU");
    p.CepIsk = r.metin("CEPISKNAME");
    p.DovizVisible = r.bayrak("DOVIZ_ISVISIBLE");
    p.IsHesapPassword = r.bayrak("HDOKUM_ISPASSWORD");
    p.IsIrsaliye = r.bayrak("ISIRSALIYE");
    p.FaturaKilit = r.bayrak("FATURA_KILIT");
    p.IsSepetSorgu = r.bayrak("ISSEPETSORGU");
    p.IsPrintCheck = r.bayrak("ISPRINTCHECK");
    p.FaturaMesaj = r.metin("FATURA_MESAJ");
    p.TumKilit = r.bayrak("TUM_KILIT");
    p.TumMesaj = r.metin("TUM_MESAJ");
    p.Company = r.metin("PRG_BASLIK");
    p.MinSiparisGelsin = r.bayrak("ISMINSIPARIS");
    p.IsPlasiyerChange = r.bayrak("ISPLSCHANGE");
    p.SiparisLimitAktif = r.bayrak("IS_SIPARISLIMIT");
    p.KargoLimitAktif = r.bayrak("IS_KARGOLIMIT");
    p.SiparisLimitMesaj = r.metin("SIPARIS_LIMITMESAJ");
    p.KargoLimitMesaj = r.metin("KARGO_LIMITMESAJ");
    p.SiparisLimitTutar = r.reel("SIPARIS_LIMITTUTAR");
    p.KargoLimitTutar = r.reel("KARGO_LIMITTUTAR");
    p.Yaslandirma = r.bayrak("YASLANDIRMA");  // superseded by YASLANDIRMACIKSIN below
    p.IrsaliyeOzelBasim = r.bayrak("IRSALIYE_OZELDIZAYN");
    p.KdvDahil = r.bayrak("KDVDAHIL");
    p.SiparisBakiyeGorunsun = r.bayrak("ISSIPARISBAKIYE");
    p.WebOem = r.bayrak("WEBOEM");
    p.BannerSure = r.tamsayi("BANNER_SURE");

    // 4. One repeat count for both banners and the footer, at least 100.
    p.BannerLeftTekrar = std::max(r.tamsayi("BANNER_TEKRAR"), 100);
    p.BannerRightTekrar = p.BannerLeftTekrar;
    p.FootherTekrar = p.BannerLeftTekrar;
    // Taken as stored, without the lower limit of 100.
    p.YYaziTekrar = r.tamsayi("YAZI_TEKRAR");

    // 5.
    p.Vade_UyariSistemi = r.bayrak("VADE_UYARI");
    p.Vade_AltLimit = r.reel("VADE_ALTLIMIT");
    p.Vade_GecmisGun = r.tamsayi("VADE_GECMISGUN");
    p.Vade_Mesaj = r.metin("VADE_MESAJ");
    p.BakiyeTakibi = r.bayrak("ISBAKIYETAKIBI");
    p.KalemNot = r.bayrak("ISKALEMNOT");
    p.CokluCari = r.bayrak("COKLUCARI");
    p.ProjeKodu = r.metin("PROJE_KODU");
    p.ProjeAktif = r.bayrak("IS_PROJE");
    p.AktarimTipi = r.metin("AKTARIM_TIPI");
    p.DekSeriNo = r.metin("DEK_SERINO");
    p.AktarimAktif = r.bayrak("IS_AKTARIM");
    p.MuadilVarYok = r.bayrak("MUADILVARYOK");
    p.EkrarKarartma = r.bayrak("EKRAN_KARARTMA");
    p.MuadilUygulama = r.bayrak("MUADIL_AYRIEKRAN");

    // 6.
    ekran.durumCubuguBilgi = r.metin("PRG_BILGI");

    // 7.
    p.IsCokluSube = r.bayrak("IS_COKLUSUBE");
    p.PuanUygulamasi = r.bayrak("PUAN_AKTIF");
    p.PuanDeger = r.bayrak("PUAN_URUN");
    p.MuadilCokluEkleme = r.bayrak("MUADILCOKLUEKLEME");
    p.SiparisDegisim = r.bayrak("SIPARIS_DEGISIM");
    p.SiparisIskontoDegistiremesin = r.bayrak("SIPARIS_ISKONTODEGISTIREMESIN");
    p.PosExternal = r.bayrak("SANALPOS_EXTERNAL");
    p.IadeAktif = r.bayrak("IADE_AKTIF");
    p.CekSenetBugunUyari = r.bayrak("CEKSENET_BUGUN_UYARI");
    p.IadeUrl = r.metin("IADEURL");
    p.SepetRehber_HizliCari = r.bayrak("SEPET_HIZLICARI");
    p.AylikBorcGoster = r.bayrak("AYLIKBORC_GOSTER");
    // Copied from the property, not read again, so the panel and the property agree.
    ekran.pnlAylikCariGorunur = p.AylikBorcGoster;

    // 8.
    ekran.katalogGorunum = r.bayrak("KATALOG_GORUNUM");

    // 9.
    ekran.renk1 = r.renk("RENK1");
    ekran.renk2 = r.renk("RENK2");
    ekran.renk3 = r.renk("RENK3");

    // 10.
    ekran.btnIadeGorunur = p.IadeAktif;
    ekran.posGizle = p.PosExternal;

    // 11.
    p.SanalPos = r.bayrak("SANALPOS_ISACTIVE");
    p.SanalPosUrl = r.metin("SANALPOS_WEB_ADRESYENI");
    // Only a request flag; the branches are not loaded here. IsCokluSube must already be set.
    ekran.subeleriYukle = p.IsCokluSube;

    // 12. Only the exact text "E" switches these on.
    p.SeriOtomatik = r.e("SERIOTOGELSIN");
    p.MuhasebeOnay = r.e("MUHASEBEONAY");
    // This later assignment decides the value: "1" in YASLANDIRMA has no effect unless this column
    // holds exactly "E".
    p.Yaslandirma = r.e("YASLANDIRMACIKSIN");
    // The special ageing page: a column of this database only (older rows lack it).
    if (ayarlar.hasField(QStringLiteral("OZEL_YASLANDIRMA"))) p.OzelYaslandirma = r.e("OZEL_YASLANDIRMA");
    ekran.pnlMusteriAdiGorunur = r.e("MUSTERIISIM");
    ekran.ledHaberGorunur = r.e("YURUYENYAZI");

    // 13.
    const QVariant resim = r.ham("POS_IMAGE");
    // A null image leaves posResmi as it was, so a picture from an earlier load into the same
    // object stays.
    if (!resim.isNull()) ekran.posResmi = resim.toByteArray();

    // 14.
    p.FooterIsActive = r.e("ALTBANNER");
    ekran.altBanner = p.FooterIsActive;

    // 15.
    ekran.pnlIskontoGorunur = r.e("FIYATSEKMESI");
    p.MuadilGelsin = r.e("MUADILGELSIN");
    p.SiparisUyarisi = r.e("SIPARIS_UYARISI");

    // 16.
    ekran.ustBanner = r.e("USTBANNER");
}
