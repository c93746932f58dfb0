/*
 * Offers the distinct MARKA values of VW_LISTE as cards and returns the chosen one. The
 * constructor fills the list once; a click goes through kartTiklandi(), which stores the text
 * before accepting, so secilen() stays empty if the dialog is closed without a choice. Key
 * releases, whether sent to the dialog or caught on the list by the event filter, end in
 * harfeGit().
 */
#include "catalogue/arama/TfrmTedarikci.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/db/Connection.h"
#include "core/db/Query.h"

TfrmTedarikci::TfrmTedarikci(db::Connection& c, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTedarikci"));
    setWindowTitle(QStringLiteral("Tedarikçi Listesi"));
    setWindowFlags(windowFlags() | Qt::Tool);
    resize(1013, 519);
    auto* l = new QVBoxLayout(this);
    kartlar_ = new QListWidget(this);
    kartlar_->setObjectName(QStringLiteral("grdTedarikci"));
    kartlar_->setViewMode(QListView::IconMode);
    kartlar_->setFlow(QListView::LeftToRight);
    kartlar_->setWrapping(true);
    kartlar_->setResizeMode(QListView::Adjust);
    kartlar_->setGridSize(QSize(124, 36));
    kartlar_->setMovement(QListView::Static);
    kartlar_->installEventFilter(this);
    l->addWidget(kartlar_);

    // ISNULL drops both NULL and empty names, and GROUP BY leaves one card per name.
    db::Query q(c, QStringLiteral("SELECT MARKA FROM VW_LISTE where ISNULL(MARKA,'')<>'' GROUP BY MARKA "
                                  "order by MARKA"));
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        auto* it = new QListWidgetItem(q.field(QStringLiteral("MARKA")).asString(), kartlar_);
        it->setSizeHint(QSize(120, 32));
        it->setTextAlignment(Qt::AlignCenter);
    }
    connect(kartlar_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { kartTiklandi(kartlar_->row(it)); });
    if (parent) move(parent->geometry().center() - rect().center());
}

// The first match in list order wins; without a match the current card stays and the answer is
// false.
bool TfrmTedarikci::harfeGit(QChar c) {
    for (int i = 0; i < kartlar_->count(); ++i)
        if (kartlar_->item(i)->text().startsWith(c, Qt::CaseSensitive)) {
            kartlar_->setCurrentRow(i);
            kartlar_->scrollToItem(kartlar_->item(i));
            return true;
        }
    return false;
}

void TfrmTedarikci::kartTiklandi(int i) {
    if (i < 0 || i >= kartlar_->count()) return;
    secilen_ = kartlar_->item(i)->text();
    accept();
}

void TfrmTedarikci::keyReleaseEvent(QKeyEvent* e) {
    // The key code as a character: a letter key gives its capital letter.
    const int k = e->key();
    // QChar holds 16 bits, so larger key codes must stay out: Qt::Key_A is 0x41 and gives 'A',
    // while Qt::Key_Left is 0x01000012 and is skipped.
    if (k >= 0x20 && k <= 0xFFFF && k != Qt::Key_Escape) harfeGit(QChar(k));
    QDialog::keyReleaseEvent(e);
}

bool TfrmTedarikci::eventFilter(QObject* o, QEvent* e) {
    if (o == kartlar_ && e->type() == QEvent::KeyRelease) {
        keyReleaseEvent(static_cast<QKeyEvent*>(e));
        // Returning true keeps the list from handling the same release again.
        return true;
    }
    return QDialog::eventFilter(o, e);
}
