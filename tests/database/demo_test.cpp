// The demo data generator: deterministic from its seed, coherent with the
// business model, and its three installations log in.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextStream>
#include <cmath>

#include "core/config/Kurulum.h"
#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/util/Kodlama.h"
#include "tools/siparis-kurulum/Commands.h"
#include "tools/siparis-kurulum/DemoSql.h"
#include "tools/siparis-kurulum/DemoUretici.h"

namespace {

db::ConnectionInfo dosyaBilgisi(const QString& dosya) {
    db::ConnectionInfo i;
    i.file = dosya;
    i.applicationName = QStringLiteral("demo-test");
    return i;
}

// A fingerprint of the key tables, row by row and value by value.
QByteArray parmakIzi(db::Connection& c) {
    // Each pair is a table and its ORDER BY clause. SQLite promises no row order without one, and
    // the hash depends on the order of its input. "1, 2, 3" sorts by column positions.
    static const char* const tablolar[][2] = {
        {"tb_stoksabit", "STOK_ID"},         {"TB_STOKBAKIYE", "STOK_KODU"},   {"tb_stokarac", "1, 2, 3"},
        {"TB_KAMPANYADETAY", "1, 2"},        {"tb_kosuldetay", "1, 2"},        {"tb_carisabit", "CARI_KOD"},
        {"tb_plasiyer", "1"},                {"TBLCAHAR", "rowid"},            {"TBLFATUIRS", "rowid"},
        {"TBLSTHAR", "rowid"},               {"TBLSIPAMAS", "rowid"},          {"TBLSIPATRA", "rowid"},
        {"tb_siparis", "siparis_no"},        {"tb_siparisdetay", "inckeyno"},  {"tb_sepet", "inckeyno"},
        {"TBLEVRAK", "rowid"},               {"TBLCEKSEN", "rowid"},           {"tb_siparisbakiyeislem", "rowid"},
        {"tb_ayarlar", "ID"},                {"TB_BANNER", "rowid"}};
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const auto& t : tablolar) {
        const db::DataSet d = c.select(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(QLatin1String(t[0]), QLatin1String(t[1])));
        h.addData(QByteArray(t[0]) + QByteArray::number(d.recordCount()));
        for (const QVariantList& row : d.rows())
            for (const QVariant& v : row) {
                // NULL becomes the byte 0x01 and so differs from an empty text, which adds
                // nothing. The 0x1f ends each value, so "ab", "c" and "a", "bc" give different
                // hashes. Types are lost in toString: an integer 1 and a text "1" look alike here.
                h.addData(v.isNull() ? QByteArray("\x01") : v.toString().toUtf8());
                h.addData(QByteArray("\x1f"));
            }
    }
    return h.result().toHex();
}

class DemoVerisi : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // A fixed reference day makes two runs comparable; views that compare with
    // today need today.
    QString uret(const QString& ad, std::uint64_t tohum, int urun = 300, QDate bugun = QDate(2026, 6, 15)) {
        // Works in two steps: createDatabase makes the file, then demoVerisiYaz fills it by path.
        // Calls within one test need different names, because their files share the folder.
        const QString dosya = QDir(dir.path()).filePath(ad);
        db::createDatabase(dosya);
        demo::DemoAyar a;
        a.tohum = tohum;
        a.urun = urun;
        a.bugun = bugun;
        demo::demoVerisiYaz(dosya, a);
        return dosya;
    }
};

