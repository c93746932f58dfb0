#include "core/util/AyarDosyasi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "core/ui/DialogService.h"

namespace {

QString& klasor() {
    static QString folder;
    return folder;
}

QString anahtar(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

}  // namespace

QString ProgramKlasoru() {
    if (!klasor().isEmpty()) return klasor();
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

void ProgramKlasoruAyarla(const QString& folder) {
    klasor() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

QString ProgramDosyasi(const QString& fileName) {
    if (QDir::isAbsolutePath(fileName)) return fileName;
    return QDir(ProgramKlasoru()).filePath(fileName);
}

QString IniOku(const QString& fileName, const QString& section, const QString& key,
               const QString& defaultValue) {
    const QString path = ProgramDosyasi(fileName);
    const QFileInfo info(path);
    if (!info.exists()) return defaultValue;
    bool failed = !info.isFile() || !info.isReadable();
    QString result = defaultValue;
    if (!failed) {
        QSettings ini(path, QSettings::IniFormat);
        if (ini.status() != QSettings::NoError)
            failed = true;
        else
            result = ini.value(anahtar(section, key), defaultValue).toString();
    }
    if (failed) {
        dialoglar().sistemMesaji(QStringLiteral("Hata"), QStringLiteral("Ini dosyadan okunamadı"));
        return defaultValue;
    }
    return result;
}

bool IniYaz(const QString& fileName, const QString& section, const QString& key,
            const QString& value) {
    const QString path = ProgramDosyasi(fileName);
    const QFileInfo info(path);
    if (info.exists() && (!info.isFile() || !info.isWritable())) return false;
    if (!info.exists() && !QFileInfo(info.absolutePath()).isDir()) return false;
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) return false;
    ini.setValue(anahtar(section, key), value);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

bool RegistryYaz(const QString& subKey, const QString& valueName, const QString& value) {
    QString group = subKey;
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (group.startsWith(QLatin1Char('/'))) group.remove(0, 1);
    if (valueName.isEmpty()) return false;
#ifdef Q_OS_WIN
    QSettings reg(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE"), QSettings::NativeFormat);
#else
    QSettings reg(QSettings::NativeFormat, QSettings::SystemScope,
                  QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("SOFTWARE"));
#endif
    if (!reg.isWritable()) return false;
    if (!group.isEmpty()) reg.beginGroup(group);
    reg.setValue(valueName, value);
    if (!group.isEmpty()) reg.endGroup();
    reg.sync();
    return reg.status() == QSettings::NoError;
}
