#pragma once
#include <QString>
#include <array>

// One remembered search (the criteria the "<" button brings back).
struct TArama {
    QString Hizli;
    bool Kmp = false;
    bool Yeni = false;
    int StokDurumu = -1;  // item index of cmbDurum
    QString Tedarikci;
    QString AracMarka;
    QString AracModel;
    QString OrjinalKodu;
    QString GrupKodu;
};

// The last 21 searches, entry 20 the newest, and the index the "<" button
// walks with (0 at start and after every search).
class TAramaGecmisi {
public:
    static constexpr int kBoyut = 21;

    // Entries 1..20 move down (entry 0 is forgotten); the new one is entry 20.
    void AramaGecmisineEkle(const TArama& a);
    // The "<" step: 0 goes to 20, any other index one down; answers the entry.
    const TArama& onceki();
    void sifirla() { AramaGecmisIndex = 0; }
    const TArama& kayit(int i) const { return kayitlar_.at(static_cast<size_t>(i)); }

    int AramaGecmisIndex = 0;

private:
    std::array<TArama, kBoyut> kayitlar_{};
};

// The values of the criteria as the search strip holds them; what the
// summary of the search log is made of.
struct AramaOzetGirdisi {
    QString hizli;
    QString aracMarka;
    QString aracModel;
    int durumIndeksi = -1;   // -1 none, 0 the blank item
    QString durumAciklama;   // description of the chosen item
    QString tedarikci;
    QString anaGrup;         // texts of the category choices
    QString altGrup1;
    QString altGrup2;
    bool kmp = false;
    bool yeni = false;
    QString muadil;
    QString orjinalKodu;
    QString grupKodu;
};

// KISIT1 of TB_ARAMA: "[label]->{value} " per filled criterion, in order.
QString AramaKisitOzeti(const AramaOzetGirdisi& g);

// The message of an empty result; empty when the criteria give none.
QString BulunamadiMesaji(const QString& tedarikci, bool kmp, bool yeni, const QString& hizli);
