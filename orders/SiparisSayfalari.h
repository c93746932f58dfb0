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

// A column of the search grid as the add-to-basket dialog needs to know it.
struct AramaSutunu {
    bool gorunur = true;
    QString baslik;
};

// What the basket screens ask of other subsystems. The main program installs
// these; an empty one makes its command do nothing.
struct SiparisKancalari {
    // The equivalents dialog for a group code; it is told which stock-status
    // and balance columns of the basket grid are visible.
    std::function<void(const QString& muadilKod, const QStringList& gorunurSutunlar)> muadilGoster;
    // The picture viewer for a product; liste (may be null) is the list the
    // viewer moves through with its back and forward buttons.
    std::function<void(const QString& stokKodu, const QString& stokAdi, ui::Grid* liste)> resimGoster;
    // A column of the search grid by object name; empty when the search grid
    // is not part of this build (the column then counts as visible).
    std::function<std::optional<AramaSutunu>(const QString& sutunAdi)> aramaSutunu;
};
SiparisKancalari& siparisKancalari();
