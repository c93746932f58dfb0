/*
 * Runs the database lookups behind product hints and turns their first row into text.
 * stokDurumIpucu chooses between a fixed meaning of the stock code and the two open-order lookups,
 * which share acikSiparisAc for the common part of their SQL. The stored-procedure lookups share
 * ilkSutun instead. Query objects are local to each call, so the lookups keep no state between
 * them.
 */
#include "core/urun/UrunGorunumSorgu.h"

#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/urun/UrunGorunum.h"
#include "core/util/SayiBicimi.h"

namespace urun {

namespace {

// Parameters must be set before this call, because it opens the query itself. The column is taken
// by position, so the name the procedure gives it does not matter.
QString ilkSutun(db::Query& q) {
    q.open();
    if (q.isEmpty() || q.fieldCount() == 0) return {};
    q.first();
    return q.value(q.fieldNames().first()).toString();
}

// Opens the open order lines of one product in one direction ('G' purchase,
// 'C' customer); true when there is a row, the query then standing on it.
bool acikSiparisAc(db::Query& q, const QString& ilkSatir, const QString& yon, const QString& stokKodu) {
    // ilkSatir must already contain a WHERE condition, since the lines added here start with AND.
    q.addLine(ilkSatir);
    // L_YEDEK9 selects which pair of columns is compared: -1 uses STHAR_GCMIK2 and KKMALF, other
    // values use STHAR_GCMIK and STHAR_MALFISK. The outer brackets keep the OR from escaping the
    // surrounding AND conditions.
    q.addLine(QStringLiteral("AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='%1') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) "
                             "OR (STHAR_MALFISK <> FIRMA_DOVMAL))")
                  .arg(yon));
    q.addLine(QStringLiteral("AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> "
                             "FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))"));
    // Without ISNULL, a NULL in C_YEDEK6 would make the comparison unknown and drop the row.
    q.addLine(QStringLiteral("AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU"));
    // An aggregate without GROUP BY returns one row even when nothing matches; grouping makes "no
    // open orders" an empty result, which the test below relies on.
    q.addLine(QStringLiteral("GROUP BY STOK_KODU"));
    q.setParam(QStringLiteral("STOKKODU"), stokKodu);
    q.open();
    if (q.isEmpty()) return false;
    q.first();
    return true;
}

// Null becomes an empty text, and doubles take the program's own number format instead of Qt's.
QString metin(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return sayiGenel(v.toDouble());
    return v.toString();
}

}  // namespace

QString TedarikciStokAciklamasi(db::Connection& c, const QString& stokKodu, bool plasiyer) {
    db::Query q(c, QStringLiteral("EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI"));
    q.setParam(QStringLiteral("STOKKODU"), stokKodu);
    q.setParam(QStringLiteral("PLASIYERMI"), plasiyer);
    return ilkSutun(q);
}

QString StokNotu(db::Connection& c, const QString& stokKodu) {
    db::Query q(c, QStringLiteral("EXEC ap_GetStokBilgi :STOKKODU"));
    q.setParam(QStringLiteral("STOKKODU"), stokKodu);
    return ilkSutun(q);
}

QString AcikAlimSiparisi(db::Connection& c, const QString& stokKodu) {
    db::Query q(c);
    if (!acikSiparisAc(q,
                       QStringLiteral("SELECT MAX(STHAR_TARIH),SUM(STHAR_GCMIK-FIRMA_DOVTUT) FROM TBLSIPATRA "
                                      "WHERE (TBLSIPATRA.SUBE_KODU = 0)"),
                       QStringLiteral("G"), stokKodu))
        return {};
    // The query already stands on its first row; columns 0 and 1 follow the order of the SELECT
    // above.
    const db::DataSet& d = q.dataSet();
    const QVariant tarih = d.value(d.recNo(), 0);
    // A value tarihBicimle cannot format is shown as its raw text.
    const QString tarihMetni = tarihBicimle(tarih).isEmpty() ? tarih.toString() : tarihBicimle(tarih);
    return QStringLiteral("Siparis Tarihi:") + tarihMetni + QLatin1Char(' ') + metin(d.value(d.recNo(), 1)) +
           QStringLiteral(" Adet");
}

QString AcikMusteriSiparisi(db::Connection& c, const QString& stokKodu, bool plasiyer) {
    // Leaves before any query is made.
    if (!plasiyer) return {};
    db::Query q(c);
    if (!acikSiparisAc(q,
                       QStringLiteral("SELECT SUM(STHAR_GCMIK-FIRMA_DOVTUT) FROM TBLSIPATRA WHERE "
                                      "(TBLSIPATRA.SUBE_KODU = 0)"),
                       QStringLiteral("C"), stokKodu))
        return {};
    const db::DataSet& d = q.dataSet();
    return QStringLiteral("Müşteri Siparişi :") + metin(d.value(d.recNo(), 0)) + QStringLiteral(" Adet");
}

QString stokDurumIpucu(db::Connection& c, const QString& plasiyermi, bool plasiyer, const QString& durumKodu,
                       const QString& stokKodu, const QString& arayinizMetni) {
    if (plasiyermi != QLatin1String("H")) {
        const QString alim = AcikAlimSiparisi(c, stokKodu);
        const QString musteri = AcikMusteriSiparisi(c, stokKodu, plasiyer);
        // A product without open orders shows no hint at all.
        if (alim.isEmpty() && musteri.isEmpty()) return {};
        // The line break stays when one part is empty, so purchase orders keep the first line and
        // customer orders the second.
        return alim + QLatin1Char('\n') + musteri;
    }
    return stokDurumMusteriIpucu(durumKodu, arayinizMetni);
}

}  // namespace urun
