// "sorgu": runs one statement or procedure call through the program's own
// engine on an installation's database and prints the rows as tab-separated
// text with a header line.
#include "core/config/Kurulum.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "tools/siparis-kurulum/Commands.h"

#include <QFileInfo>
#include <algorithm>

namespace kurulum {

namespace {

const char* kSorguUsage =
    "usage: siparis-kurulum sorgu (--klasor DIR | --veritabani FILE) \"<statement>\" [--param NAME=VALUE ...]\n";

// One cell on one line: tabs and line breaks are written as \t, \n, \r.
QString cell(const db::Field& f) {
    // The backslash has to be doubled first, or the backslashes put in by the later steps would be
    // doubled too. In this order a real tab prints as \t and a typed backslash followed by t
    // prints as \\t, so a reader can tell them apart.
    QString s = f.asString();
    s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    s.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    s.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return s;
}

// The database file of an installation folder (Kurulum.ini [Veritabani]).
QString databaseOf(const QString& folder, QString& why) {
    // An empty result means failure, and why then holds the reason for the caller to print.
    try {
        const Kurulum k = Kurulum::oku(folder);
        // Other engines are refused because sorgu opens its connection from a file name alone,
        // without host or user.
        if (!k.sqliteMi()) {
            why = QStringLiteral("kurulumun veritabanı motoru '%1'; sorgu yalnızca sqlite ile çalışır").arg(k.motor);
            return {};
        }
        const auto file = k.veritabaniDosyasi();
        if (!file || file->isEmpty()) {
            why = QStringLiteral("kurulumun veritabanı adı çözülemedi: %1").arg(folder);
            return {};
        }
        return *file;
    } catch (const KurulumHatasi& e) {
        why = e.message();
        return {};
    }
}

// Numbers typed on the command line are bound as numbers, as the server
// would convert them; texts such as "00123" stay texts.
QVariant typed(const QString& v) {
    // A whole number counts only if it prints back exactly as typed: 42 is bound as a number,
    // while 00123 would print as 123 and +5 as 5, so both stay text. A number too large for 64
    // bits fails the conversion and, having no point, stays text as well.
    bool ok = false;
    const qlonglong i = v.toLongLong(&ok);
    if (ok && QString::number(i) == v) return i;
    // The point is required inside the text, so 1.5 becomes a number but 1e5, .5 and 5. stay text.
    // Zeros are not protected here as they are for whole numbers: 1.50 is bound as 1.5.
    const double d = v.toDouble(&ok);
    if (ok && v.contains(QLatin1Char('.')) && !v.startsWith(QLatin1Char('.')) && !v.endsWith(QLatin1Char('.'))) return d;
    return v;
}

}  // namespace

// Answers 2 for a faulty command line, 1 when the installation or the database reports an error,
// and 0 on success.
int sorgu(const QStringList& args, QTextStream& out, QTextStream& err) {
    QString folder, file, statement;
    QList<QPair<QString, QString>> params;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Takes the next argument and moves the shared loop index past it. It accepts whatever
        // follows, even text that begins with two dashes.
        auto value = [&](QString& target) {
            if (i + 1 >= args.size()) return false;
            target = args[++i];
            return true;
        };
        if (a == QLatin1String("--klasor")) {
            // The comma operator writes the message first and then makes 2 the return value; the
            // other argument errors use the same form.
            if (!value(folder)) return err << "siparis-kurulum sorgu: --klasor needs a folder\n" << kSorguUsage, 2;
        } else if (a == QLatin1String("--veritabani")) {
            if (!value(file)) return err << "siparis-kurulum sorgu: --veritabani needs a file\n" << kSorguUsage, 2;
        } else if (a == QLatin1String("--param")) {
            QString p;
            // The name may not be empty but the value may: AD= binds an empty text, and AD=a=b
            // binds a=b, since the split is at the first equals sign.
            if (!value(p) || !p.contains(QLatin1Char('=')) || p.startsWith(QLatin1Char('=')))
                return err << "siparis-kurulum sorgu: --param needs NAME=VALUE\n" << kSorguUsage, 2;
            const int eq = static_cast<int>(p.indexOf(QLatin1Char('=')));
            params.append({p.left(eq), p.mid(eq + 1)});
        } else if (a.startsWith(QLatin1String("--"))) {
            // This also catches a statement that opens with an SQL comment of two dashes; such a
            // statement has to begin with something else.
            return err << "siparis-kurulum sorgu: unknown option " << a << "\n" << kSorguUsage, 2;
        } else if (statement.isEmpty()) {
            statement = a;
        } else {
            return err << "siparis-kurulum sorgu: give the statement as one argument (in quotes)\n" << kSorguUsage, 2;
        }
    }
    if (statement.trimmed().isEmpty()) return err << "siparis-kurulum sorgu: no statement\n" << kSorguUsage, 2;
    // --veritabani wins when both are given; the folder is then not read at all.
    if (file.isEmpty()) {
        if (folder.isEmpty()) return err << "siparis-kurulum sorgu: --klasor or --veritabani is required\n" << kSorguUsage, 2;
        QString why;
        file = databaseOf(folder, why);
        if (file.isEmpty()) return err << "siparis-kurulum sorgu: " << why << "\n", 1;
    }

    try {
        db::Connection c(QStringLiteral("dbSirket"));
        db::ConnectionInfo info;
        info.file = file;
        info.catalog = QFileInfo(file).fileName();
        info.applicationName = QStringLiteral("siparis-kurulum");
        info.commandTimeout = 0;
        c.open(info);
        db::Query q(c, statement);
        for (const auto& [name, v] : params) q.setParam(name, typed(v));
        q.execute();
        // A result with columns prints its header even when it has no rows; a statement without
        // columns prints the affected count instead.
        if (q.fieldCount() > 0) {
            out << q.fieldNames().join(QLatin1Char('\t')) << "\n";
            const QStringList names = q.fieldNames();
            for (q.first(); !q.eof(); q.next()) {
                QStringList line;
                line.reserve(names.size());
                // The raw value is wrapped in a Field so that cell can turn it into text and
                // escape it, as it does for the output values below.
                for (int col = 0; col < names.size(); ++col)
                    line << cell(db::Field(names[col], q.dataSet().value(q.recNo(), col)));
                out << line.join(QLatin1Char('\t')) << "\n";
            }
        } else {
            out << q.rowsAffected() << " satır etkilendi\n";
        }
        if (!q.outputs().isEmpty()) {
            // Sorted by name so that the lines come in a steady order. They follow the rows, each
            // as @NAME, a tab and the value.
            QStringList keys = q.outputs().keys();
            std::sort(keys.begin(), keys.end());
            for (const QString& k : keys) out << "@" << k << "\t" << cell(db::Field(k, q.outputs().value(k))) << "\n";
        }
        return 0;
    } catch (const db::DbError& e) {
        // Rows written before the error stay in the output, so a caller has to look at the exit
        // code and not just at the text.
        err << "siparis-kurulum sorgu: " << e.message() << "\n";
        return 1;
    }
}

}  // namespace kurulum
