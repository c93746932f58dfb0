// Invoice detail, pending cheques, BA/BS, bank accounts, points, the customer
// information dialog and the printed reports.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextBlock>
#include <QStandardPaths>
#include <QProcess>
#include <QFontMetricsF>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "FinansOrtami.h"
#include "core/ui/Grid.h"
#include "finance/CariRapor.h"
#include "finance/TFrmFaturaDetay.h"
#include "finance/TfrmMusteriBilgi.h"
#include "finance/TtabBABSFull.h"

namespace {

// One invoice (or dispatch note) of C100 with three lines of its own kind
// and a decoy line of another movement direction.
void belge(FinansOrtami& o, const char* ftirsip, const char* gckod, const char* bgtip, const char* no) {
    // The header's figures hang together: 1000 less 100 line discount is 900, less 10 % (90) is
    // 810, plus 162 VAT gives the 972 total. The subtotal of 810 is not stored, so the tests that
    // expect it check the dialog's own sum.
    o.db.connection().execute(
        QStringLiteral("INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, BRUTTUTAR, SAT_ISKT, "
                       "GEN_ISK1O, GEN_ISK1T, KDV, GENELTOPLAM, FATKALEM_ADEDI, KOD1, ODEMEGUNU, KDV_DAHILMI) "
                       "VALUES (3, :F, :N, 'C100', '2026-05-04 00:00:00', 2, 1000, 100, 10, 90, 162, 972, 3, 'K1', 30, 1)"),
        {{QStringLiteral("F"), QLatin1String(ftirsip)}, {QStringLiteral("N"), QLatin1String(no)}});
    // The notes are a separate record that shares the document kind, number, branch and customer
    // with the header.
    o.db.connection().execute(
        QStringLiteral("INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK1, ACIK2, ACIK3, ACIK4) "
                       "VALUES (3, :F, :N, 'C100', '4 koli', 'Yurtiçi', 'Acil', 'Takipte')"),
        {{QStringLiteral("F"), QLatin1String(ftirsip)}, {QStringLiteral("N"), QLatin1String(no)}});
    struct Satir {
        const char* stok;
        double mik, bf, nf, isk;
        int sira;
        const char* gc;
    };
    // The lines go in out of order (sira 2, 1, 3), so the order on screen has to come from SIRA.
    // The last one has the opposite direction code under the same number and must not appear; it
    // would make a fourth line.
    const Satir satirlar[] = {{"B2", 2, 100, 90, 0.0001, 2, gckod},
                              {"A1", 5, 120, 108, 0.0001, 1, gckod},
                              {"D4", 1, 200, 200, 0, 3, gckod},
                              {"A1", 9, 1, 1, 0, 4, *gckod == 'C' ? "G" : "C"}};
    for (const Satir& s : satirlar)
        o.db.connection().execute(
            QStringLiteral("INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_NF, STHAR_BF, "
                           "STHAR_ACIKLAMA, STHAR_SATISK, STHAR_SATISK2, STHAR_FTIRSIP, STHAR_BGTIP, SIRA, SUBE_KODU) "
                           "VALUES (:S, :N, :M, :GC, '2026-05-04 00:00:00', :NF, :BF, 'C100', :I, 5, :F, :BG, :SI, 3)"),
            {{QStringLiteral("S"), QLatin1String(s.stok)},
             {QStringLiteral("N"), QLatin1String(no)},
             {QStringLiteral("M"), s.mik},
             {QStringLiteral("GC"), QLatin1String(s.gc)},
             {QStringLiteral("NF"), s.nf},
             {QStringLiteral("BF"), s.bf},
             {QStringLiteral("I"), s.isk},
             {QStringLiteral("F"), QLatin1String(ftirsip)},
             {QStringLiteral("BG"), QLatin1String(bgtip)},
             {QStringLiteral("SI"), s.sira}});
}

// The invoice lines hold stock codes only; names, producer codes and units come from these rows.
void urunler(FinansOrtami& o) {
    o.sql("INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, URETICI_KODU, SATIS_FIAT1, KDV_ORANI, OLCU_BR1) VALUES "
          "('A1', 'Fren Balatası', 'U-A1', 120, 20, 'ADET'), ('B2', 'Yağ Filtresi', 'U-B2', 100, 20, 'ADET'), "
          "('D4', 'Silecek', 'U-D4', 200, 20, 'ADET')");
}

// The four kinds differ in the document code, the movement direction and the line type. The dialog
// is given only number, customer, date and name, so it has to find direction and line type itself.
// A new environment per kind keeps the equal numbers FT-77 apart.
TEST(FaturaDetay, HeaderLinesAndTotalsForEachKind) {
    struct Tur {
        const char* ftirsip;
        const char* gckod;
        const char* bgtip;
    };
    const Tur turler[] = {{"1", "C", "F"}, {"2", "G", "F"}, {"3", "C", "I"}, {"4", "G", "I"}};
    for (const Tur& t : turler) {
        FinansOrtami o;
        urunler(o);
        belge(o, t.ftirsip, t.gckod, t.bgtip, "FT-77");
        TFrmFaturaDetay f;
        f.FaturaNo = QStringLiteral("FT-77");
        f.CariKodu = QStringLiteral("C100");
        f.fTarih = QDateTime(QDate(2026, 5, 4), QTime(0, 0));
        f.setCariIsim(QStringLiteral("Demir Otomotiv"));
        // Called directly, so the dialog loads its data without appearing on screen.
        f.FormShow();
        EXPECT_EQ(f.gcKod(), QLatin1String(t.gckod));
        EXPECT_EQ(f.bgTip(), QLatin1String(t.bgtip));
        const db::DataSet& s = f.grdFaturaDetay->veri();
        ASSERT_EQ(s.recordCount(), 3) << t.ftirsip;
        const char* sira[] = {"A1", "B2", "D4"};
        // The order by SIRA, not the order in which belge inserted the lines.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(s.value(i, QStringLiteral("STOK_KODU")).toString(), QLatin1String(sira[i]));
        EXPECT_EQ(s.value(0, QStringLiteral("STOK_ADI")).toString(), QStringLiteral("Fren Balatası"));
        // The 10 % agrees with the step from 120 to 108; the discount stored with the line is
        // 0.0001.
        EXPECT_NEAR(s.value(0, QStringLiteral("ISK1")).toDouble(), 10.0, 1e-9);
        // Net and gross amount of the first line: 5 x 108 = 540 and 5 x 120 = 600.
        EXPECT_DOUBLE_EQ(s.value(0, QStringLiteral("NETTUTAR")).toDouble(), 540);
        EXPECT_DOUBLE_EQ(s.value(0, QStringLiteral("BRUT_TUTAR")).toDouble(), 600);
        EXPECT_EQ(f.grdFaturaDetay->hucreMetni(0, f.grdFaturaDetay->alanSutunu(QStringLiteral("ISK1"))), QStringLiteral("10,00"));
        EXPECT_EQ(f.numAraToplam->text(), QStringLiteral("810,00"));
        // Amounts in the program's format, as the boxes beside them.
        EXPECT_EQ(f.pnlGenelToplam->text(), QStringLiteral("972,00"));
        EXPECT_EQ(f.pnlToplamTutar->text(), QStringLiteral("1.000,00"));
        // This is the number of lines, 3, and not the sum of the quantities, which would be 2 + 5
        // + 1 = 8.
        EXPECT_EQ(f.pnlToplamMiktar->text(), QStringLiteral("3"));
        EXPECT_EQ(f.alanMetni(QStringLiteral("FATIRS_NO")), QStringLiteral("FT-77"));
        EXPECT_EQ(f.alanMetni(QStringLiteral("TARIH")), QStringLiteral("04.05.2026"));
        EXPECT_EQ(f.alanMetni(QStringLiteral("TIPI")), QStringLiteral("Açık"));
        EXPECT_EQ(f.alanMetni(QStringLiteral("CARI_ISIM")), QStringLiteral("Demir Otomotiv"));
        // A box narrower than its text shows the text's beginning.
        for (const char* alan : {"CARI_ISIM", "FATIRS_NO", "ACIK1"}) {
            // The boxes are found by object name, "edt" plus the field name, so renaming one
            // breaks this lookup.
            const auto* e = f.findChild<QLineEdit*>(QStringLiteral("edt") + QLatin1String(alan));
            ASSERT_NE(e, nullptr) << alan;
            // Setting a line edit's text leaves the cursor at the end and scrolls a long text to
            // its tail; the dialog has to move it back to 0.
            EXPECT_EQ(e->cursorPosition(), 0) << alan;
        }
        EXPECT_EQ(f.alanMetni(QStringLiteral("ACIK1")), QStringLiteral("4 koli"));
        EXPECT_EQ(f.alanMetni(QStringLiteral("ACIK4")), QStringLiteral("Takipte"));
        EXPECT_EQ(f.alanMetni(QStringLiteral("KDV")), QStringLiteral("162,00"));
        EXPECT_TRUE(f.chkKdvDahil->isChecked());
        // The dialog is never shown, so isVisible would be false for any of its widgets. isHidden
        // tells whether the button itself was hidden.
        EXPECT_TRUE(f.btnEBelge->isHidden()) << "no electronic document";
    }
}

// The button appears for both kinds once an electronic document is on record. They differ at the
// click: the sales invoice opens its page, the dispatch note opens nothing.
TEST(FaturaDetay, ElectronicDocumentButtonOnlyForSalesInvoices) {
    for (const char* ftirsip : {"1", "3"}) {
        FinansOrtami o;
        urunler(o);
        belge(o, ftirsip, "C", *ftirsip == '1' ? "F" : "I", "FT-9");
        // Another customer's document of the same number sorts first.
        o.sql("INSERT INTO TB_EBELGE (BELGE_NO, CARI_KOD, UUID, TIP) VALUES ('FT-9', 'C100', 'uu-1', 'EF'), "
              "('FT-9', 'A000', 'baskasinin', 'EF')");
        TFrmFaturaDetay f;
        f.FaturaNo = QStringLiteral("FT-9");
        f.CariKodu = QStringLiteral("C100");
        f.fTarih = QDateTime(QDate(2026, 5, 4), QTime(0, 0));
        f.FormShow();
        EXPECT_FALSE(f.btnEBelge->isHidden()) << ftirsip;
        f.btnEBelgeClick();
        if (*ftirsip == '1') {
            // Asserted first, since the next line reads the entry. The address must carry uu-1,
            // the identifier of C100's document, which shows that the customer is matched along
            // with the number.
            ASSERT_EQ(o.acilanlar.size(), 1);
            EXPECT_EQ(o.acilanlar[0].toString(),
                      QStringLiteral("https://portal.example.test/home/index?MusteriId=M 42&uuid=uu-1&Tip=EF"));
        } else {
            EXPECT_TRUE(o.acilanlar.isEmpty()) << "a dispatch note opens nothing";
        }
    }
}

// An invoice that is not found is no error: the grid and the fields stay empty, and printing stops
// before a report is made.
TEST(FaturaDetay, UnknownInvoiceLeavesTheDialogEmptyAndPrintsNothing) {
    FinansOrtami o;
    TFrmFaturaDetay f;
    f.FaturaNo = QStringLiteral("YOK");
    f.CariKodu = QStringLiteral("C100");
    f.fTarih = QDateTime(QDate(2026, 5, 4), QTime(0, 0));
    f.FormShow();
    EXPECT_EQ(f.grdFaturaDetay->kayitSayisi(), 0);
    EXPECT_EQ(f.alanMetni(QStringLiteral("FATIRS_NO")), QString());
    f.btnBasimClick();
    EXPECT_TRUE(o.raporlar.isEmpty());
}

// The printed report is built from what FormShow loaded, so that call has to come before the print
// button. The environment catches the report in raporlar instead of showing it.
TEST(FaturaDetay, PrintedInvoiceCarriesLinesTotalsAndWords) {
    FinansOrtami o;
    urunler(o);
    belge(o, "1", "C", "F", "FT-5");
    TFrmFaturaDetay f;
    f.FaturaNo = QStringLiteral("FT-5");
    f.CariKodu = QStringLiteral("C100");
    f.fTarih = QDateTime(QDate(2026, 5, 4), QTime(0, 0));
    f.FormShow();
    f.btnBasimClick();
    ASSERT_EQ(o.raporlar.size(), 1);
    const finans::Rapor& r = o.raporlar[0].rapor;
    ASSERT_EQ(r.satirlar.size(), 3);
    EXPECT_EQ(r.satirlar[0].value(0), QStringLiteral("A1"));
    // Quantities are printed without needless decimals, amounts with two; the 600,00 is the gross
    // 5 x 120.
    EXPECT_EQ(r.satirlar[0].value(1), QStringLiteral("5"));
    EXPECT_EQ(r.satirlar[0].value(8), QStringLiteral("600,00"));
    EXPECT_EQ(r.formKodu, QStringLiteral("P09-FROI"));
    EXPECT_TRUE(r.kapanisHtml.contains(QStringLiteral("GENEL TOPLAM")));
    EXPECT_TRUE(r.kapanisHtml.contains(QStringLiteral("972,00")));
    EXPECT_TRUE(r.kapanisHtml.contains(QStringLiteral("YALNIZ : ")));
    // This test sets no customer name on the dialog, so the heading must get it by the code alone.
    EXPECT_TRUE(r.baslikHtml.contains(QStringLiteral("Demir Otomotiv")));
}

// Pending means status "B": CK1 with "T" is left out, and CK9 belongs to another customer. The
// rest is ordered by due date, so SN1 of June comes before CK2 of July although it was inserted
// later.
TEST(Evrak, PendingChequesOnlyAndEndorsementColumnsByUser) {
    FinansOrtami o;
    o.sql("INSERT INTO TBLCEKSEN (EVRAK_TIPI, EVRAKNO, CARI_KOD, VADETARIH, ASIL_BORCLU, TUTAR, EVRAK_BILGI, CIRO_ISIM, DURUM) VALUES "
          "('Çek', 'CK2', 'C100', '2026-07-01 00:00:00', 'Ali', 1500, 'Banka A', 'Veli', 'B'), "
          "('Senet', 'SN1', 'C100', '2026-06-01 00:00:00', 'Ali', 750.5, 'Ankara', '', 'B'), "
          "('Çek', 'CK1', 'C100', '2026-05-01 00:00:00', 'Ali', 900, 'Banka B', '', 'T'), "
          "('Çek', 'CK9', 'C200', '2026-05-01 00:00:00', 'Can', 100, 'Banka C', '', 'B')");
    auto s = o.sayfa();
    s->btnEvrakGetirClick();
    const db::DataSet& ds = s->grdEvrak->veri();
    ASSERT_EQ(ds.recordCount(), 2);
    EXPECT_EQ(ds.value(0, QStringLiteral("EVRAKNO")).toString(), QStringLiteral("SN1"));
    EXPECT_EQ(ds.value(1, QStringLiteral("EVRAKNO")).toString(), QStringLiteral("CK2"));
    EXPECT_EQ(s->grdEvrak->hucreMetni(1, s->grdEvrak->alanSutunu(QStringLiteral("TUTAR"))), QStringLiteral("1.500,00"));

    struct Kullanici {
        int tip;
        bool plasiyer, ciroTarih, ciroAdi;
    };
    // Customers see neither endorsement column, representatives of type 1 see the date, and type 2
    // sees the name as well. The type in the first entry is not passed on, because a customer has
    // none.
    const Kullanici kullanicilar[] = {{0, false, false, false}, {1, true, true, false}, {2, true, true, true}};
    for (const Kullanici& k : kullanicilar) {
        if (k.plasiyer) o.plasiyerOl(k.tip);
        else o.musteriOl();
        // The page stays the same while the user changes, so this call has to set each column both
        // ways and not merely hide some.
        s->ayarlariUygula();
        EXPECT_EQ(s->grdEvrak->sutunGorunur(s->grdEvrak->sutunIndeksi(QStringLiteral("grdEvrakViewCiroTarih"))), k.ciroTarih) << k.tip;
        EXPECT_EQ(s->grdEvrak->sutunGorunur(s->grdEvrak->sutunIndeksi(QStringLiteral("grdEvrakViewCiroAdi"))), k.ciroAdi) << k.tip;
        EXPECT_EQ(s->btnMusteriBilgi->isHidden(), !k.plasiyer) << k.tip;
    }
}

// Goes through the finance pages one after another on the same data; later steps depend on the tab
// and user left by earlier ones. In the monthly figures C100 has two sales invoices (BS) and one
// purchase (BA) in March, while the dispatch note I1 and C200's invoice stay out.
TEST(Finans, BabsBanksAndPointsPages) {
    FinansOrtami o;
    o.sql("INSERT INTO TBLFATUIRS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, KDV, GENELTOPLAM) VALUES "
          "('1', 'S1', 'C100', '2026-03-02 00:00:00', 20, 120), ('1', 'S2', 'C100', '2026-03-20 00:00:00', 40, 240), "
          "('2', 'A1', 'C100', '2026-03-05 00:00:00', 10, 60), ('3', 'I1', 'C100', '2026-03-05 00:00:00', 10, 60), "
          "('1', 'S3', 'C200', '2026-03-05 00:00:00', 10, 60)");
    o.sql("INSERT INTO TB_BANKAHESAP (banka_adi, subesi, hesap_no, iban_no, SIRA) VALUES "
          "('Z Bank', 'Merkez', '2', 'TR2', 2), ('A Bank', 'Ostim', '1', 'TR1', 1)");
    o.sql("INSERT INTO TB_PUAN (CARI_KOD, TARIH, BELGE_NO, ACIKLAMA, PUAN) VALUES "
          "('C100', '2026-02-01 00:00:00', 'S2', 'Alışveriş', 24), ('C100', '2026-01-01 00:00:00', 'S1', 'Alışveriş', 12), "
          "('C200', '2026-01-01 00:00:00', 'S3', 'Alışveriş', 6)");
    auto s = o.sayfa();
    // A child widget gets no show event while its parent is hidden, so without this the tab change
    // would load nothing.
    s->show();
    s->pgcFinans->setCurrentWidget(s->tabBABS);  // each showing reloads
    const db::DataSet& b = s->grdBABSMusteri->veri();
    ASSERT_EQ(b.recordCount(), 2);
    // The two rows are told apart by TIP, so the test does not depend on their order.
    for (int i = 0; i < 2; ++i) {
        const QString tip = b.value(i, QStringLiteral("TIP")).toString();
        EXPECT_EQ(b.value(i, QStringLiteral("AY")).toString(), QStringLiteral("2026/03"));
        EXPECT_EQ(b.value(i, QStringLiteral("vergi_no")).toString(), QStringLiteral("1234567890"));
        EXPECT_EQ(b.value(i, QStringLiteral("BELGE_ADEDI")).toInt(), tip == QLatin1String("BS") ? 2 : 1) << tip.toStdString();
        // Net means without VAT: 100 + 200 = 300 for the two sales invoices and 60 - 10 = 50 for
        // the purchase.
        EXPECT_DOUBLE_EQ(b.value(i, QStringLiteral("NETTOPLAM")).toDouble(), tip == QLatin1String("BS") ? 300 : 50);
    }

    // All customers means all the user may see: a customer's program gets his own rows.
    TtabBABSFull kendi;
    kendi.btnBABS->click();
    EXPECT_EQ(kendi.grdBABS->kayitSayisi(), 2);

    s->pgcFinans->setCurrentWidget(s->tabBankaHesaplari);
    ASSERT_EQ(s->grdBanka->kayitSayisi(), 2);
    EXPECT_EQ(s->grdBanka->veri().value(0, QStringLiteral("banka_adi")).toString(), QStringLiteral("A Bank"));

    EXPECT_TRUE(s->pgcFinans->isTabVisible(s->pgcFinans->indexOf(s->tabPuan)) == false);
    // The points page exists from the start and is merely hidden; the setting takes effect when
    // ayarlariUygula runs again.
    o.props->PuanUygulamasi = true;
    s->ayarlariUygula();
    EXPECT_TRUE(s->pgcFinans->isTabVisible(s->pgcFinans->indexOf(s->tabPuan)));
    s->pgcFinans->setCurrentWidget(s->tabPuan);
    EXPECT_EQ(s->grdPuan->kayitSayisi(), 0) << "points load on their button only";
    s->BtnPuanClick();
    ASSERT_EQ(s->grdPuan->kayitSayisi(), 2);
    // The points come oldest first: S1 of January precedes S2 of February, although S2 was
    // inserted first.
    EXPECT_EQ(s->grdPuan->veri().value(0, QStringLiteral("BELGE_NO")).toString(), QStringLiteral("S1"));

    // With the statement tab hidden the tool button falls back to the bank accounts.
    s->pgcFinans->setTabVisible(s->pgcFinans->indexOf(s->tabCariHareket), false);
    s->finansAc();
    EXPECT_EQ(s->pgcFinans->currentWidget(), s->tabBankaHesaplari);

    // The sales-support page lists every customer.
    o.sql("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, KULLANICITIPI) VALUES ('DESTEK', '', 2)");
    // The login is part of the connection's name, so another user needs the connection reopened,
    // here on the same database.
    DataListeModul().dbSirket.close();
    DataListeModul().dbSirket.open(o.db.info(QStringLiteral("DESTEK.t1.v1")));
    TtabBABSFull tum;
    tum.btnBABS->click();
    // The two rows of C100 plus the BS row of C200.
    EXPECT_EQ(tum.grdBABS->kayitSayisi(), 3);
}

TEST(MusteriBilgi, RepresentativesSeeTheSelectedCustomer) {
    FinansOrtami o;
    MusteriBilgileriGoster();
    EXPECT_TRUE(o.dialoglar.shownDialogs.isEmpty()) << "customers have no such dialog";
    o.plasiyerOl();
    // Declared outside the handler because the dialog's fields are read while it is open and
    // compared after it has closed.
    QString ilIlce, telefon;
    // The handler is found by the dialog's object name and runs in place of the modal loop, with
    // the fields already filled. Its return value becomes the dialog's result.
    o.dialoglar.handlers[QStringLiteral("frmMusteriBilgi")] = [&](QDialog* d) {
        auto* f = static_cast<TfrmMusteriBilgi*>(d);
        ilIlce = f->edtIlIlce->text();
        telefon = f->edtTelefon->text();
        return int(QDialog::Accepted);
    };
    MusteriBilgileriGoster();
    EXPECT_EQ(ilIlce, QStringLiteral("Ankara / Ostim"));
    EXPECT_EQ(telefon, QStringLiteral("0312 000 00 00"));
}

// The dates are built from the current year, because the page itself decides which year is the
// previous one. The normal statement covers both years here (three rows), the previous year's
// statement two.
TEST(CariRapor, PrintedStatementAndPreviousYear) {
    FinansOrtami o;
    const int buYil = QDate::currentDate().year();
    const auto gun = [](int yil, int ay, int g) { return QDate(yil, ay, g).toString(QStringLiteral("yyyy-MM-dd")); };
    o.hareket(QStringLiteral("C100"), gun(buYil - 1, 6, 1), QStringLiteral("E1"), 1000, 0, QStringLiteral("B"));
    o.hareket(QStringLiteral("C100"), gun(buYil - 1, 7, 1), QStringLiteral("E2"), 0, 400, QStringLiteral("D"));
    o.hareket(QStringLiteral("C100"), gun(buYil, 1, 2), QStringLiteral("Y1"), 234.5, 0, QStringLiteral("B"));
    auto s = o.sayfa();

    s->btnCariPrintClick();
    ASSERT_EQ(o.raporlar.size(), 1);
    // This refers into the list of caught reports. Adding a report may move the elements, so r
    // must not be used after the next successful print; p takes over for the second one.
    const finans::Rapor& r = o.raporlar[0].rapor;
    ASSERT_EQ(r.satirlar.size(), 3);
    // The running balance after the last row: 1000 - 400 + 234,5 = 834,5.
    EXPECT_EQ(r.satirlar[2].value(6), QStringLiteral("834,50"));
    // The report's variables carry plain numbers, without thousands separator or filled-up
    // decimals; the total row below has the same sums formatted for reading.
    EXPECT_EQ(r.degiskenler.value(QStringLiteral("ToplamBorc")), QStringLiteral("1234,5"));
    EXPECT_EQ(r.degiskenler.value(QStringLiteral("Bakiye")), QStringLiteral("834,5"));
    EXPECT_EQ(r.degiskenler.value(QStringLiteral("CariIsim")), QStringLiteral("Demir Otomotiv"));
    EXPECT_EQ(r.degiskenler.value(QStringLiteral("CariILCE")), QStringLiteral("Ostim"));
    EXPECT_EQ(r.degiskenler.value(QStringLiteral("FirmaUnvan")), QStringLiteral("DORVELAN OTOMOTİV A.Ş."));
    // The first four columns are date, number, description and due date; from index 4 on come
    // debit, credit and balance.
    EXPECT_EQ(r.toplamSatiri.mid(4), (QStringList{QStringLiteral("1.234,50"), QStringLiteral("400,00"), QStringLiteral("834,50")}));

    // Another customer's statement (as the regional ageing list asks), and an empty one.
    s->CariHesapYazdir(QStringLiteral("C200"));
    EXPECT_EQ(o.raporlar.size(), 1) << "no rows: nothing printed";
    // An empty statement ends silently here, unlike the previous year's button, which tells the
    // user that there is nothing.
    EXPECT_TRUE(o.dialoglar.messages.isEmpty());

    s->btnOncekiSeneClick();
    ASSERT_EQ(o.raporlar.size(), 2);
    const finans::Rapor& p = o.raporlar[1].rapor;
    ASSERT_EQ(p.satirlar.size(), 2);
    // The new year's 234,5 must not leak in: 1000 - 400 leaves 600.
    EXPECT_EQ(p.degiskenler.value(QStringLiteral("ToplamBorc")), QStringLiteral("1000"));
    EXPECT_EQ(p.degiskenler.value(QStringLiteral("ToplamAlacak")), QStringLiteral("400"));
    EXPECT_EQ(p.degiskenler.value(QStringLiteral("Bakiye")), QStringLiteral("600"));
    EXPECT_EQ(p.degiskenler.value(QStringLiteral("CariTEL")), QStringLiteral("0312 000 00 00"));

    // The page takes the selected customer from the user at the click, so changing it here is
    // enough.
    o.user.CariKodu = QStringLiteral("C200");
    s->btnOncekiSeneClick();
    EXPECT_EQ(o.raporlar.size(), 2);
    EXPECT_EQ(o.dialoglar.texts(), QStringList{QStringLiteral("Önceki seneden cari hareketi bulunmamaktadır.")});
    // An information, kind 0, since having no movements is no fault of the user's.
    EXPECT_EQ(o.dialoglar.messages.value(0).kind, 0);
}

// Declared ahead because the next test uses it before its definition.
int pdfSayfaSayisi(const QString& dosya);

// Tests the way a report takes when nothing catches it: the print preview opens, and its pages are
// drawn on request. The test makes that request itself with a PDF printer and counts the pages of
// the result.
TEST(CariRapor, DefaultShowsThePrintPreview) {
    FinansOrtami o;
    o.hareket(QStringLiteral("C100"), QStringLiteral("2026-01-02"), QStringLiteral("Y1"), 10, 0, QStringLiteral("B"));
    // Removes the catcher that puts reports into raporlar in the other tests, which leaves the
    // default.
    finans::raporGosterici() = {};
    o.dialoglar.handlers[QStringLiteral("frmRaporOnizleme")] = [&](QDialog* d) {
        auto* p = qobject_cast<QPrintPreviewDialog*>(d);
        // If some other dialog came under this name, rejecting it leaves no PDF behind, and the
        // page count below then fails with -1.
        if (!p) return int(QDialog::Rejected);
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(o.db.folder() + QStringLiteral("/onizleme.pdf"));
        emit p->paintRequested(&pdf);  // what the preview's pages are drawn by
        return int(QDialog::Accepted);
    };
    auto s = o.sayfa();
    s->btnCariPrintClick();
    EXPECT_EQ(o.dialoglar.shownDialogs, QStringList{QStringLiteral("frmRaporOnizleme")});
    EXPECT_EQ(pdfSayfaSayisi(o.db.folder() + QStringLiteral("/onizleme.pdf")), 1);
}

// Counts the page objects of a PDF file (not the page tree).
int pdfSayfaSayisi(const QString& dosya) {
    // Returns -1 for a file that cannot be opened, which differs from a file without pages. The
    // count works on the raw bytes and so relies on the page objects being written uncompressed
    // with exactly this spacing.
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray b = f.readAll();
    int n = 0;
    // The searched text is 11 bytes long, so the byte at i + 11 follows it. An "s" there means
    // "/Pages", a node of the page tree, which is not counted.
    for (int i = b.indexOf("/Type /Page"); i >= 0; i = b.indexOf("/Type /Page", i + 1))
        if (b.mid(i + 11, 1) != "s") ++n;
    return n;
}

// The "of the total" in the foot needs the page count before the first page is drawn. The test
// holds the foot texts, the pages in the file and a separate measurement against each other.
TEST(Rapor, PagesAreNumberedOfTheTotal) {
    QTemporaryDir dir;
    // No rows, a few rows and enough for several pages; a report without rows must still give one
    // numbered page.
    for (int satir : {0, 5, 400}) {
        finans::Rapor r;
        r.baslikHtml = QStringLiteral("<p>Başlık</p>");
        // Each column has a title and a relative width, and the third value marks a number column.
        r.sutunlar = {{QStringLiteral("Tarih"), 2}, {QStringLiteral("Tutar"), 1, true}};
        for (int i = 0; i < satir; ++i) r.satirlar << QStringList{QString::number(i), QStringLiteral("1,00")};
        const QString dosya = dir.filePath(QStringLiteral("r%1.pdf").arg(satir));
        QStringList yazilar;
        // The second argument collects the foot texts in page order, so its length is the number
        // of pages drawn.
        ASSERT_TRUE(r.pdfYaz(dosya, &yazilar));
        const int m = yazilar.size();
        if (satir < 100) EXPECT_EQ(m, 1) << satir;
        else EXPECT_GT(m, 3) << satir;
        for (int i = 0; i < m; ++i) EXPECT_EQ(yazilar[i], QStringLiteral("Sayfa %1 / %2").arg(i + 1).arg(m));
        EXPECT_EQ(pdfSayfaSayisi(dosya), m) << satir;
        // A second writer with A4 paper, margins of 10 mm and 300 dpi measures the report without
        // drawing it; the paging depends on these settings, so changing them can change the count.
        QPdfWriter w(dir.filePath(QStringLiteral("olcu.pdf")));
        w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                    QPageLayout::Millimeter));
        w.setResolution(300);
        EXPECT_EQ(r.sayfaSayisi(w), m);
    }
}

