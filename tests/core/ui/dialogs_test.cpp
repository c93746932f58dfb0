/*
 * Exercises the message, question, wait and dimming windows with real mouse clicks, keys and
 * timers. A modal call blocks its caller, so whenModal() is set up first and then looks at and
 * answers the window from inside the loop of that call. The main form and the wait window are
 * shared by the whole process, so a test that sets or shows them clears or hides them before it
 * ends. The last test swaps the real dialog service for a scripted one and checks that the real
 * one returns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <stdexcept>

#include "core/ui/AnaForm.h"
#include "core/ui/DialogService.h"
#include "core/ui/EkranKarartma.h"
#include "core/ui/MesajPencereleri.h"
#include "core/ui/Preloader.h"
#include "support/ScriptedDialogs.h"

TEST(TfrmUyari, ShowsThePictureOfTheKindAndTheWrappedText) {
    struct Case {
        int kind;
        bool olumlu, dikkat, uyari;
    };
    // Kinds 0, 1 and 2 each have their picture; an unknown kind, above or below that range, shows
    // none.
    const Case cases[] = {{0, true, false, false}, {1, false, true, false},
                          {2, false, false, true}, {7, false, false, false},
                          {-1, false, false, false}};
    // One window serves all cases, so each new kind must also hide the picture of the one before.
    TfrmUyari dlg;
    EXPECT_EQ(dlg.size(), QSize(360, 257));
    EXPECT_TRUE(dlg.windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt::Tool is made of several bits that it shares with other window types. A plain & would be
    // true for an ordinary dialog too, so the whole value is compared.
    EXPECT_EQ(dlg.windowFlags() & Qt::Tool, Qt::Tool);
    // isVisible() of a child is false as long as its window is hidden, so the window is shown
    // before the pictures are checked.
    dlg.show();
    for (const Case& c : cases) {
        dlg.mesajAyarla(QStringLiteral("Kayıt tamamlandı"), c.kind);
        EXPECT_EQ(dlg.findChild<QLabel*>("imgOlumlu")->isVisible(), c.olumlu) << c.kind;
        EXPECT_EQ(dlg.findChild<QLabel*>("imgDikkat")->isVisible(), c.dikkat) << c.kind;
        EXPECT_EQ(dlg.findChild<QLabel*>("imgUyari")->isVisible(), c.uyari) << c.kind;
    }
    auto* lbl = dlg.findChild<QLabel*>("lblMesaj");
    ASSERT_NE(lbl, nullptr);
    EXPECT_TRUE(lbl->wordWrap());
    EXPECT_EQ(lbl->text(), "Kayıt tamamlandı");
    dlg.hide();
}

TEST(TfrmUyari, TamamClosesAndCopyPutsTheTextOnTheClipboard) {
    TfrmUyari dlg;
    dlg.mesajAyarla(QStringLiteral("Sipariş No: 123\nİkinci satır"), 2);
    dlg.show();
    // Other text goes in first, so that the check below cannot pass on something left from before.
    QApplication::clipboard()->setText(QStringLiteral("önceki"));
    auto* copy = dlg.findChild<QToolButton*>("btnCopy");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->text().isEmpty() || !copy->icon().isNull());
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), "Sipariş No: 123\nİkinci satır");
    EXPECT_TRUE(dlg.isVisible());  // copying does not close

    QPushButton* ok = nullptr;
    // The button is looked up by the caption the user sees.
    for (auto* b : dlg.findChildren<QPushButton*>())
        if (b->text() == "Tamam") ok = b;
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST(TfrmSorgu, EvetAnswersYesHayirAndEscapeAnswerNo) {
    struct Case {
        const char* how;
        int expected;
    };
    // A plain Enter goes to the dialog and picks its default, Evet. Enter on a focused button must
    // answer with that button, so on Hayır it means no.
    const Case cases[] = {{"Evet", QDialog::Accepted}, {"Hayır", QDialog::Rejected},
                          {"Escape", QDialog::Rejected}, {"Enter", QDialog::Accepted},
                          {"Enter on Hayır", QDialog::Rejected}, {"Enter on Evet", QDialog::Accepted}};
    for (const Case& c : cases) {
        // A new window for each case, so no answer is carried over from the one before.
        TfrmSorgu dlg;
        dlg.mesajAyarla(QStringLiteral("Silinsin mi?"));
        EXPECT_EQ(dlg.windowTitle(), "Onay");
        ASSERT_NE(dlg.findChild<QLabel*>("imgSorgu"), nullptr);
        EXPECT_EQ(dlg.findChild<QLabel*>("lblMesaj")->text(), "Silinsin mi?");
        dlg.show();
        // A new QDialog already has the result Rejected. For the cases that expect a no, the count
        // of this signal is what proves that the window was really closed.
        QSignalSpy finished(&dlg, &QDialog::finished);
        const QString how = QString::fromUtf8(c.how);
        if (how == "Escape") {
            QTest::keyClick(&dlg, Qt::Key_Escape);
        } else if (how == "Enter") {
            QTest::keyClick(&dlg, Qt::Key_Return);
        } else if (how.startsWith("Enter on ")) {
            // A button gets the keyboard focus only in an active window, so this waits for
            // activation first.
            dlg.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
            auto* b = dlg.findChild<QPushButton*>(how.endsWith("Hayır") ? "btnHayir" : "btnEvet");
            b->setFocus();
            ASSERT_TRUE(b->hasFocus());
            QTest::keyClick(b, Qt::Key_Return);
        } else {
            for (auto* b : dlg.findChildren<QPushButton*>())
                if (b->text() == how) QTest::mouseClick(b, Qt::LeftButton);
        }
        EXPECT_EQ(finished.count(), 1) << c.how;
        EXPECT_EQ(dlg.result(), c.expected) << c.how;
    }
}

namespace {
// Answers the next modal window from inside its own event loop.
void whenModal(std::function<void(QWidget*)> act) {
    // Has no parent and outlives this function; it removes itself with deleteLater(), since it
    // cannot be deleted inside its own signal.
    auto* t = new QTimer;
    t->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, [t, act, tries] {
        QWidget* w = QApplication::activeModalWidget();
        // Looks every 10 ms and gives up after 500 misses, about 5 seconds, without calling act.
        if (!w && ++*tries < 500) return;
        t->stop();
        t->deleteLater();
        // Called after the timer has stopped, so an event loop run inside act cannot trigger it a
        // second time. It must close the window, or the call under test does not return.
        if (w) act(w);
    });
    t->start();
}
}  // namespace

TEST(GercekDialoglar, ConfirmationDimsTheMainFormWhileOpenAndAnswers) {
    QMainWindow main;
    main.resize(800, 600);
    main.show();
    ui::anaFormAyarla(&main);
    ui::ekranKarartmaAyarla(true);
    bool dimmedMeanwhile = false;
    QString shownText;
    whenModal([&](QWidget* w) {
        TFormArkaplan* b = ui::arkaplan(&main);
        dimmedMeanwhile = b && b->isVisible() && b->geometry() == main.rect();
        shownText = w->findChild<QLabel*>("lblMesaj")->text();
        QTest::mouseClick(w->findChild<QPushButton*>("btnEvet"), Qt::LeftButton);
    });
    // Returns once the function above has clicked, so the values it noted are complete when they
    // are checked.
    EXPECT_TRUE(gercekDialoglar().onaySor(QStringLiteral("Çıkmak istiyor musunuz?")));
    EXPECT_TRUE(dimmedMeanwhile);
    EXPECT_EQ(shownText, "Çıkmak istiyor musunuz?");
    // The backdrop is hidden, not deleted, which is why it can still be asked here and in the
    // second half.
    EXPECT_FALSE(ui::arkaplan(&main)->isVisible());

    ui::ekranKarartmaAyarla(false);
    whenModal([&](QWidget* w) {
        // With dimming switched off the same question must leave the backdrop hidden; the flag
        // still holds true from the first half, so it has to be overwritten.
        dimmedMeanwhile = ui::arkaplan(&main)->isVisible();
        QTest::mouseClick(w->findChild<QPushButton*>("btnHayir"), Qt::LeftButton);
    });
    EXPECT_FALSE(gercekDialoglar().onaySor(QStringLiteral("Emin misiniz?")));
    EXPECT_FALSE(dimmedMeanwhile);
    // The form is a local variable, so the shared pointer to it is cleared before it goes.
    ui::anaFormAyarla(nullptr);
}

TEST(GercekDialoglar, TheWaitWindowClosesBeforeAnyMessageOrQuestion) {
    QMainWindow main;
    main.resize(800, 600);
    main.show();
    ui::anaFormAyarla(&main);
    // The three ways to open a modal window: a message, a question, and any dialog run through the
    // service.
    const std::function<void()> calls[] = {
        [] { gercekDialoglar().mesajGoster(QStringLiteral("Kayıt bulunamadı"), 1); },
        [] { gercekDialoglar().onaySor(QStringLiteral("Emin misiniz?")); },
        [] {
            QDialog d;
            d.setObjectName(QStringLiteral("frmDeneme"));
            gercekDialoglar().calistir(&d);
        },
    };
    for (const auto& call : calls) {
        ui::preloaderGoster();
        // Starts as true, so a window that does not appear counts as a failure.
        bool waitShown = true;
        whenModal([&](QWidget* w) {
            // Read while the modal window is open; after the call returns it could no longer show
            // the order of the two.
            waitShown = ui::preloaderGorunur();
            w->close();
        });
        call();
        EXPECT_FALSE(waitShown);
    }
    ui::preloaderGizle();
    ui::anaFormAyarla(nullptr);
}

TEST(GercekDialoglar, MessagesCarryTheProgramNameAndTheIconOfTheirKind) {
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("Dorvelan Sipariş"));
    main.resize(800, 600);
    main.show();
    ui::anaFormAyarla(&main);
    // 920 characters, far more than the box holds at its normal size.
    const QString uzun = QStringLiteral("Sipariş kaydedilemedi. ").repeated(40);
    QList<QImage> icons;
    for (int kind : {0, 1, 2}) {
        QString title;
        QImage icon;
        bool fits = false;
        whenModal([&](QWidget* w) {
            title = w->windowTitle();
            // Icons cannot be compared with each other, so each is drawn to an image at the same
            // size.
            icon = w->windowIcon().pixmap(32, 32).toImage();
            auto* lbl = w->findChild<QLabel*>("lblMesaj");
            // The height the wrapped text needs at the label's present width must not exceed the
            // height the label has.
            fits = lbl && lbl->heightForWidth(lbl->width()) <= lbl->height();
            w->close();
        });
        gercekDialoglar().mesajGoster(kind == 2 ? uzun : QStringLiteral("Tamam"), kind);
        EXPECT_EQ(title, QStringLiteral("Dorvelan Sipariş")) << kind;
        EXPECT_FALSE(icon.isNull()) << kind;
        EXPECT_TRUE(fits) << kind;  // a long text is not cut: the box grows
        icons << icon;
    }
    EXPECT_NE(icons[0], icons[1]);
    EXPECT_NE(icons[1], icons[2]);
    EXPECT_NE(icons[0], icons[2]);
    // Without a titled main form the program's own name stands there.
    main.setWindowTitle(QString());
    QString title;
    whenModal([&](QWidget* w) {
        title = w->windowTitle();
        w->close();
    });
    gercekDialoglar().mesajGoster(QStringLiteral("Bilgi"), 0);
    // The title set earlier is gone, so this name can only come from the application.
    EXPECT_EQ(title, QGuiApplication::applicationDisplayName());
    ui::anaFormAyarla(nullptr);
}

TEST(EkranKarartma, NestedCallsKeepTheBackdropUntilTheLastOff) {
    QWidget main;
    main.resize(640, 480);
    main.show();
    ui::ekranKarart(&main, false);  // nothing to hide yet: no backdrop made
    EXPECT_EQ(ui::arkaplan(&main), nullptr);
    ui::ekranKarart(&main, true);
    // Two calls on, so two calls off are needed before the backdrop goes.
    ui::ekranKarart(&main, true);
    TFormArkaplan* b = ui::arkaplan(&main);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVisible());
    // Plain dimming offers nothing to cancel.
    EXPECT_FALSE(b->findChild<QPushButton*>("btnIptal")->isVisible());
    main.resize(900, 700);
    // The backdrop follows the window's size while it is shown.
    EXPECT_EQ(b->geometry(), QRect(0, 0, 900, 700));
    ui::ekranKarart(&main, false);
    EXPECT_TRUE(b->isVisible());
    ui::ekranKarart(&main, false);
    EXPECT_FALSE(b->isVisible());
    ui::ekranKarart(&main, false);  // an extra off does not go negative
    // Had the extra off taken the count to -1, this call would bring it to just 0 and the backdrop
    // would stay hidden.
    ui::ekranKarart(&main, true);
    EXPECT_TRUE(b->isVisible());
    ui::ekranKarart(&main, false);
    EXPECT_FALSE(b->isVisible());
}

TEST(Preloader, ShowsTheWaitTextAndHidesOnEveryWayOut) {
    TfrmPreloader* w = ui::frmPreloader();
    EXPECT_EQ(w->objectName(), "frmPreloader");
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w->size(), QSize(179, 42));
    bool timerRan = false;
    // A zero timer fires as soon as events are processed, so it gives away any event loop run
    // inside preloaderGoster().
    QTimer::singleShot(0, [&] { timerRan = true; });
    ui::preloaderGoster();
    EXPECT_FALSE(timerRan);  // showing it runs no other handler
    EXPECT_TRUE(ui::preloaderGorunur());
    EXPECT_EQ(w->metin(), "Lütfen Bekleyin...");
    const int before = w->adim();
    // The step is advanced by events, so the loop has to run for a while.
    QTest::qWait(200);
    EXPECT_NE(w->adim(), before);  // the indicator moves
    ui::preloaderGizle();
    EXPECT_FALSE(ui::preloaderGorunur());

    try {
        // Shows the window for the length of its scope. The exception leaves that scope, and the
        // destructor has to hide the window on that way out too.
        ui::BeklemeGostergesi wait(QStringLiteral("Ekstre hazırlanıyor"));
        EXPECT_EQ(w->metin(), "Ekstre hazırlanıyor");
        EXPECT_TRUE(ui::preloaderGorunur());
        throw std::runtime_error("hata");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(ui::preloaderGorunur());
    ui::preloaderGoster();
    EXPECT_EQ(w->metin(), "Lütfen Bekleyin...");  // the default text comes back
    ui::preloaderGizle();
}

// Over a window on screen the wait window is drawn inside it, centred (a
// window mapped just before the work would stay blank while the work holds
// the event loop); it leaves that window when hidden, so that it outlives it.
TEST(Preloader, SitsInsideTheWindowOnScreen) {
    // On the heap, because the test deletes it while the wait window lives on.
    auto* ana = new QWidget;
    ana->resize(800, 600);
    ana->show();
    ana->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ana));
    QApplication::setActiveWindow(ana);
    ui::preloaderGoster();
    TfrmPreloader* w = ui::frmPreloader();
    EXPECT_EQ(w->parentWidget(), ana);
    EXPECT_FALSE(w->isWindow());
    EXPECT_TRUE(w->isVisible());
    // As a child its geometry is relative to the parent, so it is compared with the parent's area
    // moved to 0,0.
    EXPECT_EQ(w->geometry().center(), QRect(QPoint(0, 0), ana->size()).center());
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    ui::preloaderGizle();
    // Qt deletes children along with their parent, so the wait window must be a window of its own
    // again before ana is deleted.
    EXPECT_TRUE(w->isWindow());
    EXPECT_FALSE(ui::preloaderGorunur());
    delete ana;
    EXPECT_EQ(ui::frmPreloader(), w);  // not taken down with the window
    // Without a window on screen it is a window of its own.
    ui::preloaderGoster();
    EXPECT_TRUE(w->isWindow());
    ui::preloaderGizle();
}

TEST(DialogService, FiltersAndTheScriptedServiceTakeOver) {
    // The input is "caption|pattern" pairs. The pattern is added in brackets only when the caption
    // does not show it yet, pairs are joined with ";;", and text without a bar stays as it is.
    EXPECT_EQ(qtDosyaFiltresi(QStringLiteral("Excel  (*.xls)|*.xls")), "Excel  (*.xls)");
    EXPECT_EQ(qtDosyaFiltresi(QStringLiteral("Excel|*.xlsx|Hepsi|*.*")),
              "Excel (*.xlsx);;Hepsi (*.*)");
    EXPECT_EQ(qtDosyaFiltresi(QStringLiteral("Metin (*.txt)")), "Metin (*.txt)");
    EXPECT_EQ(&dialoglar(), &gercekDialoglar());
    {
        // Takes over on construction and gives the real service back on destruction, so its scope
        // is the time of the swap.
        ScriptedDialogs scripted;
        scripted.answers = {false};
        MesajGoster(QStringLiteral("Bilgi"), 1);
        EXPECT_FALSE(OnaySor(QStringLiteral("Soru")));
        // Messages and questions are recorded in separate lists, and only the question used up an
        // answer.
        EXPECT_EQ(scripted.texts(), QStringList{"Bilgi"});
        EXPECT_EQ(scripted.questions, QStringList{"Soru"});
    }
    EXPECT_EQ(&dialoglar(), &gercekDialoglar());
}
