#pragma once
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// The writes of the two maintenance windows. Each checks its input first and
// runs in one transaction: the answer is empty on success, otherwise the
// message to show, and then nothing has been written.
namespace muadil {

// Puts the products into one new equivalence group (the next free group id);
// *yeniId receives it. Refused when a code does not exist or a product is
// already in a group (it must leave that group first).
QString muadilYap(db::Connection& c, const QStringList& stokKodlari, int* yeniId = nullptr);
// Takes the products out of their groups (MUADILID 0).
QString muadildenCikar(db::Connection& c, const QStringList& stokKodlari);

// A new complementary group; *id receives its tamamlayici_id.
QString tamamlayiciGrupEkle(db::Connection& c, const QString& aciklama, qint64* id = nullptr);
QString tamamlayiciGrupAdiDegistir(db::Connection& c, qint64 id, const QString& aciklama);
// Deletes the group with its members.
QString tamamlayiciGrupSil(db::Connection& c, qint64 id);
// A member of a saved group; the code must exist and not be in the group yet.
QString tamamlayiciUyeEkle(db::Connection& c, qint64 grupId, const QString& stokKodu);
QString tamamlayiciUyeSil(db::Connection& c, qint64 grupId, const QString& stokKodu);

// StokVarMi: the code is in tb_stoksabit.
bool StokVarMi(db::Connection& c, const QString& stokKodu);

}  // namespace muadil
