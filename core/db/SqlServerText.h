#pragma once
// The text work of the server engine, kept apart from the ODBC calls so that
// it can be checked without a server: the connection string, the positional
// form of :NAME statements, the batch that runs a procedure with output
// parameters, the legacy Windows-1254 text convention and the server's
// messages without their driver prefixes.
#include "core/db/ConnectionInfo.h"
#include "core/db/Engine.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db::mssql {

// The ODBC driver used when the installation names none.
QString defaultDriver();

// "DRIVER={..};SERVER=..;..." from the description; every value braced, so a
// ';' or '}' in a password cannot add a keyword. info.odbc, when set, is
// used as given (a data source of another driver, tests), with the
// application name added when it names none.
QString connectionString(const ConnectionInfo& info);
// The same text with the password's value replaced, for messages.
QString withoutPassword(const QString& connectionString);

// A statement with :NAME parameters in ODBC's positional form: each :NAME
// becomes '?', and `names` lists the parameter of each '?' in order (a name
// used twice is bound twice). Strings, quoted names and comments are kept.
struct Positional {
    QString sql;
    QStringList names;  // upper-cased keys
};
Positional toPositional(const QString& sql);

// One parameter of a server procedure (sys.parameters), in declared order.
struct ServerParam {
    QString name;  // without '@'
    QString key;   // upper-cased
    QString type;  // the declared type as it is written: "nvarchar(30)", "money"
    bool output = false;
};

// The batch that runs a procedure call: inputs as '?', each output through a
// local variable that is read back by a last SELECT whose columns are the
// output parameters' names. `values` is what to bind to the '?'s in order.
// Positional calls map to the declared parameters in order; a named
// argument the procedure does not have, or too many arguments, is an error.
struct CallBatch {
    QString sql;
    QVariantList values;
    QStringList outputs;  // keys of the output columns of the last SELECT
};
CallBatch procedureBatch(const QString& schemaName, const QString& name, const QList<ServerParam>& params,
                         const ProcCall& call);

// The NULL bound for a null value: a binary one stays binary (the server
// converts no text, not even a NULL, into varbinary); any other is a text
// NULL, which the server converts to the column's or parameter's type.
QVariant serverNull(const QVariant& value);

// The type text of a sys.parameters row ("nvarchar", max_length 60 ->
// "nvarchar(30)"; "decimal", 18, 4 -> "decimal(18,4)").
QString typeText(const QString& typeName, int maxLength, int precision, int scale);

// Legacy databases keep Turkish text as Windows-1254 bytes in Latin-1
// (code page 1252) columns; the server hands such bytes out as the 1252
// letters. These map between the Turkish text and its 1252 look-alike.
QString toLegacyLatin1(const QString& turkish);
QString fromLegacyLatin1(const QString& latin1);

// The batches of a script: the text between lines that hold only GO (any
// case), blank batches left out; a batch is what the server compiles at once.
QStringList batches(const QString& script);

// The server's message without the "[FreeTDS][SQL Server]" prefixes, the
// native codes and duplicates the driver repeats.
QString cleanMessage(const QString& databaseText);

// True for the native codes and texts of a lost or refused connection.
bool isConnectionFailure(int nativeCode, const QString& text);

}  // namespace db::mssql
