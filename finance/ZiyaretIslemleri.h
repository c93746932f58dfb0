#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/db/DataSet.h"

namespace db {
class Connection;
}

// Visits and the collections taken on them. The reads and writes run the
// procedures of the application database, which keep the caller to his own
// customers and refuse bad values with a message (db::DbError).
namespace ziyaret {

// The collection kinds in the drop-down order; only "Çek" and "Senet" (and
// no kind) take a due date of their own.
const QStringList& tahsilatSekilleri();
bool vadeGirilir(const QString& sekil);

// An amount as typed, Turkish style ("1.250,50", "1250,5") or with a point
// ("1250.5"); false when it is not a number.
bool tutarOku(const QString& metin, double* tutar);

// The visit row of a customer on a day.
struct Ziyaret {
    bool var = false;  // loaded from the database
    QString cariKodu;
    QDate tarih;
    QDateTime giris, cikis;
    QString notlar;
};
Ziyaret ziyaretGetir(db::Connection& c, const QString& cariKodu, const QDate& gun);
// A new visit of today: arrival and departure now.
Ziyaret yeniZiyaret(const QString& cariKodu, const QDateTime& simdi);
// Writes the visit (ap_ZiyaretKaydet); without zorunlu only when collections
// of that customer and day exist. True when the row was written.
bool ziyaretKaydet(db::Connection& c, const Ziyaret& z, const QString& plasiyerKodu, bool zorunlu);

struct Tahsilat {
    QString cariKodu;
    QDate tarih;
    QString sekil;
    QDate vade;
    double miktar = 0;
    QString not_;
    QString kaydeden;
};
qint64 tahsilatKaydet(db::Connection& c, const Tahsilat& t);
void tahsilatSil(db::Connection& c, qint64 incKeyNo);
db::DataSet tahsilatListesi(db::Connection& c, const QString& cariKodu, const QDate& gun);

// The status bar of the dialog over the collection rows: count, total and the
// amount-weighted average due date counted from bugun (halves to even).
struct TahsilatOzeti {
    int adet = 0;
    double toplam = 0;
    QDate ortalamaVade;
};
TahsilatOzeti tahsilatOzeti(const db::DataSet& satirlar, const QDate& bugun);

// What closing the dialog does with the visit row: save it, or ask first
// (and drop it on no).
enum class Kapanis { Kaydet, Sor };
// yeni: the row was started in the dialog; sorguAcik: the collection query is
// open; tahsilatAdedi: its rows.
Kapanis kapanisKarari(bool yeni, bool sorguAcik, int tahsilatAdedi);

// ap_ZiyaretListesi; an empty code lists every representative's visits.
db::DataSet ziyaretListesi(db::Connection& c, const QString& plasiyerKodu, const QDate& bas, const QDate& bit);

}  // namespace ziyaret
