#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace ui {
class Grid;
}

namespace db {
class Connection;
class DataSet;
}

// Small pieces the balance, closing and merging screens share.
namespace bakiye {

// The window colour of the main window.
void anaPencereRengi(QWidget* w);
// Fills "Şube Kodu": TB_SUBELER when the setting IsCokluSube is on, else the
// branch of TB_AYARLAR; the first entry selected.
void subeleriDoldur(db::Connection& c, QComboBox* cmb);
// "Şube Kodu" as a number; a text that is not one raises DbError with the
// conversion message.
int subeNumarasi(const QString& metin);
// The first of the fields that the current row of the data set has; an
// invalid value when it has none of them.
QVariant ilkAlan(const db::DataSet& d, const QStringList& alanlar);
// Enter moves to the next control (FormKeyPress); installed on a dialog.
void enterIleIlerle(QWidget* dialog);
// The data-set rows of the selected grid rows, in the order they were selected.
QList<int> secimSirasi(const ui::Grid* grid);
// Runs cikis when the box loses the focus with a text in it; a false answer
// puts the focus back (unless the focus went to one of the given buttons).
void cikisBagla(QLineEdit* kutu, std::function<bool()> cikis, QList<QWidget*> serbest = {});

}  // namespace bakiye
