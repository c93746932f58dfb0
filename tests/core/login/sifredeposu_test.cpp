#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/login/SifreDeposu.h"
#include "core/util/GizliDepo.h"
#include "core/util/Kodlama.h"

namespace {

class SifreDeposuTest : public ::testing::Test {
protected:
    void SetUp() override {
        gizlidepo::kullan(false);
        sifredeposu::anahtarDosyasiKur(dir.filePath(QStringLiteral("a/giris.anahtar")));
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(SifreDeposuTest, SaklananDegerAcikMetinDegilVeGeriOkunur) {
    const QString sifre = QStringLiteral("Gizli-Şifre 123");
    const QString deger = sifredeposu::sakla(QStringLiteral("/kurulum|C100"), sifre);
    EXPECT_TRUE(deger.startsWith(QStringLiteral("ak1:")));
    EXPECT_FALSE(deger.contains(sifre));
    EXPECT_NE(deger, MetinKodla(sifre));
    EXPECT_EQ(sifredeposu::oku(QStringLiteral("/kurulum|C100"), deger), sifre);
    // A fresh nonce each time: the same password never gives the same text.
    EXPECT_NE(sifredeposu::sakla(QStringLiteral("/kurulum|C100"), sifre), deger);

    const QFileInfo anahtar(sifredeposu::anahtarDosyasi());
    ASSERT_TRUE(anahtar.exists());
    EXPECT_EQ(anahtar.size(), 32);
#ifndef _WIN32  // mode bits are POSIX; on Windows the user's own profile folder holds the key
    EXPECT_EQ(anahtar.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
#endif
}

TEST_F(SifreDeposuTest, BaskaHesapBaskaAnahtarVeyaBozukDegerCozulmez) {
    const QString deger = sifredeposu::sakla(QStringLiteral("/kurulum|C100"), QStringLiteral("parola"));
    EXPECT_TRUE(sifredeposu::oku(QStringLiteral("/kurulum|C200"), deger).isEmpty());
    // Any changed byte (nonce, text or tag) is refused.
    const QByteArray ham = QByteArray::fromBase64(deger.mid(4).toLatin1());
    for (int i : {0, 13, int(ham.size()) - 1}) {
        QByteArray b = ham;
        b[i] = char(b[i] ^ 0x01);
        EXPECT_TRUE(sifredeposu::oku(QStringLiteral("/kurulum|C100"), QStringLiteral("ak1:") + QString::fromLatin1(b.toBase64()))
                        .isEmpty())
            << i;
    }
    EXPECT_TRUE(sifredeposu::oku(QStringLiteral("/kurulum|C100"), QStringLiteral("ak1:kisa")).isEmpty());
    // Another user's key (another key file) cannot read it either.
    sifredeposu::anahtarDosyasiKur(dir.filePath(QStringLiteral("b/giris.anahtar")));
    EXPECT_TRUE(sifredeposu::oku(QStringLiteral("/kurulum|C100"), deger).isEmpty());
}

TEST_F(SifreDeposuTest, EskiBicimOkunurBosSifreBosDeger) {
    EXPECT_EQ(sifredeposu::oku(QStringLiteral("x"), MetinKodla(QStringLiteral("eski1"))), QStringLiteral("eski1"));
    EXPECT_TRUE(sifredeposu::sakla(QStringLiteral("x"), QString()).isEmpty());
    EXPECT_TRUE(sifredeposu::oku(QStringLiteral("x"), QString()).isEmpty());
    // A keychain entry cannot be read while the secret store is off.
    EXPECT_TRUE(sifredeposu::oku(QStringLiteral("x"), QStringLiteral("kc:x")).isEmpty());
}
