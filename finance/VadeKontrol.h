#pragma once
#include <QString>

namespace db {
class Connection;
}

// The overdue-debt check behind the warning: positive when the customer's
// overdue amount (ap_VadeKontrolSistemi, debts due more than gecmisGun days
// ago) is strictly greater than altLimit.
struct VadeSonucu {
    bool pozitif = false;
    double tutar = 0;
};
VadeSonucu VadeKontrolSorgu(db::Connection& baglanti, const QString& cariKodu, int gecmisGun, double altLimit);

// "Vadesi Geçmiş Ödenmeyen Borç Tutarınız " + amount + " TL Dir." + ek.
QString vadeUyariMetni(double tutar, const QString& ek);

// The overdue-debt warning for the selected customer (setting
// Vade_UyariSistemi); it informs only.
void VadeKontrol();
