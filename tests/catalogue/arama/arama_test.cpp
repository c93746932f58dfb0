/*
 * Exercises the search page from its input fields to the database and back. A test fills the
 * fields, runs actBulExecute or a click or key that leads to it, then looks at the result list,
 * the dialogs recorded in dlg and the newest TB_ARAMA row. Where the bound values matter, an echo
 * procedure replaces the real one and returns its parameters as columns. The log count serves as
 * proof that a search ran or was refused. Further tests cover the search history, the view switch,
 * the supplier chooser and the requests that come in through the main context.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QKeyEvent>
#include <QTest>

#include "KatalogOrtami.h"
#include "catalogue/arama/TabArama.h"
#include "catalogue/arama/TfrmTedarikci.h"
#include <QListWidget>
#include "catalogue/urun/UrunGrid.h"
#include "core/db/Connection.h"

namespace {

// A list procedure that answers with the values it was called with, so the
// test sees exactly what the page bound (real engine, real binding).
const char* kYankiProseduru = R"(-- ap_Liste(@METIN text, @MARKA text, @CARIKOD text, @ANAGRUP text, @ALTGRUP1 text,
--          @ALTGRUP2 text, @ARACMARKA text, @ARACMODEL text, @MUADIL text,
--          @TAMAMLAYICI text, @STOKDURUM text, @KMP bool, @YENI bool, @ISPLASIYER bool,
--          @GRUPKODU text = NULL)
SELECT 'Y1' AS stok_kodu, 'YANKI' AS stok_adi, :METIN AS P_METIN, :MARKA AS P_MARKA, :CARIKOD AS P_CARIKOD,
       :ANAGRUP AS P_ANAGRUP, :ALTGRUP1 AS P_ALTGRUP1, :ALTGRUP2 AS P_ALTGRUP2, :ARACMARKA AS P_ARACMARKA,
       :ARACMODEL AS P_ARACMODEL, :MUADIL AS P_MUADIL, :TAMAMLAYICI AS P_TAMAMLAYICI,
       :STOKDURUM AS P_STOKDURUM, :KMP AS P_KMP, :YENI AS P_YENI, :ISPLASIYER AS P_ISPLASIYER,
       :GRUPKODU AS P_GRUPKODU;
)";

// The page is a member of this class and the shared set-up a base class, so the page is destroyed
// first, while the main context, user and database it uses still exist.
class Arama : public ::testing::Test, public KatalogOrtami {
protected:
    // Categories and vehicle models are inserted before the page is created and girisSonrasi is
    // called, because the choice lists are filled from these tables.
    void SetUp() override {
        calistir(QStringLiteral("INSERT INTO tb_kategori (KOD, ACIKLAMA, UST_KOD) VALUES "
                                "('01','FREN',''),('02','FİLTRE',''),('0101','BALATA','01')"));
        calistir(QStringLiteral("INSERT INTO tb_aracmodel (ARAC_MARKA, ARAC_MODEL) VALUES "
                                "('FIAT','DOBLO'),('FIAT','EGEA'),('RENAULT','CLIO')"));
        sayfa = std::make_unique<TTabArama>(&ana);
        sayfa->girisSonrasi();
    }
    int logSayisi() { return deger(QStringLiteral("SELECT count(*) FROM TB_ARAMA")).toInt(); }
    db::DataSet sonLog() {
        // The highest INCKEYNO is the row written last.
        return satirlar(QStringLiteral("SELECT * FROM TB_ARAMA ORDER BY INCKEYNO DESC LIMIT 1"));
    }
    // Reads a column of the first result row. The P_ columns exist after the echo procedure has
    // been registered and a search has run.
    QVariant p(const char* ad) { return sayfa->qryListe().value(0, QLatin1String(ad)); }

    std::unique_ptr<TTabArama> sayfa;
};

// Fixes the positions other tests rely on when they choose by index: in cmbAna 0 is "TÜMÜ", 1 FREN
// and 2 FİLTRE, while the models of FIAT are DOBLO at 0 and EGEA at 1.
TEST_F(Arama, SecimListeleriDolar) {
    ASSERT_GE(sayfa->cmbMarka->count(), 4);
    EXPECT_EQ(sayfa->cmbMarka->itemText(0), QString());
    EXPECT_EQ(sayfa->cmbMarka->itemText(1), QStringLiteral("BOSCH"));
    EXPECT_EQ(sayfa->cmbAracMarka->itemText(0), QString());
    // An index above 0 shows that the blank item still stands first; findText returns -1 for a
    // missing text.
    EXPECT_TRUE(sayfa->cmbAracMarka->findText(QStringLiteral("FIAT")) > 0);
    EXPECT_EQ(sayfa->cmbAna->count(), 3);  // "TÜMÜ" and two categories
    // Choosing a brand loads its models (no blank item).
    sayfa->cmbAracMarka->setCurrentIndex(sayfa->cmbAracMarka->findText(QStringLiteral("FIAT")));
    EXPECT_EQ(sayfa->cmbModel->count(), 2);
    // Loading the models must not choose one, or picking a vehicle brand would also narrow the
    // search to a model.
    EXPECT_EQ(sayfa->cmbModel->currentIndex(), -1);
    // Index 1 is FREN, whose one subcategory is BALATA. The item shows the name and carries the
    // code "0101" as its data, which is the value the search binds.
    sayfa->cmbAna->setCurrentIndex(1);
    EXPECT_EQ(sayfa->cmbAlt1->count(), 1);
    EXPECT_EQ(sayfa->cmbAlt1->itemData(0).toString(), QStringLiteral("0101"));
    // Durum items carry their values.
    ASSERT_EQ(sayfa->cmbDurum->count(), 8);
    // The blank status carries a single space, not an empty string; the other items checked here
    // carry "S" and their index.
    EXPECT_EQ(sayfa->cmbDurum->itemData(0).toString(), QStringLiteral(" "));
    EXPECT_EQ(sayfa->cmbDurum->itemText(7), QStringLiteral("Mal Kabul Aşamasında"));
    EXPECT_EQ(sayfa->cmbDurum->itemData(7).toString(), QStringLiteral("S7"));
}

TEST_F(Arama, OnDortParametreBaglanir) {
    db::Connection& c = DataListeModul().dbSirket;
    // Registering under the name ap_Liste replaces the real procedure on this connection, so the
    // page calls the echo without knowing it.
    c.registerProcedure(QString::fromUtf8(kYankiProseduru));
    sayfa->edtHizliArama->setText(QStringLiteral("ŞİŞ 'A' %_"));
    sayfa->cmbMarka->setCurrentIndex(sayfa->cmbMarka->findText(QStringLiteral("MANN")));
    // Parents come before children: choosing a category or a vehicle brand loads the list below
    // it, and an index set on the child earlier would find no items.
    sayfa->cmbAna->setCurrentIndex(1);
    sayfa->cmbAlt1->setCurrentIndex(0);
    sayfa->cmbAracMarka->setCurrentIndex(sayfa->cmbAracMarka->findText(QStringLiteral("FIAT")));
    sayfa->cmbModel->setCurrentIndex(1);
    sayfa->cmbDurum->setCurrentIndex(2);
    sayfa->chkKmp->setChecked(true);
    sayfa->actBulExecute();
    // On failure the texts of the dialogs are printed, since a refused search leaves its reason
    // there.
    ASSERT_EQ(sayfa->qryListe().recordCount(), 1) << dlg.texts().join('|').toStdString();
    // The engine maps the substituted Turkish letters back before binding.
    EXPECT_EQ(p("P_METIN").toString(), QStringLiteral("ŞİŞ 'A' %_"));
    EXPECT_EQ(p("P_MARKA").toString(), QStringLiteral("MANN"));
    EXPECT_EQ(p("P_CARIKOD").toString(), QStringLiteral("C1"));
    EXPECT_EQ(p("P_ANAGRUP").toString(), QStringLiteral("01%"));
    EXPECT_EQ(p("P_ALTGRUP1").toString(), QStringLiteral("0101"));
    EXPECT_EQ(p("P_ALTGRUP2").toString(), QString());
    EXPECT_EQ(p("P_ARACMARKA").toString(), QStringLiteral("FIAT"));
    EXPECT_EQ(p("P_ARACMODEL").toString(), QStringLiteral("EGEA"));
    EXPECT_EQ(p("P_STOKDURUM").toString(), QStringLiteral("S2"));
    // The procedure's bool parameters come back from the engine as 0 or 1, so they are compared as
    // numbers.
    EXPECT_EQ(p("P_KMP").toInt(), 1);
    EXPECT_EQ(p("P_YENI").toInt(), 0);
    EXPECT_EQ(p("P_ISPLASIYER").toInt(), 0);
    EXPECT_EQ(p("P_GRUPKODU").toString(), QString());

    const db::DataSet log = sonLog();
    ASSERT_EQ(log.recordCount(), 1);
    EXPECT_EQ(log.value(0, QStringLiteral("KULLID")).toString(), QStringLiteral("C1"));
    EXPECT_EQ(log.value(0, QStringLiteral("TERMINALNO")).toInt(), 3);
    EXPECT_EQ(log.value(0, QStringLiteral("SONUC")).toInt(), 1);
    EXPECT_EQ(log.value(0, QStringLiteral("AKTIFSURE")).toInt(), 67);  // 01:07:30
    // The log names each used criterion as [label]->{text} followed by a space, with the text the
    // user sees: FREN instead of "01%", Kritik instead of "S2". Unused fields, such as the second
    // subcategory, are left out.
    EXPECT_EQ(log.value(0, QStringLiteral("KISIT1")).toString(),
              QStringLiteral("[Hızlı Arama]->{ŞİŞ 'A' %_} [Araç Marka]->{FIAT} [Araç Model]->{EGEA} "
                             "[Stok Durumu]->{Kritik} [Tedarikçi]->{MANN} [Ana Ürün Grubu]->{FREN} "
                             "[Alt Ürün Grubu 1]->{BALATA} [Kampanya]->{x} "));
}

TEST_F(Arama, IlkKategoriVeBosDurum) {
    DataListeModul().dbSirket.registerProcedure(QString::fromUtf8(kYankiProseduru));
    sayfa->cmbAna->setCurrentIndex(0);  // "TÜMÜ"
    sayfa->cmbDurum->setCurrentIndex(0);  // the blank item
    // This choice passes the check for at least one criterion although it yields no category
    // pattern: P_ANAGRUP is empty below, while the log still says TÜMÜ. The blank status is bound
    // as its single space but is not logged.
    ASSERT_TRUE(sayfa->vrtkontrol());
    sayfa->actBulExecute();
    EXPECT_EQ(p("P_ANAGRUP").toString(), QString());
    EXPECT_EQ(p("P_STOKDURUM").toString(), QStringLiteral(" "));
    EXPECT_EQ(sonLog().value(0, QStringLiteral("KISIT1")).toString(), QStringLiteral("[Ana Ürün Grubu]->{TÜMÜ} "));
}

TEST_F(Arama, GercekListeVeBulunamadiMesaji) {
    sayfa->edtHizliArama->setText(QStringLiteral("BALATA"));
    sayfa->actBulExecute();
    ASSERT_EQ(sayfa->qryListe().recordCount(), 1);
    EXPECT_EQ(sayfa->aktifStokKodu(), QStringLiteral("A100"));
    EXPECT_TRUE(dlg.messages.isEmpty());

    // "BALATA" is still in the quick-search box, so brand and new flag are added to it. A100 is a
    // BOSCH product that is not new, so nothing matches.
    sayfa->cmbMarka->setCurrentIndex(sayfa->cmbMarka->findText(QStringLiteral("MANN")));
    sayfa->chkYeni->setChecked(true);
    sayfa->actBulExecute();
    EXPECT_EQ(sayfa->qryListe().recordCount(), 0);
    ASSERT_EQ(dlg.messages.size(), 1);
    // The message is put together from the criteria in use: brand, new flag and search text. The
    // doubled spaces belong to the pieces and are part of the expected text.
    EXPECT_EQ(dlg.messages[0].text, QStringLiteral("MANN Markalı  Yeni  BALATA aramalı  ürün bulunamadı.. "));
    EXPECT_EQ(dlg.messages[0].kind, 1);
    EXPECT_EQ(sonLog().value(0, QStringLiteral("SONUC")).toInt(), 0);
}

// A search by category and status alone that finds nothing shows no message, unlike the one with
// brand and text above. It is still logged, with a result of 0.
TEST_F(Arama, SadeceKategoriBosSonucSessiz) {
    sayfa->cmbAna->setCurrentIndex(2);  // FİLTRE
    sayfa->cmbDurum->setCurrentIndex(7);  // nothing is at goods receipt
    sayfa->actBulExecute();
    EXPECT_EQ(sayfa->qryListe().recordCount(), 0);
    EXPECT_TRUE(dlg.messages.isEmpty());
    EXPECT_EQ(logSayisi(), 1);
    EXPECT_EQ(sonLog().value(0, QStringLiteral("SONUC")).toInt(), 0);
    EXPECT_TRUE(sayfa->btnBul->isEnabled());
}

// "FIRSAT ÜRÜNLERİNİ GETİR": whatever was filled in, the criteria are cleared
// and exactly the products of group code "E" are listed, through the real
// list procedure; the hidden box is empty again, the log and the history
// keep the group code.
TEST_F(Arama, FirsatUrunleriGrupKoduylaListelenir) {
    calistir(QStringLiteral("UPDATE tb_stoksabit SET GRUP_KODU = 'E' WHERE STOK_KODU IN ('A100','A300')"));
    // These fields describe A200, which is outside group "E". If one of them survived the button
    // click, the expected list of A100 and A300 could not come out.
    sayfa->edtHizliArama->setText(QStringLiteral("FİLTRE"));
    sayfa->cmbMarka->setCurrentIndex(sayfa->cmbMarka->findText(QStringLiteral("MANN")));
    sayfa->chkYeni->setChecked(true);
    auto* dugme = sayfa->findChild<QPushButton*>(QStringLiteral("btnFirsat"));
    ASSERT_NE(dugme, nullptr);
    EXPECT_EQ(dugme->text(), QStringLiteral("FIRSAT ÜRÜNLERİNİ GETİR"));
    dugme->click();
    QStringList kodlar;
    for (int i = 0; i < sayfa->qryListe().recordCount(); ++i)
        kodlar << sayfa->qryListe().value(i, QStringLiteral("stok_kodu")).toString();
    EXPECT_EQ(kodlar, (QStringList{QStringLiteral("A100"), QStringLiteral("A300")}));
    EXPECT_TRUE(dlg.messages.isEmpty());
    EXPECT_TRUE(sayfa->edtGrupKodu->text().isEmpty());
    EXPECT_TRUE(sayfa->edtHizliArama->text().isEmpty());
    EXPECT_FALSE(sayfa->chkYeni->isChecked());
    EXPECT_EQ(sonLog().value(0, QStringLiteral("KISIT1")).toString(), QStringLiteral("[Grup Kodu]->{E} "));
    EXPECT_EQ(sonLog().value(0, QStringLiteral("SONUC")).toInt(), 2);
    EXPECT_TRUE(sayfa->btnBul->isEnabled());
    // The box was emptied after the search, so the "E" that returns here comes from the history
    // entry.
    sayfa->btnOnceki->click();
    EXPECT_EQ(sayfa->edtGrupKodu->text(), QStringLiteral("E"));

    // A group code that no product has lists nothing and says nothing; an
    // ordinary search afterwards is not narrowed by the group.
    calistir(QStringLiteral("UPDATE tb_stoksabit SET GRUP_KODU = ''"));
    // No product has the group code now. The empty result is accepted without a message, as with a
    // search by category alone.
    dugme->click();
    EXPECT_EQ(sayfa->qryListe().recordCount(), 0);
    EXPECT_TRUE(dlg.messages.isEmpty());
    sayfa->edtHizliArama->setText(QStringLiteral("BALATA"));
    sayfa->actBulExecute();
    EXPECT_EQ(sayfa->aktifStokKodu(), QStringLiteral("A100"));

    // The catalogue view asks its own procedure with the same group code.
    DataListeModul().dbSirket.registerProcedure(QString::fromUtf8(kYankiProseduru).replace(
        QStringLiteral("ap_Liste("), QStringLiteral("ap_ListeNew(")));
    // The echo is registered just as ap_ListeNew, and the real ap_Liste has no P_ columns, so the
    // values below prove which procedure the catalogue view called.
    sayfa->gorunumDegistir(true);
    dugme->click();
    EXPECT_EQ(p("P_GRUPKODU").toString(), QStringLiteral("E"));
    EXPECT_EQ(p("P_METIN").toString(), QString());
}

TEST_F(Arama, KriterYokVeYetkiYok) {
    sayfa->edtHizliArama->setText(QStringLiteral("FİLTRE"));
    sayfa->actBulExecute();
    ASSERT_EQ(sayfa->qryListe().recordCount(), 1);
    sayfa->edtHizliArama->clear();
    // With no criterion the search stops before the query and the log: the earlier row stays in
    // the list and the log count stays at 1.
    sayfa->actBulExecute();
    EXPECT_EQ(dlg.texts(), QStringList{QStringLiteral("En az bir kriter seçmelisiniz...")});
    EXPECT_EQ(sayfa->qryListe().recordCount(), 1);  // the previous result stays
    EXPECT_EQ(logSayisi(), 1);
    EXPECT_TRUE(sayfa->btnBul->isEnabled());

    // The right is read when the search runs, so withdrawing it takes effect on the open page.
    // A200, the row from the first search, remains current.
    user.Aramayapsin = false;
    sayfa->edtHizliArama->setText(QStringLiteral("BALATA"));
    sayfa->actBulExecute();
    EXPECT_EQ(dlg.texts().last(), QStringLiteral("Arama yapma yetkiniz bulunmamaktadır"));
    EXPECT_EQ(logSayisi(), 1);
    EXPECT_EQ(sayfa->aktifStokKodu(), QStringLiteral("A200"));
    // A representative searches whatever the customer's right says.
    user.Plasiyermi = QStringLiteral("E");
    // A representative's search is logged under PlasiyerKodu, where a customer's is logged under
    // the customer's own code.
    user.PlasiyerKodu = QStringLiteral("P7");
    sayfa->actBulExecute();
    EXPECT_EQ(sonLog().value(0, QStringLiteral("KULLID")).toString(), QStringLiteral("P7"));
}

// The two searches differ in one point: the one by edtMuadil is logged but not added to the
// history. One step back therefore shows "A"; had it been added, the quick-search box would come
// back empty.
TEST_F(Arama, MuadilAramasiGecmiseGirmez) {
    sayfa->edtHizliArama->setText(QStringLiteral("A"));
    sayfa->actBulExecute();
    sayfa->edtHizliArama->clear();
    sayfa->edtMuadil->setText(QStringLiteral("7"));
    sayfa->actBulExecute();
    EXPECT_EQ(sonLog().value(0, QStringLiteral("KISIT1")).toString(), QStringLiteral("[Muadil]->{7} "));
    sayfa->btnOnceki->click();
    EXPECT_EQ(sayfa->edtHizliArama->text(), QStringLiteral("A"));  // the last search in the history is "A"
}

// Runs one search more than the history holds, so the oldest must drop out. The expected text
// follows from 22 - basis: press 1 gives T21, press 21 gives T1.
TEST_F(Arama, GecmisYirmiBirAramayiTutar) {
    for (int i = 0; i < 22; ++i) {
        sayfa->edtHizliArama->setText(QStringLiteral("T%1").arg(i));
        sayfa->actBulExecute();
    }
    // T0 is forgotten; presses 1..21 show T21 down to T1, the 22nd T21 again.
    for (int basis = 1; basis <= 21; ++basis) {
        sayfa->btnOnceki->click();
        EXPECT_EQ(sayfa->edtHizliArama->text(), QStringLiteral("T%1").arg(22 - basis)) << basis;
    }
    // Past the oldest entry the walk wraps round to the newest instead of stopping.
    sayfa->btnOnceki->click();
    EXPECT_EQ(sayfa->edtHizliArama->text(), QStringLiteral("T21"));
    // A new search starts the walk again from the newest entry.
    sayfa->edtHizliArama->setText(QStringLiteral("YENİ"));
    sayfa->actBulExecute();
    sayfa->btnOnceki->click();
    EXPECT_EQ(sayfa->edtHizliArama->text(), QStringLiteral("YENİ"));
}

TEST_F(Arama, GecmisTumAlanlariGeriGetirir) {
    sayfa->cmbAracMarka->setCurrentIndex(sayfa->cmbAracMarka->findText(QStringLiteral("FIAT")));
    sayfa->cmbModel->setCurrentIndex(sayfa->cmbModel->findText(QStringLiteral("DOBLO")));
    sayfa->cmbMarka->setCurrentIndex(sayfa->cmbMarka->findText(QStringLiteral("BOSCH")));
    sayfa->cmbDurum->setCurrentIndex(1);
    sayfa->chkKmp->setChecked(true);
    sayfa->edtGrupKodu->setText(QStringLiteral("G1"));
    sayfa->actBulExecute();
    sayfa->actTemizleExecute();
    EXPECT_FALSE(sayfa->vrtkontrol());
    // Clearing also empties the model list, so going back has to choose the vehicle brand and
    // reload its models before DOBLO can be selected.
    EXPECT_EQ(sayfa->cmbModel->count(), 0);
    sayfa->btnOnceki->click();
    EXPECT_EQ(sayfa->cmbAracMarka->currentText(), QStringLiteral("FIAT"));
    EXPECT_EQ(sayfa->cmbModel->currentText(), QStringLiteral("DOBLO"));
    EXPECT_EQ(sayfa->cmbMarka->currentText(), QStringLiteral("BOSCH"));
    EXPECT_EQ(sayfa->cmbDurum->currentIndex(), 1);
    EXPECT_TRUE(sayfa->chkKmp->isChecked());
    EXPECT_EQ(sayfa->edtGrupKodu->text(), QStringLiteral("G1"));
    // The one row is from the search at the start: going back fills the fields and leaves it to
    // the user to search.
    EXPECT_EQ(logSayisi(), 1);  // nothing ran
}

// Sends quotes, SQL fragments, wildcards and a backslash through the page. Each must be logged
// exactly as typed and leave the search button usable. The 200 letters X are exactly the longest
// text the page accepts.
TEST_F(Arama, KotuMetinlerCokertmezParametreOlarakGider) {
    const QString metinler[] = {
        QStringLiteral("'"), QStringLiteral("'; DELETE FROM tb_stoksabit; --"), QStringLiteral("%"),
        QStringLiteral("_"), QStringLiteral("100%_'\""), QStringLiteral("ŞAFT ĞÜİÖÇ ışğ"),
        QString(200, QLatin1Char('X')), QStringLiteral("\\"), QStringLiteral("\" OR 1=1 --"),
    };
    for (const QString& m : metinler) {
        sayfa->edtHizliArama->setText(m);
        sayfa->actBulExecute();
        EXPECT_TRUE(sayfa->btnBul->isEnabled());
        EXPECT_EQ(sonLog().value(0, QStringLiteral("KISIT1")).toString(),
                  QStringLiteral("[Hızlı Arama]->{") + m + QStringLiteral("} "));
    }
    // All three products are still there, so the DELETE in the second text was treated as text to
    // look for.
    EXPECT_EQ(deger(QStringLiteral("SELECT count(*) FROM tb_stoksabit")).toInt(), 3);
    EXPECT_TRUE(dlg.shownDialogs.isEmpty()) << dlg.shownDialogs.join(',').toStdString();
    // Turkish letters find the product typed with them.
    sayfa->edtHizliArama->setText(QStringLiteral("ŞAFT"));
    sayfa->actBulExecute();
    ASSERT_EQ(sayfa->qryListe().recordCount(), 1);
    EXPECT_EQ(sayfa->aktifStokKodu(), QStringLiteral("A300"));
}

// Control characters of a typed text never reach the engine (a NUL would end
// the text there), and an over-long criterion gets the program's own message.
TEST_F(Arama, KontrolKarakterleriAtilirUzunKriterReddedilir) {
    // QChar(0) is appended by itself to place a NUL inside the word. With it removed the text
    // reads "BALATA", which finds A100.
    QString nullu = QStringLiteral("BALA");
    nullu += QChar(0);
    nullu += QStringLiteral("TA");
    sayfa->edtHizliArama->setText(nullu);
    sayfa->actBulExecute();
    ASSERT_EQ(sayfa->qryListe().recordCount(), 1);
    EXPECT_EQ(sayfa->aktifStokKodu(), QStringLiteral("A100"));

    // A text of nothing but a NUL is empty once cleaned, so it has to count as no criterion.
    // Checking the raw text instead would let an empty search through and list every product.
    sayfa->edtHizliArama->setText(QString(1, QChar(0)));
    sayfa->actBulExecute();
    EXPECT_EQ(dlg.texts(), QStringList{QStringLiteral("En az bir kriter seçmelisiniz...")});
    EXPECT_EQ(sayfa->qryListe().recordCount(), 1);  // not every product

    // Earlier messages are removed so that the next comparison sees the length message alone.
    dlg.messages.clear();
    const int loglar = logSayisi();
    // 102400 characters against a limit of 200. The refusal comes before the log is written, so
    // the count does not change.
    sayfa->edtHizliArama->setText(QString(100 * 1024, QLatin1Char('A')));
    sayfa->actBulExecute();
    EXPECT_EQ(dlg.texts(), QStringList{QStringLiteral("Arama kriteri çok uzun. En fazla 200 karakter yazabilirsiniz.")});
    EXPECT_EQ(dlg.messages.value(0).kind, 1);
    EXPECT_EQ(logSayisi(), loglar);
    EXPECT_TRUE(sayfa->btnBul->isEnabled());
}

TEST_F(Arama, YazilanBuyukHarfOlur) {
    sayfa->edtHizliArama->setFocus();
    // Typed one key at a time (with Turkish letters QTest cannot type).
    for (const QChar ch : QStringLiteral("filtre ış")) {
        // The key code is 0 and the letter travels in the event's text, which is what the line
        // edit inserts.
        QKeyEvent bas(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(sayfa->edtHizliArama, &bas);
    }
    // Capitals follow Turkish rules: "i" becomes "İ" and "ı" becomes "I". QString::toUpper would
    // turn both into "I" and spoil the word for a search.
    EXPECT_EQ(sayfa->edtHizliArama->text(), QStringLiteral("FİLTRE IŞ"));
}

TEST_F(Arama, GorunumDegisimi) {
    // Switching the view includes a search, so without a criterion it is refused and the page
    // stays with ap_Liste.
    sayfa->btnGorunumClick();
    EXPECT_EQ(dlg.texts(), QStringList{QStringLiteral("En az bir kriter seçmelisiniz...")});
    EXPECT_EQ(sayfa->ListeProseduru, QStringLiteral("ap_Liste"));
    // A real PNG is made in memory, because the view must be able to decode what it reads from
    // TBLEVRAK. KOD ties the picture to product A100.
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    calistir(QStringLiteral("INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES ('A100','a.png',:b)"),
             {{QStringLiteral("b"), png}});
    sayfa->edtHizliArama->setText(QStringLiteral("BALATA"));
    sayfa->btnGorunumClick();
    EXPECT_EQ(sayfa->ListeProseduru, QStringLiteral("ap_ListeNew"));
    // The catalogue view shows the picture itself.
    const QVariant resim = sayfa->urunGrid->view()->model()->index(
        0, sayfa->urunGrid->sutun(QStringLiteral("grdAramaViewResim"))).data(Qt::DecorationRole);
    EXPECT_FALSE(resim.value<QPixmap>().isNull());
    // The label names the view the next click leads to, not the current one.
    EXPECT_EQ(sayfa->btnGorunum->text(), QStringLiteral("Liste Görünüm"));
    EXPECT_EQ(sayfa->btnGorunum->property("Tag").toInt(), 1);
    const int r = sayfa->urunGrid->sutun(QStringLiteral("grdAramaViewResim"));
    // One grid column serves both views: the catalogue view binds it to STOK_IMG at a width of
    // 200, the list view to IMG.
    EXPECT_EQ(sayfa->urunGrid->grid()->sutun(r).alan, QStringLiteral("STOK_IMG"));
    EXPECT_EQ(sayfa->urunGrid->grid()->sutun(r).genislik, 200);
    EXPECT_EQ(sayfa->qryListe().recordCount(), 1);
    sayfa->btnGorunumClick();
    EXPECT_EQ(sayfa->ListeProseduru, QStringLiteral("ap_Liste"));
    EXPECT_EQ(sayfa->urunGrid->grid()->sutun(r).alan, QStringLiteral("IMG"));
    // Each of the two accepted switches ran a search; the refused first click left no row.
    EXPECT_EQ(logSayisi(), 2);
}

TEST_F(Arama, ResimSutunuGorunumunGenisligiyleAcilir) {
    // The window-state store gave back the width of a catalogue-view session.
    const int r = sayfa->urunGrid->sutun(QStringLiteral("grdAramaViewResim"));
    sayfa->urunGrid->view()->setColumnWidth(r, 200);
    ana.ekran.katalogGorunum = false;
    // Calls the functions the page registered for the end of a settings load, as the main window
    // would. They must apply katalogGorunum and reset the column width to that of the view: 42 for
    // the list, 200 for the catalogue.
    for (const auto& is : ana.s.ayarlarYuklendi) is();
    EXPECT_EQ(sayfa->urunGrid->view()->columnWidth(r), 42);
    EXPECT_EQ(sayfa->ListeProseduru, QStringLiteral("ap_Liste"));
    // And the other way round.
    sayfa->urunGrid->view()->setColumnWidth(r, 42);
    ana.ekran.katalogGorunum = true;
    for (const auto& is : ana.s.ayarlarYuklendi) is();
    EXPECT_EQ(sayfa->urunGrid->view()->columnWidth(r), 200);
    EXPECT_EQ(sayfa->ListeProseduru, QStringLiteral("ap_ListeNew"));
}

TEST_F(Arama, AnaPencereyeCevaplar) {
    // The page installs its answers in ana.s when it is set up. This check stops the test if the
    // function was not installed.
    ASSERT_TRUE(ana.s.aramaKriteriVar);
    EXPECT_FALSE(ana.aramaKriteriVar());
    // A single ticked box is enough to count as a criterion.
    sayfa->chkLDYedek->setChecked(true);
    EXPECT_TRUE(ana.aramaKriteriVar());
    sayfa->chkLDYedek->setChecked(false);
    sayfa->edtHizliArama->setText(QStringLiteral("YAĞ"));
    ana.aramaYap();
    EXPECT_EQ(sayfa->aktifStokKodu(), QStringLiteral("A200"));
    // Clearing through the main window closes the result list as well as emptying the fields.
    ana.aramaTemizle();
    EXPECT_FALSE(sayfa->listeAcik());
    EXPECT_TRUE(sayfa->edtHizliArama->text().isEmpty());
    // F3 of the main window clears too.
    sayfa->edtHizliArama->setText(QStringLiteral("X"));
    ana.eylem(QStringLiteral("actTemizle"))->trigger();
    EXPECT_TRUE(sayfa->edtHizliArama->text().isEmpty());
}

// What other subsystems ask of the search page, through the main context only.
TEST_F(Arama, BaskaSayfalarinIstekleriniCevaplar) {
    // A banner's search: text and brand filled, searched, both boxes emptied again.
    ana.aktif = QStringLiteral("tabSepet");
    // The request comes while the basket page is active, so the page has to be brought to the
    // front as well as searched. The boxes are empty afterwards, yet the log row shows the values
    // the search used.
    ASSERT_TRUE(ana.metinVeMarkaIleAra(QStringLiteral("FİLTRE"), QStringLiteral("MANN")));
    EXPECT_EQ(ana.aktif, QStringLiteral("tabArama"));
    EXPECT_EQ(sayfa->aktifStokKodu(), QStringLiteral("A200"));
    EXPECT_TRUE(sayfa->edtHizliArama->text().isEmpty());
    EXPECT_TRUE(sayfa->cmbMarka->currentText().isEmpty());
    EXPECT_EQ(sonLog().value(0, QStringLiteral("KISIT1")).toString(),
              QStringLiteral("[Hızlı Arama]->{FİLTRE} [Tedarikçi]->{MANN} "));

    // The add-to-basket dialog reads the list's columns.
    const auto fiyat = ana.aramaSutunu(QStringLiteral("grdAramaViewListeFiyati"));
    // An unknown column name gives an empty optional, so the caller has to test the answer before
    // using it.
    ASSERT_TRUE(fiyat.has_value());
    EXPECT_FALSE(fiyat->baslik.isEmpty());
    EXPECT_FALSE(ana.aramaSutunu(QStringLiteral("grdYok")).has_value());
    // The basket's stock hint takes the legend's own text.
    sayfa->lblStokDurumInfoArayiniz->setText(QStringLiteral("Lütfen arayınız"));
    ASSERT_TRUE(ana.s.arayinizMetni);
    EXPECT_EQ(ana.s.arayinizMetni(), QStringLiteral("Lütfen arayınız"));

    // A page gone answers nothing.
    sayfa.reset();
    EXPECT_FALSE(ana.metinVeMarkaIleAra(QStringLiteral("X"), QString()));
    EXPECT_FALSE(ana.aramaSutunu(QStringLiteral("grdAramaViewListeFiyati")).has_value());
    for (const auto& is : ana.s.ayarlarYuklendi) is();  // its settings hook is a no-op now
}

// Return in the grid sends the current row's stock code to the basket. A closed list and an open
// but empty one have no such row and must add nothing.
TEST_F(Arama, EnterSepeteEkler) {
    auto* g = sayfa->urunGrid->view();
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_TRUE(ana.sepeteEklenen.isEmpty());  // closed list: nothing
    sayfa->edtHizliArama->setText(QStringLiteral("ZZZZ"));
    sayfa->actBulExecute();
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_TRUE(ana.sepeteEklenen.isEmpty());  // empty list: nothing
    sayfa->edtHizliArama->setText(QStringLiteral("BALATA"));
    sayfa->actBulExecute();
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(ana.sepeteEklenen, QStringList{QStringLiteral("A100")});
    // A double click on an ordinary column adds as well; on the picture column it does not.
    sayfa->grdAramaViewCellDblClick(0, sayfa->urunGrid->sutun(QStringLiteral("grdAramaViewStokAdi")));
    sayfa->grdAramaViewCellDblClick(0, sayfa->urunGrid->sutun(QStringLiteral("grdAramaViewResim")));
    // One entry from the Return key and one from the double click on the name column; the click on
    // the picture column adds none.
    EXPECT_EQ(ana.sepeteEklenen.size(), 2);
}

TEST_F(Arama, TedarikciSecici) {
    // The handler stands in for the user while the dialog is open: it jumps to the first supplier
    // with M, clicks that card and returns the dialog's result. The cast relies on the handler
    // being registered under this dialog's name.
    dlg.handlers.insert(QStringLiteral("frmTedarikci"), [](QDialog* d) {
        auto* t = static_cast<TfrmTedarikci*>(d);
        EXPECT_TRUE(t->harfeGit(QLatin1Char('M')));
        t->kartTiklandi(t->kartlar()->currentRow());
        return d->result();
    });
    sayfa->lblMarkaClick();
    EXPECT_EQ(sayfa->cmbMarka->currentText(), QStringLiteral("MANN"));
    EXPECT_EQ(sayfa->aktifStokKodu(), QStringLiteral("A200"));  // the search ran
    // Escape after choosing: the supplier field is filled, so the search runs again.
    dlg.handlers.insert(QStringLiteral("frmTedarikci"), [](QDialog*) { return int(QDialog::Rejected); });
    sayfa->lblMarkaClick();
    EXPECT_EQ(logSayisi(), 2);

    // A released key moves to the first supplier beginning with its capital letter.
    TfrmTedarikci t(DataListeModul().dbSirket);
    ASSERT_EQ(t.kartlar()->count(), 3);
    // The chooser reacts to the release of a key, so a release event is sent without a press.
    QKeyEvent b(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    QApplication::sendEvent(t.kartlar(), &b);
    EXPECT_EQ(t.kartlar()->currentItem()->text(), QStringLiteral("BOSCH"));
    QKeyEvent z(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QApplication::sendEvent(t.kartlar(), &z);
    EXPECT_EQ(t.kartlar()->currentItem()->text(), QStringLiteral("BOSCH"));  // no supplier with Z
    // Moving with the keyboard changes the current card but chooses nothing; the choice in the
    // handler above took a click.
    EXPECT_TRUE(t.secilen().isEmpty());
}
}  // namespace

namespace {

TEST_F(Arama, BaglantiKontroluTIVHostKapaliyken) {
    // With TIVHost off the page renews its connection before searching. The first search proves
    // that a working connection comes through this unharmed.
    props.TIVHost = false;
    sayfa->edtHizliArama->setText(QStringLiteral("BALATA"));
    sayfa->actBulExecute();
    ASSERT_EQ(sayfa->qryListe().recordCount(), 1);  // reconnected and searched
    db::ConnectionInfo bozuk = db.info();
    // The path lies in a folder that does not exist, so opening it fails. The connection was good
    // a moment ago; the error can appear just because the page connects again with the new
    // details.
    bozuk.file = db.folder() + QStringLiteral("/yok/olmayan/klasor/x.db");
    DataListeModul().dbSirket.setInfo(bozuk);
    sayfa->actBulExecute();
    EXPECT_EQ(dlg.texts().value(0), QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"));
    // A lost connection makes the page ask the main window to close, once. The failed search is
    // not logged, and the button is enabled again even on this path.
    EXPECT_EQ(ana.kapatma, 1);
    EXPECT_EQ(logSayisi(), 1);
    EXPECT_TRUE(sayfa->btnBul->isEnabled());
    // The working details are put back so that the clean-up runs on a usable connection.
    DataListeModul().dbSirket.open(db.info());
}

}  // namespace

namespace {

// The status chosen first remains set, so every key press has a criterion and must add one log
// row; without it the search would be refused and the counts would stand still.
TEST_F(Arama, HerAramaAlanindaEnterBulur) {
    sayfa->cmbDurum->setCurrentIndex(1);
    QTest::keyClick(sayfa->cmbDurum, Qt::Key_Return);
    EXPECT_EQ(logSayisi(), 1);
    // The brand box is editable, so the key goes to its inner line edit, where the keyboard focus
    // would be.
    QTest::keyClick(sayfa->cmbMarka->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(logSayisi(), 2);
    QTest::keyClick(sayfa->edtHizliArama, Qt::Key_Return);
    EXPECT_EQ(logSayisi(), 3);
    // Key_Enter is the keypad's key and Key_Return the main one; both have to start the search.
    QTest::keyClick(sayfa->chkKmp, Qt::Key_Enter);
    EXPECT_EQ(logSayisi(), 4);
    // A double click in the quick-search text selects all of it.
    sayfa->edtHizliArama->setText(QStringLiteral("FREN BALATA"));
    // Removing any selection first makes sure that the one found below comes from the double
    // click. A plain line edit would select one word, not "FREN BALATA" as a whole.
    sayfa->edtHizliArama->deselect();
    QTest::mouseDClick(sayfa->edtHizliArama, Qt::LeftButton);
    EXPECT_EQ(sayfa->edtHizliArama->selectedText(), QStringLiteral("FREN BALATA"));
}

}  // namespace
