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

}  // namespace finans
