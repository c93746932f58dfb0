// The whole program's resident memory on the million-product database (or
// the size SIPARIS_BENCH_URUN gives): the real main window with every page
// the program registers, logged in as the demo customer through its login
// dialog, then a series of heavy searches on the search page, the basket page
// with a basket of 200 more lines, and the account statement. Reports the
// resident size and its high-water mark (VmRSS, VmHWM of /proc/self/status)
// after each step, and the page cache per connection.
//
// Run it as the program runs: on a display (e.g. DISPLAY=:87 under Xvfb) or
// with QT_QPA_PLATFORM=offscreen. SIPARIS_BENCH_PRAGMA as in the other
// benchmarks (e.g. "PRAGMA cache_size=-65536") is applied to the program's
// connection after the login. The 200 basket lines are added (and removed
// again) by a child process, so that the measured one has done nothing but
// what the program does.
#include "KatalogBenchVeri.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

#include "app/TfrmListeMain.h"
#include "catalogue/KatalogSayfalari.h"
#include "catalogue/rehber/TRehber.h"
#include "core/DataListeModul.h"
#include "core/config/Kurulum.h"
#include "core/errors/HataYakala.h"
#include "core/login/SifreDeposu.h"
#include "core/util/GizliDepo.h"
#include "core/main/SayfaAdlari.h"
#include "core/main/SayfaKayit.h"
#include "core/ui/DialogService.h"
#include "core/ui/Grid.h"
#include "core/util/AyarDosyasi.h"
#include "finance/FinansSayfalari.h"
#include "finance/pos/PosSayfalari.h"
#include "messages/MesajSayfalari.h"
#include "orders/SiparisSayfalari.h"
#include "orders/sepet/TtabSepet.h"
#include "tools/siparis-kurulum/DemoUretici.h"

namespace {

constexpr int kSatir = 200;

// Runs is in a child process and waits for it; false when it failed.
template <class Is>
bool cocuktaCalistir(Is is) {
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        try {
            is();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            _exit(1);
        }
        _exit(0);
    }
    int durum = 0;
    return pid > 0 && waitpid(pid, &durum, 0) == pid && WIFEXITED(durum) && WEXITSTATUS(durum) == 0;
}

// The customer's basket gets 200 more lines spread over the catalogue (the
// cached database brought up to date on the way); the first new line's key.
qlonglong sepetiDoldur() {
    auto c = katalogbench::ac();
    const qlonglong ilk = c->scalar(QStringLiteral("SELECT ifnull(max(inckeyno), 0) + 1 FROM tb_sepet")).toLongLong();
    const int adim = qMax(1, katalogbench::urunSayisi() / kSatir - 1);
    c->execute(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                              "terminal_no, kayit_id) SELECT :c, STOK_KODU, 1 + STOK_ID % 7, 'H', '', :t, :c "
                              "FROM tb_stoksabit WHERE STOK_ID % %1 = 1 ORDER BY STOK_ID LIMIT %2")
                   .arg(adim)
                   .arg(kSatir),
               {{"c", demo::musteriGirisi().kod}, {"t", demo::musteriGirisi().terminal}});
    return ilk;
}

double durumMb(const char* alan) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& satir : f.readAll().split('\n'))
        if (satir.startsWith(alan))
            return satir.mid(static_cast<int>(qstrlen(alan))).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

void yaz(const char* adim) {
    std::printf("%-40s VmRSS %7.1f MB   VmHWM %7.1f MB\n", adim, durumMb("VmRSS:"), durumMb("VmHWM:"));
    std::fflush(stdout);
}

// Lets the window paint and its timers and background loads run.
void bekle(int ms) {
    QEventLoop dongu;
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    dongu.exec();
}

