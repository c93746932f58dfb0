#pragma once
#include "core/db/DataSet.h"
#include "core/db/Engine.h"
#include "core/db/Field.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {

class Connection;

// Rows of an opened query or procedure with a cursor over them. Field names
// are matched case-insensitively; an unknown field raises DbError.
class RowCursor {
public:
    bool isActive() const { return active_; }
    void close();

    int recordCount() const { return data_.recordCount(); }
    bool isEmpty() const { return data_.isEmpty(); }
    void first() { data_.first(); }
    void next() { data_.next(); }
    void prior() { data_.prior(); }
    void last() { data_.last(); }
    bool eof() const { return data_.eof(); }
    bool bof() const { return data_.bof(); }
    int recNo() const { return data_.recNo(); }
    bool moveTo(int row) { return data_.moveTo(row); }

    int fieldCount() const { return data_.fieldCount(); }
    QStringList fieldNames() const { return data_.fieldNames(); }
    bool hasField(const QString& name) const { return data_.hasField(name); }
    QVariant value(const QString& field) const { return data_.value(field); }  // no current row: DbError
    // As the handlers read fields: with no current row (empty result, past
    // the end) the field reads as null; an unknown field raises DbError.
    Field field(const QString& name) const;
    Field fieldByName(const QString& name) const { return field(name); }

    const DataSet& dataSet() const { return data_; }
    DataSet& dataSet() { return data_; }
    // Hands the rows over (the cursor is closed afterwards).
    DataSet takeDataSet();

    qint64 rowsAffected() const { return rowsAffected_; }
    // Output parameters of the last procedure call (key: upper-cased name).
    const ParamValues& outputs() const { return outputs_; }

protected:
    void setResult(Result&& r);

    DataSet data_;
    bool active_ = false;
    qint64 rowsAffected_ = -1;
    QVariant lastInsertId_;
    ParamValues outputs_;
};

// A short-lived statement on a connection: SQL text with colon-named
// parameters (:CARIKOD), values set by name (case-insensitive). The text may
// also be a procedure call: "EXEC ap_X :A,:B" or "ap_X :A,:B" (positional).
class Query : public RowCursor {
public:
    explicit Query(Connection& connection, const QString& sql = QString());

    void setSql(const QString& sql);
    void addLine(const QString& line);  // appends a line (the SQL.Add style)
    void clearSql();
    const QString& sql() const { return sql_; }

    // Parameter names in order of first appearance, without ':'.
    QStringList paramNames() const;
    // Sets a value by name (':' optional, any case). Names not in the text
    // are kept and ignored, so one value set serves every dialect's text.
    Query& setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;
    void clearParams() { params_.clear(); }

    void setTimeout(int seconds) { timeout_ = seconds; }  // command time-out; <0 = the connection's
    int timeout() const;

    void open();        // runs the text and keeps its rows
    qint64 execute();   // runs the text; answers the rows affected
    QVariant lastInsertId() const { return lastInsertId_; }
    // Output parameters of a procedure call (by name, '@' optional).
    QVariant outputValue(const QString& name) const { return outputs_.value(paramKey(name)); }

    Connection& connection() const { return connection_; }

private:
    Result run();

    Connection& connection_;
    QString sql_;
    ParamValues params_;
    int timeout_ = -1;
};

}  // namespace db
