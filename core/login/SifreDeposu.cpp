#include "core/login/SifreDeposu.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include "core/util/Kodlama.h"
#include "core/util/SahipErisimi.h"

#ifdef SIPARIS_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#define SIPARIS_GIZLI_DEPO 1
#elif defined(Q_OS_WIN)
// Without QtKeychain the Windows credential store is used directly.
#include <windows.h>
#include <wincred.h>
#define SIPARIS_GIZLI_DEPO 1
#endif

namespace sifredeposu {
namespace {

const QString kKeychainOnEki = QStringLiteral("kc:");
const QString kDosyaOnEki = QStringLiteral("ak1:");
const QString kServis = QStringLiteral("siparis");

QString& anahtarYolu() {
    static QString yol;
    return yol;
}

bool& keychainAcik() {
    static bool acik = qEnvironmentVariable("SIPARIS_SIFRE_DEPOSU") != QLatin1String("dosya");
    return acik;
}

// The per-user key; created on first use, readable by its owner only.
QByteArray kullaniciAnahtari() {
    const QString yol = anahtarDosyasi();
    QFile f(yol);
    if (f.open(QIODevice::ReadOnly)) {
        QByteArray k = f.readAll();
        if (k.size() == 32) return k;
        f.close();
    }
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QByteArray k(32, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(k.data()), int(k.size())) != 1) return {};
    QFile out(yol);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    if (!erisim::yalnizSahibe(yol, false) || out.write(k) != k.size()) return {};
    return k;
}

QString dosyaIleSifrele(const QString& hesap, const QString& sifre) {
    const QByteArray key = kullaniciAnahtari();
    if (key.isEmpty()) return {};
    const QByteArray aad = hesap.toUtf8();
    const QByteArray duz = sifre.toUtf8();
    QByteArray iv(12, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), int(iv.size())) != 1) return {};
    QByteArray ct(duz.size(), Qt::Uninitialized);
    unsigned char tag[16];
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0;
    bool ok = ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr,
                                        reinterpret_cast<const unsigned char*>(key.constData()),
                                        reinterpret_cast<const unsigned char*>(iv.constData())) == 1;
    ok = ok && EVP_EncryptUpdate(ctx, nullptr, &n, reinterpret_cast<const unsigned char*>(aad.constData()),
                                 int(aad.size())) == 1;
    ok = ok && EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(ct.data()), &n,
                                 reinterpret_cast<const unsigned char*>(duz.constData()),
                                 int(duz.size())) == 1;
    ok = ok && EVP_EncryptFinal_ex(ctx, nullptr, &n) == 1;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, tag) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return {};
    return kDosyaOnEki + (iv + ct + QByteArray(reinterpret_cast<const char*>(tag), 16)).toBase64();
}

QString dosyaIleCoz(const QString& hesap, const QString& deger) {
    const QByteArray veri = QByteArray::fromBase64(deger.mid(kDosyaOnEki.size()).toLatin1());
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
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, 16, tag.data()) == 1;
    ok = ok && EVP_DecryptFinal_ex(ctx, nullptr, &n) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return {};
    return QString::fromUtf8(duz);
}

#ifdef SIPARIS_HAVE_KEYCHAIN
// Runs a keychain job to its end; a secret service that does not answer
// within a few seconds counts as absent.
bool isiBitir(QKeychain::Job& job) {
    job.setAutoDelete(false);
    QEventLoop loop;
    QTimer zaman;
    zaman.setSingleShot(true);
    bool bitti = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        bitti = true;
        loop.quit();
    });
    QObject::connect(&zaman, &QTimer::timeout, &loop, &QEventLoop::quit);
    job.start();
    if (!bitti) {
        zaman.start(3000);
        loop.exec();
    }
    return bitti && job.error() == QKeychain::NoError;
}

bool keychainYaz(const QString& hesap, const QString& sifre) {
    QKeychain::WritePasswordJob job(kServis);
    job.setInsecureFallback(false);
    job.setKey(hesap);
    job.setTextData(sifre);
    return isiBitir(job);
}

QString keychainOku(const QString& hesap, bool* ok) {
    QKeychain::ReadPasswordJob job(kServis);
    job.setInsecureFallback(false);
    job.setKey(hesap);
    *ok = isiBitir(job);
    return *ok ? job.textData() : QString();
}

void keychainSil(const QString& hesap) {
    QKeychain::DeletePasswordJob job(kServis);
    job.setKey(hesap);
    isiBitir(job);
}
#elif defined(Q_OS_WIN)
// A generic credential of this user on this machine, named after the account.
std::wstring kimlikAdi(const QString& hesap) { return (kServis + QLatin1Char('/') + hesap).toStdWString(); }

bool keychainYaz(const QString& hesap, const QString& sifre) {
    std::wstring ad = kimlikAdi(hesap);
    std::wstring kullanici = hesap.toStdWString();
    QByteArray veri = sifre.toUtf8();
    CREDENTIALW c{};
    c.Type = CRED_TYPE_GENERIC;
    c.TargetName = ad.data();
    c.UserName = kullanici.data();
    c.CredentialBlobSize = DWORD(veri.size());
    c.CredentialBlob = reinterpret_cast<LPBYTE>(veri.data());
    c.Persist = CRED_PERSIST_LOCAL_MACHINE;
    return CredWriteW(&c, 0) != FALSE;
}

QString keychainOku(const QString& hesap, bool* ok) {
    PCREDENTIALW c = nullptr;
    *ok = CredReadW(kimlikAdi(hesap).c_str(), CRED_TYPE_GENERIC, 0, &c) != FALSE;
    if (!*ok) return {};
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(c->CredentialBlob), int(c->CredentialBlobSize));
    CredFree(c);
    return s;
}

void keychainSil(const QString& hesap) { CredDeleteW(kimlikAdi(hesap).c_str(), CRED_TYPE_GENERIC, 0); }
#endif

}  // namespace

QString anahtarDosyasi() {
    if (!anahtarYolu().isEmpty()) return anahtarYolu();
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.config");
    return dir + QStringLiteral("/siparis/giris.anahtar");
}

void anahtarDosyasiKur(const QString& yol) { anahtarYolu() = yol; }

void anahtarligiKullan(bool kullan) { keychainAcik() = kullan; }

QString sakla(const QString& hesap, const QString& sifre) {
    if (sifre.isEmpty()) {
#ifdef SIPARIS_GIZLI_DEPO
        if (keychainAcik()) keychainSil(hesap);
#endif
        return {};
    }
#ifdef SIPARIS_GIZLI_DEPO
    if (keychainAcik() && keychainYaz(hesap, sifre)) return kKeychainOnEki + hesap;
#endif
    return dosyaIleSifrele(hesap, sifre);
}

QString oku(const QString& hesap, const QString& deger) {
    if (deger.isEmpty()) return {};
    if (deger.startsWith(kKeychainOnEki)) {
#ifdef SIPARIS_GIZLI_DEPO
        bool ok = false;
        if (keychainAcik()) {
            const QString s = keychainOku(deger.mid(kKeychainOnEki.size()), &ok);
            if (ok) return s;
        }
#endif
        return {};
    }
    if (deger.startsWith(kDosyaOnEki)) return dosyaIleCoz(hesap, deger);
    // The older form written by earlier versions of the program.
    return MetinCoz(deger);
}

}  // namespace sifredeposu
