/*
 * Drives the password change dialog against a test database and checks its messages, the focused
 * field, whether it stays open and which stored password changed. A test first builds a
 * GirisOrtami, then puts the user into the shared state behind DataListeModul() and ProgramUser(),
 * by hand or through the login function. A ScriptedDialogs object must exist before the dialog is
 * operated, because it collects the messages that are compared later. Results are read back with
 * SQL and compared with SifreOzeti digests, so a test sees what was stored and not just what the
 * dialog reported.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/login/Giris.h"
#include "core/login/GirisOrtami.h"
#include "core/login/TfrmUserPasswordChange.h"
#include "support/ScriptedDialogs.h"

namespace {

// A customer logged in at terminal 2 (the dialog reads the user object only).
void musteriGirmis(GirisOrtami& o) {
    TDataListeModul& m = DataListeModul();
    m.dbSirket.open(m.SirketBaglantisi(QStringLiteral("C100.t2.vtest")));
    TProgramUser& u = ProgramUser();
    u.KullaniciTipi = 0;
    u.KullaniciKodu = QStringLiteral("C100");
    u.CariKodu = QStringLiteral("C100");
    // Terminal 2 makes sifre2 the column that a change must hit, which is why tests using this
    // helper read sifre2 back. The number agrees with the "t2" in the connection name above.
    u.TerninalNo = 2;
    (void)o;
}

// Setting the text in code moves no focus, so the focus found after a click comes from the
// dialog's own handling.
void doldur(TfrmUserPasswordChange& d, const QString& eski, const QString& yeni, const QString& tekrar) {
    d.edtOldPassword->setText(eski);
    d.edtNewPassword->setText(yeni);
    d.edtConfirmPassword->setText(tekrar);
}

}  // namespace

TEST(SifreDegistirme, HerDogrulamaMesajiVeOdaklananAlan) {
    GirisOrtami ortam;
    musteriGirmis(ortam);
    const QString eski = QString::fromLatin1(GirisOrtami::kSifre);
    struct Durum {
        QString eski, yeni, tekrar, mesaj;
        const char* odak;
    };
    // Rows two and three have an empty field and also two unequal new passwords (for example ""
    // against "a1"). They expect the "empty" message, which fixes the order: emptiness is tested
    // before the mismatch. The wrong old password comes with a valid new pair, so nothing else can
    // refuse it.
    const QList<Durum> durumlar = {
        {QString(), QStringLiteral("a1"), QStringLiteral("a1"), QStringLiteral("Şifre Boş Bırakılamaz"),
         "edtOldPassword"},
        {eski, QString(), QStringLiteral("a1"), QStringLiteral("Şifre Boş Bırakılamaz"), "edtNewPassword"},
        {eski, QStringLiteral("a1"), QString(), QStringLiteral("Şifre Boş Bırakılamaz"), "edtConfirmPassword"},
        {eski, QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("Şifreler Uyuşmuyor...."),
         "edtConfirmPassword"},
        {eski, eski, eski, QStringLiteral("Aynı Şifreyi koyamazsınız. Farklı şifre yazınız..."), "edtNewPassword"},
        {QStringLiteral("yanlis"), QStringLiteral("a1"), QStringLiteral("a1"),
         QStringLiteral("Eski şifreniz doğru değil. Tekrar deneyiniz..."), "edtOldPassword"},
    };
    // The digest before the first attempt. The same query after the loop must give the same value,
    // which proves that none of the six refusals wrote to sifre2.
    const QVariant once = ortam.deger(QStringLiteral("SELECT sifre2 FROM tb_carisabit"));
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.mesaj.toStdString());
        // A new collector for each row, so texts() must hold exactly one message and nothing from
        // the row before.
        ScriptedDialogs dialogs;
        TfrmUserPasswordChange dlg(false);
        dlg.show();
        // QApplication::focusWidget() reports a widget only inside the active window, so without
        // this call the focus check below could find no widget at all.
        QApplication::setActiveWindow(&dlg);
        doldur(dlg, d.eski, d.yeni, d.tekrar);
        QTest::mouseClick(dlg.btnTamam, Qt::LeftButton);
        EXPECT_EQ(dialogs.texts(), QStringList{d.mesaj});
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                  QLatin1String(d.odak));
        EXPECT_TRUE(dlg.isVisible());
    }
    EXPECT_EQ(ortam.deger(QStringLiteral("SELECT sifre2 FROM tb_carisabit")), once);
}

TEST(SifreDegistirme, ZorunluykenKapanmazBasarilinceOzetYazilir) {
    GirisOrtami ortam;
    musteriGirmis(ortam);
    ScriptedDialogs dialogs;
    TfrmUserPasswordChange dlg(true);
    dlg.show();
    // Three ways out are tried in turn: the cancel button, close() and the Escape key. While the
    // change is compulsory each is refused with the same message, so three equal texts are
    // expected afterwards.
    QTest::mouseClick(dlg.btnIptal, Qt::LeftButton);
    EXPECT_TRUE(dlg.isVisible());
    dlg.close();
    EXPECT_TRUE(dlg.isVisible());
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dialogs.texts(), QStringList(3, QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor...")));

    // Drops the three refusals, so the size check after the next click counts the success message
    // alone.
    dialogs.messages.clear();
    doldur(dlg, QString::fromLatin1(GirisOrtami::kSifre), QStringLiteral("Yeni-Şifre1"), QStringLiteral("Yeni-Şifre1"));
    QTest::mouseClick(dlg.btnTamam, Qt::LeftButton);
    // Fatal on purpose: the lines below index messages[0], which would be out of range if no
    // message had come.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Şifreniz başarıyla değiştirildi...."));
    EXPECT_EQ(dialogs.messages[0].kind, 0);
    // Success both lifts the obligation and closes the dialog.
    EXPECT_FALSE(dlg.Zorunlu);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(ortam.deger(QStringLiteral("SELECT sifre2 FROM tb_carisabit WHERE CARI_KOD='C100'")).toString(),
              SifreOzeti(QStringLiteral("Yeni-Şifre1")));
    // Other terminals keep their own password.
    EXPECT_TRUE(ortam.deger(QStringLiteral("SELECT sifre1 FROM tb_carisabit WHERE CARI_KOD='C100'")).isNull());
}

// For user type 1 the password is the sifre column of the tb_plasiyer row found by the login code
// P01.
TEST(SifreDegistirme, PlasiyerSifresiPlasiyerTablosundaDegisir) {
    GirisOrtami ortam(0);
    TDataListeModul& m = DataListeModul();
    m.dbSirket.open(m.SirketBaglantisi(QStringLiteral("P01.t1.vtest")));
    TProgramUser& u = ProgramUser();
    u.KullaniciTipi = 1;
    u.KullaniciKodu = QStringLiteral("P01");
    // A customer is selected as well, so a change that wrongly followed CariKodu would show up in
    // tb_carisabit, which is checked at the end.
    u.CariKodu = QStringLiteral("C100");
    u.TerninalNo = 1;
    ScriptedDialogs dialogs;
    TfrmUserPasswordChange dlg(false);
    doldur(dlg, QString::fromLatin1(GirisOrtami::kSifre), QStringLiteral("b2"), QStringLiteral("b2"));
    // Calls the handler directly. The dialog is never shown here, so only the message and the
    // tables are checked.
    dlg.btnTamamClick();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Şifreniz başarıyla değiştirildi....")});
    EXPECT_EQ(ortam.deger(QStringLiteral("SELECT sifre FROM tb_plasiyer WHERE plasiyer_giris_kodu='P01'")).toString(),
              SifreOzeti(QStringLiteral("b2")));
    // The customer's own password is not touched.
    EXPECT_EQ(ortam.deger(QStringLiteral("SELECT sifre2 FROM tb_carisabit")).toString(),
              SifreOzeti(QString::fromLatin1(GirisOrtami::kSifre)));
}

TEST(SifreDegistirme, ZorunluDegilkenIptalKapatir) {
    GirisOrtami ortam;
    musteriGirmis(ortam);
    ScriptedDialogs dialogs;
    TfrmUserPasswordChange dlg(false);
    dlg.show();
    QTest::mouseClick(dlg.btnIptal, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Representatives of types 3 and 4 log in with sifre1 of the customer row that
// carries their own login code; a change must land there and must never touch
// the customer they have selected.
TEST(SifreDegistirme, CariTablosundakiPlasiyerKendiSatiriniDegistirir) {
    // Each type gets its own environment, so the inserts below do not meet rows of the previous
    // pass and the old password is valid again.
    for (int tip : {3, 4}) {
        SCOPED_TRACE(tip);
        GirisOrtami ortam(0, QStringLiteral("P03"));
        const QString eski = QString::fromLatin1(GirisOrtami::kSifre);
        // P03 needs two rows: this one carries the user type that the login must report, the next
        // one carries the sifre1 digest the login checks.
        ortam.sql(QStringLiteral("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, KULLANICITIPI) "
                                 "VALUES ('P03', 'P3', :T)"),
                  {{QStringLiteral("T"), tip}});
        ortam.sql(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, sifre1) VALUES ('P03', 'Temsilci', :S)"),
                  {{QStringLiteral("S"), SifreOzeti(eski)}});
        // The selected customer happens to have the same password at terminal 1.
        ortam.sql(QStringLiteral("UPDATE tb_carisabit SET sifre1 = :S WHERE CARI_KOD = 'C100'"),
                  {{QStringLiteral("S"), SifreOzeti(eski)}});
        ScriptedDialogs dialogs;
        TDataListeModul& m = DataListeModul();
        TProgramUser& u = ProgramUser();
        u.KullaniciKodu = QStringLiteral("P03");  // as the login dialog reads it from the installation
        // Uses the real login function, so type and terminal are what a login leaves behind. It
        // returns 0 for an accepted password; the end of the test shows 7 for a refused one.
        ASSERT_EQ(KullaniciGirisTest(m, QStringLiteral("P03"), eski, 0), 0);
        ASSERT_EQ(u.KullaniciTipi, tip);
        ASSERT_EQ(u.TerninalNo, 1);
        // From here on KullaniciKodu (P03) and CariKodu (C100) differ, so the dialog can only pass
        // by choosing the right one.
        u.CariKodu = QStringLiteral("C100");

        // A wrong old password is refused against his own row.
        ortam.sql(QStringLiteral("UPDATE tb_carisabit SET sifre1 = :S WHERE CARI_KOD = 'C100'"),
                  {{QStringLiteral("S"), SifreOzeti(QStringLiteral("musteri"))}});
        {
            // "musteri" is now the sifre1 password of C100, not of P03. A dialog that checked the
            // selected customer's row would accept it; the right one refuses it.
            TfrmUserPasswordChange dlg(false);
            doldur(dlg, QStringLiteral("musteri"), QStringLiteral("c3"), QStringLiteral("c3"));
            dlg.btnTamamClick();
        }
        // The collector is still the same one, so the expected list holds the refusal first and
        // the success second.
        TfrmUserPasswordChange dlg(false);
        doldur(dlg, eski, QStringLiteral("c3"), QStringLiteral("c3"));
        dlg.btnTamamClick();
        EXPECT_EQ(dialogs.texts(), (QStringList{QStringLiteral("Eski şifreniz doğru değil. Tekrar deneyiniz..."),
                                                QStringLiteral("Şifreniz başarıyla değiştirildi....")}));
        EXPECT_EQ(ortam.deger(QStringLiteral("SELECT sifre1 FROM tb_carisabit WHERE CARI_KOD='P03'")).toString(),
                  SifreOzeti(QStringLiteral("c3")));
        EXPECT_EQ(ortam.deger(QStringLiteral("SELECT sifre1 FROM tb_carisabit WHERE CARI_KOD='C100'")).toString(),
                  SifreOzeti(QStringLiteral("musteri")));
        EXPECT_EQ(ortam.deger(QStringLiteral("SELECT sifre2 FROM tb_carisabit WHERE CARI_KOD='C100'")).toString(),
                  SifreOzeti(eski));
        // The new password is the one the login now accepts.
        EXPECT_EQ(KullaniciGirisTest(m, QStringLiteral("P03"), eski, 0), 7);
        EXPECT_EQ(KullaniciGirisTest(m, QStringLiteral("P03"), QStringLiteral("c3"), 0), 0);
    }
}

// The login compares digests ignoring letter case; so does the change. A
// change that writes no row is no success.
TEST(SifreDegistirme, KucukHarfliOzetDegisirYazilamayanSifreBasariSayilmaz) {
    GirisOrtami ortam;
    musteriGirmis(ortam);
    const QString eski = QString::fromLatin1(GirisOrtami::kSifre);
    // Only the letter case of the stored digest changes. The login on the next line proves that
    // the password still counts as correct before the dialog is tried with it.
    ortam.sql(QStringLiteral("UPDATE tb_carisabit SET sifre2 = lower(sifre2) WHERE CARI_KOD = 'C100'"));
    ASSERT_EQ(KullaniciGirisTest(DataListeModul(), QStringLiteral("C100"), eski, 1), 0);
    // Set again after the login call, so that the dialog works on sifre2 whatever terminal that
    // call left in the user object.
    ProgramUser().TerninalNo = 2;
    {
        // Another workstation's rule keeps the row from being written.
        ortam.sql(QStringLiteral("CREATE TRIGGER t_sifre BEFORE UPDATE ON tb_carisabit BEGIN SELECT RAISE(IGNORE); END"));
        // RAISE(IGNORE) skips the row without raising an error, so the UPDATE ends normally with
        // nothing changed. The dialog must therefore not take the absence of an error for success.
        ScriptedDialogs dialogs;
        TfrmUserPasswordChange dlg(true);
        doldur(dlg, eski, QStringLiteral("d4"), QStringLiteral("d4"));
        dlg.btnTamamClick();
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Şifreniz değiştirilemedi. Tekrar deneyiniz...")});
        EXPECT_TRUE(dlg.Zorunlu);
        ortam.sql(QStringLiteral("DROP TRIGGER t_sifre"));
    }
    // The same input now succeeds, which also shows that the failed attempt left the old password
    // in force.
    ScriptedDialogs dialogs;
    TfrmUserPasswordChange dlg(true);
    doldur(dlg, eski, QStringLiteral("d4"), QStringLiteral("d4"));
    dlg.btnTamamClick();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Şifreniz başarıyla değiştirildi....")});
    EXPECT_FALSE(dlg.Zorunlu);
    EXPECT_EQ(ortam.deger(QStringLiteral("SELECT sifre2 FROM tb_carisabit WHERE CARI_KOD='C100'")).toString(),
              SifreOzeti(QStringLiteral("d4")));
}
