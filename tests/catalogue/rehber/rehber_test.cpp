/*
 * Drives the look-up dialog through real clicks and key presses against a small seeded database
 * and checks which key it hands back. Each test first registers an action with onForm, then calls
 * RehberCreate or ui::RehberAc, which opens the form and so runs that action; assertions made on
 * the form therefore happen inside that call. The action ends with a choice, a cancel or nothing,
 * and the test compares the returned key, an empty string standing for no choice. Rows come from
 * seed, and their expected order is read through column. The ScriptedDialogs member also records
 * the messages and dialogs shown, which is how errors and their absence are checked.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "catalogue/rehber/TBaseRehberForm.h"
#include "catalogue/rehber/TRehber.h"
#include "core/ui/Grid.h"
#include "core/util/SayiBicimi.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDatabase.h"

namespace {

// The expected lists below depend on these rows. Products, sets and orders are inserted out of
// their listed order, so a missing ORDER BY shows up. Order 3 has onaylanmis 'E' and must stay out
// of the pending orders, and the basket of C300 has plasiyermi 'H', so it appears in just one of
// the three basket lists. C100 has two basket rows but is expected once per list.
void seed(db::Connection& c) {
    const char* statements[] = {
        "INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, IL, ILCE, TEL1, PLASIYER_KODU, KOSUL_KODU, AYNICARI) VALUES"
        " ('C100', 'Şişli Oto Yedek', 'İstanbul', 'Şişli', '212', 'P1', 'K1', 'G1'),"
        " ('C200', 'Işık Otomotiv', 'İzmir', 'Bornova', '232', 'P2', 'K2', 'G1'),"
        " ('C300', 'O''Neil Parça', 'Ankara', 'Çankaya', '312', 'P1', 'K1', ''),"
        " ('C400', 'Güneş 50% Motor', 'Bursa', 'Nilüfer', '224', 'P2', 'K3', 'G2')",
        "INSERT INTO TBLCAHAR (CARI_KOD, TARIH, BORC, ALACAK) VALUES ('C100', '2026-01-01', 1500, 250.5)",
        "INSERT INTO tb_marka (MARKA) VALUES ('VALEO'), ('BOSCH'), ('MANN')",
        "INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, GRUP_KODU, KOD_1, KOD_2, MUADILID) VALUES"
        " ('ST-2', 'Fren Balatası', 'G', '03', '0301', 7), ('ST-1', 'Yağ Filtresi', 'G', '05', '0502', 0)",
        "INSERT INTO tb_tamamlayici_urun (tamamlayici_id, aciklama) VALUES (2, 'Fren seti'), (1, 'Bakım seti')",
        "INSERT INTO tb_siparis (cari_kodu, tarih, onaylanmis) VALUES ('C100', '2026-01-05 10:00:00', 'H'),"
        " ('C200', '2026-02-07 09:00:00', 'H'), ('C300', '2026-03-01 08:00:00', 'E')",
        "INSERT INTO TBLSIPAMAS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH) VALUES"
        " ('6', 'S00000000000001', 'C100', '2026-01-02'), ('6', 'S00000000000002', 'C200', '2026-04-02')",
        "INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu) VALUES"
        " ('C200', 'ST-1', 2, 'E', 'P2'), ('C100', 'ST-2', 1, 'E', 'P1'), ('C100', 'ST-1', 3, 'E', 'P1'),"
        " ('C300', 'ST-1', 1, 'H', '')",
    };
    // The literals hold UTF-8 bytes, so they are decoded explicitly to keep the Turkish letters
    // intact. One array element is one statement.
    for (const char* s : statements) c.execute(QString::fromUtf8(s));
}

// Shows the form, runs `act` on it and answers the form's result.
void onForm(ScriptedDialogs& d, std::function<void(TBaseRehberForm*)> act) {
    // The action is stored under the dialog's name, and a later onForm call replaces it. It
    // returns void because ASSERT_ macros need that: a failed ASSERT_ leaves the action early, and
    // the wrapper still answers with the form's result.
    d.handlers["BaseRehberForm"] = [act](QDialog* dlg) {
        auto* f = static_cast<TBaseRehberForm*>(dlg);
        EXPECT_EQ(BaseRehberForm, f);
        f->show();
        // Focus checks and key events need an active window, so the action waits until the window
        // system reports the form as active.
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        act(f);
        // An action that neither accepts nor rejects leaves the result at its initial 0, which is
        // QDialog::Rejected, so it counts as a cancel.
        return f->result();
    };
}

// Reads one field of the listed rows in display order. siraliVeriSatirlari gives the data row
// behind each displayed position, so the result follows what the user sees rather than the order
// of the data set.
QStringList column(ui::Grid* g, const QString& field) {
    QStringList out;
    for (int r : g->siraliVeriSatirlari()) out << g->veri().value(r, field).toString();
    return out;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own freshly seeded
// database and empty dialog records.
class Rehber : public ::testing::Test {
protected:
    void SetUp() override { seed(tdb.connection()); }
    TempDatabase tdb;
    ScriptedDialogs dialogs;
};

}  // namespace

TEST_F(Rehber, EveryListTypeBrowsesItsSourceAndReturnsItsKey) {
    // The returned key need not be the first column: rbMuadil lists product codes but returns "0",
    // the MUADILID of its first row, ST-1.
    struct Case {
        TRehberListType type;
        const char* title;
        int width;
        const char* focus;
        QStringList firstColumn;  // all rows after an empty search, in order
        const char* returned;     // key of the first row
    };
    const Case cases[] = {
        {rbCari, "Cari Rehber", 950, "cari_isim", {"C100", "C200", "C300", "C400"}, "C100"},
        {rbStok, "Stok Rehber", 800, "", {"ST-1", "ST-2"}, "ST-1"},
        {rbPlsAcikSepet, "Plasiyer Açık Sepet Rehberi", 1100, "", {"C100", "C200"}, "C100"},
        {rbTumAcikSepet, "Tüm Plasiyer Açık Sepet Rehberi", 950, "", {"C100", "C200"}, "C100"},
        {rbMusteriAcikSepet, "Tüm Açık Sepet Rehberi", 1100, "", {"C100", "C200", "C300"}, "C100"},
        {rbBekleyenSip, "Bekleyen Sipariş Rehberi", 700, "Tarih", {"2", "1"}, "2"},
        {rbMusteriSiparis, "Müşteri Sipariş Rehberi", 700, "TARIH", {"S00000000000002", "S00000000000001"},
         "S00000000000002"},
        {rbMuadil, "Muadil Rehberi", 800, "stok_adi", {"ST-1", "ST-2"}, "0"},
        {rbTamamlayici, "Tamamlayıcı Rehberi", 500, "ACIKLAMA", {"1", "2"}, "1"},
        {rbMusteri, "Cari Rehber", 580, "cari_isim", {"C100", "C200", "C300", "C400"}, "C100"},
        {rbMarka, "Marka Rehberi", 700, "MARKA", {"VALEO", "BOSCH", "MANN"}, "VALEO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const RehberTanimi& t = rehberTanimi(c.type);
        // The action captures c and t by reference, so the RehberCreate call that runs it has to
        // stay in the same loop pass.
        onForm(dialogs, [&](TBaseRehberForm* f) {
            EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.title));
            EXPECT_EQ(f->width(), c.width);
            // Must hold before the loop, which uses the same index for the field definitions and
            // for the grid columns.
            ASSERT_EQ(f->grdRehber->sutunSayisi(), t.alanlar.size());
            for (int i = 0; i < t.alanlar.size(); ++i) {
                const RehberAlani& a = t.alanlar[i];
                // The search fields are found by object name, which equals the field's name; the
                // caption above carries the same name with "Label" in front.
                QLineEdit* e = f->pnlLeft->findChild<QLineEdit*>(a.ad);
                ASSERT_NE(e, nullptr) << a.ad.toStdString();
                // Captions and fields repeat every 44 pixels. For i = 0 the field covers y 58 to
                // 82 and the next caption starts at 84; for i = 1 the field starts at 102.
                EXPECT_EQ(e->geometry(), QRect(2, 58 + 44 * i, 173, 25));
                QLabel* l = f->pnlLeft->findChild<QLabel*>("Label" + a.ad);
                ASSERT_NE(l, nullptr);
                EXPECT_EQ(l->text(), "  " + a.baslik);
                EXPECT_EQ(l->geometry(), QRect(1, 40 + 44 * i, 175, 22));
                EXPECT_EQ(f->grdRehber->sutun(i).baslik, a.baslik);
                // The design width is the least; caption and rows may widen it.
                EXPECT_EQ(f->grdRehber->sutun(i).genislik, a.genislik);
                EXPECT_GE(f->grdRehber->sutunGenisligi(i), a.genislik);
            }
            QWidget* focused = QApplication::focusWidget();
            // An empty name in the table means that no search field may have the focus when the
            // form opens.
            if (*c.focus) {
                EXPECT_EQ(focused ? focused->objectName() : QString(), QString::fromUtf8(c.focus));
            } else {
                EXPECT_EQ(qobject_cast<QLineEdit*>(focused), nullptr);  // no search field
            }
            EXPECT_EQ(f->grdRehber->kayitSayisi(), 0);  // nothing until a search
            QTest::mouseClick(f->btnBul, Qt::LeftButton);
            QStringList got = column(f->grdRehber, t.alanlar[0].ad);
            if (t.siralama.isEmpty()) {  // no ordering clause: any order
                EXPECT_FALSE(f->qryRehber.sql().contains("ORDER BY"));
                // Both sides are sorted, so this compares the contents and leaves the order open.
                got.sort();
                QStringList want = c.firstColumn;
                want.sort();
                EXPECT_EQ(got, want);
                // Without an ordering the first row is not predictable, so the row to be returned
                // is made active by hand. indexOf gives the displayed position and
                // siraliVeriSatirlari turns it into a data row; were VALEO absent, indexOf would
                // give -1 and value would fall back to 0.
                const int valeo = QStringList(column(f->grdRehber, t.alanlar[0].ad)).indexOf("VALEO");
                f->grdRehber->setAktifVeriSatiri(f->grdRehber->siraliVeriSatirlari().value(valeo));
            } else {
                // Product look-ups end with their page (one row more tells there are more).
                const QString sayfa = t.sayfa > 0 ? QStringLiteral("\n LIMIT %1").arg(t.sayfa + 1) : QString();
                // endsWith also proves that nothing follows the ordering except the limit. With a
                // page of 500 rows the statement has to end in LIMIT 501.
                EXPECT_TRUE(f->qryRehber.sql().endsWith(" ORDER BY " + t.siralama + sayfa)) << f->qryRehber.sql().toStdString();
                EXPECT_EQ(got, c.firstColumn);
            }
            // In the ordered lists no row was picked beforehand, so this also shows that a search
            // leaves the first row active.
            QTest::mouseClick(f->btnEvet, Qt::LeftButton);
        });
        TRehber r(tdb.connection());
        EXPECT_EQ(r.RehberCreate(c.type, true), QString::fromUtf8(c.returned));
        // The global pointer is set while the form is open, as onForm checks, and must be null
        // again after the call.
        EXPECT_EQ(BaseRehberForm, nullptr);
    }
}

// Case and Turkish letters are folded on both sides: "sisli" finds Şişli and "isik" finds Işık.
// "oto" also finds C400, because Motor contains it; adding "izmir" in the second field leaves C200
// alone.
TEST_F(Rehber, TypedTextMatchesAnywhereAfterFoldingAndAllFilledFieldsMustMatch) {
    struct Case {
        const char* cari_isim;
        const char* il;
        QStringList codes;
    };
    const Case cases[] = {
        {"sisli", "", {"C100"}},
        {"ŞİŞ", "", {"C100"}},
        {"isik", "", {"C200"}},
        {"oto", "", {"C100", "C200", "C400"}},
        {"oto", "izmir", {"C200"}},
        {"o'neil", "", {"C300"}},       // an apostrophe is an ordinary character
        {"50%", "", {"C400"}},
        {"g%motor", "", {"C400"}},      // a percent sign keeps its wildcard meaning
        {"o_o", "", {"C100", "C200", "C400"}},  // so does an underscore
        {"yok böyle", "", {}},
        {"') or 1=1 --", "", {}},       // typed text never becomes SQL
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cari_isim);
        onForm(dialogs, [&](TBaseRehberForm* f) {
            f->aramaAlani("cari_isim")->setText(QString::fromUtf8(c.cari_isim));
            f->aramaAlani("il")->setText(QString::fromUtf8(c.il));
            f->btnBulClick();
            EXPECT_EQ(column(f->grdRehber, "cari_kod"), c.codes);
            // A new case needs a name that is not empty, since contains is true for an empty
            // string, and one that does not occur in the statement's own text.
            EXPECT_FALSE(f->qryRehber.sql().contains(QString::fromUtf8(c.cari_isim)));
            f->reject();
        });
        TRehber r(tdb.connection());
        EXPECT_EQ(r.RehberCreate(rbCari, false), "");
    }
    // A quote or bracket that broke the statement would have opened the error dialog, even where
    // the list was rightly empty.
    EXPECT_TRUE(dialogs.shownDialogs.filter("frmHata").isEmpty());
}

TEST_F(Rehber, ControlCharactersAreDroppedAndOverLongTextIsRefused) {
    // The text becomes "isi", a null character and "k". Once the null is dropped it reads "isik"
    // and finds C200.
    QString nullu = QStringLiteral("isi");
    nullu += QChar(0);
    nullu += QStringLiteral("k");
    onForm(dialogs, [&](TBaseRehberForm* f) {
        f->aramaAlani("cari_isim")->setText(nullu);
        f->btnBulClick();
        EXPECT_EQ(column(f->grdRehber, "cari_kod"), QStringList{"C200"});
        // No seeded name holds such a run of letters, so a search that really ran would empty the
        // list. C200 still being there shows that the text was refused before the query.
        f->aramaAlani("cari_isim")->setText(QString(100 * 1024, QLatin1Char('o')));
        f->btnBulClick();
        EXPECT_EQ(column(f->grdRehber, "cari_kod"), QStringList{"C200"});  // the list stays
        f->reject();
    });
    TRehber r(tdb.connection());
    EXPECT_EQ(r.RehberCreate(rbCari, false), "");
    // Exactly one message is expected, so the search with the null character must have passed
    // silently.
    EXPECT_EQ(dialogs.texts(), QStringList{"Arama kriteri çok uzun. En fazla 200 karakter yazabilirsiniz."});
    EXPECT_TRUE(dialogs.shownDialogs.filter("frmHata").isEmpty());
}

TEST_F(Rehber, KeysChooseSearchAndCancelAsTheUserExpects) {
    // Enter in a search field searches; Enter in the grid chooses the focused row.
    onForm(dialogs, [&](TBaseRehberForm* f) {
        // A QDialog clicks its default button on Enter. The default therefore has to follow the
        // focus: Bul for the search fields, but not while the grid or another button has it.
        EXPECT_TRUE(f->btnBul->isDefault());
        QLineEdit* name = f->aramaAlani("cari_isim");
        QTest::keyClicks(name, "oto");
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_EQ(column(f->grdRehber, "cari_kod"), QStringList({"C100", "C200", "C400"}));
        EXPECT_TRUE(f->grdRehber->view()->hasFocus());
        EXPECT_FALSE(f->btnBul->isDefault());  // the grid has the focus
        // The search leaves C100 current; one step down reaches C200, the key expected from the
        // call.
        QTest::keyClick(f->grdRehber->view(), Qt::Key_Down);
        QTest::keyClick(f->grdRehber->view(), Qt::Key_Return);
    });
    TRehber r(tdb.connection());
    EXPECT_EQ(r.RehberCreate(rbCari, true), "C200");

    // leaving the grid makes "Bul" the default again; a double click chooses
    onForm(dialogs, [&](TBaseRehberForm* f) {
        f->btnBulClick();
        f->aramaAlani("il")->setFocus();
        EXPECT_TRUE(f->btnBul->isDefault());
        QTableView* v = f->grdRehber->view();
        // Row 2 is the third one, C300. visualRect answers in viewport coordinates, so the mouse
        // events go to the viewport and not to the view itself.
        const QRect cell = v->visualRect(f->grdRehber->model()->index(2, 1));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, cell.center());
    });
    EXPECT_EQ(r.RehberCreate(rbCari, true), "C300");

    // cancelling returns nothing even after moving through rows
    for (const char* how : {"İptal", "Escape", "close"}) {
        onForm(dialogs, [&](TBaseRehberForm* f) {
            f->btnBulClick();
            // Moving to C200 first makes sure there is a row that a wrongly handled cancel could
            // return.
            QTest::keyClick(f->grdRehber->view(), Qt::Key_Down);
            if (QString::fromUtf8(how) == "İptal") QTest::mouseClick(f->btnHayir, Qt::LeftButton);
            else if (QString::fromUtf8(how) == "Escape") QTest::keyClick(f->grdRehber->view(), Qt::Key_Escape);
            else f->close();
            EXPECT_FALSE(f->isVisible());
        });
        EXPECT_EQ(r.RehberCreate(rbCari, true), "") << how;
    }

    // Enter on a focused button presses that button, and "Bul" is the
    // default again once the focus leaves it
    onForm(dialogs, [&](TBaseRehberForm* f) {
        f->btnBulClick();
        f->btnHayir->setFocus();
        EXPECT_FALSE(f->btnBul->isDefault());
        f->aramaAlani("il")->setFocus();
        EXPECT_TRUE(f->btnBul->isDefault());
        f->btnHayir->setFocus();
        QTest::keyClick(f->btnHayir, Qt::Key_Return);
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_EQ(r.RehberCreate(rbCari, true), "");
    onForm(dialogs, [&](TBaseRehberForm* f) {
        f->btnBulClick();
        // The row chosen in the grid must survive the focus moving to the button, so the call
        // returns C200 and not the first row.
        QTest::keyClick(f->grdRehber->view(), Qt::Key_Down);
        f->btnEvet->setFocus();
        QTest::keyClick(f->btnEvet, Qt::Key_Return);
    });
    EXPECT_EQ(r.RehberCreate(rbCari, true), "C200");

    // confirming an unsearched or empty list does nothing
    onForm(dialogs, [&](TBaseRehberForm* f) {
        QTest::mouseClick(f->btnEvet, Qt::LeftButton);
        EXPECT_TRUE(f->isVisible());
        // No seeded code contains YOK, so this search succeeds with no rows, unlike the
        // confirmation before it, where no search had run.
        f->aramaAlani("cari_kod")->setText("YOK");
        f->btnBulClick();
        EXPECT_EQ(f->grdRehber->kayitSayisi(), 0);
        QTest::mouseClick(f->btnEvet, Qt::LeftButton);
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->ReturnValue.isEmpty());
        f->reject();
    });
    EXPECT_EQ(r.RehberCreate(rbCari, true), "");
}

TEST_F(Rehber, RestrictionsNarrowTheListAndCannotWidenOrChangeTheStatement) {
    TRehber r(tdb.connection());
    // Runs an unfiltered search under the given restriction lines and returns the first column.
    // out is filled by the action while RehberCreate runs; the form is then rejected, so the
    // call's own result is of no interest.
    auto listed = [&](const QStringList* kisit, TRehberListType type = rbCari) {
        QStringList out;
        onForm(dialogs, [&](TBaseRehberForm* f) {
            f->btnBulClick();
            out = column(f->grdRehber, rehberTanimi(type).alanlar[0].ad);
            f->reject();
        });
        r.RehberCreate(type, true, kisit);
        return out;
    };
    const QStringList empty;
    // A null pointer and an empty list both mean no restriction.
    EXPECT_EQ(listed(nullptr), QStringList({"C100", "C200", "C300", "C400"}));
    EXPECT_EQ(listed(&empty), QStringList({"C100", "C200", "C300", "C400"}));
    const QStringList p1{"and PLASIYER_KODU = 'P1'"};
    EXPECT_EQ(listed(&p1), QStringList({"C100", "C300"}));
    // a blank line (a representative without a restriction) adds no condition
    const QStringList blank{""};
    EXPECT_EQ(listed(&blank), QStringList({"C100", "C200", "C300", "C400"}));
    const QStringList blankAndP1{"  ", "and PLASIYER_KODU = 'P1'", ""};
    EXPECT_EQ(listed(&blankAndP1), QStringList({"C100", "C300"}));
    const QStringList two{"and PLASIYER_KODU = 'P1'", "AND il in ('Ankara', 'Bursa')"};
    // The lines are joined by AND: P1 gives C100 and C300, the cities give C300 and C400, and C300
    // is what they share.
    EXPECT_EQ(listed(&two), QStringList({"C300"}));
    // an OR stays inside its own line
    const QStringList widen{"and PLASIYER_KODU = 'P1'", "and 1=0 or 1=1"};
    // AND binds tighter than OR, so without brackets around each line the trailing 1=1 would list
    // all four customers.
    EXPECT_EQ(listed(&widen), QStringList({"C100", "C300"}));
    // a subquery in parentheses is a condition like any other
    const QStringList sub{"and cari_kod in (select cari_kodu from tb_sepet where plasiyermi = 'E')"};
    // Basket rows with plasiyermi 'E' belong to C100 and C200; C300 has an 'H' row and drops out.
    EXPECT_EQ(listed(&sub), QStringList({"C100", "C200"}));
    // the builders quote values
    const QStringList built{ui::kisitEsittir("AYNICARI", "G1"), "AND AYNICARI <> ''"};
    EXPECT_EQ(listed(&built, rbMusteri), QStringList({"C100", "C200"}));
    const QStringList quoted{ui::kisitEsittir("cari_isim", "O'Neil Parça")};
    // The apostrophe in the value has to be escaped by the builder; otherwise the literal would
    // end after the O.
    EXPECT_EQ(listed(&quoted), QStringList({"C300"}));
    const QStringList pls{ui::kisitEsittir("plasiyer_kodu", "P1")};
    EXPECT_EQ(listed(&pls, rbPlsAcikSepet), QStringList({"C100"}));

    // lines that are more than a condition are refused before anything is shown
    const char* bad[] = {
        "and 1=1; DROP TABLE tb_carisabit",
        "and 1=1 -- rest",
        "and 1=1 /* x */",
        "PLASIYER_KODU = 'P1'",
        "and cari_kod = 'x",
        "and (cari_kod = 'x'",
        "and 1=1) or (1=1",
        "and 1=1 union select CARI_KOD from tb_carisabit",
        "and cari_kod = :KOD",
        "and 1=1 order by 1",
        "and exists (delete from tb_carisabit)",
        "and",
    };
    // The earlier listings opened forms, so the record is emptied here; that makes the later check
    // for no dialog at all meaningful.
    dialogs.shownDialogs.clear();
    for (const char* line : bad) {
        const QStringList k{QString::fromUtf8(line)};
        TRehber rr(tdb.connection());
        // Some lines differ from a valid one in a single point. "PLASIYER_KODU = 'P1'" lacks the
        // leading "and", "and" lacks a condition, and "and 1=1) or (1=1" has as many opening as
        // closing brackets but closes one it did not open.
        EXPECT_THROW(rr.RehberCreate(rbCari, true, &k), ui::RehberKisitHatasi) << line;
        EXPECT_EQ(BaseRehberForm, nullptr);
    }
    EXPECT_TRUE(dialogs.shownDialogs.isEmpty());
    // The builder checks the column name as well, since a name cannot be quoted like a value.
    EXPECT_THROW(ui::kisitEsittir("x; drop", "v"), ui::RehberKisitHatasi);
    // All four customers remain, so none of the DROP or DELETE texts reached the database.
    EXPECT_EQ(tdb.connection().scalar("select count(*) from tb_carisabit").toInt(), 4);
}

