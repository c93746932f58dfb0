/*
 * Produces the SQL fragments that differ between SQLite and SQL Server, and picks the dialect by
 * engine name. The methods only assemble text: expressions go in as given, without quoting or
 * escaping.
 */
#include "core/db/Dialect.h"

namespace db {

QString SqliteDialect::isNull(const QString& expr, const QString& fallback) const {
    // The two-argument arg() fills both places in one pass, so a "%2" inside expr is left alone.
    return QStringLiteral("IFNULL(%1,%2)").arg(expr, fallback);
}

QString SqliteDialect::concat(const QStringList& parts) const { return parts.join(QStringLiteral(" || ")); }

QString SqliteDialect::limit(int n) const { return QStringLiteral(" LIMIT %1").arg(n); }

// tb_baglanti is the embedded engine's list of open connections (each
// Connection registers itself); af_BaglantiCanli drops rows of processes
// that ended without closing. Every row belongs to this database file.
QString SqliteDialect::onlineCustomerCodes() const {
    return QStringLiteral(
        "SELECT SUBSTRING(program_name,0,PATINDEX ('%.t%',program_name)) FROM tb_baglanti "
        "WHERE af_BaglantiCanli(host_name,host_process_id)=1 AND program_name<>'' "
        "AND program_name LIKE '%.t%'");
}

QString SqlServerDialect::isNull(const QString& expr, const QString& fallback) const {
    return QStringLiteral("ISNULL(%1,%2)").arg(expr, fallback);
}

// In T-SQL "+" adds when the operands are numbers, so numeric parts must be converted to text by
// the caller.
QString SqlServerDialect::concat(const QStringList& parts) const { return parts.join(QStringLiteral(" + ")); }

QString SqlServerDialect::top(int n) const { return QStringLiteral("TOP %1 ").arg(n); }

QString SqlServerDialect::onlineCustomerCodes() const {
    // Starting at 0 makes SUBSTRING return one character less than the length: for "C12.t1"
    // PATINDEX gives 4 and the result is "C12".
    return QStringLiteral(
        "SELECT SUBSTRING(program_name,0,PATINDEX ('%.t%',program_name)) "
        "FROM master.sys.dm_exec_connections INNER JOIN master.sys.sysprocesses on (spid = session_id) "
        "WHERE DB_NAME(dbid)=:DBFILTER AND dbid>0 AND program_name<>'' AND program_name LIKE '%.t%'");
}

std::unique_ptr<Dialect> makeDialect(const QString& engine) {
    if (engine.compare(QLatin1String("mssql"), Qt::CaseInsensitive) == 0) return std::make_unique<SqlServerDialect>();
    // Unlike makeEngine(), an unknown name does not raise here; the error comes when the
    // connection is opened.
    return std::make_unique<SqliteDialect>();
}

}  // namespace db
