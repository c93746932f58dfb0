// Demo generator: what the order tracking lists show beyond the orders
// themselves: dispatch notes waiting for their invoice (one already invoiced)
// and an ERP order of the demo customer with partly delivered, untouched and
// fully delivered lines.
#include "tools/siparis-kurulum/DemoUreticiIc.h"

#include <cmath>

namespace demo {

void Uretici::takipVerileri() {
    // A generator of its own: adding or removing draws here does not shift the numbers drawn from
    // the member generators.
    Rastgele r(ayar_.tohum * 0x100000001B3ull + 13);
    auto bas = komut("INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, BRUTTUTAR, KDV,"
                     " GENELTOPLAM, ACIKLAMA, FATKALEM_ADEDI, TOPLAM_MIK, KOSULKODU, PLA_KODU, KAYITYAPANKUL, KAYITTARIHI)"
                     " VALUES (0,'3',?,?,?,2,?,?,?,?,?,?,?,?,'NETSIS',?)");
    auto ek = komut("INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK1, ACIK2, ACIK3, ACIK4)"
                    " VALUES (0,'3',?,?,?,?,?,?)");
    // The arguments of ekle fill the '?' in column order, so a change to this list must be matched
    // in the sat->ekle call. STHAR_FTIRSIP tells the documents apart: '3' dispatch note, '1'
    // invoice, '6' order.
    auto sat = komut("INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_NF, STHAR_BF,"
                     " STHAR_KDV, DEPO_KODU, STHAR_ACIKLAMA, STHAR_FTIRSIP, STHAR_HTUR, STHAR_BGTIP, STHAR_CARIKOD,"
                     " PLASIYER_KODU, SIRA, IRSALIYE_NO, IRSALIYE_TARIH, STHAR_IAF)"
                     " VALUES (?,?,?,'C',?,?,?,?,1,?,?,'H',?,?,?,?,?,?,0)");
    static const char* const sevkler[] = {"NORMAL SEVKİYAT", "ACİL SEVKİYAT"};
    int yazilan = 0;
    QString faturalanan;
    // One note per customer of P01, at most eight; with fewer such customers there are fewer
    // notes.
    for (int mi = 0; mi < int(musteri_.size()) && yazilan < 8; ++mi) {
        const Musteri& m = musteri_[std::size_t(mi)];
        if (m.plasiyer != QLatin1String("P01")) continue;
        const QDate tarih = bugun_.addDays(-r.aralik(0, 9));
        const QString no = belgeNo(QLatin1Char('I'), irsaliyeNo_);
        double brut = 0, kdv = 0, toplamMiktar = 0;
        const int n = r.aralik(1, 5);
        for (int k = 0; k < n; ++k) {
            const int ui = belgeUrunu(r);
            const Urun& u = urun_[std::size_t(ui)];
            const Fiyat f = fiyat(mi, ui);
            // Always a whole multiple of br1: with br1 = 12 and a draw of 3 the line has 36
            // pieces.
            const double miktar = double(u.br1) * r.aralik(1, 4);
            const double nf = f.baz * f.P * f.F;
            brut += miktar * f.baz;
            kdv += miktar * nf * u.kdv / 100.0;
            toplamMiktar += miktar;
            // The line carries its note's number twice, as FISNO and as IRSALIYE_NO. On the
            // invoice lines below only IRSALIYE_NO holds it.
            sat->ekle(stokKodu(ui), no, miktar, gun(tarih), nf, f.baz, double(u.kdv), m.kod, "3", "I", m.kod, m.plasiyer,
                      k + 1, no, gun(tarih));
        }
        // Written after its lines because the totals are known only now. The time is in seconds of
        // the day: n = 3 gives 41003, which is 11:23:23.
        bas->ekle(no, m.kod, gun(tarih), kurus(brut), kurus(kdv), kurus(brut + kdv),
                  QStringLiteral("SEVK-%1").arg(100 + yazilan), n, toplamMiktar, m.kosul, m.plasiyer, an(tarih, 41000 + n));
        ek->ekle(no, m.kod, QStringLiteral("%1 KOLİ").arg(r.aralik(1, 4)), "KARGO", QString::fromUtf8(sevkler[yazilan % 2]),
                 QString::fromUtf8(sevkler[yazilan % 2]));
        if (yazilan == 0) faturalanan = no;
        ++yazilan;
    }
    // The first one is invoiced already: an invoice line names it, so it
    // drops out of the waiting list.
    if (!faturalanan.isEmpty()) {
        // Copies the first note's lines under a new invoice number, turning their FISNO into
        // IRSALIYE_NO. It must run after those lines are written, and the '3' filter restricts the
        // source to dispatch note lines.
        auto f = komut("INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_NF, STHAR_BF,"
                       " STHAR_KDV, DEPO_KODU, STHAR_ACIKLAMA, STHAR_FTIRSIP, STHAR_HTUR, STHAR_BGTIP, STHAR_CARIKOD,"
                       " PLASIYER_KODU, SIRA, IRSALIYE_NO, IRSALIYE_TARIH)"
                       " SELECT STOK_KODU, ?, STHAR_GCMIK, 'C', STHAR_TARIH, STHAR_NF, STHAR_BF, STHAR_KDV, 1, STHAR_ACIKLAMA,"
                       " '1', 'H', 'F', STHAR_CARIKOD, PLASIYER_KODU, SIRA, FISNO, STHAR_TARIH"
                       " FROM TBLSTHAR WHERE FISNO = ? AND STHAR_FTIRSIP = '3'");
        // The new invoice number comes first, the note to copy second, as in the SELECT.
        f->ekle(belgeNo(QLatin1Char('F'), faturaNo_), faturalanan);
    }

    // An ERP order of the demo customer from last spring: one line partly
    // delivered, one untouched, one delivered in full (no longer a balance).
    const Musteri& m = musteri_.front();
    // 14 April of the year before bugun_, whatever the current month is.
    const QDate tarih(bugun_.year() - 1, 4, 14);
    const QString no = belgeNo(QLatin1Char('A'), siparisNo_);
    // The literal 3 in FATKALEM_ADEDI has to equal the number of lines the loop below writes.
    auto eb = komut("INSERT INTO TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, ACIKLAMA, FATKALEM_ADEDI,"
                    " KOSULKODU, PLA_KODU, KAYITYAPANKUL, KAYITTARIHI) VALUES (0,'6',?,?,?,2,'Sezon siparişi',3,?,?,'NETSIS',?)");
    eb->ekle(no, m.kod, gun(tarih), m.kosul, m.plasiyer, an(tarih, 40000));
    auto es = komut("INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_NF, STHAR_BF,"
                    " STHAR_KDV, STHAR_ACIKLAMA, STHAR_FTIRSIP, STHAR_HTUR, STHAR_CARIKOD, FIRMA_DOVTUT, STRA_SIPKONT,"
                    " KOSULKODU, PLASIYER_KODU, SIRA) VALUES (?,?,?,'C',?,?,?,?,?,'6','H',?,?,?,?,?,?)");
    // Delivered share of each line. With br1 = 12 each line orders 120, and FIRMA_DOVTUT gets 48,
    // 0 and 120.
    const double teslim[] = {0.4, 0.0, 1.0};
    for (int k = 0; k < 3; ++k) {
        const int ui = belgeUrunu(r);
        const Urun& u = urun_[std::size_t(ui)];
        // Index 0 is the customer in musteri_.front(), so the price belongs to the customer on the
        // order.
        const Fiyat f = fiyat(0, ui);
        const double miktar = double(u.br1) * 10;
        es->ekle(stokKodu(ui), no, miktar, gun(tarih), f.baz * f.P, f.baz, double(u.kdv), m.kod, m.kod,
                 std::floor(miktar * teslim[k]), k + 1, m.kosul, m.plasiyer, k + 1);
    }
}

}  // namespace demo
