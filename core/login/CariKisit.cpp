/*
 * Applies ui::kisitHatasi to restriction lines and finds the first refused one.
 */
#include "core/login/CariKisit.h"

#include "core/ui/Rehber.h"

bool KisitSatiriGecerli(const QString& satir) { return ui::kisitHatasi(satir).isEmpty(); }

QString GecersizKisitSatiri(const QStringList& satirlar) {
    // A refused empty line returns "(boş)", since an empty result means all passed.
    for (const auto& s : satirlar)
        if (!KisitSatiriGecerli(s)) return s.isEmpty() ? QStringLiteral("(boş)") : s;
    return {};
}

QString KisitHataMesaji() {
    return QStringLiteral("Plasiyer cari kısıt tanımınız geçersiz. Satıcınızı arayın");
}
