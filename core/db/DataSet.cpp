/*
 * Keeps query rows in memory and moves a cursor over them. cursor_ runs from 0 to rows_.size(),
 * the latter meaning eof, while bof_ is a separate flag because row 0 may be current without being
 * bof. Access by field name goes through requireField() and raises on an unknown name, whereas
 * value() and setValue() given a row number outside the set return an empty value or do nothing.
 */
#include "core/db/DataSet.h"

#include "core/db/DbError.h"

namespace db {

DataSet::DataSet(QStringList fields, QList<QVariantList> rows)
    : fields_(std::move(fields)), rows_(std::move(rows)) {}

int DataSet::fieldIndex(const QString& name) const {
    // With duplicate names, as a join can produce, the first column wins.
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int DataSet::requireField(const QString& name) const {
    const int i = fieldIndex(name);
    if (i < 0) throw DbError(QStringLiteral("Alan bulunamadı: %1").arg(name));
    return i;
}

void DataSet::first() {
    cursor_ = 0;
    bof_ = true;
}

void DataSet::next() {
    if (cursor_ < rows_.size()) ++cursor_;
    bof_ = false;
}

void DataSet::prior() {
    // Stepping from row 1 to row 0 leaves bof_ false; only a further call on row 0 sets it. A
    // backward loop that runs until bof() therefore still visits row 0.
    if (cursor_ > 0)
        --cursor_;
    else
        bof_ = true;
}

void DataSet::last() {
    cursor_ = rows_.isEmpty() ? 0 : rows_.size() - 1;
    bof_ = rows_.isEmpty();
}

bool DataSet::eof() const { return cursor_ >= rows_.size(); }

bool DataSet::moveTo(int row) {
    if (row < 0 || row >= rows_.size()) return false;
    cursor_ = row;
    bof_ = false;
    return true;
}

QVariant DataSet::value(const QString& field) const {
    const int c = requireField(field);
    if (eof()) throw DbError(QStringLiteral("Kayıt yok: %1").arg(field));
    return rows_.at(cursor_).value(c);
}

QVariant DataSet::value(int row, int column) const {
    if (row < 0 || row >= rows_.size()) return {};
    return rows_.at(row).value(column);
}

QVariant DataSet::value(int row, const QString& field) const {
    return value(row, requireField(field));
}

void DataSet::setValue(int row, const QString& field, const QVariant& v) {
    const int c = requireField(field);
    if (row < 0 || row >= rows_.size()) return;
    // Rows given to the constructor are not padded and may be shorter than the field list, so the
    // row is extended up to the column first.
    QVariantList& r = rows_[row];
    while (r.size() <= c) r.append(QVariant());
    r[c] = v;
}

void DataSet::appendRow(QVariantList values) {
    while (values.size() < fields_.size()) values.append(QVariant());
    rows_.append(std::move(values));
}

void DataSet::removeRow(int row) {
    if (row < 0 || row >= rows_.size()) return;
    rows_.removeAt(row);
    // Keeps the cursor on the same record when an earlier row goes: at row 3, removing row 1 gives
    // 2. Removing the current row moves on to the next one, or back to the new last row if there
    // is none.
    if (cursor_ > row || cursor_ >= rows_.size()) cursor_ = qMax(0, cursor_ - 1);
}

void DataSet::clear() {
    rows_.clear();
    cursor_ = 0;
    bof_ = true;
}

// Stops at the first matching row; without a match the cursor stays where it was.
bool DataSet::locate(const QString& field, const QVariant& v, bool caseInsensitive, bool partial) {
    const int c = requireField(field);
    const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const QString wanted = v.toString();
    for (int r = 0; r < rows_.size(); ++r) {
        const QVariant& cell = rows_[r].value(c);
        // If either side is text, both are compared as text, so a numeric cell 5 matches "5".
        // Otherwise QVariant equality decides and caseInsensitive has no effect.
        bool hit;
        if (partial)
            hit = cell.toString().startsWith(wanted, cs);
        else if (cell.typeId() == QMetaType::QString || v.typeId() == QMetaType::QString)
            hit = cell.toString().compare(wanted, cs) == 0;
        else
            hit = cell == v;
        if (hit) return moveTo(r);
    }
    return false;
}

}  // namespace db
