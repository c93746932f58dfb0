// The balance commands on the order page: "Sipariş İşlemleri" with its
// dialog, and a balance put into the basket from the pop-up.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "BakiyeOrtami.h"
#include "support/DenemeAnaBaglam.h"
#include "core/ui/Grid.h"
#include "orders/BakiyeKayit.h"
#include "orders/bakiye/TfrmSiparisBakiyeIslem.h"
#include "orders/takip/TtabSiparis.h"

namespace {

// Plays a user at the balance grid of the order page and then counts what reached the database.
// SetUp gives every test the same start: two open order lines, an installed context, a page built
// on it and its list fetched. Dialogs do not wait for a person: o.dialoglar runs the handler set
// under a dialog's name, answers the questions and records every text. The tests therefore read
// the recorded questions and messages first and the table rows after them.
class BakiyeEkrani : public ::testing::Test {
protected:
    static void SetUpTestSuite() { bakiyeKaydet(); }
    void SetUp() override {
        // With 4 delivered, A1 has 6 open, worth 6 x 8 = 48. B2 has 5 open, worth 5 x 2.5 = 12.5.
        // The totals below rest on these two amounts.
        o.satir({.stok = QStringLiteral("A1"), .sipKont = 1, .teslim = 4, .netFiyat = 8});
        o.satir({.stok = QStringLiteral("B2"), .sipKont = 2, .miktar = 5, .netFiyat = 2.5});
        mainContextKur(&ctx);
        sayfa = std::make_unique<TtabSiparis>(&ctx);
        // A fatal failure here skips the test body, so no test runs on an empty grid.
        ASSERT_TRUE(sayfa->btnSiparisGetirClick());
    }
    void TearDown() override {
        // The page goes while the context is still installed. Clearing the global pointer
        // afterwards keeps it from pointing at this fixture's ctx once that is destroyed.
        sayfa.reset();
        mainContextKur(nullptr);
    }
    BakiyeOrtami o;
    DenemeAnaBaglam ctx;
    std::unique_ptr<TtabSiparis> sayfa;
};

TEST_F(BakiyeEkrani, DecisionsDialogTotalsChecksAndWrites) {
    bool gosterildi = false;
    o.dialoglar.handlers[QStringLiteral("frmSiparisBakiyeIslem")] = [&](QDialog* d) {
        gosterildi = true;
        auto* f = static_cast<TfrmSiparisBakiyeIslem*>(d);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Sipariş Bakiye İşlemleri"));
        EXPECT_EQ(f->grdSiparisBakiyeIslemView->rowCount(), 2);
        EXPECT_EQ(f->grdSiparisBakiyeIslemView->item(0, TfrmSiparisBakiyeIslem::StokKodu)->text(), QStringLiteral("A1"));
        EXPECT_TRUE(f->grdSiparisBakiyeIslemView->isColumnHidden(TfrmSiparisBakiyeIslem::NetTutar));
        EXPECT_EQ(f->lblSonuc->text(), QStringLiteral("Seçilenlerin Tutarı : 0,00"));
        // Nothing is decided yet, so this save gives the first of the two recorded messages.
        f->btnKaydetClick();
        f->kararVer(0, QStringLiteral("Sevk Et"), QString());
        f->kararVer(1, QStringLiteral("İptal Et"), QStringLiteral("vazgeçtik"));
        // Only the shipment counts: 6 open at 8,00.
        EXPECT_EQ(f->lblSonuc->text(), QStringLiteral("Seçilenlerin Tutarı : 48,00"));
        // A1 is the first decided row and has no reason, so the save is refused even though B2
        // gives one.
        f->btnKaydetClick();
        EXPECT_EQ(o.say(QStringLiteral("tb_siparisbakiyeislem")), 0);
        f->kararVer(0, QStringLiteral("Sevk Et"), QStringLiteral("stok geldi"));
        f->kararVer(1, QStringLiteral("Sevk Et"), QString());  // a later row may go without a reason
        // B2 now counts as a shipment too: 48 + 12.5 = 60.5.
        EXPECT_EQ(f->lblSonuc->text(), QStringLiteral("Seçilenlerin Tutarı : 60,50"));
        f->btnKaydetClick();
        return f->result();
    };
    sayfa->btnSiparisIslem->click();
    // Without this flag a dialog that did not open would skip every expectation inside the handler
    // unnoticed.
    EXPECT_TRUE(gosterildi);
    EXPECT_EQ(o.dialoglar.texts(), (QStringList{QStringLiteral("En az bir sipariş için işlem seçmelisiniz..."),
                                                QStringLiteral("Açıklama kısmını doldurmalısınız...")}));
    // One question for three saves: the two refused ones stop before asking.
    EXPECT_EQ(o.dialoglar.questions, QStringList{QStringLiteral("Sipariş Bakiye İşlemleri kaydedilecek eminmisiniz?.")});
    EXPECT_EQ(o.say(QStringLiteral("tb_siparisbakiyeislem"), QStringLiteral("islem = 'SEVK' AND durum = 'A'")), 2);
    EXPECT_EQ(o.say(QStringLiteral("tb_siparisbakiyeislem"), QStringLiteral("stok_kodu = 'A1' AND kalan_miktar = 6 "
                                                                            "AND ACIKLAMA = 'stok geldi' AND TERMINALNO = 2")),
              1);
}

TEST_F(BakiyeEkrani, BasketCommandAddsTheBalanceOnce) {
    sayfa->grdSiparisBakiye->setAktifVeriSatiri(0);
    sayfa->mmBakiyeSepeteEkle->trigger();
    EXPECT_EQ(o.dialoglar.questions, QStringList{QStringLiteral("Sipariş bakiyesi sepete eklenecek onaylıyormusunuz")});
    ASSERT_EQ(o.dialoglar.messages.size(), 1);
    EXPECT_EQ(o.dialoglar.messages[0].text, QStringLiteral("Sipariş Bakiyesi A1 Kodlu stok 6 adet olarak eklendi"));
    EXPECT_EQ(o.dialoglar.messages[0].kind, 0);
    EXPECT_EQ(o.say(QStringLiteral("tb_sepet"), QStringLiteral("stok_kodu = 'A1' AND miktar = 6 AND sp_not = 'Sipariş Bakiyeden'")), 1);

    // The product is in the basket now: refused before the question.
    o.dialoglar.questions.clear();
    // Both records are emptied so that the expectations below see the second attempt alone.
    o.dialoglar.messages.clear();
    sayfa->grdSiparisBakiye->setAktifVeriSatiri(0);
    sayfa->mmBakiyeSepeteEkle->trigger();
    EXPECT_TRUE(o.dialoglar.questions.isEmpty());
    EXPECT_EQ(o.dialoglar.texts(), QStringList{QStringLiteral("Bu ürün daha önce sepete eklenmiş..")});
    // The one operation comes from the first, accepted addition.
    EXPECT_EQ(o.say(QStringLiteral("tb_siparisbakiyeislem")), 1);

    // "Hayır" writes nothing.
    o.dialoglar.answers = {false};
    // B2 is not in the basket, so the answer alone stops this addition and the count stays at A1's
    // row.
    sayfa->grdSiparisBakiye->setAktifVeriSatiri(1);
    sayfa->mmBakiyeSepeteEkle->trigger();
    EXPECT_EQ(o.say(QStringLiteral("tb_sepet")), 1);
}

}  // namespace
