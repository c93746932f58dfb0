/*
 * Checks what the product list shows for each row: the price breakdown, row and quantity colours,
 * hint texts, status pictures and column visibility. Most of these are plain functions from a cell
 * value to a text, style or picture, so they are tested without a database. The UrunSorgu tests
 * use a temporary database, filled with a few order rows, for the hints and column settings that
 * need queries. Codes that are not recognised are expected to give an empty hint or the default
 * style, not an error.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "core/db/Connection.h"
#include "core/urun/UrunGorunum.h"
#include "core/urun/UrunGorunumKolon.h"
#include "core/urun/UrunGorunumSorgu.h"
#include "support/TempDatabase.h"

using namespace urun;

// ---------------------------------------------------------------- price breakdown

struct DokumDurumu {
    // Seven discount rates in a fixed order; the position of a rate decides where the plus signs
    // fall.
    std::array<double, 7> oran;
    QString ilkSatir;
};

TEST(FiyatDokumu, OranlarBolumlereGoreBirlesir) {
    // The expected lines fit this rule: each of the first three rates is followed by a plus, the
    // fourth stands bare, and each of the last three is preceded by one. So 10 in the first place
    // and 5 in the fifth give "10+" and "+5", joined as "%10++5". Zero and negative rates leave no
    // trace, not even their plus.
    const DokumDurumu durumlar[] = {
        {{10, 0, 0, 0, 0, 0, 0}, QStringLiteral("İskonto : %10+")},
        {{10, 0, 0, 0, 5, 0, 0}, QStringLiteral("İskonto : %10++5")},
        {{10, 5, 2.5, 0, 0, 0, 0}, QStringLiteral("İskonto : %10+5+2,5+")},
        {{0, 0, 0, 7, 0, 0, 3}, QStringLiteral("İskonto : %7+3")},
        {{0, 0, 0, 0, 0, 0, 0}, QStringLiteral("İskonto : %")},
        {{-4, 0, 0, 0, 0, 0, 0}, QStringLiteral("İskonto : %")},  // only rates above 0 count
        {{1, 2, 3, 4, 5, 6, 7}, QStringLiteral("İskonto : %1+2+3+4+5+6+7")},
    };
    for (const auto& d : durumlar) {
        const QString t = fiyatDokumu(d.oran, 1234.5, 1481.4);
        // Only the first line is compared here, because the prices below it are the same for each
        // case.
        EXPECT_EQ(t.section(QLatin1Char('\n'), 0, 0), d.ilkSatir) << d.ilkSatir.toStdString();
    }
}

TEST(FiyatDokumu, NetFiyatlarTurkceBicimde) {
    const QString t = fiyatDokumu({10, 0, 0, 0, 0, 0, 0}, 1234.5, 1481.4);
    EXPECT_EQ(t, QStringLiteral("İskonto : %10+\n\nNet Fiyat : 1.234,50 TL\nKDV'li Net Fiyat : 1.481,40 TL"));
}

// ---------------------------------------------------------------- styles

TEST(SatirStili, SonEslesenKazanir) {
    // Both values are variants because they come straight from dataset cells, which may be null or
    // text. A colour class from 1 to 3 wins over the campaign, while 0, null or 4 leaves the
    // campaign's class in place. The text "2" counts as the number 2, and "x" counts as no
    // campaign.
    struct D {
        QVariant kmp, renk;
        SatirSinifi beklenen;
    } durumlar[] = {
        {0, 0, SatirSinifi::Normal},
        {1, 0, SatirSinifi::Kampanya},
        {2, QVariant(), SatirSinifi::Kampanya},
        {1, 2, SatirSinifi::Renk2},  // a campaign product of colour class 2 is drawn in class 2
        {0, 1, SatirSinifi::Renk1},
        {2, 3, SatirSinifi::Renk3},
        {1, 4, SatirSinifi::Kampanya},
        {QStringLiteral("x"), QStringLiteral("2"), SatirSinifi::Renk2},
    };
    for (const auto& d : durumlar) EXPECT_EQ(satirSinifi(d.kmp, d.renk), d.beklenen);
}

TEST(SatirStili, OkunamayanSatirVarsayilanKalir) {
    // The dataset has neither KAMPANYA nor RENK1, so the style must stay empty instead of failing
    // on a missing field.
    db::DataSet d({QStringLiteral("STOK_KODU")}, {{QStringLiteral("A")}});
    ui::GridSutun s;
    ui::HucreBaglami c{d, 0, 0, s};
    EXPECT_TRUE(satirStili(c).bos());
    // Both rows are campaign products, but the second also has colour class 3, which takes over.
    db::DataSet d2({QStringLiteral("KAMPANYA"), QStringLiteral("RENK1")}, {{1, 0}, {1, 3}});
    ui::HucreBaglami c0{d2, 0, 0, s}, c1{d2, 1, 0, s};
    EXPECT_EQ(satirStili(c0).arkaPlan, sinifRengi(SatirSinifi::Kampanya));
    EXPECT_EQ(satirStili(c1).arkaPlan, sinifRengi(SatirSinifi::Renk3));
    // If the two classes shared one colour, the checks above could not tell which class was
    // chosen.
    EXPECT_NE(sinifRengi(SatirSinifi::Kampanya), sinifRengi(SatirSinifi::Renk3));
}

TEST(MiktarStili, SifirVeBosKirmizi) {
    const QColor yesil(121, 255, 121), kirmizi(255, 91, 91);
    for (const QVariant& v : {QVariant(1), QVariant(0.5), QVariant(QStringLiteral("3"))}) {
        EXPECT_EQ(miktarStili(v).arkaPlan, yesil);
        EXPECT_EQ(miktarStili(v).yazi, QColor(Qt::black));
    }
    // Anything that does not convert to a number above zero is drawn as out of stock, including
    // null and unreadable text.
    for (const QVariant& v : {QVariant(0), QVariant(-2), QVariant(), QVariant(QStringLiteral("abc"))}) {
        EXPECT_EQ(miktarStili(v).arkaPlan, kirmizi);
        EXPECT_EQ(miktarStili(v).yazi, QColor(Qt::white));
    }
}

// ---------------------------------------------------------------- hints and pictures

TEST(Ipuclari, MusteriDurumMetinleri) {
    EXPECT_EQ(stokDurumMusteriIpucu(QStringLiteral("1VAR"), {}), QStringLiteral("Stok Var"));
    EXPECT_EQ(stokDurumMusteriIpucu(QStringLiteral("2KRT"), {}), QStringLiteral("Stok Kritik Miktarda"));
    EXPECT_EQ(stokDurumMusteriIpucu(QStringLiteral("3YOL"), {}), QStringLiteral("Stok Tedarik Sürecinde"));
    EXPECT_EQ(stokDurumMusteriIpucu(QStringLiteral("4SU"), {}), QStringLiteral("Sipariş Üzerine Getirtilir."));
    EXPECT_EQ(stokDurumMusteriIpucu(QStringLiteral("5YOK"), {}), QStringLiteral("Stok Yok"));
    // For this code the second argument supplies the whole hint; the codes above are given an
    // empty one and use fixed texts.
    EXPECT_EQ(stokDurumMusteriIpucu(QStringLiteral("3ARA"), QStringLiteral("Bizi arayın")), QStringLiteral("Bizi arayın"));
    EXPECT_EQ(stokDurumMusteriIpucu(QStringLiteral("3MAL"), {}), QStringLiteral("Mal Kabul Aşamasında."));
    // An unknown code gives no hint even when a text is supplied.
    EXPECT_TRUE(stokDurumMusteriIpucu(QStringLiteral("9XYZ"), QStringLiteral("x")).isEmpty());
}

// The second argument says whether the hint may reveal stock. When it is false, states 1 and 2
// read the same, so the customer cannot tell them apart.
TEST(Ipuclari, MuadilAyariIleDegisir) {
    EXPECT_EQ(muadilIpucu(1, true), QStringLiteral("Muadili var, stokta mevcut"));
    EXPECT_EQ(muadilIpucu(2, true), QStringLiteral("Muadili var, stokta mevcut değil"));
    EXPECT_EQ(muadilIpucu(1, false), QStringLiteral("Muadili var"));
    EXPECT_EQ(muadilIpucu(2, false), QStringLiteral("Muadili var"));
    EXPECT_TRUE(muadilIpucu(0, true).isEmpty());
    // The basket variant takes no such setting and does distinguish the stock state.
    EXPECT_EQ(sepetMuadilIpucu(2), QStringLiteral("Muadili var, stokta mevcut değil"));
    // The digits stand for separate facts: 1 for bought this year, 2 for bought last year and 3
    // for being in the basket. Dropping the 1 from "123" therefore drops only "Bu Sene" from the
    // hint.
    EXPECT_EQ(stokIconIpucu(QStringLiteral("123")), QStringLiteral("Bu Sene, geçen sene almış ve sepette var"));
    EXPECT_EQ(stokIconIpucu(QStringLiteral("23")), QStringLiteral("Geçen Sene almış ve sepette var"));
    EXPECT_TRUE(stokIconIpucu(QStringLiteral("4")).isEmpty());
    EXPECT_EQ(kampanyaIpucu(1), QStringLiteral("Net Fiyat Kampanyası"));
    EXPECT_EQ(kampanyaIpucu(2), QStringLiteral("Yüzde Kampanyası"));
    EXPECT_EQ(tamamlayiciIpucu(1), QStringLiteral("Tamamlayıcısı var"));
    EXPECT_TRUE(tamamlayiciIpucu(0).isEmpty());
    // The reason is shown only while the lock flag is "E"; with "H" it is ignored even though it
    // is filled in.
    EXPECT_EQ(kilitIpucu(QStringLiteral("E"), QStringLiteral("Limit aşımı")), QStringLiteral("Limit aşımı"));
    EXPECT_TRUE(kilitIpucu(QStringLiteral("H"), QStringLiteral("Limit aşımı")).isEmpty());
    EXPECT_EQ(fiyatIpucu(1234567.891), QStringLiteral("1.234.567,89"));
}

TEST(Resimler, HerDurumKendiResmi) {
    QList<QImage> gorulen;
    for (const QString& k : {QStringLiteral("1VAR"), QStringLiteral("2KRT"), QStringLiteral("3YOL"), QStringLiteral("4SU"),
                             QStringLiteral("5YOK"), QStringLiteral("3ARA"), QStringLiteral("3MAL")}) {
        // Rendering to an image allows a comparison by pixels, since two icon objects cannot be
        // compared for equal content.
        const QImage img = durumResmi(k).pixmap(16, 16).toImage();
        ASSERT_FALSE(img.isNull()) << k.toStdString();
        // Each picture is compared with those before it, so after the loop all seven are known to
        // differ from one another.
        for (const QImage& o : gorulen) EXPECT_NE(img, o) << k.toStdString();
        gorulen << img;
    }
    EXPECT_EQ(gecmisResimleri().size(), 7);
    // Without the distinction 1 and 2 share the second picture.
    const auto ayni = muadilResimleri(false);
    EXPECT_EQ(ayni.value(QStringLiteral("1")).pixmap(16).toImage(), ayni.value(QStringLiteral("2")).pixmap(16).toImage());
    // With the distinction on, the two states need different pictures, in line with the hint
    // texts.
    const auto ayri = muadilResimleri(true);
    EXPECT_NE(ayri.value(QStringLiteral("1")).pixmap(16).toImage(), ayri.value(QStringLiteral("2")).pixmap(16).toImage());
}

// ---------------------------------------------------------------- lookups on a database

class UrunSorgu : public ::testing::Test {
protected:
    // GoogleTest creates a new fixture object for each test, so rows inserted by one test are not
    // seen by the next.
    TempDatabase db;
    void SetUp() override {
        // STHAR_GCMIK is the ordered amount and FIRMA_DOVTUT the delivered part. STHAR_GCKOD
        // separates purchase orders (G) from customer orders (C), and STHAR_HTUR "K" marks a
        // closed order.
        auto& c = db.connection();
        // An open purchase order of 10 with 4 delivered, a closed one, and an open customer order.
        c.execute(QStringLiteral(
            "INSERT INTO TBLSIPATRA (STOK_KODU,FISNO,STHAR_GCMIK,STHAR_GCKOD,STHAR_TARIH,STHAR_HTUR,FIRMA_DOVTUT,SUBE_KODU) "
            "VALUES ('A1','S1',10,'G','2026-11-02 00:00:00','H',4,0),"
            "('A1','S2',5,'G','2026-12-01 00:00:00','K',0,0),"
            "('A1','M1',7,'C','2026-12-03 00:00:00','H',2,0),"
            "('A1','M2',3,'C','2026-12-04 00:00:00','H',0,0)"));
    }
};

TEST_F(UrunSorgu, AcikSiparislerMetinOlur) {
    auto& c = db.connection();
    // 10 ordered minus 4 delivered leaves 6. The closed order S2 adds neither its date nor its 5
    // pieces.
    EXPECT_EQ(AcikAlimSiparisi(c, QStringLiteral("A1")), QStringLiteral("Siparis Tarihi:02.11.2026 6 Adet"));
    // Both customer orders are summed by what is still open: (7 - 2) + (3 - 0) = 8.
    EXPECT_EQ(AcikMusteriSiparisi(c, QStringLiteral("A1"), true), QStringLiteral("Müşteri Siparişi :8 Adet"));
    // With the last argument false the customer orders are withheld although the product has some.
    EXPECT_TRUE(AcikMusteriSiparisi(c, QStringLiteral("A1"), false).isEmpty());
    EXPECT_TRUE(AcikAlimSiparisi(c, QStringLiteral("B9")).isEmpty());
}

TEST_F(UrunSorgu, DurumIpucuKullaniciyaGore) {
    auto& c = db.connection();
    // For this user the hint is built from the open orders, one line for each kind, and the status
    // code 1VAR does not appear in it.
    EXPECT_EQ(stokDurumIpucu(c, QStringLiteral("E"), true, QStringLiteral("1VAR"), QStringLiteral("A1"), {}),
              QStringLiteral("Siparis Tarihi:02.11.2026 6 Adet\nMüşteri Siparişi :8 Adet"));
    // A representative looking at a product without open orders sees nothing, whatever the code.
    EXPECT_TRUE(stokDurumIpucu(c, QStringLiteral("E"), true, QStringLiteral("1VAR"), QStringLiteral("B9"), {}).isEmpty());
    // Here the same product gives only the customer text for its status code, so the open orders
    // stay hidden.
    EXPECT_EQ(stokDurumIpucu(c, QStringLiteral("H"), false, QStringLiteral("5YOK"), QStringLiteral("A1"), {}),
              QStringLiteral("Stok Yok"));
}

TEST_F(UrunSorgu, EksikKolonSatiriHepsiSifir) {
    auto& c = db.connection();
    // A missing settings row is no error: bulundu is false and each column key reads as hidden, so
    // nothing is shown by accident.
    const KolonAyarlari yok = kolonAyarlariniOku(c, false, QStringLiteral("YOK1"));
    EXPECT_FALSE(yok.bulundu);
    for (const QString& a : kolonAnahtarlari()) EXPECT_FALSE(yok.gorunur(a)) << a.toStdString();

    // The values cover the different cases: 2 and 0 hide a column, while 1 and 5 show it.
    c.execute(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, kl_resim, kl_marka, kl_isk1, KL_KOLIADEDI, kl_baslik) "
                             "VALUES ('C1', 2, 5, 0, 1, 'FİYATINIZ')"));
    const KolonAyarlari k = kolonAyarlariniOku(c, false, QStringLiteral("C1"));
    EXPECT_TRUE(k.bulundu);
    EXPECT_EQ(k.baslik, QStringLiteral("FİYATINIZ"));
    EXPECT_FALSE(k.gorunur(QStringLiteral("kl_resim")));   // 2: locked off
    EXPECT_TRUE(k.gorunur(QStringLiteral("kl_marka")));    // any value but 0 and 2 shows
    EXPECT_FALSE(k.gorunur(QStringLiteral("kl_isk1")));
    // The keys are mixed in case, and this one is looked up in the same upper case as the column
    // in the insert.
    EXPECT_TRUE(k.gorunur(QStringLiteral("KL_KOLIADEDI")));
    // The code is a bound value: a quote in it finds no row and breaks nothing.
    EXPECT_FALSE(kolonAyarlariniOku(c, false, QStringLiteral("C1' OR '1'='1")).bulundu);
}
