#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "core/errors/HataYakala.h"
#include "core/tarayici/Tarayici.h"
#include "core/util/IsParcacigi.h"


int main(int argc, char** argv) {
    platform::parcacikSonlariniHazirla();
    // Tests never need a display; a plain run of the binary works as under ctest.
    // Qt for Windows has no offscreen platform: there the tests use the desktop's own.
#ifndef _WIN32
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // Settings written by a test (window state, column widths, registry values)
    // go to a folder of this run, never into the user's own settings.
    // Nothing a test writes reaches the user's own secret store (programs the
    // tests start inherit this); the store's own tests start a private one.
    if (qEnvironmentVariableIsEmpty("SIPARIS_SIFRE_DEPOSU")) qputenv("SIPARIS_SIFRE_DEPOSU", "dosya");
    QTemporaryDir ayarlar;
    qputenv("XDG_CONFIG_HOME", ayarlar.path().toUtf8());
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (auto scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, ayarlar.path());
    // The embedded browser: no GPU on a test machine, and Chromium's sandbox
    // runs neither as root nor in containers without user namespaces (the
    // tests load only pages of their own local servers).
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-dev-shm-usage");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    tarayici::uygulamaOncesiHazirla();
    QApplication app(argc, argv);
    // Guarded handlers report as in the program.
    hataYakalamayiKur();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
