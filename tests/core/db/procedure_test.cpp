/*
 * Runs procedures that are kept as SQL text with a comment header, from parsing the text to
 * calling it. A connection is given the text through registerProcedure; a Query holding a call, or
 * a StoredProc, then matches arguments to the header's parameters, converts them and runs the
 * body, where @ata rows fill variables and one statement supplies the result. A call is all or
 * nothing: a failure takes back its own writes and those of a procedure that called it, but not
 * what the caller's transaction did earlier. The ProcTest cases share a fixture that registers
 * four sample procedures.
 */
#include <gtest/gtest.h>

#include "DbTestSchema.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/SqlText.h"
#include "core/db/StoredProc.h"
#include "core/db/Transaction.h"
#include "support/TempDatabase.h"

using db::DbError;
using db::Query;
using db::StoredProc;

namespace {

// Adds a customer and a note, totals the customer's notes; fails on a
// negative amount after it has written.
const char* kNotEkle = R"(-- ap_NotEkle(@CARIKOD text, @METIN text,
--            @TUTAR real, OUT @TOPLAM real, OUT @ADET int)
INSERT OR IGNORE INTO TB_CARISABIT (CARI_KOD, CARI_ISIM) VALUES (:CARIKOD, :METIN);
INSERT INTO tb_not (cari_kod, metin, tutar) VALUES (:CARIKOD, :METIN, :TUTAR);
SELECT raise_error('Tutar eksi olamaz') WHERE :TUTAR < 0;
-- @ata
SELECT SUM(tutar) AS TOPLAM, COUNT(*) AS ADET FROM tb_not WHERE cari_kod = :CARIKOD;
-- @sonuc
SELECT id, metin, tutar FROM tb_not WHERE cari_kod = :CARIKOD ORDER BY id;
SELECT 'ignored' AS X;
)";

// Uses a local variable set by @ata, a temporary table and no markers for the result.
const char* kListe = R"(-- ap_Liste2(@CARIKOD text, @ENAZ real)
CREATE TEMP TABLE IF NOT EXISTS t_liste (metin TEXT, tutar REAL);
DELETE FROM t_liste;
-- @ata
SELECT :ENAZ * 2 AS SINIR;
INSERT INTO t_liste SELECT metin, tutar FROM tb_not WHERE cari_kod = :CARIKOD AND tutar >= :SINIR;
SELECT metin, tutar, :SINIR AS SINIR FROM t_liste ORDER BY tutar;
DROP TABLE t_liste;
)";

// The @ata lookup fills the output ISIM. For a code missing from the table it gives no row, and
// the result then tells whether ISIM is still NULL.
const char* kNoAta = R"(-- ap_Bos(@CARIKOD text, OUT @ISIM text)
-- @ata
SELECT CARI_ISIM AS ISIM FROM TB_CARISABIT WHERE CARI_KOD = :CARIKOD;
-- @sonuc
SELECT :ISIM AS ISIM, :ISIM IS NULL AS YOK;
)";

// Writes a customer and a note of its own before calling ap_NotEkle, so with a negative TUTAR the
// inner call fails after both levels have written.
const char* kIcIce = R"(-- ap_IcIce(@CARIKOD text, @TUTAR real)
INSERT OR IGNORE INTO TB_CARISABIT (CARI_KOD) VALUES (:CARIKOD);
INSERT INTO tb_not (cari_kod, metin, tutar) VALUES (:CARIKOD, 'dış', 1);
EXEC ap_NotEkle :CARIKOD, :CARIKOD, :TUTAR;
)";

// Members are initialised in declaration order, so t must stay above c, which refers to the
// connection obtained from t. Googletest builds a new fixture object for each test, so each one
// has its own TempDatabase and registers the procedures again.
struct ProcTest : ::testing::Test {
    TempDatabase t{dbTestSchema(), dbTestViews()};
    db::Connection& c = t.connection();
    void SetUp() override {
        for (const char* p : {kNotEkle, kListe, kNoAta, kIcIce}) c.registerProcedure(QString::fromUtf8(p));
    }
    int notes() { return c.scalar("SELECT COUNT(*) FROM tb_not").toInt(); }
};

}  // namespace

