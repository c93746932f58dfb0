/*
 * Resolves settings files against the program folder, reads and writes their values, and writes
 * one machine-wide setting. A read goes from IniOku, which deals with missing and unreadable
 * files, to IniDegeri, which weighs the value QSettings gives against the raw line found by
 * hamDeger. The folder and the error callback are process-wide statics, so both should be set
 * before the reads that depend on them.
 */
#include "core/util/AyarDosyasi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <functional>
#include <optional>

namespace {

std::function<void()>& iniHatasi() {
    static std::function<void()> bildir;
    return bildir;
}

// Empty means that no folder has been set, and ProgramKlasoru then falls back.
QString& klasor() {
    static QString folder;
    return folder;
}

QString anahtar(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

// The text after '=' of section/key as it stands in the file;
// std::nullopt when absent. Names are matched ignoring case, as a Windows
// reader does; a line with the exact names wins, since that is the one
// QSettings (IniYaz) keeps up to date.
std::optional<QString> hamDeger(const QString& path, const QString& section, const QString& key) {
    // A file that cannot be opened looks the same as an absent key, which leaves the caller with
    // QSettings' value.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QString text = QString::fromUtf8(f.readAll());
    // The mark must be gone before the first line is tested for '['.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // Holds the first match that differs only in case, while the search goes on for an exact one.
    std::optional<QString> benzer;
    bool inSection = false;
    bool exactSection = false;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        // Trimming also removes the carriage return of Windows line ends.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('['))) {
            // For "[Genel]" the bracket is at 6 and mid(1, 5) gives "Genel". A header without ']'
            // ends the current section, so the keys after it are skipped.
            const qsizetype end = line.indexOf(QLatin1Char(']'));
            const QStringView name = end > 0 ? line.mid(1, end - 1).trimmed() : QStringView();
            inSection = end > 0 && name.compare(section, Qt::CaseInsensitive) == 0;
            exactSection = inSection && name == section;
            continue;
        }
        if (!inSection) continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        const QStringView name = line.left(eq).trimmed();
        if (name.compare(key, Qt::CaseInsensitive) != 0) continue;
        // Only the first '=' separates, so "a=b=c" has the value "b=c". The view points into the
        // local text and must become a string of its own before returning.
        const QString value = line.mid(eq + 1).trimmed().toString();
        if (exactSection && name == key) return value;
        if (!benzer) benzer = value;
    }
    return benzer;
}

}  // namespace

QString ProgramKlasoru() {
    if (!klasor().isEmpty()) return klasor();
    // Without an application object Qt cannot tell the executable's folder, so the current
    // directory is used.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

void ProgramKlasoruAyarla(const QString& folder) {
    // Made absolute at once, so that a later change of working directory does not move the folder.
    // An empty argument restores the fallback.
    klasor() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

QString ProgramDosyasi(const QString& fileName) {
    if (QDir::isAbsolutePath(fileName)) return fileName;
    return QDir(ProgramKlasoru()).filePath(fileName);
}

void iniOkumaHatasiBildirimiKur(std::function<void()> bildir) { iniHatasi() = std::move(bildir); }

QString IniOku(const QString& fileName, const QString& section, const QString& key,
               const QString& defaultValue) {
    const QString path = ProgramDosyasi(fileName);
    const QFileInfo info(path);
    if (!info.exists()) return defaultValue;
    // Something exists under this name but is a directory or lacks read permission: that is a
    // failure to report, unlike a missing file.
    bool failed = !info.isFile() || !info.isReadable();
    QString result = defaultValue;
    if (!failed) {
        QSettings ini(path, QSettings::IniFormat);
        if (ini.status() != QSettings::NoError)
            failed = true;
        else
            result = IniDegeri(ini, section, key, defaultValue);
    }
    if (failed) {
        if (iniHatasi()) iniHatasi()();
        else qWarning("Ini dosyadan okunamadı: %s", qUtf8Printable(path));
        return defaultValue;
    }
    return result;
}

QString IniDegeri(const QSettings& ini, const QString& section, const QString& key,
                  const QString& defaultValue) {
    // QSettings addresses a value as "section/key"; an invalid result means it found none under
    // these names.
    const QVariant v = ini.value(anahtar(section, key));
    // Where QSettings misreads a plain hand-written line (split at commas, cut
    // at ';', names of another case) the line is taken as written. Quotes,
    // escapes and '@' are QSettings' own forms (IniYaz writes them).
    const auto raw = hamDeger(ini.fileName(), section, key);
    const bool plain = raw && !raw->contains(QLatin1Char('"')) && !raw->contains(QLatin1Char('\\')) &&
                       !raw->startsWith(QLatin1Char('@'));
    // The raw line wins in three cases: no value found, a list, or a semicolon. For the line
    // "yol=a,b" QSettings returns a list of two, and the text "a,b" is given back unchanged.
    if (plain && (!v.isValid() || v.typeId() == QMetaType::QStringList || raw->contains(QLatin1Char(';'))))
        return *raw;
    if (!v.isValid()) return defaultValue;
    // Reached by lists whose line has quotes, escapes or '@'; the parts are joined again with
    // commas.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

bool IniYaz(const QString& fileName, const QString& section, const QString& key,
            const QString& value) {
    const QString path = ProgramDosyasi(fileName);
    const QFileInfo info(path);
    if (info.exists() && (!info.isFile() || !info.isWritable())) return false;
    // A new file may be created, but a missing parent folder is refused.
    if (!info.exists() && !QFileInfo(info.absolutePath()).isDir()) return false;
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) return false;
    ini.setValue(anahtar(section, key), value);
    // Writes now; otherwise a write error would only arise after the status had been returned.
    ini.sync();
    return ini.status() == QSettings::NoError;
}

bool RegistryYaz(const QString& subKey, const QString& valueName, const QString& value) {
    QString group = subKey;
    // Qt separates groups with '/', so "\Firma\Uyg" becomes "Firma/Uyg" once the leading separator
    // is removed.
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
    // With an empty subKey the value goes directly below SOFTWARE.
    if (!group.isEmpty()) reg.beginGroup(group);
    reg.setValue(valueName, value);
    if (!group.isEmpty()) reg.endGroup();
    reg.sync();
    return reg.status() == QSettings::NoError;
}
