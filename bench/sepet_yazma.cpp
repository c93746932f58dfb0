// The cost of a durable commit: one add-to-basket write (sepeteYaz, its own
// commit) on a database file in the current folder, with the engine's
// synchronous=FULL (the WAL synced at every commit) against NORMAL (synced at
// checkpoints only), in the same run. Run it from a folder on the disk whose
// cost is wanted (the build folder by default), not on a RAM disk.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "core/db/Connection.h"
#include "core/login/TProgramUser.h"
#include "core/urun/TStokBilgi.h"

namespace {

void sepetYazma(benchmark::State& state, const char* synchronous) {
    QTemporaryDir klasor(QDir::current().filePath(QStringLiteral("sepet-yazma-XXXXXX")));
    const QString dosya = klasor.filePath(QStringLiteral("siparis.db"));
    db::createDatabase(dosya);
    db::ConnectionInfo bilgi;
    bilgi.file = dosya;
    bilgi.applicationName = QStringLiteral("C100.t1.vbench");
    db::Connection c(QStringLiteral("dbSirket"));
    c.open(bilgi);
    c.execute(QStringLiteral("PRAGMA synchronous=") + QLatin1String(synchronous));
    TProgramUser kullanici;
    kullanici.CariKodu = QStringLiteral("C100");
    kullanici.KullaniciKodu = QStringLiteral("C100");
    kullanici.TerninalNo = 1;
    ProgramUserKur(&kullanici);
    int i = 0;
    for (auto _ : state) {
        SepetSatiri s;
        s.cariKodu = QStringLiteral("C100");
        s.stokKodu = QStringLiteral("U%1").arg(i % 200);
        s.miktar = ++i;
        sepeteYaz(c, s, true);
    }
    ProgramUserKur(nullptr);
    c.close();
}

void BM_SepetYazma_Full(benchmark::State& state) { sepetYazma(state, "FULL"); }
void BM_SepetYazma_Normal(benchmark::State& state) { sepetYazma(state, "NORMAL"); }
BENCHMARK(BM_SepetYazma_Full)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_SepetYazma_Normal)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
