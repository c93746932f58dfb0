#pragma once
// The ERP's integration library as the program uses it: a kernel opens a
// company, makes documents (customer orders, dispatch notes), numbers, saves
// and prints them, and runs statements on the company database.
//
// The library itself is closed; this is the interface of the operations the
// program needs, and kernelOlustur() gives the one implementation, which keeps
// the company in the ERP tables (TBL...) of the company database. Every
// failure is a NetOpenXHatasi carrying the library's own text.
//
// Lifetimes: a company must be closed before its kernel, documents and query
// objects before their company. None of the objects is shared between threads.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>
#include <stdexcept>

namespace db {
struct ConnectionInfo;
}

namespace netopenx {

// A failure of the library; mesaj() is its text as the user is to read it.
class NetOpenXHatasi : public std::runtime_error {
public:
    explicit NetOpenXHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj) {}
    const QString& mesaj() const { return mesaj_; }

private:
    QString mesaj_;
};

// Document kinds the program makes.
enum class BelgeTipi {
    Irsaliye = 2,         // sales dispatch note (TBLFATUIRS FTIRSIP '3', lines TBLSTHAR)
    MusteriSiparisi = 7,  // customer order (TBLSIPAMAS FTIRSIP '6', lines TBLSIPATRA)
};

// What a company is opened with.
struct SirketGirisi {
    int vtTipi = 0;        // database type; 0 = the company database of the ERP's server
    QString vtAdi;         // company database (the ERP company's name)
    QString vtKullanici;   // database user
    QString vtSifre;       // database password
    QString kullanici;     // ERP user
    QString sifre;         // ERP password
    int sube = 0;          // branch code
};

// Header of a document (IFatUst). Plain values: the document checks them when
// it is saved, and after a save the header holds what the ERP stored (the
// number it gave, the totals it computed).
struct FatUst {
    QString belgeNo;       // 15 characters; empty: the ERP numbers it from the branch's series
    QString cariKod;       // customer (must exist in TBLCASABIT)
    QDate tarih;           // document date
    QDate fiiliTarih;      // actual date of the movement
    QDate siparisTarihi;   // order date
    QDate teslimTarihi;    // delivery date; also the lines' delivery date
    QDate vadeTarihi;      // due date of the document; the condition operations fill it
    QDateTime kayitZamani, duzeltmeZamani, onayZamani;  // time stamps; empty: now
    bool kdvDahil = false;  // prices include VAT
    QString plasiyerKodu;  // sales representative
    QString aciklama;      // order reference (type 7: the application's order number)
    QString kosulKodu;     // price condition; set by kosulBelirle()
    int odemeGunu = 0;     // payment days; set by kosulUygula()
    QString projeKodu;
    double nakliyeTutari = 0;  // freight to be charged (kept beside the totals, not in them)
    QString ACIK[17];      // extra explanations ACIK1 .. ACIK16 (index 0 unused); 100 characters each

    // Read back after a save (with hesapSekli 0 computed from the lines).
    double brutTutar = 0, satirIskonto = 0, kdv = 0, genelToplam = 0;
};

// Line of a document (IFatKalem). kalemEkle() fills what the ERP knows of the
// product (name, currency type, foreign-currency price, VAT rate, list price);
// the caller sets the rest.
struct FatKalem {
    QString stokKodu;
    QString stokAdi;       // filled by the ERP
    double miktar = 0;     // must be above 0 when saved
    int depoKodu = 1;      // warehouse
    int dovizTipi = 0;     // currency type (0 = TL)
    double dovizFiyati = 0;  // foreign-currency price
    double kdvOrani = 0;   // percent
    double iskonto[6] = {0, 0, 0, 0, 0, 0};  // discount rates 1..6, percent
    double brutFiyat = 0;  // gross unit price
    double netFiyat = 0;   // net unit price; 0: the ERP computes it from gross price and discounts
    int odemeGunu = 0;     // payment days; the condition-aware line fills it
    QDate vadeTarihi;      // due date; the condition-aware line fills it
    QVariant EKALAN1;      // extra field 1 (text or null)
    QString projeKodu;
    // Dispatch notes: the customer-order line the quantity is delivered from.
    QString siparisNo;     // TBLSIPATRA.FISNO
    int siparisSira = 0;   // TBLSIPATRA.STRA_SIPKONT
};

