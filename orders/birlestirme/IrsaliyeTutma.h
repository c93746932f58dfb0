#pragma once
// Exactly once for a dispatch note: the ERP saves the note through its own
// connection, the application's side (pending copies removed, balance
// operations closed) follows on ours. A hold row (tb_irsaliyetutma) is
// written before the ERP saves and names what the note will carry; the
// application's side removes it in its own transaction. A hold left by a
// process that ended (killed, or the last step failed) is finished by the
// next run: the note is looked up in the ERP by its customer, time stamp and
// source order lines; found, the application's side is written now, not
// found (the ERP saved nothing), the hold goes.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
}
namespace netopenx {
class NetsisOturumu;
}

namespace birlestirme {

// One line of a note under way, as the hold keeps it.
struct TutulanSatir {
    QString fisNo;
    int sipKont = 0;
    QString stokKodu;
    double miktar = 0;
    QVariant siparisNo;      // the application's order of the pending copy, or null
    QVariant islemAnahtari;  // the balance operation to close, or null
};

struct IrsaliyeTutmasi {
    QString cariKodu;
    QDateTime kayitZamani;  // the header's time stamp, whole seconds
    QString kapatan;
    QList<TutulanSatir> satirlar;
};

// The hold of one run of this process. Left for the next run (which looks
// the note up) unless tamamla() or birak() ended it.
class IrsaliyeTutucu {
public:
    // Writes the hold in one transaction.
    IrsaliyeTutucu(db::Connection& baglanti, IrsaliyeTutmasi tutma);
    ~IrsaliyeTutucu();
    IrsaliyeTutucu(const IrsaliyeTutucu&) = delete;
    IrsaliyeTutucu& operator=(const IrsaliyeTutucu&) = delete;

    qint64 numara() const { return no_; }
    // The ERP saved the note: pending copies removed, operations closed and
    // the hold released, in one transaction. Throws DbError; the hold then
    // stays for the next run to finish.
    void tamamla();
    // The ERP did not save the note: the hold goes.
    void birak();
    // Not known whether the ERP saved it: the hold stays for the next run.
    void beklet();

private:
    db::Connection* baglanti_;
    IrsaliyeTutmasi tutma_;
    qint64 no_ = 0;
};

// Finishes the holds no live run owns (of an ended process, an hour old, or
// left by this process); the number of notes whose application's side was
// written now. A hold that cannot be finished stays (its error is passed
// over: it must not stop the note being made); a lost connection is raised.
int yarimKalanIrsaliyeleriTamamla(netopenx::NetsisOturumu& oturum, db::Connection& baglanti);

// The ERP note a hold stands for, or empty.
QString tutulanBelge(netopenx::NetsisOturumu& oturum, const IrsaliyeTutmasi& tutma);

}  // namespace birlestirme
