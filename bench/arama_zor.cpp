// The hardest searches of the product list on a million products: common
// words with every combination of selective filters, several words whose
// intersection is empty, a single letter, a long text, a manufacturer code
// typed without separators, filters without a text. Each case is timed
// through ap_Liste (p50 and p99 over its iterations) against a plain scan of
// the catalogue for the same criteria, in the same run.
//
// SIPARIS_BENCH_LISTE_KAYIT=FILE: when FILE does not exist the rows of every
// case (codes in list order) are written to it; when it exists they are
// compared with it, so that two builds can be shown to list the same rows in
// the same order.
#include "KatalogBenchVeri.h"

#include <benchmark/benchmark.h>

#include "catalogue/arama/AramaIslem.h"
#include "core/db/Query.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

db::Connection& baglanti() {
    static std::unique_ptr<db::Connection> c = katalogbench::ac();
    return *c;
}

struct Durum {
    const char* ad;
    const char* metin;
    const char* marka = "";
    const char* anaGrup = "";
    const char* aracMarka = "";
    const char* aracModel = "";
    const char* stokDurum = "";  // "S1".."S7"
    bool kampanya = false;
    bool yeni = false;
};

// Stock state values of the strip and the codes they stand for.
QString durumKodu(const QString& s) {
    static const QMap<QString, QString> m{{"S1", "1VAR"}, {"S2", "2KRT"}, {"S3", "3YOL"}, {"S4", "4SU"},
                                          {"S5", "5YOK"}, {"S6", "3ARA"}, {"S7", "3MAL"}};
    return m.value(s);
}

const Durum kDurumlar[] = {
    {"KelimeAracModelDurum", "FİLTRE", "", "", "SEFİRA", "NOVA", "S6"},
    {"KelimeAracMarkaDurum", "FİLTRE", "", "", "KUZGUN", "", "S7"},
    {"KelimeAracModel", "FREN", "", "", "MARTEN", "BORA"},
    {"KelimeTedarikciDurum", "FİLTRE", "EKİNOKS", "", "", "", "S4"},
    {"KelimeKategoriKampanya", "FREN", "", "01", "", "", "", true},
    {"KelimeYeniDurum", "FREN", "", "", "", "", "S6", false, true},
    {"KelimeDurum", "DİZEL", "", "", "", "", "S6"},
    {"UcKelimeBos", "FREN SEFİRA KUZGUN"},
    {"UcKelimeBosYaygin", "DİZEL KUZGUN RAVENA"},
    {"IkiKelimeAracDurum", "FREN DİSKİ", "", "", "ZERDA", "", "S4"},
    {"TekHarf", "A"},
    {"UzunMetin", "FREN DİSKİ ÖN RAVENA ROTA 1.6 DİZEL HAVALI SAĞ SOL ARKA TAKIM"},
    {"KodBitisik", "OP59983"},
    {"DurumYalniz", "", "", "", "", "", "S6"},
    {"AracModelDurum", "", "", "", "SEFİRA", "NOVA", "S7"},
    {"TedarikciYeniDurum", "", "EKİNOKS", "", "", "", "S4", false, true},
};

arama::AramaKriterleri kriter(const Durum& d) {
    arama::AramaKriterleri k;
    k.metin = QString::fromUtf8(d.metin);
    k.marka = QString::fromUtf8(d.marka);
    k.anaGrup = QString::fromUtf8(d.anaGrup);
    k.aracMarka = QString::fromUtf8(d.aracMarka);
    k.aracModel = QString::fromUtf8(d.aracModel);
    k.stokDurum = QString::fromUtf8(d.stokDurum);
    k.kampanya = d.kampanya;
    k.yeni = d.yeni;
    k.cariKod = QString::fromLatin1(katalogbench::kCari);
    return k;
}

QStringList listele(const Durum& d) {
    const db::DataSet r = arama::urunListesi(baglanti(), kriter(d));
    QStringList kodlar;
    for (int i = 0; i < r.recordCount(); ++i) kodlar << r.value(i, "stok_kodu").toString();
    return kodlar;
}

