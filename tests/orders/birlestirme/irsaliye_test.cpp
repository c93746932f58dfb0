// The dispatch note of the merging dialog: its fields and source references,
// quantities decided again when it is made (stock, a stale list, two users),
// the rollback paths, the bad input of the dialog and the control sheet.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

#include "BirlestirmeOrtami.h"
#include "core/db/DbError.h"
#include "orders/birlestirme/IrsaliyeOlustur.h"
#include "orders/birlestirme/IrsaliyeTutma.h"
#include "orders/birlestirme/KontrolFisi.h"
#include "orders/birlestirme/TfrmSiparisBirlestirme.h"
#include "orders/netopenx/NetsisOturumu.h"

namespace {

// Turns open order lines into dispatch notes, through the dialog or by calling irsaliyeOlustur
// directly, and compares the ERP's documents with the application's tables. In the dialog
// cariIcinAc lists the open lines, sec picks some, and btnEvetClick asks and makes the note. The
// ERP saves the note first; the pending copies and the balance operations follow in a separate
// step. A hold in tb_irsaliyetutma bridges the two, so that a later run can finish what an
// interrupted one left. The failure tests stop the run on either side of that save.
const QString kTamam = QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi...");

// Every test gets a new company with its orders. The helpers pass SQL on to the ERP connection.
class Irsaliye : public ::testing::Test {
protected:
    BirlestirmeOrtami o;
    int sayi(const QString& sql) { return o.e.sayi(sql); }
    QVariant deger(const QString& sql) { return o.e.deger(sql); }
    // Reads the delivered quantity by product alone. That is unambiguous here because each product
    // stands on a single order line.
    double teslim(const char* stok) {
        return o.e.deger(QStringLiteral("SELECT FIRMA_DOVTUT FROM TBLSIPATRA WHERE STOK_KODU = :K"),
                         {{"K", QString::fromUtf8(stok)}})
            .toDouble();
    }
};

TEST_F(Irsaliye, LinesOfTwoOrdersBecomeOneNoteWithTheirSources) {
    TfrmSiparisBirlestirme f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Sipariş Birleştirme"));
    EXPECT_EQ(f.edtSeriNo->text(), QStringLiteral("A"));
    EXPECT_EQ(f.cmbSubeKodu->currentText(), QStringLiteral("0"));
    f.cariIcinAc(QStringLiteral("C200"), false);
    ASSERT_TRUE(f.listeAcik());
    ASSERT_EQ(f.grdStok->kayitSayisi(), 3);  // FLT200 is delivered in full
    // Ties the column numbers used by the dialog to the data fields behind them, so a column moved
    // on one side alone is noticed.
    EXPECT_EQ(f.grdStok->sutun(TfrmSiparisBirlestirme::KesilecekMiktar).alan, QStringLiteral("KESILECEKMIK"));
    EXPECT_EQ(f.grdStok->sutun(TfrmSiparisBirlestirme::VadeGun).alan, QStringLiteral("STHAR_ODEGUN"));
    // The total counts the whole open rest, 6 + 8, although the note made later takes just the 3
    // of D'5 that are in stock.
    BirlestirmeOrtami::sec(f.grdStok, {QStringLiteral("FRN100"), QStringLiteral("D'5")});
    EXPECT_EQ(f.lblSonuc->text(), QStringLiteral("Seçilenlerin Tutarı : 1260,00"));  // (6 + 8) x 90
    // AMR300 adds a line of the second order, so the note has two source orders.
    BirlestirmeOrtami::sec(f.grdStok, {QStringLiteral("FRN100"), QStringLiteral("D'5"), QStringLiteral("AMR300")});

    f.btnEvetClick();
    EXPECT_EQ(o.dialoglar.questions, QStringList{QStringLiteral("Sipariş irsaliyeleştirilecek. Eminmisiniz")});
    ASSERT_EQ(o.dialoglar.texts(), QStringList{kTamam});
    EXPECT_EQ(o.dialoglar.messages[0].kind, 0);

    // In these tables '3' marks a dispatch note and '6' a customer order, which is why the queries
    // here filter by it.
    ASSERT_EQ(sayi(QStringLiteral("SELECT count(*) FROM TBLFATUIRS WHERE FTIRSIP = '3'")), 1);
    const QString no = deger(QStringLiteral("SELECT FATIRS_NO FROM TBLFATUIRS WHERE FTIRSIP = '3'")).toString();
    // Fifteen characters beginning with the series from the settings; the dialog was given no
    // number.
    EXPECT_EQ(no.size(), 15);
    EXPECT_TRUE(no.startsWith(QLatin1Char('A')));
    EXPECT_EQ(deger(QStringLiteral("SELECT CARI_KODU || ' ' || substr(TARIH, 1, 10) FROM TBLFATUIRS")).toString(),
              QStringLiteral("C200 ") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    // Quantity: the open rest, D'5 capped at its stock of 3; source order and line; prices and discounts.
    const db::DataSet s = o.e.db.connection().select(QStringLiteral(
        "SELECT STOK_KODU, STHAR_GCMIK, STHAR_SIPNUM, STRA_SIPKONT, STHAR_BF, STHAR_SATISK * 100000 AS ISK1, "
        "STHAR_SATISK2, STHAR_ODEGUN, EKALAN1, substr(VADE_TARIHI, 1, 10) AS VADE, DEPO_KODU FROM TBLSTHAR "
        "WHERE STHAR_FTIRSIP = '3' ORDER BY SIRA"));
    ASSERT_EQ(s.recordCount(), 3);
    const QStringList beklenen = {QStringLiteral("FRN100 6 A00000000000011 1"), QStringLiteral("D'5 3 A00000000000011 2"),
                                  QStringLiteral("AMR300 3 A00000000000012 1")};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(QStringLiteral("%1 %2 %3 %4")
                      .arg(s.value(r, QStringLiteral("STOK_KODU")).toString())
                      .arg(s.value(r, QStringLiteral("STHAR_GCMIK")).toDouble())
                      .arg(s.value(r, QStringLiteral("STHAR_SIPNUM")).toString())
                      .arg(s.value(r, QStringLiteral("STRA_SIPKONT")).toInt()),
                  beklenen[r]);
        EXPECT_EQ(s.value(r, QStringLiteral("STHAR_BF")).toDouble(), 100);
        // The discount is stored as 0.0001 and multiplied by 100000 in the query. Since 0.0001 has
        // no exact binary form, the product is compared with a tolerance.
        EXPECT_NEAR(s.value(r, QStringLiteral("ISK1")).toDouble(), 10, 1e-6);
        EXPECT_EQ(s.value(r, QStringLiteral("STHAR_SATISK2")).toDouble(), 5);
        EXPECT_EQ(s.value(r, QStringLiteral("STHAR_ODEGUN")).toInt(), 30);
        EXPECT_EQ(s.value(r, QStringLiteral("EKALAN1")).toString(), QStringLiteral("raf 3"));
        EXPECT_EQ(s.value(r, QStringLiteral("VADE")).toString(), QStringLiteral("2027-01-09"));
        EXPECT_EQ(s.value(r, QStringLiteral("DEPO_KODU")).toInt(), 1);
    }
    // The order's extra explanations (of the first listed order) go with the note.
    EXPECT_EQ(deger(QStringLiteral("SELECT ACIK3 || '|' || ACIK4 || '|' || ACIK8 FROM TBLFATUEK WHERE FKOD = '3'")).toString(),
              QStringLiteral("KARGO|BVAR|Eksikler sonra"));
    // 4 delivered before plus 6 now. D'5 goes from 0 to 3 and keeps 5 open.
    EXPECT_EQ(teslim("FRN100"), 10);
    EXPECT_EQ(teslim("D'5"), 3);
    // Pending copies of the shipped lines of order 900 are gone; another order's stay.
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM tb_siparis_temp")), 1);
    // Both copies of order 900 went, the one of D'5 too, although 3 of its 8 were shipped.
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM tb_siparis_temp WHERE siparis_no = 901")), 1);
    // The clean-up: boxes empty, list closed, date today.
    EXPECT_FALSE(f.listeAcik());
    EXPECT_TRUE(f.edtCariKodu->text().isEmpty());
    EXPECT_TRUE(f.edtIrsaliyeNo->text().isEmpty());
}

TEST_F(Irsaliye, ReleasedLinesCloseTheirShipmentOperations) {
    // One shipment and one cancellation, on different orders, to show that the note closes the
    // first kind and leaves the other.
    o.e.sql("INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem, durum)"
            " VALUES ('C200', '2026-12-20', 'FRN100', 'A00000000000011', 6, 'SEVK', 'A'),"
            " ('C200', '2026-12-20', 'AMR300', 'A00000000000012', 3, 'IPTAL', 'A')");
    TfrmSiparisBirlestirme f;
    // With true the list holds the lines released for shipment. AMR300 is marked for cancellation,
    // so FRN100 is the single row.
    f.cariIcinAc(QStringLiteral("C200"), true);
    ASSERT_EQ(f.grdStok->kayitSayisi(), 1);
    BirlestirmeOrtami::sec(f.grdStok, {QStringLiteral("FRN100")});
    f.btnEvetClick();
    EXPECT_EQ(o.dialoglar.texts(), QStringList{kTamam});
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM tb_siparisbakiyeislem WHERE durum = 'K' AND islem = 'SEVK' "
                                  "AND kapatan_kullanici = 'DESTEK' AND kapatma_tarihi IS NOT NULL")),
              1);
    // What is still active is the cancellation of AMR300.
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM tb_siparisbakiyeislem WHERE durum = 'A'")), 1);
}

