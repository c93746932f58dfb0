#include "Ortam.h"

#include <QDir>

#include "core/db/Query.h"
#include "core/util/Kodlama.h"

namespace guven {

db::ConnectionInfo bilgi(const QString& dosya) {
    db::ConnectionInfo i;
    i.engine = QStringLiteral("sqlite");
    i.file = dosya;
    i.catalog = QStringLiteral("siparis.db");
    i.applicationName = QStringLiteral("C100.t1.v" SIPARIS_VERSION);
    return i;
}

std::unique_ptr<db::Connection> baglan(const QString& dosya) {
    auto c = std::make_unique<db::Connection>(QStringLiteral("dbSirket"));
    c->open(bilgi(dosya));
    return c;
}

QString butunluk(const QString& dosya) {
    auto c = baglan(dosya);
    const db::DataSet d = c->select(QStringLiteral("PRAGMA integrity_check"));
    QStringList out;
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
}

QString urunKodu(int i) { return QStringLiteral("U%1").arg(i, 3, 10, QLatin1Char('0')); }

SepetHali sepetHali(db::Connection& c) {
    SepetHali h;
    const db::DataSet d =
        c.select(QStringLiteral("SELECT cari_kodu, stok_kodu, miktar FROM tb_sepet ORDER BY inckeyno"));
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

Kullanici::~Kullanici() { ProgramUserKur(nullptr); }

void sepetiTasi(db::Connection& c, const QString& eski, const QString& yeni) {
    c.execute(QStringLiteral("update tb_sepet set sp_onay=1 where cari_kodu=:C"), {{QStringLiteral("C"), eski}});
    db::Query q(c, QStringLiteral("EXEC ap_SepetCariDegisim :EskiCariKod,:YeniCariKod,:PLASIYERKODU,:TumSepet"));
    q.setParam(QStringLiteral("EskiCariKod"), eski);
    q.setParam(QStringLiteral("YeniCariKod"), yeni);
    q.setParam(QStringLiteral("PLASIYERKODU"), QStringLiteral("DESTEK"));
    q.setParam(QStringLiteral("TumSepet"), true);
    q.execute();
}

QString onayDosyasi(const QString& klasor, int tur) {
    return QDir(klasor).filePath(QStringLiteral("onay-%1").arg(tur));
}

}  // namespace guven
