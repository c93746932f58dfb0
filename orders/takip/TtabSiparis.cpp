/*
 * Runs the order tracking page with its tabs for the two order lists and the order balances of the
 * current customer. Loading follows what is visible: showEvent() and a tab change both end in
 * sayfaDegisti(), which picks the loader by tab index. For the order tabs listeYukle() fetches the
 * orders and all their lines together, and detayGoster() filters the kept lines whenever the
 * active order changes. The balance tab loads through btnSiparisGetirClick(), as its button does.
 * Handlers that reach the database catch exceptions and pass them to HataYakalaGecerli().
 */
#include "orders/takip/TtabSiparis.h"

#include <QAction>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/config/TProperties.h"
#include "core/errors/HataYakala.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/main/SayfaKayit.h"
#include "core/ui/DialogService.h"
#include "core/ui/Excel.h"
#include "core/ui/Grid.h"
#include "core/urun/UrunGorunum.h"
#include "core/urun/UrunGorunumSorgu.h"
#include "orders/takip/SiparisTakipIslem.h"
#include "orders/takip/TakipSutunlari.h"

using ui::GridSutun;

// A static inside the function is made on the first call, so other files can add entries during
// program start, whatever order their own statics run in. The constructor reads the list once; a
// later entry reaches only pages built after it.
QList<std::function<void(TtabSiparis&)>>& TtabSiparis::uzantilar() {
    static QList<std::function<void(TtabSiparis&)>> v;
    return v;
}

TtabSiparis::TtabSiparis(MainContext* ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("tabSiparis"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    pgcSiparis = new QTabWidget(this);
    pgcSiparis->setObjectName(QStringLiteral("pgcSiparis"));
    tabOnaylanmamis = siparisSayfasi(false, grdOnaylanmamis, grdOnaylanmamisDetay);
    tabOnaylanmis = siparisSayfasi(true, grdOnaylanmis, grdOnaylanmisDetay);
    tab_SiparisBakiye = bakiyeSayfasi();
    // sayfaDegisti() relies on this order: 0 and 1 are the order lists, 2 the balances. A tab put
    // before or between them would make it load the wrong list.
    pgcSiparis->addTab(tabOnaylanmamis, QStringLiteral("Onaylanmamış Siparişler"));
    pgcSiparis->addTab(tabOnaylanmis, QStringLiteral("Onaylanmış Siparişler"));
    pgcSiparis->addTab(tab_SiparisBakiye, QStringLiteral("Sipariş Bakiyeleri"));
    v->addWidget(pgcSiparis);
    // Sub-pages of other subsystems (the watch list), after the page's own.
    if (ctx)
        for (const AltSayfaTanimi& a : SayfaKayit::ortak().altSayfalar(objectName()))
            if (a.olustur)
                if (QWidget* w = a.olustur(*ctx, pgcSiparis)) pgcSiparis->addTab(w, a.baslik);

    ppSiparis = new QMenu(this);
    ppSiparis->setObjectName(QStringLiteral("ppSiparis"));
    mnSepeteEkle = ppSiparis->addAction(QStringLiteral("Sipariş içeriğini sepete ekle"));
    mnSepeteEkle->setObjectName(QStringLiteral("mnSiparisSepeteEkle"));
    // One menu serves both grids. The action's data records which grid it was opened on, and the
    // click handler reads it back.
    for (ui::Grid* g : {grdOnaylanmamis, grdOnaylanmis}) {
        g->view()->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g->view(), &QWidget::customContextMenuRequested, this, [this, g](const QPoint& p) {
            mnSepeteEkle->setData(g == grdOnaylanmis);
            // The position arrives in viewport coordinates, hence the mapping from the viewport
            // and not from the view.
            ppSiparis->popup(g->view()->viewport()->mapToGlobal(p));
        });
    }
    connect(mnSepeteEkle, &QAction::triggered, this, [this] {
        try {
            mnSepeteEkleClick(mnSepeteEkle->data().toBool());
        } catch (...) {
            HataYakalaGecerli(this);
        }
    });
    // Connected after the tabs are added: adding the first tab already emits currentChanged, which
    // would start a load before the page is shown.
    connect(pgcSiparis, &QTabWidget::currentChanged, this, [this](int i) { sayfaDegisti(i); });
    // Comes last, so that an extension gets the page with its tabs, grids and menus in place.
    for (const auto& u : uzantilar())
        if (u) u(*this);
}

