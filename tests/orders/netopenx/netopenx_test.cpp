// The ERP library on the ERP tables: logins, numbering, documents, the
// condition operations, the query object and printing.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <thread>

#include "support/ErpOrtami.h"
#include "core/db/Transaction.h"
#include "orders/netopenx/BelgeBaskisi.h"

using namespace netopenx;

namespace {

// Fixture shared by the tests below. The members are built in the order they are declared: the
// kernel reads its connection data from e, so e has to stay above it. GoogleTest makes a new
// fixture object for each test, so a document or number used in one test is not seen by the next.
class NetOpenXTest : public ::testing::Test {
protected:
    ErpOrtami e;
    std::unique_ptr<Kernel> kernel = kernelOlustur(e.db.info());
    std::unique_ptr<Sirket> sirket;

    void SetUp() override { sirket = kernel->sirketAc(e.giris()); }
    // Closes the company while the kernel that opened it still exists.
    void TearDown() override { sirket.reset(); }

    // Gives an unsaved order with just the customer and the date filled in. It has no number and
    // no lines, so a test that wants to save it adds at least one line first. The default customer
    // C200 has no price condition; tests that need one ask for C100.
    std::unique_ptr<Fatura> siparis(const QString& cari = QStringLiteral("C200")) {
        auto f = kernel->yeniFatura(*sirket, BelgeTipi::MusteriSiparisi);
        f->ust().cariKod = cari;
        f->ust().tarih = QDate(2026, 12, 21);
        return f;
    }
    // Runs the work and answers the library's text ("" when nothing was refused).
    template <typename F>
    static QString red(F&& is) {
        // Just the library's own exception type is turned into text. Another exception passes
        // through and fails the test instead of being mistaken for a refusal.
        try {
            is();
        } catch (const NetOpenXHatasi& h) {
            return h.mesaj();
        }
        return {};
    }
};

// Each case takes a login that works and spoils one part of it, so the text that comes back can be
// tied to that part. Every user or password problem, the passive user included, is answered with
// the same sentence, so the answer does not tell which of them was wrong.
TEST_F(NetOpenXTest, LoginIsRefusedForWhatTheErpDoesNotKnow) {
    struct Durum {
        const char* ad;
        std::function<void(SirketGirisi&)> bozan;
        const char* metin;
    } durumlar[] = {
        {"wrong password", [](SirketGirisi& g) { g.sifre = "yanlis"; }, "Kullanıcı adı veya şifresi hatalı."},
        {"unknown user", [](SirketGirisi& g) { g.kullanici = "KIMSE"; }, "Kullanıcı adı veya şifresi hatalı."},
        {"empty user", [](SirketGirisi& g) { g.kullanici.clear(), g.sifre.clear(); }, "Kullanıcı adı veya şifresi hatalı."},
        {"another user's password", [](SirketGirisi& g) { g.sifre = "nts01"; }, "Kullanıcı adı veya şifresi hatalı."},
        {"passive user", [](SirketGirisi& g) { g.kullanici = "ESKI", g.sifre = "x"; }, "Kullanıcı adı veya şifresi hatalı."},
        {"unknown company", [](SirketGirisi& g) { g.vtAdi = "BASKA"; }, "BASKA isimli şirket bulunamadı."},
        {"branch without parameters", [](SirketGirisi& g) { g.sube = 2; },
         "2 numaralı şubenin belge parametreleri tanımlı değil."},
        {"database type", [](SirketGirisi& g) { g.vtTipi = 1; }, "Desteklenmeyen veritabanı tipi: 1"},
    };
    for (const Durum& d : durumlar) {
        // A fresh copy for each case; with a shared one the faults would pile up, and the first
        // refusal would hide the later ones.
        SirketGirisi g = e.giris();
        d.bozan(g);
        EXPECT_EQ(red([&] { kernel->sirketAc(g); }), QString::fromUtf8(d.metin)) << d.ad;
    }
    // The user is written in capitals elsewhere (the saved order carries NTSDESTEK). The
    // lower-case form with an otherwise unchanged login has to open the company, which red() shows
    // as an empty text.
    SirketGirisi buyukKucuk = e.giris();
    buyukKucuk.kullanici = QStringLiteral("ntsdestek");
    EXPECT_EQ(red([&] { kernel->sirketAc(buyukKucuk); }), QString()) << "user names ignore case";
}

TEST_F(NetOpenXTest, KernelWithoutServerAndClosedObjectsAreRefused) {
    db::ConnectionInfo yok = e.db.info();
    // The folder exists but holds no such file, so opening the connection has to fail rather than
    // start a new database. The check compares the beginning of the message and leaves the rest
    // open.
    yok.file = e.db.folder() + QStringLiteral("/yok.db");
    EXPECT_TRUE(red([&] { kernelOlustur(yok); }).startsWith(QStringLiteral("ERP sunucusuna ulaşılamıyor")));

    // After the logoff the object still exists, so the reference passed on the next line is valid;
    // the refusal comes from the company's state.
    sirket->logoff();
    EXPECT_EQ(red([&] { kernel->yeniFatura(*sirket, BelgeTipi::MusteriSiparisi); }), QStringLiteral("Şirket açık değil."));
    // Opened again because the second half needs a working company: the document must come from an
    // open one, so that releasing the kernel is the sole reason left for the refusal.
    sirket = kernel->sirketAc(e.giris());
    auto f = siparis();
    // The document was handed out before the release and is refused all the same, so documents
    // have to notice the state of their kernel later on.
    kernel->release();
    EXPECT_EQ(red([&] { f->kalemEkle("FLT200"); }), QStringLiteral("Kernel kapatılmış."));
}

TEST_F(NetOpenXTest, NumbersAreFifteenCharactersPerSeriesReservedAndSkipUsedOnes) {
    auto f = siparis();
    // The series letters are followed by a counter padded with zeros to 15 characters in total:
    // "A" leaves 14 digits. The lower-case "a" on the next line continues the same counter and
    // gives 2, not a second 1.
    EXPECT_EQ(f->yeniNumara("A"), QStringLiteral("A00000000000001"));
    EXPECT_EQ(f->yeniNumara("a"), QStringLiteral("A00000000000002"));
    // A document typed in by hand with the next number: the series passes over it.
    e.sql("INSERT INTO TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH) VALUES"
          " (0, '6', 'A00000000000003', 'C200', '2026-12-01')");
    EXPECT_EQ(f->yeniNumara("A"), QStringLiteral("A00000000000004"));
    // Dispatch notes count on their own; another branch has its own counter
    // but passes over the numbers of this one.
    EXPECT_EQ(kernel->yeniFatura(*sirket, BelgeTipi::Irsaliye)->yeniNumara("A"), QStringLiteral("A00000000000001"));
    // A company for branch 1 on the same kernel, open side by side with the one for branch 0.
    auto sube1 = kernel->sirketAc(e.giris(1));
    e.sql("INSERT INTO TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH) VALUES"
          " (0, '6', 'A00000000000001', 'C200', '2026-12-01')");
    // Branch 1 would start with 1, but the row just inserted for branch 0 uses that number, so it
    // gets 2. The stored counter also stands at 2, which means the number passed over is counted
    // as well.
    EXPECT_EQ(kernel->yeniFatura(*sube1, BelgeTipi::MusteriSiparisi)->yeniNumara("A"), QStringLiteral("A00000000000002"));
    EXPECT_EQ(e.sayi("SELECT SON_NUMARA FROM TBLSERINO WHERE SUBE_KODU = 1 AND FTIRSIP = '6'"), 2);

    // The counter holds the last number given, so 41 makes the next one 42. Three letters leave 12
    // digits: IST followed by 000000000042.
    e.sql("INSERT INTO TBLSERINO (SUBE_KODU, FTIRSIP, SERI, SON_NUMARA) VALUES (0, '6', 'IST', 41)");
    EXPECT_EQ(f->yeniNumara("IST"), QStringLiteral("IST000000000042"));
    // Two different refusals: "B" is well formed but not defined for the branch, while "AB-1" and
    // the empty text are turned down for their form.
    EXPECT_EQ(red([&] { f->yeniNumara("B"); }), QStringLiteral("B serisi 0 numaralı şube için tanımlı değil."));
    EXPECT_EQ(red([&] { f->yeniNumara("AB-1"); }), QStringLiteral("Seri hatalı: \"AB-1\"."));
    EXPECT_EQ(red([&] { f->yeniNumara(""); }), QStringLiteral("Seri hatalı: \"\"."));
}

TEST_F(NetOpenXTest, TwoCompaniesAskingAtOnceNeverGetTheSameNumber) {
    QStringList a, b;
    // Each thread builds its own kernel, company and document, so the two meet in the database and
    // not in shared objects. An exception leaving this function would end the whole test program,
    // because nothing in the thread catches it.
    auto cek = [&](QStringList& hedef) {
        auto k = kernelOlustur(e.db.info());
        auto s = k->sirketAc(e.giris());
        auto f = k->yeniFatura(*s, BelgeTipi::MusteriSiparisi);
        for (int i = 0; i < 40; ++i) hedef << f->yeniNumara("A");
        // The company closes first, while the document and the kernel still exist; these two go at
        // the end of the block, the document before the kernel.
        s.reset();
    };
    std::thread t1([&] { cek(a); }), t2([&] { cek(b); });
    // Both threads must have finished before the lists are read, as they are filled without a
    // lock.
    t1.join();
    t2.join();
    QStringList hepsi = a + b;
    // Two lists of 40 make 80 numbers. If one had been given twice, removing duplicates would
    // leave fewer than 80. The counter standing at exactly 80 adds that no number was lost between
    // the two.
    hepsi.removeDuplicates();
    EXPECT_EQ(hepsi.size(), 80);
    EXPECT_EQ(e.sayi("SELECT SON_NUMARA FROM TBLSERINO WHERE SUBE_KODU = 0 AND FTIRSIP = '6' AND SERI = 'A'"), 80);
}

TEST_F(NetOpenXTest, ANewLineCarriesWhatTheErpKnowsOfTheProduct) {
    auto f = siparis();
    // Held by reference on purpose: the address is compared with kalem(0) below, before and after
    // a second line is added. Storage that moves its elements when it grows would break callers
    // who keep such a reference.
    const FatKalem& k = f->kalemEkle("FRN100");
    EXPECT_EQ(k.stokAdi, QStringLiteral("Fren Balatası Ön"));
    EXPECT_EQ(k.dovizTipi, 2);
    EXPECT_DOUBLE_EQ(k.dovizFiyati, 11.5);
    EXPECT_DOUBLE_EQ(k.kdvOrani, 20);
    EXPECT_DOUBLE_EQ(k.brutFiyat, 400);
    EXPECT_EQ(&f->kalem(0), &k);
    f->kalemEkle("FLT200");
    EXPECT_EQ(&f->kalem(0), &k) << "lines handed out stay where they are";
    // A refused product adds no line, which the count of 2 at the end confirms.
    EXPECT_EQ(red([&] { f->kalemEkle("YOK999"); }), QStringLiteral("YOK999 kodlu stok kartı bulunamadı."));
    EXPECT_EQ(red([&] { f->kalem(2); }), QStringLiteral("2. sırada kalem yok."));
    EXPECT_EQ(f->kalemSayisi(), 2);
}

TEST_F(NetOpenXTest, SavedOrderIsInTheErpTablesWithTotalsAndExplanations) {
    auto f = siparis();
    // A reference into the document, so the totals that the save works out can be read through it
    // afterwards.
    FatUst& u = f->ust();
    u.belgeNo = QStringLiteral("A00000000000010");
    u.plasiyerKodu = QStringLiteral("P02");
    u.aciklama = QStringLiteral("77");
    u.ACIK[3] = QStringLiteral("BVAR");
    // The position in ACIK is the number of the explanation: entry 14 is looked up in column
    // ACIK14 below.
    u.ACIK[14] = QStringLiteral("NAKLİYE YAZILACAK");
    u.nakliyeTutari = 150;
    u.projeKodu = QStringLiteral("PRJ1");
    FatKalem& a = f->kalemEkle("FRN100");
    a.miktar = 2;
    // Discounts work one after the other, not as a sum: 400 less 10 % is 360, and less 5 % of that
    // is 342. Adding the rates to 15 % would give 340.
    a.iskonto[0] = 10;
    a.iskonto[1] = 5;
    a.EKALAN1 = QStringLiteral("raf için");
    a.depoKodu = 2;
    FatKalem& b = f->kalemEkle("FLT200");
    b.miktar = 3;
    f->kaydet();
    EXPECT_TRUE(f->kaydedildi());
    // 2 x 400 less 10 % and 5 %, and 3 x 120; VAT 20 %.
    const double net = 2 * 400 * 0.9 * 0.95 + 3 * 120;
    // The figures: gross 800 + 360 = 1160, net 684 + 360 = 1044, discount 116, VAT 208.80, total
    // 1252.80. The transport amount of 150 is stored in the header but is not part of this total.
    // The sums are compared with a small tolerance because the rates have no exact binary form.
    EXPECT_DOUBLE_EQ(u.brutTutar, 1160);
    EXPECT_NEAR(u.satirIskonto, 1160 - net, 1e-9);
    EXPECT_NEAR(u.kdv, net * 0.2, 1e-9);
    EXPECT_NEAR(u.genelToplam, net * 1.2, 1e-9);

    // Reads the rows back from the tables, so the checks cover what was stored and not what the
    // object remembers.
    const db::DataSet h = e.db.connection().select(
        "SELECT FATIRS_NO, CARI_KODU, TARIH, ACIKLAMA, PLA_KODU, PROJE_KODU, FAT_ALTM1, FATKALEM_ADEDI, KAYITYAPANKUL,"
        " GENELTOPLAM FROM TBLSIPAMAS WHERE FTIRSIP = '6'");
    ASSERT_EQ(h.recordCount(), 1);
    EXPECT_EQ(h.value(0, "ACIKLAMA").toString(), QStringLiteral("77"));
    EXPECT_EQ(h.value(0, "TARIH").toString(), QStringLiteral("2026-12-21 00:00:00"));
    EXPECT_EQ(h.value(0, "PLA_KODU").toString(), QStringLiteral("P02"));
    EXPECT_EQ(h.value(0, "PROJE_KODU").toString(), QStringLiteral("PRJ1"));
    EXPECT_DOUBLE_EQ(h.value(0, "FAT_ALTM1").toDouble(), 150);
    EXPECT_EQ(h.value(0, "FATKALEM_ADEDI").toInt(), 2);
    EXPECT_EQ(h.value(0, "KAYITYAPANKUL").toString(), QStringLiteral("NTSDESTEK"));
    EXPECT_EQ(e.deger("SELECT ACIK14 FROM TBLFATUEK WHERE FKOD = '6' AND FATIRSNO = 'A00000000000010'").toString(),
              QStringLiteral("NAKLİYE YAZILACAK"));
    // Sorted by the line's number in the order, so row 0 is FRN100 and row 1 is FLT200 whatever
    // order the table returns.
    const db::DataSet s = e.db.connection().select(
        "SELECT STOK_KODU, STHAR_GCMIK, STHAR_SATISK, STHAR_SATISK2, STHAR_NF, DEPO_KODU, STRA_SIPKONT, STHAR_DOVTIP,"
        " EKALAN1, STHAR_ACIKLAMA, STHAR_HTUR, STHAR_GCKOD FROM TBLSIPATRA ORDER BY STRA_SIPKONT");
    ASSERT_EQ(s.recordCount(), 2);
    // The two discount columns use different scales: the first rate of 10 is stored as 0.0001, the
    // second rate of 5 as plain 5. Code that reads these columns has to treat them separately.
    EXPECT_DOUBLE_EQ(s.value(0, "STHAR_SATISK").toDouble() * 100000, 10) << "discount 1 kept as rate / 100000";
    EXPECT_DOUBLE_EQ(s.value(0, "STHAR_SATISK2").toDouble(), 5);
    EXPECT_NEAR(s.value(0, "STHAR_NF").toDouble(), 400 * 0.9 * 0.95, 1e-9);
    EXPECT_EQ(s.value(0, "DEPO_KODU").toInt(), 2);
    EXPECT_EQ(s.value(0, "EKALAN1").toString(), QStringLiteral("raf için"));
    // A field left empty on the line is stored as null, not as an empty text.
    EXPECT_TRUE(s.value(1, "EKALAN1").isNull());
    // Stored line numbers start at 1, so the second line carries 2 although its index in the
    // document is 1.
    EXPECT_EQ(s.value(1, "STRA_SIPKONT").toInt(), 2);
    EXPECT_EQ(s.value(1, "STHAR_ACIKLAMA").toString(), QStringLiteral("C200"));
    EXPECT_EQ(s.value(1, "STHAR_HTUR").toString(), QStringLiteral("H"));
    // A saved document is closed to a further save; otherwise the same order could be written
    // twice.
    EXPECT_EQ(red([&] { f->kaydet(); }), QStringLiteral("Belge kaydedilmiş; değiştirilemez."));
}

// Each case spoils one thing in an order that could otherwise be saved, and the save has to refuse
// it with its own text, keep the document marked as unsaved and write no row.
TEST_F(NetOpenXTest, RefusedSaveLeavesNothingBehind) {
    struct Durum {
        const char* ad;
        std::function<void(Fatura&)> bozan;
        const char* metin;
    } durumlar[] = {
        {"unknown customer", [](Fatura& f) { f.ust().cariKod = "C999"; }, "C999 kodlu cari bulunamadı."},
        {"14 characters", [](Fatura& f) { f.ust().belgeNo = "A0000000000001"; },
         "Belge numarası 15 karakter olmalıdır: \"A0000000000001\" (14 karakter)."},
        {"16 characters", [](Fatura& f) { f.ust().belgeNo = "A000000000000001"; },
         "Belge numarası 15 karakter olmalıdır: \"A000000000000001\" (16 karakter)."},
        {"number used", [](Fatura& f) { f.ust().belgeNo = "A00000000000099"; },
         "A00000000000099 numaralı belge daha önce kaydedilmiş."},
        {"quantity 0 on the last line", [](Fatura& f) { f.kalem(2).miktar = 0; },
         "3. kalemde (AMR300) miktar sıfır olamaz."},
        {"product code changed to an unknown one", [](Fatura& f) { f.kalem(1).stokKodu = "XX"; },
         "XX kodlu stok kartı bulunamadı."},
        {"explanation too long", [](Fatura& f) { f.ust().ACIK[8] = QString(101, QLatin1Char('x')); },
         "Ek açıklama 8 en çok 100 karakter olabilir."},
        {"no date", [](Fatura& f) { f.ust().tarih = QDate(); }, "Belge tarihi girilmemiş."},
    };
    e.sql("INSERT INTO TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH) VALUES"
          " (0, '6', 'A00000000000099', 'C100', '2026-12-01')");
    // Counted after the hand-made order went in, so that row belongs to the starting count and the
    // loop sees just what the saves add.
    const int once = e.belgeSatirlari();
    for (const Durum& d : durumlar) {
        auto f = siparis();
        for (const char* kod : {"FRN100", "FLT200", "AMR300"}) f->kalemEkle(kod).miktar = 1;
        d.bozan(*f);
        EXPECT_EQ(red([&] { f->kaydet(); }), QString::fromUtf8(d.metin)) << d.ad;
        EXPECT_FALSE(f->kaydedildi()) << d.ad;
        EXPECT_EQ(e.belgeSatirlari(), once) << d.ad;
    }
    // Checked apart from the table, since the loop gives its documents three lines before the
    // fault is applied.
    auto bos = siparis();
    EXPECT_EQ(red([&] { bos->kaydet(); }), QStringLiteral("Belgede kalem yok."));
}

TEST_F(NetOpenXTest, AFailureInsideTheSaveRollsBackHeaderLinesAndNumber) {
    // The ERP's table refuses the third line half way through the save.
    e.sql("CREATE TRIGGER tr_red BEFORE INSERT ON TBLSIPATRA WHEN NEW.STOK_KODU = 'AMR300'"
          " BEGIN SELECT RAISE(ABORT, 'disk dolu'); END");
    auto f = siparis();
    for (const char* kod : {"FRN100", "FLT200", "AMR300"}) f->kalemEkle(kod).miktar = 1;
    // The trigger's own text reaches the caller as a library error, so a database fault in the
    // middle of a save can be caught like any other refusal.
    EXPECT_EQ(red([&] { f->kaydet(); }), QStringLiteral("disk dolu"));
    // SQLite's ABORT undoes just the failing statement. The header and the two lines written
    // before it disappear only if the save runs in a transaction that is rolled back as a whole.
    EXPECT_EQ(e.belgeSatirlari(), 0);
    EXPECT_TRUE(f->ust().belgeNo.isEmpty()) << "the number given in the save went back with it";
    EXPECT_EQ(e.sayi("SELECT SON_NUMARA FROM TBLSERINO WHERE SUBE_KODU = 0 AND FTIRSIP = '6'"), 0);
    e.sql("DROP TRIGGER tr_red");
    // The same object is saved again: a failed save must leave the document usable, with its lines
    // still in place.
    f->kaydet();
    EXPECT_EQ(f->ust().belgeNo, QStringLiteral("A00000000000001")) << "an empty number comes from the branch's series";
}

// The condition is worked in a fixed order: determine, then apply, then read lines under it. The
// first two checks call the later steps too early and expect each to name the step that is
// missing.
TEST_F(NetOpenXTest, ConditionOperationsDateTheDocumentAndItsLines) {
    auto f = siparis(QStringLiteral("C100"));
    f->kalemEkle("FLT200").miktar = 1;
    EXPECT_EQ(red([&] { f->kosulluKalem(0); }), QStringLiteral("Koşul uygulanmadan koşullu kalem alınamaz."));
    EXPECT_EQ(red([&] { f->kosulUygula(); }), QStringLiteral("Koşul belirlenmeden uygulanamaz."));
    f->kosulBelirle();
    f->kosulUygula();
    EXPECT_EQ(f->ust().kosulKodu, QStringLiteral("K1"));
    EXPECT_EQ(f->ust().odemeGunu, 45);
    // 45 days after 21 December 2026: 10 days reach 31 December, 31 more reach 31 January, and the
    // last 4 give 4 February 2027.
    EXPECT_EQ(f->ust().vadeTarihi, QDate(2027, 2, 4));
    // The line was added before the condition was applied, so applying it has to reach lines
    // already in the document as well as the header.
    const FatKalem& k = f->kosulluKalem(0);
    EXPECT_EQ(k.odemeGunu, 45);
    EXPECT_EQ(k.vadeTarihi, QDate(2027, 2, 4));
    EXPECT_EQ(f->kalem(0).odemeGunu, 45) << "the same line";
    // Having a condition and being marked as free of conditions exclude each other, whichever
    // comes first. Here the condition is set already; further down the mark is set first and
    // determining a condition is refused.
    EXPECT_EQ(red([&] { f->setKosulsuz(true); }), QStringLiteral("Koşul belirlenmiş belge koşulsuz yapılamaz."));
    f->kaydet();
    EXPECT_EQ(e.deger("SELECT VADE_TARIHI FROM TBLSIPATRA").toString(), QStringLiteral("2027-02-04 00:00:00"));
    EXPECT_EQ(e.sayi("SELECT STHAR_ODEGUN FROM TBLSIPATRA"), 45);

    auto kosulsuz = siparis(QStringLiteral("C100"));
    kosulsuz->setKosulsuz(true);
    EXPECT_EQ(red([&] { kosulsuz->kosulBelirle(); }), QStringLiteral("Koşulsuz belgede koşul işlemi yapılamaz."));
    auto kosulYok = siparis(QStringLiteral("C200"));
    EXPECT_EQ(red([&] { kosulYok->kosulBelirle(); }), QStringLiteral("C200 carisinin fiyat koşulu tanımlı değil."));
}

TEST_F(NetOpenXTest, DispatchNoteDeliversFromTheOrderLineAndTheWarehouse) {
    auto s = siparis();
    s->ust().belgeNo = QStringLiteral("A00000000000001");
    // The quantities drive the whole test: 5 are ordered, the first dispatch note takes 3, and the
    // second asks for 3 more with 2 left.
    s->kalemEkle("FRN100").miktar = 5;
    s->kaydet();

    auto irs = kernel->yeniFatura(*sirket, BelgeTipi::Irsaliye);
    irs->ust().cariKod = QStringLiteral("C200");
    irs->ust().tarih = QDate(2026, 12, 22);
    // This is again number 1 of series A. It does not collide with the order's number, because the
    // kinds of document are numbered apart.
    irs->ust().belgeNo = irs->yeniNumara("A");
    FatKalem& k = irs->kalemEkle("FRN100");
    k.miktar = 3;
    // These two fields tie the line to the order line it delivers. The position counts from 1,
    // like the stored line number.
    k.siparisNo = QStringLiteral("A00000000000001");
    k.siparisSira = 1;
    k.depoKodu = 1;
    irs->kaydet();
    // The delivered quantity is written back to the order line, and the next dispatch note is
    // measured against it.
    EXPECT_DOUBLE_EQ(e.deger("SELECT FIRMA_DOVTUT FROM TBLSIPATRA").toDouble(), 3);
    EXPECT_DOUBLE_EQ(e.deger("SELECT DEPO1 FROM TB_STOKBAKIYE WHERE STOK_KODU = 'FRN100'").toDouble(), 47);
    const db::DataSet h = e.db.connection().select(
        "SELECT FISNO, STHAR_FTIRSIP, STHAR_BGTIP, STHAR_SIPNUM, STRA_SIPKONT FROM TBLSTHAR");
    ASSERT_EQ(h.recordCount(), 1);
    EXPECT_EQ(h.value(0, "STHAR_FTIRSIP").toString(), QStringLiteral("3"));
    EXPECT_EQ(h.value(0, "STHAR_SIPNUM").toString(), QStringLiteral("A00000000000001"));
    EXPECT_EQ(e.sayi("SELECT count(*) FROM TBLFATUIRS WHERE FTIRSIP = '3'"), 1);
    EXPECT_EQ(e.sayi("SELECT count(*) FROM TBLFATUEK WHERE FKOD = '3'"), 1);

    auto fazla = kernel->yeniFatura(*sirket, BelgeTipi::Irsaliye);
    fazla->ust().cariKod = QStringLiteral("C200");
    fazla->ust().tarih = QDate(2026, 12, 22);
    FatKalem& f = fazla->kalemEkle("FRN100");
    // 3 delivered and 3 asked for make 6, more than the 5 ordered, so the save is refused.
    f.miktar = 3;
    f.siparisNo = QStringLiteral("A00000000000001");
    f.siparisSira = 1;
    const int once = e.belgeSatirlari();
    EXPECT_EQ(red([&] { fazla->kaydet(); }),
              QStringLiteral("A00000000000001 numaralı siparişin 1. kaleminde kalan miktar aşılıyor."));
    EXPECT_EQ(e.belgeSatirlari(), once);
    // Still 3: the refused note must not have raised the delivered quantity on its way to the
    // refusal.
    EXPECT_DOUBLE_EQ(e.deger("SELECT FIRMA_DOVTUT FROM TBLSIPATRA").toDouble(), 3);
}

TEST_F(NetOpenXTest, QueryObjectReadsWithBoundValuesAndRunsClosingStatements) {
    auto f = siparis();
    f->ust().belgeNo = QStringLiteral("A00000000000001");
    f->kalemEkle("FLT200").miktar = 4;
    f->kaydet();
    auto q = kernel->yeniSorgu(*sirket);
    // The parameter is named with its colon, as it stands in the statement.
    q->parametre(":NO", QStringLiteral("A00000000000001"));
    q->ac(QStringLiteral("SELECT FATIRS_NO, CARI_KODU, ODEMETARIHI FROM TBLSIPAMAS WHERE FATIRS_NO = :NO"));
    EXPECT_EQ(q->kayitSayisi(), 1);
    // Field names are found whatever their case. An unknown name is refused, while a null value
    // reads as empty text, so a misspelt field cannot pass for an empty one.
    EXPECT_EQ(q->alanMetin("cari_kodu"), QStringLiteral("C200"));
    EXPECT_EQ(q->alanMetin("ODEMETARIHI"), QString()) << "null reads as empty text";
    EXPECT_EQ(red([&] { q->alanMetin("YOK"); }), QStringLiteral("YOK alanı bulunamadı."));
    // There is one record, so one step passes the end. Reading a field there gives empty text and
    // raises nothing.
    q->sonraki();
    EXPECT_TRUE(q->eof());
    EXPECT_EQ(q->alanMetin("CARI_KODU"), QString());

    // Drops the bound :NO, which the next statement does not contain.
    q->parametreleriTemizle();
    // The statement says SIPATRA while the result is read from TBLSIPATRA, so the update has to
    // land in the same row. The save leaves 'H' in STHAR_HTUR, so a condition that matched no row
    // would show up as an unchanged 'H'.
    q->calistir(QStringLiteral("UPDATE SIPATRA SET STHAR_HTUR = 'K',YEDEK17 = GETDATE() WHERE FISNO = "
                                         "'A00000000000001' AND STOK_KODU = 'FLT200' AND STRA_SIPKONT = '1'AND "
                                         "STHAR_ACIKLAMA = 'C200' AND STHAR_GCKOD = 'C'"));
    EXPECT_EQ(e.deger("SELECT STHAR_HTUR FROM TBLSIPATRA").toString(), QStringLiteral("K"));
    // A statement the database cannot parse also arrives as a library error. Its wording is left
    // open; it just must not be empty.
    EXPECT_FALSE(red([&] { q->ac(QStringLiteral("SELEC 1")); }).isEmpty());
}

TEST_F(NetOpenXTest, PrintsTheErpLayoutToPreviewAndPdfWithPageNumbers) {
    auto f = siparis(QStringLiteral("C100"));
    f->ust().belgeNo = QStringLiteral("A00000000000005");
    f->ust().ACIK[8] = QStringLiteral("Öğleden önce teslim.");
    // 70 lines are enough to push the layout past one page, which the page check below relies on.
    // The quantity is i + 1 because a quantity of 0 would be refused by the save.
    for (int i = 0; i < 70; ++i) f->kalemEkle(i % 2 ? "FLT200" : "AMR300").miktar = i + 1;
    f->kaydet();

    QList<BelgeBaskisi> gosterilen;
    // The preview hook outlives the test and this function refers to the local list. It is
    // therefore cleared right after printing; left in place, a later preview would write to a list
    // that no longer exists.
    onizlemeGosterici() = [&](const BelgeBaskisi& b) { gosterilen << b; };
    kernel->yazdir(*sirket, BelgeTipi::MusteriSiparisi, "A00000000000005", "C100");
    onizlemeGosterici() = {};
    // Stops the test here if nothing was shown, since front() on an empty list is not allowed.
    ASSERT_EQ(gosterilen.size(), 1);
    const BelgeBaskisi& b = gosterilen.front();
    EXPECT_EQ(b.baslik, QStringLiteral("MÜŞTERİ SİPARİŞİ"));
    EXPECT_EQ(b.firma, QStringLiteral("DORVELAN OTOMOTİV A.Ş."));
    EXPECT_EQ(b.cariIsim, QStringLiteral("Demir Otomotiv"));
    EXPECT_EQ(b.cariIlIlce, QStringLiteral("ÇANKAYA / ANKARA"));
    EXPECT_EQ(b.tarih, QStringLiteral("21.12.2026"));
    EXPECT_EQ(b.satirlar.size(), 70);
    // Amounts are already finished text in the Turkish form, with a point for thousands and a
    // comma for decimals.
    EXPECT_EQ(b.satirlar[0][4], QStringLiteral("1.500,00"));
    EXPECT_EQ(b.aciklamalar, QStringList{"8: Öğleden önce teslim."}) << "each filled explanation with its number";

    QTemporaryDir klasor;
    // From here on the same print call writes a file into this folder. The file name is put
    // together from the kind of document, its number and the customer.
    kernel->setBaskiHedefi(BaskiHedefi::Pdf, klasor.path());
    kernel->yazdir(*sirket, BelgeTipi::MusteriSiparisi, "A00000000000005", "C100");
    // The size of a missing file is 0, so this check also covers whether the file was written at
    // all.
    EXPECT_GT(QFile(klasor.filePath("SIPARIS_A00000000000005_C100.pdf")).size(), 1000);
    QStringList altlar;
    ASSERT_TRUE(b.pdfYaz(klasor.filePath("b.pdf"), &altlar));
    ASSERT_GE(altlar.size(), 2);
    // The first page already names the total, so the number of pages must be known before its
    // footer is drawn.
    EXPECT_EQ(altlar.front(), QStringLiteral("Sayfa 1 / %1").arg(altlar.size()));
    EXPECT_EQ(altlar.back(), QStringLiteral("Sayfa %1 / %1").arg(altlar.size()));

    // Number and customer together pick the document, and one that does not exist is refused also
    // when the target is a file.
    EXPECT_EQ(red([&] { kernel->yazdir(*sirket, BelgeTipi::MusteriSiparisi, "A00000000000006", "C100"); }),
              QStringLiteral("A00000000000006 numaralı C100 belgesi bulunamadı."));
}

}  // namespace