// A list opened before another run shipped its line: the line is delivered
// now and nothing more leaves the warehouse.
TEST_F(Irsaliye, StaleListFindsTheLineDelivered) {
    // Both lists are read before either dialog ships, so b still shows FRN100 with 6 open.
    TfrmSiparisBirlestirme a, b;
    a.cariIcinAc(QStringLiteral("C200"), false);
    b.cariIcinAc(QStringLiteral("C200"), false);
    BirlestirmeOrtami::sec(a.grdStok, {QStringLiteral("FRN100")});
    BirlestirmeOrtami::sec(b.grdStok, {QStringLiteral("FRN100")});
    a.btnEvetClick();
    // The quantity is worked out again from the order line, now 10 of 10 delivered. The rest is 0
    // and b ends with its message instead of a second note.
    b.btnEvetClick();
    EXPECT_EQ(o.dialoglar.texts(), (QStringList{kTamam, QStringLiteral("Teslim edilecek stok bulunamadı......")}));
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM TBLSTHAR WHERE STHAR_FTIRSIP = '3'")), 1);
    EXPECT_EQ(teslim("FRN100"), 10);
}

// Builds a request for one line as the dialog would, with today's date and an automatic number.
// Closing of operations and the link to pending copies are left unset; a test that needs them
// fills them in.
birlestirme::IrsaliyeIstegi istek(const char* cari, const char* fis, const char* stok, int kont, double miktar) {
    birlestirme::IrsaliyeIstegi i;
    i.cariKodu = QString::fromUtf8(cari);
    i.seriNo = QStringLiteral("A");
    i.seriOtomatik = true;
    i.tarih = QDate::currentDate();
    birlestirme::IrsaliyeSatiri s;
    s.fisNo = QString::fromUtf8(fis);
    s.stokKodu = QString::fromUtf8(stok);
    s.sipKont = kont;
    s.kesilecek = miktar;
    s.brutFiyat = 100;
    i.satirlar << s;
    return i;
}

