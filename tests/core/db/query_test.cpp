/*
 * Follows a statement through Query and Connection against a temporary SQLite database: T-SQL
 * wording is rewritten, named parameters are bound, and rows, affected counts and insert ids are
 * read back. The rewriting works on tokens, so literals and comments must come out untouched, and
 * functions SQLite lacks, such as PATINDEX or af_EngChange, must answer as well. The Dialect test
 * needs no database and compares the SQL fragments built for each of the two engines. In the other
 * tests a fixture supplies the connection and a helper that adds customers, itself written with a
 * parameterised Query.
 */
#include <gtest/gtest.h>

#include "DbTestSchema.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/SqlText.h"
#include "core/util/Metin.h"
#include "support/TempDatabase.h"

#include <QDate>

using db::DbError;
using db::Query;

namespace {
// As c refers to the connection obtained from t, t must be declared first.
struct QueryTest : ::testing::Test {
    TempDatabase t{dbTestSchema(), dbTestViews()};
    db::Connection& c = t.connection();

    // The parameter names are given with a colon, in lower case and in mixed case, so each use
    // also relies on loose name matching. When plasiyer is left out the column gets NULL, which is
    // not the same as the empty text some tests pass.
    void addCustomer(const QString& kod, const QString& isim, const QVariant& plasiyer = QVariant()) {
        Query q(c, "INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, PLASIYER_KODU) VALUES (:KOD, :ISIM, :PLS)");
        q.setParam(":KOD", kod).setParam("isim", isim).setParam("Pls", plasiyer);
        EXPECT_EQ(q.execute(), 1);
    }
};
}  // namespace

TEST_F(QueryTest, NamedParametersBindByNameIgnoringCaseAndRowsReadByField) {
    addCustomer("C100", "Bir Oto", "P1");
    addCustomer("C200", "İki Oto");
    Query q(c, "SELECT cari_kod, Cari_Isim FROM TB_CARISABIT WHERE CARI_KOD = :cariKod OR CARI_KOD = :CARIKOD2 "
               "ORDER BY CARI_KOD");
    // Names come back without the colon, in order of appearance and spelled as in the statement,
    // even though setParam ignores case.
    EXPECT_EQ(q.paramNames(), QStringList({"cariKod", "CARIKOD2"}));
    // A parameter the statement does not contain is accepted and has no effect.
    q.setParam("CARIKOD", "C100").setParam(":carikod2", "C200").setParam("KULLANILMAYAN", 5);
    q.open();
    ASSERT_EQ(q.recordCount(), 2);
    q.first();
    EXPECT_EQ(q.field("CARI_KOD").asString(), "C100");
    q.next();
    EXPECT_EQ(q.fieldByName("cari_isim").asString(), "İki Oto");
    q.next();
    EXPECT_TRUE(q.eof());
    q.last();
    EXPECT_EQ(q.value("CARI_KOD").toString(), "C200");
    EXPECT_THROW(q.value("YOK"), DbError);
    EXPECT_THROW(q.field("YOK"), DbError);
    // With no rows the columns are still known by name: a field reads as NULL and as an empty
    // text. An unknown column raises, as shown above.
    Query none(c, "SELECT CARI_KOD FROM TB_CARISABIT WHERE 1 = 0");
    none.open();
    EXPECT_TRUE(none.eof());
    EXPECT_TRUE(none.field("CARI_KOD").isNull());
    EXPECT_EQ(none.field("cari_kod").asString(), "");
    // An unset parameter is NULL.
    Query n(c, "SELECT :X IS NULL AS BOS");
    n.open();
    EXPECT_TRUE(n.field("BOS").asBoolean());
}

