// "demo-stok-gelsin": the goods a demo customer waits for arrive. Every
// watched product that is not in stock in the first warehouse gets the
// watched quantity (and its minimum stock) booked in as today's receipt, so
// the next watch-list check offers it.
#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Transaction.h"
#include "tools/siparis-kurulum/Commands.h"

namespace kurulum {

namespace {
const char* kUsage = "usage: siparis-kurulum demo-stok-gelsin DIR   (DIR: the folder given to \"demo\")\n";
}

int demoStokGelsin(const QStringList& args, QTextStream& out, QTextStream& err) {
    // Exit codes: 2 for a wrong argument count, 1 for a missing database or a database error, 0
    // when the receipts are committed.
    if (args.size() != 1) return err << kUsage, 2;
    const QString file = QDir(args.first()).filePath(QStringLiteral("siparis.db"));
    if (!QFileInfo::exists(file)) return err << "siparis-kurulum demo-stok-gelsin: no demo database " << file << "\n", 1;
    try {
        db::Connection c(QStringLiteral("dbSirket"));
        db::ConnectionInfo info;
        info.file = file;
        info.catalog = QFileInfo(file).fileName();
        info.applicationName = QStringLiteral("siparis-kurulum");
        c.open(info);
        db::Transaction t(c);
        // Several watch entries for one product collapse into the largest quantity. The LEFT JOIN
        // with ifnull makes a product without a balance row count as 0 in stock, while a watched
        // code missing from tb_stoksabit drops out.
        const db::DataSet gelecek = c.select(QStringLiteral(
            "SELECT t.STOK_KODU, max(t.MIKTAR) AS MIKTAR, s.ASGARI_STOK FROM tb_stoktakiplistesi t "
            "JOIN tb_stoksabit s ON s.STOK_KODU = t.STOK_KODU "
            "LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = t.STOK_KODU "
            "WHERE ifnull(b.DEPO1, 0) <= 0 GROUP BY t.STOK_KODU, s.ASGARI_STOK ORDER BY t.STOK_KODU"));
        const QString bugun = QDate::currentDate().toString(Qt::ISODate);
        for (int r = 0; r < gelecek.recordCount(); ++r) {
            const QString kod = gelecek.value(r, QStringLiteral("STOK_KODU")).toString();
            // Watched 20 with a minimum stock of 10 gives 20 + 10 + 5 = 35. The extra 5 keeps the
            // receipt above zero when both are 0.
            const double miktar = gelecek.value(r, QStringLiteral("MIKTAR")).toDouble() +
                                  gelecek.value(r, QStringLiteral("ASGARI_STOK")).toDouble() + 5;
            const QVariantMap p{{QStringLiteral("k"), kod}, {QStringLiteral("m"), miktar}, {QStringLiteral("t"), bugun}};
            // Creates the balance row if there is none and leaves an existing one alone. Without
            // it the UPDATE would match nothing for a product that never had a balance.
            c.execute(QStringLiteral("INSERT OR IGNORE INTO TB_STOKBAKIYE (STOK_KODU) VALUES (:k)"), p);
            c.execute(QStringLiteral("UPDATE TB_STOKBAKIYE SET DEPO1 = DEPO1 + :m, GIRIS_MIK = GIRIS_MIK + :m, "
                                     "MALKABUL_MIK = 0, SON_GIRIS_TARIHI = :t WHERE STOK_KODU = :k"),
                      p);
            out << kod << "\t" << miktar << "\n";
        }
        // The receipts of all products are committed together. An error in the loop goes to the
        // catch and returns 1 without reaching this line, even if some products were already
        // listed.
        t.commit();
        out << gelecek.recordCount() << " takip edilen ürün stoğa girdi\n";
        return 0;
    } catch (const db::DbError& e) {
        err << "siparis-kurulum demo-stok-gelsin: " << e.message() << "\n";
        return 1;
    }
}

}  // namespace kurulum
