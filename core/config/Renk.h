#pragma once
#include <QColor>

#include "core/config/TProperties.h"

// A stored colour as a QColor: 0x00BBGGRR, or a system colour (high byte
// 0xFF) taken from the application palette. An invalid QColor for a system
// colour this program does not know.
QColor RenkCevir(TColor renk);
