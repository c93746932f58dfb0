/*
 * Stores what was decided about the undelivered rest of order lines, cancel or ship, and can put
 * such a rest into the basket. An empty islem means that nothing was decided for a row, and both
 * the check and the saving pass over it. New operations go through islemEkle in state 'A', and
 * islemleriKapat later turns them to 'K'. Each writing function opens one transaction and commits
 * at its end, so a failure halfway commits nothing.
 */
#include "orders/bakiye/BakiyeIslem.h"

#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/login/TProgramUser.h"
#include "core/urun/TStokBilgi.h"
#include "core/util/SayiBicimi.h"

#include <QDate>

namespace bakiye {

// An unknown code comes back unchanged, so it is still visible to the user.
QString islemAdi(const QString& islem) {
    if (islem == QLatin1String(kIptal)) return QStringLiteral("İptal Et");
    if (islem == QLatin1String(kSevk)) return QStringLiteral("Sevk Et");
    return islem;
}

// Accepts the label as well as the code, so converting twice does no harm. The labels must stay
// equal to those in islemAdi; an unknown text gives an empty code, which counts as no decision.
QString islemKodu(const QString& ad) {
    if (ad == QStringLiteral("İptal Et") || ad == QLatin1String(kIptal)) return QLatin1String(kIptal);
    if (ad == QStringLiteral("Sevk Et") || ad == QLatin1String(kSevk)) return QLatin1String(kSevk);
    return {};
}

// Rows to be cancelled or still undecided add nothing: with 100 and 25 to ship and 40 to cancel
// the result is 125.
double sevkTutari(const QList<BakiyeKarari>& satirlar) {
    double t = 0;
    for (const BakiyeKarari& s : satirlar)
        if (s.islem == QLatin1String(kSevk)) t += s.netTutar;
    return t;
}

QString sevkTutariMetni(const QList<BakiyeKarari>& satirlar) {
    return QStringLiteral("Seçilenlerin Tutarı : ") + sayiBicimle(sevkTutari(satirlar), QStringLiteral("0.00"));
}

// An empty result means no objection. An empty list, or one without any chosen operation, runs
// through the loop to the last message.
QString kararlariDenetle(const QList<BakiyeKarari>& satirlar) {
    for (const BakiyeKarari& s : satirlar) {
        if (s.islem.isEmpty()) continue;
        if (s.aciklama.trimmed().isEmpty()) return QStringLiteral("Açıklama kısmını doldurmalısınız...");
        return {};
    }
    return QStringLiteral("En az bir sipariş için işlem seçmelisiniz...");
}

// The writer is the basket's identity, so operations and basket share the same record and terminal
// numbers.
IslemYazan islemYazani() {
    const SepetKimligi k = sepetKimligi();
    return {k.kayitId, k.terminalNo};
}

const char* const kIslemInsertSql =
    "EXEC ap_SiparisBakiyeIslemEkle :cari_kod ,:islem_tarih ,:stok_kodu ,:siparis_no ,:kalan_miktar ,:islem ,:durum "
    ",:ACIKLAMA ,:KAYITID ,:TERMINALNO";

// Must end in its WHERE clause, because islemleriKapat appends a further condition to it.
const char* const kIslemKapatSql =
    "UPDATE tb_siparisbakiyeislem\n"
    "   SET durum ='K'\n"
    "      ,kapatan_kullanici = :kapatan_kullanici\n"
    "      ,kapatma_tarihi    = GETDATE()\n"
    " WHERE inc_key_no=:inc_key_no";

namespace {

// The day alone, with the time fixed at midnight.
QString bugun() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"); }

// Opens no transaction of its own; both callers already have one, so the row stands or falls with
// their other writes.
void islemEkle(db::Connection& c, const QString& cariKod, const BakiyeKarari& s, const IslemYazan& yazan) {
    db::Query q(c, QLatin1String(kIslemInsertSql));
    q.setParam(QStringLiteral("cari_kod"), cariKod);
    q.setParam(QStringLiteral("islem_tarih"), bugun());
    q.setParam(QStringLiteral("stok_kodu"), s.stokKodu);
    q.setParam(QStringLiteral("siparis_no"), s.siparisNo);
    q.setParam(QStringLiteral("kalan_miktar"), s.kalanMiktar);
    q.setParam(QStringLiteral("islem"), s.islem);
    q.setParam(QStringLiteral("durum"), QStringLiteral("A"));
    q.setParam(QStringLiteral("ACIKLAMA"), s.aciklama);
    q.setParam(QStringLiteral("KAYITID"), yazan.kayitId);
    q.setParam(QStringLiteral("TERMINALNO"), yazan.terminalNo);
    q.execute();
}

}  // namespace

// Returns the number of operations written, not of rows given: three rows with one undecided give
// 2.
int kararlariKaydet(db::Connection& c, const QString& cariKod, const QList<BakiyeKarari>& satirlar,
                    const IslemYazan& yazan) {
    db::Transaction t(c);
    int n = 0;
    for (const BakiyeKarari& s : satirlar) {
        if (s.islem.isEmpty()) continue;
        islemEkle(c, cariKod, s, yazan);
        ++n;
    }
    t.commit();
    return n;
}

int islemleriKapat(db::Connection& c, const QList<qint64>& anahtarlar, const QString& kapatan) {
    db::Transaction t(c);
    // Only active ones change: a second run over a stale list closes nothing twice.
    db::Query q(c, QLatin1String(kIslemKapatSql) + QStringLiteral(" AND durum = 'A'"));
    int n = 0;
    for (qint64 k : anahtarlar) {
        q.setParam(QStringLiteral("kapatan_kullanici"), kapatan);
        q.setParam(QStringLiteral("inc_key_no"), k);
        // Counts the rows really changed: of three keys with one already closed, the result is 2.
        n += int(q.execute());
    }
    t.commit();
    return n;
}

db::DataSet bakiyeIslemleri(db::Connection& c) {
    db::Query q(c, QStringLiteral("EXEC ap_SiparisBakiyeIslemleri"));
    q.open();
    return q.takeDataSet();
}

bool sepetteVar(db::Connection& c, const QString& cariKod, const QString& stokKodu) {
    return sepetSatiriBul(c, cariKod, stokKodu).var;
}

// Returns an empty text on success, or kSepetteVar when the product is already in this customer's
// basket; then nothing is written.
QString bakiyeyiSepeteEkle(db::Connection& c, const QString& cariKod, const SepeteBakiye& satir,
                           const IslemYazan& yazan) {
    db::Transaction t(c);  // takes the write lock: the look-up below holds until the commit
    if (sepetteVar(c, cariKod, satir.stokKodu)) return kSepetteVar;
    BakiyeKarari k;
    k.siparisNo = satir.siparisNo;
    k.stokKodu = satir.stokKodu;
    k.kalanMiktar = satir.kalanMiktar;
    // The rest leaves the old order for the basket, so it is recorded as cancelled there.
    // Operation and basket row share the transaction; otherwise the rest could be cancelled
    // without reaching the basket.
    k.islem = QLatin1String(kIptal);
    k.aciklama = QStringLiteral("Sepete eklendi.");
    islemEkle(c, cariKod, k, yazan);
    SepetSatiri s;
    s.cariKodu = cariKod;
    s.stokKodu = satir.stokKodu;
    s.miktar = satir.kalanMiktar;
    s.spNot = QStringLiteral("Sipariş Bakiyeden");
    qrySepetInsert(c, s);
    t.commit();
    return {};
}

QString sepeteEklendiMesaji(const SepeteBakiye& satir) {
    return QStringLiteral("Sipariş Bakiyesi ") + satir.stokKodu + QStringLiteral(" Kodlu stok ") +
           QString::number(satir.kalanMiktar) + QStringLiteral(" adet olarak eklendi");
}

}  // namespace bakiye