TEST_F(QueryTest, QuotesPercentAndUnderscoreAreBoundAsPlainText) {
    // Each text would change the statement or its meaning if it were pasted in: a quote ends a
    // literal, and ":y" looks like a parameter. Finding one row for each by equality, and five
    // rows at the end, shows they were only ever values.
    const QStringList texts = {"O'Brien", "100%", "a_b", "'; DROP TABLE TB_CARISABIT; --", "x:y @z"};
    int i = 0;
    for (const QString& s : texts) addCustomer(QString("K%1").arg(i++), s);
    for (const QString& s : texts) {
        Query q(c, "SELECT CARI_KOD FROM TB_CARISABIT WHERE CARI_ISIM = :ISIM");
        q.setParam("ISIM", s);
        q.open();
        EXPECT_EQ(q.recordCount(), 1) << s.toStdString();
    }
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM TB_CARISABIT").toInt(), texts.size());
    // As a LIKE pattern, percent and underscore keep their wildcard meaning.
    Query like(c, "SELECT COUNT(*) AS N FROM TB_CARISABIT WHERE CARI_ISIM LIKE :P");
    like.setParam("P", "a_b");
    like.open();
    EXPECT_EQ(like.field("N").asInt(), 1);
}

TEST_F(QueryTest, SubstitutedTurkishLettersAreStoredAsTheRealLetters) {
    // The expected text fixes the mapping: þ becomes Ş and Þ becomes ş, so this pair swaps case,
    // while ý, Ý, ð and Ð become ı, İ, ğ and Ğ with their case kept.
    addCustomer("C1", QString::fromUtf8("þiÞli IÞýk ÝðdÐr"));
    EXPECT_EQ(c.scalar("SELECT CARI_ISIM FROM TB_CARISABIT").toString(), QString::fromUtf8("Şişli Işık İğdĞr"));
    // Whatever the substitution makes of a text is stored as the text itself.
    const QString words = QString::fromUtf8("ŞİŞLİ şişli Işık İğne Ğ ğ ı");
    c.execute("UPDATE TB_CARISABIT SET CARI_ISIM = :I", {{"I", TurkceKarakterCevir(words)}});
    EXPECT_EQ(c.scalar("SELECT CARI_ISIM FROM TB_CARISABIT").toString(), words);
    c.execute("UPDATE TB_CARISABIT SET CARI_ISIM = :I", {{"I", QString::fromUtf8("þiÞli IÞýk ÝðdÐr")}});
    // A search typed with the substitution finds the stored text.
    Query q(c, "SELECT CARI_KOD FROM TB_CARISABIT WHERE af_EngChange(CARI_ISIM,'') LIKE af_EngChange(:P,'')");
    // Both sides are folded before LIKE compares them: the pattern becomes "%sis%" and the stored
    // name "sisli isik igdgr". The folding leaves the percent signs alone, so they still work as
    // wildcards.
    q.setParam("P", QString::fromUtf8("%þiÞ%"));
    q.open();
    EXPECT_EQ(q.recordCount(), 1);
}

TEST_F(QueryTest, EngChangeFoldsCaseAndTurkishLetters) {
    // All four forms of i fall together as a plain i, and so do the substituted letters with the
    // real ones. Digits and the LIKE wildcards pass unchanged. The second argument may be empty or
    // left out with the same result.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"İSTANBUL", "istanbul"}, {"ıIiİ", "iiii"},       {"ŞşÞþ", "ssss"},     {"ĞğÐð", "gggg"},
        {"Üü", "uu"},             {"Öö", "oo"},           {"Çç", "cc"},         {"ÝýABC", "iiabc"},
        {"Fren Balatası", "fren balatasi"},                {"", ""},             {"12-AB_%", "12-ab_%"},
    };
    for (const auto& k : cases) {
        Query q(c, "SELECT af_EngChange(:T, '') AS F, af_EngChange(:T) AS G");
        q.setParam("T", QString::fromUtf8(k.in));
        q.open();
        EXPECT_EQ(q.field("F").asString(), QString::fromUtf8(k.out)) << k.in;
        EXPECT_EQ(q.field("G").asString(), QString::fromUtf8(k.out)) << k.in;
    }
    // NULL must stay NULL and not turn into an empty text, or a missing name would match a search
    // for "%".
    EXPECT_TRUE(c.scalar("SELECT af_EngChange(NULL,'')").isNull());
    // Substituted letters written in statement text fold the same way.
    EXPECT_EQ(c.scalar(QString::fromUtf8("SELECT af_EngChange('þÞÝýÐð','')")).toString(), "ssiigg");
}

