/*
 * Drives the basket page and its move dialog through their own handlers and checks three things
 * side by side: the grid and total boxes, the rows left in tb_sepet, and the questions and
 * messages shown. Each test starts from one hand-computed basket that is stored first and then
 * loaded by the page. Dialogs do not wait for a user: prepared answers and handlers reply to them,
 * and a question without a prepared answer counts as accepted. The scope, whole basket or user
 * basket, decides which lines are loaded, marked, deleted or moved.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include "SepetOrtami.h"
#include "core/ui/Grid.h"
#include "core/ui/Rehber.h"
#include "orders/sepet/TfrmSepetCariDegistirme.h"
#include "orders/sepet/TtabSepet.h"

namespace {

// A hand-made basket of C100. Prices of the customer (no price condition):
// A1 100, B2 50, D4 10 (VAT 20%).
//   A1 by the customer at terminal 2, qty 2, special price 90, marked (the
//   special price replaces the list price and every discount):
//      gross 180, net 180, line discount 0, VAT 36
//   B2 by representative P1 at terminal 5, qty 3, pocket discount 10, marked:
//      gross 150, net 135 (unit 45), line discount 15, VAT 27
//   D4 by the customer, qty 4, not marked
// Whole basket: gross 330, discount 15, subtotal 315, VAT 63, total 378.
// User basket (customer, terminal 2): gross 180, discount 0, subtotal 180, VAT 36, total 216.
struct SepetliOrtam : SepetOrtami {
    // The base class and the page member are complete when this body runs, so the rows can be
    // stored first and then loaded. Tests therefore begin with a filled grid.
    SepetliOrtam() {
        sepetSatiri(QStringLiteral("C100"), QStringLiteral("A1"), 2, QStringLiteral("H"), QString(), 2,
                    QStringLiteral("C100"), 0, 1, QString(), 90);
        sepetSatiri(QStringLiteral("C100"), QStringLiteral("B2"), 3, QStringLiteral("E"), QStringLiteral("P1"), 5,
                    QStringLiteral("P1"), 10, 1);
        sepetSatiri(QStringLiteral("C100"), QStringLiteral("D4"), 4, QStringLiteral("H"), QString(), 2,
                    QStringLiteral("C100"), 0, 0);
        // Another customer's basket that no operation here may touch.
        sepetSatiri(QStringLiteral("C200"), QStringLiteral("A1"), 1, QStringLiteral("H"), QString(), 2,
                    QStringLiteral("C200"));
        sayfa.actSepetOpenExecute();
    }
    // Returns the data row of a product in the loaded grid, or -1 when it is not there. Rows move
    // after a reload, so look them up again instead of keeping an old number.
    int satiriBul(const QString& stok) {
        const db::DataSet& v = sayfa.grdSepet->veri();
        for (int r = 0; r < v.recordCount(); ++r)
            if (v.value(r, QStringLiteral("stok_kodu")).toString() == stok) return r;
        return -1;
    }
    // The five total boxes in the order gross, discount, subtotal, VAT and grand total, as
    // formatted text, so one comparison covers amounts and number format.
    QStringList toplamMetinleri() {
        return {sayfa.numBrutTutar->text(), sayfa.numIskonto->text(), sayfa.numAraToplam->text(),
                sayfa.numKdv->text(), sayfa.numGenelToplam->text()};
    }
    // As a member of the derived struct the page is destroyed before the environment in the base,
    // so the database outlives it.
    TtabSepet sayfa;
};

}  // namespace

TEST(SepetListesi, TotalsAndFooterMatchTheHandComputedBasket) {
    SepetliOrtam o;
    TtabSepet& s = o.sayfa;
    EXPECT_TRUE(s.TUMU());
    EXPECT_EQ(s.grdSepet->kayitSayisi(), 3);
    // Marked lines alone count: A1 gives 180 and B2 gives 150, together 330. D4 is listed in the
    // grid but adds nothing here.
    EXPECT_EQ(o.toplamMetinleri(), (QStringList{QStringLiteral("330,00"), QStringLiteral("15,00"), QStringLiteral("315,00"),
                                                QStringLiteral("63,00"), QStringLiteral("378,00")}));
    EXPECT_EQ(s.numSatirIskTutar->text(), QStringLiteral("15,00"));
    EXPECT_DOUBLE_EQ(s.toplamlar().genelToplam, 378.0);
    // Footer: quantity sum "#,##0." and the row count under "Stok Kodu".
    ASSERT_EQ(s.grdSepet->altToplamSayisi(), 2);
    // Unlike the money totals, the footer includes the unmarked line: 2 + 3 + 4 = 9.
    EXPECT_EQ(s.grdSepet->altToplamMetni(0), QStringLiteral("9"));
    EXPECT_EQ(s.grdSepet->altToplamMetni(1), QStringLiteral("3"));
    // Line presentation: masks of the price columns.
    const int b2 = o.satiriBul(QStringLiteral("B2"));
    // The list price 50 less the 10 % pocket discount is 45, and three pieces make 135. The unit
    // price is shown with three decimals and the line total with two.
    EXPECT_EQ(s.grdSepet->hucreMetni(b2, s.grdSepet->sutunIndeksi(QStringLiteral("Grdv_Spt_NetFiyat"))),
              QStringLiteral("45,000"));
    EXPECT_EQ(s.grdSepet->hucreMetni(b2, s.grdSepet->sutunIndeksi(QStringLiteral("Grdv_Spt_NetToplam"))),
              QStringLiteral("135,00"));

    // Choosing the scope reloads the page without a further call. B2 belongs to the
    // representative, so two rows remain and A1 alone makes the totals: 180 + 36 = 216.
    s.rdoKullaniciSepeti->click();
    EXPECT_FALSE(s.TUMU());
    EXPECT_EQ(s.grdSepet->kayitSayisi(), 2);
    EXPECT_EQ(o.toplamMetinleri(), (QStringList{QStringLiteral("180,00"), QStringLiteral("0,00"), QStringLiteral("180,00"),
                                                QStringLiteral("36,00"), QStringLiteral("216,00")}));
}

TEST(SepetListesi, EmptyBasketShowsZerosAndItsCommandsDoNothing) {
    SepetliOrtam o;
    // Removes C100's lines behind the page's back; the page learns of it at the next load.
    o.sql("DELETE FROM tb_sepet WHERE cari_kodu = 'C100'");
    TtabSepet& s = o.sayfa;
    s.actSepetOpenExecute();
    EXPECT_EQ(s.grdSepet->kayitSayisi(), 0);
    EXPECT_EQ(o.toplamMetinleri(), QStringList(5, QStringLiteral("0,00")));
    // The 15,00 comes from the load in the constructor. An empty basket resets the five total
    // boxes but not this one.
    EXPECT_EQ(s.numSatirIskTutar->text(), QStringLiteral("15,00"));  // this box keeps its value

    s.mnSatirSilClick();
    s.actSepetSilExecute();
    s.mnCariDegistirClick();
    s.mnMiktarDegistirClick();
    s.chkSepetOnay->click();
    // The click has unticked the box, and with no line to mark the page ticks it again, so the box
    // does not claim a change that was not made.
    EXPECT_TRUE(s.chkSepetOnay->isChecked());
    // The commands stop before they ask; a confirmation for an empty basket would already be
    // wrong.
    EXPECT_TRUE(o.dialoglar_.questions.isEmpty());
    EXPECT_TRUE(o.dialoglar_.shownDialogs.isEmpty());
    EXPECT_TRUE(o.dialoglar_.messages.isEmpty());
    EXPECT_EQ(o.satirSayisi(), 1);  // C200's row
}

TEST(SepetListesi, DeletingTheBasketFollowsTheScope) {
    {
        SepetliOrtam o;
        // The prepared answer declines the first question. The list is then used up, so the
        // deletion further down is accepted without another entry.
        o.dialoglar_.answers = {false};
        o.sayfa.actSepetSilExecute();
        EXPECT_EQ(o.dialoglar_.questions, QStringList{QStringLiteral("Sepet silinecektir,Eminmisiniz?")});
        // Nothing was deleted: the three lines of C100 and the one of C200 are all there.
        EXPECT_EQ(o.satirSayisi(), 4);

        o.sayfa.rdoKullaniciSepeti->click();
        o.sayfa.actSepetSilExecute();
        // Only the customer's own rows of C100 go; the representative's stays.
        EXPECT_EQ(o.satirSayisi(QStringLiteral("cari_kodu = 'C100'")), 1);
        EXPECT_EQ(o.deger(QStringLiteral("SELECT stok_kodu FROM tb_sepet WHERE cari_kodu = 'C100'")).toString(),
                  QStringLiteral("B2"));
        // B2 is still stored, but it lies outside the user scope, so the reloaded grid is empty.
        EXPECT_EQ(o.sayfa.grdSepet->kayitSayisi(), 0);  // reloaded
    }
    {
        SepetliOrtam o;
        // The same command in the starting scope, the whole basket, takes the representative's
        // line too and still leaves C200 alone.
        o.sayfa.actSepetSilExecute();
        EXPECT_EQ(o.satirSayisi(QStringLiteral("cari_kodu = 'C100'")), 0);
        EXPECT_EQ(o.satirSayisi(QStringLiteral("cari_kodu = 'C200'")), 1);
        EXPECT_EQ(o.toplamMetinleri(), QStringList(5, QStringLiteral("0,00")));
    }
}

TEST(SepetListesi, DeletingOneLineRemovesTheFocusedRow) {
    SepetliOrtam o;
    TtabSepet& s = o.sayfa;
    // The command works on the focused row, so the focus is set by data row first.
    s.grdSepet->setAktifVeriSatiri(o.satiriBul(QStringLiteral("B2")));
    // First no, then yes: the same command must leave the line alone the first time and delete it
    // the second time.
    o.dialoglar_.answers = {false, true};
    s.mnSatirSilClick();
    EXPECT_EQ(o.satirSayisi(), 4);
    s.mnSatirSilClick();
    EXPECT_EQ(o.dialoglar_.questions, QStringList(2, QStringLiteral("Satır silinecek eminmisiniz...")));
    EXPECT_EQ(o.satirSayisi(QStringLiteral("stok_kodu = 'B2'")), 0);
    EXPECT_EQ(s.grdSepet->kayitSayisi(), 2);
    // The page has reloaded itself: 378 less B2's 135 and its VAT of 27 is 216.
    EXPECT_EQ(s.numGenelToplam->text(), QStringLiteral("216,00"));
}

TEST(SepetListesi, MarkingEveryLineFollowsTheScope) {
    SepetliOrtam o;
    TtabSepet& s = o.sayfa;
    EXPECT_EQ(s.chkSepetOnay->text(), QStringLiteral("Tümünü Seç"));
    s.rdoKullaniciSepeti->click();
    // The box starts out ticked, so the first click unticks it and clears the marks of the scope,
    // here A1 and D4.
    s.chkSepetOnay->click();  // unchecked: the user's lines are unmarked
    EXPECT_EQ(s.chkSepetOnay->text(), QStringLiteral("Tümünü Boşalt"));
    // The one mark left is B2's, which the user scope does not reach.
    EXPECT_EQ(o.satirSayisi(QStringLiteral("cari_kodu = 'C100' AND sp_onay = 1")), 1);
    EXPECT_EQ(o.deger(QStringLiteral("SELECT sp_onay FROM tb_sepet WHERE stok_kodu = 'B2'")).toInt(), 1);
    EXPECT_EQ(s.numGenelToplam->text(), QStringLiteral("0,00"));  // nothing of the scope is marked

    // Back in the whole scope the page reloads; the box is still unticked, so the next click ticks
    // it and marks everything.
    s.rdoTumSepet->click();
    s.chkSepetOnay->click();  // checked: every line of the customer
    EXPECT_EQ(s.chkSepetOnay->text(), QStringLiteral("Tümünü Seç"));
    EXPECT_EQ(o.satirSayisi(QStringLiteral("cari_kodu = 'C100' AND sp_onay = 1")), 3);
    EXPECT_EQ(o.deger(QStringLiteral("SELECT sp_onay FROM tb_sepet WHERE cari_kodu = 'C200'")).toInt(), 1);
    // D4 now counts as well: 180 + 150 + 4 x 10 = 370.
    EXPECT_EQ(s.numBrutTutar->text(), QStringLiteral("370,00"));
}

TEST(SepetListesi, TickingALineIsWrittenWhenPostedAndReloadsTheTotals) {
    SepetliOrtam o;
    TtabSepet& s = o.sayfa;
    const int d4 = o.satiriBul(QStringLiteral("D4"));
    const int sutun = s.grdSepet->sutunIndeksi(QStringLiteral("grdv_spt_onay"));
    ui::GridModel* m = s.grdSepet->model();
    // Ticks the cell through the model, as a click in the grid would. This changes the loaded row
    // alone, which the next check confirms in the database.
    ASSERT_TRUE(m->setData(m->index(m->gorunumSatiri(d4), sutun), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(o.deger(QStringLiteral("SELECT sp_onay FROM tb_sepet WHERE stok_kodu = 'D4'")).toInt(), 0);
    // Writes the waiting ticks and then reloads, which is why the gross box below already includes
    // D4's 40.
    s.bekleyenOnaylariKaydet();
    EXPECT_EQ(o.deger(QStringLiteral("SELECT sp_onay FROM tb_sepet WHERE stok_kodu = 'D4'")).toInt(), 1);
    EXPECT_EQ(s.numBrutTutar->text(), QStringLiteral("370,00"));
    // Ticking back and forth before posting writes nothing.
    const int a1 = o.satiriBul(QStringLiteral("A1"));
    // The second change puts the stored value back, so no difference remains to be written.
    m->setData(m->index(m->gorunumSatiri(a1), sutun), Qt::Unchecked, Qt::CheckStateRole);
    m->setData(m->index(m->gorunumSatiri(a1), sutun), Qt::Checked, Qt::CheckStateRole);
    s.bekleyenOnaylariKaydet();
    // The four marks are A1, B2 and D4 of C100 and the line of C200.
    EXPECT_EQ(o.satirSayisi(QStringLiteral("sp_onay = 1")), 4);
}

TEST(SepetListesi, ReloadErrorIsShownAndKeepsTheList) {
    SepetliOrtam o;
    // Registers a procedure under the same name that fails when it is run, so the next load meets
    // a database error.
    o.modul->dbSirket.registerProcedure(QStringLiteral(
        "-- ap_Sepet(@CARIKOD text, @PLASIYERMI text, @PLASIYERKODU text, @TERMINALNO int,\n"
        "--          @TUMU bool, OUT @BRUTTUTAR real, OUT @SATIRISK real, OUT @TOPLAMISK real,\n"
        "--          OUT @KDV real)\n"
        "SELECT raise_error('Sepet okunamadı') WHERE 1 = 1;\n"));
    o.sayfa.actSepetOpenExecute();
    // A load error is caught by the page and shown as a message, unlike delete errors, which reach
    // the caller.
    EXPECT_EQ(o.dialoglar_.texts(), QStringList{QStringLiteral("Hata : Sepet okunamadı")});
    EXPECT_EQ(o.dialoglar_.messages.first().kind, 1);
    // The old rows and totals stay on screen; a failed load must not look like an empty basket.
    EXPECT_EQ(o.sayfa.grdSepet->kayitSayisi(), 3);
    EXPECT_EQ(o.sayfa.numGenelToplam->text(), QStringLiteral("378,00"));
}

TEST(SepetListesi, BasketIsFullAsksForTheWholeBasket) {
    SepetliOrtam o;
    o.sayfa.rdoKullaniciSepeti->click();
    // Leaves B2 alone, a line that the selected user scope cannot see. A check within that scope
    // would wrongly report an empty basket.
    o.sql("DELETE FROM tb_sepet WHERE cari_kodu = 'C100' AND plasiyermi = 'H'");
    EXPECT_TRUE(o.sayfa.SepetDoluMu());
    // Asking has a side effect: the page is switched to the whole basket and stays there.
    EXPECT_TRUE(o.sayfa.TUMU());
    o.sql("DELETE FROM tb_sepet WHERE cari_kodu = 'C100'");
    EXPECT_FALSE(o.sayfa.SepetDoluMu());
}

TEST(SepetListesi, DoubleClickChangesTheLineOrOpensEquivalents) {
    SepetliOrtam o;
    TtabSepet& s = o.sayfa;
    QString muadil;
    // Records the product code instead of opening the equivalents page; an empty string means that
    // it was not called.
    o.anaBaglamKur().saglayicilar().muadilGoster = [&](const QString& kod, const QStringList&) { muadil = kod; };
    o.siparisEkleCevabi([](TfrmSiparisEkle& f) {
        f.numMiktar->setText(QStringLiteral("8"));
        f.btnSepeteEkleClick();
    });
    const int b2 = o.satiriBul(QStringLiteral("B2"));
    // The column decides what a double click does. In the equivalents column nothing happens for a
    // product without equivalents, and the line dialog does not open either.
    s.grdSepetViewCellDblClick(b2, s.grdSepet->sutunIndeksi(QStringLiteral("grdv_spt_Muadil")));
    EXPECT_TRUE(muadil.isEmpty());  // no equivalents for B2
    EXPECT_TRUE(o.dialoglar_.shownDialogs.isEmpty());

    s.grdSepetViewCellDblClick(b2, s.grdSepet->sutunIndeksi(QStringLiteral("Grdv_Spt_Miktar")));
    EXPECT_EQ(o.dialoglar_.shownDialogs, QStringList{QStringLiteral("frmSiparisEkle")});
    EXPECT_TRUE(o.dialoglar_.messages.isEmpty());  // from the basket: no "already added" caution
    EXPECT_DOUBLE_EQ(o.deger(QStringLiteral("SELECT miktar FROM tb_sepet WHERE stok_kodu = 'B2'")).toDouble(), 8.0);
    // The line now belongs to the customer's own basket, and the page shows it.
    EXPECT_EQ(o.deger(QStringLiteral("SELECT kayit_id FROM tb_sepet WHERE stok_kodu = 'B2'")).toString(),
              QStringLiteral("C100"));
    // A1 stays at 180 and B2 now counts 8 x 50 = 400, together 580.
    EXPECT_EQ(s.numBrutTutar->text(), QStringLiteral("580,00"));
}

// ---------------------------------------------------------------- moving lines

struct AktarmaDurumu {
    // The customer code typed as the target of the move.
    const char* kod;
    const char* mesaj;  // nullptr: moved after the question
};

// The test framework finds this by its name and prints the code in the test output; without it a
// parameter would be shown as raw bytes.
void PrintTo(const AktarmaDurumu& d, std::ostream* os) { *os << '"' << d.kod << '"'; }

class SepetAktarma : public ::testing::TestWithParam<AktarmaDurumu> {};

// Moves the whole basket's marked lines to each target in turn. A refused target gives one
// message, no question and no change; the accepted one asks first and then moves the lines.
TEST_P(SepetAktarma, TargetCustomerIsChecked) {
    const AktarmaDurumu d = GetParam();
    SepetliOrtam o;
    // Moving lines is refused to a customer user, so the test first becomes a representative.
    o.temsilciOl();
    QString eski, yeniIsim;
    // Runs in place of the dialog's own event loop and is found by the dialog's object name, which
    // is what makes the cast below correct.
    o.dialoglar_.handlers[QStringLiteral("frmSepetCariDegistirme")] = [&](QDialog* dlg) {
        auto* f = static_cast<TfrmSepetCariDegistirme*>(dlg);
        eski = f->edtCariKod->text();
        f->edtYeniCariKod->setText(QString::fromUtf8(d.kod));
        // No real focus moves here, so the exit handler that fills in the customer name is called
        // directly.
        f->edtYeniCariKodExit();
        yeniIsim = f->edtYeniCariIsim->text();
        f->btnDegistirClick();
        // The caller receives this as the dialog's result, as it would from a dialog that a user
        // had closed.
        return f->result();
    };
    o.sayfa.mnCariDegistirClick();
    EXPECT_EQ(eski, QStringLiteral("C100"));
    if (d.mesaj) {
        EXPECT_EQ(o.dialoglar_.texts(), QStringList{QString::fromUtf8(d.mesaj)});
        EXPECT_TRUE(o.dialoglar_.questions.isEmpty());
        EXPECT_EQ(o.satirSayisi(QStringLiteral("cari_kodu = 'C100'")), 3);
    } else {
        EXPECT_EQ(yeniIsim, QStringLiteral("Kaya Yedek Parça"));
        EXPECT_EQ(o.dialoglar_.questions,
                  QStringList{QStringLiteral("Seçili ürünleri seçilen Cariye aktarılacak eminmisiniz !!...")});
        // The whole basket's marked lines move; A1 joins C200's own A1 row.
        EXPECT_EQ(o.satirSayisi(QStringLiteral("cari_kodu = 'C100'")), 1);
        EXPECT_EQ(o.deger(QStringLiteral("SELECT stok_kodu FROM tb_sepet WHERE cari_kodu = 'C100'")).toString(),
                  QStringLiteral("D4"));
        // The target already had one A1 and two more arrive, so the existing row grows to 3
        // instead of a second row being added.
        EXPECT_DOUBLE_EQ(
            o.deger(QStringLiteral("SELECT miktar FROM tb_sepet WHERE cari_kodu = 'C200' AND stok_kodu = 'A1'")).toDouble(),
            3.0);
        EXPECT_EQ(o.sayfa.grdSepet->kayitSayisi(), 1);  // reloaded after the dialog
    }
}

// Four ways to be refused share one message: no code, the basket's own customer, an unknown code,
// and a customer of another representative. C200 is the one valid target.
INSTANTIATE_TEST_SUITE_P(Hedefler, SepetAktarma,
                         ::testing::Values(AktarmaDurumu{"", "Yeni cari Kod girmelisiniz."},
                                           AktarmaDurumu{"C100", "Yeni cari Kod girmelisiniz."},
                                           AktarmaDurumu{"C999", "Yeni cari Kod girmelisiniz."},
                                           // served by another representative
                                           AktarmaDurumu{"C300", "Yeni cari Kod girmelisiniz."},
                                           AktarmaDurumu{"C200", nullptr}));

TEST(SepetListesi, MovingTheUserBasketTakesOnlyTheUsersMarkedLines) {
    SepetliOrtam o;
    o.temsilciOl();
    // For a representative the user basket means the lines he entered himself, which here is B2.
    o.sayfa.rdoKullaniciSepeti->click();
    o.dialoglar_.handlers[QStringLiteral("frmSepetCariDegistirme")] = [&](QDialog* dlg) {
        auto* f = static_cast<TfrmSepetCariDegistirme*>(dlg);
        f->edtYeniCariKod->setText(QStringLiteral("C200"));
        // The exit handler is not called before this, so the button has to check the target code
        // by itself.
        f->btnDegistirClick();
        return f->result();
    };
    o.sayfa.mnCariDegistirClick();
    // B2 (the representative's, marked) moves; A1 and D4 (the customer's) stay.
    EXPECT_EQ(o.satirSayisi(QStringLiteral("cari_kodu = 'C100'")), 2);
    EXPECT_EQ(o.satirSayisi(QStringLiteral("cari_kodu = 'C100' AND stok_kodu IN ('A1', 'D4')")), 2);
    // C200 had no B2 yet, so the line arrives as a row of its own.
    EXPECT_EQ(o.satirSayisi(QStringLiteral("cari_kodu = 'C200' AND stok_kodu = 'B2'")), 1);
}

TEST(SepetListesi, UnknownTargetKeepsTheFocusOnTheCodeField) {
    SepetliOrtam o;
    o.temsilciOl();
    TfrmSepetCariDegistirme f(true);
    // The dialog is not shown in this test, so its show handler is called directly to prepare the
    // fields.
    f.FormShow();
    f.edtYeniCariKod->setText(QStringLiteral("C999"));
    // The return value says whether the focus may leave: false holds it on the code field, and the
    // name stays empty.
    EXPECT_FALSE(f.edtYeniCariKodExit());
    EXPECT_TRUE(f.edtYeniCariIsim->text().isEmpty());
    f.edtYeniCariKod->setText(QStringLiteral("C200"));
    EXPECT_TRUE(f.edtYeniCariKodExit());
    EXPECT_EQ(f.edtYeniCariIsim->text(), QStringLiteral("Kaya Yedek Parça"));

    int tur = -1;
    QStringList kisit;
    o.user->PlasiyerCariKisit = {QStringLiteral("and PLASIYER_KODU = 'P1'")};
    ui::rehberAciciKur([&](TRehberListType t, bool, const QStringList* k) {
        tur = t;
        kisit = k ? *k : QStringList();
        return QStringLiteral("C100");
    });
    f.btnCariSecClick();
    EXPECT_EQ(tur, rbCari);
    // The lookup gets the representative's restrictions unchanged, so it offers the customers that
    // he serves.
    EXPECT_EQ(kisit, o.user->PlasiyerCariKisit);
    // The code picked in the lookup replaces the one that was typed.
    EXPECT_EQ(f.edtYeniCariKod->text(), QStringLiteral("C100"));
}

TEST(SepetListesi, TabbingOutOfTheCodeFieldFillsTheName) {
    SepetliOrtam o;
    o.temsilciOl();
    TfrmSepetCariDegistirme f(true);
    f.FormShow();
    // This test needs real focus events, so the dialog is shown and made the active window before
    // any field gets the focus.
    f.show();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    f.edtYeniCariKod->setFocus();
    QApplication::processEvents();
    // Stops here if the field has no focus, because the checks below would then say nothing about
    // leaving it.
    ASSERT_TRUE(f.edtYeniCariKod->hasFocus());
    // Tab from the code goes to "..." first: the name still follows the code.
    f.edtYeniCariKod->setText(QStringLiteral("C200"));
    // Moving the focus triggers the exit handling by itself; no handler is called by hand in this
    // test.
    f.btnCariSec->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(f.edtYeniCariIsim->text(), QStringLiteral("Kaya Yedek Parça"));
    EXPECT_TRUE(f.btnCariSec->hasFocus());
    // An unknown code empties the name; towards "..." the focus may go on.
    f.edtYeniCariKod->setFocus();
    QApplication::processEvents();
    f.edtYeniCariKod->setText(QStringLiteral("C999"));
    f.btnCariSec->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // The name of C200 from the first half must not stay beside a code that does not exist.
    EXPECT_TRUE(f.edtYeniCariIsim->text().isEmpty());
    EXPECT_TRUE(f.btnCariSec->hasFocus());
}

// Moving lines is a representative's command: a customer user neither opens
// the dialog nor sees other customers through it.
TEST(SepetListesi, CustomerUserCannotMoveTheBasketToAnotherCustomer) {
    SepetliOrtam o;
    // The page refuses first: the dialog is not even created for a customer user.
    o.sayfa.mnCariDegistirClick();
    EXPECT_TRUE(o.dialoglar_.shownDialogs.isEmpty());

    bool rehberAcildi = false;
    ui::rehberAciciKur([&](TRehberListType, bool, const QStringList*) {
        rehberAcildi = true;
        return QStringLiteral("C300");
    });
    // Builds the dialog directly, past the page's check, to show that the dialog refuses a
    // customer user on its own.
    TfrmSepetCariDegistirme f(true);
    f.FormShow();
    f.btnCariSecClick();
    EXPECT_FALSE(rehberAcildi);
    f.edtYeniCariKod->setText(QStringLiteral("C200"));
    // C200 exists, but its name must not be revealed, so the field behaves as it does for an
    // unknown code.
    EXPECT_FALSE(f.edtYeniCariKodExit());
    EXPECT_TRUE(f.edtYeniCariIsim->text().isEmpty());
    f.btnDegistirClick();
    // One message in total for all the attempts above; the lookup button and the code field refuse
    // without speaking.
    EXPECT_EQ(o.dialoglar_.texts(), QStringList{QStringLiteral("Sepeti başka bir cariye yalnızca plasiyer aktarabilir.")});
    EXPECT_EQ(o.satirSayisi(QStringLiteral("cari_kodu = 'C100'")), 3);
}

TEST(SepetListesi, PictureColumnOpensTheViewerOnTheBasketList) {
    SepetliOrtam o;
    // A stored picture for B2 alone. The grid learns of it when it loads, hence the reload on the
    // next line.
    o.sql("INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES ('B2', 'b2.png', x'00')");
    o.sayfa.actSepetOpenExecute();
    QString kod, ad;
    ui::Grid* liste = nullptr;
    int cagri = 0;
    // Records the call and its arguments instead of opening the viewer; the counter also shows
    // when no call was made.
    o.anaBaglamKur().saglayicilar().urunResimleriGoster = [&](const QString& k, const QString& a, ui::Grid* l) {
        ++cagri;
        kod = k;
        ad = a;
        liste = l;
    };
    const int resim = o.sayfa.grdSepet->sutunIndeksi(QStringLiteral("grdSepetViewResim"));
    o.sayfa.grdSepetViewCellDblClick(o.satiriBul(QStringLiteral("A1")), resim);  // no picture
    EXPECT_EQ(cagri, 0);
    const int b2 = o.satiriBul(QStringLiteral("B2"));
    o.sayfa.grdSepetViewCellDblClick(b2, resim);
    EXPECT_EQ(cagri, 1);
    EXPECT_EQ(kod, QStringLiteral("B2"));
    EXPECT_FALSE(ad.isEmpty());
    // The viewer is given the basket grid itself, so it can go on through the same list.
    EXPECT_EQ(liste, o.sayfa.grdSepet);
    EXPECT_EQ(o.sayfa.grdSepet->aktifVeriSatiri(), b2);  // the viewer starts on that row
}

TEST(SepetListesi, DeleteErrorsReachTheCallerAndTheBasketIsReloadedAnyway) {
    SepetliOrtam o;
    TtabSepet& s = o.sayfa;
    // Replaces the procedure that deletes a line with one that fails, so the error arises after
    // the question has been accepted.
    o.modul->dbSirket.registerProcedure(QStringLiteral(
        "-- ap_SepetDeleteID(@KEY int)\n"
        "SELECT raise_error('Satır kilitli') WHERE 1 = 1;\n"));
    // Meanwhile another user added a line: the reload after the failure shows it.
    o.sepetSatiri(QStringLiteral("C100"), QStringLiteral("K9"), 1, QStringLiteral("H"), QString(), 2,
                  QStringLiteral("C100"));
    s.grdSepet->setAktifVeriSatiri(0);
    // The page does not swallow the error; it passes on to the caller.
    EXPECT_THROW(s.mnSatirSilClick(), db::DbError);
    EXPECT_EQ(o.satirSayisi(QStringLiteral("cari_kodu = 'C100'")), 4);
    // The grid held three rows before. Four prove that the reload took place although the deletion
    // failed.
    EXPECT_EQ(s.grdSepet->kayitSayisi(), 4);
}

TEST(SepetListesi, MovingToAnotherColumnPostsTheTick) {
    SepetliOrtam o;
    TtabSepet& s = o.sayfa;
    const int d4 = o.satiriBul(QStringLiteral("D4"));
    const int onay = s.grdSepet->sutunIndeksi(QStringLiteral("grdv_spt_onay"));
    ui::GridModel* m = s.grdSepet->model();
    // The view works with displayed rows, so the data row is translated once and used for every
    // index below.
    const int satir = m->gorunumSatiri(d4);
    // The current cell has to be in the tick column first; leaving that column is what posts the
    // tick.
    s.grdSepet->view()->setCurrentIndex(m->index(satir, onay));
    QApplication::processEvents();
    m->setData(m->index(satir, onay), Qt::Checked, Qt::CheckStateRole);
    // Another row of the same column: nothing is written yet.
    s.grdSepet->view()->setCurrentIndex(m->index(satir == 0 ? 1 : 0, onay));
    QApplication::processEvents();
    EXPECT_EQ(o.deger(QStringLiteral("SELECT sp_onay FROM tb_sepet WHERE stok_kodu = 'D4'")).toInt(), 0);
    // Same row, different column: this is the move that writes the tick and reloads the totals.
    s.grdSepet->view()->setCurrentIndex(m->index(satir, s.grdSepet->sutunIndeksi(QStringLiteral("Grdv_Spt_Miktar"))));
    QApplication::processEvents();
    EXPECT_EQ(o.deger(QStringLiteral("SELECT sp_onay FROM tb_sepet WHERE stok_kodu = 'D4'")).toInt(), 1);
    // The totals include D4 now: 330 + 4 x 10 = 370.
    EXPECT_EQ(s.numBrutTutar->text(), QStringLiteral("370,00"));
}

// A tick not written yet is never dropped: deleting posts it first, and a
// failed write keeps every tick for the next try.
TEST(SepetListesi, PendingTicksSurviveDeletesAndFailedWrites) {
    SepetliOrtam o;
    TtabSepet& s = o.sayfa;
    const int onay = s.grdSepet->sutunIndeksi(QStringLiteral("grdv_spt_onay"));
    ui::GridModel* m = s.grdSepet->model();
    // Sets a tick in the grid without writing it. The row is looked up on each call because
    // reloads may move it. The fatal check is allowed because the lambda returns nothing.
    const auto isaretle = [&](const QString& stok, bool isaretli) {
        const int r = m->gorunumSatiri(o.satiriBul(stok));
        ASSERT_TRUE(m->setData(m->index(r, onay), isaretli ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
    };
    // Reads the stored mark of C100's line from the database, not from the grid, so it shows what
    // was really written.
    const auto onayi = [&](const char* stok) {
        return o.deger(QStringLiteral("SELECT sp_onay FROM tb_sepet WHERE cari_kodu = 'C100' AND stok_kodu = '%1'")
                           .arg(QLatin1String(stok)))
            .toInt();
    };

    // "Satır Sil" on A1 with D4 ticked.
    isaretle(QStringLiteral("D4"), true);
    // The focus is on A1 while the waiting tick belongs to D4, so the deletion has to write a tick
    // of another line.
    s.grdSepet->setAktifVeriSatiri(o.satiriBul(QStringLiteral("A1")));
    s.mnSatirSilClick();
    EXPECT_EQ(o.satirSayisi(QStringLiteral("cari_kodu = 'C100'")), 2);
    // The deletion reloads the grid, which would have dropped the tick if it had not been written
    // first.
    EXPECT_EQ(onayi("D4"), 1);

    // "Tüm Sepeti Sil" that fails: the basket is reloaded, the tick is kept.
    isaretle(QStringLiteral("D4"), false);
    // Makes deleting the whole basket fail, so the test can see whether the waiting change was
    // written before the deletion.
    o.modul->dbSirket.registerProcedure(QStringLiteral(
        "-- ap_SepetDelete(@CARIKOD text, @PLASIYERMI text, @PLASIYERKODU text, @TERMINALNO int, @TUMU bool)\n"
        "SELECT raise_error('Sepet kilitli') WHERE 1 = 1;\n"));
    EXPECT_THROW(s.actSepetSilExecute(), db::DbError);
    // D4's removed tick is already stored, although the deletion that followed it failed.
    EXPECT_EQ(onayi("D4"), 0);

    // A write that fails half-way keeps both ticks; the next try writes them.
    isaretle(QStringLiteral("B2"), false);
    isaretle(QStringLiteral("D4"), true);
    // Blocks the update of D4 while B2's is allowed, so the write fails with part of the work
    // done.
    o.sql("CREATE TRIGGER t_kilit BEFORE UPDATE OF sp_onay ON tb_sepet WHEN new.stok_kodu = 'D4' "
          "BEGIN SELECT RAISE(ABORT, 'satır kilitli'); END");
    EXPECT_THROW(s.bekleyenOnaylariKaydet(), db::DbError);
    // B2's change was rolled back together with the failed one, so the database still shows the
    // old mark.
    EXPECT_EQ(onayi("B2"), 1);
    o.sql("DROP TRIGGER t_kilit");
    // The ticks are not set again before this call; the page still held both and writes them now
    // that the block is gone.
    s.bekleyenOnaylariKaydet();
    EXPECT_EQ(onayi("B2"), 0);
    EXPECT_EQ(onayi("D4"), 1);
}
