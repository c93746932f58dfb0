// What the basket grid says and paints about its rows, and the row writer
// that the other screens share.
#include <gtest/gtest.h>

#include <QColor>

#include "SepetOrtami.h"
#include "core/config/Renk.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/Grid.h"
#include "core/urun/UrunGorunum.h"
#include "core/urun/UrunGorunumKolon.h"
#include "orders/sepet/TtabSepet.h"

namespace {

// Reads one cell the way the view would, for the given role. satir is a data row, which is
// translated to the displayed row, and the column is found by its name, so neither sorting nor
// column order matters to the callers.
QVariant hucre(TtabSepet& s, int satir, const char* sutun, int rol) {
    ui::GridModel* m = s.grdSepet->model();
    return m->data(m->index(m->gorunumSatiri(satir), s.grdSepet->sutunIndeksi(QLatin1String(sutun))), rol);
}

// Finds the data row of a product by exact code and returns the first match, or -1 when the
// product is not in the grid. The result is a data row, which is what hucre and degerAyarla
// expect.
int satirBul(TtabSepet& s, const QString& stok) {
    const db::DataSet& v = s.grdSepet->veri();
    for (int r = 0; r < v.recordCount(); ++r)
        if (v.value(r, QStringLiteral("stok_kodu")).toString() == stok) return r;
    return -1;
}

}  // namespace

TEST(SepetGorunum, HintsOfStockFactoryAndEquivalentColumns) {
    SepetOrtami o;
    // The factory hint needs this supplier data. B2 is left without it and must give an invalid
    // value, which means no tooltip at all rather than an empty one.
    o.sql("UPDATE tb_stoksabit SET TEDARIKCI_STOK = 1, TEDARIKCI_ACIKLAMA = 'Fabrikada 40 adet' WHERE STOK_KODU = 'A1'");
    // B2 and D4 are equivalents; D4 has stock, B2 none.
    o.sql("UPDATE tb_stoksabit SET MUADILID = 7 WHERE STOK_KODU IN ('B2', 'D4')");
    // This gives D4 a stock of 5 and leaves B2 without any, so the two equivalents must show
    // different hints.
    o.sql("INSERT INTO TB_STOKBAKIYE (STOK_KODU, DEPO1) VALUES ('D4', 5)");
    for (const char* k : {"A1", "B2", "D4"})
        o.sepetSatiri(QStringLiteral("C100"), QString::fromLatin1(k), 1, QStringLiteral("H"), QString(), 2,
                      QStringLiteral("C100"));
    TtabSepet s;
    s.actSepetOpenExecute();
    // The rows are looked up by code after loading, so the test does not depend on the order in
    // which the basket is read.
    const int a1 = satirBul(s, QStringLiteral("A1")), b2 = satirBul(s, QStringLiteral("B2")),
              d4 = satirBul(s, QStringLiteral("D4"));
    EXPECT_EQ(hucre(s, a1, "grdSepetViewFabrikaStok", Qt::ToolTipRole).toString(), QStringLiteral("Fabrikada 40 adet"));
    EXPECT_FALSE(hucre(s, b2, "grdSepetViewFabrikaStok", Qt::ToolTipRole).isValid());
    // The hint speaks of the partner's stock, not the row's own: B2 has none but its equivalent D4
    // has 5, so B2 reads "in stock" and D4 reads the opposite.
    EXPECT_EQ(hucre(s, b2, "grdv_spt_Muadil", Qt::ToolTipRole).toString(), QStringLiteral("Muadili var, stokta mevcut"));
    EXPECT_EQ(hucre(s, d4, "grdv_spt_Muadil", Qt::ToolTipRole).toString(),
              QStringLiteral("Muadili var, stokta mevcut değil"));
    // A1 was given no MUADILID, so it has no equivalent to speak of and no hint.
    EXPECT_FALSE(hucre(s, a1, "grdv_spt_Muadil", Qt::ToolTipRole).isValid());
    EXPECT_EQ(hucre(s, d4, "grdv_Spt_stokdurum", Qt::ToolTipRole).toString(), QStringLiteral("Stok Var"));
    EXPECT_EQ(hucre(s, a1, "grdv_Spt_stokdurum", Qt::ToolTipRole).toString(), QStringLiteral("Stok Yok"));

    // A representative reads the open orders of the product instead (none here).
    o.plasiyerOl();
    // The basket is not loaded again after the change of user. The hint is worked out when the
    // cell is asked, so it follows the current user at once.
    EXPECT_FALSE(hucre(s, d4, "grdv_Spt_stokdurum", Qt::ToolTipRole).toString().contains(QStringLiteral("Stok Var")));

    // Balance cells: green above 0, red otherwise.
    EXPECT_EQ(hucre(s, d4, "Grdv_Spt_Bakiye", Qt::BackgroundRole).value<QColor>(), QColor(121, 255, 121));
    // This test gave A1 no balance, and a balance that is not above 0 is painted red.
    EXPECT_EQ(hucre(s, a1, "Grdv_Spt_Bakiye", Qt::BackgroundRole).value<QColor>(), QColor(255, 91, 91));
}

