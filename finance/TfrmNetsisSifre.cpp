/*
 * Asks the user for a password and reports the outcome as a bool. IslemSorgu runs the dialog, and
 * btnTamamClick compares the digest of the typed password with the one stored for the user's
 * terminal, calling accept only on a match. Escape or closing the window ends the dialog as
 * rejected, which IslemSorgu returns as false.
 */
#include "finance/TfrmNetsisSifre.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/db/Query.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/util/Kodlama.h"

TfrmNetsisSifre::TfrmNetsisSifre(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmNetsisSifre"));
    setWindowTitle(QStringLiteral("Şifrenizi giriniz.."));
    auto* form = new QFormLayout;
    edtKullanici = new QLineEdit(this);
    edtKullanici->setObjectName(QStringLiteral("edtKullanici"));
    edtSifre = new QLineEdit(this);
    edtSifre->setObjectName(QStringLiteral("edtSifre"));
    edtSifre->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Kullanıcı Adı"), edtKullanici);
    form->addRow(QStringLiteral("Şifre"), edtSifre);
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    auto* l = new QVBoxLayout(this);
    l->addLayout(form);
    l->addWidget(btnTamam, 0, Qt::AlignRight);
    connect(btnTamam, &QPushButton::clicked, this, &TfrmNetsisSifre::btnTamamClick);
    edtKullanici->setText(ProgramUser().KullaniciKodu);
}

void TfrmNetsisSifre::btnTamamClick() {
    const TProgramUser& u = ProgramUser();
    db::Query q(DataListeModul().dbSirket);
    q.setSql(QStringLiteral("SELECT sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8,sifre9,sifre10,sifre11,sifre12 from"
                            " tb_carisabit WHERE tb_carisabit.cari_kod=:cari_kod"));
    q.setParam(QStringLiteral("cari_kod"), u.KullaniciKodu);
    q.open();
    if (q.isEmpty()) return;
    // Only the twelve terminal columns exist; any other terminal number has
    // no stored password and can never match.
    const QString sutun = QStringLiteral("sifre%1").arg(u.TerninalNo);
    // The range test comes first, so q.field is asked only for a column the SELECT lists: terminal
    // 3 reads sifre3, while terminal 13 gets an empty string and is refused below.
    const QString kayitli = (u.TerninalNo >= 1 && u.TerninalNo <= 12) ? q.field(sutun).asString() : QString();
    // A missing digest is refused before any comparison. Letter case doesn't count when the two
    // digests are compared.
    if (kayitli.isEmpty() || kayitli.compare(SifreOzeti(edtSifre->text()), Qt::CaseInsensitive) != 0) {
        MesajGoster(QStringLiteral("Gridiğiniz bilgiler yanlış tekrar deneyiniz.."), 1);
        // Returning without accept keeps the prompt open for another try.
        return;
    }
    accept();
}

bool IslemSorgu(QWidget* parent) {
    TfrmNetsisSifre dlg(parent);
    return dialoglar().calistir(&dlg) == QDialog::Accepted;
}
