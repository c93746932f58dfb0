// "Netsis'e Aktar" and "Muhasebe Onay" in the order detail window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "AktarimOrtami.h"
#include "support/DenemeAnaBaglam.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "orders/aktarim/AktarimKayit.h"
#include "orders/aktarim/DetayAktarimParcasi.h"
#include "orders/siparisdetay/TFrmSiparisDetay.h"

namespace {

// Drives the transfer and approval controls of the order detail window without a user. SetUp
// publishes the settings, the user and a main context as globals, and ac opens a window on a
// seeded order and finds the DetayAktarimParcasi inside it. Most tests then call its click
// handlers directly and compare the dialog texts, the window result and the order's state in the
// database. The globals point into the fixture, so they must be set before a window opens and
// cleared before the fixture goes.
class DetayEkrani : public ::testing::Test {
protected:
    AktarimOrtami e;
    TProperties ayarlar;
    TProgramUser kullanici;
    DenemeAnaBaglam ana;
    // Filled by the context callbacks with the customer code of each call, so a test sees both
    // that a follow-up ran and for whom.
    QStringList birlestirilen, yaslandirilan;

    void SetUp() override {
        OturumAcik = true;
        ayarlar.SeriNo = QStringLiteral("A");
        ayarlar.AktarimSirketi = QStringLiteral("DORVELAN");
        ayarlar.IsPrintCheck = false;
        PropertiesKur(&ayarlar);
        kullanici.KullaniciTipi = 2;
        kullanici.KullaniciKodu = QStringLiteral("DESTEK");
        kullanici.TicarisetUser = QStringLiteral("NTSDESTEK");
        kullanici.TicarisetPassword = QStringLiteral("ntsdestek");
        ProgramUserKur(&kullanici);
        ana.s.siparisBirlestirCari = [this](const QString& cari, bool) { birlestirilen << cari; };
        ana.s.borcYaslandirmaGoster = [this](const QString& cari) { yaslandirilan << cari; };
        mainContextKur(&ana);
        aktarimKaydet();
    }
    void TearDown() override {
        // The globals hold the addresses of fixture members, so they are reset here while those
        // members still exist. The windows are locals of the test bodies and are already gone.
        mainContextKur(nullptr);
        ProgramUserKur(nullptr);
        PropertiesKur(nullptr);
        OturumAcik = false;
    }

