// Crash tests: each write path runs in a child that is killed at random
// moments (CokmeYolu.h); the paths live in the cokme_*.cpp files.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <random>
#include <thread>

#include "Cocuk.h"
#include "CokmeYolu.h"
#include "Ortam.h"

namespace guven {

// The map is a function-local static, built at the first call, so path files can register
// themselves during static initialisation whatever order they are linked in.
std::map<std::string, CokmeYoluUretici>& cokmeYollari() {
    static std::map<std::string, CokmeYoluUretici> yollar;
    return yollar;
}

namespace {

class Cokme : public ::testing::TestWithParam<std::string> {};

TEST_P(Cokme, OldurulenYazarSaglamVeOnaylananiKoruyanBirDurumBirakir) {
    const auto it = cokmeYollari().find(GetParam());
    // A name in the list below that has no registered path stops here, before the end iterator is
    // used.
    ASSERT_NE(it, cokmeYollari().end());
    std::unique_ptr<CokmeYolu> yol = it->second();
    // Each path has its own stream, so adding a path does not move the others'.
    std::mt19937_64 rng(tohum() ^ std::hash<std::string>{}(GetParam()));
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    yol->hazirla(klasor.path());
    // A fatal assertion inside hazirla() returns only from hazirla(), so the test has to look for
    // it and stop itself; the same goes for denetle() below.
    if (HasFatalFailure()) return;
    // The folder is prepared once, before the loop, so a later round starts from what the last
    // kill left behind.
    for (int tur = 0; tur < yol->turSayisi(); ++tur) {
        SCOPED_TRACE(testing::Message() << "round " << tur << ", seed " << tohum());
        const QString onay = onayDosyasi(klasor.path(), tur);
        const pid_t pid = cocukBaslat(yol->cocuk(), yol->argumanlar() << onay);
        ASSERT_GT(pid, 0);
        // The random delay starts after the first acknowledgement, so the parent's kill hits a
        // child that has already confirmed some work.
        if (!Onaylar::bekle(onay, 1, yol->ilkOnayMs())) {
            oldur(pid);
            FAIL() << "the child acknowledged nothing";
        }
        if (yol->kendiniOldurur()) {
            ASSERT_EQ(bekle(pid, 30000), -1) << "the child did not die where it was told to";
        } else {
            std::uniform_int_distribution<int> bekleme(0, yol->enUzunBeklemeUs());
            std::this_thread::sleep_for(std::chrono::microseconds(bekleme(rng)));
            ASSERT_TRUE(oldur(pid)) << "the child ended on its own (see its message above)";
        }
        // Read once the child is dead, so the list can no longer grow when denetle() gets it.
        yol->denetle(Onaylar::oku(onay));
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Yollar, Cokme,
                         ::testing::Values("sepet_ekle", "sepet_tasi", "sifre", "kurulum", "siparis", "aktarim",
                                           "detay_aktarim", "irsaliye", "iade_istek", "takip_aktar",
                                           "hizli_siparis"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace guven
