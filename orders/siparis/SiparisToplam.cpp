/*
 * Passes the order number to ap_SiparisToplamHesapla and leaves the calculation to it; nothing is
 * committed here.
 */
#include "orders/siparis/SiparisToplam.h"

#include "core/db/Query.h"

namespace siparis {

void siparisToplaminiHesapla(db::Connection& baglanti, int siparisNo) {
    db::Query q(baglanti, QStringLiteral("EXEC ap_SiparisToplamHesapla :SIPARISNO"));
    q.setParam(QStringLiteral("SIPARISNO"), siparisNo);
    q.execute();
}

}  // namespace siparis
