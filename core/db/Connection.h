#pragma once
#include "core/db/ConnectionInfo.h"
#include "core/db/DataSet.h"
#include "core/db/Dialect.h"
#include "core/db/Engine.h"

#include <QString>
#include <QVariantMap>
#include <memory>

class QThread;

namespace db {

// One named database connection (dbSirket, dbNetsis, a picture thread's own).
// It owns its engine and dialect and belongs to the thread that opened it;
// a thread that needs the database opens its own Connection.
class Connection {
public:
    explicit Connection(QString name = QString());
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& name() const { return name_; }

    void setInfo(const ConnectionInfo& info);
    const ConnectionInfo& info() const { return info_; }

    // Failures raise ConnectionError (its message holds "Bağlantı başarısız oldu").
    void open(const ConnectionInfo& info);
    void open();    // with the description already set
    void reopen();  // close and open again with the same description
    void close();
    bool isOpen() const;

    // Nested begin/commit pairs use savepoints.
    void beginTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

    const Dialect& dialect() const;
    Engine& engine();  // raises ConnectionError when closed

    int commandTimeout() const { return info_.commandTimeout; }
    void setCommandTimeout(int seconds) { info_.commandTimeout = seconds; }

    // Small helpers for one-off statements: params by name (':' optional).
    qint64 execute(const QString& sql, const QVariantMap& params = {});
    DataSet select(const QString& sql, const QVariantMap& params = {});
    QVariant scalar(const QString& sql, const QVariantMap& params = {});

    bool hasProcedure(const QString& name);
    // Registers a procedure from its source text on this connection only
    // (tests, tools); it hides a built-in procedure of the same name.
    void registerProcedure(const QString& sourceText);

private:
    void checkThread() const;

    QString name_;
    ConnectionInfo info_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Dialect> dialect_;
    QThread* thread_ = nullptr;
};

// Builds a new database file from the program's scripts (schema.sql,
// schema_*.sql, views.sql, views_*.sql under :/database/sqlite), or from the
// given texts when either is not empty. An existing file is an error; a
// failed script leaves no file.
void createDatabase(const QString& path, const QString& schemaSql = QString(),
                    const QString& viewsSql = QString());

}  // namespace db
