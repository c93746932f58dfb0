// The text work of the server engine: connection strings, positional
// statements, the procedure batch with outputs, legacy text, messages.
#include "core/db/DbError.h"
#include "core/db/SqlServerText.h"

#include <gtest/gtest.h>

using namespace db;
using namespace db::mssql;

namespace {

// The odbc member stays empty, so connectionString has to build the text from the single parts.
// The password holds ';' and '}' to test the quoting.
ConnectionInfo sunucu(const QString& driver, const QString& host, int port) {
    ConnectionInfo i;
    i.engine = QStringLiteral("mssql");
    i.odbcDriver = driver;
    i.host = host;
    i.port = port;
    i.catalog = QStringLiteral("SIPARIS");
    i.user = QStringLiteral("b2b");
    i.password = QStringLiteral("a;b}c");
    i.applicationName = QStringLiteral("C100.t2.v2.51.0.2");
    return i;
}

TEST(SqlServerMetin, ConnectionStringsPerDriver) {
    // The port is written in three ways. Plain FreeTDS gets a PORT keyword and no comma anywhere,
    // a named instance (with a backslash) gets no port even though 1433 was given, and the
    // Microsoft driver gets it after a comma, as in "db,1500".
    struct Case {
        QString driver, host;
        int port;
        QStringList has;
        QStringList hasNot;
    } cases[] = {
        {"FreeTDS", "db.example.invalid", 1433,
         {"DRIVER={FreeTDS};", "SERVER={db.example.invalid};", "PORT=1433;", "ClientCharset=UTF-8;"}, {","}},
        {"FreeTDS", "db\\SQLEXPRESS", 1433, {"SERVER={db\\SQLEXPRESS};"}, {"PORT="}},
        {"ODBC Driver 18 for SQL Server", "db", 1500, {"DRIVER={ODBC Driver 18 for SQL Server};", "SERVER={db,1500};"},
         {"PORT="}},
    };
    for (const Case& k : cases) {
        const QString cs = connectionString(sunucu(k.driver, k.host, k.port));
        for (const QString& h : k.has) EXPECT_TRUE(cs.contains(h)) << cs.toStdString() << " / " << h.toStdString();
        for (const QString& h : k.hasNot) EXPECT_FALSE(cs.contains(h)) << cs.toStdString();
        // The workstation identity is the program name; every value braced,
        // so the password's ';' and '}' add no keyword.
        EXPECT_TRUE(cs.contains(QStringLiteral("APP={C100.t2.v2.51.0.2};")));
        // Inside braces a closing brace is doubled, so a;b}c becomes {a;b}}c}.
        EXPECT_TRUE(cs.contains(QStringLiteral("PWD={a;b}}c};")));
        EXPECT_TRUE(cs.contains(QStringLiteral("DATABASE={SIPARIS};")));
        // The masking must read the braced value to its real end; stopping at the first ';' would
        // leave the rest of the password in the text.
        EXPECT_FALSE(withoutPassword(cs).contains(QStringLiteral("a;b"))) << withoutPassword(cs).toStdString();
        EXPECT_TRUE(withoutPassword(cs).contains(QStringLiteral("PWD=***;")));
    }
}

TEST(SqlServerMetin, AGivenDataSourceGetsTheWorkstationIdentity) {
    ConnectionInfo i;
    i.odbc = QStringLiteral("DSN=siparis;UID=b2b");
    i.applicationName = QStringLiteral("C100.t2.v1");
    // The given string lacks a final semicolon, so one is added before APP. In the second case a
    // program name is already present, written "App", and the string stays as it is.
    EXPECT_EQ(connectionString(i), QStringLiteral("DSN=siparis;UID=b2b;APP={C100.t2.v1};"));
    i.odbc = QStringLiteral("DSN=siparis;App=kendi;");
    EXPECT_EQ(connectionString(i), QStringLiteral("DSN=siparis;App=kendi;"));
}

TEST(SqlServerMetin, ScriptsSplitAtGoLines) {
    // A line counts as a separator only if GO stands alone on it, in either case and with spaces
    // around it; 'GO' in a literal and GO in a comment do not split. The three separator lines
    // give four pieces, and the empty one between the first two is dropped, leaving three.
    const QString betik = QStringLiteral("CREATE TABLE a (x int);\nGO\n  go  \n\nCREATE VIEW v AS SELECT 'GO' AS g;\nGO\n-- GO in a comment\nSELECT 1;\n");
    const QStringList b = batches(betik);
    ASSERT_EQ(b.size(), 3);
    EXPECT_EQ(b[0], QStringLiteral("CREATE TABLE a (x int);\n"));
    EXPECT_EQ(b[1], QStringLiteral("\nCREATE VIEW v AS SELECT 'GO' AS g;\n"));
    EXPECT_EQ(b[2], QStringLiteral("-- GO in a comment\nSELECT 1;\n"));
}

TEST(SqlServerMetin, ParametersBecomePositional) {
    // The names list has one entry per question mark, not per distinct name, so A appears twice
    // and its value is bound twice. Names are put in upper case, ':A' in the literal and @v stay
    // untouched, and the comment is replaced by a single space, so :C yields no parameter.
    const Positional p = toPositional(QStringLiteral("SELECT ':A', @v FROM x WHERE a = :A AND b = :b -- :C\nAND c = :A"));
    EXPECT_EQ(p.sql, QStringLiteral("SELECT ':A', @v FROM x WHERE a = ? AND b = ?  \nAND c = ?"));
    EXPECT_EQ(p.names, (QStringList{"A", "B", "A"}));
    EXPECT_EQ(toPositional(QStringLiteral("EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO")).sql,
              QStringLiteral("EXEC ap_CariYetkiGetir ?,?"));
}

TEST(SqlServerMetin, ProcedureBatchReadsTheOutputsBack) {
    const QList<ServerParam> params = {
        {"CARIKOD", "CARIKOD", "nvarchar(35)", false},
        {"TUMU", "TUMU", "bit", false},
        {"BRUTTUTAR", "BRUTTUTAR", "float", true},
        {"KDV", "KDV", "float", true},
    };
    ProcCall named;
    named.name = QStringLiteral("ap_Sepet");
    named.positional = false;
    named.named.insert("CARIKOD", QStringLiteral("C100"));
    // Outputs are passed as named values too; the number is the starting value of the variable
    // that receives the result.
    named.named.insert("BRUTTUTAR", 0.0);
    named.named.insert("KDV", 0.0);
    named.outputs = QStringList{"BRUTTUTAR", "KDV"};
    CallBatch b = procedureBatch(QStringLiteral("dbo"), QStringLiteral("ap_Sepet"), params, named);
    EXPECT_EQ(b.sql, QStringLiteral("SET NOCOUNT ON;\n"
                                    "DECLARE @o1 float = ?;\nDECLARE @o2 float = ?;\n"
                                    "EXEC [dbo].[ap_Sepet] @CARIKOD = ?, @BRUTTUTAR = @o1 OUTPUT, @KDV = @o2 OUTPUT;\n"
                                    "SELECT @o1 AS [BRUTTUTAR], @o2 AS [KDV];"));
    // The values follow the question marks in the text, not the parameter order. The two DECLARE
    // lines come first, so both 0.0 values precede "C100". TUMU was not supplied and is left out
    // of the call.
    EXPECT_EQ(b.values, (QVariantList{0.0, 0.0, QStringLiteral("C100")}));
    EXPECT_EQ(b.outputs, (QStringList{"BRUTTUTAR", "KDV"}));

    // Positional "EXEC name :A,:B": the declared order, outputs not asked for are left out.
    ProcCall pos;
    pos.name = QStringLiteral("ap_Sepet");
    // Two arguments for four declared parameters fill the first two, CARIKOD and TUMU.
    pos.arguments = {QStringLiteral("C1"), true};
    b = procedureBatch(QStringLiteral("dbo"), QStringLiteral("ap_Sepet"), params, pos);
    EXPECT_EQ(b.sql, QStringLiteral("SET NOCOUNT ON;\nEXEC [dbo].[ap_Sepet] @CARIKOD = ?, @TUMU = ?;"));
    EXPECT_EQ(b.values, (QVariantList{QStringLiteral("C1"), true}));

    // No picture: the NULL of a binary parameter is bound as binary.
    const QList<ServerParam> resimli = {{"KOD", "KOD", "nvarchar(35)", false}, {"RESIM", "RESIM", "varbinary(max)", false}};
    ProcCall resim;
    resim.name = QStringLiteral("ap_Resim");
    resim.arguments = {QVariant(), QVariant()};
    b = procedureBatch(QStringLiteral("dbo"), QStringLiteral("ap_Resim"), resimli, resim);
    ASSERT_EQ(b.values.size(), 2);
    EXPECT_TRUE(b.values[0].isNull());
    // The same untyped NULL is bound differently by declared type: as text for nvarchar, as bytes
    // for varbinary.
    EXPECT_NE(b.values[0].typeId(), QMetaType::QByteArray);
    EXPECT_TRUE(b.values[1].isNull());
    EXPECT_EQ(b.values[1].typeId(), QMetaType::QByteArray);
    EXPECT_EQ(serverNull(QVariant(QMetaType::fromType<QByteArray>())).typeId(), QMetaType::QByteArray);
    EXPECT_EQ(serverNull(QVariant()).typeId(), QMetaType::QString);
    EXPECT_TRUE(serverNull(QVariant()).isNull());

    // Five arguments for four parameters must be refused. The named call below worked before, so
    // the unknown name YOK is the one reason for its failure.
    pos.arguments = {1, 2, 3, 4, 5};
    EXPECT_THROW(procedureBatch(QStringLiteral("dbo"), QStringLiteral("ap_Sepet"), params, pos), DbError);
    named.named.insert("YOK", 1);
    EXPECT_THROW(procedureBatch(QStringLiteral("dbo"), QStringLiteral("ap_Sepet"), params, named), DbError);
}

TEST(SqlServerMetin, TypesMessagesAndLegacyText) {
    // The first number is a size in bytes: 60 bytes of nvarchar are 30 characters, 15 bytes of
    // varchar are 15, and -1 means max. Decimal uses precision and scale instead, and money shows
    // neither.
    EXPECT_EQ(typeText("nvarchar", 60, 0, 0), QStringLiteral("nvarchar(30)"));
    EXPECT_EQ(typeText("nvarchar", -1, 0, 0), QStringLiteral("nvarchar(max)"));
    EXPECT_EQ(typeText("varchar", 15, 0, 0), QStringLiteral("varchar(15)"));
    EXPECT_EQ(typeText("decimal", 17, 18, 4), QStringLiteral("decimal(18,4)"));
    EXPECT_EQ(typeText("money", 8, 19, 4), QStringLiteral("money"));

    // The bracketed prefixes are cut, and so is the number in parentheses at the end, leaving the
    // text a user should read.
    EXPECT_EQ(cleanMessage(QStringLiteral("[FreeTDS][SQL Server]Cari bulunamadı: C9")), QStringLiteral("Cari bulunamadı: C9"));
    EXPECT_EQ(cleanMessage(QStringLiteral("[SQLite]no such table: x (1)")), QStringLiteral("no such table: x"));
    // Either the error number or the text alone is enough to recognise a lost connection. A key
    // violation matches neither and stays a statement error.
    EXPECT_TRUE(isConnectionFailure(20009, QString()));
    EXPECT_TRUE(isConnectionFailure(0, QStringLiteral("Communication link failure")));
    EXPECT_FALSE(isConnectionFailure(2627, QStringLiteral("Violation of PRIMARY KEY constraint")));

    // The sample holds the six Turkish letters whose codes differ between the two code pages, plus
    // Ç, ö and ü, which have the same code in both and must not change.
    const QString t = QStringLiteral("ŞİĞ şığ Çöü");
    EXPECT_EQ(toLegacyLatin1(t), QStringLiteral("ÞÝÐ þýð Çöü"));  // their 1254 bytes read as 1252
    EXPECT_EQ(fromLegacyLatin1(toLegacyLatin1(t)), t);
}

}  // namespace
