// The monitor transfer of 50 waiting orders of 20 lines each into the ERP
// (kernel and company per order, the earlier-document look-up, numbering,
// the document, the write-back; no printing), against a plain insert of the
// same ERP rows and the same write-back in the same run. Counters: time per
// order.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "orders/aktarim/AktarimIslemleri.h"
#include "orders/netopenx/ErpSifre.h"

namespace {

// Three places use this number: the batch siparisler() makes, the count a transfer must reach, and
// the divisor in siparisBasina(). They must stay one constant, or the time per order is wrong.
constexpr int kSiparis = 50;
// Also the number of products seeded, as line i of an order takes product STK plus i in three
// digits.
constexpr int kSatir = 20;

// The directory is declared before the connection, so the connection is destroyed first and the
// file is no longer held by it when QTemporaryDir removes the directory.
struct BenchDb {
    QTemporaryDir dir;
    db::ConnectionInfo info;
    std::unique_ptr<db::Connection> c;

    BenchDb() {
        info.file = dir.filePath(QStringLiteral("aktarim.db"));
        info.applicationName = QStringLiteral("bench");
        info.commandTimeout = 0;
        db::createDatabase(info.file);
        c = std::make_unique<db::Connection>(QStringLiteral("dbSirket"));
        c->open(info);
        c->execute(QStringLiteral("INSERT INTO TBLERPSIRKET (SIRKET, UNVAN) VALUES ('DORVELAN', 'DORVELAN')"));
        // The table holds a digest made from the user name and the password together. The login
        // given in BM_MonitorAktarim has to carry the same pair in plain form, so change both
        // places together.
        c->execute(QStringLiteral("INSERT INTO TBLERPKULLANICI (KULLANICI, SIFRE) VALUES ('NTSDESTEK', :S)"),
                   {{"S", netopenx::erpSifreOzeti(QStringLiteral("NTSDESTEK"), QStringLiteral("ntsdestek"))}});
        c->execute(QStringLiteral("INSERT INTO TBLSFATUPRM (SUBE_KODU, C_YEDEK16) VALUES (0, 'H')"));
        // The series letter has to match seriNo in BM_MonitorAktarim; its last number starts at 0.
        c->execute(QStringLiteral("INSERT INTO TBLSERINO (SUBE_KODU, FTIRSIP, SERI, SON_NUMARA) VALUES (0, '6', 'A', 0)"));
        c->execute(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, PLASIYER_KODU) VALUES ('C100', 'Demir', 'P01')"));
        // Codes run from STK000 to STK019 and prices from 10.0 to 29.0. siparisler() and
        // BM_DuzEkleme rebuild the same codes and prices from i, so the padding and the formula
        // must agree in all three.
        for (int i = 0; i < kSatir; ++i)
            c->execute(QStringLiteral("INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, SATIS_FIAT1) VALUES (:K, :K, :F)"),
                       {{"K", QStringLiteral("STK%1").arg(i, 3, 10, QLatin1Char('0'))}, {"F", 10.0 + i}});
    }

    // 50 new waiting orders; answers their numbers.
    QList<int> siparisler() {
        // One transaction holds the whole batch: 50 orders with 20 lines each are 1050 inserts and
        // a single commit, which keeps the untimed preparation short.
        db::Transaction t(*c);
        QList<int> nolar;
        for (int s = 0; s < kSiparis; ++s) {
            c->execute(QStringLiteral("INSERT INTO tb_siparis (cari_kodu, kayit_carikodu, siparis_not, SEVKFIRMA)"
                                      " VALUES ('C100', 'C100', 'Acil gönderilsin.', 'KARGO')"));
            // Read before the lines are inserted, because the next insert on this connection
            // changes last_insert_rowid().
            const int no = c->scalar(QStringLiteral("SELECT last_insert_rowid()")).toInt();
            for (int i = 0; i < kSatir; ++i)
                c->execute(QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, stok_kodu, miktar, brutfiyat, kdv_orani,"
                                          " isk1, cari_kodu) VALUES (:NO, :K, 2, :F, 20, 10, 'C100')"),
                           {{"NO", no}, {"K", QStringLiteral("STK%1").arg(i, 3, 10, QLatin1Char('0'))}, {"F", 10.0 + i}});
            nolar << no;
        }
        t.commit();
        return nolar;
    }
};

using Saat = std::chrono::steady_clock;

// Wall time of the measured part per order, in milliseconds.
void siparisBasina(benchmark::State& state, Saat::duration sure) {
    // The sum covers all iterations, so it is divided by iterations times orders: 10 iterations of
    // 50 make 500 orders, and 1000 ms in total gives 2 ms per order.
    state.counters["siparis_basina_ms"] =
        std::chrono::duration<double, std::milli>(sure).count() / double(state.iterations() * kSiparis);
}

