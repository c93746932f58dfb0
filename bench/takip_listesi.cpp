// The watch list's reads on the million-product demo database: the
// representatives' control list of 200 customers with ten watched products
// each, one customer's list and the arrival check. The entries are written
// inside a transaction that is rolled back at the end, so the shared
// database file is left as it was.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "KatalogBenchVeri.h"
#include "catalogue/takip/TakipListesiIslem.h"

namespace {

// Each customer gets its own block of product ids starting at 4000 times its number, so customer
// 200 needs STOK_ID 800000 to 800009. A larger count needs products with ids that high.
constexpr int kCari = 200;
constexpr int kUrunBasina = 10;

// The entries exist only inside the open transaction of c, so the benchmarks have to read through
// this connection; another one would not see them. hazirlik is used only during construction and
// is closed again there.
struct TakipBench {
    std::unique_ptr<db::Connection> hazirlik;
    std::unique_ptr<db::Connection> c;
    QString plasiyer;
    QString cari;

    TakipBench() {
        hazirlik = katalogbench::ac();  // makes the file when it is missing
        const QString dosya = hazirlik->info().file;
        hazirlik.reset();
        db::ConnectionInfo info = katalogbench::bilgi(dosya);
        // The representative whose customers are listed: the login code heads the program name.
        auto tek = std::make_unique<db::Connection>(QStringLiteral("dbSirket"));
        tek->open(info);
        // Takes the representative with the most customers, so that the LIMIT of the insert below
        // has the best chance of being filled.
        plasiyer = tek->scalar(QStringLiteral("SELECT PLASIYER_KODU FROM tb_carisabit WHERE PLASIYER_KODU <> '' "
                                              "GROUP BY PLASIYER_KODU ORDER BY count(*) DESC LIMIT 1"))
                       .toString();
        const QString giris =
            tek->scalar(QStringLiteral("SELECT plasiyer_giris_kodu FROM tb_plasiyer WHERE PLASIYER_KODU = :p"),
                        {{QStringLiteral("p"), plasiyer}})
                .toString();
        tek.reset();
        // The name has to be in info before open, and it needs a login code that can only be read
        // from the database. That is why tek is opened first, asked and closed, and c opened
        // afterwards.
        info.applicationName = giris + QStringLiteral(".t1.vbench");
        c = std::make_unique<db::Connection>(QStringLiteral("dbSirket"));
        c->open(info);
        // Begun before the insert, since geriAl can only take back what was written after this
        // point.
        c->beginTransaction();
        // Customer 1 gets STOK_ID 4000 to 4009, customer 2 gets 8000 to 8009. The quantity runs
        // from 1 to 7: 4000 % 7 is 3, so product 4000 is watched with 4. An id missing from
        // tb_stoksabit gives no entry, so the total can be below 2000; the line printed below
        // shows the real count.
        c->execute(QStringLiteral(
                       "INSERT INTO tb_stoktakiplistesi (CARI_KODU, STOK_KODU, MIKTAR) "
                       "SELECT k.CARI_KOD, s.STOK_KODU, 1 + (s.STOK_ID % 7) "
                       "  FROM (SELECT CARI_KOD, row_number() OVER (ORDER BY CARI_KOD) AS n FROM tb_carisabit "
                       "         WHERE PLASIYER_KODU = :p ORDER BY CARI_KOD LIMIT %1) k "
                       "  JOIN tb_stoksabit s ON s.STOK_ID BETWEEN k.n * 4000 AND k.n * 4000 + %2")
                       .arg(kCari)
                       .arg(kUrunBasina - 1),
                   {{QStringLiteral("p"), plasiyer}});
        // The highest key belongs to an entry written last, so the single-customer benchmarks get
        // a customer that has entries.
        cari = c->scalar(QStringLiteral("SELECT CARI_KODU FROM tb_stoktakiplistesi ORDER BY INCKEYNO DESC LIMIT 1"))
                   .toString();
        std::fprintf(stderr, "representative %s: %d watch entries, customer %s\n", qPrintable(plasiyer),
                     c->scalar(QStringLiteral("SELECT count(*) FROM tb_stoktakiplistesi")).toInt(), qPrintable(cari));
    }
    // Rolls back before the connection is dropped. A second call finds c null and does nothing.
    void geriAl() {
        if (c && c->inTransaction()) c->rollback();
        c.reset();
    }
};

// Filled in main before the benchmarks run; bench() dereferences it without a check.
std::unique_ptr<TakipBench> tb;
TakipBench& bench() { return *tb; }

void BM_TakipListesiTum(benchmark::State& state) {
    TakipBench& b = bench();
    int satir = 0;
    for (auto _ : state) satir = takiplistesi::tumu(*b.c, b.plasiyer).recordCount();
    // Rows of the last iteration, reported beside the time so that a fast run over an empty list
    // can be told from a real one.
    state.counters["satir"] = satir;
}
BENCHMARK(BM_TakipListesiTum)->Unit(benchmark::kMillisecond);

void BM_TakipListesi(benchmark::State& state) {
    TakipBench& b = bench();
    int satir = 0;
    for (auto _ : state) satir = takiplistesi::liste(*b.c, b.cari).recordCount();
    state.counters["satir"] = satir;
}
BENCHMARK(BM_TakipListesi)->Unit(benchmark::kMillisecond);

void BM_TakipListesiGelen(benchmark::State& state) {
    TakipBench& b = bench();
    int satir = 0;
    for (auto _ : state) satir = takiplistesi::gelenler(*b.c, b.cari).recordCount();
    state.counters["satir"] = satir;
}
BENCHMARK(BM_TakipListesiGelen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The setup runs here, outside the timed loops, and once for the three benchmarks.
    tb = std::make_unique<TakipBench>();
    benchmark::RunSpecifiedBenchmarks();
    tb->geriAl();
    tb.reset();
    benchmark::Shutdown();
    return 0;
}
