// The server engine's ODBC code (binding, types, transactions, errors,
// reconnect) against a SQLite file through the SQLite ODBC driver.
#include "OdbcKaynak.h"

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/SqlServerEngine.h"
#include "core/db/StoredProc.h"
#include "core/db/Transaction.h"
#include "core/errors/HataKontrol.h"
#include "core/util/Metin.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

using namespace db;

namespace {

// The test framework builds a new fixture object for each test, so each has its own directory,
// database file and table t. Members are destroyed in reverse order: c closes before dir removes
// the file beneath it, so keep c declared after dir.
class OdbcMotor : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "the SQLite ODBC driver of these tests is a Linux library (libsqliteodbc)";
#endif
        // A fatal failure in SetUp keeps the test body from running, so a machine without the
        // driver reports this one cause.
        ASSERT_FALSE(sqliteOdbcSurucusu().isEmpty()) << "SQLite ODBC sürücüsü yok (scripts/bootstrap: libsqliteodbc)";
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("odbc.db"));
        c.open(sqliteOdbcBilgisi(path));
        // The engine is the SQL Server one, but the SQL must be SQLite's. Column d is TEXT, so a
        // date comes back exactly as the engine wrote it.
        c.execute(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, i BIGINT, r REAL, s TEXT, d TEXT, b INTEGER)"));
    }
    qint64 count() { return c.scalar(QStringLiteral("SELECT count(*) FROM t")).toLongLong(); }

    QTemporaryDir dir;
    QString path;
    Connection c{QStringLiteral("dbSirket")};
};

TEST_F(OdbcMotor, ValuesGoInAndComeBackInTheEmbeddedEnginesForms) {
    EXPECT_EQ(c.engine().kind(), QStringLiteral("mssql"));
    EXPECT_EQ(static_cast<SqlServerEngine&>(c.engine()).serverName(), QStringLiteral("SQLite"));
    Query ins(c, QStringLiteral("INSERT INTO t (i, r, s, d, b) VALUES (:I, :R, :S, :D, :B)"));
    // The first five members are bound, the five with a leading e are expected on reading. An
    // invalid QVariant means NULL in both directions.
    struct Case {
        QVariant i, r, s, d, b;
        QVariant ei, er, es, ed, eb;
    };
    const QString turkce = QStringLiteral("Şeker Ğ İ ı ç ö ü Ç Ö Ü ş ğ");
    // The forms change on the way: an int 42 returns as qlonglong, true as 1, and a bare date
    // gains midnight, "2026-12-21 00:00:00". The third row uses 1 << 40, which does not fit in 32
    // bits, to show that integers are not cut.
    const Case cases[] = {
        {42, 1234.56, turkce, QDate(2026, 12, 21), true,
         qlonglong(42), 1234.56, turkce, QStringLiteral("2026-12-21 00:00:00"), qlonglong(1)},
        {QVariant(), QVariant(), QVariant(), QVariant(), false,
         QVariant(), QVariant(), QVariant(), QVariant(), qlonglong(0)},
        // Typed search text arrives in its substituted form and is stored as Turkish letters.
        {qlonglong(1) << 40, -0.01, TurkceKarakterCevir(turkce), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), 0,
         qlonglong(1) << 40, -0.01, turkce, QStringLiteral("2026-01-02 03:04:05"), qlonglong(0)},
    };
    for (const Case& k : cases) {
        // One Query object serves all the rows, so the NULLs of the second row must really replace
        // the values bound for the first.
        ins.setParam("I", k.i).setParam("R", k.r).setParam("S", k.s).setParam("D", k.d).setParam("B", k.b);
        EXPECT_EQ(ins.execute(), 1);
        const qint64 id = ins.lastInsertId().toLongLong();
        ASSERT_GT(id, 0);
        Query q(c, QStringLiteral("SELECT i, r, s, d, b FROM t WHERE id = :ID"));
        q.setParam("ID", id).open();
        ASSERT_EQ(q.recordCount(), 1);
        EXPECT_EQ(q.value("i"), k.ei);
        if (k.er.isValid())
            EXPECT_DOUBLE_EQ(q.value("r").toDouble(), k.er.toDouble());
        else
            EXPECT_FALSE(q.value("r").isValid());
        EXPECT_EQ(q.value("s"), k.es);
        EXPECT_EQ(q.value("d"), k.ed);
        EXPECT_EQ(q.value("b"), k.eb);
        // QVariant compares numbers across types, so an int 42 would equal the expected value too.
        // The type is therefore checked separately.
        if (k.ei.isValid()) EXPECT_EQ(q.value("i").typeId(), QMetaType::LongLong);
    }
}

