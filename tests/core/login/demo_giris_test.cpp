/*
 * Creates a demo installation through the setup command and logs in to each of its three
 * workplaces using only what the command printed. The code and password are taken from that output
 * by a pattern, and the run-wide objects are then built on the workplace's folder. A scripted
 * handler notes what the dialog shows before it types the password and presses the button, so the
 * prefilled code and the first focus are checked together with the login.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <memory>

#include "core/DataListeModul.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/login/SifreDeposu.h"
#include "core/util/GizliDepo.h"
#include "core/login/TProgramUser.h"
#include "core/login/TfrmGirisEkrani.h"
#include "core/util/AyarDosyasi.h"
#include "support/ScriptedDialogs.h"
#include "tools/siparis-kurulum/Commands.h"

namespace {

// The run-wide objects of a program started on one installation folder.
struct Calisma {
    // The folder is set first, because the module is built without a path and the properties are
    // made from the module's installation.
    explicit Calisma(const QString& klasor) {
        ProgramKlasoruAyarla(klasor);
        OturumAcik = false;
        modul = std::make_unique<TDataListeModul>();
        properties = std::make_unique<TProperties>(modul->kurulum());
        PropertiesKur(properties.get());
        user = std::make_unique<TProgramUser>();
        ProgramUserKur(user.get());
    }
    // Clears the run-wide pointers while the objects they point to still exist; the members are
    // destroyed only after this body.
    ~Calisma() {
        ProgramUserKur(nullptr);
        PropertiesKur(nullptr);
        OturumAcik = false;
    }
    std::unique_ptr<TDataListeModul> modul;
    std::unique_ptr<TProperties> properties;
    std::unique_ptr<TProgramUser> user;
};

}  // namespace

// A fresh demo installation opens its login dialog with its own code filled
// in, the focus on the password, and that code with the printed password logs in.
TEST(DemoGirisi, KodHazirSifreyleGirilir) {
    QTemporaryDir t;
    QStandardPaths::setTestModeEnabled(true);
    gizlidepo::kullan(false);
    sifredeposu::anahtarDosyasiKur(QDir(t.path()).filePath(QStringLiteral("anahtar/giris.anahtar")));
    const QString demo = QDir(t.path()).filePath(QStringLiteral("demo"));
    QString cikti, hata;
    {
        // The inner block ends the streams before the strings are read, since QTextStream buffers
        // its output and flushes it when destroyed.
        QTextStream out(&cikti), err(&hata);
        ASSERT_EQ(kurulum::demoOlustur({demo, QStringLiteral("--urun=100")}, out, err), 0) << hata.toStdString();
    }
    for (const char* ad : {"musteri", "plasiyer", "destek"}) {
        SCOPED_TRACE(ad);
        const QString yer = QDir(demo).filePath(QString::fromLatin1(ad));
        // The path is escaped because it may hold characters special to a pattern, such as the
        // backslashes of Windows. Group 1 is the user code and group 2 the password.
        const QRegularExpression re(QRegularExpression::escape(QDir::toNativeSeparators(yer)) +
                                    QStringLiteral(" \\(.*\\): kullanıcı kodu (\\S+), şifre (\\S+),"));
        const auto m = re.match(cikti);
        ASSERT_TRUE(m.hasMatch()) << cikti.toStdString();
        // Lives for one pass of the loop, so the objects of one workplace are gone before those of
        // the next are built.
        Calisma calisma(yer);
        ScriptedDialogs dialogs;
        QString gorulenKod;
        QString odak;
        dialogs.handlers[QStringLiteral("frmGirisEkrani")] = [&](QDialog* dlg) {
            dlg->show();
            // Keyboard focus needs an active window. The code and focus are read before anything
            // is typed, as they must come from the dialog itself.
            QApplication::setActiveWindow(dlg);
            gorulenKod = dlg->findChild<QLineEdit*>(QStringLiteral("edtKullaniciKodu"))->text();
            odak = dlg->focusWidget() ? dlg->focusWidget()->objectName() : QString();
            dlg->findChild<QLineEdit*>(QStringLiteral("edtKullaniciSifre"))->setText(m.captured(2));
            QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnEvet")), Qt::LeftButton);
            return dlg->result();
        };
        TfrmGirisEkrani dlg;
        ASSERT_TRUE(dlg.kurulumOkundu());
        EXPECT_EQ(dialogs.calistir(&dlg), QDialog::Accepted);
        EXPECT_EQ(gorulenKod, m.captured(1));
        EXPECT_EQ(odak, QStringLiteral("edtKullaniciSifre"));
        EXPECT_TRUE(OturumAcik) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    }
}
