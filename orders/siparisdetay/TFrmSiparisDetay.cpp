/*
 * Builds and runs the dialog that shows one order: header boxes, a finance box, a grid of lines,
 * totals and action buttons. The constructor creates the controls and then runs the registered
 * extensions; data comes later, when the first show event queues yukle(), which needs SiparisNo
 * set by then. baslik_ keeps the header row and the grid keeps the lines, and the display methods
 * read these or query by SiparisNo. Line changes go through the siparisdetay functions and end in
 * yenile(), while deleting the order closes the window. A successful load or reload ends with
 * yuklendi(), which extensions can follow.
 */
#include "orders/siparisdetay/TFrmSiparisDetay.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "core/MainContext.h"
#include "core/config/Renk.h"
#include "core/config/TProperties.h"
#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/errors/HataYakala.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/Grid.h"
#include "core/ui/GridYardimci.h"
#include "core/util/SayiBicimi.h"
#include "orders/siparisdetay/SiparisIslem.h"
#include "orders/siparisdetay/TfrmSepetStokGuncel.h"

namespace {

// One mask for the amounts in the boxes and in the grid's money columns, so that a figure looks
// the same in both places.
const QString kTutar = QStringLiteral(",0.00;-,0.00");

// The name must be plain Latin-1, since QLatin1String takes it byte by byte and a Turkish letter
// stored as UTF-8 would come out wrong. The boxes are read-only because they show stored values;
// changes are made through the handlers.
QLineEdit* kutu(QWidget* parent, const char* ad, bool sayi = false) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(ad));
    e->setReadOnly(true);
    if (sayi) e->setAlignment(Qt::AlignRight);
    return e;
}

// Each field takes two grid columns, the label at sutun and the widget at sutun + 1, so two fields
// side by side start at 0 and 2. The label is created under the widget's parent, so w must have
// its final parent before this call.
void satirEkle(QGridLayout* g, int satir, int sutun, const QString& baslik, QWidget* w) {
    auto* l = new QLabel(baslik, w->parentWidget());
    l->setBuddy(w);
    g->addWidget(l, satir, sutun);
    g->addWidget(w, satir, sutun + 1);
}

}  // namespace

// The list is a function-local static, created on the first call, so code that registers during
// static initialisation can do so whatever the order in which source files are initialised. It is
// returned by reference for callers to append to; a window already constructed does not pick up
// later entries.
QList<std::function<void(TFrmSiparisDetay&)>>& TFrmSiparisDetay::uzantilar() {
    static QList<std::function<void(TFrmSiparisDetay&)>> v;
    return v;
}

TFrmSiparisDetay::TFrmSiparisDetay(db::Connection& baglanti, QWidget* parent) : QDialog(parent), baglanti_(baglanti) {
    setObjectName(QStringLiteral("FrmSiparisDetay"));
    setWindowTitle(QStringLiteral("Sipariş Detay"));
    // The main window's colour.
    if (parent) {
        setAutoFillBackground(true);
        // Starts from the dialog's own palette and replaces just the Window role, so text, buttons
        // and input fields keep their colours.
        QPalette p = palette();
        p.setColor(QPalette::Window, parent->window()->palette().color(QPalette::Window));
        setPalette(p);
    }
    // kur() must come before the extensions, which expect the group boxes, layouts and buttons to
    // exist. No order data is loaded yet at this point, so an extension that needs some has to
    // wait for yuklendi(). Appending to the list from inside an extension would invalidate the
    // iterators of this loop.
    kur();
    for (const auto& u : uzantilar())
        if (u) u(*this);
}

