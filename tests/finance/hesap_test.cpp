// The account statement: rows, running balance, totals, the monthly debt
// list, clearing, the password gate and what a double click opens.
#include <gtest/gtest.h>

#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QUrlQuery>

#include "FinansOrtami.h"
#include "core/ui/Grid.h"
#include "core/util/Kodlama.h"
#include "core/main/SayfaKayit.h"
#include "finance/FinansSayfalari.h"
#include "finance/TFrmFaturaDetay.h"
#include "finance/TfrmNetsisSifre.h"

namespace {

// One movement to insert: borc raises the running balance and alacak lowers it, and each row used
// here fills only one of the two.
struct Hareket {
    const char* tarih;
    const char* belge;
    double borc, alacak;
    const char* tur;
};

TEST(CariHareket, RowsRunningBalanceAndTotals) {
    FinansOrtami o;
    // Inserted out of date order: the statement sorts by date.
    const Hareket hareketler[] = {
        {"2026-03-01", "FT-2", 500, 0, "B"},   {"2026-01-10", "DV-1", 1000, 0, "A"},
        {"2026-02-15", "TH-1", 0, 300.25, "D"}, {"2026-04-02", "IA-1", 0, 50, "C"},
    };
    for (const auto& h : hareketler)
        o.hareket(QStringLiteral("C100"), QLatin1String(h.tarih), QLatin1String(h.belge), h.borc, h.alacak, QLatin1String(h.tur));
    // Another customer's movement, dated before all the others. If the statement did not filter by
    // customer, this row would come first and shift every running balance by 99.
    o.hareket(QStringLiteral("C200"), QStringLiteral("2026-01-01"), QStringLiteral("X-1"), 99, 0, QStringLiteral("B"));

    auto s = o.sayfa();
    s->btnCariHesapClick();
    const db::DataSet& ds = s->grdCarihareket->veri();
    // Stops the test here on a wrong count, since the loop below reads rows 0 to 3 by index.
    ASSERT_EQ(ds.recordCount(), 4);
    const char* belgeler[] = {"DV-1", "TH-1", "FT-2", "IA-1"};
    // Worked in date order: 1000, then 1000 - 300.25 = 699.75, then + 500 = 1199.75, then - 50 =
    // 1149.75.
    const double bakiyeler[] = {1000, 699.75, 1199.75, 1149.75};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ds.value(i, QStringLiteral("BELGE_NO")).toString(), QLatin1String(belgeler[i])) << i;
        EXPECT_DOUBLE_EQ(ds.value(i, QStringLiteral("BAKIYE")).toDouble(), bakiyeler[i]) << i;
    }
    EXPECT_EQ(ds.value(0, QStringLiteral("HAREKET_TURU")).toString(), QStringLiteral("A"));
    // Debits 1000 + 500 and credits 300.25 + 50. Their difference, 1149.75, has to agree with the
    // running balance of the last row. The texts use a dot for thousands and a comma for decimals.
    EXPECT_EQ(s->numBorcToplami->text(), QStringLiteral("1.500,00"));
    EXPECT_EQ(s->numAlacakToplami->text(), QStringLiteral("350,25"));
    EXPECT_EQ(s->numBakiye->text(), QStringLiteral("1.149,75"));
    EXPECT_EQ(s->grpBakiye->title(), QStringLiteral("Borç Bakiye"));
    // Columns in the documented order, the last three hidden.
    EXPECT_EQ(s->grdCarihareket->sutun(8).alan, QStringLiteral("EBELGE"));
    EXPECT_EQ(s->grdCarihareket->sutun(9).baslik, QStringLiteral("Kargo Nerede"));
    for (int i = 10; i <= 12; ++i) EXPECT_FALSE(s->grdCarihareket->sutunGorunur(i)) << i;
    // hucreMetni gives the text as displayed, while the data set read above holds the plain
    // number, so the cell formats are checked separately from the values.
    EXPECT_EQ(s->grdCarihareket->hucreMetni(0, 5), QStringLiteral("1.000,00"));
    EXPECT_EQ(s->grdCarihareket->hucreMetni(0, 0), QStringLiteral("10.01.2026"));
}