// The user's answers: the login dialog gets the demo customer's code and
// password; every other dialog is closed, every message only printed.
class Cevaplar : public DialogService {
public:
    Cevaplar() { onceki_ = dialogServisiKur(this); }
    ~Cevaplar() override { dialogServisiKur(onceki_); }
    void mesajGoster(const QString& text, int) override {
        std::printf("  message: %s\n", text.simplified().toUtf8().constData());
    }
    bool onaySor(const QString& text) override {
        std::printf("  question (no): %s\n", text.simplified().toUtf8().constData());
        return false;
    }
    QString kaydetDosyasi(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    int calistir(QDialog* d) override {
        if (d->objectName() != QLatin1String("frmGirisEkrani")) return QDialog::Rejected;
        d->show();
        const demo::DemoGiris g = demo::musteriGirisi();
        d->findChild<QLineEdit*>(QStringLiteral("edtKullaniciKodu"))->setText(g.kod);
        d->findChild<QLineEdit*>(QStringLiteral("edtKullaniciSifre"))->setText(g.sifre);
        d->findChild<QAbstractButton*>(QStringLiteral("btnEvet"))->click();
        return d->result();
    }
    void sistemMesaji(const QString& title, const QString& text) override {
        std::printf("  system message: %s: %s\n", title.toUtf8().constData(), text.simplified().toUtf8().constData());
    }

private:
    DialogService* onceki_ = nullptr;
};

// The demo customer's workstation on the benchmark database, in a folder of its own.
QString kurulumYaz(const QTemporaryDir& dir) {
    const QString klasor = dir.filePath(QStringLiteral("musteri"));
    KurulumDegerleri d;
    d.musteri = demo::musteriGirisi().kod;
    d.terminalNo = demo::musteriGirisi().terminal;
    d.mp = 1;
    d.programBasligi = QStringLiteral("Dorvelan Demo");
    d.ilkSifre = demo::ilkSifre();
    d.motor = QStringLiteral("sqlite");
    d.vtAdi = QFileInfo(katalogbench::dosya()).absoluteFilePath();
    KurulumYaz(klasor, d);
    return klasor;
}

// One search of the search page as the user makes it: the filters chosen
// from their lists (when the list has them), the text typed, "Bul" pressed.
void ara(QWidget* sayfa, const char* metin, const char* aracMarka, const char* model, const char* durum) {
    auto sec = [&](const char* ad, const char* deger) {
        auto* c = sayfa->findChild<QComboBox*>(QLatin1String(ad));
        if (!c) return;
        const int i = *deger ? c->findText(QString::fromUtf8(deger), Qt::MatchFixedString) : -1;
        c->setCurrentIndex(i);
        bekle(20);  // a brand fills its models
    };
    sec("cmbAracMarka", aracMarka);
    sec("cmbModel", model);
    sec("cmbDurum", durum);
    sayfa->findChild<QLineEdit*>(QStringLiteral("edtHizliArama"))->setText(QString::fromUtf8(metin));
    sayfa->findChild<QAbstractButton*>(QStringLiteral("btnBul"))->click();
    bekle(50);
}

void BM_ProgramBellegi(benchmark::State& state) {
    for (auto _ : state) {
        yaz("start");
        QTemporaryDir dir;
        QStandardPaths::setTestModeEnabled(true);
        gizlidepo::kullan(false);
        sifredeposu::anahtarDosyasiKur(dir.filePath(QStringLiteral("anahtar")));
        const QString klasor = kurulumYaz(dir);
        ProgramKlasoruAyarla(klasor);

        yaz("installation written");
        {
            // As the program's main() builds it.
            SayfaKayit::ortak().temizle();
            katalogSayfalariniKaydet();
            siparisSayfalariniKaydet();
            finansSayfalariniKaydet();
            posSayfalariniKaydet();
            mesajlariKaydet();
            Cevaplar cevaplar;
            TDataListeModul modul;
            rehberKur(modul.dbSirket);
            TfrmListeMain w;
            w.FormShow();
            if (w.kapandi()) {
                state.SkipWithError("the login did not open the main window");
                break;
            }
            w.resize(1600, 1000);
            w.showMaximized();
            bekle(1500);
            if (qEnvironmentVariableIsSet("SIPARIS_BENCH_PRAGMA")) katalogbench::pragma(modul.dbSirket);
            std::printf("page cache per connection: cache_size=%s\n",
                        modul.dbSirket.scalar(QStringLiteral("PRAGMA cache_size")).toString().toUtf8().constData());
            yaz("logged in, main window shown");

            QElapsedTimer sure;
            sure.start();
            w.sayfaGoster(adlar::tabArama);
            QWidget* arama = w.sayfa(adlar::tabArama);
            const struct {
                const char *metin, *aracMarka, *model, *durum;
            } aramalar[] = {{"FİLTRE", "SEFİRA", "NOVA", "Arayınız"}, {"FREN", "MARTEN", "BORA", ""},
                            {"FREN SEFİRA KUZGUN", "", "", ""},          {"DİZEL", "", "", "Arayınız"},
                            {"DİZEL KUZGUN RAVENA", "", "", ""},         {"", "SEFİRA", "NOVA", "Mal Kabul Aşamasında"},
                            {"A", "", "", ""},                           {"FREN BALATASI", "", "", ""},
                            {"FİLTRE", "", "", ""}};
            for (const auto& a : aramalar) ara(arama, a.metin, a.aracMarka, a.model, a.durum);
            state.counters["arama_ms"] = static_cast<double>(sure.elapsed());
            yaz("after the heavy searches");

            w.dugmeCalistir(adlar::btnSepet);
            bekle(300);
            auto* sepet = qobject_cast<TtabSepet*>(w.sayfa(adlar::tabSepet));
            const int satir = sepet ? sepet->grid()->kayitSayisi() : 0;
            state.counters["sepet_satir"] = satir;
            if (satir < kSatir) state.SkipWithError("the basket page did not show the basket");
            yaz("basket page open");

            w.dugmeCalistir(adlar::btnFinans);
            bekle(200);
            if (auto* b = w.sayfa(adlar::tabFinans)->findChild<QAbstractButton*>(QStringLiteral("btnCariHesap")))
                b->click();
            bekle(500);
            yaz("account statement open");
            state.counters["VmRSS_MB"] = durumMb("VmRSS:");
            state.counters["VmHWM_MB"] = durumMb("VmHWM:");
            w.hide();
        }
    }
}
BENCHMARK(BM_ProgramBellegi)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The key of the first added line goes through a file (the child's memory is its own).
    QTemporaryDir ortak;
    const QString anahtar = ortak.filePath(QStringLiteral("ilk"));
    if (!cocuktaCalistir([&] {
            QFile f(anahtar);
            if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray::number(sepetiDoldur())) <= 0)
                throw db::DbError(anahtar);
        })) {
        std::fprintf(stderr, "the basket could not be filled\n");
        return 1;
    }
    QFile f(anahtar);
    const qlonglong ilkYeni = f.open(QIODevice::ReadOnly) ? f.readAll().toLongLong() : 0;
    int sonuc = 0;
    {
        HataYakalayanUygulama app(argc, argv);
        app.setApplicationName(QStringLiteral("siparis"));
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    if (ilkYeni > 0 && !cocuktaCalistir([&] {
            auto c = katalogbench::ac();
            c->execute(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = :c AND inckeyno >= :i"),
                       {{"c", demo::musteriGirisi().kod}, {"i", ilkYeni}});
        }))
        sonuc = 1;
    return sonuc;
}
