#pragma once
#include <QString>

namespace db {

// Everything needed to open one connection. For the embedded engine only
// `file` matters (catalog/host/port/user are kept for the server engine and
// for the connection list); the application name is what the server would
// show as the program name of the connection.
struct ConnectionInfo {
    QString engine = QStringLiteral("sqlite");  // "sqlite" or "mssql"
    QString file;                               // sqlite: the database file
    QString host;
    int port = 0;
    QString catalog;
    QString user;
    QString password;
    QString applicationName;
    int connectTimeout = 5;   // seconds
    int commandTimeout = 5;   // seconds; 0 = no limit
    bool createIfMissing = false;  // sqlite: create an empty file instead of failing
    // mssql: the ODBC driver (empty: FreeTDS on Linux, "SQL Server" on
    // Windows); a complete ODBC connection string that replaces the one built
    // from the fields (another driver's data source); Turkish text kept as
    // Windows-1254 bytes in Latin-1 columns (a legacy database).
    QString odbcDriver;
    QString odbc;
    bool latin1Turkce = false;

    bool isSqlite() const { return engine.isEmpty() || engine.compare(QLatin1String("sqlite"), Qt::CaseInsensitive) == 0; }
};

}  // namespace db
