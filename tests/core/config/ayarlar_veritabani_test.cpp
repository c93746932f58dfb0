// The settings row, the shipping place choice and the exchange rates read
// from the program's own database schema.
#include <gtest/gtest.h>

#include "core/DataListeModul.h"
#include "core/config/AyarlarYukle.h"
#include "core/db/Query.h"
#include "support/TempDatabase.h"

namespace {

// The order of the members matters: c refers to the connection of t, so t has to be constructed
// first. modul opens its own connection to the same database, through which it reads the rows the
// tests insert with c.
struct AyarlarVeritabani : ::testing::Test {
    TempDatabase t;
    db::Connection& c = t.connection();
    TDataListeModul modul;
    void SetUp() override { modul.dbSirket.open(t.info(QStringLiteral("C100.t1.v1"))); }
    // The rows are taken out of the query, so they outlive it when the function returns.
    db::DataSet ayarlar() {
        db::Query q(c, QStringLiteral("select * from tb_ayarlar"));
        q.open();
        return q.takeDataSet();
    }
};

TEST_F(AyarlarVeritabani, TheSchemaHoldsEveryColumnTheSettingsRowIsReadFrom) {
    // Columns not named here get their schema defaults. A column that the code reads but the
    // schema lacks would raise an error and fail the no-throw check below.
    c.execute(QStringLiteral(
        "INSERT INTO tb_ayarlar (ID, teccat_adres, BANNER_TEKRAR, SERIOTOGELSIN, MUADILGELSIN, RENK1, "
        "VTSUNUCU_PASSWORD, IS_COKLUSUBE) VALUES (1, 'http://katalog.test', 99, 'E', 'e', NULL, NULL, 0)"));
    TProperties p;
    AyarEkranDegerleri e;
    ASSERT_NO_THROW(AyarlariUygula(p, ayarlar(), e));
    EXPECT_TRUE(e.satirVar);
    ASSERT_TRUE(e.ustBanner.has_value());  // the last step ran
    EXPECT_EQ(p.katalogAdresi, QStringLiteral("http://katalog.test"));
    // The stored 99 is raised to the minimum of 100.
    EXPECT_EQ(p.BannerLeftTekrar, 100);
    EXPECT_EQ(p.FootherTekrar, 100);
    EXPECT_TRUE(p.SeriOtomatik);
    EXPECT_FALSE(p.MuadilGelsin);
    ASSERT_TRUE(e.renk1.has_value());
    EXPECT_FALSE(e.renk1->renk.has_value());  // the toolkit's default colour
    EXPECT_TRUE(p.vtPassword.isEmpty());
    EXPECT_EQ(e.subeleriYukle, false);
}

TEST_F(AyarlarVeritabani, WithoutARowEverySettingKeepsItsDefault) {
    TProperties p;
    AyarEkranDegerleri e;
    AyarlariUygula(p, ayarlar(), e);
    EXPECT_FALSE(e.satirVar);
    // Stays 0 and not 100: the minimum is applied only when there is a row.
    EXPECT_EQ(p.BannerLeftTekrar, 0);
    EXPECT_EQ(p.MesajBaslik, QStringLiteral("DORVELAN"));
}

TEST_F(AyarlarVeritabani, ShippingPlacesComeFromTheBranchesOrTheSettingsRow) {
    c.execute(QStringLiteral("INSERT INTO tb_ayarlar (ID, SUBE_KODU, DEPO_KODU, SUBE_ADI) VALUES (1, '0', 5, 'MERKEZ')"));
    c.execute(QStringLiteral("INSERT INTO TB_SUBELER (SUBE_KODU, DEPO_KODU, SUBE_ADI) VALUES "
                             "('2', 20, 'ANKARA'), ('1', 10, 'İZMİR'), ('1', 11, 'İZMİR DEPO 2')"));
    // The expected value is the branch code followed by the depot code: '2' and 20 give "220", '1'
    // and 11 give "111", and for the settings row '0' and 5 give "05". Branch 1 appears twice, so
    // only the depot code tells its places apart.
    const struct {
        bool cokluSube;
        QList<TDataListeModul::SevkiyatYeri> expected;
    } cases[] = {
        // Off: the one place of TB_AYARLAR still fills the choice (the window hides it).
        {false, {{QStringLiteral("MERKEZ"), QStringLiteral("05"), 5}}},
        {true,
         {{QStringLiteral("ANKARA"), QStringLiteral("220"), 20},
          {QStringLiteral("İZMİR"), QStringLiteral("110"), 10},
          {QStringLiteral("İZMİR DEPO 2"), QStringLiteral("111"), 11}}},
    };
    for (const auto& k : cases) {
        db::Query order(c, QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_SUBELER"));
        order.open();  // the order the database returns is the order of the items
        QList<TDataListeModul::SevkiyatYeri> expected = k.expected;
        if (k.cokluSube) {
            expected.clear();
            // Rearranges the expected places into the order just read, matching them by depot
            // code, which is unique among these rows.
            for (order.first(); !order.eof(); order.next())
                for (const auto& y : k.expected)
                    if (y.etiket == order.field(QStringLiteral("DEPO_KODU")).asInt()) expected << y;
        }
        modul.SubeleriYukle(k.cokluSube);
        const auto& got = modul.SevkiyatYerleri();
        ASSERT_EQ(got.size(), expected.size()) << k.cokluSube;
        for (int i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].baslik, expected[i].baslik) << i;
            EXPECT_EQ(got[i].deger, expected[i].deger) << i;
            EXPECT_EQ(got[i].etiket, expected[i].etiket) << i;
        }
        EXPECT_EQ(modul.SeciliSevkiyatYeri(), 0);
    }
    // No row: the choice stays empty and nothing is selected.
    c.execute(QStringLiteral("DELETE FROM TB_SUBELER"));
    // This call must also drop the places left from the last case, and the selection goes from 0
    // to -1.
    modul.SubeleriYukle(true);
    EXPECT_TRUE(modul.SevkiyatYerleri().isEmpty());
    EXPECT_EQ(modul.SeciliSevkiyatYeri(), -1);
    EXPECT_TRUE(modul.SevkiyatYeriSecimi().deger.isEmpty());
}

TEST_F(AyarlarVeritabani, ExchangeRateOfACurrencyOrZero) {
    c.execute(QStringLiteral("INSERT INTO TB_DOVIZ (DOVIZ_ID, DOVIZ_KODU, DOVIZ_ADI, DOVIZ_DEGER) VALUES "
                             "(1, 'USD', 'Dolar', 32.4517), (2, 'EUR', 'Euro', 35.1)"));
    EXPECT_DOUBLE_EQ(modul.DovizKuruYukle(1), 32.4517);
    EXPECT_DOUBLE_EQ(modul.DovizKuruYukle(2), 35.1);
    // No currency has this ID, so the result is 0 and not an error.
    EXPECT_DOUBLE_EQ(modul.DovizKuruYukle(3), 0.0);
}

}  // namespace
