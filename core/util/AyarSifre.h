#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// Ciphers of the enciphered settings. Texts are enciphered as their
// Windows-1254 bytes and written as standard Base64.
//
// The 128-bit key is derived from the key text the same way for both ciphers:
// MD5 of the key text's Windows-1254 bytes. For Triple-DES the 16 bytes are the
// two 64-bit keys (K1 = bytes 0..7, K2 = bytes 8..15; encrypt K1, decrypt K2,
// encrypt K1); for AES they are the AES-128 key. Both run in ECB mode with
// PKCS#7 padding.
//
// Deciphering answers std::nullopt when the text is not valid Base64, is not
// a whole number of blocks, or does not decipher with the key (bad padding).

QString AyarSifreleDes(const QString& text, const QString& keyText);
std::optional<QString> AyarCozDes(const QString& cipherText, const QString& keyText);

QString AyarSifreleAes(const QString& text, const QString& keyText);
std::optional<QString> AyarCozAes(const QString& cipherText, const QString& keyText);

// The settings key text of an installation: the program key (stored in the
// program's text encoding) is decoded with MetinCoz; the first 8 bytes of the
// SHA-256 of its Windows-1254 bytes, as 16 upper-case hexadecimal digits.
QString AyarAnahtari(const QString& encodedProgramKey);

// The 16 key bytes derived from a key text (exposed for tests and tools).
QByteArray AyarAnahtarBaytlari(const QString& keyText);
