#pragma once
// A private session bus with its own Secret Service (gnome-keyring-daemon),
// started by this test program for itself: a throw-away home folder and
// keyring password, no service activation, nothing of the user's own
// session or keyring reached. Stopped when the program ends.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class OzelOturum {
public:
    // Starts the bus and the keyring daemon and points this process (and the
    // programs it starts) at them. False, with neden() telling why, when one
    // cannot be started; the secret store is then turned off.
    bool baslat();
    ~OzelOturum();

    const QString& neden() const { return neden_; }
    const QString& adres() const { return adres_; }
    // A bus address where nothing listens: a machine without Secret Service.
    QString olmayanAdres() const;

private:
    bool ismiBekle(int ms);

    QTemporaryDir kok_;
    QProcess bus_;
    QProcess anahtarlik_;
    QString adres_;
    QString neden_;
};

// Why the cases that need the store are skipped; empty when it runs.
QString& ozelOturumYok();
// The session of this run (set by main).
OzelOturum*& ozelOturum();

// The child modes of this program (main.cpp); its exit code.
int cocukCalistir(int argc, char** argv);
