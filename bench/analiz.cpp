// The analysis lists on the million-product demo database, each as the user
// who runs it: the product reports and brand analysis as a customer of the
// demo representative, the representative's lists as that representative
// (the lists scoped to his customers), the sales-support lists as the
// support user (every customer). "--plan" prints the query plans of the
// result statements instead.
#include <benchmark/benchmark.h>

#include "KatalogBenchVeri.h"
#include "core/db/SqlText.h"
#include "finance/analiz/AnalizIslem.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// The index file of the analyses, into a cached database made by an older build.
std::unique_ptr<db::Connection> acVeIndeksle() {
    auto c = katalogbench::ac();
    QFile f(QStringLiteral(":/database/sqlite/schema_analiz.sql"));
    // This runs on the cached file at every start, so the script must bear being repeated on a
    // database that already has its indexes. The cast to a reference throws std::bad_cast for any
    // other engine.
    if (f.open(QIODevice::ReadOnly)) dynamic_cast<db::SqliteEngine&>(c->engine()).executeScript(QString::fromUtf8(f.readAll()));
    return c;
}

// The order of the members matters: ana is initialised first, which generates or updates the file
// and its indexes, and baglan() then reads the file's path from it for the three user connections.
struct Veri {
    std::unique_ptr<db::Connection> ana = acVeIndeksle();
    std::unique_ptr<db::Connection> musteri = baglan("C0001");
    std::unique_ptr<db::Connection> plasiyer = baglan("PLS01");
    std::unique_ptr<db::Connection> destek = baglan("DESTEK");
    // Taken once, so that a run that passes midnight keeps the same date ranges in every list.
    QDate bugun = QDate::currentDate();

    // The three connections open the same file and differ in their name and in the application
    // name, which carries the user, e.g. C0001.t1.v1.
    std::unique_ptr<db::Connection> baglan(const QString& giris) {
        auto c = std::make_unique<db::Connection>(QStringLiteral("db") + giris);
        db::ConnectionInfo i = katalogbench::bilgi(ana->info().file);
        i.applicationName = giris + QStringLiteral(".t1.v1");
        c->open(i);
        return c;
    }
};

// Created on first use, after main has its QCoreApplication.
Veri& veri() {
    static Veri v;
    return v;
}

// The data is fetched before the loop, so opening or generating the database is not timed. The
// counter keeps the row count of the last pass, which shows how much a time stands for.
void calis(benchmark::State& state, const std::function<db::DataSet(Veri&)>& liste) {
    Veri& v = veri();
    int satir = 0;
    for (auto _ : state) satir = liste(v).recordCount();
    state.counters["satir"] = satir;
}

// The representative's code as the lists take it, distinct from his login PLS01.
const QVariant kP01 = QStringLiteral("P01");

