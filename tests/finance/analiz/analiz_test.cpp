// The analyses' procedures against figures computed by hand on AnalizVeri,
// their scope (a representative sees only his customers' figures) and the
// filters they refuse.
#include <gtest/gtest.h>

#include "finance/analiz/AnalizIslem.h"
#include "finance/analiz/AnalizVeri.h"

namespace {

using Satirlar = QList<QStringList>;

// The named fields of every row, as text.
Satirlar satirlar(const db::DataSet& d, const QStringList& alanlar) {
    Satirlar s;
    for (int r = 0; r < d.recordCount(); ++r) {
        QStringList satir;
        for (const QString& a : alanlar) {
            // The expected rows are compared as text, so a Double cell takes two decimals
            // ("90.00") while whole-number and text cells keep their own form (siparis_no gives
            // "1"). A query that changes a column from real to integer therefore breaks the
            // comparison although the amount is the same.
            const QVariant v = d.value(r, a);
            satir << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 2) : v.toString());
        }
        s << satir;
    }
    return s;
}

// A cell that cannot be read as a number adds 0, and an empty result gives 0 as well, so a test
// that expects a zero sum has to check the row count separately.
double toplam(const db::DataSet& d, const QString& alan) {
    double t = 0;
    for (int r = 0; r < d.recordCount(); ++r) t += d.value(r, alan).toDouble();
    return t;
}

// Each test builds its own AnalizVeri, so nothing carries over between tests. Within one test the
// logins are opened on first use and then kept by oturumu, and both helpers return references that
// live as long as v.
struct Analiz : ::testing::Test {
    AnalizVeri v;
    db::Connection& p1() { return v.oturumu("P1"); }
    db::Connection& destek() { return v.oturumu("DESTEK"); }
};

}  // namespace

// Months 1 to 12 take in the whole year, so the fixture's sales, dated today, count on whatever
// day the test runs. The supplier's lines (20 B at 30, 5 C at 120) must stay out of the brand
// totals.
TEST_F(Analiz, MarkaSatislariIadeleriDuserVeKapsamaUyar) {
    // C1: BOSCH 2 x 90 - 1 x 90 = 90, TRW 1 x 150; C3: BOSCH 10 x 40.
    EXPECT_EQ(satirlar(analiz::cariMarkaAnaliz(p1(), "C1", 1, 12), {"marka", "satis_tutari"}),
              (Satirlar{{"TRW", "150.00"}, {"BOSCH", "90.00"}}));
    // The detail nets the return per product: 2 A sold less 1 returned leaves 1.00.
    EXPECT_EQ(satirlar(analiz::cariMarkaAnalizDetay(p1(), "C1", 1, 12), {"MARKA", "STOK_KODU", "MIKTAR"}),
              (Satirlar{{"BOSCH", "A", "1.00"}, {"TRW", "C", "1.00"}}));
    // A null representative means everyone the login may see: for P1 that is C1 and C2, for DESTEK
    // all three customers.
    const QVariant hepsi;
    EXPECT_EQ(satirlar(analiz::plsMarkaAnaliz(p1(), hepsi, 1, 12), {"marka", "satis_tutari"}),
              (Satirlar{{"TRW", "150.00"}, {"BOSCH", "90.00"}}));
    // C3's 400 joins C1's 90, and BOSCH at 490 now comes before TRW at 150. The order thus follows
    // the amount, largest first, and not the brand name.
    EXPECT_EQ(satirlar(analiz::plsMarkaAnaliz(destek(), hepsi, 1, 12), {"marka", "satis_tutari"}),
              (Satirlar{{"BOSCH", "490.00"}, {"TRW", "150.00"}}));
    EXPECT_EQ(satirlar(analiz::plsMarkaAnaliz(destek(), QStringLiteral("P2"), 1, 12), {"marka", "satis_tutari"}),
              (Satirlar{{"BOSCH", "400.00"}}));
    // P1 asking for P2's customers, or for one of them, gets nothing.
    EXPECT_EQ(analiz::plsMarkaAnaliz(p1(), QStringLiteral("P2"), 1, 12).recordCount(), 0);
    // A foreign representative code gives an empty list, but naming a customer outside the login's
    // scope is an error. The same holds for a customer who asks for another one.
    EXPECT_THROW(analiz::cariMarkaAnaliz(p1(), "C3", 1, 12), db::DbError);
    EXPECT_THROW(analiz::cariMarkaAnaliz(v.oturumu("C1"), "C3", 1, 12), db::DbError);
}

