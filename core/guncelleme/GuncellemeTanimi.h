#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The update-description file of a program version on the update server.
//
// A JSON object, UTF-8:
//   {
//     "urun":     "Dorvelan",                 edition brand it is for
//     "surum":    "2.52.0.0",                 program version it installs
//     "dosyalar": [ { "yol": "siparis",       path below the program folder, '/' separated
//                     "boyut": 1234567,       size in bytes
//                     "sha256": "9f86d0..." } ],   lower-case hex digest
//     "imza":     "base64"                     Ed25519 signature
//   }
// The signature covers the object without "imza", written as compact JSON
// with its keys in order (imzaMetni), so signer and program agree byte for
// byte. The program trusts a description only when the signature checks
// against the public key of its installation, and a file only when its size
// and digest match the description.
namespace guncelleme {

struct Dosya {
    QString yol;
    qint64 boyut = 0;
    QByteArray sha256;  // hex, lower case
};

struct Tanim {
    QString urun;
    QString surum;
    QList<Dosya> dosyalar;
    QByteArray imza;  // raw 64 bytes
};

// Reads and checks the shape of a description: every field present, sizes
// not negative, digests of 64 hex digits, paths safe (yolGuvenliMi). On
// failure hata holds the program's message and the answer is empty.
std::optional<Tanim> tanimOku(const QByteArray& json, QString* hata);
// The bytes the signature covers.
QByteArray imzaMetni(const Tanim& t);
// The whole file, signature included.
QByteArray tanimYaz(const Tanim& t);

// True for a relative path inside the program folder: no "..", no leading
// '/' or '\\', no drive letter, no empty part, no backslash, no control character.
bool yolGuvenliMi(const QString& yol);

// Ed25519 with OpenSSL. Keys travel as base64 of their raw 32 bytes.
struct AnahtarCifti {
    QByteArray gizli;  // base64
    QByteArray acik;   // base64
};
AnahtarCifti anahtarUret();
// Signs t with the base64 private key; false when the key is unusable.
bool imzala(Tanim& t, const QByteArray& gizliAnahtar);
bool imzaDogruMu(const Tanim& t, const QByteArray& acikAnahtar);

// "2.52.0.0" against "2.51.0.2": negative, 0 or positive; texts that are no
// version compare as text.
int surumKarsilastir(const QString& a, const QString& b);

}  // namespace guncelleme
