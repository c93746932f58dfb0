#pragma once
#include <QString>

namespace db {
class Connection;
}

// The lookups behind the hints of product rows. Each runs its own query every
// time (nothing is cached); database errors propagate to the caller.
namespace urun {

// "EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI": the supplier-stock
// note; empty when there is no row.
QString TedarikciStokAciklamasi(db::Connection& c, const QString& stokKodu, bool plasiyer);
// "EXEC ap_GetStokBilgi :STOKKODU": the information note; empty when none.
QString StokNotu(db::Connection& c, const QString& stokKodu);
// Open incoming (purchase) orders: "Siparis Tarihi:<date> <qty> Adet" or empty.
QString AcikAlimSiparisi(db::Connection& c, const QString& stokKodu);
// Open customer orders: "Müşteri Siparişi :<qty> Adet"; empty when none or
// when the user is not a sales representative.
QString AcikMusteriSiparisi(db::Connection& c, const QString& stokKodu, bool plasiyer);

// The stock-status hint: a customer (plasiyermi "H") reads the meaning of the
// code; anyone else reads the open orders of the product (two parts joined
// by a line break; empty when the product has none).
QString stokDurumIpucu(db::Connection& c, const QString& plasiyermi, bool plasiyer,
                       const QString& durumKodu, const QString& stokKodu,
                       const QString& arayinizMetni);

}  // namespace urun
