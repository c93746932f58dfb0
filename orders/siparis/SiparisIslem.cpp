/*
 * Each function here wraps one stored procedure: it binds the values by name, runs the call on the
 * caller's connection and turns the answer into a plain value. Nothing is kept between calls and
 * no transaction is opened here. odemeyeYonlendir answers whether money is due first, and
 * sevkTipleri supplies the rows of the shipping dialog. The same SiparisBilgisi then feeds either
 * siparisKaydet, which yields an order number, or odemeIstekKaydet, which yields a payment request
 * number.
 */
#include "orders/siparis/SiparisIslem.h"

#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/StoredProc.h"

namespace siparis {

int siparisKaydet(db::Connection& baglanti, const SiparisBilgisi& b) {
    db::Query q(baglanti, QStringLiteral("EXEC ap_SiparisKaydetDepo :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,"
                                         ":SIPARISNOT,:SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU"));
    q.setParam(QStringLiteral("CARIKOD"), b.cariKodu);
    q.setParam(QStringLiteral("PLASIYERMI"), b.plasiyermi);
    q.setParam(QStringLiteral("PLASIYERKODU"), b.plasiyerKodu);
    q.setParam(QStringLiteral("TERMINALNO"), b.terminalNo);
    q.setParam(QStringLiteral("TUMU"), b.tumu);
    q.setParam(QStringLiteral("SIPARISNOT"), b.siparisNot);
    q.setParam(QStringLiteral("SEVKTIPI"), b.sevkTipi);
    q.setParam(QStringLiteral("SEVKFIRMA"), b.sevkFirma);
    q.setParam(QStringLiteral("GONDERENID"), b.gonderenId);
    q.setParam(QStringLiteral("NAKLIYE"), b.nakliye);
    q.setParam(QStringLiteral("SUBEKODU"), b.subeKodu);
    q.setParam(QStringLiteral("DEPOKODU"), b.depoKodu);
    // The new number comes back as a column of a result row, so the call is opened like a select
    // instead of being executed.
    q.open();
    return q.field(QStringLiteral("SIPARIS_NO")).asInt();
}

QList<SevkTipi> sevkTipleri(db::Connection& baglanti, const QString& cariKodu, bool plasiyer) {
    db::Query q(baglanti, QStringLiteral("EXEC ap_CariSepetSevkTipiGetir :CARIKOD,:TIP"));
    q.setParam(QStringLiteral("CARIKOD"), cariKodu);
    q.setParam(QStringLiteral("TIP"), plasiyer);
    q.open();
    QList<SevkTipi> v;
    // The rows keep the procedure's order, because the dialog treats position 0 as the prompt.
    for (q.first(); !q.eof(); q.next())
        v.append({q.field(QStringLiteral("SEVK_TIPI")).asString(), q.field(QStringLiteral("SEVK_ACIKLAMA")).asString(),
                  q.field(QStringLiteral("SEVK_DETAY")).asString()});
    return v;
}

OdemeYonu odemeyeYonlendir(db::Connection& baglanti, const QString& cariKodu, double tutar, bool nakliye,
                           bool plasiyer) {
    db::Query q(baglanti, QStringLiteral("EXEC ap_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE,:PLASIYERMI"));
    q.setParam(QStringLiteral("CARIKOD"), cariKodu);
    q.setParam(QStringLiteral("TUTAR"), tutar);
    q.setParam(QStringLiteral("NAKLIYE"), nakliye);
    q.setParam(QStringLiteral("PLASIYERMI"), plasiyer);
    q.open();
    // No row means no redirect: the default OdemeYonu carries false and an amount of 0.
    if (q.isEmpty()) return {};
    q.first();
    // The answer is read by position, the flag first and the amount second, so the procedure may
    // rename these columns but not reorder them.
    const QStringList alanlar = q.fieldNames();
    return {q.field(alanlar.value(0)).asBoolean(), q.field(alanlar.value(1)).asFloat()};
}

int odemeIstekKaydet(db::Connection& baglanti, const SiparisBilgisi& b, double tutar) {
    db::StoredProc p(baglanti, QStringLiteral("ap_OdemeIstekKaydet"));
    using D = db::StoredProc::Direction;
    p.addParam(QStringLiteral("@CARIKOD"), D::Input, b.cariKodu);
    p.addParam(QStringLiteral("@PLASIYERMI"), D::Input, b.plasiyermi);
    p.addParam(QStringLiteral("@PLASIYERKODU"), D::Input, b.plasiyerKodu);
    p.addParam(QStringLiteral("@TERMINALNO"), D::Input, b.terminalNo);
    p.addParam(QStringLiteral("@TUMU"), D::Input, b.tumu);
    p.addParam(QStringLiteral("@SIPARISNOT"), D::Input, b.siparisNot);
    // Both shipping values are bound empty on purpose, even when b carries some.
    p.addParam(QStringLiteral("@SEVKTIPI"), D::Input, QString());
    p.addParam(QStringLiteral("@SEVKFIRMA"), D::Input, QString());
    p.addParam(QStringLiteral("@GONDERENID"), D::Input, b.gonderenId);
    p.addParam(QStringLiteral("@NAKLIYE"), D::Input, b.nakliye ? 1.0 : 0.0);
    p.addParam(QStringLiteral("@SUBEKODU"), D::Input, b.subeKodu);
    p.addParam(QStringLiteral("@DEPOKODU"), D::Input, b.depoKodu);
    p.addParam(QStringLiteral("@TUTAR"), D::Input, tutar);
    p.addParam(QStringLiteral("@ODEMENO"), D::Output, QVariant());
    p.execute();
    const QVariant no = p.paramValue(QStringLiteral("@ODEMENO"));
    bool ok = false;
    const int n = no.toInt(&ok);
    // Both tests are needed: a null variant of integer type converts to 0 with ok set, and a text
    // that is no number fails only on ok.
    if (no.isNull() || !ok) throw db::DbError(QStringLiteral("Ödeme isteği numarası alınamadı."));
    return n;
}

}  // namespace siparis
