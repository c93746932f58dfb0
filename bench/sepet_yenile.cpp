// Reloading a basket of two hundred lines on the basket page (ap_Sepet with
// its totals, the grid and the total boxes) against the baseline of the
// procedure call alone, on the program's own schema and pricing views.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "QtBenchAna.h"
#include "core/DataListeModul.h"
#include "core/config/TProperties.h"
#include "core/db/Connection.h"
#include "core/db/SqliteEngine.h"
#include "core/db/StoredProc.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/Grid.h"
#include "orders/sepet/TtabSepet.h"

namespace {

// Compares reloading the basket page with calling ap_Sepet alone, on a small database made for the
// run. SepetVerisi creates it in a temporary folder, fills in one customer, 200 products and a
// basket line for each, and installs the properties and the user that the program reads globally.
// Both benchmarks reach it through veri(), which builds it on first use. The customer C100, the
// 'H' and terminal 2 must agree between the basket rows, the user and the procedure parameters.
constexpr int kSatir = 200;

struct SepetVerisi {
    // Declared first and so destroyed last: the folder goes only after the module with its open
    // connection.
    QTemporaryDir dir;
    TDataListeModul modul;
    TProperties properties;
    TProgramUser user;

    SepetVerisi() {
        const QString path = dir.filePath(QStringLiteral("sepet.db"));
        db::createDatabase(path);
        db::ConnectionInfo info;
        info.file = path;
        info.applicationName = QStringLiteral("bench");
        info.commandTimeout = 0;
        modul.dbSirket.open(info);
        db::Connection& c = modul.dbSirket;
        c.execute(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM) VALUES ('C100', 'Demir Otomotiv')"));
        // Counts from 1 to 200 and makes one product per number; number 95 becomes S95 at 10 + 95
        // % 90 = 15. The space in "i % 90" matters, since arg() would take "%90" for a
        // placeholder.
        c.execute(QStringLiteral(
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                      "INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, SATIS_FIAT1, KDV_ORANI) "
                      "SELECT 'S' || i, 'Ürün ' || i, 10 + i % 90, 20 FROM n")
                      .arg(kSatir));
        // One line per product, with quantity and discount derived from the id: STOK_ID 8 gives
        // quantity 2 and cep_isk 2.
        c.execute(QStringLiteral(
            "INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, "
            "cep_isk, kayit_id) SELECT 'C100', STOK_KODU, 1 + STOK_ID % 7, 'H', '', 2, STOK_ID % 3, 'C100' "
            "FROM tb_stoksabit"));
        PropertiesKur(&properties);
        ProgramUserKur(&user);
        user.CariKodu = QStringLiteral("C100");
        user.TerninalNo = 2;
        OturumAcik = true;
    }
    // The global pointers are cleared in the body, which runs before the members they point to are
    // destroyed.
    ~SepetVerisi() {
        ProgramUserKur(nullptr);
        PropertiesKur(nullptr);
    }
};

SepetVerisi& veri() {
    static SepetVerisi v;
    return v;
}

void BM_ApSepetYalniz(benchmark::State& state) {
    db::Connection& c = veri().modul.dbSirket;
    for (auto _ : state) {
        // Built anew in each iteration, so setting up the parameters is part of the baseline.
        db::StoredProc sp(c, QStringLiteral("ap_Sepet"));
        sp.addParam(QStringLiteral("@CARIKOD"), db::StoredProc::Direction::Input, QStringLiteral("C100"));
        sp.addParam(QStringLiteral("@PLASIYERMI"), db::StoredProc::Direction::Input, QStringLiteral("H"));
        sp.addParam(QStringLiteral("@PLASIYERKODU"), db::StoredProc::Direction::Input, QString());
        sp.addParam(QStringLiteral("@TERMINALNO"), db::StoredProc::Direction::Input, 2);
        sp.addParam(QStringLiteral("@TUMU"), db::StoredProc::Direction::Input, true);
        for (const char* o : {"@BRUTTUTAR", "@SATIRISK", "@TOPLAMISK", "@KDV"})
            sp.addParam(QLatin1String(o), db::StoredProc::Direction::Output, 0.0);
        sp.open();
        benchmark::DoNotOptimize(sp.recordCount());
    }
}
BENCHMARK(BM_ApSepetYalniz)->Unit(benchmark::kMillisecond);

void BM_SepetSayfasiYenile(benchmark::State& state) {
    // Called only for its effect: the page receives no connection or user, so the globals must be
    // in place before it is constructed.
    veri();
    // Made once outside the loop, so the timing covers reloads and not the building of the page.
    TtabSepet sayfa;
    sayfa.resize(1200, 600);
    for (auto _ : state) {
        sayfa.actSepetOpenExecute();
        benchmark::DoNotOptimize(sayfa.grid()->kayitSayisi());
    }
    // An empty or partial basket would reload quickly and look like a good result, so the
    // benchmark is marked as failed instead.
    if (sayfa.grid()->kayitSayisi() != kSatir) state.SkipWithError("the basket did not load");
}
BENCHMARK(BM_SepetSayfasiYenile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return qtBenchAna(argc, argv, [](const BenchSureleri& times) {
        const auto sayfa = times.find("BM_SepetSayfasiYenile");
        const auto taban = times.find("BM_ApSepetYalniz");
        // Printed only when both results exist and the baseline is above zero; 6 ms for the page
        // against 4 ms gives 1.50x.
        if (sayfa != times.end() && taban != times.end() && taban->second > 0)
            std::printf("basket page reload (%d lines) vs ap_Sepet alone: %.2fx\n", kSatir,
                        sayfa->second / taban->second);
    });
}
