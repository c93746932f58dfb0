#include "core/login/TfrmUserPasswordChange.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/DataListeModul.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/login/SifreDegistir.h"
#include "core/login/TProgramUser.h"
#include "core/config/Renk.h"
#include "core/ui/DialogService.h"
#include "core/util/Kodlama.h"

TfrmUserPasswordChange::TfrmUserPasswordChange(bool zorunlu, QWidget* parent)
    : QDialog(parent), Zorunlu(zorunlu) {
    setObjectName(QStringLiteral("frmUserPasswordChange"));
    setWindowTitle(QStringLiteral("Şifre Değiştirme"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, RenkCevir(Properties().P_FormColor()));
    setPalette(pal);
    setAutoFillBackground(true);

    auto* form = new QFormLayout;
    auto alan = [this, form](const char* ad, const QString& etiket) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(ad));
        e->setEchoMode(QLineEdit::Password);
        form->addRow(new QLabel(etiket, this), e);
        return e;
    };
    edtOldPassword = alan("edtOldPassword", QStringLiteral("Eski Şifre"));
    edtNewPassword = alan("edtNewPassword", QStringLiteral("Yeni Şifre"));
    edtConfirmPassword = alan("edtConfirmPassword", QStringLiteral("Şifre Tekrarı"));

    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(btnTamam);
    dugmeler->addWidget(btnIptal);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(dugmeler);

    connect(btnTamam, &QPushButton::clicked, this, [this] { btnTamamClick(); });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    edtOldPassword->setFocus();
    resize(320, 150);
}

void TfrmUserPasswordChange::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()))
            b->click();
        else
            focusNextChild();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TfrmUserPasswordChange::kapatilabilir() {
    if (!Zorunlu) return true;
    MesajGoster(QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor..."), 1);
    return false;
}

void TfrmUserPasswordChange::done(int r) {
    if (r != QDialog::Accepted && !kapatilabilir()) return;
    QDialog::done(r);
}

void TfrmUserPasswordChange::closeEvent(QCloseEvent* e) {
    if (!kapatilabilir()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TfrmUserPasswordChange::btnTamamClick() {
    for (QLineEdit* e : {edtOldPassword, edtNewPassword, edtConfirmPassword}) {
        if (e->text().isEmpty()) {
            MesajGoster(QStringLiteral("Şifre Boş Bırakılamaz"), 1);
            e->setFocus();
            return;
        }
    }
    if (edtNewPassword->text() != edtConfirmPassword->text()) {
        MesajGoster(QStringLiteral("Şifreler Uyuşmuyor...."), 1);
        edtConfirmPassword->setFocus();
        return;
    }
    if (edtNewPassword->text() == edtOldPassword->text()) {
        MesajGoster(QStringLiteral("Aynı Şifreyi koyamazsınız. Farklı şifre yazınız..."), 1);
        edtNewPassword->setFocus();
        return;
    }
    const SifreSonucu sonuc = sifreDegistir(DataListeModul().dbSirket, ProgramUser(),
                                            SifreOzeti(edtOldPassword->text()),
                                            SifreOzeti(edtNewPassword->text()));
    if (sonuc == SifreSonucu::EskiYanlis) {
        MesajGoster(QStringLiteral("Eski şifreniz doğru değil. Tekrar deneyiniz..."), 1);
        edtOldPassword->setFocus();
        return;
    }
    if (sonuc == SifreSonucu::Yazilamadi) {
        MesajGoster(QStringLiteral("Şifreniz değiştirilemedi. Tekrar deneyiniz..."), 1);
        edtOldPassword->setFocus();
        return;
    }
    MesajGoster(QStringLiteral("Şifreniz başarıyla değiştirildi...."), 0);
    Zorunlu = false;
    QDialog::done(QDialog::Accepted);
}
