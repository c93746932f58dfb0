/*
 * Holds the sales representatives' analysis pages, which share one pattern: the constructor lays
 * out filters, columns and signals, and a button handler checks the filters, runs a query on the
 * company database and gives the result to a grid. Filter errors come back as text from the check
 * functions and pass through uyar, which shows them and stops the handler before the query. Two of
 * the classes serve both a representative's own page and a support page; a flag set at
 * construction decides whether the code comes from the logged-in user or from a combo box. The
 * order page also keeps a detail grid in step with the active order.
 */
#include "finance/analiz/PlasiyerAnalizleri.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/Excel.h"
#include "core/ui/Grid.h"
#include "core/ui/Isleyici.h"
#include "core/ui/grafik/GridGrafik.h"
#include "finance/analiz/AnalizIslem.h"
#include "finance/analiz/AnalizOrtak.h"

using namespace analiz;

namespace {

// Returned by reference, so the queries on these pages run on the module's own connection and not
// on a copy.
db::Connection& baglanti() { return DataListeModul().dbSirket; }
// Read again at each call and not stored by the pages, so a query uses the user's code as it
// stands when the button is pressed, even if the page was built earlier.
QVariant plasiyer() { return plasiyerFiltresi(ProgramUser().CariPlasiyerKodu); }
// Together with yilSonu this gives the default range of the bonus and search pages. It is worked
// out when the page is built: a page built on 14 May 2023 starts with 1 January 2023 to 31
// December 2023, and keeps those dates if it stays open past New Year.
QDate yilBasi() { return QDate(QDate::currentDate().year(), 1, 1); }
QDate yilSonu() { return QDate(QDate::currentDate().year(), 12, 31); }

// An empty text means the check passed and gives false. Any other text is shown to the user and
// gives true, so callers can write "if (uyar(...)) return;" and leave the grid's present rows
// untouched.
bool uyar(const QString& hata) {
    if (hata.isEmpty()) return false;
    MesajGoster(hata, 1);
    return true;
}

}  // namespace

// ---------------------------------------------------------------- Plasiyer Sipariş Analiz

