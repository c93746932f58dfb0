/*
 * Adds the ERP controls to an order detail window and runs its transfer and accounting approval.
 * The constructor places the controls in the window's existing groups and connects them; the
 * window's yuklendi signal then decides whether the approval button shows. A transfer click checks
 * the order, asks for confirmation, collects the boxes into a request for detayAktar and brings
 * the resulting document number back into the box. Header values are read from the window at each
 * click, not stored here.
 */
#include "orders/aktarim/DetayAktarimParcasi.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/MainContext.h"
#include "core/config/TProperties.h"
#include "core/errors/HataYakala.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "orders/aktarim/AktarimIslemleri.h"
#include "orders/netopenx/NetsisOturumu.h"
#include "orders/siparisdetay/TFrmSiparisDetay.h"

DetayAktarimParcasi::DetayAktarimParcasi(TFrmSiparisDetay& pencere) : QObject(&pencere), pencere_(pencere) {
    setObjectName(QStringLiteral("DetayAktarim"));
    const TProperties& p = Properties();
    QWidget* grp = pencere.grpNetsisBilgi;
    auto* form = new QFormLayout;
    edtBelgeNo = new QLineEdit(grp);
    edtBelgeNo->setObjectName(QStringLiteral("edtBelgeNo"));
    edtBelgeNo->setMaxLength(15);
    form->addRow(QStringLiteral("Belge No"), edtBelgeNo);
    dtBelgeTarihi = new QDateEdit(QDate::currentDate(), grp);
    dtBelgeTarihi->setObjectName(QStringLiteral("dtBelgeTarihi"));
    dtBelgeTarihi->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    dtBelgeTarihi->setCalendarPopup(true);
    form->addRow(QStringLiteral("Tarih"), dtBelgeTarihi);
    auto* seriSatiri = new QHBoxLayout;
    edtSeri = new QLineEdit(p.SeriNo, grp);
    edtSeri->setObjectName(QStringLiteral("edtSeri"));
    edtSeri->setMaxLength(3);
    edtSeri->setMaximumWidth(60);
    seriSatiri->addWidget(edtSeri);
    chkBasim = new QCheckBox(QStringLiteral("Basım"), grp);
    chkBasim->setObjectName(QStringLiteral("chkBasim"));
    chkBasim->setChecked(p.IsPrintCheck);
    seriSatiri->addWidget(chkBasim);
    seriSatiri->addStretch(1);
    form->addRow(QStringLiteral("Seri"), seriSatiri);
    // Index 0 puts the form above whatever the group's layout already holds.
    pencere.netsisBilgiDuzeni->insertLayout(0, form);

    memCevap = new QPlainTextEdit(pencere.grpCevap);
    memCevap->setObjectName(QStringLiteral("memCevap"));
    // Relies on the window having given grpCevap a layout; layout() returns null for a widget
    // without one.
    pencere.grpCevap->layout()->addWidget(memCevap);

    btnMuhasebeOnay = new QPushButton(QStringLiteral("Muhasebe Onay"), &pencere);
    btnMuhasebeOnay->setObjectName(QStringLiteral("btnMuhasebeOnay"));
    btnMuhasebeOnay->setVisible(false);
    btnNetsiseAktar = new QPushButton(QStringLiteral("Netsis'e Aktar"), &pencere);
    btnNetsiseAktar->setObjectName(QStringLiteral("btnNetsiseAktar"));
    pencere.pnlDugmeler->addWidget(btnMuhasebeOnay);
    pencere.pnlDugmeler->addWidget(btnNetsiseAktar);

    // Both click handlers go through this wrapper, since an exception must not escape into Qt's
    // signal delivery. What they rethrow ends in HataYakala with the window as parent.
    auto guvenli = [this](void (DetayAktarimParcasi::*f)()) {
        return [this, f] {
            try {
                (this->*f)();
            } catch (const std::exception& e) {
                HataYakala(&pencere_, e);
            }
        };
    };
    connect(btnNetsiseAktar, &QPushButton::clicked, this, guvenli(&DetayAktarimParcasi::btnNetsiseAktarClick));
    connect(btnMuhasebeOnay, &QPushButton::clicked, this, guvenli(&DetayAktarimParcasi::btnMuhasebeOnayClick));
    connect(&pencere, &TFrmSiparisDetay::yuklendi, this, &DetayAktarimParcasi::yuklendi);
}

// Visibility follows the setting alone; whether this order still needs approval is tested on the
// click.
void DetayAktarimParcasi::yuklendi() { btnMuhasebeOnay->setVisible(Properties().MuhasebeOnay); }

