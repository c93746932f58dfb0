/*
 * Loads a user's column switches from the database, maps switch names to basket columns and keeps
 * the configuration in force for the running program. Reading and applying are separate:
 * kolonAyarlariniOku only returns a struct, and nothing changes on screen until that struct goes
 * to kolonAyarlariniYay, which stores it and then calls the registered listeners. The stored
 * configuration and the listener map are statics used without a lock, so calls must not overlap
 * across threads.
 */
#include "core/urun/UrunGorunumKolon.h"

#include <QMap>

#include "core/db/Connection.h"
#include "core/db/Query.h"

namespace urun {

// These spellings go unchanged to the query's field lookups, while KolonAyarlari stores its keys
// in lower case: "kl_TedarikciDurum" is read under that name and kept as "kl_tedarikcidurum".
const QStringList& kolonAnahtarlari() {
    static const QStringList a = {
        QStringLiteral("kl_resim"), QStringLiteral("kl_stok_kodu"), QStringLiteral("kl_stok_adi"),
        QStringLiteral("kl_marka"), QStringLiteral("kl_arac"), QStringLiteral("kl_TedarikciDurum"),
        QStringLiteral("kl_birim"), QStringLiteral("kl_min_siparisadet"), QStringLiteral("kl_stok_durumu"),
        QStringLiteral("kl_bakiye"), QStringLiteral("kl_liste_fiyati"), QStringLiteral("kl_ureticikodu"),
        QStringLiteral("kl_stoknot"), QStringLiteral("kl_isk1"), QStringLiteral("kl_isk2"),
        QStringLiteral("kl_isk3"), QStringLiteral("kl_isk4"), QStringLiteral("kl_isk5"),
        QStringLiteral("kl_isk6"), QStringLiteral("kl_isk7"), QStringLiteral("kl_net_maliyet"),
        QStringLiteral("kl_kdv_dahil_net_maliyet"), QStringLiteral("kl_sizin_fiyatiniz"),
        QStringLiteral("kl_isk_fiat"), QStringLiteral("kl_muadil"), QStringLiteral("kl_tamamlayici"),
        QStringLiteral("kl_kampanya_fiyati"), QStringLiteral("kl_rafkodu"), QStringLiteral("kl_kampanya"),
        QStringLiteral("kl_dovizfiat"), QStringLiteral("kl_doviztipi"), QStringLiteral("KL_KOLIADEDI"),
    };
    return a;
}

// Only the first row counts. With no row the switch table stays empty, and deger() then answers 0
// for each name.
KolonAyarlari kolonAyarlariniOku(db::Connection& c, bool plasiyer, const QString& kod) {
    KolonAyarlari k;
    db::Query q(c, plasiyer ? QStringLiteral("select * from tb_plasiyer where plasiyer_giris_kodu=:kodu")
                            : QStringLiteral("select * from tb_carisabit where cari_kod=:kodu"));
    q.setParam(QStringLiteral("kodu"), kod);
    q.open();
    if (q.isEmpty()) return k;
    q.first();
    k.bulundu = true;
    // A table without one of these columns is accepted; the field then keeps the struct's default.
    if (q.hasField(QStringLiteral("kl_baslik"))) k.baslik = q.field(QStringLiteral("kl_baslik")).asString();
    if (q.hasField(QStringLiteral("kl_carpan"))) k.carpan = q.field(QStringLiteral("kl_carpan")).asFloat();
    if (q.hasField(QStringLiteral("kl_iskcarpan"))) k.iskCarpan = q.field(QStringLiteral("kl_iskcarpan")).asFloat();
    // Each known switch gets an entry, and a column the table lacks becomes 0, so it reads as
    // hidden.
    for (const QString& a : kolonAnahtarlari())
        k.degerler.insert(a.toLower(), q.hasField(a) ? q.field(a).asInt() : 0);
    return k;
}

// Keys in this table must be lower case because the lookup lowers its argument: "KL_BAKIYE" finds
// two columns, while "kl_marka" has no entry and gives an empty list.
QStringList sepetSutunlari(const QString& anahtar) {
    static const QHash<QString, QStringList> h = {
        {QStringLiteral("kl_birim"), {QStringLiteral("grdv_Spt_birim")}},
        {QStringLiteral("kl_stok_durumu"), {QStringLiteral("grdv_Spt_stokdurum")}},
        {QStringLiteral("kl_tedarikcidurum"), {QStringLiteral("grdSepetViewFabrikaStok")}},
        {QStringLiteral("kl_bakiye"), {QStringLiteral("Grdv_Spt_Bakiye"), QStringLiteral("grdv_sb_StokBakiye")}},
        {QStringLiteral("kl_liste_fiyati"), {QStringLiteral("Grdv_Spt_ListeFiyati")}},
        {QStringLiteral("kl_isk1"), {QStringLiteral("grdv_Spt_isk1")}},
        {QStringLiteral("kl_isk2"), {QStringLiteral("grdv_spt_isk2")}},
        {QStringLiteral("kl_isk3"), {QStringLiteral("grdv_spt_isk3")}},
        {QStringLiteral("kl_isk4"), {QStringLiteral("grdv_spt_isk4")}},
        {QStringLiteral("kl_isk5"), {QStringLiteral("grdv_spt_isk5")}},
        {QStringLiteral("kl_isk6"), {QStringLiteral("grdv_spt_KmpIsk")}},
        {QStringLiteral("kl_isk7"), {QStringLiteral("grdv_spt_isk7")}},
        {QStringLiteral("kl_net_maliyet"), {QStringLiteral("Grdv_Spt_NetFiyat")}},
        {QStringLiteral("kl_kdv_dahil_net_maliyet"),
         {QStringLiteral("grdv_Spt_KDVNetFiyat"), QStringLiteral("Grdv_Spt_KDVNetToplam")}},
        {QStringLiteral("kl_ureticikodu"), {QStringLiteral("grdv_spt_ureticikodu")}},
        {QStringLiteral("kl_rafkodu"), {QStringLiteral("grdSepetViewRafKodu")}},
    };
    return h.value(anahtar.toLower());
}

namespace {
KolonAyarlari& gecerli() {
    static KolonAyarlari k;
    return k;
}
// The map is ordered by id, so listeners run in the order they registered.
QMap<int, std::function<void(const KolonAyarlari&)>>& dinleyiciler() {
    static QMap<int, std::function<void(const KolonAyarlari&)>> d;
    return d;
}
// Incremented before use, so the first id is 1 and 0 is free to mean "not registered".
int sonId = 0;
}  // namespace

const KolonAyarlari& gecerliKolonAyarlari() { return gecerli(); }

// The new values are stored before the calls, so a listener that asks gecerliKolonAyarlari()
// already sees them.
void kolonAyarlariniYay(const KolonAyarlari& ayarlar) {
    gecerli() = ayarlar;
    const auto kopya = dinleyiciler();  // a listener may remove itself
    for (const auto& d : kopya)
        if (d) d(ayarlar);
}

// The returned id is the only handle for removal; an empty function is accepted here and skipped
// when settings are published.
int kolonAyarlariDinle(std::function<void(const KolonAyarlari&)> dinleyici) {
    dinleyiciler().insert(++sonId, std::move(dinleyici));
    return sonId;
}

void kolonAyarDinleyiciKaldir(int id) { dinleyiciler().remove(id); }

}  // namespace urun
