// The product look-up "Stok Rehber" with a common word typed in the name, on
// the million-product database: the page read through the search index,
// against the same statement reading the whole catalogue (no index, no page)
// as it did before, in the same run.
#include "KatalogBenchVeri.h"
#include "QtBenchAna.h"

#include "catalogue/rehber/TBaseRehberForm.h"
#include "catalogue/rehber/TRehber.h"
#include "core/ui/Grid.h"

#include <QLineEdit>

#include <cstdio>

namespace {

db::Connection& baglanti() {
    static std::unique_ptr<db::Connection> c = katalogbench::ac();
    return *c;
}

// A look-up form as the program builds it for "Stok Rehber".
std::unique_ptr<TBaseRehberForm> form(bool sayfali) {
    const RehberTanimi& t = rehberTanimi(rbStok);
    auto f = std::make_unique<TBaseRehberForm>(baglanti(), nullptr);
    f->TableName = t.kaynak;
    f->ReturnField = t.donen;
    f->SortField = t.siralama;
    for (const RehberAlani& a : t.alanlar) f->TextEditCreate(a.ad, a.baslik, a.genislik);
    if (sayfali) f->urunAramasi(t.sayfa);
    f->findChild<QLineEdit*>(QStringLiteral("stok_adi"))->setText(QStringLiteral("fren"));
    return f;
}

void rehber(benchmark::State& state, bool sayfali) {
    auto f = form(sayfali);
    int satir = 0;
    for (auto _ : state) {
        f->Listele();
        satir = f->grdRehber->kayitSayisi();
    }
    state.counters["satir"] = satir;
}

void BM_StokRehber_Fren_Sayfa(benchmark::State& s) { rehber(s, true); }
void BM_StokRehber_Fren_TumKatalog(benchmark::State& s) { rehber(s, false); }
BENCHMARK(BM_StokRehber_Fren_Sayfa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StokRehber_Fren_TumKatalog)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return qtBenchAna(argc, argv, [](const BenchSureleri& t) {
        const auto a = t.find("BM_StokRehber_Fren_Sayfa"), b = t.find("BM_StokRehber_Fren_TumKatalog/iterations:1");
        if (a != t.end() && b != t.end())
            std::printf("Stok Rehber \"fren\": a page through the index %.1f ms, the whole catalogue %.0f ms (%.0fx)\n",
                        a->second, b->second, b->second / a->second);
    });
}
