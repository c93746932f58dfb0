/*
 * Tests the window that lists a product's equivalents with the customer's prices and stock, and
 * writes a chosen quantity straight into the basket table. Most tests build the form through ac(),
 * find a row by product code and then work on its cells or embedded widgets. The window is not run
 * modally, so an accepted order shows in result() and in tb_sepet. The user's Plasiyermi flag, H
 * or E, changes both the products listed and the stock movement windows on offer.
 */
#include <gtest/gtest.h>

#include <QHeaderView>

#include "MuadilOrtami.h"
#include "catalogue/muadil/TfrmMuadilSiparis.h"
#include "catalogue/urun/TfrmStokHareket.h"

namespace {

class MuadilSiparis : public ::testing::Test, public MuadilOrtami {
protected:
    // The group must be set before FormShow(), which reads it to fill the grid. The caller owns
    // the window.
    std::unique_ptr<TfrmMuadilSiparis> ac(const QString& grup) {
        auto f = std::make_unique<TfrmMuadilSiparis>(DataListeModul().dbSirket);
        f->fMuadilID = grup;
        f->FormShow();
        return f;
    }
    // Returns -1 when the code is not listed, so callers assert the row before touching its cells.
    static int satirBul(const TfrmMuadilSiparis& f, const QString& kod) {
        for (int r = 0; r < f.grdMuadilView->rowCount(); ++r)
            if (f.grdMuadilView->item(r, TfrmMuadilSiparis::kStokKodu)->text() == kod) return r;
        return -1;
    }
    static QStringList kodlar(const TfrmMuadilSiparis& f) {
        QStringList k;
        for (int r = 0; r < f.grdMuadilView->rowCount(); ++r)
            k << f.grdMuadilView->item(r, TfrmMuadilSiparis::kStokKodu)->text();
        return k;
    }
    // The quantity is an embedded spin box, not an item. The cast gives null if the cell holds
    // another kind of widget.
    static QSpinBox* miktar(const TfrmMuadilSiparis& f, int r) {
        return qobject_cast<QSpinBox*>(f.grdMuadilView->cellWidget(r, TfrmMuadilSiparis::kMiktar));
    }
};

TEST_F(MuadilSiparis, GrubuMusterininFiyatVeStoklariylaListeler) {
    struct Durum {
        const char* plasiyermi;
        const char* grup;
        QStringList beklenen;
    };
    // The group is free text. Spaces around it are ignored, while "7 OR 1=1" lists nothing: it is
    // neither cut down to 7 nor run as a condition.
    const Durum durumlar[] = {
        {"H", "7", {"A100", "A200", "A400"}},          // the passive A500 only for representatives
        {"E", "7", {"A100", "A200", "A400", "A500"}},
        {"H", " 7 ", {"A100", "A200", "A400"}},
        {"H", "0", {}},                                // no group
        {"H", "", {}},
        {"H", "7 OR 1=1", {}},
        {"H", "99", {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.plasiyermi) + " / " + d.grup);
        // Set before ac(), because the list is filled while the window is being loaded.
        user.Plasiyermi = QLatin1String(d.plasiyermi);
        auto f = ac(QLatin1String(d.grup));
        EXPECT_EQ(kodlar(*f), d.beklenen);
    }

    user.Plasiyermi = QStringLiteral("H");
    auto f = ac(QStringLiteral("7"));
    // Net prices as the catalogue views give them for C1, and by hand:
    // A100 100 x 0.90 x 0.95 = 85.50, +20 % VAT 102.60; A200 50 x 0.90 = 45.00.
    const struct {
        const char* kod;
        const char* net;
        // A400 has no line for its own brand and takes the general 10 %: 80 x 0.90 = 72.00, and
        // with 20 % VAT 86.40.
        const char* kdvli;
    } fiyatlar[] = {{"A100", "85,50", "102,60"}, {"A200", "45,00", "54,00"}, {"A400", "72,00", "86,40"}};
    for (const auto& p : fiyatlar) {
        SCOPED_TRACE(p.kod);
        const int r = satirBul(*f, QLatin1String(p.kod));
        ASSERT_GE(r, 0);
        EXPECT_EQ(f->grdMuadilView->item(r, TfrmMuadilSiparis::kNetMaliyet)->text(), QLatin1String(p.net));
        EXPECT_EQ(f->grdMuadilView->item(r, TfrmMuadilSiparis::kKdvNetMaliyet)->text(), QLatin1String(p.kdvli));
        const QVariantMap k{{QStringLiteral("k"), QLatin1String(p.kod)}};
        // The text is the rounded display with a decimal comma; the number behind it in UserRole
        // must equal the view's net price.
        EXPECT_DOUBLE_EQ(f->grdMuadilView->item(r, TfrmMuadilSiparis::kNetMaliyet)->data(Qt::UserRole).toDouble(),
                         deger(QStringLiteral("SELECT netmaliyet FROM vw_katalog_liste WHERE CARI_KOD='C1' AND stok_kodu=:k"), k)
                             .toDouble());
        // Quantities start at 0, so a press on the button without typing orders nothing.
        EXPECT_EQ(miktar(*f, r)->value(), 0);
    }
    // A400 was seeded with 3, 7 and 0 in the three depots, a minimum of 2 and a box of 12.
    const int r = satirBul(*f, QStringLiteral("A400"));
    EXPECT_EQ(f->grdMuadilView->item(r, TfrmMuadilSiparis::kBakiye)->text(), QStringLiteral("3"));
    EXPECT_EQ(f->grdMuadilView->item(r, TfrmMuadilSiparis::kBakiye1)->text(), QStringLiteral("7"));
    EXPECT_EQ(f->grdMuadilView->item(r, TfrmMuadilSiparis::kBakiye2)->text(), QStringLiteral("0"));
    EXPECT_EQ(f->grdMuadilView->item(r, TfrmMuadilSiparis::kMinSip)->text(), QStringLiteral("2"));
    EXPECT_EQ(f->grdMuadilView->item(r, TfrmMuadilSiparis::kKoliAdet)->text(), QStringLiteral("12"));
    // The status cells keep their code in UserRole: 1VAR for the depot holding 3, 5YOK for the one
    // holding 0.
    EXPECT_EQ(f->grdMuadilView->item(r, TfrmMuadilSiparis::kStokDurum)->data(Qt::UserRole).toString(), QStringLiteral("1VAR"));
    EXPECT_EQ(f->grdMuadilView->item(r, TfrmMuadilSiparis::kDurum2)->data(Qt::UserRole).toString(), QStringLiteral("5YOK"));
    // Balances: stock green with black text, none red with white.
    EXPECT_EQ(f->grdMuadilView->item(r, TfrmMuadilSiparis::kBakiye1)->background().color(), QColor(Qt::green));
    EXPECT_EQ(f->grdMuadilView->item(r, TfrmMuadilSiparis::kBakiye2)->background().color(), QColor(Qt::red));
    EXPECT_EQ(f->grdMuadilView->item(r, TfrmMuadilSiparis::kBakiye2)->foreground().color(), QColor(Qt::white));
    // Nothing but the quantity and the button takes the focus.
    EXPECT_FALSE(f->grdMuadilView->item(r, TfrmMuadilSiparis::kStokAdi)->flags() & Qt::ItemIsSelectable);
    EXPECT_FALSE(f->grdMuadilView->isSortingEnabled());
}

TEST_F(MuadilSiparis, SutunAlanlariUygulanir) {
    TfrmMuadilSiparis f(DataListeModul().dbSirket);
    f.fMuadilID = QStringLiteral("7");
    // The column fields are inputs and must be set before FormShow() applies them. Those left
    // alone keep their defaults, so kStokDurum stays visible and Bakiye 1 keeps its caption.
    f.fStokDurum1Visible = false;
    f.fStokBakiye2Visible = false;
    f.fKoliAdetVisible = false;
    f.fStokBakiyeCaption = QStringLiteral("Merkez");
    f.FormShow();
    EXPECT_FALSE(f.grdMuadilView->isColumnHidden(TfrmMuadilSiparis::kStokDurum));
    EXPECT_TRUE(f.grdMuadilView->isColumnHidden(TfrmMuadilSiparis::kDurum1));
    EXPECT_TRUE(f.grdMuadilView->isColumnHidden(TfrmMuadilSiparis::kBakiye2));
    EXPECT_TRUE(f.grdMuadilView->isColumnHidden(TfrmMuadilSiparis::kKoliAdet));
    EXPECT_EQ(f.grdMuadilView->horizontalHeaderItem(TfrmMuadilSiparis::kBakiye)->text(), QStringLiteral("Merkez"));
    EXPECT_EQ(f.grdMuadilView->horizontalHeaderItem(TfrmMuadilSiparis::kBakiye1)->text(), QStringLiteral("Bakiye 1"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Muadil"));
}

TEST_F(MuadilSiparis, SecilenMuadilDogrudanSepeteYazilir) {
    // A minimum of 0 would make the test for multiples divide by zero; the last case orders 5 of
    // this product.
    calistir(QStringLiteral("UPDATE tb_stoksabit SET BR1_PAYDA = 0 WHERE STOK_KODU = 'A200'"));
    // A100 is in the basket already, with a pocket discount, a note and a special price.
    calistir(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, "
                            "cep_isk, kayit_id, sp_not, OZELFIYAT) VALUES ('C1','A100',9,'E','P9',1,5,'P9','not',12.5)"));
    struct Durum {
        const char* kod;
        int miktar;
        bool eklenir;
        bool uyari;
    };
    // A400 has a minimum of 2, so 3 is refused and 4 accepted. The basket is not emptied between
    // cases, and the check after the loop reads their combined result.
    const Durum durumlar[] = {
        {"A400", 0, false, false},  // nothing, no message
        {"A400", 3, false, true},   // not a multiple of 2
        {"A400", 4, true, false},
        {"A100", 1, true, false},
        {"A200", 5, true, false},   // minimum 0 counts as 1
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.kod) + " x " + std::to_string(d.miktar));
        ana.sepeteEklenen.clear();
        dlg.messages.clear();
        // A fresh window for each case, because result() would otherwise carry over from the case
        // before.
        auto f = ac(QStringLiteral("7"));
        const int r = satirBul(*f, QLatin1String(d.kod));
        ASSERT_GE(r, 0);
        miktar(*f, r)->setValue(d.miktar);
        auto* btn = qobject_cast<QPushButton*>(f->grdMuadilView->cellWidget(r, TfrmMuadilSiparis::kEkle));
        ASSERT_TRUE(btn);
        btn->click();
        EXPECT_TRUE(ana.sepeteEklenen.isEmpty());  // no add-to-basket dialog on this path
        // A QDialog starts out as Rejected, so this value also stands for a window that was not
        // closed by the order.
        EXPECT_EQ(f->result(), d.eklenir ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(dlg.texts(), d.uyari ? QStringList{QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda")}
                                       : QStringList{});
        if (d.uyari) {
            EXPECT_EQ(dlg.messages.first().kind, 1);
            // After the warning the cursor is back on the quantity, ready to be corrected.
            EXPECT_EQ(f->grdMuadilView->currentColumn(), TfrmMuadilSiparis::kMiktar);
        }
    }
    // A100 ends at 1, not 9 + 1 = 10. The cast drops the decimals so the quantities compare as
    // plain text.
    EXPECT_EQ(deger(QStringLiteral("SELECT group_concat(stok_kodu || '=' || CAST(miktar AS INTEGER), ' ') FROM "
                                   "(SELECT stok_kodu, miktar FROM tb_sepet ORDER BY stok_kodu)")).toString(),
              QStringLiteral("A100=1 A200=5 A400=4"));
    // The existing row: quantity replaced, its own discount, note and special price kept, the
    // identity of the user who wrote it now.
    EXPECT_EQ(deger(QStringLiteral("SELECT cep_isk || '|' || sp_not || '|' || OZELFIYAT || '|' || kayit_id || '|' || "
                                   "plasiyermi FROM tb_sepet WHERE stok_kodu = 'A100'")).toString(),
              QStringLiteral("5.0|not|12.5|C1|H"));
}

TEST_F(MuadilSiparis, StokHareketPencereleriSatirinUrunuyleAcilir) {
    struct Durum {
        const char* plasiyermi;
        bool tumHareket;  // "Stok Hareket" offered and opened
    };
    for (const Durum d : {Durum{"H", false}, Durum{"E", true}}) {
        SCOPED_TRACE(d.plasiyermi);
        user.Plasiyermi = QLatin1String(d.plasiyermi);
        // The list of shown dialogs grows across passes, so it is emptied to judge each user type
        // alone.
        dlg.shownDialogs.clear();
        QStringList kodlar;
        for (const char* ad : {"frmStokHareket", "frmTumStokHareket"})
            dlg.handlers.insert(QLatin1String(ad), [&kodlar](QDialog* w) {
                // Both windows share the base TStokHareketTemel, so one handler can read the
                // product code from either. It is registered again in each pass because it refers
                // to that pass's own kodlar.
                kodlar << static_cast<TStokHareketTemel*>(w)->fStokKodu;
                return int(QDialog::Rejected);
            });
        auto f = ac(QStringLiteral("7"));
        EXPECT_EQ(f->mmStokHareket->isVisible(), d.tumHareket);
        const int r = satirBul(*f, QStringLiteral("A400"));
        // Called directly even when the menu entry is hidden: for H it must open nothing, not
        // merely be out of sight.
        f->mmStokHareketClick(r);
        f->mmCariBazdaStokHareketClick(r);
        f->mmCariBazdaStokHareketClick(99);  // no such row
        EXPECT_EQ(dlg.shownDialogs, d.tumHareket ? (QStringList{QStringLiteral("frmTumStokHareket"), QStringLiteral("frmStokHareket")})
                                                 : QStringList{QStringLiteral("frmStokHareket")});
        // One A400 per window shown, so the call with row 99 opened nothing and passed on no
        // product.
        EXPECT_EQ(kodlar, QStringList(dlg.shownDialogs.size(), QStringLiteral("A400")));
    }
}

}  // namespace
