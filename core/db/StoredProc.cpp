/*
 * Collects named parameters, runs one procedure through the connection's engine and holds its rows
 * for reading. Both open() and execute() go through run(); they differ in that open() always
 * leaves the cursor active, execute() only when columns came back. Returned outputs overwrite the
 * parameter values, so a repeated run sends them again unless they are set anew.
 */
#include "core/db/StoredProc.h"

#include "core/db/Connection.h"
#include "core/db/DbError.h"

namespace db {

StoredProc::StoredProc(Connection& connection, const QString& procedureName)
    : connection_(connection), name_(procedureName) {}

StoredProc::Param* StoredProc::find(const QString& key) {
    for (Param& p : params_)
        if (p.key == key) return &p;
    return nullptr;
}

const StoredProc::Param* StoredProc::find(const QString& key) const {
    for (const Param& p : params_)
        if (p.key == key) return &p;
    return nullptr;
}

StoredProc& StoredProc::addParam(const QString& name, Direction direction, const QVariant& value) {
    const QString key = paramKey(name);
    if (Param* p = find(key)) {
        p->direction = direction;
        p->value = value;
    } else {
        params_.append(Param{key, direction, value});
    }
    return *this;
}

StoredProc& StoredProc::setParam(const QString& name, const QVariant& value) {
    // Only the value changes for a known name, so a declared output keeps its direction;
    // addParam() replaces both.
    const QString key = paramKey(name);
    if (Param* p = find(key))
        p->value = value;
    else
        params_.append(Param{key, Direction::Input, value});
    return *this;
}

QVariant StoredProc::paramValue(const QString& name) const {
    const QString key = paramKey(name);
    if (outputs_.contains(key)) return outputs_.value(key);
    const Param* p = find(key);
    return p ? p->value : QVariant();
}

void StoredProc::run() {
    close();
    if (name_.trimmed().isEmpty()) throw DbError(QStringLiteral("Prosedür adı verilmedi"));
    ProcCall call;
    call.name = name_.trimmed();
    // Procedures are stored under bare names, so "dbo.ap_Sepet" is called as "ap_Sepet".
    if (call.name.startsWith(QLatin1String("dbo."), Qt::CaseInsensitive)) call.name = call.name.mid(4);
    call.positional = false;
    for (const Param& p : params_) {
        call.named.insert(p.key, p.value);
        if (p.direction != Direction::Input) call.outputs << p.key;
    }
    // A negative timeout means the connection's own; 0 is passed on as given.
    Result r = connection_.engine().callProcedure(
        call, ExecOptions{timeout_ >= 0 ? timeout_ : connection_.commandTimeout()});
    // Must come before the loop below, which reads outputs_.
    setResult(std::move(r));
    // Output values become the parameters' values, as the server returns them.
    for (Param& p : params_)
        if (p.direction != Direction::Input && outputs_.contains(p.key)) p.value = outputs_.value(p.key);
}

void StoredProc::open() {
    run();
    active_ = true;
}

void StoredProc::execute() {
    run();
    active_ = data_.fieldCount() > 0;
}

}  // namespace db
