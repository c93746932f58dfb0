#pragma once
#include <QHash>
#include <QString>

#include "core/db/DataSet.h"

namespace db {
class Connection;
}

// The basket totals as ap_Sepet returns them (marked lines of the scope).
struct SepetToplamlari {
    double brutTutar = 0;
    double iskonto = 0;      // @TOPLAMISK
    double satirIskonto = 0; // @SATIRISK
    double araToplam = 0;
    double kdv = 0;
    double genelToplam = 0;
};

// The data work of the basket page: loading, marking, deleting and moving
// lines. No widgets; database failures are raised as db::DbError.
namespace sepet {

// Whose basket an operation touches: the customer's whole basket (tumu) or
// only the rows stamped with the writer's identity.
struct SepetKapsami {
    QString cariKodu;
    QString plasiyermi;
    QString plasiyerKodu;
    int terminalNo = 0;
    bool tumu = true;
};
// The current user's scope on the selected customer.
SepetKapsami kullaniciKapsami(bool tumu);

struct SepetListesi {
    db::DataSet satirlar;
    SepetToplamlari toplamlar;  // all 0 when the scope has no rows
    bool bos = true;
};
// ap_Sepet: the rows of the scope and the totals of its marked lines.
SepetListesi sepetYukle(db::Connection& c, const SepetKapsami& k);

// Writes ticks (inckeyno -> 1/0) in one transaction: all of them or none.
void onaylariYaz(db::Connection& c, const QHash<qint64, int>& onaylar);
// Marks or unmarks every line of the scope.
void tumunuIsaretle(db::Connection& c, const SepetKapsami& k, bool isaretli);

void satirSil(db::Connection& c, qint64 inckeyno);  // ap_SepetDeleteID
void sepetSil(db::Connection& c, const SepetKapsami& k);  // ap_SepetDelete

// ap_SepetCariDegisim: the marked lines of the scope go to the new customer.
void cariyeTasi(db::Connection& c, const QString& eskiCari, const QString& yeniCari,
                const QString& kullaniciKodu, bool tumSepet);
// The name of a move target; empty when the code is unknown or, for a user
// with a representative code, served by another representative.
QString hedefCariIsmi(db::Connection& c, const QString& kod, const QString& cariPlasiyerKodu);

}  // namespace sepet

// The SQL that marks or unmarks every line of the scope.
QString sepetOnaySql(bool tumSepet);
