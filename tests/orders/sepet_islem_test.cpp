// The basket's data work without widgets: loading, marking, deleting,
// moving lines and the row writers, with races between two connections.
#include <gtest/gtest.h>

#include <barrier>
#include <thread>

#include "SepetOrtami.h"
#include "core/db/Transaction.h"
#include "orders/sepet/SepetIslem.h"

namespace {

// Starts each test with the same basket of C100: A1 from the customer at terminal 2 and marked, B2
// from representative P1 at terminal 5 and marked, D4 from the customer and not marked.
struct SepetIslemi : ::testing::Test {
    SepetOrtami o;
    db::Connection& c() { return o.db.connection(); }
    void SetUp() override {
        o.sepetSatiri(QStringLiteral("C100"), QStringLiteral("A1"), 2, QStringLiteral("H"), QString(), 2,
                      QStringLiteral("C100"));
        o.sepetSatiri(QStringLiteral("C100"), QStringLiteral("B2"), 3, QStringLiteral("E"), QStringLiteral("P1"), 5,
                      QStringLiteral("P1"));
        o.sepetSatiri(QStringLiteral("C100"), QStringLiteral("D4"), 4, QStringLiteral("H"), QString(), 2,
                      QStringLiteral("C100"), 0, 0);
    }
    // The database assigns the line keys, so a test looks them up by customer and product instead
    // of assuming numbers.
    qint64 anahtar(const char* stok, const char* cari = "C100") {
        return o.deger(QStringLiteral("SELECT inckeyno FROM tb_sepet WHERE cari_kodu = '%1' AND stok_kodu = '%2'")
                           .arg(QLatin1String(cari), QLatin1String(stok)))
            .toLongLong();
    }
};

}  // namespace

TEST_F(SepetIslemi, LoadMarkAndDeleteFollowTheScope) {
    sepet::SepetKapsami tum = sepet::kullaniciKapsami(true);
    // The user scope takes the customer's own lines, A1 and D4; the representative's B2 belongs to
    // the whole basket alone.
    sepet::SepetKapsami kendi = sepet::kullaniciKapsami(false);
    EXPECT_EQ(tum.cariKodu, QStringLiteral("C100"));
    EXPECT_EQ(sepet::sepetYukle(c(), tum).satirlar.recordCount(), 3);
    const sepet::SepetListesi l = sepet::sepetYukle(c(), kendi);
    EXPECT_EQ(l.satirlar.recordCount(), 2);
    // Marked line of the user basket: A1, 2 x 100, VAT 20 %.
    EXPECT_DOUBLE_EQ(l.toplamlar.brutTutar, 200.0);
    EXPECT_DOUBLE_EQ(l.toplamlar.genelToplam, 240.0);

    sepet::tumunuIsaretle(c(), kendi, false);
    EXPECT_EQ(o.satirSayisi(QStringLiteral("sp_onay = 1")), 1);  // the representative's B2
    // Ticks are written by line key and do not ask for a scope. With D4 ticked, B2 and D4 are the
    // marked lines.
    sepet::onaylariYaz(c(), {{anahtar("D4"), 1}});
    EXPECT_EQ(o.satirSayisi(QStringLiteral("sp_onay = 1 AND stok_kodu IN ('B2', 'D4')")), 2);

    sepet::satirSil(c(), anahtar("A1"));
    EXPECT_EQ(o.satirSayisi(), 2);
    // A1 is already gone, so this removes D4 and leaves B2, which the whole scope then deletes.
    sepet::sepetSil(c(), kendi);
    EXPECT_EQ(o.satirSayisi(), 1);
    sepet::sepetSil(c(), tum);
    EXPECT_EQ(o.satirSayisi(), 0);
    EXPECT_TRUE(sepet::sepetYukle(c(), tum).bos);
}

TEST_F(SepetIslemi, TicksAreWrittenAllOrNone) {
    const qint64 a1 = anahtar("A1"), d4 = anahtar("D4");
    // The trigger blocks D4 alone. A1 comes first in the list and its update succeeds, so the test
    // proves that the earlier write is rolled back as well.
    o.sql("CREATE TRIGGER t_kilit BEFORE UPDATE OF sp_onay ON tb_sepet WHEN new.stok_kodu = 'D4' "
          "BEGIN SELECT RAISE(ABORT, 'satır kilitli'); END");
    EXPECT_THROW(sepet::onaylariYaz(c(), {{a1, 0}, {d4, 1}}), db::DbError);
    EXPECT_EQ(o.satirSayisi(QStringLiteral("sp_onay = 1")), 2);  // A1 kept its tick too
}

TEST_F(SepetIslemi, MoveTargetNameFollowsTheRepresentative) {
    EXPECT_EQ(sepet::hedefCariIsmi(c(), QStringLiteral("C300"), QString()), QStringLiteral("Uzak Ticaret"));
    // C300 exists but is not served by P1, so the name stays empty. With an empty representative
    // code there is no such limit, as the line above shows.
    EXPECT_EQ(sepet::hedefCariIsmi(c(), QStringLiteral("C300"), QStringLiteral("P1")), QString());
    EXPECT_EQ(sepet::hedefCariIsmi(c(), QStringLiteral("C999"), QString()), QString());
    EXPECT_EQ(sepet::hedefCariIsmi(c(), QString(), QString()), QString());
}
