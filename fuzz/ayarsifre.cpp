// The settings ciphers (Triple-DES and AES, Base64) and the settings key:
// any stored text deciphers to a value or to nothing, never a fault; a value
// enciphered with a key deciphers with it to the same value.
// Input: one byte n, then n bytes of key text, then the text.
#include "FuzzOrtak.h"
#include "core/util/AyarSifre.h"
#include "core/util/Cp1254.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::size_t n = std::min<std::size_t>(data[0], size - 1);
    const QString anahtar = cp1254::decode(girdi(data + 1, n));
    const QByteArray govde = girdi(data + 1 + n, size - 1 - n);
    const QString saklanan = QString::fromLatin1(govde);
    AyarCozDes(saklanan, anahtar);
    AyarCozAes(saklanan, anahtar);
    AyarAnahtari(saklanan);
    const QString deger = cp1254::decode(govde);
    OZELLIK(AyarCozDes(AyarSifreleDes(deger, anahtar), anahtar) == deger);
    OZELLIK(AyarCozAes(AyarSifreleAes(deger, anahtar), anahtar) == deger);
    return 0;
}
