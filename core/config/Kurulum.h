#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

// The installation: the folder that holds a workstation's settings files.
//
//   Ayarlar.ini   Connect (Host, Host_Local, Port: AES) and Giris (login state)
//   Kurulum.ini   every installation setting, secrets in their enciphered forms
//   Kimlik.dat    the installation identity (Musteri, TerminalNo, MP), each
//                 value Triple-DES with the settings key
//
// Kurulum.ini sections and keys, with the stored form:
//   [Program]     Anahtar (program key, MetinKodla; or "kc:<account>" naming
//                 its entry in the owner's secret store, core/config/KurulumAnahtari.h),
//                 Baslik (descriptive title),
//                 IlkSifre (initial password, Triple-DES)
//   [Baglanti]    Sunucu, Port, YerelSunucu, EskiSunucu (AES; EskiSunucu may be absent)
//   [Veritabani]  Motor ("sqlite" or "mssql", plain), Kullanici, Sifre, Ad (Triple-DES),
//                 OdbcSurucu (the ODBC driver's name, plain; empty: the platform's),
//                 Latin1Turkce (1: a legacy database keeping Turkish text as
//                 Windows-1254 bytes in Latin-1 columns; plain)
//   [Netsis]      VtKullanici, VtSifre (ERP database credentials, Triple-DES)
//   [Posta]       Sunucu, Port, HataKutusu (plain), Hesap, Sifre (MetinKodla)
//   [Guncelleme]  Sunucu, Dosya, Anahtar (the publisher's Ed25519 public key, base64),
//                 KontrolSuresi (seconds between version checks) (plain),
//                 Kullanici, Sifre (MetinKodla)
//   [Firma]       Unvan, Web, EBelgeAdresi (plain)
// Triple-DES and AES values use the settings key AyarAnahtari(program key).

inline const QString kAyarlarDosyasi = QStringLiteral("Ayarlar.ini");
inline const QString kKurulumDosyasi = QStringLiteral("Kurulum.ini");
inline const QString kKimlikDosyasi = QStringLiteral("Kimlik.dat");

