#pragma once
#include "core/db/DataSet.h"

namespace db {
class Connection;
}

namespace satisdestek {

// The order monitor's list (ap_BekleyenSiparis): waiting and failed orders;
// locked ones left out when kilitlilerGelmesin.
db::DataSet bekleyenSiparisler(db::Connection& baglanti, bool kilitlilerGelmesin);

// "Tekrar Dene": a failed order ('X') waits for the transfer again. Decided
// in one statement: false (nothing changed) when the order is no longer in
// the failed state, so a transferred order is never offered twice.
bool tekrarDene(db::Connection& baglanti, int siparisNo);

}  // namespace satisdestek
