#pragma once
#include <vector>

// Invented names and realistic shapes of the demo data: supplier brands,
// product categories, vehicle makes and models, places, firms and people.
namespace demo {

struct Marka {
    const char* ad;
    const char* onek;     // prefix of its product codes
    int doviz;            // 0 TL, 1 dollar, 2 euro: the currency it is priced in
    const char* kodDesen; // manufacturer code pattern: '9' digit, 'A' letter
};

struct AltKategori {
    const char* kod;
    const char* ad;       // also the part name in the product name
    int fiyatAlt, fiyatUst;  // list price range in TL
    const char* birim;
    int minSiparis, koli;
    int kdv;
    int konumTuru;        // 0 none, 1 front/rear, 2 four positions, 3 left/right
    bool arackli;         // fits particular vehicles
};

struct AnaKategori {
    const char* kod;
    const char* ad;
    std::vector<AltKategori> altlar;
};

struct AracMarka {
    const char* ad;
    std::vector<const char*> modeller;
};

struct Il {
    const char* ad;
    const char* alanKodu;
    const char* bolge;
    std::vector<const char*> ilceler;
};

const std::vector<Marka>& markalar();
const std::vector<AnaKategori>& kategoriler();
const std::vector<AracMarka>& aracMarkalari();
const std::vector<const char*>& motorlar();
const std::vector<Il>& iller();
const std::vector<const char*>& bolgeler();
const std::vector<const char*>& firmaAdlari();
const std::vector<const char*>& firmaTurleri();
const std::vector<const char*>& kisiAdlari();
const std::vector<const char*>& soyadlar();
const std::vector<const char*>& sokaklar();
const std::vector<const char*>& mahalleler();
const std::vector<const char*>& bankalar();
const std::vector<const char*>& stokBilgileri();

}  // namespace demo
