// Two writers on one basket at the same moment: two connections on one
// database file (WAL), each in its own thread, or a dialog kept open while
// another workstation writes.
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <thread>

#include "SepetOrtami.h"
#include "orders/sepeteekle/SiparisEkle.h"

TEST(SepetYarisi, TwoWritersAddingTheSameProductLeaveOneRow) {
    SepetOrtami o;
    constexpr int kUrun = 80;
    std::barrier engel(2);
    std::atomic<int> hata{0};
    auto yazici = [&](double miktar) {
        db::Connection c(QStringLiteral("dbYarisci"));
        c.open(o.db.info());
        for (int i = 0; i < kUrun; ++i) {
            SepetSatiri s;
            s.cariKodu = QStringLiteral("C100");
            s.stokKodu = QStringLiteral("Y%1").arg(i);
            s.miktar = miktar;
            engel.arrive_and_wait();
            try {
                sepeteYaz(c, s, true);
            } catch (const std::exception&) {
                ++hata;
            }
        }
    };
    std::thread a(yazici, 1.0), b(yazici, 2.0);
    a.join();
    b.join();
    EXPECT_EQ(hata.load(), 0);
    // One row per product; it holds the quantity of whichever writer came second.
    EXPECT_EQ(o.satirSayisi(), kUrun);
    EXPECT_EQ(o.deger(QStringLiteral("SELECT count(DISTINCT stok_kodu) FROM tb_sepet")).toInt(), kUrun);
}

TEST(SepetYarisi, DialogDecidesInsertOrUpdateWhenConfirmed) {
    SepetOrtami o;
    auto baska = o.db.openAnother(QStringLiteral("P1.t5.v1"));
    o.siparisEkleCevabi([&](TfrmSiparisEkle& f) {
        EXPECT_FALSE(f.guncellemeModu());
        // Another workstation adds the product while the dialog is open.
        baska->execute(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                                      "terminal_no, kayit_id) VALUES ('C100', 'A1', 7, 'E', 'P1', 5, 'P1')"));
        f.numMiktar->setText(QStringLiteral("3"));
        f.btnSepeteEkleClick();
    });
    EXPECT_TRUE(SiparisEkle(QStringLiteral("A1"), QStringLiteral("liste")));
    ASSERT_EQ(o.satirSayisi(), 1);
    const db::DataSet r = o.satirlar();
    EXPECT_DOUBLE_EQ(r.value(0, QStringLiteral("miktar")).toDouble(), 3.0);
    EXPECT_EQ(r.value(0, QStringLiteral("kayit_id")).toString(), QStringLiteral("C100"));
    EXPECT_EQ(r.value(0, QStringLiteral("plasiyermi")).toString(), QStringLiteral("H"));
}