TEST(ProcedureSource, HeaderAndMarkersAreParsed) {
    const auto src = db::sqltext::parseProcedure(QString::fromUtf8(kNotEkle));
    EXPECT_EQ(src.name, "ap_NotEkle");
    ASSERT_EQ(src.params.size(), 5);
    EXPECT_EQ(src.params[2].name, "TUTAR");
    EXPECT_EQ(src.params[2].type, "real");
    EXPECT_FALSE(src.params[2].out);
    EXPECT_TRUE(src.params[3].out);
    // The six are two inserts, the raise_error select, the @ata select at index 3, the @sonuc
    // select at index 4 and the trailing select. A marker line is not a statement itself; it
    // labels the one that follows.
    ASSERT_EQ(src.statements.size(), 6);
    EXPECT_EQ(src.statements[3].marker, db::sqltext::ProcStatement::Ata);
    EXPECT_EQ(src.statements[4].marker, db::sqltext::ProcStatement::Sonuc);
    EXPECT_TRUE(src.hasSonuc);
    EXPECT_TRUE(src.writes);
    // In turn: no header, a type that is not accepted, a parameter without its @, and a header
    // with no statement after it.
    for (const char* bad : {"SELECT 1;", "-- ap_X(@A varchar)\nSELECT 1;", "-- ap_X(A text)\nSELECT 1;", "-- ap_X()\n"})
        EXPECT_THROW(db::sqltext::parseProcedure(bad), DbError) << bad;
}

// A write to a table the body created as TEMP or TEMPORARY, or one named with the temp. prefix,
// needs no write lock. The function replace() must not be taken for the REPLACE statement. Reading
// a temporary table does not excuse an insert into a real one, and a body that calls another
// procedure counts as writing although it names no table.
TEST(ProcedureSource, OnlyWritesOutsideItsOwnTemporaryTablesTakeTheWriteLock) {
    const struct {
        const char* body;
        bool writes;
    } cases[] = {
        {"CREATE TEMP TABLE IF NOT EXISTS aday (k TEXT);\nDELETE FROM aday;\nINSERT INTO aday SELECT 1;", false},
        {"CREATE TEMPORARY TABLE aday (k TEXT);\nINSERT OR REPLACE INTO aday VALUES (1);", false},
        {"INSERT INTO temp.aday VALUES (1);\nUPDATE temp.aday SET k = 2;", false},
        {"SELECT replace(:A, 'x', 'y');", false},
        {"CREATE TEMP TABLE aday (k TEXT);\nINSERT INTO tb_not SELECT k FROM aday;", true},
        {"UPDATE OR IGNORE tb_not SET metin = '';", true},
        {"DELETE FROM main.aday;", true},
        {"EXEC ap_Baska :A;", true},
    };
    for (const auto& c : cases) {
        const auto src = db::sqltext::parseProcedure(QStringLiteral("-- ap_T(@A text)\n") + QString::fromUtf8(c.body));
        EXPECT_EQ(src.writes, c.writes) << c.body;
    }
}

TEST(ProcedureLock, AReadingProcedureRunsWhileAnotherProgramHoldsTheWriteLock) {
    TempDatabase t(dbTestSchema(), dbTestViews());
    t.connection().execute("INSERT INTO TB_CARISABIT (CARI_KOD) VALUES ('C9')");
    db::ConnectionInfo info = t.info("okuyucu");
    info.connectTimeout = 1;  // a call that queued for the write lock would fail within a second
    db::Connection reader(QStringLiteral("dbOkuyucu"));
    reader.open(info);
    auto writer = t.openAnother("yazici");
    // The transaction stays open until the rollback at the end, so the lock is held for the whole
    // of the reader's call. ap_Aday writes only to its temporary table and must therefore not
    // queue for it.
    writer->beginTransaction();
    writer->execute("INSERT INTO tb_not (cari_kod, metin, tutar) VALUES ('C9', 'kilit', 1)");
    reader.registerProcedure(QStringLiteral(
        "-- ap_Aday(@CARIKOD text)\n"
        "CREATE TEMP TABLE IF NOT EXISTS aday (k TEXT);\n"
        "DELETE FROM aday;\n"
        "INSERT INTO aday SELECT metin FROM tb_not WHERE cari_kod = :CARIKOD;\n"
        "-- @sonuc\n"
        "SELECT count(*) AS ADET FROM aday;\n"));
    Query q(reader, "EXEC ap_Aday :CARIKOD");
    q.setParam("CARIKOD", "C9");
    EXPECT_NO_THROW(q.open());
    EXPECT_EQ(q.field("ADET").asInteger(), 0);  // the uncommitted row is not seen
    writer->rollback();
}

