#pragma once
#include <QString>
#include <stdexcept>

class QWidget;

namespace ui {

class Grid;

// A spreadsheet that could not be written.
class ExcelHatasi : public std::runtime_error {
public:
    explicit ExcelHatasi(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// The file name with its extension replaced (or added): "a.xls" -> "a.xlsx".
QString uzantiDegistir(const QString& fileName, const QString& extension);

// Asks for a file name and writes the grid's visible columns and all its rows,
// in the order shown, as an XLSX workbook (extension "xlsx" in place of the
// typed one) with number and date cells in the columns' formats. Returns the
// file written; empty when the user cancelled or writing failed (a warning
// tells the user then).
QString SaveToExcel(Grid& grid, QWidget* parent = nullptr);

// Writes the grid as an XLSX workbook to a known file name; raises ExcelHatasi.
void xlsxYaz(const Grid& grid, const QString& fileName);

// Writes every field of the grid's data set, one column each with the field
// name as its caption, and all rows as an Excel 97 workbook (extension "xls").
// Returns the file written; raises ExcelHatasi when it cannot be written or
// the rows exceed what the format holds.
QString ExportViewToExcel(const Grid& grid, const QString& fileName);

}  // namespace ui
