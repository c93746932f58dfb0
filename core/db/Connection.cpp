/*
 * Passes statements, transactions and procedure calls from a Connection to the engine that its
 * ConnectionInfo selects, and builds new SQLite database files. open() creates a fresh engine and
 * records the current thread; afterwards engine() is the gate that checks, before work is passed
 * on, that the engine is open and the caller is on that thread. execute(), select() and scalar()
 * share one path: parameters are re-keyed, the engine runs the statement under the command
 * timeout, and the Result is reduced to what the caller wants. createDatabase() needs no
 * Connection and drives a SqliteEngine directly.
 */
#include "core/db/Connection.h"

#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/SqlServerEngine.h"
#include "core/db/SqliteEngine.h"
#include "core/util/SahipErisimi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace db {

namespace {
// Keys that differ only in case or in the ':' or '@' prefix fall together, and the later one in
// map order wins: with ":id" and "ID" both present, the key is "ID" and the value is that of "ID".
ParamValues toParams(const QVariantMap& m) {
    ParamValues p;
    for (auto it = m.constBegin(); it != m.constEnd(); ++it) p.insert(paramKey(it.key()), it.value());
    return p;
}
}  // namespace

std::unique_ptr<Engine> makeEngine(const ConnectionInfo& info) {
    if (info.isSqlite()) return std::make_unique<SqliteEngine>();
    if (info.engine.compare(QLatin1String("mssql"), Qt::CaseInsensitive) == 0) return std::make_unique<SqlServerEngine>();
    throw ConnectionError(QStringLiteral("Bağlantı başarısız oldu: '%1' veritabanı motoru bu kurulumda desteklenmiyor")
                              .arg(info.engine));
}

// info_ is declared before dialect_, so its default engine name is already set here and dialect()
// works before the first open().
Connection::Connection(QString name) : name_(std::move(name)), dialect_(makeDialect(info_.engine)) {}

Connection::~Connection() {
    // close() throws when called from another thread, and an exception leaving a destructor would
    // end the program.
    try {
        close();
    } catch (...) {
    }
}

void Connection::setInfo(const ConnectionInfo& info) {
    if (isOpen()) close();
    info_ = info;
    // Rebuilt together with info_, so that dialect() matches the new description while the
    // connection is still closed.
    dialect_ = makeDialect(info_.engine);
}

void Connection::open(const ConnectionInfo& info) {
    setInfo(info);
    open();
}

void Connection::open() {
    close();
    // Recorded anew on each open, so a closed Connection can be opened from a different thread and
    // then belongs to that one.
    thread_ = QThread::currentThread();
    auto engine = makeEngine(info_);
    // The engine is opened while still a local: if this throws, engine_ stays null and the
    // Connection remains closed.
    engine->open(info_);
    engine_ = std::move(engine);
}

void Connection::reopen() {
    close();
    open();
}

void Connection::close() {
    // Returning before the thread check lets a Connection that has no engine be closed from any
    // thread.
    if (!engine_) return;
    checkThread();
    // engine_ is emptied first, so the Connection counts as closed even if the engine's close()
    // throws.
    auto engine = std::move(engine_);
    engine->close();
}

bool Connection::isOpen() const { return engine_ && engine_->isOpen(); }

void Connection::checkThread() const {
    if (thread_ && thread_ != QThread::currentThread())
        throw DbError(QStringLiteral("%1 bağlantısı başka bir iş parçacığında açıldı; burada kullanılamaz")
                          .arg(name_.isEmpty() ? QStringLiteral("Veritabanı") : name_));
}

Engine& Connection::engine() {
    // A closed connection is reported before a wrong thread, and as ConnectionError, which callers
    // can tell apart from the plain DbError of checkThread().
    if (!engine_ || !engine_->isOpen())
        throw ConnectionError(QStringLiteral("Bağlantı başarısız oldu: %1 bağlantısı kapalı")
                                  .arg(name_.isEmpty() ? QStringLiteral("veritabanı") : name_));
    checkThread();
    return *engine_;
}

const Dialect& Connection::dialect() const { return engine_ ? engine_->dialect() : *dialect_; }

