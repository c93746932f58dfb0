/*
 * Provides the two watch list pages and ties the watch list into the main window. TtabStokTakibi
 * shows the current customer's list, reloads it when shown and enters itself in acikSayfalar so
 * that takipListesiDegisti can refresh it after a change. TtabTakipKontrol lists entries for the
 * representatives when its button is pressed. takipListesiKaydet registers the pages and a button,
 * while takipListesiBagla connects the timer and the add function to one MainContext. The timer
 * and that button share tmrTakipListesiTimer.
 */
#include "catalogue/takip/TakipListesiSayfalari.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "catalogue/takip/TakipListesiIslem.h"
#include "catalogue/takip/TfrmTakipListesi.h"
#include "catalogue/takip/TfrmTakipListesiEkle.h"
#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/OturumDurumu.h"
#include "core/login/TProgramUser.h"
#include "core/main/SayfaAdlari.h"
#include "core/main/SayfaKayit.h"
#include "core/ui/DialogService.h"
#include "core/ui/Excel.h"
#include "core/ui/Grid.h"
#include "core/ui/Isleyici.h"

using ui::GridSutun;

namespace {

// Holds plain pointers it does not own: the constructor of TtabStokTakibi adds the page and the
// destructor removes it. The static sits in a function so that it is built on first use.
QList<TtabStokTakibi*>& acikSayfalar() {
    static QList<TtabStokTakibi*> s;
    return s;
}

// Only the caption is read as UTF-8, because it may hold Turkish letters; the column and field
// names must stay plain Latin-1 text.
void metin(ui::Grid& g, const char* ad, const char* baslik, const char* alan, int genislik) {
    g.sutunEkle(GridSutun::metin(QLatin1String(ad), QString::fromUtf8(baslik), QLatin1String(alan), genislik));
}
void sayi(ui::Grid& g, const char* ad, const char* baslik, const char* alan, const char* bicim, int genislik) {
    g.sutunEkle(GridSutun::sayi(QLatin1String(ad), QString::fromUtf8(baslik), QLatin1String(alan),
                                QLatin1String(bicim), genislik));
}

}  // namespace

TtabStokTakibi::TtabStokTakibi(MainContext* ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("tab_stoktakibi"));
    auto* v = new QVBoxLayout(this);
    grdTakip = new ui::Grid(QStringLiteral("view_bakiye_takip"), this);
    metin(*grdTakip, "view_bakiye_takipstok_kodu", "Stok Kodu", "stok_kodu", 120);
    metin(*grdTakip, "view_bakiye_takipstok_Adi", "Stok Adı", "stok_Adi", 260);
    metin(*grdTakip, "view_bakiye_takipMARKA", "Marka", "MARKA", 100);
    metin(*grdTakip, "view_bakiye_takipURETICI_KODU", "Üretici Kodu", "URETICI_KODU", 110);
    sayi(*grdTakip, "view_bakiye_takipmiktar", "Miktar", "miktar", ",0.00;-,0.00", 70);
    // Made as a text column first and then switched to DurumResmi, which only needs the type
    // changed.
    GridSutun durum = GridSutun::metin(QStringLiteral("view_bakiye_takipstok_durum"), QStringLiteral("Stok Durumu"),
                                       QStringLiteral("stok_durum"), 80);
    durum.tur = ui::SutunTuru::DurumResmi;
    grdTakip->sutunEkle(durum);
    v->addWidget(grdTakip, 1);
    ppTakip = new QMenu(this);
    ppTakip->setObjectName(QStringLiteral("ppTakip"));
    mnSatirSil = ppTakip->addAction(QStringLiteral("Satır Sil"));
    mnSatirSil->setObjectName(QStringLiteral("mnTakipSatirSil"));
    grdTakip->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdTakip->view(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { ppTakip->popup(grdTakip->view()->viewport()->mapToGlobal(p)); });
    guvenliBagla(mnSatirSil, &QAction::triggered, this, [this] { mnSatirSilClick(); });
    guvenliBagla(grdTakip, &ui::Grid::ciftTiklandi, this, [this](int satir, int) { view_bakiye_takipDblClick(satir); });
    acikSayfalar().append(this);
}

