/*
 * Turns the login password into a text for the ini file and back. sakla tries the secret store
 * first and falls back to AES-256-GCM under a key file; oku chooses the way back by the prefix of
 * the stored text, so a changed prefix makes saved values unreadable. Both directions of the file
 * form share kullaniciAnahtari() and report failure as an empty string.
 */
#include "core/login/SifreDeposu.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/util/GizliDepo.h"
#include "core/util/Kodlama.h"
#include "core/util/SahipErisimi.h"

namespace sifredeposu {
namespace {

const QString kKeychainOnEki = QStringLiteral("kc:");
const QString kDosyaOnEki = QStringLiteral("ak1:");

// Holds the path given to anahtarDosyasiKur; while it is empty, anahtarDosyasi() works out the
// default place.
QString& anahtarYolu() {
    static QString yol;
    return yol;
}

// The per-user key; created on first use, readable by its owner only.
QByteArray kullaniciAnahtari() {
    const QString yol = anahtarDosyasi();
    QFile f(yol);
    if (f.open(QIODevice::ReadOnly)) {
        QByteArray k = f.readAll();
        // Exactly 32 bytes are needed for AES-256. A file of another length is overwritten below
        // with a new key, and values encrypted under an earlier key then no longer decrypt.
        if (k.size() == 32) return k;
        f.close();
    }
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QByteArray k(32, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(k.data()), int(k.size())) != 1) return {};
    QFile out(yol);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    // Access is narrowed while the file is still empty, so the key bytes are written only after
    // that has succeeded.
    if (!erisim::yalnizSahibe(yol, false) || out.write(k) != k.size()) return {};
    return k;
}

QString dosyaIleSifrele(const QString& hesap, const QString& sifre) {
    const QByteArray key = kullaniciAnahtari();
    if (key.isEmpty()) return {};
    const QByteArray aad = hesap.toUtf8();
    const QByteArray duz = sifre.toUtf8();
    // GCM must not meet the same IV twice under one key, so each call draws a new one.
    QByteArray iv(12, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), int(iv.size())) != 1) return {};
    QByteArray ct(duz.size(), Qt::Uninitialized);
    unsigned char tag[16];
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0;
    bool ok = ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr,
                                        reinterpret_cast<const unsigned char*>(key.constData()),
                                        reinterpret_cast<const unsigned char*>(iv.constData())) == 1;
    // A null output buffer passes the account name in as additional authenticated data: it is not
    // part of the stored text, but decryption under another account name fails.
    ok = ok && EVP_EncryptUpdate(ctx, nullptr, &n, reinterpret_cast<const unsigned char*>(aad.constData()),
                                 int(aad.size())) == 1;
    ok = ok && EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(ct.data()), &n,
                                 reinterpret_cast<const unsigned char*>(duz.constData()),
                                 int(duz.size())) == 1;
    ok = ok && EVP_EncryptFinal_ex(ctx, nullptr, &n) == 1;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, tag) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return {};
    // The layout before Base64 is IV, ciphertext, tag. A password of 8 bytes gives 12 + 8 + 16 =
    // 36 bytes, which is 48 Base64 characters after the prefix.
    return kDosyaOnEki + (iv + ct + QByteArray(reinterpret_cast<const char*>(tag), 16)).toBase64();
}

QString dosyaIleCoz(const QString& hesap, const QString& deger) {
    const QByteArray veri = QByteArray::fromBase64(deger.mid(kDosyaOnEki.size()).toLatin1());
    // 28 is the 12-byte IV plus the 16-byte tag. With 36 bytes the ciphertext taken below is 36 -
    // 28 = 8 bytes long.
    if (veri.size() < 28) return {};
    const QByteArray key = kullaniciAnahtari();
    if (key.isEmpty()) return {};
    const QByteArray aad = hesap.toUtf8();
    const QByteArray iv = veri.left(12);
    QByteArray tag = veri.right(16);
    const QByteArray ct = veri.mid(12, veri.size() - 28);
    QByteArray duz(ct.size(), Qt::Uninitialized);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0;
    bool ok = ctx && EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr,
                                        reinterpret_cast<const unsigned char*>(key.constData()),
                                        reinterpret_cast<const unsigned char*>(iv.constData())) == 1;
    ok = ok && EVP_DecryptUpdate(ctx, nullptr, &n, reinterpret_cast<const unsigned char*>(aad.constData()),
                                 int(aad.size())) == 1;
    ok = ok && EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(duz.data()), &n,
                                 reinterpret_cast<const unsigned char*>(ct.constData()),
                                 int(ct.size())) == 1;
    // The tag has to be set before the final call, which compares it. A changed value, another
    // account or another key fails there, and the text decrypted so far is dropped.
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, 16, tag.data()) == 1;
    ok = ok && EVP_DecryptFinal_ex(ctx, nullptr, &n) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return {};
    return QString::fromUtf8(duz);
}

}  // namespace

QString anahtarDosyasi() {
    if (!anahtarYolu().isEmpty()) return anahtarYolu();
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.config");
    return dir + QStringLiteral("/siparis/giris.anahtar");
}

void anahtarDosyasiKur(const QString& yol) { anahtarYolu() = yol; }

QString sakla(const QString& hesap, const QString& sifre) {
    // The entry is removed under the account name given here, so the caller must pass the same
    // name that was used when saving.
    if (sifre.isEmpty()) {
        gizlidepo::sil(hesap);
        return {};
    }
    if (gizlidepo::yaz(hesap, sifre)) return kKeychainOnEki + hesap;
    return dosyaIleSifrele(hesap, sifre);
}

QString oku(const QString& hesap, const QString& deger) {
    if (deger.isEmpty()) return {};
    // The account comes from the stored text and not from hesap, unlike the encrypted form, which
    // opens only with the same hesap.
    if (deger.startsWith(kKeychainOnEki))
        return gizlidepo::oku(deger.mid(kKeychainOnEki.size())).value_or(QString());
    if (deger.startsWith(kDosyaOnEki)) return dosyaIleCoz(hesap, deger);
    // The older form written by earlier versions of the program.
    return MetinCoz(deger);
}

}  // namespace sifredeposu
