/*
 * Shows the bank accounts in a grid and fetches them anew at each showing: showEvent queues the
 * load, and tabBankaHesaplariShow runs the procedure and hands its rows to the grid.
 */
#include "finance/BankaHesaplari.h"

#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/db/Query.h"
#include "core/ui/Grid.h"
#include "core/ui/GridYardimci.h"
#include "core/ui/Isleyici.h"

void bankaSutunlari(ui::Grid& g) {
    ui::SutunEkle(g, QStringLiteral("Banka Adı"), QStringLiteral("banka_adi"), 160);
    ui::SutunEkle(g, QStringLiteral("Şubesi"), QStringLiteral("subesi"), 140);
    ui::SutunEkle(g, QStringLiteral("Hesap No"), QStringLiteral("hesap_no"), 120);
    ui::SutunEkle(g, QStringLiteral("IBAN No"), QStringLiteral("iban_no"), 240);
    ui::SutunEkle(g, QStringLiteral("Açıklama"), QStringLiteral("aciklama"), 200);
}

TBankaHesaplari::TBankaHesaplari(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnlBankaHesaplari"));
    grdBanka = new ui::Grid(QStringLiteral("view_banka_hesap_numaralari"), this);
    bankaSutunlari(*grdBanka);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(grdBanka);
}

void TBankaHesaplari::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Spontaneous events come from the window system, as when a minimised window is restored; they
    // cause no reload.
    if (e->spontaneous()) return;
    // The load waits for the event loop, by which time the page may be hidden again, hence the
    // isVisible test. With this as context, the call is dropped if the page is destroyed.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) guvenliCalistir(this, [this] { tabBankaHesaplariShow(); });
    });
}

void TBankaHesaplari::tabBankaHesaplariShow() {
    db::Query q(DataListeModul().dbSirket, QStringLiteral("EXEC ap_BankaBilgileri"));
    q.open();
    grdBanka->setVeri(q.takeDataSet());
}