// Built on the first call, which both benchmarks make ahead of their timed loop. They share the
// one database, so the second starts with the rows the first has left.
BenchDb& bench() {
    static BenchDb b;
    return b;
}

void BM_MonitorAktarim(benchmark::State& state) {
    BenchDb& b = bench();
    aktarim::AktarimAyari a;
    a.seriNo = QStringLiteral("A");
    a.aktaran = QStringLiteral("DESTEK");
    a.sunucu = b.info;
    // The transfer asks for the login by branch; only the branch varies, the company and user are
    // the ones seeded in BenchDb.
    a.giris = [](int sube) {
        netopenx::SirketGirisi g;
        g.vtAdi = QStringLiteral("DORVELAN");
        g.kullanici = QStringLiteral("NTSDESTEK");
        g.sifre = QStringLiteral("ntsdestek");
        g.sube = sube;
        return g;
    };
    // The braces start the sum at zero; a plain declaration would leave it unset.
    Saat::duration sure{};
    for (auto _ : state) {
        // Each pass needs new waiting orders, as those of the pass before have already been handed
        // to the transfer. Making them stays outside both the benchmark's clock and the sum in
        // sure.
        state.PauseTiming();
        QList<aktarim::MonitorSatiri> secim;
        for (int no : b.siparisler()) secim << aktarim::MonitorSatiri{no, QStringLiteral("H")};
        state.ResumeTiming();
        const auto bas = Saat::now();
        const aktarim::MonitorSonucu r = aktarim::monitorAktar(*b.c, secim, a, false);
        sure += Saat::now() - bas;
        // A pass that moved fewer orders would still be divided by 50 and look too fast, so it is
        // reported as an error.
        if (r.aktarilan.size() != kSiparis) state.SkipWithError("not every order was transferred");
    }
    siparisBasina(state, sure);
}
// The fixed count gives both benchmarks the same load, 500 orders each, while the tables grow with
// every pass.
BENCHMARK(BM_MonitorAktarim)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// The same ERP rows written by plain statements, one transaction per order,
// and the same write-back.
void BM_DuzEkleme(benchmark::State& state) {
    BenchDb& b = bench();
    db::Connection& c = *b.c;
    // Incremented before use, so the first document is Z00000000900001 and the 500th
    // Z00000000900500. The letter differs from the seeded series A.
    int sayac = 900000;
    Saat::duration sure{};
    for (auto _ : state) {
        state.PauseTiming();
        const QList<int> nolar = b.siparisler();
        state.ResumeTiming();
        const auto bas = Saat::now();
        for (int no : nolar) {
            const QString belge = QStringLiteral("Z%1").arg(++sayac, 14, 10, QLatin1Char('0'));
            // Opened inside the loop so that each order pays for its own commit.
            db::Transaction t(c);
            c.execute(QStringLiteral("INSERT INTO TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, ACIKLAMA)"
                                     " VALUES (0, '6', :NO, 'C100', '2026-12-21', :REF)"),
                      {{"NO", belge}, {"REF", QString::number(no)}});
            c.execute(QStringLiteral("INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK8) VALUES"
                                     " (0, '6', :NO, 'C100', 'Acil gönderilsin.')"),
                      {{"NO", belge}});
            for (int i = 0; i < kSatir; ++i)
                c.execute(QStringLiteral("INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH,"
                                         " STHAR_BF, STHAR_KDV, STHAR_ACIKLAMA, STRA_SIPKONT) VALUES (:K, :NO, 2, 'C', "
                                         "'2026-12-21', :F, 20, 'C100', :S)"),
                          {{"K", QStringLiteral("STK%1").arg(i, 3, 10, QLatin1Char('0'))}, {"NO", belge},
                           {"F", 10.0 + i}, {"S", i + 1}});
            // The write-back shares the transaction of the ERP rows, so an order is marked as
            // transferred only together with its document.
            c.execute(QStringLiteral("UPDATE tb_siparis SET onaylanmis = 'E', entegre = 'E', entegre_no = :NO,"
                                     " onay_tarih = GETDATE() WHERE siparis_no = :S"),
                      {{"NO", belge}, {"S", no}});
            t.commit();
        }
        sure += Saat::now() - bas;
    }
    siparisBasina(state, sure);
}
// Same unit, iterations and clock as BM_MonitorAktarim, so that the two counters can be compared
// directly.
BENCHMARK(BM_DuzEkleme)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
