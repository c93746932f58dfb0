#pragma once
#include <QList>
#include <QString>

#include "core/db/DataSet.h"

namespace db {
class Connection;
}
struct SepetKimligi;

// The watch list's reads and writes. Every call goes through a procedure
// that keeps to the customers the connection's user may see; a write for a
// customer outside that scope raises DbError and writes nothing.
namespace takiplistesi {

enum class EkleSonuc {
    Eklendi,
    ZatenVar,   // the customer already watches the product: nothing written
    MiktarYok,  // a quantity of 0 (or less): nothing written
};

// "Takibe Ekle": the duplicate look-up and the insert are one step.
EkleSonuc ekle(db::Connection& c, const QString& cariKodu, const QString& stokKodu, double miktar);

// ap_TakipListesi: the customer's watch list (the sub-page).
db::DataSet liste(db::Connection& c, const QString& cariKodu);
// ap_TakipListesiTum: the representatives' control list; empty code: all in scope.
db::DataSet tumu(db::Connection& c, const QString& plasiyerKodu);
// The watched products that have come into stock (qryTakipKontrol).
db::DataSet gelenler(db::Connection& c, const QString& cariKodu);

void onayYaz(db::Connection& c, qint64 inckeyno, bool onay);
void sil(db::Connection& c, qint64 inckeyno);

// "Sepete Ekle": moves the ticked entries among `anahtarlar` (the rows the
// arrivals dialog shows) into the basket as new rows and deletes them, in
// one transaction. Answers how many moved.
int sepeteAktar(db::Connection& c, const QString& cariKodu, const QList<qint64>& anahtarlar,
                const SepetKimligi& kimlik);

}  // namespace takiplistesi
