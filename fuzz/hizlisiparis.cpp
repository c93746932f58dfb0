// The quick-order list reader on pasted text and on files from outside
// (.xlsx archives, delimited text in any of its encodings): a list, or a
// list refused with its reason. Every line taken has a code within bounds and
// a finite quantity, and no more lines are taken than the limit.
#include <cmath>

#include "FuzzOrtak.h"
#include "orders/hizlisiparis/HizliSiparisListe.h"

namespace {

void denetle(const hizlisiparis::Liste& l) {
    OZELLIK(l.satirlar.size() <= hizlisiparis::kEnFazlaSatir);
    for (const hizlisiparis::ListeSatiri& s : l.satirlar) {
        if (!s.hata.isEmpty()) continue;
        OZELLIK(!s.girilen.isEmpty() && s.girilen.size() <= hizlisiparis::kEnUzunKod);
        OZELLIK(std::isfinite(s.miktar));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = girdi(data, size);
    denetle(hizlisiparis::metniOku(QString::fromUtf8(bytes)));
    denetle(hizlisiparis::dosyaIcerigiOku(bytes, QStringLiteral("liste.csv")));
    denetle(hizlisiparis::dosyaIcerigiOku(bytes, QStringLiteral("liste.xlsx")));
    return 0;
}