TEST_F(ProcTest, StoredProcReturnsRowsAndOutputs) {
    StoredProc sp(c, "ap_NotEkle");
    // Names match with or without the @ and in any letter case: "@metin" sets METIN, and "ADET"
    // later reads the output added as "@ADET".
    sp.setParam("@CARIKOD", "C1").setParam("@metin", "ilk").setParam("@TUTAR", 10.5);
    sp.addParam("@TOPLAM", StoredProc::Direction::Output).addParam("@ADET", StoredProc::Direction::Output);
    sp.open();
    EXPECT_EQ(sp.recordCount(), 1);
    EXPECT_EQ(sp.field("metin").asString(), "ilk");
    EXPECT_DOUBLE_EQ(sp.paramValue("@TOPLAM").toDouble(), 10.5);

    // CARIKOD keeps its value from the first call, so the second note goes to the same customer:
    // the sum becomes 10.5 + 4.5 = 15 and the count 2.
    sp.setParam("@TUTAR", 4.5).setParam("@METIN", "iki");
    sp.open();
    EXPECT_EQ(sp.recordCount(), 2);
    sp.last();
    EXPECT_EQ(sp.field("METIN").asString(), "iki");
    EXPECT_DOUBLE_EQ(sp.param("@toplam").asFloat(), 15.0);
    EXPECT_EQ(sp.param("ADET").asInt(), 2);
    // X belongs to the select after the @sonuc statement; the marked statement stays the result
    // even though another one with columns follows.
    EXPECT_FALSE(sp.hasField("X"));
}

TEST_F(ProcTest, ExecTextMapsArgumentsByPositionAndBareNamesWorkToo) {
    // In the first three texts the names KOD, M and T differ from the declared ones, so only
    // position can map them. The last gives TUTAR first, so there only the @names can. The dbo.
    // prefix, the letter case and a closing semicolon make no difference.
    for (const char* text : {"EXEC ap_NotEkle :KOD,:M,:T", "ap_NotEkle :KOD, :M, :T", "exec dbo.ap_notekle :KOD,:M,:T;",
                             "EXEC ap_NotEkle @TUTAR=:T, @CARIKOD=:KOD, @METIN=:M"}) {
        Query q(c, text);
        q.setParam("kod", "C7").setParam("M", "m").setParam("T", 1);
        q.open();
        // Every text writes to C7, so the rows pile up from round to round and only a lower bound
        // fits all of them.
        EXPECT_GE(q.recordCount(), 1) << text;
        EXPECT_GE(q.outputValue("@ADET").toInt(), 1) << text;
    }
    // One note for each of the four call texts, so no form ran its body twice.
    EXPECT_EQ(notes(), 4);
    // Literal arguments.
    Query lit(c, "EXEC ap_NotEkle 'C8', 'it''s', -0");
    // The doubled quote must arrive as a single one. The amount -0 must be read as a signed
    // number, and since it is not below zero raise_error does not fire.
    lit.open();
    EXPECT_EQ(lit.field("metin").asString(), "it's");
}

TEST_F(ProcTest, AFailingProcedureLeavesNothingAndTheConnectionStaysUsable) {
    Query q(c, "EXEC ap_NotEkle :CARIKOD,:METIN,:TUTAR");
    // With -1 both inserts have run by the time raise_error fires, so the zero counts below prove
    // a rollback and not just an early stop.
    q.setParam("CARIKOD", "C1").setParam("METIN", "x").setParam("TUTAR", -1);
    try {
        q.open();
        FAIL();
    } catch (const DbError& e) {
        // Compared whole: a text given to raise_error comes through without the procedure name and
        // line that an engine error gets in front.
        EXPECT_EQ(e.message(), "Tutar eksi olamaz");
    }
    EXPECT_EQ(notes(), 0);
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM TB_CARISABIT").toInt(), 0);
    EXPECT_FALSE(c.inTransaction());

    // Inside a caller's transaction only the call is undone.
    {
        db::Transaction tr(c);
        c.execute("INSERT INTO TB_CARISABIT (CARI_KOD) VALUES ('DIS')");
        // The failed call takes back its customer C1, but DIS, inserted earlier in the same
        // transaction, must survive. The commit then leaves exactly that one row.
        EXPECT_THROW(q.open(), DbError);
        EXPECT_TRUE(c.inTransaction());
        tr.commit();
    }
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM TB_CARISABIT").toInt(), 1);

    // A nested call's failure undoes the outer procedure as well.
    Query nested(c, "EXEC ap_IcIce 'C9', -5");
    // ap_IcIce has already added C9 and the note 'dış' when the inner call fails on -5. Both must
    // go, which leaves DIS as the only customer.
    EXPECT_THROW(nested.open(), DbError);
    EXPECT_EQ(notes(), 0);
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM TB_CARISABIT").toInt(), 1);
    // With a positive amount both notes stay, one from the outer procedure and one from
    // ap_NotEkle.
    Query ok(c, "EXEC ap_IcIce 'C9', 5");
    ok.open();
    EXPECT_EQ(notes(), 2);
}