void TFrmSiparisDetay::kur() {
    resize(1180, 720);
    auto* v = new QVBoxLayout(this);

    auto* ust = new QHBoxLayout;
    auto* grpSiparis = new QGroupBox(QStringLiteral("Sipariş Bilgileri"), this);
    grpSiparis->setObjectName(QStringLiteral("grpSiparisBilgi"));
    auto* g = new QGridLayout(grpSiparis);
    edtSiparisNo = kutu(grpSiparis, "edtSiparisNo");
    edtCariKodu = kutu(grpSiparis, "edtCariKodu");
    edtCariIsim = kutu(grpSiparis, "edtCariIsim");
    edtTarih = kutu(grpSiparis, "edtTarih");
    edtPlasiyer = kutu(grpSiparis, "edtPlasiyer");
    edtPlasiyerKodu = kutu(grpSiparis, "edtPlasiyerKodu");
    edtNot = kutu(grpSiparis, "edtNot");
    edtSevkFirma = kutu(grpSiparis, "edtSevkFirma");
    cmbSevkiyatTipi = new QComboBox(grpSiparis);
    cmbSevkiyatTipi->setObjectName(QStringLiteral("cmbSevkiyatTipi"));
    cmbSevkiyatTipi->addItem(QStringLiteral("NORMAL SEVKİYAT"), QStringLiteral("N"));
    cmbSevkiyatTipi->addItem(QStringLiteral("ACİL SEVKİYAT"), QStringLiteral("A"));
    // Without this the first entry would be selected from the start and look like the order's
    // shipping type; basligiGoster() picks the real one.
    cmbSevkiyatTipi->setCurrentIndex(-1);
    edtSube = kutu(grpSiparis, "edtSubeKodu");
    edtDepo = kutu(grpSiparis, "edtDepoKodu");
    auto* subeDepo = new QWidget(grpSiparis);
    auto* sd = new QHBoxLayout(subeDepo);
    sd->setContentsMargins(0, 0, 0, 0);
    // Both boxes were created under the group and move into the small container, so that branch
    // and warehouse share one grid cell and one label.
    edtSube->setParent(subeDepo);
    edtDepo->setParent(subeDepo);
    sd->addWidget(edtSube);
    sd->addWidget(edtDepo);
    satirEkle(g, 0, 0, QStringLiteral("Sipariş No"), edtSiparisNo);
    satirEkle(g, 0, 2, QStringLiteral("Tarih"), edtTarih);
    satirEkle(g, 1, 0, QStringLiteral("Cari Kodu"), edtCariKodu);
    satirEkle(g, 1, 2, QStringLiteral("Cari İsim"), edtCariIsim);
    satirEkle(g, 2, 0, QStringLiteral("Plasiyer"), edtPlasiyer);
    satirEkle(g, 2, 2, QStringLiteral("Plasiyer Kodu"), edtPlasiyerKodu);
    satirEkle(g, 3, 0, QStringLiteral("Sevk Firma"), edtSevkFirma);
    satirEkle(g, 3, 2, QStringLiteral("Sevkiyat Tipi"), cmbSevkiyatTipi);
    satirEkle(g, 4, 0, QStringLiteral("Şube / Depo "), subeDepo);
    satirEkle(g, 5, 0, QStringLiteral("Not:"), edtNot);
    // satirEkle() has already put the note into the single cell at column 1. Adding it again takes
    // it out of there and lets it span three columns, 1 to 3, under both field pairs.
    g->addWidget(edtNot, 5, 1, 1, 3);
    g->setColumnStretch(3, 1);
    ust->addWidget(grpSiparis, 3);

    auto* grpFinans = new QGroupBox(QStringLiteral("Finans"), this);
    grpFinans->setObjectName(QStringLiteral("grpFinans"));
    auto* fg = new QGridLayout(grpFinans);
    numBorc = kutu(grpFinans, "numBorc", true);
    numAlacak = kutu(grpFinans, "numAlacak", true);
    numBakiye = kutu(grpFinans, "numBakiye", true);
    edtPuan = kutu(grpFinans, "edtPuan", true);
    // Replaces the right alignment that kutu() set for numbers, as the grade is shown large and
    // centred.
    edtPuan->setAlignment(Qt::AlignCenter);
    QFont kalin = edtPuan->font();
    kalin.setBold(true);
    // Scales from the current font instead of a fixed size, so the grade follows the desktop
    // setting: 10 points become 16.
    kalin.setPointSizeF(kalin.pointSizeF() * 1.6);
    edtPuan->setFont(kalin);
    satirEkle(fg, 0, 0, QStringLiteral("Borç"), numBorc);
    satirEkle(fg, 1, 0, QStringLiteral("Alacak"), numAlacak);
    satirEkle(fg, 2, 0, QStringLiteral("Bakiye"), numBakiye);
    satirEkle(fg, 3, 0, QStringLiteral("PUAN"), edtPuan);
    btnBorcYaslandirma = new QPushButton(QStringLiteral("Borç Yaşlandırma Listesi"), grpFinans);
    btnBorcYaslandirma->setObjectName(QStringLiteral("btnBorcYaslandirma"));
    fg->addWidget(btnBorcYaslandirma, 4, 0, 1, 2);
    ust->addWidget(grpFinans, 1);
    v->addLayout(ust);

    grdSiparisDetay = new ui::Grid(QStringLiteral("grdSiparisDetayView"), this);
    sutunlariKur();
    v->addWidget(grdSiparisDetay, 1);

    auto* alt = new QHBoxLayout;
    auto* grpToplam = new QGroupBox(QStringLiteral("Alt Toplamlar"), this);
    grpToplam->setObjectName(QStringLiteral("grpAltToplamlar"));
    auto* tg = new QGridLayout(grpToplam);
    numBrutTutar = kutu(grpToplam, "numBrutTutar", true);
    numIskonto = kutu(grpToplam, "numIskonto", true);
    numAraToplam = kutu(grpToplam, "numAraToplam", true);
    numKdv = kutu(grpToplam, "numKdv", true);
    numGenelToplam = kutu(grpToplam, "numGenelToplam", true);
    satirEkle(tg, 0, 0, QStringLiteral("Brüt Tutar"), numBrutTutar);
    satirEkle(tg, 1, 0, QStringLiteral("İskonto"), numIskonto);
    satirEkle(tg, 2, 0, QStringLiteral("Ara Toplam"), numAraToplam);
    satirEkle(tg, 3, 0, QStringLiteral("KDV"), numKdv);
    satirEkle(tg, 4, 0, QStringLiteral("Genel Toplam"), numGenelToplam);
    alt->addWidget(grpToplam, 1);

    grpNetsisBilgi = new QGroupBox(QStringLiteral("Netsis Bilgi Ekranı"), this);
    grpNetsisBilgi->setObjectName(QStringLiteral("grpNetsisBilgi"));
    netsisBilgiDuzeni = new QVBoxLayout(grpNetsisBilgi);
    auto* pl = new QHBoxLayout;
    lblPlasiyerKodu = new QLabel(QStringLiteral("Plasiyer Kodu"), grpNetsisBilgi);
    lblPlasiyerKodu->setObjectName(QStringLiteral("lblPlasiyerKodu"));
    cmbPlasiyerKodu = new QComboBox(grpNetsisBilgi);
    cmbPlasiyerKodu->setObjectName(QStringLiteral("cmbPlasiyerKodu"));
    cmbPlasiyerKodu->setMinimumWidth(160);
    lblPlasiyerKodu->setBuddy(cmbPlasiyerKodu);
    // Label and box stay hidden until plasiyerleriYukle() has filled the list, which happens only
    // when the IsPlasiyerChange setting is on.
    lblPlasiyerKodu->setVisible(false);
    cmbPlasiyerKodu->setVisible(false);
    pl->addWidget(lblPlasiyerKodu);
    pl->addWidget(cmbPlasiyerKodu, 1);
    netsisBilgiDuzeni->addLayout(pl);
    // The stretch keeps the contents at the top. A widget appended to this layout afterwards lands
    // below the stretch, at the bottom of the group; inserting by index places it higher.
    netsisBilgiDuzeni->addStretch(1);
    alt->addWidget(grpNetsisBilgi, 1);

    grpCevap = new QGroupBox(QStringLiteral("Cevap"), this);
    grpCevap->setObjectName(QStringLiteral("grpCevap"));
    // Passing the group as parent installs the layout on it, and the group owns it. No member
    // points to it, so code that fills this group reaches it through grpCevap->layout().
    new QVBoxLayout(grpCevap);
    alt->addWidget(grpCevap, 1);
    v->addLayout(alt);

    pnlDugmeler = new QHBoxLayout;
    pnlDugmeler->setObjectName(QStringLiteral("pnlDugmeler"));
    // The leading stretch pushes the buttons to the right edge. Buttons that extensions append
    // come after the delete button.
    pnlDugmeler->addStretch(1);
    btnSiparisSil = new QPushButton(QStringLiteral("Siparişi Sil"), this);
    btnSiparisSil->setObjectName(QStringLiteral("btnSiparisSil"));
    pnlDugmeler->addWidget(btnSiparisSil);
    v->addLayout(pnlDugmeler);

    ppSiparisDetay = new QMenu(this);
    ppSiparisDetay->setObjectName(QStringLiteral("ppSiparisDetay"));
    mnSatirSil = ppSiparisDetay->addAction(QStringLiteral("Satir Sil"));
    mnSatirSil->setObjectName(QStringLiteral("mnSatirSil"));
    // With this policy the view emits customContextMenuRequested on a right click; under the
    // default policy the signal would not come and the menu would not open.
    grdSiparisDetay->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdSiparisDetay->view(), &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // For scroll areas such as a table view the signal's point is in viewport coordinates, so
        // it is mapped from the viewport. Mapping from the view would shift the menu by the size
        // of the headers.
        ppSiparisDetay->popup(grdSiparisDetay->view()->viewport()->mapToGlobal(p));
    });
    // Turns a member handler into a slot that lets no exception out, since Qt does not support
    // exceptions passing through its event loop. The returned lambda copies this and f, because
    // guvenli itself is gone once kur() returns. Handlers can therefore catch just the refusals
    // they know and leave the rest to this wrapper.
    auto guvenli = [this](void (TFrmSiparisDetay::*f)()) {
        return [this, f] {
            try {
                (this->*f)();
            } catch (...) {
                HataYakalaGecerli(this);
            }
        };
    };
    connect(mnSatirSil, &QAction::triggered, this, guvenli(&TFrmSiparisDetay::mnSatirSilClick));
    connect(btnSiparisSil, &QPushButton::clicked, this, guvenli(&TFrmSiparisDetay::btnSiparisSilClick));
    connect(btnBorcYaslandirma, &QPushButton::clicked, this, guvenli(&TFrmSiparisDetay::btnBorcYaslandirmaClick));
    // The signal carries two integers that are dropped here; the handler asks the grid for its
    // active row instead.
    connect(grdSiparisDetay, &ui::Grid::ciftTiklandi, this,
            [f = guvenli(&TFrmSiparisDetay::grdSiparisDetayViewDblClick)](int, int) { f(); });
}

