// The statement rewriter (T-SQL forms for the embedded engine), the tokenizer
// and the call parser, on statement text from outside. The tokens cover the
// text exactly, and a rewritten statement keeps every string literal of the
// original, each as its own literal, in order (it may add the quoted date
// part names of DATEADD and its kind).
#include "FuzzOrtak.h"
#include "core/db/DbError.h"
#include "core/db/SqlText.h"

using namespace db::sqltext;

namespace {

// A text that ends inside a literal is no statement (the engine refuses it
// whatever the rewriter did to it).
bool acikLiteralleBiter(const QString& s, const QList<Token>& t) {
    if (t.isEmpty() || t.last().kind != Token::String) return false;
    const QStringView l = t.last().text(s);
    return l.size() < 2 || l.count(QLatin1Char('\'')) % 2 != 0;
}

QStringList literaller(const QString& s) {
    QStringList out;
    for (const Token& t : tokenize(s))
        if (t.kind == Token::String) out << t.text(s).toString();
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString sql = QString::fromUtf8(girdi(data, size));
    const QList<Token> t = tokenize(sql);
    int konum = 0;
    for (const Token& k : t) {
        OZELLIK(k.start == konum && k.length > 0);
        konum += k.length;
    }
    OZELLIK(konum == sql.size());
    parameterNames(sql);
    const QString yeni = tsqlToSqlite(sql);
    if (acikLiteralleBiter(sql, t)) return 0;
    const QStringList once = literaller(sql);
    const QStringList sonra = literaller(yeni);
    qsizetype j = 0;
    for (const QString& l : once) {
        while (j < sonra.size() && sonra[j] != l) ++j;
        OZELLIK(j < sonra.size());  // a literal lost, changed or joined to its neighbour
        ++j;
    }
    try {
        parseCall(sql);
    } catch (const db::DbError&) {
    }
    return 0;
}