// Two sales-support users ship the same open line at once.
TEST_F(Irsaliye, TwoConnectionsNeverShipMoreThanIsOpen) {
    std::atomic<int> basarili{0}, reddedilen{0};
    std::vector<std::thread> isler;
    for (int i = 0; i < 2; ++i)
        isler.emplace_back([&, i] {
            // Each thread has its own application connection and its own ERP session, as two users
            // at two desks would.
            db::Connection c(QStringLiteral("db%1").arg(i));
            c.open(o.e.db.info(QStringLiteral("DESTEK.t%1.v1").arg(i + 1)));
            // Timing decides where the loser stops: at the quantity check, if the winner has
            // already saved, or in the ERP at its own save. Both count as refused. Any other
            // exception would leave the thread function and end the process.
            try {
                netopenx::NetsisOturumu oturum(o.e.db.info(), o.e.giris());
                birlestirme::irsaliyeOlustur(oturum, c, istek("C200", "A00000000000011", "FRN100", 1, 6));
                ++basarili;
            } catch (const birlestirme::SevkEdilecekYok&) {
                ++reddedilen;
            } catch (const netopenx::NetOpenXHatasi&) {
                ++reddedilen;  // the ERP found the line delivered when it saved
            }
        });
    for (auto& t : isler) t.join();
    EXPECT_EQ(basarili, 1);
    EXPECT_EQ(reddedilen, 1);
    // 4 + 6 = 10. Had both notes gone through, it would be 16, with 12 on the notes.
    EXPECT_EQ(teslim("FRN100"), 10);
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM TBLFATUIRS WHERE FTIRSIP = '3'")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT total(STHAR_GCMIK) FROM TBLSTHAR WHERE STHAR_FTIRSIP = '3'")), 6);
}

