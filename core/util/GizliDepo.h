#pragma once
#include <QString>
#include <optional>

// The operating system's secret store of the current user: QtKeychain (Secret
// Service, KWallet, the macOS keychain, the Windows credential store); a
// Windows build without QtKeychain uses the credential store itself. Every
// entry is named by an account below the program's service name "siparis".
// A store that does not answer in time counts as absent; nothing here ever
// falls back to keeping a value elsewhere.
namespace gizlidepo {

// True when the build has a store and it is not turned off.
bool acik();
// False turns the store off (tests; SIPARIS_SIFRE_DEPOSU=dosya at start).
void kullan(bool kullan);

// Writes the value for the account; false when the store did not take it.
bool yaz(const QString& hesap, const QString& deger);
// The account's value; std::nullopt when there is none or the store does not
// answer within the wait (an unlock prompt may need longer than a write).
std::optional<QString> oku(const QString& hesap, int beklemeMs = 3000);
// Removes the account's entry; false when the store did not confirm it.
bool sil(const QString& hesap);

}  // namespace gizlidepo
