#pragma once
#include <QDate>
#include <QString>
#include <optional>

#include "core/db/DataSet.h"

namespace db {
class Connection;
}

namespace finans {

// Who asks: the identity every payment and return request carries.
struct PosKullanici {
    QString cariKodu;      // the selected customer
    QString cariIsim;
    bool plasiyer = false;
    QString plasiyerKodu;
    int terminalNo = 0;
    QString iadeYetki;     // IadeYetki
};

// ap_OdemeIstekKaydet for the direct POS page ("DIREK POS", no amount, no
// lines): the request number, 0 when the database gave none. Throws
// db::DbError (a customer out of the user's scope, for one).
int direktOdemeIstekKaydet(db::Connection& baglanti, const PosKullanici& k);

// ap_IadeIstekKaydet: the return request number, 0 when none was given.
int iadeIstekKaydet(db::Connection& baglanti, const PosKullanici& k);

// ap_IadeIstekGeriAl: withdraws the request iadeNo that k registered last,
// when its page could not be opened; the procedure leaves any other request.
void iadeIstekGeriAl(db::Connection& baglanti, int iadeNo, const PosKullanici& k);

// The address of the other payment system when it is active, else empty.
QString digerSanalPosUrl(db::Connection& baglanti);

// ap_BankaMakbuz: the customer's POS receipts, oldest first.
db::DataSet bankaMakbuzlari(db::Connection& baglanti, const QString& cariKodu);

// ap_SanalPOSOdeme: the representatives' POS report; an empty code means
// every customer the user may see.
db::DataSet sanalPosOdemeleri(db::Connection& baglanti, const QString& plasiyerKodu, const QDate& bas,
                              const QDate& bit);

// ap_PosMessage: the notice of a new POS payment, once per payment.
struct PosBildirimi {
    QString mesaj;  // column 0 + " " + column 1
    QString detay;  // column 2 as "###,##0.00" + " TL Ödeme"
};
std::optional<PosBildirimi> posMesaji(db::Connection& baglanti);

}  // namespace finans