TEST_F(ProcTest, LocalVariablesTempTablesAndTheLastStatementWithColumns) {
    for (double t : {1.0, 5.0, 9.0}) {
        Query q(c, "EXEC ap_NotEkle 'C1', 'n', :T");
        q.setParam("T", t);
        q.open();
    }
    for (int round = 0; round < 2; ++round) {  // the temp table is dropped and made again
        Query q(c, "EXEC ap_Liste2 :K, :E");
        // SINIR is not in the header; the @ata statement creates it as 2.5 * 2 = 5. Of the notes
        // 1, 5 and 9 the last two reach that limit, and the ordering puts 5 first.
        q.setParam("K", "C1").setParam("E", 2.5);
        q.open();
        // This body has no @sonuc, so the rows come from its last statement with columns; the DROP
        // TABLE after it must not displace them.
        ASSERT_EQ(q.recordCount(), 2);
        EXPECT_DOUBLE_EQ(q.field("tutar").asFloat(), 5.0);
        EXPECT_DOUBLE_EQ(q.field("SINIR").asFloat(), 5.0);
    }
    // @ata without a row leaves the variable as it was (NULL here).
    Query b(c, "EXEC ap_Bos 'YOK'");
    b.open();
    EXPECT_TRUE(b.field("YOK").asBoolean());
    EXPECT_TRUE(b.outputValue("ISIM").isNull());
}

TEST_F(ProcTest, UnknownProceduresAndWrongArgumentsGiveClearErrors) {
    // ap_NotEkle has three inputs and two outputs. A positional call may leave the outputs out or
    // give them places, hence the range 3-5 in the messages.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"EXEC ap_Yok :A", "Prosedür bulunamadı: ap_Yok"},
        {"ap_Yok :A", "Prosedür bulunamadı: ap_Yok"},
        {"EXEC ap_NotEkle :A", "ap_NotEkle prosedürü 3-5 parametre bekliyor, 1 verildi"},
        {"EXEC ap_NotEkle :A,:A,:A,:A,:A,:A", "ap_NotEkle prosedürü 3-5 parametre bekliyor, 6 verildi"},
        {"EXEC ap_NotEkle @YOK=:A", "ap_NotEkle prosedürünün @YOK adlı parametresi yok"},
        {"EXEC ap_NotEkle 'C1', 'x', 'abc'", "ap_NotEkle: @TUTAR parametresine 'abc' değeri verilemez (real bekleniyor)"},
        {"EXEC ap_NotEkle :A :B", "Prosedür çağrısı hatalı"},
    };
    for (const auto& k : cases) {
        Query q(c, k.text);
        q.setParam("A", "1");
        try {
            q.open();
            ADD_FAILURE() << k.text;
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(k.message))) << e.message().toStdString();
        }
    }
    StoredProc sp(c, "ap_NotEkle");
    // Setting an unknown name must not raise by itself; the error is expected from open.
    sp.setParam("@FAZLA", 1);
    EXPECT_THROW(sp.open(), DbError);
    EXPECT_THROW(StoredProc(c, "ap_Yok").open(), DbError);
    // The connection must still answer after all the failed calls above.
    EXPECT_EQ(c.scalar("SELECT 1").toInt(), 1);
    EXPECT_TRUE(c.hasProcedure("AP_NOTEKLE"));
    EXPECT_FALSE(c.hasProcedure("ap_Yok"));
}

// A parameter declared "= NULL" may be left out of a positional call, so one
// added at the end keeps the older calls working; the others stay required.
TEST_F(ProcTest, OptionalParametersMayBeLeftOutOfAPositionalCall) {
    c.registerProcedure("-- ap_Istege(@A text, @B int = NULL, @C text = null)\n"
                        "SELECT :A AS A, ifnull(:B, -1) AS B, :C IS NULL AS C_YOK;\n");
    // The procedure shows a missing B as -1. The named call gives C and A but not B, so a default
    // must also apply to a parameter in the middle.
    const struct {
        const char* text;
        int b;
        bool cYok;
    } cases[] = {{"EXEC ap_Istege 'x'", -1, true}, {"EXEC ap_Istege 'x', 4", 4, true},
                 {"EXEC ap_Istege 'x', 4, 'y'", 4, false}, {"EXEC ap_Istege @C='y', @A='x'", -1, false}};
    for (const auto& k : cases) {
        Query q(c, k.text);
        q.open();
        EXPECT_EQ(q.field("A").asString(), "x") << k.text;
        EXPECT_EQ(q.field("B").asInteger(), k.b) << k.text;
        EXPECT_EQ(q.field("C_YOK").asBoolean(), k.cYok) << k.text;
    }
    // Only A has no default, so the lower bound is 1; three parameters make the upper bound, and
    // four arguments are refused.
    for (const char* text : {"EXEC ap_Istege", "EXEC ap_Istege 'x', 1, 'y', 'z'"}) {
        try {
            Query(c, text).open();
            ADD_FAILURE() << text;
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains("ap_Istege prosedürü 1-3 parametre bekliyor")) << e.message().toStdString();
        }
    }
    // Only NULL is a default; anything else is a header fault.
    for (const char* bad : {"-- ap_X(@A text = 5)\nSELECT 1;", "-- ap_X(@A text =)\nSELECT 1;",
                            "-- ap_X(@A text NULL)\nSELECT 1;"})
        EXPECT_THROW(db::sqltext::parseProcedure(bad), DbError) << bad;
}

