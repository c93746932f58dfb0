// The database contract the client relies on, written once and run on every
// engine this environment offers: the embedded engine always, SQL Server when
// SIPARIS_MSSQL holds an ODBC connection string to a database with the
// package installed (siparis-kurulum sunucu-kur). Rows carry codes of their
// own and are removed afterwards, so a shared test database stays clean.
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/StoredProc.h"
#include "core/util/Kodlama.h"
#include "orders/aktarim/SiparisAktarim.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QRandomGenerator>
#include <iostream>
#include <memory>

namespace {

// Each test runs against one engine, named by the test parameter. SetUp fills bilgi for it, opens
// yonetim and seeds rows whose codes start with the random prefix in on. Test bodies open further
// connections through ac under the program name the case needs, and TearDown finds the rows again
// by the same prefix.
class Sozlesme : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const QString motor = QString::fromLatin1(GetParam());
        // The upper bound is exclusive, so the number runs from 100000 to 999998 and has six
        // digits in every run. With a fixed length, one run's prefix cannot be the start of
        // another's, and the LIKE pattern in TearDown matches this run's rows only.
        on = QStringLiteral("Z%1").arg(QRandomGenerator::global()->bounded(100000, 999999));
        cari = on + QStringLiteral("C");
        if (motor == QLatin1String("mssql")) {
            const QString cs = qEnvironmentVariable("SIPARIS_MSSQL");
            if (cs.isEmpty()) {
                std::cout << "skipped: no SQL Server connection given (SIPARIS_MSSQL)" << std::endl;
                // Skipping here returns from SetUp and keeps the test body from running, but
                // GoogleTest still calls TearDown, with yonetim null.
                GTEST_SKIP() << "skipped: no SQL Server connection given";
            }
            bilgi.engine = QStringLiteral("mssql");
            bilgi.odbc = cs;
        } else {
            yerel = std::make_unique<TempDatabase>();
            bilgi = yerel->info();
        }
        // ac copies bilgi and veri writes through yonetim, so the engine choice, the connection
        // and the seeding have to stay in this order.
        yonetim = ac(QStringLiteral("siparis-test"));
        veri();
    }
    void TearDown() override {
        // No connection means SetUp ended before anything was inserted, so there is nothing to
        // delete.
        if (!yonetim) return;
        const QVariantMap p{{QStringLiteral("ON"), on + QLatin1Char('%')}};
        // Holds carry no customer code and are found through tb_siparis, so they must go first:
        // once the orders are deleted the subselect is empty and the holds would stay behind.
        for (const char* t : {"DELETE FROM tb_siparisaktarim WHERE siparis_no IN"
                              " (SELECT siparis_no FROM tb_siparis WHERE cari_kodu LIKE :ON)",
                              "DELETE FROM tb_siparisdetay WHERE cari_kodu LIKE :ON",
                              "DELETE FROM tb_siparis WHERE cari_kodu LIKE :ON", "DELETE FROM tb_sepet WHERE cari_kodu LIKE :ON",
                              "DELETE FROM tb_carisabit WHERE CARI_KOD LIKE :ON", "DELETE FROM tb_stoksabit WHERE STOK_KODU LIKE :ON",
                              "DELETE FROM tb_kosuldetay WHERE KOSUL_KODU LIKE :ON", "DELETE FROM tb_kosul WHERE KOSUL_KODU LIKE :ON"})
            yonetim->execute(QString::fromLatin1(t), p);
    }

    // A connection as the program of a login ("code.t1.v1"): the scope of the procedures.
    std::unique_ptr<db::Connection> ac(const QString& program) {
        // A copy takes the program name, so bilgi stays neutral and several connections with
        // different names can be open in one test.
        db::ConnectionInfo i = bilgi;
        i.applicationName = program;
        auto c = std::make_unique<db::Connection>(QStringLiteral("dbSirket"));
        c->open(i);
        return c;
    }

    // Runs on yonetim, so it can be used only after SetUp has opened that connection.
    void ekle(const QString& sql, const QVariantMap& p) { yonetim->execute(sql, p); }

    // Condition: 10 % general, 5 % line discount; products A (100, VAT 20) and B (40, VAT 10).
    void veri() {
        const QString k = on + QStringLiteral("K");
        ekle(QStringLiteral("INSERT INTO tb_kosul (KOSUL_KODU) VALUES (:K)"), {{"K", k}});
        // ISK1 holds the 10 % general discount and ISK4 the 5 % line discount. They apply one
        // after the other, so a price of 100 falls to 90 and then to 85.5.
        ekle(QStringLiteral("INSERT INTO tb_kosuldetay (KOSUL_KODU, MARKA, ISK1, ISK2, ISK3, ISK4, ISK5, ISK6, ISK7) "
                            "VALUES (:K, '', 10, 0, 0, 5, 0, 0, 0)"),
             {{"K", k}});
        // The password is stored as its SifreOzeti digest. LoginCodes sends the digest of the
        // typed password, so both sides have to go through the same function.
        ekle(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, KOSUL_KODU, PLASIYER_KODU, sifre1) "
                            "VALUES (:C, 'Sözleşme Oto Ltd.', :K, '', :S)"),
             {{"C", cari}, {"K", k}, {"S", SifreOzeti(QStringLiteral("parola"))}});
        // The expected totals in the tests below are worked out from these prices and VAT rates; a
        // change here means recalculating them.
        for (const auto& [kod, fiyat, kdv] : {std::tuple{"A", 100.0, 20.0}, std::tuple{"B", 40.0, 10.0}})
            ekle(QStringLiteral("INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, SATIS_FIAT1, KDV_ORANI) "
                                "VALUES (:S, :A, '', 'TRW', :F, :V)"),
                 {{"S", on + QLatin1String(kod)}, {"A", QStringLiteral("FREN DİSKİ ") + QLatin1String(kod)}, {"F", fiyat}, {"V", kdv}});
    }
    // Takes the product suffix that veri used, "A" or "B". Terminal 1 and the 'H' flag are the
    // values sepet and siparisVer pass to the procedures, so change them together. sp_onay 1 marks
    // the line for ordering.
    void sepeteKoy(const char* urun, double miktar) {
        ekle(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, "
                            "kayit_id, sp_onay) VALUES (:C, :S, :M, 'H', '', 1, :C, 1)"),
             {{"C", cari}, {"S", on + QLatin1String(urun)}, {"M", miktar}});
    }
    // sepet fills this by position, so the order of the fields has to match its return statement.
    struct Toplam {
        double brut, satirIsk, toplamIsk, kdv;
        int satir;
    };
    // Runs ap_Sepet for the test customer and reads both of its results: the totals from the
    // output parameters and the number of basket lines from the returned rows.
    Toplam sepet(db::Connection& c) {
        db::StoredProc p(c, QStringLiteral("ap_Sepet"));
        p.setParam("@CARIKOD", cari).setParam("@PLASIYERMI", "H").setParam("@PLASIYERKODU", "");
        p.setParam("@TERMINALNO", 1).setParam("@TUMU", false);
        // Output parameters must be declared before open, and their values are read only after it.
        // The 0.0 gives them a floating-point type.
        for (const char* o : {"@BRUTTUTAR", "@SATIRISK", "@TOPLAMISK", "@KDV"})
            p.addParam(QString::fromLatin1(o), db::StoredProc::Direction::Output, 0.0);
        p.open();
        return {p.paramValue("@BRUTTUTAR").toDouble(), p.paramValue("@SATIRISK").toDouble(),
                p.paramValue("@TOPLAMISK").toDouble(), p.paramValue("@KDV").toDouble(), p.recordCount()};
    }
    // Places the order for cari over the given connection and returns the new order number. The
    // customer code is the same whoever calls, so only the connection's program name decides
    // whether the caller may order. A refusal reaches the caller as a DbError.
    QVariant siparisVer(db::Connection& c) {
        // The arguments are passed without parameter names, so their order has to be the
        // procedure's own; the placeholder names only serve the setParam calls.
        db::Query q(c, QStringLiteral("EXEC ap_SiparisKaydetDepo :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,"
                                      ":SIPARISNOT,:SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU"));
        q.setParam("CARIKOD", cari).setParam("PLASIYERMI", "H").setParam("PLASIYERKODU", "").setParam("TERMINALNO", 1);
        // The note has letters outside ASCII, and the tests read it back to prove that the text
        // survives the way into the database and out again.
        q.setParam("TUMU", false).setParam("SIPARISNOT", QStringLiteral("Öğleden önce")).setParam("SEVKTIPI", "Kargo");
        q.setParam("SEVKFIRMA", "ARAS").setParam("GONDERENID", cari).setParam("NAKLIYE", false);
        q.setParam("SUBEKODU", "").setParam("DEPOKODU", "");
        q.open();
        return q.field("SIPARIS_NO").value();
    }

    QString on, cari;
    db::ConnectionInfo bilgi;
    // Set for the embedded engine only. It is declared before yonetim because members are
    // destroyed in reverse order: the connection closes before its database goes.
    std::unique_ptr<TempDatabase> yerel;
    std::unique_ptr<db::Connection> yonetim;
};

