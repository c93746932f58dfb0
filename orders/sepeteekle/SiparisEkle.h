#pragma once
#include <QString>

class QWidget;

// Puts one product into the selected customer's basket, or changes its row:
// reads the product's information, asks the product's warning and the
// open-order question, refuses a zero list price, then runs the dialog.
// Origin: "liste" (a product list) or "sepet" (the basket page).
// Answers true when the dialog wrote the row.
bool SiparisEkle(const QString& sStokkodu, const QString& sGonderimYeri, QWidget* parent = nullptr);

