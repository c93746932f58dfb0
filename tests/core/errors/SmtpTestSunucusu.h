/*
 * Plays the server side of one SMTP session so that a test can see what a mail client sent. The
 * constructor starts the worker thread and returns once the port is known; the worker then accepts
 * one client and answers its commands until QUIT, a lost connection or a timeout. The record
 * belongs to the worker during the session, and reading it through kayit() joins the thread first,
 * which is why no lock is needed.
 */
#pragma once
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <future>
#include <thread>

// A small ESMTP server on 127.0.0.1 for one session, run on its own thread with
// blocking sockets so that the sender may block the test's thread. It records
// what the client said.
class SmtpTestSunucusu {
public:
    enum class Kip { Kabul, AuthRed };

    struct Kayit {
        QList<QByteArray> komutlar;   // every command line, as received
        QByteArray kullanici, sifre;  // decoded from AUTH
        QByteArray mailFrom;
        QList<QByteArray> rcpt;
        QByteArray data;              // the message, dot-stuffing removed, CRLF kept
        bool quit = false;
    };

    explicit SmtpTestSunucusu(Kip kip = Kip::Kabul) : kip_(kip) {
        std::promise<quint16> hazir;
        auto portGelecek = hazir.get_future();
        thread_ = std::thread([this, p = std::move(hazir)]() mutable { calis(p); });
        // Blocks until the worker has called listen, so port() is valid as soon as the object
        // exists.
        port_ = portGelecek.get();
    }
    ~SmtpTestSunucusu() { bitir(); }

    quint16 port() const { return port_; }
    // Waits for the session to end and answers what it recorded.
    const Kayit& kayit() {
        // Call this after the client has finished: on the client's own thread an earlier call
        // would wait until the accept or read timeout ends the session.
        bitir();
        return kayit_;
    }

private:
    void bitir() {
        if (thread_.joinable()) thread_.join();
    }

    QByteArray satirOku(QTcpSocket& s) {
        while (!s.canReadLine()) {
            // The null result means a lost connection or ten silent seconds. A blank line comes
            // back empty but not null, and callers rely on that difference.
            if (s.state() != QAbstractSocket::ConnectedState || !s.waitForReadyRead(10000)) return {};
        }
        QByteArray l = s.readLine();
        if (l.endsWith("\r\n")) l.chop(2);
        else if (l.endsWith('\n')) l.chop(1);
        return l;
    }

    static void yaz(QTcpSocket& s, const QByteArray& yanit) {
        s.write(yanit);
        s.waitForBytesWritten(5000);
    }

    void authSonu(QTcpSocket& s) {
        yaz(s, kip_ == Kip::AuthRed ? "535 5.7.8 Authentication credentials invalid\r\n"
                                    : "235 2.7.0 Authentication successful\r\n");
    }

    void calis(std::promise<quint16>& hazir) {
        QTcpServer server;
        // Port 0 lets the system pick a free port.
        server.listen(QHostAddress::LocalHost, 0);
        hazir.set_value(server.serverPort());
        if (!server.waitForNewConnection(15000)) return;
        QTcpSocket* s = server.nextPendingConnection();
        yaz(*s, "220 test.local ESMTP\r\n");
        for (;;) {
            const QByteArray satir = satirOku(*s);
            if (satir.isNull()) break;
            kayit_.komutlar << satir;
            // Commands are matched in upper case, but values are cut from the original line,
            // because base64 is case-sensitive.
            const QByteArray buyuk = satir.toUpper();
            if (buyuk.startsWith("EHLO")) {
                yaz(*s, "250-test.local\r\n250 AUTH PLAIN LOGIN\r\n");
            } else if (buyuk.startsWith("HELO")) {
                yaz(*s, "250 test.local\r\n");
            } else if (buyuk.startsWith("AUTH PLAIN")) {
                QByteArray ir = satir.mid(10).trimmed();
                // The client may send the credentials with the command or wait for the 334 reply
                // and send them on the next line.
                if (ir.isEmpty()) {
                    yaz(*s, "334 \r\n");
                    ir = satirOku(*s);
                }
                const QList<QByteArray> parca = QByteArray::fromBase64(ir).split('\0');
                // The decoded form is identity, NUL, name, NUL, password: "\0ali\0gizli" splits
                // into "", "ali" and "gizli".
                if (parca.size() == 3) {
                    kayit_.kullanici = parca[1];
                    kayit_.sifre = parca[2];
                }
                // The credentials are recorded before the answer, so they can be checked under
                // AuthRed too.
                authSonu(*s);
            } else if (buyuk.startsWith("AUTH LOGIN")) {
                QByteArray ir = satir.mid(10).trimmed();
                if (ir.isEmpty()) {
                    yaz(*s, "334 VXNlcm5hbWU6\r\n");
                    ir = satirOku(*s);
                }
                kayit_.kullanici = QByteArray::fromBase64(ir);
                yaz(*s, "334 UGFzc3dvcmQ6\r\n");
                kayit_.sifre = QByteArray::fromBase64(satirOku(*s));
                authSonu(*s);
            } else if (buyuk.startsWith("MAIL FROM:")) {
                kayit_.mailFrom = satir.mid(10);
                yaz(*s, "250 2.1.0 Ok\r\n");
            } else if (buyuk.startsWith("RCPT TO:")) {
                kayit_.rcpt << satir.mid(8);
                yaz(*s, "250 2.1.5 Ok\r\n");
            } else if (buyuk == "DATA") {
                yaz(*s, "354 End data with <CR><LF>.<CR><LF>\r\n");
                for (;;) {
                    QByteArray l = satirOku(*s);
                    if (l.isNull() || l == ".") break;
                    // The client doubles a leading dot, so "..a" is stored as ".a"; a line of one
                    // dot has already ended the message.
                    if (l.startsWith("..")) l.remove(0, 1);
                    kayit_.data += l + "\r\n";
                }
                yaz(*s, "250 2.0.0 Ok: queued\r\n");
            } else if (buyuk == "QUIT") {
                kayit_.quit = true;
                yaz(*s, "221 2.0.0 Bye\r\n");
                break;
            } else {
                yaz(*s, "502 5.5.2 Error: command not recognized\r\n");
            }
        }
        s->disconnectFromHost();
        delete s;
    }

    Kip kip_;
    quint16 port_ = 0;
    std::thread thread_;
    Kayit kayit_;
};
