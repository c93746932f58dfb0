// The quick order: reading pasted lists and files, resolving their codes for
// the customer, the basket's quantity rules and the one-transaction write.
#include "orders/SepetOrtami.h"
#include "orders/hizlisiparis/HizliSiparisIslem.h"
#include "orders/hizlisiparis/HizliSiparisListe.h"
#include "orders/hizlisiparis/XlsxOkuyucu.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

using namespace hizlisiparis;

namespace {

// Turns a read list into one comparable string: code=quantity for a good line, the code with an
// exclamation mark for a line with an error, joined by a bar.
QString satirOzeti(const Liste& l) {
    QStringList r;
    for (const ListeSatiri& s : l.satirlar)
        r << (s.hata.isEmpty() ? QStringLiteral("%1=%2").arg(s.girilen).arg(s.miktar) : s.girilen + QStringLiteral("!"));
    return r.join(QLatin1Char('|'));
}

// Each text is read as a whole and compared in summary form. A dot before three digits separates
// thousands, so 1.000 is 1000, while 2.5 keeps its fraction. A zero, negative or unreadable
// quantity marks its own line, and the lines after it are still read.
TEST(HizliSiparisListe, ReadsTheWaysPeopleWriteAList) {
    // Within this test the local struct hides the Durum whose values the database tests use.
    struct Durum {
        const char* metin;
        const char* beklenen;
    } durumlar[] = {
        {"KRF.10001\t3\nABC-200\t2", "KRF.10001=3|ABC-200=2"},              // spreadsheet copy
        {"KRF.10001;3\r\nABC-200;2,5", "KRF.10001=3|ABC-200=2.5"},          // ';' and a decimal comma
        {"KRF.10001 3\n0 986 452 041\t4", "KRF.10001=3|0 986 452 041=4"},   // blank, a code with blanks
        {"KRF.10001,3\nABC-200", "KRF.10001=3|ABC-200=1"},                  // ',' and a missing quantity
        {"Stok Kodu;Miktar\nKRF.10001;1.000", "KRF.10001=1000"},            // header, thousands
        {"stok kodu miktar\nKRF.10001 2", "KRF.10001=2"},                    // header typed with blanks
        {"Miktar\tÜrün Kodu\n5\tKRF.10001", "KRF.10001=5"},                  // columns in another order
        {"\n\n  \nKRF.10001 2\n\n", "KRF.10001=2"},                          // empty lines
        {"krf.10001 2\nKRF.10001 3\nABC-200 1", "krf.10001=5|ABC-200=1"},   // the same code twice: summed
        {"KRF.10001;0\nABC-200;-2\nX1;iki\nX2;2.5", "KRF.10001!|ABC-200!|X1!|X2=2.5"},
        {"A\x01" "B\x7f 2", "AB=2"},                                         // control characters dropped
    };
    for (const Durum& d : durumlar) EXPECT_EQ(satirOzeti(metniOku(QString::fromUtf8(d.metin))), d.beklenen) << d.metin;

    const Liste birlesik = metniOku(QStringLiteral("A 1\nB 1\na 2"));
    // Codes are matched without regard to case, so the third line joins the first, and its number,
    // counted from 1, is remembered there.
    EXPECT_EQ(birlesik.satirlar.value(0).birlesen, QList<int>{3});
    EXPECT_TRUE(metniOku(QStringLiteral("Ad;Fiyat;Miktar\nx;1;2")).hata.contains(QStringLiteral("stok kodu sütunu")));
    // An overlong code is an error of its line, whereas the missing code column above is an error
    // of the whole list.
    EXPECT_EQ(metniOku(QStringLiteral("%1 2").arg(QString(80, QLatin1Char('K')))).satirlar.value(0).hata,
              QStringLiteral("Stok kodu çok uzun."));
}

TEST(HizliSiparisListe, RefusesAListTooLongAsAWhole) {
    QStringList l;
    // The codes all differ, so summing equal ones cannot bring the list under the limit. The list
    // is refused entirely instead of being cut at 2.000 lines.
    for (int i = 0; i < 10000; ++i) l << QStringLiteral("K%1 1").arg(i);
    const Liste r = metniOku(l.join(QLatin1Char('\n')));
    EXPECT_TRUE(r.satirlar.isEmpty());
    EXPECT_EQ(r.hata, QStringLiteral("Listede 2.000 satırdan fazla ürün var; bir seferde en fazla 2.000 satır eklenebilir."));
}

TEST(HizliSiparisListe, QuantitiesAsTyped) {
    // The comma is the decimal sign, and a dot before it groups thousands: 1.250,5 gives 1250.5.
    // 1e400 is beyond the range of a double. -2 is a readable number here; it is the list reader
    // that marks it as an error.
    struct {
        const char* metin;
        bool ok;
        double deger;
    } durumlar[] = {{"3", true, 3},        {"2,5", true, 2.5},       {"2.5", true, 2.5},
                    {"1.250,5", true, 1250.5}, {"1.000", true, 1000}, {"12.34", true, 12.34},
                    {"", false, 0},        {"1e400", false, 0},      {"abc", false, 0},
                    {"1,2,3", false, 0},   {"-2", true, -2}};
    for (const auto& d : durumlar) {
        double v = 0;
        EXPECT_EQ(miktarOku(QString::fromLatin1(d.metin), &v), d.ok) << d.metin;
        if (d.ok) {
            EXPECT_DOUBLE_EQ(v, d.deger) << d.metin;
        }
    }
}

// An XLSX workbook written by libxlsxwriter (as Excel would write one).
QByteArray xlsx(const QString& klasor, const QList<QStringList>& hucreler) {
    // Each call in the same folder overwrites the same file, which is fine because the content is
    // returned as bytes.
    const QByteArray yol = (klasor + QStringLiteral("/liste.xlsx")).toUtf8();
    lxw_workbook* wb = workbook_new(yol.constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Sayfa1");
    for (int r = 0; r < hucreler.size(); ++r)
        for (int c = 0; c < hucreler[r].size(); ++c) {
            bool sayi = false;
            // Text that parses as a number becomes a numeric cell, so the reader meets both cell
            // types, as in a real workbook.
            const double d = hucreler[r][c].toDouble(&sayi);
            if (sayi) worksheet_write_number(ws, r, c, d, nullptr);
            else worksheet_write_string(ws, r, c, hucreler[r][c].toUtf8().constData(), nullptr);
        }
    // libxlsxwriter writes the file when the workbook is closed, so reading it has to come after
    // this.
    workbook_close(wb);
    QFile f(QString::fromUtf8(yol));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST(HizliSiparisListe, ReadsFiles) {
    QTemporaryDir d;
    // The code is in the second column and an empty row lies between the products, so columns must
    // be found by their headings and the gap skipped.
    const QByteArray kitap = xlsx(d.path(), {{"Açıklama", "Stok Kodu", "Adet"},
                                            {"disk", "KRF.10001", "3"},
                                            {"", "", ""},
                                            {"balata", "ABC-200", "2.5"}});
    EXPECT_EQ(satirOzeti(dosyaIcerigiOku(kitap, QStringLiteral("liste.xlsx"))), "KRF.10001=3|ABC-200=2.5");
    const QByteArray kodsuz = xlsx(d.path(), {{"Ad", "Adet"}, {"disk", "3"}});
    EXPECT_EQ(dosyaIcerigiOku(kodsuz, QStringLiteral("liste.xlsx")).hata, QStringLiteral("Listede stok kodu sütunu bulunamadı."));
    EXPECT_EQ(dosyaIcerigiOku(QByteArray("PK\x03\x04garbage", 13), QStringLiteral("x.xlsx")).hata,
              QStringLiteral("Excel dosyası okunamadı."));
    // The length is given because the data contains zero bytes, at which a plain string would end.
    // The literal is split since E and F would otherwise continue the hex escape. The .csv name
    // does not help: the content decides.
    EXPECT_EQ(dosyaIcerigiOku(QByteArray("\x7f" "ELF\0\0\x01", 7), QStringLiteral("x.csv")).hata,
              QStringLiteral("Dosya okunamadı: metin (CSV) ya da Excel (XLSX) dosyası değil."));
    // A CSV saved on a Turkish Windows (Windows-1254), and one in UTF-16 with its mark.
    EXPECT_EQ(satirOzeti(dosyaIcerigiOku(QByteArray("\xDC" "R-1;2\r\n"), QStringLiteral("a.csv"))), QStringLiteral("ÜR-1=2"));
    // These two bytes are the little-endian byte order mark, so the loop appends the low byte of
    // each character before the high one.
    QByteArray utf16("\xFF\xFE");
    for (QChar c : QStringLiteral("A-1;4")) utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    EXPECT_EQ(satirOzeti(dosyaIcerigiOku(utf16, QStringLiteral("a.txt"))), "A-1=4");
}

// ----------------------------------------------------------------- database

struct HizliSiparis : ::testing::Test {
    SepetOrtami o;
    // Each product stands for one case: a minimum of 5, a case of 12, an old code, a manufacturer
    // code shared by two products, a passive product and one without a price.
    void SetUp() override {
        o.urun({QStringLiteral("KRF.10001"), 100});
        o.urun({QStringLiteral("ABC-200"), 40, 5});         // minimum 5
        o.urun({QStringLiteral("KOLI-12"), 10, 1, 12});     // case of 12
        o.urun({QStringLiteral("ESK-1"), 20});
        o.urun({QStringLiteral("CIFT-A"), 30});
        o.urun({QStringLiteral("CIFT-B"), 31});
        o.urun({QStringLiteral("PASIF-1"), 30});
        o.urun({QStringLiteral("BEDAVA"), 0});
        o.sql("UPDATE tb_stoksabit SET URETICI_KODU = '0 986 452 041' WHERE STOK_KODU = 'KRF.10001'");
        o.sql("UPDATE tb_stoksabit SET ONCEKI_KOD = 'OLD-77' WHERE STOK_KODU = 'ESK-1'");
        o.sql("UPDATE tb_stoksabit SET URETICI_KODU = 'XY 55' WHERE STOK_KODU IN ('CIFT-A', 'CIFT-B')");
        o.sql("UPDATE tb_stoksabit SET AKTIF = 0 WHERE STOK_KODU = 'PASIF-1'");
    }
    // Passes on just the lines, so an error of the whole list would show up here as an empty
    // result.
    QList<Satir> coz(const QString& metin, Kurallar k = {}) {
        return cozumle(o.db.connection(), QStringLiteral("C100"), metniOku(metin).satirlar, k);
    }
};

TEST_F(HizliSiparis, ResolvesCodesAsTheSearchDoes) {
    // The last column is the kind of match expected. An exact code gives KOD, and a spelling that
    // differs in dots, blanks or dashes gives KOMPAKT. xy55 fits two products, so none is picked.
    struct {
        const char* girilen;
        Durum durum;
        const char* urun;
        const char* eslesme;
    } durumlar[] = {
        {"KRF.10001", Durum::Bulundu, "KRF.10001", "KOD"},
        {"krf.10001", Durum::Bulundu, "KRF.10001", "KOD"},
        {"KRF10001", Durum::Bulundu, "KRF.10001", "KOMPAKT"},
        {"krf 10001", Durum::Bulundu, "KRF.10001", "KOMPAKT"},
        {"0 986 452 041", Durum::Bulundu, "KRF.10001", "URETICI"},
        {"0986452041", Durum::Bulundu, "KRF.10001", "KOMPAKT"},
        {"0986-452-041", Durum::Bulundu, "KRF.10001", "KOMPAKT"},
        {"OLD-77", Durum::Bulundu, "ESK-1", "ONCEKI"},
        {"xy55", Durum::Secilecek, "", ""},
        {"10001", Durum::Bulunamadi, "", ""},  // a part of a code is no code
        {"YOK-999", Durum::Bulunamadi, "", ""},
        {"PASIF-1", Durum::Pasif, "PASIF-1", "KOD"},
        {"BEDAVA", Durum::FiyatYok, "BEDAVA", "KOD"},
        {"a'; DROP TABLE tb_sepet; --", Durum::Bulunamadi, "", ""},
    };
    for (const auto& d : durumlar) {
        // The tab fixes where the code ends. After a blank, the 10001 of "krf 10001" could be
        // taken for the quantity.
        const QList<Satir> r = coz(QString::fromUtf8(d.girilen) + QStringLiteral("\t1"));
        ASSERT_EQ(r.size(), 1);
        const Satir& s = r[0];
        EXPECT_EQ(s.durum, d.durum) << d.girilen << " " << s.aciklama.toStdString();
        // urun() is null while no product is settled, for an unknown code as well as for an open
        // choice.
        EXPECT_EQ(s.urun() ? s.urun()->stokKodu : QString(), QString::fromUtf8(d.urun)) << d.girilen;
        if (s.urun()) {
            EXPECT_EQ(s.urun()->eslesme, QString::fromUtf8(d.eslesme)) << d.girilen;
        }
    }
    const Satir cift = coz(QStringLiteral("xy55")).value(0);
    ASSERT_EQ(cift.adaylar.size(), 2);
    EXPECT_EQ(cift.adaylar[0].stokKodu, QStringLiteral("CIFT-A"));
    EXPECT_DOUBLE_EQ(cift.adaylar[1].listeFiat, 31);
    // Spellings of one product in one list are one basket line.
    const QList<Satir> hepsi = coz(QStringLiteral("KRF.10001 1\nkrf10001 2\n0986-452-041 3"));
    EXPECT_DOUBLE_EQ(hepsi[0].miktar, 6);
    EXPECT_EQ(hepsi[2].durum, Durum::Birlestirildi);
    // One of the codes above contains an SQL statement; the table is still there because the code
    // was only looked up.
    EXPECT_EQ(o.deger(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'tb_sepet'")).toInt(), 1);

    // A representative sees passive products and may order them.
    o.plasiyerOl();
    EXPECT_EQ(coz(QStringLiteral("PASIF-1 1"), Kurallar{false, true}).value(0).durum, Durum::Bulundu);
}

TEST_F(HizliSiparis, QuantityRulesAndChoosingAmongCandidates) {
    // The first line is 12 + 1 = 13 after reading, and 15 is the next multiple of 5. For the case
    // of 12, the 7 asked becomes 12.
    QList<Satir> r = coz(QStringLiteral("ABC-200 12\nKOLI-12 7\nKOLI-12x 1\nxy55 2\nCIFT-B 3\nABC-200 ;1"),
                         Kurallar{true, false});
    // "ABC-200 ;1" is the code of the first line again: summed into it when read.
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(r[0].durum, Durum::Duzeltildi);
    EXPECT_TRUE(r[0].aciklama.contains(QStringLiteral("En az 5 ve katları: 13 → 15")));
    EXPECT_DOUBLE_EQ(r[0].miktar, 15);  // 13 asked, minimum 5
    EXPECT_EQ(r[1].durum, Durum::Duzeltildi);
    EXPECT_DOUBLE_EQ(r[1].miktar, 12);  // the case completed
    EXPECT_EQ(r[3].durum, Durum::Secilecek);
    // secilen is an index into adaylar, counted from 0.
    r[3].secilen = 1;  // CIFT-B: the same product as the next line
    kurallariUygula(r, Kurallar{true, false});
    EXPECT_EQ(r[3].durum, Durum::Bulundu);
    EXPECT_DOUBLE_EQ(r[3].miktar, 5);
    EXPECT_EQ(r[4].durum, Durum::Birlestirildi);
    EXPECT_EQ(r[4].aciklama, QStringLiteral("4. satır ile birleştirildi."));
    // Without the case rule 7 stays 7.
    EXPECT_DOUBLE_EQ(coz(QStringLiteral("KOLI-12 7")).value(0).miktar, 7);
}

TEST_F(HizliSiparis, AddsInOneTransactionKeepingExistingRows) {
    o.sepetSatiri(QStringLiteral("C100"), QStringLiteral("KRF.10001"), 2, QStringLiteral("E"), QStringLiteral("P1"), 5,
                  QStringLiteral("P1"), 7.5, 1, QStringLiteral("acil"), 0);
    QList<Satir> r = coz(QStringLiteral("KRF10001 4\nESK-1 2\nYOK 1\nPASIF-1 1"));
    // The quantity in the basket is replaced, not increased: 2 becomes 4, not 6.
    EXPECT_TRUE(r[0].aciklama.contains(QStringLiteral("Sepette 2 adet var; 4 olarak güncellenecek.")));
    // The add also updates the statuses in r, from which the list of lines not added is then made.
    const EklemeSonucu s = sepeteEkle(o.db.connection(), QStringLiteral("C100"), r, {});
    EXPECT_EQ(ozet(s), QStringLiteral("2 satır sepete eklendi, 2 satır eklenemedi"));
    // Code, tab and quantity is a form that the list reader accepts, so the text can be corrected
    // and pasted again.
    EXPECT_EQ(eklenemeyenler(r), QStringLiteral("YOK\t1\nPASIF-1\t1"));
    EXPECT_EQ(o.satirSayisi(QStringLiteral("stok_kodu = 'KRF.10001'")), 1);
    // The existing row takes the new quantity but keeps its discount and note.
    EXPECT_EQ(o.satirSayisi(QStringLiteral("stok_kodu = 'KRF.10001' AND miktar = 4 AND cep_isk = 7.5 AND sp_not = 'acil'")), 1);
    EXPECT_EQ(o.satirSayisi(QStringLiteral("stok_kodu = 'ESK-1' AND miktar = 2 AND kayit_id = 'C100' "
                                           "AND plasiyermi = 'H' AND terminal_no = 2")), 1);
    // A second add of the same list writes nothing again.
    EXPECT_EQ(sepeteEkle(o.db.connection(), QStringLiteral("C100"), r, {}).eklenen, 0);
    EXPECT_EQ(o.satirSayisi(), 2);
}

TEST_F(HizliSiparis, AFailureInTheMiddleAddsNothing) {
    // The trigger fails on the second product, when the first has already been inserted, so an
    // empty basket afterwards means that the insert was rolled back.
    o.sql("CREATE TRIGGER t_hata BEFORE INSERT ON tb_sepet WHEN NEW.stok_kodu = 'ESK-1' "
          "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END");
    QList<Satir> r = coz(QStringLiteral("KRF.10001 1\nESK-1 1\nCIFT-A 1"));
    EXPECT_THROW(sepeteEkle(o.db.connection(), QStringLiteral("C100"), r, {}), db::DbError);
    EXPECT_EQ(o.satirSayisi(), 0);
    // A line left marked as added would be passed over by a second attempt, although nothing was
    // stored.
    EXPECT_NE(r[0].durum, Durum::Eklendi);
}

TEST_F(HizliSiparis, AProductGoneBeforeTheWriteIsNotWritten) {
    QList<Satir> r = coz(QStringLiteral("KRF.10001 1\nESK-1 1"));
    // The price goes after resolving, so the add must read the product again. Unlike a database
    // error, this drops one line and lets the other through.
    o.sql("UPDATE tb_stoksabit SET SATIS_FIAT1 = 0 WHERE STOK_KODU = 'ESK-1'");
    const EklemeSonucu s = sepeteEkle(o.db.connection(), QStringLiteral("C100"), r, {});
    EXPECT_EQ(s.eklenen, 1);
    EXPECT_EQ(r[1].durum, Durum::FiyatYok);
    EXPECT_EQ(o.satirSayisi(), 1);
}

TEST_F(HizliSiparis, OnlyTheUsersOwnCustomers) {
    // A customer user for another customer; a representative for another representative's customer.
    const QList<ListeSatiri> l = metniOku(QStringLiteral("KRF.10001 1")).satirlar;
    EXPECT_THROW(cozumle(o.db.connection(), QStringLiteral("C200"), l, {}), db::DbError);
    o.sql("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU) VALUES ('P01', 'P1')");
    // This changes the user but not the open connection, so the next call is still refused.
    o.plasiyerOl();
    // The scope is the connection's login, whatever the user record says.
    EXPECT_THROW(cozumle(o.db.connection(), QStringLiteral("C200"), l, {}), db::DbError);
    // The login begins with the code entered in tb_plasiyer above, which ties this connection to
    // representative P1.
    const auto plasiyer = o.db.openAnother(QStringLiteral("P01.t5.v1"));
    EXPECT_NO_THROW(cozumle(*plasiyer, QStringLiteral("C200"), l, {}));
    // The exception is caught by hand because its message is checked as well; ADD_FAILURE reports
    // the case where nothing is thrown.
    try {
        cozumle(*plasiyer, QStringLiteral("C300"), l, {});
        ADD_FAILURE();
    } catch (const db::DbError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Bu cari için işlem yetkiniz yok.")));
    }
}

}  // namespace

// ------------------------------------------------------------------- dialog

#include "orders/hizlisiparis/TfrmHizliSiparis.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

namespace {

TEST_F(HizliSiparis, DialogFromPasteToBasket) {
    o.sql("UPDATE tb_stoksabit SET UYARI = 'Takım halinde satılır.' WHERE STOK_KODU = 'ESK-1'");
    TfrmHizliSiparis f;
    f.memListe->setPlainText(QStringLiteral("Stok Kodu\tMiktar\nkrf10001\t2\nxy55\t1\nYOK-1\t3\nOLD-77\t1"));
    QTest::mouseClick(f.btnKontrol, Qt::LeftButton);
    ASSERT_EQ(f.grdHizliSiparis->rowCount(), 4);
    EXPECT_EQ(f.grdHizliSiparis->item(0, 2)->text(), QStringLiteral("KRF.10001"));
    EXPECT_EQ(f.grdHizliSiparis->item(0, 5)->text(), QStringLiteral("100,00"));
    // The code fits two products, so the cell holds a combo box instead of text. It has one entry
    // more than there are candidates.
    auto* secim = qobject_cast<QComboBox*>(f.grdHizliSiparis->cellWidget(1, 2));
    ASSERT_NE(secim, nullptr);
    EXPECT_EQ(secim->count(), 3);
    f.adaySec(1, 1);  // CIFT-B
    EXPECT_EQ(f.satirlar()[1].durum, Durum::Bulundu);

    // The question comes up during the click, so the answer has to be queued before it.
    o.dialoglar_.answers = {true};  // the product warning of ESK-1
    QTest::mouseClick(f.btnSepeteEkle, Qt::LeftButton);
    EXPECT_TRUE(o.dialoglar_.questions.value(0).contains(QStringLiteral("ESK-1: Takım halinde satılır.")));
    EXPECT_EQ(o.dialoglar_.texts().value(0), QStringLiteral("3 satır sepete eklendi, 1 satır eklenemedi"));
    EXPECT_EQ(o.dialoglar_.messages.value(0).kind, 1);
    EXPECT_EQ(o.satirSayisi(), 3);
    // The line not added stays for correction, in the grid and in the text.
    ASSERT_EQ(f.grdHizliSiparis->rowCount(), 1);
    EXPECT_EQ(f.memListe->toPlainText(), QStringLiteral("YOK-1\t3"));
    QTest::mouseClick(f.btnKopyala, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("YOK-1\t3"));

    // Declining the warning writes nothing.
    TfrmHizliSiparis g;
    g.memListe->setPlainText(QStringLiteral("ESK-1 5"));
    QTest::mouseClick(g.btnKontrol, Qt::LeftButton);
    o.dialoglar_.answers = {false};
    QTest::mouseClick(g.btnSepeteEkle, Qt::LeftButton);
    // The first dialog stored 1 through OLD-77, so a 5 here would mean that the declined list was
    // written.
    EXPECT_EQ(o.deger(QStringLiteral("SELECT miktar FROM tb_sepet WHERE stok_kodu = 'ESK-1'")).toDouble(), 1);
}

TEST_F(HizliSiparis, DialogRefusesBadListsWithAMessage) {
    TfrmHizliSiparis f;
    f.memListe->setPlainText(QStringLiteral("Ad;Fiyat;Adet\nx;2;1"));
    QTest::mouseClick(f.btnKontrol, Qt::LeftButton);
    // Messages accumulate over the test, so each refusal is checked at the next index.
    EXPECT_EQ(o.dialoglar_.texts().value(0), QStringLiteral("Listede stok kodu sütunu bulunamadı."));
    f.memListe->setPlainText(QStringLiteral("\n \n"));
    QTest::mouseClick(f.btnKontrol, Qt::LeftButton);
    EXPECT_EQ(o.dialoglar_.texts().value(1), QStringLiteral("Listede ürün yok."));
    EXPECT_FALSE(f.btnSepeteEkle->isEnabled());
    QTemporaryDir d;
    QFile bozuk(d.path() + QStringLiteral("/x.xlsx"));
    bozuk.open(QIODevice::WriteOnly);
    // The bytes begin with the mark of a zip file, which an XLSX is, but no archive follows.
    bozuk.write("PK\x03\x04 not a workbook");
    bozuk.close();
    // Stands in for the file selection window and returns the path of the damaged file.
    f.dosyaSecici = [&](QWidget*) { return bozuk.fileName(); };
    QTest::mouseClick(f.btnDosyadanAc, Qt::LeftButton);
    EXPECT_EQ(o.dialoglar_.texts().value(2), QStringLiteral("Excel dosyası okunamadı."));
    EXPECT_EQ(o.satirSayisi(), 0);
}

}  // namespace
