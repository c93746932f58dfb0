#pragma once
#include "core/db/ConnectionInfo.h"
#include "core/db/Dialect.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace db {

// Parameter values by name, without the leading ':' or '@'; the key is the
// upper-cased name so that lookups ignore case.
using ParamValues = QHash<QString, QVariant>;
inline QString paramKey(const QString& name) {
    QString n = name.trimmed();
    if (n.startsWith(QLatin1Char(':')) || n.startsWith(QLatin1Char('@'))) n.remove(0, 1);
    return n.toUpper();
}

// What a statement or a procedure call produced.
struct Result {
    QStringList fields;
    QList<QVariantList> rows;
    qint64 rowsAffected = -1;
    QVariant lastInsertId;
    ParamValues outputs;  // procedure output parameters (key: upper-cased name)
    bool hasRows() const { return !fields.isEmpty(); }
};

// A procedure call: either positional arguments (EXEC name :A,:B) or named
// ones (StoredProc with @-named parameters).
struct ProcCall {
    QString name;
    bool positional = true;
    QVariantList arguments;  // positional form
    ParamValues named;       // named form
    QStringList outputs;     // keys of the output parameters the caller reads
};

struct ExecOptions {
    int timeoutSeconds = 5;  // 0 = no limit
};

// What differs between database servers. One engine belongs to one Connection
// and is used from one thread.
//
// The server engine (SqlServerEngine, SQL Server over QODBC) passes statement
// text through unchanged (the client writes T-SQL pieces through its
// Dialect) and binds :NAME values by position. Connection failures raise
// ConnectionError with one of the connection-error texts.
class Engine {
public:
    virtual ~Engine() = default;
    virtual QString kind() const = 0;
    virtual const Dialect& dialect() const = 0;

    // Opening failures raise ConnectionError.
    virtual void open(const ConnectionInfo& info) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // A plain statement with :NAME parameters.
    virtual Result execute(const QString& sql, const ParamValues& params, const ExecOptions& options) = 0;
    virtual Result callProcedure(const ProcCall& call, const ExecOptions& options) = 0;
    virtual bool hasProcedure(const QString& name) = 0;
    // A procedure from source text, visible to this engine only.
    virtual void registerProcedure(const QString& sourceText) = 0;

    // Nested calls use savepoints; depth 0 means no transaction.
    virtual void beginTransaction() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual int transactionDepth() const = 0;
};

// The engine for a connection description ("sqlite" or "mssql"; another
// name raises ConnectionError).
std::unique_ptr<Engine> makeEngine(const ConnectionInfo& info);

}  // namespace db
