// The open-line rule of the closing and merging lists, the quantity to ship
// capped at stock, the four closing forms and the ERP closing statements.
#include <gtest/gtest.h>

#include "BakiyeOrtami.h"
#include "core/db/DbError.h"
#include "orders/bakiye/AcikSatirSorgulari.h"

using bakiye::BirlestirmeListesi;
using bakiye::KapatmaListesi;

namespace {

// Runs the SQL texts of the closing and merging lists, and the two closing statements, against
// order lines written by BakiyeOrtami. One parameterised test changes a single default line in one
// respect and demands the same verdict from three lists and a database view. The other tests check
// the computed quantities, the filters by operation, brand and order number, and that values are
// bound rather than pasted. ac is the common path: it binds a map of parameters, opens the query
// and hands back the rows.
db::DataSet ac(db::Connection& c, const QString& sql, const QVariantMap& p) {
    db::Query q(c, sql);
    for (auto it = p.begin(); it != p.end(); ++it) q.setParam(it.key(), it.value());
    q.open();
    return q.takeDataSet();
}

// The customer lists take the code under two parameter names, and both must carry the same
// customer.
QVariantMap cariParam(const char* cari = "C100", int sube = 0) {
    return {{QStringLiteral("CKOD1"), QString::fromUtf8(cari)},
            {QStringLiteral("CKOD2"), QString::fromUtf8(cari)},
            {QStringLiteral("SUBE_KODU"), sube}};
}

// One case: hazirla alters a default line and acik says whether the lists must still show it. ad
// becomes part of the test name, so it may hold only letters, digits and underscores.
struct DurumVakasi {
    const char* ad;
    std::function<void(ErpSatir&)> hazirla;
    bool acik;
};

class AcikSatirKurali : public ::testing::TestWithParam<DurumVakasi> {};

// Each case gets a new database with exactly one line, so a row count of 1 or 0 is the whole
// verdict. If one of the four sources changes its rule alone, the cases that differ fail here.
TEST_P(AcikSatirKurali, CloseMergeAndViewAgree) {
    BakiyeOrtami o;
    ErpSatir s;
    GetParam().hazirla(s);
    o.satir(s);
    db::Connection& c = o.db.connection();
    const bool beklenen = GetParam().acik;
    EXPECT_EQ(ac(c, bakiye::kapatmaSorgusu(KapatmaListesi::Cari), cariParam()).recordCount(), beklenen ? 1 : 0);
    EXPECT_EQ(ac(c, bakiye::birlestirmeSorgusu(BirlestirmeListesi::Cari), cariParam()).recordCount(), beklenen ? 1 : 0);
    EXPECT_EQ(ac(c, bakiye::kapatmaSorgusu(KapatmaListesi::SiparisNo),
                 {{QStringLiteral("FISNO"), s.fisNo}, {QStringLiteral("SUBE_KODU"), 0}})
                  .recordCount(),
              beklenen ? 1 : 0);
    // The view has no branch parameter and covers all branches, so the condition is added here;
    // without it the line of branch 1 could not be told from one of branch 0.
    EXPECT_EQ(o.say(QStringLiteral("vw_acik_siparis_satiri"), QStringLiteral("SUBE_KODU = 0")), beklenen ? 1 : 0);
}

// The default line has 10 ordered. Delivering 4 leaves 6, so it is open; delivering 10 leaves
// nothing, yet 2 free goods still outstanding keep it open. In the yedek9 cases miktar stays 10
// and 4 are delivered, so a rule that looked at miktar would call both open; only comparing
// miktar2 closes the second. The branch case is an open line too, but it belongs to branch 1 while
// the queries ask for branch 0.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, AcikSatirKurali,
    ::testing::Values(
        DurumVakasi{"nothing_delivered", [](ErpSatir&) {}, true},
        DurumVakasi{"partly_delivered", [](ErpSatir& s) { s.teslim = 4; }, true},
        DurumVakasi{"delivered", [](ErpSatir& s) { s.teslim = 10; }, false},
        DurumVakasi{"free_goods_outstanding", [](ErpSatir& s) { s.teslim = 10, s.malFisk = 2; }, true},
        DurumVakasi{"closed", [](ErpSatir& s) { s.htur = QStringLiteral("K"); }, false},
        DurumVakasi{"order_type_1", [](ErpSatir& s) { s.tipi = 1; }, false},
        DurumVakasi{"order_type_3", [](ErpSatir& s) { s.tipi = 3; }, false},
        DurumVakasi{"order_marked_Y", [](ErpSatir& s) { s.updateKodu = QStringLiteral("Y"); }, false},
        DurumVakasi{"line_marked_P", [](ErpSatir& s) { s.cYedek6 = QStringLiteral("P"); }, false},
        DurumVakasi{"yedek9_second_quantity_open", [](ErpSatir& s) { s.lYedek9 = -1, s.miktar2 = 6, s.teslim = 4; },
                    true},
        DurumVakasi{"yedek9_second_quantity_met", [](ErpSatir& s) { s.lYedek9 = -1, s.miktar2 = 4, s.teslim = 4; },
                    false},
        DurumVakasi{"supplier_order_line", [](ErpSatir& s) { s.gckod = QStringLiteral("G"); }, false},
        DurumVakasi{"other_branch", [](ErpSatir& s) { s.sube = 1; }, false}),
    [](const ::testing::TestParamInfo<DurumVakasi>& i) { return std::string(i.param.ad); });

