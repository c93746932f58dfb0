#pragma once
#include <QString>
#include <array>
#include <optional>
#include <stdexcept>

#include "core/db/DataSet.h"
#include "core/db/DbError.h"

namespace db {
class Connection;
}

// The data work of the order detail window, the line editor and the lock
// dialog: each call takes the connection, decides its look-up and its write
// inside one write transaction and throws a typed error; no widgets.
namespace siparisdetay {

inline constexpr const char* kKilitliMesaji = "Sipariş Kilitlenmiş işlem yapamazsınız...";

// A refused step: the order is locked, changed or gone meanwhile, or the
// input is bad. The message is the one the user reads.
class IslemReddi : public db::DbError {
public:
    using db::DbError::DbError;
    const char* className() const override { return "IslemReddi"; }
};
class SiparisKilitli : public IslemReddi {
public:
    SiparisKilitli() : IslemReddi(QString::fromUtf8(kKilitliMesaji)) {}
};
// The line changed after the editor read it; the user works on its current values.
class SatirDegisti : public IslemReddi {
public:
    using IslemReddi::IslemReddi;
};

// The header select of the detail window and of the transfer.
extern const char* const kSiparisBaslikSql;

db::DataSet basligiOku(db::Connection& c, int siparisNo);
db::DataSet satirlariOku(db::Connection& c, int siparisNo);  // ap_SiparisDetayKalem

// Lock state read from the table now ('E' locked, 'H' free); empty when the
// order does not exist.
QString kilitDurumu(db::Connection& c, int siparisNo);

// ---- finance box: Borç, Alacak and Bakiye = |Borç − Alacak|; all 0 without movements
struct FinansKutusu {
    double borc = 0, alacak = 0, bakiye = 0;
};
FinansKutusu finansKutusu(db::Connection& c, const QString& kayitCariKodu);

// ---- margin grade: margin = (net − purchase) × 100 / net. "H" for a margin
// of 0 or less, "G" up to 5, "F" up to 10, ... "B" up to 30, "A" above. A net
// total of 0 (or less) earns nothing: "H". An order without lines has no grade.
QString puanNotu(double netToplam, double alisToplam);
QString siparisPuani(db::Connection& c, int siparisNo);

// ---- lines
struct SatirDegerleri {
    double miktar = 0;
    std::array<double, 6> isk{};
    bool operator==(const SatirDegerleri& o) const;
};
// The line's values as stored now; nullopt when the line is gone.
std::optional<SatirDegerleri> satirDegerleri(db::Connection& c, qint64 inckeyno);

// Checks the editor's input: a number, greater than 0, a multiple of the
// product's minimum quantity (when it has one); discounts within 0..100. An empty answer
// means the values are good; otherwise the message to show.
QString girisDenetle(const QString& miktarMetni, double minimumMiktar, const std::array<QString, 6>& iskMetinleri,
                     SatirDegerleri& sonuc);

// Deletes a line and recomputes the order's totals, in one transaction.
void satirSil(db::Connection& c, int siparisNo, qint64 inckeyno);
// Writes quantity and discounts (and the net price that follows from them)
// and recomputes the totals, in one transaction. beklenen is what the editor
// showed: when the stored line differs, nothing is written and SatirDegisti
// is raised, so a second editor cannot overwrite a change it has not seen.
void satirGuncelle(db::Connection& c, int siparisNo, qint64 inckeyno, const SatirDegerleri& beklenen,
                   const SatirDegerleri& yeni);
// "Siparişi Sil": state 'S' with who and when.
void siparisSil(db::Connection& c, int siparisNo, const QString& kullanici);

// ---- locks
// Does the typed password open a stored lock? The stored value is the
// password's digest; an older value that is no digest is the password itself.
bool kilitSifresiDogru(const QString& saklanan, const QString& yazilan);
// Locks a free order with the digest of the password; refuses an empty
// password and an order locked meanwhile.
void kilitle(db::Connection& c, int siparisNo, const QString& sifre, const QString& aciklama,
             const QString& kullanici);
// Unlocks with the password; false (nothing written) when it is wrong.
bool kilidiAc(db::Connection& c, int siparisNo, const QString& sifre);

}  // namespace siparisdetay
