/*
 * Builds the settings of a run and answers the few that are worked out on demand. Construction
 * copies the installation, may rewrite the stored host and register a client alias, and then fills
 * every field with its default. Host and port are not kept in fields: each call reads the ini file
 * again and deciphers the text with a key derived from FProgramKey, so the defaults must be in
 * place first. A file-wide pointer decides which object the rest of the program sees.
 */
#include "core/config/TProperties.h"

#include <QDir>

#include "core/util/AyarDosyasi.h"
#include "core/util/AyarSifre.h"

namespace {

const QString kBaglanti = QStringLiteral("Connect");
const QString kIstemciTakmaAdi = QStringLiteral("\\Microsoft\\MSSQLServer\\Client\\ConnectTo");

}  // namespace

// kurulum_ is default-constructed here, so the fields copied from it, credentials and program key
// included, start empty.
TProperties::TProperties() { varsayilanlariKur(); }

// Steps 1 and 2 work from kurulum_ alone, because the fields, FProgramKey among them, are not
// filled until step 3.
TProperties::TProperties(const Kurulum& kurulum) : kurulum_(kurulum) {
    // 1. A workstation still pointing at the former server moves to the current one.
    const QString ini = ayarlarDosyasi();
    // Both must be present: an absent Host reads as empty and would match an empty former address,
    // and an empty current one would wipe the stored host.
    if (!kurulum_.eskiSunucuSifreli.isEmpty() && !kurulum_.sunucuSifreli.isEmpty()) {
        const QString host = IniOku(ini, kBaglanti, QStringLiteral("Host"), QString());
        // The enciphered texts are compared, so only a Host stored as exactly the former
        // ciphertext is replaced. Host_Local is left as it is.
        if (host == kurulum_.eskiSunucuSifreli)
            IniYaz(ini, kBaglanti, QStringLiteral("Host"), kurulum_.sunucuSifreli);
    }
    // 2. The SQL Server client alias (TCP/IP) for the default server; only the
    //    server engine has a use for it. A failure is ignored.
    if (!kurulum_.sqliteMi()) {
        const auto host = kurulum_.sunucu();
        const auto port = kurulum_.port();
        if (host && port && !host->isEmpty()) {
            // For host srv and port 1433 the entry is named "srv,1433" and holds
            // "DBMSSOCN,srv,1433"; DBMSSOCN selects the TCP/IP network library.
            const QString server = *host + QLatin1Char(',') + QString::number(*port);
            RegistryYaz(kIstemciTakmaAdi, server, QStringLiteral("DBMSSOCN,") + server);
        }
    }
    // 3. The built-in defaults, the installation's values among them.
    varsayilanlariKur();
}