// The connection has a program name without a customer code, as nobody is logged in yet. The
// procedure answers with a result code in a single row, not with an error.
TEST_P(Sozlesme, LoginCodes) {
    auto c = ac(QStringLiteral("siparis-giris"));
    struct Durum {
        QString kod, sifre;
        int sonuc;
    };
    // 0 accepts the login, 7 is a known code with a wrong password, and 2 is a code that veri
    // never inserted.
    const Durum durumlar[] = {{cari, QStringLiteral("parola"), 0}, {cari, QStringLiteral("yanlis"), 7},
                              {on + QStringLiteral("YOK"), QStringLiteral("parola"), 2}};
    for (const Durum& d : durumlar) {
        db::StoredProc sp(*c, QStringLiteral("ap_LoginKontrol"));
        sp.setParam("GIRISKODU", d.kod).setParam("PASS", SifreOzeti(d.sifre)).setParam("TERMINALNO", 1);
        sp.setParam("ISPLASIYER", false);
        sp.open();
        // Fatal, because the next line reads a field of that row.
        ASSERT_EQ(sp.recordCount(), 1);
        EXPECT_EQ(sp.field("SONUC").asInt(), d.sonuc) << d.kod.toStdString();
    }
}

// 3 x A: 300 gross, line discount 15, all discounts 300 x (1 - .9 x .95) = 43.5,
// VAT 256.5 x .2 = 51.3; 2 x B: 80, 4, 11.6, 6.84.
TEST_P(Sozlesme, BasketTotals) {
    sepeteKoy("A", 3);
    sepeteKoy("B", 2);
    auto c = ac(cari + QStringLiteral(".t1.v1"));
    const Toplam t = sepet(*c);
    EXPECT_EQ(t.satir, 2);
    // Sums of the two lines: 300 + 80 = 380 gross, 15 + 4 = 19 line discount, 43.5 + 11.6 = 55.1
    // for all discounts and 51.3 + 6.84 = 58.14 VAT.
    EXPECT_DOUBLE_EQ(t.brut, 380);
    EXPECT_DOUBLE_EQ(t.satirIsk, 19);
    EXPECT_DOUBLE_EQ(t.toplamIsk, 55.1);
    EXPECT_DOUBLE_EQ(t.kdv, 58.14);
}

