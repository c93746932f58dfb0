/*
 * Turns the search criteria into a call of the list procedure and writes the search log.
 * urunListesi picks the procedure by k.katalog, binds the values of listeParametreleri by name and
 * hands the rows over as a data set. aramaKaydiYaz is independent of it: the caller passes in the
 * finished log row.
 */
#include "catalogue/arama/AramaIslem.h"

#include "core/db/Query.h"
#include "core/util/Metin.h"

namespace arama {

QString listeProseduru(bool katalog) {
    return katalog ? QStringLiteral("ap_ListeNew") : QStringLiteral("ap_Liste");
}

// The keys have to match the fifteen parameter names in the EXEC text of urunListesi; a criterion
// added here needs its place there too.
QVariantMap listeParametreleri(const AramaKriterleri& k) {
    QVariantMap p;
    p.insert(QStringLiteral("METIN"), TurkceKarakterCevir(k.metin));
    p.insert(QStringLiteral("MARKA"), k.marka);
    p.insert(QStringLiteral("CARIKOD"), k.cariKod);
    // Main category 12 becomes the pattern 12%, which also covers 1201. An empty choice stays
    // empty instead of becoming a bare %.
    p.insert(QStringLiteral("ANAGRUP"), k.anaGrup.isEmpty() ? QString() : k.anaGrup + QLatin1Char('%'));
    p.insert(QStringLiteral("ALTGRUP1"), k.altGrup1);
    p.insert(QStringLiteral("ALTGRUP2"), k.altGrup2);
    p.insert(QStringLiteral("ARACMARKA"), k.aracMarka);
    p.insert(QStringLiteral("ARACMODEL"), k.aracModel);
    p.insert(QStringLiteral("MUADIL"), k.muadil);
    p.insert(QStringLiteral("TAMAMLAYICI"), k.tamamlayici);
    p.insert(QStringLiteral("STOKDURUM"), k.stokDurum);
    p.insert(QStringLiteral("KMP"), k.kampanya);
    p.insert(QStringLiteral("YENI"), k.yeni);
    p.insert(QStringLiteral("ISPLASIYER"), k.plasiyer);
    p.insert(QStringLiteral("GRUPKODU"), k.grupKodu);
    return p;
}

db::DataSet urunListesi(db::Connection& c, const AramaKriterleri& k) {
    db::Query q(c, QStringLiteral("EXEC ") + listeProseduru(k.katalog) +
                       QStringLiteral(" :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,"
                                      ":ARACMODEL,:MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER,"
                                      ":GRUPKODU"));
    const QVariantMap p = listeParametreleri(k);
    // Binding goes by name, so the alphabetical order of the map does not matter.
    for (auto it = p.cbegin(); it != p.cend(); ++it) q.setParam(it.key(), it.value());
    q.open();
    // The rows leave the query here, so the result can outlive q.
    return q.takeDataSet();
}

void aramaKaydiYaz(db::Connection& c, const AramaKaydi& kayit) {
    db::Query q(c, QStringLiteral("INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE)"));
    q.addLine(QStringLiteral("VALUES(:KULLID,:TERMINALNO,:KISIT1,:SONUC,:AKTIFSURE)"));
    q.setParam(QStringLiteral("KULLID"), kayit.kullaniciId);
    q.setParam(QStringLiteral("TERMINALNO"), kayit.terminalNo);
    q.setParam(QStringLiteral("KISIT1"), kayit.kisit);
    q.setParam(QStringLiteral("SONUC"), kayit.sonuc);
    q.setParam(QStringLiteral("AKTIFSURE"), kayit.aktifSure);
    q.execute();
}

}  // namespace arama
