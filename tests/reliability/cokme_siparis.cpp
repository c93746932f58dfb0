// Crash case of order placement (ap_SiparisKaydetDepo): a customer fills his
// basket with five lines (one transaction) and places it, over and over.
// After a kill every order is whole, no line is both in the basket and in an
// order, no basket is ordered twice, and every acknowledged order is there.
#include <gtest/gtest.h>

#include <QDir>
#include <QSet>

#include "Cocuk.h"
#include "CokmeYolu.h"
#include "Ortam.h"
#include "core/db/Query.h"

namespace guven {
namespace {

constexpr int kSatir = 5;

// Line j of basket i has the quantity i * 10 + j + 1, so a line tells its basket.
void sepetiDoldur(db::Connection& c, qint64 i) {
    c.beginTransaction();
    for (int j = 0; j < kSatir; ++j)
        c.execute(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, kayit_id, terminal_no) "
                                 "VALUES ('C100', :S, :M, 'C100', 1)"),
                  {{QStringLiteral("S"), urunKodu(j)}, {QStringLiteral("M"), double(i * 10 + j + 1)}});
    c.commit();
}

int siparisCocugu(const QStringList& a) {
    auto c = baglan(a.at(0));
    Onaylar onay(a.at(2));
    const qint64 son = simdiMs() + 30000;
    // A basket the killed program had filled is placed first.
    if (c->scalar(QStringLiteral("SELECT count(*) FROM tb_sepet")).toInt() > 0) onay.onayla(siparisVer(*c, QStringLiteral("C100")));
    for (qint64 i = a.at(1).toLongLong(); simdiMs() < son; ++i) {
        sepetiDoldur(*c, i);
        onay.onayla(siparisVer(*c, QStringLiteral("C100")));
    }
    return 0;
}
const CocukKaydi siparisKaydi("siparis", siparisCocugu);

class Siparis : public CokmeYolu {
public:
    QString cocuk() const override { return QStringLiteral("siparis"); }
    void hazirla(const QString& klasor) override {
        dosya_ = QDir(klasor).filePath(QStringLiteral("siparis.db"));
        db::createDatabase(dosya_);
        temelVeri(*baglan(dosya_));
    }
    QStringList argumanlar() override { return {dosya_, QString::number(sonraki_)}; }
    void denetle(const QList<qint64>& onaylar) override {
        ASSERT_EQ(butunluk(dosya_), QStringLiteral("ok"));
        auto c = baglan(dosya_);
        const QString bozuk = siparisBozuklugu(*c, kSatir);
        ASSERT_TRUE(bozuk.isEmpty()) << bozuk.toStdString();
        for (qint64 no : onaylar)
            ASSERT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM tb_siparis WHERE siparis_no = :N"),
                                {{QStringLiteral("N"), no}}).toInt(), 1)
                << "acknowledged order " << no << " lost";
        // Which basket each order and the basket on file came from.
        QSet<qint64> siparisli;
        const db::DataSet d = c->select(QStringLiteral(
            "SELECT siparis_no, min(CAST((miktar - 1) / 10 AS INTEGER)), max(CAST((miktar - 1) / 10 AS INTEGER)) "
            "FROM tb_siparisdetay GROUP BY siparis_no"));
        qint64 enBuyuk = sonraki_;
        for (const QVariantList& r : d.rows()) {
            ASSERT_EQ(r.value(1), r.value(2)) << "order " << r.value(0).toInt() << " mixes baskets";
            ASSERT_FALSE(siparisli.contains(r.value(1).toLongLong())) << "a basket ordered twice";
            siparisli.insert(r.value(1).toLongLong());
            enBuyuk = std::max(enBuyuk, r.value(1).toLongLong() + 1);
        }
        const db::DataSet s = c->select(QStringLiteral("SELECT CAST((miktar - 1) / 10 AS INTEGER) FROM tb_sepet"));
        ASSERT_TRUE(s.recordCount() == 0 || s.recordCount() == kSatir) << s.recordCount() << " basket lines";
        for (const QVariantList& r : s.rows()) {
            ASSERT_FALSE(siparisli.contains(r.value(0).toLongLong())) << "a line both in the basket and in an order";
            enBuyuk = std::max(enBuyuk, r.value(0).toLongLong() + 1);
        }
        sonraki_ = enBuyuk;
    }

private:
    QString dosya_;
    qint64 sonraki_ = 0;
};
const CokmeYoluKaydi siparisYolu("siparis", [] { return std::make_unique<Siparis>(); });

}  // namespace
}  // namespace guven