// A picture column takes bytes, an empty picture and no picture (a NULL bound
// as binary, which a varbinary column of SQL Server requires).
TEST_F(OdbcMotor, BinaryValuesAndABinaryNullBind) {
    c.execute(QStringLiteral("CREATE TABLE r (id INTEGER PRIMARY KEY, b BLOB)"));
    // The length is given because the first byte is zero; without it the constructor would stop
    // there and yield an empty array.
    const QByteArray bytes("\x00\x01\xff\x89PNG", 7);
    Query ins(c, QStringLiteral("INSERT INTO r (id, b) VALUES (:I, :B)"));
    // QByteArray("") is empty but not null and must be stored as a zero-length blob. Cases 3 to 5
    // are three ways of having no value, and all must become NULL.
    const struct {
        int id;
        QVariant value;
        const char* type;
    } cases[] = {{1, bytes, "blob"}, {2, QByteArray(""), "blob"}, {3, QByteArray(), "null"},
                 {4, QVariant(QMetaType::fromType<QByteArray>()), "null"}, {5, QVariant(), "null"}};
    for (const auto& k : cases) {
        ins.setParam("I", k.id).setParam("B", k.value);
        EXPECT_EQ(ins.execute(), 1) << k.id;
        // typeof() tells an empty blob from NULL, which toByteArray() cannot, as it returns an
        // empty array for both.
        Query q(c, QStringLiteral("SELECT b, typeof(b) AS tur FROM r WHERE id = :I"));
        q.setParam("I", k.id).open();
        ASSERT_EQ(q.recordCount(), 1);
        EXPECT_EQ(q.field("tur").asString(), QLatin1String(k.type)) << k.id;
        if (k.id == 1) EXPECT_EQ(q.value("b").toByteArray(), bytes);
    }
}

TEST_F(OdbcMotor, NamesBindByPositionAndLiteralsStayText) {
    c.execute(QStringLiteral("INSERT INTO t (i, s) VALUES (7, 'a:B')"));
    // The same name twice, a colon inside a string, a comment with a colon.
    Query q(c, QStringLiteral("SELECT s, :X + :X AS iki FROM t -- :Y yok\n WHERE s = 'a:B' AND i = :x"));
    // Names match with or without the colon and in either case. The 7 fills three places, giving 7
    // + 7 = 14 and i = 7. Y occurs only inside the SQL comment, and setting it does no harm.
    q.setParam(":X", 7).setParam("Y", 1).open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field("S").asString(), QStringLiteral("a:B"));
    EXPECT_EQ(q.field("IKI").asInt(), 14);
    // An input that holds SQL is a value, nothing else.
    Query bad(c, QStringLiteral("SELECT count(*) AS n FROM t WHERE s = :S"));
    bad.setParam("S", QStringLiteral("x' OR '1'='1")).open();
    EXPECT_EQ(bad.field("n").asInt(), 0);
}

TEST_F(OdbcMotor, TransactionsOfTheGuardCommitRollBackAndNest) {
    {
        // The guard rolls back when it is destroyed without commit(), so the row is gone at the
        // closing brace.
        Transaction t(c);
        c.execute(QStringLiteral("INSERT INTO t (i) VALUES (1)"));
    }  // left without commit
    EXPECT_EQ(count(), 0);
    {
        Transaction t(c);
        c.execute(QStringLiteral("INSERT INTO t (i) VALUES (1)"));
        {
            Transaction inner(c);
            c.execute(QStringLiteral("INSERT INTO t (i) VALUES (2)"));
        }  // the inner part alone is undone
        {
            Transaction inner(c);
            c.execute(QStringLiteral("INSERT INTO t (i) VALUES (3)"));
            inner.commit();
        }
        // Committing the inner guard must not end the outer transaction: row 3 becomes permanent
        // only with t.commit() below.
        EXPECT_TRUE(c.inTransaction());
        t.commit();
    }
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT group_concat(i) FROM (SELECT i FROM t ORDER BY i)")).toString(),
              QStringLiteral("1,3"));
    // Another connection sees only what was committed.
    Connection other;
    other.open(sqliteOdbcBilgisi(path));
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 2);
}

