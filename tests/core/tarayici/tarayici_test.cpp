// The browser widget and the web addresses: only http/https addresses are
// opened, query values are percent-encoded, the embedded browser loads
// exactly the address asked for (checked on a local HTTP server), and the
// fallback hands it to the replaceable system opener.
#include <QSignalSpy>
#ifdef SIPARIS_HAVE_WEBENGINE
#endif

#include "core/tarayici/OdemeSitesi.h"
#include "core/tarayici/SistemTarayici.h"
#include "core/tarayici/Tarayici.h"
#include "core/tarayici/WebAdresi.h"
#include "core/ui/Ses.h"
#include "support/DenemeWebSunucusu.h"

#include <gtest/gtest.h>

#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Takes the place of the system opener for as long as it lives and records each address handed to
// it. The installed function holds this object's address, so a copy would not be the one that
// receives the calls.
struct AcilanAdresler {
    QList<QUrl> adresler;
    // Read at each call, so a test can change the opener's answer halfway through.
    bool cevap = true;
    AcilanAdresler() {
        tarayici::adresAcici() = [this](const QUrl& u) {
            adresler << u;
            return cevap;
        };
    }
    // Leaves an empty opener behind, not the one that stood before. With two of these alive at
    // once, the end of the inner one would also switch off the outer one.
    ~AcilanAdresler() { tarayici::adresAcici() = {}; }
};

struct AdresDurumu {
    const char* taban;
    const char* beklenen;  // empty: refused
};

class SanalPosAdresi : public ::testing::TestWithParam<AdresDurumu> {};

TEST_P(SanalPosAdresi, OnlyWebBasesGiveAnAddress) {
    const AdresDurumu& d = GetParam();
    const QUrl u = tarayici::sanalPosAdresi(QString::fromUtf8(d.taban), 42);
    // A refused base gives an empty QUrl, whose text is also empty, so refusal and acceptance go
    // through the same comparison. FullyEncoded compares what would really be sent, not a
    // prettified form.
    EXPECT_EQ(u.toString(QUrl::FullyEncoded), QString::fromUtf8(d.beklenen)) << d.taban;
}

INSTANTIATE_TEST_SUITE_P(
    Tabanlar, SanalPosAdresi,
    ::testing::Values(AdresDurumu{"https://pos.example.test/", "https://pos.example.test/Home/IndexNewLite?SiparisOnNo=42"},
                      AdresDurumu{"  http://pos.example.test/odeme/ ",
                                  "http://pos.example.test/odeme/Home/IndexNewLite?SiparisOnNo=42"},
                      // A base without its closing slash still names the folder.
                      AdresDurumu{"http://pos.example.test:8080/odeme",
                                  "http://pos.example.test:8080/odeme/Home/IndexNewLite?SiparisOnNo=42"},
                      AdresDurumu{"HTTPS://POS.example.test/", "https://pos.example.test/Home/IndexNewLite?SiparisOnNo=42"},
                      AdresDurumu{"", ""}, AdresDurumu{"   ", ""}, AdresDurumu{"file:///etc/", ""},
                      AdresDurumu{"javascript:alert(1)//", ""}, AdresDurumu{"pos.example.test/", ""},
                      AdresDurumu{"ftp://pos.example.test/", ""}, AdresDurumu{"http:///yol/", ""}));

TEST(WebAdresi, QueryValuesCannotAddKeys) {
    const QUrl u = tarayici::digerSanalPosAdresi(QStringLiteral("https://pos2.example.test/"), QStringLiteral("PLS 01&Tutar=9"),
                                                 QStringLiteral("C#1+Ş"));
    // The user code tries to smuggle in a second Tutar. Its & and = arrive as %26 and %3D, so the
    // address still has the single key Tutar=0. A bare # would start the fragment and a bare + is
    // read as a space by many servers, hence %23 and %2B; Ş becomes its two UTF-8 bytes, %C5%9E.
    EXPECT_EQ(u.toString(QUrl::FullyEncoded),
              QStringLiteral("https://pos2.example.test/sanalpos3?Tutar=0&SabitTutar=false&KullId=PLS%2001%26Tutar%3D9"
                             "&CariKod=C%231%2B%C5%9E&SiparisNo=0"));
    // The returns page keeps a query of its own and adds the number.
    EXPECT_EQ(tarayici::iadeAdresi(QStringLiteral("https://iade.example.test/giris?dil=tr#x"), 7).toString(QUrl::FullyEncoded),
              QStringLiteral("https://iade.example.test/giris?dil=tr&iadegirisid=7"));
    // Without a query in the base, the number opens one with "?"; above it was joined with "&" and
    // the "#x" fragment was dropped.
    EXPECT_EQ(tarayici::iadeAdresi(QStringLiteral("https://iade.example.test/giris"), 7).toString(QUrl::FullyEncoded),
              QStringLiteral("https://iade.example.test/giris?iadegirisid=7"));
    EXPECT_FALSE(tarayici::iadeAdresi(QStringLiteral("mailto:iade@example.test"), 7).isValid());
}

TEST(SistemTarayici, OnlyWebAddressesReachTheOpener) {
    AcilanAdresler acilan;
    // The empty and the relative address have no scheme at all, so they are refused along with the
    // foreign schemes.
    for (const char* a : {"file:///etc/passwd", "javascript:alert(1)", "", "relative/page", "data:text/html,x"})
        EXPECT_FALSE(tarayici::sistemdeAc(QUrl(QString::fromLatin1(a)))) << a;
    // The opener would have answered true here, so the refusals come from sistemdeAc itself,
    // before the opener is called.
    EXPECT_TRUE(acilan.adresler.isEmpty());
    EXPECT_TRUE(tarayici::sistemdeAc(QUrl(QStringLiteral("https://example.test/a?b=1"))));
    acilan.cevap = false;  // the desktop could not start a browser
    // The address is a valid one this time; the false is the opener's own answer passed back to
    // the caller.
    EXPECT_FALSE(tarayici::sistemdeAc(QUrl(QStringLiteral("http://example.test/"))));
    // Counts attempts, not successes: the https address and the http one whose start failed.
    EXPECT_EQ(acilan.adresler.size(), 2);
}

