// The catalogue web page: loaded once per run at its first show from the
// setting katalogAdresi (the exact address reaches the local server),
// reloaded by "Sayfayı Yenile", and an unusable address is said and opens
// nothing.
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/config/TProperties.h"
#include "core/tarayici/SistemTarayici.h"
#include "core/tarayici/Tarayici.h"
#include "messages/katalog/TtabTeccat.h"
#include "support/DenemeWebSunucusu.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

struct KatalogOrtami {
    KatalogOrtami() {
        PropertiesKur(&p);
        tarayici::adresAcici() = [this](const QUrl& u) {
            // As the browser is handed it (Qt's own shell call sends the encoded form).
            sistemde << u.toString(QUrl::FullyEncoded);
            return true;
        };
    }
    ~KatalogOrtami() {
        tarayici::adresAcici() = {};
        PropertiesKur(nullptr);
    }
    // The pages asked of the site (or handed to the system browser).
    QStringList istenen(int beklenen) {
        for (int i = 0; i < 1200 && site.istekler().size() + sistemde.size() < beklenen; ++i) QTest::qWait(25);
        return tarayici::Tarayici::gomuluVar() ? site.istekler() : sistemde;
    }
    TProperties p;
    ScriptedDialogs dlg;
    DenemeWebSunucusu site;
    QStringList sistemde;
};

TEST(Katalog, LoadedAtTheFirstShowAndReloadedOnRequest) {
    KatalogOrtami o;
    o.p.katalogAdresi = o.site.taban(QStringLiteral("katalog/?marka=%C5%9E&a=1"));
    TtabTeccat s;
    s.resize(600, 400);
    s.show();
    const QString beklenen = tarayici::Tarayici::gomuluVar() ? QStringLiteral("/katalog/?marka=%C5%9E&a=1")
                                                              : o.site.taban(QStringLiteral("katalog/?marka=%C5%9E&a=1"));
    EXPECT_EQ(o.istenen(1), QStringList{beklenen});
    EXPECT_TRUE(s.yuklendi());
    // Shown again in the same run: not loaded again.
    s.hide();
    s.show();
    QTest::qWait(100);
    EXPECT_EQ(o.istenen(1).size(), 1);
    s.btnTeccatYenile->click();
    EXPECT_EQ(o.istenen(2), (QStringList{beklenen, beklenen}));
    EXPECT_TRUE(o.dlg.texts().isEmpty());
}

class KatalogAdresi : public ::testing::TestWithParam<const char*> {};

TEST_P(KatalogAdresi, UnusableAddressIsSaidAndOpensNothing) {
    KatalogOrtami o;
    o.p.katalogAdresi = QString::fromUtf8(GetParam());
    TtabTeccat s;
    s.show();
    EXPECT_EQ(o.dlg.texts(), QStringList{QStringLiteral("Katalog adresi tanımlı değil, katalog sayfası açılamadı.")});
    EXPECT_EQ(o.dlg.messages.value(0).kind, 1);
    EXPECT_FALSE(s.yuklendi());
    EXPECT_FALSE(s.WebBrowserTeccat->adres().isValid());
    EXPECT_TRUE(o.sistemde.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ayarlar, KatalogAdresi,
                         ::testing::Values("", "file:///etc/passwd", "javascript:alert(1)", "katalog.example.test",
                                           "ftp://katalog.example.test/"));

}  // namespace
