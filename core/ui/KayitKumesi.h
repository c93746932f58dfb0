#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

#include "core/db/DataSet.h"

namespace db {
class Connection;
}

// An editable record set over one table: rows read by a select, one record
// edited or inserted at a time, posted with bound parameters. It knows the
// states a data source reports (closed, browsing, editing, inserting).
class KayitKumesi : public QObject {
    Q_OBJECT
public:
    enum Durum { dsInactive, dsBrowse, dsEdit, dsInsert };

    explicit KayitKumesi(db::Connection& connection, QObject* parent = nullptr);

    // The select that lists the rows, and the table (with its key fields) that
    // posts and deletes go to. Names must be plain identifiers.
    void setSql(const QString& select);
    const QString& sql() const { return sql_; }
    void setTablo(const QString& table, const QStringList& keyFields);
    void setParam(const QString& name, const QVariant& value) { params_.insert(name, value); }

    void open();   // DbError on failure; state browse
    void close();  // state inactive, pending changes dropped
    void refresh();  // open again, staying on the same key when it is still there
    bool aktif() const { return durum_ != dsInactive; }
    Durum durum() const { return durum_; }

    const db::DataSet& veri() const { return data_; }
    int kayitSayisi() const { return data_.recordCount(); }
    bool bos() const { return data_.isEmpty(); }
    int recNo() const { return data_.recNo(); }
    bool moveTo(int row);
    bool locate(const QString& field, const QVariant& value);

    // Values of the current record; while editing or inserting, the pending ones.
    QVariant deger(const QString& field) const;
    // Assigns a field; from browse it starts an edit of the current record.
    void degerAyarla(const QString& field, const QVariant& value);

    void ekle();     // a new empty record (state insert)
    void duzenle();  // edit the current record (nothing on an empty set)
    void kaydet();   // post the pending insert or edit; DbError on failure
    void vazgec();   // drop the pending insert or edit
    void sil();      // delete the current record; nothing on an empty set

    // Hooks: returning false from a "before" hook refuses the step silently.
    std::function<bool(KayitKumesi&)> oncekiKaydet;
    std::function<void(KayitKumesi&)> sonrakiKaydet;
    std::function<bool(KayitKumesi&)> oncekiSil;
    std::function<void(KayitKumesi&)> sonrakiSil;
    std::function<void(KayitKumesi&)> sonrakiEkle;
    std::function<void(KayitKumesi&)> sonrakiVazgec;

signals:
    void durumDegisti(int durum);
    void kayitDegisti();

private:
    void durumAyarla(Durum d);
    static void adDenetle(const QString& name);

    db::Connection& connection_;
    QString sql_;
    QString table_;
    QStringList keys_;
    QVariantMap params_;
    db::DataSet data_;
    Durum durum_ = dsInactive;
    QVariantMap pending_;   // assigned fields of the pending record (upper-cased keys)
    QStringList pendingOrder_;  // their names as given, in order
};
