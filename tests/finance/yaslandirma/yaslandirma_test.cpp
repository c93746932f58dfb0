// Ageing, the due-date warnings, the regional list, the average due-date
// calculator and the visit and collection records, on a real database.
#include <gtest/gtest.h>

#include <QDate>
#include <QMap>
#include <atomic>
#include <functional>
#include <thread>

#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/util/SayiBicimi.h"
#include "finance/VadeKontrol.h"
#include "finance/VadeHesap.h"
#include "finance/YaslandirmaIslemleri.h"
#include "finance/ZiyaretIslemleri.h"
#include "support/TempDatabase.h"

namespace {

// Dates are offsets from today in the stored text format, so expectations written in days hold on
// whatever day the tests run. A negative offset is a due date already past, so gun(-5) means five
// days overdue.
QString gun(int fark) { return QDate::currentDate().addDays(fark).toString(QStringLiteral("yyyy-MM-dd 00:00:00")); }

// C100 (customer login, representative P1), C200 (P1), C300 (P2); the
// representatives' logins PLS1 and PLS2. C100 has debts due 400, 200, 50,
// 40, 20 and 5 days ago, today, in 30 and in 90 days, and has paid 250.
class Yaslandirma : public ::testing::Test {
protected:
    // The derived concurrency fixture calls this too before adding its own login, so a row changed
    // here shifts the expected figures of every test built on either fixture.
    void SetUp() override {
        sql("INSERT INTO TB_BOLGE (KOD, KOD_ACIKLAMA) VALUES ('B1', 'EGE')");
        sql("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, IL, ILCE, KOSUL_KODU, PLASIYER_KODU, KOD1, CARI_DURUMU) VALUES"
            " ('C100', 'Demir Otomotiv', 'İzmir', 'Bornova', 'K1', 'P1', 'B1', 'B'),"
            " ('C200', 'Kaya Yedek Parça', 'İzmir', 'Konak', 'K1', 'P1', 'B1', ''),"
            " ('C300', 'Ak Motor', 'Bursa', 'Nilüfer', 'K2', 'P2', '', '')");
        sql("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU) VALUES ('PLS1', 'P1'), ('PLS2', 'P2')");
        // The pre-increment numbers the invoices F1 to F9 in due-date order, so F1 is the 100 due
        // 400 days ago and F9 the 900 due in 90 days. Together they make 4500.
        int i = 0;
        for (auto [vade, tutar] : std::initializer_list<std::pair<int, double>>{
                 {-400, 100}, {-200, 200}, {-50, 300}, {-40, 400}, {-20, 500}, {-5, 600}, {0, 700}, {30, 800}, {90, 900}})
            hareket("C100", vade, QStringLiteral("F%1").arg(++i), tutar, 0);
        // The payment has to be worked through by hand in the tests: 250 closes F1 (100) and takes
        // 150 off F2 (200), leaving 50 on F2 and a balance of 4500 - 250 = 4250.
        hareket("C100", -1, QStringLiteral("T1"), 0, 250);
        hareket("C200", -10, QStringLiteral("F20"), 1000, 0);
        hareket("C300", -10, QStringLiteral("F30"), 2000, 0);
        // A second connection to the same database under the representative's login, opened once
        // his tb_plasiyer row exists. Tests use it wherever the caller must be P1 and not the
        // customer.
        pls = db.openAnother(QStringLiteral("PLS1.t1.v1"), QStringLiteral("dbPls"));
    }
    void sql(const char* s) { db.connection().execute(QString::fromUtf8(s)); }
    // The document date is put 30 days before the due date, so the two columns differ and a query
    // that aged by TARIH would give other day counts. Callers pass either a debt or a credit and
    // zero for the other.
    void hareket(const char* cari, int vade, const QString& belge, double borc, double alacak) {
        db.connection().execute(
            QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, BORC, ALACAK, HAREKET_TURU)"
                           " VALUES (:C, :T, :V, :B, :BO, :AL, 'B')"),
            {{QStringLiteral("C"), QString::fromUtf8(cari)}, {QStringLiteral("T"), gun(vade - 30)},
             {QStringLiteral("V"), gun(vade)}, {QStringLiteral("B"), belge}, {QStringLiteral("BO"), borc},
             {QStringLiteral("AL"), alacak}});
    }
    // Takes the first column of the first row, so it suits queries that answer one number, such as
    // count(*). It reads through the customer's connection with plain SQL and so sees rows the
    // module's own lists would filter out.
    int say(const QString& sql) {
        db::Query q(db.connection(), sql);
        q.open();
        return q.dataSet().value(0, 0).toInt();
    }

    TempDatabase db;  // the customer C100's program
    // Declared after db, so it is destroyed first: the extra connection goes before the temporary
    // database it was opened on.
    std::unique_ptr<db::Connection> pls;
};

