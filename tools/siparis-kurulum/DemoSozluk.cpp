/*
 * Supplies the fixed tables and word lists from which the demo data is put together. Each function
 * builds its list on the first call and returns a reference to that one constant copy, so callers
 * may keep references and pointers for the rest of the run. The lists do not call each other, but
 * some belong together by content, such as the cities and the regions. Texts are UTF-8 and have to
 * be converted as such. The order of entries is part of the data wherever a position is used as an
 * index or a random pick.
 */
#include "tools/siparis-kurulum/DemoSozluk.h"

namespace demo {

// The position of a brand is its identity: products store it as marka, and tedarikciSiparisleri
// turns it into the supplier account, so the first entry is 320.01.001 and the last of the 24 is
// 320.01.024. Add new brands at the end, since an insertion in the middle moves every later brand
// to another account.
const std::vector<Marka>& markalar() {
    static const std::vector<Marka> v = {
        {"DORFREN", "DRF", 0, "DF-99999"},      {"KAVAKSAN", "KVS", 0, "KV 999 999"},
        {"FİLTREKS", "FLT", 2, "FX9999A"},      {"TURAVEL", "TRV", 2, "T9999-99"},
        {"EKİNOKS", "EKN", 0, "EK.99.999"},      {"MERVAN", "MRV", 0, "M99999"},
        {"BOZRULMAN", "BZR", 1, "BR-9999-A"},    {"ATLASMOT", "ATL", 0, "A 9999 99"},
        {"VELKAR", "VLK", 2, "VK9999999"},       {"OZANPAR", "OZN", 0, "OP-999-99"},
        {"KUZEYTEKS", "KZY", 0, "KT 99999"},     {"TUNAOTO", "TNA", 0, "TN.9999"},
        {"YILDIZPAR", "YLD", 0, "Y-99-999"},     {"ARVEN", "ARV", 1, "AR9999AA"},
        {"KÖRFEZ", "KRF", 0, "KF 9999"},         {"NİLKAUÇUK", "NLK", 0, "NK.999.99"},
        {"ZÜMRÜTEL", "ZMR", 2, "Z 999 999 99"},  {"PINARMATİK", "PNR", 0, "PM9999"},
        {"SARNIÇ", "SRN", 0, "S-9999"},          {"GÖKTAŞ", "GKT", 0, "GT 99 999"},
        {"ERGİNSAN", "ERG", 0, "E99-999"},       {"LODOSPAR", "LDS", 1, "LD9999-9"},
        {"MAVİÇELİK", "MVC", 0, "MC 9999 A"},    {"SEFERTEK", "SFR", 2, "SF.99999"},
    };
    return v;
}

// Two levels, main groups with their product groups. Each four-digit code starts with the two
// digits of its main group, as 0304 does under 03, and a new row has to keep this because nothing
// here checks it. The rows are filled by position, and several neighbouring fields are plain
// numbers, so two swapped values would still compile. In every row the first number is below the
// second, and of the two numbers after the unit the second is a multiple of the first, such as 4
// and 20. The final flag is false in three rows only: 0505, 1002 and 1003.
const std::vector<AnaKategori>& kategoriler() {
    static const std::vector<AnaKategori> v = {
        {"01", "FREN SİSTEMİ",
         {{"0101", "FREN BALATASI", 600, 2500, "TAKIM", 1, 10, 20, 1, true},
          {"0102", "FREN DİSKİ", 900, 3500, "ADET", 2, 2, 20, 1, true},
          {"0103", "FREN KAMPANASI", 700, 2000, "ADET", 2, 2, 20, 0, true},
          {"0104", "FREN ANA MERKEZİ", 800, 2500, "ADET", 1, 1, 20, 0, true},
          {"0105", "FREN HORTUMU", 150, 450, "ADET", 1, 10, 20, 2, true}}},
        {"02", "FİLTRELER",
         {{"0201", "YAĞ FİLTRESİ", 120, 450, "ADET", 1, 12, 20, 0, true},
          {"0202", "HAVA FİLTRESİ", 180, 600, "ADET", 1, 12, 20, 0, true},
          {"0203", "POLEN FİLTRESİ", 150, 500, "ADET", 1, 12, 20, 0, true},
          {"0204", "YAKIT FİLTRESİ", 200, 650, "ADET", 1, 12, 20, 0, true}}},
        {"03", "SÜSPANSİYON VE DİREKSİYON",
         {{"0301", "AMORTİSÖR", 1500, 6000, "ADET", 1, 1, 20, 2, true},
          {"0302", "ROTİL", 400, 1500, "ADET", 1, 5, 20, 2, true},
          {"0303", "ROT BAŞI", 350, 1200, "ADET", 1, 5, 20, 2, true},
          {"0304", "SALINCAK", 1200, 4500, "ADET", 1, 1, 20, 2, true},
          {"0305", "HELEZON YAY", 900, 2500, "ADET", 2, 2, 20, 1, true},
          {"0306", "Z ROT", 300, 900, "ADET", 1, 10, 20, 1, true}}},
        {"04", "MOTOR PARÇALARI",
         {{"0401", "TRİGER SETİ", 2500, 9000, "TAKIM", 1, 1, 20, 0, true},
          {"0402", "CONTA TAKIMI", 1500, 6000, "TAKIM", 1, 1, 20, 0, true},
          {"0403", "PİSTON SEGMAN", 3000, 12000, "TAKIM", 1, 1, 20, 0, true},
          {"0404", "MOTOR TAKOZU", 500, 2000, "ADET", 1, 4, 20, 1, true},
          {"0405", "KRANK KEÇESİ", 150, 600, "ADET", 1, 20, 20, 1, true},
          {"0406", "DEVİRDAİM POMPASI", 1200, 4000, "ADET", 1, 1, 20, 0, true}}},
        {"05", "ELEKTRİK VE ATEŞLEME",
         {{"0501", "BUJİ", 120, 450, "ADET", 4, 20, 20, 0, true},
          {"0502", "ATEŞLEME BOBİNİ", 900, 3000, "ADET", 1, 1, 20, 0, true},
          {"0503", "MARŞ MOTORU", 4000, 12000, "ADET", 1, 1, 20, 0, true},
          {"0504", "ALTERNATÖR", 5000, 15000, "ADET", 1, 1, 20, 0, true},
          {"0505", "FAR AMPULÜ H7 12V", 60, 400, "ADET", 10, 50, 20, 0, false}}},
        {"06", "DEBRİYAJ VE ŞANZIMAN",
         {{"0601", "DEBRİYAJ SETİ", 4000, 14000, "TAKIM", 1, 1, 20, 0, true},
          {"0602", "DEBRİYAJ RULMANI", 600, 2000, "ADET", 1, 5, 20, 0, true},
          {"0603", "ÇİFT KÜTLELİ VOLANT", 8000, 20000, "ADET", 1, 1, 20, 0, true},
          {"0604", "AKS KÖRÜĞÜ", 200, 700, "ADET", 1, 10, 20, 1, true}}},
        {"07", "SOĞUTMA VE KLİMA",
         {{"0701", "RADYATÖR", 2500, 9000, "ADET", 1, 1, 20, 0, true},
          {"0702", "TERMOSTAT", 400, 1400, "ADET", 1, 5, 20, 0, true},
          {"0703", "FAN MOTORU", 2000, 6000, "ADET", 1, 1, 20, 0, true},
          {"0704", "KLİMA KOMPRESÖRÜ", 9000, 25000, "ADET", 1, 1, 20, 0, true}}},
        {"08", "EGZOZ SİSTEMİ",
         {{"0801", "ARKA SUSTURUCU", 1500, 5000, "ADET", 1, 1, 20, 0, true},
          {"0802", "ORTA SUSTURUCU", 1200, 4000, "ADET", 1, 1, 20, 0, true},
          {"0803", "KATALİTİK KONVERTÖR", 8000, 22000, "ADET", 1, 1, 20, 0, true}}},
        {"09", "KAPORTA VE AYDINLATMA",
         {{"0901", "ÖN FAR", 2500, 12000, "ADET", 1, 1, 20, 3, true},
          {"0902", "STOP LAMBASI", 900, 3500, "ADET", 1, 1, 20, 3, true},
          {"0903", "DİKİZ AYNASI", 800, 3000, "ADET", 1, 1, 20, 3, true},
          {"0904", "ÖN TAMPON", 2000, 7000, "ADET", 1, 1, 20, 0, true}}},
        {"10", "BAKIM VE SARF",
         {{"1001", "SİLECEK SÜPÜRGESİ", 200, 700, "ADET", 2, 20, 20, 0, true},
          {"1002", "MOTOR YAĞI 5W-30 4 LT", 900, 2500, "ADET", 1, 4, 20, 0, false},
          {"1003", "ANTİFRİZ 3 LT", 250, 800, "ADET", 1, 6, 20, 0, false},
          {"1004", "V KAYIŞI", 200, 800, "ADET", 1, 10, 20, 0, true}}},
    };
    return v;
}

// The number of models differs, two for some makes and three for others, so a pick has to use the
// size of the make's own list. A fixed limit of three would read past the end for the shorter
// ones.
const std::vector<AracMarka>& aracMarkalari() {
    static const std::vector<AracMarka> v = {
        {"TARSA", {"KALYON", "FIRTINA", "MERCAN"}},  {"VOLANTİS", {"ARYA", "SERA", "VEGA"}},
        {"KUZGUN", {"K20", "K35", "KARGO VAN"}},     {"MARTEN", {"ALTAY", "BORA"}},
        {"RAVENA", {"LİNA", "TESSA", "ROTA"}},       {"SEFİRA", {"NOVA", "SOLARİS"}},
        {"ORKAN", {"4X4", "PİKAP"}},           {"ZERDA", {"MİNİ", "CİTY", "SPORT"}},
    };
    return v;
}

// Holds pointers to string literals, which live as long as the program, so nothing has to be
// freed. Three of the six texts contain the letter İ, which reading them as Latin-1 would garble.
const std::vector<const char*>& motorlar() {
    static const std::vector<const char*> v = {"1.2", "1.4", "1.6", "1.3 DİZEL", "1.5 DİZEL", "2.0 DİZEL"};
    return v;
}

// The area code is text because it is a part of a phone number and not a quantity. The third field
// has to be spelled exactly as in bolgeler(), otherwise a city belongs to a region that the list
// does not know. Districts are kept with their city so that an address can stay consistent; there
// are between two and five of them, so use the size of each list.
const std::vector<Il>& iller() {
    static const std::vector<Il> v = {
        {"İSTANBUL", "216", "MARMARA", {"KADIKÖY", "ÜMRANİYE", "BAĞCILAR", "PENDİK", "İKİTELLİ"}},
        {"ANKARA", "312", "İÇ ANADOLU", {"ÇANKAYA", "YENİMAHALLE", "ETİMESGUT", "OSTİM"}},
        {"İZMİR", "232", "EGE", {"BORNOVA", "KARŞIYAKA", "BUCA", "ÇİĞLİ"}},
        {"BURSA", "224", "MARMARA", {"OSMANGAZİ", "NİLÜFER", "YILDIRIM"}},
        {"ANTALYA", "242", "AKDENİZ", {"MURATPAŞA", "KEPEZ", "ALANYA"}},
        {"KONYA", "332", "İÇ ANADOLU", {"SELÇUKLU", "MERAM", "KARATAY"}},
        {"ADANA", "322", "AKDENİZ", {"SEYHAN", "ÇUKUROVA", "YÜREĞİR"}},
        {"GAZİANTEP", "342", "GÜNEYDOĞU", {"ŞAHİNBEY", "ŞEHİTKAMİL"}},
        {"KOCAELİ", "262", "MARMARA", {"İZMİT", "GEBZE", "DERİNCE"}},
        {"KAYSERİ", "352", "İÇ ANADOLU", {"MELİKGAZİ", "KOCASİNAN"}},
        {"SAMSUN", "362", "KARADENİZ", {"İLKADIM", "ATAKUM"}},
        {"ESKİŞEHİR", "222", "İÇ ANADOLU", {"ODUNPAZARI", "TEPEBAŞI"}},
        {"TRABZON", "462", "KARADENİZ", {"ORTAHİSAR", "AKÇAABAT"}},
        {"DENİZLİ", "258", "EGE", {"PAMUKKALE", "MERKEZEFENDİ"}},
        {"DİYARBAKIR", "412", "GÜNEYDOĞU", {"BAĞLAR", "KAYAPINAR"}},
        {"MANİSA", "236", "EGE", {"YUNUSEMRE", "ŞEHZADELER", "AKHİSAR"}},
    };
    return v;
}

// Each of these six regions is used by at least one city in iller(). Renaming one here means
// renaming it there too.
const std::vector<const char*>& bolgeler() {
    static const std::vector<const char*> v = {"MARMARA", "EGE", "İÇ ANADOLU", "AKDENİZ", "KARADENİZ", "GÜNEYDOĞU"};
    return v;
}

// Only the first part of a company name; the line of business and the legal form stand in
// firmaTurleri(). The 30 names and 6 endings allow 180 different pairs, so a larger number of
// companies cannot all have different names from these two lists alone. Keep the comma after every
// entry: two neighbouring literals without one are joined into a single name, and the compiler
// accepts it.
const std::vector<const char*>& firmaAdlari() {
    static const std::vector<const char*> v = {
        "AKYOL", "BOZKURTLAR", "KARAÇAY", "YILDIRIMLAR", "DEMİRTAŞ", "GÜLERYÜZ", "ÖZKANLAR", "TUNÇEL",
        "ERDEMOĞLU", "ÇINARLI", "KAYALAR", "ŞAHİNLER", "AYDINER", "KORKMAZER", "ARSLANTÜRK", "DOĞANAY",
        "SEVİNÇLER", "GÜNEYLİ", "TOPRAKSU", "ULUDAĞLI", "KARAKAŞ", "ÖZDEMİRCİ", "BAYRAKTUTAN", "ÇAKIRLAR",
        "ALTINOK", "SARIKAYA", "YEŞİLOVA", "KOÇAK", "TEKİNER", "SOYLUER"};
    return v;
}

// Two of the endings have no legal form such as LTD. or A.Ş., so code must not expect one at the
// end of a company name.
const std::vector<const char*>& firmaTurleri() {
    static const std::vector<const char*> v = {
        "OTO YEDEK PARÇA LTD. ŞTİ.", "OTOMOTİV SAN. VE TİC. A.Ş.", "OTO SANAYİ TİC. LTD. ŞTİ.",
        "MOTORLU ARAÇLAR YEDEK PARÇA", "OTO YEDEK PARÇA", "OTOMOTİV PAZARLAMA LTD. ŞTİ."};
    return v;
}

const std::vector<const char*>& kisiAdlari() {
    static const std::vector<const char*> v = {"Ahmet", "Mehmet", "Ayşe", "Elif", "Murat", "Selin",
                                               "Burak", "Zeynep", "Emre", "Deniz", "Kerem", "Gül"};
    return v;
}

// With the 12 first names these 10 surnames give 120 pairs, so larger sets repeat people. All ten
// also occur in upper case in firmaAdlari(), so a person and a company can share a name.
const std::vector<const char*>& soyadlar() {
    static const std::vector<const char*> v = {"Karaçay", "Uludağlı", "Tekiner", "Sarıkaya", "Altınok",
                                               "Yeşilova", "Güleryüz", "Çınarlı", "Koçak", "Soyluer"};
    return v;
}

// The kind of street, mostly shortened to CAD. or SOK., is part of each entry, so an address needs
// only a number added and no further suffix.
const std::vector<const char*>& sokaklar() {
    static const std::vector<const char*> v = {"ATATÜRK CAD.", "CUMHURİYET CAD.", "İSTASYON CAD.", "SANAYİ SOK.",
                                               "GAZİ BULVARI", "İNÖNÜ CAD.", "FATİH SOK.", "YENİYOL SOK.",
                                               "ORHANGAZİ CAD.", "ÇINAR SOK."};
    return v;
}

// The last entry is an industrial estate and has no MAH. at its end. The suffix therefore belongs
// to the text and must not be appended by the caller.
const std::vector<const char*>& mahalleler() {
    static const std::vector<const char*> v = {"YENİ MAH.", "SANAYİ MAH.", "MERKEZ MAH.", "CUMHURİYET MAH.",
                                               "GÜZELYALI MAH.", "ESENTEPE MAH.", "KÜÇÜK SANAYİ SİTESİ"};
    return v;
}

// Entries are complete display names and need no ending.
const std::vector<const char*>& bankalar() {
    static const std::vector<const char*> v = {"DORUK BANK", "KERVAN BANKASI", "AKDENİZ BANK", "BOĞAZİÇİ KATILIM"};
    return v;
}

// Each entry is a finished text of one or two sentences that fits any product, as it names no
// brand, size or vehicle. The second text speaks of replacing parts as a set, whatever unit the
// product is sold in.
const std::vector<const char*>& stokBilgileri() {
    static const std::vector<const char*> v = {
        "Ürün orijinal ambalajında gönderilir. Montajdan önce araç şasi numarasını kontrol ediniz.",
        "Montajda üretici tork değerlerine uyunuz. Takım halinde değiştirilmesi önerilir.",
        "Bu ürün üretici garantisi kapsamındadır (2 yıl). Garanti için fatura saklanmalıdır.",
        "Sol ve sağ taraf için ayrı ayrı sipariş veriniz. Resim temsilidir.",
        "Eski tip araçlarda adaptör gerekebilir; bilgi için plasiyerinizle görüşünüz."};
    return v;
}

}  // namespace demo
