// The program's resident memory on the million-product database: the basket
// page with a basket of 200 lines, a series of heavy searches (the hardest
// filter combinations and common words), and the customer's account
// statement, all on the program's connection. Reports the resident size and
// its high-water mark (VmRSS, VmHWM of /proc/self/status) after each step and
// the connection's page cache setting.
//
// SIPARIS_BENCH_PRAGMA: a setting to compare, e.g. "PRAGMA cache_size=-65536".
#include "KatalogBenchVeri.h"
#include <QApplication>

#include <benchmark/benchmark.h>

#include "catalogue/arama/AramaIslem.h"
#include "core/DataListeModul.h"
#include "core/config/TProperties.h"
#include "core/db/StoredProc.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/Grid.h"
#include "orders/sepet/TtabSepet.h"

#include <QFile>
#include <cstdio>

namespace {

constexpr int kSatir = 200;
const QString kCari = QStringLiteral("C0002");

// One line of /proc/self/status in megabytes.
double durumMb(const char* alan) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& satir : f.readAll().split('\n'))
        if (satir.startsWith(alan)) return satir.mid(static_cast<int>(qstrlen(alan))).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

void yaz(const char* adim) {
    std::printf("%-34s VmRSS %7.1f MB   VmHWM %7.1f MB\n", adim, durumMb("VmRSS:"), durumMb("VmHWM:"));
}

void BM_BellekSenaryosu(benchmark::State& state) {
    for (auto _ : state) {
        yaz("start");
        TDataListeModul modul;
        modul.dbSirket.open(katalogbench::bilgi(katalogbench::dosya()));
        db::Connection& c = modul.dbSirket;
        katalogbench::pragma(c);
        std::printf("page cache per connection: cache_size=%s\n",
                    c.scalar(QStringLiteral("PRAGMA cache_size")).toString().toUtf8().constData());
        // The basket of 200 lines spread over the catalogue.
        c.execute(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = :c"), {{"c", kCari}});
        c.execute(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                                 "terminal_no, kayit_id) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 4999 "
                                 "FROM n LIMIT %1) SELECT :c, s.STOK_KODU, 1 + s.STOK_ID % 7, 'H', '', 2, :c "
                                 "FROM n CROSS JOIN tb_stoksabit s ON s.STOK_ID = n.i")
                      .arg(kSatir),
                  {{"c", kCari}});
        yaz("connection open");
        TProperties properties;
        TProgramUser user;
        PropertiesKur(&properties);
        ProgramUserKur(&user);
        user.CariKodu = kCari;
        user.TerninalNo = 2;
        OturumAcik = true;
        {
            TtabSepet sayfa;
            sayfa.resize(1200, 600);
            sayfa.actSepetOpenExecute();
            if (sayfa.grid()->kayitSayisi() != kSatir) state.SkipWithError("the basket did not load");
            yaz("basket page open (200 lines)");
            // Heavy searches: common words with filters, several words, filters alone.
            db::DataSet sonListe;
            const struct {
                const char *metin, *aracMarka, *aracModel, *durum;
            } aramalar[] = {{"FİLTRE", "SEFİRA", "NOVA", "S6"}, {"FREN", "MARTEN", "BORA", ""},
                            {"FREN SEFİRA KUZGUN", "", "", ""},  {"DİZEL", "", "", "S6"},
                            {"DİZEL KUZGUN RAVENA", "", "", ""}, {"", "SEFİRA", "NOVA", "S7"},
                            {"A", "", "", ""},                   {"fren balatası", "", "", ""}};
            for (const auto& a : aramalar) {
                arama::AramaKriterleri k;
                k.metin = QString::fromUtf8(a.metin);
                k.aracMarka = QString::fromUtf8(a.aracMarka);
                k.aracModel = QString::fromUtf8(a.aracModel);
                k.stokDurum = QString::fromUtf8(a.durum);
                k.cariKod = kCari;
                sonListe = arama::urunListesi(c, k);
            }
            yaz("after the heavy searches");
            // A read of the whole catalogue fills the page cache up to its limit.
            c.scalar(QStringLiteral("SELECT count(*) FROM tb_stoksabit WHERE STOK_ADI LIKE '%ZZ%'"));
            yaz("after a whole-catalogue read");
            // The customer's account statement.
            db::StoredProc ekstre(c, QStringLiteral("ap_CariHareket"));
            ekstre.addParam(QStringLiteral("@CARIKOD"), db::StoredProc::Direction::Input, QStringLiteral("C0001"));
            ekstre.addParam(QStringLiteral("@TBORC"), db::StoredProc::Direction::Output, 0.0);
            ekstre.addParam(QStringLiteral("@TALACAK"), db::StoredProc::Direction::Output, 0.0);
            ekstre.open();
            yaz("statement open");
            state.counters["ekstre_satir"] = ekstre.recordCount();
            state.counters["liste_satir"] = sonListe.recordCount();
            state.counters["VmRSS_MB"] = durumMb("VmRSS:");
            state.counters["VmHWM_MB"] = durumMb("VmHWM:");
        }
        ProgramUserKur(nullptr);
        PropertiesKur(nullptr);
    }
}
BENCHMARK(BM_BellekSenaryosu)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The cached database is generated (or brought up to date) before the measure starts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    { auto c = katalogbench::ac(); }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
