/*
 * Checks the address, port, file-version and web-address helpers against real sockets and files on
 * the local machine. UrlKontrol blocks its caller, so HttpResponder serves canned replies from its
 * own thread and records request headers under a mutex for the test to read afterwards. The port
 * tests need no such thread, because the operating system completes a connection to a listening
 * socket by itself. Refused input is expected to come back as false or as an empty result.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include "core/util/Ag.h"

namespace {

// A tiny HTTP responder on 127.0.0.1 in its own thread (UrlKontrol blocks the
// calling thread in a local event loop): /ok 200, /tasindi 302, anything else 404.
class HttpResponder : public QThread {
public:
    // Returns only once run() has published a port, so a test can build its address straight away.
    // The predicate also covers a thread that notifies before this wait begins.
    HttpResponder() {
        moveToThread(this);
        start();
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return port_ != 0; });
    }
    // quit() ends the exec() loop and wait() joins the thread. Both must finish before the members
    // go, because answer() uses the mutex, the lists and the buffers.
    ~HttpResponder() override {
        quit();
        wait();
    }
    // Needs no lock: the port is written once, and the constructor has already seen that write
    // under the mutex.
    quint16 port() const { return port_; }
    QStringList agents() {
        std::lock_guard lock(mutex_);
        return agents_;
    }
    QStringList cacheHeaders() {
        std::lock_guard lock(mutex_);
        return cache_;
    }

protected:
    void run() override {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        // Using server and s as context objects makes both lambdas run in this thread, so buffers_
        // is touched here alone and needs no lock.
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { answer(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        {
            std::lock_guard lock(mutex_);
            port_ = server.serverPort();
        }
        ready_.notify_all();
        exec();
    }

private:
    void answer(QTcpSocket* s) {
        QByteArray& buf = buffers_[s];
        buf += s->readAll();
        // A request can arrive in several pieces. Bytes collect per socket until the blank line
        // that ends the headers, and the reply is sent only then.
        if (!buf.contains("\r\n\r\n")) return;
        const QList<QByteArray> lines = buf.split('\n');
        // "GET /ok HTTP/1.1" split at blanks gives "/ok" as item 1; value() yields an empty path
        // instead of failing on a malformed line.
        const QByteArray path = lines.value(0).split(' ').value(1);
        {
            std::lock_guard lock(mutex_);
            for (const QByteArray& l : lines) {
                // 11 is the length of "user-agent:" and 14 that of "cache-control:" below;
                // trimmed() also drops the '\r' that splitting at '\n' leaves behind.
                if (l.toLower().startsWith("user-agent:")) agents_ << QString::fromLatin1(l.mid(11).trimmed());
                if (l.toLower().startsWith("cache-control:")) cache_ << QString::fromLatin1(l.mid(14).trimmed());
            }
        }
        QByteArray status = "404 Not Found";
        if (path == "/ok") status = "200 OK";
        if (path == "/tasindi") status = "302 Found";
        QByteArray reply = "HTTP/1.1 " + status + "\r\nContent-Length: 5\r\nConnection: close\r\n";
        // The target is not this responder, so a caller that followed the redirect would not get
        // its answer from here.
        if (path == "/tasindi") reply += "Location: http://127.0.0.1:1/elsewhere\r\n";
        reply += "\r\nhello";
        s->write(reply);
        // Closes only after the pending reply has been written out.
        s->disconnectFromHost();
        buffers_.remove(s);
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    quint16 port_ = 0;
    QStringList agents_;
    QStringList cache_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};

// Lets the system pick a free port and releases it again, giving a number on which a connection is
// refused.
quint16 closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 p = probe.serverPort();
    probe.close();
    return p;
}

TEST(UrlKontrol, AnswersByStatusCode) {
    HttpResponder http;
    const QString base = QStringLiteral("127.0.0.1:%1").arg(http.port());
    struct Case {
        QString address;
        bool expected;
    };
    const Case cases[] = {
        {QStringLiteral("http://") + base + QStringLiteral("/ok"), true},
        {base + QStringLiteral("/ok"), true},  // "http://" is put in front
        {QStringLiteral("HTTP://") + base + QStringLiteral("/ok"), true},
        {QStringLiteral("http://") + base + QStringLiteral("/tasindi"), true},  // not followed
        {QStringLiteral("http://") + base + QStringLiteral("/yok"), false},
        {QStringLiteral("http://127.0.0.1:%1/ok").arg(closedPort()), false},
        {QString(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UrlKontrol(c.address, 3000), c.expected) << c.address.toStdString();
    const QStringList agents = http.agents();
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(agents.isEmpty());
    for (const QString& a : agents) EXPECT_EQ(a, QStringLiteral("InetURL:/1.0"));
    for (const QString& c : http.cacheHeaders()) EXPECT_EQ(c, QStringLiteral("no-cache"));
}

TEST(UrlKontrol, GivesUpOnASilentServer) {
    QTcpServer silent;  // accepts the connection, never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    // The connection itself succeeds, so only the 500 limit can end the wait.
    EXPECT_FALSE(UrlKontrol(QStringLiteral("http://127.0.0.1:%1/ok").arg(silent.serverPort()), 500));
}

TEST(PortKontrol, OpenAndClosedPorts) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    EXPECT_TRUE(PortKontrol(QStringLiteral("127.0.0.1"), server.serverPort(), 2000));
    EXPECT_FALSE(PortKontrol(QStringLiteral("127.0.0.1"), closedPort(), 2000));
    EXPECT_FALSE(PortKontrol(QString(), server.serverPort(), 2000));
    // 70000 does not fit in 16 bits; cut down it would become 4464, so it has to be refused rather
    // than wrapped.
    EXPECT_FALSE(PortKontrol(QStringLiteral("127.0.0.1"), 70000, 2000));
}

TEST(DosyaVersiyonu, ProgramItselfAndOtherFiles) {
    EXPECT_EQ(DosyaVersiyonu(QCoreApplication::applicationFilePath()), QStringLiteral(SIPARIS_VERSION));
    // Keeps the comparison above from passing with two empty strings.
    EXPECT_FALSE(QStringLiteral(SIPARIS_VERSION).isEmpty());
    EXPECT_EQ(DosyaVersiyonu(QStringLiteral(SIPARIS_SOURCE_DIR "/CMakeLists.txt")), QString());
    EXPECT_EQ(DosyaVersiyonu(QStringLiteral("/no/such/file.exe")), QString());
}

}  // namespace

TEST(WebAdresi, OnlyHttpAndHttpsWithAHost) {
    const struct {
        const char* metin;
        const char* adres;  // empty: refused
    } durumlar[] = {
        {"https://www.ornek.invalid/k?a=1", "https://www.ornek.invalid/k?a=1"},
        {"HTTP://ornek.invalid", "http://ornek.invalid"},
        {"  www.ornek.invalid/kampanya ", "http://www.ornek.invalid/kampanya"},
        {"ornek.invalid:8080/a", "http://ornek.invalid:8080/a"},
        {"file:///etc/passwd", ""},
        {"/etc/passwd", ""},
        {"//sunucu/pay/dosya.exe", ""},
        {"C:\\Windows\\notepad.exe", ""},
        {"javascript:alert(1)", ""},
        {"ms-settings:", ""},
        {"ftp://ornek.invalid/x", ""},
        {"", ""},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(webAdresi(QLatin1String(d.metin)).toString(), QLatin1String(d.adres)) << d.metin;
}
