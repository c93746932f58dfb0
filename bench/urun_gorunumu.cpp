// The product-level view (vw_katalog_urun, read by VW_LISTE and the pricing
// views) over 100 000 of a million products, against the same rows with the
// running campaign found campaign-first (every running campaign probed for
// each product), in the same run; and the ERP order lines joined to VW_LISTE
// by product code, as the order-closing lists read them.
#include "KatalogBenchVeri.h"

#include <benchmark/benchmark.h>

#include "core/db/Query.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

db::Connection& baglanti() {
    static std::unique_ptr<db::Connection> c = [] {
        auto k = katalogbench::ac();
        // The same view with the campaign found campaign-first.
        QString sql = k->scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'vw_katalog_urun'")).toString();
        const qsizetype bas = sql.indexOf(QStringLiteral("(SELECT max(g.KAMPANYA_ID)"));
        const qsizetype son = sql.indexOf(QStringLiteral("LEFT JOIN TB_KAMPANYADETAY kd"));
        if (bas < 0 || son < bas) throw db::DbError(QStringLiteral("vw_katalog_urun: kampanya araması bulunamadı"));
        sql.replace(bas, son - bas,
                    QStringLiteral("(SELECT max(g.KAMPANYA_ID) FROM vw_katalog_kampanya g WHERE g.STOK_KODU = s.STOK_KODU)\n  "));
        sql.replace(QStringLiteral("CREATE VIEW vw_katalog_urun"), QStringLiteral("CREATE TEMP VIEW bench_urun_kampanya_once"));
        k->execute(QStringLiteral("DROP VIEW IF EXISTS temp.bench_urun_kampanya_once"));
        k->execute(sql);
        return k;
    }();
    return *c;
}

double oku(const QString& sql) {
    db::Query q(baglanti(), sql);
    q.open();
    q.first();
    return q.field(QStringLiteral("T")).asFloat();
}

void urunler(benchmark::State& state, const char* gorunum) {
    const QString sql = QStringLiteral("SELECT total(KAMPANYA) + total(LISTE_FIAT) + total(MUADIL) + total(KMP_ORAN) AS T"
                                       " FROM %1 WHERE STOK_ID <= 100000").arg(QLatin1String(gorunum));
    for (auto _ : state) benchmark::DoNotOptimize(oku(sql));
}

void BM_UrunGorunumu(benchmark::State& state) { urunler(state, "vw_katalog_urun"); }
BENCHMARK(BM_UrunGorunumu)->Unit(benchmark::kMillisecond);

void BM_UrunGorunumu_KampanyaOnce(benchmark::State& state) { urunler(state, "temp.bench_urun_kampanya_once"); }
BENCHMARK(BM_UrunGorunumu_KampanyaOnce)->Unit(benchmark::kMillisecond);

void BM_AcikSiparisSatirlari(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(oku(QStringLiteral(
            "SELECT total(l.STOK_BAKIYE) AS T FROM TBLSIPATRA t, VW_LISTE l"
            " WHERE t.STOK_KODU = l.STOK_KODU AND t.STHAR_HTUR = 'H' AND t.STHAR_GCKOD = 'C'")));
}
BENCHMARK(BM_AcikSiparisSatirlari)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        baglanti();
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
