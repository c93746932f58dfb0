// The order tracking procedures: scope of the connection's user, re-ordering
// with the identity stamp, open balances and waiting dispatch notes.
#include <gtest/gtest.h>

#include <QSet>

#include "core/db/DbError.h"
#include "orders/takip/SiparisTakipIslem.h"
#include "TakipOrtami.h"

using namespace siparistakip;

namespace {

// Gathers the distinct values of one column as text, so a check ignores row order and repeats: two
// rows of C100 and one of C200 give a set of two.
QSet<QString> alanlar(const db::DataSet& d, const char* alan) {
    QSet<QString> v;
    for (int i = 0; i < d.recordCount(); ++i) v.insert(d.value(i, QLatin1String(alan)).toString());
    return v;
}

class TakipSorguTest : public ::testing::Test {
protected:
    TakipSorguTest() {
        // A1 is 2 at 100 with 20 percent tax, so the first test expects 2 * 100 = 200 net and 200
        // * 1.2 = 240 with tax. The basket tests rely on the quantities 2 and 4.
        bekleyen = o.siparis(QStringLiteral("C100"), QStringLiteral("H"), {0, 0, 0},
                             {{"A1", 2, 100, 20, {}}, {"B2", 4, 50, 20, {}}});
        aktarilan = o.siparis(QStringLiteral("C100"), QStringLiteral("E"), {0, 0, 0}, {{"D4", 10, 10, 10, {}}});
        baskasi = o.siparis(QStringLiteral("C300"), QStringLiteral("H"), {0, 0, 0}, {{"A1", 1, 100, 20, {}}});
        // ERP orders: a partial delivery, an untouched line, a full delivery, a closed line.
        o.erpSatir(QStringLiteral("C100"), QStringLiteral("A001"), QStringLiteral("2025-03-10 00:00:00"), QStringLiteral("A1"), 10, 4);
        // The last two numbers are the ordered and the delivered quantity: 10 - 4 = 6 left above,
        // 6 - 0 = 6 here and 5 - 5 = 0 for D4.
        o.erpSatir(QStringLiteral("C100"), QStringLiteral("A001"), QStringLiteral("2025-03-10 00:00:00"), QStringLiteral("B2"), 6, 0);
        o.erpSatir(QStringLiteral("C100"), QStringLiteral("A001"), QStringLiteral("2025-03-10 00:00:00"), QStringLiteral("D4"), 5, 5);
        // Has 3 undelivered, so it is the K and not the quantities that must keep it out of the
        // balances.
        o.erpSatir(QStringLiteral("C100"), QStringLiteral("A002"), QStringLiteral("2026-02-01 00:00:00"), QStringLiteral("A1"), 3, 0,
                   QStringLiteral("K"));
        o.erpSatir(QStringLiteral("C200"), QStringLiteral("A003"), QStringLiteral("2026-01-05 00:00:00"), QStringLiteral("A1"), 8, 2);
        o.erpSatir(QStringLiteral("C300"), QStringLiteral("A004"), QStringLiteral("2026-01-07 00:00:00"), QStringLiteral("A1"), 7, 1);
        // Scope follows the connection, not an argument of the call: the same query for C300
        // throws on plasiyer and returns a row on destek. The main connection of o acts as
        // customer C100.
        plasiyer = o.db.openAnother(QStringLiteral("PLS1.t1.v1"));
        destek = o.db.openAnother(QStringLiteral("DESTEK.t1.v1"), QStringLiteral("dbDestek"));
    }
    // Declared before the connections because members are destroyed in reverse order, so plasiyer
    // and destek go away while the environment they were opened from still exists.
    TakipOrtami o;
    int bekleyen = 0, aktarilan = 0, baskasi = 0;
    std::unique_ptr<db::Connection> plasiyer, destek;
};

TEST_F(TakipSorguTest, SiparislerVeSatirlariDurumaGoreMusteriYalnizKendisini) {
    db::Connection& c = o.db.connection();
    const db::DataSet h = siparisler(c, QStringLiteral("C100"), QStringLiteral("H"));
    ASSERT_EQ(h.recordCount(), 1);
    EXPECT_EQ(h.value(0, QStringLiteral("siparis_no")).toInt(), bekleyen);
    const db::DataSet hs = siparisSatirlari(c, QStringLiteral("C100"), QStringLiteral("H"));
    ASSERT_EQ(hs.recordCount(), 2);
    EXPECT_EQ(hs.value(0, QStringLiteral("stok_adi")).toString(), "Fren balatası");
    EXPECT_DOUBLE_EQ(hs.value(0, QStringLiteral("nettutar")).toDouble(), 200);
    EXPECT_DOUBLE_EQ(hs.value(0, QStringLiteral("kdvnettutar")).toDouble(), 240);
    const db::DataSet e = siparisSatirlari(c, QStringLiteral("C100"), QStringLiteral("E"));
    ASSERT_EQ(e.recordCount(), 1);
    EXPECT_EQ(e.value(0, QStringLiteral("KAYIT_ID")).toString(), "C100");
    // Takes no connection: it picks one order's lines out of rows already read, and a number that
    // is not among them gives zero rows instead of an error.
    EXPECT_EQ(siparisinSatirlari(hs, bekleyen).recordCount(), 2);
    EXPECT_EQ(siparisinSatirlari(hs, aktarilan).recordCount(), 0);

    // Another customer's orders are refused, whatever code is sent.
    EXPECT_THROW(siparisler(c, QStringLiteral("C300"), QStringLiteral("H")), db::DbError);
    EXPECT_THROW(siparisSatirlari(c, QStringLiteral("C300"), QStringLiteral("H")), db::DbError);
    // The representative sees his customers only; sales support everyone.
    EXPECT_EQ(siparisler(*plasiyer, QStringLiteral("C100"), QStringLiteral("H")).recordCount(), 1);
    // A throw, unlike an empty result, lets a caller tell a refused customer from one without
    // orders.
    EXPECT_THROW(siparisler(*plasiyer, QStringLiteral("C300"), QStringLiteral("H")), db::DbError);
    EXPECT_EQ(siparisler(*destek, QStringLiteral("C300"), QStringLiteral("H")).recordCount(), 1);
}

TEST_F(TakipSorguTest, SiparisSepeteKimlikDamgasiylaDonerVarOlanSatiraEklenir) {
    db::Connection& c = o.db.connection();
    // B2 is in the basket already and A1 is not, so the single call below has to both merge and
    // insert.
    o.sql("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, kayit_id, sp_onay)"
          " VALUES ('C100', 'B2', 2, 'E', 'PLS1', 1, 'PLS1', 0)");
    // These values must reappear on the inserted row: plasiyermi H, kayit_id C100 and terminal_no
    // 2.
    Kullanici musteri{QStringLiteral("H"), QStringLiteral("C100"), QString(), 2};
    siparisiSepeteEkle(c, bekleyen, musteri);
    // Sorting by product makes row 0 the inserted A1 and row 1 the B2 that was there before.
    const db::DataSet s = c.select(QStringLiteral("SELECT * FROM tb_sepet ORDER BY stok_kodu"));
    ASSERT_EQ(s.recordCount(), 2);
    EXPECT_EQ(s.value(0, QStringLiteral("stok_kodu")).toString(), "A1");
    EXPECT_DOUBLE_EQ(s.value(0, QStringLiteral("miktar")).toDouble(), 2);
    EXPECT_EQ(s.value(0, QStringLiteral("plasiyermi")).toString(), "H");
    EXPECT_EQ(s.value(0, QStringLiteral("plasiyer_kodu")).toString(), "");
    EXPECT_EQ(s.value(0, QStringLiteral("terminal_no")).toInt(), 2);
    EXPECT_EQ(s.value(0, QStringLiteral("kayit_id")).toString(), "C100");
    EXPECT_EQ(s.value(0, QStringLiteral("sp_onay")).toInt(), 1);
    // The product already in the basket keeps its one row and gets the quantity.
    EXPECT_DOUBLE_EQ(s.value(1, QStringLiteral("miktar")).toDouble(), 6);
    // Merging raises the quantity, 2 + 4 = 6, but leaves the stamp of whoever entered the row.
    EXPECT_EQ(s.value(1, QStringLiteral("kayit_id")).toString(), "PLS1");

    // A representative re-orders with his own stamp.
    o.sql("DELETE FROM tb_sepet");
    Kullanici pls{QStringLiteral("E"), QStringLiteral("PLS1"), QStringLiteral("PLS1"), 1};
    // The row goes into the basket of the order's customer, C100; just the stamp names the
    // representative.
    siparisiSepeteEkle(*plasiyer, aktarilan, pls);
    const db::DataSet p = c.select(QStringLiteral("SELECT * FROM tb_sepet"));
    ASSERT_EQ(p.recordCount(), 1);
    EXPECT_EQ(p.value(0, QStringLiteral("plasiyermi")).toString(), "E");
    EXPECT_EQ(p.value(0, QStringLiteral("plasiyer_kodu")).toString(), "PLS1");
    EXPECT_EQ(p.value(0, QStringLiteral("kayit_id")).toString(), "PLS1");
    EXPECT_EQ(p.value(0, QStringLiteral("cari_kodu")).toString(), "C100");

    // Out of scope: nothing written.
    EXPECT_THROW(siparisiSepeteEkle(c, baskasi, musteri), db::DbError);
    EXPECT_THROW(siparisiSepeteEkle(*plasiyer, baskasi, pls), db::DbError);
    // The one row is D4 from the re-order above; a refused call that had written part of its order
    // would raise the count.
    EXPECT_EQ(o.deger(QStringLiteral("SELECT count(*) FROM tb_sepet")).toInt(), 1);
}

TEST_F(TakipSorguTest, SiparisSepeteIkiSatirliUrundeYalnizEnEskiSatiraEklenir) {
    // The watch list may leave two rows of a product; the order's quantity goes onto one.
    o.sql("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, kayit_id, sp_onay) VALUES ('C100', 'B2', 2, 'C100', 0)");
    // An update matching on customer and product alone would hit both rows and turn 2 and 1 into 6
    // and 5, adding the order's 4 twice.
    o.sql("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, kayit_id, sp_onay) VALUES ('C100', 'B2', 1, 'C100', 0)");
    siparisiSepeteEkle(o.db.connection(), bekleyen, Kullanici{QStringLiteral("H"), QStringLiteral("C100"), QString(), 2});
    const db::DataSet s = o.db.connection().select(
        QStringLiteral("SELECT miktar, sp_onay FROM tb_sepet WHERE stok_kodu = 'B2' ORDER BY inckeyno"));
    ASSERT_EQ(s.recordCount(), 2);
    EXPECT_DOUBLE_EQ(s.value(0, QStringLiteral("miktar")).toDouble(), 6);
    EXPECT_EQ(s.value(0, QStringLiteral("sp_onay")).toInt(), 1);
    EXPECT_DOUBLE_EQ(s.value(1, QStringLiteral("miktar")).toDouble(), 1);
    EXPECT_EQ(s.value(1, QStringLiteral("sp_onay")).toInt(), 0);
    // A1 had no row and is inserted with its 2, so the merge of B2 does not end the work on the
    // order.
    EXPECT_DOUBLE_EQ(o.deger(QStringLiteral("SELECT sum(miktar) FROM tb_sepet WHERE stok_kodu = 'A1'")).toDouble(), 2);
}

TEST_F(TakipSorguTest, BakiyelerKismiTeslimleKalanMiktarTarihAraligiVeKapsam) {
    db::Connection& c = o.db.connection();
    // The range spans all the dates of C100, so what falls out does so for its state: D4 with
    // nothing left and A002 as closed.
    const db::DataSet b = siparisBakiyeleri(c, QStringLiteral("C100"), QDate(2025, 1, 1), QDate(2026, 12, 31));
    ASSERT_EQ(b.recordCount(), 2);  // the delivered and the closed lines are no balance
    EXPECT_EQ(b.value(0, QStringLiteral("STOK_KODU")).toString(), "A1");
    EXPECT_DOUBLE_EQ(b.value(0, QStringLiteral("STHAR_GCMIK")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(b.value(0, QStringLiteral("TESLIMMIK")).toDouble(), 4);
    EXPECT_DOUBLE_EQ(b.value(0, QStringLiteral("KALANMIK")).toDouble(), 6);
    EXPECT_DOUBLE_EQ(b.value(1, QStringLiteral("KALANMIK")).toDouble(), 6);
    // Starts one day after A001 was ordered. A002 lies inside this range but is closed, so nothing
    // remains.
    EXPECT_EQ(siparisBakiyeleri(c, QStringLiteral("C100"), QDate(2025, 3, 11), QDate(2026, 12, 31)).recordCount(), 0);
    // Both ends are inclusive: the single day of the order still finds its two open lines.
    EXPECT_EQ(siparisBakiyeleri(c, QStringLiteral("C100"), QDate(2025, 3, 10), QDate(2025, 3, 10)).recordCount(), 2);
    // A start after the end is refused instead of giving no rows.
    EXPECT_THROW(siparisBakiyeleri(c, QStringLiteral("C100"), QDate(2026, 1, 2), QDate(2026, 1, 1)), db::DbError);
    EXPECT_THROW(siparisBakiyeleri(c, QStringLiteral("C200"), QDate(2025, 1, 1), QDate(2026, 12, 31)), db::DbError);

    // A balance cancelled and waiting for closing is not open any more.
    o.sql("INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem, durum)"
          " VALUES ('C100', '2026-01-01', 'B2', 'A001', 6, 'IPTAL', 'A')");
    // B2 drops out although its ERP line is unchanged; A1 stays.
    EXPECT_EQ(siparisBakiyeleri(c, QStringLiteral("C100"), QDate(2025, 1, 1), QDate(2026, 12, 31)).recordCount(), 1);

    // One product over the customers: a customer sees himself, the representative his customers.
    EXPECT_EQ(alanlar(stokSiparisBakiyeleri(c, QStringLiteral("A1")), "CARI_KODU"), QSet<QString>{QStringLiteral("C100")});
    EXPECT_EQ(alanlar(stokSiparisBakiyeleri(*plasiyer, QStringLiteral("A1")), "CARI_KODU"),
              (QSet<QString>{QStringLiteral("C100"), QStringLiteral("C200")}));
    // One open A1 line each for C100, C200 and C300; the closed A002 does not count.
    EXPECT_EQ(stokSiparisBakiyeleri(*destek, QStringLiteral("A1")).recordCount(), 3);

    const db::DataSet p = plasiyerSiparisBakiyeleri(*plasiyer, QStringLiteral("P1"));
    EXPECT_EQ(alanlar(p, "CARI_KODU"), (QSet<QString>{QStringLiteral("C100"), QStringLiteral("C200")}));
    // Row 0 need not be a certain customer's: the open lines of C100 and C200 all have 6 left.
    EXPECT_DOUBLE_EQ(p.value(0, QStringLiteral("kalantutar")).toDouble(), 60);  // 6 left at 10
    // Asking for another representative's customers gives nothing outside the scope.
    EXPECT_EQ(plasiyerSiparisBakiyeleri(*plasiyer, QStringLiteral("P2")).recordCount(), 0);
    // Counts customers, not rows, because alanlar drops repeats.
    EXPECT_EQ(alanlar(plasiyerSiparisBakiyeleri(*destek, QString()), "CARI_KODU").size(), 3);
}

TEST_F(TakipSorguTest, BekleyenIrsaliyelerFaturalananHaricPlasiyerinMusterileri) {
    o.sql("INSERT INTO TBLFATUIRS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, ACIKLAMA, FATKALEM_ADEDI, GENELTOPLAM) VALUES "
          "('3', 'I01', 'C100', '2026-01-03 00:00:00', 'SEVK-1', 2, 500), "
          "('3', 'I02', 'C200', '2026-01-04 00:00:00', 'SEVK-2', 1, 80), "
          "('3', 'I03', 'C300', '2026-01-04 00:00:00', 'SEVK-3', 1, 70), "
          "('3', 'I04', 'C100', '2026-01-01 00:00:00', 'SEVK-4', 1, 10), "
          "('1', 'F01', 'C100', '2026-01-05 00:00:00', '', 1, 10)");
    o.sql("INSERT INTO TBLFATUEK (FKOD, FATIRSNO, CKOD, ACIK4) VALUES ('3', 'I01', 'C100', 'ACİL SEVKİYAT')");
    // F01 names I04 as its IRSALIYE_NO, which takes I04 off the waiting list, so P1 keeps I01 and
    // I02.
    o.sql("INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_GCKOD, STHAR_TARIH, STHAR_ACIKLAMA, STHAR_FTIRSIP, IRSALIYE_NO)"
          " VALUES ('A1', 'F01', 'C', '2026-01-05', 'C100', '1', 'I04')");
    const db::DataSet p = bekleyenIrsaliyeler(*plasiyer, QStringLiteral("P1"));
    ASSERT_EQ(p.recordCount(), 2);
    // Newest first: I02 is of 4 January, I01 of 3 January.
    EXPECT_EQ(p.value(0, QStringLiteral("FATIRS_NO")).toString(), "I02");
    EXPECT_EQ(p.value(1, QStringLiteral("FATIRS_NO")).toString(), "I01");
    EXPECT_EQ(p.value(1, QStringLiteral("ACIK4")).toString(), "ACİL SEVKİYAT");
    EXPECT_EQ(p.value(1, QStringLiteral("CARI_ISIM")).toString(), "Demir Otomotiv");
    EXPECT_EQ(bekleyenIrsaliyeler(*plasiyer, QString()).recordCount(), 2);
    // I01, I02 and I03; the customer's own connection below is left with I01.
    EXPECT_EQ(bekleyenIrsaliyeler(*destek, QString()).recordCount(), 3);
    EXPECT_EQ(bekleyenIrsaliyeler(o.db.connection(), QString()).recordCount(), 1);
}

TEST(BakiyeTarihleri, OncekiYilinBasindanBuYilinSonuna) {
    EXPECT_EQ(bakiyeIlkTarihi(QDate(2026, 12, 21)), QDate(2025, 1, 1));
    EXPECT_EQ(bakiyeSonTarihi(QDate(2026, 12, 21)), QDate(2026, 12, 31));
    // Just the year counts: on 1 January 2027 the start moves on to 2026.
    EXPECT_EQ(bakiyeIlkTarihi(QDate(2027, 1, 1)), QDate(2026, 1, 1));
}

}  // namespace