// Builds one order tab, orders above and their lines below, and hands both grids back through the
// reference parameters. The row handler carries only the flag and finds the grids through the
// members, so bas and detay must be the members that belong to onaylanmis.
QWidget* TtabSiparis::siparisSayfasi(bool onaylanmis, ui::Grid*& bas, ui::Grid*& detay) {
    auto* sayfa = new QWidget(this);
    sayfa->setObjectName(onaylanmis ? QStringLiteral("tabOnaylanmis") : QStringLiteral("tabOnaylanmamis"));
    auto* v = new QVBoxLayout(sayfa);
    auto* bol = new QSplitter(Qt::Vertical, sayfa);
    const QString ad = onaylanmis ? QStringLiteral("grdOnaylanmis") : QStringLiteral("grdOnaylanmamis");
    bas = new ui::Grid(ad + QStringLiteral("View"), bol);
    detay = new ui::Grid(ad + QStringLiteral("DetayView"), bol);
    takip::siparisSutunlari(*bas, onaylanmis);
    takip::siparisSatirSutunlari(*detay, onaylanmis);
    bol->addWidget(bas);
    bol->addWidget(detay);
    bol->setStretchFactor(0, 1);
    bol->setStretchFactor(1, 1);
    v->addWidget(bol);
    connect(bas, &ui::Grid::aktifSatirDegisti, this, [this, onaylanmis](int) { detayGoster(onaylanmis); });
    return sayfa;
}

QWidget* TtabSiparis::bakiyeSayfasi() {
    auto* sayfa = new QWidget(this);
    sayfa->setObjectName(QStringLiteral("tab_SiparisBakiye"));
    auto* v = new QVBoxLayout(sayfa);
    auto* ust = new QHBoxLayout;
    const QDate bugun = QDate::currentDate();
    auto tarih = [sayfa](const char* ad, const QDate& d) {
        auto* e = new QDateEdit(d, sayfa);
        e->setObjectName(QLatin1String(ad));
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        return e;
    };
    dtBaslangic = tarih("dtBaslangic", siparistakip::bakiyeIlkTarihi(bugun));
    dtBitis = tarih("dtBitis", siparistakip::bakiyeSonTarihi(bugun));
    ust->addWidget(new QLabel(QStringLiteral("Başlangıç Tarihi"), sayfa));
    ust->addWidget(dtBaslangic);
    ust->addWidget(new QLabel(QStringLiteral("Bitiş Tarihi"), sayfa));
    ust->addWidget(dtBitis);
    btnSiparisGetir = new QPushButton(QStringLiteral("Getir"), sayfa);
    btnSiparisGetir->setObjectName(QStringLiteral("btnSiparisGetir"));
    ust->addWidget(btnSiparisGetir);
    btnSiparisIslem = new QPushButton(QStringLiteral("Sipariş İşlemleri"), sayfa);
    btnSiparisIslem->setObjectName(QStringLiteral("btnSiparisIslem"));
    btnSiparisIslem->setVisible(false);  // representatives: the settings load shows it
    ust->addWidget(btnSiparisIslem);
    ust->addStretch(1);
    v->addLayout(ust);
    grdSiparisBakiye = new ui::Grid(QStringLiteral("grdSiparisBakiyeView"), sayfa);
    takip::bakiyeSutunlari(*grdSiparisBakiye);
    grdSiparisBakiye->setSiralanabilir(true);
    v->addWidget(grdSiparisBakiye, 1);

    ppSiparisBakiye = new QMenu(this);
    ppSiparisBakiye->setObjectName(QStringLiteral("ppSiparisBakiye"));
    mnSiparisBakiyeExcel = ppSiparisBakiye->addAction(QStringLiteral("Excel'e Aktar"));
    mnSiparisBakiyeExcel->setObjectName(QStringLiteral("mnSiparisBakiyeExcel"));
    mmBakiyeTakipListesineEkle = ppSiparisBakiye->addAction(QStringLiteral("Takip Listesine Ekle"));
    mmBakiyeTakipListesineEkle->setObjectName(QStringLiteral("mmBakiyeTakipListesineEkle"));
    mmBakiyeSepeteEkle = ppSiparisBakiye->addAction(QStringLiteral("Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)"));
    mmBakiyeSepeteEkle->setObjectName(QStringLiteral("mmBakiyeSepeteEkle"));
    grdSiparisBakiye->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdSiparisBakiye->view(), &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        ppSiparisBakiye->popup(grdSiparisBakiye->view()->viewport()->mapToGlobal(p));
    });
    // Wraps an action so that no exception leaves the slot for Qt's event loop. The action is
    // copied into the returned function, which lives on in the connection after this method has
    // ended.
    auto guvenli = [this](std::function<void()> is) {
        return [this, is] {
            try {
                is();
            } catch (...) {
                HataYakalaGecerli(this);
            }
        };
    };
    connect(mnSiparisBakiyeExcel, &QAction::triggered, this, guvenli([this] { mnSiparisBakiyeExcelClick(); }));
    connect(mmBakiyeTakipListesineEkle, &QAction::triggered, this, guvenli([this] {
        if (ctx_ && bakiyeVar())
            ctx_->takipListesineEkle(bakiyeStokKodu(), grdSiparisBakiye->deger(QStringLiteral("STOK_ADI")).toString());
    }));
    connect(btnSiparisGetir, &QPushButton::clicked, this, guvenli([this] { btnSiparisGetirClick(); }));
    connect(grdSiparisBakiye, &ui::Grid::ciftTiklandi, this, [this, guvenli](int satir, int sutun) {
        guvenli([this, satir, sutun] { grdSiparisBakiyeViewCellDblClick(satir, sutun); })();
    });
    return sayfa;
}

