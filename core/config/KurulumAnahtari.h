#pragma once
#include <QString>
#include <functional>
#include <optional>

// Where the program key of an installation lives (Kurulum.ini Program/Anahtar):
//   "kc:<account>"  in the secret store of the installation's owner
//                   (core/util/GizliDepo.h); the file only names the entry.
//   anything else   the MetinKodla form in the file itself. So it stays for a
//                   group installation (its users' stores differ, one user's
//                   store would lock the others out), for a folder other
//                   users may enter, and wherever no store answers.

inline const QString kAnahtarDepoOnEki = QStringLiteral("kc:");
// Held while an installation's files are replaced or its key is moved.
inline const QString kKurulumKilidi = QStringLiteral(".kurulum.kilit");

// True when the folder is the current user's alone: on Unix the folder is his
// and gives its group and others no access; on Windows (no such bits) it lies
// inside his own profile folder.
bool KurulumSahibineOzel(const QString& folder);

// The program key (MetinKodla form) of a stored Program/Anahtar value. Throws
// ProgramAnahtariOkunamadi when the value names a store entry that cannot be read.
QString ProgramAnahtariCoz(const QString& stored, const QString& path);

// Puts a program key (MetinKodla form) into the store under a new account
// and reads it back; the "kc:" value naming it, std::nullopt (and nothing
// left in the store) when the store does not take it.
std::optional<QString> ProgramAnahtariniDepola(const QString& encodedKey);

enum class AnahtarTasima {
    Depoda,      // the key already lives in the store
    Tasindi,     // moved now
    Paylasimli,  // a group or open folder: the key stays in the file
    DepoYok,     // no store answered, or the folder is busy: stays, next start tries again
};

// Moves a key still kept in the file into the store, for a folder that is its
// user's alone (KurulumSahibineOzel). The store is written and read back
// first; only then is the file's line replaced (one atomic file replacement),
// so a failure at any point leaves a readable installation. depoyaYazildi
// runs between the two steps (tests stop the process there).
AnahtarTasima KurulumAnahtariniDepoyaTasi(const QString& folder,
                                          const std::function<void()>& depoyaYazildi = {});