// The ERP refuses the note (its number is taken): no half document there,
// and the application's side as it was.
TEST_F(Irsaliye, RefusedNoteLeavesBothSidesAsTheyWere) {
    // Takes the number that the dialog is going to ask for.
    o.e.sql("INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH) "
            "VALUES (0, '3', 'B00000000000001', 'C200', '2026-12-01 00:00:00')");
    o.e.sql("INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem, durum)"
            " VALUES ('C200', '2026-12-20', 'FRN100', 'A00000000000011', 6, 'SEVK', 'A')");
    // Counted after the row above is in, so that row belongs to the baseline and the refused note
    // must add nothing to it.
    const int erpOnce = o.e.belgeSatirlari();
    TfrmSiparisBirlestirme f;
    f.cariIcinAc(QStringLiteral("C200"), true);
    BirlestirmeOrtami::sec(f.grdStok, {QStringLiteral("FRN100")});
    // A typed number is used in place of an automatic one, which is what makes the clash certain.
    f.edtIrsaliyeNo->setText(QStringLiteral("B00000000000001"));
    f.btnEvetClick();
    ASSERT_EQ(o.dialoglar.messages.size(), 1);
    EXPECT_TRUE(o.dialoglar.messages[0].text.startsWith(QStringLiteral("Netsis Uyari Mesajı: ")))
        << o.dialoglar.messages[0].text.toStdString();
    EXPECT_EQ(f.edtIrsaliyeNo->text(), QStringLiteral("B00000000000001"));  // the number the ERP header held
    EXPECT_EQ(o.e.belgeSatirlari(), erpOnce);
    // Still 4: the delivered quantity is raised together with the note or not at all.
    EXPECT_EQ(teslim("FRN100"), 4);
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM tb_siparis_temp")), 3);
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM tb_siparisbakiyeislem WHERE durum = 'A'")), 1);
}