// Runs in the constructor body, after the member initialisers of the header, so a value set here
// wins over the one given there. A changed default has to be changed here.
void TProperties::varsayilanlariKur() {
    FUserName = kurulum_.vtKullaniciSifreli;
    FPassword = kurulum_.vtSifreSifreli;
    FProgramKey = kurulum_.programAnahtariKodlu;
    // Copies the field set just above, so it has to stay after it.
    FPOSKey = FProgramKey;
    FDatabase = kurulum_.vtAdiSifreli;
    FEmailPass = kurulum_.postaSifreKodlu;
    FCompanyWeb = kurulum_.firmaWeb;
    FCompanyBr = QStringLiteral("Dorvelan");
    FAracMarka = true;
    FGirisResmi = true;
    FLocalConnection = false;
    FP_Skin = QStringLiteral("DevExpressStyle");
    // Colours are decimal 0x00BBGGRR: 14143688 is 0xD7D0C8, that is blue 215, green 208, red 200.
    FP_FormColor = 14143688;
    FP_TopBarColorStart = 8421504;
    FP_TopBarColorStop = 14143688;
    FP_NameBarColorStar = 12632256;
    FP_NameBarColorStop = 5263440;
    FP_HeaderTextColor = 7288576;
    FP_GridFirstColor = clWhite;
    FP_GridNextColor = 12189695;
    FP_GridCostCoulmn = 5483007;
    FP_GridKmpColor = 13041606;
    // A system colour, not a fixed one: RenkCevir takes its low byte, 13, to the palette's
    // Highlight.
    FP_GridActiveColor = clHighlight;
    FP_GridActiveTextColor = clWhite;
    FP_ComponentsFocusColor = 12189695;
    FP_NameBarTextColor = clWhite;
    FP_GroupColor = 14143688;
    FP_TopBarButtonColorStart = 12578303;
    FP_TopBarButtonColorStop = 5421823;
    FP_FormTextColor = clBlack;
    FP_TopBarTextColor = clBlack;

    IskKolon1 = IskKolon2 = IskKolon3 = IskKolon4 = IskKolon5 = IskKolon6 = IskKolon7 = QString();
    KmpIskontosu.clear();
    SubeKodu = 0;
    DepoKodu = 0;
    SanalPos = false;
    SanalPosUrl.clear();
    DovizVisible = false;
    MuadilGelsin = false;
    MinSiparisGelsin = false;
    IsPlasiyerChange = false;
    SiparisLimitAktif = false;
    SiparisLimitTutar = 0;
    SiparisLimitMesaj.clear();
    KargoLimitAktif = false;
    KargoLimitTutar = 0;
    KargoLimitMesaj.clear();
    MesajBaslik = QStringLiteral("DORVELAN");
    FirmaUnvan = kurulum_.firmaUnvan;
    bWebMenu = false;
    CepIsk.clear();
    EuroID = 2;
    DolarID = 1;
    YonetimReg = QStringLiteral("\\TIV\\Dorvelan_YonetimModulu");
    YonetimKey = QStringLiteral("DORVELAN");
    EkBilgi.clear();
    BannerHeight = 150;
    BannerWidth = 345;
    FooterHeight = 60;
    FooterWidth = 1280;
    StokDurum = 1;
    StokDurumCaption = QStringLiteral("STOK DURUMU");
    StokDurumCaption1.clear();
    StokDurumCaption2.clear();
    StokDurumCaption3.clear();
    FaturaKilit = false;
    FaturaMesaj.clear();
    TumKilit = false;
    TumMesaj.clear();
    Vade_UyariSistemi = false;
    Vade_AltLimit = 0;
    Vade_GecmisGun = 0;
    Vade_Mesaj.clear();
    TIVHost = true;
    IsHesapPassword = false;
    IsIrsaliye = false;
    IsPrintCheck = false;
    IsSepetSorgu = false;
    EkrarKarartma = false;
    OzelYaslandirma = false;
    Company.clear();
    BakiyeTakibi = false;
    KalemNot = false;
    ProjeKodu.clear();
    ProjeAktif = false;
    CokluCari = false;
    AktarimSirketi.clear();
    AktarimTipi.clear();
    DekSeriNo.clear();
    AktarimAktif = false;
    MuadilVarYok = false;
    MuadilUygulama = false;
    vtHostName.clear();
    vtUserName.clear();
    vtPassword.clear();
    IrsaliyeOzelBasim = false;
    Yaslandirma = false;
    BankaMiCariMi.clear();
    IsCokluSube = false;
    MusteriID = QStringLiteral("10");
    SanalPosYeni = false;
    PuanUygulamasi = false;
    PuanDeger = false;
    SanalPOsUrl2.clear();
    MuadilCokluEkleme = false;
    SiparisDegisim = false;
    SiparisIskontoDegistiremesin = false;
    PosExternal = false;
    IadeAktif = false;
    IadeUrl.clear();
    WebBannerHeight = 300;
    WebBannerWidth = 1200;
    KdvDahil = false;
    websiteadresi.clear();
    katalogAdresi.clear();
    mesajlasmaAdresi.clear();
    SeriNo.clear();
    Versiyon.clear();
    SeriOtomatik = false;
    MuhasebeOnay = false;
    SiparisUyarisi = false;
    YaziHizi = 0;
    WebOem = false;
    WebB2B = false;
    BannerSure = 0;
    BannerLeftTekrar = 0;
    BannerRightTekrar = 0;
    FootherTekrar = 0;
    FooterIsActive = false;
    YYaziTekrar = 0;
    SiparisBakiyeGorunsun = false;
    CekSenetBugunUyari = false;
    KDatabase.clear();
    SepetRehber_HizliCari = false;
    AylikBorcGoster = false;
}

QString TProperties::ayarlarDosyasi() const {
    if (kurulum_.klasor.isEmpty()) return ProgramDosyasi(kAyarlarDosyasi);
    return QDir(kurulum_.klasor).filePath(kAyarlarDosyasi);
}

// The leading :: reaches the free function; without it the name would resolve to this method.
QString TProperties::AyarAnahtari() const { return ::AyarAnahtari(FProgramKey); }

QString TProperties::HostName() const {
    // Chosen on each call, so SetLocalConnection takes effect at the next read.
    const QString key = FLocalConnection ? QStringLiteral("Host_Local") : QStringLiteral("Host");
    const QString stored = IniOku(ayarlarDosyasi(), kBaglanti, key, QString());
    if (stored.isEmpty()) return QString();
    return AyarCozAes(stored, AyarAnahtari()).value_or(QString());
}

int TProperties::Port() const {
    // The fallback is enciphered like the stored value, so both go through the same deciphering.
    const QString stored = IniOku(ayarlarDosyasi(), kBaglanti, QStringLiteral("Port"), kurulum_.portSifreli);
    const auto text = AyarCozAes(stored, AyarAnahtari());
    // Starts false so that a text that does not decipher, for which toInt never runs, also ends in
    // the exception. " 1433 " gives 1433; "14x" throws.
    bool ok = false;
    const int port = text ? text->trimmed().toInt(&ok) : 0;
    if (!ok) throw DonusumHatasi(QStringLiteral("Port değeri geçerli bir tamsayı değil"));
    return port;
}

namespace {
// Not owned: the installed object must outlive its use through Properties().
TProperties* kurulu = nullptr;
}

TProperties& Properties() {
    if (kurulu) return *kurulu;
    // Built on the first call that finds nothing installed. Changes made to it are not carried
    // over to an object installed later.
    static TProperties varsayilan;
    return varsayilan;
}

// Passing null brings the built-in defaults back.
void PropertiesKur(TProperties* properties) { kurulu = properties; }