// The body becomes a lambda that captures nothing, so it reaches the connections and the date only
// through v and must return the DataSet. Commas in it have to stand inside parentheses, or the
// preprocessor counts a further argument. The semicolon after each use ends the BENCHMARK line.
#define LISTE(ad, govde)                                             \
    void BM_##ad(benchmark::State& state) { calis(state, [](Veri& v) { govde; }); } \
    BENCHMARK(BM_##ad)->Unit(benchmark::kMillisecond)->MinTime(0.5)

// The range is counted back from today: on 15 March it runs from 5 to 15 March.
LISTE(BugunGiren, return analiz::bugunGiren(*v.musteri, "C0001", v.bugun.addDays(-10), v.bugun));
LISTE(CokSatan, return analiz::cokSatan(*v.musteri, "C0001"));
LISTE(CariMarkaAnaliz, return analiz::cariMarkaAnaliz(*v.musteri, "C0001", 1, 12));
LISTE(CariMarkaAnalizDetay, return analiz::cariMarkaAnalizDetay(*v.musteri, "C0001", 1, 12));
LISTE(SiparisAnaliz, return analiz::siparisAnaliz(*v.plasiyer, kP01, v.bugun.addDays(-30), v.bugun));
LISTE(SiparisAnalizDetay, return analiz::siparisAnalizDetay(*v.plasiyer, kP01, v.bugun.addDays(-30), v.bugun));
LISTE(HareketsizStok, return analiz::hareketsizStok(*v.plasiyer, "C0001", 30));
LISTE(FiyatiDegisen, return analiz::fiyatiDegisen(*v.plasiyer, "C0001", 10));
// The whole calendar year, including the days still to come.
LISTE(PlasiyerPrim, return analiz::plasiyerPrim(*v.plasiyer, kP01, QDate(v.bugun.year(), 1, 1), QDate(v.bugun.year(), 12, 31)));
LISTE(PlsMarkaAnaliz, return analiz::plsMarkaAnaliz(*v.plasiyer, kP01, 1, 12));
LISTE(PlsOdemeAnalizi, return analiz::plsOdemeAnalizi(*v.plasiyer, kP01, 1, 12));
LISTE(AramaSorgulama, return analiz::aramaSorgulama(*v.plasiyer, kP01, QDate(v.bugun.year(), 1, 1), QDate(v.bugun.year(), 12, 31)));
LISTE(SevkeHazir, return analiz::sevkeHazir(*v.destek));
LISTE(SevkEdilemeyen, return analiz::sevkEdilemeyen(*v.destek));
LISTE(KritikStok, return analiz::kritikStok(*v.destek));
// The same call as PlasiyerPrim with the same code and dates, but on the support user's
// connection, so the two times show what the user's scope costs.
LISTE(TumPlasiyerPrim, return analiz::plasiyerPrim(*v.destek, kP01, QDate(v.bugun.year(), 1, 1), QDate(v.bugun.year(), 12, 31)));

// The plan of each procedure's result statement with its parameters bound
// to what the benchmarks pass (the procedure's own variables as literals).
void planlar() {
    Veri& v = veri();
    // The quotes belong to the value, because planlar() pastes it into the statement as SQL text
    // instead of binding it.
    const QString yilBasi = QStringLiteral("'%1-01-01'").arg(v.bugun.year());
    const QString yilSonu = QStringLiteral("'%1-12-31'").arg(v.bugun.year());
    const QString bugun = QStringLiteral("'%1'").arg(v.bugun.toString(Qt::ISODate));
    const QString ay = QStringLiteral("'%1-01-01'").arg(v.bugun.year());
    // Months 1 to 12 of the brand analysis become the first of January of this year and of the
    // next, e.g. '2026-01-01' and '2027-01-01'.
    const QString ertesiYil = QStringLiteral("'%1-01-01'").arg(v.bugun.year() + 1);
    // One row per procedure: its resource file, the connection of the user who runs it, and the
    // text for each parameter. A value may be an expression, such as date('now','-30 days').
    const struct {
        const char* ad;
        db::Connection* c;
        QList<QPair<QString, QString>> degerler;
    } liste[] = {
        {"ap_PlsMarkaAnaliz", v.plasiyer.get(), {{"PLASIYERKODU", "'P01'"}, {"ILK", ay}, {"SON", ertesiYil}}},
        {"ap_HareketsizStok", v.plasiyer.get(), {{"ESIK", QStringLiteral("date('now','-30 days')")}}},
        {"ap_SevkeHazirStok", v.destek.get(), {}},
        {"ap_SevkEdilemeyenStok", v.destek.get(), {}},
        {"ap_KritikStok", v.destek.get(), {}},
        {"ap_PlasiyerPrim", v.plasiyer.get(), {{"PLASIYERKODU", "'P01'"}, {"BASLAMA", yilBasi}, {"BITIS", yilSonu}}},
        {"ap_CokSatan", v.musteri.get(), {}},
        {"ap_SiparisAnalizDetay", v.plasiyer.get(), {{"PLASIYERKODU", "'P01'"}, {"BASLANGIC", QStringLiteral("date('now','-30 days')")}, {"BITIS", bugun}}},
        {"ap_BUGUNGIREN", v.musteri.get(), {{"ILK", bugun}, {"SON", bugun}}},
    };
    for (const auto& l : liste) {
        QFile f(QStringLiteral(":/database/sqlite/procedures/%1.sql").arg(QLatin1String(l.ad)));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const auto src = db::sqltext::parseProcedure(QString::fromUtf8(f.readAll()));
        for (const auto& s : src.statements) {
            // Only result statements are explained and the others are not run, so a variable they
            // would have set needs its value in the table above.
            if (s.marker != db::sqltext::ProcStatement::Sonuc) continue;
            QString sql = s.sql;
            // The word boundary keeps a short name from matching inside a longer one: SON replaces
            // :SON but leaves :SONUC alone. The match is case-sensitive, so names must be spelled
            // as in the procedure.
            for (const auto& [ad, deger] : l.degerler)
                sql.replace(QRegularExpression(QStringLiteral(":%1\\b").arg(ad)), deger);
            std::printf("== %s\n", l.ad);
            // SQLite answers with the steps of the plan, one per row, and does not run the
            // statement itself.
            const db::DataSet p = l.c->select(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
            for (int r = 0; r < p.recordCount(); ++r)
                std::printf("  %s\n", p.value(r, QStringLiteral("detail")).toString().toUtf8().constData());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Looked for before the benchmark library reads the arguments; in any position it prints the
    // plans and ends the program without timing anything.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--plan") == 0) {
            planlar();
            return 0;
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
