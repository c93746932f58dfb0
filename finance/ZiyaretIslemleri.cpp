/*
 * Loads, writes and lists customer visits and the collections taken on them, and holds the small
 * rules the visit dialog needs. Functions that take a connection pass their values to one stored
 * procedure each and keep nothing between calls. The others, such as reading a typed amount,
 * summing up the rows and deciding what closing does, work on their arguments alone and can be
 * tested without a database.
 */
#include "finance/ZiyaretIslemleri.h"

#include <cmath>

#include "core/db/Query.h"
#include "core/db/StoredProc.h"
#include "core/util/SayiBicimi.h"

namespace ziyaret {

namespace {
// Date and time as text down to the second; milliseconds are dropped.
QString zaman(const QDateTime& d) { return d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
}  // namespace

// Built on the first call and kept, so the reference stays valid for the whole run.
const QStringList& tahsilatSekilleri() {
    static const QStringList s{QStringLiteral("Nakit"),   QStringLiteral("Çek"),     QStringLiteral("Senet"),
                               QStringLiteral("Havale"),  QStringLiteral("K.Kartı"), QStringLiteral("Taksitli K.Kartı"),
                               QStringLiteral("Virman")};
    return s;
}

// Compares the exact text, so renaming "Çek" or "Senet" in tahsilatSekilleri needs the same change
// here.
bool vadeGirilir(const QString& sekil) {
    return sekil.isEmpty() || sekil == QStringLiteral("Çek") || sekil == QStringLiteral("Senet");
}

// A comma decides the style: "1.250,50" loses its points and becomes "1250.50". Without a comma,
// several points are thousands marks, so "1.250.000" gives 1250000, but a single point is a
// decimal one and "1.250" gives 1.25. On false, tutar is not written.
bool tutarOku(const QString& metin, double* tutar) {
    QString t = metin.trimmed();
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (t.count(QLatin1Char('.')) > 1) {
        t.remove(QLatin1Char('.'));
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    *tutar = v;
    return true;
}

Ziyaret ziyaretGetir(db::Connection& c, const QString& cariKodu, const QDate& gun) {
    db::Query q(c, QStringLiteral("EXEC ap_ZiyaretGetir :CARIKOD,:TARIH"));
    q.setParam(QStringLiteral("CARIKOD"), cariKodu);
    q.setParam(QStringLiteral("TARIH"), gun);
    q.open();
    Ziyaret z;
    z.cariKodu = cariKodu;
    z.tarih = gun;
    // No row: var stays false, with only the customer and the asked day filled in and both times
    // invalid.
    if (q.isEmpty()) return z;
    q.first();
    z.var = true;
    z.tarih = tariheCevir(q.field(QStringLiteral("tarih")).value()).date();
    z.giris = tariheCevir(q.field(QStringLiteral("giristarih")).value());
    z.cikis = tariheCevir(q.field(QStringLiteral("cikistarih")).value());
    z.notlar = q.field(QStringLiteral("notlar")).asString();
    return z;
}

// Leaves var false, as nothing has been stored yet.
Ziyaret yeniZiyaret(const QString& cariKodu, const QDateTime& simdi) {
    Ziyaret z;
    z.cariKodu = cariKodu;
    z.tarih = simdi.date();
    z.giris = z.cikis = simdi;
    return z;
}

bool ziyaretKaydet(db::Connection& c, const Ziyaret& z, const QString& plasiyerKodu, bool zorunlu) {
    using D = db::StoredProc::Direction;
    db::StoredProc sp(c, QStringLiteral("ap_ZiyaretKaydet"));
    sp.addParam(QStringLiteral("@CARIKOD"), D::Input, z.cariKodu);
    sp.addParam(QStringLiteral("@TARIH"), D::Input, z.tarih);
    sp.addParam(QStringLiteral("@GIRISTARIH"), D::Input, zaman(z.giris));
    sp.addParam(QStringLiteral("@CIKISTARIH"), D::Input, zaman(z.cikis));
    sp.addParam(QStringLiteral("@NOTLAR"), D::Input, z.notlar);
    sp.addParam(QStringLiteral("@PLASIYERKODU"), D::Input, plasiyerKodu);
    sp.addParam(QStringLiteral("@ZORUNLU"), D::Input, zorunlu);
    sp.addParam(QStringLiteral("@KAYDEDILDI"), D::Output, 0);
    sp.execute();
    // The output starts at 0, so the answer is true only if the procedure set a positive value.
    return sp.paramValue(QStringLiteral("@KAYDEDILDI")).toInt() > 0;
}

qint64 tahsilatKaydet(db::Connection& c, const Tahsilat& t) {
    using D = db::StoredProc::Direction;
    db::StoredProc sp(c, QStringLiteral("ap_TahsilatKaydet"));
    sp.addParam(QStringLiteral("@CARIKOD"), D::Input, t.cariKodu);
    sp.addParam(QStringLiteral("@TARIH"), D::Input, t.tarih);
    sp.addParam(QStringLiteral("@TAHSILATSEKLI"), D::Input, t.sekil);
    // A kind without a due date sends null, not an invalid date.
    sp.addParam(QStringLiteral("@VADE"), D::Input, t.vade.isValid() ? QVariant(t.vade) : QVariant());
    sp.addParam(QStringLiteral("@MIKTAR"), D::Input, t.miktar);
    sp.addParam(QStringLiteral("@NOT"), D::Input, t.not_);
    sp.addParam(QStringLiteral("@KAYDEDEN"), D::Input, t.kaydeden);
    sp.addParam(QStringLiteral("@TLINCKEYNO"), D::Output, 0);
    sp.execute();
    return sp.paramValue(QStringLiteral("@TLINCKEYNO")).toLongLong();
}

void tahsilatSil(db::Connection& c, qint64 incKeyNo) {
    db::Query q(c, QStringLiteral("EXEC ap_TahsilatSil :INCKEYNO"));
    q.setParam(QStringLiteral("INCKEYNO"), incKeyNo);
    q.execute();
}

db::DataSet tahsilatListesi(db::Connection& c, const QString& cariKodu, const QDate& gun) {
    db::Query q(c, QStringLiteral("EXEC ap_TahsilatListesi :CARIKOD,:TARIH"));
    q.setParam(QStringLiteral("CARIKOD"), cariKodu);
    q.setParam(QStringLiteral("TARIH"), gun);
    q.open();
    return q.takeDataSet();
}

// Each due date counts as days from bugun, weighted by its amount. With 100 due in 10 days and 300
// due in 30, s is 1000 + 9000 = 10000, and 10000 / 400 gives 25 days.
TahsilatOzeti tahsilatOzeti(const db::DataSet& satirlar, const QDate& bugun) {
    TahsilatOzeti o;
    o.adet = satirlar.recordCount();
    double s = 0;
    for (int i = 0; i < o.adet; ++i) {
        const double m = satirlar.value(i, QStringLiteral("TL_MIKTAR")).toDouble();
        const QDate vade = tariheCevir(satirlar.value(i, QStringLiteral("TL_VADE"))).date();
        o.toplam += m;
        // A row without a due date counts as due today: it adds 0 days, but its amount still pulls
        // the average towards bugun. Past dates count as negative days.
        s += double(vade.isValid() ? bugun.daysTo(vade) : 0) * m;
    }
    // The default rounding mode takes halves to the even neighbour.
    const double gun = o.toplam != 0 ? std::nearbyint(s / o.toplam) : 0;
    // With no rows or a total of 0 the division is skipped and the result is bugun itself.
    o.ortalamaVade = bugun.addDays(qint64(gun));
    return o;
}

// Only a visit started in the dialog and without known collections leads to the question; a closed
// query counts as having none, whatever tahsilatAdedi says.
Kapanis kapanisKarari(bool yeni, bool sorguAcik, int tahsilatAdedi) {
    if (!yeni) return Kapanis::Kaydet;
    if (sorguAcik && tahsilatAdedi > 0) return Kapanis::Kaydet;
    return Kapanis::Sor;
}

db::DataSet ziyaretListesi(db::Connection& c, const QString& plasiyerKodu, const QDate& bas, const QDate& bit) {
    db::Query q(c, QStringLiteral("EXEC ap_ZiyaretListesi :PLSKODU,:BAS,:BIT"));
    // An empty code is sent as null, not as empty text.
    q.setParam(QStringLiteral("PLSKODU"), plasiyerKodu.isEmpty() ? QVariant() : QVariant(plasiyerKodu));
    q.setParam(QStringLiteral("BAS"), bas);
    q.setParam(QStringLiteral("BIT"), bit);
    q.open();
    return q.takeDataSet();
}

}  // namespace ziyaret