// Without this, takipListesiDegisti would call into a destroyed page.
TtabStokTakibi::~TtabStokTakibi() { acikSayfalar().removeAll(this); }

// Hidden pages are passed over, because showEvent loads the list afresh when they appear.
void takipListesiDegisti() {
    for (TtabStokTakibi* s : std::as_const(acikSayfalar()))
        if (s->isVisible()) guvenliCalistir(s, [s] { s->listeYukle(); });
}

void TtabStokTakibi::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored; they do not reload the list.
    if (e->spontaneous()) return;
    QPointer<TtabStokTakibi> p(this);
    // The load waits until the show event has been handled, so the page can appear before the
    // query runs. By then the page may be gone or hidden again, for example after quick switching
    // between tabs, so both are tested before loading.
    QTimer::singleShot(0, this, [p] {
        if (p && p->isVisible()) guvenliCalistir(p, [p] { p->listeYukle(); });
    });
}

void TtabStokTakibi::listeYukle() {
    // Without an open session there is no customer to ask for, and the grid is left as it is.
    if (!OturumAcik) return;
    grdTakip->setVeri(takiplistesi::liste(DataListeModul().dbSirket, ProgramUser().CariKodu));
    grdTakip->genisliklereUyarla();
}

void TtabStokTakibi::mnSatirSilClick() {
    // Tested before the question, so the user is not asked to confirm the deletion of nothing.
    if (grdTakip->kayitSayisi() == 0 || grdTakip->aktifVeriSatiri() < 0) return;
    if (!OnaySor(QStringLiteral("Satır silinecek eminmisiniz..."))) return;
    // INCKEYNO is not among the visible columns but is read from the grid's data, so
    // ap_TakipListesi has to keep returning it.
    takiplistesi::sil(DataListeModul().dbSirket, grdTakip->deger(QStringLiteral("INCKEYNO")).toLongLong());
    listeYukle();
}

void TtabStokTakibi::view_bakiye_takipDblClick(int dataRow) {
    // The page also works without a context; a double click then does nothing.
    if (dataRow < 0 || !ctx_) return;
    ctx_->sepeteEkle(grdTakip->veri().value(dataRow, QStringLiteral("stok_kodu")).toString());
}