TtabPlsSiparisAnaliz::TtabPlsSiparisAnaliz(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabPlsSiparisAnaliz"));
    ListeSayfasi s(this);
    // Both ends start as today, so pressing the button without touching the filters asks for a
    // single day.
    dtPAnalizIlk = s.tarih("dtPAnalizIlk", QStringLiteral("Başlangıç"), QDate::currentDate());
    dtPAnalizSon = s.tarih("dtPAnalizSon", QStringLiteral("Bitiş"), QDate::currentDate());
    btnPAnalizGetir = s.dugme("btnPAnalizGetir");

    grdPSiparis = grid("grdPSiparisView", this);
    ui::Grid& m = *grdPSiparis;
    metin(m, QStringLiteral("KOD1"), QStringLiteral("Bölge"), 70);
    metin(m, QStringLiteral("siparis_no"), QStringLiteral("Siparis No"), 70);
    metin(m, QStringLiteral("PLSKODU"), QStringLiteral("Cari Plasiyer Kodu"), 80);
    metin(m, QStringLiteral("cari_kod"), QStringLiteral("Cari Kod"), 90);
    metin(m, QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 220);
    tarihSutunu(m, QStringLiteral("tarih"), QStringLiteral("Tarih"), 90);
    metin(m, QStringLiteral("SEVKTIPI"), QStringLiteral("Sevk Tipi"), 100);
    metin(m, QStringLiteral("SEVKFIRMA"), QStringLiteral("Sevk Firma"), 110);
    metin(m, QStringLiteral("entegre_no"), QStringLiteral("Entegre No"), 110);
    metin(m, QStringLiteral("onaylanmis"), QStringLiteral("Onaylanmışmı?"), 70);
    metin(m, QStringLiteral("plasiyermi"), QStringLiteral("Plasiyermi?"), 60);
    metin(m, QStringLiteral("plasiyer_kodu"), QStringLiteral("Plasiyer Kodu"), 80);
    sayi(m, QStringLiteral("genel_toplam"), QStringLiteral("Genel Toplam"), kPara, 110);
    metin(m, QStringLiteral("siparis_not"), QStringLiteral("Mesaj"), 160);
    metin(m, QStringLiteral("siparis_yanit"), QStringLiteral("Yanıt"), 160);
    // The footer counts the orders under siparis_no and sums genel_toplam; the sum column's format
    // matches the one used in its cells.
    m.altToplamEkle(QStringLiteral("siparis_no"), QString(), ui::kSayac, QString());
    m.altToplamEkle(QStringLiteral("genel_toplam"), QString(), ui::kToplam, kPara);

    grdPSiparisDetay = grid("grdPSiparisDetayView", this);
    ui::Grid& d = *grdPSiparisDetay;
    metin(d, QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 110);
    metin(d, QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), 220);
    metin(d, QStringLiteral("CARI_KODU"), QStringLiteral("Cari Kodu"), 90);
    sayi(d, QStringLiteral("miktar"), QStringLiteral("Miktar"), kMiktar, 60);
    durumSutunu(d, QStringLiteral("STOK_DURUM"));
    // Adds the six discount columns ISK1 to ISK6; i gives both the field name and the caption, so
    // i = 3 makes ISK3 with "İsk 3".
    for (int i = 1; i <= 6; ++i)
        sayi(d, QStringLiteral("ISK%1").arg(i), QStringLiteral("İsk %1").arg(i), kPara, 55);
    metin(d, QStringLiteral("KAYIT_ID"), QStringLiteral("Kaydeden"), 80);
    metin(d, QStringLiteral("GONDEREN_ID"), QStringLiteral("Gönderen"), 80);
    sayi(d, QStringLiteral("net_fiat"), QStringLiteral("Net Fiyat"), kPara, 90);
    sayi(d, QStringLiteral("nettutar"), QStringLiteral("Net Tutar"), kPara, 100);
    sayi(d, QStringLiteral("kdvnettutar"), QStringLiteral("Kdv Dahil Net Tutar "), kPara, 120);

    // The totals by day as a line; the chart follows the master's rows.
    ui::GrafikTanimi t;
    t.tur = ui::GrafikTuru::Cizgi;
    t.baslik = QStringLiteral("Günlük Sipariş Toplamı");
    t.etiketAlani = QStringLiteral("tarih");
    t.degerAlanlari = {QStringLiteral("genel_toplam")};
    t.seriAdlari = {QStringLiteral("Genel Toplam")};
    // Returns the ISO day and the short text for it. "2024-03-05T00:00:00" is cut to "2024-03-05"
    // and labelled "05.03". The first part keeps the year, so the same day in two years stays
    // distinct although the labels are equal. A text whose first ten characters are no ISO date
    // gets an empty label.
    t.etiket = [](const db::DataSet& ds, int r) {
        const QString gun = ds.value(r, QStringLiteral("tarih")).toString().left(10);
        return qMakePair(gun, QDate::fromString(gun, Qt::ISODate).toString(QStringLiteral("dd.MM")));
    };
    auto* ayrac = new QSplitter(Qt::Vertical, this);
    grfPSiparis = new ui::GridGrafik(grdPSiparis, t, ayrac);
    auto* detay = new QGroupBox(QStringLiteral("Stok Bilgileri"), ayrac);
    (new QVBoxLayout(detay))->addWidget(grdPSiparisDetay);
    // Both widgets already have the splitter as parent; adding them explicitly fixes their order.
    // The stretch factors below go by index, so 0 must be the chart with the orders and 1 the
    // detail box, which share spare height at about 3 to 2.
    ayrac->addWidget(grfPSiparis);
    ayrac->addWidget(detay);
    ayrac->setStretchFactor(0, 3);
    ayrac->setStretchFactor(1, 2);
    s.ekle(ayrac);

    for (ui::Grid* g : {grdPSiparis, grdPSiparisDetay}) {
        auto* a = new QAction(QStringLiteral("Excel'e Aktar"), g->view());
        a->setObjectName(g == grdPSiparis ? QStringLiteral("mmPlsSiparisAnaliz") : QStringLiteral("mmPlsSiparisAnalizDetay"));
        g->view()->addAction(a);
        g->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
        guvenliBagla(a, &QAction::triggered, this, [this, g] {
            // Set before the export because mmPlsSiparisAnalizClick takes its grid from sonOdak_.
            // This way the menu item exports the grid it belongs to, whatever had the focus
            // before.
            sonOdak_ = g;
            mmPlsSiparisAnalizClick();
        });
    }
    // Remembers which of the two grids had the focus last. Focus moving to any other widget, such
    // as a date box or the button, matches neither branch and leaves sonOdak_ as it was. With this
    // page as the context object, Qt drops the connection when the page is destroyed, so the
    // lambda can't run on a dead page.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* simdi) {
        if (simdi == grdPSiparis->view()) sonOdak_ = grdPSiparis;
        else if (simdi == grdPSiparisDetay->view()) sonOdak_ = grdPSiparisDetay;
    });
    guvenliBagla(btnPAnalizGetir, &QPushButton::clicked, this, [this] { btnPAnalizGetirClick(); });
    // Moving to another order runs no query; it only changes which of the loaded detail rows are
    // visible.
    guvenliBagla(grdPSiparis, &ui::Grid::aktifSatirDegisti, this, [this] { detayiSuz(); });
}

