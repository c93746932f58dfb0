// The ageing reads on a demo database of 200 000 products (2 000 customers,
// five representatives): the ageing page of the demo customer, the regional
// list of the demo representative and of sales support (every region), and
// the overdue check run after login.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "finance/VadeKontrol.h"
#include "finance/YaslandirmaIslemleri.h"
#include "tools/siparis-kurulum/DemoUretici.h"

namespace {

// The database file lives in the temporary directory d, which is removed with this object. The
// connections are locals of the benchmark functions, so they are closed before the static Veri
// goes.
struct Veri {
    QTemporaryDir d;
    QString dosya;
    Veri() {
        dosya = QDir(d.path()).filePath(QStringLiteral("yaslandirma.db"));
        db::createDatabase(dosya);
        demo::DemoAyar a;
        a.urun = 200000;
        demo::demoVerisiYaz(dosya, a);
    }
    // The code serves twice: C0001 gives the connection name dbC0001 and the program name
    // C0001.t1.v1. The name is set before open, as the connection is opened with it.
    std::unique_ptr<db::Connection> baglan(const QString& kod) {
        auto c = std::make_unique<db::Connection>(QStringLiteral("db") + kod);
        db::ConnectionInfo i;
        i.file = dosya;
        i.applicationName = kod + QStringLiteral(".t1.v1");
        c->open(i);
        return c;
    }
};

// The database is generated on the first call, which each benchmark makes before its timed loop.
// The static keeps it for later calls, as the library may run a benchmark function several times.
Veri& veri() {
    static Veri v;
    return v;
}

void BM_YaslandirmaSayfasi(benchmark::State& state) {
    auto c = veri().baglan(QStringLiteral("C0001"));
    for (auto _ : state) {
        const auto y = yaslandirma::yaslandirmaOku(*c, QStringLiteral("C0001"), true);
        benchmark::DoNotOptimize(y.satirlar.recordCount());
    }
}
BENCHMARK(BM_YaslandirmaSayfasi)->Unit(benchmark::kMillisecond);

void BM_VadeKontrol(benchmark::State& state) {
    auto c = veri().baglan(QStringLiteral("C0001"));
    for (auto _ : state) benchmark::DoNotOptimize(VadeKontrolSorgu(*c, QStringLiteral("C0001"), 30, 1000).tutar);
}
BENCHMARK(BM_VadeKontrol)->Unit(benchmark::kMillisecond);

void BM_BolgeYaslandirma(benchmark::State& state) {
    // Arg(0) connects as PLS01 and asks for the list of P01; Arg(1) connects as DESTEK and passes
    // an empty code. Login and code have to change together.
    const bool destek = state.range(0) == 1;
    auto c = veri().baglan(destek ? QStringLiteral("DESTEK") : QStringLiteral("PLS01"));
    int satir = 0;
    for (auto _ : state) {
        satir = yaslandirma::bolgeYaslandirmaListesi(*c, destek ? QString() : QStringLiteral("P01")).recordCount();
        benchmark::DoNotOptimize(satir);
    }
    // The row count tells the two arguments apart by size of list as well as by time.
    state.counters["satir"] = satir;
}
BENCHMARK(BM_BolgeYaslandirma)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
