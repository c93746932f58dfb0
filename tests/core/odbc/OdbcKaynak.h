#pragma once
#include "core/db/ConnectionInfo.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

// The SQLite ODBC driver (libsqliteodbc): an ODBC data source on a plain
// file, so the server engine's ODBC code runs without a SQL Server.
inline QString sqliteOdbcSurucusu() {
    for (const char* p : {"/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so", "/usr/lib/aarch64-linux-gnu/odbc/libsqlite3odbc.so",
                          "/usr/lib/odbc/libsqlite3odbc.so", "/usr/local/lib/libsqlite3odbc.so"})
        if (QFileInfo::exists(QString::fromLatin1(p))) return QString::fromLatin1(p);
    return {};
}

inline db::ConnectionInfo sqliteOdbcBilgisi(const QString& dosya, const QString& uygulama = QStringLiteral("C100.t1.v1")) {
    db::ConnectionInfo info;
    info.engine = QStringLiteral("mssql");
    info.odbc = QStringLiteral("DRIVER=%1;Database=%2;Timeout=5000;").arg(sqliteOdbcSurucusu(), dosya);
    info.applicationName = uygulama;
    return info;
}