// The ageing rows: credits close the oldest due dates first; days overdue,
// running balance, weighted delay, the red flag and the part already paid.
TEST_F(Yaslandirma, AgeingRowsAndOutputs) {
    // The last argument picks between two row layouts. With false the test reads FISNO, TUTAR,
    // GUN, ADAT and TOPLAM; with true it reads Kirmizimi, telafi and ORTALAMA. The overall delay
    // must come out the same in both.
    const auto y = yaslandirma::yaslandirmaOku(db.connection(), QStringLiteral("C100"), false);
    ASSERT_EQ(y.satirlar.recordCount(), 8);  // F1 fully paid
    EXPECT_EQ(y.satirlar.value(0, QStringLiteral("FISNO")).toString(), QStringLiteral("F2"));
    // TUTAR is what is still open, not the invoice amount: 200 less the 150 left of the payment
    // after F1.
    EXPECT_DOUBLE_EQ(y.satirlar.value(0, QStringLiteral("TUTAR")).toDouble(), 50);
    EXPECT_EQ(y.satirlar.value(0, QStringLiteral("GUN")).toInt(), 200);
    // ADAT is open amount times days overdue, 50 * 200. It is the weight that feeds the average
    // delay below.
    EXPECT_DOUBLE_EQ(y.satirlar.value(0, QStringLiteral("ADAT")).toDouble(), 10000);
    // TOPLAM runs down the rows, so the last one holds the whole balance: 50 + 300 + 400 + 500 +
    // 600 + 700 + 800 + 900 = 4250.
    EXPECT_DOUBLE_EQ(y.satirlar.value(7, QStringLiteral("TOPLAM")).toDouble(), 4250);
    EXPECT_EQ(y.satirlar.value(7, QStringLiteral("GUN")).toInt(), -90);
    // (50*200 + 300*50 + 400*40 + 500*20 + 600*5 - 800*30 - 900*90) / 4250 = -12
    EXPECT_EQ(y.gecikmeGun, -12);
    // A negative delay means the debt falls due ahead on average, so the sign flips here: -12 days
    // of delay gives a date 12 days from today.
    EXPECT_EQ(y.odemeVade.date(), QDate::currentDate().addDays(12));
    EXPECT_EQ(y.cariIsim, QStringLiteral("Demir Otomotiv"));
    EXPECT_EQ(y.kosulKodu, QStringLiteral("K1"));

    const auto r = yaslandirma::yaslandirmaOku(db.connection(), QStringLiteral("C100"), true);
    ASSERT_EQ(r.satirlar.recordCount(), 8);
    const auto v = [&](int satir, const char* alan) { return r.satirlar.value(satir, QLatin1String(alan)); };
    EXPECT_EQ(v(0, "Kirmizimi").toInt(), 1);
    EXPECT_EQ(v(4, "Kirmizimi").toInt(), 1);  // 5 days overdue
    EXPECT_EQ(v(5, "Kirmizimi").toInt(), 0);  // due today
    // telafi is the paid part of a partly closed row, 200 - 50 = 150, the counterpart of the open
    // amount checked above.
    EXPECT_DOUBLE_EQ(v(0, "telafi").toDouble(), 150);
    // The average runs too, over the rows so far, and is rounded to two decimals: 25000 / 350 is
    // 71.428..., which would not pass as 71.43 unrounded.
    EXPECT_DOUBLE_EQ(v(1, "ORTALAMA").toDouble(), 71.43);  // (10000 + 15000) / 350
    EXPECT_EQ(r.gecikmeGun, -12);
}

TEST_F(Yaslandirma, NoDebtNoRows) {
    // The credit of 5000 is larger than the customer's only debt of 1000, so no open row remains,
    // and the surplus must not turn up as a row of its own. The credit carries no due date.
    sql("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, BORC, ALACAK) VALUES ('C200', '2020-01-01 00:00:00', 0, 5000)");
    EXPECT_EQ(yaslandirma::yaslandirmaOku(*pls, QStringLiteral("C200"), false).satirlar.recordCount(), 0);
}

