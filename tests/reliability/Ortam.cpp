/*
 * Sets up and inspects the SQLite database file that the reliability cases write to. temelVeri
 * seeds customers, a login and products; siparisVer and sepetiTasi then drive the order and basket
 * procedures on a connection such as baglan opens, and butunluk, siparisBozuklugu and sepetHali
 * read back what is on file. A Kullanici object installs itself as the program user and has to
 * stay alive as long as code relies on that user.
 */
#include "Ortam.h"

#include <QDir>
#include <cmath>

#include "core/db/Query.h"
#include "core/util/Kodlama.h"
#include "orders/sepet/SepetIslem.h"
#include "orders/siparis/SiparisIslem.h"

namespace guven {

db::ConnectionInfo bilgi(const QString& dosya) {
    db::ConnectionInfo i;
    i.engine = QStringLiteral("sqlite");
    i.file = dosya;
    i.catalog = QStringLiteral("siparis.db");
    i.applicationName = QStringLiteral("C100.t1.v" SIPARIS_VERSION);
    return i;
}

std::unique_ptr<db::Connection> baglan(const QString& dosya, const QString& uygulama) {
    auto c = std::make_unique<db::Connection>(QStringLiteral("dbSirket"));
    db::ConnectionInfo i = bilgi(dosya);
    // The application name carries the login the procedures take their scope from, so it has to be
    // set before open.
    i.applicationName = uygulama;
    c->open(i);
    return c;
}

QString butunluk(const QString& dosya) {
    auto c = baglan(dosya);
    const db::DataSet d = c->select(QStringLiteral("PRAGMA integrity_check"));
    QStringList out;
    // A sound file gives the single row ok, a damaged one a row per problem, so all rows are
    // joined.
    for (const QVariantList& r : d.rows()) out << r.value(0).toString();
    return out.join(QLatin1Char('\n'));
}

void temelVeri(db::Connection& c) {
    c.execute(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, PLASIYER_KODU) VALUES "
                             "('C100', 'Demir Otomotiv', 'P1'), ('C200', 'Kaya Yedek Parça', 'P1'), "
                             "('C300', 'Uzak Ticaret', 'P1')"));
    c.execute(QStringLiteral("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, PLASIYER_ADI, sifre, "
                             "KULLANICITIPI) VALUES ('PLS01', 'P1', 'Temsilci', :S, 1)"),
              {{QStringLiteral("S"), SifreOzeti(QStringLiteral("sifre0"))}});
    for (int i = 0; i < 12; ++i)
        c.execute(QStringLiteral("INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, SATIS_FIAT1, KDV_ORANI, OLCU_BR1) "
                                 "VALUES (:K, :A, 10, 20, 'ADET')"),
                  {{QStringLiteral("K"), urunKodu(i)}, {QStringLiteral("A"), QStringLiteral("Ürün %1").arg(i)}});
}

int siparisVer(db::Connection& c, const QString& cari) {
    siparis::SiparisBilgisi b;
    b.cariKodu = cari;
    b.gonderenId = cari;
    b.terminalNo = 1;
    b.tumu = true;
    b.siparisNot = QStringLiteral("deneme");
    b.sevkTipi = QStringLiteral("BVAR");
    b.sevkFirma = QStringLiteral("KARGO");
    b.subeKodu = QStringLiteral("1");
    b.depoKodu = QStringLiteral("10");
    return siparis::siparisKaydet(c, b);
}

QString siparisBozuklugu(db::Connection& c, int satirSayisi) {
    // The LEFT JOIN keeps orders that have no lines: the count over the detail column is then 0,
    // where an inner join would hide them.
    const db::DataSet d = c.select(QStringLiteral(
        "SELECT s.siparis_no, s.brut_toplam, s.genel_toplam, count(d.siparis_no), "
        "       ifnull(sum(d.miktar * d.brutfiyat), 0) "
        "  FROM tb_siparis s LEFT JOIN tb_siparisdetay d ON d.siparis_no = s.siparis_no "
        " GROUP BY s.siparis_no"));
    for (const QVariantList& r : d.rows()) {
        const QString no = r.value(0).toString();
        if (r.value(3).toInt() != satirSayisi)
            return QStringLiteral("order %1 has %2 lines").arg(no).arg(r.value(3).toInt());
        // The totals are compared as doubles, so half a cent of difference is let pass: lines of 2
        // * 10 and 1 * 10 must give a brut_toplam of 30.
        if (std::fabs(r.value(1).toDouble() - r.value(4).toDouble()) > 0.005 || r.value(2).toDouble() <= 0)
            return QStringLiteral("order %1 totals do not follow from its lines").arg(no);
    }
    const qint64 yetim = c.scalar(QStringLiteral("SELECT count(*) FROM tb_siparisdetay d WHERE NOT EXISTS "
                                                 "(SELECT 1 FROM tb_siparis s WHERE s.siparis_no = d.siparis_no)"))
                             .toLongLong();
    if (yetim > 0) return QStringLiteral("%1 order lines without an order").arg(yetim);
    return {};
}

// Pads to three digits: 7 gives U007.
QString urunKodu(int i) { return QStringLiteral("U%1").arg(i, 3, 10, QLatin1Char('0')); }

SepetHali sepetHali(db::Connection& c) {
    SepetHali h;
    const db::DataSet d =
        c.select(QStringLiteral("SELECT cari_kodu, stok_kodu, miktar FROM tb_sepet ORDER BY inckeyno"));
    // Two rows of one product stay apart in inckeyno order, so 2 and 1 give the list 2, 1 and not
    // 3; a doubled or lost row remains visible.
    for (const QVariantList& r : d.rows())
        h[{r.value(0).toString(), r.value(1).toString()}].append(r.value(2).toDouble());
    return h;
}

Kullanici::Kullanici(int tip, const QString& kod, const QString& cari) {
    user_.KullaniciTipi = tip;
    user_.KullaniciKodu = kod;
    user_.CariKodu = cari;
    user_.TerninalNo = 1;
    if (tip == 1) {
        user_.Plasiyermi = QStringLiteral("E");
        user_.PlasiyerKodu = kod;
    }
    ProgramUserKur(&user_);
}

// Clears the pointer set in the constructor before user_ goes away. An earlier user is not put
// back, so two of these objects must not overlap.
Kullanici::~Kullanici() { ProgramUserKur(nullptr); }

void sepetiTasi(db::Connection& c, const QString& eski, const QString& yeni) {
    sepet::SepetKapsami k;
    k.cariKodu = eski;
    k.tumu = true;
    sepet::tumunuIsaretle(c, k, true);
    sepet::cariyeTasi(c, eski, yeni, QStringLiteral("PLS01"), true);
}

QString onayDosyasi(const QString& klasor, int tur) {
    // One file per round, so acknowledgements of an earlier round are not counted in a later one.
    return QDir(klasor).filePath(QStringLiteral("onay-%1").arg(tur));
}

}  // namespace guven
