// Columns, hints and styles of the basket grid grdSepetView.
#include <QColor>

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/config/AyarlarYukle.h"
#include "core/config/Renk.h"
#include "core/config/TProperties.h"
#include "core/db/Query.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/Grid.h"
#include "core/ui/Resimler.h"
#include "orders/SiparisSayfalari.h"
#include "orders/sepet/TtabSepet.h"

namespace {

const QString kPara = QStringLiteral(",0.00;-,0.00");
const QString kFiyat3 = QStringLiteral(",0.000;-,0.000");

double sayi(const QVariant& v) {
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0.0;
}

QString stokDurumIpucu(const ui::HucreBaglami& c) {
    if (ProgramUser().Plasiyermi != QLatin1String("H")) {
        const auto& k = siparisKancalari().plasiyerStokDurumIpucu;
        return k ? k(c.alan(QStringLiteral("stok_kodu")).toString()) : QString();
    }
    static const QHash<QString, QString> metinler = {
        {QStringLiteral("1VAR"), QStringLiteral("Stok Var")},
        {QStringLiteral("5YOK"), QStringLiteral("Stok Yok")},
        {QStringLiteral("2KRT"), QStringLiteral("Stok Kritik Miktarda")},
        {QStringLiteral("3YOL"), QStringLiteral("Stok Tedarik Sürecinde")},
        {QStringLiteral("4SU"), QStringLiteral("Sipariş Üzerine Getirtilir.")},
        {QStringLiteral("3ARA"), QStringLiteral("Arayınız..")},
        {QStringLiteral("3MAL"), QStringLiteral("Mal Kabul Aşamasında.")},
    };
    return metinler.value(c.deger().toString());
}

QString muadilIpucu(const ui::HucreBaglami& c) {
    switch (static_cast<int>(sayi(c.deger()))) {
    case 1:
        return QStringLiteral("Muadili var, stokta mevcut");
    case 2:
        return QStringLiteral("Muadili var, stokta mevcut değil");
    default:
        return QString();
    }
}

// TedarikciStokAciklamasi: the supplier's stock note of the product.
QString fabrikaStokIpucu(const ui::HucreBaglami& c) {
    db::Query q(DataListeModul().dbSirket, QStringLiteral("EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI"));
    q.setParam(QStringLiteral("STOKKODU"), c.alan(QStringLiteral("stok_kodu")).toString());
    q.setParam(QStringLiteral("PLASIYERMI"), ProgramUser().plasiyer());
    q.open();
    if (q.isEmpty() || q.fieldCount() == 0) return QString();
    q.first();
    return q.field(q.fieldNames().first()).asString();
}

ui::HucreStili miktarStili(const ui::HucreBaglami& c) {
    ui::HucreStili s;
    if (sayi(c.deger()) > 0) {
        s.arkaPlan = QColor(121, 255, 121);
        s.yazi = Qt::black;
    } else {
        s.arkaPlan = QColor(255, 91, 91);
        s.yazi = Qt::white;
    }
    return s;
}

QColor ayarRengi(const std::optional<AyarEkranDegerleri::Renk>& r) {
    if (!r || !r->renk) return QColor();
    return RenkCevir(*r->renk);
}

}  // namespace

// Campaign rows first, then the colour classes 1..3: the last match wins.
ui::HucreStili sepetSatirStili(const ui::HucreBaglami& c) {
    ui::HucreStili s;
    try {
        if (sayi(c.alan(QStringLiteral("KAMPANYA"))) > 0) s.arkaPlan = RenkCevir(Properties().P_GridKmpColor());
        const int renk = static_cast<int>(sayi(c.alan(QStringLiteral("RENK1"))));
        if (renk >= 1 && renk <= 3) {
            QColor r;
            if (MainContext* ctx = mainContext()) {
                const AyarEkranDegerleri& e = ctx->ekranAyarlari();
                r = ayarRengi(renk == 1 ? e.renk1 : renk == 2 ? e.renk2 : e.renk3);
            }
            s.arkaPlan = r;  // an empty setting is the default colour
        }
    } catch (const std::exception& e) {
        MesajGoster(QStringLiteral("Hata : ") + QString::fromUtf8(e.what()), 1);
    }
    return s;
}