void Connection::beginTransaction() { engine().beginTransaction(); }
void Connection::commit() { engine().commit(); }
void Connection::rollback() { engine().rollback(); }
bool Connection::inTransaction() const { return engine_ && engine_->transactionDepth() > 0; }

qint64 Connection::execute(const QString& sql, const QVariantMap& params) {
    return engine().execute(sql, toParams(params), ExecOptions{info_.commandTimeout}).rowsAffected;
}

DataSet Connection::select(const QString& sql, const QVariantMap& params) {
    Result r = engine().execute(sql, toParams(params), ExecOptions{info_.commandTimeout});
    return DataSet(std::move(r.fields), std::move(r.rows));
}

QVariant Connection::scalar(const QString& sql, const QVariantMap& params) {
    const Result r = engine().execute(sql, toParams(params), ExecOptions{info_.commandTimeout});
    // No row gives an invalid QVariant instead of an error.
    if (r.rows.isEmpty() || r.rows.first().isEmpty()) return {};
    return r.rows.first().first();
}

bool Connection::hasProcedure(const QString& name) { return engine().hasProcedure(name); }

void Connection::registerProcedure(const QString& sourceText) { engine().registerProcedure(sourceText); }

namespace {

QString readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The program's scripts in load order: schema.sql, schema_*.sql, views.sql,
// views_*.sql (each group sorted by name).
QList<QPair<QString, QString>> programScripts() {
    const QString base = QStringLiteral(":/database/sqlite");
    QList<QPair<QString, QString>> out;
    for (const QString& group : {QStringLiteral("schema"), QStringLiteral("views")}) {
        const QString main = base + QLatin1Char('/') + group + QStringLiteral(".sql");
        if (QFileInfo::exists(main)) out.append({main, readFile(main)});
        // The underscore in the pattern keeps "schema.sql" itself out of this list, so it is not
        // loaded twice. entryList() returns bare file names, hence the base path added below.
        QStringList extra = QDir(base).entryList({group + QStringLiteral("_*.sql")}, QDir::Files, QDir::Name);
        for (const QString& f : extra) out.append({base + QLatin1Char('/') + f, readFile(base + QLatin1Char('/') + f)});
    }
    return out;
}

}  // namespace

void createDatabase(const QString& path, const QString& schemaSql, const QString& viewsSql) {
    if (QFileInfo::exists(path)) throw DbError(QStringLiteral("Veritabanı dosyası zaten var: %1").arg(path));
    QList<QPair<QString, QString>> scripts;
    // The built-in scripts run only when both texts are empty; with one text given, that text runs
    // alone.
    if (schemaSql.isEmpty() && viewsSql.isEmpty()) {
        scripts = programScripts();
    } else {
        if (!schemaSql.isEmpty()) scripts.append({QStringLiteral("schema"), schemaSql});
        if (!viewsSql.isEmpty()) scripts.append({QStringLiteral("views"), viewsSql});
    }
    // The file exists for its owner only from the first moment on; the engine
    // gives its journal files the same mode.
    {
        // NewOnly makes the open fail if the file has appeared since the check above. The
        // enclosing block closes the handle before the engine opens the same path.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            !erisim::yalnizSahibe(path, false))
            throw DbError(QStringLiteral("Veritabanı dosyası oluşturulamadı: %1").arg(path));
    }
    ConnectionInfo info;
    info.file = path;
    info.createIfMissing = true;
    info.applicationName = QStringLiteral("siparis-kurulum");
    SqliteEngine engine;
    engine.open(info);
    QString current;
    try {
        // One transaction spans all scripts, so a later script can build on the tables of an
        // earlier one and nothing is committed until the last has run.
        engine.beginTransaction();
        for (const auto& [name, text] : scripts) {
            // Kept outside the try block for the error message: ":/database/sqlite/views.sql" is
            // reported as "views.sql".
            current = QFileInfo(name).fileName();
            if (!text.trimmed().isEmpty()) engine.executeScript(text);
        }
        engine.commit();
        engine.close();
    } catch (const DbError& e) {
        // Closed before the removal because Windows does not delete a file that is still open. The
        // "-wal" and "-shm" files are SQLite's companions to the database file.
        engine.close();
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
        throw DbError(QStringLiteral("Veritabanı oluşturulamadı (%1): %2").arg(current, e.message()));
    }
}

}  // namespace db
