// Closing open ERP order lines: through the ERP's query object with bound
// values, from the closing dialogs with and without the balance operations.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "BirlestirmeOrtami.h"
#include "orders/bakiye/SiparisKapatma.h"
#include "orders/bakiye/TfrmSiparisKapatma.h"
#include "orders/netopenx/NetsisOturumu.h"

namespace {

// gtest builds a new object for each test, so o is constructed again and SetUp runs again before
// every test body. The two operations concern the same customer and order but differ in kind,
// which lets a test tell a closed cancellation from a shipment left alone.
class Kapatma : public ::testing::Test {
protected:
    void SetUp() override {
        // The doubled quote is SQL's way to store the code D'5. Its apostrophe would break a
        // statement that pasted the code in unescaped.
        o.e.sql("INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem, "
                "durum) VALUES ('C200', '2026-12-20', 'D''5', 'A00000000000011', 8, 'IPTAL', 'A'), "
                "('C200', '2026-12-20', 'FRN100', 'A00000000000011', 6, 'SEVK', 'A')");
    }
    // The inner query sorts before group_concat joins, so the result can be compared as one
    // string. With no closed line the aggregate is NULL, which toString turns into an empty
    // string.
    QString kapali() {
        return o.e.deger(QStringLiteral("SELECT group_concat(STOK_KODU, ',') FROM (SELECT STOK_KODU FROM TBLSIPATRA "
                                        "WHERE STHAR_HTUR = 'K' ORDER BY STOK_KODU)"))
            .toString();
    }
    int aktifIslem() { return o.e.sayi(QStringLiteral("SELECT count(*) FROM tb_siparisbakiyeislem WHERE durum = 'A'")); }
    BirlestirmeOrtami o;
};

TEST_F(Kapatma, QueryObjectClosesExactlyTheQuotedCodesLine) {
    // Both lines of the order get a movement record, so the later count of 1 shows that the
    // closing reached the D'5 record and left the FRN100 one.
    o.e.sql("INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_GCKOD, STHAR_TARIH, STHAR_SIPNUM, STRA_SIPKONT, STHAR_FTIRSIP) "
            "VALUES ('D''5', 'I1', 'C', '2026-12-12', 'A00000000000011', 2, '3'), "
            "('FRN100', 'I1', 'C', '2026-12-12', 'A00000000000011', 1, '3')");
    netopenx::NetsisOturumu oturum(o.e.db.info(), o.e.giris());
    auto sorgu = oturum.sorgu();
    // The second entry's order number contains quotes and a condition. Bound as a value it equals
    // no stored order number, so FRN100 stays open. The result is still 2, so it does not tell how
    // many order lines were really closed.
    const int n = bakiye::satirlariKapat(
        *sorgu, o.e.db.connection(),
        {{QStringLiteral("A00000000000011"), QStringLiteral("D'5"), 2, QStringLiteral("C200"), 1},
         {QStringLiteral("A00000000000011' OR '1'='1"), QStringLiteral("FRN100"), 1, QStringLiteral("C200"), 2}},
        true, QStringLiteral("DESTEK"));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(kapali(), QStringLiteral("D'5"));
    EXPECT_EQ(o.e.sayi(QStringLiteral("SELECT count(*) FROM TBLSTHAR WHERE STHAR_SIP_TURU = 'K'")), 1);
    // The check above found a single closed line, so this value belongs to D'5.
    EXPECT_FALSE(o.e.deger(QStringLiteral("SELECT YEDEK17 FROM TBLSIPATRA WHERE STHAR_HTUR = 'K'")).isNull());
    // Both listed operations closed with the closing user.
    EXPECT_EQ(o.e.sayi(QStringLiteral("SELECT count(*) FROM tb_siparisbakiyeislem WHERE durum = 'K' AND "
                                      "kapatan_kullanici = 'DESTEK' AND kapatma_tarihi IS NOT NULL")),
              2);
}

TEST_F(Kapatma, CancelOperationsAreClosedWithTheirLines) {
    TfrmSiparisKapatma f;
    f.islemdenAc(QStringLiteral("C200"));
    ASSERT_EQ(f.grdStok->kayitSayisi(), 1);  // only the line with a cancel operation
    BirlestirmeOrtami::sec(f.grdStok, {QStringLiteral("D'5")});
    // No answer is queued, yet the closing goes ahead: the recorded dialogs say yes by default.
    f.btnKapatClick();
    EXPECT_EQ(o.dialoglar.questions, QStringList{QStringLiteral("Siparişler Kapatılacak. Eminmisiniz")});
    EXPECT_EQ(o.dialoglar.texts(), QStringList{QStringLiteral("Siparişler Kapatıldı")});
    EXPECT_EQ(kapali(), QStringLiteral("D'5"));
    EXPECT_EQ(aktifIslem(), 1);  // the shipment decision stays
    // Out of every open list, cleared dialog.
    EXPECT_EQ(o.e.sayi(QStringLiteral("SELECT count(*) FROM vw_acik_siparis_satiri WHERE STOK_KODU = 'D''5'")), 0);
    EXPECT_TRUE(f.edtCariKodu->text().isEmpty());
    EXPECT_FALSE(f.chkSiparisBakiyeIslem->isChecked());
    EXPECT_FALSE(f.listeAcik());
}

TEST_F(Kapatma, WithoutTheCheckBoxOperationsStayAndOrderNumberComesFirst) {
    TfrmSiparisKapatma f;
    // The operations of this order were entered for C200, so filling in C100 shows that the order
    // number outranks the customer.
    f.edtCariKodu->setText(QStringLiteral("C100"));
    f.edtBelgeNo->setText(QStringLiteral("A00000000000011"));
    f.btnStokGetirClick();
    ASSERT_EQ(f.grdStok->kayitSayisi(), 2);  // the order's lines, whatever the customer box says
    BirlestirmeOrtami::sec(f.grdStok, {QStringLiteral("D'5"), QStringLiteral("FRN100")});
    f.btnKapatClick();
    EXPECT_EQ(kapali(), QStringLiteral("D'5,FRN100"));
    // Both lines are closed, but the check box was never ticked, so both operations remain active.
    EXPECT_EQ(aktifIslem(), 2);
}

TEST_F(Kapatma, BadInputClosesNothing) {
    TfrmSiparisKapatma f;
    f.edtBelgeNo->setText(QStringLiteral("A00000000000011"));
    f.btnStokGetirClick();
    BirlestirmeOrtami::sec(f.grdStok, {});
    f.btnKapatClick();
    EXPECT_EQ(o.dialoglar.texts(), QStringList{QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz...")});
    // A row is selected first, so that the closing gets past the selection check and stops at the
    // branch code.
    BirlestirmeOrtami::sec(f.grdStok, {QStringLiteral("FRN100")});
    f.cmbSubeKodu->setEditText(QStringLiteral("1a"));
    f.btnKapatClick();
    EXPECT_EQ(o.dialoglar.texts().last(), QStringLiteral("'1a' geçerli bir tamsayı değeri değil"));
    f.edtBelgeNo->setText(QStringLiteral("A99999999999999"));
    EXPECT_FALSE(f.edtBelgeNoExit());
    f.edtCariKodu->setText(QStringLiteral("YOK"));
    EXPECT_FALSE(f.edtCariKoduExit());
    // An empty result covers all the refused attempts above at once.
    EXPECT_EQ(kapali(), QString());

    TfrmMarkaSiparisKapatma m;
    m.edtMarka->setText(QStringLiteral("YOKMARKA"));
    EXPECT_FALSE(m.edtMarkaExit());
    // The list is loaded although the brand was refused, which gives an open list with no rows.
    m.btnStokGetirClick();
    EXPECT_EQ(m.grdStok->kayitSayisi(), 0);
    m.btnKapatClick();  // an open, empty list: back to the brand
    m.edtMarka->setText(QStringLiteral("SOKKA"));
    EXPECT_TRUE(m.edtMarkaExit());
    m.btnStokGetirClick();
    ASSERT_EQ(m.grdStok->kayitSayisi(), 2);  // D'5 and AMR300
    BirlestirmeOrtami::sec(m.grdStok, {});
    m.btnKapatClick();
    EXPECT_EQ(o.dialoglar.texts().last(), QStringLiteral("Kapatılacak satırları seçmelisiniz..."));
    BirlestirmeOrtami::sec(m.grdStok, {QStringLiteral("AMR300")});
    m.btnKapatClick();
    // D'5 was in the same list but not selected, so it must be missing here.
    EXPECT_EQ(kapali(), QStringLiteral("AMR300"));
    EXPECT_TRUE(m.edtMarka->text().isEmpty());
    EXPECT_EQ(aktifIslem(), 2);
}

}  // namespace
