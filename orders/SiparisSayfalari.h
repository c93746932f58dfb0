#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace ui {
class Grid;
}

// Registers the basket page tabSepet with the main window's page registry.
// The page installs sepetiYenile, sepetDoluMu and sepeteEkle (SiparisEkle
// with origin 'liste') in the main context when it is built.
void siparisSayfalariniKaydet();

