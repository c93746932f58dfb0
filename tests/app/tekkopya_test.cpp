/*
 * Checks a guard that lets one instance run per path and login session: TekKopyaKontrol returns
 * false to the first object and true to a later one, whose check makes the first emit
 * oneGetirIstendi. The claim ends with the object that holds it. The paths end in a new UUID, so
 * runs on one machine cannot meet each other's instances.
 */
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
    // wait counts just the signals that arrive during the call, so delivery depends on the event
    // loop running here.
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

TEST(TekKopya, BaskaKullanicininOturumuKendiKopyasiniCalistirir) {
    const QString yol = QStringLiteral("/opt/siparis/siparis|/srv/ortak-") + QUuid::createUuid().toString();
    // A null QByteArray means the variable was not set, which differs from an empty value; the end
    // of the test restores either state.
    const QByteArray eski = qgetenv("XDG_SESSION_ID");
    qputenv("XDG_SESSION_ID", "oturum-1");
    TekKopya birinci(yol);
    ASSERT_FALSE(birinci.TekKopyaKontrol());
    // The same installation from another session (another user at the same
    // machine) is not told "Program zaten çalışıyor".
    qputenv("XDG_SESSION_ID", "oturum-2");
    TekKopya ikinciOturum(yol);
    EXPECT_FALSE(ikinciOturum.TekKopyaKontrol());
    EXPECT_NE(ikinciOturum.soketAdi(), birinci.soketAdi());
    // Within one session it still is one instance.
    qputenv("XDG_SESSION_ID", "oturum-1");
    TekKopya tekrar(yol);
    EXPECT_TRUE(tekrar.TekKopyaKontrol());
    if (eski.isNull()) qunsetenv("XDG_SESSION_ID");
    else qputenv("XDG_SESSION_ID", eski);
}
