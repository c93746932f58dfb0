// The statement rewriter (T-SQL forms for the embedded engine), the tokenizer
// and the call parser, on statement text from outside. The tokens cover the
// text exactly.
#include "FuzzOrtak.h"
#include "core/db/DbError.h"
#include "core/db/SqlText.h"

using namespace db::sqltext;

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
    tsqlToSqlite(sql);
    try {
        parseCall(sql);
    } catch (const db::DbError&) {
    }
    return 0;
}
