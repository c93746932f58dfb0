// The procedure runner of the embedded engine: procedures come from the
// program's resources (:/database/sqlite/procedures/NAME.sql) or are
// registered from text; each call runs inside a savepoint.
#include "core/db/DbError.h"
#include "core/db/Field.h"
#include "core/db/SqliteEngine.h"

#include <sqlite3.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <cmath>

namespace db {

namespace {

using sqltext::ProcedureSource;

// One cache shared by the whole process. The mutex guards the three members below it; parsed
// sources are handed out as shared const objects, so a caller may keep using one after the lock is
// released.
struct Library {
    QMutex mutex;
    bool indexed = false;
    QHash<QString, QString> files;  // lower-cased name -> resource path
    QHash<QString, std::shared_ptr<const ProcedureSource>> parsed;
};

Library& library() {
    static Library lib;
    return lib;
}

// The caller must hold lib.mutex. The flag is set before the scan, so an empty directory is not
// searched again. Only the last suffix is dropped from a file name: "Ap_X.v2.sql" is stored as
// "ap_x.v2".
void indexLibrary(Library& lib) {
    if (lib.indexed) return;
    lib.indexed = true;
    QDirIterator it(QStringLiteral(":/database/sqlite/procedures"), {QStringLiteral("*.sql")}, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        lib.files.insert(QFileInfo(path).completeBaseName().toLower(), path);
    }
}

// Parses a resource on first use and keeps the result. The lock is held throughout, so two threads
// cannot parse the same file twice. A read or parse error throws before the insert, leaving
// nothing cached, while an unknown name gives nullptr and leaves the error to procedure().
std::shared_ptr<const ProcedureSource> builtIn(const QString& name) {
    Library& lib = library();
    QMutexLocker lock(&lib.mutex);
    indexLibrary(lib);
    const QString key = name.toLower();
    auto p = lib.parsed.constFind(key);
    if (p != lib.parsed.constEnd()) return *p;
    const QString path = lib.files.value(key);
    if (path.isEmpty()) return nullptr;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw DbError(QStringLiteral("Prosedür okunamadı: %1").arg(path));
    auto src = std::make_shared<const ProcedureSource>(sqltext::parseProcedure(QString::fromUtf8(f.readAll()), path));
    lib.parsed.insert(key, src);
    return src;
}

// Being noreturn lets the branches of coerce() end with this call instead of a dummy return value.
[[noreturn]] void badValue(const QString& proc, const sqltext::ProcParam& p, const QVariant& v) {
    throw DbError(QStringLiteral("%1: @%2 parametresine '%3' değeri verilemez (%4 bekleniyor)")
                      .arg(proc, p.name, v.toString(), p.type));
}

bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool: return true;
    default: return false;
    }
}

// Converts a value to the parameter's declared type, as the server would.
QVariant coerce(const QVariant& v, const sqltext::ProcParam& p, const QString& proc) {
    // Null stays null whatever the declared type, unlike empty text, which becomes 0 for int, real
    // and bool.
    if (v.isNull() || !v.isValid()) return QVariant();
    const QString& t = p.type;
    if (t == QLatin1String("text")) {
        // A bare date is given midnight, so dates and date-times share one text layout: 5 March
        // 2024 becomes "2024-03-05 00:00:00".
        if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
        if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (v.typeId() == QMetaType::QByteArray) return v;
        return v.toString();
    }
    if (t == QLatin1String("int")) {
        // A fraction is cut off, as the server converts it; a number beyond
        // 64 bits has no integer form.
        auto integer = [&](double d) {
            // The range must be checked before the cast, because casting an out-of-range double to
            // an integer is undefined in C++. The limit sits just under 2^63 (about 9.223e18), and
            // NaN is refused too. -3.7 gives -3.
            if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) badValue(proc, p, v);
            return static_cast<qlonglong>(d);
        };
        // Floating values are taken before the general number case, since QVariant's own
        // toLongLong() rounds: 2.7 would become 3 instead of 2.
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) return integer(v.toDouble());
        if (isNumber(v)) return v.toLongLong();
        const QString s = v.toString().trimmed();
        if (s.isEmpty()) return qlonglong(0);
        bool ok = false;
        // Whole numbers are tried first to keep all 64 bits; 9007199254740993 would lose its last
        // digit as a double. Otherwise a decimal comma is accepted: "12,75" is read as 12.75 and
        // cut to 12.
        const qlonglong i = s.toLongLong(&ok);
        if (ok) return i;
        const double d = QString(s).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (ok) return integer(d);
        badValue(proc, p, v);
    }
    if (t == QLatin1String("real")) {
        if (isNumber(v)) return v.toDouble();
        const QString s = v.toString().trimmed();
        if (s.isEmpty()) return 0.0;
        bool ok = false;
        // Only a decimal separator is understood, not digit grouping: "3,5" gives 3.5, but
        // "1.234,5" turns into "1.234.5" and is refused.
        const double d = QString(s).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (ok) return d;
        badValue(proc, p, v);
    }
    if (t == QLatin1String("bool")) {
        // Numbers and text follow different rules: the number 2 counts as true, while the text "2"
        // matches neither list below and is refused. The single letters are case-sensitive.
        if (isNumber(v)) return qlonglong(v.toDouble() != 0.0 ? 1 : 0);
        const QString s = v.toString().trimmed();
        if (s == QLatin1String("E") || s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return qlonglong(1);
        if (s.isEmpty() || s == QLatin1String("H") || s == QLatin1String("0") ||
            s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return qlonglong(0);
        badValue(proc, p, v);
    }
    if (t == QLatin1String("date")) {
        if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()) return QVariant();
        const QDateTime d = toDateTime(v);
        if (!d.isValid()) badValue(proc, p, v);
        return d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    if (t == QLatin1String("blob")) {
        if (v.typeId() == QMetaType::QByteArray) return v;
        return v.toString().toUtf8();
    }
    return v;
}

}  // namespace