TEST_F(QueryTest, TsqlPiecesRunOnTheEmbeddedEngine) {
    // The three customers carry a PLASIYER_KODU of P1, an empty text and NULL. ISNULL(...,'') <>
    // '' drops the last two, so the first case counts one group.
    addCustomer("C100", "Bir", "P1");
    addCustomer("C200", "İki", "");
    addCustomer("C300", "Üç");
    // SUBSTRING counts from position 1, so a start of 0 uses up one character of the length:
    // PATINDEX gives 5 and four characters, "C100", remain. DATEDIFF counts boundaries crossed and
    // not time elapsed: two minutes across midnight make 1 day, one second across a full minute
    // makes 1 minute. The nested DATEADD and DATEDIFF cut a time to midnight only if both take 0
    // as the same base date. Adding a month to 31 January stops at the last day of February.
    const struct {
        const char* sql;
        QVariant expected;
    } cases[] = {
        {"SELECT COUNT(*) FROM (SELECT PLASIYER_KODU FROM TB_CARISABIT WHERE ISNULL(PLASIYER_KODU,'') <> '' "
         "GROUP BY (PLASIYER_KODU) ORDER BY (PLASIYER_KODU))",
         1},
        {"SELECT COUNT(*) FROM TB_CARISABIT WITH(NOLOCK) WHERE CARI_KOD <> 'C100'", 2},
        {"SELECT COUNT(*) FROM TB_CARISABIT WITH (NOLOCK)", 3},
        {"SELECT dbo.TB_CARISABIT.CARI_KOD FROM dbo.TB_CARISABIT WHERE CARI_KOD='C200'", "C200"},
        {"SELECT TOP 1 CARI_KOD FROM TB_CARISABIT ORDER BY CARI_KOD DESC", "C300"},
        {"SELECT CARI_ISIM FROM TB_CARISABIT WHERE CARI_ISIM = N'Üç'", QString::fromUtf8("Üç")},
        {"SELECT CAST((CASE WHEN ISNULL(PLASIYER_KODU,'') = '' THEN 0 ELSE 1 END) AS BIT) FROM TB_CARISABIT "
         "WHERE CARI_KOD = 'C100'",
         1},
        {"SELECT SUBSTRING('C100.t2.v2.51.0.2',0,PATINDEX ('%.t%','C100.t2.v2.51.0.2'))", "C100"},
        {"SELECT PATINDEX('%b_d%', 'abcd')", 2},
        {"SELECT PATINDEX('xyz', 'abcd')", 0},
        {"SELECT DATEADD(dd, 0, DATEDIFF(dd, 0, '2026-12-20 15:45:10'))", "2026-12-20 00:00:00"},
        {"SELECT DATEADD(mm, 1, '2026-01-31')", "2026-02-28 00:00:00"},
        {"SELECT DATEADD(hh, -2, '2026-12-20 01:00:00')", "2026-12-19 23:00:00"},
        {"SELECT DATEDIFF(day, '2026-12-31 23:59:00', '2027-01-01 00:01:00')", 1},
        {"SELECT DATEDIFF(month, '2026-01-31', '2026-03-01')", 2},
        {"SELECT DATEDIFF(yy, '2026-12-31', '2027-01-01')", 1},
        {"SELECT DATEDIFF(mi, '2026-12-20 10:59:59', '2026-12-20 11:00:00')", 1},
        {"SELECT DATEPART(dw, '2026-12-20')", 1},  // a Sunday
        {"SELECT YEAR('2026-12-20') * 100 + MONTH('2026-12-20')", 202612},
        {"SELECT LEN('abc  ')", 3},
        {"SELECT CHARINDEX('c', 'abcabc', 4)", 6},
        {"SELECT 'a' || 'b'", "ab"},
    };
    for (const auto& k : cases) {
        Query q(c, k.sql);
        q.open();
        ASSERT_EQ(q.recordCount(), 1) << k.sql;
        // Read by position, since most of these expressions have no column name, and compared as
        // text so that the number 1 and a returned integer of another width are equal.
        EXPECT_EQ(q.dataSet().value(0, 0).toString(), k.expected.toString()) << k.sql;
    }
    // GETDATE is the local time now.
    const QDateTime now = db::toDateTime(c.scalar("SELECT GETDATE()"));
    // The five seconds allow for a slow run; a result in UTC would fail wherever the local zone
    // differs from it.
    EXPECT_LE(qAbs(now.secsTo(QDateTime::currentDateTime())), 5);
    // Literal texts are never rewritten.
    EXPECT_EQ(c.scalar("SELECT 'dbo.x WITH(NOLOCK) ISNULL(' AS T").toString(), "dbo.x WITH(NOLOCK) ISNULL(");
}

