#pragma once
#include <QMap>
#include <QString>

#include "core/db/DataSet.h"
#include "finance/Rapor.h"

namespace finans {

// The printed ageing report from the rows of ap_GetYaslandirma (FISNO,
// ACIKLAMA, VADE, TUTAR, GUN, TOPLAM, TARIH) and the report variables
// FirmaUnvan, CariKod, CariIsim, CariAdres, CariIL, CariILCE, CariTEL, KOSUL,
// CariGun, BorcToplami and OdemeTarihi.
Rapor yaslandirmaRaporu(const db::DataSet& satirlar, const QMap<QString, QString>& degiskenler);

}  // namespace finans

// Prints the ageing report of a customer: "Müşterinin borcu
// bulunmamaktadır." when he owes nothing, otherwise the report preview.
void YaslandirmaRaporu(const QString& cariKod);
