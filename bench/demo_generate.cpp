// Generating the demo database at 20 000 and 1 000 000 products, and procedure
// calls against both sizes. Prints, after the run, each large-database figure
// as a ratio against the same figure on the small database (the baseline).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/util/Kodlama.h"
#include "tools/siparis-kurulum/DemoUretici.h"

namespace {

// Measures how generation and queries behave when the product count grows fifty-fold. Two maps tie
// the benchmarks together: dosyalar remembers the file made for each size, so that the query
// benchmarks can reuse what BM_DemoUret wrote, and ortalamalar collects seconds under a key of
// name and size. main runs the benchmarks first, then pairs the keys of the two sizes to print the
// ratios. The databases live in one static temporary folder that goes when the program ends.
QTemporaryDir& klasor() {
    static QTemporaryDir d;
    return d;
}

std::map<int, QString> dosyalar;           // products -> database file
// The part of the key after the last slash is the product count, as in VW_CARIBAKIYE/20000. main
// splits the keys there, so a new figure must keep this form to be printed.
std::map<std::string, double> ortalamalar;  // benchmark -> seconds per call

QString uret(int urun) {
    const QString dosya = QDir(klasor().path()).filePath(QStringLiteral("demo_%1_%2.db").arg(urun).arg(dosyalar.size()));
    db::createDatabase(dosya);
    demo::DemoAyar a;
    a.urun = urun;
    demo::demoVerisiYaz(dosya, a);
    return dosya;
}

// Generates the database only when none is recorded for this size, for example when a filter left
// BM_DemoUret out. The returned reference stays valid because map nodes do not move and nothing is
// erased.
const QString& veritabani(int urun) {
    auto it = dosyalar.find(urun);
    if (it == dosyalar.end()) it = dosyalar.emplace(urun, uret(urun)).first;
    return it->second;
}

void BM_DemoUret(benchmark::State& state) {
    const int urun = int(state.range(0));
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const QString dosya = uret(urun);
        const double sn = t.elapsed() / 1000.0;
        // Divided by the product count so that linear growth gives a ratio near 1: 20 s for 20000
        // products and 1000 s for 1000000 are both 0.001 s per product.
        ortalamalar[std::string("uretim (urun basina)/") + std::to_string(urun)] = sn / urun;
        state.counters["sn"] = sn;
        dosyalar[urun] = dosya;
        state.counters["MB"] = double(QFileInfo(dosya).size()) / 1e6;
    }
    state.counters["urun"] = urun;
}
BENCHMARK(BM_DemoUret)->Arg(20000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);

// One procedure call, repeated; the time per call is kept for the ratios.
template <typename F>
void cagri(benchmark::State& state, const char* ad, F&& hazirla) {
    const int urun = int(state.range(0));
    db::ConnectionInfo i;
    i.file = veritabani(urun);
    i.applicationName = QStringLiteral("bench.t1.v1");
    db::Connection c;
    c.open(i);
    QElapsedTimer t;
    qint64 ns = 0, n = 0;
    for (auto _ : state) {
        db::Query q(c);
        hazirla(q);
        // Started only after hazirla has set the text and parameters, so the kept average covers
        // open() alone, while the time the library reports also includes building the Query and
        // hazirla.
        t.start();
        q.open();
        ns += t.nsecsElapsed();
        ++n;
        benchmark::DoNotOptimize(q.recordCount());
    }
    // The library may call this function several times with growing iteration counts; each call
    // overwrites the entry, so the last one stays. 3000000 ns over 2 passes gives 0.0015 s.
    ortalamalar[std::string(ad) + "/" + std::to_string(urun)] = double(ns) / double(n) / 1e9;
}

void BM_LoginKontrol(benchmark::State& state) {
    const demo::DemoGiris g = demo::musteriGirisi();
    cagri(state, "ap_LoginKontrol", [&](db::Query& q) {
        q.setSql(QStringLiteral("EXEC ap_LoginKontrol :GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER"));
        q.setParam(QStringLiteral("GIRISKODU"), g.kod);
        q.setParam(QStringLiteral("PASS"), SifreOzeti(g.sifre));
        q.setParam(QStringLiteral("TERMINALNO"), g.terminal);
        q.setParam(QStringLiteral("ISPLASIYER"), false);
    });
}
BENCHMARK(BM_LoginKontrol)->Arg(20000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_CariYetkiGetir(benchmark::State& state) {
    cagri(state, "ap_CariYetkiGetir", [](db::Query& q) {
        q.setSql(QStringLiteral("EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO"));
        q.setParam(QStringLiteral("CARIKOD"), demo::musteriGirisi().kod);
        q.setParam(QStringLiteral("TERMINALNO"), 1);
    });
}
BENCHMARK(BM_CariYetkiGetir)->Arg(20000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// The quick search over the product list view, by text (the search index) and by code.
void BM_ListeHizliArama(benchmark::State& state) {
    cagri(state, "VW_LISTE hizli arama", [](db::Query& q) {
        // LIMIT 200 caps the rows at both sizes, so the larger catalogue cannot raise the time
        // merely by returning more of them.
        q.setSql(QStringLiteral("SELECT l.STOK_KODU, l.STOK_ADI, l.LISTE_FIAT, l.STOK_DURUM, l.STOK_DURUM1, l.MUADIL, l.IMG,"
                                " l.KAMPANYA FROM TB_STOKARAMA f JOIN VW_LISTE l ON l.STOK_ID = f.rowid"
                                " WHERE TB_STOKARAMA MATCH :M LIMIT 200"));
        q.setParam(QStringLiteral("M"), QStringLiteral("\"FREN BAL\" AND \"TARSA\""));
    });
}
BENCHMARK(BM_ListeHizliArama)->Arg(20000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_CariBakiye(benchmark::State& state) {
    cagri(state, "VW_CARIBAKIYE", [](db::Query& q) {
        q.setSql(QStringLiteral("SELECT CARI_KOD, CARI_ISIM, KOSUL_KODU, BAKIYE FROM VW_CARIBAKIYE WHERE 1=1"
                                " AND PLASIYER_KODU = 'P01' ORDER BY CARI_KOD"));
    });
}
BENCHMARK(BM_CariBakiye)->Arg(20000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Ratios against the small database measured in this run.
    std::printf("\nOran (1 000 000 ürün / 20 000 ürün):\n");
    for (const auto& [ad, sn] : ortalamalar) {
        const auto bolu = ad.rfind('/');
        if (bolu == std::string::npos || ad.substr(bolu + 1) != "1000000") continue;
        const auto taban = ortalamalar.find(ad.substr(0, bolu) + "/20000");
        // A filter may have left out the small size, and a generation timed in whole milliseconds
        // can come out as 0; neither leaves a base to divide by.
        if (taban == ortalamalar.end() || taban->second <= 0) continue;
        std::printf("  %-28s %12.6f s / %12.6f s = %.2f\n", ad.substr(0, bolu).c_str(), sn, taban->second, sn / taban->second);
    }
    return 0;
}