// Each column ties an object name and a caption to a field name of the line data set. The field
// names must match what satirlariOku() delivers, since the handlers read the same data set by
// name.
void TFrmSiparisDetay::sutunlariKur() {
    ui::Grid& g = *grdSiparisDetay;
    auto metin = [&g](const char* ad, const QString& baslik, const char* alan, int gen) {
        g.sutunEkle(ui::GridSutun::metin(QLatin1String(ad), baslik, QLatin1String(alan), gen));
    };
    auto sayi = [&g](const char* ad, const QString& baslik, const char* alan, const QString& bicim, int gen) {
        g.sutunEkle(ui::GridSutun::sayi(QLatin1String(ad), baslik, QLatin1String(alan), bicim, gen));
    };
    const QString oran = QStringLiteral(",0.00;-,0.00");
    sayi("grdSiparisDetayViewSira", QStringLiteral("Sira"), "SIRA", QStringLiteral("0"), 40);
    metin("grdSiparisDetayViewStokKodu", QStringLiteral("Stok Kodu"), "STOK_KODU", 120);
    metin("grdSiparisDetayViewStokAdi", QStringLiteral("Ürün Adı"), "STOK_ADI", 220);
    metin("grdSiparisDetayViewNot", QStringLiteral("Not"), "sp_not", 110);
    metin("grdSiparisDetayViewMarka", QStringLiteral("Marka"), "MARKA", 90);
    metin("grdSiparisDetayViewUreticiKodu", QStringLiteral("Üretici Kodu"), "URETICI_KODU", 100);
    metin("grdSiparisDetayViewRafKodu", QStringLiteral("Raf Kodu"), "RAF_KODU", 70);
    sayi("grdSiparisDetayViewBrutFiyat", QStringLiteral("Brüt Fiyatı"), "brutfiyat", kTutar, 80);
    sayi("grdSiparisDetayViewMiktar", QStringLiteral("Miktar"), "MIKTAR", QStringLiteral(",0.##;-,0.##"), 60);
    // For i = 2 this gives the column grdSiparisDetayViewGenel2 with the caption "Genel 2 %" and
    // the field genel_isk2. The pointers from constData() belong to temporaries that live until
    // the end of the statement, so they may be passed on directly but not kept in variables across
    // statements.
    for (int i = 1; i <= 3; ++i)
        sayi(QStringLiteral("grdSiparisDetayViewGenel%1").arg(i).toLatin1().constData(),
             QStringLiteral("Genel %1 %").arg(i), QStringLiteral("genel_isk%1").arg(i).toLatin1().constData(), oran, 62);
    for (int i = 1; i <= 6; ++i)
        sayi(QStringLiteral("grdSiparisDetayViewIsk%1").arg(i).toLatin1().constData(), QStringLiteral("İsk%1 %").arg(i),
             QStringLiteral("isk%1").arg(i).toLatin1().constData(), oran, 52);
    sayi("grdSiparisDetayViewNetFiyat", QStringLiteral("Net Fiyat"), "netfiyat", QStringLiteral(",0.000;-,0.000"), 80);
    sayi("grdSiparisDetayViewNetToplam", QStringLiteral("Net Toplam"), "NETTOPLAM", kTutar, 90);
    sayi("grdSiparisDetayViewStokBakiye", QStringLiteral("Stok Bakiye"), "STOK_BAKIYE", QStringLiteral(",0.;-,0."), 70);
    // A line with a pocket discount (isk4) stands out in light red.
    g.setSatirStili([](const ui::HucreBaglami& c) {
        ui::HucreStili s;
        bool ok = false;
        if (c.alan(QStringLiteral("isk4")).toDouble(&ok) > 0 && ok) s.arkaPlan = QColor(255, 138, 138);
        return s;
    });
}

