#pragma once
#include <QString>

// The statements that list open ERP customer-order lines for the closing and
// merging dialogs, and the two ERP closing statements.
namespace bakiye {

// The four forms of the closing lists (dbSirket).
enum class KapatmaListesi {
    SiparisNo,     // :FISNO, :SUBE_KODU
    Cari,          // :CKOD1, :CKOD2, :SUBE_KODU
    CariIptal,     // as Cari, only lines with an active cancel operation (INC_KEY_NO)
    Marka,         // :MKOD, :SUBEKODU
};
QString kapatmaSorgusu(KapatmaListesi tur);

// The three listing paths of the merging dialog.
enum class BirlestirmeListesi {
    SiparisNo,  // dbNetsis: :FISNO, :SUBE_KODU
    CariSevk,   // dbSirket: :CKOD1, :CKOD2, :SUBE_KODU, only lines released for shipment (INC_KEY_NO)
    Cari,       // dbNetsis: :CKOD1, :CKOD2, :SUBE_KODU
};
QString birlestirmeSorgusu(BirlestirmeListesi tur);

// Extra explanations of an order (:FATIRSNO, :CKOD), on the list's connection.
extern const char* const kSiparisEkAciklamaSql;

// The ERP closing statements with their values as parameters: order number
// :FISNO, product :STOK_KODU, line :STRA_SIPKONT and, for the order line,
// customer :STHAR_ACIKLAMA.
extern const char* const kSipatraKapatSql;
extern const char* const kSTharKapatSql;
}  // namespace bakiye
