// siparis [--klasor DIR]: the ordering client on an installation folder.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include "core/DataListeModul.h"
#include "core/config/Kurulum.h"
#include "core/config/KurulumAnahtari.h"
#include "core/errors/HataYakala.h"
#include "core/guncelleme/FtpGuncelleyici.h"
#include "core/main/SayfaKayit.h"
#include "core/tarayici/Tarayici.h"
#include "app/TekKopya.h"
#include "app/TfrmListeMain.h"
#include "core/ui/DialogService.h"
#include "core/util/AyarDosyasi.h"
#include "core/util/IsParcacigi.h"
#include "finance/FinansSayfalari.h"
#include "finance/pos/PosSayfalari.h"
#include "messages/MesajSayfalari.h"

#include "catalogue/KatalogSayfalari.h"
#include "catalogue/rehber/TRehber.h"
#include "core/MainContext.h"
#include "orders/SiparisSayfalari.h"

namespace {

// The pages of every subsystem are registered before the main window is
// created; it builds them in its page control.
void sayfalariKaydet() {
    katalogSayfalariniKaydet();
    siparisSayfalariniKaydet();
    finansSayfalariniKaydet();
    posSayfalariniKaydet();
    mesajlariKaydet();
}

void cevirileriYukle(QApplication& app) {
    // Qt's own dialogs and buttons in Turkish.
    auto* qt = new QTranslator(&app);
    if (qt->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
}

}  // namespace

int main(int argc, char** argv) {
    platform::parcacikSonlariniHazirla();
    tarayici::uygulamaOncesiHazirla();
    HataYakalayanUygulama app(argc, argv);
    app.setApplicationName(QStringLiteral("siparis"));
    app.setApplicationVersion(QStringLiteral(SIPARIS_VERSION));
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    cevirileriYukle(app);
    // The screens' column widths are pixel widths made for an 8-point face;
    // a larger desktop default would cut prices in their cells.
    QFont yazi = QApplication::font();
    if (yazi.pointSizeF() > 8.0) {
        yazi.setPointSizeF(8.0);
        QApplication::setFont(yazi);
    }

    QStringList args = app.arguments();
    // Started again by the updater: the old process must be gone before the
    // single-instance check; a replacement cut short by a crash is finished
    // or rolled back before anything else runs.
    guncelleme::eskiSurecinBitmesiniBekle(args);
    guncelleme::Uygulayici::yarimKalaniTamamla(QCoreApplication::applicationDirPath());
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        fprintf(stdout, "kullanım: siparis [--klasor KLASÖR]\n");
        return 0;
    }
    // Without a usable installation the login dialog reports the missing
    // settings and the program ends.
    const QString klasor = KurulumKlasoruBul(args);
    if (!klasor.isEmpty()) ProgramKlasoruAyarla(klasor);

    TekKopya tekKopya(QCoreApplication::applicationFilePath() + QLatin1Char('|') +
                      QDir(ProgramKlasoru()).absolutePath());
    try {
        if (tekKopya.TekKopyaKontrol()) {
            MesajGoster(QStringLiteral("Program zaten çalışıyor"), 1);
            return 0;
        }
    } catch (const std::exception& e) {
        dialoglar().sistemMesaji(QStringLiteral("Hata"), QString::fromLocal8Bit(e.what()));
        return 1;
    }

    // A key still kept in the installation file moves into the user's secret
    // store; where it cannot (a group installation, no store) it stays, silently.
    if (KurulumVarMi(ProgramKlasoru())) KurulumAnahtariniDepoyaTasi(ProgramKlasoru());

    sayfalariKaydet();
    TDataListeModul dataListeModul;
    // The lookup dialog for every subsystem, on the application database.
    rehberKur(dataListeModul.dbSirket);
    FtpGuncelleyici guncelleyiciNesnesi(QCoreApplication::applicationDirPath(), QStringLiteral(SIPARIS_VERSION));
    guncelleyiciKur(&guncelleyiciNesnesi);
    TfrmListeMain frmListeMain;
    tekKopya.pencereKur(&frmListeMain);
    // The login comes before the main window appears; a run that ends there
    // never shows it.
    QTimer::singleShot(0, &frmListeMain, [&] {
        try {
            frmListeMain.FormShow();
        } catch (...) {
            // Reported like any other error; the window still opens unless the
            // session was ended.
            HataYakalaGecerli(&frmListeMain);
        }
        if (frmListeMain.kapandi())
            QCoreApplication::quit();
        else {
            // Sized to the screen first: without a window manager (a kiosk or
            // a remote session) "maximised" alone leaves the design size.
            if (const QScreen* ekran = frmListeMain.screen())
                frmListeMain.setGeometry(ekran->availableGeometry());
            frmListeMain.showMaximized();
        }
    });
    const int sonuc = app.exec();
    guncelleyiciKur(nullptr);
    return sonuc;
}
