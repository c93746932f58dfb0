/*
 * Reads the ageing data through stored procedures and hands the rows back as data sets.
 * yaslandirmaOku also collects a customer header from output parameters, while the two list
 * functions are plain queries with one parameter each. No state is kept between calls; the
 * connection comes from the caller.
 */
#include "finance/YaslandirmaIslemleri.h"

#include "core/db/Query.h"
#include "core/db/StoredProc.h"
#include "core/util/SayiBicimi.h"

namespace yaslandirma {

// The ozel flag picks the procedure and, with it, the set of output parameters. Without it the
// kull fields keep the defaults of Yaslandirma.
Yaslandirma yaslandirmaOku(db::Connection& c, const QString& cariKodu, bool ozel) {
    using D = db::StoredProc::Direction;
    db::StoredProc sp(c, ozel ? QStringLiteral("ap_GetYaslandirmaRNK") : QStringLiteral("ap_GetYaslandirma"));
    sp.setTimeout(90);
    sp.addParam(QStringLiteral("@CARIKOD"), D::Input, cariKodu);
    sp.addParam(QStringLiteral("@GECIKMEGUN"), D::Output, 0);
    sp.addParam(QStringLiteral("@ODEMEVADE"), D::Output, QVariant());
    QStringList metinler{QStringLiteral("@CARIISIM"), QStringLiteral("@CARIADRES"), QStringLiteral("@CARIL"),
                         QStringLiteral("@CARIILCE"), QStringLiteral("@CARITEL"), QStringLiteral("@CARIKOSULKOD")};
    // These names are declared and read back under the same flag. A new output parameter needs its
    // addParam before sp.open() and its read after it.
    if (ozel)
        metinler << QStringLiteral("@KULL2S") << QStringLiteral("@KULL3S") << QStringLiteral("@KULL4S")
                 << QStringLiteral("@KULL6S") << QStringLiteral("@KULL8S");
    for (const QString& m : metinler) sp.addParam(m, D::Output, QString());
    if (ozel) sp.addParam(QStringLiteral("@KULL8N"), D::Output, 0.0);
    sp.open();
    Yaslandirma y;
    const auto metin = [&sp](const char* ad) { return sp.paramValue(QLatin1String(ad)).toString(); };
    y.gecikmeGun = sp.paramValue(QStringLiteral("@GECIKMEGUN")).toInt();
    y.odemeVade = tariheCevir(sp.paramValue(QStringLiteral("@ODEMEVADE")));
    y.cariIsim = metin("@CARIISIM");
    y.cariAdres = metin("@CARIADRES");
    y.cariIl = metin("@CARIL");
    y.cariIlce = metin("@CARIILCE");
    y.cariTel = metin("@CARITEL");
    y.kosulKodu = metin("@CARIKOSULKOD");
    if (ozel) {
        y.kull2s = metin("@KULL2S");
        y.kull3s = metin("@KULL3S");
        y.kull4s = metin("@KULL4S");
        y.kull6s = metin("@KULL6S");
        y.kull8s = metin("@KULL8S");
        y.kull8n = sp.paramValue(QStringLiteral("@KULL8N")).toDouble();
    }
    y.satirlar = sp.takeDataSet();
    return y;
}

db::DataSet bugunVadeliEvraklar(db::Connection& c, const QString& cariKodu) {
    db::Query q(c, QStringLiteral("EXEC ap_CekSenet_BuGun :CARIKOD"));
    q.setParam(QStringLiteral("CARIKOD"), cariKodu);
    q.open();
    return q.takeDataSet();
}

db::DataSet bolgeYaslandirmaListesi(db::Connection& c, const QString& plasiyerKodu) {
    db::Query q(c, QStringLiteral("EXEC ap_BolgeYaslandirmaListesi :PLASIYERKODU"));
    // An empty code is sent as a null QVariant, not as an empty string.
    q.setParam(QStringLiteral("PLASIYERKODU"), plasiyerKodu.isEmpty() ? QVariant() : QVariant(plasiyerKodu));
    q.open();
    return q.takeDataSet();
}

// The literals bring the blanks around evrakTipi, so "Senet" gives "Ödemesi gelen Senet
// Bulunmaktadır." and the argument needs none.
QString cekSenetUyariMetni(const QString& evrakTipi) {
    return QStringLiteral("Ödemesi gelen ") + evrakTipi + QStringLiteral(" Bulunmaktadır.") +
           QStringLiteral(" Senet-Çek bilgilerinize  Finans – Beklemedeki evrak listesi bölümünden ulaşabilirsiniz ");
}

}  // namespace yaslandirma
