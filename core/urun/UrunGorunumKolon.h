#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class Connection;
}

// The user's column configuration: the kl_ switches of his own row in
// tb_carisabit (customer user) or tb_plasiyer (sales representative).
// 0 hidden, 1 shown, 2 hidden and locked; any value other than 0 and 2 shows.
namespace urun {

struct KolonAyarlari {
    bool bulundu = false;  // the user's row exists
    QString baslik;        // kl_baslik: caption of the customer-price column
    double carpan = 0;     // kl_carpan
    double iskCarpan = 0;  // kl_iskcarpan
    QHash<QString, int> degerler;  // switch (lower case) -> value

    // A missing switch reads as 0.
    int deger(const QString& anahtar) const { return degerler.value(anahtar.toLower(), 0); }
    bool gorunur(const QString& anahtar) const {
        const int v = deger(anahtar);
        return v != 0 && v != 2;
    }
};

// Every switch in the order of the record, spelled as the tables spell them.
const QStringList& kolonAnahtarlari();

// Reads the record; the code is bound as a parameter. A missing row gives
// bulundu = false and every switch 0.
KolonAyarlari kolonAyarlariniOku(db::Connection& c, bool plasiyer, const QString& kod);

// The basket and order-balance columns each switch drives besides the
// product grid (grids of other pages apply them by these object names).
QStringList sepetSutunlari(const QString& anahtar);

// The configuration in force for this run; pages with product grids listen
// so that a saved change applies at once everywhere.
const KolonAyarlari& gecerliKolonAyarlari();
void kolonAyarlariniYay(const KolonAyarlari& ayarlar);
int kolonAyarlariDinle(std::function<void(const KolonAyarlari&)> dinleyici);
void kolonAyarDinleyiciKaldir(int id);

}  // namespace urun
