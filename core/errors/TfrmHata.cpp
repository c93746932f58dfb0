/*
 * Shows one caught error in a fixed-size dialog and offers to mail it, save it, go on or leave the
 * program. The constructor builds the fields and fills in what the context knows; doldur adds the
 * error itself and must run before the dialog is shown. Mail and file are both made from
 * raporSatirlari, which reads the fields back, so they carry what the user sees. A successful send
 * or save closes the dialog; a failed one leaves it open for another try.
 */
#include "core/errors/TfrmHata.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>

#include "core/errors/HataRaporu.h"
#include "core/errors/HataYakala.h"
#include "core/errors/MailSend.h"
#include "core/ui/ArkaPlanIsi.h"
#include "core/ui/Preloader.h"
#include "core/ui/DialogService.h"

namespace {

// Read-only rather than disabled, so the text can still be selected and copied.
QLineEdit* alan(QWidget* parent, const char* ad) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(ad));
    e->setReadOnly(true);
    return e;
}

QPushButton* dugme(QWidget* parent, const char* ad, const QString& yazi) {
    auto* b = new QPushButton(yazi, parent);
    b->setObjectName(QString::fromLatin1(ad));
    b->setAutoDefault(true);  // Enter on a focused button presses that button
    return b;
}

}  // namespace

