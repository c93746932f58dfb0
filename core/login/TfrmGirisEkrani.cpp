/*
 * Runs the login dialog from the installation settings to the outcome of the login check. The
 * constructor builds the widgets and calls FormCreate, which puts the terminal and user code into
 * ProgramUser(); the first show calls FormShow, which fills the fields from Ayarlar.ini and starts
 * the picture download. Both buttons end in done(), which asks FormCloseQuery whether the dialog
 * may close, lets FormClose save the choices, and returns a result taken from OturumAcik. That
 * flag and ProgramUser() carry the login on to the rest of the program.
 */
#include "core/login/TfrmGirisEkrani.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/config/Kurulum.h"
#include "core/config/TProperties.h"
#include "core/login/Giris.h"
#include "core/login/Oturum.h"
#include "core/login/SifreDeposu.h"
#include "core/login/TProgramUser.h"
#include "core/login/TfrmTransfer.h"
#include "core/guncelleme/Guncelleyici.h"
#include "core/ui/AnaForm.h"
#include "core/ui/DialogService.h"
#include "core/ui/GridYardimci.h"
#include "core/ui/Preloader.h"
#include "core/util/Ag.h"
#include "core/util/AyarDosyasi.h"

namespace {

const QString kAyarlar = QStringLiteral("Ayarlar.ini");
const QString kGiris = QStringLiteral("Giris");
const QString kYerlesikResim = QStringLiteral("giris_jpg");

QString girisOku(const QString& anahtar, const QString& varsayilan = QString()) {
    return IniOku(kAyarlar, kGiris, anahtar, varsayilan);
}

void girisYaz(const QString& anahtar, const QString& deger) { IniYaz(kAyarlar, kGiris, anahtar, deger); }

// Other texts, an empty one included, count as off.
bool iniBayragi(const QString& deger) {
    // Written as "-1"/"0"; older files may hold "True"/"False".
    return deger == QLatin1String("-1") || deger.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
           deger == QLatin1String("1");
}

}  // namespace

