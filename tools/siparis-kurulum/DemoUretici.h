#pragma once
#include <QDate>
#include <QString>
#include <cstdint>

namespace db {
class Connection;
}

// The demo data generator: fills a new application database with invented but
// realistic data of a spare-parts dealer, deterministically from a seed.
namespace demo {

struct DemoAyar {
    std::uint64_t tohum = 2026;
    int urun = 20000;         // number of products
    QDate bugun;              // reference day of every date; empty: today
};

struct DemoOzet {
    int urun = 0, musteri = 0, plasiyer = 0, fatura = 0, siparis = 0, sepet = 0, resim = 0;
};

// The fixed users of the three demo installations.
struct DemoGiris {
    QString kod;
    QString sifre;
    int terminal;
};
DemoGiris musteriGirisi();   // customer of the customer workstation
DemoGiris plasiyerGirisi();  // sales representative
DemoGiris destekGirisi();    // sales-support user (type 2)
// The initial password of new accounts (the installations' IlkSifre).
QString ilkSifre();

inline constexpr int kEnAzUrun = 100;
inline constexpr int kEnCokUrun = 1000000;

// Writes the demo data into the database file, which must already hold the
// schema and nothing else. Throws DemoHatasi (DemoSql.h) on failure.
DemoOzet demoVerisiYaz(const QString& dosya, const DemoAyar& ayar);
// The same data through the engine interface (a SQL Server with the package
// installed, or an embedded file); the database must hold no products or
// customers yet.
DemoOzet demoVerisiYaz(db::Connection& baglanti, const DemoAyar& ayar);
// The local pages of the payment, returns and catalogue sites (DemoPos.cpp)
// in KLASOR/site, which scripts/demo serves on 127.0.0.1:8089.
void odemeSitesiYaz(const QString& klasor);
// The prepaid customer (C0002) of the fourth installation, onodeme/.
DemoGiris onOdemeliGirisi();

}  // namespace demo