TEST_F(DemoVerisi, AyniTohumAyniVeriFarkliTohumFarkliVeri) {
    db::Connection a, b, c;
    a.open(dosyaBilgisi(uret(QStringLiteral("a.db"), 7)));
    b.open(dosyaBilgisi(uret(QStringLiteral("b.db"), 7)));
    c.open(dosyaBilgisi(uret(QStringLiteral("c.db"), 8)));
    const QByteArray izA = parmakIzi(a);
    EXPECT_EQ(izA, parmakIzi(b));
    EXPECT_NE(izA, parmakIzi(c));

    // No value follows the clock instead of the reference day (a column default
    // of "now" would differ between two runs on different days).
    const QString bugun = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // On the reference day itself, generated dates may rightly equal today's, and the scan below
    // could not tell them from clock values. The test then ends with only the fingerprints
    // compared.
    if (bugun == QLatin1String("2026-06-15")) return;
    // Left out are SQLite's own tables, the virtual tables, the search indexes with the tables
    // behind them (the pattern covers TB_STOKARAMA_idx as well as TB_STOKKODARAMA), and
    // tb_baglanti, whose rows come from opening connections.
    const db::DataSet tablolar = a.select(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' AND name NOT LIKE 'TB_STOK%ARAMA%'"
        " AND name <> 'tb_baglanti' AND sql NOT LIKE 'CREATE VIRTUAL%'"));
    for (const QVariantList& t : tablolar.rows()) {
        const QString tablo = t.at(0).toString();
        const db::DataSet kolonlar = a.select(QStringLiteral("SELECT name FROM pragma_table_info(:T)"), {{"T", tablo}});
        // The trailing % lets one pattern catch a bare date and a date followed by a time, and the
        // cast lets numeric columns be compared as text too.
        for (const QVariantList& k : kolonlar.rows())
            EXPECT_EQ(a.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE CAST(%2 AS TEXT) LIKE :G").arg(tablo, k.at(0).toString()),
                               {{"G", bugun + QLatin1Char('%')}}).toInt(), 0)
                << tablo.toStdString() << "." << k.at(0).toString().toStdString();
    }
}

// Written through the engine interface (as onto a server), the embedded file
// holds the same rows, value for value and type for type, in every table:
// the search indexes' own tables and the statistics included.
TEST_F(DemoVerisi, MotorArayuzuyleAyniVeri) {
    const QString dogrudan = uret(QStringLiteral("dogrudan.db"), 11);
    const QString motorla = QDir(dir.path()).filePath(QStringLiteral("motor.db"));
    db::createDatabase(motorla);
    {
        db::Connection m;
        m.open(dosyaBilgisi(motorla));
        demo::DemoAyar a;
        // Seed, product count and reference day repeat what uret used for the first file: 11 and
        // its two defaults. Change them on both sides together, or the files differ whatever the
        // way of writing.
        a.tohum = 11;
        a.urun = 300;
        a.bugun = QDate(2026, 6, 15);
        const demo::DemoOzet ozet = demo::demoVerisiYaz(m, a);
        EXPECT_EQ(ozet.urun, 300);
        // A database that already holds data is refused.
        EXPECT_THROW(demo::demoVerisiYaz(m, a), demo::DemoHatasi);
    }
    db::Connection a, b;
    a.open(dosyaBilgisi(dogrudan));
    b.open(dosyaBilgisi(motorla));
    // The connection list is the engine's own (each open leaves a row while it lasts).
    const QString tabloSorgusu = QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'tb_baglanti' ORDER BY name");
    const auto adlar = [&tabloSorgusu](db::Connection& c) {
        QStringList v;
        const db::DataSet d = c.select(tabloSorgusu);
        for (const QVariantList& r : d.rows()) v << r.at(0).toString();
        return v;
    };
    const QStringList tablolar = adlar(a);
    ASSERT_EQ(tablolar, adlar(b));
    ASSERT_GT(tablolar.size(), 60);
    int satirlar = 0;
    for (const QString& t : tablolar) {
        // LIMIT 0 gives the columns without any row. A table of three columns then gets ORDER BY
        // 1, 2, 3; sorting by every column makes the order depend on the contents alone, not on
        // the order of insertion.
        const int kolon = a.select(QStringLiteral("SELECT * FROM \"%1\" LIMIT 0").arg(t)).fieldCount();
        QStringList sira;
        for (int k = 1; k <= kolon; ++k) sira << QString::number(k);
        // SQLite keeps the last automatic keys in sqlite_sequence and the planner statistics in
        // sqlite_stat1. Their rows about tb_baglanti are dropped for the same reason as the table
        // itself.
        const QString sql = QStringLiteral("SELECT * FROM \"%1\"%2 ORDER BY %3")
                                .arg(t,
                                     t == QLatin1String("sqlite_sequence") ? QStringLiteral(" WHERE name <> 'tb_baglanti'")
                                     : t == QLatin1String("sqlite_stat1")  ? QStringLiteral(" WHERE tbl <> 'tb_baglanti'")
                                                                           : QString(),
                                     sira.join(QLatin1String(", ")));
        const db::DataSet da = a.select(sql), db_ = b.select(sql);
        // Checked before the cells, since the loop takes row r from both results and would run
        // past the end of a shorter one.
        ASSERT_EQ(da.recordCount(), db_.recordCount()) << t.toStdString();
        for (int r = 0; r < da.recordCount(); ++r)
            for (int k = 0; k < kolon; ++k) {
                // QVariant's == converts between numeric types, so an integer 1 equals a real 1.0.
                // Comparing the type ids tells the two apart.
                const QVariant x = da.rows().at(r).at(k), y = db_.rows().at(r).at(k);
                ASSERT_TRUE(x.typeId() == y.typeId() && x == y)
                    << t.toStdString() << " row " << r << " column " << da.fieldNames().at(k).toStdString() << ": "
                    << x.toString().toStdString() << " / " << y.toString().toStdString();
            }
        satirlar += da.recordCount();
    }
    EXPECT_GT(satirlar, 5000);
}

