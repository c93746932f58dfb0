#pragma once
#include <QString>
#include <QStringList>
#include <atomic>

// Sends one HTML mail over SMTP (submission port 587) with user-name and
// password authentication. STARTTLS is used whenever the server offers it; the
// password never travels in clear to a server that is not on this machine:
// without TLS such a send is refused.
class TMailSend {
public:
    TMailSend(const QString& host, const QString& senderName, const QString& password,
              const QString& account);

    void setPort(int port) { port_ = port; }
    int port() const { return port_; }
    // Demands TLS even from a server on this machine.
    void setTlsZorunlu(bool zorunlu) { tlsZorunlu_ = zorunlu; }
    // A flag another thread may raise to stop a send under way (it ends within
    // about a second and answers false); null: no way to stop.
    void setIptal(const std::atomic_bool* iptal) { iptal_ = iptal; }

    // Connect, authenticate, send, disconnect. Any failure answers false.
    bool SendMesaj(const QStringList& recipients, const QString& subject,
                   const QStringList& bodyLines);

    // The last failure, for diagnostics (never shown to the user).
    QString sonHata() const { return sonHata_; }

    // The whole message as it goes on the wire (headers and encoded body).
    QByteArray mesajMetni(const QStringList& recipients, const QString& subject,
                          const QStringList& bodyLines) const;

private:
    QString host_;
    QString senderName_;
    QString password_;
    QString account_;
    int port_ = 587;
    bool tlsZorunlu_ = false;
    const std::atomic_bool* iptal_ = nullptr;
    QString sonHata_;
};

// True for "localhost" and loopback address literals: the only servers that may
// see the password without TLS.
bool smtpYerelSunucu(const QString& host);
// An address fit for an SMTP command and a header: not empty, no blanks, control
// characters, angle brackets, quotes, commas or semicolons.
bool postaAdresiGecerli(const QString& adres);