TEST(Tarayici, FallbackHandsTheAddressToTheSystemBrowser) {
    AcilanAdresler acilan;
    // Asking for Tur::Sistem gives the fallback even in a build that has the embedded browser, so
    // this test runs in both.
    std::unique_ptr<tarayici::Tarayici> t(tarayici::Tarayici::olustur(nullptr, tarayici::Tarayici::Tur::Sistem));
    EXPECT_FALSE(t->gomulu());
    QSignalSpy yuklendi(t.get(), &tarayici::Tarayici::yuklendi);
    EXPECT_FALSE(t->ac(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_TRUE(acilan.adresler.isEmpty());
    const QUrl adres = tarayici::sanalPosAdresi(QStringLiteral("https://pos.example.test/"), 5);
    EXPECT_TRUE(t->ac(adres));
    t->yenile();
    EXPECT_EQ(acilan.adresler, (QList<QUrl>{adres, adres}));
    // One signal for ac() and one for yenile(); the refused file address gave none.
    EXPECT_EQ(yuklendi.count(), 2);
    EXPECT_EQ(t->adres(), adres);
}

#if defined(SIPARIS_HAVE_WEBENGINE) && defined(Q_OS_UNIX)
// Chromium would end the process of a root run with its sandbox on: such a
// run gets the system browser, and the program keeps running.
TEST(Tarayici, RootRunWithSandboxFallsBackToTheSystemBrowser) {
    if (::geteuid() != 0) GTEST_SKIP() << "only a root run is refused by Chromium";
    // The variable belongs to the whole process, so its value is kept and put back for the tests
    // that run afterwards.
    const QByteArray eski = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    EXPECT_FALSE(tarayici::Tarayici::gomuluVar());
    std::unique_ptr<tarayici::Tarayici> t(tarayici::Tarayici::olustur(nullptr));
    EXPECT_FALSE(t->gomulu());
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", eski);
    // The answer was false a moment ago in this same process, so it has to be worked out afresh at
    // each call and not remembered.
    EXPECT_TRUE(tarayici::Tarayici::gomuluVar());
}
#endif

#ifdef SIPARIS_HAVE_WEBENGINE
TEST(Tarayici, EmbeddedBrowserLoadsTheExactAddress) {
    AcilanAdresler acilan;
    DenemeWebSunucusu sunucu;
    std::unique_ptr<tarayici::Tarayici> t(tarayici::Tarayici::olustur(nullptr));
    ASSERT_TRUE(t->gomulu());
    t->resize(400, 300);
    t->show();
    // Made before ac(), so that the signal of the first load is counted.
    QSignalSpy yuklendi(t.get(), &tarayici::Tarayici::yuklendi);
    const QUrl adres = tarayici::digerSanalPosAdresi(sunucu.taban(QStringLiteral("odeme")), QStringLiteral("PLS 01"),
                                                     QStringLiteral("C&1"));
    ASSERT_TRUE(t->ac(adres));
    // The page loads in the event loop that wait() runs. The minute is an upper limit for a slow
    // start of the engine; wait() returns as soon as the signal comes.
    ASSERT_TRUE(yuklendi.wait(60000));
    EXPECT_TRUE(yuklendi.at(0).at(0).toBool());
    // The request as the server received it: the space and the & inside the values are still
    // encoded, so the engine neither decoded nor re-encoded the address on its way.
    EXPECT_EQ(sunucu.istekler(),
              QStringList{QStringLiteral("/odeme/sanalpos3?Tutar=0&SabitTutar=false&KullId=PLS%2001&CariKod=C%261&SiparisNo=0")});
    // The view is found by object name and its title read as a property, which keeps every web
    // engine type out of this test.
    auto* gorunum = t->findChild<QWidget*>(QStringLiteral("webGorunum"));
    ASSERT_TRUE(gorunum);
    EXPECT_EQ(gorunum->property("title").toString(), QStringLiteral("Deneme"));
    // Reloading asks the server again for the same address.
    t->yenile();
    ASSERT_TRUE(yuklendi.wait(60000));
    EXPECT_EQ(sunucu.istekler().size(), 2);
    // value() gives an empty string if the second request is missing, so the check fails instead
    // of reading past the list.
    EXPECT_EQ(sunucu.istekler().value(1), sunucu.istekler().value(0));
    // Not a web address: nothing loads, nothing goes to the system browser.
    EXPECT_FALSE(t->ac(QUrl(QStringLiteral("file:///etc/passwd"))));
    // A refused address does not replace the current one, which a later yenile() would load.
    EXPECT_EQ(t->adres(), adres);
    EXPECT_TRUE(acilan.adresler.isEmpty());
}
#endif

TEST(Ses, EmptyImagePlaysNothing) {
    QList<QByteArray> calinan;
    // The player refers to the local list, so it has to be emptied before this test returns.
    ui::sesCalici() = [&](const QByteArray& w) { calinan << w; };
    ui::sesCal({});
    ui::sesCal(QByteArrayLiteral("RIFF"));
    ui::sesCalici() = {};
    ui::sesCal(QByteArrayLiteral("RIFF"));  // no player: nothing, no crash
    // One entry from three calls: the empty image did not reach the player, and the last call
    // found none.
    EXPECT_EQ(calinan, QList<QByteArray>{QByteArrayLiteral("RIFF")});
}

}  // namespace
