/*
 * Drives the two catalogue hooks and the complementary window against a real search page, and
 * checks whether they start a new search or open a window. The MuadilUygulama setting decides that
 * for equivalents: off reruns the search for the group, on opens the equivalents window. The
 * number of rows in TB_ARAMA serves as the measure of whether a search ran, so tests note it
 * before an action and compare it afterwards. Dialogs are caught by name through the handlers in
 * dlg.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include "MuadilOrtami.h"
#include "catalogue/muadil/TfrmMuadilSiparis.h"
#include "catalogue/muadil/TfrmTamamlayiciUrun.h"
#include "catalogue/urun/UrunGrid.h"
#include "core/ui/Grid.h"
#include "core/util/Metin.h"

namespace {

class AramaYeniden : public ::testing::Test, public MuadilOrtami {
protected:
    // The search page has to exist before a hook is called or listedekiKodlar() is read.
    void SetUp() override { aramaSayfasiKur(); }
    int logSayisi() { return deger(QStringLiteral("SELECT count(*) FROM TB_ARAMA")).toInt(); }
};

TEST_F(AramaYeniden, MuadilAyarKapaliykenAramaGrupIcinYenidenCalisir) {
    props.MuadilUygulama = false;
    sayfa->edtHizliArama->setText(QStringLiteral("FREN"));
    sayfa->actBulExecute();
    // Slot 20 receives the first search while slot 19 is still empty. Both are read again after
    // the hook to show that it added no history step.
    ASSERT_EQ(sayfa->AramaGecmisi.kayit(20).Hizli, QStringLiteral("FREN"));
    // A brand and a quick text are both set, so a criterion left behind by the hook would show up
    // in the checks below.
    sayfa->cmbMarka->setCurrentIndex(sayfa->cmbMarka->findText(QStringLiteral("BOSCH")));
    const int log = logSayisi();
    katalogKancalari().muadilleriGoster(QStringLiteral("A100"), QStringLiteral("7"));
    // A500 also carries group 7 but is passive, so the search leaves it out.
    EXPECT_EQ(listedekiKodlar(), (QSet<QString>{QStringLiteral("A100"), QStringLiteral("A200"), QStringLiteral("A400")}));
    // Every criterion cleared, the hidden field emptied again, the search logged.
    EXPECT_TRUE(sayfa->edtHizliArama->text().isEmpty());
    EXPECT_TRUE(sayfa->cmbMarka->currentText().isEmpty());
    EXPECT_TRUE(sayfa->edtMuadil->text().isEmpty());
    EXPECT_EQ(logSayisi(), log + 1);
    EXPECT_TRUE(dlg.shownDialogs.isEmpty());
    // Logged, but not a step of the search history.
    EXPECT_EQ(sayfa->AramaGecmisi.kayit(20).Hizli, QStringLiteral("FREN"));
    EXPECT_TRUE(sayfa->AramaGecmisi.kayit(19).Hizli.isEmpty());

    // No group: nothing happens.
    for (const char* grup : {"", "0", " "}) {
        // Empty, zero and blank all mean no group, and the unchanged log count shows that the
        // search was not even started.
        SCOPED_TRACE(grup);
        katalogKancalari().muadilleriGoster(QStringLiteral("A300"), QLatin1String(grup));
        EXPECT_EQ(logSayisi(), log + 1);
    }
    // A group of one (muadil 0 on the focused row) is no equivalent either.
    calistir(QStringLiteral("UPDATE tb_stoksabit SET MUADILID = 9 WHERE STOK_KODU = 'A300'"));
    sayfa->edtHizliArama->setText(QStringLiteral("A300"));
    sayfa->actBulExecute();
    // The hook looks at the focused row, so A300 must really be the current product before the
    // next call means anything.
    ASSERT_EQ(sayfa->aktifStokKodu(), QStringLiteral("A300"));
    ASSERT_EQ(sayfa->qryListe().value(0, QStringLiteral("muadil_kod")).toString(), QStringLiteral("9"));
    const int sonra = logSayisi();
    katalogKancalari().muadilleriGoster(QStringLiteral("A300"), QStringLiteral("9"));
    EXPECT_EQ(logSayisi(), sonra);
    // The search text survives, which shows that the hook returned before clearing the criteria.
    EXPECT_EQ(sayfa->edtHizliArama->text(), QStringLiteral("A300"));
}

TEST_F(AramaYeniden, MuadilAyarAcikkenPencereAramaSutunlariylaAcilir) {
    props.MuadilUygulama = true;
    QStringList gorulen;
    bool bakiye1Gizli = false;
    // The handler stands in for the user: it reads the window while it is open and then rejects
    // it. The cast relies on the name frmMuadilSiparis belonging to this class.
    dlg.handlers.insert(QStringLiteral("frmMuadilSiparis"), [&](QDialog* d) {
        auto* f = static_cast<TfrmMuadilSiparis*>(d);
        for (int r = 0; r < f->grdMuadilView->rowCount(); ++r)
            gorulen << f->grdMuadilView->item(r, TfrmMuadilSiparis::kStokKodu)->text();
        bakiye1Gizli = f->grdMuadilView->isColumnHidden(TfrmMuadilSiparis::kBakiye1);
        return int(QDialog::Rejected);
    });
    ui::Grid& g = *sayfa->urunGrid->grid();
    const int b1 = g.sutunIndeksi(QStringLiteral("grdAramaViewBakiye1"));
    ASSERT_GE(b1, 0);
    // Hiding the column in the search grid is the input; the window is expected to open with its
    // own Bakiye1 column hidden too.
    g.setSutunGorunur(b1, false);
    const int log = logSayisi();
    katalogKancalari().muadilleriGoster(QStringLiteral("A100"), QStringLiteral("7"));
    EXPECT_EQ(dlg.shownDialogs, QStringList{QStringLiteral("frmMuadilSiparis")});
    EXPECT_EQ(gorulen, (QStringList{QStringLiteral("A100"), QStringLiteral("A200"), QStringLiteral("A400")}));
    EXPECT_TRUE(bakiye1Gizli);
    EXPECT_EQ(logSayisi(), log);  // no search

    // From the basket: the window whatever the setting, columns by name.
    props.MuadilUygulama = false;
    // The handler appends, so without this the second opening would bring the count to 6 instead
    // of 3.
    gorulen.clear();
    // The list names the columns to show. Bakiye1 is not among them, so it must come out hidden.
    muadilPenceresiAc(QStringLiteral("7"), {QStringLiteral("grdv_Spt_stokdurum"), QStringLiteral("Grdv_Spt_Bakiye")});
    EXPECT_EQ(gorulen.size(), 3);
    EXPECT_TRUE(bakiye1Gizli);
}

TEST_F(AramaYeniden, TamamlayiciGrubuUyeleriIcinAramaCalisir) {
    // Expected is a leading space, then a bracketed SQL list: the Turkish letters go through
    // TurkceKarakterCevir and the quote in ŞK'1 is doubled, so it does not end the literal.
    EXPECT_EQ(tamamlayiciListesi({QStringLiteral("A100"), QStringLiteral("ŞK'1")}),
              QStringLiteral(" ('A100','") + TurkceKarakterCevir(QStringLiteral("ŞK")) + QStringLiteral("''1')"));

    TfrmTamamlayiciUrun f(DataListeModul().dbSirket);
    f.stok_kodu = QStringLiteral("A100");
    f.FormShow();
    ASSERT_EQ(f.grdTamamlayici->count(), 1);
    EXPECT_EQ(f.grdTamamlayici->item(0)->text(), QStringLiteral("FREN SETİ"));
    // A leftover text that ŞK'1 (ŞANZIMAN KEÇESİ) does not match; the search for the members has
    // to drop it to find both.
    sayfa->edtHizliArama->setText(QStringLiteral("FİLTRE"));
    f.grdTamamlayiciDblClick(0);
    // Both members, the one with a quote and Turkish letters too.
    EXPECT_EQ(listedekiKodlar(), (QSet<QString>{QStringLiteral("A100"), QStringLiteral("ŞK'1")}));
    EXPECT_TRUE(sayfa->edtHizliArama->text().isEmpty());
    EXPECT_TRUE(sayfa->edtTamamlayici->text().isEmpty());
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(AramaYeniden, UyesizGrupVeGrupsuzUrunHicbirSeyYapmaz) {
    // A300 joins group 1 so that its window has one group to list.
    calistir(QStringLiteral("INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (1,'A300')"));
    // The group loses its members while the window is open.
    TfrmTamamlayiciUrun f(DataListeModul().dbSirket);
    f.stok_kodu = QStringLiteral("A300");
    f.FormShow();
    ASSERT_EQ(f.grdTamamlayici->count(), 1);
    // Deletes the member rows but not the group, so the window still shows a line whose member
    // list is now empty.
    calistir(QStringLiteral("DELETE FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = 1"));
    const int log = logSayisi();
    f.grdTamamlayiciDblClick(0);
    EXPECT_EQ(logSayisi(), log);
    EXPECT_NE(f.result(), QDialog::Accepted);  // stays open

    // A product in no group lists nothing; the hook opens the window all the same.
    TfrmTamamlayiciUrun g(DataListeModul().dbSirket);
    g.stok_kodu = QStringLiteral("A200");
    g.FormShow();
    EXPECT_EQ(g.grdTamamlayici->count(), 0);
    // Row 0 does not exist in an empty list, so the double click has to cope with a missing row.
    g.grdTamamlayiciDblClick(0);
    EXPECT_EQ(logSayisi(), log);
    katalogKancalari().tamamlayicilariGoster(QStringLiteral("A200"));
    // f and g were driven by calling FormShow() directly, so the hook's window is the one dialog
    // recorded.
    EXPECT_EQ(dlg.shownDialogs, QStringList{QStringLiteral("frmTamamlayiciUrun")});
}

}  // namespace
