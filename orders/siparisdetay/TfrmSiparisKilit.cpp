/*
 * Locks or unlocks one order with a password in a single dialog. The constructor reads the current
 * state once, and kilitli_ then decides both the title and what btnTamamClick() does.
 * siparisKilitDialogu() wraps construction, execution and result for callers.
 */
#include "orders/siparisdetay/TfrmSiparisKilit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/db/Connection.h"
#include "core/errors/HataYakala.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "orders/siparisdetay/SiparisIslem.h"

TfrmSiparisKilit::TfrmSiparisKilit(db::Connection& baglanti, int siparisNo, QWidget* parent)
    : QDialog(parent), baglanti_(baglanti), siparisNo_(siparisNo) {
    setObjectName(QStringLiteral("frmSiparisKilit"));
    const db::DataSet d = baglanti.select(
        QStringLiteral("select kilitli,kilit_aciklama from tb_siparis where siparis_no=:siparis_no"),
        {{QStringLiteral("siparis_no"), siparisNo}});
    // "H" stands for an open order. If no row is found, the order counts as not locked and the
    // dialog offers locking.
    kilitli_ = !d.isEmpty() && d.value(0, QStringLiteral("kilitli")).toString() != QLatin1String("H");
    setWindowTitle(kilitli_ ? QStringLiteral("Sipariş Kilit Aç") : QStringLiteral("Sipariş Kilitle"));

    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    edtSiparisNo = new QLineEdit(QString::number(siparisNo), this);
    edtSiparisNo->setObjectName(QStringLiteral("edtSiparisNo"));
    edtSiparisNo->setReadOnly(true);
    edtSiparisNo->setFocusPolicy(Qt::NoFocus);
    edtSifre = new QLineEdit(this);
    edtSifre->setObjectName(QStringLiteral("edtSifre"));
    edtSifre->setEchoMode(QLineEdit::Password);
    edtKilitSebebi = new QLineEdit(this);
    edtKilitSebebi->setObjectName(QStringLiteral("edtKilitSebebi"));
    // The limit is set before the stored reason is filled in, so a longer text is cut to 200
    // characters in the box.
    edtKilitSebebi->setMaxLength(200);
    if (!d.isEmpty()) edtKilitSebebi->setText(d.value(0, QStringLiteral("kilit_aciklama")).toString());
    f->addRow(QStringLiteral("Sipariş No"), edtSiparisNo);
    f->addRow(QStringLiteral("Şifre"), edtSifre);
    f->addRow(QStringLiteral("Kilit Sebebi"), edtKilitSebebi);
    v->addLayout(f);
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    h->addWidget(btnTamam);
    h->addWidget(btnIptal);
    v->addLayout(h);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnTamam, &QPushButton::clicked, this, [this] {
        try {
            btnTamamClick();
        } catch (...) {
            HataYakalaGecerli(this);
        }
    });
    setMinimumWidth(420);
    edtSifre->setFocus();
}

// An empty password only puts the cursor back into its box, with no message.
void TfrmSiparisKilit::btnTamamClick() {
    if (edtSifre->text().isEmpty()) {
        edtSifre->setFocus();
        return;
    }
    try {
        // Uses the state read when the dialog opened and does not query again; a change made since
        // then comes back as a refusal from the called function.
        if (!kilitli_) {
            siparisdetay::kilitle(baglanti_, siparisNo_, edtSifre->text(), edtKilitSebebi->text(),
                                  ProgramUser().KullaniciKodu);
            MesajGoster(QStringLiteral("Sipariş İşleme Kilitlenmiştir.."), 0);
        } else {
            // false stands for a wrong password: the dialog stays open for another try, whereas a
            // refusal arrives as an exception and closes it.
            if (!siparisdetay::kilidiAc(baglanti_, siparisNo_, edtSifre->text())) {
                MesajGoster(QStringLiteral("Girdiğiniz şifre hatalı"), 1);
                edtSifre->clear();
                edtSifre->setFocus();
                return;
            }
            MesajGoster(QStringLiteral("Sipariş Kilidi Açılmıştır.."), 0);
        }
    } catch (const siparisdetay::IslemReddi& e) {
        // Someone else locked or unlocked it meanwhile: the list shows it anew.
        MesajGoster(e.message(), 1);
    }
    // Reached after a refusal too, so Accepted does not prove that the lock was changed.
    accept();
}

// True tells the caller that its list may be out of date and should be read again; false means the
// dialog was cancelled.
bool siparisKilitDialogu(db::Connection& baglanti, int siparisNo, QWidget* parent) {
    TfrmSiparisKilit frm(baglanti, siparisNo, parent);
    return dialoglar().calistir(&frm) == QDialog::Accepted;
}