// The regional list's buckets against the hand computation above.
TEST_F(Yaslandirma, RegionalBuckets) {
    // Row order matters to the checks below: C100 is read as row 0 and C200 as row 1.
    const db::DataSet d = yaslandirma::bolgeYaslandirmaListesi(*pls, QStringLiteral("P1"));
    ASSERT_EQ(d.recordCount(), 2);  // C300 belongs to P2
    EXPECT_EQ(d.value(0, QStringLiteral("CARI_KOD")).toString(), QStringLiteral("C100"));
    // S1 holds 700 due today plus 800 due in 30 days. The 900 due in 90 days falls in none of the
    // six buckets but still counts in BAKIYE: 1500 + 600 + 500 + 400 + 300 + 50 = 3350, and 3350 +
    // 900 = 4250. VADE is the same average delay as in the ageing rows.
    const struct {
        const char* alan;
        double deger;
    } beklenen[] = {{"S1", 1500}, {"S2", 600}, {"S3", 500}, {"S4", 400}, {"S5", 300},
                    {"S6", 50},   {"BAKIYE", 4250}, {"VADE", -12}};
    for (const auto& b : beklenen)
        EXPECT_DOUBLE_EQ(d.value(0, QLatin1String(b.alan)).toDouble(), b.deger) << b.alan;
    EXPECT_EQ(d.value(0, QStringLiteral("KOD_ACIKLAMA")).toString(), QStringLiteral("EGE"));
    EXPECT_EQ(d.value(0, QStringLiteral("KILIT")).toString(), QStringLiteral("B"));
    // Ten days overdue lands in the same bucket as C100's five days, while twenty days is already
    // in S3.
    EXPECT_DOUBLE_EQ(d.value(1, QStringLiteral("S2")).toDouble(), 1000);  // C200, 10 days
    // Sales support (no code) sees every region.
    sql("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, KULLANICITIPI) VALUES ('DESTEK', '', 2)");
    // The new login's row goes in before its connection is opened. The count of 3 includes C300,
    // which the P1 login did not get.
    auto destek = db.openAnother(QStringLiteral("DESTEK.t1.v1"), QStringLiteral("dbDestek"));
    EXPECT_EQ(yaslandirma::bolgeYaslandirmaListesi(*destek, QString()).recordCount(), 3);
}

