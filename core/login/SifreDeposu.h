#pragma once
#include <QString>

// The remembered login password ("Şifremi Hatırla").
//
// The value written to Ayarlar.ini Giris/Pass never holds the password in a
// readable form. In order of preference:
//   "kc:<account>"  the password lives in the operating system's secret
//                   store (core/util/GizliDepo.h); the ini only names it.
//   "ak1:<base64>"  no secret store answers (a server without a desktop
//                   session): AES-256-GCM with a random per-user key kept in
//                   the user's own configuration folder, readable by that user
//                   only (mode 0600). Copying Ayarlar.ini to another user or
//                   machine does not carry the password along.
//   anything else   the older MetinKodla form; still accepted when read, and
//                   replaced by one of the forms above at the next save.
namespace sifredeposu {

// Protects password for the account (the installation folder and login code
// make a good account name) and returns the text to store in the ini file.
// An empty password clears any stored secret and returns "".
QString sakla(const QString& hesap, const QString& sifre);

// Reads a stored ini value back; empty when it cannot be recovered.
QString oku(const QString& hesap, const QString& deger);

// Where the per-user key of the "ak1:" form lives (tests point it elsewhere).
QString anahtarDosyasi();
void anahtarDosyasiKur(const QString& yol);

}  // namespace sifredeposu
