#pragma once
#include <QString>

namespace db {
class Connection;
}
class TProgramUser;

// The password change of the logged-in user: the stored digest is replaced
// only when it still is eskiOzet, decided by the one update that writes, so
// two changes at once cannot both pass the check. Answers false (nothing
// written) when the old password does not match. Throws db::DbError.
bool sifreDegistir(db::Connection& baglanti, const TProgramUser& kullanici, const QString& eskiOzet,
                   const QString& yeniOzet);