void TtabPlsSiparisAnaliz::btnPAnalizGetirClick() {
    const QDate ilk = dtPAnalizIlk->date(), son = dtPAnalizSon->date();
    if (uyar(tarihAraligiHatasi(ilk, son))) return;
    db::DataSet siparisler = siparisAnaliz(baglanti(), plasiyer(), ilk, son);
    // Must be read before the next line, which moves siparisler into the grid; after that its
    // record count can't be relied on.
    const bool dolu = siparisler.recordCount() > 0;
    grdPSiparis->setVeri(std::move(siparisler));
    if (dolu) {
        // Fetches the lines of all orders in the range at once, with the same filter as the orders
        // themselves. The rows have not been narrowed to one order yet, hence the direct call to
        // detayiSuz that follows.
        grdPSiparisDetay->setVeri(siparisAnalizDetay(baglanti(), plasiyer(), ilk, son));
        detayiSuz();
    }
}

// Shows only the lines of the active order by hiding the view's other rows; the data itself stays
// complete. Each row is set to hidden or visible anew, so rows hidden for the previous order come
// back when they match. Without orders there is no number to compare, and the method leaves at
// once.
void TtabPlsSiparisAnaliz::detayiSuz() {
    if (grdPSiparis->kayitSayisi() == 0) return;
    const QString no = grdPSiparis->deger(QStringLiteral("siparis_no")).toString();
    const db::DataSet& d = grdPSiparisDetay->veri();
    // Maps view rows to data rows, which differ once the grid is sorted. With sira = {2, 0, 1},
    // view row 0 shows data row 2, so siparis_no is read from row 2 but row 0 is hidden. Using r
    // for both would hide the wrong lines.
    const QList<int> sira = grdPSiparisDetay->siraliVeriSatirlari();
    for (int r = 0; r < sira.size(); ++r)
        grdPSiparisDetay->view()->setRowHidden(r, d.value(sira[r], QStringLiteral("siparis_no")).toString() != no);
}

void TtabPlsSiparisAnaliz::mmPlsSiparisAnalizClick() {
    // Before either grid has had the focus or used its menu, sonOdak_ is null and the orders are
    // exported.
    ui::Grid* g = sonOdak_ ? sonOdak_ : grdPSiparis;
    const QString dosya = dialoglar().kaydetDosyasi(this, QStringLiteral("Excel'e Aktar"), QString(),
                                                    QStringLiteral("Excel  (*.xls)|*.xls"));
    // An empty name means no file was chosen, so nothing is written.
    if (dosya.isEmpty()) return;
    ui::ExportViewToExcel(*g, dosya);
}

