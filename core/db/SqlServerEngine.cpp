/*
 * Runs SQL and stored procedures over one named QODBC connection and brings values, errors and
 * nested transactions into one form for the callers. Statements and catalog queries go through
 * run(), which prepares, binds through toServer(), reads results through toClient() and reports
 * errors through fail(). open() must come first; when fail() sees a lost connection it sets dead_,
 * and run() refuses work until open() is called again. depth_ counts nested transactions: the
 * first level is a real transaction, deeper ones are savepoints.
 */
#include "core/db/SqlServerEngine.h"

#include "core/db/DbError.h"
#include "core/db/TurkishText.h"

#include <QAtomicInt>
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

namespace db {

namespace {

const QString kConnectionFailed = QStringLiteral("Bağlantı başarısız oldu");

// Qt keeps its connections in one process-wide list by name, so a counter gives each open() its
// own name.
QAtomicInt sequence;

// Reads the raw ODBC handle out of Qt's variant. An invalid variant or another type gives null,
// and the callers then skip their ODBC call.
SQLHANDLE nativeHandle(const QVariant& v) {
    // Qt names the type after the platform's typedef (SQLHANDLE or void*).
    if (!v.isValid() || (qstrcmp(v.typeName(), "SQLHANDLE") != 0 && qstrcmp(v.typeName(), "void*") != 0)) return nullptr;
    return *static_cast<SQLHANDLE const*>(v.constData());
}

// The native code is text and may carry several numbers; the first one counts, so "18456;4060"
// gives 18456. Text without digits gives 0.
int firstNumber(const QString& codes) {
    static const QRegularExpression re(QStringLiteral("-?\\d+"));
    const auto m = re.match(codes);
    return m.hasMatch() ? m.captured().toInt() : 0;
}

// A dotted name fails, which is why callProcedure() strips "dbo." before asking.
bool validName(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,127}$"));
    return re.match(name).hasMatch();
}

bool isInsert(const QString& sql) {
    static const QRegularExpression re(QStringLiteral("^\\s*INSERT\\b"), QRegularExpression::CaseInsensitiveOption);
    return re.match(sql).hasMatch();
}

}  // namespace

SqlServerEngine::SqlServerEngine() = default;

SqlServerEngine::~SqlServerEngine() {
    // An exception leaving a destructor would end the program, so errors from close() are dropped
    // here.
    try {
        close();
    } catch (...) {
    }
}

// The false keeps Qt from reopening a closed connection by itself; such a connection would lack
// the SET options and the transaction depth_ counts.
QSqlDatabase SqlServerEngine::database() const { return QSqlDatabase::database(name_, false); }

void SqlServerEngine::open(const ConnectionInfo& info) {
    close();
    info_ = info;
    if (info.odbc.isEmpty() && info.host.trimmed().isEmpty())
        throw ConnectionError(kConnectionFailed + QStringLiteral(": sunucu adresi belirtilmemiş"));
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        throw ConnectionError(kConnectionFailed + QStringLiteral(": Qt ODBC sürücüsü (QODBC) kurulu değil"));
    name_ = QStringLiteral("siparis-odbc-%1").arg(sequence.fetchAndAddRelaxed(1));
    QString failure;
    {
        // removeDatabase() needs every QSqlDatabase copy gone, so db lives in this inner block and
        // only the failure text is carried out of it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
        db.setDatabaseName(mssql::connectionString(info));
        // At least one second, because ODBC reads 0 as waiting without limit. arg() fills both %1
        // places, so login and connection get the same value.
        const int t = qMax(1, info.connectTimeout);
        db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(t));
        if (!db.open()) {
            failure = mssql::cleanMessage(db.lastError().databaseText());
            if (failure.isEmpty()) failure = db.lastError().text();
        } else {
            SQLCHAR buf[256] = {};
            SQLSMALLINT len = 0;
            // Without a handle buf stays empty, and the source then counts as not being SQL
            // Server.
            if (SQLHANDLE dbc = nativeHandle(db.driver()->handle()))
                SQLGetInfo(static_cast<SQLHDBC>(dbc), SQL_DBMS_NAME, buf, sizeof buf, &len);
            dbms_ = QString::fromLatin1(reinterpret_cast<const char*>(buf));
            sqlServer_ = dbms_.contains(QLatin1String("SQL Server"), Qt::CaseInsensitive);
        }
    }
    if (!failure.isNull()) {
        QSqlDatabase::removeDatabase(name_);
        name_.clear();
        // The check for an empty password matters: replacing an empty text would put *** between
        // all the letters of the message.
        if (!info.password.isEmpty()) failure.replace(info.password, QStringLiteral("***"));
        throw ConnectionError(kConnectionFailed + QStringLiteral(": ") + failure);
    }
    // Must be reset before plain() below, because run() starts with isOpen(), which is false while
    // dead_ is set.
    dead_ = false;
    depth_ = 0;
    if (sqlServer_) {
        // The session settings the application database's indexed views and
        // computed columns need, whatever the driver's defaults are.
        plain(QStringLiteral("SET ANSI_NULLS ON; SET QUOTED_IDENTIFIER ON; SET ANSI_WARNINGS ON; "
                             "SET ARITHABORT ON; SET CONCAT_NULL_YIELDS_NULL ON; SET DATEFORMAT ymd"));
    }
}

