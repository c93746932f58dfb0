#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QStringList>

#include "core/util/AyarSifre.h"
#include "core/util/Kodlama.h"

namespace {

const QString kKey = QStringLiteral("3F2A9C10B7E4D5A6");
const QString kPlain = QStringLiteral("Şifre: Güçlü-İğne 42");

// Computed once with the OpenSSL command line over the Windows-1254 bytes of
// kPlain, key = MD5 of kKey (5a046db68dce89caf6a3c7744f16091d):
//   openssl enc -des-ede-ecb -K <key> -nosalt -base64
//   openssl enc -aes-128-ecb -K <key> -nosalt -base64
const QString kDesVector = QStringLiteral("cx3Eqlr8dupluGuXxrB/U3q31fv4MC+z");
const QString kAesVector = QStringLiteral("BXhyI5g0UezB0tEfoAAE7LGzXA14jNMJXV21A2Fy5g8=");
const QString kAesEmpty = QStringLiteral("T3n8S0TRQtjlarxy+wAeMA==");

TEST(AyarSifre, KeyIsMd5OfTheKeyText) {
    EXPECT_EQ(AyarAnahtarBaytlari(kKey).toHex(), QByteArray("5a046db68dce89caf6a3c7744f16091d"));
    EXPECT_EQ(AyarAnahtarBaytlari(kKey),
              QCryptographicHash::hash(kKey.toLatin1(), QCryptographicHash::Md5));
}

TEST(AyarSifre, KnownAnswerVectorsBothWays) {
    EXPECT_EQ(AyarSifreleDes(kPlain, kKey), kDesVector);
    EXPECT_EQ(AyarCozDes(kDesVector, kKey), kPlain);
    EXPECT_EQ(AyarSifreleAes(kPlain, kKey), kAesVector);
    EXPECT_EQ(AyarCozAes(kAesVector, kKey), kPlain);
    EXPECT_EQ(AyarSifreleAes(QString(), kKey), kAesEmpty);
    EXPECT_EQ(AyarCozAes(kAesEmpty, kKey), QString());
}

TEST(AyarSifre, RoundTrips) {
    const QStringList texts = {QString(), QStringLiteral("a"), QStringLiteral("1433"),
                               QStringLiteral("exactly8"), QStringLiteral("sixteen-bytes-16"),
                               QStringLiteral("db.sunucu.example.com.tr"), QStringLiteral("ĞÜŞİÖÇ ğüşıöç €")};
    for (const QString& t : texts) {
        EXPECT_EQ(AyarCozDes(AyarSifreleDes(t, kKey), kKey), t) << t.toStdString();
        EXPECT_EQ(AyarCozAes(AyarSifreleAes(t, kKey), kKey), t) << t.toStdString();
        EXPECT_NE(AyarSifreleDes(t, kKey), AyarSifreleAes(t, kKey));
    }
    // Surrounding blanks of a stored value do not matter.
    EXPECT_EQ(AyarCozAes(QStringLiteral("  ") + kAesVector + QStringLiteral("\n"), kKey), kPlain);
}

TEST(AyarSifre, CorruptInputAndWrongKeyFailWithoutCrashing) {
    const QStringList corrupt = {QString(), QStringLiteral("!!!not base64!!!"),
                                 QStringLiteral("abc"),           // not a whole block
                                 kDesVector.left(12),             // truncated
                                 QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA==")};
    for (const QString& c : corrupt) {
        EXPECT_FALSE(AyarCozDes(c, kKey).has_value()) << c.toStdString();
        EXPECT_FALSE(AyarCozAes(c, kKey).has_value()) << c.toStdString();
    }
    EXPECT_FALSE(AyarCozDes(kDesVector, QStringLiteral("3F2A9C10B7E4D5A7")).has_value());
    EXPECT_FALSE(AyarCozAes(kAesVector, QStringLiteral("3F2A9C10B7E4D5A7")).has_value());
    // A DES text is not an AES text.
    EXPECT_FALSE(AyarCozAes(kDesVector, kKey).has_value());
}

TEST(AyarAnahtari, DerivesSixteenHexDigitsFromTheDecodedProgramKey) {
    // First 8 bytes of SHA-256 of the key text, from sha256sum.
    const QString encoded = MetinKodla(QStringLiteral("Dv-2026-ProgAnahtar!"));
    EXPECT_EQ(AyarAnahtari(encoded), QStringLiteral("43A68422110428D7"));
    EXPECT_NE(AyarAnahtari(MetinKodla(QStringLiteral("Dv-2026-ProgAnahtar?"))),
              QStringLiteral("43A68422110428D7"));
}

}  // namespace