    // f owns the window; p is only a pointer to a child inside it and dies with it, so keep the
    // pair together.
    struct Pencere {
        std::unique_ptr<TFrmSiparisDetay> f;
        DetayAktarimParcasi* p = nullptr;
    };
    // The order number has to be set before yukle, which reads it. EXPECT is used because ASSERT
    // cannot return from a function with a result, so a failed lookup still hands back a null p.
    Pencere ac(int siparisNo) {
        Pencere w;
        w.f = std::make_unique<TFrmSiparisDetay>(e.db.connection());
        w.f->SiparisNo = siparisNo;
        EXPECT_TRUE(w.f->yukle());
        w.p = w.f->findChild<DetayAktarimParcasi*>();
        EXPECT_NE(w.p, nullptr);
        return w;
    }
};

TEST_F(DetayEkrani, ControlsArePresetFromTheSettings) {
    ayarlar.IsPrintCheck = true;
    ayarlar.MuhasebeOnay = true;
    Pencere w = ac(e.siparis({}));
    EXPECT_EQ(w.p->dtBelgeTarihi->date(), QDate::currentDate());
    EXPECT_TRUE(w.p->chkBasim->isChecked());
    EXPECT_EQ(w.p->edtSeri->text(), QStringLiteral("A"));
    EXPECT_EQ(w.p->edtBelgeNo->maxLength(), 15);
    // isHidden rather than isVisible: the window is never shown here, so isVisible would be false
    // for every control.
    EXPECT_FALSE(w.p->btnMuhasebeOnay->isHidden());
    EXPECT_EQ(w.p->btnNetsiseAktar->text(), QStringLiteral("Netsis'e Aktar"));
}

TEST_F(DetayEkrani, ANumberOf14Or16CharactersKeepsTheWindowWithTheFocusOnIt) {
    const int no = e.siparis({});
    // One character below and one above the required 15.
    for (const char* yanlis : {"A0000000000001", "A000000000000001"}) {
        Pencere w = ac(no);
        // Qt gives keyboard focus only inside a shown, active window, and this test is about
        // focus.
        w.f->show();
        QApplication::setActiveWindow(w.f.get());
        // The box is preset to 15 characters and would cut the longer text to a valid length, so
        // the limit is raised first.
        w.p->edtBelgeNo->setMaxLength(16);
        w.p->edtBelgeNo->setText(QString::fromLatin1(yanlis));
        // The button takes the focus beforehand; finding it on the number box afterwards proves
        // that the handler moved it there.
        w.p->btnNetsiseAktar->setFocus();
        QTest::mouseClick(w.p->btnNetsiseAktar, Qt::LeftButton);
        EXPECT_TRUE(w.p->edtBelgeNo->hasFocus()) << yanlis;
        // The length is checked before the confirmation question, so a wrong number must not lead
        // to any dialog.
        EXPECT_TRUE(e.dialoglar.questions.isEmpty());
        EXPECT_TRUE(w.f->isVisible());
        EXPECT_EQ(e.belgeSatirlari(), 0);
    }
}

TEST_F(DetayEkrani, WithoutAccountingApprovalTheOrderIsNotTransferred) {
    ayarlar.MuhasebeOnay = true;
    ayarlar.Yaslandirma = true;
    const int no = e.siparis({});
    Pencere w = ac(no);
    w.p->btnNetsiseAktarClick();
    EXPECT_EQ(e.mesajlar(), QStringList{"Muhasebe Onayından sonra netsise çevirebilirsiniz...."});
    EXPECT_EQ(e.belgeSatirlari(), 0);

    w.p->btnMuhasebeOnayClick();
    EXPECT_EQ(yaslandirilan, QStringList{"C200"}) << "the ageing report first";
    EXPECT_EQ(e.dialoglar.questions, QStringList{"Sipariş Carinin Muhasebe problemi yoksa onaylanacak eminmisiniz..."});
    EXPECT_EQ(w.f->result(), int(QDialog::Accepted));
    // Both columns are joined into one value: the flag E followed by the approver DESTEK.
    EXPECT_EQ(e.deger("SELECT muhasebe_onay || ONAYLAYAN FROM tb_siparis WHERE siparis_no = :N", {{"N", no}}).toString(),
              QStringLiteral("EDESTEK"));

    // The approval closed the first window, so the transfer is tried again from a fresh one. With
    // the box left alone, the number is series A filled with zeros up to 15 characters.
    Pencere w2 = ac(no);
    w2.p->btnNetsiseAktarClick();
    EXPECT_EQ(e.durum(no), QStringLiteral("E/E/A00000000000001"));
}

TEST_F(DetayEkrani, TransferWithATypedNumberThenTheMergingQuestion) {
    ayarlar.IsIrsaliye = true;
    const int no = e.siparis({});
    Pencere w = ac(no);
    w.p->edtBelgeNo->setText(QStringLiteral("B00000000000042"));
    w.p->memCevap->setPlainText(QStringLiteral("Kargoya verilecek"));
    w.p->btnNetsiseAktarClick();
    // No answers are queued, and the run goes on past both questions, so an unscripted question
    // counts as yes. The merging question comes only after the transfer.
    EXPECT_EQ(e.dialoglar.questions,
              (QStringList{"Sipariş Netsis'e Aktarılacak. Eminmisiniz", "Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?"}));
    EXPECT_EQ(e.mesajlar(), QStringList{"Sipariş hatasız bir şekilde Netsis'e aktarıldı..."});
    EXPECT_EQ(birlestirilen, QStringList{"C200"});
    EXPECT_EQ(w.f->result(), int(QDialog::Accepted));
    EXPECT_EQ(e.durum(no), QStringLiteral("E/E/B00000000000042"));
    EXPECT_EQ(e.deger("SELECT siparis_yanit FROM tb_siparis WHERE siparis_no = :N", {{"N", no}}).toString(),
              QStringLiteral("Kargoya verilecek"));

    // Once more: the order is no longer waiting.
    Pencere w2 = ac(no);
    w2.p->btnNetsiseAktarClick();
    EXPECT_EQ(e.mesajlar().last(), QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız.."));
    // The refused second attempt must not leave a second ERP document for the same order.
    EXPECT_EQ(e.erpBelgeleri(no), 1);
}

TEST_F(DetayEkrani, AutomaticNumberAndAFailureThatPutsTheNumberIntoTheBox) {
    ayarlar.SeriOtomatik = true;
    YeniSiparis bozuk;
    // The first line alone would pass; the unknown code in the second makes the order fail as a
    // whole.
    bozuk.satirlar = {{"FLT200", 1, 10}, {"YOK1", 1, 10}};
    // Order a goes first and uses number 1, so the failing order b is offered number 2.
    const int a = e.siparis({}), b = e.siparis(bozuk);
    Pencere w = ac(a);
    w.p->btnNetsiseAktarClick();
    EXPECT_EQ(w.p->edtBelgeNo->text(), QStringLiteral("A00000000000001"));
    EXPECT_EQ(e.durum(a), QStringLiteral("E/E/A00000000000001"));

    Pencere w2 = ac(b);
    EXPECT_THROW(w2.p->btnNetsiseAktarClick(), aktarim::DetayAktarimHatasi);
    // The number is already in the box when the exception leaves the handler, while the order row
    // keeps its waiting state and gets no number.
    EXPECT_EQ(w2.p->edtBelgeNo->text(), QStringLiteral("A00000000000002"));
    EXPECT_NE(w2.f->result(), int(QDialog::Accepted)) << "the window stays open";
    EXPECT_EQ(e.durum(b), QStringLiteral("H/H/"));
}

TEST_F(DetayEkrani, NoClosesTheWindowWithoutTransfer) {
    const int no = e.siparis({});
    Pencere w = ac(no);
    // The queued false answers the confirmation question with no.
    e.dialoglar.answers << false;
    w.p->btnNetsiseAktarClick();
    // Accepted is returned here too, so the result alone does not tell whether an order was
    // transferred; the empty ERP tables do.
    EXPECT_EQ(w.f->result(), int(QDialog::Accepted));
    EXPECT_EQ(e.belgeSatirlari(), 0);
}

}  // namespace