TEST(Dialect, ServerDialectYieldsTheServersTextAndSqliteItsOwn) {
    db::SqlServerDialect ms;
    db::SqliteDialect lite;
    EXPECT_EQ(ms.isNull("PLASIYER_KODU", "''"), "ISNULL(PLASIYER_KODU,'')");
    EXPECT_EQ(lite.isNull("PLASIYER_KODU", "''"), "IFNULL(PLASIYER_KODU,'')");
    EXPECT_EQ(ms.tableNoLock("TBLSTHAR"), "TBLSTHAR WITH(NOLOCK)");
    EXPECT_EQ(lite.tableNoLock("TBLSTHAR"), "TBLSTHAR");
    // The lock hint brings its own leading space, so it can be appended straight to a table name,
    // and it is empty for SQLite.
    EXPECT_EQ("SELECT K FROM tb_robot" + ms.updateLock() + " WHERE", "SELECT K FROM tb_robot WITH (UPDLOCK, HOLDLOCK) WHERE");
    EXPECT_EQ("SELECT K FROM tb_robot" + lite.updateLock() + " WHERE", "SELECT K FROM tb_robot WHERE");
    EXPECT_EQ(ms.function("af_YaslandirmaToplami"), "dbo.af_YaslandirmaToplami");
    EXPECT_EQ(lite.function("af_YaslandirmaToplami"), "af_YaslandirmaToplami");
    EXPECT_EQ(ms.concat({"CARI_KOD", "CARI_ISIM"}), "CARI_KOD + CARI_ISIM");
    EXPECT_EQ(lite.concat({"CARI_KOD", "CARI_ISIM"}), "CARI_KOD || CARI_ISIM");
    // The two engines limit rows at opposite ends of a statement. A caller writes both top() and
    // limit(), and the dialect leaves the one it does not use empty.
    EXPECT_EQ("SELECT " + ms.top(5) + "X FROM T" + ms.limit(5), "SELECT TOP 5 X FROM T");
    EXPECT_EQ("SELECT " + lite.top(5) + "X FROM T" + lite.limit(5), "SELECT X FROM T LIMIT 5");
    const QString online = ms.onlineCustomerCodes();
    // The pieces are compared to the letter, including the space after PATINDEX, and :DBFILTER
    // must stay in the text as a parameter to be bound.
    for (const char* piece : {"master.sys.dm_exec_connections", "master.sys.sysprocesses", "on (spid = session_id)",
                              "SUBSTRING(program_name,0,PATINDEX ('%.t%',program_name))", "DB_NAME(dbid)=:DBFILTER",
                              "dbid>0", "LIKE '%.t%'"})
        EXPECT_TRUE(online.contains(piece)) << piece;
}