TfrmGirisEkrani::TfrmGirisEkrani(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGirisEkrani"));
    setWindowTitle(QStringLiteral("Giriş"));
    setWindowFlag(Qt::Window, true);
    setFixedSize(370, 463);

    ImageLogo = new QLabel(this);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setFixedSize(362, 356);
    ImageLogo->setScaledContents(true);
    ImageLogo->setGeometry(4, 0, 362, 356);

    lblVersiyon = new QLabel(ImageLogo);
    lblVersiyon->setObjectName(QStringLiteral("lblVersiyon"));
    lblVersiyon->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lblVersiyon->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The position is relative to the picture, the label's parent: 162 + 196 = 358 and 336 + 18 =
    // 354 keep it inside the lower right corner of 362 by 356.
    lblVersiyon->setGeometry(162, 336, 196, 18);

    lblTerminal = new QLabel(this);
    lblTerminal->setObjectName(QStringLiteral("lblTerminal"));

    auto* lblKod = new QLabel(QStringLiteral("Kullanıcı Kodu"), this);
    edtKullaniciKodu = new QLineEdit(this);
    edtKullaniciKodu->setObjectName(QStringLiteral("edtKullaniciKodu"));
    auto* lblSifre = new QLabel(QStringLiteral("Kullanıcı Şifresi"), this);
    edtKullaniciSifre = new QLineEdit(this);
    edtKullaniciSifre->setObjectName(QStringLiteral("edtKullaniciSifre"));
    edtKullaniciSifre->setEchoMode(QLineEdit::Password);

    chkLocal = new QCheckBox(QStringLiteral("Local"), this);
    chkLocal->setObjectName(QStringLiteral("chkLocal"));
    // Hidden until FormCreate knows the login mode.
    chkLocal->setVisible(false);
    chkSifre = new QCheckBox(QStringLiteral("Şifremi Hatırla"), this);
    chkSifre->setObjectName(QStringLiteral("chkSifre"));

    lblPortKontrol = new QLabel(QStringLiteral("<a href=\"#\">Port Kontrol</a>"), this);
    lblPortKontrol->setObjectName(QStringLiteral("lblPortKontrol"));
    LinkLabel = new QLabel(QStringLiteral("<a href=\"#\">Yardım</a>"), this);
    LinkLabel->setObjectName(QStringLiteral("LinkLabel"));

    btnEvet = new QPushButton(QStringLiteral("Giriş"), this);
    btnEvet->setObjectName(QStringLiteral("btnEvet"));
    btnEvet->setDefault(true);
    btnHayir = new QPushButton(QStringLiteral("Vazgeç"), this);
    btnHayir->setObjectName(QStringLiteral("btnHayir"));

    auto* alt = new QWidget(this);
    // The input area begins where the picture ends: 356 + 107 = 463, the fixed height of the
    // dialog.
    alt->setGeometry(0, 356, 370, 107);
    auto* g = new QGridLayout(alt);
    g->setContentsMargins(8, 4, 8, 4);
    g->setVerticalSpacing(2);
    lblKod->setParent(alt);
    lblSifre->setParent(alt);
    for (QWidget* w : {static_cast<QWidget*>(edtKullaniciKodu), static_cast<QWidget*>(edtKullaniciSifre),
                       static_cast<QWidget*>(chkLocal), static_cast<QWidget*>(chkSifre),
                       static_cast<QWidget*>(lblPortKontrol), static_cast<QWidget*>(LinkLabel),
                       static_cast<QWidget*>(btnEvet), static_cast<QWidget*>(btnHayir),
                       static_cast<QWidget*>(lblTerminal)})
        w->setParent(alt);
    g->addWidget(lblKod, 0, 0);
    g->addWidget(edtKullaniciKodu, 0, 1);
    g->addWidget(btnEvet, 0, 2);
    g->addWidget(lblSifre, 1, 0);
    g->addWidget(edtKullaniciSifre, 1, 1);
    g->addWidget(btnHayir, 1, 2);
    auto* secenekler = new QHBoxLayout;
    secenekler->addWidget(chkSifre);
    secenekler->addWidget(chkLocal);
    secenekler->addStretch();
    secenekler->addWidget(lblTerminal);
    g->addLayout(secenekler, 2, 0, 1, 3);
    auto* baglar = new QHBoxLayout;
    baglar->addWidget(lblPortKontrol);
    baglar->addStretch();
    baglar->addWidget(LinkLabel);
    g->addLayout(baglar, 3, 0, 1, 3);

    // The password comes first: the code is usually remembered.
    setTabOrder(edtKullaniciSifre, btnEvet);
    // The chain runs from the password through the two buttons to the code and the check boxes.
    // keyPressEvent follows it too, as Enter in a field moves the focus to the next widget.
    setTabOrder(btnEvet, btnHayir);
    setTabOrder(btnHayir, edtKullaniciKodu);
    setTabOrder(edtKullaniciKodu, chkSifre);
    setTabOrder(chkSifre, chkLocal);
    edtKullaniciSifre->setFocus();

    // Neither slot closes the dialog by itself: accept and reject both call the done() override,
    // where the login check decides.
    connect(btnEvet, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnHayir, &QPushButton::clicked, this, &QDialog::reject);
    connect(lblPortKontrol, &QLabel::linkActivated, this, [this] { lblPortKontrolClick(); });
    connect(LinkLabel, &QLabel::linkActivated, this, [this] { LinkLabelClick(); });

    // Must stay last, since it sets text and visibility on widgets created above.
    FormCreate();
}