TEST(CariHareket, BalanceCaptionFollowsTheSign) {
    struct Durum {
        double borc, alacak;
        const char* bakiye;
        const char* baslik;
    };
    // Only a balance above zero is captioned as debit; 400 - 400 = 0 already falls on the credit
    // side. A negative balance is shown without its sign: 100 - 1350.5 = -1250.5 appears as
    // 1.250,50, so the caption alone tells the direction.
    const Durum durumlar[] = {
        {800, 200, "600,00", "Borç Bakiye"},
        {400, 400, "0,00", "Alacak Bakiye"},
        {100, 1350.5, "1.250,50", "Alacak Bakiye"},
    };
    for (const Durum& d : durumlar) {
        // A fresh environment for each case, otherwise the movements of earlier cases would add to
        // the balance.
        FinansOrtami o;
        o.hareket(QStringLiteral("C100"), QStringLiteral("2026-01-01"), QStringLiteral("B1"), d.borc, 0, QStringLiteral("B"));
        o.hareket(QStringLiteral("C100"), QStringLiteral("2026-01-02"), QStringLiteral("T1"), 0, d.alacak, QStringLiteral("D"));
        auto s = o.sayfa();
        s->btnCariHesapClick();
        EXPECT_EQ(s->numBakiye->text(), QLatin1String(d.bakiye)) << d.borc << " " << d.alacak;
        // The caption holds a non-ASCII letter stored as UTF-8. Reading it as Latin-1, as is done
        // for the plain digits above, would turn its bytes into separate characters and the
        // comparison would fail.
        EXPECT_EQ(s->grpBakiye->title(), QString::fromUtf8(d.baslik)) << d.borc << " " << d.alacak;
        EXPECT_TRUE(o.dialoglar.messages.isEmpty());
    }
}

TEST(CariHareket, EmptyCustomerAndClearingLeaveNoRowsAndZeroTotals) {
    FinansOrtami o;
    o.hareket(QStringLiteral("C100"), QStringLiteral("2026-01-01"), QStringLiteral("B1"), 250, 0, QStringLiteral("B"));
    auto s = o.sayfa();
    s->btnCariHesapClick();
    ASSERT_EQ(s->grdCarihareket->kayitSayisi(), 1);

    // The installed answer clears the statement (a customer change does so).
    finansSayfalariniKaydet();
    // This page is built through the page registry, because the registration is what connects the
    // main window's hesapTemizle to it.
    QWidget* sayfa = SayfaKayit::ortak().sayfa(QStringLiteral("tabFinans"))->olustur(o.ana, nullptr);
    auto* kayitli = qobject_cast<TtabFinans*>(sayfa);
    ASSERT_NE(kayitli, nullptr);
    kayitli->btnCariHesapClick();
    ASSERT_EQ(kayitli->grdCarihareket->kayitSayisi(), 1);
    o.ana.hesapTemizle();
    EXPECT_EQ(kayitli->grdCarihareket->kayitSayisi(), 0);
    EXPECT_EQ(kayitli->numBakiye->text(), QStringLiteral("0,00"));
    // The test deletes the page itself, and only after the last read through kayitli, which points
    // to the same object.
    delete sayfa;

    // A customer without movements: no rows, zero totals, nothing said.
    o.user.CariKodu = QStringLiteral("C200");
    // The customer is read at the click, not when the page was built, so the same page that loaded
    // C100 now loads C200.
    s->btnCariHesapClick();
    EXPECT_EQ(s->grdCarihareket->kayitSayisi(), 0);
    for (QLineEdit* e : {s->numBorcToplami, s->numAlacakToplami, s->numBakiye}) EXPECT_EQ(e->text(), QStringLiteral("0,00"));
    EXPECT_DOUBLE_EQ(s->bakiye(), 0);
    EXPECT_TRUE(o.dialoglar.messages.isEmpty());
}

