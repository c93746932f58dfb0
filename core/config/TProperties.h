#pragma once
#include <QString>
#include <cstdint>
#include <stdexcept>

#include "core/config/Kurulum.h"

// A colour as the settings store it: 0x00BBGGRR (blue in the high byte, red in
// the low byte), or a system colour (high byte 0xFF, low byte the system index).
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clHighlight = 0xFF00000D;      // the system highlight colour
inline constexpr TColor clHighlightText = 0xFF00000E;  // the system highlight text colour

// A value that does not convert (the port of Ayarlar.ini, for one).
class DonusumHatasi : public std::runtime_error {
public:
    explicit DonusumHatasi(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Every setting of a run: built-in defaults, Ayarlar.ini (read on demand),
// the installation and the tb_ayarlar row (AyarlariUygula, AyarlarYukle.h).
// Secret values stay enciphered here and are deciphered where they are used.
class TProperties {
public:
    // Defaults only: no installation, no file or registry access.
    TProperties();
    // The construction of a run: the host migration in Ayarlar.ini, the SQL
    // Server client alias (a failure is ignored), then the built-in defaults
    // with the installation's values.
    explicit TProperties(const Kurulum& kurulum);

    // Properties over the private fields.
    const QString& UserName() const { return FUserName; }
    const QString& Password() const { return FPassword; }
    const QString& DataBase() const { return FDatabase; }
    const QString& ProgramKey() const { return FProgramKey; }
    const QString& POSKEY() const { return FPOSKey; }
    const QString& EmailPass() const { return FEmailPass; }
    const QString& CompanyWeb() const { return FCompanyWeb; }
    const QString& CompanyBr() const { return FCompanyBr; }
    bool AracMarka() const { return FAracMarka; }
    bool GirisResmi() const { return FGirisResmi; }
    bool LocalConnection() const { return FLocalConnection; }
    void SetLocalConnection(bool value) { FLocalConnection = value; }

    const QString& P_Skin() const { return FP_Skin; }
    TColor P_FormColor() const { return FP_FormColor; }
    TColor P_TopBarColorStart() const { return FP_TopBarColorStart; }
    TColor P_TopBarColorStop() const { return FP_TopBarColorStop; }
    TColor P_NameBarColorStart() const { return FP_NameBarColorStar; }
    TColor P_NameBarColorStar() const { return FP_NameBarColorStar; }
    TColor P_NameBarColorStop() const { return FP_NameBarColorStop; }
    TColor P_HeaderTextColor() const { return FP_HeaderTextColor; }
    TColor P_GridFirstColor() const { return FP_GridFirstColor; }
    TColor P_GridNextColor() const { return FP_GridNextColor; }
    TColor P_GridCostCoulmn() const { return FP_GridCostCoulmn; }
    TColor P_GridKmpColor() const { return FP_GridKmpColor; }
    TColor P_GridActiveColor() const { return FP_GridActiveColor; }
    TColor P_GridActiveTextColor() const { return FP_GridActiveTextColor; }
    TColor P_ComponentsFocusColor() const { return FP_ComponentsFocusColor; }
    TColor P_NameBarTextColor() const { return FP_NameBarTextColor; }
    TColor P_GroupColor() const { return FP_GroupColor; }
    TColor P_TopBarButtonColorStart() const { return FP_TopBarButtonColorStart; }
    TColor P_TopBarButtonColorStop() const { return FP_TopBarButtonColorStop; }
    TColor P_FormTextColor() const { return FP_FormTextColor; }
    TColor P_TopBarTextColor() const { return FP_TopBarTextColor; }

    // Computed on every read from Ayarlar.ini in the installation folder.
    // HostName: Connect/Host_Local when LocalConnection, else Connect/Host,
    // AES-deciphered; empty when absent or not decipherable.
    QString HostName() const;
    // Connect/Port (default: the installation's enciphered port), deciphered
    // and converted; throws DonusumHatasi when that gives no number.
    int Port() const;
    QString ServisHost() const { return HostName(); }

    // The settings key: AyarAnahtari of the program key.
    QString AyarAnahtari() const;

    // The installation these settings came from (empty fields without one).
    const Kurulum& kurulum() const { return kurulum_; }
    // Ayarlar.ini of the installation (the program folder's without one).
    QString ayarlarDosyasi() const;

private:
    void varsayilanlariKur();

    Kurulum kurulum_;

    QString FUserName;
    QString FPassword;
    QString FProgramKey;
    QString FPOSKey;
    QString FDatabase;
    QString FEmailPass;
    QString FCompanyWeb;
    QString FCompanyBr;
    bool FAracMarka = true;
    bool FGirisResmi = true;
    bool FLocalConnection = false;
    QString FP_Skin;
    TColor FP_FormColor = 0;
    TColor FP_TopBarColorStart = 0;
    TColor FP_TopBarColorStop = 0;
    TColor FP_NameBarColorStar = 0;
    TColor FP_NameBarColorStop = 0;
    TColor FP_HeaderTextColor = 0;
    TColor FP_GridFirstColor = 0;
    TColor FP_GridNextColor = 0;
    TColor FP_GridCostCoulmn = 0;
    TColor FP_GridKmpColor = 0;
    TColor FP_GridActiveColor = 0;
    TColor FP_GridActiveTextColor = 0;
    TColor FP_ComponentsFocusColor = 0;
    TColor FP_NameBarTextColor = 0;
    TColor FP_GroupColor = 0;
    TColor FP_TopBarButtonColorStart = 0;
    TColor FP_TopBarButtonColorStop = 0;
    TColor FP_FormTextColor = 0;
    TColor FP_TopBarTextColor = 0;

public:
    QString IskKolon1, IskKolon2, IskKolon3, IskKolon4, IskKolon5, IskKolon6, IskKolon7;
    QString KmpIskontosu;
    int SubeKodu = 0;
    int DepoKodu = 0;
    bool SanalPos = false;
    QString SanalPosUrl;
    bool DovizVisible = false;
    bool MuadilGelsin = false;
    bool MinSiparisGelsin = false;
    bool IsPlasiyerChange = false;
    bool SiparisLimitAktif = false;
    double SiparisLimitTutar = 0;
    QString SiparisLimitMesaj;
    bool KargoLimitAktif = false;
    double KargoLimitTutar = 0;
    QString KargoLimitMesaj;
    QString MesajBaslik;
    QString FirmaUnvan;
    bool bWebMenu = false;
    QString CepIsk;
    int EuroID = 2;
    int DolarID = 1;
    QString YonetimReg;
    QString YonetimKey;
    QString EkBilgi;
    int BannerHeight = 150;
    int BannerWidth = 345;
    int FooterHeight = 60;
    int FooterWidth = 1280;
    int StokDurum = 1;
    QString StokDurumCaption;
    QString StokDurumCaption1, StokDurumCaption2, StokDurumCaption3;
    bool FaturaKilit = false;
    QString FaturaMesaj;
    bool TumKilit = false;
    QString TumMesaj;
    bool Vade_UyariSistemi = false;
    double Vade_AltLimit = 0;
    int Vade_GecmisGun = 0;
    QString Vade_Mesaj;
    bool TIVHost = true;
    bool IsHesapPassword = false;
    bool IsIrsaliye = false;
    bool IsPrintCheck = false;
    bool IsSepetSorgu = false;
    bool EkrarKarartma = false;
    bool OzelYaslandirma = false;
    QString Company;
    bool BakiyeTakibi = false;
    bool KalemNot = false;
    QString ProjeKodu;
    bool ProjeAktif = false;
    bool CokluCari = false;
    QString AktarimSirketi;
    QString AktarimTipi;
    QString DekSeriNo;
    bool AktarimAktif = false;
    bool MuadilVarYok = false;
    bool MuadilUygulama = false;
    QString vtHostName;
    QString vtUserName;
    QString vtPassword;  // deciphered from VTSUNUCU_PASSWORD
    bool IrsaliyeOzelBasim = false;
    bool Yaslandirma = false;
    QString BankaMiCariMi;
    bool IsCokluSube = false;
    QString MusteriID;
    bool SanalPosYeni = false;
    bool PuanUygulamasi = false;
    bool PuanDeger = false;
    QString SanalPOsUrl2;
    bool MuadilCokluEkleme = false;
    bool SiparisDegisim = false;
    bool SiparisIskontoDegistiremesin = false;
    bool PosExternal = false;
    bool IadeAktif = false;
    QString IadeUrl;
    int WebBannerHeight = 300;
    int WebBannerWidth = 1200;
    bool KdvDahil = false;
    QString websiteadresi;
    QString katalogAdresi;
    QString mesajlasmaAdresi;  // the chat service's base address (WHATSAPP_ADRES)
    QString SeriNo;
    QString Versiyon;
    bool SeriOtomatik = false;
    bool MuhasebeOnay = false;
    bool SiparisUyarisi = false;
    int YaziHizi = 0;
    bool WebOem = false;
    bool WebB2B = false;
    int BannerSure = 0;
    int BannerLeftTekrar = 0;
    int BannerRightTekrar = 0;
    int FootherTekrar = 0;
    bool FooterIsActive = false;
    int YYaziTekrar = 0;
    bool SiparisBakiyeGorunsun = false;
    bool CekSenetBugunUyari = false;
    QString KDatabase;
    bool SepetRehber_HizliCari = false;
    bool AylikBorcGoster = false;
};

// The run's settings (owned by the main window). Before one is installed, a
// settings object with the built-in defaults answers.
TProperties& Properties();
void PropertiesKur(TProperties* properties);