// ---------------------------------------------------------------- Hareketsiz Stok / Fiyatı Değişen Ürünler

TtabGunlukUrunRaporu::TtabGunlukUrunRaporu(Tur t, QWidget* parent) : QWidget(parent), tur(t) {
    const bool h = tur == Hareketsiz;
    setObjectName(h ? QStringLiteral("tabHareketsizStok") : QStringLiteral("tabFiyatDegisen"));
    ListeSayfasi s(this);
    // The two kinds differ in object name, caption and default: 30 days for stock without
    // movement, 10 for changed prices. Both end up in numGun, so getirClick needs no distinction
    // to read the number.
    numGun = h ? s.gun("numGun", QStringLiteral("Belirtilen gün içinde hareketsiz stok"), 30)
               : s.gun("spnGUN", QStringLiteral("Belirtilen Gün içinde Fiyatı değişenler"), 10);
    btnGetir = s.dugme(h ? "btnHareketsiz" : "btnDegisenGetir");
    grd = grid(h ? "grdHareketsizStokView" : "grdFiyatDegisenView", this);
    // Has to stay the first column, because the double click set up by urunTiklamalari opens the
    // pictures from the first column.
    resimSutunu(*grd);
    metin(*grd, QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 120);
    metin(*grd, QStringLiteral("stok_adi"), QStringLiteral("Ürün Adı"), 250);
    metin(*grd, QStringLiteral("URETICI_KODU"), QStringLiteral("Üretici Kodu"), 110);
    // Idle stock shows the balance as a number, while the price list shows the stock status in the
    // same place. The previous price further down appears only in the price list, next to the
    // current one.
    if (h) {
        sayi(*grd, QStringLiteral("stok_bakiye"), QStringLiteral("Stok Bakiye"), kMiktar, 80);
    } else {
        durumSutunu(*grd);
    }
    metin(*grd, QStringLiteral("marka"), QStringLiteral("Marka"), 100);
    metin(*grd, QStringLiteral("arac_marka"), QStringLiteral("Araç"), 140);
    if (!h) sayi(*grd, QStringLiteral("FIAT1"), QStringLiteral("Önceki Fiyat"), kPara, 100);
    sayi(*grd, QStringLiteral("LISTE_FIAT"), QStringLiteral("Liste Fiyatı "), kPara, 100);
    if (h) excelEkle(grd, "mmHareketsizStok");
    // False because this grid has no equivalents column; a double click outside the picture column
    // goes to the add-to-basket dialog.
    urunTiklamalari(grd, false);
    s.ekle(grd);
    guvenliBagla(btnGetir, &QPushButton::clicked, this, [this] { getirClick(); });
}

void TtabGunlukUrunRaporu::getirClick() {
    // Only the idle-stock kind requires a login. The price list goes on without one and passes on
    // whatever CariKodu holds at that moment.
    if (tur == Hareketsiz && !oturumVar()) return;
    if (uyar(gunSayisiHatasi(numGun->value()))) return;
    const QString cari = ProgramUser().CariKodu;
    grd->setVeri(tur == Hareketsiz ? hareketsizStok(baglanti(), cari, numGun->value())
                                   : fiyatiDegisen(baglanti(), cari, numGun->value()));
}

// ---------------------------------------------------------------- Prim

