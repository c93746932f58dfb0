#pragma once
#include <QList>
#include <QString>

// Files that hold secrets or an installation's settings are for their owner
// only, and, where an installation names one, for a group of users.
namespace erisim {

// Unix: mode 0600 (folders 0700); with `grupId` >= 0 the file's group is set
// and gets read and write too (0660/0770).
// Windows: an explicit, protected access list (nothing inherited from the
// folder above): the owner with full control, the named group (`grup`) with
// change rights; a folder's entries pass to what is made inside it.
// False when it cannot be given.
bool yalnizSahibe(const QString& yol, bool klasor, long grupId = -1, const QString& grup = QString());

#ifdef Q_OS_WIN
// Whether `grup` names a group (or alias) of this machine or its domain.
bool windowsGrubuVar(const QString& grup);

// One entry of the access list yalnizSahibe gives, for checking it: the
// trustee's SID in its text form, the access mask and the entry's flags.
struct Giris {
    QString sid;
    quint32 izin = 0;
    quint8 bayraklar = 0;
};
// The entries of the list yalnizSahibe would give, read back from the very
// list it builds (empty when it cannot be built).
QList<Giris> verilecekListe(bool klasor, const QString& grup = QString());
// The SID of the user this program runs as, in its text form.
QString kullaniciSid();
#endif

}  // namespace erisim
