/*
 * Reads the list of waiting orders and puts a failed order back in the queue.
 */
#include "orders/satisdestek/SiparisOnayIslem.h"

#include "core/db/Query.h"

namespace satisdestek {

db::DataSet bekleyenSiparisler(db::Connection& baglanti, bool kilitlilerGelmesin) {
    db::Query q(baglanti, QStringLiteral("EXEC ap_BekleyenSiparis :KILIT"));
    // KILIT gets a value only when locked orders are to be left out.
    if (kilitlilerGelmesin) q.setParam(QStringLiteral("KILIT"), QStringLiteral("H"));
    q.open();
    return q.takeDataSet();
}

bool tekrarDene(db::Connection& baglanti, int siparisNo) {
    db::Query q(baglanti, QStringLiteral("UPDATE TB_SIPARIS  SET ONAYLANMIS = 'H' WHERE SIPARIS_NO=:SIPARIS_NO"
                                         " AND ONAYLANMIS = 'X'"));
    q.setParam(QStringLiteral("SIPARIS_NO"), siparisNo);
    // An unknown order number, like an order not in 'X', changes 0 rows and gives false.
    return q.execute() == 1;
}

}  // namespace satisdestek
