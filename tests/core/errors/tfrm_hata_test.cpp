/*
 * Drives the error dialog TfrmHata through its buttons and checks the fields, the report, the
 * saved file, the mail and whether the dialog closes. The fixture fills a HataBaglami, pencere()
 * builds a dialog from it, and tikla() presses a button by object name. ScriptedDialogs stands in
 * for the user: it supplies file names, runs handlers for named dialogs and records the messages
 * shown. A test that needs another port or parent window has to change baglam before it calls
 * pencere().
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include "PostaCozumu.h"
#include "SmtpTestSunucusu.h"
#include "core/errors/HataYakala.h"
#include "core/errors/MimeKodlama.h"
#include "core/errors/TfrmHata.h"
#include "support/ScriptedDialogs.h"

namespace {

class TfrmHataTest : public ::testing::Test {
protected:
    // The company, program title, customer code and customer name are separate values, so the
    // report test can tell which of them went into which line. No mail port is set here; the tests
    // that send mail set it from their own server.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        baglam.logDosyasi = dir.filePath(QStringLiteral("siparis.log"));
        baglam.anaPencereBasligi = QStringLiteral("Dorvelan Sipariş - 120.01.001");
        baglam.programVersiyonu = QStringLiteral("2.51.0.2");
        baglam.company = QStringLiteral("Dorvelan");
        baglam.programBasligi = QStringLiteral("Yedek Parça Sipariş");
        baglam.cariKodu = QStringLiteral("120.01.001");
        baglam.cariAdi = QStringLiteral("Öztürk Otomotiv");
        // The loopback address lets the mail tests log in to a server without TLS.
        baglam.postaSunucusu = QStringLiteral("127.0.0.1");
        baglam.postaHesabi = QStringLiteral("hata@dorvelan.test");
        baglam.postaSifresi = QStringLiteral("çözülmüş");
        baglam.hataPostaKutusu = QStringLiteral("destek@tiv.test");
        // Counts the request to end the session in place of ending anything, so a test can go on
        // and check it.
        baglam.oturumuKapat = [this] { ++oturumKapandi; };
    }

    // Replaces the spy on every call, so kapandi counts the closings of the newest dialog only.
    // oturumKapandi is not reset here and adds up over all dialogs of a test.
    std::unique_ptr<TfrmHata> pencere() {
        auto dlg = std::make_unique<TfrmHata>(baglam);
        dlg->doldur(an, QStringLiteral("DbError"), QStringLiteral("QPushButton"),
                    QStringLiteral("Stok bulunamadı"));
        kapandi = std::make_unique<QSignalSpy>(dlg.get(), &QDialog::finished);
        return dlg;
    }
    // click() runs the connected slots before it returns, so the outcome can be checked on the
    // next line. The assertion leaves only this helper; the calling test goes on after it.
    static void tikla(QDialog* dlg, const char* ad) {
        auto* b = dlg->findChild<QPushButton*>(QString::fromLatin1(ad));
        ASSERT_NE(b, nullptr) << ad;
        b->click();
    }
    // A missing field yields a marker text, so the comparison fails with a readable value and no
    // null pointer is followed.
    static QString alan(QDialog* dlg, const char* ad) {
        if (auto* e = dlg->findChild<QLineEdit*>(QString::fromLatin1(ad))) return e->text();
        return QStringLiteral("<yok>");
    }

    QTemporaryDir dir;
    HataBaglami baglam;
    ScriptedDialogs dialogs;
    QDateTime an = QDateTime(QDate(2026, 12, 20), QTime(20, 14, 33));
    std::unique_ptr<QSignalSpy> kapandi;
    int oturumKapandi = 0;
};

TEST_F(TfrmHataTest, ShowsTheErrorInReadOnlyFields) {
    QWidget ana;
    ana.setGeometry(100, 100, 800, 600);
    // Set before pencere(), because the dialog is expected to be centred on this window.
    baglam.anaPencere = &ana;
    auto dlg = pencere();

    EXPECT_EQ(dlg->objectName(), QStringLiteral("frmHata"));
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Hata"));
    EXPECT_EQ(dlg->size(), QSize(432, 448));
    EXPECT_TRUE(dlg->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(dlg->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // QRect centres are rounded to whole pixels, (499, 399) for an 800 by 600 window at (100,
    // 100), so a distance of two pixels in total is allowed.
    EXPECT_LE((dlg->frameGeometry().center() - ana.frameGeometry().center()).manhattanLength(), 2);

    const QList<std::pair<const char*, QString>> alanlar{
        {"edtZAMAN", hataZamanDamgasi(an)},
        {"edtBASLIK", QStringLiteral("Dorvelan Sipariş - 120.01.001")},
        {"edtSINIF", QStringLiteral("DbError")},
        {"edtGONDEREN", QStringLiteral("QPushButton")},
        {"edtVersiyon", QStringLiteral("2.51.0.2")},
    };
    for (const auto& [ad, deger] : alanlar) {
        EXPECT_EQ(alan(dlg.get(), ad), deger) << ad;
        EXPECT_TRUE(dlg->findChild<QLineEdit*>(QString::fromLatin1(ad))->isReadOnly()) << ad;
    }
    // The first 19 characters are the date and the time to the second: 10 for 20.12.2026, one
    // space and 8 for 20:14:33. What follows them is left open.
    EXPECT_EQ(hataZamanDamgasi(an).left(19), QStringLiteral("20.12.2026 20:14:33"));
    auto* mem = dlg->findChild<QPlainTextEdit*>(QStringLiteral("memHATA"));
    ASSERT_NE(mem, nullptr);
    EXPECT_TRUE(mem->isReadOnly());
    EXPECT_EQ(mem->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(mem->toPlainText(),
              QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \nStok bulunamadı"));

    // Labels are found through their buddy, which ties a caption to its field. The outer loop
    // fixes the order, so the list does not depend on the order in which the labels were created,
    // and a missing or doubled buddy changes it.
    QStringList etiketler;
    for (const char* ad : {"edtZAMAN", "edtBASLIK", "edtSINIF", "edtGONDEREN", "edtVersiyon", "memHATA"})
        for (QLabel* l : dlg->findChildren<QLabel*>())
            if (l->buddy() && l->buddy()->objectName() == QLatin1String(ad)) etiketler << l->text();
    EXPECT_EQ(etiketler, (QStringList{QStringLiteral("Oluşum Zamanı"), QStringLiteral("Başlık"),
                                      QStringLiteral("Sınıf Adı"), QStringLiteral("Hatayı Gönderen"),
                                      QStringLiteral("Program Versiyonu"), QStringLiteral("Hata açıklaması")}));
    QStringList dugmeler;
    for (const char* ad : {"btnPOSTA", "btnKAYDET", "btnDEVAM", "btnExit"})
        dugmeler << dlg->findChild<QPushButton*>(QString::fromLatin1(ad))->text();
    EXPECT_EQ(dugmeler, (QStringList{QStringLiteral("Hata Gönder"), QStringLiteral("Kaydet"),
                                     QStringLiteral("Devam"), QStringLiteral("Çıkış")}));
}

TEST_F(TfrmHataTest, ReportCarriesTheDialogsValues) {
    auto dlg = pencere();
    const QStringList r = dlg->raporSatirlari();
    // Asserted, not just expected, because the indexes below would run past the end of a shorter
    // list.
    ASSERT_EQ(r.size(), 39);
    EXPECT_EQ(r[10], QStringLiteral("<TD Style=\"Color: Navy;\"><b>Dorvelan Yedek Parça Sipariş<b>"));
    EXPECT_EQ(r[14], QStringLiteral("<TD Style=\"Color: Navy;\"><b>120.01.001 - Öztürk Otomotiv<b>"));
    EXPECT_EQ(r[21], QStringLiteral("<TD Style=\"Color: Navy;\"><B>") + hataZamanDamgasi(an));
    EXPECT_EQ(r[24], QStringLiteral("Dorvelan Sipariş - 120.01.001"));
    EXPECT_EQ(r[27], QStringLiteral("DbError"));
    EXPECT_EQ(r[30], QStringLiteral("QPushButton"));
    // The error text stays one entry although it holds two line feeds, so 39 entries are not 39
    // lines of text. The file and the mail both have to cope with that.
    EXPECT_EQ(r[33], QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \nStok bulunamadı"));
}

TEST_F(TfrmHataTest, KaydetWritesTheReportAndACancelledChoiceKeepsTheDialogOpen) {
    auto dlg = pencere();
    // With no file name queued, the file request comes back empty, as when the user cancels.
    tikla(dlg.get(), "btnKAYDET");  // no file chosen
    EXPECT_EQ(kapandi->count(), 0);
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_EQ(dialogs.fileRequests[0].defaultName, QStringLiteral("Hata"));
    EXPECT_EQ(dialogs.fileRequests[0].filter, QStringLiteral("*.html|*.html"));

    // The queued name has no extension; the file opened below shows that one was added.
    dialogs.fileNames << dir.filePath(QStringLiteral("Hata"));
    tikla(dlg.get(), "btnKAYDET");
    EXPECT_EQ(kapandi->count(), 1);
    QFile f(dir.filePath(QStringLiteral("Hata.html")));  // the default extension
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    // Text mode turns CRLF into LF on reading, and a byte order mark is dropped if there is one,
    // so the comparison holds for either form of file. The last entry ends with a line break too.
    EXPECT_EQ(QString::fromUtf8(f.readAll()).remove(QChar(0xFEFF)),
              dlg->raporSatirlari().join(QLatin1Char('\n')) + QLatin1Char('\n'));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(TfrmHataTest, KaydetToAnUnwritablePlaceSaysSoAndStaysOpen) {
    auto dlg = pencere();
    // The folders in this path do not exist, so the file cannot be created.
    dialogs.fileNames << dir.filePath(QStringLiteral("yok/klasor/Hata.html"));
    tikla(dlg.get(), "btnKAYDET");
    EXPECT_EQ(kapandi->count(), 0);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Hata raporu kaydedilemedi")});
}

TEST_F(TfrmHataTest, DevamOnlyClosesAndCikisEndsTheSession) {
    auto devam = pencere();
    tikla(devam.get(), "btnDEVAM");
    EXPECT_EQ(kapandi->count(), 1);
    EXPECT_EQ(oturumKapandi, 0);

    auto cikis = pencere();
    tikla(cikis.get(), "btnExit");
    // The spy now belongs to the second dialog, so this is its own closing and not the first
    // one's.
    EXPECT_EQ(kapandi->count(), 1);
    // The counter runs over both dialogs: still 0 after Devam, it reaches 1 through Çıkış alone.
    EXPECT_EQ(oturumKapandi, 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(TfrmHataTest, EnterPressesTheFocusedButtonAndOtherwiseDevam) {
    // "Çıkış" must not be reached by an Enter meant for another button, and an
    // Enter on "Çıkış" must not merely continue.
    const struct {
        const char* odak;
        int oturum;
    } durumlar[] = {{"", 0}, {"btnDEVAM", 0}, {"btnExit", 1}};
    for (const auto& d : durumlar) {
        // The three rounds share one fixture, so the count of the round before has to be cleared.
        oturumKapandi = 0;
        auto dlg = pencere();
        dlg->show();
        dlg->activateWindow();
        // A widget has keyboard focus only in the active window, so without this wait the
        // hasFocus() check below could fail.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
        QWidget* hedef = dlg.get();
        // Without a button name the key goes to the dialog itself, which must then act like Devam:
        // close and leave the session alone.
        if (*d.odak) {
            hedef = dlg->findChild<QPushButton*>(QString::fromLatin1(d.odak));
            hedef->setFocus();
            ASSERT_TRUE(hedef->hasFocus()) << d.odak;
        }
        QTest::keyClick(hedef, Qt::Key_Return);
        // Exactly one closing: the focused button and the default button must not both react to
        // the same Enter.
        EXPECT_EQ(kapandi->count(), 1) << d.odak;
        EXPECT_EQ(oturumKapandi, d.oturum) << d.odak;
    }
}

TEST_F(TfrmHataTest, HataGonderMailsTheReportToTheErrorMailbox) {
    SmtpTestSunucusu sunucu;
    baglam.postaPortu = sunucu.port();
    auto dlg = pencere();
    tikla(dlg.get(), "btnPOSTA");
    const auto& k = sunucu.kayit();

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Hata başarıyla gönderildi"));
    // The message kind tells the outcomes apart as well as the text does: 0 here, 1 when the
    // server refuses.
    EXPECT_EQ(dialogs.messages[0].kind, 0);
    EXPECT_EQ(kapandi->count(), 1);

    EXPECT_EQ(k.kullanici, QByteArray("hata@dorvelan.test"));
    EXPECT_EQ(k.sifre, QStringLiteral("çözülmüş").toUtf8());
    EXPECT_EQ(k.rcpt, QList<QByteArray>{"<destek@tiv.test>"});
    const OkunanPosta m(k.data);
    EXPECT_EQ(m.baslik("Subject"), kodluSozcuk(QStringLiteral("Hata Kaydı")));
    // The sender name has the program title without spaces, unlike programBasligi in the fixture.
    EXPECT_EQ(m.baslik("From"), kodluSozcuk(QStringLiteral("Dorvelan - YedekParçaSipariş")) +
                                    " <hata@dorvelan.test>");
    EXPECT_TRUE(m.baslik("Content-Type").contains("iso-8859-9"));
    QByteArray beklenen;
    // Line feeds inside an entry become CRLF as well, so the error text with its two feeds arrives
    // as three lines. The entry is copied first because replace() changes the string it is called
    // on.
    for (const QString& s : dlg->raporSatirlari())
        beklenen += iso88599Kodla(QString(s).replace(QLatin1Char('\n'), QStringLiteral("\r\n"))) + "\r\n";
    EXPECT_EQ(OkunanPosta::qpCoz(m.govde), beklenen);
}

TEST_F(TfrmHataTest, HataGonderRefusedKeepsTheDialogOpen) {
    SmtpTestSunucusu sunucu(SmtpTestSunucusu::Kip::AuthRed);
    baglam.postaPortu = sunucu.port();
    auto dlg = pencere();
    tikla(dlg.get(), "btnPOSTA");
    EXPECT_TRUE(sunucu.kayit().data.isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Hata gönderilemedi"));
    EXPECT_EQ(dialogs.messages[0].kind, 1);
    // The report has not gone out, so the dialog must stay for saving it or trying again.
    EXPECT_EQ(kapandi->count(), 0);
}

TEST_F(TfrmHataTest, HataGonderRunsBesideTheWindowAndCanBeStopped) {
    // A server that takes the connection and never answers: before, the
    // window stood still for up to two minutes.
    QTcpServer sessiz;
    // The server listens but sends no greeting, so the mail client connects and then waits for a
    // line that does not come.
    ASSERT_TRUE(sessiz.listen(QHostAddress::LocalHost));
    baglam.postaPortu = sessiz.serverPort();
    bool dongu = false;
    // Runs in place of the user while the waiting dialog is up, that is, inside the click on
    // btnPOSTA. The local variables captured by reference are therefore still alive.
    dialogs.handlers[QStringLiteral("frmBekleme")] = [&](QDialog* d) {
        // The timer can fire only if this thread processes events, so dongu stays false when the
        // send blocks the window.
        QTimer::singleShot(20, [&] { dongu = true; });
        QTest::qWait(300);  // the send is under way and the window keeps working
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnIptal")), Qt::LeftButton);
        return int(QDialog::Rejected);
    };
    auto dlg = pencere();
    QElapsedTimer sure;
    sure.start();
    tikla(dlg.get(), "btnPOSTA");
    EXPECT_LT(sure.elapsed(), 10000);  // stopped, not waited out
    EXPECT_TRUE(dongu);
    EXPECT_EQ(dialogs.shownDialogs.count(QStringLiteral("frmBekleme")), 1);
    // A send the user stopped is not reported as a failure.
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(kapandi->count(), 0);  // the error dialog stays for another try
}

}  // namespace
