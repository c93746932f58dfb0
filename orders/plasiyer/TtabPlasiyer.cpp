/*
 * Builds the representative's page: a tab widget with a grid of order balances and a grid of
 * waiting dispatch notes, followed by the sub-pages found in the page registry. The grids get
 * their columns at construction and their rows only when a refresh button is pressed. Each refresh
 * queries the company database with the user's representative code. A double click on a dispatch
 * note passes its key fields to the main context, which shows the details.
 */
#include "orders/plasiyer/TtabPlasiyer.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/errors/HataYakala.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/main/SayfaKayit.h"
#include "core/ui/Excel.h"
#include "core/ui/Grid.h"
#include "core/util/SayiBicimi.h"
#include "orders/takip/SiparisTakipIslem.h"
#include "orders/takip/TakipSutunlari.h"

namespace {

// Wraps a handler for use as a slot: Qt does not support exceptions leaving a slot, so they all
// end here. HataYakalaGecerli runs inside the catch block, while the exception is still the
// current one. f is copied into the result, but o is a bare pointer and must outlive the
// connection.
template <typename F>
auto guvenli(QObject* o, F f) {
    return [o, f] {
        try {
            f();
        } catch (...) {
            HataYakalaGecerli(o);
        }
    };
}

QPushButton* yenileDugmesi(QWidget* parent, const char* ad) {
    auto* b = new QPushButton(QStringLiteral("Yenile"), parent);
    b->setObjectName(QLatin1String(ad));
    return b;
}

}  // namespace

TtabPlasiyer::TtabPlasiyer(MainContext* ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    // Must be set before the registry lookup below, which uses objectName() as its key.
    setObjectName(QStringLiteral("tabPlasiyer"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    pgcPlasiyer = new QTabWidget(this);
    pgcPlasiyer->setObjectName(QStringLiteral("pgcPlasiyer"));
    v->addWidget(pgcPlasiyer);
    tabMusteriSiparisBakiye = bakiyeSayfasi();
    tabBekleyenIrsaliye = irsaliyeSayfasi();
    altSayfaEkle(tabMusteriSiparisBakiye, QStringLiteral("Müşteri Sipariş Bakiyeleri"));
    altSayfaEkle(tabBekleyenIrsaliye, QStringLiteral("Bekleyen İrsaliyeler"));
    // Creators take the context by reference, so without one no registered page is built. An entry
    // without a creator, or whose creator returns null, adds no tab.
    if (ctx)
        for (const AltSayfaTanimi& a : SayfaKayit::ortak().altSayfalar(objectName()))
            if (a.olustur)
                if (QWidget* w = a.olustur(*ctx, pgcPlasiyer)) altSayfaEkle(w, a.baslik);
}

// addTab() makes the tab widget the parent of the page, which is then deleted along with it.
void TtabPlasiyer::altSayfaEkle(QWidget* sayfa, const QString& baslik) { pgcPlasiyer->addTab(sayfa, baslik); }

QWidget* TtabPlasiyer::bakiyeSayfasi() {
    auto* s = new QWidget(this);
    s->setObjectName(QStringLiteral("tabMusteriSiparisBakiye"));
    auto* v = new QVBoxLayout(s);
    auto* h = new QHBoxLayout;
    btnBakiyeYenile = yenileDugmesi(s, "btnPlsBakiyeYenile");
    h->addWidget(btnBakiyeYenile);
    h->addStretch(1);
    v->addLayout(h);
    grdPlsSiparisBakiye = new ui::Grid(QStringLiteral("grdPlsSiparisBakiyeView"), s);
    takip::plasiyerBakiyeSutunlari(*grdPlsSiparisBakiye);
    grdPlsSiparisBakiye->setSiralanabilir(true);
    v->addWidget(grdPlsSiparisBakiye, 1);
    ppPlsSiparisBakiye = new QMenu(this);
    ppPlsSiparisBakiye->setObjectName(QStringLiteral("ppPlsSiparisBakiye"));
    mnPlsBakiyeExcel = ppPlsSiparisBakiye->addAction(QStringLiteral("Excel'e Aktar"));
    mnPlsBakiyeExcel->setObjectName(QStringLiteral("mnPlsBakiyeExcel"));
    // With this policy the view emits customContextMenuRequested instead of handling the menu
    // itself.
    grdPlsSiparisBakiye->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdPlsSiparisBakiye->view(), &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // For a scroll area such as a table view, the signal's position is in viewport
        // coordinates; mapping it from the view would shift the menu by the size of the headers.
        ppPlsSiparisBakiye->popup(grdPlsSiparisBakiye->view()->viewport()->mapToGlobal(p));
    });
    connect(mnPlsBakiyeExcel, &QAction::triggered, this, guvenli(this, [this] { ui::SaveToExcel(*grdPlsSiparisBakiye, this); }));
    // The wrapper takes no arguments, so Qt drops the checked flag that clicked() carries.
    connect(btnBakiyeYenile, &QPushButton::clicked, this, guvenli(this, [this] { btnBakiyeYenileClick(); }));
    return s;
}

QWidget* TtabPlasiyer::irsaliyeSayfasi() {
    auto* s = new QWidget(this);
    s->setObjectName(QStringLiteral("tabBekleyenIrsaliye"));
    auto* v = new QVBoxLayout(s);
    auto* h = new QHBoxLayout;
    btnIrsaliyeYenile = yenileDugmesi(s, "btnIrsaliyeYenile");
    h->addWidget(btnIrsaliyeYenile);
    h->addStretch(1);
    v->addLayout(h);
    grdIrsaliye = new ui::Grid(QStringLiteral("grdIrsaliyeView"), s);
    takip::irsaliyeSutunlari(*grdIrsaliye);
    v->addWidget(grdIrsaliye, 1);
    connect(btnIrsaliyeYenile, &QPushButton::clicked, this, guvenli(this, [this] { btnIrsaliyeYenileClick(); }));
    // The wrapper cannot receive the row, so the outer lambda captures satir, builds the wrapper
    // and calls it at once.
    connect(grdIrsaliye, &ui::Grid::ciftTiklandi, this,
            [this](int satir, int) { guvenli(this, [this, satir] { grdIrsaliyeViewDblClick(satir); })(); });
    return s;
}

void TtabPlasiyer::btnBakiyeYenileClick() {
    // Without a login there is no user to select by; the grid keeps what it shows.
    if (!OturumAcik) return;
    grdPlsSiparisBakiye->setVeri(siparistakip::plasiyerSiparisBakiyeleri(
        DataListeModul().dbSirket, ProgramUser().CariPlasiyerKodu));
}

void TtabPlasiyer::btnIrsaliyeYenileClick() {
    if (!OturumAcik) return;
    grdIrsaliye->setVeri(siparistakip::bekleyenIrsaliyeler(DataListeModul().dbSirket, ProgramUser().CariPlasiyerKodu));
}

void TtabPlasiyer::grdIrsaliyeViewDblClick(int dataRow) {
    // A negative row or a page built without a context is ignored; any other dataRow must be a
    // valid index into veri().
    if (dataRow < 0 || !ctx_) return;
    const db::DataSet& d = grdIrsaliye->veri();
    ctx_->belgeDetayiGoster(d.value(dataRow, QStringLiteral("FATIRS_NO")).toString(),
                            d.value(dataRow, QStringLiteral("CARI_KODU")).toString(),
                            tariheCevir(d.value(dataRow, QStringLiteral("TARIH"))),
                            d.value(dataRow, QStringLiteral("CARI_ISIM")).toString());
}
