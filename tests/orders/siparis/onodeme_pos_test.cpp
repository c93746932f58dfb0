// A prepaid customer's order with the real POS page: the order is not
// recorded, exactly one payment request is made (the page's own show makes
// none: the one-shot tag) and its payment address is loaded once.
#include <QTabWidget>
#include <QTest>

#include "core/tarayici/SistemTarayici.h"
#include "core/tarayici/Tarayici.h"
#include "finance/pos/TtabSanalPOS.h"
#include "orders/SepetOrtami.h"
#include "orders/sepet/TtabSepet.h"
#include "orders/siparis/SiparisGonder.h"
#include "support/DenemeAnaBaglam.h"
#include "support/DenemeWebSunucusu.h"

#include <gtest/gtest.h>

namespace {

TEST(OnOdemeliSiparis, GoesToThePaymentPageOnceAndIsNotRecorded) {
    SepetOrtami o;
    o.user->SiparisGecebilme = true;
    o.musteriOl();
    DenemeAnaBaglam ctx;
    QStringList sistemde;
    tarayici::adresAcici() = [&](const QUrl& u) {
        sistemde << u.toString();
        return true;
    };
    o.sql("UPDATE tb_carisabit SET ONODEMELI = 1 WHERE CARI_KOD = 'C100'");
    o.sql("INSERT INTO tb_ayarlar (ID, SANALPOS_ISACTIVE) VALUES (1, 1)");
    o.sepetSatiri("C100", "A1", 2, "H", "", 2, "C100");
    DenemeWebSunucusu site;
    o.properties->SanalPosUrl = site.taban(QStringLiteral("sanalpos/"));
    TtabSanalPOS pos(&ctx);
    pos.resize(800, 600);
    // As the main window: the page asked for comes to the front.
    ctx.s.sanalPosOnOdemeGoster = [&] {
        pos.odemeIcinGoster();
        pos.show();
    };
    ctx.s.sanalPosAdresAc = [&](const QUrl& u) { return pos.odemeAdresiAc(u); };
    TtabSepet sepet;
    sepet.actSepetOpenExecute();
    siparis::actHemenSiparisExecute(sepet, &ctx);

    EXPECT_EQ(o.dialoglar_.texts(), QStringList{QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz.")});
    EXPECT_EQ(o.deger(QStringLiteral("SELECT count(*) FROM TB_ODEMEISTEK")).toInt(), 1);
    const int no = o.deger(QStringLiteral("SELECT ODEMENO FROM TB_ODEMEISTEK")).toInt();
    EXPECT_DOUBLE_EQ(o.deger(QStringLiteral("SELECT TUTAR FROM TB_ODEMEISTEK")).toDouble(), 240);
    EXPECT_EQ(o.deger(QStringLiteral("SELECT count(*) FROM tb_siparis")).toInt(), 0);
    EXPECT_EQ(o.satirSayisi(), 1);
    EXPECT_FALSE(pos.tabPosTag());
    EXPECT_EQ(pos.pgcSanalPos->currentWidget(), pos.tabPos);
    const QString yol = QStringLiteral("/sanalpos/Home/IndexNewLite?SiparisOnNo=%1").arg(no);
    if (tarayici::Tarayici::gomuluVar()) {
        for (int i = 0; i < 1200 && site.istekler().isEmpty(); ++i) QTest::qWait(25);
        QTest::qWait(200);
        EXPECT_EQ(site.istekler(), QStringList{yol});
        EXPECT_TRUE(sistemde.isEmpty());
    } else {
        EXPECT_EQ(sistemde, QStringList{site.taban().chopped(1) + yol});
    }
    tarayici::adresAcici() = {};
}

}  // namespace