TEST(AcikSatirlar, QuantityToShipIsTheRemainderCappedAtStock) {
    BakiyeOrtami o;
    // 10 ordered less 4 delivered leaves 6, and a stock of 100 covers it, so 6 can ship.
    o.satir({.stok = QStringLiteral("A1"), .sipKont = 1, .miktar = 10, .teslim = 4});  // stock 100
    // 10 less 2 leaves 8, but the stock is 3, so only 3 can ship while the remainder stays 8.
    o.satir({.stok = QStringLiteral("B2"), .sipKont = 2, .miktar = 10, .teslim = 2});  // stock 3
    // Both lists must calculate alike, so the same expectations run over each.
    for (const QString& sql : {bakiye::kapatmaSorgusu(KapatmaListesi::Cari),
                               bakiye::birlestirmeSorgusu(BirlestirmeListesi::Cari)}) {
        db::DataSet d = ac(o.db.connection(), sql, cariParam());
        ASSERT_EQ(d.recordCount(), 2);
        for (d.first(); !d.eof(); d.next()) {
            // Expected values are chosen by product code, because the two lists need not return
            // their rows in the same order.
            const bool a1 = d.value(QStringLiteral("STOK_KODU")).toString() == QLatin1String("A1");
            EXPECT_EQ(d.value(QStringLiteral("KALANMIK")).toDouble(), a1 ? 6 : 8);
            EXPECT_EQ(d.value(QStringLiteral("KESILECEKMIK")).toDouble(), a1 ? 6 : 3);
            EXPECT_EQ(d.value(QStringLiteral("TESLIMMIK")).toDouble(), a1 ? 4 : 2);
            EXPECT_EQ(d.value(QStringLiteral("BAKIYE")).toDouble(), a1 ? 100 : 3);
            EXPECT_NEAR(d.value(QStringLiteral("STHAR_SATISK1")).toDouble(), 10, 1e-9);
        }
    }
    db::DataSet m = ac(o.db.connection(), bakiye::birlestirmeSorgusu(BirlestirmeListesi::Cari), cariParam());
    m.first();
    // Newest first, then by key: B2 was written last.
    EXPECT_EQ(m.value(QStringLiteral("STOK_KODU")).toString(), QStringLiteral("B2"));
    // Net price 8 times the remaining 8, which is 64; the amount follows the remainder and not the
    // 3 that can ship, which would give 24.
    EXPECT_EQ(m.value(QStringLiteral("NETTUTAR")).toDouble(), 8 * 8);
}

TEST(AcikSatirlar, OperationAndBrandFormsRestrictAsTheirNameSays) {
    BakiyeOrtami o;
    o.satir({.stok = QStringLiteral("A1"), .sipKont = 1});
    o.satir({.stok = QStringLiteral("B2"), .sipKont = 2});
    o.satir({.fisNo = QStringLiteral("A00000000000002"), .stok = QStringLiteral("D'4"), .sipKont = 1});
    // Another customer in another branch, with a brand that also occurs in branch 0. It must stay
    // out of the C100 lists but appear when its own branch or order number is asked for.
    o.satir({.fisNo = QStringLiteral("A00000000000009"), .cari = QStringLiteral("C300"), .stok = QStringLiteral("A1"),
             .sube = 1});
    // Three operations for three open lines of C100. For the IPTAL list B2 drops out by its
    // operation and D'4 by its durum K, which leaves A1; for the SEVK list only B2 qualifies.
    o.sql("INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem, durum) "
          "VALUES ('C100', '2026-12-02', 'A1', 'A00000000000001', 10, 'IPTAL', 'A'), "
          "('C100', '2026-12-02', 'B2', 'A00000000000001', 10, 'SEVK', 'A'), "
          "('C100', '2026-12-02', 'D''4', 'A00000000000002', 10, 'IPTAL', 'K')");
    db::Connection& c = o.db.connection();
    db::DataSet iptal = ac(c, bakiye::kapatmaSorgusu(KapatmaListesi::CariIptal), cariParam());
    ASSERT_EQ(iptal.recordCount(), 1);
    iptal.first();
    EXPECT_EQ(iptal.value(QStringLiteral("STOK_KODU")).toString(), QStringLiteral("A1"));
    EXPECT_EQ(iptal.value(QStringLiteral("INC_KEY_NO")).toInt(), 1);
    EXPECT_EQ(iptal.value(QStringLiteral("SIPDURUM")).toString(), QStringLiteral("Açık"));

    db::DataSet sevk = ac(c, bakiye::birlestirmeSorgusu(BirlestirmeListesi::CariSevk), cariParam());
    ASSERT_EQ(sevk.recordCount(), 1);
    sevk.first();
    EXPECT_EQ(sevk.value(QStringLiteral("STOK_KODU")).toString(), QStringLiteral("B2"));
    EXPECT_EQ(sevk.value(QStringLiteral("INC_KEY_NO")).toInt(), 2);

    // The brand list takes no customer, and its branch parameter is spelled SUBEKODU, without the
    // underscore the other lists use.
    auto marka = [&](const char* m, int sube) {
        return ac(c, bakiye::kapatmaSorgusu(KapatmaListesi::Marka),
                  {{QStringLiteral("MKOD"), QString::fromUtf8(m)}, {QStringLiteral("SUBEKODU"), sube}})
            .recordCount();
    };
    // A1 and B2 are FRENKO lines in branch 0; D'4 is the MOTORA line counted next.
    EXPECT_EQ(marka("FRENKO", 0), 2);
    EXPECT_EQ(marka("MOTORA", 0), 1);
    EXPECT_EQ(marka("FRENKO", 1), 1);  // the other customer's line of branch 1
    EXPECT_EQ(marka("YOK", 0), 0);

    // An order number lists its own lines whoever the customer is.
    EXPECT_EQ(ac(c, bakiye::kapatmaSorgusu(KapatmaListesi::SiparisNo),
                 {{QStringLiteral("FISNO"), QStringLiteral("A00000000000009")}, {QStringLiteral("SUBE_KODU"), 1}})
                  .recordCount(),
              1);
}

