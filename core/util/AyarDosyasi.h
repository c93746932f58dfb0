#pragma once
#include <QString>
#include <functional>

class QSettings;

// The program folder: where the settings files, the log file and Media/ live.
// It is the installation folder once the installation has been found, until
// then the folder of the executable.
QString ProgramKlasoru();
void ProgramKlasoruAyarla(const QString& folder);
// A file name relative to the program folder; absolute names stay as they are.
QString ProgramDosyasi(const QString& fileName);

// Reads a value from an INI file in the program folder. When the file exists
// but cannot be read or parsed, the failure is reported (below) and the
// default is returned. A missing file or key simply gives the default.
// How an unreadable settings file is reported: the error handler installs
// the system message "Ini dosyadan okunamadı" (hataYakalamayiKur); without
// one it goes to the diagnostic output.
void iniOkumaHatasiBildirimiKur(std::function<void()> bildir);
QString IniOku(const QString& fileName, const QString& section, const QString& key,
               const QString& defaultValue);
// One value of an INI file already opened with QSettings, read as a Windows
// INI reader gives it: the text after '=' with surrounding blanks removed,
// section and key matched ignoring case. QSettings alone would split an
// unquoted value at commas and cut it at ';'. Values QSettings itself wrote
// with quotes or escapes are read through QSettings.
QString IniDegeri(const QSettings& ini, const QString& section, const QString& key,
                  const QString& defaultValue = QString());
// Writes a value; false on any error, silently.
bool IniYaz(const QString& fileName, const QString& section, const QString& key,
            const QString& value);

// Writes a string value below the machine-wide key SOFTWARE + subKey (created
// when missing); false on any error. Native settings: the registry on Windows,
// elsewhere Qt's system-scope settings file "HKEY_LOCAL_MACHINE/SOFTWARE.conf"
// (tests redirect it with QSettings::setPath).
bool RegistryYaz(const QString& subKey, const QString& valueName, const QString& value);
