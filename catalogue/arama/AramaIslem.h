#pragma once
#include <QString>
#include <QVariantMap>

#include "core/db/DataSet.h"

namespace db {
class Connection;
}

// The data work of the search page, without widgets: the criteria become the
// list procedure's parameters, the procedure gives the data set, and
// every search leaves its log row.
namespace arama {

// The criteria of one search as the strip holds them (values of the chosen
// items; an empty text is no criterion).
struct AramaKriterleri {
    QString metin;        // quick-search text as typed
    QString marka;        // supplier brand
    QString cariKod;      // the customer whose prices the list shows
    QString anaGrup;      // value of the chosen main category; empty: all
    QString altGrup1;
    QString altGrup2;
    QString aracMarka;
    QString aracModel;
    QString muadil;       // equivalence group
    QString tamamlayici;  // member list " ('A','B')"
    QString stokDurum;    // value of the chosen stock state
    bool kampanya = false;
    bool yeni = false;
    bool plasiyer = false;
    QString grupKodu;      // product group code ("E": the opportunity products)
    bool katalog = false;  // the catalogue view's procedure ap_ListeNew
};

// "ap_Liste" or "ap_ListeNew".
QString listeProseduru(bool katalog);

// The parameters METIN .. ISPLASIYER and GRUPKODU. The text goes through the Turkish-letter
// substitution like every search text; a main category matches its sub-codes.
QVariantMap listeParametreleri(const AramaKriterleri& k);

// Runs the list procedure; throws db::DbError.
db::DataSet urunListesi(db::Connection& c, const AramaKriterleri& k);

// One row of TB_ARAMA.
struct AramaKaydi {
    QString kullaniciId;  // the representative's code, otherwise the customer's
    int terminalNo = 0;
    QString kisit;        // AramaKisitOzeti of the criteria
    int sonuc = 0;        // rows found
    int aktifSure = 0;    // the session's active minutes
};
void aramaKaydiYaz(db::Connection& c, const AramaKaydi& kayit);

}  // namespace arama
