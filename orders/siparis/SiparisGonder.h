#pragma once
#include <QString>

class MainContext;
class TtabSepet;

namespace siparis {

// "Sipariş Gönder" (actHemenSiparis) of the basket page: the checks in
// their order, the payment redirect, the shipping dialog and the order.
// Every refusal writes nothing. Nothing escapes: unexpected errors go to
// the application's error handler.
void actHemenSiparisExecute(TtabSepet& sepet, MainContext* ctx);

// The texts of the checks when their setting leaves them empty.
QString siparisLimitMesaji(const QString& ayar, double limit);
QString kargoLimitMesaji(const QString& ayar, double limit);

}  // namespace siparis
