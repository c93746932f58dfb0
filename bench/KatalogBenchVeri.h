#pragma once
// The benchmark database of the catalogue: the demo database with a million
// products, generated once and kept in /tmp between runs. SIPARIS_BENCH_URUN
// sets another size (e.g. 20000, the size of the installation's demo, to see
// how the cost grows), kept in a file of its own; SIPARIS_BENCH_DB overrides
// the file.
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/SqliteEngine.h"
#include "tools/siparis-kurulum/DemoUretici.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <memory>
#include <utility>

namespace katalogbench {

// The number of products of the benchmark database.
inline int urunSayisi() {
    const int n = qEnvironmentVariableIntValue("SIPARIS_BENCH_URUN");
    return n > 0 ? n : 1000000;
}

inline QString dosya() {
    const QByteArray env = qgetenv("SIPARIS_BENCH_DB");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    const int n = urunSayisi();
    return n == 1000000 ? QStringLiteral("/tmp/siparis_bench_demo_1m.db")
                        : QStringLiteral("/tmp/siparis_bench_demo_%1.db").arg(n);
}
inline const char* kCari = "C0001";

// The index and pricing files of this build, into a cached file made by an older one.
inline void ekDosyalar(db::Connection& c) {
    auto& engine = dynamic_cast<db::SqliteEngine&>(c.engine());
    for (const auto& [nesne, dosya] : {std::pair{"TB_STOKKODARAMA", "schema_arama.sql"},
                                       std::pair{"vw_katalog_liste", "views_katalog.sql"},
                                       std::pair{"tr_stoksabit_durum_ins", "schema_stokdurum.sql"},
                                       std::pair{"ix_stoksabit_liste_durum_marka", "schema_stokliste.sql"},
                                       std::pair{"ix_stoksabit_liste_kampanya", "schema_stokliste_kampanya.sql"}}) {
        if (c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = :n"), {{"n", nesne}}).toInt()) continue;
        QFile f(QStringLiteral(":/database/sqlite/") + QString::fromLatin1(dosya));
        if (!f.open(QIODevice::ReadOnly)) throw db::DbError(f.fileName());
        const QString metin = QString::fromUtf8(f.readAll());
        // The stored vehicle and campaign lists of the products the file holds
        // (through the file's own triggers), before the indexes that carry them.
        const QString doldur = QLatin1String(dosya) == QLatin1String("schema_stokliste.sql")
                                   ? QStringLiteral("DROP INDEX IF EXISTS ix_stoksabit_durum;"
                                                    "DROP INDEX IF EXISTS ix_stoksabit_durum_liste;"
                                                    "DROP INDEX IF EXISTS ix_stoksabit_durum_marka;"
                                                    "UPDATE tb_stoksabit SET ARAC_ANAHTAR = '?'")
                               : QLatin1String(dosya) == QLatin1String("schema_stokliste_kampanya.sql")
                                   ? QStringLiteral("UPDATE tb_stoksabit SET KAMPANYA_ANAHTAR = '?' WHERE STOK_KODU IN "
                                                    "(SELECT STOK_KODU FROM TB_KAMPANYADETAY)")
                                   : QString();
        if (!doldur.isEmpty()) {
            const qsizetype i = metin.indexOf(QLatin1String("CREATE INDEX"));
            engine.executeScript(metin.left(i));
            engine.executeScript(doldur);
            engine.executeScript(metin.mid(i));
            continue;
        }
        engine.executeScript(metin);
        // The stored stock state of the products the file already holds.
        if (QLatin1String(dosya) == QLatin1String("schema_stokdurum.sql"))
            engine.executeScript(QStringLiteral(
                "UPDATE tb_stoksabit SET STOK_DURUM = (SELECT u.STOK_DURUM FROM vw_katalog_urun u"
                " WHERE u.STOK_ID = tb_stoksabit.STOK_ID) WHERE STOK_DURUM IS NOT (SELECT u.STOK_DURUM"
                " FROM vw_katalog_urun u WHERE u.STOK_ID = tb_stoksabit.STOK_ID)"));
    }
}

inline db::ConnectionInfo bilgi(const QString& dosya) {
    db::ConnectionInfo info;
    info.file = dosya;
    info.applicationName = QStringLiteral("bench");
    info.commandTimeout = 0;
    return info;
}

// SIPARIS_BENCH_PRAGMA: a setting to compare, e.g. "PRAGMA cache_size=-65536".
inline void pragma(db::Connection& c) {
    if (const QByteArray p = qgetenv("SIPARIS_BENCH_PRAGMA"); !p.isEmpty()) c.execute(QString::fromUtf8(p));
}

// The cached database, generated on first use by the demo generator (the
// installation tool's), with the search index and pricing files loaded first
// so that their triggers fill the code index.
inline std::unique_ptr<db::Connection> ac() {
    const QString dosya = katalogbench::dosya();
    if (!QFileInfo::exists(dosya)) {
        const QString gecici = dosya + QStringLiteral(".yeni");
        QFile::remove(gecici);
        std::fprintf(stderr, "Generating the demo database with %d products into %s ...\n", urunSayisi(),
                     dosya.toUtf8().constData());
        // The builder loads the index and pricing files; the generator merges both indexes.
        db::createDatabase(gecici);
        demo::DemoAyar ayar;
        ayar.urun = urunSayisi();
        demo::demoVerisiYaz(gecici, ayar);
        QFile::rename(gecici, dosya);
    }
    auto c = std::make_unique<db::Connection>(QStringLiteral("dbSirket"));
    c->open(bilgi(dosya));
    pragma(*c);
    // The pricing views of this build replace those the file was made with.
    const db::DataSet eski = c->select(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'view' AND name LIKE 'vw\\_katalog\\_%' ESCAPE '\\'"));
    for (int i = 0; i < eski.recordCount(); ++i)
        c->execute(QStringLiteral("DROP VIEW IF EXISTS ") + eski.value(i, 0).toString());
    ekDosyalar(*c);
    return c;
}

}  // namespace katalogbench
