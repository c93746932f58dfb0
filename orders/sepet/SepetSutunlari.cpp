// Columns, hints and styles of the basket grid grdSepetView.
#include <QColor>
#include <QLabel>

#include "core/errors/HataYakala.h"
#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/config/AyarlarYukle.h"
#include "core/config/Renk.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/Grid.h"
#include "core/urun/UrunGorunum.h"
#include "core/urun/UrunGorunumSorgu.h"
#include "orders/sepet/TtabSepet.h"

namespace {

// Two sections split by the semicolon, for positive and negative numbers; the leading comma asks
// for thousands grouping. Amounts and rates take two decimals.
const QString kPara = QStringLiteral(",0.00;-,0.00");
// Three decimals for the net prices in NETMALIYET and KDVNETMALIYET.
const QString kFiyat3 = QStringLiteral(",0.000;-,0.000");

// The text of the search page's legend label for "3ARA", when that page exists.
QString arayinizMetni() {
    // The context and its provider may both be absent, so each is tested before the call and the
    // fixed text stands in otherwise.
    MainContext* ctx = mainContext();
    if (ctx && ctx->saglayicilar().arayinizMetni) return ctx->saglayicilar().arayinizMetni();
    return QStringLiteral("Arayınız..");
}

// Passes the cell's state and the stock code of its row on together with the user's details, so
// the hint can depend on the product and on who is asking.
QString stokDurumIpucu(const ui::HucreBaglami& c) {
    const TProgramUser& u = ProgramUser();
    return urun::stokDurumIpucu(DataListeModul().dbSirket, u.Plasiyermi, u.plasiyer(), c.deger().toString(),
                                c.alan(QStringLiteral("stok_kodu")).toString(), arayinizMetni());
}

// The field goes through sayiDegeri to become a number first, and the cast then drops any
// fraction: 2.0 becomes 2.
QString muadilIpucu(const ui::HucreBaglami& c) {
    return urun::sepetMuadilIpucu(static_cast<int>(urun::sayiDegeri(c.deger())));
}

// Looks up by the stock code of the row instead of the cell's own value, which only selects the
// picture.
QString fabrikaStokIpucu(const ui::HucreBaglami& c) {
    return urun::TedarikciStokAciklamasi(DataListeModul().dbSirket, c.alan(QStringLiteral("stok_kodu")).toString(),
                                         ProgramUser().plasiyer());
}

// Wraps the shared quantity style in the signature of a cell callback, so the balance columns can
// take it directly.
ui::HucreStili miktarStili(const ui::HucreBaglami& c) { return urun::miktarStili(c.deger()); }

}  // namespace

// The product grid's rule: campaign rows first, then the colour classes 1..3.
ui::HucreStili sepetSatirStili(const ui::HucreBaglami& c) {
    // Called back by the grid while it styles a row, so an exception must not leave: the error is
    // shown and the row falls back to a default style.
    try {
        return urun::sinifStili(urun::satirSinifi(c.alan(QStringLiteral("KAMPANYA")), c.alan(QStringLiteral("RENK1"))));
    } catch (const std::exception& e) {
        hataMesajiGoster(e);
        return {};
    }
}

// The colour classes' settings, for a build without the search page too.
void sepetRenkleriniUygula(const AyarEkranDegerleri& e) {
    // A colour needs both the setting and a value inside it; if either is missing the result is an
    // invalid QColor, which is distinct from black.
    auto renk = [](const std::optional<AyarEkranDegerleri::Renk>& r) {
        return r && r->renk ? RenkCevir(*r->renk) : QColor();
    };
    // Written into the object that satirRenkleri shares, so the call also reaches other users of
    // these colour classes.
    urun::satirRenkleri().renk1 = renk(e.renk1);
    urun::satirRenkleri().renk2 = renk(e.renk2);
    urun::satirRenkleri().renk3 = renk(e.renk3);
    // The campaign colour is taken from Properties and not from e, so it is set even when e holds
    // no colours.
    urun::satirRenkleri().kampanya = RenkCevir(Properties().P_GridKmpColor());
}