TEST(SepetGorunum, CampaignRowsAndColourClasses) {
    SepetOrtami o;
    // B2 goes into colour class 2 and D4 into class 3, while A1 keeps no class. Class 3 matters
    // below because it meets the campaign colour.
    o.sql("UPDATE tb_stoksabit SET RENK1 = 2 WHERE STOK_KODU = 'B2'");
    o.sql("UPDATE tb_stoksabit SET RENK1 = 3 WHERE STOK_KODU = 'D4'");
    for (const char* k : {"A1", "B2", "D4"})
        o.sepetSatiri(QStringLiteral("C100"), QString::fromLatin1(k), 1, QStringLiteral("H"), QString(), 2,
                      QStringLiteral("C100"));
    TtabSepet s;
    s.actSepetOpenExecute();
    const int a1 = satirBul(s, QStringLiteral("A1")), b2 = satirBul(s, QStringLiteral("B2")),
              d4 = satirBul(s, QStringLiteral("D4"));
    // No colour class: the default style.
    EXPECT_FALSE(hucre(s, a1, "Grdv_Spt_StokAdi", Qt::BackgroundRole).isValid());
    // Without a colour setting: the class's default colour.
    EXPECT_EQ(hucre(s, b2, "Grdv_Spt_StokAdi", Qt::BackgroundRole).value<QColor>(),
              urun::sinifRengi(urun::SatirSinifi::Renk2));

    // A campaign row takes the campaign colour.
    s.grdSepet->degerAyarla(a1, QStringLiteral("KAMPANYA"), 1);
    // degerAyarla changed the loaded row without a reload, so the colour is taken from the row's
    // current values each time a cell is painted.
    EXPECT_EQ(hucre(s, a1, "Grdv_Spt_StokAdi", Qt::BackgroundRole).value<QColor>(),
              urun::sinifRengi(urun::SatirSinifi::Kampanya));
    // A campaign product of class 3 is drawn in the class style.
    s.grdSepet->degerAyarla(d4, QStringLiteral("KAMPANYA"), 1);
    // D4 has both marks, class 3 and campaign, and the class wins. A1 has the campaign mark alone
    // and takes the campaign colour.
    EXPECT_EQ(hucre(s, d4, "Grdv_Spt_StokAdi", Qt::BackgroundRole).value<QColor>(),
              urun::sinifRengi(urun::SatirSinifi::Renk3));
}