TEST_F(OdbcMotor, StatementErrorsAreDbErrorsInTheServersWords) {
    // Handlers are tried in order, so ConnectionError stands before DbError and cannot be caught
    // there unnoticed.
    try {
        c.execute(QStringLiteral("SELECT * FROM yok_boyle"));
        FAIL();
    } catch (const ConnectionError&) {
        FAIL() << "a statement error is no connection error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("no such table: yok_boyle"));
        // HataKontrol must be false here and true for the messages of a lost or failed connection
        // in the tests below.
        EXPECT_FALSE(HataKontrol(e.message()));
    }
    // The connection stays usable.
    EXPECT_EQ(count(), 0);
    // Procedures are SQL Server's: another data source says so plainly.
    StoredProc sp(c, QStringLiteral("ap_Sepet"));
    sp.addParam("@BRUTTUTAR", StoredProc::Direction::Output, 0.0);
    EXPECT_THROW(sp.open(), DbError);
    // Asking whether a procedure exists answers false, while running or registering one throws.
    EXPECT_FALSE(c.hasProcedure(QStringLiteral("ap_Sepet")));
    EXPECT_THROW(c.registerProcedure(QStringLiteral("-- ap_X()\nSELECT 1;")), DbError);
}

TEST_F(OdbcMotor, ALostConnectionRaisesTheConnectionErrorAndReopens) {
    c.execute(QStringLiteral("INSERT INTO t (i) VALUES (5)"));
    // Closing by hand plays the lost connection. The inserted row was outside any transaction, so
    // it is still there after the reopen, which needs no connection details again.
    c.close();
    try {
        c.execute(QStringLiteral("SELECT 1"));
        FAIL();
    } catch (const ConnectionError& e) {
        EXPECT_TRUE(HataKontrol(e.message())) << e.message().toStdString();
    }
    c.reopen();  // what BaglantiKontrol does
    EXPECT_EQ(count(), 1);
}

TEST(OdbcBaglanti, ADataSourceThatCannotOpenIsAConnectionError) {
    ASSERT_FALSE(sqliteOdbcSurucusu().isEmpty());
    Connection c;
    try {
        // SQLite creates a missing file but not a missing folder, so this open must fail.
        c.open(sqliteOdbcBilgisi(QStringLiteral("/yok/olan/klasor/x.db")));
        FAIL();
    } catch (const ConnectionError& e) {
        EXPECT_TRUE(HataKontrol(e.message())) << e.message().toStdString();
    }
    EXPECT_FALSE(c.isOpen());
    ConnectionInfo bos;
    bos.engine = QStringLiteral("mssql");
    EXPECT_THROW(c.open(bos), ConnectionError);  // no server given
}

// FreeTDS against a local port: nothing listening, and a listener that
// hangs up at once. Either way a clean connection error within the
// 5-second login time-out, and the password nowhere in it.
TEST(OdbcBaglanti, AnUnreachableServerIsAConnectionErrorWithoutThePassword) {
    QTcpServer kapanan;
    ASSERT_TRUE(kapanan.listen(QHostAddress::LocalHost));
    QObject::connect(&kapanan, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = kapanan.nextPendingConnection()) s->abort();
    });
    // Listening briefly and closing again yields a port number on which nothing listens any more.
    QTcpServer bos;
    ASSERT_TRUE(bos.listen(QHostAddress::LocalHost));
    const quint16 bosPort = bos.serverPort();
    bos.close();
    for (const quint16 port : {bosPort, kapanan.serverPort()}) {
        ConnectionInfo info;
        info.engine = QStringLiteral("mssql");
        info.odbcDriver = QStringLiteral("FreeTDS");
        info.host = QStringLiteral("127.0.0.1");
        info.port = port;
        info.catalog = QStringLiteral("siparis");
        info.user = QStringLiteral("b2b");
        // The password contains the separators of a connection string. The check looks for
        // "Gizli", the part before the first semicolon, so a leak of a cut-off password is noticed
        // too.
        info.password = QStringLiteral("Gizli;Sifre}123");
        info.applicationName = QStringLiteral("C100.t2.v2.51.0.2");
        Connection c;
        QElapsedTimer t;
        t.start();
        try {
            c.open(info);
            FAIL() << "opened a connection to nothing";
        } catch (const ConnectionError& e) {
            EXPECT_TRUE(HataKontrol(e.message())) << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(QStringLiteral("Gizli"))) << e.message().toStdString();
        }
        // Leaves three seconds above the 5-second login time-out for a slow machine.
        EXPECT_LT(t.elapsed(), 8000);
    }
}

}  // namespace
