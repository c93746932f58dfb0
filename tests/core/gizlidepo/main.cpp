#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "OzelOturum.h"

// The secret-store cases need a running Secret Service: the program starts
// its own (OzelOturum) and never uses the user's. It is also its own child:
// "--tasi FOLDER [--olerek]" moves one installation's key in a separate
// process (and with --olerek kills itself right after the store write),
// "--yaz FOLDER" rewrites an installation until it is killed.
int main(int argc, char** argv) {
#ifdef _WIN32
    // The Windows build has the credential store and no Secret Service.
    std::printf("SKIPPED: no Secret Service on Windows; these cases run on Linux\n");
    return 0;
#else
    if (argc >= 3 && argv[1][0] == '-' && argv[1][1] == '-' && std::strncmp(argv[1], "--gtest", 7) != 0)
        return cocukCalistir(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir ayarlar;
    qputenv("XDG_CONFIG_HOME", ayarlar.path().toUtf8());
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (auto scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, ayarlar.path());
    QApplication app(argc, argv);
    bool listele = false;
    for (int i = 1; i < argc; ++i) listele = listele || std::strncmp(argv[i], "--gtest_list_tests", 18) == 0;
    OzelOturum oturum;
    ozelOturum() = &oturum;
    if (listele) {
        ozelOturumYok() = QStringLiteral("listing only");
        qputenv("SIPARIS_SIFRE_DEPOSU", "dosya");
    } else if (!oturum.baslat()) {
        ozelOturumYok() = oturum.neden();
        std::printf("SKIPPED: no Secret Service could be started here (%s); the secret-store cases are skipped\n",
                    qPrintable(oturum.neden()));
        std::fflush(stdout);
    }
    ::testing::InitGoogleTest(&argc, argv);
    const int sonuc = RUN_ALL_TESTS();
    ozelOturum() = nullptr;
    return sonuc;
#endif
}
