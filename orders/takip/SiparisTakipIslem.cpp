/*
 * Runs the stored procedures behind order tracking and hands their results back as data sets,
 * without touching a widget. The functions that return a procedure's list bind their parameters
 * and go through ac(), while siparisiSepeteEkle() only executes. siparisinSatirlari() reads no
 * database: it filters a detail set loaded earlier, so a caller can move between orders without a
 * new query.
 */
#include "orders/takip/SiparisTakipIslem.h"

#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/login/TProgramUser.h"
#include "core/urun/TStokBilgi.h"

namespace siparistakip {

namespace {

// The set is taken out of the query because q is a local of the caller and ends with it.
db::DataSet ac(db::Query& q) {
    q.open();
    return q.takeDataSet();
}


// An empty code goes to the procedure as NULL, not as an empty string.
QVariant bosIseNull(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

}  // namespace

Kullanici gecerliKullanici() {
    const SepetKimligi s = sepetKimligi();
    Kullanici k;
    k.plasiyermi = s.plasiyermi;
    k.kayitId = s.kayitId;
    k.plasiyerKodu = s.plasiyerKodu;
    k.terminalNo = s.terminalNo;
    return k;
}

db::DataSet siparisler(db::Connection& c, const QString& cariKod, const QString& onay) {
    db::Query q(c, QStringLiteral("EXEC ap_Siparis :CARIKOD,:ONAY"));
    q.setParam(QStringLiteral("CARIKOD"), cariKod).setParam(QStringLiteral("ONAY"), onay);
    return ac(q);
}

db::DataSet siparisSatirlari(db::Connection& c, const QString& cariKod, const QString& onay) {
    db::Query q(c, QStringLiteral("EXEC ap_SiparisDetay :CARIKOD,:ONAY"));
    q.setParam(QStringLiteral("CARIKOD"), cariKod).setParam(QStringLiteral("ONAY"), onay);
    return ac(q);
}

// A missing siparis_no field or an invalid number gives a set without rows that still has its
// field names. Row order is kept: from the orders 101, 102, 101 the number 101 picks the first and
// the third row.
db::DataSet siparisinSatirlari(const db::DataSet& satirlar, const QVariant& siparisNo) {
    QList<QVariantList> v;
    const int alan = satirlar.fieldIndex(QStringLiteral("siparis_no"));
    // Both sides are compared as integers, so a number and its text form match.
    if (alan >= 0 && siparisNo.isValid())
        for (const QVariantList& r : satirlar.rows())
            if (r.value(alan).toLongLong() == siparisNo.toLongLong()) v.append(r);
    return db::DataSet(satirlar.fieldNames(), v);
}

void siparisiSepeteEkle(db::Connection& c, int siparisNo, const Kullanici& k) {
    db::Query q(c, QStringLiteral("EXEC ap_SiparisToSepet :SIPNO,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:KAYITID"));
    // Bound by name, so the order of the calls need not follow the placeholders.
    q.setParam(QStringLiteral("SIPNO"), siparisNo)
        .setParam(QStringLiteral("PLASIYERKODU"), k.plasiyerKodu)
        .setParam(QStringLiteral("TERMINALNO"), k.terminalNo)
        .setParam(QStringLiteral("KAYITID"), k.kayitId)
        .setParam(QStringLiteral("PLASIYERMI"), k.plasiyermi);
    q.execute();
}

// On 10 May 2024 the pair gives 1 January 2023 and 31 December 2024.
QDate bakiyeIlkTarihi(const QDate& bugun) { return QDate(bugun.year() - 1, 1, 1); }
QDate bakiyeSonTarihi(const QDate& bugun) { return QDate(bugun.year(), 12, 31); }

db::DataSet siparisBakiyeleri(db::Connection& c, const QString& cariKod, const QDate& ilk, const QDate& son) {
    db::Query q(c, QStringLiteral("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH"));
    q.setParam(QStringLiteral("CARKODS"), cariKod).setParam(QStringLiteral("ILKTARIH"), ilk).setParam(QStringLiteral("SONTARIH"), son);
    return ac(q);
}

db::DataSet stokSiparisBakiyeleri(db::Connection& c, const QString& stokKodu) {
    db::Query q(c, QStringLiteral("EXEC ap_StokMusteriSiparis :STOKKODU,:SUBEKODU"));
    q.setParam(QStringLiteral("STOKKODU"), stokKodu).setParam(QStringLiteral("SUBEKODU"), 0);
    return ac(q);
}

db::DataSet plasiyerSiparisBakiyeleri(db::Connection& c, const QString& plasiyerKodu) {
    db::Query q(c, QStringLiteral("EXEC ap_PlsSiparisBakiye :PLASIYERKODU,:SUBEKODU"));
    q.setParam(QStringLiteral("PLASIYERKODU"), bosIseNull(plasiyerKodu)).setParam(QStringLiteral("SUBEKODU"), QVariant());
    return ac(q);
}

db::DataSet bekleyenIrsaliyeler(db::Connection& c, const QString& plasiyerKodu) {
    db::Query q(c, QStringLiteral("EXEC ap_PlsIrsaliye :PLASIYERKODU"));
    q.setParam(QStringLiteral("PLASIYERKODU"), bosIseNull(plasiyerKodu));
    return ac(q);
}

}  // namespace siparistakip
