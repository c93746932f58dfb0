// The login window from construction until it stands filled on the screen,
// with the company's web address dead (a server that accepts and never
// answers) against the same window with no web address at all, in one run.
#include "QtBenchAna.h"

#include "core/DataListeModul.h"
#include "core/config/Kurulum.h"
#include "core/config/TProperties.h"
#include "core/db/Connection.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/login/TfrmGirisEkrani.h"
#include "core/util/AyarDosyasi.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// Times the login window on an installation that Kurulu builds once: a temporary folder with its
// database and setup file, the data module, two property sets that differ only in firmaWeb, and a
// user. Both benchmarks share it through kurulu(); each installs one property set and then builds,
// shows and destroys a new window in every iteration. main compares the two times after the run.
// The folder is declared first in Kurulu, so it is removed last, after the module.
struct Kurulu {
    QTemporaryDir d;
    QTcpServer sessiz;
    std::unique_ptr<TDataListeModul> modul;
    std::unique_ptr<TProperties> bos, olu;
    TProgramUser user;

    Kurulu() {
        QStandardPaths::setTestModeEnabled(true);
        const QString klasor = d.filePath(QStringLiteral("kurulum"));
        db::createDatabase(d.filePath(QStringLiteral("siparis.db")));
        KurulumDegerleri v;
        v.musteri = QStringLiteral("C100");
        v.terminalNo = 1;
        v.mp = 1;
        v.motor = QStringLiteral("sqlite");
        v.vtAdi = d.filePath(QStringLiteral("siparis.db"));
        v.sunucu = QStringLiteral("127.0.0.1");
        v.port = 1;
        KurulumYaz(klasor, v);
        ProgramKlasoruAyarla(klasor);
        // Built only after the setup values are written and the program folder is set, because its
        // kurulum() supplies the base for both property sets below.
        modul = std::make_unique<TDataListeModul>();
        // No port is given, so the system picks a free one; serverPort() further down is
        // meaningful only after this call.
        sessiz.listen(QHostAddress::LocalHost);
        Kurulum k = modul->kurulum();
        k.firmaWeb.clear();
        bos = std::make_unique<TProperties>(k);
        k.firmaWeb = QStringLiteral("http://127.0.0.1:%1").arg(sessiz.serverPort());
        olu = std::make_unique<TProperties>(k);
        ProgramUserKur(&user);
    }
};

// A function-local static: nothing is set up before main, and later calls reuse the same
// installation.
Kurulu& kurulu() {
    static Kurulu k;
    return k;
}

void girisPenceresi(benchmark::State& state, bool oluAdres) {
    Kurulu& k = kurulu();
    // The pointer stays owned by the static Kurulu, so it outlives every window of the loop.
    PropertiesKur(oluAdres ? k.olu.get() : k.bos.get());
    for (auto _ : state) {
        TfrmGirisEkrani dlg;
        dlg.show();  // FormShow runs on the first showing
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(dlg.resimKaynagi());
    }
}

void BM_GirisPenceresi_AdresYok(benchmark::State& s) { girisPenceresi(s, false); }
void BM_GirisPenceresi_OluAdres(benchmark::State& s) { girisPenceresi(s, true); }
BENCHMARK(BM_GirisPenceresi_AdresYok)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GirisPenceresi_OluAdres)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return qtBenchAna(argc, argv, [](const BenchSureleri& t) {
        // Both results are needed for the comparison; if either is absent, no line is printed.
        const auto a = t.find("BM_GirisPenceresi_AdresYok"), b = t.find("BM_GirisPenceresi_OluAdres");
        if (a != t.end() && b != t.end())
            std::printf("login window %.2f ms with a dead company address, %.2f ms without one\n", b->second,
                        a->second);
    });
}