// The application's side fails after the ERP saved the note: the note stands
// whole, its number is shown, and the message says what was not done.
TEST_F(Irsaliye, ApplicationSideFailureAfterTheSaveIsReportedWithTheNumber) {
    o.e.sql("INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem, durum)"
            " VALUES ('C200', '2026-12-20', 'FRN100', 'A00000000000011', 6, 'SEVK', 'A')");
    // Deleting pending copies belongs to the step after the ERP's save, so this trigger lets the
    // note through and fails what follows.
    o.e.sql("CREATE TRIGGER tr_kopya_kilitli BEFORE DELETE ON tb_siparis_temp BEGIN SELECT RAISE(ABORT, 'kopya kilitli'); END");
    TfrmSiparisBirlestirme f;
    f.cariIcinAc(QStringLiteral("C200"), true);
    BirlestirmeOrtami::sec(f.grdStok, {QStringLiteral("FRN100")});
    f.btnEvetClick();
    const QString no = deger(QStringLiteral("SELECT FATIRS_NO FROM TBLFATUIRS WHERE FTIRSIP = '3'")).toString();
    ASSERT_EQ(no.size(), 15);
    ASSERT_EQ(o.dialoglar.messages.size(), 1);
    EXPECT_EQ(o.dialoglar.messages[0].text,
              QStringLiteral("Netsis Uyari Mesajı: %1 numaralı irsaliye kaydedildi, bekleyen kopyalar ve bakiye "
                             "işlemleri güncellenemedi: kopya kilitli").arg(no));
    EXPECT_EQ(f.edtIrsaliyeNo->text(), no);
    // The delivered quantity is the ERP's part and stands with the saved note.
    EXPECT_EQ(teslim("FRN100"), 10);
    // The operation is still active and all three copies are there: a failure leaves none of the
    // application's step behind.
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM tb_siparisbakiyeislem WHERE durum = 'A'")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM tb_siparis_temp")), 3);
    // Once the fault is gone, the next run writes what was left.
    o.e.sql("DROP TRIGGER tr_kopya_kilitli");
    netopenx::NetsisOturumu oturum(o.e.db.info(), o.e.giris());
    // Returns the number of notes it finished. It needs the ERP session to look for the note and
    // the connection to write the application's side.
    EXPECT_EQ(birlestirme::yarimKalanIrsaliyeleriTamamla(oturum, o.e.db.connection()), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM tb_siparisbakiyeislem WHERE durum = 'A'")), 0);
    // The copy of FRN100 under 900 is gone; D'5 under 900 and the one under 901 remain.
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM tb_siparis_temp")), 2);
    // A finished note gives up its hold, so it is not picked up again.
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM tb_irsaliyetutma")), 0);
}

