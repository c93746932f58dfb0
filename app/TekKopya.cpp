#include "app/TekKopya.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QWidget>
#include <stdexcept>

TekKopya::TekKopya(const QString& anahtar, QObject* parent) : QObject(parent) {
    const QByteArray h = QCryptographicHash::hash(anahtar.toUtf8(), QCryptographicHash::Sha1).toHex();
    ad_ = QStringLiteral("siparis-") + QString::fromLatin1(h.left(20));
}

TekKopya::~TekKopya() {
    if (sunucu_) sunucu_->close();
    if (kilit_) kilit_->unlock();
}

bool TekKopya::TekKopyaKontrol() {
    kilit_ = std::make_unique<QLockFile>(QDir::temp().filePath(ad_ + QStringLiteral(".lock")));
    // A lock left by a process that no longer runs is taken over; age alone
    // never makes a lock stale.
    kilit_->setStaleLockTime(0);
    if (!kilit_->tryLock(0)) {
        if (kilit_->error() != QLockFile::LockFailedError) {
            // No lock can be made at all (no writable temporary folder): the
            // program cannot tell whether it runs already.
            const QString yol = QDir::temp().filePath(ad_ + QStringLiteral(".lock"));
            kilit_.reset();
            throw std::runtime_error(
                QStringLiteral("Tek kopya kilidi oluşturulamadı: %1").arg(yol).toLocal8Bit().toStdString());
        }
        kilit_.reset();
        QLocalSocket soket;
        soket.connectToServer(ad_);
        if (soket.waitForConnected(1000)) {
            soket.write("one\n");
            soket.waitForBytesWritten(1000);
            soket.disconnectFromServer();
        }
        return true;
    }
    sunucu_ = new QLocalServer(this);
    QLocalServer::removeServer(ad_);
    sunucu_->setSocketOptions(QLocalServer::UserAccessOption);
    sunucu_->listen(ad_);
    connect(sunucu_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = sunucu_->nextPendingConnection()) {
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (s->readAll().startsWith("one")) oneGetir();
            });
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    return false;
}

void TekKopya::oneGetir() {
    if (pencere_) {
        if (pencere_->isMinimized()) pencere_->showNormal();
        pencere_->raise();
        pencere_->activateWindow();
    }
    emit oneGetirIstendi();
}