// A missing, unreadable or malformed installation, or bad values for a new one.
class KurulumHatasi : public std::runtime_error {
public:
    explicit KurulumHatasi(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// The program key lives in the secret store and the store does not give it
// (locked, not running, another user's).
class ProgramAnahtariOkunamadi : public KurulumHatasi {
public:
    using KurulumHatasi::KurulumHatasi;
};

// True when the folder holds an installation (Kurulum.ini and Kimlik.dat).
bool KurulumVarMi(const QString& folder);

// The installation folder: the program's folder when it holds an installation,
// otherwise "--klasor DIR" (or "--klasor=DIR") among the arguments, otherwise
// the environment variable SIPARIS_KLASOR. Empty when none is given. The
// result is absolute; whether it holds an installation is for the caller to check.
QString KurulumKlasoruBul(const QStringList& arguments);

// The settings of an installation as stored in Kurulum.ini (enciphered values
// stay enciphered; they are deciphered where they are used).
struct Kurulum {
    QString klasor;  // absolute

    QString programAnahtariKodlu;  // FProgramKey (MetinKodla form), from the store when it lives there
    bool programAnahtariDepoda = false;  // the file names a secret-store entry
    QString programBasligi;
    QString ilkSifreSifreli;  // Triple-DES

    QString sunucuSifreli;  // AES: the current default server address
    QString portSifreli;    // AES: the built-in default port
    QString yerelSunucuSifreli;
    QString eskiSunucuSifreli;  // AES: the former server address (migration); may be empty

    QString motor;  // "sqlite" or "mssql"
    QString odbcSurucu;          // mssql: the ODBC driver; empty: the platform's
    bool latin1Turkce = false;   // mssql: Turkish text in Windows-1254 Latin-1 columns
    QString vtKullaniciSifreli;  // FUserName
    QString vtSifreSifreli;      // FPassword
    QString vtAdiSifreli;        // FDatabase

    QString netsisVtKullaniciSifreli;
    QString netsisVtSifreSifreli;

    QString postaSunucu;
    int postaPort = 587;
    QString postaHesapKodlu;  // MetinKodla
    QString postaSifreKodlu;  // FEmailPass (MetinKodla form)
    QString hataPostasi;

    QString guncellemeSunucu;
    QString guncellemeDosyasi;
    QString guncellemeAnahtari;        // base64 Ed25519 public key
    int guncellemeKontrolSuresi = 600;  // seconds
    QString guncellemeKullaniciKodlu;  // MetinKodla
    QString guncellemeSifreKodlu;      // MetinKodla

    QString firmaUnvan;    // FirmaUnvan
    QString firmaWeb;      // FCompanyWeb
    QString eBelgeAdresi;  // base address of the e-document portal

    // Reads Kurulum.ini of the folder. Throws KurulumHatasi when the file is
    // missing or unreadable or the program key is absent or, kept in the
    // secret store, cannot be read from it.
    static Kurulum oku(const QString& folder);

    QString ayarAnahtari() const;  // AyarAnahtari(programAnahtariKodlu)
    bool sqliteMi() const { return motor == QLatin1String("sqlite"); }

    // Deciphered values (std::nullopt when a value does not decipher).
    std::optional<QString> sunucu() const;
    std::optional<int> port() const;
    std::optional<QString> eskiSunucu() const;
    std::optional<QString> vtKullanici() const;
    std::optional<QString> vtSifre() const;
    std::optional<QString> vtAdi() const;
    std::optional<QString> netsisVtKullanici() const;
    std::optional<QString> netsisVtSifre() const;
    std::optional<QString> ilkSifre() const;
    QString postaHesap() const;  // MetinCoz
    QString postaSifre() const;
    QString guncellemeKullanici() const;
    QString guncellemeSifre() const;
    // For the embedded engine: the database file, relative names resolved
    // against the installation folder.
    std::optional<QString> veritabaniDosyasi() const;
};

// The installation identity (KurulumBilgisi): one value of Kimlik.dat by key
// ("Musteri", "TerminalNo", "MP"), deciphered with AyarCozDes and the settings
// key. std::nullopt when the store or the key is missing or does not decipher.
std::optional<QString> KurulumBilgisiOku(const QString& folder, const QString& key,
                                         const QString& ayarAnahtari);

// Every value of a new installation, in plain text.
struct KurulumDegerleri {
    // identity
    QString musteri;     // the login code allowed at the workstation (required)
    int terminalNo = 1;  // >= 0
    int mp = 1;          // 0 sales-representative, 1 customer installation

    // A 20-character program key; empty: a random one is made.
    QString programAnahtari;
    QString programBasligi;
    QString ilkSifre;

    QString sunucu;       // required for mssql
    int port = 1433;      // 1..65535
    QString yerelSunucu;  // empty: the same as sunucu
    QString eskiSunucu;   // former address to migrate from; may be empty

    QString motor = QStringLiteral("sqlite");
    QString odbcSurucu;         // empty: FreeTDS on Linux, "SQL Server" on Windows
    bool latin1Turkce = false;  // a legacy database of Windows-1254 Latin-1 columns
    QString vtKullanici;  // required for mssql
    QString vtSifre;
    QString vtAdi;  // required: catalog name, or the database file for sqlite

    QString netsisVtKullanici = QStringLiteral("TEMELSET");
    QString netsisVtSifre;

    QString postaSunucu;
    int postaPort = 587;
    QString postaHesap;
    QString postaSifre;
    QString hataPostasi;

    QString guncellemeSunucu;
    QString guncellemeDosyasi;
    QString guncellemeKullanici;
    QString guncellemeSifre;
    QString guncellemeAnahtari;
    int guncellemeKontrolSuresi = 600;

    QString firmaUnvan;
    QString firmaWeb;
    QString eBelgeAdresi;

    // The group whose members may use the installation besides its owner;
    // empty: the owner only. No other user of the machine can read it.
    QString grup;
};

// Checks the values; the first fault as a message, std::nullopt when all are good.
std::optional<QString> KurulumDegerleriHatasi(const KurulumDegerleri& values);

// Finishes a replacement of the folder's installation files that was
// interrupted after it had been decided (see KurulumYaz); nothing otherwise.
// The readers here call it first, so the files read are all old or all new.
void KurulumTamamla(const QString& folder);

// Writes a whole installation into folder (created when missing): Ayarlar.ini
// (Connect only), Kurulum.ini and Kimlik.dat. Bad values throw KurulumHatasi
// before anything is written. The files are made in a temporary folder and
// then moved into place; a new folder appears whole or not at all, and the
// files of an existing folder are replaced all or none (a writer killed in the
// middle leaves the old files, or a record that KurulumTamamla finishes). Existing
// installation files of the folder are replaced, except that the sections of
// Ayarlar.ini other than Connect (the login's Giris) are kept; other files stay.
// Without a group the program key goes into the writer's secret store when
// one answers (a new entry each time; the old one is removed once the new
// files are in place), otherwise into Kurulum.ini.
void KurulumYaz(const QString& folder, const KurulumDegerleri& values);
