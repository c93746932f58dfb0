// The grid model under Qt's own model checker: every change the grid makes
// (new data, batches, sort, edits, removal, column changes, resets) keeps
// rows, columns, roles and the change signals consistent.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QStringList>
#include <utility>

#include "core/ui/Grid.h"
#include "core/ui/GridModel.h"

namespace {

QStringList& modelUyarilari() {
    static QStringList u;
    return u;
}

void uyariTopla(QtMsgType tur, const QMessageLogContext& baglam, const QString& mesaj) {
    if (tur != QtDebugMsg && baglam.category && QByteArray(baglam.category).startsWith("qt.modeltest"))
        modelUyarilari().append(mesaj);
}

db::DataSet satirlar(int n) {
    QList<QVariantList> r;
    for (int i = 0; i < n; ++i) r.append({QStringLiteral("K%1").arg(i), double(n - i), i % 2 ? "E" : "H"});
    return db::DataSet({"KOD", "MIKTAR", "onay"}, std::move(r));
}

struct Denetim {
    Denetim() {
        modelUyarilari().clear();
        onceki = qInstallMessageHandler(uyariTopla);
    }
    ~Denetim() { qInstallMessageHandler(onceki); }
    QtMessageHandler onceki;
};

QList<ui::GridSutun> sutunlar() {
    ui::GridSutun o = ui::GridSutun::metin("grdDenetimViewOnay", "Onay", "onay", 40);
    o.tur = ui::SutunTuru::OnayKutusu;
    o.duzenlenebilir = true;
    return {ui::GridSutun::metin("grdDenetimViewKod", "Kod", "KOD", 80),
            ui::GridSutun::sayi("grdDenetimViewMiktar", "Miktar", "MIKTAR", ",0.;-,0.", 80), o};
}

TEST(GridModelTester, BatchSortEditsRemovalAndResetsPassTheModelChecker) {
    Denetim denetim;
    QList<ui::GridSutun> s = sutunlar();
    ui::GridModel m(&s);
    // The first batch and one more: the checker itself fetches the second.
    // (Qt 6.4's checker fetches from its own reset and insert handlers and
    // then loses count of nested inserts, so it is attached after the first
    // reset and the set ends with that fetch; the row-by-row loading is
    // checked by its signals below.)
    const int n = ui::GridModel::kIlkParti + ui::GridModel::kParti;
    m.setVeri(satirlar(n));
    EXPECT_EQ(m.rowCount(), ui::GridModel::kIlkParti);
    {
        QAbstractItemModelTester denetci(&m, QAbstractItemModelTester::FailureReportingMode::Warning);
        EXPECT_EQ(m.rowCount(), n);
        EXPECT_FALSE(m.canFetchMore({}));
        m.sort(1, Qt::AscendingOrder);
        EXPECT_EQ(m.data(m.index(0, 0)).toString(), QStringLiteral("K%1").arg(n - 1));
        m.sort(0, Qt::DescendingOrder);
        EXPECT_TRUE(m.degerAyarla(3, QStringLiteral("onay"), QStringLiteral("E")));
        EXPECT_TRUE(m.setData(m.index(0, 2), Qt::Checked, Qt::CheckStateRole));
        m.satirSil(0);
        EXPECT_EQ(m.rowCount(), n - 1);
        m.veri().setValue(1, QStringLiteral("MIKTAR"), 5.0);
        m.veriYenilendi();
        s.append(ui::GridSutun::metin("grdDenetimViewEk", "Ek", "KOD", 40));
        m.sutunlarDegisti();
        EXPECT_EQ(m.columnCount(), 4);
        m.setVeri(db::DataSet());
        EXPECT_EQ(m.rowCount(), 0);
        m.setVeri(satirlar(3));
        EXPECT_EQ(m.rowCount(), 3);
        m.sort(2, Qt::AscendingOrder);
    }
    EXPECT_TRUE(modelUyarilari().isEmpty()) << modelUyarilari().join(QLatin1Char('\n')).toStdString();
}

// Each load announces exactly the rows it adds, after the rows shown so far.
TEST(GridModelTester, LoadingRowsAnnouncesExactlyTheRowsAdded) {
    QList<ui::GridSutun> s = sutunlar();
    ui::GridModel m(&s);
    const int n = ui::GridModel::kIlkParti + 2 * ui::GridModel::kParti + 10;
    m.setVeri(satirlar(n));
    QList<std::pair<int, int>> once, sonra;
    QObject::connect(&m, &QAbstractItemModel::rowsAboutToBeInserted, [&](const QModelIndex& p, int a, int b) {
        EXPECT_FALSE(p.isValid());
        EXPECT_EQ(a, m.rowCount());
        once.append({a, b});
    });
    QObject::connect(&m, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int a, int b) {
        EXPECT_EQ(m.rowCount(), b + 1);
        sonra.append({a, b});
    });
    m.fetchMore({});
    EXPECT_EQ(m.gorunumSatiri(n - 5), n - 5);
    EXPECT_EQ(m.gorunumSatiri(10), 10);  // already shown: nothing is added
    m.tumunuYukle();
    m.tumunuYukle();
    const int p1 = ui::GridModel::kIlkParti, p2 = p1 + ui::GridModel::kParti;
    const QList<std::pair<int, int>> beklenen{{p1, p2 - 1}, {p2, n - 5}, {n - 4, n - 1}};
    EXPECT_EQ(once, beklenen);
    EXPECT_EQ(sonra, beklenen);
    EXPECT_FALSE(m.canFetchMore({}));
}

// The same model inside its grid and view, which react to every change.
TEST(GridModelTester, TheGridsOwnReactionsKeepTheModelConsistent) {
    Denetim denetim;
    ui::Grid g(QStringLiteral("grdDenetimView"));
    for (const ui::GridSutun& s : sutunlar()) g.sutunEkle(s);
    QAbstractItemModelTester denetci(g.model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    g.setVeri(satirlar(50));
    g.setAktifVeriSatiri(40);
    g.model()->sort(0, Qt::DescendingOrder);
    EXPECT_EQ(g.aktifVeriSatiri(), 40);
    g.degerAyarla(40, QStringLiteral("onay"), QStringLiteral("E"));
    g.satirSil(40);
    g.veriYenilendi();
    g.setVeri(db::DataSet());
    EXPECT_TRUE(modelUyarilari().isEmpty()) << modelUyarilari().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
