// BaglantiKontrol: dbSirket is closed and opened again before every search;
// a database that cannot be reopened ends the session with one message.
#include <gtest/gtest.h>

#include <QFile>

#include "core/DataListeModul.h"
#include "core/db/DbError.h"
#include "core/login/Oturum.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDatabase.h"

namespace {

const QString kKopmaMesaji = QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz");

struct BaglantiKontrolTest : ::testing::Test {
    TempDatabase t;
    TDataListeModul modul;
    ScriptedDialogs dialogs;
    void SetUp() override {
        modul.dbSirket.open(t.info(QStringLiteral("C100.t1.v1")));
        OturumAcik = true;
    }
    void TearDown() override { OturumAcik = false; }
};

TEST_F(BaglantiKontrolTest, AHealthyConnectionIsStillClosedAndOpenedAgain) {
    // A temporary table lives only as long as the connection that made it.
    modul.dbSirket.execute(QStringLiteral("CREATE TEMP TABLE t_oturum (x INTEGER)"));
    ASSERT_TRUE(modul.BaglantiKontrol());
    EXPECT_TRUE(modul.dbSirket.isOpen());
    EXPECT_THROW(modul.dbSirket.execute(QStringLiteral("SELECT x FROM t_oturum")), db::DbError);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(OturumAcik);
}

TEST_F(BaglantiKontrolTest, ADatabaseThatCannotBeReopenedEndsTheSessionWithOneMessage) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows removes no file that is open: the lost database cannot be made this way";
#endif
    for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(t.path() + QLatin1String(suffix));
    EXPECT_FALSE(modul.BaglantiKontrol());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, kKopmaMesaji);
    EXPECT_EQ(dialogs.messages[0].kind, 1);
    EXPECT_TRUE(dialogs.questions.isEmpty());  // no exit question
    EXPECT_FALSE(OturumAcik);
    EXPECT_FALSE(modul.dbSirket.isOpen());
}

}  // namespace
