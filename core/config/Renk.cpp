/*
 * Turns a stored colour number into a QColor, either by unpacking its three bytes or by looking up
 * a system index in the palette.
 */
#include "core/config/Renk.h"

#include <QGuiApplication>
#include <QPalette>

QColor RenkCevir(TColor renk) {
    // Red is the low byte: 12189695 is 0xB9FFFF, giving red 255, green 255, blue 185.
    if ((renk & 0xFF000000u) == 0)
        return QColor(int(renk & 0xFF), int((renk >> 8) & 0xFF), int((renk >> 16) & 0xFF));
    if ((renk & 0xFF000000u) != 0xFF000000u) return QColor();
    const QPalette pal = QGuiApplication::instance() ? QGuiApplication::palette() : QPalette();
    switch (renk & 0xFF) {
    case 5: return pal.color(QPalette::Base);              // window background
    case 8: return pal.color(QPalette::Text);              // window text
    case 13: return pal.color(QPalette::Highlight);
    case 14: return pal.color(QPalette::HighlightedText);
    case 15: return pal.color(QPalette::Button);           // button face
    case 18: return pal.color(QPalette::ButtonText);
    default: return QColor();
    }
}
