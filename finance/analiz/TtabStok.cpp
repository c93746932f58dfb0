/*
 * Builds a tabbed stock page of three product and brand reports and fills their grids from the
 * company database for the customer code held by ProgramUser(). The constructor lays out the
 * grids, appends the sub-pages registered for this page and connects the handlers. A click handler
 * first checks its dates, months or session, then queries; the first report also runs when the
 * page is shown. The brand report loads brands and products in one go, and detayiSuz then links
 * them by hiding product rows, so choosing another brand needs no further query.
 */
#include "finance/analiz/TtabStok.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/login/TProgramUser.h"
#include "core/main/SayfaKayit.h"
#include "core/ui/DialogService.h"
#include "core/ui/Grid.h"
#include "core/ui/Isleyici.h"
#include "core/ui/grafik/GridGrafik.h"
#include "finance/analiz/AnalizIslem.h"
#include "finance/analiz/AnalizOrtak.h"

using namespace analiz;

namespace {

// The columns of the product reports, in the order of each list.
void urunRaporuSutunlari(ui::Grid& g, bool bugun) {
    resimSutunu(g);
    metin(g, QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 120);
    metin(g, QStringLiteral("stok_adi"), QStringLiteral("Ürün Adı"), 260);
    // The two lists spell the maker's code field in different case, and only the first one carries
    // the quantity and muadilSutunu columns, so a column added to one branch does not appear in
    // the other list.
    if (bugun) {
        metin(g, QStringLiteral("uretici_kodu"), QStringLiteral("Üretici Kodu"), 110);
        sayi(g, QStringLiteral("STHAR_GCMIK"), QStringLiteral("Bakiye"), kMiktar, 70);
        muadilSutunu(g);
    } else {
        metin(g, QStringLiteral("URETICI_KODU"), QStringLiteral("Üretici Kodu"), 110);
    }
    durumSutunu(g);
    metin(g, QStringLiteral("marka"), QStringLiteral("Marka"), 100);
    metin(g, QStringLiteral("arac_marka"), QStringLiteral("Araç"), 140);
    sayi(g, QStringLiteral("LISTE_FIAT"), QStringLiteral("Liste Fiyatı "), kPara, 100);
}

}  // namespace

TtabStok::TtabStok(MainContext* ctx, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabStok"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    pgcStok = new QTabWidget(this);
    pgcStok->setObjectName(QStringLiteral("pgcStok"));
    v->addWidget(pgcStok);

    // One reading of the clock serves both boxes, so the range starts as a single day.
    const QDate bugun = QDate::currentDate();
    ListeSayfasi b("tabBugunGiren", pgcStok);
    dtBaslangic = b.tarih("dtBaslangic", QStringLiteral("Başlangıç"), bugun);
    dtBitis = b.tarih("dtBitis", QStringLiteral("Bitiş"), bugun);
    btnGetir = b.dugme("btnGetir");
    grdBugun = grid("grdBugunView", b.sayfa);
    urunRaporuSutunlari(*grdBugun, true);
    excelEkle(grdBugun, "mmBugungiren");
    urunTiklamalari(grdBugun, true);
    b.ekle(grdBugun);
    tabBugunGiren = b.sayfa;

    ListeSayfasi e("tabEnCokSatan", pgcStok);
    btnEnCokSatan = e.dugme("btnEnCokSatan");
    grdEnCokSatan = grid("grdEnCokSatanView", e.sayfa);
    urunRaporuSutunlari(*grdEnCokSatan, false);
    excelEkle(grdEnCokSatan, "mmEnCokSatan");
    urunTiklamalari(grdEnCokSatan, false);
    e.ekle(grdEnCokSatan);
    tabEnCokSatan = e.sayfa;

    ListeSayfasi m("tabMarkaSatis", pgcStok);
    cmbMarkaILK = m.ay("cmbMarkaILK", QStringLiteral("Başlangıç Ayı"), 1);
    cmbMarkaSon = m.ay("cmbMarkaSon", QStringLiteral("Bitiş Ayı"), 12);
    btnMarkaSatis = m.dugme("btnMarkaSatis");
    grdSatisRaporu = grid("grdSatisRaporuView", m.sayfa);
    metin(*grdSatisRaporu, QStringLiteral("marka"), QStringLiteral("MARKA"), 160);
    sayi(*grdSatisRaporu, QStringLiteral("satis_tutari"), QStringLiteral("SATIŞ TUTARI"), kPara, 130);
    grdSatisRaporu->altToplamEkle(QStringLiteral("satis_tutari"), QString(), ui::kToplam, kPara);
    grdSatisRaporuDetay = grid("grdSatisRaporuDetayView", m.sayfa);
    metin(*grdSatisRaporuDetay, QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), 120);
    metin(*grdSatisRaporuDetay, QStringLiteral("STOK_ADI"), QStringLiteral("Stok Adı"), 260);
    sayi(*grdSatisRaporuDetay, QStringLiteral("MIKTAR"), QStringLiteral("Toplam Miktar"), kMiktar, 100);
    excelEkle(grdSatisRaporu, "mmMarkaSatis");
    excelEkle(grdSatisRaporuDetay, "MenuItem8", grdSatisRaporu);
    auto* ayrac = new QSplitter(Qt::Vertical, m.sayfa);
    // The brand grid enters no layout by itself: it is handed to markaGrafigi, and the widget that
    // comes back goes into the splitter.
    grfSatisRaporu = markaGrafigi(grdSatisRaporu, ayrac);
    auto* detay = new QGroupBox(QStringLiteral("Stok Bilgileri"), ayrac);
    (new QVBoxLayout(detay))->addWidget(grdSatisRaporuDetay);
    // Both widgets already have the splitter as parent; these calls fix their order, which the
    // indexes 0 and 1 of the stretch factors rely on. With 3 to 2, about 60 of 100 extra pixels go
    // to the upper part.
    ayrac->addWidget(grfSatisRaporu);
    ayrac->addWidget(detay);
    ayrac->setStretchFactor(0, 3);
    ayrac->setStretchFactor(1, 2);
    m.ekle(ayrac);
    tabMarkaSatis = m.sayfa;

    // The order of these calls is the order of the tabs; registered sub-pages follow the three
    // built here.
    altSayfaEkle(tabBugunGiren, QStringLiteral("Bugün Giren Ürünler"));
    altSayfaEkle(tabEnCokSatan, QStringLiteral("En Çok Satan Ürünler"));
    altSayfaEkle(tabMarkaSatis, QStringLiteral("Marka Satış Analizi"));
    // The registry is asked by objectName, so the name set at the top must be in place by now.
    // Without a context the page keeps its own three tabs, and an entry with no factory, or whose
    // factory returns null, is skipped.
    if (ctx)
        for (const AltSayfaTanimi& a : SayfaKayit::ortak().altSayfalar(objectName()))
            if (a.olustur)
                if (QWidget* w = a.olustur(*ctx, pgcStok)) altSayfaEkle(w, a.baslik);

    guvenliBagla(btnGetir, &QPushButton::clicked, this, [this] { btnGetirClick(); });
    guvenliBagla(btnEnCokSatan, &QPushButton::clicked, this, [this] { btnEnCokSatanClick(); });
    guvenliBagla(btnMarkaSatis, &QPushButton::clicked, this, [this] { btnMarkaSatisClick(); });
    guvenliBagla(grdSatisRaporu, &ui::Grid::aktifSatirDegisti, this, [this] { detayiSuz(); });
}

