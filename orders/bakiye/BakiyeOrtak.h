#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <functional>

#include "core/errors/HataYakala.h"
#include "core/ui/Rehber.h"

class QComboBox;
class QLineEdit;
class QPushButton;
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

// The controls of the closing and merging dialogs: a button that is never the
// default, an edit box, each with its object name.
QPushButton* dugme(QWidget* ust, const char* ad, const QString& baslik);
QLineEdit* kutu(QWidget* ust, const char* ad);
// Runs a handler's work; an error goes to the error handler, never out of the slot.
template <class F>
void guvenli(QObject* gonderen, F f) {
    try {
        f();
    } catch (const std::exception& e) {
        HataYakala(gonderen, e);
    }
}
// A look-up's choice put into the box, which gets the focus; false when the
// look-up is not there or nothing was chosen.
bool rehberdenDoldur(TRehberListType tur, QLineEdit* kutu);
// The customer of an ERP order (the order header look-up); empty when no
// order has that number.
QString siparisCarisi(db::Connection& c, const QString& belgeNo);

}  // namespace bakiye
