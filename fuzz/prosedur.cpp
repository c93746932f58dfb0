// The procedure source parser (header comment, parameters, statements and
// their markers) on any text: a procedure, or its DbError with the reason.
#include "FuzzOrtak.h"
#include "core/db/DbError.h"
#include "core/db/SqlText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString metin = QString::fromUtf8(girdi(data, size));
    try {
        const db::sqltext::ProcedureSource p = db::sqltext::parseProcedure(metin, QStringLiteral("fuzz.sql"));
        for (const auto& s : p.statements) {
            OZELLIK(s.line >= 0);
            db::sqltext::tsqlToSqlite(s.sql);
        }
    } catch (const db::DbError&) {
    }
    return 0;
}
