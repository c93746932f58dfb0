// Functions of the application database and the T-SQL helpers that the
// embedded engine's grammar accepts as ordinary function calls.
#include "core/db/DbError.h"
#include "core/db/Field.h"
#include "core/db/SqliteEngine.h"
#include "core/db/TurkishText.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTimeZone>

#include <cmath>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

namespace db {

namespace {

SqliteEngine* engineOf(sqlite3_context* ctx) { return static_cast<SqliteEngine*>(sqlite3_user_data(ctx)); }

QString textArg(sqlite3_value* v) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

void resultText(sqlite3_context* ctx, const QString& s) {
    const QByteArray u = s.toUtf8();
    sqlite3_result_text64(ctx, u.constData(), static_cast<sqlite3_uint64>(u.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void resultError(sqlite3_context* ctx, const QString& s) {
    const QByteArray u = s.toUtf8();
    sqlite3_result_error(ctx, u.constData(), static_cast<int>(u.size()));
}

// --- af_EngChange ----------------------------------------------------------

void afEngChange(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc < 1 || argc > 2) {
        sqlite3_result_error(ctx, "af_EngChange: 1 ya da 2 argüman alır", -1);
        return;
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const unsigned char* s = sqlite3_value_text(argv[0]);
    const int n = sqlite3_value_bytes(argv[0]);
    char* out = static_cast<char*>(sqlite3_malloc(n + 1));
    if (!out) return sqlite3_result_error_nomem(ctx);
    const int w = foldForSearch(s, n, out);
    sqlite3_result_text(ctx, out, w, sqlite3_free);
}

// --- af_KodSade --------------------------------------------------------------

// A product code as the code searches compare it: folded like af_EngChange,
// without the separators people type in manufacturer codes (blank, hyphen,
// dot, slash). The index TB_STOKKODARAMA holds codes in this form.
void afKodSade(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const unsigned char* s = sqlite3_value_text(argv[0]);
    const int n = sqlite3_value_bytes(argv[0]);
    char* out = static_cast<char*>(sqlite3_malloc(n + 1));
    if (!out) return sqlite3_result_error_nomem(ctx);
    const int w = foldForSearch(s, n, out);
    int k = 0;
    for (int i = 0; i < w; ++i)
        if (out[i] != ' ' && out[i] != '-' && out[i] != '.' && out[i] != '/') out[k++] = out[i];
    sqlite3_result_text(ctx, out, k, sqlite3_free);
}

// --- raise_error -------------------------------------------------------------

void raiseError(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const QString msg = argc > 0 && sqlite3_value_type(argv[0]) != SQLITE_NULL ? textArg(argv[0]) : QStringLiteral("Hata");
    engineOf(ctx)->raise(msg);
    resultError(ctx, msg);
}

// --- dates -------------------------------------------------------------------

// Dates are handled as naive local date-times (UTC arithmetic, no DST jumps).
QDateTime dateArg(sqlite3_value* v, bool* ok) {
    *ok = true;
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        *ok = false;
        return {};
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: {
        // A number is days since 1900-01-01, as the server reads it.
        const double d = sqlite3_value_double(v);
        const qint64 days = static_cast<qint64>(std::floor(d));
        const qint64 ms = static_cast<qint64>((d - static_cast<double>(days)) * 86400000.0 + 0.5);
        return QDateTime(QDate(1900, 1, 1).addDays(days), QTime(0, 0), Qt::UTC).addMSecs(ms);
    }
    default: {
        QDateTime d = toDateTime(textArg(v));
        if (!d.isValid()) {
            *ok = false;
            return {};
        }
        return QDateTime(d.date(), d.time(), Qt::UTC);
    }
    }
}

QString formatDate(const QDateTime& d) {
    return d.toString(d.time().msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz") : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

enum class Part { Year, Quarter, Month, DayOfYear, Day, Week, Weekday, Hour, Minute, Second, Millisecond, Bad };

Part partOf(const QString& raw) {
    const QString p = raw.trimmed().toLower();
    if (p == u"year" || p == u"yy" || p == u"yyyy") return Part::Year;
    if (p == u"quarter" || p == u"qq" || p == u"q") return Part::Quarter;
    if (p == u"month" || p == u"mm" || p == u"m") return Part::Month;
    if (p == u"dayofyear" || p == u"dy" || p == u"y") return Part::DayOfYear;
    if (p == u"day" || p == u"dd" || p == u"d") return Part::Day;
    if (p == u"week" || p == u"wk" || p == u"ww") return Part::Week;
    if (p == u"weekday" || p == u"dw" || p == u"w") return Part::Weekday;
    if (p == u"hour" || p == u"hh") return Part::Hour;
    if (p == u"minute" || p == u"mi" || p == u"n") return Part::Minute;
    if (p == u"second" || p == u"ss" || p == u"s") return Part::Second;
    if (p == u"millisecond" || p == u"ms") return Part::Millisecond;
    return Part::Bad;
}

void getDate(sqlite3_context* ctx, int, sqlite3_value**) {
    const QDateTime now = QDateTime::currentDateTime();
    resultText(ctx, now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

void dateAdd(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const Part part = partOf(textArg(argv[0]));
    if (part == Part::Bad) return resultError(ctx, QStringLiteral("DATEADD: geçersiz tarih bölümü '%1'").arg(textArg(argv[0])));
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    bool ok;
    const QDateTime d = dateArg(argv[2], &ok);
    if (!ok) return sqlite3_result_null(ctx);
    const qint64 n = static_cast<qint64>(sqlite3_value_double(argv[1]));
    QDateTime r;
    switch (part) {
    case Part::Year: r = d.addYears(static_cast<int>(n)); break;
    case Part::Quarter: r = d.addMonths(static_cast<int>(3 * n)); break;
    case Part::Month: r = d.addMonths(static_cast<int>(n)); break;
    case Part::DayOfYear:
    case Part::Day:
    case Part::Weekday: r = d.addDays(n); break;
    case Part::Week: r = d.addDays(7 * n); break;
    case Part::Hour: r = d.addSecs(3600 * n); break;
    case Part::Minute: r = d.addSecs(60 * n); break;
    case Part::Second: r = d.addSecs(n); break;
    case Part::Millisecond: r = d.addMSecs(n); break;
    case Part::Bad: break;
    }
    resultText(ctx, formatDate(r));
}

// Counts the part boundaries crossed from a to b, as the server does.
void dateDiff(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const Part part = partOf(textArg(argv[0]));
    if (part == Part::Bad) return resultError(ctx, QStringLiteral("DATEDIFF: geçersiz tarih bölümü '%1'").arg(textArg(argv[0])));
    bool ok1, ok2;
    const QDateTime a = dateArg(argv[1], &ok1);
    const QDateTime b = dateArg(argv[2], &ok2);
    if (!ok1 || !ok2) return sqlite3_result_null(ctx);
    const qint64 days = a.date().daysTo(b.date());
    qint64 r = 0;
    switch (part) {
    case Part::Year: r = b.date().year() - a.date().year(); break;
    case Part::Quarter:
        r = (b.date().year() * 4 + (b.date().month() - 1) / 3) - (a.date().year() * 4 + (a.date().month() - 1) / 3);
        break;
    case Part::Month: r = (b.date().year() * 12 + b.date().month()) - (a.date().year() * 12 + a.date().month()); break;
    case Part::DayOfYear:
    case Part::Day:
    case Part::Weekday: r = days; break;
    case Part::Week: {
        // Weeks start on Sunday.
        const qint64 sa = a.date().toJulianDay() - a.date().dayOfWeek() % 7;
        const qint64 sb = b.date().toJulianDay() - b.date().dayOfWeek() % 7;
        r = (sb - sa) / 7;
        break;
    }
    case Part::Hour: r = days * 24 + (b.time().hour() - a.time().hour()); break;
    case Part::Minute:
        r = (days * 24 + (b.time().hour() - a.time().hour())) * 60 + (b.time().minute() - a.time().minute());
        break;
    case Part::Second: r = a.secsTo(b); break;
    case Part::Millisecond: r = a.msecsTo(b); break;
    case Part::Bad: break;
    }
    sqlite3_result_int64(ctx, r);
}

void datePart(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const Part part = partOf(textArg(argv[0]));
    bool ok;
    const QDateTime d = dateArg(argv[1], &ok);
    if (!ok) return sqlite3_result_null(ctx);
    qint64 r = 0;
    switch (part) {
    case Part::Year: r = d.date().year(); break;
    case Part::Quarter: r = (d.date().month() - 1) / 3 + 1; break;
    case Part::Month: r = d.date().month(); break;
    case Part::DayOfYear: r = d.date().dayOfYear(); break;
    case Part::Day: r = d.date().day(); break;
    case Part::Week: r = d.date().weekNumber(); break;
    case Part::Weekday: r = d.date().dayOfWeek() % 7 + 1; break;  // Sunday = 1
    case Part::Hour: r = d.time().hour(); break;
    case Part::Minute: r = d.time().minute(); break;
    case Part::Second: r = d.time().second(); break;
    case Part::Millisecond: r = d.time().msec(); break;
    case Part::Bad: return resultError(ctx, QStringLiteral("DATEPART: geçersiz tarih bölümü '%1'").arg(textArg(argv[0])));
    }
    sqlite3_result_int64(ctx, r);
}

template <Part P>
void datePartOf(sqlite3_context* ctx, int, sqlite3_value** argv) {
    bool ok;
    const QDateTime d = dateArg(argv[0], &ok);
    if (!ok) return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, P == Part::Year ? d.date().year() : P == Part::Month ? d.date().month() : d.date().day());
}

// --- text --------------------------------------------------------------------

// A LIKE pattern (% _ [..]) as a regular expression, case-insensitive.
QRegularExpression likeToRegex(const QString& pattern) {
    QString re;
    QString p = pattern;
    const bool leading = p.startsWith(QLatin1Char('%'));
    if (leading) p.remove(0, 1);
    if (!leading) re += QLatin1Char('^');
    for (int i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == QLatin1Char('%'))
            re += QLatin1String(".*?");
        else if (c == QLatin1Char('_'))
            re += QLatin1Char('.');
        else if (c == QLatin1Char('[')) {
            const int e = p.indexOf(QLatin1Char(']'), i + 1);
            if (e < 0) {
                re += QLatin1String("\\[");
                continue;
            }
            QString set = p.mid(i + 1, e - i - 1);
            if (set.startsWith(QLatin1Char('^'))) set = QLatin1Char('^') + QRegularExpression::escape(set.mid(1));
            else set = QRegularExpression::escape(set);
            set.replace(QLatin1String("\\-"), QLatin1String("-"));
            re += QLatin1Char('[') + set + QLatin1Char(']');
            i = e;
        } else
            re += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(re, QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

void patIndex(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const QString pattern = textArg(argv[0]);
    thread_local QString lastPattern;
    thread_local QRegularExpression lastRe;
    if (pattern != lastPattern || !lastRe.isValid()) {
        lastPattern = pattern;
        lastRe = likeToRegex(pattern);
    }
    const auto m = lastRe.match(textArg(argv[1]));
    sqlite3_result_int(ctx, m.hasMatch() ? static_cast<int>(m.capturedStart()) + 1 : 0);
}

void charIndex(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const int start = argc > 2 ? qMax(1, sqlite3_value_int(argv[2])) : 1;
    const int at = textArg(argv[1]).indexOf(textArg(argv[0]), start - 1, Qt::CaseInsensitive);
    sqlite3_result_int(ctx, at + 1);
}

void len(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    QString s = textArg(argv[0]);
    int n = static_cast<int>(s.size());
    while (n > 0 && s[n - 1] == QLatin1Char(' ')) --n;  // trailing blanks do not count
    sqlite3_result_int(ctx, n);
}

void isNumeric(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const int t = sqlite3_value_type(argv[0]);
    if (t == SQLITE_INTEGER || t == SQLITE_FLOAT) return sqlite3_result_int(ctx, 1);
    if (t == SQLITE_NULL) return sqlite3_result_int(ctx, 0);
    bool ok = false;
    textArg(argv[0]).trimmed().toDouble(&ok);
    sqlite3_result_int(ctx, ok ? 1 : 0);
}

void replicate(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const int n = sqlite3_value_int(argv[1]);
    if (n < 0) return sqlite3_result_null(ctx);
    resultText(ctx, textArg(argv[0]).repeated(qMin(n, 8000)));
}

void space(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const int n = sqlite3_value_int(argv[0]);
    if (n < 0) return sqlite3_result_null(ctx);
    resultText(ctx, QString(qMin(n, 8000), QLatin1Char(' ')));
}

void dbName(sqlite3_context* ctx, int, sqlite3_value**) {
    const ConnectionInfo& i = engineOf(ctx)->info();
    resultText(ctx, i.catalog.isEmpty() ? QFileInfo(i.file).fileName() : i.catalog);
}

// The program name the connection was opened with, as SQL Server's APP_NAME():
// procedures take the login code of the caller from it (text before ".t").
void appName(sqlite3_context* ctx, int, sqlite3_value**) { resultText(ctx, engineOf(ctx)->info().applicationName); }

// --- application functions -------------------------------------------------

// Debit movements of a customer that are not yet overdue by more than the
// allowed days, within the look-back window of limit days.
const char* const kVadesiGecmemisBorc =
    "SELECT COALESCE(SUM(BORC),0) FROM TBLCAHAR WHERE CARI_KOD = ?1 AND BORC > 0 "
    "AND date(VADE_TARIHI) >= date('now','localtime',?2) AND date(TARIH) >= date('now','localtime',?3)";

// af_YaslandirmaToplami(cari_kod, bakiye, vade_gun, limit_gun): the overdue
// part of a debit balance. Payments close the oldest debts first, so the
// balance is made of the newest debits; what the not-yet-overdue debits do
// not cover is overdue.
void afYaslandirmaToplami(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const double bakiye = sqlite3_value_double(argv[1]);
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || bakiye <= 0) return sqlite3_result_double(ctx, 0.0);
    const int vade = qMax(0, sqlite3_value_int(argv[2]));
    const int limit = sqlite3_value_type(argv[3]) == SQLITE_NULL ? 36500 : qMax(0, sqlite3_value_int(argv[3]));
    SqliteEngine* e = engineOf(ctx);
    sqlite3_stmt* s = e->functionStatement(kVadesiGecmemisBorc);
    if (!s) return resultError(ctx, QStringLiteral("af_YaslandirmaToplami: %1").arg(QString::fromUtf8(sqlite3_errmsg(e->handle()))));
    sqlite3_bind_value(s, 1, argv[0]);
    const QByteArray v = QByteArray("-") + QByteArray::number(vade) + " days";
    const QByteArray l = QByteArray("-") + QByteArray::number(limit) + " days";
    sqlite3_bind_text(s, 2, v.constData(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 3, l.constData(), static_cast<int>(l.size()), SQLITE_TRANSIENT);
    double gelmemis = 0;
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) gelmemis = sqlite3_column_double(s, 0);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc != SQLITE_ROW) return resultError(ctx, QStringLiteral("af_YaslandirmaToplami: %1").arg(QString::fromUtf8(sqlite3_errmsg(e->handle()))));
    sqlite3_result_double(ctx, qBound(0.0, bakiye - gelmemis, bakiye));
}

// Electronic documents of an invoice.
const char* const kEBelgeSayisi = "SELECT COUNT(*) FROM TB_EBELGE WHERE BELGE_NO = ?1 AND (?2 IS NULL OR CARI_KOD = ?2)";

// af_EBelge(fatirs_no, cari_kod): > 0 when the invoice has an electronic document.
void afEBelge(sqlite3_context* ctx, int, sqlite3_value** argv) {
    SqliteEngine* e = engineOf(ctx);
    sqlite3_stmt* s = e->functionStatement(kEBelgeSayisi);
    if (!s) return resultError(ctx, QStringLiteral("af_EBelge: %1").arg(QString::fromUtf8(sqlite3_errmsg(e->handle()))));
    sqlite3_bind_value(s, 1, argv[0]);
    sqlite3_bind_value(s, 2, argv[1]);
    const int rc = sqlite3_step(s);
    const qint64 n = rc == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc != SQLITE_ROW) return resultError(ctx, QStringLiteral("af_EBelge: %1").arg(QString::fromUtf8(sqlite3_errmsg(e->handle()))));
    sqlite3_result_int64(ctx, n);
}

// af_BaglantiCanli(host, pid): 0 when the process of a listed connection ran
// on this host and has ended; connections of other hosts count as alive.
void afBaglantiCanli(sqlite3_context* ctx, int, sqlite3_value** argv) {
    static const QString self = QSysInfo::machineHostName();
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL || textArg(argv[0]) != self) return sqlite3_result_int(ctx, 1);
#ifndef Q_OS_WIN
    const pid_t pid = static_cast<pid_t>(sqlite3_value_int64(argv[1]));
    const bool alive = pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
    sqlite3_result_int(ctx, alive ? 1 : 0);
#else
    // A process that exists but is not ours to open (access denied) runs still.
    const DWORD pid = static_cast<DWORD>(sqlite3_value_int64(argv[1]));
    HANDLE h = pid > 0 ? OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid) : nullptr;
    bool alive = h ? WaitForSingleObject(h, 0) == WAIT_TIMEOUT : GetLastError() == ERROR_ACCESS_DENIED;
    if (h) CloseHandle(h);
    sqlite3_result_int(ctx, alive ? 1 : 0);
#endif
}

}  // namespace

void registerSqliteFunctions(sqlite3* db, SqliteEngine* engine) {
    struct Def {
        const char* name;
        int args;
        bool deterministic;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
    };
    static const Def defs[] = {
        {"af_EngChange", -1, true, afEngChange},
        {"af_KodSade", 1, true, afKodSade},
        {"raise_error", 1, false, raiseError},
        {"GETDATE", 0, false, getDate},
        {"DATEADD", 3, true, dateAdd},
        {"DATEDIFF", 3, true, dateDiff},
        {"DATEPART", 2, true, datePart},
        {"YEAR", 1, true, datePartOf<Part::Year>},
        {"MONTH", 1, true, datePartOf<Part::Month>},
        {"DAY", 1, true, datePartOf<Part::Day>},
        {"PATINDEX", 2, true, patIndex},
        {"CHARINDEX", 2, true, charIndex},
        {"CHARINDEX", 3, true, charIndex},
        {"LEN", 1, true, len},
        {"ISNUMERIC", 1, true, isNumeric},
        {"REPLICATE", 2, true, replicate},
        {"SPACE", 1, true, space},
        {"DB_NAME", 0, true, dbName},
        {"DB_NAME", 1, true, dbName},
        {"APP_NAME", 0, true, appName},
        {"af_YaslandirmaToplami", 4, false, afYaslandirmaToplami},
        {"af_EBelge", 2, false, afEBelge},
        {"af_BaglantiCanli", 2, false, afBaglantiCanli},
    };
    for (const Def& d : defs) {
        const int flags = SQLITE_UTF8 | (d.deterministic ? SQLITE_DETERMINISTIC : 0);
        sqlite3_create_function_v2(db, d.name, d.args, flags, engine, d.fn, nullptr, nullptr, nullptr);
    }
}

}  // namespace db
