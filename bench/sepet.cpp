// Reloading a basket of 200 lines through ap_Sepet (lines priced for the
// customer, the four totals) on the million-product database (or the size
// SIPARIS_BENCH_URUN gives), against a
// plain read of the same 200 basket rows without prices, in the same run.
#include "KatalogBenchVeri.h"

#include <benchmark/benchmark.h>

#include "core/db/Query.h"
#include "core/db/StoredProc.h"

#include <QCoreApplication>

namespace {

// Times ap_Sepet on a prepared basket of 200 lines against a bare select of the same rows. The
// first use of baglanti() replaces the customer's basket; main triggers this through sepetAc()
// before the benchmarks start, so the filling is not timed and the baseline finds its rows even
// when it runs alone. OranRaporu picks both times out of the results as they are reported, and
// main prints their ratio at the end.
constexpr int kSatir = 200;
// All basket rows of this customer are deleted and written anew, whoever entered them.
const QString kSepetCari = QStringLiteral("C0002");

db::Connection& baglanti() {
    static std::unique_ptr<db::Connection> c = [] {
        auto b = katalogbench::ac();
        // Rows left from an earlier run would add to the 200 new ones and fail the count in
        // sepetAc().
        b->execute(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = :c"), {{"c", kSepetCari}});
        // 200 products spread over the whole catalogue, whatever its size.
        const int adim = qMax(1, katalogbench::urunSayisi() / kSatir - 1);
        // With 1 000 000 products the step is 1000000 / 200 - 1 = 4999, so ids 1, 5000, 9999 and
        // so on match. The shorter step yields 201 candidates, and LIMIT cuts them to 200.
        const db::DataSet urunler = b->select(QStringLiteral("SELECT STOK_KODU FROM tb_stoksabit WHERE STOK_ID % %1 = 1 "
                                                             "ORDER BY STOK_ID LIMIT %2")
                                                  .arg(adim)
                                                  .arg(kSatir));
        for (int i = 0; i < urunler.recordCount(); ++i)
            b->execute(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                                      "terminal_no, kayit_id, cep_isk, OZELFIYAT, sp_onay) VALUES "
                                      "(:c, :s, :m, 'E', 'P01', 1, 'P01', :cep, :oz, :on)"),
                       {{"c", kSepetCari}, {"s", urunler.value(i, 0)},
                        {"m", 1 + i % 7}, {"cep", i % 5 == 0 ? 2.5 : 0.0}, {"oz", i % 23 == 0 ? 12.5 : 0.0},
                        {"on", i % 10 == 0 ? 0 : 1}});
        return b;
    }();
    return *c;
}

// The customer, representative and terminal passed here must equal those of the inserted rows, or
// the basket comes back short.
double sepetAc() {
    db::StoredProc p(baglanti(), QStringLiteral("ap_Sepet"));
    p.addParam(QStringLiteral("@CARIKOD"), db::StoredProc::Direction::Input, kSepetCari);
    p.addParam(QStringLiteral("@PLASIYERMI"), db::StoredProc::Direction::Input, QStringLiteral("E"));
    p.addParam(QStringLiteral("@PLASIYERKODU"), db::StoredProc::Direction::Input, QStringLiteral("P01"));
    p.addParam(QStringLiteral("@TERMINALNO"), db::StoredProc::Direction::Input, 1);
    p.addParam(QStringLiteral("@TUMU"), db::StoredProc::Direction::Input, true);
    for (const char* o : {"@BRUTTUTAR", "@SATIRISK", "@TOPLAMISK", "@KDV"})
        p.addParam(QString::fromLatin1(o), db::StoredProc::Direction::Output, 0.0);
    p.setTimeout(90);
    p.open();
    // The lines with sp_onay 0 count too. A partial basket would give a time that means nothing,
    // so it ends in an exception.
    if (p.recordCount() != kSatir) throw db::DbError(QStringLiteral("sepet eksik"));
    // The output parameters are registered with 0.0 and read only after open() has run the
    // procedure.
    return p.paramValue(QStringLiteral("@BRUTTUTAR")).toDouble();
}

void BM_ApSepet_200Satir(benchmark::State& state) {
    double brut = 0;
    for (auto _ : state) brut = sepetAc();
    state.counters["brut"] = brut;
}
BENCHMARK(BM_ApSepet_200Satir)->Unit(benchmark::kMillisecond);

void BM_FiyatsizOkuma_200Satir(benchmark::State& state) {
    for (auto _ : state) {
        db::Query q(baglanti(), QStringLiteral("SELECT * FROM tb_sepet WHERE cari_kodu = :c ORDER BY kayit_zamani, inckeyno"));
        q.setParam(QStringLiteral("c"), kSepetCari);
        q.open();
        benchmark::DoNotOptimize(q.recordCount());
    }
}
BENCHMARK(BM_FiyatsizOkuma_200Satir)->Unit(benchmark::kMillisecond);

class OranRaporu : public benchmark::ConsoleReporter {
public:
    // Names are matched by their beginning, so suffixes added by the library do no harm. Both
    // benchmarks report in milliseconds, which the ratio and the printed text rely on.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // With repetitions, the median stands for the run.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            if (r.benchmark_name().rfind("BM_ApSepet", 0) == 0) sepet_ = r.GetAdjustedRealTime();
            if (r.benchmark_name().rfind("BM_FiyatsizOkuma", 0) == 0) duz_ = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void oran() const {
        if (sepet_ > 0 && duz_ > 0)
            std::printf("ap_Sepet (200 lines) %.2f ms   plain read %.2f ms   pricing costs %.1fx the plain read\n",
                        sepet_, duz_, sepet_ / duz_);
    }

private:
    // Zero means not measured; oran() then prints nothing, for instance when a filter leaves one
    // benchmark out.
    double sepet_ = 0, duz_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::printf("basket gross total %.2f\n", sepetAc());
    OranRaporu rapor;
    benchmark::RunSpecifiedBenchmarks(&rapor);
    rapor.oran();
    benchmark::Shutdown();
    return 0;
}