TEST(CariHareket, MonthlyDebtListWhenTheSettingIsOn) {
    FinansOrtami o;
    // The last argument is the due date, and it decides the month in the debt list. F1 and F2 are
    // dated January but due in February, so they are summed there: 100 + 250.5 = 350.5.
    o.hareket(QStringLiteral("C100"), QStringLiteral("2026-01-05"), QStringLiteral("F1"), 100, 0, QStringLiteral("B"),
              QStringLiteral("2026-02-04"));
    o.hareket(QStringLiteral("C100"), QStringLiteral("2026-01-20"), QStringLiteral("F2"), 250.5, 0, QStringLiteral("B"),
              QStringLiteral("2026-02-19"));
    o.hareket(QStringLiteral("C100"), QStringLiteral("2026-03-01"), QStringLiteral("F3"), 40, 0, QStringLiteral("B"));
    // A credit in March. It does not reduce the monthly debt: March stays at 40, the amount of F3
    // alone, which is counted in the month of its own date.
    o.hareket(QStringLiteral("C100"), QStringLiteral("2026-03-02"), QStringLiteral("T1"), 0, 90, QStringLiteral("D"));

    auto s = o.sayfa();
    s->btnCariHesapClick();
    EXPECT_EQ(s->grdAylikBorc->kayitSayisi(), 0) << "setting off: the list is not loaded";
    o.props->AylikBorcGoster = true;
    s->ayarlariUygula();
    // isHidden looks at the panel's own flag, so the check does not depend on the page being on
    // screen, as isVisible would.
    EXPECT_FALSE(s->pnlAylikCari->isHidden());
    s->btnCariHesapClick();
    const db::DataSet& ds = s->grdAylikBorc->veri();
    // Two months have debts, and the later one comes first. January gets no row although two
    // movements are dated in it.
    ASSERT_EQ(ds.recordCount(), 2);
    EXPECT_EQ(ds.value(0, QStringLiteral("SURE")).toString(), QStringLiteral("01.03.2026 - 31.03.2026"));
    EXPECT_DOUBLE_EQ(ds.value(0, QStringLiteral("BORCT")).toDouble(), 40);
    EXPECT_EQ(ds.value(1, QStringLiteral("SURE")).toString(), QStringLiteral("01.02.2026 - 28.02.2026"));
    EXPECT_DOUBLE_EQ(ds.value(1, QStringLiteral("BORCT")).toDouble(), 350.5);
}

TEST(CariHareket, DoubleClickOpensDocumentShipmentOrInvoice) {
    FinansOrtami o;
    o.hareket(QStringLiteral("C100"), QStringLiteral("2026-01-05"), QStringLiteral("FT-1"), 100, 0, QStringLiteral("B"));
    o.hareket(QStringLiteral("C100"), QStringLiteral("2026-01-06"), QStringLiteral("TH-1"), 0, 60, QStringLiteral("D"));
    // The uuid holds characters with a meaning in a query string; unencoded, its & would end the
    // value after "ab+c".
    o.sql("INSERT INTO TB_EBELGE (BELGE_NO, CARI_KOD, UUID, TIP) VALUES ('FT-1', 'C100', 'ab+c&d=e', 'E Fatura')");
    o.sql("INSERT INTO TB_KARGO (BELGE_NO, CARI_KOD, KARGOHTML) VALUES ('FT-1', 'C100', 'https://kargo.example.test/t?no=9')");
    o.sql("INSERT INTO TBLFATUIRS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, GENELTOPLAM, KDV) "
          "VALUES ('1', 'FT-1', 'C100', '2026-01-05 00:00:00', 120, 20)");
    auto s = o.sayfa();
    s->btnCariHesapClick();
    ASSERT_EQ(s->grdCarihareket->kayitSayisi(), 2);
    EXPECT_EQ(s->grdCarihareket->veri().value(0, QStringLiteral("EBELGE")).toString(), QStringLiteral("Getir"));
    EXPECT_EQ(s->grdCarihareket->veri().value(1, QStringLiteral("EBELGE")).toString(), QString());

    // Row 1 has neither an electronic document nor a shipment nor an invoice.
    for (int col = 0; col <= 12; ++col) s->grdCarihareketViewCellDblClick(1, col);
    EXPECT_TRUE(o.acilanlar.isEmpty());
    EXPECT_TRUE(o.dialoglar.shownDialogs.isEmpty());

    s->grdCarihareketViewCellDblClick(0, 8);
    ASSERT_EQ(o.acilanlar.size(), 1);
    const QUrl u = o.acilanlar[0];
    EXPECT_EQ(u.host(), QStringLiteral("portal.example.test"));
    EXPECT_EQ(u.path(), QStringLiteral("/home/index"));
    const QUrlQuery q(u);
    EXPECT_EQ(q.queryItemValue(QStringLiteral("MusteriId"), QUrl::FullyDecoded), QStringLiteral("M 42"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("uuid"), QUrl::FullyDecoded), QStringLiteral("ab+c&d=e"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("Tip"), QUrl::FullyDecoded), QStringLiteral("E Fatura"));
    // Exactly three parameters: the & and = inside the uuid have not split off a fourth.
    EXPECT_EQ(q.queryItems().size(), 3);

    s->grdCarihareketViewCellDblClick(0, 9);
    ASSERT_EQ(o.acilanlar.size(), 2);
    EXPECT_EQ(o.acilanlar[1], QUrl(QStringLiteral("https://kargo.example.test/t?no=9")));

    // An invoice row opens the invoice detail with the row's number and date.
    QString no, isim;
    QDateTime tarih;
    // Runs when the dialog would be shown. The fields are copied to locals here because the checks
    // come after the double click has returned, when the dialog may be gone. The cast relies on
    // the key naming this dialog type.
    o.dialoglar.handlers[QStringLiteral("FrmFaturaDetay")] = [&](QDialog* d) {
        auto* f = static_cast<TFrmFaturaDetay*>(d);
        no = f->alanMetni(QStringLiteral("FATIRS_NO"));
        isim = f->alanMetni(QStringLiteral("CARI_ISIM"));
        tarih = f->fTarih;
        return int(QDialog::Accepted);
    };
    s->grdCarihareketViewCellDblClick(0, 2);
    EXPECT_EQ(o.dialoglar.shownDialogs, QStringList{QStringLiteral("FrmFaturaDetay")});
    EXPECT_EQ(no, QStringLiteral("FT-1"));
    EXPECT_EQ(isim, QStringLiteral("Demir Otomotiv"));
    EXPECT_EQ(tarih.date(), QDate(2026, 1, 5));
    // Still two addresses: the invoice column opens the dialog and no browser page.
    EXPECT_EQ(o.acilanlar.size(), 2);
}

