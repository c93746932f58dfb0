#pragma once
#include <QMap>
#include <QString>

#include "core/db/DataSet.h"
#include "finance/Rapor.h"

namespace finans {

// The printed account statement from statement rows (TARIH, BELGE_NO,
// ACIKLAMA, VADE_TARIHI, BORC, ALACAK, BAKIYE) and the report variables
// FirmaUnvan, CariKod, CariIsim, CariAdres, CariIL, CariILCE, CariTEL,
// ToplamBorc, ToplamAlacak and Bakiye.
Rapor cariHesapRaporu(const db::DataSet& satirlar, const QMap<QString, QString>& degiskenler);

// A report variable amount: the shortest general decimal form.
QString raporTutari(double v);

// What the printed statements share: an amount as the report shows it
// ("1.234,50"), such a variable back in that form (kept as it is when it is
// not a number), and a row's value of a field, null when the rows have no
// such field.
QString raporTutarGoster(double v);
QString raporTutariGoster(const QString& genel);
QVariant raporAlani(const db::DataSet& satirlar, int satir, const char* alan);

}  // namespace finans
