// The virtual POS page: one payment request per show of "Sanal Pos İşlem"
// and the exact payment address loaded in the embedded browser (a local
// server stands for the payment site), the one-shot tag of the payment before
// an order, PosExternal, unusable addresses, the other payment system and
// the receipts with their printed form.
#include <QLabel>
#include <QPushButton>

#include "core/ui/Grid.h"
#include "finance/pos/PosOrtami.h"

#include <gtest/gtest.h>

namespace {

QString adres(int no) { return QStringLiteral("/sanalpos/Home/IndexNewLite?SiparisOnNo=%1").arg(no); }

int sonIstek(PosOrtami& o) {
    return o.db.connection().select(QStringLiteral("SELECT max(ODEMENO) FROM TB_ODEMEISTEK")).value(0, 0).toInt();
}

TEST(SanalPos, EachShowOfThePosPageMakesOneRequestAndLoadsItsAddress) {
    if (!tarayici::Tarayici::gomuluVar()) GTEST_SKIP() << "built without Qt WebEngine";
    PosOrtami o;
    TtabSanalPOS& s = o.posSayfasi();
    EXPECT_EQ(o.istekSayisi(), 0);  // the announcement is in front
    s.pgcSanalPos->setCurrentWidget(s.tabPos);
    ASSERT_TRUE(o.siteIstegiBekle(0));
    const int ilk = sonIstek(o);
    EXPECT_EQ(o.site.istekler(), QStringList{adres(ilk)});
    // The direct request: no amount, no lines, the user's identity.
    const db::DataSet r = o.db.connection().select(
        QStringLiteral("SELECT CARI_KOD, PLASIYERMI, TERMINAL_NO, SIPARIS_NOT, GONDERENID, TUTAR FROM TB_ODEMEISTEK"));
    EXPECT_EQ(r.value(0, 0).toString(), QStringLiteral("C100"));
    EXPECT_EQ(r.value(0, 1).toString(), QStringLiteral("H"));
    EXPECT_EQ(r.value(0, 2).toInt(), 2);
    EXPECT_EQ(r.value(0, 3).toString(), QStringLiteral("DIREK POS"));
    EXPECT_EQ(r.value(0, 4).toString(), QStringLiteral("C100"));
    EXPECT_EQ(r.value(0, 5).toDouble(), 0.0);
    // Away and back: a second request; "Sayfayı Yenile" a third.
    s.pgcSanalPos->setCurrentWidget(s.tabPosMakbuz);
    s.pgcSanalPos->setCurrentWidget(s.tabPos);
    ASSERT_TRUE(o.siteIstegiBekle(1));
    s.btnPos->click();
    ASSERT_TRUE(o.siteIstegiBekle(2));
    EXPECT_EQ(o.istekSayisi(), 3);
    EXPECT_EQ(o.site.istekler(), (QStringList{adres(ilk), adres(ilk + 1), adres(ilk + 2)}));
    EXPECT_TRUE(o.acilanlar.isEmpty());
    EXPECT_TRUE(o.dialoglar.texts().isEmpty());
}

TEST(SanalPos, PaymentBeforeAnOrderShowsThePageWithoutARequestOfItsOwn) {
    PosOrtami o;
    TtabSanalPOS& s = o.posSayfasi();
    s.hide();
    s.odemeIcinGoster();  // the tag, then the page: the show consumes the tag
    EXPECT_EQ(o.pencere.aktif, QStringLiteral("tabSanalPOS"));
    EXPECT_EQ(s.pgcSanalPos->currentWidget(), s.tabPos);
    EXPECT_FALSE(s.tabPosTag());
    EXPECT_EQ(o.istekSayisi(), 0);
    // The next show is an ordinary one again.
    s.pgcSanalPos->setCurrentWidget(s.tabPosMakbuz);
    s.pgcSanalPos->setCurrentWidget(s.tabPos);
    EXPECT_EQ(o.istekSayisi(), 1);
    // Already in front: no tag is left behind to swallow a later show.
    s.odemeIcinGoster();
    EXPECT_FALSE(s.tabPosTag());
    s.pgcSanalPos->setCurrentWidget(s.tabPosMakbuz);
    s.pgcSanalPos->setCurrentWidget(s.tabPos);
    EXPECT_EQ(o.istekSayisi(), 2);
}

TEST(SanalPos, PosExternalOpensTheSystemBrowserAndHidesTheEmbeddedOne) {
    PosOrtami o;
    o.props->PosExternal = true;
    TtabSanalPOS& s = o.posSayfasi();
    EXPECT_TRUE(s.WebBrowserPos->isHidden());
    EXPECT_TRUE(s.btnPos->isHidden());
    EXPECT_FALSE(s.lblPosHarici->isHidden());
    EXPECT_EQ(s.lblPosHarici->text(), QStringLiteral("Ödeme işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz.."));
    s.pgcSanalPos->setCurrentWidget(s.tabPos);
    ASSERT_EQ(o.acilanlar.size(), 1);
    EXPECT_EQ(o.acilanlar[0].toString(), o.site.taban() + adres(sonIstek(o)).mid(1));
    // The payment before an order goes the same way.
    EXPECT_TRUE(s.odemeAdresiAc(QUrl(o.site.taban(QStringLiteral("x")))));
    EXPECT_EQ(o.acilanlar.size(), 2);
    EXPECT_TRUE(o.site.istekler().isEmpty());
}

class KullanilmazAdres : public ::testing::TestWithParam<const char*> {};

TEST_P(KullanilmazAdres, SaysSoAndRegistersNothing) {
    PosOrtami o;
    o.props->SanalPosUrl = QString::fromUtf8(GetParam());
    TtabSanalPOS& s = o.posSayfasi();
    s.pgcSanalPos->setCurrentWidget(s.tabPos);
    EXPECT_EQ(o.dialoglar.texts(), QStringList{QStringLiteral("Sanal pos adresi tanımlı değil, ödeme sayfası açılamadı.")});
    EXPECT_EQ(o.dialoglar.messages.value(0).kind, 1);
    EXPECT_EQ(o.istekSayisi(), 0);
    EXPECT_TRUE(o.acilanlar.isEmpty());
    EXPECT_FALSE(s.WebBrowserPos->adres().isValid());
}

INSTANTIATE_TEST_SUITE_P(Ayarlar, KullanilmazAdres,
                         ::testing::Values("", "  ", "file:///tmp/", "ftp://pos.example.test/", "javascript:alert(1)//",
                                           "pos.example.test/"));

TEST(SanalPos, ACustomerOutOfScopeGetsNoRequest) {
    PosOrtami o;
    o.user.CariKodu = QStringLiteral("C200");  // not the login's customer, not of his group
    TtabSanalPOS& s = o.posSayfasi();
    s.pgcSanalPos->setCurrentWidget(s.tabPos);
    EXPECT_EQ(o.istekSayisi(), 0);
    EXPECT_TRUE(o.site.istekler().isEmpty());
    EXPECT_TRUE(o.acilanlar.isEmpty());
}

TEST(SanalPos, OtherPaymentSystemOnlyWhenActive) {
    PosOrtami o;
    TtabSanalPOS& s = o.posSayfasi();
    const int sekme = s.pgcSanalPos->indexOf(s.tabPos2);
    o.sql("INSERT INTO tb_snlps_DigerOdemeSistemleri (SISTEM_ADI, URL, ISAKTIF) VALUES ('VELKORSAN', 'https://x.example.test/', 0)");
    s.DigerSanalPos();
    EXPECT_FALSE(s.pgcSanalPos->isTabVisible(sekme));
    EXPECT_TRUE(o.props->SanalPOsUrl2.isEmpty());
    o.sql("UPDATE tb_snlps_DigerOdemeSistemleri SET ISAKTIF = 1, URL = '" + o.site.taban(QStringLiteral("pos2/")).toStdString() + "'");
    s.DigerSanalPos();
    EXPECT_TRUE(s.pgcSanalPos->isTabVisible(sekme));
    // A representative pays for his customer: KullId is his code.
    o.plasiyerOl();
    o.user.PlasiyerKodu = QStringLiteral("P 1");
    s.pgcSanalPos->setCurrentWidget(s.tabPos2);
    if (tarayici::Tarayici::gomuluVar()) {
        ASSERT_TRUE(o.siteIstegiBekle(0));
        EXPECT_EQ(o.site.istekler(),
                  QStringList{QStringLiteral("/pos2/sanalpos3?Tutar=0&SabitTutar=false&KullId=P%201&CariKod=C100&SiparisNo=0")});
    } else {
        EXPECT_EQ(o.acilanlar.size(), 1);
    }
    EXPECT_EQ(o.istekSayisi(), 0);  // the other system registers nothing here
}

TEST(SanalPos, ReceiptsListAndPrintedReceipt) {
    PosOrtami o;
    TtabSanalPOS& s = o.posSayfasi();
    s.btnSanalPosClick();
    EXPECT_EQ(s.pgcSanalPos->currentWidget(), s.tabPosMakbuz);
    ui::Grid& g = *s.grdPosMakbuz;
    // Only the customer's own, the last one current.
    ASSERT_EQ(g.kayitSayisi(), 2);
    EXPECT_EQ(g.deger(QStringLiteral("ISLEMNO")).toInt(), 12);
    EXPECT_EQ(g.hucreMetni(g.aktifVeriSatiri(), g.alanSutunu(QStringLiteral("KOMISYONLUTUTAR"))), QStringLiteral("2.500,50"));
    EXPECT_EQ(g.hucreMetni(g.aktifVeriSatiri(), g.alanSutunu(QStringLiteral("ISLEMTARIHI"))), QStringLiteral("03.12.2026 16:40"));
    s.grdPosMakbuzViewDblClick();
    ASSERT_EQ(o.raporlar.size(), 1);
    const finans::Rapor& r = o.raporlar[0].rapor;
    EXPECT_EQ(o.raporlar[0].ad, QStringLiteral("Kredi Kartı Makbuzu"));
    EXPECT_EQ(r.degiskenler.value(QStringLiteral("TUTAR")), QStringLiteral("2.500,50"));
    EXPECT_EQ(r.degiskenler.value(QStringLiteral("KARTNO")), QStringLiteral("4543 60** **** 1177"));
    EXPECT_EQ(r.degiskenler.value(QStringLiteral("CARI_ISIM")), QStringLiteral("Demir Otomotiv"));
    for (const char* metin : {"Kredi Kartı Makbuzu", "PROVİZYON NO", "P-12", "10.0.0.8 Ip Adresinden Bağlanılarak",
                              "(MUAFAKATNAME)", "KREDİ KARTI İLE ÖDEME BİLDİRİMİ", "DORVELAN OTOMOTİV A.Ş.",
                              "www.dorvelan.example.test"})
        EXPECT_TRUE(r.baslikHtml.contains(QString::fromUtf8(metin))) << metin;
    QTemporaryDir d;
    EXPECT_TRUE(r.pdfYaz(d.filePath(QStringLiteral("makbuz.pdf"))));
    // No receipts: nothing to print.
    o.user.CariKodu = QStringLiteral("C999");
    s.tabPosMakbuzShow();
    EXPECT_EQ(g.kayitSayisi(), 0);
    s.mmPosMakbuzClick();
    EXPECT_EQ(o.raporlar.size(), 1);
}

}  // namespace
