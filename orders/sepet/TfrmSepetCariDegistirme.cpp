/*
 * Shows the current customer read-only above an editable target code, then moves the basket lines
 * once the target has been accepted. Typing, picking through "..." and pressing "Değiştir" all go
 * through edtYeniCariKodExit, which fills the new name box or leaves it empty. The database is
 * changed only in btnDegistirClick, after the role check, the lookup and a confirmation. FormShow
 * has to run before the dialog is shown: the constructor leaves the current customer's boxes
 * empty, and the move takes its source code from there.
 */
#include "orders/sepet/TfrmSepetCariDegistirme.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/login/CariKisit.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/Rehber.h"
#include "orders/sepet/SepetIslem.h"

namespace {
// A read-only box also refuses focus, so Tab and clicks pass it by and only fields that can be
// edited take the cursor.
QLineEdit* kutu(QWidget* parent, const char* ad, bool saltOkunur) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(ad));
    e->setReadOnly(saltOkunur);
    if (saltOkunur) e->setFocusPolicy(Qt::NoFocus);
    return e;
}
}  // namespace

TfrmSepetCariDegistirme::TfrmSepetCariDegistirme(bool tumSepet, QWidget* parent)
    : QDialog(parent), tumSepet_(tumSepet) {
    setObjectName(QStringLiteral("frmSepetCariDegistirme"));
    setWindowTitle(QStringLiteral("Sepette seçili ürünleri Farklı Cariye Aktarma"));
    auto* v = new QVBoxLayout(this);

    grpSepetCari = new QGroupBox(QStringLiteral("Sepet Cari Bilgileri"), this);
    grpSepetCari->setObjectName(QStringLiteral("grpSepetCari"));
    auto* f1 = new QFormLayout(grpSepetCari);
    edtCariKod = kutu(grpSepetCari, "edtCariKod", true);
    edtCariIsim = kutu(grpSepetCari, "edtCariIsim", true);
    f1->addRow(QStringLiteral("Cari Kodu"), edtCariKod);
    f1->addRow(QStringLiteral("Cari İsmi"), edtCariIsim);
    v->addWidget(grpSepetCari);

    grpYeniCari = new QGroupBox(QStringLiteral("Değiştirilecek Cari Bilgiler"), this);
    grpYeniCari->setObjectName(QStringLiteral("grpYeniCari"));
    auto* f2 = new QFormLayout(grpYeniCari);
    auto* satir = new QHBoxLayout;
    edtYeniCariKod = kutu(grpYeniCari, "edtYeniCariKod", false);
    btnCariSec = new QPushButton(QStringLiteral("..."), grpYeniCari);
    btnCariSec->setObjectName(QStringLiteral("btnCariSec"));
    // Dialog buttons are auto-default unless told otherwise. With this off here and on "İptal",
    // Enter in the code field presses "Değiştir" and not one of these two.
    btnCariSec->setAutoDefault(false);
    satir->addWidget(edtYeniCariKod);
    satir->addWidget(btnCariSec);
    edtYeniCariIsim = kutu(grpYeniCari, "edtYeniCariIsim", true);
    f2->addRow(QStringLiteral("Cari Kodu"), satir);
    f2->addRow(QStringLiteral("Cari İsmi"), edtYeniCariIsim);
    v->addWidget(grpYeniCari);

    auto* d = new QHBoxLayout;
    d->addStretch();
    btnDegistir = new QPushButton(QStringLiteral("Değiştir"), this);
    btnDegistir->setObjectName(QStringLiteral("btnDegistir"));
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    btnIptal->setAutoDefault(false);
    d->addWidget(btnDegistir);
    d->addWidget(btnIptal);
    v->addLayout(d);

    edtYeniCariKod->installEventFilter(this);
    connect(btnCariSec, &QPushButton::clicked, this, [this] { btnCariSecClick(); });
    connect(btnDegistir, &QPushButton::clicked, this, [this] { btnDegistirClick(); });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

// Copies the session's customer into the boxes. btnDegistirClick later compares with and moves
// from this text, not from ProgramUser(), so the source stays the customer the user was shown.
void TfrmSepetCariDegistirme::FormShow() {
    const TProgramUser& u = ProgramUser();
    edtCariKod->setText(u.CariKodu);
    edtCariIsim->setText(u.Cariisim);
    edtCariIsim->setCursorPosition(0);  // a long name shows its beginning
    edtYeniCariKod->setFocus();
}

bool TfrmSepetCariDegistirme::eventFilter(QObject* o, QEvent* e) {
    if (o == edtYeniCariKod && e->type() == QEvent::FocusOut) {
        // The name follows the code however the field is left (Tab goes to
        // "..." first); only leaving towards "İptal" or "..." lets an unknown
        // code go without pulling the focus back.
        QWidget* hedef = focusWidget();
        // The lookup stands first in the condition so that it also runs when focus goes to the two
        // excepted buttons; behind the hedef tests it would be skipped and an old name could stay.
        // The refocus waits for the next event loop turn because the current focus change is still
        // under way.
        if (!edtYeniCariKodExit() && hedef != btnIptal && hedef != btnCariSec)
            QTimer::singleShot(0, edtYeniCariKod, [this] { edtYeniCariKod->setFocus(); });
    }
    return QDialog::eventFilter(o, e);
}

namespace {
// Moving a basket is a representative's work; a customer user sees no other customer.
const QString kYalnizPlasiyer = QStringLiteral("Sepeti başka bir cariye yalnızca plasiyer aktarabilir.");
}  // namespace

void TfrmSepetCariDegistirme::btnCariSecClick() {
    if (!ProgramUser().plasiyer() || !ui::rehberAciciVar()) return;
    const QStringList& kisit = ProgramUser().PlasiyerCariKisit;
    // A non-empty result means a line of the representative's customer filter was rejected. The
    // list is then not opened at all, instead of being opened with a filter that does not hold.
    if (!GecersizKisitSatiri(kisit).isEmpty()) {
        MesajGoster(KisitHataMesaji(), 2);
        return;
    }
    const QString kod = ui::RehberAc(rbCari, false, &kisit);
    if (kod.isEmpty()) return;
    edtYeniCariKod->setText(kod);
    // Setting the text moves no focus, so the event filter does not fire; the check is called
    // directly to fill in the name.
    edtYeniCariKodExit();
}

// Clears the name before any return, so the box cannot show the name of an earlier code: after a
// known code is replaced by an unknown one it is blank. An empty name from the lookup counts as
// not found, and a user who is not a representative gets false without a query.
bool TfrmSepetCariDegistirme::edtYeniCariKodExit() {
    const QString kod = edtYeniCariKod->text().trimmed();
    edtYeniCariIsim->clear();
    if (kod.isEmpty() || !ProgramUser().plasiyer()) return false;
    const QString isim = sepet::hedefCariIsmi(DataListeModul().dbSirket, kod, ProgramUser().CariPlasiyerKodu);
    if (isim.isEmpty()) return false;
    edtYeniCariIsim->setText(isim);
    edtYeniCariIsim->setCursorPosition(0);
    return true;
}

// Tests the cheap conditions first, then the database, then asks. The lookup is repeated here
// because Enter can press this button while the code field still has focus, so no focus-out has
// checked the text yet.
void TfrmSepetCariDegistirme::btnDegistirClick() {
    if (!ProgramUser().plasiyer()) {
        MesajGoster(kYalnizPlasiyer, 1);
        return;
    }
    const QString yeni = edtYeniCariKod->text().trimmed();
    if (yeni.isEmpty() || yeni == edtCariKod->text()) {
        MesajGoster(QStringLiteral("Yeni cari Kod girmelisiniz."), 1);
        return;
    }
    // A code that is unknown or served by another representative is not a target.
    if (!edtYeniCariKodExit()) {
        MesajGoster(QStringLiteral("Yeni cari Kod girmelisiniz."), 1);
        edtYeniCariKod->setFocus();
        return;
    }
    if (!OnaySor(QStringLiteral("Seçili ürünleri seçilen Cariye aktarılacak eminmisiniz !!..."))) return;
    // Moves to the same trimmed code that was just looked up. If this call throws, accept() is not
    // reached and the dialog does not report success.
    sepet::cariyeTasi(DataListeModul().dbSirket, edtCariKod->text(), yeni, ProgramUser().KullaniciKodu, tumSepet_);
    accept();
}
