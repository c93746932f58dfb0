// MetinCoz/MetinKodla (the program's text encoding of stored secrets) and the
// password digest: any text decodes without fault, and encoding then
// decoding gives back the input, as bytes and as Windows-1254 text.
#include "FuzzOrtak.h"
#include "core/util/Cp1254.h"
#include "core/util/Kodlama.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = girdi(data, size);
    OZELLIK(MetinCozBytes(MetinKodlaBytes(bytes)) == bytes);
    const QString metin = cp1254::decode(bytes);
    OZELLIK(MetinCoz(MetinKodla(metin)) == metin);
    // A stored value decodes whatever it holds; only letters of the alphabet count.
    const QString saklanan = QString::fromUtf8(bytes);
    const QByteArray cozulen = MetinCozBytes(saklanan);
    OZELLIK(cozulen.size() <= saklanan.size());
    MetinCoz(QString::fromLatin1(bytes));
    OZELLIK(SifreOzeti(saklanan).size() == 32);
    return 0;
}
