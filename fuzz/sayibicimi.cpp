// Number masks, amounts in words and dates from outside text. Input: eight
// bytes of a double, then the mask (or date text). A grouped two-decimal
// mask writes a number that reads back within half a kuruş.
#include <QVariant>
#include <cmath>
#include <cstring>

#include "FuzzOrtak.h"
#include "core/util/Metin.h"
#include "core/util/SayiBicimi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double v = 0;
    if (size >= sizeof v) std::memcpy(&v, data, sizeof v);
    const std::size_t bas = std::min(size, sizeof v);
    const QString maske = QString::fromUtf8(girdi(data + bas, size - bas));
    sayiBicimle(v, maske);
    excelSayiBicimi(maske);
    sayiGenel(v);
    for (int mod = 0; mod < 3; ++mod) YaziyaCevir(mod, v);
    tariheCevir(QVariant(maske));
    tarihBicimle(QVariant(maske));
    tarihBicimle(QVariant(maske), maske.left(16));
    if (std::isfinite(v) && std::fabs(v) < 1e12) {
        QString t = sayiBicimle(v, QStringLiteral("#,##0.00"));
        t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double geri = t.toDouble(&ok);
        OZELLIK(ok && std::fabs(geri - v) <= 0.005 + 1e-9 * std::fabs(v));
    }
    return 0;
}
