#pragma once
#include <QList>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
}
namespace netopenx {
class Sorgu;
}

// Closing open ERP order lines: the two ERP closing statements through the
// company's query object, values bound as parameters.
namespace bakiye {

struct KapatilacakSatir {
    QString fisNo;       // FISNO
    QString stokKodu;    // STOK_KODU
    int sipKont = 0;     // STRA_SIPKONT
    QString cariKodu;    // STHAR_ACIKLAMA
    QVariant islemAnahtari;  // INC_KEY_NO of the cancel operation, when listed with one
};

// For each line in order: closes the order line ('K', closing time) and its
// movements; with islemKapat also its operation (kapatan = the closing user).
// The first error ends the run (raised); the lines before stay closed.
// Answers the lines closed.
int satirlariKapat(netopenx::Sorgu& sorgu, db::Connection& dbSirket, const QList<KapatilacakSatir>& satirlar,
                   bool islemKapat, const QString& kapatan);

}  // namespace bakiye
