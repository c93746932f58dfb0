/*
 * Runs the command-line query entry point kurulum::sorgu against a temporary database and checks
 * its exit code, output text and error text. The helper in the anonymous namespace replaces the
 * two output streams with strings, so each test passes an argument list and compares what comes
 * back. The database is named either directly with --veritabani or through the settings of an
 * installation folder with --klasor.
 */
#include <gtest/gtest.h>

#include "DbTestSchema.h"
#include "core/config/Kurulum.h"
#include "core/db/Query.h"
#include "support/TempDatabase.h"
#include "tools/siparis-kurulum/Commands.h"

namespace {
struct SorguSonucu {
    int rc;
    QString out, err;
};
SorguSonucu sorgu(const QStringList& args) {
    QString o, e;
    QTextStream out(&o), err(&e);
    const int rc = kurulum::sorgu(args, out, err);
    // QTextStream buffers, and the result is built before the streams are destroyed; without the
    // flushes the copied strings could still be empty.
    out.flush();
    err.flush();
    return {rc, o, e};
}
}  // namespace

TEST(Sorgu, PrintsRowsAsTabSeparatedTextAndRunsProcedures) {
    TempDatabase t(dbTestSchema(), dbTestViews());
    t.connection().execute("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, BAKIYE) VALUES "
                           "('C1', 'Şişli\tOto', 10.5), ('C2', NULL, 3), ('00123', 'x', 0)");
    t.connection().close();  // the tool opens the file itself

    SorguSonucu r = sorgu({"--veritabani", t.path(), "SELECT CARI_KOD, CARI_ISIM, BAKIYE FROM TB_CARISABIT WHERE BAKIYE >= :B "
                                             "ORDER BY CARI_KOD",
                   "--param", "B=3"});
    EXPECT_EQ(r.rc, 0) << r.err.toStdString();
    // B=3 keeps C1 (10.5) and C2 (3, equal) and drops 00123 (0). The real tab inside C1's name is
    // printed as backslash and t, so it can't pass for a column separator, and NULL becomes an
    // empty field.
    EXPECT_EQ(r.out, QString::fromUtf8("CARI_KOD\tCARI_ISIM\tBAKIYE\nC1\tŞişli\\tOto\t10.5\nC2\t\t3\n"));

    r = sorgu({"--veritabani", t.path(), "SELECT CARI_ISIM FROM TB_CARISABIT WHERE CARI_KOD = :K", "--param", "K=00123"});
    EXPECT_EQ(r.out, "CARI_ISIM\nx\n");

    r = sorgu({"--veritabani", t.path(), "UPDATE TB_CARISABIT SET BAKIYE = 0 WHERE BAKIYE > :B", "--param", "B=1"});
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.out, QString::fromUtf8("2 satır etkilendi\n"));
}

TEST(Sorgu, BadUseAndDatabaseErrorsGoToErrWithANonZeroExit) {
    TempDatabase t(dbTestSchema());
    // Five wrong argument lists, then two statements that can't run, then a missing file and a
    // missing folder.
    const QList<QStringList> cases = {
        {},
        {"--veritabani", t.path()},
        {"SELECT 1"},
        {"--veritabani", t.path(), "SELECT 1", "--param", "NOVALUE"},
        {"--veritabani", t.path(), "SELECT 1", "SELECT 2"},
        {"--veritabani", t.path(), "SELEC 1"},
        {"--veritabani", t.path(), "EXEC ap_Yok"},
        {"--veritabani", t.folder() + "/yok.db", "SELECT 1"},
        {"--klasor", t.folder() + "/yok", "SELECT 1"},
    };
    for (const QStringList& args : cases) {
        const SorguSonucu r = sorgu(args);
        EXPECT_NE(r.rc, 0) << args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_TRUE(r.out.isEmpty());
    }
    EXPECT_TRUE(sorgu({"--veritabani", t.path(), "EXEC ap_Yok"}).err.contains("Prosedür bulunamadı: ap_Yok"));
}

TEST(Sorgu, FindsTheDatabaseOfAnInstallationFolder) {
    TempDatabase t(dbTestSchema());
    t.connection().execute("INSERT INTO TB_CARISABIT (CARI_KOD) VALUES ('C100')");
    KurulumDegerleri v;
    v.musteri = "C100";
    v.vtAdi = "../siparis.db";  // the demo layout: next to the installation folders
    const QString folder = t.folder() + "/musteri";
    KurulumYaz(folder, v);
    SorguSonucu r = sorgu({"--klasor", folder, "SELECT CARI_KOD FROM TB_CARISABIT"});
    EXPECT_EQ(r.rc, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "CARI_KOD\nC100\n");

    v.motor = "mssql";
    v.sunucu = "127.0.0.1";
    v.vtKullanici = "sa";
    v.vtAdi = "SIPARIS";
    KurulumYaz(folder, v);
    r = sorgu({"--klasor", folder, "SELECT 1"});
    EXPECT_NE(r.rc, 0);
    EXPECT_TRUE(r.err.contains("sqlite")) << r.err.toStdString();
}
