#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <stdexcept>

#include "core/db/DataSet.h"

class QComboBox;
class QIODevice;

namespace ui {

class Grid;

// Builders used wherever columns are made at run time. Each returns the new
// column's index. The column's object name is the view name + the field.
int SutunEkle(Grid& view, const QString& caption, const QString& field, int width);
// A money column: as SutunEkle, right aligned with the currency mask.
int ParaSutunEkle(Grid& view, const QString& caption, const QString& field, int width,
                  const QString& format = QStringLiteral(",0.00;-,0.00"));
// A footer summary on the column bound to the field (kinds 1 sum, 3 maximum,
// 4 count); -1 when no column has the field.
int AltToplamEkle(Grid& view, const QString& field, const QString& text, int kind,
                  const QString& format);

// Replaces the combo's items by the list.
void FillCombo(QComboBox* combo, const QStringList& items);
void KomboDoldur(QComboBox* combo, const QStringList& items);

// Picture combos: each item shows the row's second column (the first when
// there is only one) and carries the first column's text as its data.
// FillImageCombo goes to the first row and replaces all items;
// ResimliKomboEkle appends the rows from the current one on. Both leave the
// data set at its end.
void FillImageCombo(QComboBox* combo, db::DataSet& rows);
void ResimliKomboEkle(QComboBox* combo, db::DataSet& rows);

// Rewinds the stream and reads a picture from it; an unreadable picture
// gives an empty image and no error.
QImage PNGLoadImage(QIODevice& stream);
QImage PNGLoadImage(const QByteArray& bytes);

// A resource that cannot be found or read.
class KaynakHatasi : public std::runtime_error {
public:
    explicit KaynakHatasi(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// The bytes of a program resource by name and type ("ses_wav", "wave").
// Looked up among the program's Qt resources as :/resources/<name>, with the
// name's last "_" read as the extension's dot (ses_wav -> ses.wav), also
// below a folder named after the type. Raises KaynakHatasi when missing.
QByteArray GetResourceAsPointer(const QString& name, const QString& type);

}  // namespace ui
