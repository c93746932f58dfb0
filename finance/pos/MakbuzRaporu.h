#pragma once
#include <QString>

#include "core/db/DataSet.h"
#include "finance/Rapor.h"

namespace finans {

// The printed receipt "Kredi Kartı Makbuzu" of one row of ap_BankaMakbuz:
// the payment's values, the sentence that names what was paid from where,
// the dealer's block (title and web address of the installation) and the card-payment consent ("MUAFAKATNAME"). The
// report variables carry the row's values by field name.
Rapor krediKartiMakbuzu(const db::DataSet& makbuzlar, int satir, const QString& firmaUnvan,
                        const QString& firmaWeb = QString());

}  // namespace finans
