#include "tools/siparis-kurulum/DemoSql.h"

#include <sqlite3.h>

namespace demo {

Komut::Komut(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db_, sql, -1, &st_, nullptr) != SQLITE_OK)
        throw DemoHatasi(QStringLiteral("Demo veritabanı komutu hazırlanamadı: %1 (%2)")
                             .arg(QString::fromUtf8(sqlite3_errmsg(db_)), QString::fromUtf8(sql).left(80)));
}

Komut::~Komut() { sqlite3_finalize(st_); }

void Komut::bagla(int i, std::int64_t v) { sqlite3_bind_int64(st_, i, v); }
void Komut::bagla(int i, double v) { sqlite3_bind_double(st_, i, v); }
void Komut::bagla(int i, const QString& v) {
    const QByteArray b = v.toUtf8();
    sqlite3_bind_text(st_, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}
void Komut::bagla(int i, const QByteArray& v) {
    if (v.isNull())
        sqlite3_bind_null(st_, i);
    else
        sqlite3_bind_blob(st_, i, v.constData(), int(v.size()), SQLITE_TRANSIENT);
}
void Komut::bagla(int i, std::nullptr_t) { sqlite3_bind_null(st_, i); }
void Komut::bagla(int i, const QVariant& v) {
    if (v.isNull() || !v.isValid())
        sqlite3_bind_null(st_, i);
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
    const int rc = sqlite3_step(st_);
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw DemoHatasi(QStringLiteral("Demo verisi yazılamadı: %1 (%2)")
                             .arg(QString::fromUtf8(sqlite3_errmsg(db_)),
                                  QString::fromUtf8(sqlite3_sql(st_)).left(80)));
}

bool Komut::adim() {
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    sqlite3_reset(st_);
    if (rc != SQLITE_DONE)
        throw DemoHatasi(QStringLiteral("Demo veritabanı okunamadı: %1").arg(QString::fromUtf8(sqlite3_errmsg(db_))));
    return false;
}

QString Komut::metin(int sutun) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st_, sutun)));
}

Veritabani::Veritabani(const QString& dosya) {
    if (sqlite3_open_v2(dosya.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const QString m = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
        sqlite3_close(db_);
        db_ = nullptr;
        throw DemoHatasi(QStringLiteral("Demo veritabanı açılamadı: %1").arg(m));
    }
}

Veritabani::~Veritabani() { sqlite3_close(db_); }

void Veritabani::calistir(const QString& sql) {
    char* hata = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &hata) != SQLITE_OK) {
        const QString m = QString::fromUtf8(hata ? hata : "?");
        sqlite3_free(hata);
        throw DemoHatasi(QStringLiteral("Demo veritabanı komutu çalışmadı: %1").arg(m));
    }
}

std::int64_t Veritabani::sayi(const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK)
        throw DemoHatasi(QStringLiteral("Demo veritabanı sorgusu hazırlanamadı: %1").arg(QString::fromUtf8(sqlite3_errmsg(db_))));
    std::int64_t v = 0;
    if (sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return v;
}

}  // namespace demo
