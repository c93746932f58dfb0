// "Sipariş Gönder" on the basket page: the checks in their order against the
// customer's and the settings' states, the payment redirect, the shipping
// dialog and its refusals, and what is written.
#include "orders/SepetOrtami.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QGroupBox>
#include <QTextEdit>

#include "core/tarayici/SistemTarayici.h"
#include "core/ui/Grid.h"
#include "finance/VadeKontrol.h"
#include "orders/sepet/TtabSepet.h"
#include "orders/siparis/SiparisGonder.h"
#include "orders/siparis/TfrmSiparisBilgi.h"
#include "support/DenemeAnaBaglam.h"

#include <gtest/gtest.h>

namespace {

// The base class is built before the members, so the database, user and settings already exist
// when the basket page is constructed.
struct Yerlesim : SepetOrtami {
    DenemeAnaBaglam ctx;
    TtabSepet sayfa;
    QStringList acilanAdresler;
    int dialogGosterim = 0;

    Yerlesim() {
        user->SiparisGecebilme = true;
        // The due-date hook runs the real VadeKontrol, so a row in the table can expect its
        // message as well as that of the order.
        ctx.s.vadeKontrol = [] { VadeKontrol(); };
        // The address opener is shared by the whole process. This one records the address and
        // answers true, so no browser starts; it captures this object, which is why the destructor
        // has to clear it.
        tarayici::adresAcici() = [this](const QUrl& a) {
            acilanAdresler << a.toString();
            return true;
        };
        // Row 0 is the prompt, which does not count as a choice. The tests pick by combo index: 1
        // gives KARGO and 2 gives AMBAR.
        sql("INSERT INTO tb_sevktipi (SIRA, SEVK_TIPI, SEVK_ACIKLAMA, CARI_KOD) VALUES"
            " (0, 'SEÇİNİZ', 'Sevk şeklini seçiniz', ''), (1, 'KARGO', 'Anlaşmalı kargo', 'C100'),"
            " (2, 'AMBAR', 'Ambar teslimi', 'C100')");
        // The shipping dialog: the second row ("KARGO").
        sevkCevabi([](TfrmSiparisBilgi& d) { d.cmbSevkTipi->setCurrentIndex(1); });
        sepetSatiri("C100", "A1", 2, "H", "", 2, "C100");
        sepetSatiri("C100", "B2", 1, "H", "", 2, "C100", 0, 0);
    }
    ~Yerlesim() { tarayici::adresAcici() = {}; }