TEST_F(QueryTest, StatementTextIsRewrittenOnlyOutsideLiteralsAndCommentsAndParametersAreFound) {
    // TOP 10 moves to the end as LIMIT 10 but must land before the semicolon, or it would fall
    // outside the statement. simplified() evens out the spaces left where pieces were removed.
    EXPECT_EQ(db::sqltext::tsqlToSqlite("SELECT TOP 10 A FROM dbo.T WITH(NOLOCK) WHERE B='dbo.x'; -- dbo.y\n")
                  .simplified(),
              "SELECT A FROM T WHERE B='dbo.x' LIMIT 10; -- dbo.y");
    EXPECT_EQ(db::sqltext::tsqlToSqlite("SELECT TOP (3) A FROM T").simplified(), "SELECT A FROM T LIMIT 3");
    // A name in a literal or a comment is no parameter, nor is the b after a double colon. :a
    // repeats :A in another case and is listed once.
    EXPECT_EQ(db::sqltext::parameterNames("SELECT ':NO', :A, :a, x::b, :B -- :C\n/* :D */"),
              QStringList({"A", "B"}));
}

// A rewritten piece between two literals must not join them into one: what
// was two tokens stays two, so invalid SQL stays invalid.
TEST_F(QueryTest, RewritingKeepsTheLiteralsAroundARemovedPieceApart) {
    // Counts string tokens; two literals that had run together would be counted as one.
    const auto literals = [](const QString& sql) {
        int n = 0;
        for (const db::sqltext::Token& k : db::sqltext::tokenize(sql)) n += k.kind == db::sqltext::Token::String;
        return n;
    };
    // In SQL a doubled quote inside a literal stands for one quote. If the N in 'x'N'y' were
    // simply dropped, the rest would read 'x''y', a single valid literal, and a faulty statement
    // would suddenly run.
    const struct {
        const char* sql;
        int literals;
    } durumlar[] = {
        {"SELECT 1 WHERE 'x'N'y' = 'x'", 3},
        {"SELECT 1 WHERE 'a'WITH(NOLOCK)'b' = 'a'", 3},
        {"SELECT DATEPART(day'x')", 2},  // the quoted date part and 'x'
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.sql);
        EXPECT_EQ(literals(db::sqltext::tsqlToSqlite(QString::fromLatin1(d.sql))), d.literals);
        // Keeping the tokens apart is not enough by itself; the engine must also still reject the
        // statement.
        EXPECT_THROW(c.scalar(QString::fromLatin1(d.sql)), DbError);
    }
    // Ordinary rewrites keep their text.
    EXPECT_EQ(db::sqltext::tsqlToSqlite("SELECT N'a', ISNULL(x,0) FROM dbo.T WITH(NOLOCK)").simplified(),
              "SELECT 'a', IFNULL(x,0) FROM T");
}

// A bound text reaches the engine whole: nothing is cut at a NUL inside it.
TEST_F(QueryTest, BoundTextWithANulInsidePassesWhole) {
    QString t = QStringLiteral("a");
    t += QChar(0);
    t += QStringLiteral("b");
    EXPECT_EQ(c.scalar("SELECT :X", {{"X", t}}).toString(), t);
    c.execute("INSERT INTO tb_not (metin) VALUES (:M)", {{"M", t}});
    EXPECT_EQ(c.scalar("SELECT metin FROM tb_not").toString(), t);
    // If the text were cut at the NUL it would have been stored as "a" and this search would find
    // it.
    EXPECT_EQ(c.scalar("SELECT count(*) FROM tb_not WHERE metin = :M", {{"M", "a"}}).toInt(), 0);
    EXPECT_EQ(c.scalar("SELECT count(*) FROM tb_not WHERE metin = :M", {{"M", t}}).toInt(), 1);
}

