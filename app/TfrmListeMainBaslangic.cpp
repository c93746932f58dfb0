// The login and the start-up sequence of the main window, and the session
// operations it offers (customer switch, switch-off check, version check).
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QTimer>

#include "core/login/Giris.h"
#include "core/DataListeModul.h"
#include "core/config/TProperties.h"
#include "core/db/Query.h"
#include "core/errors/HataYakala.h"
#include "core/login/CariKisit.h"
#include "core/login/CariPaneli.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/login/TfrmGirisEkrani.h"
#include "core/login/TfrmUserPasswordChange.h"
#include "core/guncelleme/Guncelleyici.h"
#include "core/main/SayfaKayit.h"
#include "app/TfrmListeMain.h"
#include "core/ui/DialogService.h"
#include "core/ui/EkranKarartma.h"
#include "core/ui/GridYardimci.h"
#include "core/util/Ag.h"

namespace {

// Takes the session from the login dialog through the start-up steps and then serves it while it
// runs. FormShow runs the login once and hands an open session to girisSonrasi, whose order
// matters: settings first, then the customer, the switch-off check, lists and rights, the version
// and the opening jobs. A step that refuses to go on closes the session and returns false, so
// nothing later runs on it. Customer changes go through the same cariSec helper as start-up, and
// both version checks compare the settings with the running executable.
QString programVersiyonu() { return DosyaVersiyonu(QCoreApplication::applicationFilePath()); }

// Builds an SQL text literal by doubling the inner quotes, so A'1 becomes 'A''1'. It is for
// conditions handed over as plain text, where no query parameter can be bound.
QString tirnakla(const QString& metin) {
    QString s = metin;
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

}  // namespace

void TfrmListeMain::FormShow() {
    if (formShowCalisti_) return;
    // Set before the dialog opens, so another call made while the login is still on screen returns
    // at once.
    formShowCalisti_ = true;

    {
        // The block destroys the login dialog before the start-up steps open dialogs of their own.
        // If the installation settings could not be read, the dialog is not run and OturumAcik
        // alone decides below.
        TfrmGirisEkrani giris(this);
        if (giris.kurulumOkundu()) dialoglar().calistir(&giris);
    }
    if (!OturumAcik) {
        oturumuKapat();
        return;
    }
    try {
        // The result needs no check: each path that returns false has already called oturumuKapat.
        girisSonrasi();
    } catch (...) {
        // A step that fails leaves a half-set session (no customer, no rights,
        // no timers): report it and end the session instead of working on.
        HataYakalaGecerli(this);
        // A step may have closed the session before it threw; it is not closed a second time.
        if (!kapandi_) oturumuKapat();
    }
}

bool TfrmListeMain::girisSonrasi() {
    TProgramUser& u = ProgramUser();
    TProperties& p = Properties();

    if (SifreDegistirZorunlu) {
        TfrmUserPasswordChange dlg(true, this);
        dialoglar().calistir(&dlg);
    }
    // The messages waiting for this user (login announcement).
    for (const auto& is : SayfaKayit::ortak().girisIsleri())
        if (is) is(*this);
    // Has to come before the steps below, which read CokluCari, Versiyon and other settings.
    AyarlariYukle();

    if (u.plasiyer()) {
        QAction* cari = eylem(QStringLiteral("ackCariSecim"));
        cari->setEnabled(true);
        cari->setVisible(true);
        nesneGorunur(QStringLiteral("mmSeciliurunleriFarkliCariyeaktar"), true);
        const QString kod = cariSec(rbCari, u.PlasiyerCariKisit);
        // cariSec returns an empty code for a rejected restriction or when no lookup is installed.
        // Start-up cannot go on without a customer, whereas ackCariSecimExecute just keeps the
        // current one.
        if (kod.isEmpty()) {
            oturumuKapat();
            return false;
        }
        u.MusteriYukle(kod, u.TerninalNo);
    } else if (p.CokluCari && AyniCariSayisi(u.AyniCari)) {
        // Other users get the customer switch only when their group holds a second customer to
        // switch to.
        QAction* cari = eylem(QStringLiteral("ackCariSecim"));
        cari->setEnabled(true);
        cari->setVisible(true);
    }

    // The check shows its message and closes the session itself, so leaving is all that remains to
    // do here.
    if (!ProgramAktifMi(u.KullaniciTipi)) return false;

    // The product grid's first captions, dates and default sub-pages are set here.
    PlasiyerleriYukle();
    // The presence announcement does nothing while TIVHost is on.
    // The search page fills its supplier, brand and category choices here.
    if (QTimer* t = zamanlayici(QStringLiteral("tmrTakipListesi"))) t->start();
    // The product grid applies the user's column settings here.
    setWindowTitle(p.Company);
    // The edition's screen adjustments of the product grid go here.
    vadeUyarilari();  // with the special ageing page (OzelYaslandirma)
    // The other virtual POS banks: the POS page looks for them right after
    // the login (a login job of its own).
    // No embedded browser cache to clear on this platform.

    if (!u.plasiyer()) {
        YetkiYukle(DataListeModul(), u.CariKodu, u.TerninalNo);
        // Only a notice: start-up continues after it.
        if (p.FaturaKilit && u.Durumu == QLatin1String("B")) MesajGoster(p.FaturaMesaj, 1);
    } else {
        if (p.SepetRehber_HizliCari) {
            // Shown before it is filled; cariPaneliYenile later refreshes the list only while the
            // panel counts as visible.
            pnlCari->setVisible(true);
            pnlCari->CariListesiYukle();
        }
        CariDurumuUyarisi();
    }
    // The connection watch timer runs only when TIVHost is off.
    if (u.KullaniciTipi == 2) {
        // Only the missing resource is tolerated. Another exception goes on to FormShow and ends
        // the session.
        try {
            siparisSesi_ = ui::GetResourceAsPointer(QStringLiteral("ses_wav"), QStringLiteral("wave"));
        } catch (const ui::KaynakHatasi&) {
            // A build without the sound stays silent.
        }
    }

    // A plain text comparison: a difference in either direction counts, and 2.0.1 does not equal
    // 2.0.1.0. Control coming back from the wizard is treated as a failed update, so the session
    // ends.
    if (p.Versiyon != programVersiyonu()) {
        guncelleyici().sihirbaziCalistir(this);
        MesajGoster(QStringLiteral("Güncelleme başarısız.."), 1);
        oturumuKapat();
        return false;
    }
    // The order balances page opens here when SiparisBakiyeGorunsun is on.
    for (const auto& is : SayfaKayit::ortak().acilisIsleri())
        if (is) is(*this);
    // The name may belong to an action or a widget, hence the lookup as QObject and the two casts.
    // It comes after the settings and the opening jobs, so the visibility they leave decides.
    if (QObject* o = findChild<QObject*>(QStringLiteral("mmStokHareket"))) {
        if (auto* a = qobject_cast<QAction*>(o)) a->setEnabled(a->isVisible());
        if (auto* w = qobject_cast<QWidget*>(o)) w->setEnabled(w->isVisible());
    }
    ui::ekranKarartmaAyarla(p.EkrarKarartma);
    // Started last, so a run that ended in a step above never sets these timers going.
    for (const char* ad : {"tmrReklam", "tmrReklam2", "TimerVersiyonKontrol"})
        if (QTimer* t = zamanlayici(QLatin1String(ad))) t->start();
    return true;
}

QString TfrmListeMain::cariSec(TRehberListType rehberTuru, const QStringList& kisit) {
    // One invalid line refuses the whole lookup; leaving that line out could offer customers the
    // restriction is meant to exclude.
    if (!GecersizKisitSatiri(kisit).isEmpty()) {
        MesajGoster(KisitHataMesaji(), 2);
        return {};
    }
    if (cariRehberi()) return cariRehberi()(rehberTuru, kisit);
    if (ui::rehberAciciVar()) return ui::RehberAc(rehberTuru, true, &kisit);
    return {};
}

void TfrmListeMain::cariPaneliYenile() {
    // isVisibleTo asks whether the panel would show together with the window, so it also holds
    // before the window itself is on screen, where isVisible would be false.
    if (ProgramUser().plasiyer() && pnlCari->isVisibleTo(this)) pnlCari->CariListesiYukle();
}

bool TfrmListeMain::ProgramAktifMi() { return ProgramAktifMi(ProgramUser().KullaniciTipi); }

bool TfrmListeMain::ProgramAktifMi(int kullaniciTipi) {
    // Kind 2 is exempt and passes without a query, so these users can still work while the others
    // are switched off.
    if (kullaniciTipi == 2) return true;
    db::Query q(DataListeModul().dbSirket,
                QStringLiteral("SELECT PROGRAMMUSTERI_ISPASSIVE,PROGRAMPLASIYER_ISPASSIVE,"
                               "PROGRAMPASSIVE_MESSAGE FROM TB_AYARLAR"));
    q.open();
    // Without a settings row nobody is switched off.
    if (q.isEmpty()) return true;
    q.first();
    // Each flag counts only for its own kind: kind 1 with only PROGRAMMUSTERI_ISPASSIVE set gives
    // false on both sides and stays active.
    const bool pasif = (kullaniciTipi == 0 && q.field(QStringLiteral("PROGRAMMUSTERI_ISPASSIVE")).asBoolean()) ||
                       (kullaniciTipi == 1 && q.field(QStringLiteral("PROGRAMPLASIYER_ISPASSIVE")).asBoolean());
    if (!pasif) return true;
    MesajGoster(q.field(QStringLiteral("PROGRAMPASSIVE_MESSAGE")).asString(), 1);
    oturumuKapat();
    return false;
}

bool TfrmListeMain::AyniCariSayisi(const QString& grupKodu) {
    // The first condition keeps customers without a group from counting as one big group: an empty
    // grupKodu matches no row and gives 0.
    db::Query q(DataListeModul().dbSirket,
                QStringLiteral("select count(*) as ADET from VW_CARI where AYNICARI <> '' AND AYNICARI =:AYNIKOD"));
    q.setParam(QStringLiteral("AYNIKOD"), grupKodu);
    q.open();
    if (q.isEmpty()) return false;
    q.first();
    // The count includes the user's own customer, so 1 means there is nobody to switch to and 2 is
    // the first useful result.
    return q.field(QStringLiteral("ADET")).asInt() > 1;
}

void TfrmListeMain::ackCariSecimExecute() {
    // Runs before the connection check, so the search is cleared even when the switch then stops
    // for lack of a connection.
    aramaTemizle();
    if (!DataListeModul().BaglantiKontrol()) return;
    TProgramUser& u = ProgramUser();
    if (u.plasiyer()) {
        const QString kod = cariSec(rbCari, u.PlasiyerCariKisit);
        // An empty code keeps the current customer, but the clearing and the warnings below run in
        // either case.
        if (!kod.isEmpty()) u.MusteriYukle(kod, u.TerninalNo);
        hesapTemizle();
        CariDurumuUyarisi();
        vadeUyarilari();
        return;
    }
    if (Properties().CokluCari) {
        // Limits the choice to the user's own group. The condition travels as text, so the code is
        // quoted first: group A'1 ends as AYNICARI ='A''1'.
        const QString kod = cariSec(rbMusteri, {QStringLiteral("AND AYNICARI <> '' AND AYNICARI =") + tirnakla(u.AyniCari)});
        if (!kod.isEmpty()) u.MusteriYukle(kod, u.TerninalNo);
    }
}

void TfrmListeMain::musteriGoster() {
    const TProgramUser& u = ProgramUser();
    pnlMusteriAdi->setText(u.Cariisim + Properties().EkBilgi);
    // Panels 0 to 4 describe the customer; panel 5 carries the text from the settings and is left
    // alone.
    durumPaneli(0)->setText(QStringLiteral("Cari Kodu : ") + u.CariKodu);
    durumPaneli(1)->setText(QStringLiteral("Müşteri Ünvanı : ") + u.Cariisim);
    durumPaneli(2)->setText(QStringLiteral("Terminal No: ") + QString::number(u.TerninalNo));
    durumPaneli(3)->setText(QStringLiteral("K1 : ") + u.KosulKodu);
    durumPaneli(4)->setText(QStringLiteral("Tel: ") + u.CariTel);
    // The contents on screen belong to the previous customer. The cart page reloads the cart;
    // elsewhere a search with criteria is repeated, and one without is cleared.
    if (aktifSayfa() == QLatin1String("tabSepet"))
        sepetiYenile();
    else if (aramaKriteriVar())
        aramaYap();
    else
        aramaTemizle();
}

void TfrmListeMain::sevkiyatYerleriniGoster() {
    // buttons() returns its own list, so removing and deleting inside the loop does not upset the
    // iteration. Deleting a button also takes it out of the layout.
    for (QAbstractButton* b : sevkiyatDugmeleri_->buttons()) {
        sevkiyatDugmeleri_->removeButton(b);
        delete b;
    }
    const auto& yerler = DataListeModul().SevkiyatYerleri();
    for (int i = 0; i < yerler.size(); ++i) {
        auto* r = new QRadioButton(yerler[i].baslik, rdoSevkiyatYeri);
        r->setChecked(i == DataListeModul().SeciliSevkiyatYeri());
        // The button's id is its index in SevkiyatYerleri, the same numbering SeciliSevkiyatYeri
        // uses.
        sevkiyatDugmeleri_->addButton(r, i);
        rdoSevkiyatYeri->layout()->addWidget(r);
    }
}

void TfrmListeMain::PlasiyerleriYukle() {
    // The dialect's null replacement turns a null code into an empty text, so the one comparison
    // drops both null and empty codes.
    db::Query q(DataListeModul().dbSirket,
                QStringLiteral("SELECT PLASIYER_KODU,PLASIYER_KODU AS PLS1 FROM TB_CARISABIT WHERE ") +
                    DataListeModul().dbSirket.dialect().isNull(QStringLiteral("PLASIYER_KODU"), QStringLiteral("''")) +
                    QStringLiteral(" <> '' GROUP BY (PLASIYER_KODU) ORDER BY (PLASIYER_KODU)"));
    q.open();
    if (q.isEmpty()) return;
    for (const char* ad : {"cmbPlsPrim", "cmbPlasiyer"}) {
        auto* c = findChild<QComboBox*>(QLatin1String(ad));
        if (!c) continue;
        c->clear();
        // Rewinds for each box, because filling the first one leaves the query at its end and the
        // second would stay empty.
        for (q.first(); !q.eof(); q.next())
            c->addItem(q.field(QStringLiteral("PLS1")).asString(), q.field(QStringLiteral("PLASIYER_KODU")).asString());
    }
}

void TfrmListeMain::TemsilciBilgisiYukle() {
    // "Müşteri Temsilciniz" is the customer's representative: a representative
    // would only see himself there.
    if (ProgramUser().plasiyer()) {
        grpTemsilci->setVisible(false);
        return;
    }
    db::Query q(DataListeModul().dbSirket, QStringLiteral("SELECT * FROM TB_PLSKAYIT WHERE KOD=:KOD"));
    q.setParam(QStringLiteral("KOD"), ProgramUser().CariPlasiyerKodu);
    q.open();
    // Without a matching record the labels and the box keep their present state.
    if (q.isEmpty()) return;
    q.first();
    lblTemsilciAdi->setText(q.field(QStringLiteral("ACIKLAMA")).asString());
    lblTemsilciCep->setText(q.field(QStringLiteral("CEPTEL")).asString());
    lblTemsilciMail->setText(q.field(QStringLiteral("EMAIL")).asString());
    grpTemsilci->setVisible(true);
}

void TfrmListeMain::TimerVersiyonKontrolTimer() {
    QTimer* t = zamanlayici(QStringLiteral("TimerVersiyonKontrol"));
    // Stopped for the whole check: the message and the wizard can stay open longer than an
    // interval, and another tick would start a second check on top of them.
    t->stop();
    QString versiyon;
    try {
        db::Query q(DataListeModul().dbSirket, QStringLiteral("select VERSIYON from tb_ayarlar"));
        q.open();
        if (!q.isEmpty()) {
            q.first();
            versiyon = q.field(QStringLiteral("VERSIYON")).asString();
        }
    } catch (...) {
        // One failed query (a lost connection) must not end the checking for good.
        t->start();
        throw;
    }
    if (versiyon != programVersiyonu()) {
        MesajGoster(QStringLiteral("Uygulamada yeni versiyon güncellemesi yapılacak.."), 1);
        guncelleyici().sihirbaziCalistir(this);
        // The timer stays stopped on this path, so the message does not come up again while the
        // window closes.
        close();
        return;
    }
    t->start();
}
