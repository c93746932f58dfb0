/*
 * Exercises the product detail windows reached from a catalogue search page: the picture viewer,
 * the info panel, grid tooltips and colours, and the stock movement dialogs. Each test writes its
 * rows into the test database, runs a search or fills a dialog's public fields, calls FormShow or
 * a page action, and then checks the widgets. Dialogs that the page opens itself are caught by
 * handlers registered under the dialog's name, which look inside and return a result. The movement
 * tests extend the same fixture with their own rows and login, so data and connection must be in
 * place before a dialog is built.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "../arama/KatalogOrtami.h"
#include "catalogue/arama/TabArama.h"
#include "catalogue/KatalogSayfalari.h"
#include "catalogue/urun/TfrmResim.h"
#include "catalogue/urun/TfrmStokHareket.h"
#include "catalogue/urun/UrunBilgiPaneli.h"
#include "catalogue/urun/UrunGrid.h"
#include "core/ui/Grid.h"
#include "core/urun/UrunGorunum.h"

namespace {

// Encodes a small solid-colour picture in memory. The buffer writes straight into the byte array
// through its pointer, so the array has to be declared first and outlive the buffer.
QByteArray resimBaytlari(const char* bicim, QColor renk = Qt::red) {
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(renk);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    // The format has to be named because a buffer has no file extension from which Qt could infer
    // it.
    img.save(&buf, bicim);
    return b;
}

// Two 1x1 frames, looping: the smallest animated GIF.
QByteArray animasyonluGif() {
    const unsigned char b[] = {
        'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF,
        0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0,
        0x21, 0xF9, 4, 0, 10, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0,
        0x21, 0xF9, 4, 0, 10, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x4C, 1, 0,
        0x3B};
    // The size is passed explicitly because the data contains zero bytes. Without it the array
    // would be read as a C string and end at the first zero, after only 7 bytes. QByteArray copies
    // the data, so returning it after the local array is gone is fine.
    return QByteArray(reinterpret_cast<const char*>(b), sizeof(b));
}

// Shared fixture: GoogleTest builds a new one for each test, so every test starts with its own
// search page. The base supplies the surroundings and the helpers below cut the setup down to one
// line per step.
class Detay : public ::testing::Test, public KatalogOrtami {
protected:
    void SetUp() override {
        sayfa = std::make_unique<TTabArama>(&ana);
        sayfa->girisSonrasi();
    }
    // Adds one picture row for a product. The content goes in as a bound parameter, so arbitrary
    // bytes, including zeros and quotes, need no escaping; the damaged and empty pictures rely on
    // that.
    void resimEkle(const QString& kod, const QString& ad, const QByteArray& b) {
        calistir(QStringLiteral("INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES (:k, :d, :b)"),
                 {{QStringLiteral("k"), kod}, {QStringLiteral("d"), ad}, {QStringLiteral("b"), b}});
    }
    // Calls the search action directly, so the list is ready for checking when this returns and no
    // key presses have to be simulated. Anything the list should show must be in the database
    // before this call.
    void ara(const QString& metin) {
        sayfa->edtHizliArama->setText(metin);
        sayfa->actBulExecute();
    }
    // Finds a picture area by its object name. Numbering starts at 1 while tab indexes start at 0,
    // so Image1 belongs to tab 0. The result is null when there is no such child.
    TResimAlani* resim(TfrmResim& f, int n) { return f.findChild<TResimAlani*>(QStringLiteral("Image%1").arg(n)); }
    // Being a member of the derived fixture, the page is destroyed before the KatalogOrtami base
    // it was built on.
    std::unique_ptr<TTabArama> sayfa;
};

// Nine rows cover the accepted, rejected and damaged cases. Each row gets its own page, even when
// its content can't be shown, so page n always matches the nth row inserted.
TEST_F(Detay, ResimTurleriVeBozukResimler) {
    resimEkle(QStringLiteral("A100"), QStringLiteral("a.bmp"), resimBaytlari("BMP"));
    resimEkle(QStringLiteral("A100"), QStringLiteral("b.JPG"), resimBaytlari("JPG"));
    resimEkle(QStringLiteral("A100"), QStringLiteral("c.Png"), resimBaytlari("PNG"));
    resimEkle(QStringLiteral("A100"), QStringLiteral("d.gif"), animasyonluGif());
    resimEkle(QStringLiteral("A100"), QStringLiteral("e.jpeg"), resimBaytlari("JPG"));  // "PEG"
    resimEkle(QStringLiteral("A100"), QStringLiteral("f.txt"), QByteArray("metin"));
    resimEkle(QStringLiteral("A100"), QStringLiteral("g.jpg"), resimBaytlari("PNG"));  // PNG bytes under .jpg
    resimEkle(QStringLiteral("A100"), QStringLiteral("h.png"), QByteArray("\x89PNG bozuk veri", 14));
    resimEkle(QStringLiteral("A100"), QStringLiteral("i.bmp"), QByteArray());
    TfrmResim f(DataListeModul().dbSirket);
    // The viewer reads these fields in FormShow, so they have to be set before it.
    f.sStok = QStringLiteral("A100");
    f.sIsim = QStringLiteral("FREN BALATASI ÖN");
    f.FormShow();
    EXPECT_EQ(f.edtKod->text(), QStringLiteral("A100"));
    EXPECT_EQ(f.edtIsim->toPlainText(), QStringLiteral("FREN BALATASI ÖN"));
    // Must stop the test on failure, since the loops below index pages 0 to 8 and would otherwise
    // dereference a missing widget.
    ASSERT_EQ(f.pageResim->count(), 9);
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(f.pageResim->widget(n - 1)->objectName(), QStringLiteral("Page%1").arg(n));
        EXPECT_EQ(f.pageResim->tabText(n - 1), QStringLiteral("Resim %1").arg(n));
        ASSERT_NE(resim(f, n), nullptr) << n;
    }
    // Expected emptiness in insertion order. The fifth is empty although its bytes are a valid
    // JPG, because of the .jpeg name; the seventh is filled although its bytes are PNG under .jpg.
    // So the name decides whether a picture is tried, and the content decides how it is decoded.
    const bool bos[] = {false, false, false, false, true, true, false, true, true};
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(resim(f, n)->bos(), bos[n - 1]) << n;
    EXPECT_TRUE(resim(f, 4)->animasyon());
    EXPECT_FALSE(resim(f, 2)->animasyon());
    EXPECT_EQ(f.pageResim->currentIndex(), 0);
    EXPECT_FALSE(f.btnGeri->isEnabled());  // no list to move through
    // A click toggles fitting and the picture's own size.
    EXPECT_TRUE(resim(f, 1)->sigdir());
    QTest::mouseClick(resim(f, 1), Qt::LeftButton);
    EXPECT_FALSE(resim(f, 1)->sigdir());
}

TEST_F(Detay, DigerListelerdenResimGosterici) {
    // What the basket and the add-to-basket dialog open through their hook.
    resimEkle(QStringLiteral("A100"), QStringLiteral("a.png"), resimBaytlari("PNG"));
    QString kod, isim;
    // Starts at -1 so that a handler that never ran can't be mistaken for a viewer with 0 pages.
    int sayfaSayisi = -1;
    bool listeli = false;
    // Stays registered for both calls below, and its captured locals are overwritten by the
    // second. The cast relies on the name: only a TfrmResim may be opened as frmResim.
    dlg.handlers[QStringLiteral("frmResim")] = [&](QDialog* d) {
        auto* f = static_cast<TfrmResim*>(d);
        f->FormShow();
        kod = f->edtKod->text();
        isim = f->edtIsim->toPlainText();
        sayfaSayisi = f->pageResim->count();
        listeli = f->btnIleri->isEnabled();
        return int(QDialog::Accepted);
    };
    urunResimleriniGoster(QStringLiteral("A100"), QStringLiteral("FREN BALATASI ÖN"), nullptr);
    EXPECT_EQ(kod, QStringLiteral("A100"));
    EXPECT_EQ(isim, QStringLiteral("FREN BALATASI ÖN"));
    EXPECT_EQ(sayfaSayisi, 1);
    EXPECT_FALSE(listeli);
    // Same product, but now with a grid to move through; that alone switches the forward button
    // on.
    urunResimleriniGoster(QStringLiteral("A100"), QString(), sayfa->urunGrid->grid());
    EXPECT_TRUE(listeli);
}

// A product with no picture rows gets no pages at all, unlike an unreadable picture, which still
// gets an empty one.
TEST_F(Detay, ResimsizUrunBosSayfa) {
    TfrmResim f(DataListeModul().dbSirket);
    f.sStok = QStringLiteral("A200");
    f.FormShow();
    EXPECT_EQ(f.pageResim->count(), 0);
}

// Moves through the search result from inside the viewer. A100 has one picture, A200 none and A300
// two, so the page count in each entry shows that the pages were rebuilt, not just the code field.
TEST_F(Detay, GeriIleriListedeGezer) {
    resimEkle(QStringLiteral("A100"), QStringLiteral("a.png"), resimBaytlari("PNG"));
    resimEkle(QStringLiteral("A300"), QStringLiteral("x.png"), resimBaytlari("PNG", Qt::blue));
    resimEkle(QStringLiteral("A300"), QStringLiteral("y.png"), resimBaytlari("PNG", Qt::green));
    ara(QStringLiteral("A"));
    ASSERT_EQ(sayfa->qryListe().recordCount(), 3);
    QStringList gorulen;
    dlg.handlers.insert(QStringLiteral("frmResim"), [&](QDialog* d) {
        auto* f = static_cast<TfrmResim*>(d);
        f->FormShow();
        EXPECT_TRUE(f->btnIleri->isEnabled());
        gorulen << f->edtKod->text() + QLatin1Char(':') + QString::number(f->pageResim->count());
        // Three steps over three products: A100 to A200, A200 to A300, and a third that finds the
        // end and stays on A300. The single step back then lands on A200, not A300, so the extra
        // click was not counted.
        for (int i = 0; i < 3; ++i) {
            f->btnIleri->click();
            gorulen << f->edtKod->text() + QLatin1Char(':') + QString::number(f->pageResim->count());
        }
        f->btnGeri->click();
        gorulen << f->edtKod->text() + QLatin1Char(':') + QString::number(f->pageResim->count());
        return int(QDialog::Accepted);
    });
    sayfa->grdAramaViewCellDblClick(0, sayfa->urunGrid->sutun(QStringLiteral("grdAramaViewResim")));
    EXPECT_EQ(gorulen, (QStringList{"A100:1", "A200:0", "A300:2", "A300:2", "A200:0"}));
    EXPECT_EQ(sayfa->aktifStokKodu(), QStringLiteral("A200"));  // the list moved along
    // Ctrl+R (the picture action) only for a product with a picture.
    dlg.shownDialogs.clear();
    sayfa->ackResimExecute();
    EXPECT_TRUE(dlg.shownDialogs.isEmpty());
}

TEST_F(Detay, BosalanListedeGezinmeCokertmez) {
    resimEkle(QStringLiteral("A100"), QStringLiteral("a.png"), resimBaytlari("PNG"));
    ara(QStringLiteral("BALATA"));
    TfrmResim f(DataListeModul().dbSirket);
    f.sStok = QStringLiteral("A100");
    // The viewer works on the live grid rather than a copy of the list, which is why emptying the
    // list below affects it.
    f.fquery = sayfa->urunGrid->grid();
    f.FormShow();
    EXPECT_EQ(f.pageResim->count(), 1);
    sayfa->actTemizleExecute();  // the list behind the viewer goes
    f.btnIleri->click();
    f.btnGeri->click();
    // After moving in an emptied list the viewer drops the old picture instead of keeping A100's
    // page on show.
    EXPECT_EQ(f.pageResim->count(), 0);
}

TEST_F(Detay, BilgiPaneliVeKopyaKorumasi) {
    calistir(QStringLiteral("INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI) VALUES ('A200','Şartname: 5 yıl garanti')"));
    ara(QStringLiteral("YAĞ"));
    // isHidden is used rather than isVisible because a widget inside a window that was never shown
    // is not visible, even when nothing has hidden it.
    EXPECT_TRUE(sayfa->pnlIskonto->isHidden());
    ana.eylem(QStringLiteral("ackIskonto"))->trigger();  // F12
    ASSERT_FALSE(sayfa->pnlIskonto->isHidden());
    EXPECT_EQ(sayfa->pnlIskonto->mmBilgi->toPlainText(), QStringLiteral("Şartname: 5 yıl garanti"));
    ana.eylem(QStringLiteral("ackIskonto"))->trigger();
    EXPECT_TRUE(sayfa->pnlIskonto->isHidden());

    QClipboard* c = QApplication::clipboard();
    // Known text goes in first, so an empty clipboard afterwards proves that the key press cleared
    // it. A memo that merely ignored Ctrl+C would leave this text behind.
    c->setText(QStringLiteral("önceden"));
    TKorumaliMemo* m = sayfa->pnlIskonto->mmBilgi;
    m->selectAll();
    QTest::keyClick(m, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(c->text().isEmpty());
    c->setText(QStringLiteral("x"));
    // Plain cursor movement clears the clipboard as well, so the protection is not tied to the
    // copy shortcut.
    QTest::keyClick(m, Qt::Key_Down);
    EXPECT_TRUE(c->text().isEmpty());
    EXPECT_EQ(m->contextMenuPolicy(), Qt::DefaultContextMenu);
}

// Despite its name, the copy action takes the text of the focused cell: the product name when that
// column is current, the stock code only when the code column is.
TEST_F(Detay, StokKoduKopyalaOdakliHucre) {
    ara(QStringLiteral("BALATA"));
    QTableView* g = sayfa->urunGrid->view();
    const int kod = sayfa->urunGrid->sutun(QStringLiteral("grdAramaViewstokkodu"));
    const int ad = sayfa->urunGrid->sutun(QStringLiteral("grdAramaViewStokAdi"));
    g->setCurrentIndex(g->model()->index(0, ad));
    sayfa->StokKoduKopyala();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("FREN BALATASI ÖN"));
    g->setCurrentIndex(g->model()->index(0, kod));
    sayfa->StokKoduKopyala();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("A100"));
}

TEST_F(Detay, GridIpuclari) {
    // Both texts are written before the search so that the rows it loads already carry them.
    calistir(QStringLiteral("UPDATE tb_stoksabit SET TEDARIKCI_ACIKLAMA='Fabrikada 40 adet' WHERE STOK_KODU='A100'"));
    calistir(QStringLiteral("INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI) VALUES ('A100','Ön aks için')"));
    ara(QStringLiteral("BALATA"));
    const ui::Grid* g = sayfa->urunGrid->grid();
    // Looks the column up by name, so the checks don't depend on column order, and asks the model
    // for the tooltip of the first row, which has to be A100.
    auto ipucu = [&](const char* ad) {
        const int s = sayfa->urunGrid->sutun(QLatin1String(ad));
        return g->view()->model()->index(0, s).data(Qt::ToolTipRole).toString();
    };
    EXPECT_EQ(ipucu("grdAramaViewStokDurumu"), QStringLiteral("Stok Var"));
    EXPECT_EQ(ipucu("grdAramaViewStokDurumu2"), QStringLiteral("Temin süresi minumum 15 gündür"));
    EXPECT_EQ(ipucu("grdAramaViewFabrikaStok"), QStringLiteral("Fabrikada 40 adet"));
    EXPECT_EQ(ipucu("grdAramaViewStokNot"), QStringLiteral("Ön aks için"));
    EXPECT_TRUE(ipucu("grdAramaViewListeFiyati").startsWith(QStringLiteral("İskonto : %")));
    EXPECT_TRUE(ipucu("grdAramaViewListeFiyati").contains(QStringLiteral("Net Fiyat : ")));
    const QVariant kdvli = sayfa->qryListe().value(0, QStringLiteral("KDVNETMALIYET"));
    // The expected text is built with the same function from the KDVNETMALIYET value, so this
    // checks which field feeds the tooltip, not its wording.
    EXPECT_EQ(ipucu("grdAramaViewSizinFiat"), urun::fiyatIpucu(kdvli));
    // This edition's VAT-inclusive sales price in the description column, in the TL format.
    const int acik = sayfa->urunGrid->sutun(QStringLiteral("grdAramaViewAciklama"));
    const QString fiyat = g->hucreMetni(0, acik);
    EXPECT_TRUE(fiyat.endsWith(QStringLiteral(" TL"))) << fiyat.toStdString();
    EXPECT_TRUE(fiyat.contains(QLatin1Char(','))) << fiyat.toStdString();
    // "3ARA" reads the legend label's current text.
    sayfa->lblStokDurumInfoArayiniz->setText(QStringLiteral("Lütfen arayınız"));
    EXPECT_EQ(sayfa->urunGrid->arayinizMetni(), QStringLiteral("Lütfen arayınız"));
}

TEST_F(Detay, MiktarVeSatirRenkleri) {
    // The setting is stored before GetGridValues and the search, so both run with it in place.
    calistir(QStringLiteral("UPDATE tb_carisabit SET kl_bakiye=1 WHERE CARI_KOD='C1'"));
    sayfa->GetGridValues();
    ara(QStringLiteral("A"));
    ASSERT_EQ(sayfa->qryListe().recordCount(), 3);
    const ui::Grid* g = sayfa->urunGrid->grid();
    // Finds the row by its stock code instead of its position, so the checks hold in any sort
    // order. An unknown code gives an invalid colour, which equals none of the expected ones.
    auto arka = [&](const QString& kod, const char* sutun) {
        for (int v = 0; v < g->kayitSayisi(); ++v) {
            const QModelIndex i = g->view()->model()->index(v, sayfa->urunGrid->sutun(QLatin1String(sutun)));
            if (g->view()->model()->index(v, sayfa->urunGrid->sutun(QStringLiteral("grdAramaViewstokkodu"))).data().toString() == kod)
                return i.data(Qt::BackgroundRole).value<QBrush>().color();
        }
        return QColor();
    };
    EXPECT_EQ(arka(QStringLiteral("A100"), "grdAramaViewBakiye"), QColor(121, 255, 121));
    EXPECT_EQ(arka(QStringLiteral("A200"), "grdAramaViewBakiye"), QColor(255, 91, 91));  // exactly 0
    EXPECT_EQ(arka(QStringLiteral("A300"), "grdAramaViewBakiye"), QColor(255, 91, 91));  // no balance row
    // Colour class 2 colours the whole row; a plain row keeps the sheet's colours.
    EXPECT_EQ(arka(QStringLiteral("A200"), "grdAramaViewStokAdi"), urun::sinifRengi(urun::SatirSinifi::Renk2));
    EXPECT_NE(arka(QStringLiteral("A100"), "grdAramaViewStokAdi"), urun::sinifRengi(urun::SatirSinifi::Renk2));
}

// ---------------------------------------------------------------- movements

class Hareket : public Detay {
protected:
    // The base setup has to run first because it creates the page; only then is the company
    // connection reopened under the customer's login.
    void SetUp() override {
        Detay::SetUp();
        // The customer's own workstation: the connection carries his login code.
        DataListeModul().dbSirket.open(db.info(QStringLiteral("C1.t1.v1")));
        calistir(QStringLiteral("INSERT INTO TB_STOKTABLO (SIRKET, YIL) VALUES ('SIRKET2025',2025),('SIRKET2026',2026)"));
        calistir(QStringLiteral("UPDATE tb_stoksabit SET ONCEKI_KOD='ESKI100' WHERE STOK_KODU='A100'"));
        // Each row passes a different filter. For A100, customer C1 and 2026 only F1 remains; 2025
        // leaves F0, and the previous code ESKI100 leaves E1. F2 belongs to TED1, so it appears
        // only when movements of all customers are listed.
        calistir(QStringLiteral(
            "INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_NF, STHAR_KDV, "
            "STHAR_ACIKLAMA, STHAR_BF, STHAR_SATISK) VALUES "
            "('A100','F1',2,'C','2026-03-01 00:00:00',10,20,'C1',12,0.0001),"
            "('A100','F2',5,'G','2026-04-01 00:00:00',8,20,'TED1',8,0),"
            "('A100','F0',1,'C','2025-05-01 00:00:00',9,20,'C1',9,0),"
            "('ESKI100','E1',3,'C','2026-02-01 00:00:00',7,20,'C1',7,0)"));
    }
    // The overall movements are a representative's: his workstation's connection.
    void plasiyerOturumu() {
        // The representative's row is added before the connection is opened under his login, which
        // replaces the customer connection made in SetUp. Call this before building a dialog on
        // that connection.
        calistir(QStringLiteral("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU) VALUES ('PLS1', '')"));
        DataListeModul().dbSirket.open(db.info(QStringLiteral("PLS1.t1.v1")));
    }
};

TEST_F(Hareket, CariBazdaYilVeOncekiKod) {
    TfrmStokHareket f(DataListeModul().dbSirket);
    f.fStokKodu = QStringLiteral("A100");
    f.fStokAdi = QStringLiteral("FREN BALATASI ÖN");
    f.FormShow();
    EXPECT_EQ(f.cmbCariKod->currentText(), QStringLiteral("C1"));
    EXPECT_FALSE(f.cmbCariKod->isEditable());  // a fixed list: no other code can be typed
    EXPECT_EQ(f.edtCariIsim->text(), QStringLiteral("DENEME OTO"));
    ASSERT_EQ(f.cmbYil->count(), 2);
    EXPECT_EQ(f.cmbYil->currentText(), QStringLiteral("2026"));  // newest first
    EXPECT_EQ(f.edtOnceki->text(), QStringLiteral("ESKI100"));
    ASSERT_EQ(f.grdHareket->kayitSayisi(), 1);
    EXPECT_EQ(f.grdHareket->veri().value(0, QStringLiteral("FISNO")).toString(), QStringLiteral("F1"));
    f.cmbYil->setCurrentIndex(1);
    // Qt emits activated only when a user picks an entry, not when code changes the index, so the
    // signal is sent by hand to make the dialog reload.
    emit f.cmbYil->activated(1);
    ASSERT_EQ(f.grdHareket->kayitSayisi(), 1);
    EXPECT_EQ(f.grdHareket->veri().value(0, QStringLiteral("FISNO")).toString(), QStringLiteral("F0"));
    // No signal is sent this time; the button click below reloads the list. It must read both the
    // year and the code then, since E1 is dated 2026 and stored under ESKI100.
    f.cmbYil->setCurrentIndex(0);
    f.btnOnceki->click();
    // False while the previous code's movements are on show; the second click switches back to the
    // product's own code.
    EXPECT_FALSE(f.fGercekKod);
    ASSERT_EQ(f.grdHareket->kayitSayisi(), 1);
    EXPECT_EQ(f.grdHareket->veri().value(0, QStringLiteral("FISNO")).toString(), QStringLiteral("E1"));
    f.btnOnceki->click();
    EXPECT_TRUE(f.fGercekKod);
    // A customer gets no detail window.
    f.grdHareket->setAktifVeriSatiri(0);
    f.hareketDetayi();
    EXPECT_TRUE(dlg.shownDialogs.isEmpty());
}

// Only A100 was given a previous code in SetUp. For A200 the button has nothing to switch to, so
// the dialog must stay on the product's own code.
TEST_F(Hareket, OncekiKoduOlmayanUrun) {
    plasiyerOturumu();
    TfrmTumStokHareket f(DataListeModul().dbSirket);
    f.fStokKodu = QStringLiteral("A200");
    f.FormShow();
    EXPECT_TRUE(f.edtOnceki->text().isEmpty());
    f.btnOnceki->click();
    EXPECT_TRUE(f.fGercekKod);
}

TEST_F(Hareket, TumHareketlerVeDetay) {
    user.Plasiyermi = QStringLiteral("E");
    plasiyerOturumu();
    TfrmTumStokHareket f(DataListeModul().dbSirket);
    f.fStokKodu = QStringLiteral("A100");
    f.FormShow();
    // F1 and F2, whoever the other party is. F0 is left out by its year and E1 by its stock code.
    ASSERT_EQ(f.grdHareket->kayitSayisi(), 2);
    const QModelIndex ilk = f.grdHareket->view()->model()->index(0, 0);
    const QModelIndex ikinci = f.grdHareket->view()->model()->index(1, 0);
    const QColor giris(255, 191, 191), cikis(193, 255, 193);
    // One movement is an entry (G) and the other an exit (C). Reading the first row's direction
    // and swapping the expected colours to match lets the check pass whichever comes first.
    const bool ilkGiris = f.grdHareket->veri().value(f.grdHareket->aktifVeriSatiri() < 0 ? 0 : 0,
                                                     QStringLiteral("STHAR_GCKOD")).toString() == QLatin1String("G");
    EXPECT_EQ(ilk.data(Qt::BackgroundRole).value<QBrush>().color(), ilkGiris ? giris : cikis);
    EXPECT_EQ(ikinci.data(Qt::BackgroundRole).value<QBrush>().color(), ilkGiris ? cikis : giris);

    QString netFiyat, isk1;
    // Reads the boxes without calling FormShow, so they must already be filled when the dialog
    // reaches the handler.
    dlg.handlers.insert(QStringLiteral("FrmStokHareketDetay"), [&](QDialog* d) {
        auto* det = static_cast<TFrmStokHareketDetay*>(d);
        netFiyat = det->kutuMetni(QStringLiteral("STHAR_NF"));
        isk1 = det->kutuMetni(QStringLiteral("STHAR_SATISK1"));
        return int(QDialog::Accepted);
    });
    const QList<int> sira = f.grdHareket->siraliVeriSatirlari();
    // Picks F1 by its receipt number, since its position depends on the sorting. The detail window
    // describes the active row, so this has to come before hareketDetayi.
    for (int r : sira)
        if (f.grdHareket->veri().value(r, QStringLiteral("FISNO")).toString() == QLatin1String("F1"))
            f.grdHareket->setAktifVeriSatiri(r);
    f.hareketDetayi();
    EXPECT_EQ(dlg.shownDialogs, QStringList{QStringLiteral("FrmStokHareketDetay")});
    EXPECT_EQ(netFiyat, QStringLiteral("10,00"));
    // F1 stores 10 as its net price but 0.0001 in STHAR_SATISK, so this 10,00 can't come from
    // number formatting alone.
    EXPECT_EQ(isk1, QStringLiteral("10,00"));
}

TEST_F(Hareket, SayfadanAcilir) {
    ara(QStringLiteral("BALATA"));
    QString baslik;
    dlg.handlers.insert(QStringLiteral("frmStokHareket"), [&](QDialog* d) {
        // Title and stock code are captured together, which shows that the page sets both before
        // the dialog is opened.
        baslik = d->windowTitle() + QLatin1Char('/') + static_cast<TfrmStokHareket*>(d)->fStokKodu;
        return int(QDialog::Accepted);
    });
    sayfa->mmCariBazdaStokHareketClick();
    EXPECT_EQ(baslik, QStringLiteral("Cari Bazda Stok Hareket/A100"));
    sayfa->mmStokHareketClick();  // representatives only
    // The list still holds just the first dialog, so the second click opened nothing for a user
    // who is not a representative.
    EXPECT_EQ(dlg.shownDialogs, QStringList{QStringLiteral("frmStokHareket")});
}

}  // namespace
