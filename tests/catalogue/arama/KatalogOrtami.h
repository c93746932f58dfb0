/*
 * Builds the state the catalogue tests run on and takes it down again. The constructor points the
 * global settings, user and main context at its own members, opens dbSirket on the temporary
 * database and fills in one customer, three brands and three products. Tests prepare and inspect
 * that database through calistir, deger and satirlar, while the page under test works through
 * dbSirket. Stock codes the page sends to the basket end up in sepeteEklenen.
 */
#pragma once
// Shared set-up of the catalogue tests: a temporary application database on
// the data module's dbSirket, the run's settings and user, scripted dialogs
// and a small main window that records what the pages ask of it.
#include <QAction>
#include <QHash>
#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "support/DenemeAnaBaglam.h"
#include "core/config/AyarlarYukle.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDatabase.h"

class DenemeAnaPencere : public DenemeAnaBaglam {
public:
    DenemeAnaPencere() {
        aktif = QStringLiteral("tabArama");
        for (const char* ad : {"actTemizle", "ackIskonto", "ackResim", "ackHizliArama"}) eylemEkle(ad);
        // The lambda keeps a pointer to this window, so the object has to stay at its address
        // while the callback can be called.
        s.sepeteEkle = [this](const QString& k) { sepeteEklenen << k; };
    }

    int aktifDakika() const override { return 67; }  // 01:07:30 on the main window's clock
    QStringList sepeteEklenen;
};

class KatalogOrtami {
public:
    KatalogOrtami() {
        PropertiesKur(&props);
        ProgramUserKur(&user);
        mainContextKur(&ana);
        DataListeModul().dbSirket.open(db.info());
        user.CariKodu = QStringLiteral("C1");
        user.KullaniciKodu = QStringLiteral("C1");
        user.Cariisim = QStringLiteral("DENEME OTO");
        // "H" makes the user an ordinary customer; tests that need a representative set "E".
        user.Plasiyermi = QStringLiteral("H");
        user.Aramayapsin = true;
        user.TerninalNo = 3;
        props.IskKolon1 = QStringLiteral("İsk1");
        props.IskKolon2 = QStringLiteral("İsk2");
        props.IskKolon3 = QStringLiteral("İsk3");
        props.IskKolon4 = QStringLiteral("Sat1");
        props.IskKolon5 = QStringLiteral("Sat2");
        props.IskKolon6 = QStringLiteral("Kmp");
        props.IskKolon7 = QStringLiteral("Sat4");
        calistir(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, AYNICARI) VALUES ('C1','DENEME OTO','')"));
        calistir(QStringLiteral("INSERT INTO tb_marka (MARKA) VALUES ('BOSCH'),('MANN'),('ŞAHİN')"));
        // The products differ on purpose: A200 is the new one, A300 carries Turkish letters in
        // name and brand. A100 gets a stock of 5 below, A200 a stock of 0, and A300 no stock row
        // at all.
        calistir(QStringLiteral(
            "INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, KOD_1, SATIS_FIAT1, RENK1, YENI, AKTIF, "
            "TEDARIKCI_STOK) VALUES "
            "('A100','FREN BALATASI ÖN','0986-494','BOSCH','01',100,0,0,1,1),"
            "('A200','YAĞ FİLTRESİ','W712','MANN','02',50,2,1,1,0),"
            "('A300','ŞAFT KEÇESİ','SK-1','ŞAHİN','01',20,0,0,1,0)"));
        calistir(QStringLiteral("INSERT INTO TB_STOKBAKIYE (STOK_KODU, DEPO1) VALUES ('A100',5),('A200',0)"));
    }
    // The body runs before the members are destroyed, so the connection closes while the database
    // still exists and the globals stop pointing at members that are about to go.
    ~KatalogOrtami() {
        DataListeModul().dbSirket.close();
        mainContextKur(nullptr);
        ProgramUserKur(nullptr);
        PropertiesKur(nullptr);
    }

    void calistir(const QString& sql, const QVariantMap& p = {}) { db.connection().execute(sql, p); }
    QVariant deger(const QString& sql, const QVariantMap& p = {}) { return db.connection().scalar(sql, p); }
    db::DataSet satirlar(const QString& sql) { return db.connection().select(sql); }

    ScriptedDialogs dlg;
    TempDatabase db;
    TProperties props;
    TProgramUser user;
    DenemeAnaPencere ana;
};