TtabPrimHesabi::TtabPrimHesabi(bool tumPlasiyerler, QWidget* parent) : QWidget(parent), tum(tumPlasiyerler) {
    setObjectName(tum ? QStringLiteral("tabTumPlsPrim") : QStringLiteral("tabPlsPrim"));
    ListeSayfasi s(this);
    if (tum) {
        s.etiket(QStringLiteral("Plasiyer"));
        // Created only when tum is set, so code that touches it must test tum first. getirClick
        // reads each item's data and not its visible text, which means an entry needs its code
        // stored as item data to be usable.
        cmbPlsPrim = new QComboBox(this);
        cmbPlsPrim->setObjectName(QStringLiteral("cmbPlsPrim"));
        cmbPlsPrim->setMinimumWidth(90);
        s.filtre->addWidget(cmbPlsPrim);
    }
    dtBas = s.tarih(tum ? "dtTumPlsPrimBas" : "dtPlsPrimBas", QStringLiteral("Başlangıç"), yilBasi());
    dtBit = s.tarih(tum ? "dtTumPlsPrimBit" : "dtPlsPrimBit", QStringLiteral("Bitiş"), yilSonu());
    btnGetir = s.dugme(tum ? "btnTumPlsPrim" : "btnPlasiyerPrim");
    grd = grid(tum ? "grdPrimView" : "grdPlsPrimView", this);
    primSutunlari(*grd);
    excelEkle(grd, tum ? "mmPrimExcelSD" : "mmPrimExcel");
    s.ekle(grd);
    guvenliBagla(btnGetir, &QPushButton::clicked, this, [this] { getirClick(); });
    // Only the row is passed on: the whole row stands for one document, whichever column was
    // clicked.
    guvenliBagla(grd, &ui::Grid::ciftTiklandi, this, [this](int satir, int) { ciftTiklandi(satir); });
}

void TtabPrimHesabi::getirClick() {
    if (!oturumVar()) return;
    QVariant kod;
    if (tum) {
        // No selection gives index -1, and an entry may carry an empty code; both end quietly
        // here, without a message, so the query never runs with an empty representative code.
        if (cmbPlsPrim->currentIndex() < 0 || cmbPlsPrim->currentData().toString().isEmpty()) return;
        kod = cmbPlsPrim->currentData().toString();
    } else {
        kod = plasiyer();
    }
    const QDate ilk = dtBas->date(), son = dtBit->date();
    if (uyar(tarihAraligiHatasi(ilk, son))) return;
    grd->setVeri(plasiyerPrim(baglanti(), kod, ilk, son));
}

// Opens the document behind a bonus row, but only for rows that count as invoices. With tum set,
// HAREKET_TURU must be "B" or "C"; otherwise TIPI must be exactly "Satis Prim". A row with
// HAREKET_TURU "D" on the support list therefore does nothing. The comparison is case-sensitive.
void TtabPrimHesabi::ciftTiklandi(int satir) {
    if (satir < 0) return;
    const db::DataSet& d = grd->veri();
    // The representative's own list decides by the bonus kind, the support list by the movement.
    const bool fatura = tum ? QStringList{QStringLiteral("B"), QStringLiteral("C")}.contains(
                                  d.value(satir, QStringLiteral("HAREKET_TURU")).toString())
                            : d.value(satir, QStringLiteral("TIPI")).toString() == QLatin1String("Satis Prim");
    if (!fatura) return;
    if (MainContext* ctx = mainContext())
        ctx->belgeDetayiGoster(d.value(satir, QStringLiteral("BELGE_NO")).toString(),
                               d.value(satir, QStringLiteral("CARI_KOD")).toString(),
                               d.value(satir, QStringLiteral("TARIH")).toDateTime(),
                               d.value(satir, QStringLiteral("CARI_ISIM")).toString());
}

// ---------------------------------------------------------------- Marka Satış Analizi