// Adds the columns with their object names, field names and provisional titles. AcilisGorunumu
// finds columns by those object names, with their mixed upper and lower case, so a column renamed
// here has to be renamed there as well.
void TtabSepet::sutunlariKur() {
    using ui::GridSutun;
    using ui::SutunTuru;
    auto& g = *grdSepet;

    GridSutun onay = GridSutun::metin(QStringLiteral("grdv_spt_onay"), QStringLiteral("Onay"),
                                      QStringLiteral("sp_onay"), 40);
    onay.tur = SutunTuru::OnayKutusu;
    onay.duzenlenebilir = true;
    // The value returned for the tick column is kept, so that other methods of the page can refer
    // to the column without its name.
    onaySutunu_ = g.sutunEkle(onay);
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_Spt_StokKodu"), QStringLiteral("Stok Kodu"),
                                 QStringLiteral("stok_kodu"), 110));
    g.sutunEkle(GridSutun::metin(QStringLiteral("Grdv_Spt_StokAdi"), QStringLiteral("Ürün Adı"),
                                 QStringLiteral("STOK_ADI"), 220));
    GridSutun resim = GridSutun::metin(QStringLiteral("grdSepetViewResim"), QString(), QStringLiteral("IMG"), 30);
    resim.tur = SutunTuru::BayrakResmi;
    resim.baslikIpucu = QStringLiteral("Resim");
    // The picture is tied to the field text "1"; other values have no entry.
    resim.resimler = {{QStringLiteral("1"), urun::kameraResmi()}};
    g.sutunEkle(resim);
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_spt_not"), QStringLiteral("Not"), QStringLiteral("sp_not"), 120));
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_spt_kullanici"), QStringLiteral("Sepete atan"),
                                 QStringLiteral("sepet_kayit"), 90));
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_spt_ureticikodu"), QStringLiteral("ORJİNAL KODU"),
                                 QStringLiteral("uretici_kodu"), 100));
    GridSutun tarih = GridSutun::metin(QStringLiteral("grdv_spt_tarih"), QStringLiteral("Tarih Saat"),
                                       QStringLiteral("kayit_zamani"), 135);
    tarih.tur = SutunTuru::Tarih;
    tarih.bicim = QStringLiteral("dd.MM.yyyy HH:mm:ss");
    g.sutunEkle(tarih);
    g.sutunEkle(GridSutun::metin(QStringLiteral("Grdv_Spt_Marka"), QStringLiteral("Tedarikçi"), QStringLiteral("marka"), 90));
    GridSutun muadil = GridSutun::metin(QStringLiteral("grdv_spt_Muadil"), QStringLiteral("M"), QStringLiteral("muadil"), 30);
    muadil.tur = SutunTuru::BayrakResmi;
    muadil.baslikIpucu = QStringLiteral("Muadil");
    // The picture set is chosen from MuadilVarYok as it stands now; a later change of the property
    // does not reach the column by itself.
    muadil.resimler = urun::muadilResimleri(Properties().MuadilVarYok);
    muadil.ipucu = muadilIpucu;
    g.sutunEkle(muadil);
    g.sutunEkle(GridSutun::sayi(QStringLiteral("Grdv_Spt_Miktar"), QStringLiteral("Miktar"), QStringLiteral("miktar"),
                                QString(), 60));
    // Four status columns share one pattern: i = 0 gives the field "stok_durum" and a full title,
    // i = 1 gives "stok_durum1" with an empty title. Just the first is visible and has a hint.
    for (int i = 0; i < 4; ++i) {
        const QString ek = i == 0 ? QString() : QString::number(i);
        GridSutun d = GridSutun::metin(QStringLiteral("grdv_Spt_stokdurum") + ek, i == 0 ? QStringLiteral("Stok Durumu") : QString(),
                                       QStringLiteral("stok_durum") + ek, 50);
        d.tur = SutunTuru::DurumResmi;
        d.resimler = urun::durumResimleri();
        d.gorunur = i == 0;
        if (i == 0) d.ipucu = stokDurumIpucu;
        g.sutunEkle(d);
    }
    GridSutun fabrika = GridSutun::metin(QStringLiteral("grdSepetViewFabrikaStok"), QStringLiteral("Fabrika Stok"),
                                         QStringLiteral("TSTOKDURUM"), 50);
    fabrika.tur = SutunTuru::BayrakResmi;
    fabrika.resimler = {{QStringLiteral("1"), urun::fabrikaResmi()}};
    fabrika.ipucu = fabrikaStokIpucu;
    g.sutunEkle(fabrika);
    // The balances follow the same suffix rule, from STOK_BAKIYE to STOK_BAKIYE3, and all start
    // hidden.
    for (int i = 0; i < 4; ++i) {
        const QString ek = i == 0 ? QString() : QString::number(i);
        GridSutun b = GridSutun::sayi(QStringLiteral("Grdv_Spt_Bakiye") + ek, QStringLiteral("Bakiye"),
                                      QStringLiteral("STOK_BAKIYE") + ek, QString(), 60);
        b.gorunur = false;
        b.stil = miktarStili;
        g.sutunEkle(b);
    }
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_Spt_birim"), QStringLiteral("Birim"), QStringLiteral("olcu_br1"), 50));
    g.sutunEkle(GridSutun::sayi(QStringLiteral("Grdv_Spt_ListeFiyati"), QStringLiteral("Liste Fiyatı"),
                                QStringLiteral("Liste_fiat"), kPara));
    // One row for each discount column: object name, title, field and whether it starts visible.
    // Titles do not identify a column, since "grdv_Spt_isk1" and "grdv_spt_isk4" both start as
    // "İsk1 %" but read ORAN1 and ORAN4; AcilisGorunumu replaces them all.
    const struct {
        const char* ad;
        const char* baslik;
        const char* alan;
        bool gorunur;
    } oranlar[] = {{"grdv_Spt_isk1", "İsk1 %", "ORAN1", false}, {"grdv_spt_isk2", "İsk2 %", "ORAN2", false},
                   {"grdv_spt_isk3", "İsk3 %", "ORAN3", false}, {"grdv_spt_isk4", "İsk1 %", "ORAN4", true},
                   {"grdv_spt_isk5", "Kmp %", "ORAN5", true},   {"grdv_spt_KmpIsk", "KMP %", "ORAN6", false},
                   {"grdv_spt_isk7", "", "ORAN7", true}};
    for (const auto& o : oranlar) {
        // The titles hold Turkish letters and need fromUtf8; the object and field names are plain
        // ASCII, so QLatin1String is enough for them.
        GridSutun s = GridSutun::sayi(QLatin1String(o.ad), QString::fromUtf8(o.baslik), QLatin1String(o.alan), kPara, 50);
        s.gorunur = o.gorunur;
        g.sutunEkle(s);
    }
    g.sutunEkle(GridSutun::sayi(QStringLiteral("grdv_spt_CepIsk"), QStringLiteral("CEP %"), QStringLiteral("cep_isk"), kPara, 50));
    GridSutun ozel = GridSutun::sayi(QStringLiteral("grdv_spt_OzelFiyat"), QStringLiteral("Özel Fiyat"),
                                     QStringLiteral("OZELFIYAT"), kPara);
    ozel.gorunur = false;
    g.sutunEkle(ozel);
    g.sutunEkle(GridSutun::sayi(QStringLiteral("Grdv_Spt_NetFiyat"), QStringLiteral("Net\nFiyat"),
                                QStringLiteral("NETMALIYET"), kFiyat3));
    g.sutunEkle(GridSutun::sayi(QStringLiteral("grdv_Spt_KDVNetFiyat"), QStringLiteral("KDV'li Net Fiyat"),
                                QStringLiteral("KDVNETMALIYET"), kFiyat3));
    g.sutunEkle(GridSutun::sayi(QStringLiteral("Grdv_Spt_NetToplam"), QStringLiteral("Net Toplam"),
                                QStringLiteral("NETTOPLAM"), kPara));
    g.sutunEkle(GridSutun::sayi(QStringLiteral("Grdv_Spt_KDVNetToplam"), QStringLiteral("KDV'li Net Toplam"),
                                QStringLiteral("KDVLINETTOPLAM"), kPara));
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdSepetViewRafKodu"), QStringLiteral("Raf Kodu"), QStringLiteral("raf_kodu"), 60));
    // This column and the next stay hidden; they cover KAMPANYA and RENK1, the two fields
    // sepetSatirStili reads to colour a row.
    GridSutun kampanya = GridSutun::metin(QStringLiteral("grdSepetViewKampanya"), QString(), QStringLiteral("KAMPANYA"), 30);
    kampanya.gorunur = false;
    g.sutunEkle(kampanya);
    GridSutun renk = GridSutun::metin(QStringLiteral("grdSepetViewRenk"), QString(), QStringLiteral("RENK1"), 30);
    renk.gorunur = false;
    g.sutunEkle(renk);

    // Footers are tied to a field, not to a column name: a total for miktar and a line count for
    // stok_kodu.
    g.altToplamEkle(QStringLiteral("miktar"), QString(), ui::kToplam, QStringLiteral("#,##0."));
    g.altToplamEkle(QStringLiteral("stok_kodu"), QString(), ui::kSayac, QString());
    g.setSatirStili(sepetSatirStili);
}

