/*
 * Lays a translucent black child widget over a window and keeps the nesting count on that widget
 * as a dynamic property, so the count lives and dies with the window it belongs to. The layer is
 * created by the first request to show it and later found again by object name among the window's
 * direct children. The on/off setting is a separate flag that the show and hide calls do not
 * consult.
 */
#include "core/ui/EkranKarartma.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>

#include "core/ui/AnaForm.h"

namespace {
bool karartmaAcik = false;
constexpr const char* kDerinlik = "siparis_karartma_derinligi";
}  // namespace

TFormArkaplan::TFormArkaplan(QWidget* mainWindow) : QWidget(mainWindow) {
    setObjectName(QStringLiteral("FormArkaplan"));
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    btnIptal->setVisible(false);
    setVisible(false);
    if (mainWindow) {
        setGeometry(mainWindow->rect());
        mainWindow->installEventFilter(this);
    }
}

void TFormArkaplan::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 100));
}

bool TFormArkaplan::eventFilter(QObject* watched, QEvent* e) {
    // The layer is not put in a layout here, so it follows the window's size by itself; the event
    // is passed on, not consumed.
    if (watched == parentWidget() && e->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, e);
}

namespace ui {

void ekranKarartmaAyarla(bool on) { karartmaAcik = on; }
bool ekranKarartmaAcik() { return karartmaAcik; }

TFormArkaplan* arkaplan(QWidget* main) {
    if (!main) main = anaForm();
    if (!main) return nullptr;
    return main->findChild<TFormArkaplan*>(QStringLiteral("FormArkaplan"),
                                           Qt::FindDirectChildrenOnly);
}

void ekranKarart(QWidget* main, bool on) {
    if (!main) main = anaForm();
    if (!main) return;
    TFormArkaplan* b = arkaplan(main);
    if (!b) {
        if (!on) return;
        b = new TFormArkaplan(main);
    }
    int depth = b->property(kDerinlik).toInt() + (on ? 1 : -1);
    // Two "on" calls and one "off" leave 1, and the layer stays; a surplus "off" is held at 0, so
    // the next "on" still shows it.
    if (depth < 0) depth = 0;
    b->setProperty(kDerinlik, depth);
    if (depth > 0) {
        b->setGeometry(main->rect());
        b->show();
        b->raise();
    } else {
        b->hide();
    }
}

}  // namespace ui