void TfrmGirisEkrani::FormCreate() {
    lblVersiyon->setText(QStringLiteral("Versiyon: ") + DosyaVersiyonu(QCoreApplication::applicationFilePath()));

    // A key kept in the secret store that the store does not give says so
    // (the user can unlock it and start again); other faults are the missing settings.
    try {
        // The result is not used; the call is made so that a failure to load the settings is
        // thrown here. A KurulumHatasi is passed over because the check of the three values below
        // gives the message for it.
        DataListeModul().kurulum();
    } catch (const ProgramAnahtariOkunamadi& e) {
        kurulumOkundu_ = false;
        MesajGoster(e.message(), 2);
        return;
    } catch (const KurulumHatasi&) {
    }
    const auto mp = DataListeModul().KurulumBilgisi(QStringLiteral("MP"));
    const auto terminal = DataListeModul().KurulumBilgisi(QStringLiteral("TerminalNo"));
    const auto musteri = DataListeModul().KurulumBilgisi(QStringLiteral("Musteri"));
    // Both start as false, so a setting that does not exist fails the check in the same way as one
    // that is not a number.
    bool okMp = false;
    bool okTerminal = false;
    const int sekil = mp ? mp->trimmed().toInt(&okMp) : 0;
    const int terminalNo = terminal ? terminal->trimmed().toInt(&okTerminal) : 0;
    // All three settings must be present, and two of them must be whole numbers: a TerminalNo of "
    // 3 " is trimmed and gives 3, while "3a" or an empty text leads to the message. On failure
    // ProgramUser() and girisSekli_ stay as they were.
    if (!mp || !terminal || !musteri || !okMp || !okTerminal || musteri->trimmed().isEmpty()) {
        kurulumOkundu_ = false;
        MesajGoster(QStringLiteral("Programın kurulum ayarları bulunamadı. Satıcınızı arayın"), 2);
        return;
    }
    kurulumOkundu_ = true;
    girisSekli_ = sekil;
    ProgramUser().TerninalNo = terminalNo;
    ProgramUser().KullaniciKodu = *musteri;
    chkLocal->setVisible(girisSekli_ == 0);
}

void TfrmGirisEkrani::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // FormShow runs for the first show only; a later show event would otherwise overwrite what the
    // user has typed with the values from the ini file.
    if (!gosterildi_) FormShow();
    ui::anaFormaOrtala(this);
}

void TfrmGirisEkrani::FormShow() {
    gosterildi_ = true;
    mesgul_ = false;
    GirisResmiYukle();
    edtKullaniciKodu->setText(girisOku(QStringLiteral("bayi_kodu")));
    chkLocal->setChecked(iniBayragi(girisOku(QStringLiteral("local"), QStringLiteral("False"))));
    chkSifre->setChecked(iniBayragi(girisOku(QStringLiteral("PassChk"), QStringLiteral("False"))));
    lblTerminal->setText(QStringLiteral("Terminal : ") + QString::number(ProgramUser().TerninalNo));
    // sifreHesabi() reads the code field, so the code has to be filled in before the password is
    // looked up.
    if (chkSifre->isChecked())
        edtKullaniciSifre->setText(sifredeposu::oku(sifreHesabi(), girisOku(QStringLiteral("Pass"))));
    else
        edtKullaniciSifre->clear();
    // The password is typed first when the code is remembered; on a first
    // start there is no code yet and typing begins with it.
    (edtKullaniciKodu->text().isEmpty() ? edtKullaniciKodu : edtKullaniciSifre)->setFocus();
}

