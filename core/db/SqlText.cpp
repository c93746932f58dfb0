/*
 * Splits SQL text into tokens and builds on them to list bind parameters, rewrite T-SQL for the
 * embedded engine, recognise procedure calls and cut a procedure source into statements. Nothing
 * here runs SQL. Each of these jobs starts from tokenize, so keywords inside strings, quoted names
 * and comments are not mistaken for code. Tokens hold only offsets, so they must be read against
 * the same string they were cut from; parseProcedure therefore tokenizes each finished statement
 * again. Malformed EXEC calls and procedure sources are reported by throwing DbError, while text
 * that is simply no call gives an empty result.
 */
#include "core/db/SqlText.h"

#include "core/db/DbError.h"

#include <QRegularExpression>
#include <QSet>

namespace db::sqltext {

namespace {

// '#' may start a word, so a name such as #tmp is a single Word token. '$' may continue a word but
// not start one.
bool isWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('#'); }
bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

bool eq(QStringView a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

}  // namespace

QList<Token> tokenize(const QString& s) {
    QList<Token> out;
    const int n = s.size();
    int i = 0;
    while (i < n) {
        const int start = i;
        const QChar c = s[i];
        Token::Kind kind;
        if (c.isSpace()) {
            while (i < n && s[i].isSpace()) ++i;
            kind = Token::Space;
        } else if (c == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-')) {
            while (i < n && s[i] != QLatin1Char('\n')) ++i;
            kind = Token::Comment;
        } else if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
            const int e = s.indexOf(QLatin1String("*/"), i + 2);
            i = e < 0 ? n : e + 2;
            kind = Token::Comment;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            ++i;
            while (i < n) {
                if (s[i] == c) {
                    // A doubled quote is an escaped one and stays inside the token: 'it''s' is one
                    // String. Without this check it would split into two literals. An unclosed
                    // literal runs to the end of the text.
                    if (i + 1 < n && s[i + 1] == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            kind = c == QLatin1Char('\'') ? Token::String : Token::QuotedName;
        } else if (c == QLatin1Char('[')) {
            const int e = s.indexOf(QLatin1Char(']'), i + 1);
            i = e < 0 ? n : e + 1;
            kind = Token::QuotedName;
        } else if ((c == QLatin1Char(':') || c == QLatin1Char('@')) && i + 1 < n && isWordStart(s[i + 1]) &&
                   !(i > 0 && (s[i - 1] == QLatin1Char(':') || isWordChar(s[i - 1])))) {
            // Reached only when a word start follows and neither a ':' nor a word character
            // precedes. So in a::b neither colon opens a parameter, and x@y gives a word, a Punct
            // and a word. The prefix stays in the token, which lets callers tell :NAME from @NAME.
            ++i;
            while (i < n && isWordChar(s[i])) ++i;
            kind = Token::Param;
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && s[i + 1].isDigit())) {
            // Letters are accepted so that an exponent stays in the number: in 1.5e-3 the 'e' sees
            // the '-' behind it and both are taken, giving one token. A leading sign is not part
            // of a number; it comes out as Punct.
            while (i < n && (s[i].isLetterOrNumber() || s[i] == QLatin1Char('.'))) {
                // exponent sign
                if ((s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E')) && i + 1 < n &&
                    (s[i + 1] == QLatin1Char('+') || s[i + 1] == QLatin1Char('-')))
                    ++i;
                ++i;
            }
            kind = Token::Number;
        } else if (isWordStart(c)) {
            while (i < n && isWordChar(s[i])) ++i;
            kind = Token::Word;
        } else {
            // Punct tokens are one character long, so comparing their first character, as isPunct
            // does, is enough.
            ++i;
            kind = Token::Punct;
        }
        out.append(Token{kind, start, i - start});
    }
    return out;
}

// Names that differ only in case are one parameter, and the first spelling is kept: for ":Id, :ID"
// the result is just "Id". @NAME tokens are skipped because they are not bind parameters here.
QStringList parameterNames(const QString& sql) {
    QStringList names;
    QSet<QString> seen;
    for (const Token& t : tokenize(sql)) {
        if (t.kind != Token::Param || sql[t.start] != QLatin1Char(':')) continue;
        const QString name = t.text(sql).mid(1).toString();
        if (!seen.contains(name.toUpper())) {
            seen.insert(name.toUpper());
            names.append(name);
        }
    }
    return names;
}

namespace {

// Index of the next token that is neither blank nor comment, from i on.
int nextCode(const QList<Token>& t, int i) {
    while (i < t.size() && (t[i].kind == Token::Space || t[i].kind == Token::Comment)) ++i;
    // Equals t.size() when nothing is left. isPunct and isWord answer false for such an index, so
    // lookaheads can be chained without a bounds check at each step; direct access to t[...] still
    // needs one.
    return i;
}

bool isPunct(const QString& s, const QList<Token>& t, int i, char c) {
    return i < t.size() && t[i].kind == Token::Punct && s[t[i].start] == QLatin1Char(c);
}

bool isWord(const QString& s, const QList<Token>& t, int i, const char* w) {
    return i < t.size() && t[i].kind == Token::Word && eq(t[i].text(s), w);
}

// The table a data-changing statement writes to, from its verb at j on
// (INSERT [OR x] INTO t, REPLACE INTO t, UPDATE [OR x] t, DELETE FROM t),
// lower-cased and with its schema when one is written ("temp.t").
QString writeTarget(const QString& s, const QList<Token>& t, int j) {
    int k = nextCode(t, j + 1);
    // Steps over two tokens, OR and the conflict word: in INSERT OR IGNORE INTO t, k moves from OR
    // past IGNORE to INTO.
    if (isWord(s, t, k, "OR")) k = nextCode(t, nextCode(t, k + 1) + 1);
    if (isWord(s, t, k, "INTO") || isWord(s, t, k, "FROM")) k = nextCode(t, k + 1);
    if (k >= t.size()) return {};
    QString name = t[k].text(s).toString();
    const int dot = nextCode(t, k + 1);
    if (isPunct(s, t, dot, '.')) {
        const int n = nextCode(t, dot + 1);
        if (n < t.size()) name += QLatin1Char('.') + t[n].text(s).toString();
    }
    // Lower-cased like the result of tempTableCreated, because parseProcedure looks one up among
    // the other. Quotes remain part of the name.
    return name.toLower();
}

// The name a CREATE TEMP[ORARY] TABLE statement makes, or empty.
QString tempTableCreated(const QString& s, const QList<Token>& t) {
    int k = nextCode(t, 0);
    if (!isWord(s, t, k, "CREATE")) return {};
    k = nextCode(t, k + 1);
    if (!isWord(s, t, k, "TEMP") && !isWord(s, t, k, "TEMPORARY")) return {};
    k = nextCode(t, k + 1);
    if (!isWord(s, t, k, "TABLE")) return {};
    k = nextCode(t, k + 1);
    // The three nested steps pass IF, NOT and EXISTS and land on the table name.
    if (isWord(s, t, k, "IF")) k = nextCode(t, nextCode(t, nextCode(t, k + 1) + 1) + 1);
    return k < t.size() ? t[k].text(s).toString().toLower() : QString();
}

}  // namespace

// Copies the token texts to the output and replaces or leaves out the T-SQL forms on the way. A
// form is changed only when the tokens after it fit too, so a column named TOP or a WITH that
// opens a common table expression is copied as it stands.
QString tsqlToSqlite(const QString& sql) {
    const QList<Token> t = tokenize(sql);
    // Quick exit: nothing to rewrite.
    bool any = false;
    // Counted over the whole text before rewriting, since TOP is turned into a LIMIT only when
    // there is exactly one SELECT. With a subquery or a UNION, a LIMIT at the end could belong to
    // a different SELECT than the TOP did.
    int selects = 0;
    for (const Token& k : t) {
        if (k.kind != Token::Word) continue;
        const QStringView w = k.text(sql);
        if (eq(w, "dbo") || eq(w, "WITH") || eq(w, "ISNULL") || eq(w, "N") || eq(w, "TOP") ||
            eq(w, "DATEADD") || eq(w, "DATEDIFF") || eq(w, "DATEPART") || eq(w, "DATENAME"))
            any = true;
        if (eq(w, "SELECT")) ++selects;
    }
    // Without one of the words above, the text is returned untouched.
    if (!any) return sql;

    QString out;
    out.reserve(sql.size());
    QString limit;
    bool hasLimit = false;
    int lastCodeEnd = 0;  // where a LIMIT goes: after the last code token
    // Where a piece was removed or a date part quoted, the tokens on either
    // side must not run together ('x'N'y' is two literals, not "x'y").
    bool gap = false;
    const auto joins = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'\'' || c == u'"' || c == u'[' || c == u']'; };
    for (int i = 0; i < t.size(); ++i) {
        const Token& k = t[i];
        const QStringView w = k.text(sql);
        if (gap && k.kind != Token::Space && k.kind != Token::Comment) {
            if (!out.isEmpty() && !w.isEmpty() && joins(out.back()) && joins(w.front())) out += QLatin1Char(' ');
            gap = false;
        }
        if (k.kind == Token::Word) {
            if (eq(w, "LIMIT")) hasLimit = true;
            if (eq(w, "dbo") && isPunct(sql, t, i + 1, '.') && i + 2 < t.size() &&
                (t[i + 2].kind == Token::Word || t[i + 2].kind == Token::QuotedName)) {
                // Moves to the '.'; the loop's own increment then reaches the object name, which
                // is copied as usual.
                ++i;  // drop "dbo."
                gap = true;
                continue;
            }
            if (eq(w, "WITH")) {
                int j = nextCode(t, i + 1);
                if (isPunct(sql, t, j, '(')) {
                    int k2 = nextCode(t, j + 1);
                    if (isWord(sql, t, k2, "NOLOCK")) {
                        int k3 = nextCode(t, k2 + 1);
                        if (isPunct(sql, t, k3, ')')) {
                            // Jumps to the closing parenthesis, so the whole hint disappears. Only
                            // NOLOCK standing alone matches; a list of several hints is kept.
                            i = k3;
                            gap = true;
                            continue;
                        }
                    }
                }
            }
            // The parenthesis is required because SQLite also has ISNULL as a postfix operator (x
            // ISNULL), which must stay.
            if (eq(w, "ISNULL") && isPunct(sql, t, nextCode(t, i + 1), '(')) {
                out += QLatin1String("IFNULL");
                continue;
            }
            // The string has to follow directly, so N'abc' becomes 'abc' while a column or alias
            // called N survives.
            if (eq(w, "N") && i + 1 < t.size() && t[i + 1].kind == Token::String) {
                gap = true;
                continue;
            }
            if (eq(w, "DATEADD") || eq(w, "DATEDIFF") || eq(w, "DATEPART") || eq(w, "DATENAME")) {
                const int j = nextCode(t, i + 1);
                if (isPunct(sql, t, j, '(')) {
                    const int p = nextCode(t, j + 1);
                    if (p < t.size() && t[p].kind == Token::Word) {
                        // The function name and the text up to the date part are kept and only the
                        // part is quoted: DATEADD(day, 1, x) becomes DATEADD('day', 1, x).
                        // Unquoted, SQLite would read day as a column name.
                        out += w;
                        for (int x = i + 1; x < p; ++x) out += t[x].text(sql);
                        out += QLatin1Char('\'') + t[p].text(sql).toString() + QLatin1Char('\'');
                        i = p;
                        gap = true;
                        continue;
                    }
                }
            }
            if (eq(w, "TOP") && selects == 1 && limit.isEmpty()) {
                // SELECT [DISTINCT] TOP n / TOP (n)
                int j = nextCode(t, i + 1);
                bool paren = isPunct(sql, t, j, '(');
                if (paren) j = nextCode(t, j + 1);
                // Only a number or a parameter can be moved into the LIMIT; TOP before anything
                // else is left in place.
                if (j < t.size() && (t[j].kind == Token::Number || t[j].kind == Token::Param)) {
                    const QString n = t[j].text(sql).toString();
                    if (paren) j = nextCode(t, j + 1);
                    // An opening parenthesis needs its closing one, otherwise nothing is dropped.
                    // At this point j is the last token of the TOP clause in both forms.
                    if (!paren || isPunct(sql, t, j, ')')) {
                        limit = n;
                        i = paren ? j : j;
                        gap = true;
                        continue;
                    }
                }
            }
        }
        out += w;
        // Offsets are measured in the output, whose length differs from the input after a rewrite.
        // Trailing blanks, comments and ';' do not count: a LIMIT put after a "--" comment would
        // become part of it, and one after the ';' would fall outside the statement.
        if (k.kind != Token::Space && k.kind != Token::Comment && !(k.kind == Token::Punct && w == u";"))
            lastCodeEnd = static_cast<int>(out.size());
    }
    // "SELECT TOP 10 a FROM t;" ends as "SELECT  a FROM t LIMIT 10;". When the text already holds
    // the word LIMIT, no second one is added.
    if (!limit.isEmpty() && !hasLimit) out.insert(lastCodeEnd, QLatin1String(" LIMIT ") + limit);
    return out;
}

namespace {

// First words that parseCall refuses as a bare procedure name. A statement starting with a word
// not listed here counts as a call if the rest of it also reads as an argument list. Entries must
// be upper case, as the lookup upper-cases the word.
const QSet<QString>& sqlKeywords() {
    static const QSet<QString> k = {
        QStringLiteral("SELECT"),  QStringLiteral("INSERT"),   QStringLiteral("UPDATE"),
        QStringLiteral("DELETE"),  QStringLiteral("WITH"),     QStringLiteral("CREATE"),
        QStringLiteral("DROP"),    QStringLiteral("ALTER"),    QStringLiteral("PRAGMA"),
        QStringLiteral("BEGIN"),   QStringLiteral("COMMIT"),   QStringLiteral("ROLLBACK"),
        QStringLiteral("REPLACE"), QStringLiteral("VALUES"),   QStringLiteral("SAVEPOINT"),
        QStringLiteral("RELEASE"), QStringLiteral("ATTACH"),   QStringLiteral("DETACH"),
        QStringLiteral("VACUUM"),  QStringLiteral("ANALYZE"),  QStringLiteral("REINDEX"),
        QStringLiteral("EXPLAIN"), QStringLiteral("END"),      QStringLiteral("DECLARE"),
        QStringLiteral("SET"),     QStringLiteral("TRUNCATE"), QStringLiteral("MERGE"),
        QStringLiteral("USE"),     QStringLiteral("IF"),       QStringLiteral("PRINT"),
        QStringLiteral("UPSERT"),  QStringLiteral("TABLE"),
    };
    return k;
}

QVariant literalValue(const QString& s, const Token& t) {
    const QString text = t.text(s).toString();
    // Takes off the outer quotes and undoubles the inner ones: 'it''s' gives it's, and '' gives an
    // empty string rather than a null.
    if (t.kind == Token::String) return text.mid(1, text.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
    bool ok = false;
    // Integers are tried first, so 12 stays a 64-bit integer and 1.5 becomes a double. An integer
    // too large for 64 bits falls through to double, and what neither conversion accepts is passed
    // on as text.
    const qlonglong i = text.toLongLong(&ok);
    if (ok) return i;
    const double d = text.toDouble(&ok);
    if (ok) return d;
    return text;
}

}  // namespace

// Walks the tokens once: optional EXEC, the name, then arguments parted by commas. For "EXEC
// dbo.ap_X :A, @B=5" the name is ap_X, the first argument has paramName A and the second has
// targetName B with the literal 5.
std::optional<CallText> parseCall(const QString& sql) {
    const QList<Token> t = tokenize(sql);
    int i = nextCode(t, 0);
    if (i >= t.size() || t[i].kind != Token::Word) return std::nullopt;
    CallText call;
    if (isWord(sql, t, i, "EXEC") || isWord(sql, t, i, "EXECUTE")) {
        call.exec = true;
        i = nextCode(t, i + 1);
    } else if (sqlKeywords().contains(t[i].text(sql).toString().toUpper())) {
        return std::nullopt;
    }
    // With EXEC the text is certainly meant as a call, so an error is thrown with the reason. In
    // the bare form the same mismatch just means an ordinary statement, and the caller gets
    // nothing back.
    auto fail = [&](const QString& why) -> std::optional<CallText> {
        if (call.exec) throw DbError(QStringLiteral("Prosedür çağrısı hatalı: %1 (%2)").arg(why, sql.trimmed()));
        return std::nullopt;
    };
    // name, possibly owner-qualified
    if (i >= t.size() || (t[i].kind != Token::Word && t[i].kind != Token::QuotedName))
        return fail(QStringLiteral("prosedür adı yok"));
    auto nameOf = [&](const Token& k) {
        QString n = k.text(sql).toString();
        if (k.kind == Token::QuotedName) n = n.mid(1, n.size() - 2);
        return n;
    };
    call.name = nameOf(t[i]);
    int j = nextCode(t, i + 1);
    while (isPunct(sql, t, j, '.')) {
        const int k = nextCode(t, j + 1);
        if (k >= t.size() || (t[k].kind != Token::Word && t[k].kind != Token::QuotedName))
            return fail(QStringLiteral("prosedür adı eksik"));
        call.name = nameOf(t[k]);  // keep the last part: dbo.ap_X -> ap_X
        j = nextCode(t, k + 1);
    }
    i = j;
    // arguments
    bool expectArg = true;
    // Tells "EXEC p", which is valid without arguments, from "EXEC p :A,", which ends on a comma.
    // In both expectArg is still true after the loop.
    bool first = true;
    while (i < t.size()) {
        // One ';' may close the call, but no code may follow it. The break leads to the
        // trailing-comma check below, so "EXEC p :A,;" is still refused.
        if (isPunct(sql, t, i, ';')) {
            i = nextCode(t, i + 1);
            if (i < t.size()) return fail(QStringLiteral("birden çok komut"));
            break;
        }
        if (!expectArg) {
            if (!isPunct(sql, t, i, ',')) return fail(QStringLiteral("virgül bekleniyor"));
            expectArg = true;
            i = nextCode(t, i + 1);
            continue;
        }
        CallArg arg;
        // An '@' token can only be the target of a named argument, so '=' must follow. After it, i
        // stands on the value, which is read the same way as a positional one.
        if (t[i].kind == Token::Param && sql[t[i].start] == QLatin1Char('@')) {
            const int eqi = nextCode(t, i + 1);
            if (!isPunct(sql, t, eqi, '=')) return fail(QStringLiteral("'=' bekleniyor"));
            arg.targetName = t[i].text(sql).mid(1).toString();
            i = nextCode(t, eqi + 1);
        }
        if (i >= t.size()) return fail(QStringLiteral("değer bekleniyor"));
        const Token& v = t[i];
        if (v.kind == Token::Param && sql[v.start] == QLatin1Char(':')) {
            arg.paramName = v.text(sql).mid(1).toString();
        } else if (v.kind == Token::String || v.kind == Token::Number) {
            arg.literal = literalValue(sql, v);
        } else if (isWord(sql, t, i, "NULL")) {
            // An invalid QVariant stands for NULL. An empty paramName is what marks the argument
            // as a literal, so a NULL is not confused with a missing parameter name.
            arg.literal = QVariant();
        } else if (v.kind == Token::Punct && sql[v.start] == QLatin1Char('-') && i + 1 < t.size() &&
                   t[i + 1].kind == Token::Number) {
            // The tokenizer keeps the sign apart, so -5 arrives as '-' and 5 and is joined here.
            // The number must follow the '-' directly. The integer or double type is kept.
            ++i;
            const QVariant n = literalValue(sql, t[i]);
            arg.literal = n.typeId() == QMetaType::LongLong ? QVariant(-n.toLongLong()) : QVariant(-n.toDouble());
        } else {
            return fail(QStringLiteral("beklenmeyen '%1'").arg(v.text(sql).toString()));
        }
        i = nextCode(t, i + 1);
        // OUT or OUTPUT after a value is accepted but not recorded; CallArg has no field for the
        // direction.
        if (isWord(sql, t, i, "OUT") || isWord(sql, t, i, "OUTPUT")) i = nextCode(t, i + 1);
        call.args.append(arg);
        expectArg = false;
        first = false;
    }
    if (expectArg && !first) return fail(QStringLiteral("son virgülden sonra değer yok"));
    return call;
}

namespace {

// The header "-- name(@A text, OUT @B int)" possibly over several comment lines.
void parseHeader(const QString& text, ProcedureSource& src, int& bodyStart, const QString& origin) {
    QString header;
    int pos = 0;
    bool open = false, closed = false;
    while (pos < text.size() && !closed) {
        int eol = text.indexOf(QLatin1Char('\n'), pos);
        if (eol < 0) eol = text.size();
        const QString line = text.mid(pos, eol - pos).trimmed();
        pos = eol + 1;
        // Blank lines are skipped only before the header has begun. Inside an unfinished header, a
        // blank line fails the next test and ends the search.
        if (line.isEmpty() && !open) continue;
        if (!line.startsWith(QLatin1String("--"))) break;
        const QString body = line.mid(2);
        // The first comment line with a '(' opens the header, so the comments above it must not
        // contain one. The procedure name has to be on that same line.
        if (!open && !body.contains(QLatin1Char('('))) continue;  // a plain comment before the header
        open = true;
        header += body + QLatin1Char(' ');
        // The first line with a ')' closes the header, and the body begins on the line after it.
        if (body.contains(QLatin1Char(')'))) closed = true;
    }
    if (!closed)
        throw DbError(QStringLiteral("Prosedür başlığı bulunamadı: %1").arg(origin));
    // When the header is the last line and has no newline, pos is one past the end of the text and
    // is clamped.
    bodyStart = qMin<int>(pos, text.size());
    const int lp = header.indexOf(QLatin1Char('('));
    const int rp = header.lastIndexOf(QLatin1Char(')'));
    src.name = header.left(lp).trimmed();
    if (src.name.isEmpty()) throw DbError(QStringLiteral("Prosedür adı yok: %1").arg(origin));
    const QString list = header.mid(lp + 1, rp - lp - 1).trimmed();
    if (list.isEmpty()) return;
    static const QSet<QString> types = {QStringLiteral("text"), QStringLiteral("int"), QStringLiteral("real"),
                                        QStringLiteral("bool"), QStringLiteral("date"), QStringLiteral("blob")};
    // From "@A text, OUT @B int" come the parts "@A text" and "OUT @B int". Each must come down to
    // two words, name and type, once the OUT and the default are removed.
    for (const QString& part : list.split(QLatin1Char(','))) {
        QStringList w = part.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ProcParam p;
        if (!w.isEmpty() && (w[0].compare(QLatin1String("OUT"), Qt::CaseInsensitive) == 0 ||
                             w[0].compare(QLatin1String("OUTPUT"), Qt::CaseInsensitive) == 0)) {
            p.out = true;
            w.removeFirst();
        }
        // The default is recognised only as separate words: "@B int = NULL" splits into four, and
        // the last two are then cut off so that the general check below applies to it as well.
        if (w.size() == 4 && w[2] == QLatin1String("=") && w[3].compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
            p.optional = true;
            w.resize(2);
        }
        if (w.size() != 2 || !w[0].startsWith(QLatin1Char('@')) || !types.contains(w[1].toLower()))
            throw DbError(QStringLiteral("%1: parametre tanımı hatalı: '%2'").arg(src.name, part.trimmed()));
        p.name = w[0].mid(1);
        p.key = p.name.toUpper();
        p.type = w[1].toLower();
        src.params.append(p);
    }
}

}  // namespace

// Reads the header first, then goes through the body's tokens once. stmtStart and marker describe
// the statement being collected; finish stores it and resets both. The statements keep their order
// in the source, which the temporary-table check relies on.
ProcedureSource parseProcedure(const QString& text, const QString& origin) {
    ProcedureSource src;
    int bodyStart = 0;
    parseHeader(text, src, bodyStart, origin.isEmpty() ? QStringLiteral("metin") : origin);
    const QString body = text.mid(bodyStart);
    // Lets lineOf count from the top of the source instead of the body. With two header lines and
    // a statement on the second line of the body, it gives 2 + 1 + 1 = 4.
    const int headerLines = text.left(bodyStart).count(QLatin1Char('\n'));
    const QList<Token> t = tokenize(body);

    // The comment must hold nothing but the marker, so ordinary text that mentions @ata or @sonuc
    // has no effect.
    static const QRegularExpression markerRe(QStringLiteral("^--\\s*@(ata|sonuc)\\s*$"),
                                             QRegularExpression::CaseInsensitiveOption);
    QSet<QString> tempTables;  // created by the body itself
    ProcStatement::Marker marker = ProcStatement::None;
    int stmtStart = -1;  // offset of the first code token of the current statement
    auto lineOf = [&](int off) { return headerLines + 1 + static_cast<int>(body.left(off).count(QLatin1Char('\n'))); };
    auto finish = [&](int end) {
        // Nothing has been collected, as after the last ';' or when a ';' stands alone, so no
        // empty statement is stored.
        if (stmtStart < 0) return;
        ProcStatement st;
        st.sql = body.mid(stmtStart, end - stmtStart).trimmed();
        st.marker = marker;
        st.line = lineOf(stmtStart);
        if (st.marker == ProcStatement::Sonuc) src.hasSonuc = true;
        const QList<Token> st_t = tokenize(st.sql);
        const QString created = tempTableCreated(st.sql, st_t);
        // Recorded before the write check and kept for the following statements, so a temporary
        // table must be created earlier in the body than the statements that fill it.
        if (!created.isEmpty()) tempTables.insert(created);
        if (!src.writes) {
            // A data-changing word makes the call take the write lock at once,
            // unless it only writes the procedure's own temporary tables: a
            // search must not queue behind (or block) other programs' writes.
            for (int j = 0; j < st_t.size() && !src.writes; ++j) {
                if (st_t[j].kind != Token::Word) continue;
                const QStringView w = st_t[j].text(st.sql);
                // The called procedure's body is not looked at here, so a nested call counts as
                // writing.
                if (eq(w, "EXEC") || eq(w, "EXECUTE")) {
                    src.writes = true;
                } else if (eq(w, "INSERT") || eq(w, "UPDATE") || eq(w, "DELETE") ||
                           (eq(w, "REPLACE") && !isPunct(st.sql, st_t, nextCode(st_t, j + 1), '('))) {
                    const QString target = writeTarget(st.sql, st_t, j);
                    if (!target.startsWith(QLatin1String("temp.")) && !tempTables.contains(target))
                        src.writes = true;
                }
            }
        }
        src.statements.append(st);
        stmtStart = -1;
        // A marker applies to one statement only and must be written again for the next.
        marker = ProcStatement::None;
    };
    for (int i = 0; i < t.size(); ++i) {
        const Token& k = t[i];
        if (k.kind == Token::Comment) {
            // A marker counts only between statements. Comments inside a statement are not
            // examined but stay in its SQL, because finish cuts the text by offsets. If several
            // markers precede a statement, the last one wins.
            if (stmtStart < 0) {
                const auto m = markerRe.match(k.text(body).toString().trimmed());
                if (m.hasMatch())
                    marker = m.captured(1).toLower() == QLatin1String("ata") ? ProcStatement::Ata : ProcStatement::Sonuc;
            }
            continue;
        }
        if (k.kind == Token::Space) continue;
        if (k.kind == Token::Punct && body[k.start] == QLatin1Char(';')) {
            // Ends the statement when only blanks or a comment follow on the line.
            bool lineEnd = true;
            // A ';' followed by more code on its line does not split: "a; b;" on one line is
            // stored as one statement. Blanks are passed over until one contains a newline, and
            // reaching the end of the text counts as line end too.
            for (int j = i + 1; j < t.size(); ++j) {
                if (t[j].kind == Token::Comment) break;
                if (t[j].kind == Token::Space) {
                    if (t[j].text(body).contains(QLatin1Char('\n'))) break;
                    continue;
                }
                lineEnd = false;
                break;
            }
            if (lineEnd) {
                // The end offset is that of the ';' itself, so the stored SQL does not include it.
                finish(k.start);
                continue;
            }
        }
        if (stmtStart < 0) stmtStart = k.start;
    }
    // Stores a last statement that has no closing ';' at a line end.
    finish(body.size());
    // Reached with a valid header when the body holds only blanks, comments or lone ';' lines.
    if (src.statements.isEmpty()) throw DbError(QStringLiteral("%1: prosedürde komut yok").arg(src.name));
    return src;
}

}  // namespace db::sqltext
