#pragma once

namespace db {
class Connection;
}

namespace siparis {

// Recomputes tb_siparis totals of one order from its tb_siparisdetay lines by the
// order-total rule (vw_siparis_toplam); runs inside the caller's transaction;
// throws db::DbError.
void siparisToplaminiHesapla(db::Connection& baglanti, int siparisNo);

}  // namespace siparis
