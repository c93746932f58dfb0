/*
 * Keeps the rows of a select together with one pending record, and turns that record into INSERT,
 * UPDATE or DELETE statements. Assigned values wait in pending_ while data_ still holds the rows
 * as read, so cancelling only has to drop the pending part. After a post or delete the select is
 * run again and the position is sought anew. The set must be opened before values are assigned,
 * and posting needs the table, with key fields for edits and deletes. State and record changes are
 * reported by signals, and hooks run around the steps.
 */
#include "core/ui/KayitKumesi.h"

#include <QRegularExpression>

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"

KayitKumesi::KayitKumesi(db::Connection& connection, QObject* parent)
    : QObject(parent), connection_(connection) {}

// Table and field names are joined into the SQL text, where a bound parameter cannot stand, so
// they are checked here first; values are bound instead.
void KayitKumesi::adDenetle(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch()) throw db::DbError(QStringLiteral("Geçersiz alan ya da tablo adı: ") + name);
}

void KayitKumesi::setSql(const QString& select) { sql_ = select; }

void KayitKumesi::setTablo(const QString& table, const QStringList& keyFields) {
    adDenetle(table);
    for (const QString& k : keyFields) adDenetle(k);
    table_ = table;
    keys_ = keyFields;
}

void KayitKumesi::durumAyarla(Durum d) {
    if (durum_ == d) return;
    // Stored before the signal, so a slot that asks durum() already sees the new state; setting
    // the same state again emits nothing.
    durum_ = d;
    emit durumDegisti(int(d));
}

void KayitKumesi::open() {
    db::Query q(connection_, sql_);
    for (auto it = params_.cbegin(); it != params_.cend(); ++it) q.setParam(it.key(), it.value());
    q.open();
    // Rows, pending values and state are replaced only once the query has opened; if it throws,
    // they stay as they were.
    data_ = q.takeDataSet();
    data_.first();
    pending_.clear();
    pendingOrder_.clear();
    durumAyarla(dsBrowse);
    emit kayitDegisti();
}

void KayitKumesi::close() {
    data_.clear();
    pending_.clear();
    pendingOrder_.clear();
    durumAyarla(dsInactive);
    emit kayitDegisti();
}

void KayitKumesi::refresh() {
    QVariantList key;
    if (!data_.isEmpty() && data_.recNo() >= 0)
        for (const QString& k : keys_) key << data_.value(k);
    open();
    if (key.isEmpty()) return;
    for (int r = 0; r < data_.recordCount(); ++r) {
        bool same = true;
        for (int i = 0; i < keys_.size() && same; ++i) same = data_.value(r, keys_[i]) == key[i];
        if (same) {
            moveTo(r);
            return;
        }
    }
}

bool KayitKumesi::moveTo(int row) {
    // Pending values belong to the record being left, so they are dropped before the position
    // changes.
    if (durum_ == dsEdit || durum_ == dsInsert) vazgec();
    const bool ok = data_.moveTo(row);
    emit kayitDegisti();
    return ok;
}

bool KayitKumesi::locate(const QString& field, const QVariant& value) {
    if (durum_ == dsEdit || durum_ == dsInsert) vazgec();
    const bool ok = data_.locate(field, value);
    emit kayitDegisti();
    return ok;
}

QVariant KayitKumesi::deger(const QString& field) const {
    const QString key = field.toUpper();
    if ((durum_ == dsEdit || durum_ == dsInsert) && pending_.contains(key)) return pending_.value(key);
    // During an insert data_ still stands on the earlier row, whose values must not appear as
    // those of the new record.
    if (durum_ == dsInsert) return {};
    if (data_.isEmpty() || data_.recNo() < 0 || data_.eof()) return {};
    if (!data_.hasField(field)) return {};
    return data_.value(field);
}

void KayitKumesi::degerAyarla(const QString& field, const QVariant& value) {
    adDenetle(field);
    if (durum_ == dsInactive) throw db::DbError(QStringLiteral("Kayıt kümesi açık değil"));
    if (durum_ == dsBrowse) duzenle();
    // duzenle() leaves the state at browse when there is no current record, which is how an empty
    // set is noticed here.
    if (durum_ == dsBrowse) throw db::DbError(QStringLiteral("Düzenlenecek kayıt yok"));
    const QString key = field.toUpper();
    // The upper-cased key makes "Ad" and "AD" one field: the first spelling names the column, the
    // last value is the one posted.
    if (!pending_.contains(key)) pendingOrder_ << field;
    pending_.insert(key, value);
}

void KayitKumesi::ekle() {
    if (durum_ == dsInactive) throw db::DbError(QStringLiteral("Kayıt kümesi açık değil"));
    if (durum_ == dsEdit || durum_ == dsInsert) vazgec();
    pending_.clear();
    pendingOrder_.clear();
    durumAyarla(dsInsert);
    // Runs in the insert state, so the hook can preset fields through degerAyarla.
    if (sonrakiEkle) sonrakiEkle(*this);
}

void KayitKumesi::duzenle() {
    if (durum_ != dsBrowse || data_.isEmpty() || data_.eof()) return;
    pending_.clear();
    pendingOrder_.clear();
    durumAyarla(dsEdit);
}