TEST_P(Sozlesme, OrderPlacementTakesTheMarkedLinesOnce) {
    sepeteKoy("A", 3);
    sepeteKoy("B", 2);
    auto c = ac(cari + QStringLiteral(".t1.v1"));
    const QVariant no = siparisVer(*c);
    // Fatal, since every query that follows looks the order up by this number.
    ASSERT_TRUE(no.isValid());
    const db::DataSet s = c->select(QStringLiteral("SELECT onaylanmis, brut_toplam, iskonto, kdv, genel_toplam, siparis_not "
                                                   "FROM tb_siparis WHERE siparis_no = :N"),
                                    {{"N", no}});
    ASSERT_EQ(s.recordCount(), 1);
    // 'H' is the state of an order still waiting for transfer; sonucuYaz turns it into 'E' in the
    // transfer test.
    EXPECT_EQ(s.value(0, "onaylanmis").toString(), QStringLiteral("H"));
    EXPECT_DOUBLE_EQ(s.value(0, "brut_toplam").toDouble(), 380);
    EXPECT_DOUBLE_EQ(s.value(0, "iskonto").toDouble(), 55.1);
    EXPECT_DOUBLE_EQ(s.value(0, "kdv").toDouble(), 58.14);
    // Gross less discounts plus VAT: 380 - 55.1 + 58.14 = 383.04.
    EXPECT_DOUBLE_EQ(s.value(0, "genel_toplam").toDouble(), 383.04);
    EXPECT_EQ(s.value(0, "siparis_not").toString(), QStringLiteral("Öğleden önce"));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM tb_siparisdetay WHERE siparis_no = :N"), {{"N", no}}).toInt(), 2);
    // Ordering empties the basket, which is why the same call must fail the second time.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM tb_sepet WHERE cari_kodu = :C"), {{"C", cari}}).toInt(), 0);
    // A try block instead of EXPECT_THROW, because the message is compared too: its exact wording
    // is part of the contract on both engines.
    try {
        siparisVer(*c);
        ADD_FAILURE() << "an empty basket was ordered";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."));
    }
    // Another customer's program may not order for this one.
    sepeteKoy("A", 1);
    auto baska = ac(on + QStringLiteral("X.t1.v1"));
    EXPECT_THROW(siparisVer(*baska), db::DbError);
    // The refused order must leave the customer's basket as it was.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM tb_sepet WHERE cari_kodu = :C"), {{"C", cari}}).toInt(), 1);
}

