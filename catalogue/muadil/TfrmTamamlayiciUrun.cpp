/*
 * Fills a small dialog with the complementary groups of one product and turns a double click into
 * a new product search. FormShow needs stok_kodu set beforehand and stores the group id behind
 * each row it lists. grdTamamlayiciDblClick reads that id back, collects the stock codes of the
 * group and hands them to the search page before it closes the dialog.
 */
#include "catalogue/muadil/TfrmTamamlayiciUrun.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "catalogue/muadil/MuadilKancalari.h"
#include "core/db/Query.h"

TfrmTamamlayiciUrun::TfrmTamamlayiciUrun(db::Connection& c, QWidget* parent) : QDialog(parent), c_(c) {
    setObjectName(QStringLiteral("frmTamamlayiciUrun"));
    setWindowTitle(QStringLiteral("Tamamlayıcı Ürün"));
    setWindowFlags(windowFlags() | Qt::Tool);
    resize(300, 260);
    auto* l = new QVBoxLayout(this);
    auto* baslik = new QLabel(QStringLiteral("Tamamlayıcı Ürün"), this);
    baslik->setObjectName(QStringLiteral("grdTamamlayiciViewaciklama"));
    l->addWidget(baslik);
    grdTamamlayici = new QListWidget(this);
    grdTamamlayici->setObjectName(QStringLiteral("grdTamamlayiciView"));
    l->addWidget(grdTamamlayici);
    connect(grdTamamlayici, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* it) { grdTamamlayiciDblClick(grdTamamlayici->row(it)); });
}

void TfrmTamamlayiciUrun::FormShow() {
    // Rows of an earlier call go first, so the form can be shown again for another product.
    grdTamamlayici->clear();
    db::Query q(c_, QStringLiteral("select * from vw_tamamlayici_grupstok where stok_kodu=:stok_kodu"));
    q.setParam(QStringLiteral("stok_kodu"), stok_kodu);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        auto* it = new QListWidgetItem(q.value(QStringLiteral("aciklama")).toString(), grdTamamlayici);
        // The list shows only aciklama, so the id travels in the user role; two groups with the
        // same text stay distinct.
        it->setData(Qt::UserRole, q.value(QStringLiteral("tamamlayici_id")));
    }
    if (grdTamamlayici->count() > 0) grdTamamlayici->setCurrentRow(0);
}

void TfrmTamamlayiciUrun::grdTamamlayiciDblClick(int satir) {
    // A row outside the list, such as -1, is ignored, because item() would return null for it.
    if (satir < 0 || satir >= grdTamamlayici->count()) return;
    db::Query q(c_, QStringLiteral("select stok_kodu from tb_tamamlayici_urundetay where tamamlayici_id=:id"));
    q.setParam(QStringLiteral("id"), grdTamamlayici->item(satir)->data(Qt::UserRole));
    q.open();
    QStringList kodlar;
    for (q.first(); !q.eof(); q.next()) kodlar << q.value(QStringLiteral("stok_kodu")).toString();
    // A group without members leaves everything as it is.
    if (kodlar.isEmpty()) return;
    if (TTabArama* sayfa = aramaSayfasi()) tamamlayiciAramasi(*sayfa, kodlar);
    accept();
}
