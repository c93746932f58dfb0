/*
 * Exercises db::Connection against real SQLite files: opening and its failures, errors in
 * statements, transactions, use from several threads, the list of online programs and the creation
 * of databases. TempDatabase supplies a new file and a first connection, and openAnother adds
 * further ones that stand in for other programs. A connection belongs to the thread that uses it,
 * so a worker must open its own. Open connections are listed in tb_baglanti under their
 * application name, which is what the online list is built from.
 */
#include <gtest/gtest.h>

#include "DbTestSchema.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "support/TempDatabase.h"

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

using db::Connection;
using db::ConnectionError;
using db::DbError;
using db::Query;

namespace {

// The table name goes into the SQL as it stands, so callers pass fixed names only.
qint64 count(Connection& c, const QString& table) { return c.scalar("SELECT COUNT(*) FROM " + table).toLongLong(); }

// A fresh database with schema and views for each test. t must be declared before c, which refers
// to the connection inside it.
struct Fixture : ::testing::Test {
    TempDatabase t{dbTestSchema(), dbTestViews()};
    Connection& c = t.connection();
};

}  // namespace

// Tries a path that does not exist, a file that is no database and an empty path. Each must end in
// ConnectionError with a closed connection; a plain DbError would escape the handler and fail the
// test.
TEST(ConnectionOpen, UnusableFilesRaiseConnectionErrorWithTheConnectionText) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("yok.db");
    const QString corrupt = dir.filePath("bozuk.db");
    QFile f(corrupt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 8192 bytes of "x" lack the SQLite file header. SQLite opens files lazily, so such damage
    // shows only when the content is first read, and open has to get that far.
    f.write(QByteArray(8192, 'x'));
    f.close();

    for (const QString& path : {missing, corrupt, QString()}) {
        Connection c("dbSirket");
        db::ConnectionInfo info;
        info.file = path;
        try {
            c.open(info);
            FAIL() << "opened " << path.toStdString();
        } catch (const ConnectionError& e) {
            EXPECT_TRUE(e.message().contains("Bağlantı başarısız oldu")) << e.message().toStdString();
        }
        EXPECT_FALSE(c.isOpen());
        EXPECT_FALSE(QFile::exists(missing)) << "a missing file must not be created";
    }
}

TEST(ConnectionOpen, UnknownEngineAndQueriesOnClosedConnectionAreConnectionErrors) {
    Connection c("dbSirket");
    db::ConnectionInfo info;
    info.engine = "oracle";
    EXPECT_THROW(c.open(info), ConnectionError);
    // Building a Query on a closed connection is allowed; the error is due when it is opened.
    Query q(c, "SELECT 1");
    try {
        q.open();
        FAIL();
    } catch (const ConnectionError& e) {
        EXPECT_TRUE(e.message().contains("Bağlantı başarısız oldu"));
    }
}