void SqlServerEngine::close() {
    // An empty name_ means no connection is registered, so close() can be called repeatedly and
    // before the first open().
    if (name_.isEmpty()) return;
    {
        QSqlDatabase db = database();
        // One rollback ends the outer transaction with all its savepoints, whatever the value of
        // depth_.
        if (db.isOpen() && depth_ > 0 && !dead_) db.rollback();
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
    name_.clear();
    // The parameter lists belong to the database being left; the next one may declare its
    // procedures differently.
    procedures_.clear();
    depth_ = 0;
}

bool SqlServerEngine::isOpen() const { return !name_.isEmpty() && !dead_ && database().isOpen(); }

// Asks the driver for its own view of the link. A missing handle or a failed call answers false,
// so fail() then relies on isConnectionFailure() alone.
bool SqlServerEngine::connectionDead() const {
    QSqlDatabase db = database();
    SQLHANDLE dbc = nativeHandle(db.driver() ? db.driver()->handle() : QVariant());
    if (!dbc) return false;
    SQLUINTEGER dead = SQL_CD_FALSE;
    const SQLRETURN r = SQLGetConnectAttr(static_cast<SQLHDBC>(dbc), SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr);
    return SQL_SUCCEEDED(r) && dead == SQL_CD_TRUE;
}

// Turns a driver error into an exception and does not return. The order of the checks decides the
// type: a lost connection gives ConnectionError and makes the engine unusable until open(), a
// time-out gives DbError with the seconds in it, and other errors give DbError with the server's
// message.
void SqlServerEngine::fail(const QSqlError& e, const QString& context, int timeoutSeconds) {
    const int code = firstNumber(e.nativeErrorCode());
    QString text = mssql::cleanMessage(e.databaseText());
    if (text.isEmpty()) text = e.text();
    if (!info_.password.isEmpty()) text.replace(info_.password, QStringLiteral("***"));
    if (mssql::isConnectionFailure(code, text) || connectionDead()) {
        dead_ = true;
        // The transaction is lost with the connection, so there is no level left to commit or roll
        // back.
        depth_ = 0;
        throw ConnectionError(kConnectionFailed + QStringLiteral(": ") + text);
    }
    if (code == 20003 || text.contains(QLatin1String("timeout expired"), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("Query timeout"), Qt::CaseInsensitive))
        throw DbError(QStringLiteral("Komut zaman aşımına uğradı (%1 sn)").arg(timeoutSeconds));
    if (info_.latin1Turkce) text = mssql::fromLegacyLatin1(text);
    Q_UNUSED(context);
    throw DbError(text);
}

// Works on the statement's own handle, so run() calls it after prepare() and before exec().
// Negative values become 0, which ODBC takes as no limit.
void SqlServerEngine::setTimeout(QSqlQuery& q, int seconds) const {
    if (SQLHANDLE st = nativeHandle(q.result() ? q.result()->handle() : QVariant()))
        SQLSetStmtAttr(static_cast<SQLHSTMT>(st), SQL_ATTR_QUERY_TIMEOUT,
                       reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(qMax(0, seconds))), SQL_IS_UINTEGER);
}

