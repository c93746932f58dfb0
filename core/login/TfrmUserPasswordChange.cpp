/*
 * Lets the logged-in user replace his password after proving the old one. The OK button runs
 * btnTamamClick, which checks the typed fields, has eskiSifreDogru compare the old digest with the
 * database, and then has sifreyiYaz store the new one. Both database methods choose between
 * tb_carisabit and tb_plasiyer by the user's type and must address the same row and column. While
 * Zorunlu is set, done and closeEvent refuse every way out except a successful change.
 */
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
#include "core/db/Query.h"
#include "core/login/TProgramUser.h"
#include "core/config/Renk.h"
#include "core/ui/DialogService.h"
#include "core/util/Kodlama.h"

namespace {

// Types whose password lives in the customer table.
bool cariTablosunda(int tip) { return tip == 0 || tip == 3 || tip == 4; }

// Where a customer-table password is: a customer's is the column of his
// terminal in his own row; a representative of type 3 or 4 logs in with the
// sifre1 of the row whose code is his own login code (as ap_LoginKontrol
// checks it), never the row of the customer he has selected.
struct CariSifreYeri {
    // Matched against cari_kod; for types 3 and 4 it carries the login code instead of CariKodu.
    QString kod;
    QString sutun;
};

// Type 0 on terminal 3 gives the column sifre3 in the row of CariKodu; type 3 gives sifre1 in the
// row of KullaniciKodu, whatever the terminal. The reading query selects sifre1 to sifre12, so the
// terminal number has to lie between 1 and 12. Call it only for types that cariTablosunda accepts.
CariSifreYeri cariSifreYeri(const TProgramUser& u) {
    if (u.KullaniciTipi == 0)
        return {u.CariKodu, QStringLiteral("sifre") + QString::number(u.TerninalNo)};
    return {u.KullaniciKodu, QStringLiteral("sifre1")};
}

}  // namespace

TfrmUserPasswordChange::TfrmUserPasswordChange(bool zorunlu, QWidget* parent)
    : QDialog(parent), Zorunlu(zorunlu) {
    setObjectName(QStringLiteral("frmUserPasswordChange"));
    setWindowTitle(QStringLiteral("Şifre Değiştirme"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, RenkCevir(Properties().P_FormColor()));
    setPalette(pal);
    setAutoFillBackground(true);

    auto* form = new QFormLayout;
    // Adds one masked field with its label; the order of the calls below is the order of the rows
    // and of the focus chain that Enter follows.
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

// A plain Enter moves from field to field and presses a button only when that button has the
// focus. Returning here keeps QDialog from clicking its default button, which would submit the
// form while the later fields are still empty.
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

// Besides answering, it shows the message when it refuses, so callers need not explain why the
// dialog stays open.
bool TfrmUserPasswordChange::kapatilabilir() {
    if (!Zorunlu) return true;
    MesajGoster(QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor..."), 1);
    return false;
}

// The cancel button and Escape both arrive here through reject(), so this one test covers them.
// Accepted passes even while Zorunlu is set.
void TfrmUserPasswordChange::done(int r) {
    if (r != QDialog::Accepted && !kapatilabilir()) return;
    QDialog::done(r);
}

// Asked before the base class, because QDialog::closeEvent itself goes through reject() and so
// through done(). Refusing here shows the message once; when closing is allowed, the second
// question passes silently.
void TfrmUserPasswordChange::closeEvent(QCloseEvent* e) {
    if (!kapatilabilir()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// Takes the digest, not the typed text. A missing row counts as a wrong password.
bool TfrmUserPasswordChange::eskiSifreDogru(const QString& ozet) {
    TProgramUser& u = ProgramUser();
    if (cariTablosunda(u.KullaniciTipi)) {
        const CariSifreYeri yer = cariSifreYeri(u);
        db::Query q(DataListeModul().dbSirket,
                    QStringLiteral("select sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8,sifre9,"
                                   "sifre10,sifre11,sifre12 from tb_carisabit where cari_kod=:cari_kod"));
        // The query names all twelve columns, so its text stays fixed; yer.sutun only picks the
        // field to compare afterwards.
        q.setParam(QStringLiteral("cari_kod"), yer.kod);
        q.open();
        if (q.isEmpty()) return false;
        q.first();
        // As the login compares them: a stored lower-case digest is the same digest.
        return q.field(yer.sutun).asString().compare(ozet, Qt::CaseInsensitive) == 0;
    }
    db::Query q(DataListeModul().dbSirket,
                QStringLiteral("select sifre from tb_plasiyer where plasiyer_giris_kodu=:kodu"));
    q.setParam(QStringLiteral("kodu"), u.KullaniciKodu);
    q.open();
    if (q.isEmpty()) return false;
    q.first();
    return q.field(QStringLiteral("sifre")).asString().compare(ozet, Qt::CaseInsensitive) == 0;
}

// Uses the same cariSifreYeri as the check, so the password replaced is the one just verified. A
// result of 0 means that no row matched the code.
qint64 TfrmUserPasswordChange::sifreyiYaz(const QString& ozet) {
    TProgramUser& u = ProgramUser();
    if (cariTablosunda(u.KullaniciTipi)) {
        // The column name is built from an integer, never from typed text.
        const CariSifreYeri yer = cariSifreYeri(u);
        db::Query q(DataListeModul().dbSirket, QStringLiteral("update tb_carisabit set ") + yer.sutun +
                                                   QStringLiteral("=:sifre where cari_kod=:cari_kod"));
        q.setParam(QStringLiteral("sifre"), ozet);
        q.setParam(QStringLiteral("cari_kod"), yer.kod);
        return q.execute();
    }
    db::Query q(DataListeModul().dbSirket,
                QStringLiteral("update tb_plasiyer set sifre=:sifre where plasiyer_giris_kodu=:kodu"));
    q.setParam(QStringLiteral("sifre"), ozet);
    q.setParam(QStringLiteral("kodu"), u.KullaniciKodu);
    return q.execute();
}

// The checks that need only the typed text come first, so the database is asked only for a
// complete and consistent form. The first failure shows its message, moves the focus to the field
// to correct and leaves the dialog open with nothing written.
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
    // From here on only digests are passed; both methods expect the form that SifreOzeti produces.
    if (!eskiSifreDogru(SifreOzeti(edtOldPassword->text()))) {
        MesajGoster(QStringLiteral("Eski şifreniz doğru değil. Tekrar deneyiniz..."), 1);
        edtOldPassword->setFocus();
        return;
    }
    // No row written (the row went, or the database refused it): no success.
    if (sifreyiYaz(SifreOzeti(edtNewPassword->text())) <= 0) {
        MesajGoster(QStringLiteral("Şifreniz değiştirilemedi. Tekrar deneyiniz..."), 1);
        edtOldPassword->setFocus();
        return;
    }
    MesajGoster(QStringLiteral("Şifreniz başarıyla değiştirildi...."), 0);
    // Cleared only after the write has succeeded, so that later closes are no longer refused.
    Zorunlu = false;
    QDialog::done(QDialog::Accepted);
}
