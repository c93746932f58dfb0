/*
 * Plays a user adding products to the basket and checks what ends up in tb_sepet. A test builds a
 * SepetOrtami, adjusts its user, settings and product rows, and hands siparisEkleCevabi a callback
 * that works the TfrmSiparisEkle dialog. SiparisEkle is then called with a product code and the
 * name of the calling page; the callback has to be registered before that, because the dialog
 * opens and closes inside the call. The outcome is read from the return value, the basket rows and
 * the messages, questions and dialogs recorded in dialoglar_. The case offer and the rounding are
 * also called directly, without a dialog.
 */
#include <gtest/gtest.h>
#include <QTest>

#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "SepetOrtami.h"
#include "orders/sepeteekle/SiparisEkle.h"

namespace {

// Types the quantity and confirms.
std::function<void(TfrmSiparisEkle&)> miktarGir(const QString& q) {
    // q is captured by value: the lambda runs later, when the dialog opens, and by then the
    // parameter no longer exists.
    return [q](TfrmSiparisEkle& f) {
        f.numMiktar->setText(q);
        f.btnSepeteEkleClick();
    };
}

}  // namespace

// ---------------------------------------------------------------- insert or update

TEST(SepeteEkle, NewProductInsertsOneRowStampedWithTheCustomer) {
    // Without further setup the session is customer C100 at terminal 2, which is why the row must
    // carry plasiyermi H, no representative code and the customer's own code in kayit_id.
    SepetOrtami o;
    o.siparisEkleCevabi(miktarGir(QStringLiteral("3")));
    EXPECT_TRUE(SiparisEkle(QStringLiteral("A1"), QStringLiteral("liste")));

    const db::DataSet r = o.satirlar();
    // ASSERT rather than EXPECT, so that the value(0, ...) reads below do not run on an empty
    // result.
    ASSERT_EQ(r.recordCount(), 1);
    EXPECT_EQ(r.value(0, QStringLiteral("cari_kodu")).toString(), QStringLiteral("C100"));
    EXPECT_EQ(r.value(0, QStringLiteral("stok_kodu")).toString(), QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(r.value(0, QStringLiteral("miktar")).toDouble(), 3.0);
    EXPECT_EQ(r.value(0, QStringLiteral("plasiyermi")).toString(), QStringLiteral("H"));
    // Passes for a NULL column as well as for an empty text, since both convert to an empty
    // QString.
    EXPECT_EQ(r.value(0, QStringLiteral("plasiyer_kodu")).toString(), QString());
    EXPECT_EQ(r.value(0, QStringLiteral("terminal_no")).toInt(), 2);
    EXPECT_EQ(r.value(0, QStringLiteral("kayit_id")).toString(), QStringLiteral("C100"));
    EXPECT_TRUE(o.dialoglar_.messages.isEmpty());
}

TEST(SepeteEkle, RowOfAnotherUserIsUpdatedAndTakesTheCurrentIdentity) {
    SepetOrtami o;
    o.user->IsOzelFiyat = true;
    // The seeded row was written by representative P1 at terminal 5, so plasiyermi, plasiyer_kodu,
    // terminal_no and kayit_id all differ from what customer C100 at terminal 2 must leave behind.
    // The values 4, acil and 80 are the discount, note and special price that come back in the
    // dialog.
    o.sepetSatiri(QStringLiteral("C100"), QStringLiteral("A1"), 3, QStringLiteral("E"), QStringLiteral("P1"), 5,
                  QStringLiteral("P1"), 4, 1, QStringLiteral("acil"), 80);
    bool guncelleme = false;
    QString baslik, dugme, miktar, not_, ozel, isk;
    o.siparisEkleCevabi([&](TfrmSiparisEkle& f) {
        // The state of the form is copied out before the click, so it shows how the dialog was
        // prepared from the stored row, not what confirming made of it.
        guncelleme = f.guncellemeModu();
        baslik = f.lblBaslik->text();
        dugme = f.btnSepeteEkle->text();
        miktar = f.numMiktar->text();
        not_ = f.edtNot->text();
        ozel = f.numOzelFiyat->text();
        isk = f.numCepIsk->text();
        f.numMiktar->setText(QStringLiteral("6"));
        f.btnSepeteEkleClick();
    });
    EXPECT_TRUE(SiparisEkle(QStringLiteral("A1"), QStringLiteral("liste")));

    ASSERT_EQ(o.dialoglar_.texts(),
              QStringList{QStringLiteral("Bu ürün P1 kullanıcı tarafından 3 adet eklenmiş değiştirmek üzeresiniz..")});
    EXPECT_EQ(o.dialoglar_.messages.first().kind, 1);
    EXPECT_TRUE(guncelleme);
    EXPECT_EQ(baslik, QStringLiteral("Siparişi Güncelle"));
    EXPECT_EQ(dugme, QStringLiteral("Sepeti Güncelle"));
    EXPECT_EQ(miktar, QStringLiteral("3"));
    EXPECT_EQ(not_, QStringLiteral("acil"));
    EXPECT_EQ(ozel, QStringLiteral("80"));
    EXPECT_EQ(isk, QStringLiteral("4"));

    const db::DataSet r = o.satirlar();
    // Still one row: the product was found in the basket under the customer's code although
    // another user had written it, so it was updated and not inserted a second time.
    ASSERT_EQ(r.recordCount(), 1);
    EXPECT_DOUBLE_EQ(r.value(0, QStringLiteral("miktar")).toDouble(), 6.0);
    EXPECT_EQ(r.value(0, QStringLiteral("plasiyermi")).toString(), QStringLiteral("H"));
    EXPECT_EQ(r.value(0, QStringLiteral("plasiyer_kodu")).toString(), QString());
    EXPECT_EQ(r.value(0, QStringLiteral("terminal_no")).toInt(), 2);
    EXPECT_EQ(r.value(0, QStringLiteral("kayit_id")).toString(), QStringLiteral("C100"));
    // Values the user did not touch are written back as they were.
    EXPECT_DOUBLE_EQ(r.value(0, QStringLiteral("cep_isk")).toDouble(), 4.0);
    EXPECT_EQ(r.value(0, QStringLiteral("sp_not")).toString(), QStringLiteral("acil"));
    EXPECT_DOUBLE_EQ(r.value(0, QStringLiteral("OZELFIYAT")).toDouble(), 80.0);
}

// The calling page decides about the message: with "liste" an existing row is announced first,
// with "sepet" it is not. StoredDiscountAboveTheLimitIsRefusedAlsoWhenHidden opens a row of P1
// from "sepet" and gets no such message either.
TEST(SepeteEkle, FromTheBasketPageTheExistingRowIsNotAnnounced) {
    SepetOrtami o;
    o.sepetSatiri(QStringLiteral("C100"), QStringLiteral("A1"), 3, QStringLiteral("H"), QString(), 2,
                  QStringLiteral("C100"));
    o.siparisEkleCevabi(miktarGir(QStringLiteral("5")));
    EXPECT_TRUE(SiparisEkle(QStringLiteral("A1"), QStringLiteral("sepet")));
    EXPECT_TRUE(o.dialoglar_.messages.isEmpty());
    EXPECT_EQ(o.satirSayisi(), 1);
    EXPECT_DOUBLE_EQ(o.deger(QStringLiteral("SELECT miktar FROM tb_sepet")).toDouble(), 5.0);
}

TEST(SepeteEkle, RepresentativeRowsCarryHisCodeAsWriter) {
    SepetOrtami o;
    // Switches the session to representative P1 at terminal 5. This must come before SiparisEkle,
    // which stamps the row with the identity of the session.
    o.plasiyerOl();
    o.siparisEkleCevabi([](TfrmSiparisEkle& f) {
        f.numMiktar->setText(QStringLiteral("2"));
        f.edtNot->setText(QStringLiteral("depodan"));
        f.btnSepeteEkleClick();
    });
    EXPECT_TRUE(SiparisEkle(QStringLiteral("B2"), QStringLiteral("liste")));
    const db::DataSet r = o.satirlar();
    ASSERT_EQ(r.recordCount(), 1);
    EXPECT_EQ(r.value(0, QStringLiteral("plasiyermi")).toString(), QStringLiteral("E"));
    EXPECT_EQ(r.value(0, QStringLiteral("plasiyer_kodu")).toString(), QStringLiteral("P1"));
    EXPECT_EQ(r.value(0, QStringLiteral("terminal_no")).toInt(), 5);
    // kayit_id names the writer: the representative's code here, the customer's code when the
    // customer writes himself.
    EXPECT_EQ(r.value(0, QStringLiteral("kayit_id")).toString(), QStringLiteral("P1"));
    EXPECT_EQ(r.value(0, QStringLiteral("sp_not")).toString(), QStringLiteral("depodan"));
}

TEST(SepeteEkle, LineNoteIsCutToWhatTheErpLineTakes) {
    SepetOrtami o;
    o.plasiyerOl();
    o.siparisEkleCevabi([](TfrmSiparisEkle& f) {
        f.numMiktar->setText(QStringLiteral("2"));
        f.edtNot->setFocus();
        // Typed as key events, the way a user would enter it. 300 characters are 45 more than the
        // 255 that may reach the row; the test does not tell whether the box or the write does the
        // cutting.
        QTest::keyClicks(f.edtNot, QString(300, QLatin1Char('n')));
        f.btnSepeteEkleClick();
    });
    EXPECT_TRUE(SiparisEkle(QStringLiteral("B2"), QStringLiteral("liste")));
    EXPECT_EQ(o.deger(QStringLiteral("SELECT length(sp_not) FROM tb_sepet")).toInt(), 255);
}

// ---------------------------------------------------------------- checks before the dialog

TEST(SepeteEkle, ZeroListPriceIsRefusedWithoutDialog) {
    SepetOrtami o;
    // Code and price are enough here, the other fields of Urun keep their defaults. The price of 0
    // is what triggers the refusal.
    o.urun({QStringLiteral("Z0"), 0});
    EXPECT_FALSE(SiparisEkle(QStringLiteral("Z0"), QStringLiteral("liste")));
    EXPECT_EQ(o.dialoglar_.texts(), QStringList{QStringLiteral(
                                        "Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız.")});
    // The refusal has to come before the dialog, so no callback is registered and no shown dialog
    // may be recorded.
    EXPECT_TRUE(o.dialoglar_.shownDialogs.isEmpty());
    EXPECT_EQ(o.satirSayisi(), 0);
}

TEST(SepeteEkle, ProductWarningIsAskedAndNoStops) {
    SepetOrtami o;
    Urun u{QStringLiteral("W1"), 40};
    u.uyari = QStringLiteral("Bu ürün ithaldir, teslim 30 gündür.");
    o.urun(u);
    // Replies for the questions to come, false meaning No. They must be set before the call, since
    // the question is asked inside it.
    o.dialoglar_.answers = {false};
    EXPECT_FALSE(SiparisEkle(QStringLiteral("W1"), QStringLiteral("liste")));
    EXPECT_EQ(o.dialoglar_.questions, QStringList{u.uyari});
    EXPECT_TRUE(o.dialoglar_.shownDialogs.isEmpty());

    // Same product, now answered with Yes: the question no longer stops the call, the dialog opens
    // and its quantity is written. The single row also shows that the refused attempt left nothing
    // behind.
    o.dialoglar_.answers = {true};
    o.siparisEkleCevabi(miktarGir(QStringLiteral("1")));
    EXPECT_TRUE(SiparisEkle(QStringLiteral("W1"), QStringLiteral("liste")));
    EXPECT_EQ(o.satirSayisi(), 1);
}

TEST(SepeteEkle, OpenOrderQuantityIsAskedWhenTheSettingIsOn) {
    SepetOrtami o;
    o.sql("INSERT INTO tb_siparis (siparis_no, cari_kodu, onaylanmis) VALUES (7, 'C100', 'H')");
    // The question quotes this open quantity in Turkish notation: 2.5 in the table becomes "2,5
    // adet" in the text.
    o.sql("INSERT INTO tb_siparisdetay (siparis_no, cari_kodu, stok_kodu, miktar) VALUES (7, 'C100', 'A1', 2.5)");
    o.properties->SiparisUyarisi = true;
    o.dialoglar_.answers = {false};
    EXPECT_FALSE(SiparisEkle(QStringLiteral("A1"), QStringLiteral("liste")));
    EXPECT_EQ(o.dialoglar_.questions,
              QStringList{QStringLiteral("Bu stok daha önce sipariş geçilmiş ve bakiyede 2,5 adet bulunmakta. Tekrar "
                                         "sipariş geçmek istiyormusunuz...")});
    EXPECT_TRUE(o.dialoglar_.shownDialogs.isEmpty());

    o.properties->SiparisUyarisi = false;
    // The recorder keeps the question of the first half; without clearing it the isEmpty check
    // below would fail.
    o.dialoglar_.questions.clear();
    // The return value is ignored: with the setting off it only matters that no question is asked
    // and the dialog is reached.
    SiparisEkle(QStringLiteral("A1"), QStringLiteral("liste"));
    EXPECT_TRUE(o.dialoglar_.questions.isEmpty());
    EXPECT_EQ(o.dialoglar_.shownDialogs, QStringList{QStringLiteral("frmSiparisEkle")});
}

// ---------------------------------------------------------------- quantity checks

struct MiktarDurumu {
    const char* metin;
    // Minimum order quantity of the product; the ordered quantity has to fit its multiples.
    int min;
    const char* mesaj;  // nullptr: no message
    double saklanan;    // < 0: nothing written
};

// googletest finds this overload through the type of its argument and uses it to print the
// parameter. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const MiktarDurumu& d, std::ostream* os) { *os << '"' << d.metin << "\" min " << d.min; }

class MiktarKontrolu : public ::testing::TestWithParam<MiktarDurumu> {};

// The table holds accepted quantities too, despite the test name. The sign of saklanan selects the
// branch: below 0 the dialog must stay open and the basket empty, otherwise that quantity must be
// stored.
TEST_P(MiktarKontrolu, RefusedQuantitiesKeepTheDialogOpenAndWriteNothing) {
    const MiktarDurumu d = GetParam();
    SepetOrtami o;
    Urun u{QStringLiteral("M5"), 20};
    u.min = d.min;
    o.urun(u);
    // Both start as false, so a refused case cannot pass if the callback never ran.
    bool acik = false, dugmeAcik = false;
    o.siparisEkleCevabi([&](TfrmSiparisEkle& f) {
        f.numMiktar->setText(QString::fromUtf8(d.metin));
        f.btnSepeteEkleClick();
        // Read directly after the click: an accepted dialog already has its result set, a refused
        // one does not.
        acik = f.result() != QDialog::Accepted;
        // After a refusal the button must be usable again, or the user could not correct the
        // quantity and confirm once more.
        dugmeAcik = f.btnSepeteEkle->isEnabled();
    });
    SiparisEkle(QStringLiteral("M5"), QStringLiteral("liste"));
    if (d.mesaj)
        EXPECT_EQ(o.dialoglar_.texts(), QStringList{QString::fromUtf8(d.mesaj)});
    else
        EXPECT_TRUE(o.dialoglar_.messages.isEmpty());
    if (d.saklanan < 0) {
        EXPECT_TRUE(acik);
        EXPECT_TRUE(dugmeAcik);
        EXPECT_EQ(o.satirSayisi(), 0);
    } else {
        EXPECT_FALSE(acik);
        EXPECT_DOUBLE_EQ(o.deger(QStringLiteral("SELECT miktar FROM tb_sepet")).toDouble(), d.saklanan);
    }
}

// Zero, negative and empty input is refused silently, while "abc" is no number and "1e12" is one
// but too large, each with its own message. Dot and comma both serve as decimal sign, "2.4" and
// "2,4" giving 2.4, but "1.500" is read with a thousands separator and gives 1500. With a minimum
// of 5, 12 is refused and 10 passes.
INSTANTIATE_TEST_SUITE_P(
    Miktarlar, MiktarKontrolu,
    ::testing::Values(MiktarDurumu{"0", 1, nullptr, -1}, MiktarDurumu{"-3", 1, nullptr, -1},
                      MiktarDurumu{"", 1, nullptr, -1},
                      MiktarDurumu{"abc", 1, "Miktar alanına geçerli bir sayı giriniz.", -1},
                      MiktarDurumu{"1e12", 1, "Sipariş miktarı çok büyük.", -1},
                      MiktarDurumu{"12", 5, "Sipariş miktarı minimum adedin katları olmak zorunda", -1},
                      MiktarDurumu{"10", 5, nullptr, 10}, MiktarDurumu{"2.4", 1, nullptr, 2.4},
                      MiktarDurumu{"2,4", 1, nullptr, 2.4}, MiktarDurumu{"1.500", 1, nullptr, 1500},
                      // ceil(4.2) = 5 is a multiple of 5: the typed quantity passes as it is.
                      MiktarDurumu{"4,2", 5, nullptr, 4.2},
                      // A minimum of 0 sets no multiple.
                      MiktarDurumu{"7", 0, nullptr, 7}));

// ---------------------------------------------------------------- the case offer

struct KoliDurumu {
    // Pieces in one case. With 0 or 1 there is nothing to fill up and no offer is made.
    int koli;
    double q;
    bool teklif;
    // Reply queued for the offer. It is set to Yes in the rows without an offer as well, where it
    // must not change the quantity.
    bool cevap;
    double saklanan;
};

void PrintTo(const KoliDurumu& d, std::ostream* os) {
    *os << "koli " << d.koli << " q " << d.q << (d.cevap ? " evet" : " hayir");
}

class KoliTeklifi : public ::testing::TestWithParam<KoliDurumu> {};

TEST_P(KoliTeklifi, OfferAndStoredQuantity) {
    const KoliDurumu d = GetParam();
    // The rule is checked on its own first and then through the dialog, so a failure shows whether
    // the rule or its use in the dialog is wrong.
    EXPECT_EQ(koliTeklifi(d.q, d.koli), d.teklif);

    SepetOrtami o;
    Urun u{QStringLiteral("K12"), 5};
    u.koli = d.koli;
    o.urun(u);
    o.dialoglar_.answers = {d.cevap};
    o.siparisEkleCevabi(miktarGir(QString::number(d.q)));
    EXPECT_TRUE(SiparisEkle(QStringLiteral("K12"), QStringLiteral("liste")));
    if (d.teklif)
        EXPECT_EQ(o.dialoglar_.questions,
                  QStringList{QStringLiteral("Ürünün Kolisi %1 ADET Koliye tamamlamak istermisiniz..").arg(d.koli)});
    else
        EXPECT_TRUE(o.dialoglar_.questions.isEmpty());
    EXPECT_DOUBLE_EQ(o.deger(QStringLiteral("SELECT miktar FROM tb_sepet")).toDouble(), d.saklanan);
}

// With 12 to a case, 5 brings no offer but 6, exactly half, does. Full cases such as 12 and 24
// bring none. 13 is offered although it is just one piece over a full case, and Yes rounds it up
// to 24; likewise 3 becomes 4 with 2 to a case. No keeps the typed quantity, as in the second row,
// where 7 stays 7.
INSTANTIATE_TEST_SUITE_P(Koliler, KoliTeklifi,
                         ::testing::Values(KoliDurumu{12, 7, true, true, 12}, KoliDurumu{12, 7, true, false, 7},
                                           KoliDurumu{12, 5, false, true, 5}, KoliDurumu{12, 24, false, true, 24},
                                           KoliDurumu{12, 12, false, true, 12}, KoliDurumu{12, 13, true, true, 24},
                                           KoliDurumu{12, 6, true, true, 12}, KoliDurumu{1, 7, false, true, 7},
                                           KoliDurumu{2, 3, true, true, 4}, KoliDurumu{0, 7, false, true, 7}));

// ---------------------------------------------------------------- pocket discount and price

TEST(SepeteEkle, PocketDiscountAboveTheLimitIsRefused) {
    SepetOrtami o;
    o.plasiyerOl();
    Urun u{QStringLiteral("P10"), 100};
    u.kisit = 10;
    o.urun(u);
    bool gorunur = false;
    QString etiket;
    o.siparisEkleCevabi([&](TfrmSiparisEkle& f) {
        // isHidden reports whether the widget itself was hidden, regardless of whether its parent
        // window is on screen; isVisible would depend on both.
        gorunur = !f.numCepIsk->isHidden() && !f.numFiyat->isHidden();
        etiket = f.lblStokKodu->text();
        f.numMiktar->setText(QStringLiteral("1"));
        f.numCepIsk->setText(QStringLiteral("15"));
        f.btnSepeteEkleClick();
        // The first click is refused with 15 and the same dialog goes on. The second click passes
        // with 10, so the limit itself is still allowed.
        EXPECT_NE(f.result(), QDialog::Accepted);
        f.numCepIsk->setText(QStringLiteral("10"));
        f.btnSepeteEkleClick();
    });
    EXPECT_TRUE(SiparisEkle(QStringLiteral("P10"), QStringLiteral("liste")));
    EXPECT_TRUE(gorunur);
    EXPECT_EQ(etiket, QStringLiteral("Stok Kodu  : (10)"));
    EXPECT_EQ(o.dialoglar_.texts(), QStringList{QStringLiteral("En Fazla Yapabileceğiniz iskonto 10 dır.")});
    EXPECT_DOUBLE_EQ(o.deger(QStringLiteral("SELECT cep_isk FROM tb_sepet")).toDouble(), 10.0);
}

TEST(SepeteEkle, StoredDiscountAboveTheLimitIsRefusedAlsoWhenHidden) {
    SepetOrtami o;
    o.user->CepIskKisit = true;  // a customer: the discount boxes stay hidden
    Urun u{QStringLiteral("P10"), 100};
    u.kisit = 10;
    o.urun(u);
    // The last argument is the stored discount of 15, above the product limit of 10.
    o.sepetSatiri(QStringLiteral("C100"), QStringLiteral("P10"), 1, QStringLiteral("E"), QStringLiteral("P1"), 5,
                  QStringLiteral("P1"), 15);
    bool gizli = false;
    o.siparisEkleCevabi([&](TfrmSiparisEkle& f) {
        gizli = f.numCepIsk->isHidden();
        // A valid quantity, so that the discount remains the sole reason for the refusal. The user
        // neither sees nor changed that discount, yet it is checked on confirming.
        f.numMiktar->setText(QStringLiteral("4"));
        f.btnSepeteEkleClick();
    });
    EXPECT_FALSE(SiparisEkle(QStringLiteral("P10"), QStringLiteral("sepet")));
    EXPECT_TRUE(gizli);
    EXPECT_EQ(o.dialoglar_.texts(), QStringList{QStringLiteral("En Fazla Yapabileceğiniz iskonto 10 dır.")});
    // The old quantity of 1 is still there: the refused update must not write the 4.
    EXPECT_DOUBLE_EQ(o.deger(QStringLiteral("SELECT miktar FROM tb_sepet")).toDouble(), 1.0);
}

TEST(SepeteEkle, DiscountAndPriceStayLinkedWithHalfToEvenRounding) {
    SepetOrtami o;
    o.plasiyerOl();
    Urun u{QStringLiteral("P10"), 100};
    u.kisit = 50;
    o.urun(u);
    QStringList fiyatlar, iskontolar;
    o.siparisEkleCevabi([&](TfrmSiparisEkle& f) {
        fiyatlar << f.numFiyat->text();
        // On a list price of 100 this leaves 87.665, a tie at the third decimal. The digit before
        // it is 6, already even, so it stays 87.66; rounding half up would give 87.67. In the next
        // step the digit is 5, odd, and goes up to the same 87.66.
        f.numCepIsk->setText(QStringLiteral("12,335"));  // 87.665 -> 87.66
        // setText does not move the focus, so the exit handler is called by hand; it is what
        // recalculates the price from the discount.
        f.numCepIskExit();
        fiyatlar << f.numFiyat->text();
        f.numCepIsk->setText(QStringLiteral("12,345"));  // 87.655 -> 87.66
        f.numCepIskExit();
        fiyatlar << f.numFiyat->text();
        // The link works the other way too: 100 - 87.125 = 12.875, where the odd 7 is rounded up
        // to 12.88.
        f.numFiyat->setText(QStringLiteral("87,125"));  // 12.875 -> 12.88
        f.numFiyatExit();
        iskontolar << f.numCepIsk->text();
        // The last price entered, so the discount of 10 derived from it is the one that reaches
        // the row.
        f.numFiyat->setText(QStringLiteral("90"));
        f.numFiyatExit();
        iskontolar << f.numCepIsk->text();
        f.numMiktar->setText(QStringLiteral("1"));
        f.btnSepeteEkleClick();
    });
    EXPECT_TRUE(SiparisEkle(QStringLiteral("P10"), QStringLiteral("liste")));
    // The price box pads to two decimals, "100,00", while the discount box drops trailing zeros
    // and shows "10".
    EXPECT_EQ(fiyatlar, (QStringList{QStringLiteral("100,00"), QStringLiteral("87,66"), QStringLiteral("87,66")}));
    EXPECT_EQ(iskontolar, (QStringList{QStringLiteral("12,88"), QStringLiteral("10")}));
    // The row stores the discount, not the price.
    EXPECT_DOUBLE_EQ(o.deger(QStringLiteral("SELECT cep_isk FROM tb_sepet")).toDouble(), 10.0);
}

TEST(SepeteEkle, HalfToEvenRoundingTable) {
    const struct {
        double x, r;
    } t[] = {{2.675, 2.68}, {2.665, 2.66}, {1.005, 1.0}, {1.015, 1.02}, {87.665, 87.66},
             {87.655, 87.66}, {-2.665, -2.66}, {3.14159, 3.14}, {0.125, 0.12}};
    // Ties are judged by the decimal value, not the binary one: 2.675 is held as a double slightly
    // below it and would otherwise give 2.67, not 2.68. Negative values mirror positive ones, and
    // 3.14159 is no tie and rounds normally.
    for (const auto& c : t) EXPECT_DOUBLE_EQ(yuvarlaCift(c.x, 2), c.r) << c.x;
}

TEST(SepeteEkle, BadSpecialPriceOrDiscountIsRefused) {
    const struct {
        const char* ozel;
        const char* isk;
        const char* mesaj;
    } t[] = {{"-5", "0", "Özel fiyat sıfır veya pozitif bir sayı olmalıdır."},
             {"on lira", "0", "Özel fiyat sıfır veya pozitif bir sayı olmalıdır."},
             {"0", "120", "İskonto oranı 0 ile 100 arasında olmalıdır."},
             {"0", "-1", "İskonto oranı 0 ile 100 arasında olmalıdır."},
             {"0", "yüzde", "İskonto oranı 0 ile 100 arasında olmalıdır."}};
    for (const auto& c : t) {
        // A new environment for each row, since texts() is compared with exactly one message and
        // would otherwise still hold those of earlier rows.
        SepetOrtami o;
        // Without this right the special-price box stays hidden for a customer, as
        // PreparationFollowsSettingsRoleAndSearchGrid checks.
        o.user->IsOzelFiyat = true;
        bool ozelGorunur = false;
        o.siparisEkleCevabi([&](TfrmSiparisEkle& f) {
            ozelGorunur = !f.numOzelFiyat->isHidden();
            f.numMiktar->setText(QStringLiteral("1"));
            f.numOzelFiyat->setText(QString::fromUtf8(c.ozel));
            f.numCepIsk->setText(QString::fromUtf8(c.isk));
            f.btnSepeteEkleClick();
        });
        // Each row has one bad value next to a harmless 0, and the quantity is valid, so the
        // message can be traced to that one box.
        EXPECT_FALSE(SiparisEkle(QStringLiteral("A1"), QStringLiteral("liste"))) << c.ozel << c.isk;
        EXPECT_TRUE(ozelGorunur);
        EXPECT_EQ(o.dialoglar_.texts(), QStringList{QString::fromUtf8(c.mesaj)}) << c.ozel << c.isk;
        EXPECT_EQ(o.satirSayisi(), 0);
    }
}

// ---------------------------------------------------------------- preparation

TEST(SepeteEkle, LongProductNameShowsItsBeginning) {
    SepetOrtami o;
    o.urun(Urun{QStringLiteral("U1"), 30});
    o.sql("UPDATE tb_stoksabit SET STOK_ADI = 'CONTA TAKIMI TARSA MERCAN 1.6 SILINDIR KAPAK ALT UST KOMPLE' "
          "WHERE STOK_KODU = 'U1'");
    // Starts at -1, because 0 is the expected position and would pass even if the callback never
    // ran.
    int imlec = -1;
    QString ad;
    o.siparisEkleCevabi([&](TfrmSiparisEkle& f) {
        imlec = f.edtStokAdi->cursorPosition();
        ad = f.edtStokAdi->text();
    });
    SiparisEkle(QStringLiteral("U1"), QStringLiteral("liste"));
    EXPECT_TRUE(ad.startsWith(QStringLiteral("CONTA TAKIMI")));
    // QLineEdit scrolls to keep the cursor in view, and setText leaves it at the end. Unless it is
    // moved back to 0, a long name shows its tail.
    EXPECT_EQ(imlec, 0);
}

TEST(SepeteEkle, PreparationFollowsSettingsRoleAndSearchGrid) {
    SepetOrtami o;
    Urun u{QStringLiteral("K6"), 30};
    u.min = 3;
    u.koli = 6;
    o.urun(u);
    o.properties->MinSiparisGelsin = true;
    // Stands in for the search grid and has to be set before the dialog is prepared. Hiding the
    // list price column must hide numListeFiyat, and the caption MERKEZ must appear on pnlDurum.
    // The return type is spelled out because AramaSutunu and nullopt could not be deduced to one
    // type.
    o.anaBaglamKur().saglayicilar().aramaSutunu = [](const QString& ad) -> std::optional<AramaSutunu> {
        if (ad == QLatin1String("grdAramaViewListeFiyati")) return AramaSutunu{false, QString()};
        if (ad == QLatin1String("grdAramaViewStokDurumu")) return AramaSutunu{true, QStringLiteral("MERKEZ")};
        return std::nullopt;
    };
    QString miktar, min, koli, durumBaslik;
    // Each flag starts as the opposite of what is expected, so a callback that never ran fails the
    // checks.
    bool listeGorunur = true, koliGorunur = false, notGorunur = true, ozelGorunur = true, iskGorunur = true;
    o.siparisEkleCevabi([&](TfrmSiparisEkle& f) {
        miktar = f.numMiktar->text();
        min = f.numMinSiparis->text();
        koli = f.numKoliAdedi->text();
        durumBaslik = f.pnlDurum->text();
        listeGorunur = !f.numListeFiyat->isHidden();
        koliGorunur = !f.pnlKoli->isHidden();
        notGorunur = !f.edtNot->isHidden();
        ozelGorunur = !f.numOzelFiyat->isHidden();
        iskGorunur = !f.numCepIsk->isHidden();
    });
    SiparisEkle(QStringLiteral("K6"), QStringLiteral("liste"));
    EXPECT_EQ(miktar, QStringLiteral("3"));
    EXPECT_EQ(min, QStringLiteral("3"));
    EXPECT_EQ(koli, QStringLiteral("6"));
    EXPECT_EQ(durumBaslik, QStringLiteral("MERKEZ"));
    EXPECT_FALSE(listeGorunur);
    EXPECT_TRUE(koliGorunur);
    EXPECT_FALSE(notGorunur);   // a customer without KalemNot
    EXPECT_FALSE(ozelGorunur);  // no special-price right
    EXPECT_FALSE(iskGorunur);
    EXPECT_EQ(o.satirSayisi(), 0);  // closed without confirming

    // Opened again in the same environment: the settings must be read at each opening. With
    // MinSiparisGelsin off the quantity starts at 0 and not at the minimum of 3.
    o.properties->KalemNot = true;
    o.properties->MinSiparisGelsin = false;
    o.siparisEkleCevabi([&](TfrmSiparisEkle& f) {
        miktar = f.numMiktar->text();
        notGorunur = !f.edtNot->isHidden();
    });
    SiparisEkle(QStringLiteral("K6"), QStringLiteral("liste"));
    EXPECT_EQ(miktar, QStringLiteral("0"));
    EXPECT_TRUE(notGorunur);
}

TEST(SepeteEkle, RowDeletedWhileTheDialogIsOpenIsWrittenAgain) {
    SepetOrtami o;
    o.sepetSatiri(QStringLiteral("C100"), QStringLiteral("A1"), 3, QStringLiteral("H"), QString(), 2,
                  QStringLiteral("C100"));
    o.siparisEkleCevabi([&](TfrmSiparisEkle& f) {
        // The row still exists at this point, so the dialog has prepared itself for an update.
        EXPECT_TRUE(f.guncellemeModu());
        o.sql("DELETE FROM tb_sepet");  // e.g. the basket was ordered at another workstation
        f.numMiktar->setText(QStringLiteral("4"));
        f.btnSepeteEkleClick();
    });
    EXPECT_TRUE(SiparisEkle(QStringLiteral("A1"), QStringLiteral("sepet")));
    // An update alone would match no row and lose the line. Confirming must therefore look at the
    // basket again instead of relying on the mode the dialog was opened in.
    ASSERT_EQ(o.satirSayisi(), 1);
    EXPECT_DOUBLE_EQ(o.deger(QStringLiteral("SELECT miktar FROM tb_sepet")).toDouble(), 4.0);
}

TEST(SepeteEkle, BasketLineOfAProductThatIsGoneIsRefused) {
    SepetOrtami o;
    // A1 was looked at before: its name and prices are in the product record.
    o.siparisEkleCevabi([](TfrmSiparisEkle&) {});
    // The empty callback closes the dialog without confirming, hence false. The call is needed for
    // its side effect: it leaves the data of A1 in StokBilgi.
    EXPECT_FALSE(SiparisEkle(QStringLiteral("A1"), QStringLiteral("liste")));
    o.sepetSatiri(QStringLiteral("C100"), QStringLiteral("B2"), 3, QStringLiteral("H"), QString(), 2,
                  QStringLiteral("C100"));
    o.sql("DELETE FROM tb_stoksabit WHERE STOK_KODU = 'B2'");
    // Drops the record of the A1 dialog, so that the check below speaks for B2 alone.
    o.dialoglar_.shownDialogs.clear();
    EXPECT_FALSE(SiparisEkle(QStringLiteral("B2"), QStringLiteral("sepet")));
    EXPECT_EQ(o.dialoglar_.texts(),
              QStringList{QStringLiteral("Ürün bulunamadı: B2. Ürün listeden kaldırılmış olabilir, sepete eklenemez.")});
    EXPECT_EQ(o.dialoglar_.messages.first().kind, 1);
    EXPECT_TRUE(o.dialoglar_.shownDialogs.isEmpty());
    // StokBilgi is shared between calls. If the failed lookup did not empty it, the name and price
    // of A1 would be taken for those of B2.
    EXPECT_TRUE(StokBilgi().StokAdi.isEmpty());
    EXPECT_EQ(StokBilgi().ListeFiat, 0.0);
    // The refusal leaves the basket line alone; it keeps its quantity of 3.
    EXPECT_DOUBLE_EQ(o.deger(QStringLiteral("SELECT miktar FROM tb_sepet WHERE stok_kodu = 'B2'")).toDouble(), 3.0);
}