// Replaces the provisional titles with those from the properties and settles one column's
// visibility by user. It needs the columns in place, so sutunlariKur has to run first.
void TtabSepet::AcilisGorunumu() {
    const TProperties& p = Properties();
    ui::Grid& g = *grdSepet;
    // One caption serves the status column and the balance column of the same suffix:
    // StokDurumCaption2 goes to "grdv_Spt_stokdurum2" and "Grdv_Spt_Bakiye2". Only titles are set,
    // so hidden columns are not brought into view here.
    const QString depolar[4] = {p.StokDurumCaption, p.StokDurumCaption1, p.StokDurumCaption2, p.StokDurumCaption3};
    for (int i = 0; i < 4; ++i) {
        const QString ek = i == 0 ? QString() : QString::number(i);
        g.setSutunBasligi(g.sutunIndeksi(QStringLiteral("grdv_Spt_stokdurum") + ek), depolar[i]);
        g.setSutunBasligi(g.sutunIndeksi(QStringLiteral("Grdv_Spt_Bakiye") + ek), depolar[i]);
    }
    // This array and basliklar pair up by position and must keep the same order and length: index
    // 3 gives "grdv_spt_isk4" the title in IskKolon4.
    const char* iskontolar[7] = {"grdv_Spt_isk1", "grdv_spt_isk2", "grdv_spt_isk3", "grdv_spt_isk4",
                                 "grdv_spt_isk5", "grdv_spt_KmpIsk", "grdv_spt_isk7"};
    const QString basliklar[7] = {p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4,
                                  p.IskKolon5, p.IskKolon6, p.IskKolon7};
    for (int i = 0; i < 7; ++i) g.setSutunBasligi(g.sutunIndeksi(QLatin1String(iskontolar[i])), basliklar[i]);
    // The column is created without a visibility setting, and this call then shows or hides it
    // according to plasiyer() for the current user.
    g.setSutunGorunur(g.sutunIndeksi(QStringLiteral("grdv_spt_CepIsk")), ProgramUser().plasiyer());
}
