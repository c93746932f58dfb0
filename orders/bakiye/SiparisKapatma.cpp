/*
 * Runs the two ERP closing statements for each given order line and, on request, closes the
 * balance operation linked to it over the company connection.
 */
#include "orders/bakiye/SiparisKapatma.h"

#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "orders/bakiye/AcikSatirSorgulari.h"
#include "orders/bakiye/BakiyeIslem.h"
#include "orders/netopenx/NetOpenX.h"

namespace bakiye {

int satirlariKapat(netopenx::Sorgu& sorgu, db::Connection& dbSirket, const QList<KapatilacakSatir>& satirlar,
                   bool islemKapat, const QString& kapatan) {
    int n = 0;
    for (const KapatilacakSatir& s : satirlar) {
        // One query object serves the whole list, so the previous line's values are cleared first.
        // Both statements then use the same four parameters.
        sorgu.parametreleriTemizle();
        sorgu.parametre(QStringLiteral("FISNO"), s.fisNo);
        sorgu.parametre(QStringLiteral("STOK_KODU"), s.stokKodu);
        sorgu.parametre(QStringLiteral("STRA_SIPKONT"), s.sipKont);
        sorgu.parametre(QStringLiteral("STHAR_ACIKLAMA"), s.cariKodu);
        sorgu.calistir(QLatin1String(kSipatraKapatSql));
        sorgu.calistir(QLatin1String(kSTharKapatSql));
        // The key is invalid when the list had no INC_KEY_NO field and null when the row has no
        // operation; in both cases just the ERP line is closed.
        if (islemKapat && s.islemAnahtari.isValid() && !s.islemAnahtari.isNull()) {
            // Only an active one: a second closer over the same lines keeps
            // the first closing's user and time.
            db::Query q(dbSirket, QLatin1String(kIslemKapatSql) + QStringLiteral(" AND durum = 'A'"));
            q.setParam(QStringLiteral("kapatan_kullanici"), kapatan);
            q.setParam(QStringLiteral("inc_key_no"), s.islemAnahtari);
            q.execute();
        }
        ++n;
    }
    return n;
}

}  // namespace bakiye