// The bonus is the amount times the rate in percent: 1000 at 2 % gives 20.00, and the return of
// 100 takes 2.00 back at the same rate. P1's own 2 % replaces the common 1.5 %, while collections,
// for which he has no row, fall back to the common 0.5 %.
TEST_F(Analiz, PrimHesabiTemsilcininOranlariyla) {
    // P1's sales rate 2 %, collections the common 0.5 %; the opening ('A') earns nothing.
    const db::DataSet d = analiz::plasiyerPrim(p1(), QVariant(), v.bugun.addDays(-1), v.bugun);
    EXPECT_EQ(satirlar(d, {"TIPI", "BELGE_NO", "TUTAR", "PRIM", "HAREKET_TURU"}),
              (Satirlar{{"Satis Prim", "F1", "1000.00", "20.00", "B"},
                        {"Iade Prim", "R1", "-100.00", "-2.00", "C"},
                        {"Tahsilat Prim", "N1", "200.00", "1.00", "D"},
                        {"Tahsilat Prim", "K1", "300.00", "1.50", "E"},
                        {"Tahsilat Prim", "H1", "100.00", "0.50", "G"},
                        {"Tahsilat Prim", "P1", "50.00", "0.25", "H"}}));
    // 20 - 2 on sales and returns, plus 0.5 % of the 650 collected (3.25), makes 21.25. The
    // opening balance of 70 would push the sum higher if it earned anything.
    EXPECT_DOUBLE_EQ(toplam(d, "PRIM"), 21.25);
    // P2 has no rate of his own: 1.5 % on 500, 0.5 % on 500.
    const db::DataSet p2 = analiz::plasiyerPrim(destek(), QStringLiteral("P2"), v.bugun, v.bugun);
    EXPECT_EQ(satirlar(p2, {"BELGE_NO", "PRIM"}), (Satirlar{{"F2", "7.50"}, {"N2", "2.50"}}));
    // As with the brand analysis, another representative's code yields no rows instead of an
    // error.
    EXPECT_EQ(analiz::plasiyerPrim(p1(), QStringLiteral("P2"), v.bugun, v.bugun).recordCount(), 0);
    // Outside the days: nothing.
    EXPECT_EQ(analiz::plasiyerPrim(p1(), QVariant(), v.bugun.addDays(-9), v.bugun.addDays(-1)).recordCount(), 0);
}

// Each figure is a share of the 1000 invoiced to C1: 100 returned is 10 %, and the collections of
// type E (300), D (200), G (100) and H (50) give 30, 20, 10 and 5 %. SENETODEMEYUZDE has no
// movement behind it and still gets its row with 0.
TEST_F(Analiz, TahsilatVeIadeOranlariSatisaGore) {
    const db::DataSet d = analiz::plsOdemeAnalizi(p1(), QVariant(), 1, 12);
    EXPECT_EQ(satirlar(d, {"ISLEM", "MIKTAR"}),
              (Satirlar{{"IADEYUZDE", "10.00"}, {"CEKODEMEYUZDE", "30.00"}, {"SENETODEMEYUZDE", "0.00"},
                        {"NAKITODEMEYUZDE", "20.00"}, {"HAVALEODEMEYUZDE", "10.00"}, {"KKARTIODEMEYUZDE", "5.00"}}));
    EXPECT_EQ(analiz::islemBasligi("KKARTIODEMEYUZDE"), "K.KARTI TAHSİLATI");
    // Nothing invoiced: six rows of 0, no division by zero.
    const db::DataSet bos = analiz::plsOdemeAnalizi(destek(), QStringLiteral("YOK"), 1, 12);
    // Asserted before the sum, because an empty result would also add up to 0.
    ASSERT_EQ(bos.recordCount(), 6);
    EXPECT_DOUBLE_EQ(toplam(bos, "MIKTAR"), 0.0);
}

