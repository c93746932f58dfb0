/*
 * Runs a search page against the test database and checks which grid columns, discount blocks,
 * captions, menu items and widths follow from the stored column switches and from props and user.
 * Most tests take the same path: update a settings row, set props or user, call GetGridValues,
 * girisSonrasi or FirmaGorunumu, then read the page's widgets. A changed row shows up only after
 * such a call. The second fixture adds the settings dialog, which reads and writes the same kl_
 * columns, so its tests also look at the database after saving or cancelling.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QApplication>

#include "../arama/KatalogOrtami.h"
#include "catalogue/arama/TabArama.h"
#include "catalogue/kolon/TfrmKolonAyar.h"
#include "catalogue/urun/UrunBilgiPaneli.h"
#include "catalogue/urun/UrunGrid.h"
#include "core/urun/UrunGorunumKolon.h"

namespace {

// The page is a member here and KatalogOrtami is a base, so the page is destroyed before the
// environment it runs in.
class Gorunurluk : public ::testing::Test, public KatalogOrtami {
protected:
    void SetUp() override { sayfa = std::make_unique<TTabArama>(&ana); }
    // Pastes its arguments into the statement as raw SQL, so text values need their own quotes. By
    // default it changes the row of customer C1.
    void ayarla(const QString& atamalar, const QString& tablo = QStringLiteral("tb_carisabit"),
                const QString& kosul = QStringLiteral("CARI_KOD='C1'")) {
        // The three-argument arg() fills all markers in one pass, so a percent sign inside the
        // assignments is not expanded again.
        calistir(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(tablo, atamalar, kosul));
    }
    // Builds "key=v,key=v,..." from the program's own key list, so a newly added switch is covered
    // too, provided tb_carisabit has a column for it.
    void hepsi(int v) {
        QStringList a;
        for (const QString& k : urun::kolonAnahtarlari()) a << k + QStringLiteral("=") + QString::number(v);
        ayarla(a.join(','));
    }
    bool gorunur(const char* ad) { return sayfa->urunGrid->gorunur(QLatin1String(ad)); }
    // isHidden looks at the widget's own flag. isVisible would be false for everything here,
    // because the fixture never shows the page. The name must exist, since the result of findChild
    // is dereferenced unchecked.
    bool panel(const char* ad) { return !sayfa->pnlIskonto->findChild<QWidget*>(QLatin1String(ad))->isHidden(); }
    std::unique_ptr<TTabArama> sayfa;
};

// StokDurum sets how many depots appear: 1 leaves the plain pair of columns, 2 adds the pair
// ending in 1, 3 also adds the pair ending in 2. The pair ending in 3 stays hidden in all three
// cases.
TEST_F(Gorunurluk, DepoSutunlariStokDurumaUyar) {
    ayarla(QStringLiteral("kl_stok_durumu=1, kl_bakiye=1"));
    struct D {
        int stokDurum;
        bool ikinci, ucuncu;
    } durumlar[] = {{1, false, false}, {2, true, false}, {3, true, true}};
    for (const auto& d : durumlar) {
        props.StokDurum = d.stokDurum;
        sayfa->GetGridValues();
        EXPECT_TRUE(gorunur("grdAramaViewStokDurumu"));
        EXPECT_TRUE(gorunur("grdAramaViewBakiye"));
        EXPECT_EQ(gorunur("grdAramaViewStokDurumu1"), d.ikinci) << d.stokDurum;
        EXPECT_EQ(gorunur("grdAramaViewBakiye1"), d.ikinci) << d.stokDurum;
        EXPECT_EQ(gorunur("grdAramaViewStokDurumu2"), d.ucuncu) << d.stokDurum;
        EXPECT_EQ(gorunur("grdAramaViewBakiye2"), d.ucuncu) << d.stokDurum;
        EXPECT_FALSE(gorunur("grdAramaViewStokDurumu3"));
        EXPECT_FALSE(gorunur("grdAramaViewBakiye3"));
    }
    // With three depots the depot count would allow all six columns, so hiding them can only come
    // from the switches, one at 0 and one at 2.
    props.StokDurum = 3;
    ayarla(QStringLiteral("kl_stok_durumu=0, kl_bakiye=2"));
    sayfa->GetGridValues();
    for (const char* ad : {"grdAramaViewStokDurumu", "grdAramaViewStokDurumu1", "grdAramaViewStokDurumu2",
                           "grdAramaViewBakiye", "grdAramaViewBakiye1", "grdAramaViewBakiye2"})
        EXPECT_FALSE(gorunur(ad)) << ad;
}

TEST_F(Gorunurluk, IkiDegeriSifirGibiGizler) {
    for (int v : {1, 2, 0, 7}) {
        hepsi(v);
        sayfa->GetGridValues();
        // The 7 separates "neither 0 nor 2" from "equal to 1": it shows the column just as 1 does,
        // while 2 hides it like 0.
        const bool beklenen = v == 1 || v == 7;
        for (const char* ad : {"grdAramaViewResim", "grdAramaViewstokkodu", "grdAramaViewStokAdi", "grdAramaViewMarka",
                               "grdAramaViewArac", "grdAramaViewFabrikaStok", "grdAramaViewKoliAdet",
                               "grdAramaViewIsk7", "grdAramaViewIskFiat", "grdAramaViewRafKodu",
                               "grdAramaViewDovizTipi", "grdAramaViewKampanyaFiyati"})
            EXPECT_EQ(gorunur(ad), beklenen) << ad << " " << v;
        // Columns without a switch do not follow it.
        EXPECT_TRUE(gorunur("grdAramaViewStokIcon"));
        // These two stay hidden even in the rounds with 1 and 7.
        EXPECT_FALSE(gorunur("grdAramaViewGiris"));
        EXPECT_FALSE(gorunur("grdAramaViewRenk1"));
    }
}

TEST_F(Gorunurluk, DortIskontoSatiriPaneleSigar) {
    // A representative with every discount on sees four rows on the right.
    QWidget kap;
    QFont f = kap.font();  // the panel follows the font, whatever its size
    f.setPointSize(14);
    kap.setFont(f);
    auto* l = new QVBoxLayout(&kap);
    auto* panel = new TUrunBilgiPaneli(&kap);
    // The stretch factor gives this empty widget all the spare height, in the place of the grid.
    // The panel then gets only the height it asks for, which the last check measures.
    l->addWidget(new QWidget(&kap), 1);
    l->addWidget(panel);
    urun::KolonAyarlari k;
    // The settings are built by hand with lower-case keys and every switch at 1, so this test
    // needs neither the page nor a database row.
    for (const QString& a : urun::kolonAnahtarlari()) k.degerler.insert(a.toLower(), 1);
    panel->GetGridValues(k);
    panel->show();
    kap.resize(1200, 800);
    kap.show();
    // The layouts settle while events are processed. Reading rectangles before that could return
    // sizes from before the resize.
    QApplication::processEvents();
    int alt = 0;
    for (int i = 1; i <= 4; ++i) {
        auto* n = panel->findChild<QLineEdit*>(QStringLiteral("numSatir%1").arg(i));
        ASSERT_NE(n, nullptr);
        // Whole, not cut off by its block or by the panel.
        EXPECT_TRUE(n->parentWidget()->rect().contains(n->geometry())) << n->objectName().toStdString();
        // The row's parent block translated into panel coordinates, so that it can be compared
        // with the panel's contents rectangle.
        const QRect blok(n->parentWidget()->mapTo(panel, QPoint(0, 0)), n->parentWidget()->size());
        EXPECT_TRUE(panel->contentsRect().contains(blok)) << n->objectName().toStdString();
        // Ends up as the bottom edge of the lowest row, in panel coordinates.
        alt = std::max(alt, n->mapTo(panel, QPoint(0, n->height())).y());
    }
    // No taller than its rows: the grid above keeps the room.
    EXPECT_LE(panel->height(), alt + 30);
}

// Any of kl_isk1 to kl_isk3 at 1 brings the general block, and kl_isk4 to kl_isk6 do the same for
// the row block. In the second case kl_isk3=1 is enough although kl_isk2 is 2, while kl_isk7=1
// does not bring the row block. In the third case the three 2s hide the general block.
TEST_F(Gorunurluk, IskontoBloklari) {
    struct D {
        QString atama;
        bool genel, satir;
    } durumlar[] = {
        {QStringLiteral("kl_isk1=0,kl_isk2=0,kl_isk3=0,kl_isk4=1"), false, true},
        {QStringLiteral("kl_isk1=0,kl_isk2=2,kl_isk3=1,kl_isk4=0,kl_isk5=0,kl_isk6=0,kl_isk7=1"), true, false},
        {QStringLiteral("kl_isk1=2,kl_isk2=2,kl_isk3=2,kl_isk4=0,kl_isk5=0,kl_isk6=1,kl_isk7=0"), false, true},
    };
    for (const auto& d : durumlar) {
        // The updates pile up on the same row. The first case leaves kl_isk5 to kl_isk7 as they
        // were, so the later ones set all seven.
        ayarla(d.atama);
        sayfa->GetGridValues();
        EXPECT_EQ(panel("pnlGenel1"), d.genel) << d.atama.toStdString();
        EXPECT_EQ(panel("pnlGenel2"), d.genel) << d.atama.toStdString();
        EXPECT_EQ(panel("pnlSatir1"), d.satir) << d.atama.toStdString();
        EXPECT_EQ(panel("pnlSatir2"), d.satir) << d.atama.toStdString();
    }
    // kl_isk7 alone keeps its own box but not the block.
    ayarla(QStringLiteral("kl_isk4=0,kl_isk5=0,kl_isk6=0,kl_isk7=1"));
    sayfa->GetGridValues();
    EXPECT_FALSE(panel("pnlSatir1"));
    // The box's own flag is read, so the result does not depend on whether a parent is hidden.
    EXPECT_FALSE(sayfa->pnlIskonto->findChild<QWidget*>(QStringLiteral("numSatir4"))->isHidden());
}

// Without a settings row everything is hidden except two columns. The loop runs over the full
// column list, so a new column has to fit this rule or be added to the exception.
TEST_F(Gorunurluk, KolonSatiriOlmayanMusteri) {
    user.CariKodu = QStringLiteral("YOK9");
    sayfa->girisSonrasi();
    for (const QString& ad : urunGridSutunlari()) {
        const bool her = ad == QLatin1String("grdAramaViewStokIcon") || ad == QLatin1String("grdAramaViewAciklama");
        EXPECT_EQ(sayfa->urunGrid->gorunur(ad), her) << ad.toStdString();
    }
    EXPECT_FALSE(panel("pnlGenel1"));
    EXPECT_FALSE(panel("pnlSatir1"));
}

TEST_F(Gorunurluk, PlasiyerKendiAyariniKullanir) {
    // The login code P1 and the representative code P01 differ, so a lookup by the wrong column
    // would find no row. The two rows disagree on both kl_marka and kl_baslik, which makes it
    // plain which one was read.
    calistir(QStringLiteral("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, kl_marka, kl_baslik) "
                            "VALUES ('P1','P01',0,'PLS FİYAT')"));
    ayarla(QStringLiteral("kl_marka=1, kl_baslik='MÜŞTERİ FİYAT'"));
    user.Plasiyermi = QStringLiteral("E");
    user.KullaniciKodu = QStringLiteral("P1");
    sayfa->GetGridValues();
    EXPECT_FALSE(gorunur("grdAramaViewMarka"));
    EXPECT_EQ(sayfa->urunGrid->baslik(QStringLiteral("grdAramaViewSizinFiat")), QStringLiteral("PLS FİYAT"));
    // Back to a customer on the same page: the next GetGridValues must pick the other table again,
    // with nothing left over from the representative's row.
    user.Plasiyermi = QStringLiteral("H");
    sayfa->GetGridValues();
    EXPECT_TRUE(gorunur("grdAramaViewMarka"));
    EXPECT_EQ(sayfa->urunGrid->baslik(QStringLiteral("grdAramaViewSizinFiat")), QStringLiteral("MÜŞTERİ FİYAT"));
}

TEST_F(Gorunurluk, AcilisVeFirmaGorunumu) {
    props.StokDurumCaption = QStringLiteral("Merkez");
    props.StokDurumCaption1 = QStringLiteral("Şube");
    props.PuanUygulamasi = true;
    int basketCagrisi = 0;
    // Registered before the login step, so it counts the notifications sent during it. Exactly one
    // is expected, carrying settings that were found.
    const int id = urun::kolonAyarlariDinle([&](const urun::KolonAyarlari& k) {
        ++basketCagrisi;
        EXPECT_TRUE(k.bulundu);
    });
    user.Plasiyermi = QStringLiteral("H");
    sayfa->girisSonrasi();
    // The listener refers to a local counter. It has to be removed before the test ends, or a
    // later notification would write through a dangling reference.
    urun::kolonAyarDinleyiciKaldir(id);
    EXPECT_EQ(basketCagrisi, 1);
    for (int i = 1; i <= 7; ++i)
        EXPECT_FALSE(sayfa->urunGrid->baslik(QStringLiteral("grdAramaViewIsk%1").arg(i)).isEmpty());
    EXPECT_EQ(sayfa->urunGrid->baslik(QStringLiteral("grdAramaViewIsk6")), QStringLiteral("Kmp"));
    // The row labels start at the fourth discount, so label 3 shares its caption with column Isk6
    // (3 + 3).
    EXPECT_EQ(sayfa->pnlIskonto->findChild<QLabel*>(QStringLiteral("lblSatir3"))->text(), QStringLiteral("Kmp"));
    EXPECT_EQ(sayfa->urunGrid->baslik(QStringLiteral("grdAramaViewStokDurumu")), QStringLiteral("Merkez"));
    // The plain quantity column does not take the depot caption "Merkez", although its neighbour
    // for the second depot does take "Şube".
    EXPECT_EQ(sayfa->urunGrid->baslik(QStringLiteral("grdAramaViewBakiye")), QStringLiteral("Stok Miktar"));
    EXPECT_EQ(sayfa->urunGrid->baslik(QStringLiteral("grdAramaViewBakiye1")), QStringLiteral("Şube"));
    EXPECT_EQ(sayfa->urunGrid->baslik(QStringLiteral("grdAramaViewAciklama")), QStringLiteral("Satış Fiyatı KDV Dahil"));
    EXPECT_TRUE(gorunur("grdAramaViewPuan"));
    EXPECT_FALSE(gorunur("grdAramaViewPuanDeger"));
    // The price column's neighbour: the VAT-inclusive cost before it, the VAT-inclusive price after it.
    const QStringList sira = sayfa->urunGrid->sutunSirasi();
    // value() returns an empty string for an index outside the list, so a column missing at either
    // end fails the comparison instead of crashing.
    const int f = sira.indexOf(QStringLiteral("grdAramaViewSizinFiat"));
    EXPECT_EQ(sira.value(f - 1), QStringLiteral("grdAramaViewKDVDahilMaliyet"));
    EXPECT_EQ(sira.value(f + 1), QStringLiteral("grdAramaViewAciklama"));
    // Legend: only the generic equivalents item without MuadilVarYok.
    EXPECT_FALSE(sayfa->findChild<QWidget*>(QStringLiteral("pnlMuadilT"))->isHidden());
    EXPECT_TRUE(sayfa->findChild<QWidget*>(QStringLiteral("pnlMuadilK"))->isHidden());
}

TEST_F(Gorunurluk, AcilirMenuVeDovizKurlari) {
    QStringList sira;
    // actions() lists the entries in menu order, hidden ones included. A separator would add its
    // own entry to this list.
    for (QAction* a : sayfa->pmArama->actions()) sira << a->text();
    EXPECT_EQ(sira, (QStringList{"Takip Listesine Ekle", "Alan Ayarları", "Resim Göster", "Muadillerini Göster",
                                 "Excel'e Aktar", "Cari Bazda Stok Hareket", "Stok Hareket", "Stok Kodu Kopyala",
                                 "Stok Bazında Sipariş Bakiyelerini Göster",
                                 "Cari Bazında Sipariş Bakiyelerini Göster"}));
    // For an action isVisible is its own flag, so the menu need not be open.
    auto gorunen = [&](const char* ad) { return sayfa->pmArama->findChild<QAction*>(QLatin1String(ad))->isVisible(); };
    calistir(QStringLiteral("DELETE FROM TB_DOVIZ"));
    calistir(QStringLiteral("INSERT INTO TB_DOVIZ (DOVIZ_ID, DOVIZ_KODU, DOVIZ_ADI, DOVIZ_DEGER) VALUES "
                            "(1,'USD','Dolar',32.5),(2,'EUR','Euro',35.12346)"));
    props.DovizVisible = true;
    sayfa->girisSonrasi();
    EXPECT_FALSE(gorunen("mmStokHareket"));
    EXPECT_FALSE(gorunen("mnItemArama_Excel"));
    EXPECT_FALSE(sayfa->findChild<QWidget*>(QStringLiteral("pnlDoviz"))->isHidden());
    // Four decimals with a decimal comma: 35.12346 is rounded up to 35,1235 and 32.5 is padded to
    // 32,5000.
    EXPECT_EQ(sayfa->findChild<QLabel*>(QStringLiteral("pnlEuro"))->text(), QStringLiteral("€ 35,1235"));
    EXPECT_EQ(sayfa->findChild<QLabel*>(QStringLiteral("pnlDolar"))->text(), QStringLiteral("$ 32,5000"));
    user.Plasiyermi = QStringLiteral("E");
    // FirmaGorunumu alone has to bring the two entries back for a representative, without another
    // login step.
    sayfa->FirmaGorunumu();
    EXPECT_TRUE(gorunen("mmStokHareket"));
    EXPECT_TRUE(gorunen("mnItemArama_Excel"));
}

TEST_F(Gorunurluk, KullaniciGenislikleriKalir) {
    // Widths restored by the window-state store before login survive the
    // start-up adjustments and the view switch; only the picture column follows the view.
    QTableView* v = sayfa->urunGrid->view();
    const int ad = sayfa->urunGrid->sutun(QStringLiteral("grdAramaViewStokAdi"));
    const int resim = sayfa->urunGrid->sutun(QStringLiteral("grdAramaViewResim"));
    v->setColumnWidth(ad, 333);
    sayfa->girisSonrasi();
    EXPECT_EQ(v->columnWidth(ad), 333);
    sayfa->gorunumDegistir(true);
    EXPECT_EQ(v->columnWidth(ad), 333);
    EXPECT_EQ(v->columnWidth(resim), 200);
    sayfa->gorunumDegistir(false);
    EXPECT_EQ(v->columnWidth(resim), 42);
}

// After the start-up adjustments no column counts as given: each keeps its
// design width as the least and is as wide as its caption; only a dragged
// width stays put, and a design width saved by an older run is not taken for one.
TEST_F(Gorunurluk, VerilmeyenSutunlarBasliklarinaGenisler) {
    ui::Grid* g = sayfa->urunGrid->grid();
    QTableView* v = sayfa->urunGrid->view();
    const int ad = sayfa->urunGrid->sutun(QStringLiteral("grdAramaViewStokAdi"));
    const int isk = sayfa->urunGrid->sutun(QStringLiteral("grdAramaViewIsk1"));
    QTemporaryDir d;
    QSettings eski(d.filePath(QStringLiteral("durum.ini")), QSettings::IniFormat);
    // Imitates a stored state in which the width equals the design width. Loading it must not mark
    // the column as fixed, or it could not grow to its new caption.
    eski.setValue(QStringLiteral("Grid/grdAramaView/grdAramaViewIsk1"), g->sutun(isk).genislik);
    g->genislikleriYukle(eski);
    v->setColumnWidth(ad, 333);
    // Set before the login step, which applies the captions.
    props.IskKolon1 = QStringLiteral("Genel İskonto 1");
    sayfa->girisSonrasi();
    // Runs the adjustments once more: widths set by the first pass must not be taken for widths
    // chosen by the user.
    sayfa->FirmaGorunumu();
    // Measured with the header's font, since the captions are drawn there and not in the cells.
    const QFontMetrics fm(v->horizontalHeader()->font());
    for (int c = 0; c < g->sutunSayisi(); ++c) {
        // Hidden columns report a width of 0 and would fail the checks below. The dragged column
        // is checked separately.
        if (!g->sutunGorunur(c) || c == ad) continue;
        EXPECT_FALSE(g->sabitGenislik(c)) << g->sutun(c).ad.toStdString();
        EXPECT_GE(v->columnWidth(c), g->sutun(c).genislik) << g->sutun(c).ad.toStdString();
        // A caption can span several lines, and the column has to hold the widest line, not the
        // sum of them.
        for (const QString& satir : g->sutun(c).baslik.split(QLatin1Char('\n')))
            EXPECT_GE(v->columnWidth(c), fm.horizontalAdvance(satir)) << g->sutun(c).ad.toStdString();
    }
    EXPECT_GT(v->columnWidth(isk), g->sutun(isk).genislik);  // "Genel İskonto 1" is wider than its design width
    EXPECT_TRUE(g->sabitGenislik(ad));
    EXPECT_EQ(v->columnWidth(ad), 333);
    // Header labels are drawn by the plain style: no style sheet on the view.
    EXPECT_TRUE(v->styleSheet().isEmpty());
}

// ---------------------------------------------------------------- column settings

class KolonAyar : public Gorunurluk {
protected:
    int db(const char* alan, const QString& kod = QStringLiteral("C1")) {
        // The column name is pasted in because a placeholder can stand only for a value. The
        // customer code is bound.
        return deger(QStringLiteral("SELECT %1 FROM tb_carisabit WHERE CARI_KOD=:k").arg(QLatin1String(alan)),
                     {{QStringLiteral("k"), kod}})
            .toInt();
    }
};

// A stored 2 means locked: the box is not offered, and saving writes the 2 back instead of the 0
// of an unticked box.
TEST_F(KolonAyar, KilitliSatirGorunmezVeKorunur) {
    hepsi(2);
    TfrmKolonAyar frm(DataListeModul().dbSirket, false, QStringLiteral("C1"));
    frm.FormShow();
    for (const auto& s : TfrmKolonAyar::satirlar()) EXPECT_TRUE(frm.kutu(QLatin1String(s.ad))->isHidden()) << s.ad;
    frm.btnKaydetClick();
    for (const auto& s : TfrmKolonAyar::satirlar()) EXPECT_EQ(db(s.alan), 2) << s.alan;
}

TEST_F(KolonAyar, KutularHemenYazarVeGridIzler) {
    ayarla(QStringLiteral("kl_marka=1, kl_arac=0, kl_isk_fiat=2, kl_rafkodu=9, kl_baslik='ESKİ', kl_carpan=1.5"));
    props.IskKolon2 = QStringLiteral("Bayi");
    sayfa->GetGridValues();
    // Makes sure the column is visible beforehand, so that its absence later proves the change.
    ASSERT_TRUE(gorunur("grdAramaViewMarka"));
    // The handler runs while AlanAyarlar1Click has the dialog open, so it must be registered
    // before that call. The cast is unchecked and relies on the key belonging to this form.
    dlg.handlers.insert(QStringLiteral("frmKolonAyar"), [](QDialog* d) {
        auto* f = static_cast<TfrmKolonAyar*>(d);
        f->FormShow();
        EXPECT_EQ(f->kutu(QStringLiteral("st_isk2"))->text(), QStringLiteral("Bayi"));
        EXPECT_TRUE(f->kutu(QStringLiteral("st_isk_fiat"))->isHidden());
        EXPECT_FALSE(f->kutu(QStringLiteral("st_rafkodu"))->isHidden());  // another value stays offered, holding 2
        EXPECT_EQ(f->deger(QStringLiteral("kl_rafkodu")), 2);
        EXPECT_DOUBLE_EQ(f->numCarpan->value(), 1.5);
        EXPECT_EQ(f->edtBaslik->text(), QStringLiteral("ESKİ"));
        f->kutu(QStringLiteral("st_Marka"))->setChecked(false);
        f->kutu(QStringLiteral("st_Arac"))->setChecked(true);
        f->edtBaslik->setText(QStringLiteral("YENİ BAŞLIK"));
        f->findChild<QPushButton*>(QStringLiteral("btnKaydet"))->click();
        return d->result();
    });
    sayfa->AlanAyarlar1Click();
    EXPECT_EQ(db("kl_marka"), 0);
    EXPECT_EQ(db("kl_arac"), 1);
    EXPECT_EQ(db("kl_isk_fiat"), 2);
    // The box was never touched, yet the 9 is replaced by the 2 it held since loading.
    EXPECT_EQ(db("kl_rafkodu"), 2);
    EXPECT_FALSE(gorunur("grdAramaViewMarka"));  // the grid follows at once
    EXPECT_TRUE(gorunur("grdAramaViewArac"));
    EXPECT_EQ(sayfa->urunGrid->baslik(QStringLiteral("grdAramaViewSizinFiat")), QStringLiteral("YENİ BAŞLIK"));
}

TEST_F(KolonAyar, IptalYazmaz) {
    ayarla(QStringLiteral("kl_marka=1"));
    TfrmKolonAyar frm(DataListeModul().dbSirket, false, QStringLiteral("C1"));
    frm.FormShow();
    frm.kutu(QStringLiteral("st_Marka"))->setChecked(false);
    frm.findChild<QPushButton*>(QStringLiteral("btnIptal"))->click();
    EXPECT_EQ(db("kl_marka"), 1);
}

// A user without a row also gets 2 everywhere, but here the boxes are offered, unlike with a
// stored 2.
TEST_F(KolonAyar, SatiriOlmayanKullanici) {
    const int once = deger(QStringLiteral("SELECT count(*) FROM tb_carisabit")).toInt();
    TfrmKolonAyar frm(DataListeModul().dbSirket, false, QStringLiteral("YOK9"));
    frm.FormShow();
    for (const auto& s : TfrmKolonAyar::satirlar()) {
        EXPECT_FALSE(frm.kutu(QLatin1String(s.ad))->isHidden()) << s.ad;
        EXPECT_EQ(frm.deger(QLatin1String(s.alan)), 2) << s.alan;
    }
    frm.btnKaydetClick();
    // Saving must not create a row for the unknown user, so the count stays the same.
    EXPECT_EQ(deger(QStringLiteral("SELECT count(*) FROM tb_carisabit")).toInt(), once);
    EXPECT_EQ(db("kl_marka"), 1);  // another user's row is untouched
}

// The second constructor argument picks the table: true reads and writes tb_plasiyer by login
// code. The customer row keeps its 1, which shows the save went to the right table.
TEST_F(KolonAyar, PlasiyerSatiri) {
    calistir(QStringLiteral("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, kl_stoknot) VALUES ('P1', 1)"));
    TfrmKolonAyar frm(DataListeModul().dbSirket, true, QStringLiteral("P1"));
    frm.FormShow();
    frm.kutu(QStringLiteral("st_stokNot"))->setChecked(false);
    frm.btnKaydetClick();
    EXPECT_EQ(deger(QStringLiteral("SELECT kl_stoknot FROM tb_plasiyer WHERE plasiyer_giris_kodu='P1'")).toInt(), 0);
    EXPECT_EQ(db("kl_stoknot"), 1);
}

}  // namespace
