#pragma once
// What the reliability cases share: connections on a database file, the
// integrity check, the basket's shape, and the user identities the write
// paths stamp rows with.
#include <QMap>
#include <QString>
#include <memory>

#include "core/db/Connection.h"
#include "core/login/TProgramUser.h"

namespace guven {

db::ConnectionInfo bilgi(const QString& dosya);
// A connection as the workstation of a login (the scope of the procedures).
std::unique_ptr<db::Connection> baglan(const QString& dosya,
                                       const QString& uygulama = QStringLiteral("C100.t1.v" SIPARIS_VERSION));

// PRAGMA integrity_check of the file, on a fresh connection: "ok" when sound.
QString butunluk(const QString& dosya);

// Seeds the customers C100, C200, C300 (served by P1), the representative
// login PLS01 (password digest of sifre0) and the products U000..U011 (list
// price 10, no price condition).
void temelVeri(db::Connection& c);

QString urunKodu(int i);  // U000, U001, ...

// Order placement (siparis::siparisKaydet) of the customer's whole marked basket, as the customer
// himself at terminal 1; the new order's number. Throws db::DbError.
int siparisVer(db::Connection& c, const QString& cari);
// What is wrong with the orders on file (an order without exactly
// satirSayisi lines, totals that do not follow from its lines, lines of no
// order); empty when every order is whole.
QString siparisBozuklugu(db::Connection& c, int satirSayisi);

// One basket line as (customer, product) -> list of quantities, one per row.
using SepetHali = QMap<std::pair<QString, QString>, QList<double>>;
SepetHali sepetHali(db::Connection& c);

// Marks every line of the customer's basket and moves them to the other
// customer (ap_SepetCariDegisim, all lines, as the representative PLS01).
void sepetiTasi(db::Connection& c, const QString& eski, const QString& yeni);

// A user object to stamp rows with, installed as the run's user.
class Kullanici {
public:
    Kullanici(int tip, const QString& kod, const QString& cari);
    ~Kullanici();
    TProgramUser& user() { return user_; }

private:
    TProgramUser user_;
};

// Path names of a child's temporary files.
QString onayDosyasi(const QString& klasor, int tur);

}  // namespace guven
