#pragma once
#include <QDate>
#include <QString>

#include "core/db/DataSet.h"

namespace db {
class Connection;
}

// The lists of order tracking as the procedures deliver them; no widgets.
// The procedures answer within the scope of the connection's user (a
// customer sees himself, a representative his customers).
namespace siparistakip {

// The identity stamp of the logged-in user (kayit_id rule: the customer code
// of a customer user, the login code of a representative).
struct Kullanici {
    QString plasiyermi;  // "E" representative, "H" customer
    QString kayitId;
    QString plasiyerKodu;  // the login code of a representative; empty for a customer
    int terminalNo = 0;
};
Kullanici gecerliKullanici();

db::DataSet siparisler(db::Connection& c, const QString& cariKod, const QString& onay);
db::DataSet siparisSatirlari(db::Connection& c, const QString& cariKod, const QString& onay);
// The rows of the detail set that belong to one order.
db::DataSet siparisinSatirlari(const db::DataSet& satirlar, const QVariant& siparisNo);
void siparisiSepeteEkle(db::Connection& c, int siparisNo, const Kullanici& k);

// The preset of "Başlangıç Tarihi" and "Bitiş Tarihi": 1 January of the
// previous year and 31 December of this year.
QDate bakiyeIlkTarihi(const QDate& bugun);
QDate bakiyeSonTarihi(const QDate& bugun);
inline constexpr const char* kTarihHatasi = "Başlangıç tarihi bitiş tarihinden sonra olamaz.";
db::DataSet siparisBakiyeleri(db::Connection& c, const QString& cariKod, const QDate& ilk, const QDate& son);
db::DataSet stokSiparisBakiyeleri(db::Connection& c, const QString& stokKodu);
// The representative's lists; plasiyerKodu is his CariPlasiyerKodu (empty: not given).
db::DataSet plasiyerSiparisBakiyeleri(db::Connection& c, const QString& plasiyerKodu);
db::DataSet bekleyenIrsaliyeler(db::Connection& c, const QString& plasiyerKodu);

}  // namespace siparistakip