// Writes the same line twice through sepeteYaz and changes the stored row in between, to show
// which columns the second write replaces and which it leaves alone.
TEST(SepetGorunum, SharedRowWriterKeepsWhatItDoesNotTake) {
    SepetOrtami o;
    SepetSatiri s;
    s.cariKodu = QStringLiteral("C100");
    s.stokKodu = QStringLiteral("A1");
    s.miktar = 2;
    // The result tells the two cases apart: true when a new row was added, false when an existing
    // row was updated, as in the second call below.
    EXPECT_TRUE(sepeteYaz(o.modul->dbSirket, s, true));
    db::DataSet r = o.satirlar();
    ASSERT_EQ(r.recordCount(), 1);
    // Columns that the writer was not given start out as 0 and as empty text in a new row.
    EXPECT_DOUBLE_EQ(r.value(0, QStringLiteral("cep_isk")).toDouble(), 0.0);
    EXPECT_EQ(r.value(0, QStringLiteral("sp_not")).toString(), QString());

    // Fills two kinds of columns with foreign values: discount, note and special price, which must
    // survive the next write, and the ownership columns, which must not.
    o.sql("UPDATE tb_sepet SET cep_isk = 5, sp_not = 'kalsın', OZELFIYAT = 70, plasiyermi = 'E', "
          "plasiyer_kodu = 'P1', terminal_no = 5, kayit_id = 'P1'");
    s.miktar = 6;
    EXPECT_FALSE(sepeteYaz(o.modul->dbSirket, s, true));
    r = o.satirlar();
    ASSERT_EQ(r.recordCount(), 1);
    // The quantity is replaced, not added: 2 followed by 6 gives 6 and not 8.
    EXPECT_DOUBLE_EQ(r.value(0, QStringLiteral("miktar")).toDouble(), 6.0);
    EXPECT_DOUBLE_EQ(r.value(0, QStringLiteral("cep_isk")).toDouble(), 5.0);
    EXPECT_EQ(r.value(0, QStringLiteral("sp_not")).toString(), QStringLiteral("kalsın"));
    EXPECT_DOUBLE_EQ(r.value(0, QStringLiteral("OZELFIYAT")).toDouble(), 70.0);
    // The row changes hands: the representative's marks P1 and terminal 5 give way to the current
    // user's, which are H, no representative, terminal 2 and C100.
    EXPECT_EQ(r.value(0, QStringLiteral("plasiyermi")).toString(), QStringLiteral("H"));
    EXPECT_EQ(r.value(0, QStringLiteral("plasiyer_kodu")).toString(), QString());
    EXPECT_EQ(r.value(0, QStringLiteral("terminal_no")).toInt(), 2);
    EXPECT_EQ(r.value(0, QStringLiteral("kayit_id")).toString(), QStringLiteral("C100"));
}

TEST(SepetGorunum, ColumnSwitchesOfTheUserDriveTheBasketColumns) {
    SepetOrtami o;
    urun::KolonAyarlari k;
    k.bulundu = true;
    // Every known switch is turned on first, under its lower-case key, so that the exceptions
    // below are the ones that make a difference.
    for (const QString& a : urun::kolonAnahtarlari()) k.degerler.insert(a.toLower(), 1);
    k.degerler.insert(QStringLiteral("kl_birim"), 0);
    // This one switch drives two columns, the net unit price and the net total with VAT. The value
    // 2 hides both from this user.
    k.degerler.insert(QStringLiteral("kl_kdv_dahil_net_maliyet"), 2);
    k.degerler.insert(QStringLiteral("kl_bakiye"), 1);
    TtabSepet s;
    auto gorunur = [&](const char* ad) { return s.grdSepet->sutunGorunur(s.grdSepet->sutunIndeksi(QLatin1String(ad))); };
    // The state before any switches are applied: the unit column is shown and the balance column
    // is hidden. Both are turned round below, which proves that the switches did it.
    EXPECT_TRUE(gorunur("grdv_Spt_birim"));
    EXPECT_FALSE(gorunur("Grdv_Spt_Bakiye"));
    // Reaches the page that is already open; the checks below use the same grid without rebuilding
    // it.
    urun::kolonAyarlariniYay(k);
    EXPECT_FALSE(gorunur("grdv_Spt_birim"));
    EXPECT_FALSE(gorunur("grdv_Spt_KDVNetFiyat"));
    EXPECT_FALSE(gorunur("Grdv_Spt_KDVNetToplam"));
    EXPECT_TRUE(gorunur("Grdv_Spt_Bakiye"));
    EXPECT_TRUE(gorunur("Grdv_Spt_ListeFiyati"));
    // A page built later starts with the configuration in force.
    TtabSepet sonra;
    EXPECT_FALSE(sonra.grdSepet->sutunGorunur(sonra.grdSepet->sutunIndeksi(QStringLiteral("grdv_Spt_birim"))));
    // The configuration is kept for pages built later, so an empty one is put back for the tests
    // that follow.
    urun::kolonAyarlariniYay(urun::KolonAyarlari{});
}