TEST_F(QueryTest, AppliedFunctionsReadTheirTables) {
    addCustomer("C1", "Bir");
    addCustomer("C2", "İki");
    const QDate today = QDate::currentDate();
    // Dates are set relative to today, so the days overdue stay the same whenever the test runs.
    auto move = [&](const QString& kod, int tarihGun, int vadeGun, double borc) {
        c.execute("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BORC) VALUES (:K, :T, :V, :B)",
                  {{"K", kod}, {"T", today.addDays(tarihGun)}, {"V", today.addDays(vadeGun)}, {"B", borc}});
    };
    move("C1", -100, -70, 300);  // overdue by 70 days
    move("C1", -40, -10, 200);   // overdue by 10 days
    move("C1", -5, 25, 100);     // not due yet
    // The expected sums equal the balance less the debts that are not overdue by more than VADE
    // days, and never fall below zero. With 450 and 5 days only the 100 not yet due comes off,
    // leaving 350. With 250 and 30 days, 100 + 200 come off and nothing is left.
    const struct {
        double bakiye;
        int vade;
        double expected;
    } cases[] = {{600, 30, 300}, {250, 30, 0}, {450, 5, 350}, {600, 5, 500}, {600, 80, 0}, {-50, 30, 0}};
    for (const auto& k : cases) {
        Query q(c, "SELECT dbo.af_YaslandirmaToplami(:KOD, :BAKIYE, :VADE, 720) AS GECIKME");
        q.setParam("KOD", "C1").setParam("BAKIYE", k.bakiye).setParam("VADE", k.vade);
        q.open();
        EXPECT_DOUBLE_EQ(q.field("GECIKME").asFloat(), k.expected) << k.bakiye << " " << k.vade;
    }
    c.execute("INSERT INTO TB_EBELGE (BELGE_NO, CARI_KOD, TIP, UUID) VALUES ('F1', 'C1', 'EFATURA', 'u-1')");
    // The document must match on both number and customer: changing either one alone gives 0. Only
    // a value above zero is promised for a match.
    EXPECT_GT(c.scalar("SELECT dbo.af_EBelge('F1', 'C1')").toInt(), 0);
    EXPECT_EQ(c.scalar("SELECT dbo.af_EBelge('F1', 'C2')").toInt(), 0);
    EXPECT_EQ(c.scalar("SELECT dbo.af_EBelge('F2', 'C1')").toInt(), 0);
}

TEST_F(QueryTest, ValuesOfEveryKindRoundTrip) {
    Query q(c, "SELECT :I AS I, :R AS R, :B AS B, :D AS D, :DT AS DT, :BL AS BL, :N AS N");
    q.setParam("I", 42).setParam("R", 2.5).setParam("B", true).setParam("D", QDate(2026, 12, 20));
    // The length is passed explicitly because the bytes begin with a zero, at which a plain C
    // string would end.
    q.setParam("DT", QDateTime(QDate(2026, 12, 20), QTime(9, 5, 7))).setParam("BL", QByteArray("\x00\x01", 2));
    q.setParam("N", QVariant());
    q.open();
    EXPECT_EQ(q.field("I").asInteger(), 42);
    EXPECT_DOUBLE_EQ(q.field("R").asFloat(), 2.5);
    EXPECT_TRUE(q.field("B").asBoolean());
    // A date is bound as a date and time at midnight, the same form a QDateTime takes, so the two
    // compare correctly as text.
    EXPECT_EQ(q.field("D").asString(), "2026-12-20 00:00:00");
    EXPECT_EQ(q.field("D").asDate(), QDate(2026, 12, 20));
    EXPECT_EQ(q.field("DT").asDateTime(), QDateTime(QDate(2026, 12, 20), QTime(9, 5, 7)));
    EXPECT_EQ(q.field("BL").asBytes(), QByteArray("\x00\x01", 2));
    EXPECT_TRUE(q.field("N").isNull());
    EXPECT_EQ(q.field("N").asString(), "");
}