TEST(EBelgeAdresi, EncodesValuesAndRefusesBadBases) {
    struct Durum {
        const char* taban;
        const char* uuid;
        const char* beklenen;  // "" : no address
    };
    // A base gives the same address with or without a closing slash, and a path of its own is
    // kept. Values are percent-encoded: a raw # would start the fragment and cut off Tip, and a
    // raw + is read as a space by many servers. An empty base, a scheme other than http or https,
    // and a missing scheme give an invalid address.
    const Durum durumlar[] = {
        {"https://e.example.test", "u-1", "https://e.example.test/home/index?MusteriId=M%2042&uuid=u-1&Tip=T"},
        {"https://e.example.test/", "u-1", "https://e.example.test/home/index?MusteriId=M%2042&uuid=u-1&Tip=T"},
        {"http://e.example.test/portal", "a b", "http://e.example.test/portal/home/index?MusteriId=M%2042&uuid=a%20b&Tip=T"},
        {"https://e.example.test", "x&Tip=Z#f", "https://e.example.test/home/index?MusteriId=M%2042&uuid=x%26Tip%3DZ%23f&Tip=T"},
        {"https://e.example.test", "1+1%", "https://e.example.test/home/index?MusteriId=M%2042&uuid=1%2B1%25&Tip=T"},
        {"", "u-1", ""},
        {"file:///etc", "u-1", ""},
        {"e.example.test", "u-1", ""},
    };
    for (const Durum& d : durumlar) {
        const QUrl u = finans::eBelgeAdresi(QLatin1String(d.taban), QStringLiteral("M 42"), QLatin1String(d.uuid),
                                            QStringLiteral("T"));
        if (!*d.beklenen) {
            EXPECT_FALSE(u.isValid()) << d.taban;
            continue;
        }
        // Compares the encoded form, since a readable rendering of the address could show %20 as a
        // space and hide an encoding difference.
        EXPECT_EQ(QString::fromLatin1(u.toEncoded()), QLatin1String(d.beklenen)) << d.taban << " " << d.uuid;
        EXPECT_EQ(QUrlQuery(u).queryItemValue(QStringLiteral("uuid"), QUrl::FullyDecoded), QLatin1String(d.uuid));
    }
}

