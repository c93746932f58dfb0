#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <stdexcept>

#include "core/db/DataSet.h"

namespace db {
class Connection;
}

// The read-only lists of the stock, representative and sales-support pages:
// each checks its filters, then runs its procedure and answers its rows.
// The procedures restrict the rows to the connection's user themselves.
namespace analiz {

// A filter the list refuses; the message is for the user (caution kind).
class FiltreHatasi : public std::runtime_error {
public:
    explicit FiltreHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj) {}
    const QString& mesaj() const { return mesaj_; }

private:
    QString mesaj_;
};

inline constexpr int kBugunGirenEnFazlaGun = 10;

// The checks, on their own so that a page can ask before it clears a grid.
// Empty when the filter is fine.
QString tarihAraligiHatasi(const QDate& ilk, const QDate& son);  // reversed or invalid
QString bugunGirenHatasi(const QDate& ilk, const QDate& son);    // + more than 10 days
QString ayAraligiHatasi(int ilkAy, int sonAy);
QString gunSayisiHatasi(int gun);

// The representative filter: the code as text, or null (every representative).
QVariant plasiyerFiltresi(const QString& cariPlasiyerKodu);

db::DataSet bugunGiren(db::Connection& c, const QString& cari, const QDate& ilk, const QDate& son);
db::DataSet cokSatan(db::Connection& c, const QString& cari);
db::DataSet cariMarkaAnaliz(db::Connection& c, const QString& cari, int ilkAy, int sonAy);
db::DataSet cariMarkaAnalizDetay(db::Connection& c, const QString& cari, int ilkAy, int sonAy);
db::DataSet siparisAnaliz(db::Connection& c, const QVariant& plasiyer, const QDate& ilk, const QDate& son);
db::DataSet siparisAnalizDetay(db::Connection& c, const QVariant& plasiyer, const QDate& ilk, const QDate& son);
db::DataSet hareketsizStok(db::Connection& c, const QString& cari, int gun);
db::DataSet fiyatiDegisen(db::Connection& c, const QString& cari, int gun);
db::DataSet plasiyerPrim(db::Connection& c, const QVariant& plasiyer, const QDate& ilk, const QDate& son);
db::DataSet plsMarkaAnaliz(db::Connection& c, const QVariant& plasiyer, int ilkAy, int sonAy);
db::DataSet plsOdemeAnalizi(db::Connection& c, const QVariant& plasiyer, int ilkAy, int sonAy);
db::DataSet aramaSorgulama(db::Connection& c, const QVariant& plasiyer, const QDate& ilk, const QDate& son);
db::DataSet sevkeHazir(db::Connection& c);
db::DataSet sevkEdilemeyen(db::Connection& c);
db::DataSet kritikStok(db::Connection& c);

// The caption of a collection or return kind ("IADEYUZDE" -> "İADE"); the
// value itself when unknown.
QString islemBasligi(const QString& islem);
// "Ocak" .. "Aralık" (values 1..12).
const QStringList& aylar();

}  // namespace analiz