TtabPlsMarkaAnaliz::TtabPlsMarkaAnaliz(bool d, QWidget* parent) : QWidget(parent), destek(d) {
    setObjectName(destek ? QStringLiteral("tabStdMarkaAnaliz") : QStringLiteral("tabPlsMarkaAnaliz"));
    ListeSayfasi s(this);
    if (destek) {
        s.etiket(QStringLiteral("Plasiyer"));
        cmbPlasiyer = new QComboBox(this);
        cmbPlasiyer->setObjectName(QStringLiteral("cmbPlasiyer"));
        cmbPlasiyer->setMinimumWidth(90);
        s.filtre->addWidget(cmbPlasiyer);
    }
    // The defaults 1 and 12 cover the whole year until the user narrows the months.
    cmbIlk = s.ay(destek ? "cmbTarihI" : "cmbILK", QStringLiteral("Başlangıç Ayı"), 1);
    cmbSon = s.ay(destek ? "cmbTarihII" : "cmbSon", QStringLiteral("Bitiş Ayı"), 12);
    btnGetir = s.dugme(destek ? "btnMarkaAnaliz" : "btnMarkaPlasiyer");
    grd = grid(destek ? "cxGrid4View" : "cxGrid1View", this);
    metin(*grd, QStringLiteral("marka"), QStringLiteral("MARKA"), 160);
    sayi(*grd, QStringLiteral("satis_tutari"), QStringLiteral("SATIŞ TUTARI"), kPara, 130);
    grd->altToplamEkle(QStringLiteral("satis_tutari"), QString(), ui::kToplam, kPara);
    excelEkle(grd, destek ? "mmStdMarkaAnaliz" : "mmPlsMarkaAnaliz");
    grafik = markaGrafigi(grd, this);
    // Only the chart widget is added to the page; the grid was handed to it by markaGrafigi and
    // isn't laid out separately.
    s.ekle(grafik);
    guvenliBagla(btnGetir, &QPushButton::clicked, this, [this] { getirClick(); });
}

void TtabPlsMarkaAnaliz::getirClick() {
    QVariant kod;
    if (destek) {
        // Same rule as on the bonus page: without a chosen entry that carries a code, the method
        // ends before the months are even checked.
        if (cmbPlasiyer->currentIndex() < 0 || cmbPlasiyer->currentData().toString().isEmpty()) return;
        kod = cmbPlasiyer->currentData().toString();
    } else {
        kod = plasiyer();
    }
    const int ilk = ayDegeri(cmbIlk), son = ayDegeri(cmbSon);
    if (uyar(ayAraligiHatasi(ilk, son))) return;
    // Captures kod, ilk and son by reference, so it has to finish before this method returns. Both
    // branches below run the same query; the representative's own page does it under the wait
    // window, the support page directly.
    auto calis = [&] { grd->setVeri(plsMarkaAnaliz(baglanti(), kod, ilk, son)); };
    if (destek)
        calis();
    else
        beklet(calis);
}

// ---------------------------------------------------------------- Tahsilat ve İade Analizi

TtabTahsilatAnalizi::TtabTahsilatAnalizi(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabTahsilatAnalizi"));
    ListeSayfasi s(this);
    cmbPlasiyerIlk = s.ay("cmbPlasiyerIlk", QStringLiteral("Başlangıç Ayı"), 1);
    cmbPlasiyerSon = s.ay("cmbPlasiyerSon", QStringLiteral("Bitiş Ayı"), 12);
    btnTahsilatAnalizi = s.dugme("btnTahsilatAnalizi");
    grdTahsilatAnalizi = grid("grdTahsilatAnaliziView", this);
    // Built by hand because metin() returns nothing to which the value texts could be attached.
    // The name still follows the rule of view name plus field: grdTahsilatAnaliziView and ISLEM.
    ui::GridSutun islem = ui::GridSutun::metin(QStringLiteral("grdTahsilatAnaliziViewISLEM"),
                                               QStringLiteral("Tahsilat ve İadenin Toplam satışa Oranı"),
                                               QStringLiteral("ISLEM"), 260);
    // The rows hold codes such as IADEYUZDE, and this table gives the grid a readable text for
    // each. The chart's label function calls islemBasligi too, so grid and chart name a code
    // alike. A code added to the query's result needs an entry here for the grid.
    for (const char* k : {"IADEYUZDE", "CEKODEMEYUZDE", "SENETODEMEYUZDE", "NAKITODEMEYUZDE", "HAVALEODEMEYUZDE",
                          "KKARTIODEMEYUZDE"})
        islem.degerMetinleri.insert(QLatin1String(k), islemBasligi(QLatin1String(k)));
    grdTahsilatAnalizi->sutunEkle(islem);
    sayi(*grdTahsilatAnalizi, QStringLiteral("MIKTAR"), QStringLiteral("Yüzde"), kPara, 90);
    ui::GrafikTanimi t;
    t.baslik = QStringLiteral("Toplam Satışa Oranı (%)");
    t.etiketAlani = QStringLiteral("ISLEM");
    t.degerAlanlari = {QStringLiteral("MIKTAR")};
    t.seriAdlari = {QStringLiteral("Yüzde")};
    // The code itself is the first part of the pair and the readable text the second, so two
    // entries stay apart even if their texts were equal.
    t.etiket = [](const db::DataSet& d, int r) {
        const QString k = d.value(r, QStringLiteral("ISLEM")).toString();
        return qMakePair(k, islemBasligi(k));
    };
    grafik = new ui::GridGrafik(grdTahsilatAnalizi, t, this);
    s.ekle(grafik);
    guvenliBagla(btnTahsilatAnalizi, &QPushButton::clicked, this, [this] { btnTahsilatAnaliziClick(); });
}