// The built-in picture shows at once; the company's own picture replaces it
// when the web server answers. Nothing waits for the network: a dead address
// costs the user nothing and the fields are filled before any answer.
void TfrmGirisEkrani::GirisResmiYukle() {
    QPixmap yerlesik;
    try {
        yerlesik.loadFromData(ui::GetResourceAsPointer(kYerlesikResim, QStringLiteral("JPEG")), "JPEG");
    } catch (const ui::KaynakHatasi&) {
        // A build without the picture shows an empty logo.
    }
    ImageLogo->setPixmap(yerlesik);
    // Names the source of the picture: the built-in resource for now, the saved file once a
    // download has been written completely.
    resimKaynagi_ = kYerlesikResim;

    TProperties& p = Properties();
    if (!p.GirisResmi() || p.CompanyWeb().trimmed().isEmpty()) return;
    QString adres = p.CompanyWeb().trimmed() + QStringLiteral("/tiv/giris.jpg");
    // Without a scheme the text would parse as a path with an empty host and be rejected below, so
    // http is assumed.
    if (!adres.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !adres.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        adres.prepend(QLatin1String("http://"));
    const QUrl url(adres, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty()) return;
    if (!ag_) ag_ = new QNetworkAccessManager(this);
    QNetworkRequest istek(url);
    // A transfer that stalls for five seconds is aborted and reaches the handler below as an
    // error, which leaves the built-in picture in place.
    istek.setTransferTimeout(5000);
    // Redirects are not followed: such an answer fails the test for status 200 and the built-in
    // picture stays.
    istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* cevap = ag_->get(istek);
    // With the dialog as context object the connection ends when the dialog is destroyed, so the
    // handler cannot run on a dead one. The reply is released with deleteLater because it is still
    // emitting this signal.
    connect(cevap, &QNetworkReply::finished, this, [this, cevap] {
        cevap->deleteLater();
        if (cevap->error() != QNetworkReply::NoError ||
            cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
            return;
        const QByteArray veri = cevap->readAll();
        QPixmap resim;
        // Decoding comes before writing, so an error page or a damaged image replaces neither the
        // saved file nor the logo.
        if (veri.isEmpty() || !resim.loadFromData(veri)) return;
        const QString klasor = ProgramDosyasi(QStringLiteral("Media"));
        QDir().mkpath(klasor);
        const QString dosya = klasor + QStringLiteral("/Giris.jpg");
        QFile f(dosya);
        // A failed or short write only keeps resimKaynagi_ on the built-in name; the downloaded
        // picture is shown from memory either way.
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(veri) == veri.size()) {
            f.close();
            resimKaynagi_ = dosya;
        }
        ImageLogo->setPixmap(resim);
    });
}

// The folder keeps installations apart and the code keeps users apart. The code is read from the
// field at the time of the call, so FormClose saves under the code typed last, which may differ
// from the one FormShow loaded.
QString TfrmGirisEkrani::sifreHesabi() const {
    return ProgramKlasoru() + QLatin1Char('|') + edtKullaniciKodu->text();
}

void TfrmGirisEkrani::keyPressEvent(QKeyEvent* e) {
    // QDialog would press the default button on Enter in any field. Taken here, Enter in the
    // password field only moves to the login button, and a second Enter presses it.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        // Enter on a button presses it; anywhere else it moves on.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
            b->click();
        } else {
            focusNextChild();
        }
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TfrmGirisEkrani::done(int r) {
    // Once closing has been decided, a further call goes straight to QDialog, so the check and the
    // saving are not repeated.
    if (kapaniyor_) {
        QDialog::done(r);
        return;
    }
    // A refused close returns with the dialog still open, ready for another attempt.
    if (!FormCloseQuery(r == QDialog::Accepted)) return;
    kapaniyor_ = true;
    FormClose();
    // The result follows OturumAcik and not r: pressing the login button still gives Rejected when
    // the check failed in a way that closes the dialog, or when the update wizard was started.
    QDialog::done(OturumAcik ? QDialog::Accepted : QDialog::Rejected);
}

bool TfrmGirisEkrani::FormCloseQuery(bool giris) {
    // A call that arrives while a check is still running, for instance from a nested event loop,
    // does not start a second one.
    if (mesgul_) return true;
    mesgul_ = true;
    // Cleared at the start of each attempt, so a cancelled or failed one cannot leave an earlier
    // login standing; only the success case below sets it again.
    OturumAcik = false;
    ui::preloaderGoster();
    // Its destructor resets mesgul_ and hides the preloader on every way out of the function,
    // early returns and exceptions included.
    struct Bitir {
        TfrmGirisEkrani* d;
        ~Bitir() {
            d->mesgul_ = false;
            ui::preloaderGizle();
        }
    } bitir{this};

    // Stands ahead of the test of giris, so the choice is applied on cancel too, and before the
    // login check opens the connection.
    Properties().SetLocalConnection(chkLocal->isChecked());
    if (!giris) return true;

    // A newer version takes the place of the login: the wizard is started and the dialog closes
    // with OturumAcik still false.
    if (guncelleyici().yeniSurumVar()) {
        guncelleyici().sihirbaziCalistir(this);
        return true;
    }

    const QString kod = edtKullaniciKodu->text();
    const QString sifre = edtKullaniciSifre->text();
    sonSonuc_ = KullaniciGirisTest(DataListeModul(), kod, sifre, girisSekli_);
    // The value returned from here on says whether the dialog may close, not whether the login
    // succeeded. Only a missing database connection and a wrong password keep it open for another
    // try.
    switch (sonSonuc_) {
        case TDataListeModul::GirisBasarili: {
            TProgramUser& u = ProgramUser();
            // Written only after a successful check, so a failed attempt does not change the
            // remembered code.
            girisYaz(QStringLiteral("bayi_kodu"), kod);
            girisYaz(QStringLiteral("Terminal"), QString::number(u.TerninalNo));
            OturumAcik = true;
            // In login mode 1 the typed code is also the customer code, so that customer is loaded
            // at once.
            if (girisSekli_ == 1) u.MusteriYukle(kod, u.TerninalNo);
            const QString ilk = DataListeModul().kurulum().ilkSifre().value_or(QString());
            // An unset first password reads as empty and must not count as a match. The comparison
            // is exact, letter case included; a user still on the first password is marked for a
            // forced change.
            if (!ilk.isEmpty() && sifre == ilk) SifreDegistirZorunlu = true;
            return true;
        }
        case TDataListeModul::VeritabaniYok:
            MesajGoster(QStringLiteral("Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz..."), 1);
            return false;
        case TDataListeModul::TanimlamaHatasi:
            MesajGoster(QStringLiteral("Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın"), 1);
            return true;
        case TDataListeModul::PortYok:
            MesajGoster(QStringLiteral("Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,"
                                       "yada Satıcı firma ile görüşünüz.."),
                        1);
            return true;
        case TDataListeModul::KodIzinsiz:
            MesajGoster(QStringLiteral("Bu kullanıcı kodu ile giriş yapamazsınız..."), 1);
            return true;
        case TDataListeModul::SifreYanlis:
            MesajGoster(QStringLiteral("Şifreniz yanlış tekrar deneyiniz..."), 1);
            // With the text selected, the next key typed replaces the wrong password.
            edtKullaniciSifre->selectAll();
            edtKullaniciSifre->setFocus();
            return false;
        case TDataListeModul::SatirYok:
            MesajGoster(QStringLiteral("Terminal Ayarları bulunamadı..."), 1);
            return true;
        // A result without a case of its own closes the dialog with no message and no login.
        default:
            return true;
    }
}

// Runs on cancel and on failures that close the dialog as well, so the check box choices are kept
// without a login.
void TfrmGirisEkrani::FormClose() {
    girisYaz(QStringLiteral("local"), chkLocal->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
    girisYaz(QStringLiteral("PassChk"), chkSifre->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
    // With the box cleared, the empty password makes sakla delete the stored secret for this
    // account and return an empty text, which overwrites the old Pass value.
    girisYaz(QStringLiteral("Pass"), chkSifre->isChecked()
                                         ? sifredeposu::sakla(sifreHesabi(), edtKullaniciSifre->text())
                                         : sifredeposu::sakla(sifreHesabi(), QString()));
}

void TfrmGirisEkrani::lblPortKontrolClick() {
    TfrmTransfer dlg(this);
    dialoglar().calistir(&dlg);
}

void TfrmGirisEkrani::LinkLabelClick() {
    // Started detached, so the help program keeps running after this one ends.
    QProcess::startDetached(ProgramDosyasi(QStringLiteral("tivyazilimCMXD.exe")), {});
}