TEST_F(ProcTest, InputsAreConvertedToTheirDeclaredTypes) {
    // typeof reports the storage class the engine received, so the conversion has to happen before
    // the value is bound. D is left out of TIPLER and checked by its text.
    c.registerProcedure("-- ap_Tipler(@T text, @I int, @R real, @B bool, @D date)\n"
                        "SELECT typeof(:T) || typeof(:I) || typeof(:R) || typeof(:B) AS TIPLER, :I AS I, :B AS B, :D AS D;\n");
    // A fraction given to an int is cut toward zero: -7.9 becomes -7, where rounding down would
    // give -8. An empty text becomes zero for int and real, a decimal comma is accepted, E and H
    // become 1 and 0 as bool, and a date without a time gets midnight.
    const struct {
        QVariant t, i, r, b, d;
        const char* tipler;
        qint64 iv;
        qint64 bv;
        const char* dv;
    } cases[] = {
        {5, "12", "2,5", "E", QDate(2026, 1, 2), "textintegerrealinteger", 12, 1, "2026-01-02 00:00:00"},
        {"x", 7.9, 3, "H", "2026-01-02", "textintegerrealinteger", 7, 0, "2026-01-02 00:00:00"},
        {"x", "", "", true, QDateTime(QDate(2026, 1, 2), QTime(10, 0)), "textintegerrealinteger", 0, 1,
         "2026-01-02 10:00:00"},
        // Integers beyond a double's 53 bits keep every digit.
        {"x", qlonglong(9007199254740993LL), 1, 0, "2026-01-02", "textintegerrealinteger", 9007199254740993LL, 0,
         "2026-01-02 00:00:00"},
        {"x", -7.9, 1, 0, "2026-01-02", "textintegerrealinteger", -7, 0, "2026-01-02 00:00:00"},
    };
    for (const auto& k : cases) {
        StoredProc sp(c, "ap_Tipler");
        sp.setParam("T", k.t).setParam("I", k.i).setParam("R", k.r).setParam("B", k.b).setParam("D", k.d);
        sp.open();
        EXPECT_EQ(sp.field("TIPLER").asString(), k.tipler);
        EXPECT_EQ(sp.field("I").asInteger(), k.iv);
        EXPECT_EQ(sp.field("B").asInteger(), k.bv);
        EXPECT_EQ(sp.field("D").asString(), k.dv);
    }
    // The first four hold a text that cannot be read as the declared type. 1e30 and -1e19 are
    // proper numbers but lie outside the 64-bit integer range of about ±9.22e18, so they must be
    // refused and not wrapped or clipped.
    for (const char* bad : {"EXEC ap_Tipler 'a', 'on iki', 1, 1, NULL", "EXEC ap_Tipler 'a', 1, 'x', 1, NULL",
                            "EXEC ap_Tipler 'a', 1, 1, 'belki', NULL", "EXEC ap_Tipler 'a', 1, 1, 1, 'dün'",
                            "EXEC ap_Tipler 'a', 1e30, 1, 1, NULL", "EXEC ap_Tipler 'a', '-1e19', 1, 1, NULL"}) {
        try {
            Query(c, bad).open();
            ADD_FAILURE() << bad;
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains("değeri verilemez")) << e.message().toStdString();
        }
    }
}

TEST_F(ProcTest, AnErrorInsideTheBodyNamesTheProcedureAndLine) {
    c.registerProcedure("-- ap_Bozuk(@A int)\nSELECT 1;\nSELECT * FROM yok_tablo;\n");
    try {
        Query(c, "EXEC ap_Bozuk 1").open();
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().startsWith("ap_Bozuk (satır 3)")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("yok_tablo"));
    }
}
