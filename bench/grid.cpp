// The grid over 50 000 rows: opening (model reset and the first screen
// painted), a re-sort and the footer sums, against a baseline that copies
// every cell into a QStandardItemModel, as a per-cell model would.
#include <benchmark/benchmark.h>

#include <QStandardItemModel>
#include <QTableView>
#include <cstdio>

#include "QtBenchAna.h"
#include "core/ui/Grid.h"
#include "core/util/SayiBicimi.h"

namespace {

// Measures a 50 000 row grid in three ways, all on the one data set that rows() builds: opening
// it, filling a standard item model with the same cells, and re-sorting by a number or a text
// column. kolonlar() gives the grid benchmarks the same columns, footer total and size. The field
// order in rows(), the column order in kolonlar() and the numeric indices in the baseline and the
// sorts must stay in step. main prints the ratio of baseline to grid opening.
constexpr int kRows = 50000;

const db::DataSet& rows() {
    static const db::DataSet d = [] {
        QList<QVariantList> r;
        r.reserve(kRows);
        // The values are computed, so each run sees the same data. 7 and 50 000 share no factor,
        // so i * 7 % kRows gives every row its own number out of order: row 7143 gets 1. Row 30
        // gets the price 37.5 and the date 2026-01-03.
        for (int i = 0; i < kRows; ++i)
            r.append({QStringLiteral("ST-%1").arg(i), QStringLiteral("Ürün açıklaması %1").arg(i * 7 % kRows),
                      (i % 997) * 1.25, double(i % 50), QStringLiteral("2026-01-%1").arg(1 + i % 28, 2, 10, QChar(u'0')),
                      QString::fromLatin1(i % 3 ? "1VAR" : "5YOK")});
        return db::DataSet({"stok_kodu", "stok_adi", "fiyat", "miktar", "tarih", "stok_durum"}, r);
    }();
    return d;
}

void kolonlar(ui::Grid& g) {
    g.sutunEkle(ui::GridSutun::metin("k", "Stok Kodu", "stok_kodu", 90));
    g.sutunEkle(ui::GridSutun::metin("a", "Stok Adı", "stok_adi", 200));
    g.sutunEkle(ui::GridSutun::sayi("f", "Fiyat", "fiyat", ",0.00;-,0.00", 80));
    g.sutunEkle(ui::GridSutun::sayi("m", "Miktar", "miktar", ",0.;-,0.", 60));
    ui::GridSutun t = ui::GridSutun::metin("t", "Tarih", "tarih", 80);
    // metin() makes a text column; the kind is changed before sutunEkle() hands it to the grid.
    t.tur = ui::SutunTuru::Tarih;
    g.sutunEkle(t);
    ui::GridSutun d = ui::GridSutun::metin("d", "Durum", "stok_durum", 50);
    d.tur = ui::SutunTuru::DurumResmi;
    g.sutunEkle(d);
    g.altToplamEkle("fiyat", "", ui::kToplam, "#,###.##");
    g.resize(900, 600);
}

void BM_GridOpen(benchmark::State& state) {
    ui::Grid g(QStringLiteral("grdBenchView"));
    kolonlar(g);
    g.show();
    for (auto _ : state) {
        g.setVeri(rows());
        // grab() renders the viewport at once, so the painting falls inside the iteration and does
        // not wait for the event loop.
        benchmark::DoNotOptimize(g.view()->viewport()->grab());
    }
}
BENCHMARK(BM_GridOpen)->Unit(benchmark::kMillisecond);

void BM_BaselinePerCellCopy(benchmark::State& state) {
    QTableView v;
    v.resize(900, 600);
    v.show();
    const db::DataSet& d = rows();
    for (auto _ : state) {
        // Sized up front, so no rows are added while filling. The model owns its 300 000 items (50
        // 000 rows by 6 columns) and frees them at the end of each iteration, inside the measured
        // time.
        QStandardItemModel m(kRows, 6);
        for (int r = 0; r < kRows; ++r) {
            const QVariantList& row = d.row(r);
            m.setItem(r, 0, new QStandardItem(row[0].toString()));
            m.setItem(r, 1, new QStandardItem(row[1].toString()));
            // The number formats are those of kolonlar(), so both sides show prices and quantities
            // by the same pattern.
            m.setItem(r, 2, new QStandardItem(sayiBicimle(row[2].toDouble(), QStringLiteral(",0.00;-,0.00"))));
            m.setItem(r, 3, new QStandardItem(sayiBicimle(row[3].toDouble(), QStringLiteral(",0.;-,0."))));
            m.setItem(r, 4, new QStandardItem(tarihBicimle(row[4])));
            m.setItem(r, 5, new QStandardItem(row[5].toString()));
        }
        v.setModel(&m);
        benchmark::DoNotOptimize(v.viewport()->grab());
        // The view outlives the model and does not own it, so it lets go before the model is
        // destroyed.
        v.setModel(nullptr);
    }
}
BENCHMARK(BM_BaselinePerCellCopy)->Unit(benchmark::kMillisecond);

// Re-sorts on one column, up and down in turn.
void siralamaOlc(benchmark::State& state, int sutun) {
    ui::Grid g(QStringLiteral("grdBenchView"));
    kolonlar(g);
    // Loaded before the loop, so only the sorting is timed.
    g.setVeri(rows());
    bool asc = true;
    for (auto _ : state) {
        g.model()->sort(sutun, asc ? Qt::AscendingOrder : Qt::DescendingOrder);
        // Turning the direction keeps the next sort from meeting rows already in the wanted order.
        asc = !asc;
    }
}

void BM_GridSortByNumber(benchmark::State& state) { siralamaOlc(state, 2); }
BENCHMARK(BM_GridSortByNumber)->Unit(benchmark::kMillisecond);

void BM_GridSortByText(benchmark::State& state) { siralamaOlc(state, 1); }
BENCHMARK(BM_GridSortByText)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return qtBenchAna(argc, argv, [](const BenchSureleri& times) {
        const auto open = times.find("BM_GridOpen");
        const auto base = times.find("BM_BaselinePerCellCopy");
        // The check above zero guards the division; 400 ms against 20 ms prints 20.0x.
        if (open != times.end() && base != times.end() && open->second > 0)
            std::printf("grid open vs per-cell copy: %.1fx faster\n", base->second / open->second);
    });
}
