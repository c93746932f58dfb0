#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>

namespace db {
class Connection;
}
namespace netopenx {
class NetsisOturumu;
}

// Turning selected open order lines of one customer into one ERP dispatch
// note (type-2 document).
namespace birlestirme {

// One selected row of the merging list (the grid's column positions).
struct IrsaliyeSatiri {
    QString fisNo;          // 1  FISNO
    int sipKont = 0;        // 2  STRA_SIPKONT
    QString stokKodu;       // 4  STOK_KODU
    double kesilecek = 0;   // 10 KESILECEKMIK
    double brutFiyat = 0;   // 11 STHAR_BF
    QString aciklama;       // 15 ACIKLAMA: the application's order number
    std::array<double, 6> iskonto{};  // 16..21
    double netFiyat = 0;    // 22 STHAR_NF
    int depoKodu = 1;       // 23 DEPO_KODU
    QVariant islemAnahtari; // 24 INC_KEY_NO
    QVariant ekAlan1;       // 26 EKALAN1
    QDate vadeTarihi;       // 27 VADE_TARIHI
    int odemeGunu = 0;      // 28 STHAR_ODEGUN
};

struct IrsaliyeIstegi {
    QString irsaliyeNo;   // empty or 15 characters
    QString seriNo;
    QString cariKodu;
    QDate tarih;
    bool seriOtomatik = false;
    bool kosulluFiyat = false;   // branch parameter and the customer's ISKOSUL
    QString plasiyerKodu;        // the customer check's PLASIYER_KODU
    bool projeAktif = false;
    QString projeKodu;
    bool bakiyeIslemKapat = false;  // "Sipariş Bakiye İşlemlerindekini getir" ticked
    QString kapatan;                // closing user of the operations
    QStringList ekAciklama;         // ACIK1..ACIK14 of the order, empty when none
    QList<IrsaliyeSatiri> satirlar; // in selection order
};

inline const QString kSatirSecilmedi = QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz...");
inline const QString kStokYok = QStringLiteral("Teslim edilecek stok bulunamadı......");

// The checks before the question: empty when the note may be made.
QString irsaliyeDenetle(const IrsaliyeIstegi& istek);

// What a run did not ship, and why (nothing left to ship on a line).
class SevkEdilecekYok : public std::exception {
public:
    const char* what() const noexcept override { return "sevk edilecek satır yok"; }
};

struct IrsaliyeSonucu {
    QString belgeNo;
    int kalemSayisi = 0;
};

// Told when the ERP has saved the note, before the application's side.
using KayitGozlemcisi = std::function<void(const QString& belgeNo)>;

// Makes the note on the open session, after finishing what an ended run
// left (IrsaliyeTutma.h): the quantities are decided again from the order
// lines as they are now (a line delivered meanwhile is skipped, a line
// shipped in part gives only its rest, each product no more than its stock),
// a hold names the note, the ERP saves the whole document or nothing, and
// only then are the pending copies removed and the balance operations closed,
// in one transaction with the release of the hold. A line of another
// customer's order refuses the whole note. Raises SevkEdilecekYok when no
// line is left, NetOpenXHatasi for the ERP's refusals, DbError otherwise;
// *erpNumarasi receives the number the ERP header held when the document was
// not saved. Should the application's side fail after the save, the note
// stands, the DbError names its number (also in *erpNumarasi) and the next
// note finishes that side.
IrsaliyeSonucu irsaliyeOlustur(netopenx::NetsisOturumu& oturum, db::Connection& dbSirket,
                               const IrsaliyeIstegi& istek, QString* erpNumarasi = nullptr,
                               const KayitGozlemcisi& kaydedildi = {});

}  // namespace birlestirme