// The stock of 5 is handed out by order date. S1 takes 3 and leaves 2, S2 still needs 4 - 1 = 3
// and is covered in part, S3 finds nothing. KALANMIK is what is left of the order, not what can be
// shipped now, so S2 shows 3.00 and 3 x 80 = 240.00.
TEST_F(Analiz, SevkeHazirStoguEskiSiparisOnceAlir) {
    // Stock 5 of A: S1 (3) whole, S2 (3 left) in part, S3 (2) nothing left.
    EXPECT_EQ(satirlar(analiz::sevkeHazir(destek()), {"fisno", "durumu", "BAKIYE", "KALANMIK", "kalantutar"}),
              (Satirlar{{"S1", "TAMAMI", "5.00", "3.00", "240.00"}, {"S2", "KISMEN", "5.00", "3.00", "240.00"}}));
    // The 6.00 is what the supplier order T1 still has to bring: 10 ordered less 4 delivered.
    EXPECT_EQ(satirlar(analiz::sevkEdilemeyen(destek()), {"fisno", "KALANMIK", "stok_satsipmik"}),
              (Satirlar{{"S3", "2.00", "6.00"}}));
    // P1 sees his customers' lines only, the stock still given oldest first
    // over every customer: S3 stays unshippable although S1 + S3 = 5.
    EXPECT_EQ(satirlar(analiz::sevkeHazir(p1()), {"fisno"}), (Satirlar{{"S1"}}));
    EXPECT_EQ(satirlar(analiz::sevkEdilemeyen(p1()), {"fisno"}), (Satirlar{{"S3"}}));
    // S3 is C2's one open order and gets no stock, so his list of shippable lines is empty.
    EXPECT_EQ(analiz::sevkeHazir(v.oturumu("C2")).recordCount(), 0);
}

// The product reports are asked as customer C1 and yet cover sales and stock of the whole dealer:
// the 10 B in the best sellers were bought by C3. The critical stock is read as DESTEK; C, whose
// 10 in stock equal its minimum of 10, already counts.
TEST_F(Analiz, UrunRaporlari) {
    db::Connection& c1 = v.oturumu("C1");
    // Only the supplier's purchases count as arrivals; the 11-day-old one is out of today's list.
    EXPECT_EQ(satirlar(analiz::bugunGiren(c1, "C1", v.bugun, v.bugun), {"stok_kodu", "STHAR_GCMIK"}),
              (Satirlar{{"B", "20.00"}}));
    // Ten days back is the widest span allowed, and the arrival of C eleven days ago lies one day
    // outside it.
    EXPECT_EQ(satirlar(analiz::bugunGiren(c1, "C1", v.bugun.addDays(-10), v.bugun), {"stok_kodu"}),
              (Satirlar{{"B"}}));
    // The same span moved back by one day takes in C and loses today's B, so both ends are tested.
    EXPECT_EQ(satirlar(analiz::bugunGiren(c1, "C1", v.bugun.addDays(-11), v.bugun.addDays(-1)), {"stok_kodu"}),
              (Satirlar{{"C"}}));
    // Best sellers: B 10, A 2 - 1 returned, C 1 (ties by code); the purchase is no sale.
    EXPECT_EQ(satirlar(analiz::cokSatan(c1, "C1"), {"stok_kodu", "SATIS_MIKTARI"}),
              (Satirlar{{"B", "10.00"}, {"A", "1.00"}, {"C", "1.00"}}));
    // Nothing went out for 30 days: B never, C 40 days ago; the largest balance first.
    EXPECT_EQ(satirlar(analiz::hareketsizStok(c1, "C1", 30), {"stok_kodu", "stok_bakiye"}),
              (Satirlar{{"B", "20.00"}, {"C", "10.00"}}));
    // With 3 days D joins, having last gone out 5 days ago. A, which went out today, stays away
    // under either limit.
    EXPECT_EQ(satirlar(analiz::hareketsizStok(c1, "C1", 3), {"stok_kodu"}), (Satirlar{{"B"}, {"C"}, {"D"}}));
    // B changed price 3 days ago: FIAT1 carries the earlier 45 and LISTE_FIAT the present 50. C
    // changed 20 days ago and appears once the window grows to 30 days.
    EXPECT_EQ(satirlar(analiz::fiyatiDegisen(c1, "C1", 10), {"stok_kodu", "FIAT1", "LISTE_FIAT"}),
              (Satirlar{{"B", "45.00", "50.00"}}));
    EXPECT_EQ(analiz::fiyatiDegisen(c1, "C1", 30).recordCount(), 2);
    // At or below the minimum, the highest minimum first, with what is open on orders.
    EXPECT_EQ(satirlar(analiz::kritikStok(destek()), {"stok_kodu", "STOK_BAKIYE", "asgari_stok", "STOK_MUSSIPMIK"}),
              (Satirlar{{"C", "10.00", "10.00", "0.00"}, {"D", "3.00", "5.00", "0.00"}}));
    // The scope check covers the product reports too: C1 may not run one in C3's name.
    EXPECT_THROW(analiz::cokSatan(c1, "C3"), db::DbError);
}

