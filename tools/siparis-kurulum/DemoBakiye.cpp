// Demo generator: open order balances of the demo customer to close, cancel
// and ship. Two ERP orders with partial deliveries, one product whose stock
// is below its open quantity, decisions of both kinds and a pending copy.
#include "tools/siparis-kurulum/DemoUreticiIc.h"

namespace demo {

void Uretici::bakiyeOrnekleri() {
    const Musteri& m = musteri_.front();
    auto bas = komut("INSERT INTO TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, ACIKLAMA,"
                     " FATKALEM_ADEDI, KOSULKODU, PLA_KODU, KAYITYAPANKUL, KAYITTARIHI)"
                     " VALUES (0,'6',?,?,?,2,?,3,?,?,'NETSIS',?)");
    auto ek = komut("INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK3, ACIK4, ACIK8, ACIK11)"
                    " VALUES (0,'6',?,?,'KARGO','BVAR',?,?)");
    auto sat = komut(
        "INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_NF, STHAR_BF,"
        " STHAR_KDV, DEPO_KODU, STHAR_ACIKLAMA, STHAR_FTIRSIP, STHAR_HTUR, STHAR_ODEGUN, STHAR_TESTAR, STHAR_CARIKOD,"
        " FIRMA_DOVTUT, STRA_SIPKONT, KOSULKODU, PLASIYER_KODU, VADE_TARIHI, SIRA, STHAR_SATISK, STHAR_SATISK2)"
        " SELECT STOK_KODU, ?, ?, 'C', ?, round(SATIS_FIAT1 * 0.85, 2), SATIS_FIAT1, KDV_ORANI, 1, ?, '6', 'H', ?, ?,"
        " ?, ?, ?, ?, ?, ?, ?, 0.0001, 5 FROM tb_stoksabit WHERE STOK_KODU = ?");
    auto stok = komut("UPDATE TB_STOKBAKIYE SET DEPO1 = ? WHERE STOK_KODU = ?");
    auto islem = komut("INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar,"
                       " islem, durum, ACIKLAMA, KAYITID, TERMINALNO) VALUES (?,?,?,?,?,?,'A',?,?,1)");
    auto kopya = komut("INSERT INTO tb_siparis_temp (siparis_no, stok_kodu, miktar, cari_kodu, kayit_tarih) VALUES (?,?,?,?,?)");

    struct Kalem {
        int urun;
        double miktar, teslim, stok;
    };
    // Two orders of the customer, each with lines partly delivered; the
    // second product of the first order has less stock than is still open.
    const Kalem siparisler[2][3] = {{{11, 12, 4, 80}, {12, 20, 5, 6}, {13, 8, 0, 40}},
                                    {{14, 10, 2, 25}, {15, 6, 0, 30}, {16, 15, 10, 50}}};
    QStringList numaralar;
    for (int s = 0; s < 2; ++s) {
        const QDate tarih = bugun_.addDays(-12 + 5 * s);
        const QString no = belgeNo(QLatin1Char('A'), siparisNo_);
        numaralar << no;
        // The application's order number the transfer wrote into the order (its pending copies carry it).
        const int uygulamaNo = 900 + s;
        bas->ekle(no, m.kod, gun(tarih), QString::number(uygulamaNo), m.kosul, m.plasiyer, an(tarih, 40000));
        ek->ekle(no, m.kod, QStringLiteral("Eksikler gelince gönderilsin."), m.kod);
        for (int k = 0; k < 3; ++k) {
            const Kalem& kl = siparisler[s][k];
            const QString kod = stokKodu(std::min(kl.urun, urunSayisi_ - 1));
            sat->ekle(no, kl.miktar, gun(tarih), m.kod, m.vade, gun(tarih.addDays(7)), m.kod, kl.teslim, k + 1, m.kosul,
                      m.plasiyer, gun(tarih.addDays(m.vade)), k + 1, kod);
            stok->ekle(kl.stok, kod);
            kopya->ekle(uygulamaNo, kod, kl.miktar - kl.teslim, m.kod, an(tarih, 41000));
        }
    }
    // The customer's decisions: two balances of the first order to cancel, one of the second to ship.
    const QString dun = gun(bugun_.addDays(-1));
    auto karar = [&](int s, int k, const char* tur, const QString& neden) {
        const Kalem& kl = siparisler[s][k];
        islem->ekle(m.kod, dun, stokKodu(std::min(kl.urun, urunSayisi_ - 1)), numaralar[s], kl.miktar - kl.teslim, tur,
                    neden, m.kod);
    };
    karar(0, 0, "IPTAL", QStringLiteral("Ürünü başka yerden temin ettik."));
    karar(0, 2, "IPTAL", QStringLiteral("Artık ihtiyacımız yok."));
    karar(1, 0, "SEVK", QStringLiteral("Stok geldiyse hemen gönderilsin."));
}

}  // namespace demo