// Builds the page without reading any rows; the list is filled by btnTakipListesiKontrolClick.
TtabTakipKontrol::TtabTakipKontrol(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabTakipKontrol"));
    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    btnTakipListesiKontrol = new QPushButton(QStringLiteral("Yenile"), this);
    btnTakipListesiKontrol->setObjectName(QStringLiteral("btnTakipListesiKontrol"));
    h->addWidget(btnTakipListesiKontrol);
    h->addStretch(1);
    v->addLayout(h);
    grdTakipKontrol = new ui::Grid(QStringLiteral("grdTakipKontrolView"), this);
    ui::Grid& g = *grdTakipKontrol;
    metin(g, "grdTakipKontrolViewcari_kod", "Cari Kod", "cari_kod", 90);
    metin(g, "grdTakipKontrolViewcari_isim", "Cari İsim", "cari_isim", 200);
    metin(g, "grdTakipKontrolViewstok_kodu", "Stok Kodu", "stok_kodu", 110);
    metin(g, "grdTakipKontrolViewstok_adi", "Stok Adı", "stok_adi", 220);
    metin(g, "grdTakipKontrolViewURETICI_KODU", "Üretici Kodu", "URETICI_KODU", 100);
    metin(g, "grdTakipKontrolViewPLASIYER_KODU", "Plasiyer Kodu", "PLASIYER_KODU", 80);
    // Starts as a text column and becomes a date column with its own format, in the same way as
    // the status column of the other page.
    GridSutun zaman = GridSutun::metin(QStringLiteral("grdTakipKontrolViewKAYIT_ZAMANI"), QStringLiteral("Kayıt Zamanı"),
                                       QStringLiteral("KAYIT_ZAMANI"), 120);
    zaman.tur = ui::SutunTuru::Tarih;
    zaman.bicim = QStringLiteral("dd.MM.yyyy HH:mm");
    g.sutunEkle(zaman);
    metin(g, "grdTakipKontrolViewmarka", "Marka", "marka", 90);
    sayi(g, "grdTakipKontrolViewSTOK_BAKIYE", "Stok Bakiye", "STOK_BAKIYE", ",0.;-,0.", 70);
    sayi(g, "grdTakipKontrolViewLISTE_FIAT", "Liste Fiyatı", "LISTE_FIAT", ",0.00;-,0.00", 90);
    sayi(g, "grdTakipKontrolViewmiktar", "Miktar", "miktar", ",0.;-,0.", 60);
    v->addWidget(grdTakipKontrol, 1);
    ppTakipKontrol = new QMenu(this);
    ppTakipKontrol->setObjectName(QStringLiteral("ppTakipKontrol"));
    MenuItem5 = ppTakipKontrol->addAction(QStringLiteral("Excel'e Aktar"));
    MenuItem5->setObjectName(QStringLiteral("MenuItem5"));
    grdTakipKontrol->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdTakipKontrol->view(), &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        ppTakipKontrol->popup(grdTakipKontrol->view()->viewport()->mapToGlobal(p));
    });
    guvenliBagla(btnTakipListesiKontrol, &QPushButton::clicked, this, [this] { btnTakipListesiKontrolClick(); });
    // SaveToExcel is named without ui:: and is found through its ui::Grid argument.
    guvenliBagla(MenuItem5, &QAction::triggered, this, [this] { SaveToExcel(*grdTakipKontrol, this); });
}

void TtabTakipKontrol::btnTakipListesiKontrolClick() {
    // A user without a representative code passes an empty text, which tumu turns into null.
    grdTakipKontrol->setVeri(takiplistesi::tumu(DataListeModul().dbSirket, ProgramUser().CariPlasiyerKodu));
    grdTakipKontrol->genisliklereUyarla();
}

// Stops the timer for the length of the check, so it cannot fire again if the check waits for the
// user. start() then begins a full interval, counted from the end of the check and not from its
// beginning. A press of the button takes the same path and so also restarts the interval. With no
// timer the check still runs.
void tmrTakipListesiTimer(MainContext& ctx) {
    QTimer* t = ctx.zamanlayici(adlar::tmrTakipListesi);
    if (t) t->stop();
    try {
        takipListesiDenetle();
    } catch (...) {
        return;  // the check is not worth an error box every hour; the next login restarts it
    }
    if (t) t->start();
}

void takipListesiBagla(MainContext& ctx) {
    // The context is captured by reference and must outlive the timer connection.
    ctx.zamanlayiciBagla(adlar::tmrTakipListesi, [&ctx] { tmrTakipListesiTimer(ctx); });
    ctx.saglayicilar().takipListesineEkle = takipListesineEkle;
}

void takipListesiKaydet() {
    // The page is only made when the factory is called. It is created under the given parent,
    // which owns and deletes it in the usual Qt way.
    SayfaKayit::ortak().altSayfaEkle({adlar::tabSiparis, QStringLiteral("Takip Edilecek Stok Listesi"),
                                      [](MainContext& ctx, QWidget* parent) -> QWidget* {
                                          return new TtabStokTakibi(&ctx, parent);
                                      }});
    SayfaKayit::ortak().altSayfaEkle({adlar::tabPlasiyer, QStringLiteral("Takip Listesi Kontrol"),
                                      [](MainContext&, QWidget* parent) -> QWidget* {
                                          return new TtabTakipKontrol(parent);
                                      }});
    dugmeKaydet({adlar::btnTakipDenetle, [](MainContext& ctx) { tmrTakipListesiTimer(ctx); }});
}
