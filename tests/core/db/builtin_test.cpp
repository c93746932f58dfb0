#include <gtest/gtest.h>

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SqlText.h"
#include "support/TempDatabase.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

// The program's own procedures: every file parses, is named after its header
// and is callable by that name on a database built from the program's schema.
TEST(BuiltInProcedures, EveryFileParsesAndIsFoundByItsName) {
    TempDatabase t;  // the program's schema and views
    QDirIterator it(":/database/sqlite/procedures", {"*.sql"}, QDir::Files);
    int n = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        try {
            const auto src = db::sqltext::parseProcedure(QString::fromUtf8(f.readAll()), path);
            EXPECT_EQ(src.name.toLower(), QFileInfo(path).completeBaseName().toLower()) << path.toStdString();
            EXPECT_TRUE(t.connection().hasProcedure(src.name));
        } catch (const db::DbError& e) {
            ADD_FAILURE() << e.message().toStdString();
        }
        ++n;
    }
    if (n == 0) GTEST_SKIP() << "the program has no procedures yet";
}
