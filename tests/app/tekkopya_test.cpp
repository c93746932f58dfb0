#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include "app/TekKopya.h"

TEST(TekKopya, IkinciBaslangicIlkiniOneGetirirFarkliYolCalisir) {
    const QString yol = QStringLiteral("/opt/siparis/siparis|/srv/kurulum-") + QUuid::createUuid().toString();
    TekKopya ilk(yol);
    ASSERT_FALSE(ilk.TekKopyaKontrol());
    QSignalSpy one(&ilk, &TekKopya::oneGetirIstendi);

    TekKopya ikinci(yol);
    EXPECT_TRUE(ikinci.TekKopyaKontrol());
    EXPECT_TRUE(one.wait(2000));

    // Another folder is another program.
    TekKopya baska(yol + QStringLiteral("-baska"));
    EXPECT_FALSE(baska.TekKopyaKontrol());
}

TEST(TekKopya, BitenKopyaninKilidiSonrakineKalmaz) {
    const QString yol = QStringLiteral("/opt/siparis/siparis|/srv/") + QUuid::createUuid().toString();
    {
        TekKopya ilk(yol);
        ASSERT_FALSE(ilk.TekKopyaKontrol());
    }
    TekKopya sonraki(yol);
    EXPECT_FALSE(sonraki.TekKopyaKontrol());
}