// A failed write must return false and must not leave foot texts behind from an earlier report.
TEST(Rapor, AFileThatCannotBeWrittenIsAFailure) {
    QTemporaryDir dir;
    finans::Rapor r;
    r.sutunlar = {{QStringLiteral("Tarih"), 2}, {QStringLiteral("Tutar"), 1, true}};
    r.satirlar << QStringList{QStringLiteral("01.01.2026"), QStringLiteral("1,00")};
    // A folder that does not exist, and a folder in the file's place.
    for (const QString& yol : {dir.filePath(QStringLiteral("yok/rapor.pdf")), dir.path()}) {
        // Filled beforehand, so that an empty list afterwards proves that the failing call cleared
        // it.
        QStringList yazilar{QStringLiteral("eski")};
        EXPECT_FALSE(r.pdfYaz(yol, &yazilar)) << yol.toStdString();
        EXPECT_TRUE(yazilar.isEmpty()) << yol.toStdString();
    }
    // The list of foot texts is optional; the same report succeeds once the folder exists.
    EXPECT_TRUE(r.pdfYaz(dir.filePath(QStringLiteral("rapor.pdf"))));
}

// The statement of a busy customer: seven- and eight-digit amounts, long
// descriptions, enough rows for several pages.
finans::Rapor buyukEkstre() {
    // These values fill the title and the total row. The three totals are fixed texts that agree
    // with each other (98765432,1 - 12345678,91 = 86419753,19) but are not the sums of the rows
    // below.
    QMap<QString, QString> d;
    d[QStringLiteral("CariKod")] = QStringLiteral("C100");
    d[QStringLiteral("CariIsim")] = QStringLiteral("Demir Otomotiv Yedek Parça San. ve Tic. Ltd. Şti.");
    d[QStringLiteral("CariAdres")] = QStringLiteral("Sanayi Mah. 12. Sokak No: 4");
    d[QStringLiteral("CariILCE")] = QStringLiteral("Ostim");
    d[QStringLiteral("CariIL")] = QStringLiteral("Ankara");
    d[QStringLiteral("CariTEL")] = QStringLiteral("0312 000 00 00");
    d[QStringLiteral("FirmaUnvan")] = QStringLiteral("Dorvelan Otomotiv A.Ş.");
    d[QStringLiteral("ToplamBorc")] = QStringLiteral("98765432,1");
    d[QStringLiteral("ToplamAlacak")] = QStringLiteral("12345678,91");
    d[QStringLiteral("Bakiye")] = QStringLiteral("86419753,19");
    // Serves just for its field names; the rows are gathered in r and joined with these names at
    // the end, so their order must match the order of the values.
    db::DataSet rows({"TARIH", "BELGE_NO", "ACIKLAMA", "VADE_TARIHI", "BORC", "ALACAK", "BAKIYE"}, {});
    QList<QVariantList> r;
    double bakiye = 0;
    for (int i = 0; i < 160; ++i) {
        // The rows repeat in threes: a debit, a credit, and one with neither. Row 0 owes
        // 1.234.567,89 and row 1 pays 22.345.679,90, so the balance soon turns negative and the
        // minus sign adds to its width.
        const double borc = i % 3 == 0 ? 1234567.89 + i * 1000.0 : 0;
        const double alacak = i % 3 == 1 ? 22345678.9 + i : 0;
        bakiye += borc - alacak;
        // The day is 1 + i % 28, so it stays valid in any month: row 27 has day 28 and row 28
        // starts again at 01. The document number contains i and is unique, which the test that
        // reads the PDF back relies on. Each seventh row gets the long description.
        r << QVariantList{QStringLiteral("2026-01-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                          QStringLiteral("F%1").arg(20260000000000LL + i),
                          i % 7 == 0 ? QStringLiteral("Toptan satış faturası, kampanyalı ürünler ve ek iskonto ile kesilen fatura")
                                     : QStringLiteral("Satış faturası"),
                          QStringLiteral("2026-03-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')), borc, alacak, bakiye};
    }
    return finans::cariHesapRaporu(db::DataSet(rows.fieldNames(), r), d);
}

// Checks the layout by its numbers, without drawing: the widths fill the page, amounts fit on one
// line, and no row is split over two pages.
TEST(Rapor, ColumnsFollowTheirContentAndRowsStayWholeOnAPage) {
    QTemporaryDir dir;
    const finans::Rapor r = buyukEkstre();
    QPdfWriter w(dir.filePath(QStringLiteral("olcu.pdf")));
    w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                QPageLayout::Millimeter));
    w.setResolution(300);
    const finans::Rapor::Yerlesim y = r.yerlestir(w);
    ASSERT_EQ(y.genislikler.size(), r.sutunlar.size());
    double toplam = 0;
    for (double g : y.genislikler) toplam += g;
    // One device unit of tolerance covers rounding when the width is shared out.
    EXPECT_NEAR(toplam, y.alan.width(), 1.0);  // the whole width, not 95 % of it
    // A number column holds its widest amount (the bold total row too) on one line.
    QFont f;
    // Has to match the size in which the report prints its rows, or the widths below measure
    // something else.
    f.setPointSizeF(9);
    QFont kalin = f;
    kalin.setBold(true);
    // The metrics are bound to the writer, so the text widths come in its 300 dpi units, as the
    // column widths do. Without the device they would be in screen units.
    const QFontMetricsF fm(f, &w), km(kalin, &w);
    for (int c = 0; c < r.sutunlar.size(); ++c) {
        if (!r.sutunlar[c].sayi) continue;
        double enGenis = km.horizontalAdvance(r.toplamSatiri.value(c));
        for (const QStringList& s : r.satirlar) enGenis = std::max(enGenis, fm.horizontalAdvance(s.value(c)));
        // The cell's padding counts on both sides; a column as wide as the bare text would still
        // wrap.
        EXPECT_GE(y.genislikler[c], enGenis + 2 * y.pay) << c;
    }
    // Dates and document numbers take one line: only the long descriptions wrap.
    ASSERT_EQ(y.satirlar.size(), r.satirlar.size());
    for (int i = 0; i < y.satirlar.size(); ++i) {
        // Rows 0, 7, 14 and so on carry the long description and may be higher. For the others a
        // height above one line means that a date, number or amount has wrapped.
        if (i % 7 != 0) {
            EXPECT_NEAR(y.satirlar[i].yukseklik, y.satirYuksekligi, 0.5) << i;
        }
        // Every row ends above the page's foot band and below the one before it.
        EXPECT_LE(y.satirlar[i].ust + y.satirlar[i].yukseklik, y.alan.height() - y.dip + 0.01) << i;
        // The top is measured within the page and starts again on a new one, so only neighbours on
        // the same page can be compared.
        if (i > 0 && y.satirlar[i].sayfa == y.satirlar[i - 1].sayfa) {
            EXPECT_GE(y.satirlar[i].ust, y.satirlar[i - 1].ust + y.satirlar[i - 1].yukseklik - 0.01) << i;
        }
    }
    EXPECT_GT(y.sayfaSayisi, 2);
    // Pages count from 0 here, while the printed foot starts at 1.
    EXPECT_EQ(y.satirlar.last().sayfa, y.sayfaSayisi - 1);
}

// Reads the finished PDF back as text, which shows what a reader would really see. A layout may be
// right in its numbers and still be drawn twice or cut off.
TEST(Rapor, APrintedStatementReadsBackWithWholeAmountsAndAlignedTitle) {
    // Without the tool the test is skipped, not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils)";
    QTemporaryDir dir;
    const finans::Rapor r = buyukEkstre();
    const QString pdf = dir.filePath(QStringLiteral("ekstre.pdf"));
    QStringList yazilar;
    ASSERT_TRUE(r.pdfYaz(pdf, &yazilar));
    QProcess p;
    // With -layout the cells of a row stay together on one text line, which the search below
    // needs; the final "-" sends the text to standard output instead of a file.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString metin = QString::fromUtf8(p.readAllStandardOutput());
    const QStringList satirlar = metin.split(QLatin1Char('\n'));
    // Each row's document number, date and balance stand together on one line.
    for (const QStringList& s : r.satirlar) {
        // Number, date, balance and due date must share a line. A long description runs over
        // further lines, but those do not repeat the document number, so the count is 1 for these
        // rows too.
        int bulunan = 0;
        for (const QString& l : satirlar)
            if (l.contains(s[1]) && l.contains(s[0]) && l.contains(s[6]) && l.contains(s[3])) ++bulunan;
        EXPECT_EQ(bulunan, 1) << s[1].toStdString();  // once: no row drawn twice or split
    }
    // The total row's amounts stay whole.
    for (int c = 4; c < 7; ++c) EXPECT_TRUE(metin.contains(r.toplamSatiri[c])) << r.toplamSatiri[c].toStdString();
    // The foot of each page must be readable in the file and not just reported by pdfYaz.
    for (int i = 0; i < yazilar.size(); ++i) EXPECT_TRUE(metin.contains(yazilar[i]));
    // The title's colons line up: they stand in one column of the title block.
    QTextDocument baslik;
    baslik.setHtml(r.baslikHtml);
    // The document needs a width before its table is laid out and the positions mean anything. The
    // value itself matters little, since the colons are compared with each other.
    baslik.setTextWidth(700);
    QList<double> kolonlar;
    // A colon that is alone in its block stands in a table cell of its own. Were it part of the
    // label's text, it would not be found here, and the count of 4 below would fail.
    for (QTextBlock b = baslik.begin(); b.isValid(); b = b.next())
        if (b.text() == QStringLiteral(":")) kolonlar << baslik.documentLayout()->blockBoundingRect(b).x();
    ASSERT_EQ(kolonlar.size(), 4);  // Kod, Sayın, Adres, Tel
    for (double k : kolonlar) EXPECT_DOUBLE_EQ(k, kolonlar.first());
}

}  // namespace
