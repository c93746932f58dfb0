/*
 * Remembers the main form and centres other windows on it; the reference is a QPointer, so
 * anaForm() answers null once the form is destroyed.
 */
#include "core/ui/AnaForm.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace ui {
namespace {
QPointer<QWidget>& kayit() {
    static QPointer<QWidget> form;
    return form;
}
}  // namespace

void anaFormAyarla(QWidget* form) { kayit() = form; }

QWidget* anaForm() { return kayit().data(); }

void anaFormaOrtala(QWidget* window) {
    if (!window) return;
    QRect area;
    if (QWidget* main = anaForm(); main && main != window && main->isVisible())
        area = main->frameGeometry();
    else if (QScreen* s = QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    // With neither a visible main form nor a screen the window stays where it is.
    if (area.isEmpty()) return;
    QRect g = window->frameGeometry();
    g.moveCenter(area.center());
    window->move(g.topLeft());
}

}  // namespace ui
