/*
 * Creates a database file in a temporary folder and keeps one open connection to it for the
 * object's lifetime. info() describes the file, and openAnother() uses it to open further
 * connections for tests that need a second user.
 */
#include "support/TempDatabase.h"

#include "core/db/DbError.h"

#include <stdexcept>

TempDatabase::TempDatabase(const QString& schemaSql, const QString& viewsSql, const QString& applicationName)
    : applicationName_(applicationName) {
    if (!dir_.isValid()) throw std::runtime_error("TempDatabase: no temporary folder");
    path_ = dir_.filePath(QStringLiteral("siparis.db"));
    db::createDatabase(path_, schemaSql, viewsSql);
    connection_ = std::make_unique<db::Connection>(QStringLiteral("dbSirket"));
    connection_->open(info());
}

TempDatabase::~TempDatabase() {
    // The constructor may throw before a connection exists, but then this destructor does not run.
    if (connection_) connection_->close();
}

db::ConnectionInfo TempDatabase::info(const QString& applicationName) const {
    db::ConnectionInfo i;
    i.engine = QStringLiteral("sqlite");
    i.file = path_;
    i.catalog = QStringLiteral("siparis.db");
    i.applicationName = applicationName.isEmpty() ? applicationName_ : applicationName;
    return i;
}

// The caller owns the connection and should drop it before this object removes the folder.
std::unique_ptr<db::Connection> TempDatabase::openAnother(const QString& applicationName, const QString& name) const {
    auto c = std::make_unique<db::Connection>(name);
    c->open(info(applicationName));
    return c;
}
