#pragma once
// The SQL Server package install of "sunucu-kur", shared with "demo --motor mssql".
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include "core/db/ConnectionInfo.h"

namespace kurulum {

struct SunucuPaketi {
    db::ConnectionInfo info;  // the application database (catalog = uygulamaVt)
    QString uygulamaVt;
    QString erpVt;  // empty: the ERP tables in the application database
};

// The server options: --sunucu --port --kullanici --sifre|--sifre-ortam
// --veritabani --erp-veritabani --odbc-surucu.
const QStringList& sunucuSecenekAdlari();
// Records one option (NAME without "--"; --sifre-ortam VAR reads the password
// from the environment); an error message, or empty.
QString sunucuSecenegiEkle(QMap<QString, QString>& v, QString ad, QString deger);
// Checks the recorded options and fills p; an error message, or empty.
QString sunucuSecenekleri(const QMap<QString, QString>& v, SunucuPaketi& p);
// Creates the databases when missing and installs or upgrades the package.
// Throws db::DbError.
void sunucuPaketiKur(const SunucuPaketi& p, QTextStream& out);

}  // namespace kurulum
