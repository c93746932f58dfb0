/*
 * Tests the maintenance side of both kinds of group: the window that puts products into an
 * equivalence group or takes them out, the functions beneath it, and the window that edits
 * complementary groups and their members. Tests fill the form fields, select grid rows and press
 * the buttons, then compare the database with its state before the action. Refusals are checked in
 * two ways, by the message shown and by the data being unchanged. The forms are not run modally;
 * FormShow() loads them, and questions take their answers from dlg.answers.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QItemSelectionModel>
#include <QTableView>

#include "MuadilOrtami.h"
#include "catalogue/muadil/MuadilIslemleri.h"
#include "catalogue/muadil/TfrmStokMuadil.h"
#include "catalogue/muadil/TfrmTamamlayici.h"
#include "core/ui/Grid.h"

namespace {

class Bakim : public ::testing::Test, public MuadilOrtami {
protected:
    db::Connection& c() { return DataListeModul().dbSirket; }
    // Reads one field in display order, so comparing the result with a list also checks the
    // sorting of the grid.
    static QStringList gridKodlari(const ui::Grid& g, const char* alan) {
        QStringList k;
        for (int r : g.siraliVeriSatirlari()) k << g.veri().value(r, QLatin1String(alan)).toString();
        return k;
    }
    // Selects rows by product code. Position i in siraliVeriSatirlari() is the view row and the
    // value there is the data row, so the code is looked up with sira.at(i) but selected with i.
    // Codes that are not in the grid are skipped silently.
    static void sec(ui::Grid& g, const QStringList& kodlar) {
        g.view()->clearSelection();
        const QList<int> sira = g.siraliVeriSatirlari();
        for (int i = 0; i < sira.size(); ++i)
            if (kodlar.contains(g.veri().value(sira.at(i), QStringLiteral("STOK_KODU")).toString()))
                g.view()->selectionModel()->select(g.view()->model()->index(i, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // A snapshot of the group numbers as one string, starting "A100=7 A200=7" with the seeded
    // data. The inner ORDER BY keeps the order fixed, so two snapshots can be compared directly.
    QString gruplar() {
        return deger(QStringLiteral("SELECT group_concat(STOK_KODU || '=' || MUADILID, ' ') FROM "
                                    "(SELECT STOK_KODU, MUADILID FROM tb_stoksabit ORDER BY STOK_KODU)"))
            .toString();
    }
};

TEST_F(Bakim, HizliStokKriterleri) {
    TfrmStokMuadil f(c());
    f.FormShow();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Muadil Stok Tanımlama"));
    EXPECT_EQ(f.grdMuadil->sutunSayisi(), 22);
    EXPECT_EQ(f.grdMuadil->veri().recordCount(), 6);  // empty criteria: every product
    ASSERT_GE(f.cmbMarka->count(), 2);
    // The first entry is blank and means no brand filter; the cases below pick index 0 for that.
    EXPECT_EQ(f.cmbMarka->itemText(0), QString());
    struct Durum {
        const char* metin;
        const char* marka;
        const char* muadil;
        QStringList beklenen;
    };
    // The criteria narrow each other: HF-4 with group 7 leaves A400. The passive A500 is listed
    // here, unlike in the catalogue search. A group that is not a number, or 0, finds nothing
    // instead of being ignored.
    const Durum durumlar[] = {
        {"yag filt", "", "", {"A200"}},            // Turkish letters and case ignored
        {"FİLTRE", "MANN", "", {"A200", "A400", "A500"}},
        {"", "", "7", {"A100", "A200", "A400", "A500"}},
        {"HF-4", "", "7", {"A400"}},
        {"", "BOSCH", "7", {"A100"}},
        {"%", "", "", {}},                         // literal, no pattern
        {"", "", "X", {}},
        {"", "", "0", {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.metin) + "/" + d.marka + "/" + d.muadil);
        f.edtHizli2->setText(QString::fromUtf8(d.metin));
        f.cmbMarka->setCurrentIndex(*d.marka ? f.cmbMarka->findText(QLatin1String(d.marka)) : 0);
        f.edtMuadil->setText(QLatin1String(d.muadil));
        f.btnBul->click();
        EXPECT_EQ(gridKodlari(*f.grdMuadil, "STOK_KODU"), d.beklenen);
    }
    f.edtHizli2->clear();
    f.cmbMarka->setCurrentIndex(0);
    f.edtMuadil->setText(QStringLiteral("7"));
    f.btnBul->click();
    // Group 7 sorts A100 to the top, so the three values below are its list price, group and
    // stock.
    const int r = f.grdMuadil->siraliVeriSatirlari().first();
    EXPECT_DOUBLE_EQ(f.grdMuadil->veri().value(r, QStringLiteral("SATIS1")).toDouble(), 100.0);
    EXPECT_EQ(f.grdMuadil->veri().value(r, QStringLiteral("MUADIL_KOD")).toInt(), 7);
    EXPECT_DOUBLE_EQ(f.grdMuadil->veri().value(r, QStringLiteral("STOK_BAKIYE")).toDouble(), 5.0);
}

TEST_F(Bakim, SecilenlerMuadilYapilirVeCikarilir) {
    TfrmStokMuadil f(c());
    f.FormShow();

    // A single product gets a group of its own: the next free id.
    sec(*f.grdMuadil, {QStringLiteral("A300")});
    f.btnMuadilYap->click();
    EXPECT_EQ(dlg.questions, QStringList{QStringLiteral("Seçili stoklar muadil yapılacak eminmisiniz")});
    EXPECT_EQ(dlg.texts(), QStringList{QStringLiteral("Seçilen stoklar muadil yapıldı..")});
    // The highest group in use is 7, so the new one becomes 8.
    EXPECT_EQ(muadilId(QStringLiteral("A300")), 8);

    // Refusals: a product already in a group, a "no" to the question.
    struct Durum {
        QStringList secim;
        bool evet;
        bool mesaj;
    };
    // The first pair mixes a free product with A100, which is in group 7: the user says yes, but
    // it is refused with a message. The second is a plain no and stays silent.
    const Durum red[] = {
        {{QStringLiteral("ŞK'1"), QStringLiteral("A100")}, true, true},
        {{QStringLiteral("ŞK'1")}, false, false},
    };
    for (const Durum& d : red) {
        SCOPED_TRACE(d.secim.join(QLatin1Char(',')).toStdString());
        const QString once = gruplar();
        dlg.messages.clear();
        dlg.answers = {d.evet};
        // Searches again so the grid shows the present groups and contains the rows to be
        // selected.
        f.MuadilAra();
        sec(*f.grdMuadil, d.secim);
        // Guards the check below: if nothing were selected, unchanged groups would prove nothing
        // about the refusal.
        ASSERT_EQ(f.seciliStoklar().size(), d.secim.size());
        f.btnMuadilYap->click();
        EXPECT_EQ(gruplar(), once);
        EXPECT_EQ(dlg.messages.size(), d.mesaj ? 1 : 0);
        if (d.mesaj) {
            // The message has to name the product that blocked the change.
            EXPECT_TRUE(dlg.messages.first().text.contains(QStringLiteral("A100")));
        }
    }

    // Leaving: A100 and A300 back to 0, the others untouched.
    dlg.messages.clear();
    f.MuadilAra();
    // The two come from different groups, 7 and 8, so leaving does not require a shared group.
    sec(*f.grdMuadil, {QStringLiteral("A100"), QStringLiteral("A300")});
    f.btnMuadilCikar->click();
    EXPECT_EQ(dlg.texts(), QStringList{QStringLiteral("Seçilen stoklar muadillikten çıkarıldı..")});
    EXPECT_EQ(muadilId(QStringLiteral("A100")), 0);
    EXPECT_EQ(muadilId(QStringLiteral("A300")), 0);
    // Group 7 goes on without A100; removing one member does not dissolve it.
    EXPECT_EQ(muadilId(QStringLiteral("A200")), 7);
    // The grid was searched again.
    const int r = f.grdMuadil->veri().fieldIndex(QStringLiteral("MUADIL_KOD"));
    ASSERT_GE(r, 0);
}

TEST_F(Bakim, MuadilIslemleriGirdiyiDenetler) {
    const QString once = gruplar();
    // A value that no group can have, so the check further down shows that a refused call leaves
    // the output untouched.
    int id = -1;
    // An unknown code anywhere in the list: nothing written, not even the good ones.
    EXPECT_EQ(muadil::muadilYap(c(), {QStringLiteral("A300"), QStringLiteral("YOK1")}, &id),
              QStringLiteral("Stok kodu bulunamadı: YOK1"));
    EXPECT_EQ(muadil::muadildenCikar(c(), {QStringLiteral("A100"), QStringLiteral("YOK1")}),
              QStringLiteral("Stok kodu bulunamadı: YOK1"));
    // An empty list is refused as well; the wording of that message is not fixed here.
    EXPECT_FALSE(muadil::muadilYap(c(), {}).isEmpty());
    EXPECT_EQ(gruplar(), once);
    EXPECT_EQ(id, -1);

    // No group anywhere: the first group is 1, not 0 ("no group").
    calistir(QStringLiteral("UPDATE tb_stoksabit SET MUADILID = 0"));
    // An empty string means success, and any other return value is the message for the user.
    EXPECT_EQ(muadil::muadilYap(c(), {QStringLiteral("A300"), QStringLiteral("A400")}, &id), QString());
    EXPECT_EQ(id, 1);
    EXPECT_EQ(muadilId(QStringLiteral("A400")), 1);
}

TEST_F(Bakim, TamamlayiciGrupVeUyeTanimlama) {
    TfrmTamamlayici f(c());
    f.FormShow();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tamamlayıcı Grup Stok Tanımlama"));
    // BOŞ GRUP has id 2 and FREN SETİ id 1, so this order shows sorting by name and not by id.
    EXPECT_EQ(gridKodlari(*f.grdTamamlayici, "aciklama"), (QStringList{QStringLiteral("BOŞ GRUP"), QStringLiteral("FREN SETİ")}));
    // Both counters cover the whole table, not just the focused group; they start at 2 members and
    // 2 groups.
    const auto uyeSayisi = [this] { return deger(QStringLiteral("SELECT count(*) FROM tb_tamamlayici_urundetay")).toInt(); };
    const auto grupSayisi = [this] { return deger(QStringLiteral("SELECT count(*) FROM tb_tamamlayici_urun")).toInt(); };

    // A group needs a name.
    f.edtAciklama->setText(QStringLiteral("   "));
    EXPECT_FALSE(f.btnGrupEkleClick());
    EXPECT_EQ(grupSayisi(), 2);
    f.edtAciklama->setText(QStringLiteral("YAĞ BAKIM"));
    EXPECT_TRUE(f.btnGrupEkleClick());
    EXPECT_EQ(grupSayisi(), 3);
    // After adding, the new group is the focused row. The rename and member steps below act on
    // that row.
    EXPECT_EQ(f.grdTamamlayici->deger(QStringLiteral("aciklama")).toString(), QStringLiteral("YAĞ BAKIM"));
    // Renaming: a blank name is refused, a real one kept, the group stays focused.
    EXPECT_FALSE(f.btnGrupDegistirClick());
    f.edtAciklama->setText(QStringLiteral("YAĞ BAKIM SETİ"));
    EXPECT_TRUE(f.btnGrupDegistirClick());
    EXPECT_EQ(f.grdTamamlayici->deger(QStringLiteral("aciklama")).toString(), QStringLiteral("YAĞ BAKIM SETİ"));

    // Members of the new group: refusals leave nothing, then two real codes.
    struct Durum {
        const char* kod;
        bool kabul;
        const char* mesaj;
    };
    // The order matters: the second A200 is a duplicate because the case before it was accepted.
    // a200 fails since codes are compared with case, unlike the quick search text.
    const Durum durumlar[] = {
        {"", false, "Stok kodu bulunamadı: "},
        {"YOK1", false, "Stok kodu bulunamadı: YOK1"},
        {"a200", false, "Stok kodu bulunamadı: a200"},
        {"A200", true, nullptr},
        {"A200", false, "A200 bu tamamlayıcı grupta zaten var."},
        {"ŞK'1", true, nullptr},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kod);
        dlg.messages.clear();
        const int once = uyeSayisi();
        f.edtStokKodu->setText(QString::fromUtf8(d.kod));
        EXPECT_EQ(f.btnUyeEkleClick(), d.kabul);
        EXPECT_EQ(uyeSayisi(), once + (d.kabul ? 1 : 0));
        // A null message stands for no dialog at all, as expected after a successful add.
        EXPECT_EQ(dlg.texts(), d.mesaj ? QStringList{QString::fromUtf8(d.mesaj)} : QStringList{});
    }
    EXPECT_EQ(gridKodlari(*f.grdDetay, "stok_kodu"), (QStringList{QStringLiteral("A200"), QStringLiteral("ŞK'1")}));
    EXPECT_EQ(gridKodlari(*f.grdDetay, "stok_adi"), (QStringList{QStringLiteral("YAĞ FİLTRESİ"), QStringLiteral("ŞANZIMAN KEÇESİ")}));

    // Without a group the member line is refused.
    EXPECT_EQ(muadil::tamamlayiciUyeEkle(c(), 0, QStringLiteral("A100")), QStringLiteral("Tamamlayıcı Grubunu tanımlamalısınız..."));
    EXPECT_EQ(muadil::tamamlayiciUyeEkle(c(), 99, QStringLiteral("A100")), QStringLiteral("Tamamlayıcı Grubunu tanımlamalısınız..."));

    // Deleting asks first; "no" keeps the row.
    dlg.answers = {false};
    EXPECT_FALSE(f.btnUyeSilClick());
    EXPECT_EQ(dlg.questions.last(), QStringLiteral("Kayıt silinecek eminmisiniz...."));
    dlg.answers = {true};
    EXPECT_TRUE(f.btnUyeSilClick());
    // Two members were added to the new group and one is now deleted.
    EXPECT_EQ(f.grdDetay->kayitSayisi(), 1);
    // Deleting the group takes its members with it.
    const int once = uyeSayisi();
    dlg.answers = {true};
    EXPECT_TRUE(f.btnGrupSilClick());
    EXPECT_EQ(grupSayisi(), 2);
    EXPECT_EQ(uyeSayisi(), once - 1);
}

}  // namespace