TEST_F(Rehber, ADatabaseErrorGoesToTheErrorDialogAndTheFormStaysOpen) {
    // This line is a well-formed condition, so it is accepted when the form opens and fails in the
    // database when the search runs.
    const QStringList unknownColumn{"and YOK_BOYLE_KOLON = 1"};
    bool stillOpen = false;
    onForm(dialogs, [&](TBaseRehberForm* f) {
        f->btnBulClick();
        stillOpen = f->isVisible();
        EXPECT_FALSE(f->listelendi());
        QTest::mouseClick(f->btnEvet, Qt::LeftButton);  // nothing to choose
        stillOpen = stillOpen && f->isVisible();
        f->reject();
    });
    TRehber r(tdb.connection());
    EXPECT_EQ(r.RehberCreate(rbCari, true, &unknownColumn), "");
    EXPECT_TRUE(stillOpen);
    // One error dialog for the one failed search: confirming afterwards must not add a second.
    EXPECT_EQ(dialogs.shownDialogs.filter("frmHata").size(), 1);
}

TEST_F(Rehber, AFailedSearchAfterAGoodOneLeavesNothingToChoose) {
    // the rows of the earlier search must not stay on screen as if they were
    // the answer to the failed one
    int rowsAfterFailure = -1;
    // rowsAfterFailure starts at -1, so an action that stopped early cannot be mistaken for an
    // empty list.
    onForm(dialogs, [&](TBaseRehberForm* f) {
        f->btnBulClick();
        ASSERT_EQ(f->grdRehber->kayitSayisi(), 4);
        // The sort field is read again at each search, so an unknown column makes just the next
        // query fail while the form stays the same.
        f->SortField = QStringLiteral("YOK_BOYLE_KOLON");
        f->btnBulClick();
        rowsAfterFailure = f->grdRehber->kayitSayisi();
        EXPECT_FALSE(f->listelendi());
        QTest::mouseClick(f->btnEvet, Qt::LeftButton);
        EXPECT_TRUE(f->isVisible());
        f->SortField = QStringLiteral("cari_kod");  // searching again works
        f->btnBulClick();
        EXPECT_EQ(f->grdRehber->kayitSayisi(), 4);
        // The repeated search makes the first row active again, hence C100 as the result.
        QTest::mouseClick(f->btnEvet, Qt::LeftButton);
    });
    TRehber r(tdb.connection());
    EXPECT_EQ(r.RehberCreate(rbCari, true), "C100");
    EXPECT_EQ(rowsAfterFailure, 0);
    EXPECT_EQ(dialogs.shownDialogs.filter("frmHata").size(), 1);
}

