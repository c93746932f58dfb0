#pragma once
#include <QString>

namespace db {
class Connection;
}
class TProgramUser;

enum class SifreSonucu {
    Degisti,
    EskiYanlis,  // the stored password is not the old one given
    Yazilamadi,  // the old one matches but no row was written (refused by the database)
};

// The password change of the logged-in user: the stored digest is replaced
// only when it still is eskiOzet (letter case aside, as the login compares
// digests), decided by the one update that writes, so two changes at once
// cannot both pass the check. Throws db::DbError.
SifreSonucu sifreDegistir(db::Connection& baglanti, const TProgramUser& kullanici, const QString& eskiOzet,
                          const QString& yeniOzet);
