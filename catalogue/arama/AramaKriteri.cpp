/*
 * Keeps the ring of remembered searches and builds two texts from the criteria: the log summary
 * and the message of an empty result. The texts depend only on their arguments; the history
 * depends on AramaGecmisIndex, which onceki moves.
 */
#include "catalogue/arama/AramaKriteri.h"

// Copies from the low end upwards, so each entry is read before it is overwritten. The index stays
// where it is; restarting the walk takes a call of sifirla.
void TAramaGecmisi::AramaGecmisineEkle(const TArama& a) {
    for (int i = 1; i < kBoyut; ++i) kayitlar_[static_cast<size_t>(i - 1)] = kayitlar_[static_cast<size_t>(i)];
    kayitlar_[kBoyut - 1] = a;
}

// After three searches and a reset, the steps give entries 20, 19 and 18; the next ones are still
// blank searches.
const TArama& TAramaGecmisi::onceki() {
    AramaGecmisIndex = AramaGecmisIndex == 0 ? kBoyut - 1 : AramaGecmisIndex - 1;
    return kayit(AramaGecmisIndex);
}

QString AramaKisitOzeti(const AramaOzetGirdisi& g) {
    QString s;
    auto parca = [&s](const QString& etiket, const QString& deger) {
        if (!deger.isEmpty()) s += QLatin1Char('[') + etiket + QStringLiteral("]->{") + deger + QStringLiteral("} ");
    };
    parca(QStringLiteral("Hızlı Arama"), g.hizli);
    parca(QStringLiteral("Araç Marka"), g.aracMarka);
    parca(QStringLiteral("Araç Model"), g.aracModel);
    // Tested by index and not by text, because item 0 is the blank choice and -1 means none.
    if (g.durumIndeksi > 0) s += QStringLiteral("[Stok Durumu]->{") + g.durumAciklama + QStringLiteral("} ");
    parca(QStringLiteral("Tedarikçi"), g.tedarikci);
    parca(QStringLiteral("Ana Ürün Grubu"), g.anaGrup);
    parca(QStringLiteral("Alt Ürün Grubu 1"), g.altGrup1);
    parca(QStringLiteral("Alt Ürün Grubu 2"), g.altGrup2);
    if (g.kmp) s += QStringLiteral("[Kampanya]->{x} ");
    if (g.yeni) s += QStringLiteral("[Yeni]->{x} ");
    parca(QStringLiteral("Muadil"), g.muadil);
    parca(QStringLiteral("Orjinal Kodu"), g.orjinalKodu);
    parca(QStringLiteral("Grup Kodu"), g.grupKodu);
    return s;
}

QString BulunamadiMesaji(const QString& tedarikci, bool kmp, bool yeni, const QString& hizli) {
    QString m;
    if (!tedarikci.isEmpty()) m += tedarikci + QStringLiteral(" Markalı ");
    if (kmp) m += QStringLiteral(" Kampanyalı ");
    if (yeni) m += QStringLiteral(" Yeni ");
    if (!hizli.isEmpty()) m += QLatin1Char(' ') + hizli + QStringLiteral(" aramalı ");
    // Criteria other than these four, such as a vehicle make alone, leave m empty and so give no
    // message.
    if (m.isEmpty()) return {};
    return m + QStringLiteral(" ürün bulunamadı.. ");
}
