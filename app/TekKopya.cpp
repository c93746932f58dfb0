#include "app/TekKopya.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QWidget>
#include <stdexcept>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// The user's own runtime folder where there is one: nobody else can take or
// hold the lock there.
QString kilitYolu(const QString& ad) {
    const QString yer = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(yer.isEmpty() ? QDir::tempPath() : yer).filePath(ad + QStringLiteral(".lock"));
}
}  // namespace

QString TekKopya::oturumAnahtari() {
    QString kullanici;
#ifdef Q_OS_UNIX
    kullanici = QString::number(::getuid());
#else
    kullanici = qEnvironmentVariable("USERNAME");
#endif
    QString oturum = qEnvironmentVariable("XDG_SESSION_ID");
    if (oturum.isEmpty()) oturum = qEnvironmentVariable("SESSIONNAME");
    if (oturum.isEmpty()) oturum = qEnvironmentVariable("DISPLAY");
    return kullanici + QLatin1Char('|') + oturum;
}

TekKopya::TekKopya(const QString& anahtar, QObject* parent) : QObject(parent) {
    const QByteArray h =
        QCryptographicHash::hash((anahtar + QLatin1Char('|') + oturumAnahtari()).toUtf8(), QCryptographicHash::Sha1)
            .toHex();
    ad_ = QStringLiteral("siparis-") + QString::fromLatin1(h.left(20));
}

TekKopya::~TekKopya() {
    if (sunucu_) sunucu_->close();
    if (kilit_) kilit_->unlock();
}

bool TekKopya::TekKopyaKontrol() {
    kilit_ = std::make_unique<QLockFile>(kilitYolu(ad_));
    // A lock left by a process that no longer runs is taken over; age alone
    // never makes a lock stale.
    kilit_->setStaleLockTime(0);
    if (!kilit_->tryLock(0)) {
        if (kilit_->error() != QLockFile::LockFailedError) {
            // No lock can be made at all (no writable temporary folder): the
            // program cannot tell whether it runs already.
            const QString yol = kilitYolu(ad_);
            kilit_.reset();
            throw std::runtime_error(
                QStringLiteral("Tek kopya kilidi oluşturulamadı: %1").arg(yol).toLocal8Bit().toStdString());
        }
        kilit_.reset();
        // The connection itself is the request: a message written into a
        // Windows pipe may wait until the first instance reads it, and would be
        // dropped when this one ends first; a connection stays queued.
        QLocalSocket soket;
        soket.connectToServer(ad_);
        if (soket.waitForConnected(1000)) soket.disconnectFromServer();
        return true;
    }
    sunucu_ = new QLocalServer(this);
    QLocalServer::removeServer(ad_);
    sunucu_->setSocketOptions(QLocalServer::UserAccessOption);
    sunucu_->listen(ad_);
    // Only this user's starts can connect (UserAccessOption).
    connect(sunucu_, &QLocalServer::newConnection, this, [this] {
        bool istendi = false;
        while (QLocalSocket* s = sunucu_->nextPendingConnection()) {
            istendi = true;
            s->abort();
            s->deleteLater();
        }
        if (istendi) oneGetir();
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
