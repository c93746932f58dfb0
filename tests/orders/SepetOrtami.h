#pragma once
// A basket workstation: an application database in a temporary folder with a
// few hand-made customers and products, fresh run-wide objects (settings,
// user, data module) and the scripted dialog service.
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <ostream>

#include "support/DenemeAnaBaglam.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDatabase.h"
#include "core/DataListeModul.h"
#include "core/config/TProperties.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/SqliteEngine.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/Rehber.h"
#include "core/urun/TStokBilgi.h"
#include "core/urun/UrunGorunum.h"
#include "orders/sepeteekle/TfrmSiparisEkle.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

struct Urun {
    QString kod;
    double fiyat = 100;  // list price without VAT
    int min = 1;         // BR1_PAYDA
    int koli = 1;        // BR2_PAYDA
    double kisit = 0;    // ISKONTO_KISIT
    double kdv = 20;
    QString uyari;
};

class SepetOrtami {
public:
    SepetOrtami() {
        OturumAcik = true;
        modul = std::make_unique<TDataListeModul>();
        modul->dbSirket.open(db.info());
        properties = std::make_unique<TProperties>();
        PropertiesKur(properties.get());
        user = std::make_unique<TProgramUser>();
        ProgramUserKur(user.get());
        ui::rehberAciciKur({});
        urun::satirRenkleri() = urun::SatirRenkleri{};
        StokBilgi() = TStokBilgi{};

        // Customers without a price condition: every discount rate is 0.
        sql("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, PLASIYER_KODU) VALUES "
            "('C100', 'Demir Otomotiv', 'P1'), ('C200', 'Kaya Yedek Parça', 'P1'), "
            "('C300', 'Uzak Ticaret', 'P2')");
        urun({QStringLiteral("A1"), 100});
        urun({QStringLiteral("B2"), 50});
        urun({QStringLiteral("D4"), 10});
        musteriOl();
    }
    ~SepetOrtami() {
        if (mainContext() == &ana) mainContextKur(nullptr);
        ui::rehberAciciKur({});
        ProgramUserKur(nullptr);
        PropertiesKur(nullptr);
        OturumAcik = false;
    }
    // A recording main window for what the basket asks of other pages.
    DenemeAnaBaglam& anaBaglamKur() {
        mainContextKur(&ana);
        return ana;
    }

    void urun(const Urun& u) {
        db.connection().execute(
            QStringLiteral("INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, SATIS_FIAT1, BR1_PAYDA, BR2_PAYDA, "
                           "ISKONTO_KISIT, KDV_ORANI, UYARI, OLCU_BR1) VALUES (:K, :A, :F, :M, :KO, :I, :V, :U, 'ADET')"),
            {{QStringLiteral("K"), u.kod},
             {QStringLiteral("A"), QStringLiteral("Ürün ") + u.kod},
             {QStringLiteral("F"), u.fiyat},
             {QStringLiteral("M"), u.min},
             {QStringLiteral("KO"), u.koli},
             {QStringLiteral("I"), u.kisit},
             {QStringLiteral("V"), u.kdv},
             {QStringLiteral("U"), u.uyari}});
    }

    // The customer C100 at terminal 2.
    void musteriOl() {
        TProgramUser& u = *user;
        u.KullaniciTipi = 0;
        u.KullaniciKodu = QStringLiteral("C100");
        u.CariKodu = QStringLiteral("C100");
        u.Cariisim = QStringLiteral("Demir Otomotiv");
        u.Plasiyermi = QStringLiteral("H");
        u.PlasiyerKodu.clear();
        u.CariPlasiyerKodu.clear();
        u.TerninalNo = 2;
        u.CepIsk = false;
        u.CepIskKisit = false;
        u.IsOzelFiyat = false;
    }
    // The representative P01 (code P1) working for C100 at terminal 5.
    void plasiyerOl() {
        TProgramUser& u = *user;
        u.KullaniciTipi = 1;
        u.KullaniciKodu = QStringLiteral("P01");
        u.CariKodu = QStringLiteral("C100");
        u.Cariisim = QStringLiteral("Demir Otomotiv");
        u.Plasiyermi = QStringLiteral("E");
        u.PlasiyerKodu = QStringLiteral("P1");
        u.CariPlasiyerKodu = QStringLiteral("P1");
        u.TerninalNo = 5;
        u.CepIsk = true;
        u.CepIskKisit = true;
    }

    // The representative P1 as the login makes him (his login code is his
    // representative code) with his tb_plasiyer row, working for C100 at terminal 5.
    void temsilciOl() {
        plasiyerOl();
        user->KullaniciKodu = QStringLiteral("P1");
        sql("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU) VALUES ('P1', 'P1')");
        modul->dbSirket.open(db.info(QStringLiteral("P1.t5.v1")));
    }

    // A basket row as another writer would leave it.
    void sepetSatiri(const QString& cari, const QString& stok, double miktar, const QString& plasiyermi,
                     const QString& plasiyerKodu, int terminal, const QString& kayitId, double cepIsk = 0,
                     int onay = 1, const QString& spNot = QString(), double ozel = 0) {
        db.connection().execute(
            QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                           "terminal_no, cep_isk, kayit_id, sp_not, OZELFIYAT, sp_onay) "
                           "VALUES (:C, :S, :M, :PM, :PK, :T, :I, :K, :N, :O, :ON)"),
            {{QStringLiteral("C"), cari},
             {QStringLiteral("S"), stok},
             {QStringLiteral("M"), miktar},
             {QStringLiteral("PM"), plasiyermi},
             {QStringLiteral("PK"), plasiyerKodu},
             {QStringLiteral("T"), terminal},
             {QStringLiteral("I"), cepIsk},
             {QStringLiteral("K"), kayitId},
             {QStringLiteral("N"), spNot},
             {QStringLiteral("O"), ozel},
             {QStringLiteral("ON"), onay}});
    }

    void sql(const char* text) { db.connection().execute(QString::fromUtf8(text)); }
    QVariant deger(const QString& text) { return db.connection().scalar(text); }
    int satirSayisi(const QString& kosul = QStringLiteral("1=1")) {
        return deger(QStringLiteral("SELECT count(*) FROM tb_sepet WHERE ") + kosul).toInt();
    }
    db::DataSet satirlar() {
        return db.connection().select(QStringLiteral("SELECT * FROM tb_sepet ORDER BY inckeyno"));
    }

    // Answers the add-to-basket dialog: the quantity (and what else the
    // caller sets), then the confirm button; the dialog's result is returned.
    void siparisEkleCevabi(std::function<void(TfrmSiparisEkle&)> doldur) {
        dialoglar_.handlers[QStringLiteral("frmSiparisEkle")] = [doldur](QDialog* d) {
            auto* f = static_cast<TfrmSiparisEkle*>(d);
            doldur(*f);
            return f->result();
        };
    }

    TempDatabase db;
    DenemeAnaBaglam ana;
    ScriptedDialogs dialoglar_;
    std::unique_ptr<TDataListeModul> modul;
    std::unique_ptr<TProperties> properties;
    std::unique_ptr<TProgramUser> user;
};
