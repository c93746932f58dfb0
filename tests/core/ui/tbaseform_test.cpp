/*
 * Drives the base record form through its real buttons against a temporary database, checking
 * adding, saving, cancelling and deleting. Button clicks act on qryKayit, whose state in turn
 * decides which buttons are enabled. Scripted dialogs answer the questions and record what was
 * shown, so nothing waits for a user. The first test is one long sequence: rows, hooks and the
 * current record carry over from step to step, so its blocks cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/db/DbError.h"
#include "core/ui/TBaseForm.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDatabase.h"

namespace {

// d_kelime has no default, so leaving it out makes the insert fail; y_kelime may be left out.
const char* kSchema =
    "CREATE TABLE tb_kelime (inckeyno INTEGER PRIMARY KEY AUTOINCREMENT, d_kelime TEXT NOT NULL, "
    "y_kelime TEXT NOT NULL DEFAULT '');";

// The defaulted comparison lets one expectation check all four enabled flags together.
struct Buttons {
    bool ekle, sil, kaydet, vazgec;
    bool operator==(const Buttons&) const = default;
};

// Buttons are found by object name and used without a null check, so renaming one on the form
// crashes these tests.
Buttons buttons(TBaseForm* f) {
    return {f->findChild<QToolButton*>("btnEkle")->isEnabled(), f->findChild<QToolButton*>("btnSIL")->isEnabled(),
            f->findChild<QToolButton*>("btnKAYDET")->isEnabled(),
            f->findChild<QToolButton*>("btnVAZGEC")->isEnabled()};
}

void click(TBaseForm* f, const char* name) { QTest::mouseClick(f->findChild<QToolButton*>(name), Qt::LeftButton); }

}  // namespace

TEST(TBaseForm, ButtonsFollowTheRecordStateAndPostThroughParameters) {
    TempDatabase tdb(QString::fromUtf8(kSchema), QStringLiteral(" "));
    ScriptedDialogs dialogs;
    // A QPointer turns null when its object is destroyed, which is how the end of this test sees
    // that the form is gone.
    QPointer<TBaseForm> f = new TBaseForm(tdb.connection());
    EXPECT_EQ(f->objectName(), "BaseForm");
    EXPECT_EQ(f->findChild<QWidget*>("pnlTuslar")->width(), 64);
    for (const char* n : {"btnEkle", "btnSIL", "btnKAYDET", "btnVAZGEC"})
        EXPECT_EQ(f->findChild<QToolButton*>(n)->size(), QSize(62, 60)) << n;
    EXPECT_EQ(f->findChild<QToolButton*>("btnEkle")->text(), "Kayıt Ekle");
    EXPECT_EQ(f->findChild<QToolButton*>("btnVAZGEC")->text(), "Vazgeç");
    EXPECT_EQ(buttons(f), (Buttons{false, false, false, false}));  // closed: all off

    f->qryKayit.setSql("select inckeyno, d_kelime, y_kelime from tb_kelime order by d_kelime");
    f->qryKayit.setTablo("tb_kelime", {"inckeyno"});
    f->qryKayit.open();
    f->goster();
    EXPECT_TRUE(f->isMaximized());
    EXPECT_EQ(buttons(f), (Buttons{true, true, false, false}));

    // "Kayıt Sil" on an open but empty set does nothing
    click(f, "btnSIL");
    EXPECT_TRUE(dialogs.shownDialogs.isEmpty());

    click(f, "btnEkle");
    EXPECT_EQ(f->qryKayit.durum(), KayitKumesi::dsInsert);
    EXPECT_EQ(buttons(f), (Buttons{false, false, true, true}));
    f->qryKayit.degerAyarla("d_kelime", "FREN");
    // Text that looks like SQL must come back unchanged, which shows that the value is bound and
    // not pasted into the statement.
    f->qryKayit.degerAyarla("y_kelime", "FERN'); DROP TABLE tb_kelime; --");
    click(f, "btnKAYDET");
    EXPECT_EQ(buttons(f), (Buttons{true, true, false, false}));
    EXPECT_EQ(tdb.connection().scalar("select y_kelime from tb_kelime").toString(),
              "FERN'); DROP TABLE tb_kelime; --");
    EXPECT_EQ(f->qryKayit.deger("d_kelime").toString(), "FREN");
    // The key is generated by the database, so a positive value here means the record was
    // refreshed after the insert.
    EXPECT_GT(f->qryKayit.deger("inckeyno").toInt(), 0);

    // an edit starts by assigning, and "Vazgeç" drops it
    f->qryKayit.degerAyarla("y_kelime", "FIREN");
    EXPECT_EQ(f->qryKayit.durum(), KayitKumesi::dsEdit);
    EXPECT_EQ(f->qryKayit.deger("y_kelime").toString(), "FIREN");
    click(f, "btnVAZGEC");
    EXPECT_EQ(f->qryKayit.deger("y_kelime").toString(), "FERN'); DROP TABLE tb_kelime; --");
    f->qryKayit.degerAyarla("y_kelime", "FIREN");
    click(f, "btnKAYDET");
    EXPECT_EQ(tdb.connection().scalar("select y_kelime from tb_kelime").toString(), "FIREN");

    // a refusing hook keeps the pending record
    f->qryKayit.oncekiKaydet = [](KayitKumesi& k) { return !k.deger("y_kelime").toString().isEmpty(); };
    click(f, "btnEkle");
    f->qryKayit.degerAyarla("d_kelime", "BALATA");
    click(f, "btnKAYDET");
    EXPECT_EQ(f->qryKayit.durum(), KayitKumesi::dsInsert);
    EXPECT_EQ(tdb.connection().scalar("select count(*) from tb_kelime").toInt(), 1);
    f->qryKayit.degerAyarla("y_kelime", "BALATE");
    click(f, "btnKAYDET");
    EXPECT_EQ(tdb.connection().scalar("select count(*) from tb_kelime").toInt(), 2);

    // deleting asks through the hook, then removes the current record only
    f->qryKayit.locate("d_kelime", "FREN");
    f->qryKayit.oncekiSil = [](KayitKumesi&) { return OnaySor("Kayıt Silinecek eminmisiniz"); };
    // Answers are used in order: the first click is declined and keeps both rows, the second is
    // confirmed and removes FREN.
    dialogs.answers = {false, true};
    click(f, "btnSIL");
    EXPECT_EQ(tdb.connection().scalar("select count(*) from tb_kelime").toInt(), 2);
    click(f, "btnSIL");
    EXPECT_EQ(tdb.connection().scalar("select d_kelime from tb_kelime").toString(), "BALATA");
    EXPECT_EQ(dialogs.questions.size(), 2);

    // a failing post goes to the error dialog and leaves the edit pending
    click(f, "btnEkle");
    // The save hook from above is still installed. Giving y_kelime a value gets past it, so the
    // failure comes from the database constraint on d_kelime.
    f->qryKayit.degerAyarla("y_kelime", "X");  // d_kelime is NOT NULL
    click(f, "btnKAYDET");
    EXPECT_EQ(dialogs.shownDialogs.filter("frmHata").size(), 1);
    EXPECT_EQ(f->qryKayit.durum(), KayitKumesi::dsInsert);
    // Field names cannot be bound like values, so a name that is not a plain field is refused with
    // an exception.
    EXPECT_THROW(f->qryKayit.degerAyarla("y_kelime = 1 --", "v"), db::DbError);

    f->close();
    // No event loop runs in the test, so the deferred deletion has to be delivered by hand before
    // the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());  // frees itself
}

TEST(TBaseForm, EnterMovesToTheNextControl) {
    TempDatabase tdb(QString::fromUtf8(kSchema), QStringLiteral(" "));
    auto* f = new TBaseForm(tdb.connection());
    auto* a = new QLineEdit(f->pnlBase);
    a->setObjectName("edtDogru");
    auto* b = new QLineEdit(f->pnlBase);
    b->setObjectName("edtYanlis");
    auto* l = new QVBoxLayout(f->pnlBase);
    l->addWidget(a);
    l->addWidget(b);
    f->goster();
    f->activateWindow();
    // Keyboard focus exists only in an active window; without this wait the focus check could fail
    // for reasons unrelated to the Enter key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_TRUE(b->hasFocus());
    f->close();
}