// Loads once, on the first show; hiding and showing again does not repeat it. The zero timer
// postpones the load until control is back in the event loop, so a caution or reject() does not
// happen in the middle of the show event. If the opener has already called yukle() successfully,
// yuklendi_ prevents a second load. With this as the timer's context, the call is dropped if the
// dialog is destroyed first.
void TFrmSiparisDetay::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    QTimer::singleShot(0, this, [this] {
        try {
            if (!yuklendi_ && !yukle()) reject();
        } catch (...) {
            HataYakalaGecerli(this);
        }
    });
}

// Reads from the first and only used row of baslik_. Before loading, or for a field the query did
// not return, the result is an invalid QVariant, which callers turn into an empty string or 0
// without further checks.
QVariant TFrmSiparisDetay::baslikDegeri(const QString& alan) const {
    if (baslik_.isEmpty() || !baslik_.hasField(alan)) return {};
    return baslik_.value(0, alan);
}

const db::DataSet& TFrmSiparisDetay::satirlar() const { return grdSiparisDetay->veri(); }

bool TFrmSiparisDetay::yukle() {
    // Cleared first, so that after a failed load the delete and edit handlers, which test this
    // flag, do nothing.
    yuklendi_ = false;
    try {
        // A lock set since the list was read still keeps the order closed.
        const QString kilit = siparisdetay::kilitDurumu(baglanti_, SiparisNo);
        // An empty state or "H" lets the order open; any other value stops here, before header and
        // lines are read.
        if (!kilit.isEmpty() && kilit != QLatin1String("H")) {
            MesajGoster(QString::fromUtf8(siparisdetay::kKilitliMesaji), 1);
            return false;
        }
        baslik_ = siparisdetay::basligiOku(baglanti_, SiparisNo);
        if (baslik_.isEmpty()) throw siparisdetay::IslemReddi(QStringLiteral("Sipariş bulunamadı."));
        grdSiparisDetay->setVeri(siparisdetay::satirlariOku(baglanti_, SiparisNo));
        basligiGoster();
        // An order without lines still opens, but fSubeKodu, the finance box and the grade are
        // then not filled by this call.
        if (grdSiparisDetay->kayitSayisi() > 0) {
            fSubeKodu = baslikDegeri(QStringLiteral("SUBE_KODU")).toString();
            finansiGoster();
            puaniGoster();
        }
    } catch (const std::exception& e) {
        MesajGoster(QStringLiteral("Sipariş Açılamadı : ") + QString::fromStdString(e.what()), 1);
        return false;
    }
    // Set before the signal goes out, so that a listener asking yuklendiMi() already gets true.
    yuklendi_ = true;
    if (Properties().IsPlasiyerChange) plasiyerleriYukle();
    emit yuklendi();
    return true;
}

