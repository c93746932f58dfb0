/*
 * Tests the data module behind DataListeModul() and what it switches in the main window: the
 * installation's identity, exchange rates, branches, permissions, and the list of connected
 * customers. Most of it does without the login: baglan() opens the connection and the test then
 * calls the loading function itself. Where a window takes part, its pages are registered first and
 * the window is built before the permissions or settings are loaded, because loading them changes
 * widgets that must already exist. No fixture cleans up here, so tests that register pages clear
 * the register themselves.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

#include "core/login/Giris.h"
#include "core/login/GirisOrtami.h"
#include "core/login/OnlineMusteri.h"
#include "core/main/SayfaKayit.h"
#include "app/TfrmListeMain.h"
#include "core/ui/Grid.h"
#include "support/ScriptedDialogs.h"

namespace {

// Opens the company connection as a login would leave it. The name has the form that
// IstasyonKimligi() builds, customer, terminal and version, here C100 and 2. GirisOrtami must
// exist first, since it provides the database.
void baglan() {
    TDataListeModul& m = DataListeModul();
    m.dbSirket.open(m.SirketBaglantisi(QStringLiteral("C100.t2.vtest")));
}

}  // namespace

TEST(DataListeModul, KurulumKimligiCozulurBannerBaglantisiKendiAdiyla) {
    GirisOrtami ortam(1, QStringLiteral("C100"), 5);
    TDataListeModul& m = DataListeModul();
    // value_or turns a missing entry into an empty text, so it fails the comparison instead of
    // throwing.
    EXPECT_EQ(m.KurulumBilgisi(QStringLiteral("Musteri")).value_or(QString()), QStringLiteral("C100"));
    EXPECT_EQ(m.KurulumBilgisi(QStringLiteral("TerminalNo")).value_or(QString()).trimmed(), QStringLiteral("5"));
    EXPECT_EQ(m.KurulumBilgisi(QStringLiteral("MP")).value_or(QString()), QStringLiteral("1"));
    // An unknown key gives an empty optional, which a caller can tell apart from an entry that is
    // present but blank.
    EXPECT_FALSE(m.KurulumBilgisi(QStringLiteral("Yok")).has_value());
    const db::ConnectionInfo b = m.BannerConnection();
    EXPECT_EQ(b.applicationName, QStringLiteral("banner"));
    // The banner connection uses the same database file; only its application name sets it apart.
    EXPECT_EQ(b.file, ortam.db.path());
    EXPECT_EQ(TDataListeModul::IstasyonKimligi(QStringLiteral("C100"), 2), QStringLiteral("C100.t2.v" SIPARIS_VERSION));
}

TEST(DataListeModul, DovizKuruVeSubeler) {
    GirisOrtami ortam;
    // Removes the environment's own rates, so that id 2 is the only one left and id 1 is certain
    // to be missing.
    ortam.sql(QStringLiteral("DELETE FROM TB_DOVIZ"));
    ortam.sql(QStringLiteral("INSERT INTO TB_DOVIZ (DOVIZ_ID, DOVIZ_KODU, DOVIZ_ADI, DOVIZ_DEGER) VALUES (2, 'EUR', 'Euro', 35.5)"));
    ortam.sql(QStringLiteral("DELETE FROM TB_SUBELER"));
    ortam.sql(QStringLiteral("INSERT INTO TB_SUBELER (SUBE_KODU, DEPO_KODU, SUBE_ADI) VALUES ('1', 10, 'ANKARA'), ('2', 20, 'İZMİR')"));
    ortam.sql(QStringLiteral("UPDATE tb_ayarlar SET SUBE_KODU = '0', DEPO_KODU = 1, SUBE_ADI = 'MERKEZ'"));
    baglan();
    TDataListeModul& m = DataListeModul();
    EXPECT_DOUBLE_EQ(m.DovizKuruYukle(2), 35.5);
    // A currency without a row gives 0 and no error, so a caller must not divide by the result
    // unchecked.
    EXPECT_DOUBLE_EQ(m.DovizKuruYukle(1), 0);

    m.SubeleriYukle(true);
    ASSERT_EQ(m.SevkiyatYerleri().size(), 2);
    EXPECT_EQ(m.SevkiyatYerleri()[1].baslik, QStringLiteral("İZMİR"));
    // The value is the branch code followed by the depot code: '2' and 20 give 220. The depot
    // alone is kept in etiket.
    EXPECT_EQ(m.SevkiyatYerleri()[1].deger, QStringLiteral("220"));
    EXPECT_EQ(m.SevkiyatYerleri()[1].etiket, 20);
    EXPECT_EQ(m.SeciliSevkiyatYeri(), 0);

    // With false the branch table is left out and the single place comes from tb_ayarlar, where
    // branch '0' and depot 1 give 01.
    m.SubeleriYukle(false);
    ASSERT_EQ(m.SevkiyatYerleri().size(), 1);
    EXPECT_EQ(m.SevkiyatYeriSecimi().baslik, QStringLiteral("MERKEZ"));
    EXPECT_EQ(m.SevkiyatYeriSecimi().deger, QStringLiteral("01"));
}

TEST(DataListeModul, YetkiSatiriBayraklariVeGorunurlukleri) {
    // A page with the tabs the permission row switches.
    sayfaKaydet({QStringLiteral("tabFinans"), [](MainContext&, QWidget* parent) -> QWidget* {
                     auto* t = new QTabWidget(parent);
                     auto* hareket = new QWidget;
                     // The object names are how the permission row finds the tabs, whose captions
                     // play no part. Tab 0 is the one the row below hides, tab 1 the one it leaves
                     // visible.
                     hareket->setObjectName(QStringLiteral("tabCariHareket"));
                     auto* evrak = new QWidget;
                     evrak->setObjectName(QStringLiteral("tabEvrakListesi"));
                     t->addTab(hareket, QStringLiteral("Cari Hareket"));
                     t->addTab(evrak, QStringLiteral("Evrak"));
                     return t;
                 }});
    GirisOrtami ortam;
    ortam.sql(QStringLiteral(
        "INSERT INTO TB_CARIYETKI (CARI_KOD, TERMINAL_NO, SIPARIS_GECME, ARAMA_YAPSIN, HAREKET_GORME, "
        "YASLANDIRMA_GORME, POS_KULLANIM, BEKLEMEVRAK_GORME, ENCOKSATAN_GORME, REPXPERT_GORME, RESIM_GOSTER, "
        "MUADIL_GOSTER, MIKTAR_GOSTERME) VALUES ('C100', 2, 0, 1, 0, 0, 0, 1, 0, 0, 1, 1, 1)"));
    TfrmListeMain w;
    baglan();
    YetkiYukle(DataListeModul(), QStringLiteral("C100"), 2);
    EXPECT_FALSE(ProgramUser().SiparisGecebilme);
    EXPECT_TRUE(ProgramUser().Aramayapsin);
    auto* tabs = qobject_cast<QTabWidget*>(w.sayfa(QStringLiteral("tabFinans")));
    ASSERT_NE(tabs, nullptr);
    EXPECT_FALSE(tabs->isTabVisible(0));
    EXPECT_TRUE(tabs->isTabVisible(1));

    // No row for another terminal's customer: everything allowed, tabs as they were.
    YetkiYukle(DataListeModul(), QStringLiteral("C999"), 2);
    // The user's flags go back to allowed, but the tabs are not touched, so tab 0 stays hidden
    // from the call before.
    EXPECT_TRUE(ProgramUser().SiparisGecebilme);
    EXPECT_FALSE(tabs->isTabVisible(0));
    SayfaKayit::ortak().temizle();
}
namespace {

// The product and basket grids as the pages build them, for the switches of
// the permission row and the role.
void izinGridleriniKaydet() {
    // The column names must match, letter for letter, those the tests ask for later, including the
    // uneven use of capitals.
    sayfaKaydet({QStringLiteral("tabArama"), [](MainContext&, QWidget* parent) -> QWidget* {
                     auto* w = new QWidget(parent);
                     auto* arama = new ui::Grid(QStringLiteral("grdAramaView"), w);
                     for (const char* ad : {"grdAramaViewResim", "grdAramaViewmuadil", "grdAramaViewBakiye"})
                         arama->sutunEkle(ui::GridSutun::metin(QLatin1String(ad), QStringLiteral("x"), QString()));
                     auto* sepet = new ui::Grid(QStringLiteral("grdSepetView"), w);
                     for (const char* ad : {"grdSepetViewResim", "grdv_spt_Muadil", "Grdv_Spt_Bakiye", "grdv_spt_OzelFiyat"})
                         sepet->sutunEkle(ui::GridSutun::metin(QLatin1String(ad), QStringLiteral("x"), QString()));
                     return w;
                 }});
}

bool sutunGorunur(TfrmListeMain& w, const char* grid, const char* sutun) {
    for (ui::Grid* g : w.findChildren<ui::Grid*>())
        if (g->viewAdi() == QLatin1String(grid)) return g->sutunGorunur(g->sutunIndeksi(QLatin1String(sutun)));
    // Without this a missing grid would return false and pass for a hidden column.
    ADD_FAILURE() << grid;
    return false;
}

}  // namespace

TEST(DataListeModul, YetkiSatiriGridSutunlariniGosterirVeGizler) {
    // Each switch occurs both on and off, and the picture and equivalent columns in all four
    // combinations, so a mix-up between them shows. The first row shows all six columns checked
    // below, the second hides them all.
    const struct {
        int resim, muadil, miktarGosterme;
    } durumlar[] = {{1, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 0}};
    for (const auto& d : durumlar) {
        // Repeated in every round, because the register is cleared at the end of each one and the
        // window builds its pages from it.
        izinGridleriniKaydet();
        GirisOrtami ortam;
        ortam.sql(QStringLiteral("INSERT INTO TB_CARIYETKI (CARI_KOD, TERMINAL_NO, SIPARIS_GECME, ARAMA_YAPSIN, "
                                 "RESIM_GOSTER, MUADIL_GOSTER, MIKTAR_GOSTERME) VALUES ('C100', 2, 1, 1, :R, :M, :Q)"),
                  {{QStringLiteral("R"), d.resim}, {QStringLiteral("M"), d.muadil}, {QStringLiteral("Q"), d.miktarGosterme}});
        TfrmListeMain w;
        baglan();
        YetkiYukle(DataListeModul(), QStringLiteral("C100"), 2);
        // Names the failing round: 110 is the first one.
        const std::string ne = std::to_string(d.resim) + std::to_string(d.muadil) + std::to_string(d.miktarGosterme);
        EXPECT_EQ(sutunGorunur(w, "grdAramaView", "grdAramaViewResim"), d.resim == 1) << ne;
        EXPECT_EQ(sutunGorunur(w, "grdSepetView", "grdSepetViewResim"), d.resim == 1) << ne;
        EXPECT_EQ(sutunGorunur(w, "grdAramaView", "grdAramaViewmuadil"), d.muadil == 1) << ne;
        EXPECT_EQ(sutunGorunur(w, "grdSepetView", "grdv_spt_Muadil"), d.muadil == 1) << ne;
        // This switch works the other way round: MIKTAR_GOSTERME = 1 hides the quantity columns.
        EXPECT_EQ(sutunGorunur(w, "grdAramaView", "grdAramaViewBakiye"), d.miktarGosterme == 0) << ne;
        EXPECT_EQ(sutunGorunur(w, "grdSepetView", "Grdv_Spt_Bakiye"), d.miktarGosterme == 0) << ne;
        // The column settings applied later cannot show what the row forbids.
        for (ui::Grid* g : w.findChildren<ui::Grid*>())
            for (int i = 0; i < g->sutunSayisi(); ++i) g->setSutunGorunur(i, true);
        EXPECT_EQ(sutunGorunur(w, "grdAramaView", "grdAramaViewBakiye"), d.miktarGosterme == 0) << ne;
        EXPECT_EQ(sutunGorunur(w, "grdSepetView", "grdSepetViewResim"), d.resim == 1) << ne;
        SayfaKayit::ortak().temizle();
    }
}

TEST(DataListeModul, OzelFiyatSutunuYetkiliPlasiyereGorunur) {
    for (bool ozelFiyat : {false, true}) {
        izinGridleriniKaydet();
        GirisOrtami ortam(0);
        TfrmListeMain w;
        baglan();
        // Fills in by hand what the login of a representative would set, since AyarlariYukle()
        // decides by the current user.
        ProgramUser().Plasiyermi = QStringLiteral("E");
        ProgramUser().PlasiyerKodu = QStringLiteral("P01");
        ProgramUser().KullaniciTipi = 1;
        ProgramUser().IsOzelFiyat = ozelFiyat;
        // Hidden beforehand, so that a visible column afterwards can only be the work of
        // AyarlariYukle(). The index check passes over the product grid, which has no such column.
        for (ui::Grid* g : w.findChildren<ui::Grid*>())
            if (const int i = g->sutunIndeksi(QStringLiteral("grdv_spt_OzelFiyat")); i >= 0) g->setSutunGorunur(i, false);
        w.AyarlariYukle();
        EXPECT_EQ(sutunGorunur(w, "grdSepetView", "grdv_spt_OzelFiyat"), ozelFiyat);
        SayfaKayit::ortak().temizle();
    }
}

TEST(DataListeModul, CokluSubeAyariSevkiyatSeciminiGosterir) {
    GirisOrtami ortam;
    ortam.sql(QStringLiteral("UPDATE tb_ayarlar SET IS_COKLUSUBE = 1"));
    ortam.sql(QStringLiteral("DELETE FROM TB_SUBELER"));
    ortam.sql(QStringLiteral("INSERT INTO TB_SUBELER (SUBE_KODU, DEPO_KODU, SUBE_ADI) VALUES ('1', 10, 'ANKARA'), ('2', 20, 'İZMİR')"));
    TfrmListeMain w;
    baglan();
    w.AyarlariYukle();
    auto* rdo = w.findChild<QGroupBox*>(QStringLiteral("rdoSevkiyatYeri"));
    ASSERT_NE(rdo, nullptr);
    // isHidden() and not isVisible(): the window is never shown here, so isVisible() would be
    // false for everything in it.
    EXPECT_FALSE(rdo->isHidden());
    const auto secenekler = rdo->findChildren<QRadioButton*>();
    ASSERT_EQ(secenekler.size(), 2);
    EXPECT_TRUE(secenekler[0]->isChecked());
    // The click must reach the data module: the chosen place moves from the first branch, ANKARA,
    // to the second.
    secenekler[1]->click();
    EXPECT_EQ(DataListeModul().SevkiyatYeriSecimi().baslik, QStringLiteral("İZMİR"));
}

TEST(OnlineMusteri, BaglantilardanMusterileriListeler) {
    GirisOrtami ortam;
    baglan();
    // A second connection from terminal 7. Its name is the source of the list: C100 comes back as
    // cari_kod and t7 as 7 in UTERM.
    auto ikinci = ortam.db.openAnother(QStringLiteral("C100.t7.v2.51.0.2"));
    TOnlineMusteriSayfasi sayfa;
    sayfa.btnUpdateClick();
    const db::DataSet& v = sayfa.qryOnline();
    ASSERT_GE(v.recordCount(), 1);
    QStringList terminaller;
    for (int r = 0; r < v.recordCount(); ++r) {
        EXPECT_EQ(v.value(r, QStringLiteral("cari_kod")).toString(), QStringLiteral("C100"));
        terminaller << v.value(r, QStringLiteral("UTERM")).toString();
    }
    EXPECT_TRUE(terminaller.contains(QStringLiteral("7")));
    EXPECT_EQ(sayfa.grdOnline->model()->rowCount(), v.recordCount());
    EXPECT_EQ(sayfa.grdOnline->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Cari Kodu"));
}
