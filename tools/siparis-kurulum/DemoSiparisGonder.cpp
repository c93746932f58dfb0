// Demo generator: what order placement and the order monitor meet on the
// demo: shipping methods for some customers (the others type one freely),
// customers in each lock state and below the freight limit, the settings
// that switch every check of placement on, and failed transfers with their
// reasons.
#include "tools/siparis-kurulum/DemoUreticiIc.h"

namespace demo {

void Uretici::siparisGonderVerisi() {
    Rastgele& r = rSiparis_;
    // Shipping methods: the demo customer's own list, a shorter one for every
    // fifth customer, none for the rest.
    auto sv = komut("INSERT INTO tb_sevktipi (SIRA, SEVK_TIPI, SEVK_ACIKLAMA, CARI_KOD, PLASIYER) VALUES (?,?,?,?,?)");
    struct Tip {
        const char* tip;
        const char* aciklama;
        int plasiyer;
    };
    static const Tip tam[] = {{"KARGO", "Anlaşmalı kargo ile gönderilir, ücreti alıcıya aittir.", 0},
                              {"AMBAR", "Ambar teslimi, bölge ambarından alınır.", 0},
                              {"SERVİS ARACI", "Firmamızın aracı ile teslim edilir.", 0},
                              {"GEL AL", "Müşteri depodan teslim alır.", 0},
                              {"ACİL KURYE", "Kurye ile aynı gün teslim (plasiyer onayı ile).", 1}};
    for (int mi = 0; mi < int(musteri_.size()); ++mi) {
        const Musteri& m = musteri_[std::size_t(mi)];
        if (mi == 0) {
            for (int i = 0; i < 5; ++i) sv->ekle(i + 1, tam[i].tip, tam[i].aciklama, m.kod, tam[i].plasiyer);
        } else if (mi % 5 == 2) {
            sv->ekle(1, tam[0].tip, tam[0].aciklama, m.kod, 0);
            sv->ekle(2, tam[r.olasilik(0.5) ? 1 : 2].tip, r.olasilik(0.5) ? tam[1].aciklama : tam[2].aciklama, m.kod, 0);
        }
    }
    // The representative's customers: the second account is below the
    // freight limit, the next two are locked for invoices and for everything.
    auto cari = komut("UPDATE tb_carisabit SET CARI_DURUMU = ?, IS_KARGOLIMIT = ? WHERE CARI_KOD = ?");
    cari->ekle("", 1, musteri_[1].kod);
    int kilit = 0;
    for (int mi = 2; mi < int(musteri_.size()) && kilit < 2; ++mi) {
        const Musteri& m = musteri_[std::size_t(mi)];
        if (m.plasiyer != plasiyerKod_.front() || !m.aktif) continue;
        cari->ekle(kilit == 0 ? "B" : "C", 0, m.kod);
        ++kilit;
    }
    // The freight-limit customer's basket, written by the representative: two
    // small lines, well below the freight limit.
    {
        Komut sil(db_, "DELETE FROM tb_sepet WHERE cari_kodu = ?");
        sil.ekle(musteri_[1].kod);
    }
    auto sp = komut("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk,"
                    " kayit_id, sp_not, OZELFIYAT, sp_onay, kayit_zamani) VALUES (?,?,?,'E',?,1,0,?,'',0,1,?)");
    int kucuk = 0;
    for (int i = 0; i < urunSayisi_ && kucuk < 2; ++i) {
        const Urun& u = urun_[std::size_t(i)];
        if (u.liste < 40 || u.liste > 250 || u.doviz != 0 || u.br1 != 1 || kampanya_.count(i)) continue;
        sp->ekle(musteri_[1].kod, stokKodu(i), 2.0, plasiyerGirisi().kod, plasiyerGirisi().kod, an(bugun_, 36000 + kucuk));
        ++kucuk;
    }
    // Several shipping branches (the branch question), the freight charge.
    db_.calistir(QStringLiteral("UPDATE tb_ayarlar SET IS_COKLUSUBE = 1, NAKLIYE_TUTAR = 150"));
    // Failed transfers of today, with the ERP's answer.
    static const char* const nedenler[] = {
        "Netsis Uyari Mesajı: Cari hesap kilitli, belge kaydedilemedi.",
        "Netsis Uyari Mesajı: Fiş numarası daha önce kullanılmış (A%1).",
        "Netsis bağlantısı zaman aşımına uğradı, aktarım tamamlanamadı."};
    auto x = komut("UPDATE tb_siparis SET onaylanmis = 'X', HATAACK = ?, tarih = ? WHERE siparis_no = ?");
    int n = 0;
    Komut bekleyen(db_, "SELECT TOP 3 siparis_no FROM tb_siparis WHERE onaylanmis = 'H' AND kilitli = 'H'"
                       " AND cari_kodu <> 'C0001' ORDER BY siparis_no");
    std::vector<int> nolar;
    bekleyen.her([&nolar](const QString& no) { nolar.push_back(no.toInt()); });
    for (int no : nolar) {
        QString neden = QString::fromUtf8(nedenler[n % 3]);
        if (neden.contains(QStringLiteral("%1"))) neden = neden.arg(no);
        x->ekle(neden, an(bugun_, 30000 + n * 1800), no);
        ++n;
    }
}

}  // namespace demo