TEST_F(Rehber, ExportMenuWritesTheListAndTheInstalledLookupServesOtherSubsystems) {
    QTemporaryDir dir;
    // Queued answer for the file dialog. The name ends in .xls, while the file expected on disk is
    // cariler.xlsx.
    dialogs.fileNames = {dir.filePath("cariler.xls")};
    onForm(dialogs, [&](TBaseRehberForm* f) {
        f->btnBulClick();
        ASSERT_NE(f->ppExcel, nullptr);
        EXPECT_EQ(f->mmRehper->text(), "Excel'e Aktar");
        f->mmRehper->trigger();
        f->reject();
    });
    // Installs the look-up behind ui::RehberAc, so the calls below need no connection of their
    // own.
    rehberKur(tdb.connection());
    EXPECT_EQ(ui::RehberAc(rbCari, true), "");
    EXPECT_TRUE(QFile::exists(dir.filePath("cariler.xlsx")));

    onForm(dialogs, [&](TBaseRehberForm* f) {
        // "bos" finds BOSCH alone, which is then the active row that confirming returns.
        f->aramaAlani("MARKA")->setText("bos");
        f->btnBulClick();
        f->btnEvetClick();
    });
    EXPECT_EQ(ui::RehberAc(rbMarka, false), "BOSCH");
    // Removes the installed look-up, after which RehberAc throws. It also keeps the connection of
    // this test's database from staying installed once the fixture is gone.
    ui::rehberAciciKur(nullptr);
    EXPECT_THROW(ui::RehberAc(rbMarka, false), std::logic_error);
}

