#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace tarayici {

// Only absolute http and https addresses with a host are ever opened, in the
// embedded or in the system browser.
bool webAdresiMi(const QUrl& adres);

// A base address of the settings (SanalPosUrl, katalogAdresi, ...): the
// trimmed text when it is an http/https address, an invalid QUrl otherwise.
QUrl tabanAdresi(const QString& ayar);

// The page `yol` below a base that names a folder of a site ("http://h/pos/"
// + "Home/IndexNewLite"), one slash between them, and the query keys in the
// order given with their values percent-encoded (a value cannot add a key).
// Invalid when the base is not a web address.
using Sorgu = QList<QPair<QString, QString>>;
QUrl altAdres(const QString& taban, const QString& yol, const Sorgu& sorgu = {});

// The base page itself with the keys added to the query it may already have.
QUrl sorguluAdres(const QString& taban, const Sorgu& sorgu);

}  // namespace tarayici