// The run stops right after the ERP saved the note (a crash there): the
// hold names the note; the next note finds it in the ERP by its source lines
// and writes the application's side once; a hold whose note the ERP never
// saved just goes.
TEST_F(Irsaliye, NoteSavedWithoutItsLastStepIsFinishedByTheNextRun) {
    o.e.sql("INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem, durum)"
            " VALUES ('C200', '2026-12-20', 'FRN100', 'A00000000000011', 6, 'SEVK', 'A')");
    const QVariant islem = deger(QStringLiteral("SELECT inc_key_no FROM tb_siparisbakiyeislem"));
    // Logs every change of an operation's status. The final status would look the same after one
    // closing or two; the number of rows here tells them apart.
    o.e.sql("CREATE TABLE kapatma_izi (inc_key_no INTEGER)");
    o.e.sql("CREATE TRIGGER tr_kapatma_izi AFTER UPDATE OF durum ON tb_siparisbakiyeislem BEGIN "
            "INSERT INTO kapatma_izi VALUES (new.inc_key_no); END");
    auto i = istek("C200", "A00000000000011", "FRN100", 1, 6);
    // The order's explanation is the number under which its pending copies are kept, so these
    // copies can be found.
    i.satirlar[0].aciklama = QStringLiteral("900");
    // Names the operation that this line is to close.
    i.satirlar[0].islemAnahtari = islem;
    i.bakiyeIslemKapat = true;
    i.kapatan = QStringLiteral("DESTEK");
    // A type of its own, so that EXPECT_THROW cannot be satisfied by some other error. It does not
    // derive from std::exception, so a handler for that type would not catch it.
    struct Cokme {};
    {
        // The inner block ends this ERP session, so the next run starts with a new one.
        netopenx::NetsisOturumu oturum(o.e.db.info(), o.e.giris());
        // The last argument is called after the ERP has saved the note and before the
        // application's step. Throwing from it leaves the state that a crash would leave there.
        EXPECT_THROW(birlestirme::irsaliyeOlustur(oturum, o.e.db.connection(), i, nullptr,
                                                  [](const QString&) { throw Cokme{}; }),
                     Cokme);
    }
    // The ERP's side is complete, with note and delivered quantity, while both copies of 900 are
    // still waiting and one hold remains.
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM TBLFATUIRS WHERE FTIRSIP = '3'")), 1);
    EXPECT_EQ(teslim("FRN100"), 10);
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM tb_siparis_temp WHERE siparis_no = 900")), 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM tb_irsaliyetutma")), 1);
    // A hold of a run that died before the ERP saved anything.
    o.e.sql("INSERT INTO tb_irsaliyetutma (cari_kodu, kayit_zamani, host_name, host_process_id, baslama) VALUES "
            "('C200', '2026-12-20 10:00:00', 'baska', 1, '2026-12-20 10:00:00')");
    // This hold names the same AMR300 line that the next note ships. Older holds are settled
    // before that note is made, so at that moment the ERP has no note for it.
    o.e.sql("INSERT INTO tb_irsaliyetutma_satir (tutma_no, sira, fisno, sipkont, stok_kodu, miktar, siparis_no) "
            "VALUES ((SELECT max(tutma_no) FROM tb_irsaliyetutma), 1, 'A00000000000012', 1, 'AMR300', 3, 901)");

    // The next note (another line) finishes the first one before it is made.
    netopenx::NetsisOturumu oturum(o.e.db.info(), o.e.giris());
    const auto sonuc = birlestirme::irsaliyeOlustur(oturum, o.e.db.connection(),
                                                    istek("C200", "A00000000000012", "AMR300", 1, 3));
    // Counts the lines of the new note alone, not those of the one finished on the way.
    EXPECT_EQ(sonuc.kalemSayisi, 1);
    // The interrupted note and the new one: finishing the first did not make it a second time.
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM TBLFATUIRS WHERE FTIRSIP = '3'")), 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM tb_irsaliyetutma")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM tb_irsaliyetutma_satir")), 0);
    // Order 900's shipped copy is gone, the other product's stays; 901 was never shipped.
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM tb_siparis_temp WHERE siparis_no = 900")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM tb_siparis_temp WHERE siparis_no = 901")), 1);
    // The second request names nobody as closer, yet the operation carries DESTEK, the name given
    // with the first.
    EXPECT_EQ(deger(QStringLiteral("SELECT durum || kapatan_kullanici FROM tb_siparisbakiyeislem")).toString(),
              QStringLiteral("KDESTEK"));
    // Once, and a further run finds nothing left to finish.
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM kapatma_izi")), 1);
    // Nothing is on hold any more, so the result is 0 and the log below gets no second row.
    EXPECT_EQ(birlestirme::yarimKalanIrsaliyeleriTamamla(oturum, o.e.db.connection()), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM kapatma_izi")), 1);
}

TEST_F(Irsaliye, AnotherCustomersOrderRefusesTheWholeNote) {
    netopenx::NetsisOturumu oturum(o.e.db.info(), o.e.giris());
    // The order belongs to C200 while the request names C100. The owner is compared before
    // anything is saved, so neither note lines nor a delivered quantity appear.
    auto i = istek("C100", "A00000000000011", "FRN100", 1, 6);
    try {
        birlestirme::irsaliyeOlustur(oturum, o.e.db.connection(), i);
        // Reached just when no exception came; without it an accepted request would pass this part
        // of the test.
        ADD_FAILURE() << "accepted";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A00000000000011 numaralı sipariş C100 carisine ait değil."));
    }
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM TBLSTHAR")), 0);
    EXPECT_EQ(teslim("FRN100"), 4);
}

