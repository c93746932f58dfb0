/*
 * Wraps the watch list procedures of the database in plain functions. The reading calls, and the
 * two writes that answer with a result row, go through ac, which binds the parameters and hands
 * back the rows; onayYaz and sil only execute. No state is kept between calls, and database errors
 * are not caught here but reach the caller.
 */
#include "catalogue/takip/TakipListesiIslem.h"

#include <QStringList>

#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/urun/TStokBilgi.h"

namespace takiplistesi {

namespace {

db::DataSet ac(db::Connection& c, const QString& sql, const QVariantMap& p) {
    db::Query q(c, sql);
    // The map keys are the parameter names without the colon and must match those in the SQL text.
    for (auto it = p.begin(); it != p.end(); ++it) q.setParam(it.key(), it.value());
    q.open();
    return q.takeDataSet();
}

}  // namespace

EkleSonuc ekle(db::Connection& c, const QString& cariKodu, const QString& stokKodu, double miktar) {
    const db::DataSet d = ac(c, QStringLiteral("EXEC ap_TakipListesiEkle :CARIKOD,:STOKKODU,:MIKTAR"),
                             {{QStringLiteral("CARIKOD"), cariKodu},
                              {QStringLiteral("STOKKODU"), stokKodu},
                              {QStringLiteral("MIKTAR"), miktar}});
    // A missing result row counts as -1 and, like other unknown codes, ends as MiktarYok, so
    // Eklendi is reported only for an explicit 1.
    switch (d.isEmpty() ? -1 : d.value(0, QStringLiteral("SONUC")).toInt()) {
    case 1: return EkleSonuc::Eklendi;
    case 0: return EkleSonuc::ZatenVar;
    default: return EkleSonuc::MiktarYok;
    }
}

db::DataSet liste(db::Connection& c, const QString& cariKodu) {
    return ac(c, QStringLiteral("EXEC ap_TakipListesi :CARIKOD"), {{QStringLiteral("CARIKOD"), cariKodu}});
}

db::DataSet tumu(db::Connection& c, const QString& plasiyerKodu) {
    return ac(c, QStringLiteral("EXEC ap_TakipListesiTum :PLASIYERKODU"),
              {{QStringLiteral("PLASIYERKODU"), plasiyerKodu.isEmpty() ? QVariant() : QVariant(plasiyerKodu)}});
}

db::DataSet gelenler(db::Connection& c, const QString& cariKodu) {
    return ac(c, QStringLiteral("EXEC ap_TakipListesiGelen :CARIKOD"), {{QStringLiteral("CARIKOD"), cariKodu}});
}

void onayYaz(db::Connection& c, qint64 inckeyno, bool onay) {
    db::Query q(c, QStringLiteral("EXEC ap_TakipListesiOnay :INCKEYNO,:ONAY"));
    q.setParam(QStringLiteral("INCKEYNO"), inckeyno);
    q.setParam(QStringLiteral("ONAY"), onay ? 1 : 0);
    q.execute();
}

void sil(db::Connection& c, qint64 inckeyno) {
    db::Query q(c, QStringLiteral("EXEC ap_TakipListesiSil :INCKEYNO"));
    q.setParam(QStringLiteral("INCKEYNO"), inckeyno);
    q.execute();
}

int sepeteAktar(db::Connection& c, const QString& cariKodu, const QList<qint64>& anahtarlar,
                const SepetKimligi& kimlik) {
    // Nothing selected means no database call at all.
    if (anahtarlar.isEmpty()) return 0;
    QStringList k;
    for (qint64 a : anahtarlar) k << QString::number(a);
    const db::DataSet d =
        ac(c, QStringLiteral("EXEC ap_TakipListesiSepeteAktar :CARIKOD,:ANAHTARLAR,:PLASIYERMI,:PLASIYERKODU,"
                             ":TERMINALNO,:KAYITID"),
           {{QStringLiteral("CARIKOD"), cariKodu},
            {QStringLiteral("ANAHTARLAR"), QLatin1Char(',') + k.join(QLatin1Char(',')) + QLatin1Char(',')},
            {QStringLiteral("PLASIYERMI"), kimlik.plasiyermi},
            {QStringLiteral("PLASIYERKODU"), kimlik.plasiyerKodu},
            {QStringLiteral("TERMINALNO"), kimlik.terminalNo},
            {QStringLiteral("KAYITID"), kimlik.kayitId}});
    return d.isEmpty() ? 0 : d.value(0, QStringLiteral("AKTARILAN")).toInt();
}

}  // namespace takiplistesi
