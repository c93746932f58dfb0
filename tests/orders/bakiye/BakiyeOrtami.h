/*
 * Sets up a small company database and a logged-in session, so that a balance test only has to
 * write the order lines it cares about. The constructor opens the data module on the temporary
 * database, publishes the settings and the user as globals, inserts the master records and logs in
 * as the customer. Tests then add lines with satir, may change the user with destekOl, and read
 * results back with deger and say. The session globals are shared by the whole process, so only
 * one BakiyeOrtami may live at a time.
 */
#pragma once
// Order balances on a small company: three customers (C100 and C200 of the
// representative P1, C300 of P2), three products with their stock, the
// representative's and the sales-support logins, and ERP customer orders
// whose lines are written by the tests.
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <ostream>

#include "support/ScriptedDialogs.h"
#include "support/TempDatabase.h"
#include "core/DataListeModul.h"
#include "core/config/TProperties.h"
#include "core/db/Query.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"

// GoogleTest finds this by argument lookup and prints readable text in failure messages. It is
// inline because several sources may include the header.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// One ERP customer-order line as a test writes it.
struct ErpSatir {
    // The defaults describe an open line: 10 ordered, none delivered, branch 0. Tests name only
    // the fields they change, and designated initialisers must follow the order of declaration, so
    // moving a field can break them.
    QString fisNo = QStringLiteral("A00000000000001");
    QString cari = QStringLiteral("C100");
    QString stok = QStringLiteral("A1");
    int sipKont = 1;
    double miktar = 10;
    // Delivered so far: with 4 of 10 the lists show a remainder of 6.
    double teslim = 0;
    QString htur = QStringLiteral("H");
    int tipi = 2;            // of the order header
    QString updateKodu;      // of the order header
    QString cYedek6;
    // At -1 the line is measured by miktar2 instead of miktar: 6 against a delivered 4 is open, 4
    // against 4 is not, although miktar is still 10.
    int lYedek9 = 0;
    double miktar2 = 0;      // STHAR_GCMIK2
    double malFisk = 0, dovMal = 0, kkMalf = 0;
    int sube = 0;
    QString gckod = QStringLiteral("C");
    double netFiyat = 8, brutFiyat = 10;
};

class BakiyeOrtami {
public:
    BakiyeOrtami() {
        OturumAcik = true;
        modul = std::make_unique<TDataListeModul>();
        modul->dbSirket.open(db.info());
        properties = std::make_unique<TProperties>();
        PropertiesKur(properties.get());
        user = std::make_unique<TProgramUser>();
        ProgramUserKur(user.get());
        sql("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, PLASIYER_KODU) VALUES "
            "('C100', 'Demir Otomotiv', 'P1'), ('C200', 'Kaya Yedek Parça', 'P1'), ('C300', 'Uzak Ticaret', 'P2')");
        sql("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, KULLANICITIPI) VALUES "
            "('PLS1', 'P1', 1), ('DESTEK', '', 2)");
        sql("INSERT INTO tb_marka (MARKA) VALUES ('FRENKO'), ('MOTORA')");
        urun("A1", "FRENKO", 100);
        urun("B2", "FRENKO", 3);
        // The quote in the code is deliberate: it breaks any statement that pastes the code into
        // its text. B2 above has a stock of 3, below the default order quantity of 10, which makes
        // the stock cap visible.
        urun("D'4", "MOTORA", 50);
        // Needs user to exist already, since it writes through that pointer.
        musteriOl();
    }
    ~BakiyeOrtami() {
        // The globals still point to objects owned by the members below, so they are cleared
        // before those are destroyed.
        ProgramUserKur(nullptr);
        PropertiesKur(nullptr);
        OturumAcik = false;
    }

    // A product takes two rows, the master record and its stock; the whole stock goes to DEPO1.
    // The code is bound as a parameter, so D'4 needs no doubling of its quote here.
    void urun(const char* kod, const char* marka, double stok) {
        db.connection().execute(
            QStringLiteral("INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, MARKA, SATIS_FIAT1, OLCU_BR1) "
                           "VALUES (:K, :A, :M, 10, 'ADET')"),
            {{QStringLiteral("K"), QString::fromUtf8(kod)},
             {QStringLiteral("A"), QStringLiteral("Ürün ") + QString::fromUtf8(kod)},
             {QStringLiteral("M"), QString::fromUtf8(marka)}});
        db.connection().execute(QStringLiteral("INSERT INTO TB_STOKBAKIYE (STOK_KODU, DEPO1) VALUES (:K, :B)"),
                                {{QStringLiteral("K"), QString::fromUtf8(kod)}, {QStringLiteral("B"), stok}});
    }