// Of the three orders of today P1 sees number 1: order 2 belongs to C3, who is P2's, and order 3
// has status "S", deleted.
TEST_F(Analiz, SiparisAnaliziVeAramaKaydiTemsilcininMusterileri) {
    const QVariant hepsi;
    // The orders are stamped 10:00 today, so the end date has to take in its whole day; a
    // comparison with midnight would lose them. The stored SEVKTIPI "A" comes back as its display
    // text.
    EXPECT_EQ(satirlar(analiz::siparisAnaliz(p1(), hepsi, v.bugun, v.bugun), {"siparis_no", "cari_kod", "SEVKTIPI"}),
              (Satirlar{{"1", "C1", "ACİL SEVK"}}));
    // 2 x 50 gives 100.00 net, and 18 % VAT on top gives 118.00.
    EXPECT_EQ(satirlar(analiz::siparisAnalizDetay(p1(), hepsi, v.bugun, v.bugun),
                       {"siparis_no", "nettutar", "kdvnettutar"}),
              (Satirlar{{"1", "100.00", "118.00"}}));
    EXPECT_EQ(analiz::siparisAnaliz(destek(), hepsi, v.bugun, v.bugun).recordCount(), 2);
    // C1's search of 40 days ago is outside the 30 days, and C3's is outside P1's scope. The
    // search with a result of 0 is listed like any other.
    EXPECT_EQ(satirlar(analiz::aramaSorgulama(p1(), hepsi, v.bugun.addDays(-30), v.bugun), {"KULLID", "KISIT1", "SONUC"}),
              (Satirlar{{"C1", "BALATA", "0"}}));
    // Sixty days and the wider login bring back all three logged searches.
    EXPECT_EQ(analiz::aramaSorgulama(destek(), hepsi, v.bugun.addDays(-60), v.bugun).recordCount(), 3);
}

// The rule is a plain function of two dates, so fixed dates serve here. An empty text means
// accepted: 1 to 11 March is a difference of 10 and passes, 12 March makes 11 and is refused, and
// a single day is allowed.
TEST(AnalizFiltre, OnGunKurali) {
    const QDate mart1(2026, 3, 1);
    EXPECT_EQ(analiz::bugunGirenHatasi(mart1, QDate(2026, 3, 11)), QString());
    EXPECT_EQ(analiz::bugunGirenHatasi(mart1, QDate(2026, 3, 12)), "En Fazla 10 Gün aralık sorgulayabilirsiniz...");
    EXPECT_EQ(analiz::bugunGirenHatasi(mart1, mart1), QString());
    EXPECT_EQ(analiz::bugunGirenHatasi(QDate(2026, 3, 2), mart1), "Başlangıç tarihi bitiş tarihinden sonra olamaz.");
}