// A column's texts repeat, change by one letter or in length, turn into a
// number or NULL and back, and pass the length up to which a repeated text
// shares the row before's string: every row reads its own value.
TEST_F(QueryTest, RepeatedAndChangingTextsOfAColumnReadRowByRow) {
    const QString uzun = QStringLiteral("İ").repeated(12) + QStringLiteral("x");  // 25 bytes
    // The empty text stands on both sides of NULL, and 7 beside "7", because these are the changes
    // most easily lost if a row took over its neighbour's value. uzun.left(12) is a 24-byte
    // beginning of uzun.
    const QVariantList degerler = {"1VAR", "1VAR", "1VAQ", "1VA", "", "", QVariant(), "", 7, "7", "7",
                                   2.5, "2.5", "ğüşiöç", "ğüşiöç", uzun, uzun, uzun.left(12), uzun};
    // Column d has no declared type, so SQLite keeps each value in the storage class it was bound
    // with; a TEXT column would turn 7 into "7".
    c.execute("CREATE TEMP TABLE t_metin (sira INTEGER PRIMARY KEY, d)");
    for (int i = 0; i < degerler.size(); ++i)
        c.execute("INSERT INTO t_metin (sira, d) VALUES (:S, :D)", {{"S", i}, {"D", degerler[i]}});
    // Joining with '' turns numbers into text and leaves NULL as NULL, so the second column
    // follows the same values as text only.
    Query q(c, "SELECT d, d || '' AS metin FROM t_metin ORDER BY sira");
    q.open();
    ASSERT_EQ(q.recordCount(), degerler.size());
    for (int i = 0; i < degerler.size(); ++i, q.next()) {
        const QVariant& beklenen = degerler[i];
        const QVariant okunan = q.value("d");
        EXPECT_EQ(okunan.isNull(), beklenen.isNull()) << i;
        // Only text or not text is compared, as an integer may come back in a wider type. A NULL
        // must not come back typed as a string.
        EXPECT_EQ(okunan.typeId() == QMetaType::QString, beklenen.typeId() == QMetaType::QString) << i;
        EXPECT_EQ(okunan.toString(), beklenen.toString()) << i;
        EXPECT_EQ(q.value("metin").toString(), beklenen.isNull() ? QString() : beklenen.toString()) << i;
    }
}

TEST_F(QueryTest, ExecuteReportsAffectedRowsAndTheCommandTimeOutStopsLongStatements) {
    addCustomer("C1", "a");
    addCustomer("C2", "b");
    Query u(c, "UPDATE TB_CARISABIT SET BAKIYE = BAKIYE + 1");
    EXPECT_EQ(u.execute(), 2);
    Query ins(c, "INSERT INTO tb_not (cari_kod, metin) VALUES ('C1', 'x')");
    ins.execute();
    EXPECT_EQ(ins.lastInsertId().toLongLong(), 1);

    // The recursion has no end condition, so only the timeout can stop this statement.
    Query slow(c, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT COUNT(*) FROM n");
    slow.setTimeout(1);
    try {
        slow.open();
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains("zaman aşımı")) << e.message().toStdString();
    }
    // Stopping a statement must leave the connection usable for the next one.
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM TB_CARISABIT").toInt(), 2);
}

