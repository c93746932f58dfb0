// The opportunity products ("FIRSAT ÜRÜNLERİNİ GETİR": group code "E") on a
// million products: the list procedure with the group code alone and with
// other criteria, against a scan of the catalogue for the group (the
// products of the group are read through their own index, so the list
// should not follow the catalogue's size). Prints the rows and, with --plan,
// the plan of the group's step.
#include "KatalogBenchVeri.h"

#include <benchmark/benchmark.h>

#include "catalogue/arama/AramaIslem.h"

#include <QCoreApplication>

#include <cstring>

namespace {

db::Connection& baglanti() {
    static std::unique_ptr<db::Connection> c = katalogbench::ac();
    return *c;
}

struct Durum {
    const char* ad;
    const char* metin = "";
    const char* marka = "";
    const char* stokDurum = "";
};

const Durum kDurumlar[] = {
    {"GrupYalniz"},
    {"GrupMetin", "FREN"},
    {"GrupTedarikci", "", "EKİNOKS"},
    {"GrupDurum", "", "", "S1"},
};

arama::AramaKriterleri kriter(const Durum& d) {
    arama::AramaKriterleri k;
    k.metin = QString::fromUtf8(d.metin);
    k.marka = QString::fromUtf8(d.marka);
    k.stokDurum = QString::fromUtf8(d.stokDurum);
    k.grupKodu = QStringLiteral("E");
    k.cariKod = QString::fromLatin1(katalogbench::kCari);
    return k;
}

void BM_Firsat(benchmark::State& state, const Durum* d) {
    int n = 0;
    for (auto _ : state) n = arama::urunListesi(baglanti(), kriter(*d)).recordCount();
    state.counters["satir"] = n;
}

// Every product read for its group code, no index.
void BM_GrupTarama(benchmark::State& state) {
    int n = 0;
    for (auto _ : state)
        n = baglanti().scalar(QStringLiteral("SELECT count(*) FROM tb_stoksabit WHERE +GRUP_KODU = 'E'")).toInt();
    state.counters["grup"] = n;
}

void plan() {
    const db::DataSet p = baglanti().select(QStringLiteral(
        "EXPLAIN QUERY PLAN SELECT s.STOK_ID FROM tb_stoksabit s INDEXED BY ix_stoksabit_grup"
        " WHERE s.GRUP_KODU = 'E' AND s.GRUP_KODU <> '' LIMIT 100"));
    for (int i = 0; i < p.recordCount(); ++i) std::printf("plan: %s\n", p.value(i, QStringLiteral("detail")).toString().toUtf8().constData());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--plan") == 0) {
            plan();
            return 0;
        }
    for (const Durum& d : kDurumlar)
        benchmark::RegisterBenchmark((std::string("BM_Firsat/") + d.ad).c_str(), BM_Firsat, &d)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_GrupTarama", BM_GrupTarama)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
