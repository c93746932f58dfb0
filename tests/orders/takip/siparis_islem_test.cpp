// The data work of the order detail window: the totals rule, line changes in
// one transaction, concurrent editors, margin grades and order locks.
#include <gtest/gtest.h>

#include "core/db/DbError.h"
#include "core/util/Kodlama.h"
#include "orders/siparis/SiparisToplam.h"
#include "orders/siparisdetay/SiparisIslem.h"
#include "TakipOrtami.h"

using namespace siparisdetay;

namespace {

// Shared ground for the tests of line and lock operations. They act through the functions of
// siparisdetay and then read the tables directly, so what is checked is the stored state and not a
// returned value.
class SiparisIslemTest : public ::testing::Test {
protected:
    // General discounts 10 % and 5 %; a line discount, a pocket discount, none.
    int ornekSiparis(const QString& kilit = QStringLiteral("H")) {
        // kilit is "H" for a free order; a password digest creates it locked.
        return o.siparis(QStringLiteral("C100"), QStringLiteral("H"), {10, 5, 0},
                         {{"A1", 2, 100, 20, {10, 0, 0, 0, 0, 0}},
                          {"B2", 4, 50, 20, {0, 0, 0, 5, 0, 0}},
                          {"D4", 10, 10, 10, {0, 0, 0, 0, 0, 0}}},
                         kilit);
    }
    // The line functions take the key inckeyno, not the stock code, so the tests translate here.
    qint64 satir(int no, const char* stok) {
        return o.deger(QStringLiteral("SELECT inckeyno FROM tb_siparisdetay WHERE siparis_no = %1 AND stok_kodu = '%2'")
                           .arg(no)
                           .arg(QLatin1String(stok)))
            .toLongLong();
    }
    // Reads the totals from the stored header. The third general discount is 0 % in the sample
    // order, so its amount must stay 0. The values are compared unrounded, with a tolerance just
    // for floating-point noise.
    void toplamlarBeklenen(int no, double brut, double isk, double kdv, double genel, double t1, double t2) {
        EXPECT_NEAR(o.toplam(no, "brut_toplam"), brut, 1e-9);
        EXPECT_NEAR(o.toplam(no, "iskonto"), isk, 1e-9);
        EXPECT_NEAR(o.toplam(no, "kdv"), kdv, 1e-9);
        EXPECT_NEAR(o.toplam(no, "genel_toplam"), genel, 1e-9);
        EXPECT_NEAR(o.toplam(no, "genel_isk1t"), t1, 1e-9);
        EXPECT_NEAR(o.toplam(no, "genel_isk2t"), t2, 1e-9);
        EXPECT_NEAR(o.toplam(no, "genel_isk3t"), 0, 1e-9);
    }
    TakipOrtami o;
};

// Worked by hand: F = 0.9 x 0.95 = 0.855; lines 200 (P 0.9), 200 (P 0.95), 100 (P 1).
TEST_F(SiparisIslemTest, ToplamKuraliElHesabiylaAyniSatirSilinceVeSonSatirdaSifir) {
    const int no = ornekSiparis();
    // The sample order's header is not computed yet, so the rule is run by hand once. satirSil and
    // satirGuncelle run it themselves.
    siparis::siparisToplaminiHesapla(o.db.connection(), no);
    // discount 46.10 + 37.55 + 14.50; VAT 30.78 + 32.49 + 8.55; line discount 30, L = 470
    toplamlarBeklenen(no, 500, 98.15, 71.82, 473.67, 47, 21.15);
    const db::DataSet b = basligiOku(o.db.connection(), no);
    // Line discounts in money: 10 % of 200 for A1 and 5 % of 200 for B2, so 20 + 10.
    EXPECT_NEAR(b.value(0, QStringLiteral("satir_isk")).toDouble(), 30, 1e-9);
    // Gross less discount, before VAT: 500 - 98.15.
    EXPECT_NEAR(b.value(0, QStringLiteral("aratoplam")).toDouble(), 401.85, 1e-9);

    satirSil(o.db.connection(), no, satir(no, "B2"));
    // L is now 180 + 100 = 280, which gives 28 and then 5 % of 252 = 12.6.
    toplamlarBeklenen(no, 300, 60.6, 39.33, 278.73, 28, 12.6);

    satirSil(o.db.connection(), no, satir(no, "A1"));
    satirSil(o.db.connection(), no, satir(no, "D4"));
    EXPECT_EQ(o.deger(QStringLiteral("SELECT count(*) FROM tb_siparisdetay WHERE siparis_no = %1").arg(no)).toInt(), 0);
    toplamlarBeklenen(no, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(siparisPuani(o.db.connection(), no), QString());  // no lines, no grade
}

TEST_F(SiparisIslemTest, SatirGuncellemeMiktarIskontoVeNetFiyatiYazarToplamlarKuralaUyar) {
    const int no = ornekSiparis();
    const qint64 a1 = satir(no, "A1");
    // The result is dereferenced unchecked, which is fine for a line the test has just created;
    // for a missing key there would be no value.
    SatirDegerleri eski = *satirDegerleri(o.db.connection(), a1);
    // Starting from a copy keeps the fields that are not edited. eski goes along to satirGuncelle
    // as the state the editor was looking at.
    SatirDegerleri yeni = eski;
    yeni.miktar = 3;
    yeni.isk[0] = 20;
    satirGuncelle(o.db.connection(), no, a1, eski, yeni);
    // line 1 now 300 at F·P = 0.684: discount 94.80, VAT 41.04
    // line discounts 60 + 10: L = 530
    toplamlarBeklenen(no, 600, 146.85, 82.08, 535.23, 53, 23.85);
    // The unit net price includes the general discounts as well: 100 x 0.855 x 0.8 = 68.4.
    EXPECT_NEAR(o.deger(QStringLiteral("SELECT netfiyat FROM tb_siparisdetay WHERE inckeyno = %1").arg(a1)).toDouble(), 68.4,
                1e-9);
}

// A failure after the line is gone but before the header is written leaves
// both as they were.
TEST_F(SiparisIslemTest, ArayaGirenHataSatiriVeToplamlariEskiHalindeBirakir) {
    const int no = ornekSiparis();
    siparis::siparisToplaminiHesapla(o.db.connection(), no);
    // The trigger fires when brut_toplam is written, so the change to the line has already
    // succeeded by then. In SQLite, ABORT undoes just the failing statement and leaves the
    // transaction open; the line comes back only if the function rolls the whole transaction back.
    o.sql("CREATE TRIGGER tr_test_hata BEFORE UPDATE OF brut_toplam ON tb_siparis BEGIN SELECT RAISE(ABORT, 'disk dolu'); END");
    EXPECT_THROW(satirSil(o.db.connection(), no, satir(no, "B2")), db::DbError);
    SatirDegerleri eski = *satirDegerleri(o.db.connection(), satir(no, "A1"));
    SatirDegerleri yeni = eski;
    yeni.miktar = 7;
    EXPECT_THROW(satirGuncelle(o.db.connection(), no, satir(no, "A1"), eski, yeni), db::DbError);
    EXPECT_EQ(o.deger(QStringLiteral("SELECT count(*) FROM tb_siparisdetay WHERE siparis_no = %1").arg(no)).toInt(), 3);
    EXPECT_DOUBLE_EQ(satirDegerleri(o.db.connection(), satir(no, "A1"))->miktar, 2);
    toplamlarBeklenen(no, 500, 98.15, 71.82, 473.67, 47, 21.15);
    // A transaction left open would keep the connection unusable for the next change.
    EXPECT_FALSE(o.db.connection().inTransaction());
}

// Two staff edit the same line: the second save was made on values that are
// no longer there, so it is refused and the current values are kept.
TEST_F(SiparisIslemTest, IkinciKullaniciGuncelOlmayanSatiriEzemez) {
    const int no = ornekSiparis();
    const qint64 a1 = satir(no, "A1");
    // A second connection to the same database plays the other member of staff.
    auto ikinci = o.db.openAnother(QStringLiteral("DESTEK2.t1"));
    const SatirDegerleri birinciGordu = *satirDegerleri(o.db.connection(), a1);
    // Both read the line before either saves, so both hold quantity 2.
    const SatirDegerleri ikinciGordu = *satirDegerleri(*ikinci, a1);

    SatirDegerleri b = birinciGordu;
    b.miktar = 5;
    satirGuncelle(o.db.connection(), no, a1, birinciGordu, b);

    SatirDegerleri i = ikinciGordu;
    i.isk[1] = 15;  // the second one changes only a discount, from the old quantity
    // The stored quantity is now 5 while ikinciGordu says 2. Writing i would silently put the old
    // quantity back.
    EXPECT_THROW(satirGuncelle(*ikinci, no, a1, ikinciGordu, i), SatirDegisti);
    EXPECT_DOUBLE_EQ(satirDegerleri(*ikinci, a1)->miktar, 5);
    EXPECT_DOUBLE_EQ(satirDegerleri(*ikinci, a1)->isk[1], 0);

    // Working on the current line, the second save goes through and keeps the first one's quantity.
    const SatirDegerleri simdi = *satirDegerleri(*ikinci, a1);
    SatirDegerleri i2 = simdi;
    i2.isk[1] = 15;
    satirGuncelle(*ikinci, no, a1, simdi, i2);
    EXPECT_DOUBLE_EQ(satirDegerleri(o.db.connection(), a1)->miktar, 5);
    EXPECT_DOUBLE_EQ(satirDegerleri(o.db.connection(), a1)->isk[1], 15);
    // The header follows the lines as they are.
    const double brut = o.deger(QStringLiteral("SELECT sum(miktar*brutfiyat) FROM tb_siparisdetay WHERE siparis_no = %1").arg(no)).toDouble();
    EXPECT_NEAR(o.toplam(no, "brut_toplam"), brut, 1e-9);

    // A line deleted meanwhile cannot be saved either.
    satirSil(o.db.connection(), no, a1);
    // Old and new values are the same here, yet the save is refused: a missing line counts as
    // changed.
    EXPECT_THROW(satirGuncelle(*ikinci, no, a1, i2, i2), SatirDegisti);
}

TEST_F(SiparisIslemTest, KilitliSiparisDegismezSilinmezAktarilamaz) {
    const int no = ornekSiparis(SifreOzeti(QStringLiteral("gizli")));
    db::Connection& c = o.db.connection();
    const SatirDegerleri d = *satirDegerleri(c, satir(no, "A1"));
    // The lock is checked before anything else is done, and even a save that changes nothing (d,
    // d) is refused.
    EXPECT_THROW(satirSil(c, no, satir(no, "A1")), SiparisKilitli);
    EXPECT_THROW(satirGuncelle(c, no, satir(no, "A1"), d, d), SiparisKilitli);
    EXPECT_THROW(siparisSil(c, no, QStringLiteral("DESTEK")), SiparisKilitli);
    // The database refuses it to any other writer too (a transfer, a direct change).
    EXPECT_THROW(c.execute(QStringLiteral("UPDATE tb_siparis SET onaylanmis = 'E', entegre = 'E' WHERE siparis_no = %1").arg(no)),
                 db::DbError);
    EXPECT_THROW(c.execute(QStringLiteral("DELETE FROM tb_siparisdetay WHERE siparis_no = %1").arg(no)), db::DbError);
    EXPECT_THROW(c.execute(QStringLiteral("UPDATE tb_siparisdetay SET miktar = 1 WHERE siparis_no = %1").arg(no)), db::DbError);
    EXPECT_EQ(o.deger(QStringLiteral("SELECT onaylanmis FROM tb_siparis WHERE siparis_no = %1").arg(no)).toString(), "H");

    EXPECT_TRUE(kilidiAc(c, no, QStringLiteral("gizli")));
    // The call refused above succeeds once the lock is open, so the lock was the reason for the
    // refusal.
    siparisSil(c, no, QStringLiteral("DESTEK"));
    EXPECT_EQ(o.deger(QStringLiteral("SELECT onaylanmis || ONAYLAYAN FROM tb_siparis WHERE siparis_no = %1").arg(no)).toString(),
              "SDESTEK");
    // A deleted (or transferred) order is not changed any more.
    EXPECT_THROW(satirSil(c, no, satir(no, "A1")), IslemReddi);
}

TEST_F(SiparisIslemTest, KilitSifresiOzetOlarakSaklanirYanlisiAcmazEskiDuzMetinOkunur) {
    const int no = ornekSiparis();
    db::Connection& c = o.db.connection();
    // An empty password is refused before anything is written; the order is still free for the
    // next call.
    EXPECT_THROW(kilitle(c, no, QString(), QStringLiteral("x"), QStringLiteral("DESTEK")), IslemReddi);
    kilitle(c, no, QStringLiteral("Şifre1"), QStringLiteral("Ödeme bekleniyor"), QStringLiteral("DESTEK"));
    const db::DataSet d = c.select(QStringLiteral("SELECT * FROM tb_siparis WHERE siparis_no = %1").arg(no));
    EXPECT_EQ(d.value(0, QStringLiteral("kilitli")).toString(), "E");
    EXPECT_EQ(d.value(0, QStringLiteral("kilit_sifre")).toString(), SifreOzeti(QStringLiteral("Şifre1")));
    EXPECT_NE(d.value(0, QStringLiteral("kilit_sifre")).toString(), "Şifre1");
    EXPECT_EQ(d.value(0, QStringLiteral("kilit_kullanici")).toString(), "DESTEK");
    // Locked by someone else meanwhile: a second lock is refused.
    EXPECT_THROW(kilitle(c, no, QStringLiteral("baska"), QString(), QStringLiteral("X")), IslemReddi);

    // Differs just in the case of the first letter. A wrong password returns false and leaves the
    // lock in place, whereas unlocking an order that is not locked throws.
    EXPECT_FALSE(kilidiAc(c, no, QStringLiteral("şifre1")));
    EXPECT_EQ(kilitDurumu(c, no), "E");
    EXPECT_TRUE(kilidiAc(c, no, QStringLiteral("Şifre1")));
    EXPECT_EQ(kilitDurumu(c, no), "H");
    // Opening the lock also clears the stored digest.
    EXPECT_EQ(o.deger(QStringLiteral("SELECT kilit_sifre FROM tb_siparis WHERE siparis_no = %1").arg(no)).toString(), "");
    EXPECT_THROW(kilidiAc(c, no, QStringLiteral("Şifre1")), IslemReddi);  // already open

    // A lock written in the old plain form opens with the same text.
    c.execute(QStringLiteral("UPDATE tb_siparis SET kilitli = 'E', kilit_sifre = '1234' WHERE siparis_no = %1").arg(no));
    // The whole text must match; beginning with the right characters is not enough.
    EXPECT_FALSE(kilidiAc(c, no, QStringLiteral("12345")));
    EXPECT_TRUE(kilidiAc(c, no, QStringLiteral("1234")));
}

TEST(KilitSifresi, OzetVeDuzMetinKarsilastirmasi) {
    const QString ozet = SifreOzeti(QStringLiteral("abc"));
    EXPECT_TRUE(kilitSifresiDogru(ozet, QStringLiteral("abc")));
    // The letter case of the stored digest does not matter, but that of the password does, as the
    // next line shows.
    EXPECT_TRUE(kilitSifresiDogru(ozet.toLower(), QStringLiteral("abc")));
    EXPECT_FALSE(kilitSifresiDogru(ozet, QStringLiteral("ABC")));
    // Once the stored value is a digest it is not compared as plain text, otherwise the content of
    // kilit_sifre would open the lock by itself.
    EXPECT_FALSE(kilitSifresiDogru(ozet, ozet));  // the digest itself is no password
    EXPECT_TRUE(kilitSifresiDogru(QStringLiteral("eski"), QStringLiteral("eski")));
    EXPECT_FALSE(kilitSifresiDogru(QStringLiteral("eski"), QStringLiteral("Eski")));
    // Two empty texts are equal, yet they do not count as a correct password.
    EXPECT_FALSE(kilitSifresiDogru(QString(), QString()));
}

struct PuanDurumu {
    double net, alis;
    // The underscore is needed because not is a reserved word in C++.
    const char* not_;
};

TEST(MarjPuani, BasamaklarinSinirlari) {
    // The margin is (net - purchase) / net, and the upper limit belongs to the lower step: H up to
    // 0 %, G up to 5, F up to 10, E up to 15, D up to 20, C up to 25, B up to 30, A above that. So
    // 95 gives G and 94.99 gives F. A net of zero or below is H without a division, and 3 against
    // 2.85 needs a small tolerance to stay in G.
    const PuanDurumu durumlar[] = {
        {100, 100, "H"},  {100, 120, "H"}, {100, 99.99, "G"}, {100, 95, "G"},   {100, 94.99, "F"}, {100, 90, "F"},
        {100, 89.99, "E"}, {100, 85, "E"},  {100, 84.99, "D"}, {100, 80, "D"},   {100, 79.99, "C"}, {100, 75, "C"},
        {100, 74.99, "B"}, {100, 70, "B"},  {100, 69.99, "A"}, {100, 0, "A"},
        {0, 0, "H"},      {0, 25, "H"},    {-10, 0, "H"},     {3, 2.85, "G"},  // 5 % exactly, in binary noise
    };
    for (const PuanDurumu& d : durumlar)
        EXPECT_EQ(puanNotu(d.net, d.alis), QLatin1String(d.not_)) << d.net << " / " << d.alis;
}

TEST_F(SiparisIslemTest, PuanVeFinansKutusuVeritabanindan) {
    const int no = ornekSiparis();
    // net 2x76.95 + 4x40.6125 + 10x8.55 = 401.85; purchase 2x70 + 4x40 + 10x9 = 390 -> 2.95 %
    EXPECT_EQ(siparisPuani(o.db.connection(), no), "G");
    o.sql("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, BELGE_NO, BORC, ALACAK, HAREKET_TURU) VALUES "
          "('C100', '2026-01-02', 'F1', 1000, 0, 'B'), ('C100', '2026-01-05', 'T1', 0, 1250.5, 'D')");
    const FinansKutusu f = finansKutusu(o.db.connection(), QStringLiteral("C100"));
    EXPECT_DOUBLE_EQ(f.borc, 1000);
    EXPECT_DOUBLE_EQ(f.alacak, 1250.5);
    // 1000 - 1250.5 would be -250.5; the sign is dropped, so the box alone does not tell which
    // side is larger.
    EXPECT_DOUBLE_EQ(f.bakiye, 250.5);  // a credit surplus shows positive
    // A customer without movements gives zeros, not an error.
    const FinansKutusu bos = finansKutusu(o.db.connection(), QStringLiteral("C300"));
    EXPECT_DOUBLE_EQ(bos.borc + bos.alacak + bos.bakiye, 0);
}

// One row of the table below: the texts as typed, the line's minimum quantity and the message
// expected.
struct GirisDurumu {
    const char* miktar;
    double minimum;
    std::array<const char*, 6> isk;
    const char* hata;  // empty: accepted
};

TEST(SatirGirisi, KotuGirisMesajVerirIyiGirisOkunur) {
    const char* kMiktar = "Miktar alanına geçerli bir sayı giriniz.";
    const char* kSifir = "Miktar sıfırdan büyük olmalıdır.";
    const char* kKat = "Sipariş miktarı minimum adedin katları olmak zorunda";
    const char* kIsk = "İskonto oranı 0 ile 100 arasında olmalıdır.";
    // The rows follow the order of the checks: number, above zero, multiple of the minimum, then
    // discounts. Decimals use a comma. "2,5" fails with minimum 1 but passes with minimum 0, where
    // the multiple rule does not apply. An empty discount is accepted, and 100 is still inside the
    // range.
    const GirisDurumu durumlar[] = {
        {"abc", 1, {"0", "0", "0", "0", "0", "0"}, kMiktar},
        {"", 1, {"0", "0", "0", "0", "0", "0"}, kMiktar},
        {"0", 1, {"0", "0", "0", "0", "0", "0"}, kSifir},
        {"-2", 1, {"0", "0", "0", "0", "0", "0"}, kSifir},
        {"2,5", 1, {"0", "0", "0", "0", "0", "0"}, kKat},
        {"3", 2, {"0", "0", "0", "0", "0", "0"}, kKat},
        {"4", 2, {"-1", "0", "0", "0", "0", "0"}, kIsk},
        {"4", 2, {"0", "0", "0", "0", "0", "100,5"}, kIsk},
        {"4", 2, {"0", "x", "0", "0", "0", "0"}, kIsk},
        {"4", 2, {"12,5", "", "0", "100", "0", "0"}, ""},
        {"2,5", 0, {"0", "0", "0", "0", "0", "0"}, ""},
    };
    for (const GirisDurumu& d : durumlar) {
        std::array<QString, 6> isk;
        for (int i = 0; i < 6; ++i) isk[i] = QString::fromUtf8(d.isk[i]);
        SatirDegerleri s;
        // A value no input could produce, so that an overwritten quantity is noticed.
        s.miktar = -99;
        EXPECT_EQ(girisDenetle(QString::fromUtf8(d.miktar), d.minimum, isk, s), QString::fromUtf8(d.hata)) << d.miktar;
        // Holds for a bad discount too: the quantity 4 is valid there but must not be copied
        // before the discounts have passed.
        if (*d.hata) EXPECT_DOUBLE_EQ(s.miktar, -99);  // nothing taken over
    }
    SatirDegerleri s;
    girisDenetle(QStringLiteral("4"), 2, {QStringLiteral("12,5"), QString(), QStringLiteral("0"), QStringLiteral("100"),
                                          QStringLiteral("0"), QStringLiteral("0")}, s);
    EXPECT_DOUBLE_EQ(s.miktar, 4);
    EXPECT_DOUBLE_EQ(s.isk[0], 12.5);
    EXPECT_DOUBLE_EQ(s.isk[3], 100);
}

}  // namespace

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A program killed after it deleted a line but before it wrote the header
// leaves both as they were, and the next writer is not held up.
TEST_F(SiparisIslemTest, YazarkenOldurulenProgramYarimIsBirakmaz) {
    const int no = ornekSiparis();
    siparis::siparisToplaminiHesapla(o.db.connection(), no);
    // Read before the fork, so the child starts with the key at hand.
    const qint64 b2 = satir(no, "B2");
    int boru[2];
    ASSERT_EQ(pipe(boru), 0);
    const pid_t cocuk = fork();
    ASSERT_GE(cocuk, 0);
    if (cocuk == 0) {
        close(boru[0]);
        // The child opens a connection of its own under another name, because an SQLite connection
        // must not be used across a fork.
        db::Connection c(QStringLiteral("dbCocuk"));
        c.open(o.db.info(QStringLiteral("DESTEK2.t1.v1")));
        c.beginTransaction();
        // Executed but not committed, which is the half-done state the test wants.
        c.execute(QStringLiteral("DELETE FROM tb_siparisdetay WHERE inckeyno = %1").arg(b2));
        const char hazir = 'h';
        // The byte tells the parent that the deletion has run. _exit skips the destructors and
        // exit handlers, which belong to the parent's copy of the test program.
        if (write(boru[1], &hazir, 1) != 1) _exit(2);
        pause();  // killed here, between the line and the header
        _exit(0);
    }
    // The parent gives up its write end, so if the child dies early the read returns 0 and the
    // ASSERT fails instead of waiting forever.
    close(boru[1]);
    char okunan = 0;
    ASSERT_EQ(read(boru[0], &okunan, 1), 1);
    close(boru[0]);
    // SIGKILL cannot be caught, so no rollback code gets to run in the child; the database alone
    // has to restore the state.
    kill(cocuk, SIGKILL);
    int durum = 0;
    // Waits until the process is really gone and its file locks with it, before the tables are
    // read.
    waitpid(cocuk, &durum, 0);
    // Makes sure the child died by the signal and did not leave through _exit.
    ASSERT_TRUE(WIFSIGNALED(durum));
    EXPECT_EQ(o.deger(QStringLiteral("SELECT count(*) FROM tb_siparisdetay WHERE siparis_no = %1").arg(no)).toInt(), 3);
    toplamlarBeklenen(no, 500, 98.15, 71.82, 473.67, 47, 21.15);
    // The same deletion now runs to its end, which also shows that no lock was left behind.
    satirSil(o.db.connection(), no, b2);
    toplamlarBeklenen(no, 300, 60.6, 39.33, 278.73, 28, 12.6);
}

}  // namespace
#endif