// Unlike yukle() it does not check the lock, refresh the finance box or reload the representative
// list, so a choice made in that list survives. It catches nothing itself: a database error goes
// up to the wrapper around the handler.
void TFrmSiparisDetay::yenile() {
    // The row has to be remembered before setVeri() replaces the data. With five lines and the
    // last one (index 4) deleted, four remain and qMin(4, 3) selects index 3, the new last line.
    const int satir = grdSiparisDetay->aktifVeriSatiri();
    baslik_ = siparisdetay::basligiOku(baglanti_, SiparisNo);
    grdSiparisDetay->setVeri(siparisdetay::satirlariOku(baglanti_, SiparisNo));
    if (satir >= 0 && grdSiparisDetay->kayitSayisi() > 0)
        grdSiparisDetay->setAktifVeriSatiri(qMin(satir, grdSiparisDetay->kayitSayisi() - 1));
    basligiGoster();
    puaniGoster();
    emit yuklendi();
}

// Copies baslik_ into the boxes and runs no query, so baslik_ must be current before the call.
// Missing texts become empty and missing amounts are formatted as 0.
void TFrmSiparisDetay::basligiGoster() {
    auto d = [this](const char* alan) { return baslikDegeri(QLatin1String(alan)); };
    edtSiparisNo->setText(d("siparis_no").toString());
    edtCariKodu->setText(d("cari_kodu").toString());
    edtCariIsim->setText(d("cari_isim").toString());
    edtTarih->setText(tarihBicimle(d("tarih")));
    edtPlasiyer->setText(d("plasiyermi").toString());
    edtPlasiyerKodu->setText(d("plasiyer_kodu").toString());
    edtNot->setText(d("siparis_not").toString());
    edtSevkFirma->setText(d("SEVKFIRMA").toString());
    // findData() gives -1 for a code that is neither "N" nor "A", which leaves the box without a
    // selection.
    cmbSevkiyatTipi->setCurrentIndex(cmbSevkiyatTipi->findData(d("SEVKTIPI").toString()));
    edtSube->setText(d("SUBE_KODU").toString());
    edtDepo->setText(d("DEPO_KODU").toString());
    auto para = [](QLineEdit* e, const QVariant& v) { e->setText(sayiBicimle(v.toDouble(), kTutar)); };
    para(numBrutTutar, d("brut_toplam"));
    para(numIskonto, d("iskonto"));
    para(numAraToplam, d("aratoplam"));
    para(numKdv, d("kdv"));
    para(numGenelToplam, d("genel_toplam"));
}

