#pragma once
#include "core/db/Engine.h"
#include "core/db/SqlText.h"

#include <QElapsedTimer>
#include <QHash>
#include <memory>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// The embedded engine on the sqlite3 C API: WAL journal, busy time-out,
// foreign keys, the application database's functions, a statement cache
// keyed by SQL text, and the procedure runner.
class SqliteEngine final : public Engine {
public:
    SqliteEngine();
    ~SqliteEngine() override;

    QString kind() const override { return QStringLiteral("sqlite"); }
    const Dialect& dialect() const override { return dialect_; }

    void open(const ConnectionInfo& info) override;
    void close() override;
    bool isOpen() const override { return db_ != nullptr; }

    Result execute(const QString& sql, const ParamValues& params, const ExecOptions& options) override;
    Result callProcedure(const ProcCall& call, const ExecOptions& options) override;
    bool hasProcedure(const QString& name) override;
    void registerProcedure(const QString& sourceText) override;

    void beginTransaction() override;
    void commit() override;
    void rollback() override;
    int transactionDepth() const override { return depth_; }

    // Runs a script of several statements (schema, views) without parameters.
    void executeScript(const QString& sql);

    // For the registered functions.
    sqlite3* handle() const { return db_; }
    const ConnectionInfo& info() const { return info_; }
    void raise(const QString& message) { raised_ = message; }
    // A cached statement for a registered function's own query.
    sqlite3_stmt* functionStatement(const char* sql);

private:
    // A statement text after call detection and rewriting.
    struct Plan {
        std::optional<sqltext::CallText> call;
        QByteArray sqlite;  // rewritten text, UTF-8
    };

    // The prepared statements of one text (a text may hold several).
    struct Prepared {
        sqlite3* db = nullptr;
        QByteArray text;
        std::vector<sqlite3_stmt*> stmts;
        std::vector<int> next;  // offset after each statement
        std::vector<QStringList> keys;  // parameter keys of each statement, by index
        bool complete = false;  // all statements of the text prepared
        bool inUse = false;
        ~Prepared();
    };


    const Plan& plan(const QString& sql);
    Prepared* acquire(const QByteArray& sqlUtf8, std::unique_ptr<Prepared>& temporary);
    // Runs every statement of the text; rows of the last one with columns.
    void runText(const QByteArray& sqlUtf8, const ParamValues& params, bool wantRows, Result& out);
    Result runProcedure(const sqltext::ProcedureSource& src, ParamValues vars, const ExecOptions& options);
    std::shared_ptr<const sqltext::ProcedureSource> procedure(const QString& name);
    ProcCall callFromText(const sqltext::CallText& call, const ParamValues& params) const;

    void exec(const char* sql);
    [[noreturn]] void fail(int rc, const QString& context = QString());
    void startClock(int seconds);
    void stopClock();
    static int progress(void* self);

    void registerConnection();
    void tryRegisterConnection();
    void unregisterConnection();
    void clearCache();
    void syncDepth();

    sqlite3* db_ = nullptr;
    ConnectionInfo info_;
    SqliteDialect dialect_;
    QHash<QString, std::shared_ptr<Plan>> plans_;
    struct ByteHash {
        size_t operator()(const QByteArray& b) const { return qHash(b); }
    };
    std::unordered_map<QByteArray, std::unique_ptr<Prepared>, ByteHash> statements_;
    QHash<QString, std::shared_ptr<const sqltext::ProcedureSource>> local_;
    QHash<const char*, sqlite3_stmt*> functionStatements_;
    int depth_ = 0;
    int savepointSeq_ = 0;
    int procDepth_ = 0;
    QString raised_;
    QElapsedTimer clock_;
    qint64 limitMs_ = 0;
    bool timedOut_ = false;
    qint64 connectionRow_ = 0;
    bool registrationPending_ = false;
    QElapsedTimer registrationTried_;
    bool lastRaised_ = false;
};

// Registers af_EngChange, af_YaslandirmaToplami, af_EBelge, raise_error,
// GETDATE, DATEADD, DATEDIFF, PATINDEX and the other T-SQL helpers.
void registerSqliteFunctions(sqlite3* db, SqliteEngine* engine);

}  // namespace db
