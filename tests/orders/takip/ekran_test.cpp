// The screens of order tracking: the detail window with its line editor,
// the lock dialog, the orders page and its start-up step.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "core/main/SayfaKayit.h"
#include "core/ui/Grid.h"
#include "core/util/Kodlama.h"
#include "orders/SiparisSayfalari.h"
#include "orders/siparisdetay/SiparisAc.h"
#include "orders/siparisdetay/SiparisIslem.h"
#include "orders/siparisdetay/TFrmSiparisDetay.h"
#include "orders/siparisdetay/TfrmSepetStokGuncel.h"
#include "orders/siparisdetay/TfrmSiparisKilit.h"
#include "orders/takip/TtabSiparis.h"
#include "support/DenemeAnaBaglam.h"
#include "TakipOrtami.h"

namespace {

void olaylariIsle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// GoogleTest builds this fixture anew for each test, so a test may delete lines, lock the order or
// mark it as deleted without disturbing the next one. Its order mixes a line with a first
// discount, a line with a fourth discount and a line with none, which lets the tests tell the
// discount columns apart by their effect on totals and row colour.
class DetayTest : public ::testing::Test {
protected:
    DetayTest() {
        no = o.siparis(QStringLiteral("C100"), QStringLiteral("H"), {10, 5, 0},
                       {{"A1", 2, 100, 20, {10, 0, 0, 0, 0, 0}},
                        {"B2", 4, 50, 20, {0, 0, 0, 5, 0, 0}},
                        {"D4", 10, 10, 10, {0, 0, 0, 0, 0, 0}}});
        // Debit 1000 and credit 400 leave the balance of 600 that the opening test reads from the
        // window.
        o.sql("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, BELGE_NO, BORC, ALACAK, HAREKET_TURU) VALUES "
              "('C100', '2026-01-02', 'F1', 1000, 0, 'B'), ('C100', '2026-01-05', 'T1', 0, 400, 'D')");
        // This user name comes back in ONAYLAYAN when the window deletes the order.
        o.plasiyerOl(QStringLiteral("DESTEK"), QString(), 2);
    }
    // Gives the data row of a stock code in the window's current line set, or -1 when the code is
    // not there. Row numbers shift when lines are deleted or reloaded, so look the row up again
    // after a change instead of keeping the old number.
    int satir(TFrmSiparisDetay& f, const char* stok) {
        const db::DataSet& d = f.satirlar();
        for (int i = 0; i < d.recordCount(); ++i)
            if (d.value(i, QStringLiteral("STOK_KODU")).toString() == QLatin1String(stok)) return i;
        return -1;
    }
    // Fixture members outlive the locals of a test body, so a window built on this connection is
    // destroyed before the connection is.
    TakipOrtami o;
    int no = 0;
};

TEST_F(DetayTest, AcilistaAlanlarFinansPuanVeKirmiziSatir) {
    TFrmSiparisDetay f(o.db.connection());
    f.SiparisNo = no;
    // SiparisNo has to be set before yukle, which reads the order by it. ASSERT ends the test here
    // on failure, since the checks below would look at empty fields.
    ASSERT_TRUE(f.yukle());
    EXPECT_EQ(f.windowTitle(), "Sipariş Detay");
    EXPECT_EQ(f.edtSiparisNo->text(), QString::number(no));
    EXPECT_EQ(f.edtCariIsim->text(), "Demir Otomotiv");
    EXPECT_EQ(f.edtNot->text(), "not");
    // The totals as the header carried them; the rule only runs after a change.
    EXPECT_EQ(f.numBorc->text(), "1.000,00");
    EXPECT_EQ(f.numAlacak->text(), "400,00");
    EXPECT_EQ(f.numBakiye->text(), "600,00");
    // The lines net 401.85 against a purchase value of 390, a margin of about 2.95 %, which lies
    // in the G step (above 0 and up to 5 %).
    EXPECT_EQ(f.edtPuan->text(), "G");
    EXPECT_TRUE(f.edtPuan->isReadOnly());
    EXPECT_EQ(f.grdSiparisDetay->kayitSayisi(), 3);
    // The window is not shown in this test, so isVisible would be false for every child.
    // isVisibleTo tells whether the box would appear if the window were shown.
    EXPECT_FALSE(f.cmbPlasiyerKodu->isVisibleTo(&f));
    // Only the pocket-discount line (isk4 > 0) is light red.
    ui::GridModel* m = f.grdSiparisDetay->model();
    for (int r = 0; r < 3; ++r) {
        const bool cep = f.satirlar().value(r, QStringLiteral("isk4")).toDouble() > 0;
        const QVariant renk = m->data(m->index(r, 1), Qt::BackgroundRole);
        // The comparison works in both directions: B2 with isk4 = 5 must have the colour, and A1
        // and D4 must not have it.
        EXPECT_EQ(cep, renk.isValid() && renk.value<QBrush>().color() == QColor(255, 138, 138)) << r;
    }
}

TEST_F(DetayTest, SatirSilOnayliSilerToplamlarKuralaUyarSonSatirdaSifir) {
    TFrmSiparisDetay f(o.db.connection());
    f.SiparisNo = no;
    ASSERT_TRUE(f.yukle());
    f.grdSiparisDetay->setAktifVeriSatiri(satir(f, "B2"));
    // One prepared "no" serves the first question. The later deletions find the list used up and
    // go through as confirmed.
    o.dialoglar_.answers = {false};
    f.mnSatirSilClick();
    EXPECT_EQ(o.dialoglar_.questions.value(0), "Satır silinecek eminmisiniz...");
    EXPECT_EQ(f.grdSiparisDetay->kayitSayisi(), 3);
    f.mnSatirSilClick();
    EXPECT_EQ(f.grdSiparisDetay->kayitSayisi(), 2);
    // Without B2 the gross is 200 + 100 = 300. The discounts left are 46.10 for A1 and 14.50 for
    // D4, together 60.60, and the VAT is 30.78 + 8.55 = 39.33. The grand total follows as 300 -
    // 60.60 + 39.33 = 278.73, the subtotal before VAT as 239.40.
    EXPECT_EQ(f.numBrutTutar->text(), "300,00");
    EXPECT_EQ(f.numIskonto->text(), "60,60");
    EXPECT_EQ(f.numKdv->text(), "39,33");
    EXPECT_EQ(f.numGenelToplam->text(), "278,73");
    EXPECT_EQ(f.numAraToplam->text(), "239,40");
    // No row is chosen again here: after a deletion the reloaded grid must still have an active
    // line, or these two clicks would not empty the order.
    f.mnSatirSilClick();
    f.mnSatirSilClick();
    EXPECT_EQ(f.grdSiparisDetay->kayitSayisi(), 0);
    EXPECT_EQ(f.numGenelToplam->text(), "0,00");
    // With no lines there is no margin to grade, so the field is blank instead of showing the
    // lowest grade.
    EXPECT_EQ(f.edtPuan->text(), "");
    EXPECT_TRUE(o.dialoglar_.messages.isEmpty());
}

TEST_F(DetayTest, SatirDuzenleyiciKotuGirisiReddederIyisiniYazar) {
    // The line editor opens on a double click only while this setting is on; the end of the test
    // switches it off to show the difference.
    o.properties->SiparisDegisim = true;
    TFrmSiparisDetay f(o.db.connection());
    f.SiparisNo = no;
    ASSERT_TRUE(f.yukle());
    f.grdSiparisDetay->setAktifVeriSatiri(satir(f, "B2"));  // minimum 2
    // Counts the runs of the handler. The checks inside it would pass unnoticed if the editor
    // never opened, so the count is asserted afterwards.
    int tur = 0;
    // Handlers are found by the dialog's object name and play the user's part. The static_cast
    // below relies on that name belonging to this class, and the returned result is what the
    // caller of the dialog acts on.
    o.dialoglar_.handlers[QStringLiteral("frmSepetStokGuncel")] = [&](QDialog* d) {
        auto* e = static_cast<TfrmSepetStokGuncel*>(d);
        EXPECT_EQ(e->windowTitle(), "Stok Güncelleme");
        EXPECT_TRUE(e->edtStokKodu->isReadOnly());
        EXPECT_EQ(e->numKoliAdedi->text(), "2");
        EXPECT_EQ(e->numMiktar->text(), "4");
        // One entry for each way a quantity can fail: not a number, zero, negative, and 3, which
        // is no multiple of the minimum 2. The dialog must stay open after each of them, so the
        // next entry can be typed into the same window.
        for (const char* m : {"abc", "0", "-4", "3"}) {
            e->numMiktar->setText(QLatin1String(m));
            e->btnGuncelleClick();
            EXPECT_NE(e->result(), QDialog::Accepted) << m;
        }
        // 6 is a valid multiple of 2, so the quantity passes and the refusal that follows can come
        // only from the discount of 101.
        e->numMiktar->setText(QStringLiteral("6"));
        e->numIsk[0]->setText(QStringLiteral("101"));
        e->btnGuncelleClick();
        EXPECT_NE(e->result(), QDialog::Accepted);
        e->numIsk[0]->setText(QStringLiteral("10"));
        e->btnGuncelleClick();
        ++tur;
        return e->result();
    };
    f.grdSiparisDetayViewDblClick();
    ASSERT_EQ(tur, 1);
    const QStringList beklenen = {QStringLiteral("Miktar alanına geçerli bir sayı giriniz."),
                                  QStringLiteral("Miktar sıfırdan büyük olmalıdır."),
                                  QStringLiteral("Miktar sıfırdan büyük olmalıdır."),
                                  QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda"),
                                  QStringLiteral("İskonto oranı 0 ile 100 arasında olmalıdır.")};
    // Comparing the whole list fixes the order of the messages and also shows that the accepted
    // save at the end adds none.
    EXPECT_EQ(o.dialoglar_.texts(), beklenen);
    // The window has read its lines again after the save, so the row is looked up anew.
    const int r = satir(f, "B2");
    EXPECT_DOUBLE_EQ(f.satirlar().value(r, QStringLiteral("MIKTAR")).toDouble(), 6);
    EXPECT_DOUBLE_EQ(f.satirlar().value(r, QStringLiteral("isk1")).toDouble(), 10);
    // 200+300+100 gross; the new line: 300 at 0.855 x 0.9 x 0.95
    EXPECT_EQ(f.numBrutTutar->text(), "600,00");
    // The same total is read from the database, because the window could show a sum that was not
    // stored.
    EXPECT_NEAR(o.toplam(no, "brut_toplam"), 600, 1e-9);

    // With SiparisDegisim off a double click does nothing.
    o.properties->SiparisDegisim = false;
    f.grdSiparisDetayViewDblClick();
    EXPECT_EQ(tur, 1);
}

TEST_F(DetayTest, SiparisSilVeKilitliSiparisAcilmaz) {
    {
        TFrmSiparisDetay f(o.db.connection());
        f.SiparisNo = no;
        ASSERT_TRUE(f.yukle());
        // The question gets its default answer, yes. Deleting keeps the row in tb_siparis:
        // onaylanmis becomes 'S' and ONAYLAYAN takes the user, which the query joins to "SDESTEK".
        f.btnSiparisSilClick();
        EXPECT_EQ(o.dialoglar_.questions.value(0), "Sipariş Silinecek Eminmisiniz");
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(o.deger(QStringLiteral("SELECT onaylanmis || ONAYLAYAN FROM tb_siparis WHERE siparis_no = %1").arg(no)).toString(),
                  "SDESTEK");
    }
    // Passing a password digest as the last argument creates the order already locked.
    const int kilitli = o.siparis(QStringLiteral("C100"), QStringLiteral("H"), {0, 0, 0}, {{"A1", 1, 100, 20, {}}},
                                  SifreOzeti(QStringLiteral("x")));
    // The monitor's row says 'E': refused before anything opens.
    EXPECT_FALSE(siparisAc(o.db.connection(), kilitli, QStringLiteral("E"), nullptr));
    EXPECT_EQ(o.dialoglar_.texts().value(0), QString::fromUtf8(siparisdetay::kKilitliMesaji));
    // Kind 1 goes with refusals; the successful locking in the lock dialog test reports with kind
    // 0.
    EXPECT_EQ(o.dialoglar_.messages.value(0).kind, 1);
    EXPECT_TRUE(o.dialoglar_.shownDialogs.isEmpty());
    // Locked after the monitor read its row: the window itself refuses it.
    TFrmSiparisDetay f(o.db.connection());
    f.SiparisNo = kilitli;
    // yukle looks at the lock in the database itself, so a stale 'H' in the monitor's list cannot
    // open a locked order.
    EXPECT_FALSE(f.yukle());
    EXPECT_EQ(o.dialoglar_.texts().value(1), QString::fromUtf8(siparisdetay::kKilitliMesaji));
    // A free order opens modally.
    EXPECT_TRUE(siparisAc(o.db.connection(), no, QStringLiteral("H"), nullptr));
    EXPECT_EQ(o.dialoglar_.shownDialogs, QStringList{QStringLiteral("FrmSiparisDetay")});
}

TEST_F(DetayTest, UzantilarPencereKurulurkenEklenirPlasiyerSecimiAyarla) {
    // The extension list is static and shared by all windows of the process. The window's
    // constructor runs the entries, so this one must be added before the window is built.
    TFrmSiparisDetay::uzantilar().append([](TFrmSiparisDetay& f) {
        auto* b = new QPushButton(QStringLiteral("Netsis'e Aktar"), &f);
        b->setObjectName(QStringLiteral("btnNetsiseAktar"));
        f.pnlDugmeler->addWidget(b);
    });
    o.properties->IsPlasiyerChange = true;
    o.sql("INSERT INTO TB_PLSKAYIT (KOD, ACIKLAMA) VALUES ('P1', 'Ahmet'), ('P2', 'Ayşe')");
    TFrmSiparisDetay f(o.db.connection());
    // Cleared straight after construction so that later tests get no extra button. It also proves
    // the point of the test: the button found below can only have been added by the constructor.
    TFrmSiparisDetay::uzantilar().clear();
    f.SiparisNo = no;
    int yuklendi = 0;
    // Connected before yukle, since the signal is sent during loading; one load must send it once.
    QObject::connect(&f, &TFrmSiparisDetay::yuklendi, [&] { ++yuklendi; });
    ASSERT_TRUE(f.yukle());
    EXPECT_NE(f.findChild<QPushButton*>(QStringLiteral("btnNetsiseAktar")), nullptr);
    EXPECT_EQ(yuklendi, 1);
    // The counterpart of the opening test, where IsPlasiyerChange is left alone and the box stays
    // hidden.
    EXPECT_TRUE(f.cmbPlasiyerKodu->isVisibleTo(&f));
    EXPECT_EQ(f.cmbPlasiyerKodu->count(), 2);
    EXPECT_EQ(f.cmbPlasiyerKodu->currentData().toString(), "P1");  // the customer card's
}

// The same dialog serves both directions, depending on the state of the order: the first call
// locks it, the second finds it locked and opens it. The handler tells the two passes apart by its
// counter.
TEST_F(DetayTest, KilitDialoguBosSifreYanlisSifreVeDogruSifre) {
    int tamam = 0;
    o.dialoglar_.handlers[QStringLiteral("frmSiparisKilit")] = [&](QDialog* d) {
        auto* k = static_cast<TfrmSiparisKilit*>(d);
        EXPECT_EQ(k->edtSifre->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(k->edtSiparisNo->isReadOnly());
        k->btnTamamClick();  // empty: stays open
        EXPECT_NE(k->result(), QDialog::Accepted);
        if (tamam == 0) {
            EXPECT_EQ(k->windowTitle(), "Sipariş Kilitle");
            k->edtSifre->setText(QStringLiteral("gizli"));
            k->edtKilitSebebi->setText(QStringLiteral("Ödeme bekleniyor"));
        } else {
            EXPECT_EQ(k->windowTitle(), "Sipariş Kilit Aç");
            EXPECT_EQ(k->edtKilitSebebi->text(), "Ödeme bekleniyor");  // preset with the stored reason
            EXPECT_TRUE(k->edtSifre->text().isEmpty());                // never shown
            // A changed reason is typed before the wrong password, to show that a refused attempt
            // does not reset what the user has entered.
            k->edtKilitSebebi->setText(QStringLiteral("yeni sebep"));
            k->edtSifre->setText(QStringLiteral("yanlis"));
            k->btnTamamClick();
            EXPECT_NE(k->result(), QDialog::Accepted);
            EXPECT_EQ(k->edtKilitSebebi->text(), "yeni sebep");
            k->edtSifre->setText(QStringLiteral("gizli"));
        }
        // Both branches leave "gizli" in the password field, so this click ends the first pass
        // with the lock set and the second with it removed.
        k->btnTamamClick();
        ++tamam;
        return k->result();
    };
    EXPECT_TRUE(siparisKilitDialogu(o.db.connection(), no, nullptr));
    EXPECT_EQ(siparisdetay::kilitDurumu(o.db.connection(), no), "E");
    EXPECT_EQ(o.deger(QStringLiteral("SELECT kilit_aciklama FROM tb_siparis WHERE siparis_no = %1").arg(no)).toString(),
              "Ödeme bekleniyor");
    EXPECT_TRUE(siparisKilitDialogu(o.db.connection(), no, nullptr));
    EXPECT_EQ(siparisdetay::kilitDurumu(o.db.connection(), no), "H");
    // Just three messages for two passes: the clicks with an empty password keep the dialog open
    // without reporting anything.
    const QStringList beklenen = {QStringLiteral("Sipariş İşleme Kilitlenmiştir.."), QStringLiteral("Girdiğiniz şifre hatalı"),
                                  QStringLiteral("Sipariş Kilidi Açılmıştır..")};
    EXPECT_EQ(o.dialoglar_.texts(), beklenen);
    EXPECT_EQ(o.dialoglar_.messages.value(0).kind, 0);
    EXPECT_EQ(o.dialoglar_.messages.value(1).kind, 1);
}

// The older order has two lines and the newer one a single line, so the number of detail rows
// shows which order the detail grid is following.
class SayfaTest : public ::testing::Test {
protected:
    SayfaTest() {
        no = o.siparis(QStringLiteral("C100"), QStringLiteral("H"), {0, 0, 0}, {{"A1", 2, 100, 20, {}}, {"B2", 4, 50, 20, {}}});
        ikinci = o.siparis(QStringLiteral("C100"), QStringLiteral("H"), {0, 0, 0}, {{"D4", 3, 10, 10, {}}});
        // Dated today so that the page's initial date range includes it; the balance query runs
        // first with the dates untouched.
        o.erpSatir(QStringLiteral("C100"), QStringLiteral("A001"), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00")),
                   QStringLiteral("A1"), 10, 4);
    }
    TakipOrtami o;
    int no = 0, ikinci = 0;
};

TEST_F(SayfaTest, ListelerAnaVeAltSatirlarSepeteEklemeVeTarihHatasi) {
    TtabSiparis s(nullptr);
    s.onaylanmamisGoster();
    ASSERT_EQ(s.grdOnaylanmamis->kayitSayisi(), 2);
    // The newest order stands first and becomes the active row, and its single line is loaded
    // without a further call.
    EXPECT_EQ(s.grdOnaylanmamis->deger(QStringLiteral("siparis_no")).toInt(), ikinci);
    EXPECT_EQ(s.grdOnaylanmamisDetay->kayitSayisi(), 1);
    // Moving the active row is enough to reload the detail grid; row 1 is the older order with two
    // lines.
    s.grdOnaylanmamis->setAktifVeriSatiri(1);
    EXPECT_EQ(s.grdOnaylanmamisDetay->kayitSayisi(), 2);
    // The caption ends with a space, and the comparison is exact.
    EXPECT_EQ(s.grdOnaylanmamisDetay->sutun(s.grdOnaylanmamisDetay->sutunSayisi() - 1).baslik, "Kdv Dahil Net Tutar ");
    s.onaylanmisGoster();
    EXPECT_EQ(s.grdOnaylanmis->kayitSayisi(), 0);
    EXPECT_EQ(s.grdOnaylanmisDetay->kayitSayisi(), 0);

    // An empty list: the question comes, nothing else.
    s.mnSepeteEkleClick(true);
    EXPECT_EQ(o.dialoglar_.questions, QStringList{QStringLiteral("Siparişin içeriğini sepete tekrar eklensin mi?")});
    EXPECT_TRUE(o.dialoglar_.messages.isEmpty());
    // The flag chooses the list: true works on the approved orders, false on the unapproved ones.
    // There the active row is still the older order, so A1 and B2 go into the basket.
    s.mnSepeteEkleClick(false);
    EXPECT_EQ(o.dialoglar_.texts(), QStringList{QStringLiteral("Siparişin tüm kalemleri sepete eklendi")});
    // Each entry reads stock code, quantity, customer code and terminal number; kayit_id holds the
    // customer code here.
    EXPECT_EQ(o.deger(QStringLiteral("SELECT group_concat(stok_kodu || ':' || miktar || ':' || kayit_id || ':' || terminal_no) FROM tb_sepet")).toString(),
              "A1:2.0:C100:2,B2:4.0:C100:2");

    // Balances: the dates where the start lies after the end are refused.
    EXPECT_TRUE(s.btnSiparisGetirClick());
    EXPECT_EQ(s.grdSiparisBakiye->kayitSayisi(), 1);
    EXPECT_EQ(s.grdSiparisBakiye->sutun(2).alan, "STOK_KODU");
    s.dtBaslangic->setDate(QDate(2026, 5, 2));
    s.dtBitis->setDate(QDate(2026, 5, 1));
    EXPECT_FALSE(s.btnSiparisGetirClick());
    EXPECT_EQ(o.dialoglar_.texts().last(), "Başlangıç tarihi bitiş tarihinden sonra olamaz.");
    EXPECT_EQ(s.grdSiparisBakiye->kayitSayisi(), 1);  // the list stays as it was
    EXPECT_EQ(s.dtBaslangic->date(), QDate(2026, 5, 2));
}

TEST_F(SayfaTest, AcilistaBakiyelerAyarAcikVeBakiyeVarsaGosterilir) {
    // The page registry is one object for the whole process. It is emptied before and after, so
    // that pages registered elsewhere do not change the count below and these do not leak into
    // other tests.
    SayfaKayit::ortak().temizle();
    siparisSayfalariniKaydet();
    DenemeAnaBaglam ctx;
    QWidget* sayfa = SayfaKayit::ortak().sayfa(QStringLiteral("tabSiparis"))->olustur(ctx, &ctx.pencere);
    // The start-up step receives nothing but ctx, so the built page is entered there under its
    // registered name.
    ctx.sayfalar.insert(QStringLiteral("tabSiparis"), sayfa);
    auto* s = qobject_cast<TtabSiparis*>(sayfa);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(ctx.s.stokSiparisBakiyeleri);
    EXPECT_TRUE(ctx.s.cariSiparisBakiyeleri);
    // An ASSERT, because first() on an empty list is not allowed.
    ASSERT_EQ(SayfaKayit::ortak().acilisIsleri().size(), 1);
    const auto acilis = SayfaKayit::ortak().acilisIsleri().first();

    acilis(ctx);  // the setting is off
    EXPECT_EQ(ctx.aktif, "");
    o.properties->SiparisBakiyeGorunsun = true;
    // Making the two columns equal leaves nothing open on the order line, so the step must not
    // bring the page forward even though the setting is on.
    o.sql("UPDATE TBLSIPATRA SET FIRMA_DOVTUT = STHAR_GCMIK");
    acilis(ctx);  // no balances
    EXPECT_EQ(ctx.aktif, "");
    // With 1 the columns differ again and a balance is open. Now both conditions hold: the page
    // becomes active and its balance tab is in front.
    o.sql("UPDATE TBLSIPATRA SET FIRMA_DOVTUT = 1");
    acilis(ctx);
    EXPECT_EQ(ctx.aktif, "tabSiparis");
    EXPECT_EQ(s->pgcSiparis->currentWidget(), s->tab_SiparisBakiye);
    // A deleted child removes itself from its parent, so ctx.pencere will not delete it again. s
    // points to the same object and is invalid from here on.
    delete sayfa;
    SayfaKayit::ortak().temizle();
}

}  // namespace
