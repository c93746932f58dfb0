/*
 * Loads banner and footer pictures from the database on background threads and keeps track of
 * those threads until they finish. A loader's run opens its own connection and calls the virtual
 * oku, which supplies the count and page statements to a shared paging routine. The collected rows
 * then leave in one yuklendi signal, with an error text if reading failed. Separately,
 * arkaPlandaBaslat enters a thread in a locked set before starting it, and a routine at
 * application shutdown waits for those still in the set.
 */
#include "messages/BannerYukleyici.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSet>

#include <exception>

#include "core/db/Connection.h"
#include "core/db/Query.h"

namespace {

// Registering the type by name lets the row list travel through a queued connection. It happens
// during static initialisation, before a loader can emit.
const bool kKayit = [] {
    qRegisterMetaType<BannerTablosu>("BannerTablosu");
    return true;
}();

void satirlariEkle(db::Query& q, BannerTablosu& hedef) {
    for (q.first(); !q.eof(); q.next()) {
        BannerSatiri s;
        s.INCKEYNO = q.field(QStringLiteral("INCKEYNO")).asInteger();
        s.RESIM = q.field(QStringLiteral("RESIM")).asBytes();
        s.ARAMATEXT = q.field(QStringLiteral("ARAMATEXT")).asString();
        s.MARKA = q.field(QStringLiteral("MARKA")).asString();
        s.LINK = q.field(QStringLiteral("LINK")).asString();
        s.ISLINK = q.field(QStringLiteral("ISLINK")).asString();
        hedef.append(std::move(s));
    }
}

// Count, then the pages of ten; rows read before a failure are kept.
void sayfalariOku(db::Connection& c, const QString& sayimSql, const QString& sayfaSql, const QString& konum,
                  BannerTablosu& hedef) {
    db::Query say(c, sayimSql);
    // The footer statements have no KONUM parameter, so an empty position means it is not bound.
    if (!konum.isEmpty()) say.setParam(QStringLiteral("KONUM"), konum);
    say.open();
    // Count(*) has no column name to rely on, so the value is read through whatever name the first
    // field has.
    const int adet = say.isEmpty() ? 0 : say.field(say.fieldNames().value(0)).asInt();
    const int sayfalar = bannerSayfaSayisi(adet);
    for (int sayfa = 0; sayfa < sayfalar; ++sayfa) {
        db::Query q(c, sayfaSql);
        if (!konum.isEmpty()) q.setParam(QStringLiteral("KONUM"), konum);
        // IPOS is a row offset, not a page number: a count of 25 gives 3 pages with offsets 0, 10
        // and 20.
        q.setParam(QStringLiteral("IPOS"), sayfa * 10);
        q.open();
        satirlariEkle(q, hedef);
    }
}

}  // namespace

namespace {

QMutex calisanlarKilidi;
QSet<QThread*> calisanlar;

void calisanlariBekle() {
    QList<QThread*> liste;
    {
        QMutexLocker kilit(&calisanlarKilidi);
        // The set is copied and the lock released before waiting, because a finishing thread needs
        // the same lock to remove itself. Each wait is limited to 10 seconds.
        liste = calisanlar.values();
    }
    for (QThread* t : liste) t->wait(10000);
}

}  // namespace

void arkaPlandaBaslat(QThread* thread) {
    static const bool kuruldu = [] {
        qAddPostRoutine(calisanlariBekle);
        return true;
    }();
    (void)kuruldu;
    {
        QMutexLocker kilit(&calisanlarKilidi);
        // The entry is made before start(); otherwise a very short run could remove itself first
        // and leave a stale pointer behind.
        calisanlar.insert(thread);
    }
    // Runs in the thread itself, before the deferred delete can come.
    QObject::connect(
        thread, &QThread::finished, thread,
        [thread] {
            QMutexLocker kilit(&calisanlarKilidi);
            calisanlar.remove(thread);
        },
        Qt::DirectConnection);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

int bannerSayfaSayisi(int adet) {
    if (adet <= 0) return 0;
    return adet <= 10 ? 1 : adet / 10 + 1;
}

TBannerThread::TBannerThread(const db::ConnectionInfo& constr, const QString& bannerLR, QObject* parent)
    : QThread(parent), fConstr(constr), fBannerLR(bannerLR) {
    (void)kKayit;
}

void TBannerThread::run() {
    // Declared outside the try block so that pages read before an exception still reach the
    // receiver.
    BannerTablosu satirlar;
    QString hata;
    try {
        // The connection is created inside run, so it belongs to this thread, and it is destroyed
        // before the signal goes out.
        db::Connection baglanti(QStringLiteral("banner"));
        baglanti.open(fConstr);
        oku(baglanti, satirlar);
    } catch (const std::exception& e) {
        hata = QString::fromUtf8(e.what());
    }
    emit yuklendi(satirlar, hata);
}

void TBannerThread::oku(db::Connection& baglanti, BannerTablosu& satirlar) {
    // The end date is compared with midnight at the start of today, so a banner whose end is
    // stored as today at 00:00 still counts all day. The start is compared with the exact current
    // time.
    sayfalariOku(baglanti,
                 QStringLiteral("SELECT Count(*) FROM TB_BANNER WHERE BASLAMA_ZAMANI <=GETDATE() "
                                "AND BITIS_ZAMANI>=DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE())) AND KONUM =:KONUM"),
                 QStringLiteral("EXEC ap_GetBannerTr :KONUM,:IPOS"), fBannerLR, satirlar);
}

TFooterThread::TFooterThread(const db::ConnectionInfo& constr, QObject* parent)
    : TBannerThread(constr, QString(), parent) {}

void TFooterThread::oku(db::Connection& baglanti, BannerTablosu& satirlar) {
    sayfalariOku(baglanti,
                 QStringLiteral("SELECT Count(*) FROM TB_FOOTER WHERE BASLAMA_ZAMANI <=GETDATE() "
                                "AND BITIS_ZAMANI>=DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE()))"),
                 QStringLiteral("EXEC ap_GetFooterTr :IPOS"), QString(), satirlar);
}