// Procedures registered on this engine are looked up first, so they hide a built-in one of the
// same name. Case does not matter.
std::shared_ptr<const ProcedureSource> SqliteEngine::procedure(const QString& name) {
    const QString key = name.toLower();
    if (auto it = local_.constFind(key); it != local_.constEnd()) return *it;
    if (auto p = builtIn(name)) return p;
    throw DbError(QStringLiteral("Prosedür bulunamadı: %1").arg(name));
}

// Looks only at names and parses nothing, so true does not promise that the source can be read or
// parsed.
bool SqliteEngine::hasProcedure(const QString& name) {
    if (local_.contains(name.toLower())) return true;
    Library& lib = library();
    QMutexLocker lock(&lib.mutex);
    indexLibrary(lib);
    return lib.files.contains(name.toLower());
}

// Parsing comes first, so a bad text throws and leaves the earlier registration in place; a good
// one replaces it.
void SqliteEngine::registerProcedure(const QString& sourceText) {
    auto src = std::make_shared<const ProcedureSource>(sqltext::parseProcedure(sourceText));
    local_.insert(src->name.toLower(), src);
    plans_.clear();  // a bare name may now be this procedure
}

ProcCall SqliteEngine::callFromText(const sqltext::CallText& call, const ParamValues& params) const {
    ProcCall c;
    c.name = call.name;
    int named = 0;
    for (const auto& a : call.args)
        if (!a.targetName.isEmpty()) ++named;
    if (named && named != call.args.size())
        throw DbError(QStringLiteral("%1: adlı ve sıralı parametreler birlikte kullanılamaz").arg(call.name));
    // A call without arguments counts as positional with an empty list.
    c.positional = named == 0;
    for (const auto& a : call.args) {
        // An argument that refers to a variable takes its current value, or null if there is none
        // of that name. Target names are upper-cased below because callProcedure() compares them
        // exactly with the declared keys.
        const QVariant v = a.paramName.isEmpty() ? a.literal : params.value(a.paramName.toUpper());
        if (c.positional)
            c.arguments.append(v);
        else
            c.named.insert(a.targetName.toUpper(), v);
    }
    return c;
}

Result SqliteEngine::callProcedure(const ProcCall& call, const ExecOptions& options) {
    if (!db_) throw ConnectionError(QStringLiteral("Bağlantı başarısız oldu: bağlantı kapalı"));
    const auto src = procedure(call.name);
    ParamValues vars;
    // Every declared parameter gets an entry, so one the caller left out is present as null.
    for (const auto& p : src->params) vars.insert(p.key, QVariant());
    if (call.positional) {
        const int n = call.arguments.size();
        const int total = src->params.size();
        // Positional arguments cannot skip a place, so the minimum reaches to the last mandatory
        // input. For input, optional, input, output it is 3 of 4, and passing two reports "3-4".
        int required = 0;
        for (int i = 0; i < total; ++i)
            if (!src->params[i].out && !src->params[i].optional) required = i + 1;
        if (n > total || n < required)
            throw DbError(QStringLiteral("%1 prosedürü %2 parametre bekliyor, %3 verildi")
                              .arg(src->name)
                              .arg(required == total ? QString::number(total)
                                                     : QStringLiteral("%1-%2").arg(required).arg(total))
                              .arg(n));
        for (int i = 0; i < n; ++i)
            vars[src->params[i].key] = coerce(call.arguments[i], src->params[i], src->name);
    } else {
        for (auto it = call.named.constBegin(); it != call.named.constEnd(); ++it) {
            const sqltext::ProcParam* p = nullptr;
            for (const auto& d : src->params)
                if (d.key == it.key()) p = &d;
            if (!p)
                throw DbError(QStringLiteral("%1 prosedürünün @%2 adlı parametresi yok").arg(src->name, it.key()));
            vars[p->key] = coerce(it.value(), *p, src->name);
        }
    }
    return runProcedure(*src, std::move(vars), options);
}

