#pragma once
// Lexical helpers over statement text: parameters, procedure calls, the
// T-SQL pieces the embedded engine rewrites, and procedure bodies.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace db::sqltext {

struct Token {
    enum Kind { Space, Comment, Word, Number, String, QuotedName, Param, Punct };
    Kind kind;
    int start;
    int length;
    QStringView text(const QString& s) const { return QStringView(s).mid(start, length); }
};

QList<Token> tokenize(const QString& sql);

// Colon-named parameters (:NAME) in order of first appearance, without ':'.
QStringList parameterNames(const QString& sql);

// Rewrites what the embedded engine cannot parse in T-SQL form: the dbo.
// owner prefix, WITH(NOLOCK), ISNULL( -> IFNULL(, N'..' literals, the date
// part names of DATEADD/DATEDIFF/DATEPART, and SELECT TOP n (-> LIMIT n).
QString tsqlToSqlite(const QString& sql);

// One argument of a procedure call.
struct CallArg {
    QString paramName;  // the :NAME whose value is passed; empty for a literal
    QVariant literal;
    QString targetName;  // @NAME = ... form (named), empty when positional
};

struct CallText {
    QString name;
    bool exec = false;  // written with EXEC/EXECUTE
    QList<CallArg> args;
};

// Recognises "EXEC name :A,:B", "EXEC name @A=:A", and the bare form
// "name :A,:B" (only when the first word is no SQL keyword). Answers nothing
// for ordinary statements. Throws DbError for a malformed EXEC.
std::optional<CallText> parseCall(const QString& sql);

// A procedure source file.
struct ProcParam {
    QString name;  // as written, without '@'
    QString key;   // upper-cased
    bool out = false;
    QString type;  // text, int, real, bool, date, blob
    // Declared "= NULL": a positional call may leave it out (it is NULL then),
    // so a parameter added at the end keeps the older calls working.
    bool optional = false;
};
struct ProcStatement {
    enum Marker { None, Ata, Sonuc };
    QString sql;
    Marker marker = None;
    int line = 0;  // first line in the file, for messages
};
struct ProcedureSource {
    QString name;
    QList<ProcParam> params;
    QList<ProcStatement> statements;
    bool hasSonuc = false;
    bool writes = false;  // some statement changes data
};

// Parses the header comment and splits the body at ';' at line end.
// Throws DbError with the reason when the text is not a procedure.
ProcedureSource parseProcedure(const QString& text, const QString& origin = QString());

}  // namespace db::sqltext
