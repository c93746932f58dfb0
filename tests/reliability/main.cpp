#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstring>

#include "Cocuk.h"

// The reliability program is also its own child: "--cocuk NAME ..." runs one
// write path (Cocuk.h) instead of the tests.
int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--cocuk") == 0) return guven::cocukCalistir(argc, argv);
    // Qt for Windows has no offscreen platform: there the tests use the desktop's own.
#ifndef _WIN32
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // Nothing a test writes reaches the user's own secret store (programs the
    // tests start inherit this); the store's own tests start a private one.
    if (qEnvironmentVariableIsEmpty("SIPARIS_SIFRE_DEPOSU")) qputenv("SIPARIS_SIFRE_DEPOSU", "dosya");
    QTemporaryDir ayarlar;
    qputenv("XDG_CONFIG_HOME", ayarlar.path().toUtf8());
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (auto scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, ayarlar.path());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