// Narrows the many variant types to the few that are bound: text, double, integers, bytes and
// typed nulls.
QVariant SqlServerEngine::toServer(const QVariant& v) const {
    if (v.isNull() || !v.isValid()) return mssql::serverNull(v);
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        // ISO text converts the same way whatever the session's language;
        // the column's datetime type wins the implicit conversion.
        const QDateTime d = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
        if (sqlServer_) return d.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
        // The same form toClient() produces, so dates written and dates read compare equal as
        // text. A time of 09:30 ends in 09:30:00; with 250 milliseconds it ends in 09:30:00.250.
        return d.toString(d.time().msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz") : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QString: {
        const QString s = v.toString();
        // Typed search text comes with the letters substituted; the stored form is the letters.
        const QString letters = turkishLettersRestored(s);
        return info_.latin1Turkce ? mssql::toLegacyLatin1(letters) : letters;
    }
    case QMetaType::QByteArray:
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong: return v;
    case QMetaType::Float: return v.toDouble();
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::UChar: return v.toLongLong();
    // Types not listed go as text. The recursion is one step deep, since a QString has its own
    // case above.
    default: return toServer(v.toString());
    }
}

// Gives a column value the same form whatever type the driver chose: bit and int columns both
// arrive as 64-bit integers, and a null loses its type and becomes an invalid QVariant.
QVariant SqlServerEngine::toClient(const QVariant& v) const {
    if (v.isNull() || !v.isValid()) return QVariant();
    switch (v.typeId()) {
    case QMetaType::Bool: return qlonglong(v.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::ULongLong: return v.toLongLong();
    case QMetaType::Float: return v.toDouble();
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        return d.toString(d.time().msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz") : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QString:
        if (info_.latin1Turkce) return mssql::fromLegacyLatin1(v.toString());
        return v;
    default: return v;
    }
}

// Binding is by position, so values must hold one entry for each '?', in the order of the text.
void SqlServerEngine::bindAll(QSqlQuery& q, const QVariantList& values) const {
    for (const QVariant& v : values) q.addBindValue(toServer(v));
}

void SqlServerEngine::plain(const QString& sql) { run(sql, {}, ExecOptions{info_.commandTimeout}, false); }

// Runs one batch and reads all its results. If there are row sets, the first is the answer, the
// first row of the last one goes to outputs, and those between are dropped. Without row sets,
// rowsAffected is the sum over the statements: an UPDATE of 3 rows and a DELETE of 2 give 5.
Result SqlServerEngine::run(const QString& sql, const QVariantList& values, const ExecOptions& options,
                            bool wantInsertId) {
    if (!isOpen()) throw ConnectionError(kConnectionFailed + QStringLiteral(": bağlantı kapalı"));
    Result out;
    QSqlQuery q(database());
    // Rows are read once from front to back, so no scrollable cursor is needed. Qt wants this set
    // before the query is prepared.
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!q.prepare(sql)) fail(q.lastError(), sql, options.timeoutSeconds);
    setTimeout(q, options.timeoutSeconds);
    bindAll(q, values);
    if (!q.exec()) fail(q.lastError(), sql, options.timeoutSeconds);
    // Every result of the batch is read: rows of the first that has columns,
    // the affected rows of the statements without.
    qint64 affected = 0;
    bool anyCount = false;
    QList<Result> sets;
    // exec() already stands on the first result, so nextResult() is asked only after that one has
    // been read.
    do {
        const QSqlRecord rec = q.record();
        if (rec.count() > 0) {
            Result r;
            for (int c = 0; c < rec.count(); ++c) r.fields << rec.fieldName(c);
            while (q.next()) {
                QVariantList row;
                row.reserve(rec.count());
                for (int c = 0; c < rec.count(); ++c) row << toClient(q.value(c));
                r.rows << std::move(row);
            }
            // next() returns false on an error too, which would otherwise pass for the end of the
            // rows.
            if (q.lastError().isValid()) fail(q.lastError(), sql, options.timeoutSeconds);
            sets << std::move(r);
        } else if (q.numRowsAffected() >= 0) {
            affected += q.numRowsAffected();
            anyCount = true;
        }
    } while (q.nextResult());
    // nextResult() answers false both after the last result and when a later statement fails;
    // lastError() tells the two apart.
    if (q.lastError().isValid() && q.lastError().type() != QSqlError::NoError)
        fail(q.lastError(), sql, options.timeoutSeconds);
    if (!sets.isEmpty()) {
        out = std::move(sets.first());
        // The batch's last result (the outputs of a procedure call) is kept for the caller.
        if (sets.size() > 1) {
            const Result& last = sets.last();
            out.outputs.clear();
            if (!last.rows.isEmpty())
                for (int c = 0; c < last.fields.size(); ++c) out.outputs.insert(last.fields[c].toUpper(), last.rows[0].value(c));
        }
        // With a row set this is the number of rows in the first set, not the number of rows
        // changed.
        out.rowsAffected = out.rows.size();
    } else {
        out.rowsAffected = anyCount ? affected : 0;
    }
    // Both ways of asking answer for the connection's latest insert, so this must happen before
    // another statement runs on it.
    if (wantInsertId && out.rowsAffected > 0) {
        if (sqlServer_) {
            out.lastInsertId = toClient(q.lastInsertId());
        } else {
            QSqlQuery id(database());
            if (id.exec(QStringLiteral("SELECT last_insert_rowid()")) && id.next()) out.lastInsertId = toClient(id.value(0));
        }
    }
    return out;
}

// Looks up one value per marker, so a name used twice is bound twice. A name without a value gives
// an invalid QVariant and is sent as NULL.
Result SqlServerEngine::execute(const QString& sql, const ParamValues& params, const ExecOptions& options) {
    const mssql::Positional p = mssql::toPositional(sql);
    QVariantList values;
    values.reserve(p.names.size());
    for (const QString& n : p.names) values << params.value(n);
    Result r = run(p.sql, values, options, isInsert(sql));
    // run() fills outputs from the last of several row sets, but a plain statement has no output
    // parameters.
    r.outputs.clear();
    return r;
}

// Answers the declared parameters in order, asking the catalog once per name and keeping the
// answer until close(). The returned reference points into procedures_, so use it before another
// describe() adds an entry.
const QList<mssql::ServerParam>& SqlServerEngine::describe(const QString& name, QString& schemaName) {
    const QString key = name.toLower();
    auto it = procedures_.constFind(key);
    if (it == procedures_.constEnd()) {
        const Result r = run(QStringLiteral(
                                 "SELECT SCHEMA_NAME(o.schema_id) AS sema, o.name AS ad, p.name AS parametre, "
                                 "TYPE_NAME(p.user_type_id) AS tur, p.max_length, p.precision, p.scale, p.is_output "
                                 "FROM sys.objects o LEFT JOIN sys.parameters p ON p.object_id = o.object_id "
                                 "WHERE o.object_id = OBJECT_ID(?) AND o.type IN ('P', 'PC') ORDER BY p.parameter_id"),
                             {name}, ExecOptions{info_.commandTimeout}, false);
        // The LEFT JOIN gives a procedure without parameters one row with a null parameter name,
        // skipped below. No rows at all means there is no such procedure.
        if (r.rows.isEmpty()) throw DbError(QStringLiteral("Prosedür bulunamadı: %1").arg(name));
        Described d;
        d.schema = r.rows.first().value(0).toString();
        for (const QVariantList& row : r.rows) {
            if (row.value(2).isNull()) continue;
            mssql::ServerParam sp;
            // Drops the leading '@'. The upper-cased key is what procedureBatch() matches the
            // caller's names against.
            sp.name = row.value(2).toString().mid(1);
            sp.key = sp.name.toUpper();
            sp.type = mssql::typeText(row.value(3).toString(), row.value(4).toInt(), row.value(5).toInt(), row.value(6).toInt());
            sp.output = row.value(7).toLongLong() != 0;
            d.params << sp;
        }
        it = procedures_.insert(key, d);
    }
    schemaName = it->schema;
    return it->params;
}

Result SqlServerEngine::callProcedure(const ProcCall& call, const ExecOptions& options) {
    if (!isOpen()) throw ConnectionError(kConnectionFailed + QStringLiteral(": bağlantı kapalı"));
    QString name = call.name.trimmed();
    // Another schema's prefix stays in the name and validName() refuses it. The schema written
    // into the batch is the one describe() found.
    if (name.startsWith(QLatin1String("dbo."), Qt::CaseInsensitive)) name = name.mid(4);
    if (!validName(name)) throw DbError(QStringLiteral("Geçersiz prosedür adı: %1").arg(name));
    if (!sqlServer_)
        throw DbError(QStringLiteral("%1: bu veri kaynağında (%2) prosedür çalıştırılamaz").arg(name, dbms_));
    QString schemaName;
    const auto& params = describe(name, schemaName);
    const mssql::CallBatch b = mssql::procedureBatch(schemaName, name, params, call);
    Result r = run(b.sql, b.values, options, false);
    // No outputs were asked for, yet a procedure with several row sets of its own has left the
    // last one's first row there.
    if (b.outputs.isEmpty()) {
        r.outputs.clear();
    } else if (r.outputs.isEmpty() && r.fields.size() == b.outputs.size() && r.rows.size() == 1) {
        // The procedure returned no rows of its own: its only result is the outputs.
        for (int c = 0; c < r.fields.size(); ++c) r.outputs.insert(r.fields[c].toUpper(), r.rows[0].value(c));
        // The row now lives in outputs, so the caller sees an empty result instead of a one-row
        // table.
        r.fields.clear();
        r.rows.clear();
        r.rowsAffected = 0;
    }
    return r;
}

// Answers false, without raising, for a source that is not SQL Server or a name validName()
// refuses; a failing query still raises.
bool SqlServerEngine::hasProcedure(const QString& name) {
    if (!sqlServer_ || !validName(name)) return false;
    const Result r = run(QStringLiteral("SELECT CASE WHEN OBJECT_ID(?, 'P') IS NULL THEN 0 ELSE 1 END"), {name},
                         ExecOptions{info_.commandTimeout}, false);
    return !r.rows.isEmpty() && r.rows.first().value(0).toLongLong() == 1;
}

void SqlServerEngine::registerProcedure(const QString&) {
    throw DbError(QStringLiteral("Sunucu motorunda prosedürler veritabanı paketiyle kurulur"));
}

// The first call starts the real transaction; later ones set a savepoint named after the current
// depth, so the second call creates tr_1 and the third tr_2. depth_ grows only after success, so a
// failed call does not count as a level.
void SqlServerEngine::beginTransaction() {
    if (!isOpen()) throw ConnectionError(kConnectionFailed + QStringLiteral(": bağlantı kapalı"));
    if (depth_ == 0) {
        QSqlDatabase db = database();
        if (!db.transaction()) fail(db.lastError(), QStringLiteral("BEGIN"), info_.commandTimeout);
    } else {
        plain(sqlServer_ ? QStringLiteral("SAVE TRANSACTION tr_%1").arg(depth_) : QStringLiteral("SAVEPOINT tr_%1").arg(depth_));
    }
    ++depth_;
}

// On SQL Server an inner commit only lowers depth_, since T-SQL cannot release a savepoint and the
// work stays in the outer transaction. Elsewhere the savepoint is released: tr_1 was set at depth
// 1, so at depth 2 its number is depth_ - 1.
void SqlServerEngine::commit() {
    if (!isOpen()) throw ConnectionError(kConnectionFailed + QStringLiteral(": bağlantı kapalı"));
    if (depth_ == 0) throw DbError(QStringLiteral("Açık bir işlem (transaction) yok"));
    if (depth_ == 1) {
        QSqlDatabase db = database();
        if (!db.commit()) fail(db.lastError(), QStringLiteral("COMMIT"), info_.commandTimeout);
    } else if (!sqlServer_) {
        plain(QStringLiteral("RELEASE tr_%1").arg(depth_ - 1));
    }
    --depth_;
}

void SqlServerEngine::rollback() {
    if (!isOpen()) throw ConnectionError(kConnectionFailed + QStringLiteral(": bağlantı kapalı"));
    if (depth_ == 0) throw DbError(QStringLiteral("Açık bir işlem (transaction) yok"));
    // Lowered first, so depth_ is again the number the savepoint was named with: from 2 it falls
    // to 1 and tr_1 is undone.
    --depth_;
    if (depth_ == 0) {
        QSqlDatabase db = database();
        if (!db.rollback()) fail(db.lastError(), QStringLiteral("ROLLBACK"), info_.commandTimeout);
    } else if (sqlServer_) {
        plain(QStringLiteral("ROLLBACK TRANSACTION tr_%1").arg(depth_));
    } else {
        plain(QStringLiteral("ROLLBACK TO tr_%1").arg(depth_));
        // ROLLBACK TO undoes the work but leaves the savepoint standing; RELEASE takes it away as
        // well.
        plain(QStringLiteral("RELEASE tr_%1").arg(depth_));
    }
}

}  // namespace db