    // Writes the line (and its order header the first time); answers its key.
    qint64 satir(const ErpSatir& s) {
        db::Connection& c = db.connection();
        // An existing header is kept: cari, tipi and updateKodu of a later line for the same order
        // do not change it. To test header fields, set them on the order's first line.
        c.execute(QStringLiteral("INSERT OR IGNORE INTO TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, "
                                 "TIPI, UPDATE_KODU, ACIKLAMA) VALUES (:S, '6', :F, :C, '2026-12-01 00:00:00', :T, :U, '7')"),
                  {{QStringLiteral("S"), s.sube},
                   {QStringLiteral("F"), s.fisNo},
                   {QStringLiteral("C"), s.cari},
                   {QStringLiteral("T"), s.tipi},
                   {QStringLiteral("U"), s.updateKodu}});
        // Watch the short parameter names: :T was the order type above and is the delivered
        // quantity here, stored in FIRMA_DOVTUT. :C fills both STHAR_ACIKLAMA and STHAR_CARIKOD,
        // so the customer code stands in two columns.
        c.execute(QStringLiteral(
                      "INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCMIK2, STHAR_GCKOD, STHAR_TARIH, "
                      "STHAR_NF, STHAR_BF, DEPO_KODU, STHAR_ACIKLAMA, STHAR_FTIRSIP, STHAR_HTUR, STHAR_CARIKOD, "
                      "FIRMA_DOVTUT, FIRMA_DOVMAL, STHAR_MALFISK, KKMALF, L_YEDEK9, C_YEDEK6, STRA_SIPKONT, "
                      "SUBE_KODU, STHAR_SATISK, STHAR_SATISK2) VALUES (:K, :F, :M, :M2, :G, '2026-12-01 00:00:00', "
                      ":NF, :BF, 1, :C, '6', :H, :C, :T, :DM, :MF, :KK, :L9, :P, :SK, :S, 0.0001, 5)"),
                  {{QStringLiteral("K"), s.stok},          {QStringLiteral("F"), s.fisNo},
                   {QStringLiteral("M"), s.miktar},        {QStringLiteral("M2"), s.miktar2},
                   {QStringLiteral("G"), s.gckod},         {QStringLiteral("NF"), s.netFiyat},
                   {QStringLiteral("BF"), s.brutFiyat},    {QStringLiteral("C"), s.cari},
                   {QStringLiteral("H"), s.htur},          {QStringLiteral("T"), s.teslim},
                   {QStringLiteral("DM"), s.dovMal},       {QStringLiteral("MF"), s.malFisk},
                   {QStringLiteral("KK"), s.kkMalf},       {QStringLiteral("L9"), s.lYedek9},
                   {QStringLiteral("P"), s.cYedek6},       {QStringLiteral("SK"), s.sipKont},
                   {QStringLiteral("S"), s.sube}});
        // The highest key belongs to the line just written, provided that keys only grow and
        // nobody else writes in between.
        return c.scalar(QStringLiteral("SELECT max(INCKEYNO) FROM TBLSIPATRA")).toLongLong();
    }

    // The customer C100 at terminal 2.
    void musteriOl() {
        // Sets each field that destekOl sets, including clearing PlasiyerKodu, so a test can
        // switch between the two users in either order.
        TProgramUser& u = *user;
        u.KullaniciTipi = 0;
        u.KullaniciKodu = u.CariKodu = QStringLiteral("C100");
        u.Plasiyermi = QStringLiteral("H");
        u.PlasiyerKodu.clear();
        u.TerninalNo = 2;
    }
    // The sales-support user DESTEK working for C100 at terminal 7.
    void destekOl() {
        TProgramUser& u = *user;
        u.KullaniciTipi = 2;
        u.KullaniciKodu = u.PlasiyerKodu = QStringLiteral("DESTEK");
        u.CariKodu = QStringLiteral("C100");
        u.Plasiyermi = QStringLiteral("E");
        u.TerninalNo = 7;
    }

    void sql(const char* text) { db.connection().execute(QString::fromUtf8(text)); }
    QVariant deger(const QString& text, const QVariantMap& p = {}) { return db.connection().scalar(text, p); }
    // Table and condition are pasted into the statement, so pass only fixed text written in the
    // test. Without a condition all rows are counted.
    int say(const QString& tablo, const QString& kosul = QStringLiteral("1=1")) {
        return deger(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(tablo, kosul)).toInt();
    }

    // Declared first and therefore destroyed last, after the module whose connection is open on
    // it.
    TempDatabase db;
    ScriptedDialogs dialoglar;
    std::unique_ptr<TDataListeModul> modul;
    std::unique_ptr<TProperties> properties;
    std::unique_ptr<TProgramUser> user;
};