void KayitKumesi::kaydet() {
    if (durum_ != dsEdit && durum_ != dsInsert) return;
    // Called before the statement is built, so fields the hook assigns are posted too.
    if (oncekiKaydet && !oncekiKaydet(*this)) return;
    if (table_.isEmpty()) throw db::DbError(QStringLiteral("Kaydedilecek tablo belirtilmemiş"));
    QVariantMap params;
    QString sql;
    if (durum_ == dsInsert) {
        QStringList cols, marks;
        for (int i = 0; i < pendingOrder_.size(); ++i) {
            cols << pendingOrder_[i];
            marks << QStringLiteral(":V%1").arg(i);
            params.insert(QStringLiteral("V%1").arg(i), pending_.value(pendingOrder_[i].toUpper()));
        }
        sql = cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table_)
                             : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(table_, cols.join(u','), marks.join(u','));
    } else {
        if (keys_.isEmpty()) throw db::DbError(QStringLiteral("Tablonun anahtar alanı belirtilmemiş"));
        // An edit without assigned fields would give an UPDATE with an empty SET list, so it just
        // returns to browse.
        if (pendingOrder_.isEmpty()) {
            durumAyarla(dsBrowse);
            return;
        }
        QStringList sets, where;
        for (int i = 0; i < pendingOrder_.size(); ++i) {
            // Fields AD and KOD with key ID give "AD = :V0, KOD = :V1" and "ID = :K0"; the V and K
            // prefixes keep the two sets of parameters apart.
            sets << QStringLiteral("%1 = :V%2").arg(pendingOrder_[i]).arg(i);
            params.insert(QStringLiteral("V%1").arg(i), pending_.value(pendingOrder_[i].toUpper()));
        }
        for (int i = 0; i < keys_.size(); ++i) {
            where << QStringLiteral("%1 = :K%2").arg(keys_[i]).arg(i);
            // The key as read, not the pending one: when the edit changes the key, the row is
            // still stored under its old value.
            params.insert(QStringLiteral("K%1").arg(i), data_.value(keys_[i]));
        }
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table_, sets.join(QStringLiteral(", ")),
                                                               where.join(QStringLiteral(" AND ")));
    }
    db::Query q(connection_, sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it) q.setParam(it.key(), it.value());
    // If this throws, the pending values and the state are untouched, as they are cleared only
    // further down.
    q.execute();

    // Reflect the posted record in the rows and stay on it.
    QVariantMap keyValues;
    if (durum_ == dsInsert) {
        for (const QString& k : keys_) {
            QVariant v = pending_.value(k.toUpper());
            // A single key that was not assigned is taken to be generated by the database; for
            // several keys one id could not fill them.
            if (!v.isValid() && keys_.size() == 1) v = q.lastInsertId();
            keyValues.insert(k, v);
        }
    } else {
        for (const QString& k : keys_) {
            // The row is sought under its new key if the edit changed it. This must be read before
            // pending_ is cleared and the rows are reloaded.
            const QVariant changed = pending_.value(k.toUpper());
            keyValues.insert(k, changed.isValid() ? changed : data_.value(k));
        }
    }
    pending_.clear();
    pendingOrder_.clear();
    open();  // reports the return to browsing
    for (int r = 0; r < data_.recordCount() && !keyValues.isEmpty(); ++r) {
        bool same = true;
        for (auto it = keyValues.cbegin(); it != keyValues.cend() && same; ++it)
            same = data_.value(r, it.key()).toString() == it.value().toString();
        if (same) {
            data_.moveTo(r);
            emit kayitDegisti();
            break;
        }
    }
    if (sonrakiKaydet) sonrakiKaydet(*this);
}

void KayitKumesi::vazgec() {
    if (durum_ != dsEdit && durum_ != dsInsert) return;
    pending_.clear();
    pendingOrder_.clear();
    // data_ was not moved by the edit or insert, so the record that was current before shows
    // again.
    durumAyarla(dsBrowse);
    emit kayitDegisti();
    if (sonrakiVazgec) sonrakiVazgec(*this);
}

void KayitKumesi::sil() {
    if (durum_ == dsInactive || data_.isEmpty() || data_.eof()) return;
    if (durum_ == dsInsert) {
        // The new record is not in the table yet, so deleting it means cancelling the insert.
        vazgec();
        return;
    }
    if (oncekiSil && !oncekiSil(*this)) return;
    if (table_.isEmpty() || keys_.isEmpty()) throw db::DbError(QStringLiteral("Silinecek tablo belirtilmemiş"));
    QStringList where;
    db::Query q(connection_);
    for (int i = 0; i < keys_.size(); ++i) {
        where << QStringLiteral("%1 = :K%2").arg(keys_[i]).arg(i);
        q.setParam(QStringLiteral("K%1").arg(i), data_.value(keys_[i]));
    }
    q.setSql(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table_, where.join(QStringLiteral(" AND "))));
    q.execute();
    const int row = data_.recNo();
    pending_.clear();
    pendingOrder_.clear();
    open();
    // The row that followed takes the deleted one's place. Deleting row 4 of 5 rows numbered from
    // 0 leaves 4, and min(4, 3) selects row 3, the new last one. For row 0, open() already stands
    // there.
    if (row > 0) data_.moveTo(std::min(row, data_.recordCount() - 1));
    emit kayitDegisti();
    if (sonrakiSil) sonrakiSil(*this);
}
