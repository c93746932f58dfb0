/*
 * Hosts the sub-pages of the sales-support area in one tab widget and looks after their start-up.
 * The constructor adds the built-in pages, publishes a callback on the main context that jumps to
 * the order monitor, then lets the registered extensions add to the finished page. Showing the
 * page for the first time queues one reload of the monitor.
 */
#include "orders/satisdestek/TtabSatisDestek.h"

#include <QPointer>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/MainContext.h"
#include "core/login/OnlineMusteri.h"
#include "core/login/Oturum.h"
#include "orders/satisdestek/SatisDestekUzantilari.h"
#include "orders/satisdestek/TtabSiparisOnay.h"

TtabSatisDestek::TtabSatisDestek(MainContext* ctx, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabSatisDestek"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    pgcSatisDestek = new QTabWidget(this);
    pgcSatisDestek->setObjectName(QStringLiteral("pgcSatisDestek"));
    v->addWidget(pgcSatisDestek);
    tabSiparisOnay = new TtabSiparisOnay(ctx, pgcSatisDestek);
    altSayfaEkle(tabSiparisOnay, QStringLiteral("Sipariş Onay"));
    // The connected customers belong to this area too.
    altSayfaEkle(new TOnlineMusteriSayfasi(pgcSatisDestek), QStringLiteral("Online Müşteri"));
    // The context keeps this callback, so a QPointer guards it against a deleted page; a refused
    // page change leaves the current sub-tab alone.
    if (ctx)
        ctx->saglayicilar().siparisOnayGoster = [self = QPointer<TtabSatisDestek>(this), ctx] {
            if (!self || !ctx->sayfaGoster(self->objectName())) return;
            self->pgcSatisDestek->setCurrentWidget(self->tabSiparisOnay);
        };
    if (ctx)
        for (const satisdestek::Uzanti& u : satisdestek::uzantilar())
            if (u) u(*this, *ctx);
}

void TtabSatisDestek::altSayfaEkle(QWidget* sayfa, const QString& baslik) {
    if (!sayfa) return;
    pgcSatisDestek->addTab(sayfa, baslik);
}

bool TtabSatisDestek::altSayfaGoster(const QString& ad) {
    for (int i = 0; i < pgcSatisDestek->count(); ++i)
        if (pgcSatisDestek->widget(i)->objectName() == ad) {
            pgcSatisDestek->setCurrentIndex(i);
            return true;
        }
    return false;
}

void TtabSatisDestek::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Spontaneous shows come from the window system, such as a restore from minimised, and must
    // not use up the first-time flag.
    if (e->spontaneous() || !ilkGosterim_) return;
    ilkGosterim_ = false;
    // The monitor is filled the first time the page is opened; the timer keeps it current.
    QTimer::singleShot(0, this, [this] {
        // Runs from the event loop after the show, when the user may already have left the page or
        // logged out.
        if (OturumAcik && isVisible()) tabSiparisOnay->yenile();
    });
}
