// What the procedure runner costs over a plain prepared statement, on a
// table of a million rows: the same SELECT run directly through sqlite3, as a
// Query, as "EXEC name :A" and as a StoredProc with an output parameter.
#include <benchmark/benchmark.h>

#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/db/StoredProc.h"

#include <sqlite3.h>

#include <QTemporaryDir>
#include <memory>

namespace {

// Times one indexed group lookup by four routes, and a full scan through an SQL function, on a
// temporary database that the first call of bench() builds. Two connections stay open on that
// file: the db::Connection that carries the registered procedures, and a bare sqlite3 handle for
// the baseline. The lookups share the text in kSelect and walk the groups in the same order, so
// their times can be compared.
constexpr int kRows = 1000000;
constexpr int kGroups = 20000;  // about 50 rows per group

// ORDER BY id needs no sort: id is the rowid, and the entries of ix_bench_grp with the same grp
// are already in rowid order.
const char* kSelect = "SELECT id, ad, tutar FROM t_bench WHERE grp = :GRP ORDER BY id";

// dir is declared first and so destroyed last: the destructor body closes the raw handle, then c
// goes, and only then is the folder with the file removed.
struct BenchDb {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<db::Connection> c;
    sqlite3* raw = nullptr;

    BenchDb() {
        path = dir.filePath(QStringLiteral("bench.db"));
        // Row i goes to group i % 20000, so group 1 holds ids 1, 20001 and so on up to 980001, 50
        // rows. The index is built once, after the insert.
        db::createDatabase(path, QStringLiteral(
            "CREATE TABLE t_bench (id INTEGER PRIMARY KEY, grp INTEGER NOT NULL, ad TEXT, tutar REAL);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO t_bench SELECT i, i % %2, 'Ürün ' || i, (i % 997) * 1.5 FROM n;"
            "CREATE INDEX ix_bench_grp ON t_bench (grp);").arg(kRows).arg(kGroups));
        c = std::make_unique<db::Connection>(QStringLiteral("dbSirket"));
        db::ConnectionInfo info;
        info.file = path;
        info.applicationName = QStringLiteral("bench");
        info.commandTimeout = 0;
        c->open(info);
        c->registerProcedure(QStringLiteral("-- ap_BenchListe(@GRP int)\n-- @sonuc\n") + QLatin1String(kSelect) + ";\n");
        c->registerProcedure(QStringLiteral(
            "-- ap_BenchToplam(@GRP int, OUT @ADET int, OUT @TOPLAM real)\n"
            "-- @ata\nSELECT COUNT(*) AS ADET, SUM(tutar) AS TOPLAM FROM t_bench WHERE grp = :GRP;\n"
            "-- @sonuc\n") + QLatin1String(kSelect) + ";\n");
        // SQLITE_OPEN_READWRITE without the create flag opens only an existing file, so this must
        // come after createDatabase.
        sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~BenchDb() { sqlite3_close_v2(raw); }
};

BenchDb& bench() {
    static BenchDb b;
    return b;
}

void BM_RawSqlite(benchmark::State& state) {
    sqlite3* db = bench().raw;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, kSelect, -1, &s, nullptr);
    int g = 0;
    for (auto _ : state) {
        sqlite3_bind_int(s, 1, g++ % kGroups);
        int rows = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(s, 1));
            ++rows;
        }
        // A stepped statement must be reset before it is bound again; without this the next
        // sqlite3_bind_int would fail and the group would not change.
        sqlite3_reset(s);
        benchmark::DoNotOptimize(rows);
    }
    sqlite3_finalize(s);
}
BENCHMARK(BM_RawSqlite);

// One query text run through db::Query, a group at a time.
void sorguOlc(benchmark::State& state, const QString& sql) {
    db::Connection& c = *bench().c;
    int g = 0;
    for (auto _ : state) {
        db::Query q(c, sql);
        q.setParam(QStringLiteral("GRP"), g++ % kGroups);
        q.open();
        benchmark::DoNotOptimize(q.recordCount());
    }
}

void BM_PlainQuery(benchmark::State& state) { sorguOlc(state, QLatin1String(kSelect)); }
BENCHMARK(BM_PlainQuery);

void BM_ExecProcedure(benchmark::State& state) { sorguOlc(state, QStringLiteral("EXEC ap_BenchListe :GRP")); }
BENCHMARK(BM_ExecProcedure);

void BM_StoredProcWithOutputs(benchmark::State& state) {
    db::Connection& c = *bench().c;
    int g = 0;
    for (auto _ : state) {
        db::StoredProc sp(c, QStringLiteral("ap_BenchToplam"));
        sp.setParam(QStringLiteral("@GRP"), g++ % kGroups);
        sp.addParam(QStringLiteral("@ADET"), db::StoredProc::Direction::Output);
        sp.open();
        benchmark::DoNotOptimize(sp.paramValue(QStringLiteral("@ADET")));
    }
}
BENCHMARK(BM_StoredProcWithOutputs);

// The contains-search of the lookups over the whole table.
void BM_EngChangeScan(benchmark::State& state) {
    db::Connection& c = *bench().c;
    for (auto _ : state) {
        // The column is wrapped in a function and the pattern begins with %, so no index can
        // narrow the search and the function runs for each of the million rows.
        db::Query q(c, QStringLiteral("SELECT COUNT(*) FROM t_bench WHERE af_EngChange(ad,'') LIKE af_EngChange(:P,'')"));
        q.setParam(QStringLiteral("P"), QStringLiteral("%ürün 12345%"));
        q.open();
        benchmark::DoNotOptimize(q.dataSet().value(0, 0));
    }
}
BENCHMARK(BM_EngChangeScan)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
