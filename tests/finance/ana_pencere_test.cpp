// The finance page inside the real main window: the tool button, the
// installed answer and the password gate's way back to the search page.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "FinansOrtami.h"
#include "core/main/SayfaKayit.h"
#include "app/TfrmListeMain.h"
#include "core/ui/Grid.h"
#include "finance/FinansSayfalari.h"

namespace {

TEST(FinansAnaPencere, ToolButtonOpensTheStatementAndRefusalGoesToSearch) {
    FinansOrtami o;
    o.hareket(QStringLiteral("C100"), QStringLiteral("2026-01-01"), QStringLiteral("B1"), 250, 0, QStringLiteral("B"));
    // The page registry is shared by the whole process, so it is emptied before and after the
    // test.
    SayfaKayit::ortak().temizle();
    sayfaKaydet({QStringLiteral("tabArama"), [](MainContext&, QWidget* parent) { return new QWidget(parent); }});
    finansSayfalariniKaydet();
    {
        TfrmListeMain w;
        // Installed again once the window exists and before the page is fetched, so that the page
        // works with this test's settings and user.
        PropertiesKur(o.props.get());
        ProgramUserKur(&o.user);
        auto* s = qobject_cast<TtabFinans*>(w.sayfa(QStringLiteral("tabFinans")));
        ASSERT_NE(s, nullptr);
        auto* btn = w.findChild<QToolButton*>(QStringLiteral("btnFinans"));
        ASSERT_NE(btn, nullptr);
        w.show();

        // Starts on another tab; otherwise the check after the click would pass even if the button
        // did not switch to the statement.
        s->pgcFinans->setCurrentWidget(s->tabPuan);
        btn->click();
        EXPECT_EQ(w.aktifSayfa(), QStringLiteral("tabFinans"));
        EXPECT_EQ(s->pgcFinans->currentWidget(), s->tabCariHareket);
        s->btnCariHesap->click();
        EXPECT_EQ(s->grdCarihareket->kayitSayisi(), 1);
        w.hesapTemizle();
        EXPECT_EQ(s->grdCarihareket->kayitSayisi(), 0);

        // A customer who cancels the prompt lands on the search page.
        o.props->IsHesapPassword = true;
        w.sayfaGoster(QStringLiteral("tabArama"));
        btn->click();
        EXPECT_EQ(o.dialoglar.shownDialogs, QStringList{QStringLiteral("frmNetsisSifre")});
        EXPECT_EQ(w.aktifSayfa(), QStringLiteral("tabArama"));
        btn->click();
        EXPECT_EQ(o.dialoglar.shownDialogs.size(), 2) << "asked again on the next visit";
        w.hide();
    }
    SayfaKayit::ortak().temizle();
    // The window is destroyed at the end of the inner block, so the globals are pointed back at
    // the environment's own objects, which are still alive.
    mainContextKur(&o.ana);
    PropertiesKur(o.props.get());
    ProgramUserKur(&o.user);
}

}  // namespace
