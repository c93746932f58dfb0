/*
 * Runs the demo's SQL over one of two routes: straight on a SQLite handle, or through the engine
 * of a db::Connection when baglanti_ is set. On the handle route the text is rewritten and
 * prepared once, and values are bound into the statement at once. On the engine route the text
 * gets named parameters, and values gather in degerler_ until calistir or adim sends both. Each
 * Komut works on its Veritabani's handle or connection, so it must be destroyed before that
 * object.
 */
#include "tools/siparis-kurulum/DemoSql.h"

#include <QRegularExpression>
#include <sqlite3.h>

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SqlText.h"

namespace demo {
namespace {

QByteArray gomuluMetin(const char* sql) { return db::sqltext::tsqlToSqlite(QString::fromUtf8(sql)).toUtf8(); }

// '?' placeholders become :P1, :P2, ... (the engine interface binds by name).
QString adliParametreler(const QString& sql) {
    // Only a punctuation token that is exactly '?' is replaced, and the rest is copied through, so
    // "VALUES (0,'3',?,?)" becomes "VALUES (0,'3',:P1,:P2)". The numbers start at 1 to match the
    // positions bagla is given.
    QString out;
    out.reserve(sql.size() + 32);
    int n = 0;
    for (const db::sqltext::Token& t : db::sqltext::tokenize(sql)) {
        const QStringView w = t.text(sql);
        if (t.kind == db::sqltext::Token::Punct && w == u"?")
            out += QStringLiteral(":P%1").arg(++n);
        else
            out += w;
    }
    return out;
}

}  // namespace

// On the engine route nothing is sent yet, so bad SQL shows up only at the first run; on the
// handle route it fails here.
Komut::Komut(Veritabani& db, const char* sql) : db_(db) {
    if (db_.baglanti_) {
        metin_ = db_.kimlikli(adliParametreler(QString::fromUtf8(sql)));
        return;
    }
    // A failed prepare leaves st_ null, so the throw leaks no statement although the destructor
    // will not run.
    const QByteArray metin = gomuluMetin(sql);
    if (sqlite3_prepare_v2(db_.db_, metin.constData(), -1, &st_, nullptr) != SQLITE_OK)
        throw DemoHatasi(QStringLiteral("Demo veritabanı komutu hazırlanamadı: %1 (%2)")
                             .arg(QString::fromUtf8(sqlite3_errmsg(db_.db_)), QString::fromUtf8(sql).left(80)));
}

Komut::~Komut() { sqlite3_finalize(st_); }

// The key has no colon: "P1" is the value for :P1 in metin_. Binding the same position again
// replaces the value.
void Komut::deger(int i, QVariant v) { degerler_.insert(QStringLiteral("P%1").arg(i), std::move(v)); }

void Komut::bagla(int i, std::int64_t v) {
    if (!db_.baglanti_)
        sqlite3_bind_int64(st_, i, v);
    else
        deger(i, qlonglong(v));
}
void Komut::bagla(int i, double v) {
    if (!db_.baglanti_)
        sqlite3_bind_double(st_, i, v);
    else
        deger(i, v);
}
void Komut::bagla(int i, const QString& v) {
    if (!db_.baglanti_) {
        // b dies at the end of this block, so SQLITE_TRANSIENT makes SQLite take its own copy. The
        // length is in UTF-8 bytes, not characters.
        const QByteArray b = v.toUtf8();
        sqlite3_bind_text(st_, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    } else {
        // An empty text is a text, not a NULL.
        deger(i, v.isNull() ? QStringLiteral("") : v);
    }
}
void Komut::bagla(int i, const QByteArray& v) {
    if (!db_.baglanti_) {
        if (v.isNull())
            sqlite3_bind_null(st_, i);
        else
            sqlite3_bind_blob(st_, i, v.constData(), int(v.size()), SQLITE_TRANSIENT);
    } else {
        // A missing picture is a binary NULL (the server takes no text NULL into varbinary).
        deger(i, v.isNull() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(v));
    }
}
void Komut::bagla(int i, std::nullptr_t) {
    if (!db_.baglanti_)
        sqlite3_bind_null(st_, i);
    else
        deger(i, QVariant());
}
void Komut::bagla(int i, const QVariant& v) {
    // Nulls go first, then the type picks the overload. What is not a double, int, long long or
    // byte array is stored as text, so QVariant(true) becomes "true".
    if (v.isNull() || !v.isValid())
        bagla(i, nullptr);
    else if (v.typeId() == QMetaType::Double)
        bagla(i, v.toDouble());
    else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        bagla(i, static_cast<std::int64_t>(v.toLongLong()));
    else if (v.typeId() == QMetaType::QByteArray)
        bagla(i, v.toByteArray());
    else
        bagla(i, v.toString());
}

void Komut::calistir() {
    if (db_.baglanti_) {
        const db::Result r = db_.motorla(metin_, degerler_);
        degerler_.clear();  // unbound values are NULL at the next run, as on the handle
        // An insert extended by sunucuEklemesi answers its key as the first column of a row;
        // without a row the engine's lastInsertId counts.
        sonEklenen_ = r.rows.isEmpty() ? r.lastInsertId.toLongLong() : r.rows.first().value(0).toLongLong();
        return;
    }
    // The result code is kept while the statement is reset, which leaves it reusable even after a
    // failure. Clearing the bindings stops a value of this row from leaking into the next one.
    const int rc = sqlite3_step(st_);
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw DemoHatasi(QStringLiteral("Demo verisi yazılamadı: %1 (%2)")
                             .arg(QString::fromUtf8(sqlite3_errmsg(db_.db_)),
                                  QString::fromUtf8(sqlite3_sql(st_)).left(80)));
    // SQLite keeps this per connection: after an UPDATE it still holds the key of an earlier
    // insert.
    sonEklenen_ = sqlite3_last_insert_rowid(db_.db_);
}

bool Komut::adim() {
    if (db_.baglanti_) {
        // -1 means not run yet. The first call fetches the whole result and later calls walk it:
        // with two rows, satir_ goes 0, 1, then 2 ends the loop and sets it back to -1, so another
        // call runs the query again. Bound values stay, unlike after calistir.
        if (satir_ < 0) {
            sonuc_ = db_.motorla(metin_, degerler_);
            satir_ = 0;
        } else {
            ++satir_;
        }
        if (satir_ < sonuc_.rows.size()) return true;
        satir_ = -1;
        sonuc_ = {};
        return false;
    }
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    sqlite3_reset(st_);
    if (rc != SQLITE_DONE)
        throw DemoHatasi(QStringLiteral("Demo veritabanı okunamadı: %1").arg(QString::fromUtf8(sqlite3_errmsg(db_.db_))));
    return false;
}

QString Komut::metin(int sutun) {
    // Columns count from 0, whereas bagla counts from 1.
    if (db_.baglanti_) return sonuc_.rows.value(satir_).value(sutun).toString();
    // A NULL column gives a null pointer, which becomes a null QString. The text is copied because
    // the next step invalidates SQLite's buffer.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st_, sutun)));
}

Veritabani::Veritabani(const QString& dosya) {
    // Without SQLITE_OPEN_CREATE a missing file is an error and no empty database appears. SQLite
    // may hand out a handle even on failure: it supplies the message and must be closed here,
    // since the destructor does not run after a throw.
    if (sqlite3_open_v2(dosya.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const QString m = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
        sqlite3_close(db_);
        db_ = nullptr;
        throw DemoHatasi(QStringLiteral("Demo veritabanı açılamadı: %1").arg(m));
    }
}

Veritabani::Veritabani(db::Connection& baglanti) : baglanti_(&baglanti) {
    gomulu_ = baglanti.engine().kind() == QLatin1String("sqlite");
    if (gomulu_) return;
    // Read once, so the schema must exist before this object does. Names are upper-cased here and
    // again at lookup, which makes the case used in the SQL irrelevant.
    const db::Result r = motorla(QStringLiteral("SELECT OBJECT_NAME(object_id) AS tablo, name AS sutun FROM sys.identity_columns"
                                                " WHERE OBJECTPROPERTY(object_id, 'IsUserTable') = 1"),
                                 {});
    for (const QVariantList& satir : r.rows) kimlik_.insert(satir.value(0).toString().toUpper(), satir.value(1).toString().toUpper());
}

Veritabani::~Veritabani() {
    if (db_) sqlite3_close(db_);
}

db::Result Veritabani::motorla(const QString& sql, const db::ParamValues& degerler) {
    try {
        return baglanti_->engine().execute(sql, degerler, db::ExecOptions{0});
    } catch (const db::ConnectionError&) {
        // Passed on with its own type, so a caller can tell it from a DemoHatasi.
        throw;
    } catch (const db::DbError& e) {
        throw DemoHatasi(QStringLiteral("Demo verisi yazılamadı: %1 (%2)").arg(e.message(), sql.simplified().left(80)));
    }
}

QString Veritabani::kimlikli(const QString& sql) const { return sunucuEklemesi(sql, kimlik_); }

QString sunucuEklemesi(const QString& sql, const QHash<QString, QString>& kimlik) {
    // Matches a plain table name followed by a column list. A bracketed or schema-qualified name
    // does not match, and such an insert is returned unchanged, without its key.
    static const QRegularExpression ekle(QStringLiteral("^\\s*INSERT\\s+INTO\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*\\(([^)]*)\\)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = ekle.match(sql);
    if (!m.hasMatch()) return sql;
    const QString tablo = m.captured(1);
    const QString sutun = kimlik.value(tablo.toUpper());
    if (sutun.isEmpty()) return sql;
    // The key of the row is read in the same batch (a trigger's insert does not change it).
    const QString metin = sql + QStringLiteral("; SELECT CAST(SCOPE_IDENTITY() AS bigint) AS kimlik");
    bool var = false;
    // Whole names are compared: with the identity column ID, "(ID, AD)" names it and "(STOK_ID,
    // AD)" does not.
    for (const QString& s : m.captured(2).split(QLatin1Char(',')))
        if (s.trimmed().toUpper() == sutun) var = true;
    if (!var) return metin;
    // SQL Server allows IDENTITY_INSERT on one table per session at a time, hence the OFF. Both
    // texts go in with one arg call, so a "%1" inside the statement itself would stay untouched.
    return QStringLiteral("SET IDENTITY_INSERT dbo.[%1] ON; %2; SET IDENTITY_INSERT dbo.[%1] OFF").arg(tablo, metin);
}

void Veritabani::calistir(const QString& sql) {
    if (baglanti_) {
        motorla(sql, {});
        return;
    }
    char* hata = nullptr;
    if (sqlite3_exec(db_, gomuluMetin(sql.toUtf8().constData()).constData(), nullptr, nullptr, &hata) != SQLITE_OK) {
        // SQLite allocated the message, so it is copied before sqlite3_free.
        const QString m = QString::fromUtf8(hata ? hata : "?");
        sqlite3_free(hata);
        throw DemoHatasi(QStringLiteral("Demo veritabanı komutu çalışmadı: %1").arg(m));
    }
}

std::int64_t Veritabani::sayi(const char* sql) {
    if (baglanti_) {
        const db::Result r = motorla(QString::fromUtf8(sql), {});
        return r.rows.isEmpty() ? 0 : r.rows.first().value(0).toLongLong();
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, gomuluMetin(sql).constData(), -1, &st, nullptr) != SQLITE_OK)
        throw DemoHatasi(QStringLiteral("Demo veritabanı sorgusu hazırlanamadı: %1").arg(QString::fromUtf8(sqlite3_errmsg(db_))));
    std::int64_t v = 0;
    if (sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return v;
}

void Veritabani::basla() {
    // Groups the inserts into one commit instead of one per row. On the handle route, closing the
    // file before bitir rolls them back.
    if (baglanti_)
        baglanti_->beginTransaction();
    else
        calistir(QStringLiteral("BEGIN"));
}

void Veritabani::bitir() {
    if (baglanti_)
        baglanti_->commit();
    else
        calistir(QStringLiteral("COMMIT"));
}

}  // namespace demo
