/*
 * Seeds a temporary database and installs the process-wide session, settings and user that
 * order-tracking code reads, then removes them again on destruction. Tests first choose who is
 * logged in through musteriOl or plasiyerOl, which rewrite the same user object. They add web
 * orders with siparis and ERP lines with erpSatir, run the code under test, and read the outcome
 * back through deger and toplam. Because the installed objects are shared by the whole process,
 * only one instance may live at a time.
 */
#pragma once
// An order-tracking workstation: a fresh application database with two
// representatives' customers, a few products, orders and ERP order lines;
// run-wide objects (settings, user, data module) and scripted dialogs.
#include <array>
#include <memory>
#include <vector>
#include <ostream>

#include "core/DataListeModul.h"
#include "core/config/TProperties.h"
#include "core/db/Query.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDatabase.h"

// GoogleTest finds this overload through the argument's type and prints strings as quoted text in
// failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class TakipOrtami {
public:
    TakipOrtami() {
        OturumAcik = true;
        modul = std::make_unique<TDataListeModul>();
        // The data module opens the same temporary database as db, so rows inserted through sql
        // are visible to the code under test.
        modul->dbSirket.open(db.info());
        properties = std::make_unique<TProperties>();
        // Only a raw pointer is handed over here, as with the user below; ownership stays with the
        // unique_ptr, so the destructor has to withdraw it.
        PropertiesKur(properties.get());
        user = std::make_unique<TProgramUser>();
        ProgramUserKur(user.get());
        // C100 and C200 belong to P1 and C300 to P2, so a list for P1 has one customer it must
        // leave out.
        sql("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, PLASIYER_KODU, IL, ILCE) VALUES "
            "('C100', 'Demir Otomotiv', 'P1', 'ANKARA', 'ÇANKAYA'), ('C200', 'Kaya Yedek Parça', 'P1', 'İZMİR', 'BORNOVA'), "
            "('C300', 'Uzak Ticaret', 'P2', 'BURSA', 'NİLÜFER')");
        // Login code and representative code differ (PLS1 against P1), so code that mixes them up
        // finds no rows.
        sql("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, KULLANICITIPI) VALUES "
            "('PLS1', 'P1', 1), ('PLS2', 'P2', 1), ('DESTEK', '', 2)");
        sql("INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, SATIS_FIAT1, ALIS_FIAT1, BR1_PAYDA, KDV_ORANI, OLCU_BR1) VALUES "
            "('A1', 'Fren balatası', 100, 70, 1, 20, 'ADET'), ('B2', 'Yağ filtresi', 50, 40, 2, 20, 'ADET'), "
            "('D4', 'Silecek', 10, 9, 1, 10, 'ADET')");
        musteriOl();
    }
    // The body runs before the members are destroyed, so the global pointers are cleared while
    // their objects still exist.
    ~TakipOrtami() {
        ProgramUserKur(nullptr);
        PropertiesKur(nullptr);
        OturumAcik = false;
    }

    // CariPlasiyerKodu is P1 whatever code is passed, which matches the seeded C100 and C200.
    void musteriOl(const QString& kod = QStringLiteral("C100")) {
        TProgramUser& u = *user;
        u.KullaniciTipi = 0;
        u.KullaniciKodu = kod;
        u.CariKodu = kod;
        u.Plasiyermi = QStringLiteral("H");
        u.PlasiyerKodu.clear();
        u.CariPlasiyerKodu = QStringLiteral("P1");
        u.TerninalNo = 2;
    }
    // PlasiyerKodu receives the login code and CariPlasiyerKodu the representative code. The
    // selected customer is reset to C100 on each call.
    void plasiyerOl(const QString& giris = QStringLiteral("PLS1"), const QString& kod = QStringLiteral("P1"),
                    int tip = 1) {
        TProgramUser& u = *user;
        u.KullaniciTipi = tip;
        u.KullaniciKodu = giris;
        u.CariKodu = QStringLiteral("C100");
        u.Plasiyermi = QStringLiteral("E");
        u.PlasiyerKodu = giris;
        u.CariPlasiyerKodu = kod;
        u.TerninalNo = 1;
    }

    // An order with general discounts g1..g3 and its lines; answers its number.
    struct Satir {
        const char* stok;
        double miktar, brut, kdv;
        std::array<double, 6> isk;
    };
    int siparis(const QString& cari, const QString& durum, std::array<double, 3> g, const std::vector<Satir>& satirlar,
                const QString& kilitli = QStringLiteral("H")) {
        db::Connection& c = db.connection();
        // Both totals are stored as 1, not as the sum of the lines, so a test can tell whether the
        // code under test has recalculated them.
        c.execute(QStringLiteral("INSERT INTO tb_siparis (cari_kodu, kayit_carikodu, onaylanmis, genel_isk1o, genel_isk2o,"
                                 " genel_isk3o, siparis_not, brut_toplam, genel_toplam) VALUES (:C, :C, :D, :G1, :G2, :G3,"
                                 " 'not', 1, 1)"),
                  {{QStringLiteral("C"), cari}, {QStringLiteral("D"), durum}, {QStringLiteral("G1"), g[0]},
                   {QStringLiteral("G2"), g[1]}, {QStringLiteral("G3"), g[2]}});
        // The highest number is the order just inserted, as long as numbers ascend and nobody else
        // writes to this database.
        const int no = c.scalar(QStringLiteral("SELECT max(siparis_no) FROM tb_siparis")).toInt();
        for (const Satir& s : satirlar) {
            // Discounts multiply instead of adding up. With a gross price of 100, line discounts
            // of 10 and 5 and one general discount of 10, P is 0.855, F is 0.9 and the net price
            // 76.95.
            double P = 1;
            for (double i : s.isk) P *= 1 - i / 100;
            const double F = (1 - g[0] / 100) * (1 - g[1] / 100) * (1 - g[2] / 100);
            c.execute(QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, stok_kodu, miktar, brutfiyat, netfiyat, kdv_orani,"
                                     " isk1, isk2, isk3, isk4, isk5, isk6, cari_kodu, genel_isk1, genel_isk2, genel_isk3,"
                                     " kayit_id, gonderen_id) VALUES (:N, :S, :M, :B, :NF, :K, :I1, :I2, :I3, :I4, :I5, :I6,"
                                     " :C, :G1, :G2, :G3, :C, :C)"),
                      {{QStringLiteral("N"), no}, {QStringLiteral("S"), QString::fromUtf8(s.stok)},
                       {QStringLiteral("M"), s.miktar}, {QStringLiteral("B"), s.brut}, {QStringLiteral("NF"), s.brut * F * P},
                       {QStringLiteral("K"), s.kdv}, {QStringLiteral("I1"), s.isk[0]}, {QStringLiteral("I2"), s.isk[1]},
                       {QStringLiteral("I3"), s.isk[2]}, {QStringLiteral("I4"), s.isk[3]}, {QStringLiteral("I5"), s.isk[4]},
                       {QStringLiteral("I6"), s.isk[5]}, {QStringLiteral("C"), cari}, {QStringLiteral("G1"), g[0]},
                       {QStringLiteral("G2"), g[1]}, {QStringLiteral("G3"), g[2]}});
        }
        // Any value other than H locks the order and also serves as its password.
        if (kilitli != QLatin1String("H"))
            c.execute(QStringLiteral("UPDATE tb_siparis SET kilitli = 'E', kilit_sifre = :S WHERE siparis_no = :N"),
                      {{QStringLiteral("S"), kilitli}, {QStringLiteral("N"), no}});
        return no;
    }

    // An ERP customer order line: ordered, delivered.
    void erpSatir(const QString& cari, const QString& fisNo, const QString& tarih, const QString& stok, double miktar,
                  double teslim, const QString& htur = QStringLiteral("H"), double nf = 10) {
        db::Connection& c = db.connection();
        // OR IGNORE skips a header that breaks a unique key, so one slip can be given several
        // lines by repeated calls.
        c.execute(QStringLiteral("INSERT OR IGNORE INTO TBLSIPAMAS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH) VALUES ('6', :F, :C, :T)"),
                  {{QStringLiteral("F"), fisNo}, {QStringLiteral("C"), cari}, {QStringLiteral("T"), tarih}});
        // The customer code goes into STHAR_ACIKLAMA and the delivered quantity into FIRMA_DOVTUT:
        // 10 ordered with 4 delivered leaves 6 open.
        c.execute(QStringLiteral("INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_NF,"
                                 " STHAR_ACIKLAMA, STHAR_FTIRSIP, STHAR_HTUR, FIRMA_DOVTUT) VALUES (:S, :F, :M, 'C', :T, :NF,"
                                 " :C, '6', :H, :D)"),
                  {{QStringLiteral("S"), stok}, {QStringLiteral("F"), fisNo}, {QStringLiteral("M"), miktar},
                   {QStringLiteral("T"), tarih}, {QStringLiteral("NF"), nf}, {QStringLiteral("C"), cari},
                   {QStringLiteral("H"), htur}, {QStringLiteral("D"), teslim}});
    }

    void sql(const char* text) { db.connection().execute(QString::fromUtf8(text)); }
    QVariant deger(const QString& text, const QVariantMap& p = {}) { return db.connection().scalar(text, p); }
    // A column name cannot be bound as a parameter, so alan is put into the text and must be a
    // column of tb_siparis. A missing order or a NULL reads as 0.
    double toplam(int no, const char* alan) {
        return deger(QStringLiteral("SELECT %1 FROM tb_siparis WHERE siparis_no = %2").arg(QLatin1String(alan)).arg(no)).toDouble();
    }

    // Declared first and so destroyed last, after the data module that has it open.
    TempDatabase db;
    ScriptedDialogs dialoglar_;
    std::unique_ptr<TDataListeModul> modul;
    std::unique_ptr<TProperties> properties;
    std::unique_ptr<TProgramUser> user;
};
