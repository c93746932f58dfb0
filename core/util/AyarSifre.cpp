/*
 * Encrypts and decrypts settings texts with a key given as text, and derives such a key text from
 * an encoded program key. Encryption turns the text into Windows-1254 bytes, runs the cipher and
 * returns Base64; decryption takes the same steps backwards. The DES and AES pairs differ only in
 * the cipher passed to the shared helpers, so a text must be decrypted by the counterpart of the
 * function that encrypted it.
 */
#include "core/util/AyarSifre.h"

#include <openssl/evp.h>

#include <memory>

#include "core/util/Cp1254.h"
#include "core/util/Kodlama.h"

namespace {

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<QByteArray> calistir(const EVP_CIPHER* cipher, const QByteArray& key,
                                   const QByteArray& input, bool encrypt) {
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // Also catches the empty key that ozet returns when hashing fails.
    if (!ctx || key.size() != EVP_CIPHER_key_length(cipher)) return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    // ECB mode takes no initialisation vector, hence the null pointer.
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    // Padding adds at most one block: 16 bytes encrypted with AES need 32, and 5 bytes need 16.
    QByteArray out(input.size() + EVP_CIPHER_block_size(cipher), Qt::Uninitialized);
    int len = 0;
    int total = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &len, reinterpret_cast<const unsigned char*>(input.constData()),
                         int(input.size())) != 1)
        return std::nullopt;
    total = len;
    // When decrypting, this step checks the padding, so damaged data or a wrong key can fail here
    // after the update succeeded.
    if (EVP_CipherFinal_ex(ctx.get(), o + total, &len) != 1) return std::nullopt;
    total += len;
    out.truncate(total);
    return out;
}

QString sifrele(const EVP_CIPHER* cipher, const QString& text, const QString& keyText) {
    const auto out = calistir(cipher, AyarAnahtarBaytlari(keyText), cp1254::encode(text), true);
    // An empty result means failure, since padding gives even an empty text one full block.
    return out ? QString::fromLatin1(out->toBase64()) : QString();
}

std::optional<QString> coz(const EVP_CIPHER* cipher, const QString& cipherText,
                           const QString& keyText) {
    const QByteArray b64 = cipherText.trimmed().toLatin1();
    if (b64.isEmpty()) return std::nullopt;
    // Stray characters make decoding fail instead of being skipped.
    const auto decoded =
        QByteArray::fromBase64Encoding(b64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    const QByteArray& data = decoded.decoded;
    const int block = EVP_CIPHER_block_size(cipher);
    // Ciphertext is a whole number of blocks and has at least one, so other lengths are refused
    // before the cipher runs.
    if (data.isEmpty() || data.size() % block != 0) return std::nullopt;
    const auto plain = calistir(cipher, AyarAnahtarBaytlari(keyText), data, false);
    if (!plain) return std::nullopt;
    return cp1254::decode(*plain);
}

QByteArray ozet(const EVP_MD* md, const QByteArray& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(data.constData(), std::size_t(data.size()), digest, &len, md, nullptr) != 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(digest), int(len));
}

}  // namespace

QByteArray AyarAnahtarBaytlari(const QString& keyText) {
    // MD5 yields 16 bytes, exactly the key length of both two-key triple DES and AES-128.
    return ozet(EVP_md5(), cp1254::encode(keyText));
}

QString AyarSifreleDes(const QString& text, const QString& keyText) {
    return sifrele(EVP_des_ede_ecb(), text, keyText);
}

// std::nullopt means failure; an empty string is a valid decrypted text.
std::optional<QString> AyarCozDes(const QString& cipherText, const QString& keyText) {
    return coz(EVP_des_ede_ecb(), cipherText, keyText);
}

QString AyarSifreleAes(const QString& text, const QString& keyText) {
    return sifrele(EVP_aes_128_ecb(), text, keyText);
}

std::optional<QString> AyarCozAes(const QString& cipherText, const QString& keyText) {
    return coz(EVP_aes_128_ecb(), cipherText, keyText);
}

QString AyarAnahtari(const QString& encodedProgramKey) {
    const QByteArray key = cp1254::encode(MetinCoz(encodedProgramKey));
    // The first 8 of the 32 hash bytes become 16 upper-case hex digits. Case matters if the result
    // is used as keyText, because its characters are hashed again.
    return QString::fromLatin1(ozet(EVP_sha256(), key).left(8).toHex().toUpper());
}
