/*
 * Builds the texts and value lists SqlServerEngine sends and interprets the messages it gets back,
 * without touching a connection itself. connectionString() serves the login, while toPositional()
 * and procedureBatch() turn named values into '?' markers. Both must keep names or values in
 * exactly the order of the markers, because the engine binds by position. The letter maps work in
 * both directions, and cleanMessage() prepares the error text that isConnectionFailure() then
 * judges.
 */
#include "core/db/SqlServerText.h"

#include "core/db/DbError.h"
#include "core/db/SqlText.h"

#include <QHash>
#include <QRegularExpression>
#include <QSysInfo>

namespace db::mssql {

QString defaultDriver() {
#ifdef Q_OS_WIN
    return QStringLiteral("SQL Server");
#else
    return QStringLiteral("FreeTDS");
#endif
}

namespace {

// Braces let a value contain ';'. A closing brace inside is written twice: a}b becomes {a}}b}.
QString braced(const QString& v) {
    QString e = v;
    e.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + e + QLatin1Char('}');
}

bool isFreeTds(const QString& driver) { return driver.contains(QLatin1String("tds"), Qt::CaseInsensitive); }

}  // namespace

// A ready-made info.odbc wins over the single settings and is at most completed with APP=.
// Otherwise the string is put together to suit FreeTDS or the Microsoft drivers, which take the
// port in different ways.
QString connectionString(const ConnectionInfo& info) {
    if (!info.odbc.isEmpty()) {
        static const QRegularExpression app(QStringLiteral("(^|;)\\s*APP\\s*="), QRegularExpression::CaseInsensitiveOption);
        QString cs = info.odbc;
        // The key is looked for only at the start or after ';', so a longer key that merely ends
        // in APP does not count.
        if (info.applicationName.isEmpty() || app.match(cs).hasMatch()) return cs;
        if (!cs.endsWith(QLatin1Char(';'))) cs += QLatin1Char(';');
        return cs + QStringLiteral("APP=") + braced(info.applicationName) + QLatin1Char(';');
    }
    const QString driver = info.odbcDriver.isEmpty() ? defaultDriver() : info.odbcDriver;
    QStringList parts;
    parts << QStringLiteral("DRIVER=") + braced(driver);
    // "HOST\INSTANCE" is found through the server's browser service; a port
    // only applies to a plain host.
    const bool instance = info.host.contains(QLatin1Char('\\'));
    if (isFreeTds(driver)) {
        parts << QStringLiteral("SERVER=") + braced(info.host);
        if (!instance && info.port > 0) parts << QStringLiteral("PORT=%1").arg(info.port);
        // Unicode on the wire; nvarchar and the server's own conversions do the rest.
        parts << QStringLiteral("TDS_Version=7.4") << QStringLiteral("ClientCharset=UTF-8");
    } else {
        // The port follows the host after a comma, as in host,1433. With an instance name or a
        // port of 0 the host stands alone.
        const QString server = !instance && info.port > 0 ? QStringLiteral("%1,%2").arg(info.host).arg(info.port) : info.host;
        parts << QStringLiteral("SERVER=") + braced(server);
        // The Microsoft drivers translate 1254 bytes through the client's
        // code page unless told not to, which the legacy columns forbid.
        if (info.latin1Turkce) parts << QStringLiteral("AutoTranslate=no");
    }
    if (!info.catalog.isEmpty()) parts << QStringLiteral("DATABASE=") + braced(info.catalog);
    parts << QStringLiteral("UID=") + braced(info.user);
    parts << QStringLiteral("PWD=") + braced(info.password);
    if (!info.applicationName.isEmpty()) parts << QStringLiteral("APP=") + braced(info.applicationName);
    parts << QStringLiteral("WSID=") + braced(QSysInfo::machineHostName());
    return parts.join(QLatin1Char(';')) + QLatin1Char(';');
}

QString withoutPassword(const QString& cs) {
    // The braced form is tried first because a ';' may stand inside it: PWD={a;b};APP=x becomes
    // PWD=***;APP=x. Stopping at the first ';' would leave the rest of the password in the text.
    static const QRegularExpression re(QStringLiteral(R"((PWD|PASSWORD)\s*=\s*(\{(?:[^}]|\}\})*\}|[^;]*))"),
                                       QRegularExpression::CaseInsensitiveOption);
    QString out = cs;
    out.replace(re, QStringLiteral("\\1=***"));
    return out;
}

// Lists the names in marker order, upper-cased and with repeats: "A=:x OR B=:x" becomes "A=? OR
// B=?" with the names X, X. Parameter tokens that do not begin with ':' are copied as they stand.
Positional toPositional(const QString& sql) {
    Positional p;
    const QList<sqltext::Token> tokens = sqltext::tokenize(sql);
    p.sql.reserve(sql.size());
    for (const auto& t : tokens) {
        // A comment shrinks to one blank, not to nothing, so the words on both sides stay apart.
        if (t.kind == sqltext::Token::Comment) {
            // Some drivers count a ':' or '?' inside a comment as a marker.
            p.sql += QLatin1Char(' ');
        } else if (t.kind == sqltext::Token::Param && sql[t.start] == QLatin1Char(':')) {
            p.sql += QLatin1Char('?');
            p.names << t.text(sql).mid(1).toString().toUpper();
        } else {
            p.sql += t.text(sql);
        }
    }
    return p;
}

// Even a null is bound with a type: bytes stay bytes, and the rest go as text.
QVariant serverNull(const QVariant& value) {
    if (value.typeId() == QMetaType::QByteArray) return QVariant(QMetaType::fromType<QByteArray>());
    return QVariant(QMetaType::fromType<QString>());
}

// Rebuilds a type as DECLARE needs it. maxLength counts bytes, and nvarchar and nchar take two per
// character, so nvarchar with 100 gives nvarchar(50); a negative length gives (max). decimal with
// 18 and 2 gives decimal(18,2), while a type not listed, such as int, comes back as its
// lower-cased name.
QString typeText(const QString& typeName, int maxLength, int precision, int scale) {
    const QString t = typeName.toLower();
    if (t == QLatin1String("nvarchar") || t == QLatin1String("nchar"))
        return maxLength < 0 ? t + QStringLiteral("(max)") : QStringLiteral("%1(%2)").arg(t).arg(qMax(1, maxLength / 2));
    if (t == QLatin1String("varchar") || t == QLatin1String("char") || t == QLatin1String("varbinary") ||
        t == QLatin1String("binary"))
        return maxLength < 0 ? t + QStringLiteral("(max)") : QStringLiteral("%1(%2)").arg(t).arg(qMax(1, maxLength));
    if (t == QLatin1String("decimal") || t == QLatin1String("numeric"))
        return QStringLiteral("%1(%2,%3)").arg(t).arg(precision).arg(scale);
    if (t == QLatin1String("datetime2") || t == QLatin1String("time") || t == QLatin1String("datetimeoffset"))
        return QStringLiteral("%1(%2)").arg(t).arg(scale);
    return t;
}

// Writes a procedure call as one batch. With an input A of type int given 5 and a wanted output B
// of type decimal(18,2), it yields DECLARE @o1 decimal(18,2) = ?; then EXEC with @A = ?, @B = @o1
// OUTPUT; then SELECT @o1 AS [B]. The values are B's starting value, here null, and then 5, and
// outputs holds B.
CallBatch procedureBatch(const QString& schemaName, const QString& name, const QList<ServerParam>& params,
                         const ProcCall& call) {
    // Which value goes to which declared parameter.
    QHash<QString, QVariant> given;
    if (call.positional) {
        if (call.arguments.size() > params.size())
            throw DbError(QStringLiteral("%1 prosedürü en çok %2 parametre alır, %3 verildi")
                              .arg(name)
                              .arg(params.size())
                              .arg(call.arguments.size()));
        for (int i = 0; i < call.arguments.size(); ++i) given.insert(params[i].key, call.arguments[i]);
    } else {
        for (auto it = call.named.constBegin(); it != call.named.constEnd(); ++it) {
            bool known = false;
            // Keys are compared exactly, so call.named must already hold upper-cased names without
            // '@'.
            for (const auto& p : params) known = known || p.key == it.key();
            if (!known) throw DbError(QStringLiteral("%1 prosedürünün @%2 adlı parametresi yok").arg(name, it.key()));
            given.insert(it.key(), it.value());
        }
    }
    CallBatch b;
    QStringList declares, args, reads;
    QVariantList argValues;
    int n = 0;
    for (const auto& p : params) {
        // A NULL for a binary parameter is bound as binary.
        if (p.type.startsWith(QLatin1String("varbinary")) || p.type.startsWith(QLatin1String("binary"))) {
            auto v = given.find(p.key);
            if (v != given.end() && (v->isNull() || !v->isValid())) *v = serverNull(QByteArray());
        }
        // A positional call gets back the outputs it lists, a named call every output parameter. A
        // parameter neither wanted nor given is left out of the EXEC, so the procedure's own
        // default applies.
        const bool wanted = p.output && (call.outputs.contains(p.key) || !call.positional);
        if (wanted) {
            const QString var = QStringLiteral("@o%1").arg(++n);
            declares << QStringLiteral("DECLARE %1 %2 = ?;").arg(var, p.type);
            // An output parameter can also carry a value in; when none was given, the variable
            // starts as NULL.
            b.values << given.value(p.key);
            args << QStringLiteral("@%1 = %2 OUTPUT").arg(p.name, var);
            reads << QStringLiteral("%1 AS [%2]").arg(var, p.name);
            b.outputs << p.key;
        } else if (given.contains(p.key)) {
            args << QStringLiteral("@%1 = ?").arg(p.name);
            argValues << given.value(p.key);
        }
    }
    b.values << argValues;  // the declarations' '?'s come first
    const QString target = QStringLiteral("[%1].[%2]").arg(schemaName, name);
    // Keeps the row counts of the procedure's inner statements from arriving as results of their
    // own.
    b.sql = QStringLiteral("SET NOCOUNT ON;\n");
    if (!declares.isEmpty()) b.sql += declares.join(QLatin1Char('\n')) + QLatin1Char('\n');
    b.sql += QStringLiteral("EXEC %1%2%3;").arg(target, args.isEmpty() ? QString() : QStringLiteral(" "),
                                                 args.join(QStringLiteral(", ")));
    if (!reads.isEmpty()) b.sql += QStringLiteral("\nSELECT ") + reads.join(QStringLiteral(", ")) + QLatin1Char(';');
    return b;
}

namespace {
// The six letters where code pages 1254 and 1252 differ in the upper half.
constexpr char16_t kTurkish[] = {u'Ğ', u'İ', u'Ş', u'ğ', u'ı', u'ş'};
// Entry i stands for entry i of kTurkish, 0xD0 for Ğ and 0xFE for ş. Both arrays must keep the
// same order and the length of 6 that mapLetters() counts to.
constexpr char16_t kLatin1[] = {0xD0, 0xDD, 0xDE, 0xF0, 0xFD, 0xFE};

QString mapLetters(const QString& s, const char16_t* from, const char16_t* to) {
    QString out = s;
    for (QChar& c : out)
        for (int i = 0; i < 6; ++i)
            if (c.unicode() == from[i]) {
                c = QChar(to[i]);
                // Stops at the first match, so a letter just replaced is not compared again.
                break;
            }
    return out;
}
}  // namespace

QString toLegacyLatin1(const QString& turkish) { return mapLetters(turkish, kTurkish, kLatin1); }

// A genuine Ð, Ý, Þ, ð, ý or þ cannot be told from a mapped letter and becomes a Turkish one too.
QString fromLegacyLatin1(const QString& latin1) { return mapLetters(latin1, kLatin1, kTurkish); }

// Splits a script at lines that hold only GO, in any case and with blanks around it: "A\nGO\nB"
// gives "A\n" and "B\n". Batches of blanks alone are left out.
QStringList batches(const QString& script) {
    QStringList out;
    QString current;
    QStringList lines = script.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    // Runs one step past the last line, so the final batch is stored by the same code as one ended
    // by GO.
    for (int i = 0; i <= lines.size(); ++i) {
        const bool end = i == lines.size();
        if (!end && lines[i].trimmed().compare(QLatin1String("GO"), Qt::CaseInsensitive) != 0) {
            current += lines[i];
            current += QLatin1Char('\n');
            continue;
        }
        if (!current.trimmed().isEmpty()) out << current;
        current.clear();
    }
    return out;
}

// Takes out bracketed parts, wherever they stand, and a number in parentheses at the end:
// "[Driver][Server]Bad name (208)" becomes "Bad name".
QString cleanMessage(const QString& databaseText) {
    static const QRegularExpression prefix(QStringLiteral(R"(\[[^\]\[]*\])"));
    static const QRegularExpression code(QStringLiteral(R"(\s*\(\d+\)\s*$)"));
    QString m = databaseText;
    m.remove(prefix);
    m = m.trimmed();
    m.remove(code);
    // The driver joins its records with blanks; a record said twice is said once.
    const int half = m.size() / 2;
    if (m.size() > 2 && m.size() % 2 == 1 && m[half] == QLatin1Char(' ') && m.left(half) == m.mid(half + 1))
        m = m.left(half);
    return m.trimmed();
}

// Tells fail() whether the connection is lost or only the statement failed. 20003 is not among the
// cases below, so that code alone leads to the command time-out message in fail().
bool isConnectionFailure(int nativeCode, const QString& text) {
    // FreeTDS: 20002 connection closed, 20003 server timeout, 20004 read
    // failed, 20006 write failed, 20009 unable to connect, 20017 unexpected
    // end of data, 20020 bad token; the server: 10053/10054 transport, 233
    // no process on the other end, 18456 login refused, 4060 unknown database.
    switch (nativeCode) {
    case 20002: case 20004: case 20006: case 20009: case 20017: case 20020:
    case 10053: case 10054: case 233: case 18456: case 4060: return true;
    default: break;
    }
    // The wording is the second test, for failures that arrive with a number not listed above.
    static const char* const texts[] = {"Communication link failure", "Unable to connect", "TCP Provider",
                                        "Connection is busy", "Adaptive Server connection failed",
                                        "Login failed", "Cannot open database"};
    for (const char* t : texts)
        if (text.contains(QLatin1String(t), Qt::CaseInsensitive)) return true;
    return false;
}

}  // namespace db::mssql
