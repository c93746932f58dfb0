// Demo generator: the virtual POS on the demo. The payment site, the other
// payment system, the returns site and the catalogue are small local pages
// of the demo folder (site/), served on 127.0.0.1 by scripts/demo; the
// settings point at them. One prepaid customer (the group's second account,
// C0002) pays before every order of his own. Card payments of the last days
// for the receipts and the representatives' report.
#include <QDir>
#include <QFile>

#include "tools/siparis-kurulum/DemoUretici.h"
#include "tools/siparis-kurulum/DemoUreticiIc.h"

namespace demo {

namespace {

const char* const kSiteAdresi = "http://127.0.0.1:8089/";

// One page of the demo site: its heading, what it says and the request
// number it was opened with (read from the address by the page itself).
QByteArray sayfa(const char* baslik, const char* metin, const char* anahtar, bool odeme = true) {
    return QByteArrayLiteral(
               "<!DOCTYPE html><html lang=\"tr\"><head><meta charset=\"utf-8\"><title>") +
           baslik +
           "</title><style>body{font-family:sans-serif;background:#eef3f8;margin:0}"
           "header{background:#1d4f7a;color:#fff;padding:14px 24px;font-size:20px}"
           "main{max-width:640px;margin:24px auto;background:#fff;border-radius:6px;padding:20px 28px;"
           "box-shadow:0 1px 4px #9ab}label{display:block;margin-top:12px;color:#456}"
           "input{width:100%;padding:6px;box-sizing:border-box}button{margin-top:18px;padding:8px 20px}"
           ".no{font-size:18px;font-weight:bold;color:#1d4f7a}.not{color:#a33;margin-top:16px}</style></head>"
           "<body><header>DORVELAN &mdash; " +
           baslik + "</header><main><p>" + metin +
           "</p><p class=\"no\" id=\"no\"></p>"
           "<script>var q=new URLSearchParams(location.search);var k='" +
           anahtar +
           "';document.getElementById('no').textContent=k&&q.get(k)?('No: '+q.get(k)):'';</script>"
           "<p class=\"not\">Bu sayfa demo kurulumunun yerel deneme sayfasıdır" +
           (odeme ? QByteArrayLiteral("; gerçek bir ödeme alınmaz.") : QByteArrayLiteral(".")) + "</p></main></body></html>";
}

const char* const kOdemeFormu =
    "Ödeme isteğiniz alındı. Kart bilgileriniz yalnızca bu sayfada, bankanın güvenli ödeme adımında istenir."
    "<label>Kart Üzerindeki İsim<input disabled placeholder=\"AD SOYAD\"></label>"
    "<label>Kart Numarası<input disabled placeholder=\"•••• •••• •••• ••••\"></label>"
    "<label>Taksit<input disabled value=\"Tek Çekim\"></label><button disabled>Öde</button>";

}  // namespace

DemoGiris onOdemeliGirisi() { return {QStringLiteral("C0002"), musteriGirisi().sifre, 1}; }

void odemeSitesiYaz(const QString& klasor) {
    const struct {
        const char* yol;
        QByteArray icerik;
    } sayfalar[] = {
        {"site/sanalpos/Home/IndexNewLite/index.html", sayfa("Sanal Pos", kOdemeFormu, "SiparisOnNo")},
        {"site/pos2/sanalpos3/index.html", sayfa("Sanal Pos 2", kOdemeFormu, "CariKod")},
        {"site/iade/index.html",
         sayfa("İade", "İade talebiniz açıldı. İade edilecek ürünleri bu sayfadan seçebilirsiniz.", "iadegirisid", false)},
        {"site/katalog/index.html",
         sayfa("Katalog", "Elektronik ürün kataloğu: araç, model ve motor seçerek parçaları inceleyebilirsiniz.", "",
               false)},
    };
    for (const auto& s : sayfalar) {
        const QString dosya = QDir(klasor).filePath(QLatin1String(s.yol));
        QDir().mkpath(QFileInfo(dosya).path());
        QFile f(dosya);
        if (!f.open(QIODevice::WriteOnly) || f.write(s.icerik) != s.icerik.size())
            throw DemoHatasi(QStringLiteral("Demo sayfası yazılamadı: %1").arg(dosya));
    }
}

void Uretici::posVerisi() {
    const QString site = QLatin1String(kSiteAdresi);
    auto a = komut("UPDATE tb_ayarlar SET SANALPOS_WEB_ADRESYENI = ?, IADEURL = ?, teccat_adres = ?, ISKATALOG = 1,"
                   " KATALOG_NAME = 'Katalog'");
    a->ekle(site + QStringLiteral("sanalpos/"), site + QStringLiteral("iade/"), site + QStringLiteral("katalog/"));
    auto d = komut("UPDATE tb_snlps_DigerOdemeSistemleri SET URL = ?, ISAKTIF = 1 WHERE SISTEM_ADI = 'VELKORSAN'");
    d->ekle(site + QStringLiteral("pos2/"));
    // The prepaid customer and a marked line of his own in his basket.
    const Musteri& onOdemeli = musteri_[1];
    Q_ASSERT(onOdemeli.kod == onOdemeliGirisi().kod);
    auto c = komut("UPDATE tb_carisabit SET ONODEMELI = 1 WHERE CARI_KOD = ?");
    c->ekle(onOdemeli.kod);
    auto sp = komut("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk,"
                    " kayit_id, sp_not, OZELFIYAT, sp_onay, kayit_zamani) VALUES (?,?,3,'H','',?,0,?,'',0,1,?)");
    for (int i = 0, n = 0; i < urunSayisi_ && n < 1; ++i) {
        const Urun& u = urun_[std::size_t(i)];
        if (u.liste < 200 || u.doviz != 0 || u.br1 != 1 || kampanya_.count(i)) continue;
        sp->ekle(onOdemeli.kod, stokKodu(i), onOdemeliGirisi().terminal, onOdemeli.kod, an(bugun_, 39000));
        ++n;
    }
    // Card payments of the demo customer this week, through different banks
    // and instalments (the receipts and the representatives' report).
    auto p = komut("INSERT INTO TB_SANALPOS (ISLEMNO, CARI_KOD, ISLEMTARIHI, BANKAADI, TAKSITSAYISI, KARTUZERINDEKIISIM,"
                   " KARTNO, ONAYKODU, TUTAR, KOMISYONLUTUTAR, IPADRES, IS3D, PLASIYER_KODU, BILDIRILDI)"
                   " VALUES (?,?,?,?,?,?,?,?,?,?,?,1,?,1)");
    const Musteri& m = musteri_.front();
    const struct {
        int gun, taksit;
        double tutar;
        const char* kart;
    } odemeler[] = {{-6, 1, 1250.0, "5400 01** **** 4821"}, {-3, 3, 6840.5, "4543 60** **** 1177"},
                    {-1, 6, 12500.0, "5400 01** **** 4821"}};
    int no = 998000;
    for (const auto& o : odemeler)
        p->ekle(++no, m.kod, an(bugun_.addDays(o.gun), 52000 + no % 7 * 600),
                QString::fromUtf8(bankalar()[std::size_t(no % 3)]), o.taksit, QStringLiteral("AHMET KARAÇAY"),
                o.kart, QString::number(310000 + no), o.tutar,
                double(qRound64(o.tutar * (1 + 0.015 * o.taksit) * 100)) / 100, QStringLiteral("10.0.0.7"), m.plasiyer);
}

}  // namespace demo
