#pragma once
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's small pictures, drawn at run time so that no artwork has to
// travel with the sources.
namespace ui::resim {

QPixmap olumlu(int size = 48);   // green circle with a tick
QPixmap dikkat(int size = 48);   // blue circle with an "i"
QPixmap uyari(int size = 48);    // amber triangle with "!"
QPixmap sorgu(int size = 48);    // blue circle with "?"
QIcon kopya();                    // two overlapping sheets

// A filled round mark of one colour, optionally with a letter (status lists).
QIcon isaret(const QColor& color, const QString& letter = QString(), int size = 16);

}  // namespace ui::resim
