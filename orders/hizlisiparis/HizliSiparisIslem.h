#pragma once
#include "orders/hizlisiparis/HizliSiparisListe.h"

#include <QList>
#include <QString>

namespace db {
class Connection;
}

// The data work of the quick order: resolving the codes of a list for the
// selected customer, the basket's quantity rules, and the write of every
// line that can go into the basket. No widgets.
namespace hizlisiparis {

enum class Durum {
    Bulundu,        // one product, quantity as asked
    Duzeltildi,     // one product, quantity raised by the minimum or case rule
    Bulunamadi,
    Secilecek,      // several products answer the code; the user chooses
    Pasif,
    FiyatYok,
    Hatali,         // the line itself could not be read
    Birlestirildi,  // the same product as an earlier line, summed into it
    Eklendi,        // written into the basket
};

// A product that answers a typed code, priced for the customer.
struct Aday {
    QString stokKodu, stokAdi, marka, ureticiKodu, stokDurum, birim, uyari;
    QString eslesme;  // KOD, URETICI, ONCEKI, KOMPAKT
    double listeFiat = 0, netFiyat = 0, kdvliNetFiyat = 0;
    int minSiparis = 1, koliAdedi = 1;
    bool aktif = true;
    bool sepette = false;
    double sepetMiktar = 0;
};

struct Satir {
    ListeSatiri liste;
    QList<Aday> adaylar;
    int secilen = -1;     // the chosen candidate; set when there is exactly one
    double istenen = 0;   // asked for, with later lines of the same product summed in
    double miktar = 0;    // what goes into the basket
    Durum durum = Durum::Bulunamadi;
    QString aciklama;
    const Aday* urun() const { return secilen >= 0 && secilen < adaylar.size() ? &adaylar[secilen] : nullptr; }
    bool eklenebilir() const { return durum == Durum::Bulundu || durum == Durum::Duzeltildi; }
};

struct Kurallar {
    bool koliyeTamamla = false;  // raise a quantity to full cases where the basket would offer it
    bool plasiyer = false;       // representatives may order passive products
};

// Resolves the readable lines in one procedure call (the others keep their
// reading error) and applies the rules. Throws db::DbError (out of scope,
// unknown customer).
QList<Satir> cozumle(db::Connection& c, const QString& cariKodu, const QList<ListeSatiri>& satirlar,
                     const Kurallar& kurallar);

// State, quantity and reason of every line from its chosen candidate; lines
// that name the same product as an earlier one are summed into it. Run again
// after the user chooses among candidates.
void kurallariUygula(QList<Satir>& satirlar, const Kurallar& kurallar);

struct EklemeSonucu {
    int eklenen = 0;
    int eklenemeyen = 0;
};

// Writes every line that can go into the basket in one transaction: a
// product the customer's basket holds keeps its row (with its discount, note
// and special price) and takes the new quantity, the others get new rows
// stamped with the current user. The products are resolved again inside the
// transaction, so a product removed or repriced meanwhile is not written.
// Written lines become Eklendi; on an error nothing is written and it is thrown.
EklemeSonucu sepeteEkle(db::Connection& c, const QString& cariKodu, QList<Satir>& satirlar,
                        const Kurallar& kurallar);

// "N satır sepete eklendi, M satır eklenemedi"
QString ozet(const EklemeSonucu& s);
// The lines not added, as tab-separated "code<TAB>quantity" text to paste back.
QString eklenemeyenler(const QList<Satir>& satirlar);
QString durumMetni(Durum d);

}  // namespace hizlisiparis
