// Demo generator: the account history of every customer (opening balance,
// invoices, returns, collections, cheques and bonds, card payments, points,
// dispatch notes waiting for their invoice).
#include "tools/siparis-kurulum/DemoUreticiIc.h"

#include <algorithm>

namespace demo {

// Writes the account history of the customers. cariHareketler walks through them and lets fatura
// write each invoice and hand back its due date and amount; tahsilat then books the payment in the
// ledger, with an extra row for cheques, bonds and recent card payments. The customer at index 0
// is the demo customer and gets fixed extras. The random choices here share rBelge_, so adding,
// removing or moving a draw changes what later draws produce. cahar_ must be prepared before
// tahsilat runs, which cariHareketler sees to.
void Uretici::tahsilat(const Musteri& m, QDate tarih, double tutar, QDate vade) {
    Rastgele& r = rBelge_;
    const double t = r.oran();
    // One draw against cumulative limits: D 25%, E 25%, F 10%, G 30%, H 10%. A draw of 0.55, for
    // example, gives F.
    const char* tur = t < 0.25 ? "D" : (t < 0.5 ? "E" : (t < 0.6 ? "F" : (t < 0.9 ? "G" : "H")));
    static const struct {
        const char* tur;
        const char* aciklama;
    } aciklamalar[] = {{"D", "NAKİT TAHSİLAT"}, {"E", "MÜŞTERİ ÇEKİ"}, {"F", "MÜŞTERİ SENEDİ"},
                       {"G", "HAVALE / EFT"},   {"H", "KREDİ KARTI TAHSİLATI"}};
    QString aciklama;
    for (const auto& a : aciklamalar)
        if (qstrcmp(a.tur, tur) == 0) aciklama = QString::fromUtf8(a.aciklama);
    QDate evrakVade = tarih;
    // Cheques and bonds fall due 30 to 120 days after the collection; the other kinds keep the
    // collection date.
    if (*tur == 'E' || *tur == 'F') evrakVade = tarih.addDays(r.aralik(30, 120));
    Q_UNUSED(vade);
    const QString no = QStringLiteral("TH%1").arg(++tahsilatNo_, 8, 10, QLatin1Char('0'));
    cahar_->ekle(m.kod, gun(tarih), gun(evrakVade), no, aciklama, 0.0, tutar, tur, m.plasiyer, an(tarih, 43200));
    if (*tur == 'E' || *tur == 'F') {
        // Prepared on first use and kept for later calls. cariHareketler prepares the same
        // statement, so a change of columns belongs in both places.
        if (!cek_)
            cek_ = komut("INSERT INTO TBLCEKSEN (EVRAK_TIPI, EVRAKNO, CARI_KOD, VADETARIH, ASIL_BORCLU, TUTAR,"
                         " EVRAK_BILGI, CIRO_TARIH, CIRO_ISIM, SERINO, DURUM, GIRIS_TARIHI) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)");
        // Drawn once, so that the endorsement date and name are either both set or both empty. The
        // date is capped at today.
        const bool ciro = r.olasilik(0.3);
        // Cheques and bonds share the counter cekNo_ and differ in the prefix. The state is "B"
        // while the due date is today or later, otherwise "T".
        cek_->ekle(*tur == 'E' ? "Çek" : "Senet", QStringLiteral("%1%2").arg(*tur == 'E' ? "CK" : "SN").arg(++cekNo_, 6, 10, QLatin1Char('0')),
                   m.kod, gun(evrakVade), r.olasilik(0.7) ? m.isim : QString::fromUtf8(r.sec(firmaAdlari())) + QStringLiteral(" TİC."),
                   tutar, QString::fromUtf8(r.sec(bankalar())) + QLatin1Char(' ') + m.ilce,
                   ciro ? QVariant(gun(std::min(bugun_, tarih.addDays(r.aralik(1, 20))))) : QVariant(), ciro ? QStringLiteral("KERVAN DIŞ TİCARET A.Ş.") : QString(),
                   QStringLiteral("%1").arg(r.aralik(1000000, 9999999)), evrakVade >= bugun_ ? "B" : "T", gun(tarih));
    }
    // Older card collections get only the ledger row above.
    if (*tur == 'H' && tarih.daysTo(bugun_) <= 90) {
        if (!pos_)
            pos_ = komut("INSERT INTO TB_SANALPOS (ISLEMNO, CARI_KOD, ISLEMTARIHI, BANKAADI, TAKSITSAYISI,"
                         " KARTUZERINDEKIISIM, KARTNO, ONAYKODU, TUTAR, KOMISYONLUTUTAR, IPADRES, IS3D, PLASIYER_KODU,"
                         " BILDIRILDI) VALUES (?,?,?,?,?,?,?,?,?,?,?,1,?,1)");
        // The commission below is 1.5% per instalment: 1000 in 3 instalments becomes 1045.
        const int taksit = r.sec(std::array<int, 4>{1, 1, 3, 6});
        pos_->ekle(++posNo_ + 700000, m.kod, an(tarih, r.aralik(32400, 64800)), QString::fromUtf8(r.sec(bankalar())), taksit,
                   QString::fromUtf8(r.sec(kisiAdlari())).toUpper() + QLatin1Char(' ') + QString::fromUtf8(r.sec(soyadlar())).toUpper(),
                   QStringLiteral("5400 01** **** %1").arg(r.aralik(1000, 9999)), QStringLiteral("%1").arg(r.aralik(100000, 999999)),
                   tutar, kurus(tutar * (1 + 0.015 * taksit)), QStringLiteral("10.%1.%2.%3").arg(r.aralik(0, 255)).arg(r.aralik(0, 255)).arg(r.aralik(1, 254)),
                   m.plasiyer);
    }
}

void Uretici::cariHareketler() {
    Rastgele& r = rBelge_;
    auto puan = komut("INSERT INTO TB_PUAN (CARI_KOD, TARIH, BELGE_NO, ACIKLAMA, PUAN) VALUES (?,?,?,?,?)");
    if (!cahar_)
        cahar_ = komut("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, BORC, ALACAK,"
                       " HAREKET_TURU, PLASIYER_KODU, KAYITTARIHI) VALUES (?,?,?,?,?,?,?,?,?,?)");
    const QDate devir(bugun_.year() - 1, 1, 1);
    for (int mi = 0; mi < int(musteri_.size()); ++mi) {
        const Musteri& m = musteri_[std::size_t(mi)];
        if (r.olasilik(0.7))
            cahar_->ekle(m.kod, gun(devir), gun(devir), QStringLiteral("DEVİR"), QStringLiteral("DEVİR BAKİYESİ"),
                         kurus(r.gercek(0, 40000)), 0.0, "A", m.plasiyer, an(devir, 3600));
        const int n = mi == 0 ? 24 : r.aralik(3, 18);
        std::vector<int> gunler;
        for (int k = 0; k < n; ++k) gunler.push_back(r.aralik(1, 450));
        // Largest number of days first, so invoices are written from oldest to newest: 20, 400, 90
        // becomes 400, 90, 20.
        std::sort(gunler.begin(), gunler.end(), std::greater<int>());
        const bool puanli = mi == 0 || r.olasilik(0.3);
        for (int once : gunler) {
            const QDate tarih = bugun_.addDays(-once);
            QDate vade;
            double tutar = 0;
            // Fills vade and tutar, which the points and the collection below depend on.
            const QString no = fatura(m, mi, tarih, QStringLiteral("1"), 2, vade, tutar);
            // One point per full 100 of the amount, fractions dropped: 1250 gives 12.
            if (puanli) puan->ekle(m.kod, gun(tarih), no, QStringLiteral("Fatura puanı"), double(int(tutar / 100)));
            if (r.olasilik(0.08) && once > 5) {
                // The return's due date and amount are not used further. Its date stays before
                // today: for an invoice 10 days old, a draw of 15 is cut to 9, which is yesterday.
                QDate v2;
                double t2 = 0;
                fatura(m, mi, tarih.addDays(std::min(once - 1, r.aralik(3, 20))), QStringLiteral("2"), 4, v2, t2);
            }
            // Collections: most invoices are paid around their due date; the
            // demo customer keeps a few overdue ones for the due-date warning.
            const bool vadesiGecti = vade <= bugun_;
            const bool acikKalsin = mi == 0 && once >= 100 && once <= 130;
            if (acikKalsin) continue;
            if ((vadesiGecti && r.olasilik(0.95)) || (!vadesiGecti && r.olasilik(0.2))) {
                // Paid from 10 days before to 15 days after the due date, then limited to the span
                // from the invoice date to today. The second limit cannot pass today, since
                // invoices are at least one day old.
                QDate odeme = vade.addDays(r.aralik(-10, 15));
                if (odeme > bugun_) odeme = bugun_;
                if (odeme < tarih) odeme = tarih;
                // One payment in twenty covers only half, which leaves the rest of the invoice
                // open.
                const double odenen = r.olasilik(0.05) ? kurus(tutar * 0.5) : tutar;
                tahsilat(m, odeme, odenen, vade);
            }
        }
        if (mi == 0) {
            // A cheque of the demo customer falls due today.
            cahar_->ekle(m.kod, gun(bugun_.addDays(-45)), gun(bugun_), QStringLiteral("TH-BUGUN"), QStringLiteral("MÜŞTERİ ÇEKİ"),
                         0.0, 7500.0, "E", m.plasiyer, an(bugun_.addDays(-45), 40000));
            // cek_ can still be empty here, because the random collections above may not have
            // included a cheque or bond. Amount and due date must match the ledger row just
            // written.
            if (!cek_)
                cek_ = komut("INSERT INTO TBLCEKSEN (EVRAK_TIPI, EVRAKNO, CARI_KOD, VADETARIH, ASIL_BORCLU, TUTAR,"
                             " EVRAK_BILGI, CIRO_TARIH, CIRO_ISIM, SERINO, DURUM, GIRIS_TARIHI) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)");
            cek_->ekle("Çek", QStringLiteral("CK%1").arg(++cekNo_, 6, 10, QLatin1Char('0')), m.kod, gun(bugun_), m.isim, 7500.0,
                       QStringLiteral("DORUK BANK İKİTELLİ"), QVariant(), QString(), QStringLiteral("4455667"), "B",
                       gun(bugun_.addDays(-45)));
        }
        if (mi == 0 || r.olasilik(0.1)) {
            QDate v;
            double t = 0;
            // The due date and amount are dropped, as no collection follows a dispatch note.
            fatura(m, mi, bugun_.addDays(-r.aralik(0, 6)), QStringLiteral("3"), 2, v, t);  // dispatch note, not invoiced yet
        }
    }
}

}  // namespace demo