// The tab widget takes ownership of the page, so the caller must not delete it.
void TtabStok::altSayfaEkle(QWidget* sayfa, const QString& baslik) { pgcStok->addTab(sayfa, baslik); }

// A spontaneous event comes from the window system, such as restoring a minimised window, and
// starts no query. Otherwise the query waits for the event loop, so showing the page is not held
// up by it. By then the page may be hidden again, hence the second check; if it was destroyed, the
// timer bound to it does not fire.
void TtabStok::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous()) return;
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) guvenliCalistir(this, [this] { btnGetirClick(); });
    });
}

// An empty text from bugunGirenHatasi means the range is valid. On a bad range the handler returns
// before setVeri, so the grid keeps its earlier rows.
void TtabStok::btnGetirClick() {
    const QDate ilk = dtBaslangic->date(), son = dtBitis->date();
    if (const QString h = bugunGirenHatasi(ilk, son); !h.isEmpty()) {
        MesajGoster(h, 1);
        return;
    }
    grdBugun->setVeri(bugunGiren(DataListeModul().dbSirket, ProgramUser().CariKodu, ilk, son));
}

void TtabStok::btnEnCokSatanClick() {
    if (!oturumVar()) return;
    grdEnCokSatan->setVeri(cokSatan(DataListeModul().dbSirket, ProgramUser().CariKodu));
}

void TtabStok::btnMarkaSatisClick() {
    const int ilk = ayDegeri(cmbMarkaILK), son = ayDegeri(cmbMarkaSon);
    if (const QString h = ayAraligiHatasi(ilk, son); !h.isEmpty()) {
        MesajGoster(h, 1);
        return;
    }
    // The lambda takes ilk and son by reference, so it may only run while this handler is still on
    // the stack.
    beklet([&] {
        db::Connection& c = DataListeModul().dbSirket;
        const QString cari = ProgramUser().CariKodu;
        db::DataSet markalar = cariMarkaAnaliz(c, cari, ilk, son);
        // The count is taken before the move below, because markalar must not be read once its
        // contents are handed to the grid.
        const bool dolu = markalar.recordCount() > 0;
        grdSatisRaporu->setVeri(std::move(markalar));
        // The detail runs only for a master with rows; otherwise it keeps what it showed.
        if (dolu) {
            grdSatisRaporuDetay->setVeri(cariMarkaAnalizDetay(c, cari, ilk, son));
            // The brands were loaded before the products, so a filter run started by that load
            // worked on the old product rows; the new ones need their own pass.
            detayiSuz();
        }
    });
}

// The detail level shows the products of the focused brand.
void TtabStok::detayiSuz() {
    if (grdSatisRaporu->kayitSayisi() == 0) return;
    const QString marka = grdSatisRaporu->deger(QStringLiteral("marka")).toString();
    const db::DataSet& d = grdSatisRaporuDetay->veri();
    QTableView* v = grdSatisRaporuDetay->view();
    // Hiding works on view rows while the data set keeps its own order, so sira translates: if
    // sorting puts data row 4 on top, sira[0] is 4, and the brand of data row 4 decides whether
    // view row 0 is hidden. The brand must match exactly, letter case included.
    const QList<int> sira = grdSatisRaporuDetay->siraliVeriSatirlari();
    for (int r = 0; r < sira.size(); ++r)
        v->setRowHidden(r, d.value(sira[r], QStringLiteral("MARKA")).toString() != marka);
}
