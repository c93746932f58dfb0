#pragma once
#include "core/db/Connection.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

// A fresh application database in a temporary folder, built from the
// program's schema, views and procedures (createDatabase), with an open
// connection on it. Everything is removed when the fixture goes.
class TempDatabase {
public:
    // schemaSql/viewsSql replace the program's files when not empty.
    explicit TempDatabase(const QString& schemaSql = QString(), const QString& viewsSql = QString(),
                          const QString& applicationName = QStringLiteral("C100.t1.v" SIPARIS_VERSION));
    ~TempDatabase();

    const QString& path() const { return path_; }   // the database file
    QString folder() const { return dir_.path(); }  // the temporary folder
    db::Connection& connection() { return *connection_; }
    db::ConnectionInfo info(const QString& applicationName = QString()) const;

    // Another connection on the same file (e.g. a second program).
    std::unique_ptr<db::Connection> openAnother(const QString& applicationName,
                                                const QString& name = QStringLiteral("dbIkinci")) const;

private:
    QTemporaryDir dir_;
    QString path_;
    QString applicationName_;
    std::unique_ptr<db::Connection> connection_;
};
