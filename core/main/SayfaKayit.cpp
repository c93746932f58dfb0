/*
 * Holds what the subsystems contribute to the main window, in lists that keep the order of
 * registration. Pages, buttons and strips are unique by name, while sub-pages and start-up jobs
 * are simply appended.
 */
#include "core/main/SayfaKayit.h"

SayfaKayit& SayfaKayit::ortak() {
    static SayfaKayit kayit;
    return kayit;
}

// Replacing in place keeps the position of the first registration; a new name goes to the end.
void SayfaKayit::sayfaEkle(SayfaTanimi tanim) {
    for (auto& s : sayfalar_) {
        if (s.sayfaAdi == tanim.sayfaAdi) {
            s = std::move(tanim);
            return;
        }
    }
    sayfalar_.append(std::move(tanim));
}

void SayfaKayit::dugmeEkle(DugmeTanimi tanim) {
    for (auto& d : dugmeler_) {
        if (d.dugmeAdi == tanim.dugmeAdi) {
            d = std::move(tanim);
            return;
        }
    }
    dugmeler_.append(std::move(tanim));
}

void SayfaKayit::seritEkle(SeritTanimi tanim) {
    for (auto& s : seritler_) {
        if (s.seritAdi == tanim.seritAdi) {
            s = std::move(tanim);
            return;
        }
    }
    seritler_.append(std::move(tanim));
}

// The pointer refers into the list: a later sayfaEkle or temizle can invalidate it, so don't keep
// it.
const SayfaTanimi* SayfaKayit::sayfa(const QString& sayfaAdi) const {
    for (const auto& s : sayfalar_)
        if (s.sayfaAdi == sayfaAdi) return &s;
    return nullptr;
}

const DugmeTanimi* SayfaKayit::dugme(const QString& dugmeAdi) const {
    for (const auto& d : dugmeler_)
        if (d.dugmeAdi == dugmeAdi) return &d;
    return nullptr;
}

QList<AltSayfaTanimi> SayfaKayit::altSayfalar(const QString& sayfaAdi) const {
    QList<AltSayfaTanimi> v;
    for (const auto& a : altSayfalar_)
        if (a.sayfaAdi == sayfaAdi) v.append(a);
    return v;
}

// Empties all six lists, jobs and sub-pages included.
void SayfaKayit::temizle() {
    sayfalar_.clear();
    dugmeler_.clear();
    seritler_.clear();
    girisIsleri_.clear();
    acilisIsleri_.clear();
    altSayfalar_.clear();
}
