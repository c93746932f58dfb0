#include "core/db/SqliteEngine.h"

#include "core/db/DbError.h"
#include "core/db/TurkishText.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSysInfo>

#include <cstring>
#include <mutex>

namespace db {

namespace {

const QString kConnectionFailed = QStringLiteral("Bağlantı başarısız oldu");

[[noreturn]] void connectionFailed(const QString& detail) {
    throw ConnectionError(kConnectionFailed + QStringLiteral(": ") + detail);
}

QByteArray textForBinding(const QString& s) { return turkishLettersRestored(s).toUtf8(); }

void bindValue(sqlite3_stmt* s, int i, const QVariant& v) {
    if (v.isNull() || !v.isValid()) {
        sqlite3_bind_null(s, i);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool: sqlite3_bind_int(s, i, v.toBool() ? 1 : 0); return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::UChar: sqlite3_bind_int64(s, i, v.toLongLong()); return;
    case QMetaType::Double:
    case QMetaType::Float: sqlite3_bind_double(s, i, v.toDouble()); return;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        sqlite3_bind_blob64(s, i, b.constData(), static_cast<sqlite3_uint64>(b.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QDate: {
        // Dates are stored as "YYYY-MM-DD HH:MM:SS"; a date is its midnight,
        // so that "TARIH = :TARIH" matches as on the server.
        const QByteArray t = v.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
        sqlite3_bind_text64(s, i, t.constData(), static_cast<sqlite3_uint64>(t.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        return;
    }
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        const QString f = d.time().msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz") : QStringLiteral("yyyy-MM-dd HH:mm:ss");
        const QByteArray t = d.toString(f).toUtf8();
        sqlite3_bind_text64(s, i, t.constData(), static_cast<sqlite3_uint64>(t.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        return;
    }
    case QMetaType::QTime: {
        const QByteArray t = v.toTime().toString(QStringLiteral("HH:mm:ss")).toUtf8();
        sqlite3_bind_text64(s, i, t.constData(), static_cast<sqlite3_uint64>(t.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        return;
    }
    default: {
        const QByteArray t = textForBinding(v.toString());
        sqlite3_bind_text64(s, i, t.constData(), static_cast<sqlite3_uint64>(t.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        return;
    }
    }
}

// The last short text of one result column: a grid's codes, states and
// flags repeat from row to row, and a repeated value shares the string made
// for the row before instead of decoding and allocating it again.
struct SonMetin {
    static constexpr int kEnUzun = 24;
    int uzunluk = -1;
    char bayt[kEnUzun];
    QVariant deger;
};

QVariant columnValue(sqlite3_stmt* s, int c, SonMetin& son) {
    switch (sqlite3_column_type(s, c)) {
    case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(sqlite3_column_int64(s, c)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(s, c));
    case SQLITE_TEXT: {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
        const int n = sqlite3_column_bytes(s, c);
        if (n == son.uzunluk && std::memcmp(t, son.bayt, static_cast<size_t>(n)) == 0) return son.deger;
        QVariant v(QString::fromUtf8(t, n));
        if (n <= SonMetin::kEnUzun) {
            std::memcpy(son.bayt, t, static_cast<size_t>(n));
            son.uzunluk = n;
            son.deger = v;
        }
        return v;
    }
    case SQLITE_BLOB: {
        const void* p = sqlite3_column_blob(s, c);
        return QVariant(QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(s, c)));
    }
    default: return QVariant();
    }
}

QString localAddress() {
    static const QString addr = [] {
        for (const QHostAddress& a : QNetworkInterface::allAddresses())
            if (!a.isLoopback() && a.protocol() == QAbstractSocket::IPv4Protocol) return a.toString();
        return QStringLiteral("127.0.0.1");
    }();
    return addr;
}

}  // namespace

SqliteEngine::Prepared::~Prepared() {
    for (sqlite3_stmt* s : stmts) sqlite3_finalize(s);
}

SqliteEngine::SqliteEngine() = default;

SqliteEngine::~SqliteEngine() {
    try {
        close();
    } catch (...) {
    }
}

void SqliteEngine::exec(const char* sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
    if (err) sqlite3_free(err);
    if (rc != SQLITE_OK) fail(rc);
}

void SqliteEngine::fail(int rc, const QString& context) {
    const int primary = rc & 0xff;
    lastRaised_ = false;
    if (!raised_.isEmpty()) {
        const QString m = raised_;
        raised_.clear();
        lastRaised_ = true;
        throw DbError(m);
    }
    if (primary == SQLITE_INTERRUPT && timedOut_) {
        timedOut_ = false;
        throw DbError(QStringLiteral("Komut zaman aşımına uğradı (%1 sn)").arg(limitMs_ / 1000));
    }
    QString msg = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(rc));
    if (!context.isEmpty()) msg = context + QStringLiteral(": ") + msg;
    switch (primary) {
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN: connectionFailed(msg);
    case SQLITE_BUSY:
    case SQLITE_LOCKED: throw DbError(QStringLiteral("Veritabanı kilitli, işlem tamamlanamadı: ") + msg);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: throw DbError(QStringLiteral("Veritabanı dosyası bozuk: ") + msg);
    default: throw DbError(msg);
    }
}

int SqliteEngine::progress(void* p) {
    auto* self = static_cast<SqliteEngine*>(p);
    if (self->limitMs_ > 0 && self->clock_.isValid() && self->clock_.elapsed() > self->limitMs_) {
        self->timedOut_ = true;
        return 1;
    }
    return 0;
}

void SqliteEngine::startClock(int seconds) {
    if (procDepth_ > 0) return;  // a procedure's statements share the call's clock
    limitMs_ = seconds > 0 ? qint64(seconds) * 1000 : 0;
    timedOut_ = false;
    clock_.start();
}

void SqliteEngine::stopClock() {
    if (procDepth_ > 0) return;
    limitMs_ = 0;
}

void SqliteEngine::open(const ConnectionInfo& info) {
    close();
    info_ = info;
    const QString path = info.file;
    if (path.isEmpty()) connectionFailed(QStringLiteral("veritabanı dosyası belirtilmemiş"));
    if (!info.createIfMissing && !QFileInfo::exists(path))
        connectionFailed(QStringLiteral("veritabanı dosyası bulunamadı: %1").arg(path));
    // No memory statistics (nothing reads them): each allocation of the
    // engine would otherwise take a global lock to count itself. It can only
    // be set before the library starts; later it is refused and stays on.
    static std::once_flag ayar;
    std::call_once(ayar, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (info.createIfMissing) flags |= SQLITE_OPEN_CREATE;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFileInfo(path).absoluteFilePath().toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString m = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        connectionFailed(QStringLiteral("%1 (%2)").arg(m, path));
    }
    db_ = db;
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, qMax(1, info.connectTimeout) * 1000);
    try {
        exec("PRAGMA foreign_keys=ON");
        // Reading the schema proves the file is a database we can use.
        exec("SELECT count(*) FROM sqlite_master");
        exec("PRAGMA journal_mode=WAL");
        // A commit is on disk before it is acknowledged (the WAL is synced at
        // every commit): an order, a transfer or a basket line the user was
        // told about survives a power loss, not only a crash of the program.
        exec("PRAGMA synchronous=FULL");
        // Page cache per connection: 16 MB holds the search indexes' hot pages
        // of a million-product catalogue; the rest comes from the system's
        // file cache, so that the program stays small with several connections.
        exec("PRAGMA cache_size=-16384");
    } catch (const DbError& e) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        if (dynamic_cast<const ConnectionError*>(&e)) throw;
        connectionFailed(QStringLiteral("%1 (%2)").arg(e.message(), path));
    }
    sqlite3_progress_handler(db_, 1000, &SqliteEngine::progress, this);
    registerSqliteFunctions(db_, this);
    registerConnection();
}

void SqliteEngine::close() {
    if (!db_) return;
    if (depth_ > 0 && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    depth_ = 0;
    unregisterConnection();
    clearCache();
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

sqlite3_stmt* SqliteEngine::functionStatement(const char* sql) {
    auto it = functionStatements_.constFind(sql);
    if (it != functionStatements_.constEnd()) return *it;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return nullptr;
    }
    functionStatements_.insert(sql, s);
    return s;
}

void SqliteEngine::clearCache() {
    for (sqlite3_stmt* s : std::as_const(functionStatements_)) sqlite3_finalize(s);
    functionStatements_.clear();
    statements_.clear();
    plans_.clear();
}

// Each open connection leaves a row in tb_baglanti, the embedded engine's
// counterpart of the server's connection list; rows of processes on this
// host that ended without closing are removed on the way. Listing is a write
// and must never make the open wait for another program's write lock: it is
// tried without waiting, and a busy file is tried again at a later statement.
void SqliteEngine::registerConnection() {
    connectionRow_ = 0;
    registrationPending_ = true;
    registrationTried_.invalidate();
    tryRegisterConnection();
}

void SqliteEngine::tryRegisterConnection() {
    if (!registrationPending_ || !db_ || depth_ > 0 || procDepth_ > 0 || !sqlite3_get_autocommit(db_)) return;
    if (registrationTried_.isValid() && registrationTried_.elapsed() < 2000) return;
    registrationTried_.start();
    sqlite3_busy_timeout(db_, 0);
    const auto run = [this](const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); };
    int rc = run("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) {
        rc = run("CREATE TABLE IF NOT EXISTS tb_baglanti ("
                 "baglanti_id INTEGER PRIMARY KEY AUTOINCREMENT, program_name TEXT NOT NULL DEFAULT '', "
                 "db_name TEXT, host_name TEXT, host_process_id INTEGER, login_time TEXT, "
                 "client_net_address TEXT, sorgu_sayisi INTEGER NOT NULL DEFAULT 0)");
        if (rc == SQLITE_OK) rc = run("DELETE FROM tb_baglanti WHERE af_BaglantiCanli(host_name, host_process_id) = 0");
        sqlite3_stmt* st = nullptr;
        if (rc == SQLITE_OK)
            rc = sqlite3_prepare_v2(db_,
                                    "INSERT INTO tb_baglanti (program_name, db_name, host_name, host_process_id, "
                                    "login_time, client_net_address) VALUES (?, ?, ?, ?, ?, ?)",
                                    -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            bindValue(st, 1, info_.applicationName);
            bindValue(st, 2, info_.catalog.isEmpty() ? QFileInfo(info_.file).fileName() : info_.catalog);
            bindValue(st, 3, QSysInfo::machineHostName());
            bindValue(st, 4, QCoreApplication::applicationPid());
            bindValue(st, 5, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            bindValue(st, 6, localAddress());
            rc = sqlite3_step(st) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db_);
        }
        sqlite3_finalize(st);
        const sqlite3_int64 row = sqlite3_last_insert_rowid(db_);
        if (rc == SQLITE_OK) rc = run("COMMIT");
        if (rc == SQLITE_OK)
            connectionRow_ = row;
        else if (!sqlite3_get_autocommit(db_))
            run("ROLLBACK");
    }
    const int primary = rc & 0xff;
    // A busy file is tried again later; a read-only one still serves, unlisted.
    if (primary != SQLITE_BUSY && primary != SQLITE_LOCKED) registrationPending_ = false;
    sqlite3_busy_timeout(db_, qMax(1, info_.connectTimeout) * 1000);
}

void SqliteEngine::unregisterConnection() {
    if (!connectionRow_) return;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, "DELETE FROM tb_baglanti WHERE baglanti_id = ?", -1, &s, nullptr) == SQLITE_OK) {
        sqlite3_bind_int64(s, 1, connectionRow_);
        sqlite3_step(s);
    }
    sqlite3_finalize(s);
    connectionRow_ = 0;
}

const SqliteEngine::Plan& SqliteEngine::plan(const QString& sql) {
    auto it = plans_.constFind(sql);
    if (it != plans_.constEnd()) return **it;
    auto p = std::make_shared<Plan>();
    p->call = sqltext::parseCall(sql);
    // A bare word is a procedure only when one of that name exists or it is
    // named like one; otherwise it is a statement (and a typo a syntax error).
    if (p->call && !p->call->exec && !p->call->name.startsWith(QLatin1String("ap_"), Qt::CaseInsensitive) &&
        !hasProcedure(p->call->name))
        p->call.reset();
    if (!p->call) p->sqlite = sqltext::tsqlToSqlite(sql).toUtf8();
    if (plans_.size() > 512) plans_.clear();
    return **plans_.insert(sql, p);
}

SqliteEngine::Prepared* SqliteEngine::acquire(const QByteArray& sql, std::unique_ptr<Prepared>& temporary) {
    auto it = statements_.find(sql);
    if (it != statements_.end() && !it->second->inUse) return it->second.get();
    auto p = std::make_unique<Prepared>();
    p->db = db_;
    p->text = sql;
    if (it != statements_.end()) {  // re-entered (a function running the same text)
        temporary = std::move(p);
        return temporary.get();
    }
    if (statements_.size() > 256) {
        for (auto i = statements_.begin(); i != statements_.end();) {
            if (!i->second->inUse)
                i = statements_.erase(i);
            else
                ++i;
        }
    }
    Prepared* raw = p.get();
    statements_.emplace(sql, std::move(p));
    return raw;
}

void SqliteEngine::runText(const QByteArray& sql, const ParamValues& params, bool wantRows, Result& out) {
    std::unique_ptr<Prepared> temporary;
    Prepared* p = acquire(sql, temporary);
    p->inUse = true;
    struct Release {
        Prepared* p;
        ~Release() { p->inUse = false; }
    } release{p};

    const char* base = p->text.constData();
    const int total = static_cast<int>(p->text.size());
    qint64 changes = 0;
    bool anyChange = false;
    // The connection keeps the rowid of its last insert; only a row this text
    // inserted is this text's.
    const sqlite3_int64 rowidBefore = sqlite3_last_insert_rowid(db_);
    const sqlite3_int64 totalAtStart = sqlite3_total_changes64(db_);
    bool inserted = false;  // an INSERT of the text wrote a row (its key may equal the previous one)
    for (size_t k = 0;; ++k) {
        if (k >= p->stmts.size()) {
            if (p->complete) break;
            const int from = k == 0 ? 0 : p->next[k - 1];
            if (from >= total) {
                p->complete = true;
                break;
            }
            sqlite3_stmt* s = nullptr;
            const char* tail = nullptr;
            const int rc = sqlite3_prepare_v3(db_, base + from, total - from, SQLITE_PREPARE_PERSISTENT, &s, &tail);
            if (rc != SQLITE_OK) {
                sqlite3_finalize(s);
                fail(rc, QString::fromUtf8(base + from, qMin(200, total - from)).simplified());
            }
            if (!s) {  // only blanks or comments remain
                p->complete = true;
                break;
            }
            QStringList keys;
            for (int i = 1, n = sqlite3_bind_parameter_count(s); i <= n; ++i) {
                const char* name = sqlite3_bind_parameter_name(s, i);
                keys.append(name && name[1] ? QString::fromUtf8(name + 1).toUpper() : QString());
            }
            p->stmts.push_back(s);
            p->next.push_back(static_cast<int>(tail - base));
            p->keys.push_back(std::move(keys));
        }
        sqlite3_stmt* s = p->stmts[k];
        const QStringList& keys = p->keys[k];
        for (int i = 0; i < keys.size(); ++i) {
            if (keys[i].isEmpty())
                sqlite3_bind_null(s, i + 1);
            else
                bindValue(s, i + 1, params.value(keys[i]));
        }
        const int cols = sqlite3_column_count(s);
        const bool keep = wantRows && cols > 0;
        QStringList fields;
        QList<QVariantList> rows;
        if (keep) {
            fields.reserve(cols);
            for (int c = 0; c < cols; ++c) fields.append(QString::fromUtf8(sqlite3_column_name(s, c)));
        }
        // sqlite3_changes64 keeps the count of the last data-changing statement;
        // a statement that changed no row (DDL, PRAGMA, BEGIN) must not repeat it.
        const sqlite3_int64 totalBefore = sqlite3_total_changes64(db_);
        int rc;
        std::vector<SonMetin> son(keep ? static_cast<size_t>(cols) : 0);
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            if (!keep) continue;
            QVariantList row;
            row.reserve(cols);
            for (int c = 0; c < cols; ++c) row.append(columnValue(s, c, son[static_cast<size_t>(c)]));
            rows.append(std::move(row));
        }
        sqlite3_clear_bindings(s);
        if (rc != SQLITE_DONE) {
            sqlite3_reset(s);
            syncDepth();
            fail(rc);
        }
        sqlite3_reset(s);
        if (!sqlite3_stmt_readonly(s)) {
            if (sqlite3_total_changes64(db_) != totalBefore) {
                changes += sqlite3_changes64(db_);
                const QByteArray head = QByteArray(sqlite3_sql(s)).trimmed().left(7).toUpper();
                if (head == "INSERT " || head.startsWith("REPLACE")) inserted = true;
            }
            anyChange = true;
        }
        if (keep) {
            out.fields = std::move(fields);
            out.rows = std::move(rows);
        }
    }
    out.rowsAffected = anyChange ? changes : (out.fields.isEmpty() ? 0 : out.rows.size());
    const sqlite3_int64 rowid = sqlite3_last_insert_rowid(db_);
    if (inserted || (anyChange && sqlite3_total_changes64(db_) != totalAtStart && rowid != rowidBefore))
        out.lastInsertId = static_cast<qlonglong>(rowid);
}

void SqliteEngine::syncDepth() {
    // An error may have ended the transaction on its own (SQLITE_FULL, ...).
    if (db_ && depth_ > 0 && sqlite3_get_autocommit(db_)) depth_ = 0;
}

Result SqliteEngine::execute(const QString& sql, const ParamValues& params, const ExecOptions& options) {
    if (!db_) connectionFailed(QStringLiteral("bağlantı kapalı"));
    tryRegisterConnection();
    const Plan& pl = plan(sql);
    if (pl.call) {
        const ProcCall call = callFromText(*pl.call, params);
        return callProcedure(call, options);
    }
    const QByteArray text = pl.sqlite;  // the plan may be dropped while running
    Result r;
    startClock(options.timeoutSeconds);
    try {
        runText(text, params, true, r);
    } catch (...) {
        stopClock();
        throw;
    }
    stopClock();
    return r;
}

void SqliteEngine::executeScript(const QString& sql) {
    if (!db_) connectionFailed(QStringLiteral("bağlantı kapalı"));
    char* err = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err);
    const QString msg = err ? QString::fromUtf8(err) : QString();
    if (err) sqlite3_free(err);
    if (rc != SQLITE_OK) {
        if (!raised_.isEmpty()) fail(rc);
        throw DbError(msg.isEmpty() ? QString::fromUtf8(sqlite3_errstr(rc)) : msg);
    }
}

void SqliteEngine::beginTransaction() {
    if (!db_) connectionFailed(QStringLiteral("bağlantı kapalı"));
    syncDepth();
    if (depth_ == 0)
        exec("BEGIN IMMEDIATE");
    else
        exec(QStringLiteral("SAVEPOINT tr_%1").arg(depth_).toUtf8().constData());
    ++depth_;
}

void SqliteEngine::commit() {
    if (!db_) connectionFailed(QStringLiteral("bağlantı kapalı"));
    syncDepth();
    if (depth_ == 0) throw DbError(QStringLiteral("Açık bir işlem (transaction) yok"));
    if (depth_ == 1)
        exec("COMMIT");
    else
        exec(QStringLiteral("RELEASE tr_%1").arg(depth_ - 1).toUtf8().constData());
    --depth_;
}

void SqliteEngine::rollback() {
    if (!db_) connectionFailed(QStringLiteral("bağlantı kapalı"));
    syncDepth();
    if (depth_ == 0) throw DbError(QStringLiteral("Açık bir işlem (transaction) yok"));
    --depth_;
    if (depth_ == 0) {
        exec("ROLLBACK");
    } else {
        const QByteArray n = QStringLiteral("tr_%1").arg(depth_).toUtf8();
        exec(("ROLLBACK TO " + n).constData());
        exec(("RELEASE " + n).constData());
    }
}

}  // namespace db
