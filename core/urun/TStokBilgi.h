#pragma once
#include <QString>
#include <QVariant>

namespace db {
class Connection;
}

// What one add-to-basket call knows about its product: price, stock and the
// customer's basket row. One instance for the run (StokBilgi()); every call
// overwrites the fields its steps fill.
class TStokBilgi {
public:
    QString StokKodu;
    QString StokAdi;
    double ListeFiat = 0;
    double NetFiat = 0;
    double KdvliNetFiyat = 0;
    QString StokDurum;
    QString StokDurum1;
    QString StokDurum2;
    int FabrikaDurum = 0;
    int MinSiparis = 0;
    int KoliAdedi = 0;
    QString Birim;
    int IskontoKisit = 0;
    int Image = 0;
    QString Uyari;
    QString GonderimYeri;  // "liste" or "sepet"

    bool Yeni = true;
    double SiparisMiktar = 0;
    double CepIsk = 0;
    qint64 KayitNumarasi = 0;
    QString SatirNot;
    double OzelFiyat = 0;

    // ap_StokBilgiGetir for StokKodu and the selected customer. Answers false
    // when there is no row (the product is gone); the product's fields are
    // then empty, never the previous product's.
    bool BilgiGetir();
    // Looks up the customer's basket row of StokKodu. Coming from a product
    // list, an existing row is announced with who added it and how many.
    void SepetKotrol();
    // Quantity still open on earlier orders of the customer for StokKodu.
    double SiparisKontrol(const QString& sCariKod);
};

TStokBilgi& StokBilgi();

// ---- basket row writers (tb_sepet), shared by every screen that adds products

// The identity a basket row is stamped with: the current user's.
struct SepetKimligi {
    QString plasiyermi;
    QString plasiyerKodu;
    int terminalNo = 0;
    QString kayitId;  // customer code for a customer, representative code for a representative
};
SepetKimligi sepetKimligi();

struct SepetSatiri {
    QString cariKodu;
    QString stokKodu;
    double miktar = 0;
    double cepIsk = 0;
    QString spNot;
    double ozelFiyat = 0;
};

// The existence lookup before a write: the row of (customer, product)
// whoever wrote it.
struct MevcutSepetSatiri {
    bool var = false;
    qint64 inckeyno = 0;
    double miktar = 0;
    double cepIsk = 0;
    QString kayitId;
    QString spNot;
    double ozelFiyat = 0;
};
MevcutSepetSatiri sepetSatiriBul(db::Connection& c, const QString& cariKodu, const QString& stokKodu);

extern const char* const kSepetInsertSql;  // qrySepetInsert
extern const char* const kSepetUpdateSql;  // qrySepetUpdate
extern const char* const kSepetBulSql;     // the existence lookup

// qrySepetInsert / qrySepetUpdate with the current user's identity.
void qrySepetInsert(db::Connection& c, const SepetSatiri& s);
// Answers the rows changed (0 when the row is gone).
qint64 qrySepetUpdate(db::Connection& c, qint64 inckeyno, const SepetSatiri& s);
// Looks the pair up and inserts or updates the row found, in one write
// transaction, so that two writers of one product leave one row. Writers that
// take no pocket discount, note or special price pass digerleriniKoru: an
// update then writes back the row's own values of those. Answers true for an
// insert.
bool sepeteYaz(db::Connection& c, const SepetSatiri& s, bool digerleriniKoru);

// Half-to-even rounding to `digits` decimals (RoundTo(x, -2) is digits = 2);
// representation noise below 1e-9 of the last digit is ignored.
double yuvarlaCift(double x, int digits);