// Overdue debt more than 30 days old: 100 + 200 + 300 + 400 - 250 = 750; the
// warning needs strictly more than the lower limit.
TEST_F(Yaslandirma, OverdueWarningThreshold) {
    // The debts 400, 200, 50 and 40 days overdue pass the 30-day limit and the one 20 days overdue
    // does not. The payment is taken off in full although its own date is only yesterday. The
    // limits 749.99 and 750 stand on either side of the strict comparison.
    const struct {
        double limit;
        bool uyari;
    } durumlar[] = {{0, true}, {749.99, true}, {750, false}, {1000, false}};
    for (const auto& d : durumlar) {
        const VadeSonucu s = VadeKontrolSorgu(db.connection(), QStringLiteral("C100"), 30, d.limit);
        EXPECT_EQ(s.pozitif, d.uyari) << d.limit;
        // The amount is checked only where a warning is expected; this test fixes no value for
        // tutar when pozitif is false.
        if (d.uyari) {
            EXPECT_DOUBLE_EQ(s.tutar, 750);
        }
    }
    // The amount is written with a decimal comma and two decimals, and the caller's text is
    // appended as given, so the space after "Dir." comes from the caller.
    EXPECT_EQ(vadeUyariMetni(750, QStringLiteral(" Lütfen ödeyiniz.")),
              QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 750,00 TL Dir. Lütfen ödeyiniz."));
}

TEST_F(Yaslandirma, ChequesDueToday) {
    // Only S1 meets every condition. C1 has another status, C2 is due tomorrow and C3 belongs to
    // another customer, so each of them drops out for one of the three filters.
    db.connection().execute(QStringLiteral(
        "INSERT INTO TBLCEKSEN (EVRAK_TIPI, EVRAKNO, CARI_KOD, VADETARIH, TUTAR, DURUM) VALUES"
        " ('Senet', 'S1', 'C100', :BUGUN, 100, 'B'), ('Çek', 'C1', 'C100', :BUGUN, 100, 'T'),"
        " ('Çek', 'C2', 'C100', :YARIN, 100, 'B'), ('Çek', 'C3', 'C200', :BUGUN, 100, 'B')"),
        {{QStringLiteral("BUGUN"), gun(0)}, {QStringLiteral("YARIN"), gun(1)}});
    const db::DataSet d = yaslandirma::bugunVadeliEvraklar(db.connection(), QStringLiteral("C100"));
    ASSERT_EQ(d.recordCount(), 1);
    EXPECT_EQ(d.value(0, QStringLiteral("EVRAKNO")).toString(), QStringLiteral("S1"));
    EXPECT_EQ(yaslandirma::cekSenetUyariMetni(QStringLiteral("Senet")),
              QStringLiteral("Ödemesi gelen Senet Bulunmaktadır. Senet-Çek bilgilerinize  Finans – Beklemedeki evrak "
                             "listesi bölümünden ulaşabilirsiniz "));
}

// A customer reads only his own ageing and visits, a representative only his
// customers'.
TEST_F(Yaslandirma, ScopeOfTheCaller) {
    db::Connection& musteri = db.connection();
    // Scope violations must surface as DbError, not as an empty result, so a caller can tell "not
    // allowed" from "nothing there". The EXPECT form lets the remaining calls run after one fails.
    const auto reddedilir = [](auto&& f) {
        EXPECT_THROW(f(), db::DbError);
    };
    reddedilir([&] { yaslandirma::yaslandirmaOku(musteri, QStringLiteral("C200"), false); });
    reddedilir([&] { yaslandirma::yaslandirmaOku(musteri, QStringLiteral("C200"), true); });
    reddedilir([&] { VadeKontrolSorgu(musteri, QStringLiteral("C200"), 0, 0); });
    reddedilir([&] { yaslandirma::bugunVadeliEvraklar(musteri, QStringLiteral("C200")); });
    reddedilir([&] { yaslandirma::yaslandirmaOku(*pls, QStringLiteral("C300"), false); });
    reddedilir([&] { ziyaret::tahsilatListesi(musteri, QStringLiteral("C200"), QDate::currentDate()); });
    reddedilir([&] { ziyaret::ziyaretGetir(*pls, QStringLiteral("C300"), QDate::currentDate()); });
    // The lists behave differently from the single-customer reads: they do not throw but shrink to
    // what the login may see, here C100's own row.
    EXPECT_EQ(yaslandirma::bolgeYaslandirmaListesi(musteri, QString()).recordCount(), 1);

    // The representative saves a real collection first, and its number is kept so that the
    // customer's delete below is refused on a row that exists. The braces give customer, day,
    // kind, due date, amount, note and saver in that order.
    const qint64 id = ziyaret::tahsilatKaydet(*pls, {QStringLiteral("C200"), QDate::currentDate(), QStringLiteral("Nakit"),
                                                     {}, 500, {}, QStringLiteral("PLS1")});
    ziyaret::ziyaretKaydet(*pls, ziyaret::yeniZiyaret(QStringLiteral("C200"), QDateTime::currentDateTime()), {}, true);
    reddedilir([&] { ziyaret::tahsilatSil(musteri, id); });
    reddedilir([&] {
        ziyaret::tahsilatKaydet(musteri, {QStringLiteral("C200"), QDate::currentDate(), QStringLiteral("Nakit"), {}, 1, {}, {}});
    });
    // Still exactly the representative's row: the refused delete removed nothing and the refused
    // save added nothing.
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM TB_TAHSILATLISTESI")), 1);
    const QDate bugun = QDate::currentDate();
    // The only visit on file is C200's, so the same call gives the customer none and the
    // representative one.
    EXPECT_EQ(ziyaret::ziyaretListesi(musteri, QString(), bugun, bugun).recordCount(), 0);
    EXPECT_EQ(ziyaret::ziyaretListesi(*pls, QString(), bugun, bugun).recordCount(), 1);
}

// A visit with a cheque and cash: the new visit is written only once it has
// collections (or the user says so); the list shows the day's total.
TEST_F(Yaslandirma, VisitWithCollections) {
    const QDate bugun = QDate::currentDate();
    const QString c200 = QStringLiteral("C200");
    ziyaret::Ziyaret z = ziyaret::yeniZiyaret(c200, QDateTime(bugun, QTime(10, 0)));
    z.cikis = QDateTime(bugun, QTime(11, 30));
    z.notlar = QStringLiteral("Bakiye konuşuldu");
    // The last argument is the user's consent to save a visit without collections. With false and
    // none on file the call returns false and writes nothing, which is not an error; the same call
    // returns true further down once collections exist.
    EXPECT_FALSE(ziyaret::ziyaretKaydet(*pls, z, QStringLiteral("P1"), false));
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM TB_ZIYARET")), 0);

    ziyaret::tahsilatKaydet(*pls, {c200, bugun, QStringLiteral("Çek"), bugun.addDays(45), 3000, QStringLiteral("CK 1"),
                                   QStringLiteral("PLS1")});
    // Cash is sent with an empty due date, and the list below must show the collection day in its
    // place.
    ziyaret::tahsilatKaydet(*pls, {c200, bugun, QStringLiteral("Nakit"), {}, 1000, {}, QStringLiteral("PLS1")});
    EXPECT_TRUE(ziyaret::ziyaretKaydet(*pls, z, QStringLiteral("P1"), false));

    const db::DataSet t = ziyaret::tahsilatListesi(*pls, c200, bugun);
    ASSERT_EQ(t.recordCount(), 2);
    EXPECT_EQ(tariheCevir(t.value(1, QStringLiteral("TL_VADE"))).date(), bugun);  // cash: today
    // The cash adds 0 to the weighted days but still counts in the divisor, which pulls the
    // cheque's 45 days down. 33.75 days rounds to 34.
    const ziyaret::TahsilatOzeti o = ziyaret::tahsilatOzeti(t, bugun);
    EXPECT_EQ(o.adet, 2);
    EXPECT_DOUBLE_EQ(o.toplam, 4000);
    EXPECT_EQ(o.ortalamaVade, bugun.addDays(34));  // 45 * 3000 / 4000 = 33.75

    const db::DataSet l = ziyaret::ziyaretListesi(*pls, QStringLiteral("P1"), bugun.addDays(-7), bugun);
    ASSERT_EQ(l.recordCount(), 1);
    EXPECT_DOUBLE_EQ(l.value(0, QStringLiteral("TAHSILAT")).toDouble(), 4000);
    EXPECT_EQ(l.value(0, QStringLiteral("CARI_ISIM")).toString(), QStringLiteral("Kaya Yedek Parça"));

    // Edited and saved again: one row, the new notes, the first arrival.
    const ziyaret::Ziyaret g = ziyaret::ziyaretGetir(*pls, c200, bugun);
    // The edit starts from a copy of the stored visit, so the test stops here if none was found.
    ASSERT_TRUE(g.var);
    ziyaret::Ziyaret e = g;
    e.notlar = QStringLiteral("İkinci not");
    // The edit deliberately carries a later arrival than the stored 10:00. The check below shows
    // that a second save takes the new notes but leaves the first arrival alone.
    e.giris = QDateTime(bugun, QTime(10, 45));
    EXPECT_TRUE(ziyaret::ziyaretKaydet(*pls, e, QStringLiteral("P1"), true));
    const ziyaret::Ziyaret s = ziyaret::ziyaretGetir(*pls, c200, bugun);
    EXPECT_EQ(s.notlar, QStringLiteral("İkinci not"));
    EXPECT_EQ(s.giris, QDateTime(bugun, QTime(10, 0)));
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM TB_ZIYARET")), 1);

    // Row 0 of the list read earlier is the cheque; its number is still valid although the visit
    // has been saved twice since. Only the cash remains.
    ziyaret::tahsilatSil(*pls, t.value(0, QStringLiteral("TL_INCKEYNO")).toLongLong());
    EXPECT_EQ(ziyaret::tahsilatListesi(*pls, c200, bugun).recordCount(), 1);
}

// Bad values are refused with a message and write nothing.
TEST_F(Yaslandirma, BadVisitAndCollectionValues) {
    const QDate bugun = QDate::currentDate();
    ziyaret::Ziyaret z = ziyaret::yeniZiyaret(QStringLiteral("C200"), QDateTime(bugun, QTime(12, 0)));
    z.cikis = QDateTime(bugun, QTime(11, 0));
    // Written as try and catch because the message matters as well as the throw. Only a part of
    // the text is compared, so whatever surrounds it may differ.
    try {
        ziyaret::ziyaretKaydet(*pls, z, {}, true);
        ADD_FAILURE() << "departure before arrival accepted";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Çıkış tarihi giriş tarihinden önce olamaz."))) << e.message().toStdString();
    }
    // Each entry has just one bad value: a known kind with amount zero, then an amount that is
    // fine with a kind that is not accepted.
    const struct {
        const char* sekil;
        double miktar;
    } kotu[] = {{"Nakit", 0}, {"Bono", 100}};
    for (const auto& k : kotu)
        EXPECT_THROW(ziyaret::tahsilatKaydet(*pls, {QStringLiteral("C200"), bugun, QString::fromUtf8(k.sekil), {}, k.miktar, {}, {}}),
                     db::DbError) << k.sekil;
    // A negative amount corrects an earlier one.
    ziyaret::tahsilatKaydet(*pls, {QStringLiteral("C200"), bugun, QStringLiteral("Nakit"), {}, -50, {}, {}});
    // No visit from the refused save, and a single collection, the -50; the refused ones left
    // nothing behind.
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM TB_ZIYARET")), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM TB_TAHSILATLISTESI")), 1);
}

