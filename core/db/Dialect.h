#pragma once
#include <QString>
#include <QStringList>
#include <memory>

namespace db {

// The few pieces of statement text that differ between SQL Server and the
// embedded engine. Statements are written once with these pieces; the SQL
// Server dialect yields the server's own T-SQL text.
class Dialect {
public:
    virtual ~Dialect() = default;
    virtual QString name() const = 0;  // "sqlite" or "mssql"

    // ISNULL(expr, fallback) / IFNULL(expr, fallback)
    virtual QString isNull(const QString& expr, const QString& fallback) const = 0;
    // " WITH(NOLOCK)" after a table name, or nothing.
    virtual QString noLock() const = 0;
    // Table reference with the read hint: "TBLSTHAR WITH(NOLOCK)" / "TBLSTHAR".
    QString tableNoLock(const QString& table) const { return table + noLock(); }
    // After a table name in a write transaction's check: the rows read stay
    // locked until the commit, so a second writer waits for the first's
    // decision (" WITH (UPDLOCK, HOLDLOCK)"; nothing on the embedded engine,
    // whose write transaction holds the whole file).
    virtual QString updateLock() const = 0;
    // A scalar function of the application database: "dbo.af_X" / "af_X".
    virtual QString function(const QString& name) const = 0;
    // A table/column qualified by the owner: "dbo.TBLFATUIRS" / "TBLFATUIRS".
    virtual QString owner(const QString& object) const = 0;
    // Text concatenation: "a + b" / "a || b".
    virtual QString concat(const QStringList& parts) const = 0;
    // Row limit: "SELECT " + top(n) + "..." + limit(n).
    virtual QString top(int n) const = 0;    // "TOP n " / ""
    virtual QString limit(int n) const = 0;  // "" / " LIMIT n"
    // Current date-time and today's midnight.
    virtual QString now() const { return QStringLiteral("GETDATE()"); }
    virtual QString today() const { return QStringLiteral("DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE()))"); }
    // Subquery yielding the customer codes (program name before ".t") of the
    // current connections to the application database; it takes the
    // parameter :DBFILTER (the database name) where the server needs it.
    virtual QString onlineCustomerCodes() const = 0;
};

class SqliteDialect final : public Dialect {
public:
    QString name() const override { return QStringLiteral("sqlite"); }
    QString isNull(const QString& expr, const QString& fallback) const override;
    QString noLock() const override { return {}; }
    QString updateLock() const override { return {}; }
    QString function(const QString& name) const override { return name; }
    QString owner(const QString& object) const override { return object; }
    QString concat(const QStringList& parts) const override;
    QString top(int) const override { return {}; }
    QString limit(int n) const override;
    QString onlineCustomerCodes() const override;
};

class SqlServerDialect final : public Dialect {
public:
    QString name() const override { return QStringLiteral("mssql"); }
    QString isNull(const QString& expr, const QString& fallback) const override;
    QString noLock() const override { return QStringLiteral(" WITH(NOLOCK)"); }
    QString updateLock() const override { return QStringLiteral(" WITH (UPDLOCK, HOLDLOCK)"); }
    QString function(const QString& name) const override { return QStringLiteral("dbo.") + name; }
    QString owner(const QString& object) const override { return QStringLiteral("dbo.") + object; }
    QString concat(const QStringList& parts) const override;
    QString top(int n) const override;
    QString limit(int) const override { return {}; }
    QString onlineCustomerCodes() const override;
};

std::unique_ptr<Dialect> makeDialect(const QString& engine);

}  // namespace db