TEST_F(Rehber, AmountsCountsAndDatesShowInTheProgramsFormats) {
    // The balance of C100 is 1500 - 250.5 = 1249.5, shown with a dot for thousands and a comma for
    // decimals as 1.249,50.
    const struct {
        TRehberListType type;
        const char* alan;
        const char* anahtar;  // the row's first column
        const char* beklenen;
    } durumlar[] = {
        {rbCari, "BAKIYE_R", "C100", "1.249,50"},
    };
    for (const auto& d : durumlar) {
        onForm(dialogs, [&](TBaseRehberForm* f) {
            QTest::mouseClick(f->btnBul, Qt::LeftButton);
            ui::Grid* g = f->grdRehber;
            // An unknown field gives a negative column, so this is checked before the column is
            // used.
            const int c = g->alanSutunu(QLatin1String(d.alan));
            ASSERT_GE(c, 0);
            // veri() holds the raw value, used here to find the row by its key; hucreMetni gives
            // the text as displayed, which is what is compared.
            for (int r = 0; r < g->kayitSayisi(); ++r)
                if (g->veri().value(r, g->sutun(0).alan).toString() == QLatin1String(d.anahtar))
                    EXPECT_EQ(g->hucreMetni(r, c), QLatin1String(d.beklenen)) << d.alan;
        });
        // The action does not close the form, so the call ends as a cancel and its result is
        // ignored.
        TRehber(tdb.connection()).RehberCreate(d.type, true);
    }
    // The open-basket lists: amounts with two decimals and thousands, dates in Turkish order.
    for (TRehberListType t : {rbPlsAcikSepet, rbMusteriAcikSepet}) {
        onForm(dialogs, [&](TBaseRehberForm* f) {
            QTest::mouseClick(f->btnBul, Qt::LeftButton);
            ui::Grid* g = f->grdRehber;
            // Without this check an empty list would pass, as the loop below would have nothing to
            // compare.
            ASSERT_GT(g->kayitSayisi(), 0);
            const int tutar = g->alanSutunu(QStringLiteral("TUTAR"));
            for (int r = 0; r < g->kayitSayisi(); ++r) {
                // The expected text is built from the raw amount with the pattern for positive and
                // negative numbers, so the check does not depend on the seeded prices.
                EXPECT_EQ(g->hucreMetni(r, tutar),
                          sayiBicimle(g->veri().value(r, QStringLiteral("TUTAR")).toDouble(), QStringLiteral(",0.00;-,0.00")));
                // The column may be missing from a list and a row may have no date; both are
                // skipped. A date left in database form, such as 2026-01-05, would show its
                // hyphens.
                const int zaman = g->alanSutunu(QStringLiteral("KAYITTARIH"));
                if (zaman >= 0 && !g->veri().value(r, QStringLiteral("KAYITTARIH")).isNull())
                    EXPECT_FALSE(g->hucreMetni(r, zaman).contains(QLatin1Char('-')));
            }
        });
        TRehber(tdb.connection()).RehberCreate(t, true);
    }
}
