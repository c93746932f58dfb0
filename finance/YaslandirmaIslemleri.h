#pragma once
#include <QDate>
#include <QString>

#include "core/db/DataSet.h"

namespace db {
class Connection;
}

// The database side of the ageing screens: each call runs one procedure of
// the application database on the given connection (the procedures keep the
// caller to his own customers) and answers what it returned.
namespace yaslandirma {

// ap_GetYaslandirma (ozel = false) or ap_GetYaslandirmaRNK (ozel = true).
struct Yaslandirma {
    db::DataSet satirlar;
    int gecikmeGun = 0;
    QDateTime odemeVade;
    QString cariIsim, cariAdres, cariIl, cariIlce, cariTel, kosulKodu;
    // ageing page only
    QString kull2s, kull3s, kull4s, kull6s, kull8s;
    double kull8n = 0;
};
Yaslandirma yaslandirmaOku(db::Connection& c, const QString& cariKodu, bool ozel);

// ap_CekSenet_BuGun: the customer's pending cheques and bonds due today.
db::DataSet bugunVadeliEvraklar(db::Connection& c, const QString& cariKodu);

// ap_BolgeYaslandirmaListesi; an empty code lists every region.
db::DataSet bolgeYaslandirmaListesi(db::Connection& c, const QString& plasiyerKodu);

// "Ödemesi gelen " + kind + " Bulunmaktadır." + the pointer to the list.
QString cekSenetUyariMetni(const QString& evrakTipi);

}  // namespace yaslandirma