// The closing statements take their values as parameters: a code with a
// quote closes its own line and nothing else.
TEST(KapatmaCumleleri, QuoteContainingCodesCloseExactlyTheirLine) {
    BakiyeOrtami o;
    // The first line shares its order number with the second, and its product and position with
    // the third. A statement that left out the product and position, or the order number, would
    // close a neighbour as well.
    o.satir({.stok = QStringLiteral("D'4"), .sipKont = 1});
    o.satir({.stok = QStringLiteral("A1"), .sipKont = 2});
    o.satir({.fisNo = QStringLiteral("A00000000000002"), .stok = QStringLiteral("D'4"), .sipKont = 1});
    // Two movements that point back to the order through STHAR_SIPNUM and STRA_SIPKONT, one for
    // each line of the first order. Only the one for D'4 may be marked.
    o.sql("INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_GCKOD, STHAR_TARIH, STHAR_SIPNUM, STRA_SIPKONT, STHAR_FTIRSIP) "
          "VALUES ('D''4', 'I1', 'C', '2026-12-03', 'A00000000000001', 1, '3'), "
          "('A1', 'I1', 'C', '2026-12-03', 'A00000000000001', 2, '3')");
    db::Connection& c = o.db.connection();
    // Both statements share one parameter map. FISNO carries the order number, which in TBLSTHAR
    // is found in STHAR_SIPNUM, as the movements have I1 as their own FISNO.
    auto kapat = [&](const char* fis, const char* stok, int kont) {
        const QVariantMap p{{QStringLiteral("FISNO"), QString::fromUtf8(fis)},
                            {QStringLiteral("STOK_KODU"), QString::fromUtf8(stok)},
                            {QStringLiteral("STRA_SIPKONT"), kont},
                            {QStringLiteral("STHAR_ACIKLAMA"), QStringLiteral("C100")}};
        // The ERP's views pass the update to their tables (their own count stays 0).
        c.execute(QLatin1String(bakiye::kSipatraKapatSql), p);
        c.execute(QLatin1String(bakiye::kSTharKapatSql), p);
    };
    kapat("A00000000000001", "D'4", 1);
    // An attempt to widen the condition is a value like any other.
    kapat("A00000000000001' OR '1'='1", "A1", 2);
    kapat("A00000000000001", "A1' OR STOK_KODU <> '", 2);
    // Three lines exist and three calls were made, but only the first names a real line. The two
    // altered values equal no stored code, so A1 stays open.
    EXPECT_EQ(o.say(QStringLiteral("TBLSIPATRA"), QStringLiteral("STHAR_HTUR = 'K'")), 1);
    EXPECT_EQ(o.deger(QStringLiteral("SELECT STOK_KODU || FISNO FROM TBLSIPATRA WHERE STHAR_HTUR = 'K'")).toString(),
              QStringLiteral("D'4A00000000000001"));
    // Closing a line also fills YEDEK17, so a change that only sets the K would fail here.
    EXPECT_FALSE(o.deger(QStringLiteral("SELECT YEDEK17 FROM TBLSIPATRA WHERE STHAR_HTUR = 'K'")).isNull());
    // The movement table follows the same rule: one of its two rows is marked, the one belonging
    // to the closed line.
    EXPECT_EQ(o.say(QStringLiteral("TBLSTHAR"), QStringLiteral("STHAR_SIP_TURU = 'K'")), 1);
}

}  // namespace
