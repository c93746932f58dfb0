#pragma once
// Transfer of a waiting order into the ERP as a customer-order document:
// reading the order, building the document, taking the order for the
// transfer and writing the result back. No widgets; both the monitor and the
// order detail window use these.
//
// Exactly once: a transfer first takes the order (tb_siparisaktarim, in one
// write transaction that checks the order is still waiting), then looks for
// an ERP order that already carries the order's number as its reference;
// only when there is none does it make a document. The ERP saves through its
// own connection, so a failure or a crash between the ERP's save and the
// write-back leaves the order waiting with its document in the ERP: the next
// transfer finds that document and writes it back instead of making another.
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "orders/netopenx/NetOpenX.h"

namespace db {
class Connection;
}
namespace netopenx {
class NetsisOturumu;
}

namespace aktarim {

// One line as "EXEC ap_SiparisDetayKalem :siparis_no" gives it.
struct SiparisKalemi {
    QString stokKodu;
    double miktar = 0;
    int depoKodu = 1;
    double kdvOrani = 0;
    double isk[6] = {0, 0, 0, 0, 0, 0};
    double brutFiyat = 0;
    QString spNot;
};

// The order header as the transfer reads it (tb_siparis with the customer card).
struct SiparisBasligi {
    bool isKosul = false;          // the customer card has a price condition
    int siparisNo = 0;
    QString cariKodu, cariIsim, kayitCariKodu;
    QDate tarih;
    QString plasiyermi, plasiyerKodu, kartPlasiyerKodu;
    QString muhasebeOnay, kosulKodu, siparisNot, sevkTipi, sevkFirma;
    bool isNakliye = false;
    double nakliyeTutar = 0;
    double cariCarpan = 1;
    QString subeKodu;
    int depoKodu = 1;
};

struct AktarilacakSiparis {
    SiparisBasligi ust;
    QList<SiparisKalemi> kalemler;
};

// The order's header and lines (the detail window's header select and
// ap_SiparisDetayKalem); nothing when the header select finds no row.
std::optional<AktarilacakSiparis> siparisOku(db::Connection& baglanti, int siparisNo);

// The product code the ERP knows: the text before the first "_K", or the code.
QString ReelCode(const QString& stokKodu);

// What the document takes from the settings and the window.
struct BelgeBilgisi {
    QString belgeNo;      // empty: the ERP numbers it
    QDate tarih;          // document date and the four further dates
    bool kdvDahil = false;
    bool projeAktif = false;
    QString projeKodu;
    QString plasiyerKodu;  // empty: the representative of the customer card
};

// Fills a new customer-order document from the order: header, condition
// pricing (kosullu: the branch's parameter and the card's condition), every
// line. The document is not saved.
void belgeDoldur(netopenx::Fatura& belge, const AktarilacakSiparis& siparis, const BelgeBilgisi& bilgi, bool kosullu);

// The number of the ERP customer order that already carries this order's
// reference, or empty.
QString aktarilmisBelge(netopenx::NetsisOturumu& erp, const SiparisBasligi& ust);

// The order taken for one transfer; released when the object goes (after
// the write-back or a failure). A transfer of another user or process waits
// for nothing: it sees the order taken and leaves it.
class AktarimTutucu {
public:
    // Takes the order when it is waiting ('H'; with kilitsiz also not
    // locked) and no live transfer holds it. Nothing when it cannot.
    static std::optional<AktarimTutucu> al(db::Connection& baglanti, int siparisNo, const QString& kullanici,
                                           bool kilitsiz);
    AktarimTutucu(AktarimTutucu&& o) noexcept;
    AktarimTutucu& operator=(AktarimTutucu&&) = delete;
    ~AktarimTutucu();

    int siparisNo() const { return siparisNo_; }
    // Writes the result back and lets the order go, in one transaction:
    // state 'E', entegre 'E', the number, the answer, the user, the time.
    void sonucuYaz(const QString& belgeNo, const QString& yanit, const QString& aktaran);

private:
    AktarimTutucu(db::Connection& baglanti, int siparisNo) : baglanti_(&baglanti), siparisNo_(siparisNo) {}
    void birak();

    db::Connection* baglanti_;
    int siparisNo_;
};

// How one order ended.
struct AktarimSonucu {
    QString belgeNo;
    bool yeniBelge = false;  // false: an earlier document of the order was written back
};

// Told when the ERP has saved an order's document, before the write-back.
using KayitGozlemcisi = std::function<void(int siparisNo, const QString& belgeNo)>;

// Steps after the session is open and the order taken: look for the earlier
// document, otherwise number (when bilgi.belgeNo is empty and seri is not:
// GetFaturaNo), build and save; then write back. Errors are the library's
// (NetOpenXHatasi) or the database's (DbError); then nothing is written back.
AktarimSonucu siparisiAktar(netopenx::NetsisOturumu& erp, AktarimTutucu& tutucu, const AktarilacakSiparis& siparis,
                            BelgeBilgisi bilgi, const QString& seri, const QString& yanit, const QString& aktaran,
                            const KayitGozlemcisi& kaydedildi = {});

}  // namespace aktarim
