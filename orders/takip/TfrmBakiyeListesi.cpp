/*
 * Shows order balances in a dialog, either those of one product or those of one customer. The kind
 * given to the constructor fixes the titles and columns, and yukle() uses the same kind to pick
 * the query, so columns and data stay in step. The two free functions at the end do the whole
 * sequence: build the dialog, load it, then run it.
 */
#include "orders/takip/TfrmBakiyeListesi.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/Grid.h"
#include "orders/takip/SiparisTakipIslem.h"
#include "orders/takip/TakipSutunlari.h"

TfrmBakiyeListesi::TfrmBakiyeListesi(Tur tur, QWidget* parent) : QDialog(parent), tur_(tur) {
    const bool stok = tur == StokBazinda;
    setObjectName(stok ? QStringLiteral("frmMusteriSiparisBakiye") : QStringLiteral("frmCariSiparisBakiye"));
    setWindowTitle(stok ? QStringLiteral("Müşteri Sipariş Bakiyeleri") : QStringLiteral("Müşteri bazında sipariş bakiyeleri"));
    auto* v = new QVBoxLayout(this);
    grdBakiye = new ui::Grid(stok ? QStringLiteral("grdStokBakiyeView") : QStringLiteral("grdCariBakiyeView"), this);
    if (stok)
        takip::stokBakiyeSutunlari(*grdBakiye);
    else
        takip::cariBakiyeSutunlari(*grdBakiye);
    grdBakiye->setSiralanabilir(true);
    v->addWidget(grdBakiye, 1);
    // Wide enough for every column.
    int genislik = 0;
    // For the customer kind, with the widths as set, 80 + 120 + 260 + 90 + 100 + 90 = 740, so the
    // dialog opens 800 wide.
    for (int i = 0; i < grdBakiye->sutunSayisi(); ++i) genislik += grdBakiye->sutunGenisligi(i);
    resize(genislik + 60, 460);
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    h->addWidget(btnTamam);
    v->addLayout(h);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
}

// kod is a product code or a customer code, depending on tur_. The customer query needs a date
// range, so a wide fixed one is passed.
void TfrmBakiyeListesi::yukle(const QString& kod) {
    db::Connection& c = DataListeModul().dbSirket;
    if (tur_ == StokBazinda)
        grdBakiye->setVeri(siparistakip::stokSiparisBakiyeleri(c, kod));
    else
        grdBakiye->setVeri(siparistakip::siparisBakiyeleri(c, kod, QDate(1900, 1, 1), QDate(2050, 12, 31)));
}

namespace {
// May be null; a QDialog then simply has no parent.
QWidget* anaPencere() { return mainContext() ? mainContext()->anaPencere() : nullptr; }
}  // namespace

void stokSiparisBakiyeleriniGoster(const QString& stokKodu) {
    if (stokKodu.isEmpty()) return;
    TfrmBakiyeListesi frm(TfrmBakiyeListesi::StokBazinda, anaPencere());
    frm.yukle(stokKodu);
    dialoglar().calistir(&frm);
}

void cariSiparisBakiyeleriniGoster() {
    TfrmBakiyeListesi frm(TfrmBakiyeListesi::CariBazinda, anaPencere());
    frm.yukle(ProgramUser().CariKodu);
    dialoglar().calistir(&frm);
}
