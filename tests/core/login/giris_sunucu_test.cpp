// Login at an installation set to SQL Server whose server does not answer:
// the server engine is used, the attempt ends with the connection result
// (1) within the connection time-out, and the connection carries the
// workstation identity.
#include "GirisOrtami.h"

#include "core/login/Giris.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpServer>

namespace {

TEST(SunucuGirisi, AnUnreachableServerEndsTheLoginWithTheConnectionResult) {
    QTcpServer s;
    ASSERT_TRUE(s.listen(QHostAddress::LocalHost));
    const int port = s.serverPort();
    s.close();
    GirisOrtami ortam(1, QString(), 2, [port](KurulumDegerleri& d) {
        d.motor = QStringLiteral("mssql");
        d.vtAdi = QStringLiteral("SIPARIS");
        d.vtKullanici = QStringLiteral("b2b");
        d.vtSifre = QStringLiteral("gizli-parola");
        d.sunucu = QStringLiteral("127.0.0.1");
        d.port = port;
    });
    TProgramUser& u = ProgramUser();
    u.KullaniciKodu = QStringLiteral("C100");
    u.TerninalNo = 2;
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(KullaniciGirisTest(DataListeModul(), QStringLiteral("C100"), QString::fromLatin1(GirisOrtami::kSifre), 1),
              TDataListeModul::VeritabaniYok);
    EXPECT_LT(t.elapsed(), 8000);
    const db::ConnectionInfo& info = DataListeModul().dbSirket.info();
    EXPECT_EQ(info.engine, QStringLiteral("mssql"));
    EXPECT_EQ(info.port, port);
    EXPECT_EQ(info.applicationName, QStringLiteral("C100.t2.v" SIPARIS_VERSION));
    EXPECT_FALSE(DataListeModul().dbSirket.isOpen());
}

}  // namespace
