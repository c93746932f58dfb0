#pragma once
// The benchmark database of the catalogue: an application database with a
// million products, generated once and kept in /tmp between runs
// (SIPARIS_BENCH_DB overrides the file). Products, balances, conditions,
// campaigns, equivalents and the bench customer's purchases are invented
// deterministically here; names come from a small parts vocabulary, so a
// common word matches tens of thousands of products.
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/SqliteEngine.h"

#include <sqlite3.h>

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace katalogbench {

constexpr int kUrun = 1000000;
inline const char* kCari = "C0001";

inline const char* const kMarkalar[] = {"BOSKA", "MANTIS", "TERVO", "FEBIK", "SAKRA", "VALMO", "DELFA", "KORAN",
                                        "LEMFA", "NURAL", "MAHLO", "GATES", "SWAGO", "TOPRA", "ELRIK", "REINO"};
inline const char* const kParca[] = {"FREN BALATASI", "FREN DİSKİ", "YAĞ FİLTRESİ", "HAVA FİLTRESİ",
                                     "POLEN FİLTRESİ", "YAKIT FİLTRESİ", "AMORTİSÖR", "TRİGER SETİ",
                                     "DEBRİYAJ SETİ", "SU POMPASI", "RADYATÖR", "TERMOSTAT", "ROT BAŞI",
                                     "ROTİL", "SALINCAK", "AKS KÖRÜĞÜ", "BUJİ", "ATEŞLEME BOBİNİ",
                                     "MOTOR TAKOZU", "EGZOZ CONTASI", "SİLECEK SÜPÜRGESİ", "FAR AMPULÜ",
                                     "V KAYIŞI", "GERGİ RULMANI", "TEKER RULMANI", "DİREKSİYON KUTUSU",
                                     "KALORİFER RADYATÖRÜ", "MARŞ MOTORU", "ŞARJ DİNAMOSU", "ABS SENSÖRÜ"};
inline const char* const kYer[] = {"ÖN", "ARKA", "SAĞ", "SOL", "ÜST", "ALT", "ÖN SAĞ", "ARKA SOL", "", ""};
inline const char* const kArac[] = {"FIAT", "RENAULT", "FORD", "OPEL", "VW", "TOYOTA", "HYUNDAI", "PEUGEOT"};

struct Rastgele {
    std::uint64_t s;
    explicit Rastgele(std::uint64_t tohum) : s(tohum * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t sonraki() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    int aralik(int n) { return static_cast<int>(sonraki() % static_cast<std::uint64_t>(n)); }
};

inline void calistir(sqlite3* db, const char* sql) {
    char* hata = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &hata) != SQLITE_OK) {
        const QString m = QString::fromUtf8(hata ? hata : "?");
        sqlite3_free(hata);
        throw db::DbError(m);
    }
}

struct Komut {
    sqlite3_stmt* st = nullptr;
    Komut(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
            throw db::DbError(QString::fromUtf8(sqlite3_errmsg(db)));
    }
    ~Komut() { sqlite3_finalize(st); }
    Komut& metin(int i, const std::string& v) {
        sqlite3_bind_text(st, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Komut& sayi(int i, double v) {
        sqlite3_bind_double(st, i, v);
        return *this;
    }
    void adim() {
        if (sqlite3_step(st) != SQLITE_DONE) throw db::DbError(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(st))));
        sqlite3_reset(st);
    }
};

inline std::string kod(int i) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3s-%06d", kMarkalar[i % 16], i);
    return b;
}

