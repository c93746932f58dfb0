/*
 * Reads and changes stored orders without any widget. satirSil, satirGuncelle and siparisSil
 * follow one path: open a transaction, let degisebilir confirm the order may change, write,
 * recompute the totals if a line changed, and commit last. Any throw on the way skips the commit.
 * kilitle and kilidiAc test the lock themselves, because degisebilir turns away every locked
 * order. girisDenetle turns the editor's texts into the SatirDegerleri that satirGuncelle takes.
 */
#include "orders/siparisdetay/SiparisIslem.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/util/Kodlama.h"
#include "orders/siparis/SiparisToplam.h"

namespace siparisdetay {

// satir_isk is what remains of the total discount after the three general ones: 30 with general
// discounts of 10, 5 and 0 leaves 15. The customer card is joined strictly, so an order whose card
// is missing gives no row at all.
const char* const kSiparisBaslikSql =
    "select CAST((CASE WHEN ISNULL(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS BIT) AS ISKOSUL,"
    "siparis_no,cari_kodu,cari_isim,tarih,plasiyermi,tb_siparis.plasiyer_kodu,muhasebe_onay,tb_siparis.kosul_kodu,"
    "ISNAKLIYE, tb_carisabit.plasiyer_kodu as kart_plasiyer_kodu,siparis_not,brut_toplam,tb_siparis.iskonto,"
    "CARICARPAN,SUBE_KODU,DEPO_KODU,NAKLIYE_TUTAR, (tb_siparis.iskonto-genel_isk1t-genel_isk2t-genel_isk3t) as "
    "satir_isk,(brut_toplam-tb_siparis.iskonto) as aratoplam, kdv,genel_toplam,vade,genel_isk1t,genel_isk2t,"
    "genel_isk3t,genel_isk1o,genel_isk2o ,genel_isk3o,kayit_carikodu,SEVKTIPI,SEVKFIRMA from tb_siparis,tb_carisabit "
    "where siparis_no=:siparis_no and tb_siparis.cari_kodu=tb_carisabit.cari_kod";

namespace {

constexpr double kEnBuyukMiktar = 10'000'000;

QVariantMap no(int siparisNo) { return {{QStringLiteral("siparis_no"), siparisNo}}; }

// Inside the write transaction: the order still exists, waits (or failed to
// transfer) and is not locked; otherwise nothing may change.
void degisebilir(db::Connection& c, int siparisNo) {
    const db::DataSet d =
        c.select(QStringLiteral("select onaylanmis,kilitli from tb_siparis where siparis_no=:siparis_no"), no(siparisNo));
    if (d.isEmpty()) throw IslemReddi(QStringLiteral("Sipariş bulunamadı."));
    // The lock is tested before the state, so an order that is both locked and transferred is
    // reported as locked.
    if (d.value(0, QStringLiteral("kilitli")).toString() != QLatin1String("H")) throw SiparisKilitli();
    const QString durum = d.value(0, QStringLiteral("onaylanmis")).toString();
    if (durum != QLatin1String("H") && durum != QLatin1String("X"))
        throw IslemReddi(QStringLiteral("Sipariş aktarılmış ya da silinmiş, değiştirilemez."));
}

// Tries Turkish notation first and plain C notation second. "1,5" is 1.5 at once; "1.5" fails as
// Turkish, where the point groups thousands, and is then read as 1.5; "1.500" is valid Turkish and
// means 1500.
std::optional<double> sayiOku(const QString& metin) {
    const QString t = metin.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    double v = QLocale(QLocale::Turkish, QLocale::Turkey).toDouble(t, &ok);
    if (!ok) v = QLocale::c().toDouble(t, &ok);
    // Qt also reads "inf" and "nan" as numbers. A NaN would slip through the comparisons in
    // girisDenetle, since each of them is false for it.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Equality with a small tolerance, so that binary rounding does not make an untouched line look
// changed.
bool esit(double a, double b) { return std::fabs(a - b) < 1e-9; }

}  // namespace

bool SatirDegerleri::operator==(const SatirDegerleri& o) const {
    if (!esit(miktar, o.miktar)) return false;
    for (int i = 0; i < 6; ++i)
        if (!esit(isk[i], o.isk[i])) return false;
    return true;
}

db::DataSet basligiOku(db::Connection& c, int siparisNo) {
    return c.select(QString::fromUtf8(kSiparisBaslikSql), no(siparisNo));
}

db::DataSet satirlariOku(db::Connection& c, int siparisNo) {
    db::Query q(c, QStringLiteral("EXEC ap_SiparisDetayKalem :siparis_no"));
    q.setParam(QStringLiteral("siparis_no"), siparisNo);
    q.open();
    return q.takeDataSet();
}

QString kilitDurumu(db::Connection& c, int siparisNo) {
    const QVariant v = c.scalar(QStringLiteral("select kilitli from tb_siparis where siparis_no=:siparis_no"), no(siparisNo));
    return v.isNull() ? QString() : v.toString();
}

// A sum that is negative, or null because there are no movements, is turned into 0 by the SQL
// itself. The balance drops its sign: 300 against 500 gives 200, the same as 500 against 300.
FinansKutusu finansKutusu(db::Connection& c, const QString& kayitCariKodu) {
    db::Query q(c, QStringLiteral("SELECT case when sum(borc)>0 then sum(borc) else 0 end TBORC ,case when "
                                  "sum(alacak)>0 then sum(alacak) else 0 end TALACAK  from tblcahar where "
                                  "cari_kod=:cari_kod"));
    q.setParam(QStringLiteral("cari_kod"), kayitCariKodu);
    q.open();
    FinansKutusu f;
    if (q.isEmpty()) return f;
    q.first();
    f.borc = q.field(QStringLiteral("TBORC")).asFloat();
    f.alacak = q.field(QStringLiteral("TALACAK")).asFloat();
    f.bakiye = std::fabs(f.borc - f.alacak);
    return f;
}

QString puanNotu(double netToplam, double alisToplam) {
    // Written as a negation so that NaN also ends here, and the division below never sees a net of
    // 0.
    if (!(netToplam > 0)) return QStringLiteral("H");
    // Six decimals keep a margin of exactly 5 % from reading as 5.0000000001.
    const double marj = std::round((netToplam - alisToplam) * 100.0 / netToplam * 1e6) / 1e6;
    if (marj <= 0) return QStringLiteral("H");
    static const struct {
        double ust;
        const char* not_;
    } basamaklar[] = {{5, "G"}, {10, "F"}, {15, "E"}, {20, "D"}, {25, "C"}, {30, "B"}};
    // The first step whose upper bound holds the margin wins, so the table must stay in ascending
    // order. Net 200 with purchase 170 gives 30 * 100 / 200 = 15, which passes 5 and 10 and stops
    // at "E"; 15.1 would be "D".
    for (const auto& b : basamaklar)
        if (marj <= b.ust) return QLatin1String(b.not_);
    return QStringLiteral("A");
}

// Both sums come from one join, so a line whose product is missing from tb_stoksabit counts in
// neither. A sum over no lines still returns one row, holding null, which is why the null test
// follows the empty test.
QString siparisPuani(db::Connection& c, int siparisNo) {
    db::Query q(c, QStringLiteral("select sum(netfiyat*miktar) nettoplam,sum(alis_fiat1*miktar) as alistoplam from "
                                  "tb_siparisdetay,tb_stoksabit where siparis_no=:siparis_no and "
                                  "tb_siparisdetay.stok_kodu=tb_stoksabit.stok_kodu"));
    q.setParam(QStringLiteral("siparis_no"), siparisNo);
    q.open();
    if (q.isEmpty()) return {};
    q.first();
    if (q.field(QStringLiteral("nettoplam")).isNull()) return {};  // no lines
    return puanNotu(q.field(QStringLiteral("nettoplam")).asFloat(), q.field(QStringLiteral("alistoplam")).asFloat());
}

std::optional<SatirDegerleri> satirDegerleri(db::Connection& c, qint64 inckeyno) {
    const db::DataSet d = c.select(QStringLiteral("select miktar,isk1,isk2,isk3,isk4,isk5,isk6 from tb_siparisdetay "
                                                  "where inckeyno=:inckeyno"),
                                   {{QStringLiteral("inckeyno"), inckeyno}});
    if (d.isEmpty()) return std::nullopt;
    SatirDegerleri s;
    s.miktar = d.value(0, 0).toDouble();
    // Read by position: column 0 is the quantity and discount i sits in column i + 1, so the
    // select list must keep its order.
    for (int i = 0; i < 6; ++i) s.isk[i] = d.value(0, i + 1).toDouble();
    return s;
}

// Stops at the first bad value and returns its message. sonuc is assigned only at the end, so a
// refused input leaves the caller's values as they were.
QString girisDenetle(const QString& miktarMetni, double minimumMiktar, const std::array<QString, 6>& iskMetinleri,
                     SatirDegerleri& sonuc) {
    const auto m = sayiOku(miktarMetni);
    if (!m) return QStringLiteral("Miktar alanına geçerli bir sayı giriniz.");
    if (*m <= 0) return QStringLiteral("Miktar sıfırdan büyük olmalıdır.");
    if (*m > kEnBuyukMiktar) return QStringLiteral("Sipariş miktarı çok büyük.");
    // Orders are whole multiples of the product's minimum quantity; a
    // minimum of 0 sets none.
    if (minimumMiktar > 0) {
        // With a minimum of 12, 36 gives 3 and passes, while 30 gives 2.5 and is refused. The
        // tolerance is needed for fractions: 0.3 / 0.1 comes out slightly below 3.
        const double kat = *m / minimumMiktar;
        if (std::fabs(kat - std::round(kat)) > 1e-9)
            return QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda");
    }
    SatirDegerleri s;
    s.miktar = *m;
    for (int i = 0; i < 6; ++i) {
        const QString t = iskMetinleri[i].trimmed();
        // A blank discount counts as 0, unlike a blank quantity, which is refused.
        const auto v = t.isEmpty() ? std::optional<double>(0.0) : sayiOku(t);
        if (!v || *v < 0 || *v > 100) return QStringLiteral("İskonto oranı 0 ile 100 arasında olmalıdır.");
        s.isk[i] = *v;
    }
    sonuc = s;
    return {};
}

void satirSil(db::Connection& c, int siparisNo, qint64 inckeyno) {
    db::Transaction t(c);
    degisebilir(c, siparisNo);
    const qint64 n = c.execute(QStringLiteral("DELETE FROM tb_siparisdetay where inckeyno=:inckeyno and siparis_no=:siparis_no"),
                               {{QStringLiteral("inckeyno"), inckeyno}, {QStringLiteral("siparis_no"), siparisNo}});
    // Zero rows means the line is gone or belongs to another order; the throw leaves before the
    // totals are touched.
    if (n != 1) throw SatirDegisti(QStringLiteral("Satır başka bir kullanıcı tarafından silinmiş."));
    siparis::siparisToplaminiHesapla(c, siparisNo);
    t.commit();
}

void satirGuncelle(db::Connection& c, int siparisNo, qint64 inckeyno, const SatirDegerleri& beklenen,
                   const SatirDegerleri& yeni) {
    db::Transaction t(c);
    degisebilir(c, siparisNo);
    // Read again inside the transaction and compared with what the editor showed. If the editor
    // showed 5 and another user has stored 8 since, the update is refused.
    const auto simdiki = satirDegerleri(c, inckeyno);
    if (!simdiki) throw SatirDegisti(QStringLiteral("Satır başka bir kullanıcı tarafından silinmiş."));
    if (!(*simdiki == beklenen))
        throw SatirDegisti(QStringLiteral("Satır siz düzenlerken başka bir kullanıcı tarafından değiştirildi. "
                                          "Güncel değerler yüklendi, lütfen tekrar kontrol ediniz."));
    // The net price follows the new discounts, so the margin grade and the
    // lines grid read what the totals are made of.
    db::Query q(c, QStringLiteral("update  tb_siparisdetay set miktar=:miktar, ISK1 =:ISK1, ISK2 =:ISK2, ISK3 =:ISK3, "
                                  "ISK4 =:ISK4, ISK5 =:ISK5, ISK6 =:ISK6, netfiyat=brutfiyat*(1-genel_isk1/100.0)*"
                                  "(1-genel_isk2/100.0)*(1-genel_isk3/100.0)*(1-:ISK1/100.0)*(1-:ISK2/100.0)*"
                                  "(1-:ISK3/100.0)*(1-:ISK4/100.0)*(1-:ISK5/100.0)*(1-:ISK6/100.0) "
                                  "where inckeyno =:inckeyno and siparis_no=:siparis_no"));
    q.setParam(QStringLiteral("miktar"), yeni.miktar);
    // Each discount is bound once by name but used twice, for its own column and in the net price.
    // A gross price of 100 with a general discount of 10 and ISK1 of 20 gives 100 * 0.9 * 0.8 =
    // 72.
    for (int i = 0; i < 6; ++i) q.setParam(QStringLiteral("ISK%1").arg(i + 1), yeni.isk[i]);
    q.setParam(QStringLiteral("inckeyno"), inckeyno).setParam(QStringLiteral("siparis_no"), siparisNo);
    // Still needed after the comparison above: satirDegerleri looks a line up by inckeyno alone,
    // so a line of another order is noticed only here.
    if (q.execute() != 1) throw SatirDegisti(QStringLiteral("Satır başka bir kullanıcı tarafından silinmiş."));
    siparis::siparisToplaminiHesapla(c, siparisNo);
    t.commit();
}

// The row and its lines stay in the tables. State 'S' is not one that degisebilir accepts, so
// later edits and a second deletion are refused.
void siparisSil(db::Connection& c, int siparisNo, const QString& kullanici) {
    db::Transaction t(c);
    degisebilir(c, siparisNo);
    db::Query q(c, QStringLiteral("update tb_siparis set onaylanmis='S',ONAYLAYAN =:ONAYLAYAN,ONAY_TARIH =GETDATE() "
                                  "where siparis_no=:siparis_no"));
    q.setParam(QStringLiteral("ONAYLAYAN"), kullanici).setParam(QStringLiteral("siparis_no"), siparisNo);
    q.execute();
    t.commit();
}

// Exactly 32 hex digits are taken as a digest and compared without regard to letter case. Other
// values must match the typed text exactly, and an empty stored value opens nothing.
bool kilitSifresiDogru(const QString& saklanan, const QString& yazilan) {
    static const QRegularExpression ozet(QStringLiteral("^[0-9A-Fa-f]{32}$"));
    if (ozet.match(saklanan).hasMatch()) return SifreOzeti(yazilan).compare(saklanan, Qt::CaseInsensitive) == 0;
    return !saklanan.isEmpty() && saklanan == yazilan;
}

void kilitle(db::Connection& c, int siparisNo, const QString& sifre, const QString& aciklama, const QString& kullanici) {
    if (sifre.isEmpty()) throw IslemReddi(QStringLiteral("Şifre girmelisiniz."));
    db::Transaction t(c);
    db::Query q(c, QStringLiteral("update tb_siparis set kilitli='E',kilit_sifre=:sifre,kilit_aciklama=:aciklama,"
                                  "kilit_kullanici=:kullanici where siparis_no=:siparis_no and kilitli='H'"));
    q.setParam(QStringLiteral("sifre"), SifreOzeti(sifre))
        .setParam(QStringLiteral("aciklama"), aciklama)
        .setParam(QStringLiteral("kullanici"), kullanici)
        .setParam(QStringLiteral("siparis_no"), siparisNo);
    // The condition kilitli='H' makes test and lock a single statement, so of two users locking at
    // once only one changes a row. The other gets here, and the state is read again just to pick
    // the right message.
    if (q.execute() != 1) {
        if (kilitDurumu(c, siparisNo).isEmpty()) throw IslemReddi(QStringLiteral("Sipariş bulunamadı."));
        throw IslemReddi(QStringLiteral("Sipariş başka bir kullanıcı tarafından kilitlenmiş."));
    }
    t.commit();
}

bool kilidiAc(db::Connection& c, int siparisNo, const QString& sifre) {
    if (sifre.isEmpty()) throw IslemReddi(QStringLiteral("Şifre girmelisiniz."));
    db::Transaction t(c);
    const db::DataSet d = c.select(QStringLiteral("select kilitli,kilit_sifre from tb_siparis where siparis_no=:siparis_no"),
                                   no(siparisNo));
    if (d.isEmpty()) throw IslemReddi(QStringLiteral("Sipariş bulunamadı."));
    if (d.value(0, QStringLiteral("kilitli")).toString() == QLatin1String("H"))
        throw IslemReddi(QStringLiteral("Siparişin kilidi başka bir kullanıcı tarafından açılmış."));
    // A wrong password is an answer, not an error: it returns before the update and the commit.
    if (!kilitSifresiDogru(d.value(0, QStringLiteral("kilit_sifre")).toString(), sifre)) return false;
    // Needs no condition on kilitli, since the state was read above in the same transaction.
    c.execute(QStringLiteral("update tb_siparis set kilitli='H',kilit_sifre='' where siparis_no=:siparis_no"), no(siparisNo));
    t.commit();
    return true;
}

}  // namespace siparisdetay
