/*
 * Gives a login test a complete workstation in a temporary folder. The constructor first redirects
 * settings and the key file, then writes the installation, builds the module, properties and user
 * from it, and finally inserts one customer, one representative and one settings row. Code under
 * test reaches these objects through run-wide pointers, which the destructor clears. Two instances
 * alive at once would replace each other's pointers, so they have to be built one after another.
 */
#pragma once
// A workstation for login and main window tests: an application database in
// a temporary folder, an installation (Kurulum.ini, Kimlik.dat, Ayarlar.ini)
// pointing at it, and fresh run-wide objects (settings, user, data module).
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "support/TempDatabase.h"
#include "core/DataListeModul.h"
#include "core/config/Kurulum.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/login/SifreDeposu.h"
#include "core/util/GizliDepo.h"
#include "core/login/TProgramUser.h"
#include "core/util/AyarDosyasi.h"
#include "core/util/Kodlama.h"

#include <ostream>

// GoogleTest finds this overload by argument-dependent lookup, since QString lives in the global
// namespace; failed comparisons then print readable text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class GirisOrtami {
public:
    static constexpr const char* kSifre = "parola";
    static constexpr const char* kIlkSifre = "ilk123";

    // mp 1: customer installation for "C100" at terminal 2;
    // mp 0: representative installation for "P01".
    // kurulum changes the installation's values before they are written.
    explicit GirisOrtami(int mp = 1, const QString& musteri = QString(), int terminal = 2,
                         const std::function<void(KurulumDegerleri&)>& kurulum = {}) {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, db.folder() + QStringLiteral("/sistem"));
        gizlidepo::kullan(false);
        sifredeposu::anahtarDosyasiKur(db.folder() + QStringLiteral("/anahtar/giris.anahtar"));
        OturumAcik = false;
        SifreDegistirZorunlu = false;

        klasor = db.folder() + QStringLiteral("/kurulum");
        KurulumDegerleri d;
        d.musteri = musteri.isEmpty() ? (mp == 1 ? QStringLiteral("C100") : QStringLiteral("P01")) : musteri;
        d.terminalNo = terminal;
        d.mp = mp;
        d.programAnahtari = QStringLiteral("TESTANAHTARI12345678");
        d.programBasligi = QStringLiteral("B2B Sipariş");
        d.ilkSifre = QString::fromLatin1(kIlkSifre);
        d.motor = QStringLiteral("sqlite");
        d.vtAdi = db.path();
        d.sunucu = QStringLiteral("127.0.0.1");
        d.port = 1;
        // Runs after the defaults, so it can override each of them; an empty function tests false
        // and is skipped.
        if (kurulum) kurulum(d);
        KurulumYaz(klasor, d);
        // The folder has to be set before the objects below exist: the module is given no path,
        // and the properties are made from the module's installation.
        ProgramKlasoruAyarla(klasor);

        modul = std::make_unique<TDataListeModul>();
        properties = std::make_unique<TProperties>(modul->kurulum());
        PropertiesKur(properties.get());
        user = std::make_unique<TProgramUser>();
        ProgramUserKur(user.get());

        sql(QStringLiteral(
            "INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, TEL1, KOSUL_KODU, PLASIYER_KODU, AYNICARI, sifre2) "
            "VALUES ('C100', 'Demir Otomotiv', '0212 555 10 10', 'K1', 'P1', 'G1', :S)"),
            {{QStringLiteral("S"), SifreOzeti(QString::fromLatin1(kSifre))}});
        // Doubled quotes in an SQL literal store a single one, so the restriction reads back as
        // and PLASIYER_KODU = 'P1', which the C100 row above meets.
        sql(QStringLiteral("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, sifre, PLSKISIT) "
                           "VALUES ('P01', 'P1', :S, 'and PLASIYER_KODU = ''P1''')"),
            {{QStringLiteral("S"), SifreOzeti(QString::fromLatin1(kSifre))}});
        sql(QStringLiteral("INSERT INTO tb_ayarlar (ID, VERSIYON, PRG_BASLIK) VALUES (1, :V, 'Dorvelan B2B')"),
            {{QStringLiteral("V"), QStringLiteral(SIPARIS_VERSION)}});
    }

    // The body runs before the members are destroyed, so the run-wide pointers are cleared while
    // their objects still exist.
    ~GirisOrtami() {
        ProgramUserKur(nullptr);
        PropertiesKur(nullptr);
        OturumAcik = false;
        SifreDegistirZorunlu = false;
    }

    void sql(const QString& text, const QVariantMap& params = {}) { db.connection().execute(text, params); }
    QVariant deger(const QString& text, const QVariantMap& params = {}) {
        return db.connection().scalar(text, params);
    }
    QString iniOku(const QString& key) {
        return IniOku(QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"), key, QString());
    }

    // Declared first on purpose: the constructor body needs its folder, and reverse destruction
    // removes the database only after the user, properties and module are gone.
    TempDatabase db;
    QString klasor;
    std::unique_ptr<TDataListeModul> modul;
    std::unique_ptr<TProperties> properties;
    std::unique_ptr<TProgramUser> user;
};
