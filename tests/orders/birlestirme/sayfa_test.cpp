// The sales-support sub-pages: the balance decisions carried out from
// "Sipariş Bakiye İşlemleri", and the buttons of "İşlemler".
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "BirlestirmeOrtami.h"
#include "support/DenemeAnaBaglam.h"
#include "core/ui/EkranKarartma.h"
#include "orders/BakiyeKayit.h"
#include "orders/bakiye/TfrmSiparisKapatma.h"
#include "orders/bakiye/TtabBakiyeIslemleri.h"
#include "orders/birlestirme/TfrmSiparisBirlestirme.h"

namespace {

// The steps build on each other: the same two decisions are opened, then closed, and the handlers
// of one part are replaced or cleared before the next.
TEST(SatisDestekSayfalari, DecisionsAreCarriedOutByTheirKind) {
    BirlestirmeOrtami o;
    DenemeAnaBaglam ctx;
    // The pages reach ctx through this global pointer. It is a local object, so the pointer has to
    // be reset before the test ends.
    mainContextKur(&ctx);
    o.e.sql("INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem, durum,"
            " ACIKLAMA) VALUES ('C200', '2026-12-20', 'D''5', 'A00000000000011', 8, 'IPTAL', 'A', 'vazgeçti'),"
            " ('C200', '2026-12-20', 'FRN100', 'A00000000000011', 6, 'SEVK', 'A', 'gönderin')");
    // The merging answers the program installs (bakiyeKaydet): the pages ask through them.
    ctx.s.siparisBirlestir = [] { siparisBirlestirmeAc(); };
    ctx.s.siparisBirlestirCari = [](const QString& c, bool b) { siparisBirlestirmeAc(c, b); };
    TtabBakiyeIslemleri s;
    s.btnYenileClick();
    // Rows 0 and 1 are read and double-clicked below, so the test stops here if they are missing.
    ASSERT_EQ(s.grdBakiyeIslem->kayitSayisi(), 2);
    EXPECT_EQ(s.grdBakiyeIslem->hucreMetni(0, 7), QStringLiteral("İptal Et"));
    EXPECT_EQ(s.grdBakiyeIslem->hucreMetni(1, 7), QStringLiteral("Sevk Et"));

    // -1 means that the handler never ran, which 0 could not be told apart from an empty list.
    int kapatmaSatiri = -1, birlestirmeSatiri = -1;
    // The handler runs in place of the modal dialog, and its result becomes the dialog's. The cast
    // relies on the key naming this class. Rejected leaves the decision active for the later
    // steps.
    o.dialoglar.handlers[QStringLiteral("frmSiparisKapatma")] = [&](QDialog* d) {
        auto* f = static_cast<TfrmSiparisKapatma*>(d);
        EXPECT_TRUE(f->chkSiparisBakiyeIslem->isChecked());
        EXPECT_EQ(f->edtCariKodu->text(), QStringLiteral("C200"));
        kapatmaSatiri = f->grdStok->kayitSayisi();
        return int(QDialog::Rejected);
    };
    o.dialoglar.handlers[QStringLiteral("frmSiparisBirlestirme")] = [&](QDialog* d) {
        auto* f = static_cast<TfrmSiparisBirlestirme*>(d);
        EXPECT_TRUE(f->chkSiparisBakiyeIslem->isChecked());
        birlestirmeSatiri = f->grdStok->kayitSayisi();
        return int(QDialog::Rejected);
    };
    // Row 0 is the cancellation and opens the closing dialog; row 1 is the shipment and opens the
    // merging dialog. Each lists one line, that of its own kind.
    s.grdBakiyeIslemViewCellDblClick(0);
    s.grdBakiyeIslemViewCellDblClick(1);
    EXPECT_EQ(kapatmaSatiri, 1);
    EXPECT_EQ(birlestirmeSatiri, 1);

    // The merging request of the main window opens the same dialog for a
    // customer, with the screen dimming detached while it is open.
    birlestirmeSatiri = -1;
    ui::ekranKarartmaAyarla(true);
    // Starting from true makes the check fail if the handler is never called.
    bool karartmaAcikti = true;
    // The earlier handler is copied out first, because the replacement below calls it and would
    // otherwise call itself.
    const auto birlestirme = o.dialoglar.handlers.value(QStringLiteral("frmSiparisBirlestirme"));
    o.dialoglar.handlers[QStringLiteral("frmSiparisBirlestirme")] = [&](QDialog* d) {
        karartmaAcikti = ui::ekranKarartmaAcik();
        return birlestirme(d);
    };
    ctx.siparisBirlestirCari(QStringLiteral("C200"), true);
    EXPECT_EQ(birlestirmeSatiri, 1);
    EXPECT_FALSE(karartmaAcikti);
    EXPECT_TRUE(ui::ekranKarartmaAcik());
    karartmaAcikti = true;
    o.dialoglar.handlers[QStringLiteral("frmSiparisBirlestirme")] = [&](QDialog*) {
        karartmaAcikti = ui::ekranKarartmaAcik();
        return int(QDialog::Rejected);
    };
    ctx.siparisBirlestir();
    EXPECT_FALSE(karartmaAcikti);
    EXPECT_TRUE(ui::ekranKarartmaAcik());
    // The dimming is a setting outside this test's objects, so it is switched off again.
    ui::ekranKarartmaAyarla(false);

    // The single queued answer refuses the first click, so both rows stay. The second click finds
    // no queued answer and gets the default yes.
    o.dialoglar.answers = {false};
    s.btnIslemleriKapatClick();
    EXPECT_EQ(s.grdBakiyeIslem->kayitSayisi(), 2);
    s.btnIslemleriKapatClick();
    EXPECT_EQ(o.dialoglar.questions.last(), QStringLiteral("Sipariş Bakiye İşlemleri Kapatılacak Eminmisiniz.."));
    EXPECT_EQ(o.dialoglar.texts().last(), QStringLiteral("İşlemler tamamlandı.."));
    EXPECT_EQ(s.grdBakiyeIslem->kayitSayisi(), 0);
    // The empty grid alone could also mean deleted rows; this shows that they are kept and marked
    // with the closing user.
    EXPECT_EQ(o.e.sayi(QStringLiteral("SELECT count(*) FROM tb_siparisbakiyeislem WHERE durum = 'K' AND "
                                      "kapatan_kullanici = 'DESTEK'")),
              2);

    // "İşlemler": each button opens its window.
    int muadil = 0, tamamlayici = 0;
    ctx.s.muadilTanimlama = [&] { ++muadil; };
    ctx.s.tamamlayiciTanimlama = [&] { ++tamamlayici; };
    // The old handlers expect a ticked check box and customer C200, which are not part of what the
    // buttons are checked for.
    o.dialoglar.handlers.clear();
    TtabIslemler i;
    i.btnSiparisKapatma->click();
    i.btnMarkaSiparisKapatma->click();
    i.btnSiparisIrsaliye->click();
    i.btnMuadil->click();
    i.btnTamamlayici->click();
    // The list still holds the dialogs of the earlier steps, so its last three entries are
    // compared. The other two buttons go through the context's callbacks and are counted instead.
    EXPECT_EQ(o.dialoglar.shownDialogs.mid(o.dialoglar.shownDialogs.size() - 3),
              (QStringList{QStringLiteral("frmSiparisKapatma"), QStringLiteral("frmMarkaSiparisKapatma"),
                           QStringLiteral("frmSiparisBirlestirme")}));
    EXPECT_EQ(muadil, 1);
    EXPECT_EQ(tamamlayici, 1);
    mainContextKur(nullptr);
}

}  // namespace
