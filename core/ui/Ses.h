#pragma once
#include <QByteArray>
#include <functional>

namespace ui {

// Plays a WAVE image held in memory, without waiting for it to end (the
// order-approval and POS payment notices). An empty image plays nothing.
void sesCal(const QByteArray& wav);

// What sesCal plays through; tests replace it. The default uses Qt
// Multimedia when the build has it, PlaySound on Windows, and beeps otherwise.
using SesCalici = std::function<void(const QByteArray& wav)>;
SesCalici& sesCalici();

}  // namespace ui
