/*
 * Checks that signal handlers connected with guvenliBagla, or run directly with guvenliCalistir,
 * never let an exception out into Qt's event code. Whatever a handler throws is passed to one
 * replaceable error route, which the fixture points at its own two lists. Because that route is
 * shared by the whole program, it has to be reset after each test.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSpinBox>
#include <memory>
#include <stdexcept>

#include "core/ui/Isleyici.h"
#include "support/ScriptedDialogs.h"

namespace {

// Records what reaches the handler route; restores the program's route after.
class IsleyiciTest : public ::testing::Test {
protected:
    void SetUp() override {
        isleyiciHataYoluKur([this](QObject* gonderen, const std::exception& e) {
            gonderenler.append(gonderen);
            mesajlar.append(QString::fromUtf8(e.what()));
        });
    }
    // The installed lambda captures this fixture, so it must be dropped before the fixture is
    // destroyed.
    void TearDown() override { isleyiciHataYoluKur(nullptr); }

    QList<QObject*> gonderenler;
    QStringList mesajlar;
};

TEST_F(IsleyiciTest, ThrowingHandlerReachesTheRouteWithTheReceiverAndDoesNotEscape) {
    QPushButton dugme;
    QObject alici;
    guvenliBagla(&dugme, &QPushButton::clicked, &alici, [] { throw std::runtime_error("kayıt yazılamadı"); });
    EXPECT_NO_THROW(dugme.click());
    EXPECT_EQ(mesajlar, QStringList{QStringLiteral("kayıt yazılamadı")});
    // The route is given the receiver object, not the button that emitted the signal.
    EXPECT_EQ(gonderenler, QList<QObject*>{&alici});
}

TEST_F(IsleyiciTest, HandlerGetsTheSignalsArgumentsOrNone) {
    QSpinBox kutu;
    QObject alici;
    int deger = 0, sayac = 0;
    guvenliBagla(&kutu, &QSpinBox::valueChanged, &alici, [&](int d) { deger = d; });
    // A handler may take fewer arguments than the signal sends. Moving from the default 0 to 7 is
    // one change, so the counter reaches 1.
    guvenliBagla(&kutu, &QSpinBox::valueChanged, &alici, [&] { ++sayac; });
    kutu.setValue(7);
    EXPECT_EQ(deger, 7);
    EXPECT_EQ(sayac, 1);
    EXPECT_TRUE(mesajlar.isEmpty());
}

TEST_F(IsleyiciTest, ConnectionDiesWithTheReceiver) {
    QPushButton dugme;
    int sayac = 0;
    {
        auto alici = std::make_unique<QObject>();
        guvenliBagla(&dugme, &QPushButton::clicked, alici.get(), [&] { ++sayac; });
        dugme.click();
    }
    dugme.click();
    EXPECT_EQ(sayac, 1);
}

TEST_F(IsleyiciTest, ExceptionsOfAnyTypeAndAFailingRouteStayInside) {
    QObject alici;
    guvenliCalistir(&alici, [] { throw 42; });
    // A thrown int has no message, so the route gets a std::exception with a fixed text instead.
    EXPECT_EQ(mesajlar, QStringList{QStringLiteral("Bilinmeyen hata")});
    isleyiciHataYoluKur([](QObject*, const std::exception&) { throw std::logic_error("yol da bozuk"); });
    EXPECT_NO_THROW(guvenliCalistir(&alici, [] { throw std::runtime_error("x"); }));
}

TEST(IsleyiciVarsayilanTest, WithoutARouteTheErrorIsASystemMessage) {
    ScriptedDialogs dialogs;
    isleyiciHataYoluKur(nullptr);
    guvenliCalistir(nullptr, [] { throw std::runtime_error("okunamadı"); });
    EXPECT_EQ(dialogs.systemMessages, QStringList{QStringLiteral("Hata: okunamadı")});
}

}  // namespace
