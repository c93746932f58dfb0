#include <gtest/gtest.h>

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SqlText.h"
#include "core/db/StoredProc.h"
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

// Called with every input NULL on an empty database, a procedure either runs
// or stops with its own raise_error text; no statement of it may fail.
TEST(BuiltInProcedures, EveryProcedureRunsOnAnEmptyDatabase) {
    TempDatabase t;
    QDirIterator it(":/database/sqlite/procedures", {"*.sql"}, QDir::Files);
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).completeBaseName();
        db::StoredProc sp(t.connection(), name);
        try {
            sp.open();
        } catch (const db::DbError& e) {
            EXPECT_FALSE(e.message().startsWith(name + " (satır")) << e.message().toStdString();
        }
        EXPECT_FALSE(t.connection().inTransaction()) << name.toStdString();
    }
}
