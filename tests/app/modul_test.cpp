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
#include "support/ScriptedDialogs.h"

namespace {

void baglan() {
    TDataListeModul& m = DataListeModul();
    m.dbSirket.open(m.SirketBaglantisi(QStringLiteral("C100.t2.vtest")));
}

}  // namespace

TEST(DataListeModul, KurulumKimligiCozulurBannerBaglantisiKendiAdiyla) {
    GirisOrtami ortam(1, QStringLiteral("C100"), 5);
    TDataListeModul& m = DataListeModul();
    EXPECT_EQ(m.KurulumBilgisi(QStringLiteral("Musteri")).value_or(QString()), QStringLiteral("C100"));
    EXPECT_EQ(m.KurulumBilgisi(QStringLiteral("TerminalNo")).value_or(QString()).trimmed(), QStringLiteral("5"));
    EXPECT_EQ(m.KurulumBilgisi(QStringLiteral("MP")).value_or(QString()), QStringLiteral("1"));
    EXPECT_FALSE(m.KurulumBilgisi(QStringLiteral("Yok")).has_value());
    const db::ConnectionInfo b = m.BannerConnection();
    EXPECT_EQ(b.applicationName, QStringLiteral("banner"));
    EXPECT_EQ(b.file, ortam.db.path());
    EXPECT_EQ(TDataListeModul::IstasyonKimligi(QStringLiteral("C100"), 2), QStringLiteral("C100.t2.v" SIPARIS_VERSION));
}

TEST(DataListeModul, DovizKuruVeSubeler) {
    GirisOrtami ortam;
    ortam.sql(QStringLiteral("DELETE FROM TB_DOVIZ"));
    ortam.sql(QStringLiteral("INSERT INTO TB_DOVIZ (DOVIZ_ID, DOVIZ_KODU, DOVIZ_ADI, DOVIZ_DEGER) VALUES (2, 'EUR', 'Euro', 35.5)"));
    ortam.sql(QStringLiteral("DELETE FROM TB_SUBELER"));
    ortam.sql(QStringLiteral("INSERT INTO TB_SUBELER (SUBE_KODU, DEPO_KODU, SUBE_ADI) VALUES ('1', 10, 'ANKARA'), ('2', 20, 'İZMİR')"));
    ortam.sql(QStringLiteral("UPDATE tb_ayarlar SET SUBE_KODU = '0', DEPO_KODU = 1, SUBE_ADI = 'MERKEZ'"));
    baglan();
    TDataListeModul& m = DataListeModul();
    EXPECT_DOUBLE_EQ(m.DovizKuruYukle(2), 35.5);
    EXPECT_DOUBLE_EQ(m.DovizKuruYukle(1), 0);

    m.SubeleriYukle(true);
    ASSERT_EQ(m.SevkiyatYerleri().size(), 2);
    EXPECT_EQ(m.SevkiyatYerleri()[1].baslik, QStringLiteral("İZMİR"));
    EXPECT_EQ(m.SevkiyatYerleri()[1].deger, QStringLiteral("220"));
    EXPECT_EQ(m.SevkiyatYerleri()[1].etiket, 20);
    EXPECT_EQ(m.SeciliSevkiyatYeri(), 0);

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
    EXPECT_TRUE(ProgramUser().SiparisGecebilme);
    EXPECT_FALSE(tabs->isTabVisible(0));
    SayfaKayit::ortak().temizle();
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
    EXPECT_FALSE(rdo->isHidden());
    const auto secenekler = rdo->findChildren<QRadioButton*>();
    ASSERT_EQ(secenekler.size(), 2);
    EXPECT_TRUE(secenekler[0]->isChecked());
    secenekler[1]->click();
    EXPECT_EQ(DataListeModul().SevkiyatYeriSecimi().baslik, QStringLiteral("İZMİR"));
}

TEST(OnlineMusteri, BaglantilardanMusterileriListeler) {
    GirisOrtami ortam;
    baglan();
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