void TtabSepet::sutunlariKur() {
    using ui::GridSutun;
    using ui::SutunTuru;
    auto& g = *grdSepet;

    GridSutun onay = GridSutun::metin(QStringLiteral("grdv_spt_onay"), QStringLiteral("Onay"),
                                      QStringLiteral("sp_onay"), 40);
    onay.tur = SutunTuru::OnayKutusu;
    onay.duzenlenebilir = true;
    onaySutunu_ = g.sutunEkle(onay);
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_Spt_StokKodu"), QStringLiteral("Stok Kodu"),
                                 QStringLiteral("stok_kodu"), 110));
    g.sutunEkle(GridSutun::metin(QStringLiteral("Grdv_Spt_StokAdi"), QStringLiteral("Ürün Adı"),
                                 QStringLiteral("STOK_ADI"), 220));
    GridSutun resim = GridSutun::metin(QStringLiteral("grdSepetViewResim"), QString(), QStringLiteral("IMG"), 30);
    resim.tur = SutunTuru::BayrakResmi;
    resim.baslikIpucu = QStringLiteral("Resim");
    resim.resimler = {{QStringLiteral("1"), ui::resim::isaret(QColor(90, 90, 90), QStringLiteral("R"))}};
    g.sutunEkle(resim);
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_spt_not"), QStringLiteral("Not"), QStringLiteral("sp_not"), 120));
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_spt_kullanici"), QStringLiteral("Sepete atan"),
                                 QStringLiteral("sepet_kayit"), 90));
    g.sutunEkle(GridSutun::metin(QStringLiteral("grdv_spt_ureticikodu"), QStringLiteral("ORJİNAL KODU"),
                                 QStringLiteral("uretici_kodu"), 100));
    GridSutun tarih = GridSutun::metin(QStringLiteral("grdv_spt_tarih"), QStringLiteral("Tarih Saat"),
                                       QStringLiteral("kayit_zamani"), 120);
    tarih.tur = SutunTuru::Tarih;
    tarih.bicim = QStringLiteral("dd.MM.yyyy HH:mm:ss");
    g.sutunEkle(tarih);
    g.sutunEkle(GridSutun::metin(QStringLiteral("Grdv_Spt_Marka"), QStringLiteral("Tedarikçi"), QStringLiteral("marka"), 90));
    GridSutun muadil = GridSutun::metin(QStringLiteral("grdv_spt_Muadil"), QStringLiteral("M"), QStringLiteral("muadil"), 30);
    muadil.tur = SutunTuru::BayrakResmi;
    muadil.baslikIpucu = QStringLiteral("Muadil");
    muadil.resimler = {{QStringLiteral("1"), ui::resim::isaret(QColor(40, 170, 60), QStringLiteral("M"))},
                       {QStringLiteral("2"), ui::resim::isaret(QColor(210, 40, 40), QStringLiteral("M"))}};
    muadil.ipucu = muadilIpucu;
    g.sutunEkle(muadil);
    g.sutunEkle(GridSutun::sayi(QStringLiteral("Grdv_Spt_Miktar"), QStringLiteral("Miktar"), QStringLiteral("miktar"),
                                QString(), 60));
    for (int i = 0; i < 4; ++i) {
        const QString ek = i == 0 ? QString() : QString::number(i);
        GridSutun d = GridSutun::metin(QStringLiteral("grdv_Spt_stokdurum") + ek, i == 0 ? QStringLiteral("Stok Durumu") : QString(),
                                       QStringLiteral("stok_durum") + ek, 50);
        d.tur = SutunTuru::DurumResmi;
        d.gorunur = i == 0;
        if (i == 0) d.ipucu = stokDurumIpucu;
        g.sutunEkle(d);
    }
    GridSutun fabrika = GridSutun::metin(QStringLiteral("grdSepetViewFabrikaStok"), QStringLiteral("Fabrika Stok"),
                                         QStringLiteral("TSTOKDURUM"), 50);
    fabrika.tur = SutunTuru::BayrakResmi;
    fabrika.resimler = {{QStringLiteral("1"), ui::bayrakResmi()}};
    fabrika.ipucu = fabrikaStokIpucu;
    g.sutunEkle(fabrika);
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
    GridSutun kampanya = GridSutun::metin(QStringLiteral("grdSepetViewKampanya"), QString(), QStringLiteral("KAMPANYA"), 30);
    kampanya.gorunur = false;
    g.sutunEkle(kampanya);
    GridSutun renk = GridSutun::metin(QStringLiteral("grdSepetViewRenk"), QString(), QStringLiteral("RENK1"), 30);
    renk.gorunur = false;
    g.sutunEkle(renk);

    g.altToplamEkle(QStringLiteral("miktar"), QString(), ui::kToplam, QStringLiteral("#,##0."));
    g.altToplamEkle(QStringLiteral("stok_kodu"), QString(), ui::kSayac, QString());
    g.setSatirStili(sepetSatirStili);
}
