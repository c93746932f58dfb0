#pragma once
#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QThread>

#include "core/db/ConnectionInfo.h"

namespace db {
class Connection;
}

// One banner or footer picture as the loaders hand it over.
struct BannerSatiri {
    qint64 INCKEYNO = 0;
    QByteArray RESIM;   // JPEG bytes
    QString ARAMATEXT;
    QString MARKA;
    QString LINK;
    QString ISLINK;     // "A" search, "W" web page, anything else nothing
};
using BannerTablosu = QList<BannerSatiri>;
Q_DECLARE_METATYPE(BannerTablosu)

// Number of pages of ten the loaders fetch for a count of running rows
// (one page up to ten, otherwise count / 10 + 1: twenty rows give three).
int bannerSayfaSayisi(int adet);

// Loads the running pictures of one banner position ("L" or "R") on its own
// connection. The description is built on the user-interface thread and
// handed in; the rows go back through yuklendi, which the receiver gets
// queued on its own thread. A failure ends the load with what was read
// (hata carries its text). The thread frees itself when it ends.
class TBannerThread : public QThread {
    Q_OBJECT
public:
    TBannerThread(const db::ConnectionInfo& fConstr, const QString& fBannerLR, QObject* parent = nullptr);

signals:
    void yuklendi(const BannerTablosu& satirlar, const QString& hata);

protected:
    void run() override;
    virtual void oku(db::Connection& baglanti, BannerTablosu& satirlar);

    db::ConnectionInfo fConstr;
    QString fBannerLR;
};

// The same for the footer pictures.
class TFooterThread : public TBannerThread {
    Q_OBJECT
public:
    explicit TFooterThread(const db::ConnectionInfo& fConstr, QObject* parent = nullptr);

protected:
    void oku(db::Connection& baglanti, BannerTablosu& satirlar) override;
};

// The embedded browser's cache cleaner. This build has no embedded browser,
// so the thread has nothing to clear; it runs once and frees itself.
class TWebCache : public QThread {
    Q_OBJECT
public:
    using QThread::QThread;

protected:
    void run() override {}
};

// Starts a background thread that frees itself when it ends. The end of the
// run waits for those still running, so none outlives the application (a
// loader still reading when the program closes would otherwise crash it).
void arkaPlandaBaslat(QThread* thread);