TEST(ConnectionOpen, AFileLockedByAnotherProgramFailsToOpenWithinTheTimeout) {
    TempDatabase t(dbTestSchema());
    // The second handle needs the file to itself, both to leave WAL mode and to take the exclusive
    // lock.
    t.connection().close();
    // Another program holds the file exclusively (rollback journal, exclusive lock).
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(t.path().toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=DELETE; PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    Connection c("dbSirket");
    db::ConnectionInfo info = t.info();
    // Bounds the wait for the lock, in seconds, so the failure arrives soon.
    info.connectTimeout = 1;
    EXPECT_THROW(c.open(info), ConnectionError);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    // In exclusive locking mode COMMIT does not give up the file lock; closing the handle does,
    // and the open below depends on it.
    sqlite3_close(other);
    // The same object is used again, which shows that a failed open leaves it fit for another try.
    EXPECT_NO_THROW(c.open(info));
    EXPECT_EQ(count(c, "TB_CARISABIT"), 0);
}

TEST_F(Fixture, ABadStatementRaisesDbErrorAndTheConnectionStaysUsable) {
    // A syntax error, an unknown table and an insert that the schema refuses: failures at
    // different stages, after which no transaction may be left open.
    for (const char* bad : {"SELEC 1", "SELECT * FROM yok_tablo", "INSERT INTO tb_not (cari_kod) VALUES ('YOK')"}) {
        Query q(c, bad);
        EXPECT_THROW(q.open(), DbError) << bad;
        EXPECT_TRUE(c.isOpen());
        EXPECT_FALSE(c.inTransaction());
    }
    EXPECT_EQ(c.scalar("SELECT 40 + 2").toInt(), 42);
}

TEST_F(Fixture, TwoConnectionsOnOneFileSeeEachOthersCommittedRows) {
    auto other = t.openAnother("C200.t2.v2.51.0.2");
    c.execute("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM) VALUES ('C100', 'Bir')");
    EXPECT_EQ(count(*other, "TB_CARISABIT"), 1);

    {
        db::Transaction tr(*other);
        other->execute("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM) VALUES ('C200', 'İki')");
        // Counting also has to succeed at once here: the open write transaction must not block a
        // reader.
        EXPECT_EQ(count(c, "TB_CARISABIT"), 1) << "uncommitted rows are not visible";
        tr.commit();
    }
    EXPECT_EQ(count(c, "TB_CARISABIT"), 2);
}

// The count follows the guards: A is inserted, B is undone with its inner guard (1 row), C is kept
// by its commit (2 rows), and the exception then leaves outer without a commit, which removes A
// and C (0 rows).
TEST_F(Fixture, TransactionGuardRollsBackOnScopeExitAndNestsWithSavepoints) {
    try {
        db::Transaction outer(c);
        c.execute("INSERT INTO TB_CARISABIT (CARI_KOD) VALUES ('A')");
        {
            // The nested guard works on a savepoint, so its rollback takes back B but leaves the
            // outer transaction and A alone.
            db::Transaction inner(c);
            c.execute("INSERT INTO TB_CARISABIT (CARI_KOD) VALUES ('B')");
        }  // inner rolled back
        EXPECT_EQ(count(c, "TB_CARISABIT"), 1);
        {
            db::Transaction inner(c);
            c.execute("INSERT INTO TB_CARISABIT (CARI_KOD) VALUES ('C')");
            inner.commit();
        }
        EXPECT_EQ(count(c, "TB_CARISABIT"), 2);
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(count(c, "TB_CARISABIT"), 0);

    {
        db::Transaction tr(c);
        c.execute("INSERT INTO TB_CARISABIT (CARI_KOD) VALUES ('D')");
        tr.commit();
    }
    // Reopening proves that D is in the file and not just visible to the connection that wrote it.
    c.reopen();
    EXPECT_EQ(count(c, "TB_CARISABIT"), 1);
    // With no transaction open, commit is an error and not a silent no-op.
    EXPECT_THROW(c.commit(), DbError);
}

TEST_F(Fixture, AConnectionIsRefusedOnAnotherThread) {
    bool refused = false;
    QThread* th = QThread::create([&] {
        // The exception must be caught inside the thread function; one that leaves it would end
        // the process.
        try {
            c.scalar("SELECT 1");
        } catch (const DbError&) {
            refused = true;
        }
    });
    th->start();
    // Joining the thread first makes it valid to read refused without a lock.
    th->wait();
    delete th;
    EXPECT_TRUE(refused);
    EXPECT_EQ(c.scalar("SELECT 1").toInt(), 1);
}

TEST_F(Fixture, TheOnlineListSeesASecondProgramAndLosesItOnClose) {
    // The dialect supplies only the inner query; the outer ORDER BY fixes the order for comparing
    // lists.
    const QString online = "SELECT * FROM (" + c.dialect().onlineCustomerCodes() + ") ORDER BY 1";
    auto codes = [&] {
        QStringList l;
        Query q(c, online);
        q.setParam("DBFILTER", "siparis.db");
        q.open();
        for (q.first(); !q.eof(); q.next()) l << q.dataSet().value(q.recNo(), 0).toString();
        return l;
    };
    EXPECT_EQ(codes(), QStringList({"C100"}));
    auto second = t.openAnother("C200.t7.v2.51.0.2");
    auto banner = t.openAnother("banner");  // no ".t": not a customer
    EXPECT_EQ(codes(), QStringList({"C100", "C200"}));
    second->close();
    EXPECT_EQ(codes(), QStringList({"C100"}));

    // A row left by a process that has ended is not online.
    c.execute("INSERT INTO tb_baglanti (program_name, host_name, host_process_id) VALUES ('C300.t1.v1', :H, 999999999)",
              {{"H", QSysInfo::machineHostName()}});
    // The row is in the table under this machine's name, but its process number matches no running
    // process, so the query has to filter it out.
    EXPECT_EQ(codes(), QStringList({"C100"}));
    auto third = t.openAnother("C400.t1.v1");  // opening prunes dead rows
    // Counts the table rather than calling codes(), which hides the dead row anyway and could not
    // show that it was deleted.
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM tb_baglanti WHERE program_name='C300.t1.v1'").toInt(), 0);
}

// Listing a new connection is a write; while another program holds the write
// lock the open goes on at once and the listing follows at a later statement.
TEST_F(Fixture, OpeningWhileAnotherProgramWritesDoesNotWaitForTheLock) {
    db::ConnectionInfo info = t.info("C500.t1.v1");
    info.connectTimeout = 30;  // a waiting open would wait this long per write
    c.beginTransaction();      // BEGIN IMMEDIATE: the write lock
    c.execute("INSERT INTO tb_not (metin) VALUES ('yazıyor')");
    Connection second("dbIkinci");
    QElapsedTimer saat;
    saat.start();
    second.open(info);
    // Ten seconds lies far below the 30-second timeout, so a single wait for the lock would be
    // noticed.
    EXPECT_LT(saat.elapsed(), 10000);
    EXPECT_EQ(second.scalar("SELECT COUNT(*) FROM tb_baglanti WHERE program_name='C500.t1.v1'").toInt(), 0);
    c.commit();
    QThread::msleep(2100);  // the retry is spaced out
    // This statement itself gives second the occasion to catch up on its listing, and the count
    // already includes the new row.
    EXPECT_EQ(second.scalar("SELECT COUNT(*) FROM tb_baglanti WHERE program_name='C500.t1.v1'").toInt(), 1);
    second.close();
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM tb_baglanti WHERE program_name='C500.t1.v1'").toInt(), 0);
}

TEST(CreateDatabase, RefusesAnExistingFileAndLeavesNothingOnAFailedScript) {
    QTemporaryDir dir;
    const QString path = dir.filePath("yeni.db");
    // The first statement is valid and the second is not, so the file has been started when the
    // error occurs and must be removed again.
    EXPECT_THROW(db::createDatabase(path, "CREATE TABLE a (x); CREATE TABL b (y);"), DbError);
    EXPECT_FALSE(QFile::exists(path));
    // The same path is accepted now, which it would not be if the failed attempt had left a file.
    db::createDatabase(path, dbTestSchema(), dbTestViews());
    EXPECT_THROW(db::createDatabase(path, dbTestSchema()), DbError);
    Connection c;
    db::ConnectionInfo info;
    info.file = path;
    c.open(info);
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM VW_CARI").toInt(), 0);
    EXPECT_EQ(c.scalar("PRAGMA journal_mode").toString(), "wal");
    // foreign_keys is a setting of each connection in SQLite, unlike the WAL mode, which is stored
    // in the file.
    EXPECT_EQ(c.scalar("PRAGMA foreign_keys").toInt(), 1);
}

// Two connections write to one file at the same time. Neither side may fail because the other
// holds the write lock; each has to wait its turn.
TEST_F(Fixture, AThreadWithItsOwnConnectionWritesBesideTheMainThread) {
    constexpr int kEach = 150;
    QString failure;
    QThread* th = QThread::create([&] {
        try {
            // Created inside the thread, because a connection made on the main thread would be
            // refused here.
            Connection own("BannerConnection");
            own.open(t.info("banner"));
            for (int i = 0; i < kEach; ++i) {
                db::Transaction tr(own);
                own.execute("INSERT INTO tb_not (metin) VALUES (:M)", {{"M", QString("t%1").arg(i)}});
                tr.commit();
            }
        } catch (const DbError& e) {
            // Kept as text for the main thread, which reads it only after wait().
            failure = e.message();
        }
    });
    th->start();
    for (int i = 0; i < kEach; ++i) {
        c.execute("INSERT INTO tb_not (metin) VALUES (:M)", {{"M", QString("m%1").arg(i)}});
        c.scalar("SELECT COUNT(*) FROM tb_not");
    }
    th->wait();
    delete th;
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    // 150 rows from each side make 300; a lost write would lower the count.
    EXPECT_EQ(count(c, "tb_not"), 2 * kEach);
}