// A spontaneous event comes from the window system, such as a restored window, and causes no
// reload. Otherwise the load waits for the event loop, so it does not hold up the show event; by
// then the page may be hidden again, hence the second check. If the page is destroyed first, the
// timer call is dropped.
void TtabSiparis::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous()) return;
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) sayfaDegisti(pgcSiparis->currentIndex());
    });
}

// Without a session nothing is loaded. Indexes from 3 on belong to added sub-pages and match no
// branch, nor does -1 for no tab.
void TtabSiparis::sayfaDegisti(int i) {
    if (!OturumAcik) return;
    try {
        if (i == 0)
            onaylanmamisGoster();
        else if (i == 1)
            onaylanmisGoster();
        else if (i == 2)
            btnSiparisGetirClick();
    } catch (...) {
        HataYakalaGecerli(this);
    }
}

void TtabSiparis::onaylanmamisGoster() { listeYukle(false); }
void TtabSiparis::onaylanmisGoster() { listeYukle(true); }

void TtabSiparis::listeYukle(bool onaylanmis) {
    const QString onay = onaylanmis ? QStringLiteral("E") : QStringLiteral("H");
    db::Connection& c = DataListeModul().dbSirket;
    ui::Grid* bas = onaylanmis ? grdOnaylanmis : grdOnaylanmamis;
    db::DataSet& detay = onaylanmis ? onaylanmisDetay_ : onaylanmamisDetay_;
    bas->setVeri(siparistakip::siparisler(c, ProgramUser().CariKodu, onay));
    // The lines of all listed orders come in one query, and only when there are orders; an empty
    // list clears the lines kept from before.
    detay = bas->kayitSayisi() > 0 ? siparistakip::siparisSatirlari(c, ProgramUser().CariKodu, onay) : db::DataSet();
    if (bas->kayitSayisi() > 0) bas->setAktifVeriSatiri(0);
    // Called outright, so that the lower grid is right even when no row change is signalled.
    detayGoster(onaylanmis);
}

