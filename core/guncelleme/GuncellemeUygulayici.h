#pragma once
#include "core/guncelleme/GuncellemeTanimi.h"

#include <QString>
#include <functional>

// Puts a downloaded and verified version in place of the program's files.
//
// The new files wait in the staging folder <program>/.guncelleme/ until every
// one of them matches the description. Replacing them is one set: a journal
// (guncelleme.jrn) is written first; each old file is renamed aside (name +
// ".guncelleme-eski") and the new one renamed into its place; the journal is
// then marked done and the old files removed. A failure rolls the set back;
// a crash in the middle is finished or rolled back by yarimKalaniTamamla at
// the next start, so the old program can always start. Everything is logged
// in UPDATE.LOG beside the program.
namespace guncelleme {

class Uygulayici {
public:
    explicit Uygulayici(QString programKlasoru);

    const QString& programKlasoru() const { return klasor_; }
    QString hazirlikKlasoru() const;
    // Where a file of the description is staged.
    QString hazirlikYolu(const Dosya& d) const;

    // The staged file has the size and digest of the description.
    static bool dosyaUygunMu(const QString& yol, const Dosya& d);
    // Every file of t staged and matching; otherwise hata names the first one that is not.
    bool dogrula(const Tanim& t, QString* hata) const;
    // Replaces the program's files with the staged ones (after dogrula).
    // False with hata when it could not; the old files are then back in place.
    bool uygula(const Tanim& t, QString* hata);

    // Finishes or rolls back a replacement that a crash cut short; answers
    // what it did ("" when there was nothing to do).
    static QString yarimKalaniTamamla(const QString& programKlasoru);
    // Drops the staging folder (a cancelled or refused download).
    void hazirligiSil() const;

    // Appends one line to UPDATE.LOG. Never given a credential.
    static void logla(const QString& programKlasoru, const QString& satir);

    // Called after each file has been put in place (index from 0); tests
    // use it to fail or die in the middle of the set.
    std::function<void(int)> dosyaDegisti;

private:
    QString klasor_;
};

}  // namespace guncelleme