// Every product of the catalogue checked against the same criteria, the
// words as plain LIKE patterns over code, manufacturer code and name (a scan
// cannot fold the Turkish letters: it is given them as stored), no index.
int tara(const Durum& d) {
    QStringList kosul{QStringLiteral("u.AKTIF <> 0")};
    QVariantMap p;
    const QStringList kelimeler = QString::fromUtf8(d.metin).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < kelimeler.size(); ++i) {
        kosul << QStringLiteral("(u.STOK_KODU LIKE :K%1 OR u.URETICI_KODU LIKE :K%1 OR u.STOK_ADI LIKE :K%1)").arg(i);
        p.insert(QStringLiteral("K%1").arg(i), QLatin1Char('%') + kelimeler[i] + QLatin1Char('%'));
    }
    if (*d.marka) kosul << QStringLiteral("+u.MARKA = :marka"), p.insert("marka", QString::fromUtf8(d.marka));
    if (*d.anaGrup) kosul << QStringLiteral("u.KOD_1 LIKE :ana"), p.insert("ana", QString::fromUtf8(d.anaGrup) + '%');
    if (*d.aracMarka)
        kosul << QStringLiteral("EXISTS (SELECT 1 FROM tb_stokarac a WHERE a.STOK_KODU = u.STOK_KODU AND "
                                "a.ARAC_MARKA = :am AND (:model = '' OR a.ARAC_MODEL = :model))"),
            p.insert("am", QString::fromUtf8(d.aracMarka)), p.insert("model", QString::fromUtf8(d.aracModel));
    if (*d.stokDurum) kosul << QStringLiteral("u.STOK_DURUM = :durum"), p.insert("durum", durumKodu(d.stokDurum));
    if (d.kampanya) kosul << QStringLiteral("u.KAMPANYA > 0");
    if (d.yeni) kosul << QStringLiteral("+u.YENI <> 0");
    db::Query q(baglanti(), QStringLiteral("SELECT u.STOK_ID FROM vw_katalog_urun u WHERE ") +
                                kosul.join(QStringLiteral(" AND ")));
    for (auto it = p.constBegin(); it != p.constEnd(); ++it) q.setParam(it.key(), it.value());
    q.setTimeout(0);
    q.open();
    return q.recordCount();
}

double yuzdelik(std::vector<double> v, double oran) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(oran * static_cast<double>(v.size())))];
}

void BM_ApListe(benchmark::State& state, const Durum* d) {
    std::vector<double> sureler;
    int n = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        n = static_cast<int>(listele(*d).size());
        sureler.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["satir"] = n;
    state.counters["p50_ms"] = yuzdelik(sureler, 0.5);
    state.counters["p99_ms"] = yuzdelik(sureler, 0.99);
}

void BM_Tarama(benchmark::State& state, const Durum* d) {
    int n = 0;
    for (auto _ : state) n = tara(*d);
    state.counters["uygun"] = n;
}

// Keeps each case's p99 and scan time for the closing table.
class OranRaporu : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const QString ad = QString::fromStdString(r.benchmark_name());
            const QString durum = ad.section(QLatin1Char('/'), 1, 1);
            if (ad.startsWith(QLatin1String("BM_ApListe"))) {
                p99_[durum] = r.counters.at("p99_ms");
                p50_[durum] = r.counters.at("p50_ms");
            } else {
                tarama_[durum] = r.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void tablo() const {
        std::printf("%-24s %9s %9s %11s %8s\n", "case", "p50 ms", "p99 ms", "scan ms", "ratio");
        for (const Durum& d : kDurumlar) {
            const QString ad = QString::fromLatin1(d.ad);
            if (!p99_.contains(ad)) continue;
            const double t = tarama_.value(ad);
            std::printf("%-24s %9.2f %9.2f %11.1f %7.0fx\n", d.ad, p50_.value(ad), p99_.value(ad), t,
                        t > 0 ? t / p50_.value(ad) : 0.0);
        }
    }

private:
    QMap<QString, double> p99_, p50_, tarama_;
};

// Writes or compares the rows of every case.
void karsilastir() {
    const QByteArray dosya = qgetenv("SIPARIS_BENCH_LISTE_KAYIT");
    if (dosya.isEmpty()) return;
    QFile f(QString::fromLocal8Bit(dosya));
    if (!f.exists()) {
        if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return;
        QTextStream out(&f);
        for (const Durum& d : kDurumlar) out << d.ad << '\t' << listele(d).join(QLatin1Char(',')) << '\n';
        std::printf("rows of %zu cases written to %s\n", std::size(kDurumlar), dosya.constData());
        return;
    }
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    QMap<QString, QString> onceki;
    while (!f.atEnd()) {
        const QString satir = QString::fromUtf8(f.readLine()).chopped(1);
        onceki.insert(satir.section(QLatin1Char('\t'), 0, 0), satir.section(QLatin1Char('\t'), 1));
    }
    int ayni = 0;
    for (const Durum& d : kDurumlar) {
        const QString simdi = listele(d).join(QLatin1Char(','));
        if (onceki.value(QString::fromLatin1(d.ad)) == simdi)
            ++ayni;
        else
            std::printf("DIFFERENT rows: %s\n", d.ad);
    }
    std::printf("compared with %s: %d of %zu cases list the same rows in the same order\n", dosya.constData(), ayni,
                std::size(kDurumlar));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    baglanti();  // generate or open the database before timing
    for (const Durum& d : kDurumlar) {
        benchmark::RegisterBenchmark((std::string("BM_ApListe/") + d.ad).c_str(), BM_ApListe, &d)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(40);
        benchmark::RegisterBenchmark((std::string("BM_Tarama/") + d.ad).c_str(), BM_Tarama, &d)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2);
    }
    karsilastir();
    OranRaporu rapor;
    benchmark::RunSpecifiedBenchmarks(&rapor);
    rapor.tablo();
    benchmark::Shutdown();
    return 0;
}
