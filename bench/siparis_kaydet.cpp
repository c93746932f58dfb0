// Placing an order of 200 marked basket lines through ap_SiparisKaydetDepo
// (lines priced by the basket's views, totals by the order-total rule, the
// lines taken out of the basket, all in one write transaction) on the
// million-product database, against a plain insert of the same 200 lines
// without pricing, in the same run. SIPARIS_BENCH_DB names another database
// (a demo database made by "siparis-kurulum demo DIR --urun N").
#include "KatalogBenchVeri.h"

#include <benchmark/benchmark.h>

#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "orders/siparis/SiparisIslem.h"

#include <QCoreApplication>

namespace {

constexpr int kSatir = 200;
const QString kCari = QStringLiteral("C0002");

QString dosyaAdi() {
    const QByteArray env = qgetenv("SIPARIS_BENCH_DB");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    // A copy of the catalogue's cached database: the orders written here stay
    // out of the file the other benchmarks share.
    const QString kopya = QStringLiteral("/tmp/siparis_bench_siparis_1m.db");
    if (!QFileInfo::exists(kopya)) {
        {
            auto c = katalogbench::ac();
            c->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        }
        QFile::copy(QStringLiteral("/tmp/siparis_bench_demo_1m.db"), kopya + QStringLiteral(".yeni"));
        QFile::rename(kopya + QStringLiteral(".yeni"), kopya);
    }
    return kopya;
}

// The order files of this build, into a file made by an older one.
void siparisDosyalari(db::Connection& c) {
    auto& engine = dynamic_cast<db::SqliteEngine&>(c.engine());
    auto yukle = [&](const char* dosya) {
        QFile f(QStringLiteral(":/database/sqlite/") + QString::fromLatin1(dosya));
        if (!f.open(QIODevice::ReadOnly)) throw db::DbError(f.fileName());
        engine.executeScript(QString::fromUtf8(f.readAll()));
    };
    auto var = [&](const char* ad) {
        return c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = :n"), {{"n", QString::fromLatin1(ad)}})
                   .toInt() > 0;
    };
    if (!c.scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info('tb_ayarlar') WHERE name = 'NAKLIYE_TUTAR'")).toInt())
        yukle("schema_siparis.sql");
    c.execute(QStringLiteral("DROP VIEW IF EXISTS vw_siparis_toplam"));
    yukle("views_siparis.sql");
    if (!var("vw_oturum_cari")) {
        c.execute(QStringLiteral("DROP VIEW IF EXISTS vw_acik_siparis_satiri"));
        yukle("views_bakiye.sql");
    }
}

struct Ortam {
    std::unique_ptr<db::Connection> c;
    QStringList urunler;
    Ortam() {
        c = std::make_unique<db::Connection>(QStringLiteral("dbSirket"));
        db::ConnectionInfo info = katalogbench::bilgi(dosyaAdi());
        info.applicationName = QStringLiteral("PLS01.t1.v1");  // the representative of C0002
        c->open(info);
        siparisDosyalari(*c);
        // 200 products spread over the whole catalogue, whatever its size.
        const int adim = qMax(1, c->scalar(QStringLiteral("SELECT max(STOK_ID) FROM tb_stoksabit")).toInt() / (kSatir + 1));
        const db::DataSet d = c->select(QStringLiteral("SELECT STOK_KODU FROM tb_stoksabit WHERE STOK_ID % :a = 1"
                                                       " ORDER BY STOK_ID LIMIT %1").arg(kSatir), {{"a", adim}});
        for (int i = 0; i < d.recordCount(); ++i) urunler << d.value(i, 0).toString();
        if (urunler.size() != kSatir) throw db::DbError(QStringLiteral("ürün eksik"));
        c->execute(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = :c"), {{"c", kCari}});
    }
    // The same 200 marked lines each time: pocket discounts and special prices among them.
    void sepetDoldur() {
        db::Transaction t(*c);
        for (int i = 0; i < kSatir; ++i)
            c->execute(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                                      "terminal_no, kayit_id, cep_isk, OZELFIYAT, sp_onay) VALUES "
                                      "(:c, :s, :m, 'E', 'PLS01', 1, 'PLS01', :cep, :oz, 1)"),
                       {{"c", kCari}, {"s", urunler[i]}, {"m", 1 + i % 7}, {"cep", i % 5 == 0 ? 2.5 : 0.0},
                        {"oz", i % 23 == 0 ? 12.5 : 0.0}});
        t.commit();
    }
    siparis::SiparisBilgisi bilgi() const {
        siparis::SiparisBilgisi b;
        b.cariKodu = kCari;
        b.plasiyermi = QStringLiteral("E");
        b.plasiyerKodu = b.gonderenId = QStringLiteral("PLS01");
        b.terminalNo = 1;
        b.tumu = true;
        b.siparisNot = QStringLiteral("Benchmark");
        b.sevkFirma = QStringLiteral("KARGO");
        b.subeKodu = QStringLiteral("0");
        b.depoKodu = QStringLiteral("1");
        return b;
    }
    void temizle() {
        c->execute(QStringLiteral("DELETE FROM tb_siparisdetay WHERE siparis_no IN (SELECT siparis_no FROM tb_siparis"
                                  " WHERE siparis_not = 'Benchmark')"));
        c->execute(QStringLiteral("DELETE FROM tb_siparis WHERE siparis_not = 'Benchmark'"));
        c->execute(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = :c"), {{"c", kCari}});
    }
};

Ortam& ortam() {
    static Ortam o;
    return o;
}

void BM_SiparisKaydetDepo_200Satir(benchmark::State& state) {
    Ortam& o = ortam();
    double genel = 0;
    for (auto _ : state) {
        state.PauseTiming();
        o.sepetDoldur();
        state.ResumeTiming();
        const int no = siparis::siparisKaydet(*o.c, o.bilgi());
        state.PauseTiming();
        genel = o.c->scalar(QStringLiteral("SELECT genel_toplam FROM tb_siparis WHERE siparis_no = :n"), {{"n", no}}).toDouble();
        state.ResumeTiming();
    }
    state.counters["genel_toplam"] = genel;
}
BENCHMARK(BM_SiparisKaydetDepo_200Satir)->Unit(benchmark::kMillisecond);

// The floor: a header and the same 200 lines copied as they lie in the
// basket (no prices, no totals), and the lines deleted, in one transaction.
void BM_DuzEkleme_200Satir(benchmark::State& state) {
    Ortam& o = ortam();
    for (auto _ : state) {
        state.PauseTiming();
        o.sepetDoldur();
        state.ResumeTiming();
        db::Transaction t(*o.c);
        o.c->execute(QStringLiteral("INSERT INTO tb_siparis (cari_kodu, siparis_not, SEVKFIRMA) VALUES (:c, 'Benchmark', 'KARGO')"),
                     {{"c", kCari}});
        const qint64 no = o.c->scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
        o.c->execute(QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, stok_kodu, miktar, cari_kodu, kayit_id, cep_isk,"
                                    " OZELFIYAT, sp_not) SELECT :n, stok_kodu, miktar, cari_kodu, kayit_id, cep_isk, OZELFIYAT,"
                                    " sp_not FROM tb_sepet WHERE cari_kodu = :c AND sp_onay = 1"),
                     {{"n", no}, {"c", kCari}});
        o.c->execute(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = :c AND sp_onay = 1"), {{"c", kCari}});
        t.commit();
    }
}
BENCHMARK(BM_DuzEkleme_200Satir)->Unit(benchmark::kMillisecond);

class OranRaporu : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.benchmark_name().rfind("BM_SiparisKaydetDepo", 0) == 0) siparis_ = r.GetAdjustedRealTime();
            if (r.benchmark_name().rfind("BM_DuzEkleme", 0) == 0) duz_ = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void oran() const {
        if (siparis_ > 0 && duz_ > 0)
            std::printf("ap_SiparisKaydetDepo (200 lines) %.2f ms   plain insert %.2f ms   ratio %.1fx\n", siparis_, duz_,
                        siparis_ / duz_);
    }

private:
    double siparis_ = 0, duz_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    OranRaporu rapor;
    benchmark::RunSpecifiedBenchmarks(&rapor);
    rapor.oran();
    ortam().temizle();
    benchmark::Shutdown();
    return 0;
}