// The finance figures are looked up by kayit_carikodu, not by the cari_kodu displayed in the
// header; the debt ageing button uses the same field.
void TFrmSiparisDetay::finansiGoster() {
    const auto f = siparisdetay::finansKutusu(baglanti_, baslikDegeri(QStringLiteral("kayit_carikodu")).toString());
    numBorc->setText(sayiBicimle(f.borc, kTutar));
    numAlacak->setText(sayiBicimle(f.alacak, kTutar));
    numBakiye->setText(sayiBicimle(f.bakiye, kTutar));
}

void TFrmSiparisDetay::puaniGoster() { edtPuan->setText(siparisdetay::siparisPuani(baglanti_, SiparisNo)); }

void TFrmSiparisDetay::plasiyerleriYukle() {
    db::Query q(baglanti_, QStringLiteral("EXEC ap_GetPlasiyer"));
    q.open();
    // Clearing first keeps entries from doubling when yukle() runs again.
    cmbPlasiyerKodu->clear();
    for (q.first(); !q.eof(); q.next()) {
        const QString kod = q.field(QStringLiteral("PLASIYER_KODU")).asString();
        const QString ad = q.field(QStringLiteral("ACIKLAMA")).asString();
        // The code is stored as item data and the text is for reading only: code "12" with the
        // name "Merkez" shows as "12 - Merkez", and without a name just as "12".
        cmbPlasiyerKodu->addItem(ad.isEmpty() ? kod : kod + QStringLiteral(" - ") + ad, kod);
    }
    // Preselects kart_plasiyer_kodu, not the plasiyer_kodu shown in the header. A code missing
    // from the list gives -1 and no selection.
    cmbPlasiyerKodu->setCurrentIndex(
        cmbPlasiyerKodu->findData(baslikDegeri(QStringLiteral("kart_plasiyer_kodu")).toString()));
    lblPlasiyerKodu->setVisible(true);
    cmbPlasiyerKodu->setVisible(true);
}