// Every demo text fits its column on SQL Server (the generated table scripts'
// nvarchar(n)), so "demo --motor mssql" is not stopped by a truncation.
TEST_F(DemoVerisi, MetinlerSunucununKolonlarinaSigar) {
    db::Connection c;
    c.open(dosyaBilgisi(uret(QStringLiteral("g.db"), 3, 1000)));
    // Captures the table name and the column block. The block ends at the first line that starts,
    // after spaces, with ");", so the brackets of a column type do not end it. The dot must match
    // line breaks too.
    static const QRegularExpression tabloRe(QStringLiteral("CREATE TABLE dbo\\.\\[(\\w+)\\] \\((.*?)\\n\\s*\\);"),
                                            QRegularExpression::DotMatchesEverythingOption);
    // Matches char, nchar, varchar and nvarchar with a number as length: "[AD] nvarchar(50)" gives
    // AD and 50. A length written as max has no digits and is passed over.
    static const QRegularExpression kolonRe(QStringLiteral("\\[(\\w+)\\] n?(?:var)?char\\((\\d+)\\)"));
    int bakilan = 0;
    for (const char* betik : {"database/mssql/tablolar/010_tablolar.sql", "database/mssql/erp/tablolar.sql"}) {
        QFile f(QDir(QStringLiteral(SIPARIS_SOURCE_DIR)).filePath(QString::fromLatin1(betik)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << betik;
        const QString metin = QString::fromUtf8(f.readAll());
        for (auto t = tabloRe.globalMatch(metin); t.hasNext();) {
            const auto tm = t.next();
            for (auto k = kolonRe.globalMatch(tm.captured(2)); k.hasNext();) {
                const auto km = k.next();
                // max gives NULL for a table without rows; ifnull turns that into 0, which fits
                // every length. SQLite's length counts the characters of a text, not its bytes, so
                // a Turkish letter counts as one, as it does in nvarchar(n).
                const int enUzun = c.scalar(QStringLiteral("SELECT ifnull(max(length(\"%1\")), 0) FROM \"%2\"")
                                                .arg(km.captured(1), tm.captured(1)))
                                       .toInt();
                EXPECT_LE(enUzun, km.captured(2).toInt()) << tm.captured(1).toStdString() << "." << km.captured(1).toStdString();
                ++bakilan;
            }
        }
    }
    // Without this bound the test would pass with nothing checked if the expressions no longer
    // matched the scripts.
    EXPECT_GT(bakilan, 300);
}

// What SQL Server is sent for a demo insert: the fixed keys of IDENTITY
// columns go in with IDENTITY_INSERT on, and the row's key is read back.
TEST(DemoSunucu, KimlikKolonluEklemeler) {
    // The keys are in capitals while the statements below write the tables in small letters, so
    // sunucuEklemesi has to find a table whatever its case.
    const QHash<QString, QString> kimlik = {{QStringLiteral("TB_STOKSABIT"), QStringLiteral("STOK_ID")},
                                            {QStringLiteral("TB_SIPARIS"), QStringLiteral("SIPARIS_NO")}};
    const QString geri = QStringLiteral("; SELECT CAST(SCOPE_IDENTITY() AS bigint) AS kimlik");
    // An insert that names the identity column gets the switch and the read-back; one without it
    // gets the read-back only. tb_sepet is not in the map and stays unchanged, and so does an
    // UPDATE, even one that sets STOK_ID. SQL Server allows IDENTITY_INSERT for one table per
    // session at a time, hence the OFF.
    const struct {
        const char* sql;
        QString beklenen;
    } durumlar[] = {
        {"INSERT INTO tb_stoksabit (STOK_ID, STOK_KODU) VALUES (:P1, :P2)",
         QStringLiteral("SET IDENTITY_INSERT dbo.[tb_stoksabit] ON; INSERT INTO tb_stoksabit (STOK_ID, STOK_KODU) VALUES (:P1, :P2)") +
             geri + QStringLiteral("; SET IDENTITY_INSERT dbo.[tb_stoksabit] OFF")},
        {"INSERT INTO tb_siparis (cari_kodu, tarih) VALUES (:P1, :P2)",
         QStringLiteral("INSERT INTO tb_siparis (cari_kodu, tarih) VALUES (:P1, :P2)") + geri},
        {"INSERT INTO tb_sepet (cari_kodu) VALUES (:P1)", QStringLiteral("INSERT INTO tb_sepet (cari_kodu) VALUES (:P1)")},
        {"UPDATE tb_stoksabit SET STOK_ID = :P1", QStringLiteral("UPDATE tb_stoksabit SET STOK_ID = :P1")},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(demo::sunucuEklemesi(QString::fromUtf8(d.sql), kimlik), d.beklenen) << d.sql;
}

// Many rules are checked by counting the rows that break them, which must be 0. An empty table
// breaks no rule, so counts above 0 beside them show that such rows exist.
TEST_F(DemoVerisi, VeriIsModeliyleTutarli) {
    db::Connection c;
    c.open(dosyaBilgisi(uret(QStringLiteral("d.db"), 2026, 2000, QDate::currentDate())));
    auto sayi = [&c](const char* sql) { return c.scalar(QString::fromUtf8(sql)).toDouble(); };

    EXPECT_EQ(sayi("SELECT count(*) FROM tb_stoksabit"), 2000);
    EXPECT_EQ(sayi("SELECT count(*) FROM TB_STOKBAKIYE"), 2000);
    // Every stock state occurs, and each one follows from the balances.
    for (const char* kod : {"1VAR", "2KRT", "3YOL", "4SU", "5YOK", "3ARA", "3MAL"})
        EXPECT_GT(c.scalar(QStringLiteral("SELECT count(*) FROM VW_LISTE WHERE STOK_DURUM = :K"), {{"K", kod}}).toInt(), 0) << kod;
    EXPECT_EQ(sayi("SELECT count(*) FROM VW_LISTE WHERE STOK_DURUM IN ('1VAR','2KRT') AND STOK_BAKIYE <= 0"), 0);
    // Foreign-currency prices follow the rate; pictures, equivalents, campaigns, complements exist.
    EXPECT_EQ(sayi("SELECT count(*) FROM VW_LISTE WHERE DOVIZ_TIPI > 0 AND abs(LISTE_FIAT - SATIS_FIAT1) > 0.011"), 0);
    EXPECT_GT(sayi("SELECT count(*) FROM VW_LISTE WHERE DOVIZ_TIPI > 0"), 0);
    EXPECT_GT(sayi("SELECT count(*) FROM VW_LISTE WHERE IMG = '1'"), 0);
    EXPECT_GT(sayi("SELECT count(*) FROM VW_LISTE WHERE MUADIL = 1"), 0);
    EXPECT_GT(sayi("SELECT count(*) FROM VW_LISTE WHERE KAMPANYA = 1"), 0);
    EXPECT_GT(sayi("SELECT count(*) FROM VW_LISTE WHERE KAMPANYA = 2"), 0);
    EXPECT_GT(sayi("SELECT count(*) FROM vw_tamamlayici_grupstok"), 0);
    // A product left out of the index makes the two counts differ. The inner quotes make FREN a
    // string in the FTS5 query language. With ||, one NULL column makes the joined text NULL and
    // drops the product from the second count.
    EXPECT_EQ(sayi("SELECT count(*) FROM TB_STOKARAMA WHERE TB_STOKARAMA MATCH '\"FREN\"'"),
              sayi("SELECT count(*) FROM tb_stoksabit WHERE STOK_KODU || ' ' || URETICI_KODU || ' ' || STOK_ADI || ' ' || MARKA"
                   " || ' ' || ONCEKI_KOD LIKE '%FREN%'"));
    // Both product search indexes were merged once after the load and merge as usual again.
    for (const char* t : {"TB_STOKARAMA", "TB_STOKKODARAMA"}) {
        // The _idx table of an FTS5 index names the segment of its entries, so a single distinct
        // segid means one segment. The 4 checked next is the FTS5 default for automerge.
        EXPECT_EQ(c.scalar(QStringLiteral("SELECT count(DISTINCT segid) FROM %1_idx").arg(QLatin1String(t))).toInt(), 1) << t;
        EXPECT_EQ(c.scalar(QStringLiteral("SELECT v FROM %1_config WHERE k = 'automerge'").arg(QLatin1String(t))).toInt(), 4) << t;
    }
    // Invoices: the account movement carries the document's total; lines add up to its gross.
    EXPECT_EQ(sayi("SELECT count(*) FROM TBLFATUIRS f JOIN TBLCAHAR h ON h.BELGE_NO = f.FATIRS_NO AND h.CARI_KOD = f.CARI_KODU"
                   " WHERE f.FTIRSIP = '1' AND abs(h.BORC - f.GENELTOPLAM) > 0.001"), 0);
    // total returns 0.0 when an invoice has no lines, where sum would return NULL and the
    // comparison would let the invoice through. The limit 0.011 admits a difference of one
    // hundredth, with a little room for binary fractions.
    EXPECT_EQ(sayi("SELECT count(*) FROM TBLFATUIRS f WHERE f.FTIRSIP = '1' AND abs(f.BRUTTUTAR - (SELECT total(STHAR_GCMIK * STHAR_BF)"
                   " FROM TBLSTHAR s WHERE s.FISNO = f.FATIRS_NO AND s.STHAR_FTIRSIP = '1')) > 0.011"), 0);
    // Orders in every state; each order's totals follow from its lines.
    for (const char* d : {"H", "E", "X", "S"})
        EXPECT_GT(c.scalar(QStringLiteral("SELECT count(*) FROM tb_siparis WHERE onaylanmis = :D"), {{"D", d}}).toInt(), 0) << d;
    EXPECT_GT(sayi("SELECT count(*) FROM tb_siparis WHERE kilitli = 'E'"), 0);
    EXPECT_EQ(sayi("SELECT count(*) FROM tb_siparis o WHERE abs(o.brut_toplam - (SELECT total(miktar * brutfiyat)"
                   " FROM tb_siparisdetay d WHERE d.siparis_no = o.siparis_no)) > 0.011"), 0);
    // The total is gross less discount plus tax. With gross 100, discount 10 and tax 18 it is 108,
    // and 108 - 100 + 10 - 18 = 0.
    EXPECT_EQ(sayi("SELECT count(*) FROM tb_siparis o WHERE abs(o.genel_toplam - o.brut_toplam + o.iskonto - o.kdv) > 0.011"), 0);
    // The nine discounts apply one after another, not as a sum: 10 and 5 percent on 100 give 100 *
    // 0.90 * 0.95 = 85.5, not 85. Dividing by 100.0 keeps the fractions, since an integer 10/100
    // is 0 in SQLite.
    EXPECT_EQ(sayi("SELECT count(*) FROM tb_siparisdetay d WHERE abs(d.netfiyat - d.brutfiyat * (1 - genel_isk1/100.0)"
                   " * (1 - genel_isk2/100.0) * (1 - genel_isk3/100.0) * (1 - isk1/100.0) * (1 - isk2/100.0) * (1 - isk3/100.0)"
                   " * (1 - isk4/100.0) * (1 - isk5/100.0) * (1 - isk6/100.0)) > 0.0001"), 0);
    // Transferred orders have their ERP order; the demo customer has open balances and a basket.
    EXPECT_EQ(sayi("SELECT count(*) FROM tb_siparis o WHERE onaylanmis = 'E' AND NOT EXISTS (SELECT 1 FROM TBLSIPAMAS m"
                   " WHERE m.FATIRS_NO = o.entegre_no AND m.CARI_KODU = o.cari_kodu AND m.FTIRSIP = '6')"), 0);
    EXPECT_GT(sayi("SELECT count(*) FROM TBLSIPATRA WHERE STHAR_ACIKLAMA = 'C0001' AND STHAR_GCKOD = 'C' AND STHAR_HTUR = 'H'"
                   " AND STHAR_GCMIK > FIRMA_DOVTUT"), 0);
    EXPECT_GT(sayi("SELECT count(*) FROM tb_sepet WHERE cari_kodu = 'C0001' AND plasiyermi = 'E'"), 0);
    EXPECT_EQ(sayi("SELECT count(*) FROM (SELECT cari_kodu, stok_kodu FROM tb_sepet GROUP BY 1, 2 HAVING count(*) > 1)"), 0);
    EXPECT_GT(sayi("SELECT count(*) FROM TBLCEKSEN WHERE CARI_KOD = 'C0001' AND DURUM = 'B'"), 0);
    EXPECT_GT(sayi("SELECT BAKIYE FROM VW_CARIBAKIYE WHERE CARI_KOD = 'C0001'"), 0);
    // The settings row matches this program's version (no update wizard on a demo).
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT VERSIYON FROM tb_ayarlar")).toString(), QStringLiteral(SIPARIS_VERSION));
}

// Result of one command run. The tests expect rc 0 for success, 2 for refused input and 1 when the
// server cannot be reached.
struct Calisma {
    int rc;
    QString out, err;
};

// Runs the command inside the test process, with string streams in place of the console, so that
// its messages can be searched.
Calisma demoKomutu(const QStringList& args) {
    QString o, e;
    QTextStream out(&o), err(&e);
    const int rc = kurulum::demoOlustur(args, out, err);
    out.flush();
    err.flush();
    return {rc, o, e};
}

TEST(DemoKomutu, KurulumlarGirisYapar) {
    QTemporaryDir t;
    const QString klasor = QDir(t.path()).filePath(QStringLiteral("demo"));
    const Calisma r = demoKomutu({klasor, QStringLiteral("--urun"), QStringLiteral("300"), QStringLiteral("--tohum=5")});
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(klasor).filePath(QStringLiteral("siparis.db"))));

    // mp is the value expected in the installation's MP setting. It also decides ISPLASIYER in the
    // login below, which is true where mp is 0.
    struct {
        const char* kurulum;
        int mp;
    } kurulumlar[] = {{"musteri", 1}, {"plasiyer", 0}, {"destek", 0}};
    for (const auto& k : kurulumlar) {
        const QString yer = QDir(klasor).filePath(QString::fromLatin1(k.kurulum));
        const Kurulum kur = Kurulum::oku(yer);
        ASSERT_TRUE(kur.sqliteMi());
        const auto dosya = kur.veritabaniDosyasi();
        ASSERT_TRUE(dosya.has_value());
        const QString kod = KurulumBilgisiOku(yer, QStringLiteral("Musteri"), kur.ayarAnahtari()).value_or(QString());
        const QString mp = KurulumBilgisiOku(yer, QStringLiteral("MP"), kur.ayarAnahtari()).value_or(QString());
        const QString terminal = KurulumBilgisiOku(yer, QStringLiteral("TerminalNo"), kur.ayarAnahtari()).value_or(QString());
        EXPECT_EQ(mp.toInt(), k.mp) << k.kurulum;
        // The password the command printed for this installation's login code.
        const QRegularExpression re(QStringLiteral("kullanıcı kodu %1, şifre (\\S+),").arg(QRegularExpression::escape(kod)));
        const auto m = re.match(r.out);
        ASSERT_TRUE(m.hasMatch()) << k.kurulum << " " << r.out.toStdString();

        db::Connection c;
        c.open(dosyaBilgisi(*dosya));
        // The printed password must give SONUC 0. With an x added it must give 7, which shows that
        // the password is really compared.
        for (const auto& [sifre, sonuc] : {std::pair{m.captured(1), 0}, std::pair{m.captured(1) + QLatin1Char('x'), 7}}) {
            db::Query q(c, QStringLiteral("EXEC ap_LoginKontrol :GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER"));
            q.setParam(QStringLiteral("GIRISKODU"), kod);
            q.setParam(QStringLiteral("PASS"), SifreOzeti(sifre));
            q.setParam(QStringLiteral("TERMINALNO"), terminal.toInt());
            q.setParam(QStringLiteral("ISPLASIYER"), k.mp == 0);
            q.open();
            ASSERT_EQ(q.recordCount(), 1);
            EXPECT_EQ(q.field(QStringLiteral("SONUC")).asInt(), sonuc) << k.kurulum << " " << sifre.toStdString();
        }
    }
}

// Refused arguments must end with code 2, name their cause and leave no folder behind. The cases
// share yeni, so it must still be absent for the next one.
TEST(DemoKomutu, HataliGirdiBirSeyYazmaz) {
    QTemporaryDir t;
    const QString yeni = QDir(t.path()).filePath(QStringLiteral("yeni"));
    // Counts of 5 and 1000001 are refused, while 100 is accepted further down. The mssql cases
    // also fix an order of checks: an undefined password variable is reported even though the
    // server is missing too. mesaj holds only a part of the expected message.
    const struct {
        QStringList args;
        const char* mesaj;
    } durumlar[] = {
        {{}, "klasör verilmedi"},
        {{yeni, QStringLiteral("--urun"), QStringLiteral("5")}, "--urun"},
        {{yeni, QStringLiteral("--urun=abc")}, "--urun"},
        {{yeni, QStringLiteral("--urun"), QStringLiteral("1000001")}, "--urun"},
        {{yeni, QStringLiteral("--tohum"), QStringLiteral("-1")}, "--tohum"},
        {{yeni, QStringLiteral("--tohum")}, "değeri verilmedi"},
        {{yeni, QStringLiteral("--hizli")}, "bilinmeyen seçenek"},
        {{yeni, QStringLiteral("ikinci")}, "fazla bağımsız değişken"},
        {{yeni, QStringLiteral("--motor"), QStringLiteral("oracle")}, "--motor sqlite veya mssql"},
        {{yeni, QStringLiteral("--motor=mssql"), QStringLiteral("--kullanici"), QStringLiteral("sa"), QStringLiteral("--veritabani"),
          QStringLiteral("DEMO")},
         "Zorunlu seçenek eksik veya boş: --sunucu"},
        {{yeni, QStringLiteral("--motor=mssql"), QStringLiteral("--sunucu"), QStringLiteral("db1"), QStringLiteral("--kullanici"),
          QStringLiteral("sa"), QStringLiteral("--veritabani"), QStringLiteral("DEMO; DROP")},
         "Veritabanı adı harf"},
        {{yeni, QStringLiteral("--motor=mssql"), QStringLiteral("--sifre-ortam"), QStringLiteral("SIPARIS_TANIMSIZ_DEGISKEN")},
         "ortam değişkeni tanımlı değil"},
        {{yeni, QStringLiteral("--sunucu"), QStringLiteral("db1")}, "yalnız --motor mssql ile"},
    };
    for (const auto& d : durumlar) {
        const Calisma r = demoKomutu(d.args);
        EXPECT_EQ(r.rc, 2) << d.mesaj;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(d.mesaj))) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(yeni)) << d.mesaj;
    }

    // A folder that holds anything is refused and left as it was.
    const QString dolu = QDir(t.path()).filePath(QStringLiteral("dolu"));
    ASSERT_TRUE(QDir().mkpath(dolu));
    // The name starts with a dot, so on Unix a listing without QDir::Hidden would take the folder
    // for empty.
    QFile f(QDir(dolu).filePath(QStringLiteral(".gizli")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const Calisma r = demoKomutu({dolu, QStringLiteral("--urun=100")});
    EXPECT_EQ(r.rc, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("klasör boş değil"))) << r.err.toStdString();
    EXPECT_EQ(QDir(dolu).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 1);

    // No server answering: the connection error, the password in no message,
    // and no installation pointing at a server without the data.
    {
        // Listening without a port number lets the system pick a free one. Closing the server
        // leaves a port without a listener, so the command meets a connection error rather than a
        // wrong argument.
        QTcpServer bos;
        ASSERT_TRUE(bos.listen(QHostAddress::LocalHost));
        const quint16 port = bos.serverPort();
        bos.close();
        // The value contains ; and }, which have a meaning in ODBC connection strings. The check
        // below looks for its first part, which would show even in a message cut at the semicolon.
        qputenv("SIPARIS_DEMO_TEST_SIFRE", "Gizli;Sifre}9");
        const Calisma r = demoKomutu({yeni, QStringLiteral("--motor"), QStringLiteral("mssql"), QStringLiteral("--sunucu"),
                                      QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QString::number(port),
                                      QStringLiteral("--odbc-surucu"), QStringLiteral("FreeTDS"), QStringLiteral("--kullanici"),
                                      QStringLiteral("sa"), QStringLiteral("--sifre-ortam"), QStringLiteral("SIPARIS_DEMO_TEST_SIFRE"),
                                      QStringLiteral("--veritabani"), QStringLiteral("DEMO"), QStringLiteral("--urun=100")});
        // The variable belongs to the whole test process, so it is removed as soon as the command
        // has returned.
        qunsetenv("SIPARIS_DEMO_TEST_SIFRE");
        EXPECT_EQ(r.rc, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral("Bağlantı başarısız"))) << r.err.toStdString();
        EXPECT_FALSE((r.err + r.out).contains(QStringLiteral("Gizli"))) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(yeni));
    }

    // An empty existing folder is fine.
    const QString bos = QDir(t.path()).filePath(QStringLiteral("bos"));
    ASSERT_TRUE(QDir().mkpath(bos));
    EXPECT_EQ(demoKomutu({bos, QStringLiteral("--urun=100")}).rc, 0);
}

}  // namespace
