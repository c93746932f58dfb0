#pragma once
#include <QDate>
#include <QList>

// The average due date calculator: amounts with their due dates, counted in
// days from a base date. T is the sum of the amounts, A the sum of days x
// amount; each row holds the running T, the running average A / T (whole
// days, halves to the even neighbour) and the base date plus that average.
class VadeHesap {
public:
    struct Satir {
        int key = 0;  // INC_KEYNO
        QDate vade;   // VD_VADE
        double tutar = 0;  // VD_TUTAR
        double toplam = 0; // VD_TOPLAM
        int gun = 0;       // VD_GUN
        QDate ortVade;     // VD_ORTVADE
    };

    explicit VadeHesap(const QDate& baz) : baz_(baz) {}

    // Appends an amount; an amount of 0 or less adds nothing (false).
    bool ekle(const QDate& vade, double tutar);
    // Deletes a row and recomputes the rest from the first.
    void sil(int index);
    // A new base date; every row is recomputed.
    void bazDegistir(const QDate& baz);
    // Empties the table; the entry counter keeps counting.
    void temizle();

    const QList<Satir>& satirlar() const { return satirlar_; }
    const QDate& baz() const { return baz_; }
    int sayac() const { return sayac_; }

    // The running average in whole days, halves to even.
    static int ortalamaGun(double a, double t);

private:
    void hesapla(Satir& s);
    void yenidenHesapla();

    QDate baz_;
    QList<Satir> satirlar_;
    int sayac_ = 0;
    double T_ = 0, A_ = 0;
};