TEST(SepetGorunum, StartUpCaptionsAndThePocketDiscountForRepresentativesOnly) {
    // Runs once as a customer and once as a representative, each time in a fresh environment,
    // because the pocket discount column depends on who is logged in.
    for (bool plasiyer : {false, true}) {
        SepetOrtami o;
        // The captions are shared settings. They and the user type have to be in place before the
        // page is built and AcilisGorunumu reads them.
        TProperties& p = Properties();
        p.StokDurumCaption = QStringLiteral("Merkez");
        p.StokDurumCaption1 = QStringLiteral("Ankara");
        p.StokDurumCaption2 = QStringLiteral("İzmir");
        p.StokDurumCaption3 = QStringLiteral("Bursa");
        const char* adlar[7] = {"Genel 1", "Genel 2", "Genel 3", "Satır 1", "Kampanya", "Satır 3", "Satır 4"};
        QString isk[7];
        for (int i = 0; i < 7; ++i) isk[i] = QString::fromUtf8(adlar[i]);
        p.IskKolon1 = isk[0], p.IskKolon2 = isk[1], p.IskKolon3 = isk[2], p.IskKolon4 = isk[3];
        p.IskKolon5 = isk[4], p.IskKolon6 = isk[5], p.IskKolon7 = isk[6];
        ProgramUser().Plasiyermi = plasiyer ? QStringLiteral("E") : QStringLiteral("H");
        TtabSepet s;
        s.AcilisGorunumu();
        auto baslik = [&](const char* ad) { return s.grdSepet->sutun(s.grdSepet->sutunIndeksi(QLatin1String(ad))).baslik; };
        // One setting names two columns: the stock status and the balance of the same warehouse
        // carry the same caption.
        EXPECT_EQ(baslik("grdv_Spt_stokdurum"), QStringLiteral("Merkez"));
        EXPECT_EQ(baslik("Grdv_Spt_Bakiye"), QStringLiteral("Merkez"));
        EXPECT_EQ(baslik("grdv_Spt_stokdurum1"), QStringLiteral("Ankara"));
        EXPECT_EQ(baslik("Grdv_Spt_Bakiye2"), QStringLiteral("İzmir"));
        EXPECT_EQ(baslik("Grdv_Spt_Bakiye3"), QStringLiteral("Bursa"));
        // The captions go by the number of the setting, not by their wording. IskKolon5
        // ("Kampanya") names grdv_spt_isk5, and IskKolon6 ("Satır 3") names grdv_spt_KmpIsk.
        const char* sutunlar[7] = {"grdv_Spt_isk1", "grdv_spt_isk2", "grdv_spt_isk3", "grdv_spt_isk4",
                                   "grdv_spt_isk5", "grdv_spt_KmpIsk", "grdv_spt_isk7"};
        for (int i = 0; i < 7; ++i) EXPECT_EQ(baslik(sutunlar[i]), isk[i]) << sutunlar[i];
        EXPECT_EQ(s.grdSepet->sutunGorunur(s.grdSepet->sutunIndeksi(QStringLiteral("grdv_spt_CepIsk"))), plasiyer);
    }
}
