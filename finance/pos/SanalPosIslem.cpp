/*
 * Wraps the database side of card payments and returns: registering and withdrawing requests,
 * reading receipts and reports, and fetching the notice of a new payment. Each function binds its
 * values as parameters, runs one statement on the connection it is given and hands back plain
 * values or a data set. Nothing is kept between calls, and no exception is caught here, so
 * database errors reach the caller.
 */
#include "finance/pos/SanalPosIslem.h"

#include "core/db/Query.h"
#include "core/db/StoredProc.h"
#include "core/util/SayiBicimi.h"

namespace finans {

namespace {

// Null and text that is no whole number both become 0, the value callers take as "no number
// given"; "15" gives 15.
int numara(const QVariant& v) {
    bool ok = false;
    const int n = v.toInt(&ok);
    return v.isNull() || !ok ? 0 : n;
}

// The user of a return request: the representative's code or the terminal.
QString iadeKullId(const PosKullanici& k) { return k.plasiyer ? k.plasiyerKodu : QString::number(k.terminalNo); }

}  // namespace

int direktOdemeIstekKaydet(db::Connection& baglanti, const PosKullanici& k) {
    db::StoredProc p(baglanti, QStringLiteral("ap_OdemeIstekKaydet"));
    using D = db::StoredProc::Direction;
    p.addParam(QStringLiteral("@CARIKOD"), D::Input, k.cariKodu);
    // This procedure takes the flag as the letter E or H, while the return procedures below take a
    // boolean; the forms are not interchangeable here.
    p.addParam(QStringLiteral("@PLASIYERMI"), D::Input, k.plasiyer ? QStringLiteral("E") : QStringLiteral("H"));
    p.addParam(QStringLiteral("@PLASIYERKODU"), D::Input, QString());
    p.addParam(QStringLiteral("@TERMINALNO"), D::Input, k.terminalNo);
    p.addParam(QStringLiteral("@TUMU"), D::Input, false);
    p.addParam(QStringLiteral("@SIPARISNOT"), D::Input, QStringLiteral("DIREK POS"));
    p.addParam(QStringLiteral("@SEVKTIPI"), D::Input, QString());
    p.addParam(QStringLiteral("@SEVKFIRMA"), D::Input, QString());
    // The representative's code travels in this parameter, as @PLASIYERKODU is sent empty. With
    // representative P7 and customer C1 it is P7; when the customer is the user it is C1.
    p.addParam(QStringLiteral("@GONDERENID"), D::Input, k.plasiyer ? k.plasiyerKodu : k.cariKodu);
    p.addParam(QStringLiteral("@NAKLIYE"), D::Input, 0.0);
    p.addParam(QStringLiteral("@SUBEKODU"), D::Input, QString());
    p.addParam(QStringLiteral("@DEPOKODU"), D::Input, QString());
    p.addParam(QStringLiteral("@TUTAR"), D::Input, 0.0);
    p.addParam(QStringLiteral("@ODEMENO"), D::Output, QVariant());
    p.execute();
    // The output parameter has a value only after execute, so the order of these two lines
    // matters.
    return numara(p.paramValue(QStringLiteral("@ODEMENO")));
}

int iadeIstekKaydet(db::Connection& baglanti, const PosKullanici& k) {
    db::StoredProc p(baglanti, QStringLiteral("ap_IadeIstekKaydet"));
    using D = db::StoredProc::Direction;
    p.addParam(QStringLiteral("@CARIKOD"), D::Input, k.cariKodu);
    p.addParam(QStringLiteral("@ROLE"), D::Input, k.iadeYetki);
    // iadeIstekGeriAl builds the user id with the same helper, so a withdrawal names the same user
    // as the registration, provided the caller passes the same PosKullanici.
    p.addParam(QStringLiteral("@KULLID"), D::Input, iadeKullId(k));
    p.addParam(QStringLiteral("@KULLISIM"), D::Input, k.plasiyer ? QString() : k.cariIsim);
    p.addParam(QStringLiteral("@PLASIYERMI"), D::Input, k.plasiyer);
    p.addParam(QStringLiteral("@IADENO"), D::Output, QVariant());
    p.execute();
    return numara(p.paramValue(QStringLiteral("@IADENO")));
}

// The parameters are bound by name but reach the procedure by position, so the order inside the
// EXEC text must follow the procedure's own.
void iadeIstekGeriAl(db::Connection& baglanti, int iadeNo, const PosKullanici& k) {
    db::Query q(baglanti, QStringLiteral("EXEC ap_IadeIstekGeriAl :IADENO,:CARIKOD,:ROLE,:KULLID,:PLASIYERMI"));
    q.setParam(QStringLiteral("IADENO"), iadeNo);
    q.setParam(QStringLiteral("CARIKOD"), k.cariKodu);
    q.setParam(QStringLiteral("ROLE"), k.iadeYetki);
    q.setParam(QStringLiteral("KULLID"), iadeKullId(k));
    q.setParam(QStringLiteral("PLASIYERMI"), k.plasiyer);
    q.execute();
}

QString digerSanalPosUrl(db::Connection& baglanti) {
    db::Query q(baglanti, QStringLiteral("select * from tb_snlps_DigerOdemeSistemleri where ISAKTIF = 1 AND "
                                         "SISTEM_ADI = 'VELKORSAN'"));
    q.open();
    // No active row and a row with a blank address both give an empty string, so the caller needs
    // a single test. When several rows match, the first one counts.
    if (q.isEmpty()) return {};
    q.first();
    return q.field(QStringLiteral("URL")).asString().trimmed();
}

db::DataSet bankaMakbuzlari(db::Connection& baglanti, const QString& cariKodu) {
    db::Query q(baglanti, QStringLiteral("EXEC ap_BankaMakbuz :KOD"));
    q.setParam(QStringLiteral("KOD"), cariKodu);
    q.open();
    return q.takeDataSet();
}

db::DataSet sanalPosOdemeleri(db::Connection& baglanti, const QString& plasiyerKodu, const QDate& bas,
                              const QDate& bit) {
    db::Query q(baglanti, QStringLiteral("EXEC ap_SanalPOSOdeme :PLASIYERKODU,:BASLAMA,:BITIS"));
    // An empty code is sent as NULL, not as an empty string.
    q.setParam(QStringLiteral("PLASIYERKODU"), plasiyerKodu.isEmpty() ? QVariant() : QVariant(plasiyerKodu));
    q.setParam(QStringLiteral("BASLAMA"), bas);
    q.setParam(QStringLiteral("BITIS"), bit);
    q.open();
    return q.takeDataSet();
}

// The columns are read by position, so the procedure may rename them but not reorder them. A row
// of A, B and 1250 gives mesaj "A B", and detay is the formatted 1250 followed by " TL Ödeme". No
// row gives nullopt, which the caller must test before use.
std::optional<PosBildirimi> posMesaji(db::Connection& baglanti) {
    db::Query q(baglanti, QStringLiteral("EXEC ap_PosMessage"));
    q.open();
    if (q.isEmpty()) return std::nullopt;
    q.first();
    const QStringList alanlar = q.fieldNames();
    return PosBildirimi{q.field(alanlar.value(0)).asString() + QLatin1Char(' ') + q.field(alanlar.value(1)).asString(),
                        sayiBicimle(q.field(alanlar.value(2)).asFloat(), QStringLiteral("###,##0.00")) +
                            QStringLiteral(" TL Ödeme")};
}

}  // namespace finans
