// Writing the demo data of 20 000 products into a new embedded file: through
// the SQLite handle directly (what "demo DIR" does) and through the engine
// interface (the way "demo --motor mssql" writes onto a server), to show what
// the engine interface costs per row on the same engine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/db/Connection.h"
#include "tools/siparis-kurulum/DemoUretici.h"

namespace {

QString yeniDosya(const char* ad) {
    static QTemporaryDir d;
    static int sira = 0;
    const QString dosya = QDir(d.path()).filePath(QStringLiteral("%1_%2.db").arg(QLatin1String(ad)).arg(++sira));
    db::createDatabase(dosya);
    return dosya;
}

demo::DemoAyar ayar(benchmark::State& state) {
    demo::DemoAyar a;
    a.urun = int(state.range(0));
    return a;
}

void BM_DemoDogrudan(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const QString dosya = yeniDosya("dogrudan");
        state.ResumeTiming();
        demo::demoVerisiYaz(dosya, ayar(state));
        state.PauseTiming();
        QFile::remove(dosya);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DemoDogrudan)->Arg(20000)->Iterations(3)->Unit(benchmark::kSecond);

void BM_DemoMotorla(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const QString dosya = yeniDosya("motor");
        db::ConnectionInfo i;
        i.file = dosya;
        i.applicationName = QStringLiteral("bench-demo");
        db::Connection c;
        c.open(i);
        state.ResumeTiming();
        demo::demoVerisiYaz(c, ayar(state));
        state.PauseTiming();
        c.close();
        QFile::remove(dosya);
        QFile::remove(dosya + QStringLiteral("-wal"));
        QFile::remove(dosya + QStringLiteral("-shm"));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DemoMotorla)->Arg(20000)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
