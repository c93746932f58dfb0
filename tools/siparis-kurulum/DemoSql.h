#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <stdexcept>

#include "core/db/Engine.h"

struct sqlite3;
struct sqlite3_stmt;
namespace db {
class Connection;
}

// Bulk writing of the demo database: prepared statements reused for every
// row, on the SQLite handle itself or through the engine interface. Failures
// throw DemoHatasi.
namespace demo {

class DemoHatasi : public std::runtime_error {
public:
    explicit DemoHatasi(const QString& m) : std::runtime_error(m.toStdString()), mesaj(m) {}
    QString mesaj;
};

class Veritabani;

// One statement written with '?' placeholders in the form both engines read
// (T-SQL that the embedded engine rewrites); its values are bound in order.
class Komut {
public:
    Komut(Veritabani& db, const char* sql);
    ~Komut();
    Komut(const Komut&) = delete;
    Komut& operator=(const Komut&) = delete;

    // Binds the values in order and runs the statement once.
    template <typename... A>
    void ekle(const A&... degerler) {
        int i = 1;
        (bagla(i++, degerler), ...);
        calistir();
    }
    void bagla(int i, std::int64_t v);
    void bagla(int i, int v) { bagla(i, static_cast<std::int64_t>(v)); }
    void bagla(int i, double v);
    void bagla(int i, const QString& v);
    void bagla(int i, const char* v) { bagla(i, QString::fromUtf8(v)); }
    void bagla(int i, const QByteArray& v);
    void bagla(int i, std::nullptr_t);
    void bagla(int i, const QVariant& v);  // null, number or text
    void calistir();
    // Runs the statement and hands the first column of every row to f.
    template <typename F>
    void her(F&& f) {
        while (adim()) f(metin(0));
    }
    bool adim();               // steps once; false at the end (the statement is then reset)
    QString metin(int sutun);  // a column of the current row as text
    std::int64_t sonEklenen() const { return sonEklenen_; }  // key the last run inserted

private:
    void deger(int i, QVariant v);

    Veritabani& db_;
    sqlite3_stmt* st_ = nullptr;  // the embedded file written directly
    // through the engine interface: the text with :P1.. and the values
    QString metin_;
    db::ParamValues degerler_;
    db::Result sonuc_;
    int satir_ = -1;
    std::int64_t sonEklenen_ = 0;
};

// The database the demo is written into: an embedded file written directly
// through the SQLite handle (the fast way for a new file), or any engine
// through db::Connection (a SQL Server).
class Veritabani {
public:
    explicit Veritabani(const QString& dosya);
    explicit Veritabani(db::Connection& baglanti);
    ~Veritabani();
    Veritabani(const Veritabani&) = delete;
    Veritabani& operator=(const Veritabani&) = delete;

    void calistir(const QString& sql);  // one or more statements
    std::int64_t sayi(const char* sql);  // first column of the first row
    void basla();
    void bitir();
    // The embedded engine: its own statements (tuning, search-index merges) apply.
    bool gomulu() const { return gomulu_; }

private:
    friend class Komut;
    db::Result motorla(const QString& sql, const db::ParamValues& degerler);
    // SQL Server, an insert into a table with an IDENTITY column: it answers
    // the row's key, and runs with IDENTITY_INSERT on when it names that
    // column (the demo's keys are fixed).
    QString kimlikli(const QString& sql) const;

    sqlite3* db_ = nullptr;
    db::Connection* baglanti_ = nullptr;
    bool gomulu_ = true;
    QHash<QString, QString> kimlik_;  // upper-cased table -> its IDENTITY column (upper-cased)
};

// The SQL Server form of a demo insert: with the row's key read back when the
// table has an IDENTITY column (kimlik: upper-cased table -> upper-cased
// column), and IDENTITY_INSERT on around it when the insert names that column.
QString sunucuEklemesi(const QString& sql, const QHash<QString, QString>& kimlik);

// Deterministic pseudo-random numbers (splitmix64), the same on every platform.
class Rastgele {
public:
    explicit Rastgele(std::uint64_t tohum) : s_(tohum) {}
    std::uint64_t sonraki() {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Whole number in [a, b].
    int aralik(int a, int b) { return a + static_cast<int>(sonraki() % static_cast<std::uint64_t>(b - a + 1)); }
    double oran() { return static_cast<double>(sonraki() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double gercek(double a, double b) { return a + (b - a) * oran(); }
    bool olasilik(double p) { return oran() < p; }
    template <typename L>
    const auto& sec(const L& liste) { return liste[static_cast<std::size_t>(aralik(0, int(std::size(liste)) - 1))]; }

private:
    std::uint64_t s_;
};

inline double kurus(double v) { return static_cast<double>(static_cast<std::int64_t>(v * 100.0 + (v >= 0 ? 0.5 : -0.5))) / 100.0; }

}  // namespace demo
