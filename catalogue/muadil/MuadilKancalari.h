#pragma once
#include <QString>
#include <QStringList>

class TTabArama;

// Installs the equivalents and complementary-products functions into the
// search page's hooks (katalogKancalari()). app/main.cpp calls it at start.
void muadilKancalariniKur();

// The equivalents of a group from the search page: the "Muadil" window when
// MuadilUygulama is on, otherwise the search page re-run for the group.
// Nothing for an empty group or group 0.
void aramadanMuadilleriGoster(const QString& stokKodu, const QString& muadilKod);

// The "Muadil" window for a group, from a basket-like grid: gorunurSutunlar
// names its visible stock columns (grdv_Spt_stokdurum, grdv_Spt_stokdurum1,
// grdv_Spt_stokdurum2, Grdv_Spt_Bakiye, Grdv_Spt_Bakiye1, Grdv_Spt_Bakiye2).
// Fits SiparisKancalari::muadilGoster.
void muadilPenceresiAc(const QString& muadilKod, const QStringList& gorunurSutunlar);

// The complementary groups of a product (TfrmTamamlayiciUrun).
void tamamlayicilariGoster(const QString& stokKodu);

// The search page of this run (mainContext()'s "tabArama"), or nullptr.
TTabArama* aramaSayfasi();

// Re-runs the search for an equivalence group: clears the criteria, puts the
// group into edtMuadil, clicks "Bul", empties edtMuadil again.
void muadilAramasi(TTabArama& sayfa, const QString& muadilKod);

// Re-runs the search for a member list: codes go through
// TurkceKarakterCevir and are quoted as SQL literals, " ('A','B')".
QString tamamlayiciListesi(const QStringList& kodlar);
void tamamlayiciAramasi(TTabArama& sayfa, const QStringList& kodlar);

// The maintenance windows ("Muadil Ürün Tanımlama" btnMuadil and
// "Tamamlayıcı Ürün Tanımlama" btnTamamlayici of the sales-support page).
void muadilTanimlamaAc();
void tamamlayiciTanimlamaAc();
