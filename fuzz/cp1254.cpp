// The Windows-1254 codec: every byte string survives decode then encode, and
// encoding any text is stable under a further round.
#include "FuzzOrtak.h"
#include "core/util/Cp1254.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = girdi(data, size);
    const QString metin = cp1254::decode(bytes);
    OZELLIK(metin.size() == bytes.size());
    OZELLIK(cp1254::encode(metin) == bytes);
    // The same bytes read as UTF-16 text from outside.
    const QString disaridan(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
    const QByteArray kod = cp1254::encode(disaridan);
    OZELLIK(kod.size() <= disaridan.size());
    OZELLIK(cp1254::encode(cp1254::decode(kod)) == kod);
    for (QChar c : disaridan) {
        const int b = cp1254::toByte(c);
        OZELLIK(b < 0 || cp1254::toChar(static_cast<unsigned char>(b)) == c);
    }
    return 0;
}
