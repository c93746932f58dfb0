// Demo generator: what the ageing screens and the due-date warnings show. The
// demo customer gets an overdue invoice, one due today and one not yet due,
// and a cheque and a bond due today; a few customers of the demo
// representative get the same mix; the special ageing page is switched on;
// the demo customer's card carries its control fields.
#include "tools/siparis-kurulum/DemoUreticiIc.h"

namespace demo {

void Uretici::yaslandirmaVerileri() {
    Rastgele r(ayar_.tohum * 0x9E3779B97F4A7C15ull + 17);
    db_.calistir(QStringLiteral("UPDATE tb_ayarlar SET OZEL_YASLANDIRMA = 'E'"));
    auto fat = komut("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, BORC, ALACAK,"
                     " HAREKET_TURU, PLASIYER_KODU, KAYITTARIHI) VALUES (?,?,?,?,?,?,0,'B',?,?)");
    auto cek = komut("INSERT INTO TBLCEKSEN (EVRAK_TIPI, EVRAKNO, CARI_KOD, VADETARIH, ASIL_BORCLU, TUTAR, EVRAK_BILGI,"
                     " SERINO, DURUM, GIRIS_TARIHI) VALUES (?,?,?,?,?,?,?,?,'B',?)");
    int no = 0;
    int secilen = 0;
    for (int mi = 0; mi < int(musteri_.size()) && secilen < 6; ++mi) {
        const Musteri& m = musteri_[std::size_t(mi)];
        if (mi != 0 && m.plasiyer != QLatin1String("P01")) continue;
        ++secilen;
        // Due 75, 40 and 10 days ago, today, and in 20 days.
        for (int gecikme : {75, 40, 10, 0, -20}) {
            const QDate vade = bugun_.addDays(-gecikme);
            const QDate tarih = vade.addDays(-m.vade);
            const double tutar = kurus(r.gercek(1500, 9000));
            fat->ekle(m.kod, gun(tarih), gun(vade), QStringLiteral("YSL%1").arg(++no, 6, 10, QLatin1Char('0')),
                      QStringLiteral("SATIŞ FATURASI"), tutar, m.plasiyer, an(tarih, 40000));
        }
        if (mi == 0 || r.olasilik(0.5)) {
            cek->ekle("Çek", QStringLiteral("CKB%1").arg(no, 5, 10, QLatin1Char('0')), m.kod, gun(bugun_), m.isim,
                      kurus(r.gercek(2000, 6000)), QStringLiteral("ZİRAAT BANKASI ") + m.ilce, "4455667",
                      gun(bugun_.addDays(-60)));
            if (mi == 0)
                cek->ekle("Senet", QStringLiteral("SNB%1").arg(no, 5, 10, QLatin1Char('0')), m.kod, gun(bugun_), m.isim,
                          3250.0, m.ilce, "", gun(bugun_.addDays(-90)));
        }
    }
    db_.calistir(QStringLiteral("UPDATE tb_carisabit SET KULL2S = 'OPERASYON A', KULL3S = N'SATIŞ-2', KULL4S ="
                                " N'Ödemeleri ayın 15''inde', KULL6S = N'MKÖ-07', KULL8S = N'VADE TAKİBİ', KULL8N = 60000"
                                " WHERE CARI_KOD = '%1'").arg(musteri_.front().kod));
}

}  // namespace demo