TEST_F(Irsaliye, BadInputGivesTheMessageAndWritesNothing) {
    struct Vaka {
        const char* ad;
        std::function<void(TfrmSiparisBirlestirme&)> hazirla;
        QStringList mesajlar;
        // Tells whether the user was asked to confirm before the input was turned down.
        bool soruldu;
    };
    // The branch is read after the confirmation, so that case asks first and then reports. The
    // others stop before the question. A number of 14 instead of 15 characters and a missing
    // customer end without any message.
    const QList<Vaka> vakalar = {
        {"branch_not_a_number", [](TfrmSiparisBirlestirme& f) {
             BirlestirmeOrtami::sec(f.grdStok, {QStringLiteral("FRN100")});
             f.cmbSubeKodu->setEditText(QStringLiteral("X"));
         }, {QStringLiteral("'X' geçerli bir tamsayı değeri değil")}, true},
        {"number_of_14_characters", [](TfrmSiparisBirlestirme& f) {
             BirlestirmeOrtami::sec(f.grdStok, {QStringLiteral("FRN100")});
             f.edtIrsaliyeNo->setText(QStringLiteral("A0000000000001"));
         }, {}, false},
        {"nothing_selected", [](TfrmSiparisBirlestirme& f) { BirlestirmeOrtami::sec(f.grdStok, {}); },
         {QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz...")}, false},
        {"no_customer", [](TfrmSiparisBirlestirme& f) { f.edtCariKodu->clear(); }, {}, false},
        {"every_selected_line_at_zero", [this](TfrmSiparisBirlestirme& f) {
             // Changes the stock for the rest of the test, so this case stands last.
             o.e.sql("UPDATE TB_STOKBAKIYE SET DEPO1 = 0 WHERE STOK_KODU IN ('FRN100', 'AMR300')");
             // Lists the lines again, so that the quantities to ship are worked out from the new
             // stock of 0.
             f.btnStokGetirClick();
             BirlestirmeOrtami::sec(f.grdStok, {QStringLiteral("FRN100"), QStringLiteral("AMR300")});
         }, {QStringLiteral("Teslim edilecek stok bulunamadı......")}, false},
    };
    for (const Vaka& v : vakalar) {
        o.dialoglar.messages.clear();
        o.dialoglar.questions.clear();
        // A new dialog for each case, so no text or selection carries over from the one before.
        TfrmSiparisBirlestirme f;
        f.cariIcinAc(QStringLiteral("C200"), false);
        v.hazirla(f);
        f.btnEvetClick();
        EXPECT_EQ(o.dialoglar.texts(), v.mesajlar) << v.ad;
        EXPECT_EQ(!o.dialoglar.questions.isEmpty(), v.soruldu) << v.ad;
        // belgeSatirlari counts the orders' rows as well. Taking away order headers, order lines
        // and the orders' extra explanations leaves the rows of notes, which must be 0.
        EXPECT_EQ(o.e.belgeSatirlari() - sayi(QStringLiteral("SELECT count(*) FROM TBLSIPAMAS")) -
                      sayi(QStringLiteral("SELECT count(*) FROM TBLSIPATRA")) -
                      sayi(QStringLiteral("SELECT count(*) FROM TBLFATUEK WHERE FKOD = '6'")),
                  0)
            << v.ad;
    }
    // An order number fills in its own customer.
    TfrmSiparisBirlestirme f;
    f.edtCariKodu->setText(QStringLiteral("C100"));
    f.edtBelgeNo->setText(QStringLiteral("A00000000000012"));
    // Called directly in place of leaving the box. It returns true when the order exists and then
    // replaces the typed C100 with the order's own customer.
    EXPECT_TRUE(f.edtBelgeNoExit());
    EXPECT_EQ(f.edtCariKodu->text(), QStringLiteral("C200"));
    f.btnStokGetirClick();
    // Of this order's two lines FLT200 is delivered in full, 2 of 2, which leaves AMR300.
    EXPECT_EQ(f.grdStok->kayitSayisi(), 1);
    f.edtBelgeNo->setText(QStringLiteral("YOK000000000000"));
    EXPECT_FALSE(f.edtBelgeNoExit());
    // Editing a box closes the list.
    f.edtCariKodu->setFocus();
    f.btnStokGetirClick();
    ASSERT_TRUE(f.listeAcik());
    // Qt emits textEdited for typing but not for setText, so the test has to send the signal
    // itself.
    emit f.edtCariKodu->textEdited(QStringLiteral("C"));
    EXPECT_FALSE(f.listeAcik());
}

TEST_F(Irsaliye, ControlSheetListsTheNoteByShelfWithItsOrders) {
    // The sheet is switched on in two places here: this setting and the check box of the dialog.
    o.properties->IrsaliyeOzelBasim = true;
    // Stays empty unless the printer function is called, which the assertion further down relies
    // on.
    std::optional<birlestirme::KontrolFisi> basilan;
    const birlestirme::KontrolFisiYazici eski = birlestirme::kontrolFisiYazici();
    // The printer is a process-wide function that can be replaced through the returned reference.
    // This one keeps a copy of the sheet instead of printing it.
    birlestirme::kontrolFisiYazici() = [&](const birlestirme::KontrolFisi& fis, QWidget*) { basilan = fis; };
    TfrmSiparisBirlestirme f;
    f.cariIcinAc(QStringLiteral("C200"), false);
    f.chkBasim->setChecked(true);
    BirlestirmeOrtami::sec(f.grdStok, {QStringLiteral("FRN100"), QStringLiteral("AMR300")});
    f.btnEvetClick();
    ASSERT_TRUE(basilan.has_value());
    EXPECT_EQ(basilan->cariKodu, QStringLiteral("C200"));
    EXPECT_EQ(basilan->cariIsim, QStringLiteral("Kaya Yedek Parça"));
    EXPECT_EQ(basilan->cariIlIlce, QStringLiteral("BORNOVA / İZMİR"));
    // Each number is put in with a blank before it, so the text starts with one.
    EXPECT_EQ(basilan->siparisNumaralari, QStringLiteral(" A00000000000011 A00000000000012"));
    EXPECT_EQ(basilan->yazdiran, QStringLiteral("DESTEK"));
    // Comes from the second order, the one order with a row of extra explanations.
    EXPECT_EQ(basilan->acik4, QStringLiteral("BVAR"));
    ASSERT_EQ(basilan->satirlar.size(), 2);
    // 6 of FRN100 and 3 of AMR300. Adding them up keeps the expectation independent of the order
    // of the shelves.
    EXPECT_EQ(basilan->satirlar[0].miktar + basilan->satirlar[1].miktar, 9);
    EXPECT_TRUE(basilan->html().contains(QStringLiteral("S İ P A R İ Ş &nbsp;K O N T R O L &nbsp;F İ Ş İ")));
    QTemporaryDir d;
    QStringList altlar;
    ASSERT_TRUE(basilan->pdfYaz(d.filePath(QStringLiteral("fis.pdf")), &altlar));
    // altlar receives the footer of every page, so its length is the number of pages.
    EXPECT_EQ(altlar, QStringList{QStringLiteral("Sayfa 1 / 1")});
    birlestirme::KontrolFisi uzun = *basilan;
    // 2 + 120 = 122 lines, enough to need a second page.
    for (int i = 0; i < 120; ++i) uzun.satirlar << basilan->satirlar[0];
    ASSERT_TRUE(uzun.pdfYaz(d.filePath(QStringLiteral("uzun.pdf")), &altlar));
    ASSERT_GE(altlar.size(), 2);
    // QString::arg replaces both %1, so the last footer must name the last page as the total. This
    // also shows that the list was filled anew and not added to.
    EXPECT_EQ(altlar.last(), QStringLiteral("Sayfa %1 / %1").arg(altlar.size()));
    // The folder does not exist. A file that cannot be written is reported by false, not by an
    // exception.
    EXPECT_FALSE(basilan->pdfYaz(d.filePath(QStringLiteral("yok/fis.pdf"))));
    // The replacement refers to the local basilan, so it must not stay installed after this test
    // ends.
    birlestirme::kontrolFisiYazici() = eski;
}

}  // namespace