// The transfer into the ERP takes a waiting order once: the order is read
// with its lines, a hold of another program is respected until it is an hour
// old, a held order is not taken twice, and the write-back marks the order
// transferred and lets it go, after which it is no longer offered.
TEST_P(Sozlesme, TransferTakesAWaitingOrderOnceAndWritesTheResultBack) {
    sepeteKoy("A", 3);
    sepeteKoy("B", 2);
    // The lambda limits the customer's connection to placing the order; it is closed before the
    // transfer begins. An invalid result would become 0, which the check after it catches.
    const int no = [this] {
        auto c = ac(cari + QStringLiteral(".t1.v1"));
        return siparisVer(*c).toInt();
    }();
    ASSERT_GT(no, 0);
    auto destek = ac(QStringLiteral("DESTEK.t1.v1"));
    const auto siparis = aktarim::siparisOku(*destek, no);
    ASSERT_TRUE(siparis.has_value());
    EXPECT_EQ(siparis->ust.cariKodu, cari);
    EXPECT_EQ(siparis->ust.siparisNot, QStringLiteral("Öğleden önce"));
    ASSERT_EQ(siparis->kalemler.size(), 2);
    double brut = 0;
    // The lines carry quantity and undiscounted price: 3 x 100 + 2 x 40 = 380, the same gross
    // total as the order header.
    for (const aktarim::SiparisKalemi& k : siparis->kalemler) brut += k.miktar * k.brutFiyat;
    EXPECT_DOUBLE_EQ(brut, 380);

    // Replaces whatever hold the order has with one by user BASKA on another machine, begun at the
    // given time. The delete first makes sure that only one hold is left.
    auto tutma = [&](const QString& zaman) {
        yonetim->execute(QStringLiteral("DELETE FROM tb_siparisaktarim WHERE siparis_no = :NO"), {{"NO", no}});
        yonetim->execute(QStringLiteral("INSERT INTO tb_siparisaktarim (siparis_no, kullanici, host_name, host_process_id,"
                                        " baslama) VALUES (:NO, 'BASKA', 'baska-makine.invalid', 4242, :Z)"),
                         {{"NO", no}, {"Z", zaman}});
    };
    const QString bicim = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    // Two hours leaves a full hour beyond the limit, so small clock differences do not decide the
    // result.
    tutma(QDateTime::currentDateTime().addSecs(-2 * 3600).toString(bicim));
    std::optional<aktarim::AktarimTutucu> tutucu = aktarim::AktarimTutucu::al(*destek, no, QStringLiteral("DESTEK"), false);
    ASSERT_TRUE(tutucu.has_value()) << "a hold two hours old is taken over";
    // Tried over a different connection and user while tutucu is still held. The row read next
    // must name DESTEK, which proves both that the old hold was replaced and that this attempt
    // changed nothing.
    EXPECT_FALSE(aktarim::AktarimTutucu::al(*yonetim, no, QStringLiteral("DESTEK2"), false).has_value());
    const db::DataSet h = yonetim->select(QStringLiteral("SELECT kullanici FROM tb_siparisaktarim WHERE siparis_no = :NO"),
                                          {{"NO", no}});
    ASSERT_EQ(h.recordCount(), 1);
    EXPECT_EQ(h.value(0, QStringLiteral("kullanici")).toString(), QStringLiteral("DESTEK"));

    // Writes the ERP number and the user into the order, sets both flags to 'E' and removes the
    // hold.
    tutucu->sonucuYaz(QStringLiteral("A00000000000042"), QStringLiteral("Aktarıldı"), QStringLiteral("DESTEK"));
    const db::DataSet s = yonetim->select(QStringLiteral("SELECT onaylanmis, entegre, entegre_no, aktaran FROM tb_siparis"
                                                         " WHERE siparis_no = :NO"),
                                          {{"NO", no}});
    ASSERT_EQ(s.recordCount(), 1);
    EXPECT_EQ(s.value(0, QStringLiteral("onaylanmis")).toString(), QStringLiteral("E"));
    EXPECT_EQ(s.value(0, QStringLiteral("entegre")).toString(), QStringLiteral("E"));
    EXPECT_EQ(s.value(0, QStringLiteral("entegre_no")).toString(), QStringLiteral("A00000000000042"));
    EXPECT_EQ(s.value(0, QStringLiteral("aktaran")).toString(), QStringLiteral("DESTEK"));
    EXPECT_EQ(yonetim->scalar(QStringLiteral("SELECT count(*) FROM tb_siparisaktarim WHERE siparis_no = :NO"), {{"NO", no}}).toInt(), 0);
    // The hold row is gone by now, so the refusal has to come from the state of the order itself.
    EXPECT_FALSE(aktarim::AktarimTutucu::al(*destek, no, QStringLiteral("DESTEK"), false).has_value())
        << "a transferred order is taken again";
}

