#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace hizlisiparis {

// The cells of the first sheet of an XLSX workbook, row by row, as text
// (numbers as the file stores them, shared and inline strings resolved; a
// row's missing cells are empty). On failure hata says why, in the
// program's words, and the answer is empty.
QList<QStringList> xlsxIlkSayfa(const QByteArray& dosya, QString* hata);

}  // namespace hizlisiparis
