// Demo generator: price conditions, customers, representatives and the ERP
// account documents (invoices, returns, dispatch notes, collections, cheques).
#include "tools/siparis-kurulum/DemoUreticiIc.h"

#include <algorithm>

namespace demo {
namespace {

// Builds the 8-4-4-4-12 form from 32 random hex digits. The digits come from the passed generator,
// not from the system, so they follow from its seed, and each call moves the generator on by 32
// draws.
QString uuid(Rastgele& r) {
    auto hex = [&r](int n) {
        QString s;
        for (int i = 0; i < n; ++i) s += QLatin1Char("0123456789abcdef"[r.aralik(0, 15)]);
        return s;
    };
    return hex(8) + QLatin1Char('-') + hex(4) + QLatin1Char('-') + hex(4) + QLatin1Char('-') + hex(4) + QLatin1Char('-') + hex(12);
}

// A name as the local part of an e-mail address: lower case, Turkish letters folded.
QString epostaAdi(const QString& ad) {
    // The two strings are matched by position, so they must stay equally long and in the same
    // order. A space becomes a dot and other characters are lowered: "Satış Destek" gives
    // "satis.destek".
    static const QString tr = QStringLiteral("çğıöşüÇĞİÖŞÜ"), en = QStringLiteral("cgiosucgiosu");
    QString s;
    for (QChar c : ad) {
        const int i = tr.indexOf(c);
        s += i >= 0 ? en[i] : (c == QLatin1Char(' ') ? QLatin1Char('.') : c.toLower());
    }
    return s;
}

// The document texts pick any of these, but the tracking rows in TB_KARGO use the first entry, so
// its position matters.
const char* const kKargoFirmalari[] = {"HIZLI KARGO", "YILDIZ AMBAR", "ANADOLU NAKLİYAT", "KENDİ ARACIMIZ"};

}  // namespace

// Collects the seven discount rates for one customer and product: 0 to 2 are the general ones of
// the price condition, 3 to 6 those of the brand. They end up as two factors: F for the document
// discounts and P for the line discounts. With condition K2 and its default rates, 10, 5, 0 and
// 10, 0, 0, 0, F is 0.9 * 0.95 = 0.855 and P is 0.9. Both arguments are positions in musteri_ and
// urun_ and must be valid.
Fiyat Uretici::fiyat(int musteri, int urun) const {
    const Urun& u = urun_[std::size_t(urun)];
    const Kosul& k = kosul_[std::size_t(musteri_[std::size_t(musteri)].kosulNo)];
    Fiyat f;
    f.liste = f.baz = kurus(u.liste);
    for (int i = 0; i < 3; ++i) f.oran[std::size_t(i)] = k.genel[std::size_t(i)];
    const auto m = k.marka.find(u.marka);
    // A brand entry replaces the four default rates as a whole. A zero in it means no discount and
    // does not fall back to the default.
    const std::array<double, 4>& o = m != k.marka.end() ? m->second : k.varsayilan;
    for (int i = 0; i < 4; ++i) f.oran[std::size_t(3 + i)] = o[std::size_t(i)];
    const auto c = kampanya_.find(urun);
    if (c != kampanya_.end()) {
        f.kampanya = c->second.tip;
        if (c->second.tip == 1) {
            // Sells at the net price: no other discount; the fifth rate shows the equivalent.
            f.baz = f.liste;
            f.oran.fill(0);
            // The rate is worked back from the net price so that the usual formula arrives at it:
            // list 200 and net 150 give 25, P becomes 0.75 and 200 * 0.75 is 150 again. The test
            // for a positive list price avoids a division by zero.
            f.oran[4] = f.liste > 0 ? 100.0 * (1.0 - c->second.netFiat / f.liste) : 0.0;
        } else {
            // Other campaign types replace just the fifth rate. The general rates and the
            // remaining line rates still apply.
            f.oran[4] = c->second.oran;
        }
    }
    // The rates are applied one after another, each to what the previous one left, so 10 and 5
    // make 14.5 percent and not 15.
    f.F = f.P = 1;
    for (int i = 0; i < 3; ++i) f.F *= 1 - f.oran[std::size_t(i)] / 100;
    for (int i = 3; i < 7; ++i) f.P *= 1 - f.oran[std::size_t(i)] / 100;
    return f;
}

// Fills kosul_ in the order of the table below. musteriler stores positions in that list and fiyat
// reads them back, so this has to run before both, and reordering the table changes the terms of
// the demo customers.
void Uretici::kosullar() {
    Rastgele& r = rCari_;
    struct Tanim {
        const char* kod;
        const char* ad;
        std::array<double, 3> genel;
        std::array<double, 4> varsayilan;
    };
    static const Tanim tanimlar[] = {
        {"K1", "PERAKENDE", {0, 0, 0}, {5, 0, 0, 0}},   {"K2", "BAYİ A GRUBU", {10, 5, 0}, {10, 0, 0, 0}},
        {"K3", "BAYİ B GRUBU", {8, 0, 0}, {7, 0, 2, 0}}, {"K4", "SERVİS", {5, 0, 0}, {12, 0, 0, 2}},
        {"K5", "FİLO", {15, 5, 2}, {0, 0, 0, 0}},        {"K6", "TOPTAN", {20, 5, 0}, {5, 0, 3, 0}},
    };
    auto k = komut("INSERT INTO tb_kosul (KOSUL_KODU, ACIKLAMA) VALUES (?,?)");
    auto d = komut("INSERT INTO tb_kosuldetay (KOSUL_KODU, MARKA, ISK1, ISK2, ISK3, ISK4, ISK5, ISK6, ISK7)"
                   " VALUES (?,?,?,?,?,?,?,?,?)");
    for (const Tanim& t : tanimlar) {
        Kosul c;
        c.kod = QString::fromUtf8(t.kod);
        c.genel = t.genel;
        c.varsayilan = t.varsayilan;
        k->ekle(c.kod, t.ad);
        // The first detail row of a condition carries its default rates. The brand rows that
        // follow repeat the general rates and differ in the last four.
        d->ekle(c.kod, "", t.genel[0], t.genel[1], t.genel[2], t.varsayilan[0], t.varsayilan[1], t.varsayilan[2],
                t.varsayilan[3]);
        // K1 keeps its default rates for every brand.
        if (c.kod != QLatin1String("K1")) {
            for (int n = 0; n < 6; ++n) {
                const int m = r.aralik(0, int(markalar().size()) - 1);
                // Six draws are made but a brand drawn again is skipped, so a condition has at
                // most six brand rows and no brand twice.
                if (c.marka.count(m)) continue;
                // The elements of a braced list are evaluated from left to right, so the random
                // draws keep a fixed order. The first rate is one of 5, 10, 15, 20 and 25.
                const std::array<double, 4> o = {double(r.aralik(1, 5) * 5), r.olasilik(0.3) ? 5.0 : 0.0,
                                                 double(r.aralik(0, 3)), r.olasilik(0.2) ? 2.0 : 0.0};
                c.marka[m] = o;
                d->ekle(c.kod, QString::fromUtf8(markalar()[std::size_t(m)].ad), t.genel[0], t.genel[1], t.genel[2],
                        o[0], o[1], o[2], o[3]);
            }
        }
        kosul_.push_back(c);
    }
}

void Uretici::musteriler() {
    Rastgele& r = rCari_;
    // One customer per hundred products, but no fewer than 30 and no more than 2000: 1000 products
    // give 10 and so 30 customers, 5000 give 50.
    const int adet = std::clamp(urunSayisi_ / 100, 30, 2000);
    auto k = komut(
        "INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, ADRES1, ADRES2, IL, ILCE, TEL1, TEL2, CEPTEL, EMAIL,"
        " VERGI_DAIRESI, VERGI_NO, CARI_DURUMU, PASIF, AYNICARI, KOSUL_KODU, PLASIYER_KODU, KOD1, CARICARPAN,"
        " VADE_GUNU, RISK_LIMITI, IS_KARGOLIMIT, ONODEMELI, IADEYETKI, KULL2S, KULL3S, KULL4S, KULL6S, KULL8S,"
        " KULL8N, sifre1, sifre2, kl_bakiye, kl_rafkodu, KAYIT_TARIHI)"
        " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    auto y = komut("INSERT INTO TB_CARIYETKI (CARI_KOD, TERMINAL_NO, SIPARIS_GECME, ARAMA_YAPSIN, HAREKET_GORME,"
                   " YASLANDIRMA_GORME, POS_KULLANIM, BEKLEMEVRAK_GORME, ENCOKSATAN_GORME, REPXPERT_GORME,"
                   " RESIM_GOSTER, MUADIL_GOSTER, MIKTAR_GOSTERME) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // Worked out once before the loop, because the same two values go into all the customer rows.
    const QString ilkOzet = ozet(ilkSifre());
    const QString demoOzet = ozet(musteriGirisi().sifre);
    QString oncekiIsim, oncekiGrup;
    int grupNo = 0;
    for (int i = 0; i < adet; ++i) {
        Musteri m;
        m.kod = QStringLiteral("C%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        const Il& il = r.sec(iller());
        m.il = QString::fromUtf8(il.ad);
        m.ilce = QString::fromUtf8(r.sec(il.ilceler));
        QString grup;
        // The first two customers are fixed, a firm and its branch in one group, so that the demo
        // login meets the same data whatever the seed.
        if (i == 0) {
            m.isim = QStringLiteral("AKYOL OTO YEDEK PARÇA LTD. ŞTİ.");
            m.il = QStringLiteral("İSTANBUL");
            m.ilce = QStringLiteral("İKİTELLİ");
            grup = QStringLiteral("G0001");
            grupNo = 1;
        } else if (i == 1) {
            m.isim = QStringLiteral("AKYOL OTO YEDEK PARÇA LTD. ŞTİ. - ANKARA ŞUBE");
            m.il = QStringLiteral("ANKARA");
            m.ilce = QStringLiteral("OSTİM");
            grup = QStringLiteral("G0001");
        } else if (!oncekiGrup.isEmpty() && r.olasilik(0.5)) {
            m.isim = oncekiIsim + QStringLiteral(" - ") + m.il + QStringLiteral(" ŞUBE");
            grup = oncekiGrup;
        } else {
            m.isim = QString::fromUtf8(r.sec(firmaAdlari())) + QLatin1Char(' ') + QString::fromUtf8(r.sec(firmaTurleri()));
            // A new group opens for about 4 in 100 customers. grupNo is 1 after the first
            // customer, so the first group drawn here is G0003, and none of them can meet the
            // fixed G0001.
            if (r.olasilik(0.04)) grup = QStringLiteral("G%1").arg(++grupNo + 1, 4, 10, QLatin1Char('0'));
        }
        oncekiIsim = m.isim;
        // The group is handed on only from the third customer onwards. After the first two it
        // stays empty, so no random customer can become a branch of the fixed firm.
        oncekiGrup = (i > 1 && grup.isEmpty()) ? QString() : (i > 1 ? grup : QString());
        m.plasiyer = i < 2 ? QStringLiteral("P01") : plasiyerKod_[r.aralik(0, int(plasiyerKod_.size()) - 1)];
        // Position 1 in kosul_ is K2. Together with representative P01 and 60 days it gives the
        // two fixed customers known terms.
        m.kosulNo = i < 2 ? 1 : r.aralik(0, int(kosul_.size()) - 1);
        m.kosul = kosul_[std::size_t(m.kosulNo)].kod;
        m.vade = i < 2 ? 60 : r.sec(std::array<int, 5>{0, 30, 45, 60, 90});
        const double durum = r.oran();
        // One draw decides between three outcomes: below 0.03 gives "B", from there to 0.04 gives
        // "C", and the rest stay without a status.
        const QString cariDurum = i < 2 ? QString() : (durum < 0.03 ? QStringLiteral("B") : (durum < 0.04 ? QStringLiteral("C") : QString()));
        m.aktif = i < 2 || !r.olasilik(0.01);
        const bool kargo = i == 0 || r.olasilik(0.3);
        const QString tel = QStringLiteral("0 (%1) %2 %3 %4").arg(QString::fromUtf8(il.alanKodu)).arg(r.aralik(200, 999))
                                .arg(r.aralik(10, 99)).arg(r.aralik(10, 99));
        const QString cep = QStringLiteral("0 (5%1) %2 %3 %4").arg(r.aralik(30, 59)).arg(r.aralik(200, 999))
                                .arg(r.aralik(10, 99)).arg(r.aralik(10, 99));
        const QString adres = QString::fromUtf8(r.sec(mahalleler())) + QLatin1Char(' ') + QString::fromUtf8(r.sec(sokaklar())) +
                              QStringLiteral(" NO:%1").arg(r.aralik(1, 250));
        // True when the name contains "LTD" or "A.Ş.". It sets the length of the tax number: 10
        // digits for a company, 11 for a person.
        const bool sirket = !m.isim.contains(QStringLiteral("LTD")) && !m.isim.contains(QStringLiteral("A.Ş.")) ? false : true;
        QString vergiNo;
        // The first digit is drawn from 1 to 9 so that the number does not start with a zero. The
        // digits are random, and no check digit is worked out.
        for (int d = 0; d < (sirket ? 10 : 11); ++d) vergiNo += QChar(u'0' + (d == 0 ? r.aralik(1, 9) : r.aralik(0, 9)));
        // The values are bound by position and must follow the column list of the INSERT above,
        // all 35 of them. PASIF is the opposite of m.aktif, the risk limit runs from 50000 to
        // 500000 in steps of 10000, and sifre2 is NULL except for the first two customers.
        k->ekle(m.kod, m.isim, adres, QString(), m.il, m.ilce, tel, QString(), cep,
                m.kod.toLower() + QStringLiteral("@musteri.example.invalid"), m.ilce + QStringLiteral(" V.D."), vergiNo,
                cariDurum, m.aktif ? 0 : 1, grup, m.kosul, m.plasiyer,
                QStringLiteral("B%1").arg(std::max(1, int(std::find_if(bolgeler().begin(), bolgeler().end(), [&](const char* b) {
                                              // The region names are C strings, so comparing them
                                              // directly would compare addresses. As QString their
                                              // text is compared. The position found, plus one,
                                              // makes the code: the first region gives B1.
                                              return QString::fromUtf8(b) == QString::fromUtf8(il.bolge);
                                          }) - bolgeler().begin()) + 1)),
                1.0, m.vade, double(r.aralik(5, 50) * 10000), kargo ? 1 : 0, r.olasilik(0.03) ? 1 : 0, "MUSTERI",
                r.olasilik(0.8) ? "ONAYLI" : "TAKİPTE", QStringLiteral("SKOR %1").arg(r.aralik(40, 99)),
                r.olasilik(0.2) ? QStringLiteral("Ödemeleri düzenli") : QString(), QString(QChar(u'A' + r.aralik(0, 3))),
                QStringLiteral("%1 GÜN").arg(m.vade), double(m.vade), i < 2 ? demoOzet : ilkOzet,
                i < 2 ? QVariant(demoOzet) : QVariant(), i < 2 ? 1 : 0, i < 2 ? 1 : 0,
                an(bugun_.addDays(-r.aralik(200, 3000)), 40000));
        // The first two customers may order whatever the draw. The others lose that right in about
        // 3 of 100 cases and the card payment right in about 5 of 100.
        const bool pos = !r.olasilik(0.05), siparis = i < 2 || !r.olasilik(0.03);
        // The row for terminal 0. Its last value, MIKTAR_GOSTERME, is 0 for the two fixed
        // customers and 1 for the rest.
        y->ekle(m.kod, 0, siparis ? 1 : 0, 1, 1, 1, pos ? 1 : 0, 1, 1, r.olasilik(0.8) ? 1 : 0, 1, 1, i < 2 ? 0 : 1);
        if (i == 0) y->ekle(m.kod, 2, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1);  // a shop-floor terminal may only search
        // The position in this list is the customer number that fiyat and fatura work with, so the
        // order of insertion must stay.
        musteri_.push_back(m);
    }
    ozet_.musteri = adet;
}

void Uretici::plasiyerler() {
    auto p = komut("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, PLASIYER_ADI, sifre, KULLANICITIPI,"
                   " PLSKISIT, ISK_ISACTIVE, ISKKISIT_ISACTIVE, SIPARIS_MESSAGE, POS_MESSAGE, ISOZELFIYAT, IADEYETKI,"
                   " NETSISADI, NETSISFIFRE) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    auto k = komut("INSERT INTO TB_PLSKAYIT (KOD, ACIKLAMA, CEPTEL, EMAIL) VALUES (?,?,?,?)");
    for (int i = 0; i < plasiyerKod_.size(); ++i) {
        const QString kod = plasiyerKod_[i];
        // First names are taken from every second entry and repeat after six, surnames after ten,
        // so a pair comes back only after 30 representatives. The tables need at least 11 and 10
        // entries.
        const QString ad = QString::fromUtf8(kisiAdlari()[std::size_t(i * 2 % 12)]) + QLatin1Char(' ') +
                           QString::fromUtf8(soyadlar()[std::size_t(i % 10)]);
        const QString giris = i == 0 ? plasiyerGirisi().kod : QStringLiteral("PLS%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        // PLSKISIT holds a piece of SQL that narrows a query to the representative's own
        // customers. The code goes between quotes as it is, so it must not contain a quote itself.
        // The first representative gets the demo login, the others the initial password.
        p->ekle(giris, kod, ad, ozet(i == 0 ? plasiyerGirisi().sifre : ilkSifre()), 1,
                QStringLiteral("AND PLASIYER_KODU = '%1'").arg(kod), 1, 1, 0, 0, i == 0 ? 1 : 0, "PLASIYER",
                QStringLiteral("NTS%1").arg(i + 1, 2, 10, QLatin1Char('0')), kodluSifre(QStringLiteral("nts%1").arg(i + 1)));
        // The numbers follow from i: the first representative gets 0532 410 10 20, the second 0532
        // 411 17 23.
        k->ekle(kod, ad, QStringLiteral("0532 41%1 %2 %3").arg(i).arg(10 + i * 7).arg(20 + i * 3),
                epostaAdi(ad) + QStringLiteral("@dorvelan.example.invalid"));
    }
    // The support user is of type 2 instead of 1. He has no row in TB_PLSKAYIT and is not part of
    // the count below, which takes the size of plasiyerKod_.
    p->ekle(destekGirisi().kod, "", "Satış Destek", ozet(destekGirisi().sifre), 2, "", 1, 0, 1, 1, 1, "DESTEK",
            "NTSDESTEK", kodluSifre(QStringLiteral("ntsdestek")));
    ozet_.plasiyer = int(plasiyerKod_.size());
}

// One ERP document of a customer with its lines, extra texts and account movement.
QString Uretici::fatura(const Musteri& m, int mi, QDate tarih, const QString& ftirsip, int tipi, QDate& vade, double& tutar) {
    Rastgele& r = rBelge_;
    // The code shows the four kinds: "1" is a sales invoice, "2" a return invoice, "3" an outgoing
    // and "4" an incoming dispatch note. The two flags split them by direction and by whether they
    // are dispatch notes.
    const bool giris = ftirsip == QLatin1String("2") || ftirsip == QLatin1String("4");
    const bool irsaliye = ftirsip == QLatin1String("3") || ftirsip == QLatin1String("4");
    const QString no = belgeNo(irsaliye ? QLatin1Char('I') : (giris ? QLatin1Char('R') : QLatin1Char('F')),
                               irsaliye ? irsaliyeNo_ : (giris ? iadeNo_ : faturaNo_));
    // vade and tutar are results for the caller: the due date is set here, the total once the
    // lines are known.
    vade = tarih.addDays(m.vade);
    // The statements are prepared on the first document and kept in members, since this method
    // runs once for each document.
    if (!satir_) {
        satir_ = komut(
            "INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_NF, STHAR_BF,"
            " STHAR_KDV, DEPO_KODU, STHAR_ACIKLAMA, STHAR_SATISK, STHAR_FTIRSIP, STHAR_SATISK2, STRA_SATISK3,"
            " STRA_SATISK4, STRA_SATISK5, STRA_SATISK6, LISTE_FIAT, STHAR_HTUR, STHAR_DOVTIP, STHAR_DOVFIAT,"
            " STHAR_ODEGUN, STHAR_BGTIP, STHAR_CARIKOD, PLASIYER_KODU, SIRA, IRSALIYE_NO, IRSALIYE_TARIH,"
            " VADE_TARIHI, SUBE_KODU) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,'H',?,?,?,?,?,?,?,?,?,?,0)");
        baslik_ = komut(
            "INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, BRUTTUTAR, SAT_ISKT,"
            " GEN_ISK1T, GEN_ISK2T, GEN_ISK3T, GEN_ISK1O, GEN_ISK2O, GEN_ISK3O, KDV, GENELTOPLAM, ACIKLAMA, KOD1,"
            " ODEMEGUNU, ODEMETARIHI, FATKALEM_ADEDI, TOPLAM_MIK, KOSULKODU, PLA_KODU, KAYITYAPANKUL, KAYITTARIHI)"
            " VALUES (0,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,'NETSIS',?)");
        ek_ = komut("INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK1, ACIK2, ACIK3, ACIK4)"
                   " VALUES (0,?,?,?,?,?,?,?)");
    }
    // A return invoice has a single line. The other kinds, incoming dispatch notes included, get
    // one to six.
    const int satirSayisi = giris && !irsaliye ? 1 : r.aralik(1, 6);
    double brut = 0, satIsk = 0, kdvMatrah = 0, miktarTop = 0;
    Fiyat f0;
    for (int s = 0; s < satirSayisi; ++s) {
        // Taken by reference and not const, because the yearly quantities of the product are
        // raised below.
        const int ui = belgeUrunu(r);
        Urun& u = urun_[std::size_t(ui)];
        const Fiyat f = fiyat(mi, ui);
        f0 = f;
        const double miktar = double(u.br1) * r.aralik(1, 3);
        // The net price of the line contains the line discounts but not the general ones, which
        // are taken off the document total further down.
        const double nf = f.baz * f.P;
        brut += miktar * f.baz;
        satIsk += miktar * f.baz * (1 - f.P);
        // Despite its name this adds up the tax itself, not the amount it is charged on. Two
        // pieces at 100 with P 0.9, F 0.855 and 20 percent tax add 2 * 90 * 0.855 * 0.20 = 30.78.
        kdvMatrah += miktar * nf * f.F * u.kdv / 100.0;
        miktarTop += miktar;
        if (tarih.year() == bugun_.year()) {
            // Only documents of the current year count. Outgoing goods are added to both sides, so
            // a sale leaves the difference between giris and cikis as it was, while a return
            // raises it.
            if (giris) u.giris += float(miktar);
            else u.cikis += float(miktar), u.giris += float(miktar);
        }
        // The first line rate is stored divided by 100000, so 10 percent becomes 0.0001, the same
        // form bakiyeOrnekleri writes. The others stay in percent, and the seventh rate goes to
        // STRA_SATISK5 while STRA_SATISK4 is left at 0.
        satir_->ekle(stokKodu(ui), no, miktar, giris ? "G" : "C", gun(tarih), nf, f.baz, double(u.kdv), 1, m.kod,
                    f.oran[3] / 100000.0, ftirsip, f.oran[4], f.oran[5], 0.0, f.oran[6], 0.0, f.liste, int(u.doviz),
                    u.dovizFiat, m.vade, irsaliye ? "I" : "F", m.kod, m.plasiyer, s + 1,
                    irsaliye ? no : QString(), irsaliye ? QVariant(gun(tarih)) : QVariant(), gun(vade));
    }
    const double L = brut - satIsk;
    // Each general discount is taken from what the one before it left. With L at 1000 and rates of
    // 10, 5 and 0, g1 is 100, g2 is 45 and g3 is 0, which leaves 855 before tax.
    const double g1 = f0.oran[0] / 100 * L, g2 = f0.oran[1] / 100 * (L - g1), g3 = f0.oran[2] / 100 * (L - g1 - g2);
    // Rounded once, at the end, from the unrounded parts. The columns of the header are rounded
    // one by one, so they can differ from this total by a small fraction.
    tutar = kurus(L - g1 - g2 - g3 + kdvMatrah);
    baslik_->ekle(ftirsip, no, m.kod, gun(tarih), tipi, kurus(brut), kurus(satIsk), kurus(g1), kurus(g2), kurus(g3),
                 f0.oran[0], f0.oran[1], f0.oran[2], kurus(kdvMatrah), tutar,
                 giris ? QStringLiteral("İADE") : QString(), m.plasiyer, m.vade, gun(vade), satirSayisi, miktarTop,
                 m.kosul, m.plasiyer, an(tarih, 50000 + satirSayisi));
    ek_->ekle(ftirsip, no, m.kod, QStringLiteral("%1 KOLİ").arg(r.aralik(1, 6)), QString::fromUtf8(r.sec(kKargoFirmalari)),
             "NORMAL SEVKİYAT", "BVAR");
    if (ftirsip == QLatin1String("1")) {
        if (!ebelge_) {
            ebelge_ = komut("INSERT INTO TB_EBELGE (BELGE_NO, CARI_KOD, UUID, TIP) VALUES (?,?,?,?)");
            kargo_ = komut("INSERT INTO TB_KARGO (BELGE_NO, CARI_KOD, KARGO_FIRMA, KARGOHTML) VALUES (?,?,?,?)");
        }
        // The same test on the firm's name that decides the length of the tax number in
        // musteriler: companies get EFATURA, the others EARSIV.
        ebelge_->ekle(no, m.kod, uuid(r), m.isim.contains(QStringLiteral("LTD")) || m.isim.contains(QStringLiteral("A.Ş.")) ? "EFATURA" : "EARSIV");
        // The draw is made only for documents no more than 60 days old, so an older one does not
        // move the generator on.
        if (tarih.daysTo(bugun_) <= 60 && r.olasilik(0.6))
            kargo_->ekle(no, m.kod, QString::fromUtf8(kKargoFirmalari[0]),
                     QStringLiteral("https://kargo.example.invalid/takip?no=%1").arg(r.aralik(100000000, 999999999)));
    }
    // Dispatch notes stop here: they move goods but not the customer's account.
    if (!irsaliye) {
        if (!cahar_)
            cahar_ = komut("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, BORC, ALACAK,"
                       " HAREKET_TURU, PLASIYER_KODU, KAYITTARIHI) VALUES (?,?,?,?,?,?,?,?,?,?)");
        // A sale is booked as BORC with type "B", a return as ALACAK with type "C", and the other
        // side stays 0. The amount equals the document's GENELTOPLAM, so account and document
        // agree.
        cahar_->ekle(m.kod, gun(tarih), gun(vade), no, giris ? QStringLiteral("İADE FATURASI") : QStringLiteral("SATIŞ FATURASI"),
                 giris ? 0.0 : tutar, giris ? tutar : 0.0, giris ? "C" : "B", m.plasiyer, an(tarih, 50000));
        // Counts sales and return invoices together, without dispatch notes.
        ++ozet_.fatura;
    }
    return no;
}

}  // namespace demo
