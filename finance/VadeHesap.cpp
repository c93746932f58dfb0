/*
 * Keeps running sums over the rows in entry order: hesapla adds one row to T_ and A_ and writes
 * the averages so far into it. Appending takes one such step, while a deletion or a new base date
 * zeroes both sums and replays the list.
 */
#include "finance/VadeHesap.h"

#include <cmath>

int VadeHesap::ortalamaGun(double a, double t) {
    if (t == 0) return 0;
    // The default rounding mode takes halves to the even neighbour.
    return int(std::nearbyint(a / t));
}

void VadeHesap::hesapla(Satir& s) {
    T_ += s.tutar;
    s.toplam = T_;
    // 100 due in 10 days, then 300 in 20: A_ is 7000, T_ 400, and 17.5 gives 18 days.
    A_ += double(baz_.daysTo(s.vade)) * s.tutar;
    s.gun = ortalamaGun(A_, T_);
    s.ortVade = baz_.addDays(s.gun);
}

bool VadeHesap::ekle(const QDate& vade, double tutar) {
    if (!(tutar > 0) || !vade.isValid()) return false;
    Satir s;
    s.key = ++sayac_;
    s.vade = vade;
    s.tutar = tutar;
    hesapla(s);
    satirlar_.append(s);
    return true;
}

void VadeHesap::yenidenHesapla() {
    T_ = A_ = 0;
    for (Satir& s : satirlar_) hesapla(s);
}

void VadeHesap::sil(int index) {
    if (index < 0 || index >= satirlar_.size()) return;
    satirlar_.removeAt(index);
    yenidenHesapla();
}

void VadeHesap::bazDegistir(const QDate& baz) {
    baz_ = baz;
    yenidenHesapla();
}

void VadeHesap::temizle() {
    satirlar_.clear();
    T_ = A_ = 0;
}
