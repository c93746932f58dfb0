/*
 * Shows the selected customer's contact details in a read-only dialog. The constructor copies the
 * values out of ProgramUser() once, so a dialog that is already open doesn't follow a later change
 * of customer. MusteriBilgileriGoster builds a new dialog for each call and returns at once for
 * users who aren't representatives.
 */
#include "finance/TfrmMusteriBilgi.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"

TfrmMusteriBilgi::TfrmMusteriBilgi(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMusteriBilgi"));
    setWindowTitle(QStringLiteral("Müşteri Bilgileri"));
    const TProgramUser& u = ProgramUser();
    auto kutu = [this](const char* ad, const QString& metin) {
        auto* e = new QLineEdit(metin, this);
        e->setObjectName(QLatin1String(ad));
        // Read-only rather than disabled, so the text can still be selected and copied.
        e->setReadOnly(true);
        e->setMinimumWidth(360);
        return e;
    };
    edtUnvan = kutu("edtUnvan", u.Cariisim);
    edtAdres = kutu("edtAdres", u.CariAdres);
    // "Ankara" and "Çankaya" give "Ankara / Çankaya"; the separator stays even when one part is
    // empty.
    edtIlIlce = kutu("edtIlIlce", u.CariIl + QStringLiteral(" / ") + u.CariIlce);
    edtTelefon = kutu("edtTelefon", u.CariTel);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Müşteri Ünvanı"), edtUnvan);
    form->addRow(QStringLiteral("Müşteri Adresi"), edtAdres);
    form->addRow(QStringLiteral("İl / İlçe"), edtIlIlce);
    form->addRow(QStringLiteral("Telefon"), edtTelefon);
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    auto* l = new QVBoxLayout(this);
    l->addLayout(form);
    l->addWidget(btnTamam, 0, Qt::AlignRight);
}

void MusteriBilgileriGoster(QWidget* parent) {
    if (!ProgramUser().plasiyer()) return;
    TfrmMusteriBilgi dlg(parent);
    dialoglar().calistir(&dlg);
}