void TtabSiparis::detayGoster(bool onaylanmis) {
    ui::Grid* bas = onaylanmis ? grdOnaylanmis : grdOnaylanmamis;
    ui::Grid* det = onaylanmis ? grdOnaylanmisDetay : grdOnaylanmamisDetay;
    const db::DataSet& tum = onaylanmis ? onaylanmisDetay_ : onaylanmamisDetay_;
    // No active row gives an invalid number, for which siparisinSatirlari() returns no rows, so
    // the lower grid is emptied and does not keep old lines.
    const QVariant no = bas->aktifVeriSatiri() >= 0 ? bas->deger(QStringLiteral("siparis_no")) : QVariant();
    det->setVeri(siparistakip::siparisinSatirlari(tum, no));
}

void TtabSiparis::mnSepeteEkleClick(bool onaylanmis) {
    if (!OnaySor(QStringLiteral("Siparişin içeriğini sepete tekrar eklensin mi?"))) return;
    ui::Grid* bas = onaylanmis ? grdOnaylanmis : grdOnaylanmamis;
    if (bas->kayitSayisi() == 0 || bas->aktifVeriSatiri() < 0) return;
    siparistakip::siparisiSepeteEkle(DataListeModul().dbSirket, bas->deger(QStringLiteral("siparis_no")).toInt(),
                                     siparistakip::gecerliKullanici());
    // Reached only when the procedure ran without an exception.
    MesajGoster(QStringLiteral("Siparişin tüm kalemleri sepete eklendi"), 0);
}

bool TtabSiparis::btnSiparisGetirClick() {
    // Equal dates pass as a range of one day. A start after the end is refused and the grid keeps
    // what it had; entering the balance tab goes through this check too.
    if (dtBaslangic->date() > dtBitis->date()) {
        MesajGoster(QString::fromUtf8(siparistakip::kTarihHatasi), 1);
        dtBaslangic->setFocus();
        return false;
    }
    grdSiparisBakiye->setVeri(siparistakip::siparisBakiyeleri(DataListeModul().dbSirket, ProgramUser().CariKodu,
                                                              dtBaslangic->date(), dtBitis->date()));
    // A refused range and an empty result both give false, so the caller cannot tell them apart by
    // the return value.
    return bakiyeVar();
}

bool TtabSiparis::bakiyeVar() const { return grdSiparisBakiye->kayitSayisi() > 0; }

// Empty when no row is active.
QString TtabSiparis::bakiyeStokKodu() const {
    return grdSiparisBakiye->aktifVeriSatiri() < 0 ? QString() : grdSiparisBakiye->deger(QStringLiteral("STOK_KODU")).toString();
}

// Only the equivalents flag reacts. dataRow is used as an index into veri(), so it must be a data
// row and not a screen position, which can differ once the grid is sorted.
void TtabSiparis::grdSiparisBakiyeViewCellDblClick(int dataRow, int column) {
    if (dataRow < 0 || column < 0) return;
    if (grdSiparisBakiye->sutun(column).ad != QLatin1String("grdv_sb_muadil")) return;
    const db::DataSet& d = grdSiparisBakiye->veri();
    // A flag of 0 or less means there is nothing to open; without a provider for the window the
    // double click is ignored.
    if (d.value(dataRow, QStringLiteral("muadil")).toInt() <= 0 || !mainContext() || !mainContext()->saglayicilar().muadilGoster) return;
    // The equivalents window knows the basket's column names.
    QStringList gorunur;
    const auto gor = [this](const char* s) { return grdSiparisBakiye->sutunGorunur(grdSiparisBakiye->sutunIndeksi(QLatin1String(s))); };
    // Only columns visible here are passed on: with the status shown and the balance hidden, the
    // list holds just grdv_Spt_stokdurum.
    if (gor("grdv_sb_stokdurum")) gorunur << QStringLiteral("grdv_Spt_stokdurum");
    if (gor("grdv_sb_bakiye")) gorunur << QStringLiteral("Grdv_Spt_Bakiye");
    mainContext()->muadilGoster(d.value(dataRow, QStringLiteral("muadil_kod")).toString(), gorunur);
}

void TtabSiparis::mnSiparisBakiyeExcelClick() { ui::SaveToExcel(*grdSiparisBakiye, this); }
