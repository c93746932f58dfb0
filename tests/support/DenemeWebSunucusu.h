#pragma once
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A small HTTP server on 127.0.0.1 for the browser tests: it answers every GET
// with a page that names the requested target and records each target (path
// and query, as sent), so a test can check the exact address a page loaded.
class DenemeWebSunucusu : public QObject {
public:
    DenemeWebSunucusu() {
        sunucu_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&sunucu_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = sunucu_.nextPendingConnection()) {
                QPointer<QTcpSocket> sp(s);
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, sp] {
                    if (sp) oku(sp);
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    // "http://127.0.0.1:PORT/" + yol
    QString taban(const QString& yol = QString()) const {
        return QStringLiteral("http://127.0.0.1:%1/").arg(sunucu_.serverPort()) + yol;
    }
    // Request targets other than the browser's own /favicon.ico.
    QStringList istekler() const {
        QStringList v;
        for (const QString& i : istekler_)
            if (i != QLatin1String("/favicon.ico")) v << i;
        return v;
    }

private:
    void oku(QTcpSocket* s) {
        QByteArray& b = tampon_[s];
        b += s->readAll();
        if (!b.contains("\r\n\r\n")) return;
        const QList<QByteArray> satir = b.left(b.indexOf("\r\n")).split(' ');
        tampon_.remove(s);
        const QString hedef = QString::fromLatin1(satir.value(1));
        istekler_ << hedef;
        const QByteArray govde = "<html><head><title>Deneme</title></head><body><h1 id=\"hedef\">" +
                                 hedef.toHtmlEscaped().toUtf8() + "</h1></body></html>";
        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(govde.size()) + "\r\n\r\n" + govde);
        s->disconnectFromHost();
    }

    QTcpServer sunucu_;
    QHash<QTcpSocket*, QByteArray> tampon_;
    QStringList istekler_;
};
