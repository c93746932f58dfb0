/*
 * Arranges items in rows that wrap at the available width. One routine walks the items both to
 * measure and to place them, so the height reported for a width agrees with the geometry set
 * later. The layout owns its items until takeAt() hands them out.
 */
#include "core/ui/AkisDuzeni.h"

#include <QWidget>

namespace ui {

AkisDuzeni::AkisDuzeni(QWidget* parent, int yatayAralik, int dikeyAralik)
    : QLayout(parent), yatay_(yatayAralik), dikey_(dikeyAralik) {}

// The items must go here: the list no longer exists when the base destructor runs.
AkisDuzeni::~AkisDuzeni() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void AkisDuzeni::addItem(QLayoutItem* item) { ogeler_.append(item); }

QLayoutItem* AkisDuzeni::takeAt(int index) {
    if (index < 0 || index >= ogeler_.size()) return nullptr;
    return ogeler_.takeAt(index);
}

QSize AkisDuzeni::minimumSize() const {
    // As narrow as the widest single item: everything else can wrap.
    QSize s;
    for (const QLayoutItem* item : ogeler_) s = s.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize AkisDuzeni::sizeHint() const {
    // One row of everything, when there is room for it.
    int w = 0;
    int h = 0;
    for (const QLayoutItem* item : ogeler_) {
        if (item->isEmpty()) continue;
        // The gap counts only between items: widths 30 and 50 with a gap of 4 give 84.
        w += item->sizeHint().width() + (w > 0 ? yatay_ : 0);
        h = qMax(h, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return {w + m.left() + m.right(), h + m.top() + m.bottom()};
}

void AkisDuzeni::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    yerlestir(rect, true);
}

int AkisDuzeni::yerlestir(const QRect& rect, bool uygula) const {
    const QMargins m = contentsMargins();
    const QRect alan = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    int x = alan.x();
    int y = alan.y();
    int satirYuksekligi = 0;
    for (QLayoutItem* item : ogeler_) {
        if (item->isEmpty()) continue;  // hidden widgets take no room
        const QSize s = item->sizeHint();
        // right() is the last pixel inside, hence the + 1: with a width of 100 and a gap of 4, two
        // items of 48 share a row. A row's first item is placed even when it is too wide.
        if (x > alan.x() && x + s.width() > alan.right() + 1) {
            x = alan.x();
            y += satirYuksekligi + dikey_;
            satirYuksekligi = 0;
        }
        if (uygula) item->setGeometry(QRect(QPoint(x, y), s));
        x += s.width() + yatay_;
        satirYuksekligi = qMax(satirYuksekligi, s.height());
    }
    return y + satirYuksekligi - rect.y() + m.bottom();
}

}  // namespace ui