void TtabTahsilatAnalizi::btnTahsilatAnaliziClick() {
    const int ilk = ayDegeri(cmbPlasiyerIlk), son = ayDegeri(cmbPlasiyerSon);
    // Checked before the database is touched; after an error the grid and its chart keep the
    // previous result.
    if (uyar(ayAraligiHatasi(ilk, son))) return;
    grdTahsilatAnalizi->setVeri(plsOdemeAnalizi(baglanti(), plasiyer(), ilk, son));
}

// ---------------------------------------------------------------- Arama Sorgulama

TtabAramaSorgulama::TtabAramaSorgulama(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabAramaSorgulama"));
    ListeSayfasi s(this);
    dtSorguBas = s.tarih("dtSorguBas", QStringLiteral("Başlangıç"), yilBasi());
    dtSorguBit = s.tarih("dtSorguBit", QStringLiteral("Bitiş"), yilSonu());
    btnSorguGetir = s.dugme("btnSorguGetir");
    grdAramaStok = grid("grdAramaStokView", this);
    metin(*grdAramaStok, QStringLiteral("KULLID"), QStringLiteral("Cari Kodu"), 90);
    metin(*grdAramaStok, QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 220);
    ui::GridSutun z = ui::GridSutun::metin(QStringLiteral("grdAramaStokViewZAMANI"), QStringLiteral("Arama Zamanı"),
                                           QStringLiteral("ZAMANI"), 130);
    // A text column turned into a date column, since the search time needs hours and minutes that
    // tarihSutunu has no parameter for. The format shows 5 March 2024, 14:07 as "05.03.2024
    // 14:07".
    z.tur = ui::SutunTuru::Tarih;
    z.bicim = QStringLiteral("dd.MM.yyyy HH:mm");
    grdAramaStok->sutunEkle(z);
    metin(*grdAramaStok, QStringLiteral("KISIT1"), QStringLiteral("Arama Kısıtı"), 300);
    sayi(*grdAramaStok, QStringLiteral("SONUC"), QStringLiteral("Sonuç"), kMiktar, 60);
    excelEkle(grdAramaStok, "mmAramaSorgulama");
    s.ekle(grdAramaStok);
    guvenliBagla(btnSorguGetir, &QPushButton::clicked, this, [this] { btnSorguGetirClick(); });
}

// Takes both dates once, so the range that was checked is exactly the one queried. The
// representative's code comes from the logged-in user; this page has no combo box to choose
// another.
void TtabAramaSorgulama::btnSorguGetirClick() {
    const QDate ilk = dtSorguBas->date(), son = dtSorguBit->date();
    if (uyar(tarihAraligiHatasi(ilk, son))) return;
    grdAramaStok->setVeri(aramaSorgulama(baglanti(), plasiyer(), ilk, son));
}