// A fresh hold of a program on another machine keeps the order from a second
// transfer (on SQL Server also when the login may not see the sessions).
TEST_P(Sozlesme, TransferLeavesAnOrderAnotherProgramHolds) {
    sepeteKoy("A", 1);
    const int no = [this] {
        auto c = ac(cari + QStringLiteral(".t1.v1"));
        return siparisVer(*c).toInt();
    }();
    auto destek = ac(QStringLiteral("DESTEK.t1.v1"));
    const bool sunucu = destek->dialect().name() == QLatin1String("mssql");
    // The name check comes first because HAS_PERMS_BY_NAME exists on SQL Server only. A login with
    // this permission can see that process 4242 has no session, and the hold would not count.
    if (sunucu && destek->scalar(QStringLiteral("SELECT HAS_PERMS_BY_NAME(NULL, NULL, 'VIEW SERVER STATE')")).toInt() == 1)
        GTEST_SKIP() << "this login sees the sessions: the other machine's program has none and counts as ended";
    // The hold begins now, so its age cannot be a reason to take it over.
    yonetim->execute(QStringLiteral("INSERT INTO tb_siparisaktarim (siparis_no, kullanici, host_name, host_process_id, baslama)"
                                    " VALUES (:NO, 'BASKA', 'baska-makine.invalid', 4242, :Z)"),
                     {{"NO", no}, {"Z", QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}});
    EXPECT_FALSE(aktarim::AktarimTutucu::al(*destek, no, QStringLiteral("DESTEK"), false).has_value());
    // Besides being refused, the attempt must not have overwritten the other user's hold.
    EXPECT_EQ(yonetim->scalar(QStringLiteral("SELECT kullanici FROM tb_siparisaktarim WHERE siparis_no = :NO"), {{"NO", no}}).toString(),
              QStringLiteral("BASKA"));
}

// Runs every test of the fixture once per engine. The strings are what SetUp compares with, so a
// new engine needs a branch there as well.
INSTANTIATE_TEST_SUITE_P(Motorlar, Sozlesme, ::testing::Values("sqlite", "mssql"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             // The parameter is a const char*, so it is wrapped in std::string to
                             // compare text and not pointers.
                             return std::string(i.param) == "mssql" ? std::string("SqlServer") : std::string("Gomulu");
                         });

}  // namespace
