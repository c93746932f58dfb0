// Demo generator: orders of the application in every state, the ERP customer
// and supplier orders behind them, incoming goods, baskets, balance decisions.
#include "tools/siparis-kurulum/DemoUreticiIc.h"

#include <algorithm>

namespace demo {
namespace {

// One order line held in memory until it is written. urun is an index into urun_, not a stock
// code, and f carries the base price and the discount rates that fiyat worked out for this
// customer and product. The note is called not_ because "not" is a reserved word in C++.
struct Satir {
    int urun;
    double miktar;
    Fiyat f;
    double cep = 0;
    QString not_;
    // order line discounts: isk1 = ORAN4, isk2 = ORAN5, isk3 = ORAN6, isk4 = pocket, isk5 = ORAN7
    std::array<double, 6> isk() const { return {f.oran[3], f.oran[4], f.oran[5], cep, f.oran[6], 0.0}; }
    // The share of the price left after the line discounts, applied one after another: rates of 10
    // and 5 give 0.9 * 0.95 = 0.855, not 0.85. A rate of 0 changes nothing, so unused slots do no
    // harm.
    double P() const {
        double p = 1;
        for (double i : isk()) p *= 1 - i / 100;
        return p;
    }
};

// iskonto already contains the line discounts as well as the factor F, so genel must not subtract
// satirIsk or g1 to g3 again. Those four are kept only to be stored in their own columns.
struct Toplam {
    double brut = 0, satirIsk = 0, iskonto = 0, kdv = 0, g1 = 0, g2 = 0, g3 = 0;
    double genel() const { return brut - iskonto + kdv; }
};

// The totals rule of the order detail window.
Toplam topla(const std::vector<Satir>& satirlar, const std::vector<Urun>& urunler) {
    // Example: 2 pieces at base 100 with P = 0.9, F = 0.95 and 20 percent tax give brut 200,
    // satirIsk 20, iskonto 200 * (1 - 0.855) = 29 and kdv 34.2, so genel is 205.2. Without lines
    // all totals stay 0, and the early return keeps front() from being called on an empty vector.
    Toplam t;
    if (satirlar.empty()) return t;
    const Fiyat& f0 = satirlar.front().f;
    for (const Satir& s : satirlar) {
        const double mb = s.miktar * s.f.baz;
        t.brut += mb;
        t.satirIsk += mb * (1 - s.P());
        t.iskonto += mb * (1 - s.f.F * s.P());
        t.kdv += mb * s.f.F * s.P() * urunler[std::size_t(s.urun)].kdv / 100.0;
    }
    const double L = t.brut - t.satirIsk;
    // Each general discount is taken from what the one before it left. With L = 180 and rates of
    // 10, 5 and 0 the amounts are 18, 8.1 and 0. The rates come from the first line alone, so all
    // lines of an order must share oran[0] to oran[2].
    t.g1 = f0.oran[0] / 100 * L;
    t.g2 = f0.oran[1] / 100 * (L - t.g1);
    t.g3 = f0.oran[2] / 100 * (L - t.g1 - t.g2);
    return t;
}

const char* const kSevkler[] = {"KARGO", "AMBAR", "SERVİS ARACI", "GEL AL"};
const char* const kNotlar[] = {"", "", "Acil gönderilsin.", "Faturayı şubeye kesiniz.", "Öğleden önce teslim.",
                               "Eksik ürünler sonra gönderilebilir."};

}  // namespace

// Walks through the customers and writes each one's application orders, then perhaps some orders
// that exist in the ERP only. For a transferred order the ERP document comes first, because its
// number goes into the application header; the header comes before its lines, because they need
// its key. All random choices come from rSiparis_, so an added or removed draw shifts every later
// one, including those of other methods that use the same generator.
void Uretici::uygulamaSiparisleri() {
    Rastgele& r = rSiparis_;
    // Values are bound by position, and SUBE_KODU and DEPO_KODU are literals without a
    // placeholder. A new column needs its ? and its value at the same place in the bas->ekle call
    // below.
    auto bas = komut(
        "INSERT INTO tb_siparis (cari_kodu, kayit_carikodu, kayit_tarih, tarih, plasiyermi, plasiyer_kodu, terminal_no,"
        " gonderen_id, kosul_kodu, brut_toplam, iskonto, kdv, genel_toplam, genel_isk1t, genel_isk2t, genel_isk3t,"
        " genel_isk1o, genel_isk2o, genel_isk3o, siparis_not, SEVKTIPI, SEVKFIRMA, SUBE_KODU, DEPO_KODU, ISNAKLIYE,"
        " NAKLIYE_TUTAR, vade, onaylanmis, onay_tarih, aktaran, entegre, entegre_no, ONAYLAYAN, muhasebe_onay, kilitli,"
        " kilit_sifre, kilit_aciklama, kilit_kullanici, HATAACK, YETKILI)"
        " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,'0',1,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    auto det = komut(
        "INSERT INTO tb_siparisdetay (siparis_no, kayit_tarih, stok_kodu, miktar, netfiyat, brutfiyat, kdv_orani, isk1,"
        " isk2, isk3, isk4, isk5, isk6, liste_fiat, doviz_tipi, cari_kodu, kosul_kodu, genel_isk1, genel_isk2, genel_isk3,"
        " kayit_id, gonderen_id, terminal_no, sp_not, cep_isk, OZELFIYAT, DEPO_KODU)"
        " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,0,1)");
    // FTIRSIP tells the document kinds apart: '6' here for customer orders, '7' for supplier
    // orders and '2' for purchase invoices in tedarikciSiparisleri. Header, lines and extra record
    // of one document must carry the same value.
    auto erpBas = komut(
        "INSERT INTO TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, BRUTTUTAR, SAT_ISKT, GEN_ISK1T,"
        " GEN_ISK2T, GEN_ISK3T, GEN_ISK1O, GEN_ISK2O, GEN_ISK3O, KDV, GENELTOPLAM, ACIKLAMA, KOD1, KOD2, ODEMEGUNU,"
        " FATKALEM_ADEDI, SIPARIS_TEST, KOSULKODU, PLA_KODU, KAYITYAPANKUL, KAYITTARIHI)"
        " VALUES (0,'6',?,?,?,2,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // STHAR_GCKOD 'C' marks the lines of customer orders, and bakiyeIslemleri selects by it. The
    // supplier side writes 'G'.
    auto erpSat = komut(
        "INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_NF, STHAR_BF, STHAR_KDV,"
        " DEPO_KODU, STHAR_ACIKLAMA, STHAR_SATISK, STHAR_FTIRSIP, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4,"
        " STRA_SATISK5, STRA_SATISK6, LISTE_FIAT, STHAR_HTUR, STHAR_DOVTIP, STHAR_DOVFIAT, STHAR_ODEGUN, STHAR_TESTAR,"
        " STHAR_CARIKOD, FIRMA_DOVTUT, YEDEK17, STRA_SIPKONT, KOSULKODU, PLASIYER_KODU, EKALAN1, VADE_TARIHI, SIRA)"
        " VALUES (?,?,?,'C',?,?,?,?,1,?,?,'6',?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // Takes the delivery method and the whole note, of which the order header keeps the first 50
    // characters only.
    auto erpEk = komut("INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK3, ACIK4, ACIK8, ACIK11)"
                       " VALUES (0,'6',?,?,?,?,?,?)");

    // An ERP customer order with partial deliveries; answers its number.
    auto erpSiparis = [&](const Musteri& m, QDate tarih, const std::vector<Satir>& satirlar, const QString& sevk,
                          const QString& not_, const QString& yazan) {
        // The caller must pass at least one line, since the general rates are read from front().
        const QString no = belgeNo(QLatin1Char('A'), siparisNo_);
        const Toplam t = topla(satirlar, urun_);
        const Fiyat& f0 = satirlar.front().f;
        erpBas->ekle(no, m.kod, gun(tarih), kurus(t.brut), kurus(t.satirIsk), kurus(t.g1), kurus(t.g2), kurus(t.g3),
                     f0.oran[0], f0.oran[1], f0.oran[2], kurus(t.kdv), kurus(t.genel()), not_.left(50), m.plasiyer,
                     QString(), m.vade, int(satirlar.size()), gun(tarih), m.kosul, m.plasiyer, "NETSIS", an(tarih, 46800));
        erpEk->ekle(no, m.kod, sevk, QStringLiteral("BVAR"), not_, yazan);
        int sira = 0;
        for (const Satir& s : satirlar) {
            const Urun& u = urun_[std::size_t(s.urun)];
            const auto isk = s.isk();
            // About half of the lines have no delivery yet. For the others the factor stays below
            // 1 and is rounded down, so the delivered quantity never reaches the ordered one: 6
            // pieces at 0.5 give 3, and 1 piece gives 0.
            const double teslim = r.olasilik(0.5) ? 0.0 : std::floor(s.miktar * r.gercek(0.2, 0.9));
            // Closed lines get 'K' and a closing time five days after the order; open ones get 'H'
            // and NULL. Closing does not depend on the delivered quantity, so a closed line can
            // still show a remainder.
            const bool kapali = r.olasilik(0.1);
            erpSat->ekle(stokKodu(s.urun), no, s.miktar, gun(tarih), s.f.baz * s.P(), s.f.baz, double(u.kdv), m.kod,
                         isk[0] / 100000.0, isk[1], isk[2], isk[3], isk[4], isk[5], s.f.liste, kapali ? "K" : "H",
                         int(u.doviz), u.dovizFiat, m.vade, gun(tarih.addDays(r.aralik(3, 15))), m.kod, teslim,
                         kapali ? QVariant(an(tarih.addDays(5), 36000)) : QVariant(), ++sira, m.kosul, m.plasiyer,
                         s.not_.isEmpty() ? QVariant() : QVariant(s.not_), gun(tarih.addDays(m.vade)), sira);
        }
        return no;
    };

    // Makes adet lines for customer mi. Quantities are whole multiples of the product's br1, so
    // br1 = 10 and a draw of 3 give 30. The same product may turn up in two lines, and the pocket
    // discount appears only when plasiyer is true.
    auto satirlarYap = [&](int mi, int adet, bool plasiyer) {
        std::vector<Satir> v;
        for (int k = 0; k < adet; ++k) {
            Satir s;
            s.urun = belgeUrunu(r);
            s.miktar = double(urun_[std::size_t(s.urun)].br1) * r.aralik(1, 6);
            s.f = fiyat(mi, s.urun);
            if (plasiyer && r.olasilik(0.15)) s.cep = double(r.aralik(2, 5));
            if (r.olasilik(0.1)) s.not_ = QStringLiteral("Müşteri rafı için");
            v.push_back(s);
        }
        return v;
    };

    // Worked out once before the loop, as every locked order stores the same value.
    const QString kilitOzet = ozet(QStringLiteral("1234"));
    // Customer 0 has a fixed set of states, so each state can be found there on every run; the
    // others get orders by chance. The index is kept because satirlarYap needs it to work out
    // prices.
    for (int mi = 0; mi < int(musteri_.size()); ++mi) {
        const Musteri& m = musteri_[std::size_t(mi)];
        std::vector<char> durumlar;
        if (mi == 0)
            durumlar = {'H', 'L', 'E', 'E', 'E', 'X', 'S'};  // 'L': waiting and locked
        else if (r.olasilik(0.35))
            for (int k = r.aralik(1, 3); k > 0; --k) {
                // The limits are cumulative: below 0.6 gives 'E', up to 0.8 'H', up to 0.87 'X'
                // and the rest 'S'. 'L' never comes from here, so only customer 0 has a locked
                // order.
                const double d = r.oran();
                durumlar.push_back(d < 0.6 ? 'E' : (d < 0.8 ? 'H' : (d < 0.87 ? 'X' : 'S')));
            }
        for (char d : durumlar) {
            // The age fits the state: waiting orders are from today or yesterday, failed ones one
            // to three days old, and the finished states 3 to 200 days old.
            const int once = d == 'H' || d == 'L' ? r.aralik(0, 1) : (d == 'X' ? r.aralik(1, 3) : r.aralik(3, 200));
            const QDate tarih = bugun_.addDays(-once);
            const QString zaman = an(tarih, once == 0 ? r.aralik(28800, 36000) : r.aralik(30000, 64000));
            const bool plasiyer = mi != 0 && r.olasilik(0.4);
            // The first representative uses the real login from plasiyerGirisi, the others a code
            // built from their position, so index 1 becomes PLS02. sepetler builds the code in the
            // same way, and both must change together or orders and baskets will name different
            // users.
            const int pi = int(plasiyerKod_.indexOf(m.plasiyer));
            const QString plsGiris = pi == 0 ? plasiyerGirisi().kod : QStringLiteral("PLS%1").arg(pi + 1, 2, 10, QLatin1Char('0'));
            const QString gonderen = plasiyer ? plsGiris : m.kod;
            const std::vector<Satir> satirlar = satirlarYap(mi, r.aralik(1, 12), plasiyer);
            const Toplam t = topla(satirlar, urun_);
            const Fiyat& f0 = satirlar.front().f;
            const QString sevk = QString::fromUtf8(r.sec(kSevkler));
            const QString not_ = QString::fromUtf8(r.sec(kNotlar));
            // Orders below 1500 carry a flat freight charge of 150. It is stored in its own column
            // and is not added to genel_toplam.
            const bool nakliye = t.genel() < 1500;
            QString erpNo;
            // The ERP document is dated one day after the order, or the same day if the order is
            // from today. In every other state erpNo stays empty.
            if (d == 'E') erpNo = erpSiparis(m, tarih.addDays(std::min(once, 1)), satirlar, sevk, not_, gonderen);
            const bool islendi = d == 'E' || d == 'S';
            // 'L' exists only inside this method: it is saved as 'H' with kilitli set to "E" and
            // the lock columns filled. Approval time and approver are set for 'E' and 'S', while
            // only 'E' counts as transferred, and only 'X' gets an error text.
            bas->ekle(m.kod, m.kod, zaman, zaman, plasiyer ? "E" : "H", plasiyer ? plsGiris : QString(), 1, gonderen, m.kosul,
                      kurus(t.brut), kurus(t.iskonto), kurus(t.kdv), kurus(t.genel()), kurus(t.g1), kurus(t.g2), kurus(t.g3),
                      f0.oran[0], f0.oran[1], f0.oran[2], not_, r.olasilik(0.5) ? "BVAR" : "", sevk, nakliye ? 1 : 0,
                      nakliye ? 150.0 : 0.0, m.vade, QString(QChar(d == 'L' ? 'H' : d)),
                      islendi ? QVariant(an(tarih.addDays(std::min(once, 1)), 57600)) : QVariant(), d == 'E' ? destekGirisi().kod : QString(),
                      d == 'E' ? "E" : "H", erpNo, islendi ? destekGirisi().kod : QString(), d == 'E' ? "E" : "H",
                      d == 'L' ? "E" : "H", d == 'L' ? kilitOzet : QString(), d == 'L' ? QStringLiteral("Ödeme bekleniyor") : QString(),
                      d == 'L' ? destekGirisi().kod : QString(),
                      d == 'X' ? QStringLiteral("Netsis Uyari Mesajı: %1 stok kartı kilitli").arg(stokKodu(satirlar.front().urun)) : QString(),
                      r.olasilik(0.2) ? QStringLiteral("Müşteri arayacak") : QString());
            // Read straight after the header insert, before bas inserts again, because the key is
            // what ties the lines to this order.
            const std::int64_t no = bas->sonEklenen();
            for (const Satir& s : satirlar) {
                const Urun& u = urun_[std::size_t(s.urun)];
                const auto isk = s.isk();
                // The net price here includes the factor F, unlike STHAR_NF in the ERP lines,
                // where the general discounts stand in the header only. The pocket discount is
                // stored twice, as isk4 and as cep_isk.
                det->ekle(no, zaman, stokKodu(s.urun), s.miktar, s.f.baz * s.f.F * s.P(), s.f.baz, double(u.kdv), isk[0],
                          isk[1], isk[2], isk[3], isk[4], isk[5], s.f.liste, int(u.doviz), m.kod, m.kosul, s.f.oran[0],
                          s.f.oran[1], s.f.oran[2], gonderen, gonderen, 1, s.not_, s.cep);
            }
            ++ozet_.siparis;
        }
        // Orders taken in the ERP directly (by phone), some still open.
        if (mi == 0 || r.olasilik(0.25)) {
            // These orders get no tb_siparis row and are not counted in ozet_.siparis. Passing
            // true for plasiyer lets their lines carry a pocket discount.
            const int n = mi == 0 ? 2 : r.aralik(1, 2);
            for (int k = 0; k < n; ++k)
                erpSiparis(m, bugun_.addDays(-r.aralik(2, 60)), satirlarYap(mi, r.aralik(2, 6), true),
                           QString::fromUtf8(r.sec(kSevkler)), QStringLiteral("Telefon siparişi"), m.plasiyer);
        }
    }
}

// Writes two independent sets: open supplier orders for products with a quantity on the way, then
// purchase invoices of the last days. The second set also raises the stock held in urun_, so code
// that reads those quantities sees different values before and after this call.
void Uretici::tedarikciSiparisleri() {
    Rastgele& r = rSiparis_;
    auto bas = komut("INSERT INTO TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, ACIKLAMA, FATKALEM_ADEDI,"
                     " KAYITYAPANKUL, KAYITTARIHI) VALUES (0,'7',?,?,?,2,'TEDARİKÇİ SİPARİŞİ',?,'NETSIS',?)");
    auto sat = komut("INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_NF, STHAR_BF,"
                     " DEPO_KODU, STHAR_ACIKLAMA, STHAR_FTIRSIP, STHAR_HTUR, STHAR_TESTAR, STHAR_CARIKOD, STRA_SIPKONT, SIRA)"
                     " VALUES (?,?,?,'G',?,?,?,1,?,'7','H',?,?,?,?)");
    // Goods on the way: the open supplier orders of each brand.
    const int markaSayisi = int(markalar().size());
    // One list of product indexes per brand. A product's marka is used as the index unchecked, so
    // it must be a valid position in markalar().
    std::vector<std::vector<int>> yolda(markalar().size());
    for (int i = 0; i < urunSayisi_; ++i)
        if (urun_[std::size_t(i)].yoldaki > 0) yolda[urun_[std::size_t(i)].marka].push_back(i);
    for (int mk = 0; mk < markaSayisi; ++mk) {
        // The supplier account follows from the brand's position: index 0 becomes 320.01.001. The
        // invoices below use the same formula, so both name the same supplier for a brand.
        const QString tedarikci = QStringLiteral("320.01.%1").arg(mk + 1, 3, 10, QLatin1Char('0'));
        const auto& liste = yolda[std::size_t(mk)];
        // At most 25 lines go into one order, so 60 products make orders of 25, 25 and 10. A brand
        // with nothing on the way gets no order.
        for (std::size_t b = 0; b < liste.size(); b += 25) {
            const QDate tarih = bugun_.addDays(-r.aralik(3, 40));
            const QString no = belgeNo(QLatin1Char('T'), tedarikNo_);
            const std::size_t son = std::min(liste.size(), b + 25);
            bas->ekle(no, tedarikci, gun(tarih), int(son - b), an(tarih, 39600));
            int sira = 0;
            for (std::size_t k = b; k < son; ++k) {
                const Urun& u = urun_[std::size_t(liste[k])];
                // The purchase price is 62 percent of the list price, so 1000 becomes 620. The
                // invoices below use the same share.
                const double alis = kurus(u.liste * 0.62);
                ++sira;
                sat->ekle(stokKodu(liste[k]), no, double(u.yoldaki), gun(tarih), alis, alis, tedarikci,
                          gun(bugun_.addDays(r.aralik(2, 20))), tedarikci, sira, sira);
            }
        }
    }
    // Goods that came in during the last days (the "today's arrivals" list).
    auto fb = komut("INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, BRUTTUTAR, KDV,"
                    " GENELTOPLAM, ACIKLAMA, FATKALEM_ADEDI, KAYITYAPANKUL, KAYITTARIHI)"
                    " VALUES (0,'2',?,?,?,2,?,?,?,'ALIŞ FATURASI',?,'NETSIS',?)");
    auto fs = komut("INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_NF, STHAR_BF,"
                    " STHAR_KDV, DEPO_KODU, STHAR_ACIKLAMA, STHAR_FTIRSIP, STHAR_HTUR, STHAR_BGTIP, STHAR_CARIKOD, SIRA)"
                    " VALUES (?,?,?,'G',?,?,?,?,1,?,'2','H','F',?,?)");
    // One line per 200 products, held between 10 and 400: 50000 products give 250, 1000 would give
    // 5 and are raised to 10.
    const int gelen = std::clamp(urunSayisi_ / 200, 10, 400);
    for (int b = 0; b < gelen; b += 20) {
        const int mk = r.aralik(0, markaSayisi - 1);
        const QString tedarikci = QStringLiteral("320.01.%1").arg(mk + 1, 3, 10, QLatin1Char('0'));
        const QDate tarih = bugun_.addDays(-r.aralik(0, 4));
        const QString no = belgeNo(QLatin1Char('G'), alisNo_);
        double brut = 0, kdv = 0;
        // The last invoice takes what is left: 250 lines make twelve invoices of 20 and one of 10.
        const int n = std::min(20, gelen - b);
        for (int k = 0; k < n; ++k) {
            const int ui = rastgeleUrun(r);
            Urun& u = urun_[std::size_t(ui)];
            const double miktar = double(u.br1) * r.aralik(5, 40), alis = kurus(u.liste * 0.62);
            // The received quantity is added to the product in memory as well, which is why u is
            // not const here.
            u.depo[0] += float(miktar);
            u.giris += float(miktar);
            // Keeps the latest date. The same product can be drawn for several invoices, and their
            // dates do not come in order.
            if (!u.sonGiris.isValid() || u.sonGiris < tarih) u.sonGiris = tarih;
            brut += miktar * alis;
            kdv += miktar * alis * u.kdv / 100;
            fs->ekle(stokKodu(ui), no, miktar, gun(tarih), alis, alis, double(u.kdv), tedarikci, tedarikci, k + 1);
        }
        // Written after its lines because the totals are summed up in the loop. This works without
        // a generated key, as the document number ties header and lines together.
        fb->ekle(no, tedarikci, gun(tarih), kurus(brut), kurus(kdv), kurus(brut + kdv), n, an(tarih, 32400));
    }
}

// Fills the basket of customer 0 every time and that of about one in four others. Rows entered by
// a representative carry that login as plasiyer_kodu and kayit_id; the customer's own rows carry
// the customer code as kayit_id.
void Uretici::sepetler() {
    Rastgele& r = rSiparis_;
    auto k = komut("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk,"
                   " kayit_id, sp_not, OZELFIYAT, sp_onay, kayit_zamani) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)");
    for (int mi = 0; mi < int(musteri_.size()); ++mi) {
        const Musteri& m = musteri_[std::size_t(mi)];
        if (mi != 0 && !r.olasilik(0.25)) continue;
        const int pi = int(plasiyerKod_.indexOf(m.plasiyer));
        const QString plsGiris = pi == 0 ? plasiyerGirisi().kod : QStringLiteral("PLS%1").arg(pi + 1, 2, 10, QLatin1Char('0'));
        const int n = mi == 0 ? 8 : r.aralik(1, 8);
        std::vector<int> kullanilan;
        for (int s = 0; s < n; ++s) {
            int ui = rastgeleUrun(r);
            // A repeated product is dropped and not drawn again, so n is the upper limit and a
            // basket can end up with fewer rows.
            if (std::find(kullanilan.begin(), kullanilan.end(), ui) != kullanilan.end()) continue;  // one row per product
            kullanilan.push_back(ui);
            const Urun& u = urun_[std::size_t(ui)];
            // For customer 0 the draws 0 to 5 are the customer's own and 6 and 7 the
            // representative's, so both kinds normally show up in one basket.
            const bool pls = mi == 0 ? s >= 6 : r.olasilik(0.4);
            // Only rows of a representative can have a special price, 80 percent of the list
            // price; 0 stands in all other rows.
            const double ozel = pls && r.olasilik(0.1) ? kurus(u.liste * 0.8) : 0.0;
            k->ekle(m.kod, stokKodu(ui), double(u.br1) * r.aralik(1, 4), pls ? "E" : "H", pls ? plsGiris : QString(), 1,
                    pls && r.olasilik(0.2) ? 3.0 : 0.0, pls ? plsGiris : m.kod,
                    r.olasilik(0.15) ? QStringLiteral("Müşteri aracı için") : QString(), ozel, r.olasilik(0.9) ? 1 : 0,
                    an(bugun_.addDays(-r.aralik(0, 10)), r.aralik(28800, 64800)));
            ++ozet_.sepet;
        }
    }
}

// Must run after uygulamaSiparisleri, because the rows are selected from the ERP order lines
// written there. No random numbers are used; the line key decides. Key 55 is picked for any
// customer since it divides by 11, is odd and so becomes 'SEVK', and divides by 5 and so is closed
// ('K'). Key 22 becomes 'IPTAL' and stays 'A'. Customer C0001 needs no matching key, and 40 rows
// are the limit.
void Uretici::bakiyeIslemleri() {
    // Decisions on some open ERP order lines: cancel or ship the balance.
    auto k = komut("INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem,"
                   " durum, ACIKLAMA, KAYITID, TERMINALNO, kapatan_kullanici, kapatma_tarihi)"
                   " SELECT STHAR_ACIKLAMA, ?, STOK_KODU, FISNO, STHAR_GCMIK - FIRMA_DOVTUT,"
                   " CASE WHEN INCKEYNO % 2 = 0 THEN 'IPTAL' ELSE 'SEVK' END, CASE WHEN INCKEYNO % 5 = 0 THEN 'K' ELSE 'A' END,"
                   " CASE WHEN INCKEYNO % 2 = 0 THEN 'Müşteri ürünü başka yerden aldı.' ELSE 'Stok geldi, gönderilsin.' END,"
                   " STHAR_ACIKLAMA, 1, CASE WHEN INCKEYNO % 5 = 0 THEN ? END, CASE WHEN INCKEYNO % 5 = 0 THEN ? END"
                   " FROM TBLSIPATRA WHERE STHAR_GCKOD = 'C' AND STHAR_HTUR = 'H' AND STHAR_GCMIK > FIRMA_DOVTUT"
                   " AND (STHAR_ACIKLAMA = 'C0001' OR INCKEYNO % 11 = 0) ORDER BY INCKEYNO LIMIT 40");
    // The values follow the order of the placeholders in the SELECT: decision date, closing user,
    // closing time. The last two reach only rows whose key divides by 5; the others get NULL.
    k->ekle(gun(bugun_.addDays(-1)), destekGirisi().kod, an(bugun_, 30000));
}

}  // namespace demo
