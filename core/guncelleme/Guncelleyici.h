#pragma once
#include <QByteArray>
#include <QString>

class QWidget;

// The program updater (FTP update with its wizard). The main window only
// asks two things of it; the real updater installs itself with
// guncelleyiciKur. Until then the default answers "no new version" and its
// wizard returns at once.
class Guncelleyici {
public:
    struct Ayarlar {
        QString adres;      // update server host + "/" + CompanyBr + "/" + description file
        QString klasor;     // FTP directory (CompanyBr)
        QString kullanici;  // decoded FTP user
        QString sifre;      // decoded FTP password
        int port = 21;
        bool pasif = true;
        QByteArray acikAnahtar;  // base64 Ed25519 key the publisher signs descriptions with
    };

    virtual ~Guncelleyici() = default;
    virtual void ayarla(const Ayarlar& ayarlar) { ayarlar_ = ayarlar; }
    // The update server holds a newer version than this program.
    virtual bool yeniSurumVar() { return false; }
    // Runs the update wizard modally; returns when the wizard closes.
    virtual void sihirbaziCalistir(QWidget* parent) { (void)parent; }

protected:
    Ayarlar ayarlar_;
};

// Never null.
Guncelleyici& guncelleyici();
// Installs an updater (ownership stays with the caller); nullptr restores the default.
void guncelleyiciKur(Guncelleyici* g);