TEST(CariHareket, PasswordGateForCustomers) {
    FinansOrtami o;
    // The column holds the digest from SifreOzeti, so the typed text is matched through the same
    // digest and not as plain text.
    o.db.connection().execute(QStringLiteral("UPDATE tb_carisabit SET sifre2 = :S WHERE CARI_KOD = 'C100'"),
                              {{QStringLiteral("S"), SifreOzeti(QStringLiteral("gizli"))}});
    o.props->IsHesapPassword = true;
    QStringList denemeler;  // typed passwords, one per prompt; each prompt tries its list in turn
    QString kullanici;
    // Plays the user: types the queued passwords until one is accepted or the list runs out. An
    // empty list therefore acts as a cancel. denemeler is captured by reference, so each step
    // below refills it before causing a prompt.
    o.dialoglar.handlers[QStringLiteral("frmNetsisSifre")] = [&](QDialog* d) {
        auto* f = static_cast<TfrmNetsisSifre*>(d);
        kullanici = f->edtKullanici->text();
        while (!denemeler.isEmpty() && f->result() != QDialog::Accepted) {
            f->edtSifre->setText(denemeler.takeFirst());
            f->btnTamamClick();
        }
        return f->result();
    };
    auto s = o.sayfa();
    // Starts on a tab that does not ask, so that the later switch to the statement is what brings
    // up the first prompt.
    s->pgcFinans->setCurrentWidget(s->tabBankaHesaplari);
    s->show();

    // Wrong, then cancelled: caution message, back to the search page.
    denemeler = {QStringLiteral("yanlis")};
    s->pgcFinans->setCurrentWidget(s->tabCariHareket);
    EXPECT_EQ(kullanici, QStringLiteral("C100"));
    EXPECT_EQ(o.dialoglar.texts(), QStringList{QStringLiteral("Gridiğiniz bilgiler yanlış tekrar deneyiniz..")});
    EXPECT_EQ(o.dialoglar.messages.value(0).kind, 1);
    EXPECT_EQ(o.ana.aktif, QStringLiteral("tabArama"));
    EXPECT_EQ(o.ana.aramaTiklandi, 1);

    // Coming back asks again; the right password lets the user in once per visit.
    o.ana.aktif.clear();
    denemeler = {QStringLiteral("yanlis"), QStringLiteral("gizli")};
    // Both passwords are used within one prompt, so the dialog count rises from 1 to 2, not to 3.
    s->finansAc();
    EXPECT_EQ(o.dialoglar.shownDialogs.size(), 2);
    EXPECT_EQ(o.ana.aktif, QStringLiteral("tabFinans"));
    EXPECT_EQ(o.ana.aramaTiklandi, 1);
    s->pgcFinans->setCurrentWidget(s->tabEvrakListesi);
    s->pgcFinans->setCurrentWidget(s->tabCariHareket);
    EXPECT_EQ(o.dialoglar.shownDialogs.size(), 2) << "asked once per visit";
    s->hide();
    // The list is empty by now, so this third prompt ends as cancelled and the user is not let in.
    s->show();
    EXPECT_EQ(o.dialoglar.shownDialogs.size(), 3) << "leaving the page resets the gate";

    // A terminal without a password column never matches.
    o.user.TerninalNo = 13;
    o.ana.aktif.clear();
    denemeler = {QStringLiteral("gizli")};
    // Earlier steps already left messages, so the count is taken first and exactly one more is
    // expected from the single refused attempt.
    const int mesajlar = o.dialoglar.messages.size();
    s->finansAc();
    EXPECT_EQ(o.dialoglar.shownDialogs.size(), 4);
    EXPECT_EQ(o.dialoglar.messages.size(), mesajlar + 1);
    EXPECT_EQ(o.ana.aktif, QStringLiteral("tabArama"));

    // Representatives are never asked.
    o.plasiyerOl();
    // The password setting is still on; the count stays at 4 through opening, hiding and showing
    // the page, so the exemption comes from the login alone.
    s->finansAc();
    s->hide();
    s->show();
    EXPECT_EQ(o.dialoglar.shownDialogs.size(), 4);
}

}  // namespace
