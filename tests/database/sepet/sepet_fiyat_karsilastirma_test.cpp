// The basket's staged price pass against the amounts computed directly over
// the line values in one flat statement (the form it replaced): every column
// of every line and the four totals agree to the last bit, on a basket that
// takes every discount path.
#include "database/katalog/KatalogVeri.h"

#include <gtest/gtest.h>

#include <cmath>

// Readable failures: a number with all its digits.
inline void PrintTo(const QVariant& v, std::ostream* os) {
    *os << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 17) : v.toString()).toStdString();
}

namespace {

// The amounts of a basket line, written out over vw_katalog_sepet_satir
// without a stage between the line values and the amounts.
const char* const kDuzHesap =
    "SELECT t.*,"
    " t.BRUT_FIAT * t.GENEL_CARPAN * t.SATIR_CARPAN AS NETMALIYET,"
    " t.BRUT_FIAT * t.GENEL_CARPAN * t.SATIR_CARPAN * (1 + t.KDV_ORANI / 100.0) AS KDVNETMALIYET,"
    " round(t.miktar * t.BRUT_FIAT * t.GENEL_CARPAN * t.SATIR_CARPAN, 2) AS NETTOPLAM,"
    " round(t.miktar * t.BRUT_FIAT * t.GENEL_CARPAN * t.SATIR_CARPAN * (1 + t.KDV_ORANI / 100.0), 2)"
    "   AS KDVLINETTOPLAM,"
    " t.miktar * t.BRUT_FIAT AS BRUT,"
    " t.miktar * t.BRUT_FIAT * (1 - t.SATIR_CARPAN) AS SATIR_ISK,"
    " t.miktar * t.BRUT_FIAT * (1 - t.GENEL_CARPAN * t.SATIR_CARPAN) AS TUTAR_ISK,"
    " t.miktar * t.BRUT_FIAT * t.GENEL_CARPAN * t.SATIR_CARPAN * t.KDV_ORANI / 100.0 AS SATIR_KDV"
    " FROM vw_katalog_sepet_satir t WHERE t.cari_kodu = :c ORDER BY t.stok_kodu, t.INCKEYNO";

struct SepetFiyatKarsilastirma : ::testing::Test {
    KatalogVeri v;
    void SetUp() override {
        // General rates, a brand row with line rates, awkward fractions for the rounding.
        v.kosul("K1", "", {7.5, 3, 1.25, 2, 4.5, 0, 1});
        v.kosul("K1", "BOSCH", {99, 99, 99, 3.3, 6.25, 1.5, 0.75});
        v.cari("C1", "K1", "P1", {{"kl_carpan", 1.15}});
        v.cari("C2", "");  // no condition
        v.ekle("TB_DOVIZ", {{"DOVIZ_ID", 1}, {"DOVIZ_KODU", "EUR"}, {"DOVIZ_ADI", "Euro"}, {"DOVIZ_DEGER", 35.4471}});
        v.urun("GENEL", "DİSK", "", "TRW", 133.33, 20);
        v.urun("MARKALI", "FİLTRE", "", "BOSCH", 57.19, 20);
        v.urun("DOVIZLI", "POMPA", "", "TRW", 0, 18, {{"DOVIZ_TIPI", 1}, {"DOVIZ_FIAT", 12.37}});
        v.urun("NETKMP", "KAMPANA", "", "BOSCH", 80, 10);
        v.urun("ORANKMP", "BALATA", "", "TRW", 41.99, 20);
        v.urun("OZEL", "TAKOZ", "", "BOSCH", 19.95, 20);
        v.urun("CEP", "RULMAN", "", "TRW", 0.35, 8);
        v.kampanya(1, 1, "NETKMP", 66.66, 0);    // net-price campaign
        v.kampanya(2, 2, "ORANKMP", 0, 12.5);    // rate campaign
        v.kampanya(3, 2, "GENEL", 0, 40, false);  // ended: no longer counts
        for (const char* cari : {"C1", "C2"}) {
            v.sepet(cari, "GENEL", 3);
            v.sepet(cari, "MARKALI", 7, {{"cep_isk", 2.5}});
            v.sepet(cari, "DOVIZLI", 1.5);
            v.sepet(cari, "NETKMP", 2, {{"cep_isk", 5}});
            v.sepet(cari, "ORANKMP", 11);
            v.sepet(cari, "OZEL", 13, {{"OZELFIYAT", 17.77}, {"cep_isk", 10}});
            v.sepet(cari, "CEP", 999, {{"cep_isk", 33.3}});
            v.sepet(cari, "GENEL", 1, {{"sp_onay", 0}});  // a second, unmarked line of a product
            v.sepet(cari, "SILINDI", 4);                  // its product is gone
        }
    }
};

TEST_F(SepetFiyatKarsilastirma, StagedPricesEqualTheFlatComputationBitForBit) {
    for (const char* cari : {"C1", "C2"}) {
        SCOPED_TRACE(cari);
        db::StoredProc p(v.c(), QStringLiteral("ap_Sepet"));
        p.addParam("@CARIKOD", db::StoredProc::Direction::Input, QString::fromLatin1(cari));
        p.addParam("@PLASIYERMI", db::StoredProc::Direction::Input, QStringLiteral("H"));
        p.addParam("@PLASIYERKODU", db::StoredProc::Direction::Input, QString());
        p.addParam("@TERMINALNO", db::StoredProc::Direction::Input, 0);
        p.addParam("@TUMU", db::StoredProc::Direction::Input, true);
        for (const char* o : {"@BRUTTUTAR", "@SATIRISK", "@TOPLAMISK", "@KDV"})
            p.addParam(QString::fromLatin1(o), db::StoredProc::Direction::Output, 0.0);
        p.open();
        const db::DataSet sepet = p.takeDataSet();
        const db::DataSet duz = v.ac(QString::fromLatin1(kDuzHesap), {{"c", QString::fromLatin1(cari)}});
        ASSERT_EQ(duz.recordCount(), 8);
        ASSERT_EQ(sepet.recordCount(), 9);  // with the line of the product that is gone
        double brut = 0, satirIsk = 0, toplamIsk = 0, kdv = 0;
        for (int r = 0; r < duz.recordCount(); ++r) {
            const int key = duz.value(r, "INCKEYNO").toInt();
            int s = -1;
            for (int i = 0; i < sepet.recordCount(); ++i)
                if (sepet.value(i, "INCKEYNO").toInt() == key) s = i;
            ASSERT_GE(s, 0) << key;
            for (int c = 0; c < duz.fieldCount(); ++c) {
                const QString alan = duz.fieldName(c);
                EXPECT_EQ(sepet.value(s, alan), duz.value(r, c)) << duz.value(r, "stok_kodu").toString().toStdString()
                                                                 << " " << alan.toStdString();
            }
            if (duz.value(r, "sp_onay").toInt() == 1) {
                brut += duz.value(r, "BRUT").toDouble();
                satirIsk += duz.value(r, "SATIR_ISK").toDouble();
                toplamIsk += duz.value(r, "TUTAR_ISK").toDouble();
                kdv += duz.value(r, "SATIR_KDV").toDouble();
            }
        }
        // The totals: the sums in the lines' order, rounded once (as the engine's round()).
        const auto yuvarla = [&](double x) {
            return v.deger(QStringLiteral("SELECT round(:x, 2)"), {{"x", x}}).toDouble();
        };
        EXPECT_EQ(p.paramValue("@BRUTTUTAR").toDouble(), yuvarla(brut));
        EXPECT_EQ(p.paramValue("@SATIRISK").toDouble(), yuvarla(satirIsk));
        EXPECT_EQ(p.paramValue("@TOPLAMISK").toDouble(), yuvarla(toplamIsk));
        EXPECT_EQ(p.paramValue("@KDV").toDouble(), yuvarla(kdv));
        EXPECT_GT(brut, 0);
    }
}

// The fixture really takes every path: campaigns of both kinds, the brand
// row, the currency price, the special price, no condition.
TEST_F(SepetFiyatKarsilastirma, FixtureTakesEveryDiscountPath) {
    const db::DataSet d = v.ac(QString::fromLatin1(kDuzHesap), {{"c", "C1"}});
    const auto deger = [&](const char* kod, const char* alan) {
        return d.value(KatalogVeri::satirNo(d, QString::fromLatin1(kod)), QString::fromLatin1(alan)).toDouble();
    };
    EXPECT_EQ(deger("NETKMP", "KAMPANYA"), 1);
    EXPECT_EQ(deger("NETKMP", "BRUT_FIAT"), 66.66);
    EXPECT_EQ(deger("ORANKMP", "KAMPANYA"), 2);
    EXPECT_EQ(deger("ORANKMP", "ORAN5"), 12.5);
    EXPECT_EQ(deger("GENEL", "KAMPANYA"), 0);
    EXPECT_EQ(deger("MARKALI", "ORAN4"), 3.3);
    EXPECT_EQ(deger("GENEL", "ORAN4"), 2);
    EXPECT_EQ(deger("DOVIZLI", "Liste_fiat"), std::round(12.37 * 35.4471 * 100) / 100);
    EXPECT_EQ(deger("OZEL", "BRUT_FIAT"), 17.77);
    EXPECT_EQ(deger("OZEL", "CEP_ORAN"), 0);
    EXPECT_EQ(deger("CEP", "CEP_ORAN"), 33.3);
    const db::DataSet kosulsuz = v.ac(QString::fromLatin1(kDuzHesap), {{"c", "C2"}});
    EXPECT_EQ(kosulsuz.value(0, "GENEL_CARPAN").toDouble(), 1);
}

}  // namespace
