#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {

// Rows materialised in memory with a cursor: what grids, lookups and banners
// work on. Field names are matched case-insensitively, as the database does.
class DataSet {
public:
    using Bookmark = int;

    DataSet() = default;
    DataSet(QStringList fields, QList<QVariantList> rows);

    int fieldCount() const { return fields_.size(); }
    const QStringList& fieldNames() const { return fields_; }
    QString fieldName(int index) const { return fields_.value(index); }
    int fieldIndex(const QString& name) const;  // -1 when there is no such field
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }

    int recordCount() const { return rows_.size(); }
    bool isEmpty() const { return rows_.isEmpty(); }

    // Cursor: recNo() is the current row index, -1 on an empty set.
    void first();
    void next();
    void prior();
    void last();
    bool eof() const;
    bool bof() const { return bof_; }
    int recNo() const { return isEmpty() ? -1 : cursor_; }
    bool moveTo(int row);

    // Value of a field in the current row; an unknown field raises DbError.
    QVariant value(const QString& field) const;
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString& field) const;
    void setValue(int row, const QString& field, const QVariant& v);
    const QVariantList& row(int r) const { return rows_.at(r); }
    const QList<QVariantList>& rows() const { return rows_; }

    void appendRow(QVariantList values);
    void removeRow(int row);
    void clear();

    Bookmark bookmark() const { return recNo(); }
    bool gotoBookmark(Bookmark b) { return moveTo(b); }

    // Moves to the first row whose field matches; text compares ignore case
    // when caseInsensitive, and match a leading part when partial.
    bool locate(const QString& field, const QVariant& value, bool caseInsensitive = false,
                bool partial = false);

private:
    int requireField(const QString& name) const;

    QStringList fields_;
    QList<QVariantList> rows_;
    int cursor_ = 0;
    bool bof_ = true;
};

}  // namespace db