inline void veriYaz(const QString& dosya) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(dosya.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw db::DbError(QStringLiteral("açılamadı: ") + dosya);
    calistir(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=OFF; BEGIN");
    Rastgele r(2026);
    {
        Komut marka(db, "INSERT INTO tb_marka (MARKA) VALUES (?)");
        for (const char* m : kMarkalar) marka.metin(1, m).adim();
        Komut kosul(db, "INSERT INTO tb_kosul (KOSUL_KODU) VALUES (?)");
        Komut detay(db, "INSERT INTO tb_kosuldetay (KOSUL_KODU, MARKA, ISK1, ISK2, ISK3, ISK4, ISK5, ISK6, ISK7) "
                        "VALUES (?, ?, ?, ?, 0, ?, ?, 0, 0)");
        for (int k = 1; k <= 5; ++k) {
            const std::string kk = "K" + std::to_string(k);
            kosul.metin(1, kk).adim();
            detay.metin(1, kk).metin(2, "").sayi(3, 5 * k).sayi(4, 2).sayi(5, 3).sayi(6, 0).adim();
            for (int m = 0; m < 16; m += 3)
                detay.metin(1, kk).metin(2, kMarkalar[m]).sayi(3, 5 * k).sayi(4, 2).sayi(5, 10 + m).sayi(6, 2).adim();
        }
        Komut cari(db, "INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, KOSUL_KODU, PLASIYER_KODU) VALUES (?, ?, ?, 'P01')");
        for (int c = 1; c <= 200; ++c) {
            char b[16];
            std::snprintf(b, sizeof b, "C%04d", c);
            cari.metin(1, b).metin(2, std::string(b) + " OTO YEDEK PARÇA").metin(3, "K" + std::to_string(1 + c % 5)).adim();
        }
        calistir(db, "INSERT INTO TB_DOVIZ (DOVIZ_ID, DOVIZ_KODU, DOVIZ_ADI, DOVIZ_DEGER) VALUES "
                     "(1, 'USD', 'Dolar', 32.4), (2, 'EUR', 'Euro', 35.1)");
        Komut urun(db, "INSERT INTO tb_stoksabit (STOK_ID, STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, KOD_1, KOD_2, "
                       "ARAC_MARKA, SATIS_FIAT1, KDV_ORANI, DOVIZ_TIPI, DOVIZ_FIAT, MUADILID, ASGARI_STOK, BR1_PAYDA, "
                       "BR2_PAYDA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 20, ?, ?, ?, ?, 1, ?)");
        Komut bakiye(db, "INSERT INTO TB_STOKBAKIYE (STOK_KODU, DEPO1, DEPO2, DEPO3, DEPO4, YOLDAKI_MIK) VALUES (?, ?, ?, ?, ?, ?)");
        for (int i = 1; i <= kUrun; ++i) {
            const int parca = r.aralik(30);
            const std::string ad = std::string(kParca[parca]) + " " + kYer[r.aralik(10)] + " " + kArac[r.aralik(8)];
            char ur[32];
            std::snprintf(ur, sizeof ur, "%d %03d %03d %03d", r.aralik(10), r.aralik(1000), r.aralik(1000), r.aralik(1000));
            char k1[8], k2[8];
            std::snprintf(k1, sizeof k1, "%02d", 1 + parca / 5);
            std::snprintf(k2, sizeof k2, "%02d%02d", 1 + parca / 5, 1 + parca % 5);
            const bool doviz = r.aralik(10) == 0;
            const double fiyat = 5 + r.aralik(500000) / 100.0;
            const int muadil = r.aralik(10) == 0 ? 1 + r.aralik(kUrun / 30) : 0;
            urun.sayi(1, i).metin(2, kod(i)).metin(3, ad).metin(4, ur).metin(5, kMarkalar[i % 16]).metin(6, k1)
                .metin(7, k2).metin(8, kArac[r.aralik(8)]).sayi(9, doviz ? 0 : fiyat).sayi(10, doviz ? 2 : 0)
                .sayi(11, doviz ? fiyat / 35 : 0).sayi(12, muadil).sayi(13, r.aralik(5)).sayi(14, r.aralik(3) == 0 ? 12 : 1)
                .adim();
            const int d1 = r.aralik(4) == 0 ? 0 : r.aralik(40);
            bakiye.metin(1, kod(i)).sayi(2, d1).sayi(3, r.aralik(20)).sayi(4, r.aralik(5)).sayi(5, 0)
                .sayi(6, d1 == 0 && r.aralik(2) ? 10 : 0).adim();
        }
        const QString bugun = QDate::currentDate().toString(Qt::ISODate);
        const QString bitis = QDate::currentDate().addDays(30).toString(Qt::ISODate);
        calistir(db, QStringLiteral("INSERT INTO TB_KAMPANYA (KAMPANYA_ID, KAMPANYA_KODU, KAMPANYA_TIPI, BASLAMA_TARIHI, "
                                    "BITIS_TARIHI) VALUES (1, 'YUZDE', 2, '%1', '%2'), (2, 'NET', 1, '%1', '%2')")
                         .arg(bugun, bitis).toUtf8().constData());
        Komut kmp(db, "INSERT INTO TB_KAMPANYADETAY (KAMPANYA_ID, STOK_KODU, NET_FIAT, ISK_ORANI) VALUES (?, ?, ?, ?)");
        for (int i = 7; i <= kUrun; i += 97) kmp.sayi(1, 1 + i % 2).metin(2, kod(i)).sayi(3, 10).sayi(4, 15).adim();
        Komut har(db, "INSERT INTO TBLSTHAR (STOK_KODU, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_ACIKLAMA, "
                      "STHAR_FTIRSIP, STHAR_NF) VALUES (?, 1, 'C', ?, ?, '1', 10)");
        for (int i = 0; i < 20000; ++i) {
            char c[16];
            std::snprintf(c, sizeof c, "C%04d", 1 + r.aralik(200));
            har.metin(1, kod(1 + r.aralik(kUrun)))
                .metin(2, QDate::currentDate().addDays(-r.aralik(700)).toString(Qt::ISODate).toStdString())
                .metin(3, c).adim();
        }
    }
    calistir(db, "COMMIT; ANALYZE; PRAGMA wal_checkpoint(TRUNCATE)");
    sqlite3_close_v2(db);
}

// The index and pricing files, when the database builder does not load them.
inline void ekDosyalar(db::Connection& c) {
    auto& engine = dynamic_cast<db::SqliteEngine&>(c.engine());
    for (const auto& [nesne, dosya] : {std::pair{"TB_STOKKODARAMA", "schema_arama.sql"},
                                       std::pair{"vw_katalog_liste", "views_katalog.sql"}}) {
        if (c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = :n"), {{"n", nesne}}).toInt()) continue;
        QFile f(QStringLiteral(":/database/sqlite/") + QString::fromLatin1(dosya));
        if (!f.open(QIODevice::ReadOnly)) throw db::DbError(f.fileName());
        engine.executeScript(QString::fromUtf8(f.readAll()));
    }
}

inline db::ConnectionInfo bilgi(const QString& dosya) {
    db::ConnectionInfo info;
    info.file = dosya;
    info.applicationName = QStringLiteral("bench");
    info.commandTimeout = 0;
    return info;
}

// The cached database, generated on first use.
inline std::unique_ptr<db::Connection> ac() {
    const QByteArray env = qgetenv("SIPARIS_BENCH_DB");
    const QString dosya = env.isEmpty() ? QStringLiteral("/tmp/siparis_bench_katalog_1m.db") : QString::fromLocal8Bit(env);
    if (!QFileInfo::exists(dosya)) {
        const QString gecici = dosya + QStringLiteral(".yeni");
        QFile::remove(gecici);
        std::fprintf(stderr, "Generating %d products into %s ...\n", kUrun, dosya.toUtf8().constData());
        db::createDatabase(gecici);
        {
            db::Connection c(QStringLiteral("kurulum"));
            c.open(bilgi(gecici));
            ekDosyalar(c);
        }
        veriYaz(gecici);
        QFile::rename(gecici, dosya);
    }
    auto c = std::make_unique<db::Connection>(QStringLiteral("dbSirket"));
    c->open(bilgi(dosya));
    // The pricing views of this build replace those the file was made with.
    const db::DataSet eski = c->select(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'view' AND name LIKE 'vw\\_katalog\\_%' ESCAPE '\\'"));
    for (int i = 0; i < eski.recordCount(); ++i)
        c->execute(QStringLiteral("DROP VIEW IF EXISTS ") + eski.value(i, 0).toString());
    ekDosyalar(*c);
    return c;
}

}  // namespace katalogbench
