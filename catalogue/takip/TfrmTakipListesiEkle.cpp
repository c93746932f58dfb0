/*
 * Asks for a quantity and adds one product to the watch list of the current customer.
 * takipListesineEkle fills fStokKodu and fStokAdi before it runs the dialog, because FormShow
 * copies them into the read-only boxes when the window appears. The result of takiplistesi::ekle
 * then decides whether the dialog closes and how. Only an accepted dialog makes the sub-pages load
 * again.
 */
#include "catalogue/takip/TfrmTakipListesiEkle.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include "catalogue/takip/TakipListesiIslem.h"
#include "catalogue/takip/TakipListesiSayfalari.h"
#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/Isleyici.h"

TfrmTakipListesiEkle::TfrmTakipListesiEkle(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTakipListesiEkle"));
    setWindowTitle(QStringLiteral("Takip Listesine Ekle"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    edtStokKodu = new QLineEdit(this);
    edtStokKodu->setObjectName(QStringLiteral("edtStokKodu"));
    edtStokKodu->setReadOnly(true);
    edtStokAdi = new QLineEdit(this);
    edtStokAdi->setObjectName(QStringLiteral("edtStokAdi"));
    edtStokAdi->setReadOnly(true);
    edtStokAdi->setMinimumWidth(320);
    f->addRow(QStringLiteral("Stok Kodu"), edtStokKodu);
    f->addRow(QStringLiteral("Ürün Adı"), edtStokAdi);
    v->addLayout(f);
    auto* grp = new QGroupBox(QStringLiteral("Sipariş Miktarı"), this);
    grp->setObjectName(QStringLiteral("grpSiparisMiktari"));
    auto* gf = new QFormLayout(grp);
    numMiktar = new QSpinBox(grp);
    numMiktar->setObjectName(QStringLiteral("numMiktar"));
    // The Turkish locale groups thousands with a dot, so 12500 is shown as 12.500.
    numMiktar->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    numMiktar->setGroupSeparatorShown(true);
    // 0 can be entered; the MiktarYok branch of btnTakibeEkleClick deals with a quantity that ekle
    // does not take.
    numMiktar->setRange(0, 999999);
    numMiktar->setValue(1);
    numMiktar->setAlignment(Qt::AlignRight);
    gf->addRow(QStringLiteral("Miktar"), numMiktar);
    v->addWidget(grp);
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    btnTakibeEkle = new QPushButton(QStringLiteral("Takibe Ekle"), this);
    btnTakibeEkle->setObjectName(QStringLiteral("btnTakibeEkle"));
    btnTakibeEkle->setDefault(true);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    h->addWidget(btnTakibeEkle);
    h->addWidget(btnIptal);
    v->addLayout(h);
    guvenliBagla(btnTakibeEkle, &QPushButton::clicked, this, [this] { btnTakibeEkleClick(); });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);  // Escape rejects too
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored. They are passed over so that focus and selection stay as the user left them.
void TfrmTakipListesiEkle::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormShow();
}

void TfrmTakipListesiEkle::FormShow() {
    edtStokKodu->setText(fStokKodu);
    edtStokAdi->setText(fStokAdi);
    numMiktar->setFocus();
    // With the number selected, the first digit typed replaces the preset 1 instead of being added
    // to it.
    numMiktar->selectAll();
}

void TfrmTakipListesiEkle::btnTakibeEkleClick() {
    // Takes over text that is still being edited, so that value() below matches what the box
    // shows.
    numMiktar->interpretText();
    switch (takiplistesi::ekle(DataListeModul().dbSirket, ProgramUser().CariKodu, edtStokKodu->text(),
                               numMiktar->value())) {
    // Nothing was added, so the dialog ends as rejected and takipListesineEkle skips the reload.
    case takiplistesi::EkleSonuc::ZatenVar:
        MesajGoster(QStringLiteral("Daha önce Takip listesine eklemişsiniz."), 1);
        reject();
        return;
    // The dialog stays open with the quantity selected, ready to be typed again.
    case takiplistesi::EkleSonuc::MiktarYok:
        numMiktar->setFocus();
        numMiktar->selectAll();
        return;
    case takiplistesi::EkleSonuc::Eklendi:
        accept();
        return;
    }
}

void takipListesineEkle(const QString& stokKodu, const QString& stokAdi) {
    if (stokKodu.isEmpty()) return;
    MainContext* ctx = mainContext();
    TfrmTakipListesiEkle frm(ctx ? ctx->anaPencere() : nullptr);
    frm.fStokKodu = stokKodu;
    frm.fStokAdi = stokAdi;
    if (dialoglar().calistir(&frm) == QDialog::Accepted) takipListesiDegisti();
}