Result SqliteEngine::runProcedure(const ProcedureSource& src, ParamValues vars, const ExecOptions& options) {
    startClock(options.timeoutSeconds);
    ++procDepth_;
    // A writing procedure outside any transaction opens its own with BEGIN IMMEDIATE, taking the
    // write lock at once rather than risking a busy error when a read later turns into a write.
    // Otherwise a savepoint lets this call be undone without touching the caller's earlier work.
    const bool own = depth_ == 0 && src.writes && sqlite3_get_autocommit(db_);
    // The running number keeps savepoint names distinct across nested calls, so a rollback reaches
    // this call's own savepoint.
    const QByteArray sp = "ap_" + QByteArray::number(++savepointSeq_);
    Result result;
    qint64 changes = 0;
    // Stays null around the opening and closing commands, so an error there is passed on without a
    // line number.
    const sqltext::ProcStatement* current = nullptr;
    lastRaised_ = false;
    try {
        exec(own ? "BEGIN IMMEDIATE" : ("SAVEPOINT " + sp).constData());
        for (const auto& st : src.statements) {
            current = &st;
            Result r;
            const Plan& pl = plan(st.sql);
            if (pl.call) {
                const ProcCall nested = callFromText(*pl.call, vars);
                // The nested call sees the current variables and, as a transaction is already
                // open, runs in a savepoint of its own.
                r = callProcedure(nested, options);
            } else {
                const QByteArray text = pl.sqlite;
                const bool wantRows = st.marker != sqltext::ProcStatement::None || !src.hasSonuc;
                runText(text, vars, wantRows, r);
            }
            // Statements that return columns are left out, since their count may be a number of
            // rows read, as at the end of this method for nested calls.
            if (r.rowsAffected > 0 && r.fields.isEmpty()) changes += r.rowsAffected;
            switch (st.marker) {
            case sqltext::ProcStatement::Ata:
                // The first row is copied into the variables by upper-cased column name, for later
                // statements to use. With no row they keep their old values.
                if (!r.rows.isEmpty())
                    for (int c = 0; c < r.fields.size(); ++c) vars[r.fields[c].toUpper()] = r.rows[0].value(c);
                break;
            case sqltext::ProcStatement::Sonuc:
                result.fields = std::move(r.fields);
                result.rows = std::move(r.rows);
                break;
            case sqltext::ProcStatement::None:
                // Without a marked result, the last statement that returned columns supplies it.
                if (!src.hasSonuc && !r.fields.isEmpty()) {
                    result.fields = std::move(r.fields);
                    result.rows = std::move(r.rows);
                }
                break;
            }
        }
        current = nullptr;
        exec(own ? "COMMIT" : ("RELEASE " + sp).constData());
    } catch (const DbError& e) {
        const bool raised = lastRaised_;
        // SQLite may already have rolled everything back itself after a severe error; autocommit
        // is then on again and there is nothing left to undo.
        if (db_ && !sqlite3_get_autocommit(db_)) {
            if (own) {
                sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            } else {
                // ROLLBACK TO undoes the changes but keeps the savepoint on the stack, so RELEASE
                // has to follow.
                sqlite3_exec(db_, ("ROLLBACK TO " + sp).constData(), nullptr, nullptr, nullptr);
                sqlite3_exec(db_, ("RELEASE " + sp).constData(), nullptr, nullptr, nullptr);
            }
        }
        syncDepth();
        --procDepth_;
        stopClock();
        // These errors go on unchanged, keeping their type; lastRaised_ stays set, so outer
        // procedures pass them on too. Others gain a name and line at each level, as in "A (satır
        // 9): B (satır 4): ...".
        if (raised || dynamic_cast<const ConnectionError*>(&e) || !current) throw;
        lastRaised_ = false;
        throw DbError(QStringLiteral("%1 (satır %2): %3").arg(src.name).arg(current->line).arg(e.message()));
    }
    --procDepth_;
    stopClock();
    for (const auto& p : src.params) {
        if (!p.out) continue;
        QVariant v = vars.value(p.key);
        try {
            // The work is already committed or released here, so a value that does not fit its
            // declared type is returned as it is instead of failing the call.
            v = coerce(v, p, src.name);
        } catch (const DbError&) {
        }
        result.outputs.insert(p.key, v);
    }
    result.rowsAffected = result.fields.isEmpty() ? changes : result.rows.size();
    return result;
}

}  // namespace db
