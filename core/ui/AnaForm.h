#pragma once
class QWidget;

namespace ui {

// The main form of the run: dialogs centre on it and the dimming backdrop
// covers it. Null until the main window registers itself.
void anaFormAyarla(QWidget* form);
QWidget* anaForm();

// Centres a top-level window on the main form, or on the screen without one.
void anaFormaOrtala(QWidget* window);

}  // namespace ui
