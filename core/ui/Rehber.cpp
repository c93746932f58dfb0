/*
 * Keeps the one installed opener of the lookup dialog and checks the SQL restriction lines that go
 * with it. rehberAciciKur must run before RehberAc, which forwards its arguments untouched to that
 * opener. The checks stand apart from that path: kisitSatiri runs kisitHatasi over a line and
 * wraps its condition in parentheses, while kisitEsittir builds a line beginning with "and" that
 * can be given to kisitSatiri.
 */
#include "core/ui/Rehber.h"

#include <QRegularExpression>
#include <QSet>

namespace ui {

namespace {
// A local static is built on first call, so an opener can be installed whatever order the
// program's global objects start in.
RehberAcici& acici() {
    static RehberAcici a;
    return a;
}

bool adKarakteri(QChar c) { return c.isLetterOrNumber() || c == u'_'; }
}  // namespace

void rehberAciciKur(RehberAcici opener) { acici() = std::move(opener); }
bool rehberAciciVar() { return bool(acici()); }

QString RehberAc(TRehberListType type, bool bZorunlu, const QStringList* sListKisit) {
    if (!acici()) throw std::logic_error("the lookup dialog is not installed");
    return acici()(type, bZorunlu, sListKisit);
}

QString kisitHatasi(const QString& line) {
    static const QSet<QString> yasak = {
        "UNION", "INTERSECT", "EXCEPT", "INSERT", "UPDATE", "DELETE", "DROP", "ALTER", "CREATE",
        "EXEC", "EXECUTE", "ATTACH", "DETACH", "PRAGMA", "INTO", "GRANT", "REVOKE", "TRUNCATE",
        "MERGE", "ORDER", "GROUP", "HAVING", "LIMIT", "OFFSET", "WAITFOR", "SHUTDOWN", "DECLARE",
        "SET", "VACUUM", "REINDEX", "BEGIN", "COMMIT", "ROLLBACK", "SAVEPOINT", "RELEASE",
        "OPENROWSET", "OPENQUERY", "OPENDATASOURCE", "BACKUP", "RESTORE", "KILL", "USE", "GO",
        "LOAD_EXTENSION", "READFILE", "WRITEFILE", "EDIT", "FTS3_TOKENIZER"};
    const QString s = line;
    int depth = 0;
    bool first = true;
    for (int i = 0; i < s.size();) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u'\'') {
            int j = i + 1;
            for (;;) {
                if (j >= s.size()) return QStringLiteral("kapanmamış tırnak");
                if (s.at(j) == u'\'') {
                    // A doubled quote is text, not the end: in 'it''s' the scan steps over the
                    // middle pair and stops at the last quote.
                    if (j + 1 < s.size() && s.at(j + 1) == u'\'') {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            if (first) return QStringLiteral("satır \"and\" ile başlamalı");
            i = j + 1;
            continue;
        }
        if (c == u'[' || c == u'"') {
            const QChar close = c == u'[' ? u']' : u'"';
            // Nothing inside a quoted name is compared with the keyword list, so a column called
            // Order passes as [Order] but not bare.
            const int j = s.indexOf(close, i + 1);
            if (j < 0) return QStringLiteral("kapanmamış ad");
            if (first) return QStringLiteral("satır \"and\" ile başlamalı");
            i = j + 1;
            continue;
        }
        if (adKarakteri(c)) {
            int j = i;
            while (j < s.size() && adKarakteri(s.at(j))) ++j;
            // QString::toUpper ignores the system locale, so "limit" becomes LIMIT under Turkish
            // settings too and still meets the list.
            const QString word = s.mid(i, j - i).toUpper();
            if (first) {
                if (word != QLatin1String("AND")) return QStringLiteral("satır \"and\" ile başlamalı");
                first = false;
            } else if (yasak.contains(word) || word.startsWith(QLatin1String("XP_")) ||
                       word.startsWith(QLatin1String("SP_"))) {
                return QStringLiteral("izin verilmeyen sözcük: ") + s.mid(i, j - i);
            } else if (depth == 0 && (word == QLatin1String("SELECT") || word == QLatin1String("FROM") ||
                                      word == QLatin1String("WHERE"))) {
                return QStringLiteral("alt sorgu parantez içinde olmalı");
            }
            i = j;
            continue;
        }
        if (first) return QStringLiteral("satır \"and\" ile başlamalı");
        if (c == u'-' && i + 1 < s.size() && s.at(i + 1) == u'-') return QStringLiteral("açıklama işareti");
        if (c == u'/' && i + 1 < s.size() && s.at(i + 1) == u'*') return QStringLiteral("açıklama işareti");
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            // Checked at each step, not just at the end: "and a) or (b" has equal counts, yet its
            // ")" would close the parenthesis that kisitSatiri puts around the condition.
            if (--depth < 0) return QStringLiteral("parantezler dengesiz");
        } else if (!QStringLiteral("=<>!+-*/%,.|").contains(c)) {
            return QStringLiteral("izin verilmeyen karakter: ") + c;
        }
        ++i;
    }
    // Reached with `first` still set when the line is empty or only spaces.
    if (first) return QStringLiteral("satır \"and\" ile başlamalı");
    if (depth != 0) return QStringLiteral("parantezler dengesiz");
    return {};
}

QString kisitSatiri(const QString& line) {
    const QString why = kisitHatasi(line);
    if (!why.isEmpty())
        throw RehberKisitHatasi(QStringLiteral("Rehber kısıtı geçersiz (%1): %2").arg(why, line.trimmed()));
    const QString t = line.trimmed();
    // The check above has made "and" the first word, so cutting three characters removes exactly
    // that: "and a=1 or b=2" becomes " and (a=1 or b=2)".
    const QString condition = t.mid(3).trimmed();  // after "and"
    if (condition.isEmpty())
        throw RehberKisitHatasi(QStringLiteral("Rehber kısıtı geçersiz (koşul yok): %1").arg(t));
    return QStringLiteral(" and (") + condition + u')';
}

QString sqlMetni(const QString& value) {
    QString v = value;
    v.replace(u'\'', QStringLiteral("''"));
    return u'\'' + v + u'\'';
}

QString kisitEsittir(const QString& column, const QString& value) {
    // One qualifier is allowed: "Ad" and "s.Ad" match, "a.b.c" and "[Ad]" do not.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    if (!plain.match(column).hasMatch())
        throw RehberKisitHatasi(QStringLiteral("Rehber kısıtı geçersiz (sütun adı): %1").arg(column));
    return QStringLiteral("and ") + column + QStringLiteral(" = ") + sqlMetni(value);
}

}  // namespace ui