// A document of one kind for one company (IFatura).
//
// The two switches:
//  - hesapSekli (the first, an integer): 0 = the ERP computes the header
//    totals from the lines when saving; 1 = the totals of the header are kept
//    as the caller set them.
//  - kosulsuz (the second, a flag): true = no condition pricing on this
//    document: payment days and due dates stay as the caller set them and the
//    condition operations are refused.
// The two condition operations, run one after the other:
//  - kosulBelirle(): reads the customer's price condition and its payment
//    term into the header (kosulKodu, odemeGunu); refused for an unknown
//    customer or one without a condition.
//  - kosulUygula(): dates the document by the condition: vadeTarihi = tarih +
//    odemeGunu. Refused before kosulBelirle() or without a document date.
// After both, kosulluKalem(i) gives the line with payment days and due date
// computed from the condition; kalem(i) gives the line as it is.
class Fatura {
public:
    virtual ~Fatura() = default;
    virtual BelgeTipi tip() const = 0;

    virtual FatUst& ust() = 0;
    virtual void setHesapSekli(int sekil) = 0;
    virtual void setKosulsuz(bool kosulsuz) = 0;
    virtual void kosulBelirle() = 0;
    virtual void kosulUygula() = 0;

    // A new line from a product code (refused when the ERP does not know it).
    virtual FatKalem& kalemEkle(const QString& stokKodu) = 0;
    virtual int kalemSayisi() const = 0;
    // The line at a position (0-based); an out-of-range position is refused.
    virtual FatKalem& kalem(int sira) = 0;
    virtual FatKalem& kosulluKalem(int sira) = 0;

    // The next free number of a series (1 to 3 characters), 15 characters
    // long. Each branch counts a series on its own, passing over numbers a
    // document of this kind already has in any branch. The number is
    // reserved: two callers never get the same one, and a number whose
    // document is never saved stays unused.
    virtual QString yeniNumara(const QString& seri) = 0;

    // Checks and saves the whole document in one transaction: either all of
    // it is in the ERP tables afterwards or nothing is. Refused: a number
    // that is not 15 characters or is already used (by a document of this
    // kind in any branch), an unknown customer or
    // product, a line with quantity 0, a document without lines. A document
    // is saved once; a second save is refused.
    virtual void kaydet() = 0;
    virtual bool kaydedildi() const = 0;
};

// The query object of a company (the ERP's SQL on the company database).
// Values are bound by name (:NAME); a parameter keeps its value until it is
// set again or the parameters are cleared.
class Sorgu {
public:
    virtual ~Sorgu() = default;
    virtual void parametre(const QString& ad, const QVariant& deger) = 0;
    virtual void parametreleriTemizle() = 0;
    virtual void ac(const QString& select) = 0;      // keeps the rows; the first is current
    virtual qint64 calistir(const QString& sql) = 0;  // answers the rows changed
    virtual bool eof() const = 0;
    virtual void sonraki() = 0;
    virtual int kayitSayisi() const = 0;
    // A field of the current row as text; empty for null or when there is no
    // row. An unknown field is refused.
    virtual QString alanMetin(const QString& ad) const = 0;
    virtual QVariant alan(const QString& ad) const = 0;
};

// Where a printed document goes.
enum class BaskiHedefi { Onizleme, Yazici, Pdf };

// An open company (ISirket).
class Sirket {
public:
    virtual ~Sirket() = default;
    virtual QString vtAdi() const = 0;
    virtual int sube() const = 0;
    virtual QString kullanici() const = 0;
    // Logs off; afterwards every operation on the company is refused.
    virtual void logoff() = 0;
    virtual bool acik() const = 0;
};

// The kernel (IKernel): opens companies and makes their objects.
class Kernel {
public:
    virtual ~Kernel() = default;

    // Refused: an unknown company, a wrong ERP user or password, a branch
    // without document parameters (TBLSFATUPRM).
    virtual std::unique_ptr<Sirket> sirketAc(const SirketGirisi& giris) = 0;
    virtual std::unique_ptr<Fatura> yeniFatura(Sirket& sirket, BelgeTipi tip) = 0;
    virtual std::unique_ptr<Sorgu> yeniSorgu(Sirket& sirket) = 0;

    // The print object: prints the saved document of this kind, number and
    // customer in the ERP's own layout to the destination chosen below.
    virtual void yazdir(Sirket& sirket, BelgeTipi tip, const QString& belgeNo, const QString& cariKod) = 0;
    virtual void setBaskiHedefi(BaskiHedefi hedef, const QString& pdfKlasoru = QString()) = 0;

    // Releases the kernel; afterwards every operation is refused.
    virtual void release() = 0;
};

// Creates the kernel over the ERP's server (for the embedded engine: the
// database file that holds the company tables). Refused when the server
// cannot be reached.
std::unique_ptr<Kernel> kernelOlustur(const db::ConnectionInfo& sunucu);

}  // namespace netopenx
