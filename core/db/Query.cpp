/*
 * Runs one SQL text through the connection's engine and keeps the whole result in memory under a
 * cursor. open() and execute() both go through run(), which closes the old result first, and then
 * hand the new one to setResult(). Changing the text closes the result too, while parameter values
 * stay until replaced or cleared.
 */
#include "core/db/Query.h"

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SqlText.h"

namespace db {

void RowCursor::close() {
    data_ = DataSet();
    active_ = false;
    rowsAffected_ = -1;
    lastInsertId_ = QVariant();
    outputs_.clear();
}

Field RowCursor::field(const QString& name) const {
    const int c = data_.fieldIndex(name);
    // The name is checked before the position, so an unknown field raises DbError even when the
    // result is empty.
    if (c < 0) throw DbError(QStringLiteral("Alan bulunamadı: %1").arg(name));
    if (data_.eof()) return Field(name, QVariant());
    return Field(name, data_.value(data_.recNo(), c));
}

DataSet RowCursor::takeDataSet() {
    // close() empties data_, so the rows must be moved out before it.
    DataSet d = std::move(data_);
    close();
    d.first();
    return d;
}

void RowCursor::setResult(Result&& r) {
    data_ = DataSet(std::move(r.fields), std::move(r.rows));
    data_.first();
    rowsAffected_ = r.rowsAffected;
    lastInsertId_ = std::move(r.lastInsertId);
    outputs_ = std::move(r.outputs);
}

Query::Query(Connection& connection, const QString& sql) : connection_(connection), sql_(sql) {}

void Query::setSql(const QString& sql) {
    close();
    sql_ = sql;
}

void Query::addLine(const QString& line) {
    close();
    if (!sql_.isEmpty()) sql_ += QLatin1Char('\n');
    sql_ += line;
}

void Query::clearSql() {
    close();
    sql_.clear();
}

QStringList Query::paramNames() const { return sqltext::parameterNames(sql_); }

Query& Query::setParam(const QString& name, const QVariant& value) {
    params_.insert(paramKey(name), value);
    return *this;
}

QVariant Query::param(const QString& name) const { return params_.value(paramKey(name)); }

int Query::timeout() const { return timeout_ >= 0 ? timeout_ : connection_.commandTimeout(); }

Result Query::run() {
    close();
    if (sql_.trimmed().isEmpty()) throw DbError(QStringLiteral("Sorgu metni boş"));
    return connection_.engine().execute(sql_, params_, ExecOptions{timeout()});
}

void Query::open() {
    Result r = run();
    setResult(std::move(r));
    active_ = true;
}

qint64 Query::execute() {
    Result r = run();
    setResult(std::move(r));
    // A text that returns no columns, such as an UPDATE, leaves the cursor inactive; open() sets
    // it active regardless.
    active_ = data_.fieldCount() > 0;
    return rowsAffected_;
}

}  // namespace db