TEST_F(QueryTest, OnlyRowsChangedByTheTextItselfCount) {
    addCustomer("C1", "a");
    addCustomer("C2", "b");
    addCustomer("C3", "c");
    // The cases run in order on one connection, and the order matters: SQLite keeps its last
    // change count through statements such as CREATE TABLE, so each 0 after a counted update shows
    // that the old number is not reported again. t_sayim must also exist before it is dropped.
    const struct {
        const char* sql;
        qint64 affected;
    } cases[] = {
        {"UPDATE TB_CARISABIT SET BAKIYE = 1", 3},
        // Statements that change no rows do not repeat the previous count.
        {"CREATE TEMP TABLE t_sayim (x INTEGER)", 0},
        {"UPDATE TB_CARISABIT SET BAKIYE = 2 WHERE CARI_KOD = 'C1'", 1},
        {"DROP TABLE t_sayim", 0},
        {"UPDATE TB_CARISABIT SET BAKIYE = 3; CREATE TEMP TABLE t_iki (x INTEGER); DROP TABLE t_iki", 3},
        {"UPDATE TB_CARISABIT SET BAKIYE = 4 WHERE CARI_KOD = 'YOK'", 0},
    };
    for (const auto& k : cases) {
        Query q(c, QString::fromUtf8(k.sql));
        EXPECT_EQ(q.execute(), k.affected) << k.sql;
    }
    // The inserted row's id belongs to the insert only.
    Query ins(c, "INSERT INTO tb_not (cari_kod, metin) VALUES ('C1', 'x')");
    ins.execute();
    const QVariant id = ins.lastInsertId();
    EXPECT_TRUE(id.isValid());
    // SQLite remembers the last inserted row id for the whole connection, so it is still there
    // after each of these. None of them inserts a row, the second because C1 already exists, so
    // the query must report no id.
    for (const char* sql : {"UPDATE tb_not SET metin = 'y'", "INSERT OR IGNORE INTO TB_CARISABIT (CARI_KOD) VALUES ('C1')",
                            "CREATE TEMP TABLE t_id (x INTEGER)"}) {
        Query q(c, QString::fromUtf8(sql));
        q.execute();
        EXPECT_FALSE(q.lastInsertId().isValid()) << sql;
    }
    ins.execute();
    EXPECT_EQ(ins.lastInsertId().toLongLong(), id.toLongLong() + 1);
    // A row whose key happens to equal the previous insert's (another table) is still this insert's.
    c.execute("CREATE TEMP TABLE t_a (id INTEGER PRIMARY KEY, x INTEGER)");
    c.execute("CREATE TEMP TABLE t_b (id INTEGER PRIMARY KEY, x INTEGER)");
    // Both tables are new, so both inserts get id 1. Noticing an insert by a change in the
    // connection's last id would miss the second.
    for (const char* t : {"t_a", "t_b"}) {
        Query q(c, QStringLiteral("INSERT INTO %1 (x) VALUES (7)").arg(QLatin1String(t)));
        q.execute();
        EXPECT_EQ(q.lastInsertId(), QVariant(qlonglong(1))) << t;
    }
    // A procedure's count is the rows its statements changed.
    c.registerProcedure("-- ap_Sayim(@K text)\n"
                        "CREATE TEMP TABLE IF NOT EXISTS t_p (x INTEGER);\n"
                        "UPDATE TB_CARISABIT SET BAKIYE = 5 WHERE CARI_KOD <> :K;\n"
                        "DROP TABLE t_p;\n");
    Query p(c, "EXEC ap_Sayim 'C1'");
    // Of three customers all but C1 are updated; creating and dropping t_p adds nothing to the
    // count.
    EXPECT_EQ(p.execute(), 2);
}

TEST_F(QueryTest, RowsCanBeHandedOverAsADataSet) {
    addCustomer("C1", "a");
    addCustomer("C2", "b");
    Query q(c, "SELECT * FROM VW_CARI ORDER BY CARI_KOD");
    // An empty line added to the statement must leave it valid.
    q.addLine("");
    q.open();
    // The rows pass to the DataSet and the query is no longer active afterwards. The new set
    // already stands on its first row, since the value below is read without calling first().
    db::DataSet d = q.takeDataSet();
    EXPECT_FALSE(q.isActive());
    EXPECT_EQ(d.recordCount(), 2);
    EXPECT_EQ(d.value("cari_kod").toString(), "C1");
}
