#pragma once
#include "core/db/Engine.h"
#include "core/db/SqlServerText.h"

#include <QHash>
#include <QSqlDatabase>

class QSqlQuery;

namespace db {

// The server engine: SQL Server over Qt's QODBC driver (FreeTDS on Linux,
// the system's SQL Server driver on Windows). Statement text passes through
// as T-SQL with :NAME values bound by position; procedures with output
// parameters run as one batch that reads the outputs back (sys.parameters
// tells their types). Values come back in the embedded engine's forms
// (integers as 64-bit, booleans 0/1, dates as ISO text), so the client reads
// them the same way on both engines.
//
// The same code runs against any ODBC data source (a SQLite file through the
// SQLite ODBC driver in the tests); what only SQL Server has (procedures,
// SAVE TRANSACTION) is chosen by the server's DBMS name.
class SqlServerEngine final : public Engine {
public:
    SqlServerEngine();
    ~SqlServerEngine() override;

    QString kind() const override { return QStringLiteral("mssql"); }
    const Dialect& dialect() const override { return dialect_; }

    void open(const ConnectionInfo& info) override;
    void close() override;
    bool isOpen() const override;

    Result execute(const QString& sql, const ParamValues& params, const ExecOptions& options) override;
    Result callProcedure(const ProcCall& call, const ExecOptions& options) override;
    bool hasProcedure(const QString& name) override;
    void registerProcedure(const QString& sourceText) override;

    void beginTransaction() override;
    void commit() override;
    void rollback() override;
    int transactionDepth() const override { return depth_; }

    // The DBMS name the driver reports ("Microsoft SQL Server", "SQLite").
    const QString& serverName() const { return dbms_; }
    bool isSqlServer() const { return sqlServer_; }

private:
    QSqlDatabase database() const;
    Result run(const QString& positionalSql, const QVariantList& values, const ExecOptions& options,
               bool wantInsertId);
    void bindAll(QSqlQuery& q, const QVariantList& values) const;
    void setTimeout(QSqlQuery& q, int seconds) const;
    QVariant toClient(const QVariant& v) const;
    QVariant toServer(const QVariant& v) const;
    void plain(const QString& sql);
    [[noreturn]] void fail(const class QSqlError& e, const QString& context, int timeoutSeconds);
    bool connectionDead() const;
    const QList<mssql::ServerParam>& describe(const QString& name, QString& schemaName);

    QString name_;
    ConnectionInfo info_;
    SqlServerDialect dialect_;
    QString dbms_;
    bool sqlServer_ = false;
    bool dead_ = false;
    int depth_ = 0;
    struct Described {
        QString schema;
        QList<mssql::ServerParam> params;
    };
    QHash<QString, Described> procedures_;
};

}  // namespace db
