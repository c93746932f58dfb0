// The quick search of the product list on a million products: ap_Liste for a
// customer (search index, then prices for the listed rows) against a plain
// LIKE scan of the product table, in the same run. Prints both and the ratio.
#include "KatalogBenchVeri.h"

#include <benchmark/benchmark.h>

#include "catalogue/arama/AramaIslem.h"
#include "core/db/Query.h"

#include <QCoreApplication>
#include <QMap>

namespace {

db::Connection& baglanti() {
    static std::unique_ptr<db::Connection> c = katalogbench::ac();
    return *c;
}

const QString kParcaKod = QStringLiteral("60001");            // part of a product code
const QString kIkiKelime = QStringLiteral("fren balatası");   // a two-word name

// The search as the page runs it: criteria through the search operations.
int listele(const QString& metin) {
    arama::AramaKriterleri k;
    k.metin = metin;
    k.cariKod = QString::fromLatin1(katalogbench::kCari);
    return arama::urunListesi(baglanti(), k).recordCount();
}

// Every product whose code, manufacturer code or name holds all the words.
int tara(const QStringList& kelimeler) {
    QStringList kosul;
    for (int i = 0; i < kelimeler.size(); ++i)
        kosul << QStringLiteral("(STOK_KODU LIKE :K%1 OR URETICI_KODU LIKE :K%1 OR STOK_ADI LIKE :K%1)").arg(i);
    db::Query q(baglanti(), QStringLiteral("SELECT STOK_ID, STOK_KODU, STOK_ADI FROM tb_stoksabit WHERE ") +
                                kosul.join(QStringLiteral(" AND ")));
    for (int i = 0; i < kelimeler.size(); ++i)
        q.setParam(QStringLiteral("K%1").arg(i), QLatin1Char('%') + kelimeler[i] + QLatin1Char('%'));
    q.setTimeout(0);
    q.open();
    return q.recordCount();
}

// Times one search and keeps how many rows it found.
template <class Ara>
void aramaOlc(benchmark::State& state, Ara ara) {
    int n = 0;
    for (auto _ : state) n = ara();
    state.counters["satir"] = n;
}

void BM_ApListe_ParcaKod(benchmark::State& state) {
    aramaOlc(state, [] { return listele(kParcaKod); });
}
BENCHMARK(BM_ApListe_ParcaKod)->Unit(benchmark::kMillisecond);

void BM_Tarama_ParcaKod(benchmark::State& state) {
    aramaOlc(state, [] { return tara({kParcaKod}); });
}
BENCHMARK(BM_Tarama_ParcaKod)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ApListe_IkiKelime(benchmark::State& state) {
    aramaOlc(state, [] { return listele(kIkiKelime); });
}
BENCHMARK(BM_ApListe_IkiKelime)->Unit(benchmark::kMillisecond);

void BM_Tarama_IkiKelime(benchmark::State& state) {
    // The plain scan cannot fold the Turkish letters: it is given them as stored.
    aramaOlc(state, [] { return tara({QStringLiteral("FREN"), QStringLiteral("BALATASI")}); });
}
BENCHMARK(BM_Tarama_IkiKelime)->Unit(benchmark::kMillisecond)->Iterations(5);

// Records each benchmark's time per iteration so that the ratios can be printed.
class OranRaporu : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) sure_[QString::fromStdString(r.benchmark_name())] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void oranlar() const {
        for (const char* ad : {"ParcaKod", "IkiKelime"}) {
            const double liste = deger(QStringLiteral("BM_ApListe_%1").arg(QLatin1String(ad)));
            const double tarama = deger(QStringLiteral("BM_Tarama_%1").arg(QLatin1String(ad)));
            if (liste > 0 && tarama > 0)
                std::printf("%-10s ap_Liste %8.2f ms   full LIKE scan %8.2f ms   ratio %6.1fx\n", ad, liste, tarama,
                            tarama / liste);
        }
    }

private:
    double deger(const QString& onEk) const {
        for (auto it = sure_.constBegin(); it != sure_.constEnd(); ++it)
            if (it.key().startsWith(onEk)) return it.value();
        return 0;
    }
    QMap<QString, double> sure_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    baglanti();  // generate or open the database before timing
    std::printf("ap_Liste '%s': %d rows; '%s': %d rows\n", kParcaKod.toUtf8().constData(), listele(kParcaKod),
                kIkiKelime.toUtf8().constData(), listele(kIkiKelime));
    OranRaporu rapor;
    benchmark::RunSpecifiedBenchmarks(&rapor);
    rapor.oranlar();
    benchmark::Shutdown();
    return 0;
}