// The dialog keeps its own copy of the context, so its buttons do not depend on the caller's
// object; anaPencere in it is a QPointer and turns null when the window goes.
TfrmHata::TfrmHata(const HataBaglami& baglam, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      baglam_(baglam) {
    setObjectName(QStringLiteral("frmHata"));
    setWindowTitle(QStringLiteral("Hata"));
    setFixedSize(432, 448);

    edtZAMAN = alan(this, "edtZAMAN");
    edtBASLIK = alan(this, "edtBASLIK");
    edtSINIF = alan(this, "edtSINIF");
    edtGONDEREN = alan(this, "edtGONDEREN");
    edtVersiyon = alan(this, "edtVersiyon");
    memHATA = new QPlainTextEdit(this);
    memHATA->setObjectName(QStringLiteral("memHATA"));
    memHATA->setReadOnly(true);
    memHATA->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* form = new QFormLayout;
    auto etiket = [this, form](const char* ad, const QString& yazi, QWidget* alanWidget) {
        auto* l = new QLabel(yazi, this);
        l->setObjectName(QString::fromLatin1(ad));
        l->setBuddy(alanWidget);
        form->addRow(l, alanWidget);
    };
    etiket("lblZAMAN", QStringLiteral("Oluşum Zamanı"), edtZAMAN);
    etiket("lblBASLIK", QStringLiteral("Başlık"), edtBASLIK);
    etiket("lblSINIF", QStringLiteral("Sınıf Adı"), edtSINIF);
    etiket("lblGONDEREN", QStringLiteral("Hatayı Gönderen"), edtGONDEREN);
    etiket("lblVersiyon", QStringLiteral("Program Versiyonu"), edtVersiyon);
    auto* lblHATA = new QLabel(QStringLiteral("Hata açıklaması"), this);
    lblHATA->setObjectName(QStringLiteral("lblHATA"));
    lblHATA->setBuddy(memHATA);

    btnPOSTA = dugme(this, "btnPOSTA", QStringLiteral("Hata Gönder"));
    btnKAYDET = dugme(this, "btnKAYDET", QStringLiteral("Kaydet"));
    btnDEVAM = dugme(this, "btnDEVAM", QStringLiteral("Devam"));
    btnExit = dugme(this, "btnExit", QStringLiteral("Çıkış"));
    // Enter in one of the read-only line fields lands here, so it goes on without sending or
    // leaving.
    btnDEVAM->setDefault(true);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(btnPOSTA);
    dugmeler->addWidget(btnKAYDET);
    dugmeler->addStretch();
    dugmeler->addWidget(btnDEVAM);
    dugmeler->addWidget(btnExit);

    auto* ana = new QVBoxLayout(this);
    ana->addLayout(form);
    ana->addWidget(lblHATA);
    ana->addWidget(memHATA, 1);
    ana->addLayout(dugmeler);

    connect(btnPOSTA, &QPushButton::clicked, this, &TfrmHata::btnPOSTAClick);
    connect(btnKAYDET, &QPushButton::clicked, this, &TfrmHata::btnKAYDETClick);
    connect(btnDEVAM, &QPushButton::clicked, this, &TfrmHata::btnDEVAMClick);
    connect(btnExit, &QPushButton::clicked, this, &TfrmHata::btnExitClick);

    edtBASLIK->setText(baglam_.anaPencereBasligi);
    edtVersiyon->setText(baglam_.programVersiyonu);
    // Only after setFixedSize, since the position is worked out from width() and height().
    ortala();
}

void TfrmHata::ortala() {
    QRect alanRect;
    if (baglam_.anaPencere)
        alanRect = baglam_.anaPencere->frameGeometry();
    else if (QScreen* ekran = QGuiApplication::primaryScreen())
        alanRect = ekran->availableGeometry();
    // move() sets the top-left corner: a 432 x 448 dialog on centre (959, 539) goes to (743, 315).
    // With neither main window nor screen the rectangle is invalid and the position is left alone.
    if (alanRect.isValid()) move(alanRect.center() - QPoint(width() / 2, height() / 2));
}

void TfrmHata::doldur(const QDateTime& an, const QString& sinifAdi, const QString& gonderen,
                      const QString& mesaj) {
    edtZAMAN->setText(hataZamanDamgasi(an));
    edtSINIF->setText(sinifAdi);
    edtGONDEREN->setText(gonderen);
    // Set as plain text, so markup inside an error message is shown as written.
    memHATA->setPlainText(QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \n") +
                          mesaj);
}

QStringList TfrmHata::raporSatirlari() const {
    HataRaporBilgisi b;
    b.company = baglam_.company;
    b.programBasligi = baglam_.programBasligi;
    b.cariKodu = baglam_.cariKodu;
    b.cariAdi = baglam_.cariAdi;
    b.versiyon = edtVersiyon->text();
    b.zaman = edtZAMAN->text();
    b.baslik = edtBASLIK->text();
    b.sinif = edtSINIF->text();
    b.gonderen = edtGONDEREN->text();
    // Carries the two heading lines from doldur along with the message.
    b.aciklama = memHATA->toPlainText();
    return HataRaporuOlustur(b);
}

void TfrmHata::btnPOSTAClick() {
    // Read before the job starts: widgets belong to the GUI thread.
    const QStringList rapor = raporSatirlari();
    QString baslik = baglam_.programBasligi;
    // Only the program title loses its spaces: company "X" and title "Stok Takip" give the sender
    // name "X - StokTakip".
    baslik.remove(QLatin1Char(' '));
    TMailSend posta(baglam_.postaSunucusu, baglam_.company + QStringLiteral(" - ") + baslik,
                    baglam_.postaSifresi, baglam_.postaHesabi);
    posta.setPort(baglam_.postaPortu);
    // "a;;b, c" gives "a", "b" and " c"; SendMesaj trims the blank.
    const QStringList alicilar =
        baglam_.hataPostaKutusu.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts);
    // The send may take long (a silent server): it runs beside the window,
    // under the wait window, which can stop it.
    bool iptal = false;
    // The job borrows posta, alicilar and rapor by reference, so they must live until it has
    // ended.
    const bool gitti = ui::arkaPlandaCalistir(
        this, QString::fromUtf8(ui::kBekleyinMetni),
        [&](const std::atomic_bool& dur) {
            posta.setIptal(&dur);
            return posta.SendMesaj(alicilar, QStringLiteral("Hata Kaydı"), rapor);
        },
        &iptal);
    // A stop that came too late, after the mail had gone, is reported as a success below.
    if (iptal && !gitti) return;  // stopped by the user: the dialog stays as it was
    if (gitti) {
        MesajGoster(QStringLiteral("Hata başarıyla gönderildi"), 0);
        accept();
    } else {
        MesajGoster(QStringLiteral("Hata gönderilemedi"), 1);
    }
}

void TfrmHata::btnKAYDETClick() {
    QString dosya = dialoglar().kaydetDosyasi(this, QString(), QStringLiteral("Hata"),
                                              QStringLiteral("*.html|*.html"));
    if (dosya.isEmpty()) return;
    // "hata" becomes "hata.html"; a name with a suffix of its own, such as "hata.txt", is kept.
    if (QFileInfo(dosya).suffix().isEmpty()) dosya += QStringLiteral(".html");
    if (!HataRaporuKaydet(dosya, raporSatirlari())) {
        MesajGoster(QStringLiteral("Hata raporu kaydedilemedi"), 1);
        return;
    }
    accept();
}

void TfrmHata::btnDEVAMClick() { accept(); }

void TfrmHata::btnExitClick() {
    // reject() comes first: oturumuKapat closes the main window, the dialog's parent, and nothing
    // of the dialog may be used after it.
    reject();
    if (baglam_.oturumuKapat) baglam_.oturumuKapat();
}