// Two programs saving the same new visits at once: one row each, no error.
TEST_F(Yaslandirma, ConcurrentVisitSavesLeaveOneRow) {
    std::atomic<int> hata{0};
    // Each thread opens its own connection under the same login. Both walk the same 40 days back
    // from today at the same hour, so every visit is sent twice: 80 saves must end as 40 rows.
    // Consent is true because these days have no collections.
    const auto kaydet = [&](const char* ad) {
        auto c = db.openAnother(QStringLiteral("PLS1.t1.v1"), QLatin1String(ad));
        for (int k = 0; k < 40; ++k) {
            try {
                const QDateTime an(QDate::currentDate().addDays(-k), QTime(9, 0));
                ziyaret::ziyaretKaydet(*c, ziyaret::yeniZiyaret(QStringLiteral("C200"), an), QStringLiteral("P1"), true);
            } catch (const db::DbError&) {
                ++hata;
            }
        }
    };
    std::thread a([&] { kaydet("dbA"); }), b([&] { kaydet("dbB"); });
    // Both threads must have ended before the counter and the table are read.
    a.join();
    b.join();
    EXPECT_EQ(hata.load(), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM TB_ZIYARET")), 40);
}

// Two representatives of one customer at the same moment, each on his own
// connection: every collection saved answers its own number (the row under
// that number is the one its saver sent), a collection deleted by both is
// gone once without an error, and a delete racing a save takes only its own
// rows.
class EszamanliTahsilat : public Yaslandirma {
protected:
    // The base data comes first. PLS3 gets the same code P1 as PLS1, so both logins may write for
    // C200 and really compete for the same customer's rows.
    void SetUp() override {
        Yaslandirma::SetUp();
        sql("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU) VALUES ('PLS3', 'P1')");
    }
    // The amount is k + 1 because zero is refused, which would fail the first save. The note, such
    // as PLS1-0, is unique per saver and number and later identifies whose row it is.
    ziyaret::Tahsilat tahsilat(const QString& kaydeden, int k) const {
        return {QStringLiteral("C200"), QDate::currentDate(), QStringLiteral("Nakit"), {}, double(k + 1),
                QStringLiteral("%1-%2").arg(kaydeden).arg(k), kaydeden};
    }
    // Runs a and b on two connections (logins PLS1 and PLS3), started together.
    void ikisiBirden(const std::function<void(db::Connection&)>& a, const std::function<void(db::Connection&)>& b) {
        // Start gate: each thread raises the count once its connection is open and spins until
        // both have, so the time taken to connect does not let one finish before the other begins.
        std::atomic<int> hazir{0};
        const auto calis = [&](const char* giris, const std::function<void(db::Connection&)>& is) {
            auto c = db.openAnother(QLatin1String(giris) + QStringLiteral(".t1.v1"), QLatin1String(giris));
            ++hazir;
            while (hazir.load() < 2) std::this_thread::yield();
            // An exception leaving a thread function would end the whole program, so a DbError is
            // turned into a counted test failure here. The rest of that thread's work is then
            // skipped.
            try {
                is(*c);
            } catch (const db::DbError& e) {
                ++hata;
                ADD_FAILURE() << giris << ": " << e.message().toStdString();
            }
        };
        std::thread ta([&] { calis("PLS1", a); }), tb([&] { calis("PLS3", b); });
        ta.join();
        tb.join();
    }
    // Number -> note of every collection on file.
    QMap<qint64, QString> kayitlar() {
        // Reads the table with plain SQL instead of the module's list, so the comparison does not
        // depend on the code under test.
        QMap<qint64, QString> m;
        const db::DataSet d = db.connection().select(QStringLiteral("SELECT TL_INCKEYNO, TL_NOT FROM TB_TAHSILATLISTESI"));
        for (const QVariantList& r : d.rows()) m.insert(r.value(0).toLongLong(), r.value(1).toString());
        return m;
    }
    // Returns the numbers in the order saved and fills the map from number to note. A number
    // answered twice overwrites its entry, so the map ends up smaller than kAdet, which is what
    // the callers check.
    QList<qint64> kaydet(db::Connection& c, const QString& kaydeden, QMap<qint64, QString>* numaralar) {
        QList<qint64> v;
        for (int k = 0; k < kAdet; ++k) {
            const qint64 n = ziyaret::tahsilatKaydet(c, tahsilat(kaydeden, k));
            numaralar->insert(n, tahsilat(kaydeden, k).not_);
            v << n;
        }
        return v;
    }

    static constexpr int kAdet = 60;
    // Raised from both threads, hence atomic. It adds up over several ikisiBirden calls within one
    // test and starts at zero again for the next, since each test gets a new fixture.
    std::atomic<int> hata{0};
};

TEST_F(EszamanliTahsilat, SavesAtOnceEachAnswerTheirOwnRow) {
    // One map per thread, so neither needs a lock; they are read only after both threads have been
    // joined.
    QMap<qint64, QString> a, b;
    ikisiBirden([&](db::Connection& c) { kaydet(c, QStringLiteral("PLS1"), &a); },
                [&](db::Connection& c) { kaydet(c, QStringLiteral("PLS3"), &b); });
    EXPECT_EQ(hata.load(), 0);
    ASSERT_EQ(a.size(), kAdet) << "a number answered twice";
    ASSERT_EQ(b.size(), kAdet) << "a number answered twice";
    // If both savers had been given the same number, the merge would keep one note for it and fall
    // short of the rows on file, so the comparison catches clashes between savers too.
    QMap<qint64, QString> hepsi = a;
    hepsi.insert(b);
    EXPECT_EQ(kayitlar(), hepsi) << "a saver was answered another's row";
    EXPECT_EQ(ziyaret::tahsilatListesi(*pls, QStringLiteral("C200"), QDate::currentDate()).recordCount(), 2 * kAdet);
}

TEST_F(EszamanliTahsilat, DeletesOfTheSameCollectionsAndADeleteRacingASave) {
    QMap<qint64, QString> eski, yeni;
    const QList<qint64> silinecek = kaydet(*pls, QStringLiteral("PLS1"), &eski);
    // A bystander row of another customer, saved by the customer himself. It has to survive both
    // rounds below, which shows that the deletes go by number and touch nothing else.
    const qint64 baska = ziyaret::tahsilatKaydet(db.connection(), {QStringLiteral("C100"), QDate::currentDate(),
                                                                   QStringLiteral("Havale"), {}, 5, QStringLiteral("C100"), {}});
    // Both delete the same rows, one front to back, the other back to front.
    ikisiBirden([&](db::Connection& c) { for (qint64 n : silinecek) ziyaret::tahsilatSil(c, n); },
                [&](db::Connection& c) { for (auto it = silinecek.rbegin(); it != silinecek.rend(); ++it) ziyaret::tahsilatSil(c, *it); });
    // Working from opposite ends, the two threads each reach rows the other has already removed.
    // Deleting a missing row must pass silently, since any DbError would have been reported as a
    // failure.
    EXPECT_EQ(kayitlar(), (QMap<qint64, QString>{{baska, QStringLiteral("C100")}}));

    // One deletes the old rows while the other saves new ones of the same customer.
    eski.clear();
    const QList<qint64> ikinci = kaydet(*pls, QStringLiteral("PLS1"), &eski);
    ikisiBirden([&](db::Connection& c) { for (qint64 n : ikinci) ziyaret::tahsilatSil(c, n); },
                [&](db::Connection& c) { kaydet(c, QStringLiteral("PLS3"), &yeni); });
    EXPECT_EQ(hata.load(), 0);
    ASSERT_EQ(yeni.size(), kAdet);
    // The expected table is the 60 new rows plus the bystander; the numbers in ikinci must all be
    // gone.
    yeni.insert(baska, QStringLiteral("C100"));
    EXPECT_EQ(kayitlar(), yeni) << "the delete took a new row, or a deleted row came back";
}

TEST(ZiyaretKapanis, CloseLogic) {
    using ziyaret::Kapanis;
    // A visit already on file is saved without a question, and so is a new one with collections. A
    // new one without any asks. In the pairs that differ only in sorguAcik the answer stays the
    // same.
    const struct {
        bool yeni, sorguAcik;
        int adet;
        Kapanis sonuc;
    } durumlar[] = {{false, true, 0, Kapanis::Kaydet}, {false, false, 0, Kapanis::Kaydet}, {true, true, 2, Kapanis::Kaydet},
                    {true, true, 0, Kapanis::Sor},     {true, false, 0, Kapanis::Sor}};
    for (const auto& d : durumlar)
        EXPECT_EQ(ziyaret::kapanisKarari(d.yeni, d.sorguAcik, d.adet), d.sonuc) << d.yeni << d.sorguAcik << d.adet;
}

TEST(ZiyaretKapanis, DueDateByKind) {
    for (const QString& s : ziyaret::tahsilatSekilleri())
        EXPECT_EQ(ziyaret::vadeGirilir(s), s == QStringLiteral("Çek") || s == QStringLiteral("Senet")) << s.toStdString();
    // With no kind chosen yet a due date may be entered.
    EXPECT_TRUE(ziyaret::vadeGirilir(QString()));
    EXPECT_EQ(ziyaret::tahsilatSekilleri().size(), 7);
}

TEST(ZiyaretKapanis, AverageDueDateHalvesToEven) {
    // A fixed day is enough because tahsilatOzeti is given today's date as an argument. The rows
    // are built in memory with just the two columns the summary needs, so no database is involved.
    const QDate bugun(2026, 3, 1);
    const auto ozet = [&](std::initializer_list<std::pair<int, double>> satirlar) {
        QList<QVariantList> rows;
        for (auto [g, m] : satirlar) rows.append({bugun.addDays(g).toString(QStringLiteral("yyyy-MM-dd 00:00:00")), m});
        return ziyaret::tahsilatOzeti(db::DataSet({QStringLiteral("TL_VADE"), QStringLiteral("TL_MIKTAR")}, rows), bugun);
    };
    // Both cases are needed: rounding halves up would give 13 here, and cutting off the fraction
    // would give 13 in the next one instead of 14.
    EXPECT_EQ(ozet({{25, 100}, {0, 100}}).ortalamaVade, bugun.addDays(12));  // 12.5
    EXPECT_EQ(ozet({{27, 100}, {0, 100}}).ortalamaVade, bugun.addDays(14));  // 13.5
    EXPECT_EQ(ozet({{-10, 100}}).ortalamaVade, bugun.addDays(-10));
}

// The calculator, step by step: each line is one action and what the table
// and the summary show afterwards.
TEST(VadeHesap, Rules) {
    const QDate baz(2026, 3, 1);
    const auto g = [&](int gun) { return baz.addDays(gun); };
    VadeHesap h(baz);
    // The worked example.
    EXPECT_TRUE(h.ekle(QDate(2026, 3, 11), 100));
    EXPECT_EQ(h.satirlar().last().gun, 10);
    EXPECT_EQ(h.satirlar().last().ortVade, QDate(2026, 3, 11));
    EXPECT_TRUE(h.ekle(QDate(2026, 3, 31), 300));
    EXPECT_DOUBLE_EQ(h.satirlar().last().toplam, 400);
    // The row shows the average up to and including itself: (10 * 100 + 30 * 300) / 400 = 25 days,
    // hence 26 March.
    EXPECT_EQ(h.satirlar().last().gun, 25);
    EXPECT_EQ(h.satirlar().last().ortVade, QDate(2026, 3, 26));

    // 0 and negative amounts add nothing.
    EXPECT_FALSE(h.ekle(g(5), 0));
    EXPECT_FALSE(h.ekle(g(5), -10));
    EXPECT_EQ(h.satirlar().size(), 2);
    // Refused entries use up no key, so the next accepted row would get 3.
    EXPECT_EQ(h.sayac(), 2);

    // Delete the first row: the second is recomputed alone.
    h.sil(0);
    ASSERT_EQ(h.satirlar().size(), 1);
    // The row moves to index 0 but keeps key 2; sil takes an index, not a key.
    EXPECT_EQ(h.satirlar()[0].key, 2);
    EXPECT_DOUBLE_EQ(h.satirlar()[0].toplam, 300);
    EXPECT_EQ(h.satirlar()[0].gun, 30);

    // A later base date: every row counts from it.
    h.bazDegistir(QDate(2026, 3, 21));
    // Due dates are kept as dates and only the day count depends on the base: 31 March is 10 days
    // after 21 March, and the average date below does not move.
    EXPECT_EQ(h.satirlar()[0].gun, 10);
    EXPECT_EQ(h.satirlar()[0].ortVade, QDate(2026, 3, 31));

    // Delete the only row; the next entry starts again from T = A = 0.
    h.sil(0);
    EXPECT_TRUE(h.satirlar().isEmpty());
    EXPECT_TRUE(h.ekle(QDate(2026, 3, 26), 50));
    EXPECT_EQ(h.satirlar()[0].gun, 5);
    // Keys are not reused, even after the table was emptied.
    EXPECT_EQ(h.satirlar()[0].key, 3);

    // "Temizle": empty table, the keys keep counting.
    h.temizle();
    EXPECT_TRUE(h.satirlar().isEmpty());
    // Clearing the table is followed by setting the base back by hand, so the next steps count
    // from 1 March again.
    h.bazDegistir(baz);
    EXPECT_TRUE(h.ekle(g(25), 100));
    EXPECT_EQ(h.satirlar()[0].key, 4);
    // Halves go to the even neighbour: 12.5 -> 12, then 13.5 -> 14.
    EXPECT_TRUE(h.ekle(g(0), 100));
    EXPECT_EQ(h.satirlar()[1].gun, 12);
    h.temizle();
    h.ekle(g(27), 100);
    h.ekle(g(0), 100);
    EXPECT_EQ(h.satirlar()[1].gun, 14);

    // A due date far before the base date counts negative days.
    h.temizle();
    h.ekle(g(10), 100);
    h.ekle(g(-3650), 100);
    // (10 - 3650) / 2 = -1820, so the average may lie years before the base date.
    EXPECT_EQ(h.satirlar()[1].gun, -1820);
    EXPECT_EQ(h.satirlar()[1].ortVade, g(-1820));
}

}  // namespace

namespace {

TEST(ZiyaretKapanis, AmountAsTyped) {
    // With a comma present, dots are group separators. Without one, a single dot is the decimal
    // point (1250.5) and repeated dots are groups (1.000.000). Zero and negative amounts read
    // correctly here; refusing zero is left to tahsilatKaydet.
    const struct {
        const char* metin;
        bool ok;
        double deger;
    } durumlar[] = {{"1.250,50", true, 1250.5}, {"1250,5", true, 1250.5}, {"1250.5", true, 1250.5},
                    {"-75", true, -75},         {"0", true, 0},           {"12a", false, 0},
                    {"", false, 0},             {"1.000.000", true, 1000000}};
    for (const auto& d : durumlar) {
        double v = 0;
        EXPECT_EQ(ziyaret::tutarOku(QString::fromUtf8(d.metin), &v), d.ok) << d.metin;
        // The value is compared only after a successful read, so nothing is fixed about v when
        // tutarOku returns false.
        if (d.ok) {
            EXPECT_DOUBLE_EQ(v, d.deger) << d.metin;
        }
    }
}

}  // namespace
