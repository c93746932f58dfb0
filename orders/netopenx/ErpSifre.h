#pragma once
#include <QCryptographicHash>
#include <QString>

namespace netopenx {

// The ERP's digest of a user's password as TBLERPKULLANICI.SIFRE keeps it:
// lower-case hex SHA-256 of the upper-cased user name, ':' and the password.
inline QString erpSifreOzeti(const QString& kullanici, const QString& sifre) {
    const QByteArray metin = (kullanici.trimmed().toUpper() + QLatin1Char(':') + sifre).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(metin, QCryptographicHash::Sha256).toHex());
}

}  // namespace netopenx
