// Balance decisions: the checks of "Kaydet", the scope of the writer, the
// list of sales support, closing, and a balance put back into the basket.
#include <gtest/gtest.h>

#include <QThread>
#include <atomic>
#include <thread>

#include "BakiyeOrtami.h"
#include "core/db/DbError.h"
#include "orders/bakiye/BakiyeIslem.h"

using bakiye::BakiyeKarari;

namespace {

// Exercises the balance decisions without a window: first the plain functions over a list of
// decisions, then the writers against a database. karar builds one decision, by default for order
// 1 with 6 open. The fixture BakiyeYazimi fills the order lines, and its tests write through one
// connection and read the tables back. The user in a connection's program name sets whose balances
// it may touch, so tests about rights open another connection under another name. A refusal shows
// up either as a returned text or as a DbError, depending on the function.
BakiyeKarari karar(const char* stok, const char* islem, const char* aciklama, double tutar = 0,
                   const char* fis = "A00000000000001", double kalan = 6) {
    // The values follow the field order of the struct, which differs from the parameter order:
    // order number, product, open quantity, amount, action code, reason.
    return {QString::fromUtf8(fis), QString::fromUtf8(stok), kalan, tutar, QString::fromUtf8(islem),
            QString::fromUtf8(aciklama)};
}

TEST(BakiyeKararlari, ChecksOfKaydet) {
    struct Vaka {
        QList<BakiyeKarari> satirlar;
        // An empty text means that the list is accepted.
        QString mesaj;
    };
    const QString hicbiri = QStringLiteral("En az bir sipariş için işlem seçmelisiniz...");
    const QString aciklama = QStringLiteral("Açıklama kısmını doldurmalısınız...");
    // A row counts as decided by its action, so a reason alone is still "nothing chosen".
    // Undecided rows are passed over, and blanks are no reason. The last case is accepted because
    // the first decided row, B2, has a reason; the empty one of D'4 after it does not matter.
    const QList<Vaka> vakalar = {
        {{}, hicbiri},
        {{karar("A1", "", "neden")}, hicbiri},
        {{karar("A1", "IPTAL", "")}, aciklama},
        {{karar("A1", "", ""), karar("B2", "SEVK", "  ")}, aciklama},
        {{karar("A1", "", ""), karar("B2", "SEVK", "gönder"), karar("D'4", "IPTAL", "")}, QString()},
    };
    for (const Vaka& v : vakalar) EXPECT_EQ(bakiye::kararlariDenetle(v.satirlar), v.mesaj);
}

TEST(BakiyeKararlari, SelectedTotalCountsOnlyShipment) {
    // The cancelled 100 and the undecided 7 stay out of the sum, which leaves 12.5 + 0.004.
    const QList<BakiyeKarari> s = {karar("A1", "SEVK", "x", 12.5), karar("B2", "IPTAL", "x", 100),
                                   karar("D'4", "", "", 7), karar("A1", "SEVK", "x", 0.004)};
    EXPECT_DOUBLE_EQ(bakiye::sevkTutari(s), 12.504);
    // Rounding to two places happens in the text alone; the sum itself keeps its 0.004.
    EXPECT_EQ(bakiye::sevkTutariMetni(s), QStringLiteral("Seçilenlerin Tutarı : 12,50"));
    EXPECT_EQ(bakiye::sevkTutariMetni({}), QStringLiteral("Seçilenlerin Tutarı : 0,00"));
    EXPECT_EQ(bakiye::islemAdi(QStringLiteral("IPTAL")), QStringLiteral("İptal Et"));
    EXPECT_EQ(bakiye::islemKodu(QStringLiteral("Sevk Et")), QStringLiteral("SEVK"));
    // No action chosen maps to an empty code, which the checks above take as undecided.
    EXPECT_EQ(bakiye::islemKodu(QString()), QString());
}

// Four order lines for the writers. Order 1 of C100 has A1 with 6 open and B2 with 10, order 3 of
// C300 has A1 with 10 open, and order 4 has D'4 with nothing open.
class BakiyeYazimi : public ::testing::Test {
protected:
    void SetUp() override {
        o.satir({.stok = QStringLiteral("A1"), .sipKont = 1, .teslim = 4});
        o.satir({.stok = QStringLiteral("B2"), .sipKont = 2});
        o.satir({.fisNo = QStringLiteral("A00000000000003"), .cari = QStringLiteral("C300"), .stok = QStringLiteral("A1")});
        // Delivered in full, 10 of 10. The apostrophe in the code would also break any SQL text
        // into which it was pasted unescaped.
        o.satir({.fisNo = QStringLiteral("A00000000000004"), .stok = QStringLiteral("D'4"), .teslim = 10});
    }
    int islemSayisi() { return o.say(QStringLiteral("tb_siparisbakiyeislem")); }
    BakiyeOrtami o;
};

TEST_F(BakiyeYazimi, WritesOneActiveOperationPerDecidedRow) {
    // The undecided B2 row in the middle is skipped, hence 2 and not 3. The B2 shipment has no
    // reason and is still written: the rule about reasons belongs to kararlariDenetle, not to this
    // writer.
    const int n = bakiye::kararlariKaydet(o.db.connection(), QStringLiteral("C100"),
                                          {karar("A1", "IPTAL", "Başka yerden aldık"), karar("B2", "", ""),
                                           karar("B2", "SEVK", "", 0, "A00000000000001", 10)},
                                          {QStringLiteral("C100"), 2});
    EXPECT_EQ(n, 2);
    // Sorted by key, so that the first record is the A1 cancellation, the first one written.
    db::DataSet d = o.db.connection().select(QStringLiteral("SELECT * FROM tb_siparisbakiyeislem ORDER BY inc_key_no"));
    ASSERT_EQ(d.recordCount(), 2);
    d.first();
    EXPECT_EQ(d.value(QStringLiteral("islem")).toString(), QStringLiteral("IPTAL"));
    EXPECT_EQ(d.value(QStringLiteral("durum")).toString(), QStringLiteral("A"));
    EXPECT_EQ(d.value(QStringLiteral("kalan_miktar")).toDouble(), 6);
    EXPECT_EQ(d.value(QStringLiteral("ACIKLAMA")).toString(), QStringLiteral("Başka yerden aldık"));
    // KAYITID and TERMINALNO come from the last argument, the writer and his workstation.
    EXPECT_EQ(d.value(QStringLiteral("KAYITID")).toString(), QStringLiteral("C100"));
    EXPECT_EQ(d.value(QStringLiteral("TERMINALNO")).toInt(), 2);
    EXPECT_EQ(d.value(QStringLiteral("islem_tarih")).toString().left(10),
              QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
}

// A refused row writes none of the rows.
TEST_F(BakiyeYazimi, RefusedDecisionsWriteNothing) {
    struct Vaka {
        const char* ad;
        QString cari;
        BakiyeKarari k;
        QString yazan;
        // A part of the expected message is enough; the test looks for it inside the text of the
        // DbError.
        QString mesaj;
    };
    // Each case breaks one rule. An order that is not the named customer's is "not found", while a
    // rightly named customer outside the writer's scope is a matter of permission. The limits are
    // passed by one step: 7 asked where 6 are open, and a reason of 201 characters where 200 are
    // allowed.
    const QList<Vaka> vakalar = {
        {"order_of_another_customer", QStringLiteral("C100"), karar("A1", "IPTAL", "x", 0, "A00000000000003", 1),
         QStringLiteral("C100"), QStringLiteral("Sipariş bakiyesi bulunamadı")},
        {"another_customers_balance", QStringLiteral("C300"), karar("A1", "IPTAL", "x", 0, "A00000000000003", 1),
         QStringLiteral("C100"), QStringLiteral("yetkiniz yok")},
        {"representative_of_other_customers", QStringLiteral("C300"),
         karar("A1", "IPTAL", "x", 0, "A00000000000003", 1), QStringLiteral("PLS1"), QStringLiteral("yetkiniz yok")},
        {"delivered_line", QStringLiteral("C100"), karar("D'4", "IPTAL", "x", 0, "A00000000000004", 1),
         QStringLiteral("C100"), QStringLiteral("bulunamadı")},
        {"more_than_open", QStringLiteral("C100"), karar("A1", "SEVK", "x", 0, "A00000000000001", 7),
         QStringLiteral("C100"), QStringLiteral("büyük olamaz")},
        {"reason_too_long", QStringLiteral("C100"),
         karar("A1", "SEVK", QString(201, QLatin1Char('x')).toUtf8().constData()), QStringLiteral("C100"),
         QStringLiteral("200 karakter")},
        {"unknown_action", QStringLiteral("C100"), karar("A1", "SIL", "x"), QStringLiteral("C100"),
         QStringLiteral("olmalı")},
    };
    // Each writer on his own workstation's connection, which gives the scope.
    const auto oturum = [&](const QString& yazan) { return o.db.openAnother(yazan + QStringLiteral(".t1.v1")); };
    for (const Vaka& v : vakalar) {
        try {
            // A valid B2 shipment goes ahead of the bad row on purpose. If the writer kept rows
            // one by one, B2 would stay behind and the count below would be 1. The connection is a
            // temporary that lives until the call is over.
            bakiye::kararlariKaydet(*oturum(v.yazan), v.cari, {karar("B2", "SEVK", "ilk", 0, "A00000000000001", 10), v.k},
                                    {v.yazan, 1});
            ADD_FAILURE() << v.ad << ": accepted";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.message().contains(v.mesaj)) << v.ad << ": " << e.message().toStdString();
        }
        // Zero after each case also means that the next case starts from an empty table.
        EXPECT_EQ(islemSayisi(), 0) << v.ad;
    }
    // The representative and sales support may decide for their customers.
    EXPECT_EQ(bakiye::kararlariKaydet(*oturum(QStringLiteral("PLS1")), QStringLiteral("C100"),
                                      {karar("A1", "IPTAL", "x")}, {QStringLiteral("PLS1"), 5}),
              1);
    // All 10 of C300's line are open, and DESTEK may decide for the customer that PLS1 was refused
    // above.
    EXPECT_EQ(bakiye::kararlariKaydet(*oturum(QStringLiteral("DESTEK")), QStringLiteral("C300"),
                                      {karar("A1", "IPTAL", "x", 0, "A00000000000003", 10)}, {QStringLiteral("DESTEK"), 7}),
              1);
}

TEST_F(BakiyeYazimi, SalesSupportListShowsActiveOperationsInTheCallersScope) {
    // Two operations for C100 here and one for C300 below, so the counts 3, 2, 2, 1 and 0 tell the
    // scopes apart.
    bakiye::kararlariKaydet(o.db.connection(), QStringLiteral("C100"),
                            {karar("A1", "IPTAL", "iptal"), karar("B2", "SEVK", "sevk", 0, "A00000000000001", 10)},
                            {QStringLiteral("C100"), 2});
    bakiye::kararlariKaydet(*o.db.openAnother(QStringLiteral("DESTEK.t1.v1")), QStringLiteral("C300"),
                            {karar("A1", "IPTAL", "x", 0, "A00000000000003", 10)}, {QStringLiteral("DESTEK"), 7});
    // The connection c goes out of scope on return and the rows are read afterwards, so the
    // returned data set has to be readable without it.
    auto liste = [&](const char* uygulama) {
        auto c = o.db.openAnother(QString::fromUtf8(uygulama));
        return bakiye::bakiyeIslemleri(*c);
    };
    db::DataSet destek = liste("DESTEK.t1.v2.51.0.2");
    EXPECT_EQ(destek.recordCount(), 3);
    destek.first();
    EXPECT_EQ(destek.value(QStringLiteral("ISLEM_ADI")).toString(), QStringLiteral("İptal Et"));
    EXPECT_EQ(destek.value(QStringLiteral("CARI_ISIM")).toString(), QStringLiteral("Demir Otomotiv"));
    EXPECT_EQ(destek.value(QStringLiteral("STOK_ADI")).toString(), QStringLiteral("Ürün A1"));
    EXPECT_EQ(liste("PLS1.t3.v2.51.0.2").recordCount(), 2);
    EXPECT_EQ(liste("C100.t2.v2.51.0.2").recordCount(), 2);
    EXPECT_EQ(liste("C300.t1.v2.51.0.2").recordCount(), 1);
    EXPECT_EQ(liste("C999.t1.v2.51.0.2").recordCount(), 0);

    // Closing: the listed operations become 'K' with user and time, once.
    const QList<qint64> anahtarlar = {1, 2};
    EXPECT_EQ(bakiye::islemleriKapat(o.db.connection(), anahtarlar, QStringLiteral("DESTEK")), 2);
    // Operations already closed are not closed again, so the same keys now give 0.
    EXPECT_EQ(bakiye::islemleriKapat(o.db.connection(), anahtarlar, QStringLiteral("DESTEK")), 0);
    EXPECT_EQ(o.say(QStringLiteral("tb_siparisbakiyeislem"),
                    QStringLiteral("durum = 'K' AND kapatan_kullanici = 'DESTEK' AND kapatma_tarihi IS NOT NULL")),
              2);
    // Closed operations leave the list: 3 - 2 = 1, the one of C300.
    EXPECT_EQ(liste("DESTEK.t1.v2.51.0.2").recordCount(), 1);
}

TEST_F(BakiyeYazimi, BalanceIntoTheBasketRecordsItsCancelOperation) {
    const bakiye::SepeteBakiye b{QStringLiteral("A00000000000001"), QStringLiteral("A1"), 6};
    EXPECT_FALSE(bakiye::sepetteVar(o.db.connection(), QStringLiteral("C100"), QStringLiteral("A1")));
    // The result has three forms: an empty text for success, a message for a product already in
    // the basket, and a DbError when the operation itself is refused. islemYazani supplies the
    // writer, here C100 at workstation 2, as the basket row shows.
    EXPECT_EQ(bakiye::bakiyeyiSepeteEkle(o.db.connection(), QStringLiteral("C100"), b, bakiye::islemYazani()),
              QString());
    db::DataSet s = o.db.connection().select(QStringLiteral("SELECT * FROM tb_sepet"));
    ASSERT_EQ(s.recordCount(), 1);
    s.first();
    EXPECT_EQ(s.value(QStringLiteral("miktar")).toDouble(), 6);
    EXPECT_EQ(s.value(QStringLiteral("sp_not")).toString(), QStringLiteral("Sipariş Bakiyeden"));
    EXPECT_EQ(s.value(QStringLiteral("cep_isk")).toDouble(), 0);
    EXPECT_EQ(s.value(QStringLiteral("kayit_id")).toString(), QStringLiteral("C100"));
    EXPECT_EQ(s.value(QStringLiteral("terminal_no")).toInt(), 2);
    // The operation carries the same 6 and the order number, so the quantity put into the basket
    // is cancelled on the order it came from.
    EXPECT_EQ(o.say(QStringLiteral("tb_siparisbakiyeislem"),
                    QStringLiteral("islem = 'IPTAL' AND durum = 'A' AND ACIKLAMA = 'Sepete eklendi.' "
                                   "AND kalan_miktar = 6 AND siparis_no = 'A00000000000001' AND KAYITID = 'C100'")),
              1);
    EXPECT_EQ(bakiye::sepeteEklendiMesaji(b), QStringLiteral("Sipariş Bakiyesi A1 Kodlu stok 6 adet olarak eklendi"));

    // Twice: refused before anything is written.
    EXPECT_EQ(bakiye::bakiyeyiSepeteEkle(o.db.connection(), QStringLiteral("C100"), b, bakiye::islemYazani()),
              bakiye::kSepetteVar);
    EXPECT_EQ(o.say(QStringLiteral("tb_sepet")), 1);
    EXPECT_EQ(islemSayisi(), 1);

    // A refused operation leaves no basket row either.
    EXPECT_THROW(bakiye::bakiyeyiSepeteEkle(o.db.connection(), QStringLiteral("C100"),
                                            {QStringLiteral("A00000000000003"), QStringLiteral("B2"), 1},
                                            bakiye::islemYazani()),
                 db::DbError);
    EXPECT_EQ(o.say(QStringLiteral("tb_sepet")), 1);
    EXPECT_EQ(islemSayisi(), 1);
}

// Two workstations add the same balance at once: one basket row, one operation.
TEST_F(BakiyeYazimi, TwoConnectionsAddingTheSameBalanceWriteOnce) {
    const bakiye::SepeteBakiye b{QStringLiteral("A00000000000001"), QStringLiteral("B2"), 10};
    // Both threads count here, so the counters are atomic.
    std::atomic<int> eklenen{0}, reddedilen{0};
    std::vector<std::thread> isler;
    for (int i = 0; i < 2; ++i)
        isler.emplace_back([&, i] {
            // Each thread opens a connection of its own under its own name, and the program name
            // carries the same workstation number as the writer passed below.
            db::Connection c(QStringLiteral("db%1").arg(i));
            c.open(o.db.info(QStringLiteral("C100.t%1.v1").arg(i + 1)));
            // The loser has to come back with a text. An exception leaving the thread function
            // would end the whole test process.
            const QString sonuc =
                bakiye::bakiyeyiSepeteEkle(c, QStringLiteral("C100"), b, {QStringLiteral("C100"), i + 1});
            (sonuc.isEmpty() ? eklenen : reddedilen)++;
        });
    // Joined before the counters are read and before the fixture, which the threads use by
    // reference, goes away.
    for (auto& t : isler) t.join();
    EXPECT_EQ(eklenen, 1);
    EXPECT_EQ(reddedilen, 1);
    EXPECT_EQ(o.say(QStringLiteral("tb_sepet")), 1);
    EXPECT_EQ(islemSayisi(), 1);
}

}  // namespace
