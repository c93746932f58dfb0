// Resolving a quick-order list of 500 lines (codes typed as people type
// them: exact, lower case, without separators, manufacturer codes, unknown
// codes) for one customer in one procedure call, on the million-product
// database; against the same lines resolved one call per line, in the same run.
#include "KatalogBenchVeri.h"

#include <benchmark/benchmark.h>

#include "core/login/TProgramUser.h"
#include "orders/hizlisiparis/HizliSiparisIslem.h"

#include <QCoreApplication>

namespace {

// Compares resolving a whole quick-order list in one cozumle() call with one call per line.
// liste() takes products from the catalogue, rewrites their codes in five ways and passes the text
// through metniOku(), so both benchmarks start from the same parsed lines. Each fetches the list
// before its loop, which keeps that work out of the timing. The connection and the list are static
// and are made on first use.
constexpr int kSatir = 500;

db::Connection& baglanti() {
    static std::unique_ptr<db::Connection> c = katalogbench::ac();
    return *c;
}

QList<hizlisiparis::ListeSatiri> liste() {
    static const QList<hizlisiparis::ListeSatiri> l = [] {
        const int urun = baglanti().scalar(QStringLiteral("SELECT max(STOK_ID) FROM tb_stoksabit")).toInt();
        // Spreads the choice over the catalogue: with a highest id of 1 000 000 the step is 2000,
        // giving ids 7, 2007, 4007 and so on. The lower bound of 1 avoids a modulo by zero.
        const int adim = std::max(1, urun / kSatir);
        const db::DataSet d = baglanti().select(
            QStringLiteral("SELECT STOK_KODU, URETICI_KODU FROM tb_stoksabit WHERE STOK_ID % %1 = 7 ORDER BY STOK_ID LIMIT %2")
                .arg(adim)
                .arg(kSatir));
        QStringList satirlar;
        for (int i = 0; i < d.recordCount(); ++i) {
            const QString kod = d.value(i, 0).toString(), uretici = d.value(i, 1).toString();
            QString yazilan;
            switch (i % 5) {
            case 0: yazilan = kod; break;
            case 1: yazilan = kod.toLower(); break;
            case 2: yazilan = QString(kod).remove(QLatin1Char('.')).remove(QLatin1Char('-')); break;
            case 3: yazilan = uretici.isEmpty() ? kod : QString(uretici).remove(QLatin1Char(' ')); break;
            default: yazilan = QStringLiteral("YOK-%1").arg(i); break;
            }
            satirlar << yazilan + QStringLiteral("\t%1").arg(1 + i % 4);
        }
        return hizlisiparis::metniOku(satirlar.join(QLatin1Char('\n'))).satirlar;
    }();
    return l;
}

// Counts lines with at least one candidate; a line with several still counts once.
int bulunan(const QList<hizlisiparis::Satir>& r) {
    int n = 0;
    for (const auto& s : r) n += s.adaylar.isEmpty() ? 0 : 1;
    return n;
}

void BM_HizliSiparis_500Satir_TekCagri(benchmark::State& state) {
    const auto l = liste();
    int n = 0;
    for (auto _ : state) n = bulunan(hizlisiparis::cozumle(baglanti(), QString::fromLatin1(katalogbench::kCari), l, {}));
    state.counters["satir"] = static_cast<double>(l.size());
    state.counters["bulunan"] = n;
}
BENCHMARK(BM_HizliSiparis_500Satir_TekCagri)->Unit(benchmark::kMillisecond);

void BM_HizliSiparis_500Satir_SatirBasinaCagri(benchmark::State& state) {
    const auto l = liste();
    int n = 0;
    for (auto _ : state) {
        // Reset in each pass, so the counter holds the lines found in one pass and can be compared
        // with the single-call benchmark.
        n = 0;
        for (const auto& s : l)
            n += bulunan(hizlisiparis::cozumle(baglanti(), QString::fromLatin1(katalogbench::kCari), {s}, {}));
    }
    state.counters["bulunan"] = n;
}
// The count is fixed at three passes; with 500 lines that is already 1500 calls.
BENCHMARK(BM_HizliSiparis_500Satir_SatirBasinaCagri)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The demo customer at his own workstation.
    ProgramUser().CariKodu = QString::fromLatin1(katalogbench::kCari);
    ProgramUser().Plasiyermi = QStringLiteral("H");
    benchmark::Initialize(&argc, argv);
    // The first benchmark opens the connection, so the user fields above are set by then.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
