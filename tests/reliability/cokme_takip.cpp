// Crash case of the watch list's move into the basket: every entry ends
// either still on the watch list or in the basket, never in both, never lost.
#include <gtest/gtest.h>

#include <QDir>
#include <QSet>

#include "Cocuk.h"
#include "CokmeYolu.h"
#include "Ortam.h"
#include "catalogue/takip/TakipListesiIslem.h"
#include "core/urun/TStokBilgi.h"

namespace guven {
namespace {

constexpr qint64 kCocukSuresiMs = 30000;

// Step i: a ticked entry of quantity i (product i % 12) is written, then moved
// together with any entry an earlier, killed round left behind.
int takipAktarCocugu(const QStringList& a) {
    auto c = baglan(a.at(0));
    Kullanici k(0, QStringLiteral("C100"), QStringLiteral("C100"));
    Onaylar onay(a.at(2));
    const qint64 son = simdiMs() + kCocukSuresiMs;
    for (qint64 i = a.at(1).toLongLong(); simdiMs() < son; ++i) {
        c->execute(QStringLiteral("INSERT INTO tb_stoktakiplistesi (CARI_KODU, STOK_KODU, MIKTAR, onay) "
                                  "VALUES ('C100', :S, :M, 1)"),
                   {{QStringLiteral("S"), urunKodu(int(i % 12))}, {QStringLiteral("M"), double(i)}});
        const db::DataSet d = c->select(QStringLiteral("SELECT INCKEYNO FROM tb_stoktakiplistesi"));
        QList<qint64> anahtarlar;
        for (int r = 0; r < d.recordCount(); ++r) anahtarlar << d.value(r, 0).toLongLong();
        takiplistesi::sepeteAktar(*c, QStringLiteral("C100"), anahtarlar, sepetKimligi());
        onay.onayla(i);
    }
    return 0;
}
const CocukKaydi takipAktarKaydi("takip_aktar", takipAktarCocugu);

class TakipAktar : public CokmeYolu {
public:
    QString cocuk() const override { return QStringLiteral("takip_aktar"); }
    void hazirla(const QString& klasor) override {
        dosya_ = QDir(klasor).filePath(QStringLiteral("siparis.db"));
        db::createDatabase(dosya_);
        temelVeri(*baglan(dosya_));
    }
    QStringList argumanlar() override {
        baslangic_ += 1000000;
        return {dosya_, QString::number(baslangic_)};
    }
    void denetle(const QList<qint64>& onaylar) override {
        ASSERT_EQ(butunluk(dosya_), QStringLiteral("ok"));
        auto c = baglan(dosya_);
        QSet<qint64> sepette, listede;
        const db::DataSet s = c->select(QStringLiteral("SELECT miktar FROM tb_sepet WHERE cari_kodu = 'C100'"));
        for (int r = 0; r < s.recordCount(); ++r) {
            const qint64 m = qint64(s.value(r, 0).toDouble());
            ASSERT_FALSE(sepette.contains(m)) << "moved twice: " << m;
            sepette << m;
        }
        const db::DataSet t = c->select(QStringLiteral("SELECT MIKTAR FROM tb_stoktakiplistesi"));
        for (int r = 0; r < t.recordCount(); ++r) {
            const qint64 m = qint64(t.value(r, 0).toDouble());
            ASSERT_FALSE(sepette.contains(m)) << "both in the basket and on the list: " << m;
            listede << m;
        }
        for (qint64 i : onaylar) ASSERT_TRUE(sepette.contains(i)) << "acknowledged move lost: " << i;
        // Every entry ever written is in one of the two places.
        for (qint64 i : std::as_const(yazilan_)) ASSERT_TRUE(sepette.contains(i) || listede.contains(i)) << "lost: " << i;
        yazilan_ = sepette + listede;
    }

private:
    QString dosya_;
    qint64 baslangic_ = 0;
    QSet<qint64> yazilan_;
};
const CokmeYoluKaydi takipAktarYolu("takip_aktar", [] { return std::make_unique<TakipAktar>(); });

}  // namespace
}  // namespace guven
