/*
 * Builds the column layouts of the order tracking grids: the public functions take a grid and
 * append columns in display order, tying each to a field of the result set the grid will be given.
 * The helpers metin(), sayi() and tarih() cover the plain columns; picture columns and the
 * irsaliye list are set up step by step. No list is loaded here, but the hints of the balance grid
 * run later, when a cell's hint is wanted, and then read the session, the connection and the main
 * window.
 */
#include "orders/takip/TakipSutunlari.h"

#include <QLabel>

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/Grid.h"
#include "core/ui/GridYardimci.h"
#include "core/urun/UrunGorunum.h"
#include "core/urun/UrunGorunumSorgu.h"

namespace takip {

using ui::GridSutun;
using ui::SutunTuru;

namespace {

// The part after the semicolon is the form of negative numbers. Read as the usual number picture,
// 0 forces a digit and # shows one only when needed, so 2.5 has two decimals as an amount and one
// as a quantity.
const QString kPara = QStringLiteral(",0.00;-,0.00");
const QString kMiktar = QStringLiteral(",0.##;-,0.##");

void metin(ui::Grid& g, const QString& ad, const QString& baslik, const QString& alan, int gen) {
    g.sutunEkle(GridSutun::metin(ad, baslik, alan, gen));
}
void sayi(ui::Grid& g, const QString& ad, const QString& baslik, const QString& alan, const QString& bicim, int gen) {
    g.sutunEkle(GridSutun::sayi(ad, baslik, alan, bicim, gen));
}
// Starts as a text column and is then switched to a date; 5 March 2024 reads 05.03.2024.
void tarih(ui::Grid& g, const QString& ad, const QString& baslik, const QString& alan, int gen) {
    GridSutun s = GridSutun::metin(ad, baslik, alan, gen);
    s.tur = SutunTuru::Tarih;
    s.bicim = QStringLiteral("dd.MM.yyyy");
    g.sutunEkle(s);
}

// The search page's legend text for "3ARA", when that page is there.
QString arayinizMetni() {
    // Looked up anew on each call, so a changed label text is followed. Without a context, a main
    // window or the label, the fixed text below is used.
    if (MainContext* ctx = mainContext())
        if (QWidget* w = ctx->anaPencere())
            if (auto* l = w->findChild<QLabel*>(QStringLiteral("lblStokDurumInfoArayiniz"))) return l->text();
    return QStringLiteral("Arayınız..");
}

}  // namespace

// The view name is put before each column name, so the two order grids get different names from
// the same code: grdOnaylanmisView gives grdOnaylanmisViewSiparisNo. Four columns are common;
// onaylanmis adds five, one of them in the middle, so a column's position depends on the flag.
void siparisSutunlari(ui::Grid& g, bool onaylanmis) {
    const QString v = g.viewAdi();
    sayi(g, v + QStringLiteral("SiparisNo"), QStringLiteral("Siparis No"), QStringLiteral("siparis_no"), QStringLiteral("0"), 80);
    tarih(g, v + QStringLiteral("Tarih"), QStringLiteral("Tarih"), QStringLiteral("tarih"), 90);
    if (onaylanmis)
        metin(g, v + QStringLiteral("EntegreNo"), QStringLiteral("Entegre No"), QStringLiteral("entegre_no"), 120);
    sayi(g, v + QStringLiteral("GenelToplam"), QStringLiteral("Genel Toplam"), QStringLiteral("genel_toplam"), kPara, 100);
    metin(g, v + QStringLiteral("Mesaj"), QStringLiteral("Mesaj"), QStringLiteral("siparis_not"), 260);
    if (onaylanmis) {
        metin(g, v + QStringLiteral("Onaylayan"), QStringLiteral("Onaylayan"), QStringLiteral("ONAYLAYAN"), 90);
        metin(g, v + QStringLiteral("Aktaran"), QStringLiteral("Aktaran"), QStringLiteral("aktaran"), 90);
        // Not built with tarih(): that would set dd.MM.yyyy, while here bicim stays as
        // GridSutun::metin() leaves it.
        GridSutun t = GridSutun::metin(v + QStringLiteral("AktarimTarihi"), QStringLiteral("Aktarım Tarihi"),
                                       QStringLiteral("onay_tarih"), 130);
        t.tur = SutunTuru::Tarih;
        g.sutunEkle(t);
        metin(g, v + QStringLiteral("Yanit"), QStringLiteral("Yanıt"), QStringLiteral("siparis_yanit"), 200);
    }
}

// Seven columns, or nine with onaylanmis. The field names must be those of the set from
// siparisSatirlari(), whose rows reach the grid filtered to one order.
void siparisSatirSutunlari(ui::Grid& g, bool onaylanmis) {
    const QString v = g.viewAdi();
    metin(g, v + QStringLiteral("StokKodu"), QStringLiteral("Stok Kodu"), QStringLiteral("stok_kodu"), 120);
    metin(g, v + QStringLiteral("StokAdi"), QStringLiteral("Stok Adı"), QStringLiteral("stok_adi"), 240);
    metin(g, v + QStringLiteral("UreticiKodu"), QStringLiteral("Üretici Kodu"), QStringLiteral("uretici_kodu"), 110);
    sayi(g, v + QStringLiteral("Miktar"), QStringLiteral("Miktar"), QStringLiteral("miktar"), kMiktar, 60);
    sayi(g, v + QStringLiteral("NetFiyat"), QStringLiteral("Net Fiyat"), QStringLiteral("net_fiat"), kPara, 90);
    sayi(g, v + QStringLiteral("NetTutar"), QStringLiteral("Net Tutar"), QStringLiteral("nettutar"), kPara, 90);
    sayi(g, v + QStringLiteral("KdvNetTutar"), QStringLiteral("Kdv Dahil Net Tutar "), QStringLiteral("kdvnettutar"), kPara, 120);
    if (onaylanmis) {
        metin(g, v + QStringLiteral("Kaydeden"), QStringLiteral("Kaydeden"), QStringLiteral("KAYIT_ID"), 90);
        metin(g, v + QStringLiteral("Gonderen"), QStringLiteral("Gönderen"), QStringLiteral("GONDEREN_ID"), 90);
    }
}

// The names are fixed here and not taken from the view name, because TtabSiparis looks for
// grdv_sb_muadil, grdv_sb_stokdurum and grdv_sb_bakiye by these exact words. Renaming one breaks
// the double click on the equivalents flag or the list of columns passed on from it.
void bakiyeSutunlari(ui::Grid& g) {
    metin(g, QStringLiteral("grdv_sb_fisno"), QStringLiteral("Sipariş No"), QStringLiteral("FISNO"), 120);
    tarih(g, QStringLiteral("grdv_sb_tarih"), QStringLiteral("Tarihi"), QStringLiteral("TARIH"), 80);
    metin(g, QStringLiteral("grdv_sb_stokkodu"), QStringLiteral("Stok Kodu"), QStringLiteral("STOK_KODU"), 120);
    metin(g, QStringLiteral("grdv_sb_stokadi"), QStringLiteral("Stok Adı"), QStringLiteral("STOK_ADI"), 240);
    metin(g, QStringLiteral("grdv_sb_ureticikodu"), QStringLiteral("Üretici Kodu"), QStringLiteral("URETICI_KODU"), 110);
    metin(g, QStringLiteral("grdv_sb_marka"), QStringLiteral("Marka"), QStringLiteral("MARKA"), 90);
    GridSutun muadil = GridSutun::metin(QStringLiteral("grdv_sb_muadil"), QStringLiteral("Muadil"), QStringLiteral("muadil"), 50);
    muadil.tur = SutunTuru::BayrakResmi;
    // The setting is read while the grid is being built, so it has to be loaded before that.
    muadil.resimler = urun::muadilResimleri(Properties().MuadilVarYok);
    // The cell value is turned into a number and cut to a whole one before the hint text is
    // picked.
    muadil.ipucu = [](const ui::HucreBaglami& c) {
        return urun::sepetMuadilIpucu(static_cast<int>(urun::sayiDegeri(c.deger())));
    };
    g.sutunEkle(muadil);
    GridSutun durum = GridSutun::metin(QStringLiteral("grdv_sb_stokdurum"), QStringLiteral("Stok Durumu"),
                                       QStringLiteral("STOK_DURUM"), 80);
    durum.tur = SutunTuru::DurumResmi;
    durum.resimler = urun::durumResimleri();
    // The row's product code is the third column's ("Stok Kodu").
    durum.ipucu = [](const ui::HucreBaglami& c) {
        // User and connection are fetched inside the lambda, not captured when the grid is built,
        // so a hint asked for after another login uses the user of that moment. The status comes
        // from the cell itself, the product code from another field of the same row.
        const TProgramUser& u = ProgramUser();
        return urun::stokDurumIpucu(DataListeModul().dbSirket, u.Plasiyermi, u.plasiyer(), c.deger().toString(),
                                    c.alan(QStringLiteral("STOK_KODU")).toString(), arayinizMetni());
    };
    g.sutunEkle(durum);
    sayi(g, QStringLiteral("grdv_sb_bakiye"), QStringLiteral("Bakiye"), QStringLiteral("BAKIYE"), kMiktar, 60);
    sayi(g, QStringLiteral("grdv_sb_siparismiktari"), QStringLiteral("Sipariş Miktarı"), QStringLiteral("STHAR_GCMIK"), kMiktar, 90);
    sayi(g, QStringLiteral("grdv_sb_gonderilen"), QStringLiteral("Gönderilen Miktar"), QStringLiteral("TESLIMMIK"), kMiktar, 110);
    sayi(g, QStringLiteral("grdv_sb_kalan"), QStringLiteral("Kalan Miktar"), QStringLiteral("KALANMIK"), kMiktar, 90);
}

// The rows belong to one product but to different customers, so the customer name has a column and
// the product name has none.
void stokBakiyeSutunlari(ui::Grid& g) {
    const QString v = g.viewAdi();
    tarih(g, v + QStringLiteral("Tarih"), QStringLiteral("Tarih"), QStringLiteral("TARIH"), 80);
    metin(g, v + QStringLiteral("FisNo"), QStringLiteral("Fiş No"), QStringLiteral("FISNO"), 130);
    metin(g, v + QStringLiteral("StokKodu"), QStringLiteral("Stok Kodu"), QStringLiteral("STOK_KODU"), 120);
    metin(g, v + QStringLiteral("CariIsim"), QStringLiteral("Cari İsim"), QStringLiteral("CARI_ISIM"), 260);
    sayi(g, v + QStringLiteral("SiparisMiktari"), QStringLiteral("Sipariş Miktarı"), QStringLiteral("STHAR_GCMIK"), kMiktar, 90);
    sayi(g, v + QStringLiteral("TeslimMiktari"), QStringLiteral("Teslim Miktarı"), QStringLiteral("TESLIMMIK"), kMiktar, 90);
    sayi(g, v + QStringLiteral("KalanMiktar"), QStringLiteral("Kalan Miktar"), QStringLiteral("KALANMIK"), kMiktar, 90);
}

// Reads the result of the same procedure as bakiyeSutunlari(), so a field renamed there has to be
// changed in both functions.
void cariBakiyeSutunlari(ui::Grid& g) {
    const QString v = g.viewAdi();
    tarih(g, v + QStringLiteral("Tarih"), QStringLiteral("Tarihi"), QStringLiteral("TARIH"), 80);
    metin(g, v + QStringLiteral("StokKodu"), QStringLiteral("Stok Kodu"), QStringLiteral("STOK_KODU"), 120);
    metin(g, v + QStringLiteral("StokAdi"), QStringLiteral("Stok Adı"), QStringLiteral("STOK_ADI"), 260);
    sayi(g, v + QStringLiteral("SiparisMiktari"), QStringLiteral("Sipariş Miktarı"), QStringLiteral("STHAR_GCMIK"), kMiktar, 90);
    sayi(g, v + QStringLiteral("Gonderilen"), QStringLiteral("Gönderilen Miktar"), QStringLiteral("TESLIMMIK"), kMiktar, 100);
    sayi(g, v + QStringLiteral("KalanMiktar"), QStringLiteral("Kalan Miktar"), QStringLiteral("KALANMIK"), kMiktar, 90);
}

void plasiyerBakiyeSutunlari(ui::Grid& g) {
    const QString v = g.viewAdi();
    // No digit follows the point, so quantities are shown whole here, while kMiktar lets up to two
    // decimals through. The remaining amount at the end still uses kPara.
    const QString tam = QStringLiteral(",0.;-,0.");
    metin(g, v + QStringLiteral("PlasiyerKodu"), QStringLiteral("Plasiyer Kodu"), QStringLiteral("PLASIYER_KODU"), 80);
    metin(g, v + QStringLiteral("CariIsim"), QStringLiteral("Cari İsim"), QStringLiteral("CARI_ISIM"), 220);
    metin(g, v + QStringLiteral("Il"), QStringLiteral("İl"), QStringLiteral("IL"), 80);
    metin(g, v + QStringLiteral("Ilce"), QStringLiteral("İlçe"), QStringLiteral("ILCE"), 90);
    metin(g, v + QStringLiteral("SiparisNo"), QStringLiteral("Siparis No"), QStringLiteral("fisno"), 120);
    tarih(g, v + QStringLiteral("Tarih"), QStringLiteral("Tarih"), QStringLiteral("TARIH"), 80);
    metin(g, v + QStringLiteral("StokKodu"), QStringLiteral("Stok Kodu"), QStringLiteral("STOK_KODU"), 110);
    metin(g, v + QStringLiteral("StokAdi"), QStringLiteral("Stok Adı"), QStringLiteral("STOK_ADI"), 200);
    metin(g, v + QStringLiteral("UreticiKodu"), QStringLiteral("Üretici Kodu"), QStringLiteral("URETICI_KODU"), 100);
    metin(g, v + QStringLiteral("Marka"), QStringLiteral("Marka"), QStringLiteral("MARKA"), 80);
    sayi(g, v + QStringLiteral("StokBakiye"), QStringLiteral("Stok Bakiye"), QStringLiteral("STOK_BAKIYE"), tam, 70);
    sayi(g, v + QStringLiteral("SiparisMiktar"), QStringLiteral("Sipariş Miktarı"), QStringLiteral("SIPARIS_MIKTAR"), tam, 80);
    sayi(g, v + QStringLiteral("SevkEdilen"), QStringLiteral("Sevk Edilen"), QStringLiteral("SEVK_MIKTAR"), tam, 70);
    sayi(g, v + QStringLiteral("KalanMiktar"), QStringLiteral("Kalan Miktar"), QStringLiteral("KALAN_MIKTAR"), tam, 70);
    sayi(g, v + QStringLiteral("KalanTutar"), QStringLiteral("Kalan Tutar"), QStringLiteral("kalantutar"), kPara, 90);
}

// Made at start with the run-time column builders, as the other report grids.
void irsaliyeSutunlari(ui::Grid& g) {
    // The date must be the first column added, and the grid must be empty on entry, because the
    // end of this function changes column 0 by its index.
    ui::SutunEkle(g, QStringLiteral("Tarih"), QStringLiteral("TARIH"), 100);
    ui::SutunEkle(g, QStringLiteral("Belge No"), QStringLiteral("FATIRS_NO"), 100);
    ui::SutunEkle(g, QStringLiteral("Sevk Tipi"), QStringLiteral("ACIK4"), 200);
    ui::SutunEkle(g, QStringLiteral("Cari Kod"), QStringLiteral("CARI_KODU"), 140);
    ui::SutunEkle(g, QStringLiteral("Cari İsim"), QStringLiteral("CARI_ISIM"), 300);
    ui::SutunEkle(g, QStringLiteral("Sevk No"), QStringLiteral("ACIKLAMA"), 60);
    ui::SutunEkle(g, QStringLiteral("Kalem Adedi"), QStringLiteral("FATKALEM_ADEDI"), 50);
    ui::ParaSutunEkle(g, QStringLiteral("Genel toplam"), QStringLiteral("GENELTOPLAM"), 120);
    // The footer adds up the amounts and counts the rows; the count sits under the date column.
    ui::AltToplamEkle(g, QStringLiteral("GENELTOPLAM"), QStringLiteral("Toplam"), ui::kToplam, QStringLiteral("#,###.##"));
    ui::AltToplamEkle(g, QStringLiteral("TARIH"), QStringLiteral("Adet"), ui::kSayac, QStringLiteral("#,###.##"));
    // A date column reads as a date, not its stored text.
    GridSutun t = g.sutun(0);
    // t is a copy of the column, so the changes take effect only through sutunGuncelle().
    t.tur = SutunTuru::Tarih;
    t.bicim = QStringLiteral("dd.MM.yyyy");
    g.sutunGuncelle(0, t);
}

}  // namespace takip