// Only IslemReddi is handled here, and the reload follows in that case too, so the window shows
// the stored state after a refusal. Any other exception skips the reload and reaches the wrapper
// set up in kur().
void TFrmSiparisDetay::degistir(const std::function<void()>& is) {
    try {
        is();
    } catch (const siparisdetay::IslemReddi& e) {
        MesajGoster(e.message(), 1);
    }
    yenile();
}

void TFrmSiparisDetay::mnSatirSilClick() {
    if (!yuklendi_ || grdSiparisDetay->aktifVeriSatiri() < 0) return;
    if (!OnaySor(QStringLiteral("Satır silinecek eminmisiniz..."))) return;
    // The line is identified by its key, not by its position in the grid, and the key is copied
    // before degistir() replaces the grid's data.
    const qint64 key = grdSiparisDetay->deger(QStringLiteral("inckeyno")).toLongLong();
    degistir([&] { siparisdetay::satirSil(baglanti_, SiparisNo, key); });
}

// Needs the SiparisDegisim setting as well as a loaded order and an active row; otherwise the
// double click has no effect.
void TFrmSiparisDetay::grdSiparisDetayViewDblClick() {
    if (!yuklendi_ || !Properties().SiparisDegisim || grdSiparisDetay->aktifVeriSatiri() < 0) return;
    TfrmSepetStokGuncel frm(baglanti_, SiparisNo, grdSiparisDetay->veri(), grdSiparisDetay->aktifVeriSatiri(), this);
    dialoglar().calistir(&frm);
    // Reloads whatever way the editor was closed, because it may have found a line changed by
    // someone else and then been cancelled.
    yenile();
}

// A refusal keeps the window open with its data as it was. After a deletion there is nothing left
// to reload, so the dialog closes with Accepted, which the opener can test.
void TFrmSiparisDetay::btnSiparisSilClick() {
    if (!yuklendi_) return;
    if (!OnaySor(QStringLiteral("Sipariş Silinecek Eminmisiniz"))) return;
    try {
        siparisdetay::siparisSil(baglanti_, SiparisNo, ProgramUser().KullaniciKodu);
    } catch (const siparisdetay::IslemReddi& e) {
        MesajGoster(e.message(), 1);
        return;
    }
    accept();
}

void TFrmSiparisDetay::btnBorcYaslandirmaClick() {
    // Without a main context there is nowhere to show the list, and the click does nothing.
    if (MainContext* ctx = mainContext())
        ctx->borcYaslandirmaGoster(baslikDegeri(QStringLiteral("kayit_carikodu")).toString());
}
