#pragma once
#include "core/db/Query.h"

#include <QList>

namespace db {

// A procedure called with @-named inputs and outputs (ap_Sepet,
// ap_GetYaslandirma, ...). Output values are readable after open/execute.
class StoredProc : public RowCursor {
public:
    enum class Direction { Input, Output, InputOutput };

    explicit StoredProc(Connection& connection, const QString& procedureName = QString());

    void setProcedureName(const QString& name) { name_ = name; }
    const QString& procedureName() const { return name_; }

    // Declares a parameter ('@' optional, any case) with its starting value.
    StoredProc& addParam(const QString& name, Direction direction = Direction::Input,
                         const QVariant& value = QVariant());
    // Sets an input value; an undeclared name becomes an input.
    StoredProc& setParam(const QString& name, const QVariant& value);
    // After a call: the output value; otherwise the value set.
    QVariant paramValue(const QString& name) const;
    Field param(const QString& name) const { return Field(name, paramValue(name)); }
    void clearParams() { params_.clear(); }

    void setTimeout(int seconds) { timeout_ = seconds; }

    void open();
    void execute();

private:
    struct Param {
        QString key;
        Direction direction;
        QVariant value;
    };
    Param* find(const QString& key);
    const Param* find(const QString& key) const;
    void run();

    Connection& connection_;
    QString name_;
    QList<Param> params_;
    int timeout_ = -1;
};

}  // namespace db
