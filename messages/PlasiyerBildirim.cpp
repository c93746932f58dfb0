/*
 * Shows the rows of a stored procedure as a read-only table with a filter box, and builds the tab
 * widget of the campaign page. Rows travel from the query into model_, through the proxy filtre_,
 * to the grid, so typing in the box hides rows without another query. Each show event reloads the
 * model, and errors of that reload are handled there.
 */
#include "messages/PlasiyerBildirim.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/db/Query.h"
#include "core/errors/HataYakala.h"

TPlasiyerBildirim::TPlasiyerBildirim(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabPlasiyerBildirim"));
    setWindowTitle(QStringLiteral("Plasiyer Bildirim Ekranı"));
    auto* v = new QVBoxLayout(this);
    edtFiltre = new QLineEdit(this);
    edtFiltre->setObjectName(QStringLiteral("edtPlasiyerBildirimFiltre"));
    edtFiltre->setPlaceholderText(QStringLiteral("Veriyi Filtrelemek İçin Tıklayınız"));
    edtFiltre->setClearButtonEnabled(true);
    // The two columns are fixed here, and tabPlasiyerBildirimShow must append its items in the
    // same order, title then description.
    model_ = new QStandardItemModel(0, 2, this);
    model_->setHorizontalHeaderLabels({QStringLiteral("Başlık"), QStringLiteral("Açıklama")});
    filtre_ = new QSortFilterProxyModel(this);
    filtre_->setSourceModel(model_);
    // Column -1 makes the proxy look in all columns, so a row stays when either its title or its
    // description contains the text.
    filtre_->setFilterKeyColumn(-1);
    filtre_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // The text is matched literally: a typed dot or star stands for itself and is not a pattern.
    connect(edtFiltre, &QLineEdit::textChanged, filtre_, &QSortFilterProxyModel::setFilterFixedString);
    grdPlasiyerBildirim = new QTableView(this);
    grdPlasiyerBildirim->setObjectName(QStringLiteral("grdPlasiyerBildirim"));
    grdPlasiyerBildirim->setModel(filtre_);
    grdPlasiyerBildirim->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPlasiyerBildirim->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(edtFiltre);
    v->addWidget(grdPlasiyerBildirim, 1);
}

void TPlasiyerBildirim::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Exceptions must not leave an event handler and pass through Qt's event loop, so a failed
    // query ends here and the page still appears.
    try {
        tabPlasiyerBildirimShow();
    } catch (...) {
        HataYakalaGecerli(this);
    }
}

void TPlasiyerBildirim::tabPlasiyerBildirimShow() {
    db::Query q(DataListeModul().dbSirket, QStringLiteral("EXEC ap_PlasiyerBildirim"));
    // The query is opened before the old rows go. If it throws, the previous notices stay in the
    // table.
    q.open();
    // Removing the rows keeps the header labels; clear() on the model would drop them as well.
    model_->removeRows(0, model_->rowCount());
    for (q.first(); !q.eof(); q.next())
        model_->appendRow({new QStandardItem(q.field(QStringLiteral("BASLIK")).asString()),
                           new QStandardItem(q.field(QStringLiteral("ACIKLAMA")).asString())});
}

QWidget* kampanyaSayfasiOlustur(QWidget* parent) {
    auto* pgc = new QTabWidget(parent);
    pgc->setObjectName(QStringLiteral("pgcKampanya"));
    auto* dosyalar = new QWidget(pgc);
    dosyalar->setObjectName(QStringLiteral("tabDosyalar"));
    auto* v = new QVBoxLayout(dosyalar);
    auto* yenile = new QPushButton(QStringLiteral("Sayfayı Yenile"), dosyalar);
    yenile->setObjectName(QStringLiteral("btnSayfayiYenile"));
    v->addWidget(yenile, 0, Qt::AlignLeft);
    v->addStretch(1);
    pgc->addTab(dosyalar, QStringLiteral("Dosyalar"));
    return pgc;
}