    // Scripts the user's part in the shipping dialog: f fills in the fields, then OK is clicked.
    // The dialog's own result is returned, so if OK refuses the input the caller sees a dialog
    // that was not accepted. Calling it again replaces the earlier script, which is how a test
    // overrides the KARGO default set in the constructor.
    void sevkCevabi(std::function<void(TfrmSiparisBilgi&)> f) {
        dialoglar_.handlers[QStringLiteral("frmSiparisBilgi")] = [this, f](QDialog* d) {
            ++dialogGosterim;
            auto* b = static_cast<TfrmSiparisBilgi*>(d);
            f(*b);
            b->btnTamamClick();
            return b->result();
        };
    }
    // The page loads its basket first, because the sending works on the opened page. Settings,
    // rows and the note must therefore be prepared before this call.
    void gonder() {
        sayfa.actSepetOpenExecute();
        siparis::actHemenSiparisExecute(sayfa, &ctx);
    }
    int siparisSayisi() { return deger(QStringLiteral("SELECT count(*) FROM tb_siparis")).toInt(); }
};

// The basket: A1 2 x 100 marked, B2 unmarked; "Genel Toplam" 240.
struct Durum {
    const char* ad;
    // Runs on a fully built Yerlesim, so it can change any default, the scripted dialog included.
    std::function<void(Yerlesim&)> hazirla;
    QStringList mesajlar;   // messages shown, in order
    QStringList sorular;    // questions asked, in order
    bool yazildi;           // an order was written
    // Set where the row itself deletes the basket while the dialog is open; the check that a
    // refusal leaves the basket unchanged would fail there.
    bool baskasiSildi = false;  // another user emptied the basket meanwhile
};

QString s(const char* t) { return QString::fromUtf8(t); }

class KontrolSirasi : public ::testing::TestWithParam<Durum> {};

// Each row gets its own database and page. Texts and questions are compared as whole lists, so an
// extra message fails the test just as a missing or misplaced one does.
TEST_P(KontrolSirasi, MessagesAndWhatIsWritten) {
    const Durum& d = GetParam();
    Yerlesim y;
    d.hazirla(y);
    // Taken after hazirla, so changes made by the row itself, such as clearing every mark, belong
    // to the state that must survive.
    const QString once = y.db.connection().select(QStringLiteral("SELECT group_concat(stok_kodu || miktar || sp_onay) FROM tb_sepet"))
                             .value(0, 0).toString();
    y.gonder();
    EXPECT_EQ(y.dialoglar_.texts(), d.mesajlar);
    EXPECT_EQ(y.dialoglar_.questions, d.sorular);
    EXPECT_EQ(y.siparisSayisi(), d.yazildi ? 1 : 0);
    // A refused order must leave product, quantity and mark of each line as they were and register
    // no payment request. A written order is left out because it takes the marked lines away.
    if (!d.yazildi && !d.baskasiSildi) {
        EXPECT_EQ(y.db.connection().select(QStringLiteral("SELECT group_concat(stok_kodu || miktar || sp_onay) FROM tb_sepet"))
                      .value(0, 0).toString(), once);
        EXPECT_EQ(y.deger(QStringLiteral("SELECT count(*) FROM TB_ODEMEISTEK")).toInt(), 0);
    }
}

const QString kBasari = s("Sipariş Başarıyla Kaydedildi");

// Each row changes the default setup, whose total is 240. Limits are chosen around that figure:
// 250 and 1500 both lie above it.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, KontrolSirasi,
    ::testing::Values(
        Durum{"yazilir", [](Yerlesim&) {}, {kBasari}, {}, true},
        Durum{"terminal yetkisi yok", [](Yerlesim& y) { y.user->SiparisGecebilme = false; },
              {s("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır..")}, {}, false},
        Durum{"en az siparis tutari",
              [](Yerlesim& y) {
                  // Both the minimum amount and the permission would refuse here. Only the
                  // permission text is expected, which pins the order of the two checks.
                  y.properties->SiparisLimitAktif = true;
                  y.properties->SiparisLimitTutar = 250;
                  y.properties->SiparisLimitMesaj = s("En az 250 TL.");
                  y.user->SiparisGecebilme = false;  // the permission comes first
              },
              {s("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır..")}, {}, false},
        Durum{"limit altinda musteri",
              [](Yerlesim& y) {
                  // 240 is below 250, so the customer is refused with the configured text.
                  y.properties->SiparisLimitAktif = true;
                  y.properties->SiparisLimitTutar = 250;
                  y.properties->SiparisLimitMesaj = s("En az 250 TL.");
              },
              {s("En az 250 TL.")}, {}, false},
        Durum{"limit mesaji bos",
              [](Yerlesim& y) {
                  // With no text configured, the message is built from the limit itself: 250
                  // appears as "250,00 TL".
                  y.properties->SiparisLimitAktif = true;
                  y.properties->SiparisLimitTutar = 250;
              },
              {s("Sipariş tutarı en az 250,00 TL olmalıdır.")}, {}, false},
        Durum{"plasiyer limite tabi degil",
              [](Yerlesim& y) {
                  // The same 240 against 250 as above, but sent by a representative, and the order
                  // is written.
                  y.properties->SiparisLimitAktif = true;
                  y.properties->SiparisLimitTutar = 250;
                  y.plasiyerOl();
                  y.user->SiparisGecebilme = true;
                  // The lines were stored as the customer's own; they are rewritten as P1's so
                  // that the representative has a basket to send.
                  y.sql("UPDATE tb_sepet SET plasiyermi = 'E', plasiyer_kodu = 'P1', terminal_no = 5, kayit_id = 'P1'");
                  y.sql("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU) VALUES ('P1', 'P1')");
              },
              {kBasari}, {}, true},
        Durum{"kargo limiti hayir",
              [](Yerlesim& y) {
                  // The shipping limit needs the customer's own flag as well as the amount. 240 is
                  // below 1500, so the question comes up, and the scripted "no" ends the sending
                  // without a message.
                  y.sql("UPDATE tb_carisabit SET IS_KARGOLIMIT = 1 WHERE CARI_KOD = 'C100'");
                  y.properties->KargoLimitTutar = 1500;
                  y.properties->KargoLimitMesaj = s("Kargo ücreti yansıtılacak, devam?");
                  y.dialoglar_.answers = {false};
              },
              {}, {s("Kargo ücreti yansıtılacak, devam?")}, false},
        Durum{"kargo limiti evet",
              [](Yerlesim& y) {
                  y.sql("UPDATE tb_carisabit SET IS_KARGOLIMIT = 1 WHERE CARI_KOD = 'C100'");
                  // No text and no answer are set: the question is built from the amount as
                  // "1.500,00 TL", and the order is expected because the scripted dialogs say yes
                  // when nothing else is queued.
                  y.properties->KargoLimitTutar = 1500;
              },
              {kBasari}, {s("Sipariş tutarı 1.500,00 TL altında olduğu için kargo ücreti yansıtılacaktır. Devam edilsin mi?")},
              true},
        Durum{"sube onayi hayir",
              [](Yerlesim& y) {
                  y.sql("INSERT INTO TB_SUBELER (SUBE_KODU, DEPO_KODU, SUBE_ADI) VALUES ('2', 20, 'İZMİR')");
                  // Branches are loaded again after the insert, since the question takes the
                  // branch name from the loaded list.
                  y.modul->SubeleriYukle(true);
                  y.properties->IsCokluSube = true;
                  y.dialoglar_.answers = {false};
              },
              {}, {s("Sipariş İZMİR geçilecek eminmisiniz?")}, false},
        Durum{"vade uyarisi bilgi verir",
              [](Yerlesim& y) {
                  // The debt of 2500 fell due 60 days ago, past the 30 allowed; the payment of 500
                  // brings it down to 2000, which is above the lower limit of 1000. The warning
                  // only informs, so the success message follows it.
                  y.sql("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BORC, ALACAK, HAREKET_TURU) VALUES"
                        " ('C100', date('now', '-90 days'), date('now', '-60 days'), 2500, 0, 'B'),"
                        " ('C100', date('now', '-10 days'), date('now', '-10 days'), 0, 500, 'D')");
                  y.properties->Vade_UyariSistemi = true;
                  y.properties->Vade_GecmisGun = 30;
                  y.properties->Vade_AltLimit = 1000;
                  // Starts with a space because it is appended directly to the built sentence.
                  y.properties->Vade_Mesaj = s(" Lütfen ödeyiniz.");
              },
              {s("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 2.000,00 TL Dir. Lütfen ödeyiniz."), kBasari}, {}, true},
        Durum{"fatura kilidi",
              [](Yerlesim& y) {
                  // Status B blocks only together with the FaturaKilit setting; the next row has
                  // the same status without the setting and gets its order.
                  y.sql("UPDATE tb_carisabit SET CARI_DURUMU = 'B' WHERE CARI_KOD = 'C100'");
                  y.properties->FaturaKilit = true;
                  y.properties->FaturaMesaj = s("Fatura kilidi.");
              },
              {s("Fatura kilidi.")}, {}, false},
        Durum{"fatura kilidi kapaliyken B siparis verir",
              [](Yerlesim& y) { y.sql("UPDATE tb_carisabit SET CARI_DURUMU = 'B' WHERE CARI_KOD = 'C100'"); }, {kBasari}, {},
              true},
        Durum{"tum kilit mesaji bos",
              [](Yerlesim& y) {
                  // Status C with TumKilit on and no text configured falls back to the built-in
                  // message.
                  y.sql("UPDATE tb_carisabit SET CARI_DURUMU = 'C' WHERE CARI_KOD = 'C100'");
                  y.properties->TumKilit = true;
              },
              {s("Müşteri Tüm işlemlere Kilitli")}, {}, false},
        Durum{"hicbir satir isaretli degil", [](Yerlesim& y) { y.sql("UPDATE tb_sepet SET sp_onay = 0"); },
              {s("Sipariş geçmek için en az bir tane stok işaretlemelisiniz...")}, {}, false},
        Durum{"cok uzun not", [](Yerlesim& y) { y.sayfa.edtNot->setPlainText(QString(3000, QLatin1Char('n'))); },
              {s("Sipariş notu en fazla 1000 karakter olabilir.")}, {}, false},
        Durum{"sevk penceresi kapatildi",
              [](Yerlesim& y) { y.dialoglar_.handlers[QStringLiteral("frmSiparisBilgi")] = [](QDialog*) { return 0; }; }, {},
              {}, false},
        Durum{"sevk sekli secilmedi",
              [](Yerlesim& y) {
                  // OK on row 0 is refused, so the result is not Accepted and the sending stops
                  // after the dialog's own warning.
                  y.dialoglar_.handlers[QStringLiteral("frmSiparisBilgi")] = [](QDialog* d) {
                      static_cast<TfrmSiparisBilgi*>(d)->btnTamamClick();  // still on the prompt row
                      return d->result();
                  };
              },
              {s("Lüften Sevk Şeklini seçiniz...")}, {}, false},
        Durum{"sepet baska kullanicida bosaldi",
              [](Yerlesim& y) {
                  // The basket is emptied while the dialog is open, after the page's first checks
                  // have passed. The writing step has to notice it by itself, hence the "Sipariş
                  // Kaydedilemedi" prefix before the reason.
                  y.sevkCevabi([&y](TfrmSiparisBilgi& d) {
                      d.cmbSevkTipi->setCurrentIndex(1);
                      y.sql("DELETE FROM tb_sepet");
                  });
              },
              {s("Sipariş Kaydedilemedi\nSipariş geçmek için en az bir tane stok işaretlemelisiniz...")}, {}, false, true},
        Durum{"musteri arada kilitlendi",
              [](Yerlesim& y) {
                  // The customer is locked only once the dialog is open, so the check before it
                  // passes. The expected text stands only in tb_ayarlar, not in the settings
                  // object, which shows that the writing step reads the database again.
                  y.sql("INSERT INTO tb_ayarlar (ID, TUM_KILIT, TUM_MESAJ) VALUES (1, 1, 'Hesap kilitlendi.')");
                  y.properties->TumKilit = true;
                  y.sevkCevabi([&y](TfrmSiparisBilgi& d) {
                      d.cmbSevkTipi->setCurrentIndex(1);
                      y.sql("UPDATE tb_carisabit SET CARI_DURUMU = 'C' WHERE CARI_KOD = 'C100'");
                  });
              },
              {s("Sipariş Kaydedilemedi\nHesap kilitlendi.")}, {}, false}),
    [](const ::testing::TestParamInfo<Durum>& i) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them
        // unique: "limit mesaji bos" becomes "limit_mesaji_bos".
        std::string n = i.param.ad;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

TEST(SiparisGonder, OrderLeavesTheBasketWithTheDialogsValues) {
    Yerlesim y;
    // With balance tracking on the dialog's choice is stored: index 1 is written as BYOK. With it
    // off the dialog hands over an empty type.
    y.properties->BakiyeTakibi = true;
    y.sayfa.edtNot->setPlainText(QStringLiteral("Öğleden önce"));
    y.sevkCevabi([](TfrmSiparisBilgi& d) {
        d.cmbSevkTipi->setCurrentIndex(2);
        d.cmbBakiyeTakibi->setCurrentIndex(1);
    });
    y.gonder();
    // ASSERT, because the checks below read row 0 of the result.
    ASSERT_EQ(y.siparisSayisi(), 1);
    const db::DataSet h = y.db.connection().select(QStringLiteral(
        "SELECT SEVKFIRMA, SEVKTIPI, siparis_not, gonderen_id, plasiyermi, terminal_no, genel_toplam, ISNAKLIYE FROM tb_siparis"));
    EXPECT_EQ(h.value(0, 0).toString(), QStringLiteral("AMBAR"));
    EXPECT_EQ(h.value(0, 1).toString(), QStringLiteral("BYOK"));
    EXPECT_EQ(h.value(0, 2).toString(), QStringLiteral("Öğleden önce"));
    EXPECT_EQ(h.value(0, 3).toString(), QStringLiteral("C100"));
    EXPECT_EQ(h.value(0, 4).toString(), QStringLiteral("H"));
    EXPECT_EQ(h.value(0, 5).toInt(), 2);
    EXPECT_DOUBLE_EQ(h.value(0, 6).toDouble(), 240);
    EXPECT_EQ(h.value(0, 7).toInt(), 0);
    // The marked line left the basket; the unmarked one stays; the note is cleared.
    EXPECT_EQ(y.satirSayisi(), 1);
    EXPECT_EQ(y.satirSayisi(QStringLiteral("stok_kodu = 'B2'")), 1);
    EXPECT_TRUE(y.sayfa.edtNot->toPlainText().isEmpty());
    // The grid must have been read again after the sending; it now shows only B2.
    EXPECT_EQ(y.sayfa.grid()->kayitSayisi(), 1);
}

TEST(SiparisGonder, PrepaymentCustomerIsSentToThePaymentPage) {
    Yerlesim y;
    // The redirect is set up from both sides: the customer is marked as prepaying and the settings
    // have the payment page active.
    y.sql("UPDATE tb_carisabit SET ONODEMELI = 1 WHERE CARI_KOD = 'C100'");
    y.sql("INSERT INTO tb_ayarlar (ID, SANALPOS_ISACTIVE) VALUES (1, 1)");
    y.properties->SanalPosUrl = QStringLiteral("https://pos.dorvelan.example.invalid/");
    y.gonder();
    EXPECT_EQ(y.dialoglar_.texts(), QStringList{QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz.")});
    EXPECT_EQ(y.dialoglar_.messages.value(0).kind, 0);
    // The request number is given out during the sending, so it is read back and then expected in
    // the opened address.
    const int no = y.deger(QStringLiteral("SELECT max(ODEMENO) FROM TB_ODEMEISTEK")).toInt();
    EXPECT_EQ(y.acilanAdresler,
              QStringList{QStringLiteral("https://pos.dorvelan.example.invalid/Home/IndexNewLite?SiparisOnNo=%1").arg(no)});
    EXPECT_EQ(y.ctx.aktif, QStringLiteral("tabSanalPOS"));
    // The request carries the amount and the marked lines; no order, the basket as it was.
    EXPECT_DOUBLE_EQ(y.deger(QStringLiteral("SELECT TUTAR FROM TB_ODEMEISTEK")).toDouble(), 240);
    EXPECT_EQ(y.deger(QStringLiteral("SELECT group_concat(STOK_KODU) FROM TB_ODEMEISTEKDETAY")).toString(), QStringLiteral("A1"));
    EXPECT_EQ(y.siparisSayisi(), 0);
    // The redirect comes before the shipping dialog, which is therefore not shown at all.
    EXPECT_EQ(y.dialogGosterim, 0);
    EXPECT_EQ(y.satirSayisi(), 2);
}

TEST(SiparisGonder, PaymentAddressMustBeAWebAddress) {
    Yerlesim y;
    y.sql("UPDATE tb_carisabit SET ONODEMELI = 1 WHERE CARI_KOD = 'C100'");
    y.sql("INSERT INTO tb_ayarlar (ID, SANALPOS_ISACTIVE) VALUES (1, 1)");
    // An empty base, two other schemes and an address without a scheme are all turned down. One
    // Yerlesim serves all four rounds, so the messages are cleared each time, while opened
    // addresses and requests would add up and show.
    for (const char* taban : {"", "file:///etc/", "javascript:alert(1)//", "pos.example.invalid/"}) {
        SCOPED_TRACE(taban);
        y.dialoglar_.messages.clear();
        y.properties->SanalPosUrl = QString::fromLatin1(taban);
        y.gonder();
        EXPECT_TRUE(y.acilanAdresler.isEmpty());
        EXPECT_EQ(y.dialoglar_.texts(), QStringList{QStringLiteral("Sanal pos adresi tanımlı değil, ödeme sayfası açılamadı.")});
        // Nothing registered, nothing ordered.
        EXPECT_EQ(y.deger(QStringLiteral("SELECT count(*) FROM TB_ODEMEISTEK")).toInt(), 0);
        EXPECT_EQ(y.siparisSayisi(), 0);
    }
}

// ---- the shipping dialog alone

TEST(SiparisBilgi, ListedMethodsRefuseThePromptRow) {
    ScriptedDialogs dlg;
    const QList<siparis::SevkTipi> tipler{{QStringLiteral("SEÇİNİZ"), QStringLiteral("Seçiniz"), QString()},
                                          {QStringLiteral("KARGO"), QStringLiteral("Anlaşmalı kargo"), QStringLiteral("12.12.2026 - 5 nolu sipariş")}};
    TfrmSiparisBilgi f(tipler, false);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Sipariş Bilgi"));
    EXPECT_FALSE(f.cmbSevkTipi->isEditable());
    EXPECT_EQ(f.cmbSevkTipi->currentIndex(), 0);
    f.btnTamamClick();
    EXPECT_EQ(dlg.texts(), QStringList{QStringLiteral("Lüften Sevk Şeklini seçiniz...")});
    EXPECT_EQ(dlg.messages.value(0).kind, 1);
    // The refused dialog stays usable: the same object is accepted below once a real row is
    // chosen.
    EXPECT_NE(f.result(), QDialog::Accepted);
    f.cmbSevkTipi->setCurrentIndex(1);
    // Choosing a row fills in the customer's last order and the description from that row's
    // SevkTipi entry.
    EXPECT_EQ(f.edtSonSiparis->text(), QStringLiteral("12.12.2026 - 5 nolu sipariş"));
    EXPECT_EQ(f.memAciklama->toPlainText(), QStringLiteral("Anlaşmalı kargo"));
    f.btnTamamClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.sevkFirma(), QStringLiteral("KARGO"));
    // The dialog is not shown here, so isVisible would be false for every child; isHidden tells
    // whether the group itself was hidden.
    EXPECT_TRUE(f.grpBakiyeTakibi->isHidden());
    EXPECT_TRUE(f.sevkTipi().isEmpty());  // balance tracking off: sent empty
}

TEST(SiparisBilgi, FreeTextWhenTheCustomerHasNoMethods) {
    ScriptedDialogs dlg;
    // An empty list makes the combo editable, and the second argument turns balance tracking on.
    TfrmSiparisBilgi f({}, true);
    EXPECT_TRUE(f.cmbSevkTipi->isEditable());
    // Blanks count as empty: both rounds are refused, each with one message, which makes the two
    // texts counted below.
    for (const char* bos : {"", "   "}) {
        f.cmbSevkTipi->setEditText(QString::fromLatin1(bos));
        f.btnTamamClick();
        EXPECT_NE(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(dlg.texts().size(), 2);
    f.cmbSevkTipi->setEditText(QStringLiteral(" Müşteri aracı "));
    f.btnTamamClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // Spaces at both ends are trimmed, the one inside stays.
    EXPECT_EQ(f.sevkFirma(), QStringLiteral("Müşteri aracı"));
    EXPECT_FALSE(f.grpBakiyeTakibi->isHidden());
    EXPECT_EQ(f.sevkTipi(), QStringLiteral("BVAR"));  // preselected
    // 80 characters go in and sevkFirma gives back 50.
    f.cmbSevkTipi->setEditText(QString(80, QLatin1Char('k')));
    EXPECT_EQ(f.sevkFirma().size(), 50);
}

}  // namespace