void DetayAktarimParcasi::btnNetsiseAktarClick() {
    const TProperties& p = Properties();
    const QString muhasebe = pencere_.baslikDegeri(QStringLiteral("muhasebe_onay")).toString();
    // Blocks only when the setting is on and the value is exactly 'H'; with the setting off, an
    // unapproved order passes.
    if (p.MuhasebeOnay && muhasebe == QLatin1String("H")) {
        MesajGoster(QStringLiteral("Muhasebe Onayından sonra netsise çevirebilirsiniz...."), 1);
        return;
    }
    // An empty line list counts as an error only after loading, because before that it says
    // nothing about the order.
    if (pencere_.yuklendiMi() && pencere_.satirlar().isEmpty()) {
        MesajGoster(QStringLiteral("Siparişte Kalem Bilgileri Bulunamadı"), 1);
        return;
    }
    const QString belgeNo = edtBelgeNo->text();
    // The number must be absent or complete: empty passes, 15 characters pass, and 14 only move
    // the focus back to the box without a message.
    if (!belgeNo.isEmpty() && belgeNo.size() != 15) {
        edtBelgeNo->setFocus();
        return;
    }
    if (pencere_.edtCariKodu->text().isEmpty()) {
        MesajGoster(QStringLiteral("Sipariş Üst Bilgileri Bulunamadı"), 1);
        return;
    }
    if (!OnaySor(QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz"))) {
        pencere_.accept();
        return;
    }
    aktarim::DetayIstegi istek;
    istek.siparisNo = pencere_.SiparisNo;
    istek.belgeNo = belgeNo;
    istek.seri = edtSeri->text();
    istek.seriOtomatik = p.SeriOtomatik;
    istek.tarih = dtBelgeTarihi->date();
    istek.yanit = memCevap->toPlainText();
    // The representative chosen in the window (preset to the card's).
    if (p.IsPlasiyerChange && pencere_.cmbPlasiyerKodu && pencere_.cmbPlasiyerKodu->currentIndex() >= 0)
        istek.plasiyerKodu = pencere_.cmbPlasiyerKodu->currentData().toString();
    istek.basim = chkBasim->isChecked();
    aktarim::DetaySonucu sonuc;
    try {
        // The settings are gathered anew for each transfer, so they are those in force at the
        // click.
        sonuc = aktarim::detayAktar(pencere_.baglanti(), istek, aktarim::AktarimAyari::programdan(pencere_.baglanti()));
    } catch (const netopenx::NetsisIptal&) {
        // The user has already seen the message, so the click just ends and the window stays open
        // with its entries.
        return;
    } catch (const aktarim::DetayAktarimHatasi& h) {
        // Puts back the number held at the failure, so another attempt sends that one and
        // detayAktar draws no new number from the series. The rethrow leaves the reporting to the
        // wrapper.
        edtBelgeNo->setText(h.belgeNo());
        throw;
    }
    // Also reached when another transfer holds the order; nothing was sent to the ERP in either
    // case.
    if (!sonuc.aktarildi) {
        MesajGoster(QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız.."), 1);
        pencere_.accept();
        return;
    }
    edtBelgeNo->setText(sonuc.belgeNo);
    if (p.IsIrsaliye && OnaySor(QStringLiteral("Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?")))
        if (MainContext* ctx = mainContext())
            ctx->siparisBirlestirCari(pencere_.baslikDegeri(QStringLiteral("kayit_carikodu")).toString());
    // Closing comes last because the merging step above still reads the customer from the window's
    // header.
    pencere_.accept();
}

void DetayAktarimParcasi::btnMuhasebeOnayClick() {
    // Only an order waiting with 'H' can be approved; any other value makes the click do nothing.
    if (pencere_.baslikDegeri(QStringLiteral("muhasebe_onay")).toString() != QLatin1String("H")) return;
    const QString cari = pencere_.baslikDegeri(QStringLiteral("kayit_carikodu")).toString();
    // Requested before the question, so the confirmation comes after the customer's figures have
    // been called up.
    if (Properties().Yaslandirma)
        if (MainContext* ctx = mainContext()) ctx->borcYaslandirmaGoster(cari);
    if (!OnaySor(QStringLiteral("Sipariş Carinin Muhasebe problemi yoksa onaylanacak eminmisiniz..."))) return;
    // The window closes whatever the result; false means the order was no longer at 'H', for
    // instance because someone else approved it meanwhile.
    aktarim::muhasebeOnayla(pencere_.baglanti(), pencere_.SiparisNo, ProgramUser().KullaniciKodu);
    pencere_.accept();
}
