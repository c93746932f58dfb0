// "Sipariş Aç", the double click and "Kilitle / Aç" on the order monitor.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "core/ui/Grid.h"
#include "core/util/Kodlama.h"
#include "orders/satisdestek/SatisDestekUzantilari.h"
#include "orders/satisdestek/TtabSatisDestek.h"
#include "orders/satisdestek/TtabSiparisOnay.h"
#include "orders/siparisdetay/SiparisDetayKayit.h"
#include "orders/siparisdetay/SiparisIslem.h"
#include "support/DenemeAnaBaglam.h"
#include "TakipOrtami.h"

namespace {

// Finds a menu entry by object name rather than by caption, so the captions can be checked
// separately. Returns null when the entry was not added, which the caller must test before using
// it.
QAction* eylem(TtabSiparisOnay& m, const char* ad) {
    for (QAction* a : m.popupMenu()->actions())
        if (a->objectName() == QLatin1String(ad)) return a;
    return nullptr;
}

// Gives the data row of an order, or -1 when it is not listed. A refresh may move rows, so the
// callers ask again each time.
int satiri(TtabSiparisOnay& m, int no) {
    const db::DataSet& d = m.grid()->veri();
    for (int r = 0; r < d.recordCount(); ++r)
        if (d.value(r, QStringLiteral("siparis_no")).toInt() == no) return r;
    return -1;
}

TEST(SiparisMonitoru, AcKilitliyiReddederKilitDialoguAcarListeYenilenir) {
    TakipOrtami o;
    o.plasiyerOl(QStringLiteral("DESTEK"), QString(), 2);
    o.modul->dbSirket.close();
    o.modul->dbSirket.open(o.db.info(QStringLiteral("DESTEK.t1.v1")));
    const int serbest = o.siparis(QStringLiteral("C100"), QStringLiteral("H"), {0, 0, 0}, {{"A1", 1, 100, 20, {}}});
    const int kilitli = o.siparis(QStringLiteral("C200"), QStringLiteral("H"), {0, 0, 0}, {{"B2", 2, 50, 20, {}}},
                                  SifreOzeti(QStringLiteral("x")));
    // The extensions are shared by the whole process, so leftovers go first. Registration must
    // come before the page is built, or its menu would lack the two entries.
    satisdestek::uzantilariTemizle();
    siparisDetayKaydet();
    DenemeAnaBaglam ctx;
    TtabSatisDestek sayfa(&ctx);
    TtabSiparisOnay& m = *sayfa.siparisOnay();
    m.chkKilit->setChecked(false);  // locked orders listed too
    m.yenile();
    // Guards the steps below, which would otherwise act on row -1.
    ASSERT_GE(satiri(m, kilitli), 0);
    QAction* ac = eylem(m, "mnSiparisAc");
    QAction* kilit = eylem(m, "mnKilitle");
    ASSERT_NE(ac, nullptr);
    ASSERT_NE(kilit, nullptr);
    EXPECT_EQ(ac->text(), "Sipariş Aç");
    EXPECT_EQ(kilit->text(), "Kilitle / Aç");

    m.grid()->setAktifVeriSatiri(satiri(m, kilitli));
    ac->trigger();
    EXPECT_EQ(o.dialoglar_.texts(), QStringList{QString::fromUtf8(siparisdetay::kKilitliMesaji)});
    // Sends the grid's double-click signal directly. It must be refused just like the menu entry,
    // hence two messages and still no dialog.
    emit m.grid()->ciftTiklandi(satiri(m, kilitli), 1);
    EXPECT_EQ(o.dialoglar_.messages.size(), 2);
    EXPECT_TRUE(o.dialoglar_.shownDialogs.isEmpty());

    int yenilendi = 0;
    // Connected after the refusals, so the counter covers just the two successful actions, one
    // refresh each.
    QObject::connect(&m, &TtabSiparisOnay::yenilendi, [&] { ++yenilendi; });
    m.grid()->setAktifVeriSatiri(satiri(m, serbest));
    emit m.grid()->ciftTiklandi(satiri(m, serbest), 1);
    EXPECT_EQ(o.dialoglar_.shownDialogs, QStringList{QStringLiteral("FrmSiparisDetay")});
    EXPECT_EQ(yenilendi, 1);

    // Locking the free order through the dialog; the list shows it locked.
    o.dialoglar_.handlers[QStringLiteral("frmSiparisKilit")] = [](QDialog* d) {
        auto* k = static_cast<QDialog*>(d);
        k->findChild<QLineEdit*>(QStringLiteral("edtSifre"))->setText(QStringLiteral("gizli"));
        // The receiver lives in the same thread, so the click runs at once and the result is set
        // before the next line reads it.
        QMetaObject::invokeMethod(k->findChild<QPushButton*>(QStringLiteral("btnTamam")), "click");
        return k->result();
    };
    // The first refresh has reloaded the list, so the row is looked up again.
    m.grid()->setAktifVeriSatiri(satiri(m, serbest));
    kilit->trigger();
    EXPECT_EQ(siparisdetay::kilitDurumu(o.db.connection(), serbest), "E");
    EXPECT_EQ(yenilendi, 2);
    // The order is still listed although it is now locked, because chkKilit is off.
    EXPECT_EQ(m.grid()->veri().value(satiri(m, serbest), QStringLiteral("kilitli")).toString(), "E");
    // Takes the registrations away again for the tests that follow.
    satisdestek::uzantilariTemizle();
}

}  // namespace