// The filters are refused at two levels: first by the analiz functions with a FiltreHatasi, then
// by the procedures themselves with a DbError. Both must give the same text, hence the shared
// message constants.
TEST_F(Analiz, HataliFiltrelerSorguCalistirmaz) {
    struct Durum {
        const char* ad;
        std::function<void(db::Connection&)> cagri;
        QString mesaj;
    };
    const QDate b = v.bugun;
    const QString ters = QStringLiteral("Başlangıç tarihi bitiş tarihinden sonra olamaz.");
    const QString aylar = QStringLiteral("Bitiş ayı başlangıç ayından önce olamaz.");
    const QString gun = QStringLiteral("Gün sayısı sıfırdan büyük olmalıdır.");
    const Durum durumlar[] = {
        {"11 days of arrivals", [&](db::Connection& c) { analiz::bugunGiren(c, "C1", b.addDays(-11), b); },
         "En Fazla 10 Gün aralık sorgulayabilirsiniz..."},
        {"arrivals reversed", [&](db::Connection& c) { analiz::bugunGiren(c, "C1", b, b.addDays(-1)); }, ters},
        {"orders reversed", [&](db::Connection& c) { analiz::siparisAnaliz(c, {}, b, b.addDays(-1)); }, ters},
        {"bonus reversed", [&](db::Connection& c) { analiz::plasiyerPrim(c, {}, b, b.addDays(-1)); }, ters},
        {"search log reversed", [&](db::Connection& c) { analiz::aramaSorgulama(c, {}, b, b.addDays(-1)); }, ters},
        {"brand months reversed", [&](db::Connection& c) { analiz::cariMarkaAnaliz(c, "C1", 5, 4); }, aylar},
        {"rep brand months reversed", [&](db::Connection& c) { analiz::plsMarkaAnaliz(c, {}, 12, 1); }, aylar},
        {"collection months reversed", [&](db::Connection& c) { analiz::plsOdemeAnalizi(c, {}, 3, 2); }, aylar},
        {"month 13", [&](db::Connection& c) { analiz::plsOdemeAnalizi(c, {}, 1, 13); },
         QStringLiteral("Ay 1 ile 12 arasında olmalıdır.")},
        {"0 days without movement", [&](db::Connection& c) { analiz::hareketsizStok(c, "C1", 0); }, gun},
        {"negative days of price changes", [&](db::Connection& c) { analiz::fiyatiDegisen(c, "C1", -5); }, gun},
    };
    // A missing refusal is recorded without leaving the loop, so one run reports each faulty case,
    // and the trace names it.
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        try {
            d.cagri(p1());
            ADD_FAILURE() << "not refused";
        } catch (const analiz::FiltreHatasi& e) {
            EXPECT_EQ(e.mesaj(), d.mesaj);
        }
    }
    // The procedures refuse the same on their own, for a caller that skips the checks.
    struct Cagri {
        const char* metin;
        QVariantMap p;
        QString mesaj;
    };
    // These calls go straight to the procedures, one for each rule: the 10-day span, reversed
    // dates, reversed months and the day count. The dates travel as ISO text.
    const Cagri cagrilar[] = {
        {"EXEC ap_BUGUNGIREN :CARIKOD,:ILK,:SON", {{"CARIKOD", "C1"}, {"ILK", v.gun(-11)}, {"SON", v.gun(0)}},
         "En Fazla 10 Gün aralık sorgulayabilirsiniz..."},
        {"EXEC ap_SiparisAnaliz :PLASIYERKODU,:BASLANGIC,:BITIS", {{"PLASIYERKODU", QVariant()}, {"BASLANGIC", v.gun(0)}, {"BITIS", v.gun(-1)}}, ters},
        {"EXEC ap_PlsMarkaAnaliz :PLASIYERKODU,:STARTMONTH,:ENDMONTH", {{"PLASIYERKODU", QVariant()}, {"STARTMONTH", 6}, {"ENDMONTH", 5}}, aylar},
        {"EXEC ap_HareketsizStok :CARIKOD,:DAY", {{"CARIKOD", "C1"}, {"DAY", -1}}, gun},
    };
    for (const Cagri& c : cagrilar) {
        SCOPED_TRACE(c.metin);
        db::Query q(p1(), QString::fromLatin1(c.metin));
        // The map's keys are the parameter names without the colon used in the statement.
        for (auto it = c.p.constBegin(); it != c.p.constEnd(); ++it) q.setParam(it.key(), it.value());
        try {
            q.open();
            ADD_FAILURE() << "not refused";
        } catch (const db::DbError& e) {
            // The database may wrap the procedure's text in its own error message, so the test
            // looks for the text inside it.
            EXPECT_TRUE(e.message().contains(c.mesaj)) << e.message().toStdString();
        }
    }
}
