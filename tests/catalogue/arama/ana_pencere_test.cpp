/*
 * Drives the search page through a real TfrmListeMain instead of the test double. The page is
 * registered first, the window then creates it, and AyarlariYukle carries the settings row and the
 * current user into its view, panels and menu items. After that the window's own search calls must
 * reach the page. The settings are loaded twice, with a different user type, to show that menu
 * items follow the user and that choice lists are refilled, not extended.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "catalogue/KatalogSayfalari.h"
#include "catalogue/arama/TabArama.h"
#include "catalogue/urun/UrunBilgiPaneli.h"
#include "catalogue/urun/UrunGrid.h"
#include "core/DataListeModul.h"
#include "core/login/TProgramUser.h"
#include "core/main/SayfaKayit.h"
#include "app/TfrmListeMain.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDatabase.h"

// The page inside the real main window: registration, the answers it gives,
// and the settings load that switches its view and panel.
TEST(AnaPencere, AramaSayfasiKayitVeAyarlar) {
    ScriptedDialogs dlg;
    TempDatabase db;
    DataListeModul().dbSirket.open(db.info());
    db.connection().execute(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM) VALUES ('C1','DENEME')"));
    db.connection().execute(QStringLiteral("INSERT INTO tb_marka (MARKA) VALUES ('BOSCH')"));
    db.connection().execute(
        QStringLiteral("INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, MARKA, AKTIF) VALUES ('A1','BALATA','BOSCH',1)"));
    // The page registry is shared by the whole process, so pages left by another test are dropped
    // before the catalogue registers its own. This has to happen before the window is built,
    // because the window looks up its pages there.
    SayfaKayit::ortak().temizle();
    katalogSayfalariniKaydet();
    {
        // The inner block destroys the window, and the page with it, before the registry is
        // emptied and the connection closed.
        TfrmListeMain w;
        auto* sayfa = qobject_cast<TTabArama*>(w.sayfa(QStringLiteral("tabArama")));
        ASSERT_NE(sayfa, nullptr);
        EXPECT_EQ(w.aktifSayfa(), QStringLiteral("tabArama"));
        ProgramUser().CariKodu = QStringLiteral("C1");
        ProgramUser().Aramayapsin = true;
        ProgramUser().KullaniciTipi = 2;
        db.connection().execute(QStringLiteral("DELETE FROM tb_ayarlar"));
        // The old rows are deleted first so that this is the one settings row. KATALOG_GORUNUM 1
        // selects the catalogue view, hence ap_ListeNew, and the button then offers the way back
        // to the list view.
        db.connection().execute(
            QStringLiteral("INSERT INTO tb_ayarlar (KATALOG_GORUNUM, FIYATSEKMESI) VALUES (1, 'E')"));
        w.AyarlariYukle();
        EXPECT_EQ(sayfa->ListeProseduru, QStringLiteral("ap_ListeNew"));
        EXPECT_EQ(sayfa->btnGorunum->text(), QStringLiteral("Liste Görünüm"));
        // The window is not shown here, so isVisible would be false for any widget in it; isHidden
        // tells whether the panel itself was hidden. The QAction checks below can use isVisible,
        // since an action has its own flag.
        EXPECT_FALSE(sayfa->pnlIskonto->isHidden());
        EXPECT_GE(sayfa->cmbMarka->count(), 2);  // the choice lists were loaded
        // The sales-support user's export item, shown by the settings load.
        auto* excel = sayfa->findChild<QAction*>(QStringLiteral("mnItemArama_Excel"));
        ASSERT_NE(excel, nullptr);
        EXPECT_TRUE(excel->isVisible());
        EXPECT_FALSE(sayfa->findChild<QAction*>(QStringLiteral("mmSiparisBakiye"))->isVisible());

        sayfa->edtHizliArama->setText(QStringLiteral("BALATA"));
        EXPECT_TRUE(w.aramaKriteriVar());
        w.aramaYap();
        EXPECT_EQ(sayfa->aktifStokKodu(), QStringLiteral("A1"));
        w.aramaTemizle();
        EXPECT_FALSE(sayfa->listeAcik());

        // A representative's settings load shows the order-balance items of the list.
        ProgramUser().KullaniciTipi = 1;
        ProgramUser().Plasiyermi = QStringLiteral("E");
        w.AyarlariYukle();
        EXPECT_TRUE(sayfa->findChild<QAction*>(QStringLiteral("mmSiparisBakiye"))->isVisible());
        EXPECT_TRUE(sayfa->findChild<QAction*>(QStringLiteral("mmSiparisBakiyeCari"))->isVisible());
        EXPECT_TRUE(sayfa->findChild<QAction*>(QStringLiteral("mmStokHareket"))->isVisible());
        EXPECT_EQ(sayfa->cmbAna->count(), 1);  // "TÜMÜ" once, however often the settings load
        // The blank item and BOSCH: a second load that appended to the list would give more.
        EXPECT_EQ(sayfa->cmbMarka->count(), 2);
    }
    SayfaKayit::ortak().temizle();
    DataListeModul().dbSirket.close();
}
