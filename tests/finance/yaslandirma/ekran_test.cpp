// The ageing screens, the warnings, the calculator and the visit dialog as
// the user drives them, on a finance workstation (FinansOrtami).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

#include "core/db/Query.h"
#include "core/ui/Grid.h"
#include "finance/FinansOrtami.h"
#include "finance/TFrmVade.h"
#include "finance/TfrmTahsilat.h"
#include "finance/VadeKontrol.h"
#include "finance/YaslandirmaRaporu.h"
#include "finance/YaslandirmaSayfasi.h"

namespace {

// A day relative to today in ISO form. The ledger is built from such offsets, so the number of
// days overdue is the same whenever the tests run.
QString gun(int fark) { return QDate::currentDate().addDays(fark).toString(QStringLiteral("yyyy-MM-dd")); }

// googletest builds a new fixture for each test, so each starts with its own FinansOrtami and the
// small ledger below, and rows added by one test do not reach another.
class YaslandirmaEkrani : public ::testing::Test {
protected:
    void SetUp() override {
        o.sql("UPDATE tb_carisabit SET KOSUL_KODU = 'K7', KULL6S = 'MKÖ-1', KULL8N = 1500 WHERE CARI_KOD = 'C100'");
        // F1 fell due 30 days ago and F2 falls due in 20 days. The payment of 200 goes against the
        // older debt, so F1 keeps 800 open, F2 its full 500, and the balance is 1300. Most
        // expected figures below follow from these three rows.
        o.hareket(QStringLiteral("C100"), gun(-60), QStringLiteral("F1"), 1000, 0, QStringLiteral("B"), gun(-30));
        o.hareket(QStringLiteral("C100"), gun(-10), QStringLiteral("F2"), 500, 0, QStringLiteral("B"), gun(20));
        o.hareket(QStringLiteral("C100"), gun(-5), QStringLiteral("T1"), 0, 200, QStringLiteral("D"));
    }
    // Reads the first cell without looking at the row count, so it suits queries such as count(*)
    // that return a row even from an empty table.
    int say(const char* sql) {
        db::Query q(o.db.connection(), QString::fromUtf8(sql));
        q.open();
        return q.dataSet().value(0, 0).toInt();
    }
    FinansOrtami o;
};

TEST_F(YaslandirmaEkrani, PrintedReport) {
    YaslandirmaRaporu(QStringLiteral("C100"));
    ASSERT_EQ(o.raporlar.size(), 1);
    const finans::Rapor& r = o.raporlar[0].rapor;
    // The payment gets no line of its own. It only reduces F1, which leaves the two open debts.
    ASSERT_EQ(r.satirlar.size(), 2);
    EXPECT_EQ(r.satirlar[0].value(4), QStringLiteral("800,00"));    // 1000 less the 200 paid
    EXPECT_EQ(r.satirlar[1].value(6), QStringLiteral("1.300,00"));  // running balance
    // The variable holds the plain number, while the cells of the rows carry formatted text such
    // as 1.300,00.
    EXPECT_EQ(r.degiskenler.value(QStringLiteral("BorcToplami")), QStringLiteral("1300"));
    EXPECT_EQ(r.degiskenler.value(QStringLiteral("KOSUL")), QString());  // a customer sees no condition
    EXPECT_EQ(r.degiskenler.value(QStringLiteral("FirmaUnvan")), QStringLiteral("DORVELAN OTOMOTİV A.Ş."));
    // (800 * 30 + 500 * -20) / 1300 = 10.77 -> 11 days late on average
    EXPECT_EQ(r.degiskenler.value(QStringLiteral("CariGun")), QStringLiteral("11"));
    EXPECT_TRUE(r.kapanisHtml.contains(QStringLiteral("Kabul Edilebilir Ödeme Tarihi")));
    // The acceptable payment date is today moved back by the average delay of 11 days.
    EXPECT_TRUE(r.kapanisHtml.contains(QDate::currentDate().addDays(-11).toString(QStringLiteral("dd.MM.yyyy"))));
    QStringList altYazilar;
    // Writing the PDF also fills the list with one footer text per page, so the page count can be
    // checked without opening the file.
    ASSERT_TRUE(r.pdfYaz(o.db.folder() + QStringLiteral("/yaslandirma.pdf"), &altYazilar));
    EXPECT_EQ(altYazilar, QStringList{QStringLiteral("Sayfa 1 / 1")});

    // The same customer is printed again after the role changes, so the condition K7 appears
    // because of who is asking and not because of different data.
    o.plasiyerOl();
    YaslandirmaRaporu(QStringLiteral("C100"));
    ASSERT_EQ(o.raporlar.size(), 2);
    EXPECT_EQ(o.raporlar[1].rapor.degiskenler.value(QStringLiteral("KOSUL")), QStringLiteral("K7"));
    EXPECT_TRUE(o.dialoglar.messages.isEmpty());
}

TEST_F(YaslandirmaEkrani, NoDebtNoReport) {
    // The 5000 exceeds the 1300 still open and leaves the customer in credit. Nothing remains to
    // be aged, so a message replaces the report.
    o.hareket(QStringLiteral("C100"), gun(0), QStringLiteral("T2"), 0, 5000, QStringLiteral("D"));
    YaslandirmaRaporu(QStringLiteral("C100"));
    EXPECT_TRUE(o.raporlar.isEmpty());
    ASSERT_EQ(o.dialoglar.messages.size(), 1);
    EXPECT_EQ(o.dialoglar.messages[0].text, QStringLiteral("Müşterinin borcu bulunmamaktadır."));
    EXPECT_EQ(o.dialoglar.messages[0].kind, 0);
}

// Red rows are the overdue ones; a customer without rows leaves the header
// of the previous one.
TEST_F(YaslandirmaEkrani, AgeingPage) {
    YaslandirmaSayfasi s;
    EXPECT_TRUE(s.YaslandirmaRaporu2(QStringLiteral("C100")));
    ui::Grid& g = *s.grdYaslandirmaHesap;
    ASSERT_EQ(g.kayitSayisi(), 2);
    // Reads the colour through the model's background role on the first column, so no painting is
    // needed.
    const auto arkaPlan = [&](int satir) {
        return g.model()->index(satir, 0).data(Qt::BackgroundRole).value<QBrush>().color();
    };
    EXPECT_EQ(arkaPlan(0), QColor(255, 119, 119));
    // F2 is not due yet. Only the absence of the red is checked, since the normal background is
    // not part of the rule.
    EXPECT_NE(arkaPlan(1), QColor(255, 119, 119));
    EXPECT_EQ(s.edtYCariisim->text(), QStringLiteral("Demir Otomotiv"));
    EXPECT_EQ(s.edtYKull6s->text(), QStringLiteral("MKÖ-1"));
    EXPECT_EQ(s.edtYKull8N->text(), QStringLiteral("1.500,00"));
    EXPECT_EQ(s.edtYGun->text(), QStringLiteral("11"));
    // The header panel is disabled, so the customer's details are for display only.
    EXPECT_FALSE(s.pnlYaslandirma->isEnabled());
    EXPECT_EQ(g.altToplamMetni(0), QStringLiteral("1.300"));

    // C101 shares the group code G1 with C100 but has no ledger rows, so the false result below
    // stands for a customer with nothing to list.
    o.sql("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, AYNICARI) VALUES ('C101', 'Demir Şube', 'G1')");
    o.sql("UPDATE tb_carisabit SET AYNICARI = 'G1' WHERE CARI_KOD = 'C100'");
    EXPECT_FALSE(s.YaslandirmaRaporu2(QStringLiteral("C101")));
    EXPECT_EQ(s.edtYCariKod->text(), QStringLiteral("C100"));
    EXPECT_EQ(s.edtYCariisim->text(), QStringLiteral("Demir Otomotiv"));
}

// The ageing page comes forward after login only with OzelYaslandirma and
// overdue debt; the cheque warning fills the pending documents grid.
TEST_F(YaslandirmaEkrani, AfterLoginSequence) {
    auto sayfa = o.sayfa();
    // Tab visibility is asked by index and not by widget, so the index is looked up once.
    const int yas = sayfa->pgcFinans->indexOf(sayfa->tabYaslandirma);
    sayfa->ozelYaslandirma();
    EXPECT_FALSE(sayfa->pgcFinans->isTabVisible(yas));
    // The overdue debt is the same for both calls. Only the option changes between them, so it
    // alone decides whether the page comes forward.
    o.props->OzelYaslandirma = true;
    sayfa->ozelYaslandirma();
    EXPECT_TRUE(sayfa->pgcFinans->isTabVisible(yas));
    EXPECT_EQ(sayfa->pgcFinans->currentWidget(), sayfa->tabYaslandirma);

    // The note falls due today, which is the case this warning is about. The date is bound with a
    // midnight time part.
    o.db.connection().execute(QStringLiteral("INSERT INTO TBLCEKSEN (EVRAK_TIPI, EVRAKNO, CARI_KOD, VADETARIH, TUTAR)"
                                             " VALUES ('Senet', 'S9', 'C100', :V, 750)"),
                              {{QStringLiteral("V"), gun(0) + QStringLiteral(" 00:00:00")}});
    sayfa->CekSenetUyari();
    EXPECT_TRUE(o.dialoglar.messages.isEmpty());  // CekSenetBugunUyari is off
    o.props->CekSenetBugunUyari = true;
    sayfa->CekSenetUyari();
    ASSERT_EQ(o.dialoglar.messages.size(), 1);
    EXPECT_TRUE(o.dialoglar.messages[0].text.startsWith(QStringLiteral("Ödemesi gelen Senet Bulunmaktadır.")));
    EXPECT_EQ(o.dialoglar.messages[0].kind, 1);
    EXPECT_EQ(sayfa->grdEvrak->kayitSayisi(), 1);

    // Overdue 800 more than 0 days back: warned above the limit only.
    o.props->Vade_UyariSistemi = true;
    o.props->Vade_Mesaj = QStringLiteral(" Lütfen ödeyiniz.");
    // The overdue amount is the 800 left of F1; F2 does not count before its due date. A limit of
    // 800 is not exceeded, so there is still only the note's warning, while 799.99 lets the second
    // message through.
    o.props->Vade_AltLimit = 800;
    VadeKontrol();
    EXPECT_EQ(o.dialoglar.messages.size(), 1);
    o.props->Vade_AltLimit = 799.99;
    VadeKontrol();
    ASSERT_EQ(o.dialoglar.messages.size(), 2);
    // The configured text is appended as it stands, so the space between the sentences comes from
    // the leading blank in Vade_Mesaj.
    EXPECT_EQ(o.dialoglar.messages[1].text,
              QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 800,00 TL Dir. Lütfen ödeyiniz."));
}

// The calculator driven through its handlers: the worked example, a 0
// amount that disables the base date, delete, base-date change, "Temizle".
TEST(VadeEkrani, Handlers) {
    TFrmVade f;
    f.FormShow();
    // Enters a row as a user does: date, amount, then leaving the amount box, which is the step
    // that adds the row and recalculates.
    const auto gir = [&](const QDate& vade, double tutar) {
        f.dtVade->setDate(vade);
        f.numTutar->setValue(tutar);
        f.numTutarExit();
    };
    f.dtBAZ->setDate(QDate(2026, 3, 1));
    // A zero amount adds no row but still locks the base date, because the lock does not depend on
    // the grid having rows.
    gir(QDate(2026, 3, 5), 0);
    EXPECT_FALSE(f.dtBAZ->isEnabled());
    EXPECT_EQ(f.grdVade->kayitSayisi(), 0);
    gir(QDate(2026, 3, 11), 100);
    gir(QDate(2026, 3, 31), 300);
    EXPECT_DOUBLE_EQ(f.numToplam->value(), 400);
    // From the base of 1 March the rows lie 10 and 30 days away: (10 * 100 + 30 * 300) / 400 = 25
    // days, which gives 26 March as the average due date.
    EXPECT_EQ(f.numOrtGun->value(), 25);
    EXPECT_EQ(f.dtOrtVade->date(), QDate(2026, 3, 26));
    // After a row is added the entry boxes go back to today and 0, ready for the next one.
    EXPECT_EQ(f.dtVade->date(), QDate::currentDate());
    EXPECT_DOUBLE_EQ(f.numTutar->value(), 0);

    // Unlocks the base date and sets the flag that dtBAZExit waits for. Leaving the date box then
    // recalculates the stored rows against the new base, locks the box and uses up the flag.
    f.btnAdatDegistirClick();
    EXPECT_TRUE(f.dtBAZ->isEnabled());
    f.dtBAZ->setDate(QDate(2026, 3, 11));
    f.dtBAZExit();
    EXPECT_FALSE(f.dtBAZ->isEnabled());
    EXPECT_EQ(f.numOrtGun->value(), 15);  // (0 * 100 + 20 * 300) / 400
    f.dtBAZExit();                        // without the flag: nothing
    EXPECT_EQ(f.numOrtGun->value(), 15);

    // Row 1 is the 300 entry, so the total falls to 100.
    f.grdVade->setAktifVeriSatiri(1);
    f.mmSatirSilClick();
    EXPECT_DOUBLE_EQ(f.numToplam->value(), 100);
    f.grdVade->setAktifVeriSatiri(0);
    f.mmSatirSilClick();
    EXPECT_DOUBLE_EQ(f.numToplam->value(), 100);  // the only row gone: the boxes keep their values

    f.btnTemizleClick();
    EXPECT_TRUE(f.dtBAZ->isEnabled());
    EXPECT_DOUBLE_EQ(f.numToplam->value(), 0);
    EXPECT_EQ(f.dtOrtVade->date(), QDate::currentDate());
    gir(QDate::currentDate().addDays(4), 50);
    // The row key keeps counting through deletion and clearing: the two earlier rows took 1 and 2,
    // the zero amount took none, so the first row of the emptied grid gets 3.
    EXPECT_EQ(f.grdVade->veri().value(0, QStringLiteral("INC_KEYNO")).toInt(), 3);
}

// The visit dialog: kinds and due date, refused amounts, the status bar and
// the close logic.
TEST_F(YaslandirmaEkrani, VisitDialog) {
    o.plasiyerOl();
    o.user.PlasiyerKodu = QStringLiteral("PLS1");
    // The dialog takes its customer and day from these fields when FormShow runs, so they have to
    // be set first.
    const auto ac = [&](TfrmTahsilat& f) {
        f.fCariKod = QStringLiteral("C100");
        f.fCariIsim = QStringLiteral("Demir Otomotiv");
        f.fdate = QDateTime::currentDateTime();
        f.FormShow();
    };
    {
        TfrmTahsilat f;
        ac(f);
        EXPECT_EQ(f.cmbTahsilatSekli->currentIndex(), -1);
        // A transfer has no due date of its own and keeps the date box disabled; a promissory note
        // opens it.
        f.cmbTahsilatSekli->setCurrentText(QStringLiteral("Havale"));
        EXPECT_FALSE(f.dtVade->isEnabled());
        f.cmbTahsilatSekli->setCurrentText(QStringLiteral("Senet"));
        EXPECT_TRUE(f.dtVade->isEnabled());
        f.dtVade->setDate(QDate::currentDate().addDays(30));
        // Zero is refused silently in both spellings, and only the text that cannot be read as a
        // number brings a message. None of the three writes a row.
        for (const char* kotu : {"0", "0,00", "on bin"}) {
            f.numMiktar->setText(QLatin1String(kotu));
            f.btnKaydetClick();
        }
        EXPECT_EQ(say("SELECT count(*) FROM TB_TAHSILATLISTESI"), 0);
        ASSERT_EQ(o.dialoglar.messages.size(), 1);  // only the text that is no number
        EXPECT_EQ(o.dialoglar.messages[0].text, QStringLiteral("Miktar bir sayı olmalıdır."));
        f.numMiktar->setText(QStringLiteral("3.000,00"));
        f.btnKaydetClick();
        f.cmbTahsilatSekli->setCurrentText(QStringLiteral("Nakit"));
        f.numMiktar->setText(QStringLiteral("1000"));
        f.btnKaydetClick();
        EXPECT_EQ(f.lblBelgeAdedi->text(), QStringLiteral("2"));
        EXPECT_EQ(f.lblToplam->text(), QStringLiteral("4000"));
        // The note of 3000 is due in 30 days and the cash of 1000 counts as today: (3000 * 30 +
        // 1000 * 0) / 4000 = 22.5. The half is not rounded up here.
        EXPECT_EQ(f.lblOrtalamaVade->text(),
                  QDate::currentDate().addDays(22).toString(QStringLiteral("dd.MM.yyyy")));  // 22.5 -> 22
        f.accept();  // new visit with collections: saved without a question
        EXPECT_TRUE(o.dialoglar.questions.isEmpty());
    }
    EXPECT_EQ(say("SELECT count(*) FROM TB_ZIYARET"), 1);
    EXPECT_EQ(say("SELECT count(*) FROM TB_TAHSILATLISTESI"), 2);

    // A new visit of another day's customer without collections: asked, no leaves nothing.
    o.sql("DELETE FROM TB_TAHSILATLISTESI");
    o.sql("DELETE FROM TB_ZIYARET");
    {
        TfrmTahsilat f;
        ac(f);
        // The reply is queued before closing, because the question is asked inside reject().
        o.dialoglar.answers = {false};
        f.reject();
        EXPECT_EQ(o.dialoglar.questions, QStringList{QStringLiteral("Ziyaret kaydı oluşturulsun mu?")});
    }
    EXPECT_EQ(say("SELECT count(*) FROM TB_ZIYARET"), 0);
    {
        TfrmTahsilat f;
        ac(f);
        // Leaving an hour before arriving is refused before anything is written. The same dialog
        // is then corrected to a stay of half an hour and accepted.
        f.dtCikis->setDateTime(f.dtGiris->dateTime().addSecs(-3600));
        f.accept();
        EXPECT_EQ(say("SELECT count(*) FROM TB_ZIYARET"), 0);  // refused, the dialog stays
        EXPECT_EQ(o.dialoglar.messages.last().text, QStringLiteral("Çıkış tarihi giriş tarihinden önce olamaz."));
        f.dtCikis->setDateTime(f.dtGiris->dateTime().addSecs(1800));
        o.dialoglar.answers = {true};
        f.accept();
    }
    EXPECT_EQ(say("SELECT count(*) FROM TB_ZIYARET"), 1);
}

// A visit of an earlier day opened from the list: a collection saved there is
// recorded under today and so is not in that day's list after the reload;
// the visit row is saved without a question.
TEST_F(YaslandirmaEkrani, EarlierVisitFromTheList) {
    o.plasiyerOl();
    o.db.connection().execute(QStringLiteral("INSERT INTO TB_ZIYARET (cari_kod, tarih, giristarih, cikistarih, notlar)"
                                             " VALUES ('C100', :T, :T, :T, 'Eski')"),
                              {{QStringLiteral("T"), gun(-3) + QStringLiteral(" 00:00:00")}});
    TfrmTahsilat f;
    f.fCariKod = QStringLiteral("C100");
    f.fCariIsim = QStringLiteral("Demir Otomotiv");
    // An invalid QTime with a valid date becomes midnight in QDateTime, which matches the 00:00:00
    // stored for the visit.
    f.fdate = QDateTime(QDate::currentDate().addDays(-3), QTime());
    f.FormShow();
    // The stored row was found by customer and day, so the dialog edits that visit, and its note
    // is already in the box.
    EXPECT_FALSE(f.yeniZiyaret());
    EXPECT_EQ(f.edtNotlar->text(), QStringLiteral("Eski"));
    f.cmbTahsilatSekli->setCurrentText(QStringLiteral("Nakit"));
    // A negative amount is accepted as a collection; among numbers, the tests here see only zero
    // refused.
    f.numMiktar->setText(QStringLiteral("-250"));
    f.btnKaydetClick();
    EXPECT_EQ(f.grdTahsilat->kayitSayisi(), 0);
    // The day is compared in local time, as the C++ side does with currentDate(); SQLite's plain
    // 'now' is UTC and could name another day around midnight.
    EXPECT_EQ(say("SELECT count(*) FROM TB_TAHSILATLISTESI WHERE date(TL_TARIH) = date('now', 'localtime')"), 1);
    f.edtNotlar->setText(QStringLiteral("Yeni not"));
    f.accept();
    EXPECT_TRUE(o.dialoglar.questions.isEmpty());
    EXPECT_EQ(say("SELECT count(*) FROM TB_ZIYARET WHERE notlar = 'Yeni not'"), 1);
}

}  // namespace
