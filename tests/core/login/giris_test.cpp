/*
 * Drives the login dialog as a user would and checks its result code, its messages, whether it
 * stays open, and what it leaves in the run-wide user and in Ayarlar.ini. Each test builds its own
 * environment first, since the dialog works on the run-wide objects, and then runs the dialog
 * through a scripted handler or shows it directly. Most of the login tests share one helper that
 * fills in the fields and presses the button. Further tests cover the remembered password, the
 * picture fetched from the web, the update wizard and the port check of the transfer dialog.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QTcpSocket>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>

#include "support/ScriptedDialogs.h"
#include "core/login/GirisOrtami.h"
#include "core/login/TfrmGirisEkrani.h"
#include "core/guncelleme/Guncelleyici.h"
#include "core/login/TfrmTransfer.h"
#include "core/util/AyarDosyasi.h"

namespace {

// Outcome of one attempt. The value -1 means that no login result was obtained; 0 is a successful
// login and the other codes are listed in the table test below.
struct Deneme {
    bool acikKaldi = false;
    int sonuc = -1;
};

// Shows the dialog, types code and password, presses "Giriş" and records
// whether the dialog is still open afterwards.
Deneme girisDene(ScriptedDialogs& dialogs, const QString& kod, const QString& sifre, bool hatirla = false) {
    Deneme d;
    dialogs.handlers[QStringLiteral("frmGirisEkrani")] = [&](QDialog* dlg) {
        // Showing the dialog fills in remembered values, so the test's own code and password have
        // to be set afterwards or they would be overwritten.
        dlg->show();
        dlg->findChild<QLineEdit*>(QStringLiteral("edtKullaniciKodu"))->setText(kod);
        dlg->findChild<QLineEdit*>(QStringLiteral("edtKullaniciSifre"))->setText(sifre);
        dlg->findChild<QCheckBox*>(QStringLiteral("chkSifre"))->setChecked(hatirla);
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnEvet")), Qt::LeftButton);
        d.acikKaldi = dlg->isVisible();
        // A refused login may leave the dialog open for another try. It is rejected here so that
        // the handler ends with a finished dialog; the open state was recorded just before.
        if (d.acikKaldi) dlg->reject();
        return dlg->result();
    };
    TfrmGirisEkrani dlg;
    EXPECT_TRUE(dlg.kurulumOkundu());
    d.sonuc = dlg.kurulumOkundu() ? dialogs.calistir(&dlg) : -1;
    // The login's own code is reported, because Accepted and Rejected could not tell one refusal
    // from another.
    d.sonuc = dlg.sonSonuc();
    return d;
}

}  // namespace

// The plain successful case for a customer installation. Code C100 and terminal 2 are the
// environment's defaults, and they must turn up in the user, in Ayarlar.ini and in the
// connection's program name.
TEST(Giris, MusteriDogruSifreIleGirerVeMusteriYuklenir) {
    GirisOrtami ortam;
    ScriptedDialogs dialogs;
    const Deneme d = girisDene(dialogs, QStringLiteral("C100"), QString::fromLatin1(GirisOrtami::kSifre));
    EXPECT_EQ(d.sonuc, 0);
    EXPECT_FALSE(d.acikKaldi);
    EXPECT_TRUE(OturumAcik);
    // The password used is not the installation's initial one, so no change of password is
    // demanded.
    EXPECT_FALSE(SifreDegistirZorunlu);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    const TProgramUser& u = ProgramUser();
    EXPECT_EQ(u.KullaniciTipi, 0);
    EXPECT_EQ(u.Plasiyermi, QStringLiteral("H"));
    EXPECT_EQ(u.CariKodu, QStringLiteral("C100"));
    EXPECT_EQ(u.Cariisim, QStringLiteral("Demir Otomotiv"));
    EXPECT_EQ(u.CariPlasiyerKodu, QStringLiteral("P1"));
    EXPECT_EQ(u.TerninalNo, 2);
    EXPECT_EQ(ortam.iniOku(QStringLiteral("bayi_kodu")), QStringLiteral("C100"));
    EXPECT_EQ(ortam.iniOku(QStringLiteral("Terminal")), QStringLiteral("2"));
    // The connection carries the workstation identity.
    EXPECT_EQ(DataListeModul().dbSirket.info().applicationName,
              QStringLiteral("C100.t2.v" SIPARIS_VERSION));
}

// Runs one refused login per row. A wrong password (7) and a missing database (1) leave the dialog
// open for another try, while a foreign code (6), a passive account (2) and a closed service port
// (3) close it. Each refusal shows exactly one message and opens no session.
TEST(Giris, HerSonucKodununMesajiVeDiyalogunDurumu) {
    struct Durum {
        const char* ad;
        // Changes the finished environment before the dialog is created; a row with nullptr gives
        // an empty function, which is skipped.
        std::function<void(GirisOrtami&)> hazirla;
        QString kod;
        QString sifre;
        int sonuc;
        QString mesaj;
        bool acikKalir;
    };
    const QString dogru = QString::fromLatin1(GirisOrtami::kSifre);
    const QList<Durum> durumlar = {
        {"yanlis sifre", nullptr, QStringLiteral("C100"), QStringLiteral("yanlis"), 7,
         QStringLiteral("Şifreniz yanlış tekrar deneyiniz..."), true},
        {"izinsiz kod", nullptr, QStringLiteral("C200"), dogru, 6,
         QStringLiteral("Bu kullanıcı kodu ile giriş yapamazsınız..."), false},
        {"veritabani yok",
         [](GirisOrtami& o) { QFile::rename(o.db.path(), o.db.path() + QStringLiteral(".yok")); },
         QStringLiteral("C100"), dogru, 1,
         QStringLiteral("Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz..."), true},
        {"pasif hesap", [](GirisOrtami& o) { o.sql(QStringLiteral("UPDATE tb_carisabit SET PASIF = 1")); },
         QStringLiteral("C100"), dogru, 2,
         QStringLiteral("Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın"), false},
        {"servis portu kapali", [](GirisOrtami&) { Properties().TIVHost = false; }, QStringLiteral("C100"), dogru,
         3,
         QStringLiteral("Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada Satıcı firma ile "
                        "görüşünüz.."),
         false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
#ifdef _WIN32
        if (d.hazirla && QLatin1String(d.ad) == QLatin1String("veritabani yok")) continue;  // Windows moves no open file
#endif
        // Built anew for each row, because a row may rename the database, disable the account or
        // change the properties, and that must not reach the next one.
        GirisOrtami ortam;
        if (d.hazirla) d.hazirla(ortam);
        ScriptedDialogs dialogs;
        const Deneme sonuc = girisDene(dialogs, d.kod, d.sifre);
        EXPECT_EQ(sonuc.sonuc, d.sonuc);
        EXPECT_EQ(dialogs.texts(), QStringList{d.mesaj});
        EXPECT_EQ(sonuc.acikKaldi, d.acikKalir);
        EXPECT_FALSE(OturumAcik);
    }
}

TEST(Giris, IzinsizKodVeritabaninaHicBaglanmaz) {
    GirisOrtami ortam;
    // Even an unreachable database is never tried for a foreign code.
    QFile::rename(ortam.db.path(), ortam.db.path() + QStringLiteral(".yok"));
    ScriptedDialogs dialogs;
    // Result 6 instead of 1 shows that the code is refused before the missing database is noticed.
    // The lower-case c100 also counts as foreign here, although the installation belongs to C100.
    EXPECT_EQ(girisDene(dialogs, QStringLiteral("c100"), QStringLiteral("x")).sonuc, 6);
    EXPECT_FALSE(DataListeModul().dbSirket.isOpen());
    // An empty program name shows that the connection was not even prepared with an identity.
    EXPECT_TRUE(DataListeModul().dbSirket.info().applicationName.isEmpty());
}

// Both attempts happen inside one handler call, so they use the same dialog object. The single
// message at the end belongs to the first attempt; the second must add none.
TEST(Giris, YanlisSifredenSonraDogruSifreAyniDiyalogdaGirer) {
    GirisOrtami ortam;
    ScriptedDialogs dialogs;
    dialogs.handlers[QStringLiteral("frmGirisEkrani")] = [&](QDialog* dlg) {
        dlg->show();
        auto* sifre = dlg->findChild<QLineEdit*>(QStringLiteral("edtKullaniciSifre"));
        dlg->findChild<QLineEdit*>(QStringLiteral("edtKullaniciKodu"))->setText(QStringLiteral("C100"));
        sifre->setText(QStringLiteral("yanlis"));
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnEvet")), Qt::LeftButton);
        EXPECT_TRUE(dlg->isVisible());
        sifre->setText(QString::fromLatin1(GirisOrtami::kSifre));
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnEvet")), Qt::LeftButton);
        EXPECT_FALSE(dlg->isVisible());
        return dlg->result();
    };
    TfrmGirisEkrani dlg;
    EXPECT_EQ(dialogs.calistir(&dlg), QDialog::Accepted);
    EXPECT_TRUE(OturumAcik);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Şifreniz yanlış tekrar deneyiniz...")});
}

TEST(Giris, IlkSifreIleGirisSifreDegisikliginiZorunluKilar) {
    GirisOrtami ortam;
    // The environment writes kIlkSifre into the installation as its initial password. Storing the
    // same password's digest for the customer makes the login succeed with 0 but sets the flag
    // that forces a change.
    ortam.sql(QStringLiteral("UPDATE tb_carisabit SET sifre2 = :S"),
              {{QStringLiteral("S"), SifreOzeti(QString::fromLatin1(GirisOrtami::kIlkSifre))}});
    ScriptedDialogs dialogs;
    EXPECT_EQ(girisDene(dialogs, QStringLiteral("C100"), QString::fromLatin1(GirisOrtami::kIlkSifre)).sonuc, 0);
    EXPECT_TRUE(SifreDegistirZorunlu);
}

TEST(Giris, PlasiyerGirisiTerminalBirIleBiter) {
    // Terminal 7 is chosen because it differs from the expected result: after a representative's
    // login both the user and Ayarlar.ini must say 1.
    GirisOrtami ortam(0, QString(), 7);
    ScriptedDialogs dialogs;
    dialogs.handlers[QStringLiteral("frmGirisEkrani")] = [&](QDialog* dlg) {
        dlg->show();
        EXPECT_TRUE(dlg->findChild<QCheckBox*>(QStringLiteral("chkLocal"))->isVisible());
        dlg->findChild<QLineEdit*>(QStringLiteral("edtKullaniciKodu"))->setText(QStringLiteral("P01"));
        dlg->findChild<QLineEdit*>(QStringLiteral("edtKullaniciSifre"))->setText(QString::fromLatin1(GirisOrtami::kSifre));
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnEvet")), Qt::LeftButton);
        return dlg->result();
    };
    TfrmGirisEkrani dlg;
    EXPECT_EQ(dialogs.calistir(&dlg), QDialog::Accepted);
    const TProgramUser& u = ProgramUser();
    EXPECT_EQ(u.TerninalNo, 1);
    EXPECT_EQ(u.Plasiyermi, QStringLiteral("E"));
    // This is the login code P01, not the P1 of the PLASIYER_KODU column, which appears only
    // inside the restriction below.
    EXPECT_EQ(u.PlasiyerKodu, QStringLiteral("P01"));
    EXPECT_EQ(u.KullaniciTipi, 1);
    EXPECT_TRUE(u.SiparisGecebilme);
    EXPECT_EQ(u.PlasiyerCariKisit, QStringList{QStringLiteral("and PLASIYER_KODU = 'P1'")});
    EXPECT_TRUE(u.CariKodu.isEmpty());  // the representative chooses the customer afterwards
    EXPECT_EQ(ortam.iniOku(QStringLiteral("Terminal")), QStringLiteral("1"));
}

TEST(Giris, MusteriKurulumundaLocalKutusuGizli) {
    GirisOrtami ortam;
    TfrmGirisEkrani dlg;
    // A child of a hidden window is never visible, so without showing the dialog the check on
    // chkLocal would pass for any installation.
    dlg.show();
    EXPECT_FALSE(dlg.findChild<QCheckBox*>(QStringLiteral("chkLocal"))->isVisible());
    EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("edtKullaniciSifre"))->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dlg.resimKaynagi(), QStringLiteral("giris_jpg"));
    EXPECT_EQ(dlg.size(), QSize(370, 463));
}

TEST(Giris, KimlikOkunamazsaKurulumMesajiVerilir) {
    GirisOrtami ortam;
    // The file is removed after the module was built, so the failure has to be noticed when the
    // dialog is constructed. The message is expected from the constructor alone, as the dialog is
    // never run.
    QFile::remove(ortam.klasor + QStringLiteral("/Kimlik.dat"));
    ScriptedDialogs dialogs;
    TfrmGirisEkrani dlg;
    EXPECT_FALSE(dlg.kurulumOkundu());
    // An assertion that ends the test, because the next line reads the first message and must not
    // index an empty list.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("kurulum ayarları bulunamadı")));
}

TEST(Giris, GizliDepodakiAnahtarVerilmezseNedeniSoylenir) {
    GirisOrtami ortam;
    // The file names a store entry the store does not give (here: no store).
    {
        // QSettings may hold back its writes until it is destroyed. The inner block makes sure the
        // changed key is in the file before the new module is built.
        QSettings ini(ortam.klasor + QStringLiteral("/Kurulum.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Program/Anahtar"), QStringLiteral("kc:kurulum-yok"));
    }
    ortam.modul.reset();  // the new module is the program's one only once the old is gone
    ortam.modul = std::make_unique<TDataListeModul>();
    ScriptedDialogs dialogs;
    TfrmGirisEkrani dlg;
    EXPECT_FALSE(dlg.kurulumOkundu());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(
        QStringLiteral("Program anahtarı sistemin gizli deposundan okunamadı")))
        << dialogs.messages[0].text.toStdString();
}

// Cancelling must end in Rejected without a session, and it must not open the database on the way.
TEST(Giris, VazgecOturumAcmadanKapatir) {
    GirisOrtami ortam;
    ScriptedDialogs dialogs;
    dialogs.handlers[QStringLiteral("frmGirisEkrani")] = [](QDialog* dlg) {
        dlg->show();
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnHayir")), Qt::LeftButton);
        EXPECT_FALSE(dlg->isVisible());
        return dlg->result();
    };
    TfrmGirisEkrani dlg;
    EXPECT_EQ(dialogs.calistir(&dlg), QDialog::Rejected);
    EXPECT_FALSE(OturumAcik);
    EXPECT_FALSE(DataListeModul().dbSirket.isOpen());
}

TEST(Giris, HatirlananSifreAcikMetinOlarakSaklanmaz) {
    GirisOrtami ortam;
    ScriptedDialogs dialogs;
    const QString sifre = QString::fromLatin1(GirisOrtami::kSifre);
    ASSERT_EQ(girisDene(dialogs, QStringLiteral("C100"), sifre, true).sonuc, 0);
    const QString saklanan = ortam.iniOku(QStringLiteral("Pass"));
    EXPECT_FALSE(saklanan.isEmpty());
    EXPECT_FALSE(saklanan.contains(sifre));
    // The stored value must also differ from the plain MetinKodla form, which is the older format
    // read in the next test.
    EXPECT_NE(saklanan, MetinKodla(sifre));
    // The check box is stored as -1 when ticked and as 0 when not.
    EXPECT_EQ(ortam.iniOku(QStringLiteral("PassChk")), QStringLiteral("-1"));
    QFile ini(ortam.klasor + QStringLiteral("/Ayarlar.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // Searches the whole file, so a readable copy under some other key would be found too.
    EXPECT_FALSE(ini.readAll().contains(GirisOrtami::kSifre));

    // The next showing fills the password back.
    TfrmGirisEkrani dlg;
    dlg.FormShow();
    EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("edtKullaniciSifre"))->text(), sifre);
    EXPECT_TRUE(dlg.findChild<QCheckBox*>(QStringLiteral("chkSifre"))->isChecked());
    EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("edtKullaniciKodu"))->text(), QStringLiteral("C100"));
}

TEST(Giris, EskiBicimdeHatirlananSifreOkunurVeYeniBicimleYazilir) {
    GirisOrtami ortam;
    const QString sifre = QString::fromLatin1(GirisOrtami::kSifre);
    // Writes by hand what an earlier remembered login left behind: the ticked box, the password in
    // the MetinKodla form and the user code. All three are in place before the dialog is shown.
    IniYaz(QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"), QStringLiteral("PassChk"), QStringLiteral("-1"));
    IniYaz(QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"), QStringLiteral("Pass"), MetinKodla(sifre));
    IniYaz(QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), QStringLiteral("C100"));
    ScriptedDialogs dialogs;
    dialogs.handlers[QStringLiteral("frmGirisEkrani")] = [&](QDialog* dlg) {
        dlg->show();
        // The old form must be decoded on showing. The password is not typed here, so the login
        // that follows succeeds only with the decoded text, and it then stores the value again
        // with the ak1: prefix.
        EXPECT_EQ(dlg->findChild<QLineEdit*>(QStringLiteral("edtKullaniciSifre"))->text(), sifre);
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnEvet")), Qt::LeftButton);
        return dlg->result();
    };
    TfrmGirisEkrani dlg;
    EXPECT_EQ(dialogs.calistir(&dlg), QDialog::Accepted);
    EXPECT_NE(ortam.iniOku(QStringLiteral("Pass")), MetinKodla(sifre));
    EXPECT_TRUE(ortam.iniOku(QStringLiteral("Pass")).startsWith(QStringLiteral("ak1:")));
}

// Two logins in the same environment: the first stores the password, the second, with the box
// cleared, must empty it again. With only the second login an empty value would prove nothing.
TEST(Giris, HatirlaKapaliykenSifreSilinir) {
    GirisOrtami ortam;
    ScriptedDialogs dialogs;
    ASSERT_EQ(girisDene(dialogs, QStringLiteral("C100"), QString::fromLatin1(GirisOrtami::kSifre), true).sonuc, 0);
    ASSERT_EQ(girisDene(dialogs, QStringLiteral("C100"), QString::fromLatin1(GirisOrtami::kSifre), false).sonuc, 0);
    EXPECT_TRUE(ortam.iniOku(QStringLiteral("Pass")).isEmpty());
    EXPECT_EQ(ortam.iniOku(QStringLiteral("PassChk")), QStringLiteral("0"));
}

TEST(Giris, EnterSonrakiDenetimeGecer) {
    GirisOrtami ortam;
    TfrmGirisEkrani dlg;
    dlg.show();
    // Without an active window there is no application-wide focus widget, and the comparison after
    // the key press could not succeed.
    QApplication::setActiveWindow(&dlg);
    auto* sifre = dlg.findChild<QLineEdit*>(QStringLiteral("edtKullaniciSifre"));
    sifre->setFocus();
    QTest::keyClick(sifre, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dlg.findChild<QPushButton*>(QStringLiteral("btnEvet")));
    // Return in a QDialog normally presses the default button. Here it may only move the focus to
    // btnEvet, so no login has started and the dialog is still open.
    EXPECT_FALSE(OturumAcik);
    EXPECT_TRUE(dlg.isVisible());
}

TEST(Giris, WebdekiGirisResmiIndirilipGosterilir) {
    GirisOrtami ortam;
    // A local web server answering every request with a small JPEG.
    QImage resim(20, 10, QImage::Format_RGB32);
    resim.fill(Qt::red);
    QByteArray jpeg;
    {
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        resim.save(&b, "JPEG");
    }
    QTcpServer sunucu;
    ASSERT_TRUE(sunucu.listen(QHostAddress::LocalHost));
    // Server and dialog share this thread, so the handler runs only while events are processed.
    // That is why nothing is answered during FormShow and the waiting loop below is needed.
    QObject::connect(&sunucu, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = sunucu.nextPendingConnection()) {
            // The picture is captured by value and the socket is the context object, so the
            // connection ends together with the socket. The stated length is that of the JPEG
            // bytes alone, without the headers.
            QObject::connect(s, &QTcpSocket::readyRead, s, [s, jpeg] {
                s->readAll();
                s->write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nConnection: close\r\nContent-Length: " +
                         QByteArray::number(jpeg.size()) + "\r\n\r\n" + jpeg);
                s->disconnectFromHost();
            });
        }
    });
    KurulumDegerleri d;
    Kurulum k = Kurulum::oku(ortam.klasor);
    k.firmaWeb = QStringLiteral("http://127.0.0.1:%1").arg(sunucu.serverPort());
    // The assignment frees the old properties while the run-wide pointer still refers to them, so
    // the pointer has to be set again before anything else uses it.
    ortam.properties = std::make_unique<TProperties>(k);
    PropertiesKur(ortam.properties.get());
    TfrmGirisEkrani dlg;
    dlg.FormShow();
    // Nothing waited for the server: the built-in picture is up and the
    // server has not even been asked yet.
    EXPECT_EQ(dlg.resimKaynagi(), QStringLiteral("giris_jpg"));
    EXPECT_FALSE(sunucu.hasPendingConnections());
    const QString beklenen = ortam.klasor + QStringLiteral("/Media/Giris.jpg");
    // Waits at most 200 times 25 ms, about five seconds, and stops as soon as the picture changes.
    // Each wait processes events, which lets both the server and the download make progress.
    for (int i = 0; i < 200 && dlg.resimKaynagi() != beklenen; ++i) QTest::qWait(25);
    EXPECT_EQ(dlg.resimKaynagi(), beklenen);
    EXPECT_TRUE(QFile::exists(beklenen));
}

TEST(Giris, SessizSunucuGirisiBeklemez) {
    GirisOrtami ortam;
    // A server that accepts and never answers (a dead company address).
    QTcpServer sessiz;
    ASSERT_TRUE(sessiz.listen(QHostAddress::LocalHost));
    Kurulum k = Kurulum::oku(ortam.klasor);
    k.firmaWeb = QStringLiteral("http://127.0.0.1:%1").arg(sessiz.serverPort());
    ortam.properties = std::make_unique<TProperties>(k);
    PropertiesKur(ortam.properties.get());
    TfrmGirisEkrani dlg;
    dlg.FormShow();
    // Filled and usable at once, with the built-in picture.
    EXPECT_EQ(dlg.resimKaynagi(), QStringLiteral("giris_jpg"));
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("lblTerminal"))->text(), QStringLiteral("Terminal : 2"));
    EXPECT_FALSE(sessiz.hasPendingConnections());
    // Processes events for a while so that the request can start. With no answer coming, the
    // built-in picture must simply stay.
    QTest::qWait(200);
    EXPECT_EQ(dlg.resimKaynagi(), QStringLiteral("giris_jpg"));
}

TEST(Giris, SunucudaYeniSurumVarsaGirisYerineSihirbazCalisir) {
    // Stands in for the updater: it reports a newer version and counts how often the wizard is
    // started instead of opening one.
    struct YeniSurum : Guncelleyici {
        int calisma = 0;
        bool yeniSurumVar() override { return true; }
        void sihirbaziCalistir(QWidget*) override { ++calisma; }
    } g;
    guncelleyiciKur(&g);
    GirisOrtami ortam;
    ScriptedDialogs dialogs;
    const Deneme d = girisDene(dialogs, QStringLiteral("C100"), QString::fromLatin1(GirisOrtami::kSifre));
    // The updater is a local object known run-wide by its address, so it is taken out before it
    // goes out of scope and before later tests log in.
    guncelleyiciKur(nullptr);
    // Code and password are correct, so only the newer version can keep the login from happening.
    // The wizard runs once, the dialog closes and the database stays unopened.
    EXPECT_EQ(g.calisma, 1);
    EXPECT_FALSE(d.acikKaldi);
    EXPECT_FALSE(OturumAcik);
    EXPECT_FALSE(DataListeModul().dbSirket.isOpen());
}

// Typing starts in the password when the code is remembered, in the code on a
// first start.
TEST(Giris, IlkOdakKodHatirlaniyorsaSifredeDegilseKodda) {
    for (bool hatirlaniyor : {true, false}) {
        SCOPED_TRACE(hatirlaniyor);
        // Built anew in each pass, so the code remembered in the first pass is not found in the
        // second, which plays the first start.
        GirisOrtami ortam;
        if (hatirlaniyor)
            IniYaz(QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), QStringLiteral("C100"));
        TfrmGirisEkrani dlg;
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                  hatirlaniyor ? QStringLiteral("edtKullaniciSifre") : QStringLiteral("edtKullaniciKodu"));
    }
}

TEST(PortKontrol, GomuluVeritabanindaPortYerineYerelOldugunuSoyler) {
    GirisOrtami ortam;  // an installation on the embedded engine
    TfrmTransfer dlg;
    dlg.kontrolEt();
    EXPECT_TRUE(dlg.yerel());
    EXPECT_FALSE(dlg.tivAcik());
    EXPECT_FALSE(dlg.sqlAcik());
    // The dialog is never shown, so isVisible would be false for each label. isVisibleTo tells
    // whether a label would appear once the dialog does.
    EXPECT_TRUE(dlg.lblYerel->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.lblYerel->text().contains(QStringLiteral("yerel")));
    // No failing port is shown where there is no port.
    for (QLabel* l : {dlg.imgTIVON, dlg.imgTIVOFF, dlg.imgSQLON, dlg.imgSQLOFF}) EXPECT_FALSE(l->isVisibleTo(&dlg));
}
