// Demo generator: fixed tables, products, stock, pictures, campaigns, complements.
#include "tools/siparis-kurulum/DemoResim.h"
#include "tools/siparis-kurulum/DemoUreticiIc.h"

namespace demo {
namespace {

// A manufacturer code from a pattern: '9' a digit, 'A' a letter.
QString desenliKod(const char* desen, Rastgele& r) {
    // Copies the pattern character by character and replaces the two placeholders, so "A9-99"
    // could give "K4-07". Since every '9' and 'A' is replaced, neither can stand for itself in a
    // pattern. An empty pattern gives an empty string and draws nothing.
    QString s;
    for (const char* p = desen; *p; ++p) {
        if (*p == '9')
            s += QChar(u'0' + r.aralik(0, 9));
        else if (*p == 'A')
            s += QChar(u'A' + r.aralik(0, 25));
        else
            s += QLatin1Char(*p);
    }
    return s;
}

// AltKategori::konumTuru selects one of these three tables and Parca::konum, drawn as 0..3,
// selects the entry. The tables of two are therefore indexed modulo 2, the table of four directly.
const char* const kKonum1[] = {"ÖN", "ARKA"};
const char* const kKonum2[] = {"ÖN SOL", "ÖN SAĞ", "ARKA SOL", "ARKA SAĞ"};
const char* const kKonum3[] = {"SOL", "SAĞ"};

}  // namespace

QString Uretici::stokKodu(int i) const {
    // The code is rebuilt from the product's index on each call instead of being stored, so all
    // tables that refer to a product get the same key. It reads marka and kit, which urunYaz must
    // have set before. Index 0 gives the brand prefix, a dot and 100001; the number alone keeps
    // codes apart, whatever the brand.
    const Urun& u = urun_[static_cast<std::size_t>(i)];
    QString k = QString::fromUtf8(markalar()[u.marka].onek) + QLatin1Char('.') + QString::number(100001 + i);
    if (u.kit) k += QStringLiteral("_K1");
    return k;
}

void Uretici::sabitler() {
    // The two rates are kept in members because urunYaz converts the prices of foreign brands with
    // them. This method must therefore run before urunler; the pound only gets its table row.
    dolar_ = 34.85;
    euro_ = 36.60;
    auto dv = komut("INSERT INTO TB_DOVIZ (DOVIZ_ID, DOVIZ_KODU, DOVIZ_ADI, DOVIZ_DEGER, TARIH) VALUES (?,?,?,?,?)");
    dv->ekle(1, "USD", "Amerikan Doları", dolar_, gun(bugun_));
    dv->ekle(2, "EUR", "Euro", euro_, gun(bugun_));
    dv->ekle(3, "GBP", "İngiliz Sterlini", 44.10, gun(bugun_));

    // Warehouse codes 1 to 4 correspond to Urun::depo[0] to depo[3] and to the columns DEPO1 to
    // DEPO4 in stokBakiyeleri. Branch "0" owns two warehouses, 1 and 4, but its own row below
    // names 1.
    auto depo = komut("INSERT INTO TB_DEPO (DEPO_KODU, DEPO_ADI, SUBE_KODU, SIRA) VALUES (?,?,?,?)");
    depo->ekle(1, "MERKEZ DEPO", "0", 1);
    depo->ekle(2, "ANKARA DEPO", "1", 2);
    depo->ekle(3, "İZMİR DEPO", "2", 3);
    depo->ekle(4, "FABRİKA DEPO", "0", 4);
    auto sube = komut("INSERT INTO TB_SUBELER (SUBE_KODU, DEPO_KODU, SUBE_ADI, SIRA) VALUES (?,?,?,?)");
    sube->ekle("0", 1, "İSTANBUL MERKEZ", 1);
    sube->ekle("1", 2, "ANKARA ŞUBE", 2);
    sube->ekle("2", 3, "İZMİR ŞUBE", 3);
    auto prm = komut("INSERT INTO TBLSFATUPRM (SUBE_KODU, C_YEDEK16) VALUES (?,?)");
    // One row for each of the branch codes 0, 1 and 2 inserted above; a further branch needs the
    // upper limit raised too.
    for (int s = 0; s < 3; ++s) prm->ekle(s, "H");

    auto marka = komut("INSERT INTO tb_marka (MARKA, ACIKLAMA, ULKE) VALUES (?,?,?)");
    // The country follows from the brand's currency: 0 is domestic, 1 the dollar, any other value
    // the euro. The same numbers are the DOVIZ_ID of the rates above and choose the rate in
    // urunYaz.
    for (const Marka& m : markalar())
        marka->ekle(QString::fromUtf8(m.ad), QString::fromUtf8(m.ad) + QStringLiteral(" OTOMOTİV"),
                    m.doviz == 0 ? "TÜRKİYE" : (m.doviz == 1 ? "ABD" : "ALMANYA"));
    auto kat = komut("INSERT INTO tb_kategori (KOD, ACIKLAMA, UST_KOD) VALUES (?,?,?)");
    // A main category has an empty UST_KOD, a subcategory carries the code of its parent. Products
    // refer to the same two codes in KOD_1 and KOD_2.
    for (const AnaKategori& a : kategoriler()) {
        kat->ekle(a.kod, a.ad, "");
        for (const AltKategori& s : a.altlar) kat->ekle(s.kod, s.ad, a.kod);
    }
    auto model = komut("INSERT INTO tb_aracmodel (ARAC_MARKA, ARAC_MODEL) VALUES (?,?)");
    for (const AracMarka& a : aracMarkalari())
        for (const char* m : a.modeller) model->ekle(a.ad, m);
    auto yil = komut("INSERT INTO TB_STOKTABLO (SIRKET, YIL) VALUES (?,?)");
    // Three rows: the current year of the demo and the two before it.
    for (int y = bugun_.year() - 2; y <= bugun_.year(); ++y) yil->ekle(QStringLiteral("DORVELAN%1").arg(y), y);
    auto bolge = komut("INSERT INTO TB_BOLGE (KOD, KOD_ACIKLAMA) VALUES (?,?)");
    int b = 1;
    for (const char* ad : bolgeler()) bolge->ekle(QStringLiteral("B%1").arg(b++), QString::fromUtf8(ad) + QStringLiteral(" BÖLGESİ"));
    auto seri = komut("INSERT INTO TBLSERINO (SUBE_KODU, FTIRSIP, SERI, SON_NUMARA) VALUES (?,?,?,0)");
    for (const char* f : {"1", "3", "6"}) seri->ekle(0, f, "A");
}

void Uretici::urunler() {
    // The whole vector is sized before the loop because urunYaz fills its elements in place by
    // index. Stock fields that a product does not draw keep the value the new element starts with.
    urun_.resize(static_cast<std::size_t>(urunSayisi_));
    // The columns are bound by position: stok.ekle in urunYaz passes its values in exactly this
    // order. A new column needs a question mark here and an argument at the same place there.
    auto stok = komut(
        "INSERT INTO tb_stoksabit (STOK_ID, STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, GRUP_KODU, KOD_1, KOD_2,"
        " KOD_4, KULL1S, ACIKLAMA1, ARAC_MARKA, OLCU_BR1, BR1_PAYDA, BR2_PAYDA, KDV_ORANI, SATIS_FIAT1,"
        " SATIS_FIAT2, ALIS_FIAT1, ALIS_FIAT2, DOVIZ_TIPI, DOVIZ_FIAT, ONCEKI_FIAT, FIYAT_DEGISIM_TARIHI,"
        " MUADILID, ONCEKI_KOD, ASGARI_STOK, AZAMI_STOK, TEDARIK_DURUMU, TEDARIKCI_STOK, TEDARIKCI_ACIKLAMA,"
        " ISKONTO_KISIT, UYARI, STOKPUAN, STOKPUANDEGER, RENK1, YENI, KAYIT_TARIHI)"
        " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    auto arac = komut("INSERT INTO tb_stokarac (STOK_KODU, ARAC_MARKA, ARAC_MODEL) VALUES (?,?,?)");
    auto bilgi = komut("INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI) VALUES (?,?)");
    // Products must be written in ascending order, one after the other, because parca_ carries an
    // open group of equivalents from one call to the next. The three commands are prepared once
    // and reused for each product.
    for (int i = 0; i < urunSayisi_; ++i) urunYaz(i, *stok, *arac, *bilgi);
    ozet_.urun = urunSayisi_;
}

void Uretici::urunYaz(int i, Komut& stok, Komut& arac, Komut& bilgi) {
    // A group leader fixes the part and the vehicle; the members that follow it
    // are equivalents from other brands.
    Parca& p = parca_;
    // resimler and tamamlayicilar draw from this generator as well, so a draw added or removed
    // here also changes the pictures and sets they pick.
    Rastgele& r = rKatalog_;
    Urun& u = urun_[static_cast<std::size_t>(i)];
    const auto& kat = kategoriler();
    const auto& mk = markalar();
    if (p.kalan > 0) {
        --p.kalan;
        // The draw covers one value less than there are brands, and the next line steps over the
        // previous brand. With 5 brands and previous brand 2 the draw is 0..3: 0 and 1 stay, 2
        // becomes 3 and 3 becomes 4. This needs at least two brands.
        int m = r.aralik(0, int(mk.size()) - 2);
        if (m >= p.marka) ++m;  // another brand than the previous member
        p.marka = m;
    } else {
        // The subcategory and the model are drawn from the lists of the category and vehicle brand
        // just chosen, so these draws cannot change places.
        p.ana = r.aralik(0, int(kat.size()) - 1);
        p.alt = r.aralik(0, int(kat[std::size_t(p.ana)].altlar.size()) - 1);
        p.arac = r.aralik(0, int(aracMarkalari().size()) - 1);
        p.model = r.aralik(0, int(aracMarkalari()[std::size_t(p.arac)].modeller.size()) - 1);
        p.motor = r.aralik(0, int(motorlar().size()) - 1);
        p.konum = r.aralik(0, 3);
        p.marka = r.aralik(0, int(mk.size()) - 1);
        // Zero means that the product has no equivalents. Without the reset a single product would
        // inherit the number of the group before it.
        p.grup = 0;
        if (r.olasilik(0.12)) {  // 2..5 products that can replace each other
            p.grup = ++sonGrup_;
            // Counts the members still to come after the leader. A group that opens near the end
            // of the catalogue is cut short by the product count.
            p.kalan = r.aralik(1, 4);
        }
    }
    const AnaKategori& ana = kat[std::size_t(p.ana)];
    const AltKategori& alt = ana.altlar[std::size_t(p.alt)];
    const Marka& marka = mk[std::size_t(p.marka)];
    const AracMarka& am = aracMarkalari()[std::size_t(p.arac)];
    // The indices are narrowed to 8 bits, so the brand, category and subcategory tables may hold
    // at most 256 entries each.
    u.marka = std::uint8_t(p.marka);
    u.ana = std::uint8_t(p.ana);
    u.alt = std::uint8_t(p.alt);
    u.kdv = std::uint8_t(alt.kdv);
    u.br1 = std::uint16_t(alt.minSiparis);
    u.br2 = std::uint16_t(alt.koli);
    u.muadil = p.grup;
    // Must be decided before stokKodu is called below, since the flag adds a suffix to the code.
    u.kit = r.olasilik(0.005);

    QString ad = QString::fromUtf8(alt.ad);
    // For konum 3 the three kinds give "ARKA", "ARKA SAĞ" and "SAĞ". The position belongs to the
    // part, so equivalents in a group share it.
    if (alt.konumTuru == 1) ad += QLatin1Char(' ') + QString::fromUtf8(kKonum1[p.konum % 2]);
    if (alt.konumTuru == 2) ad += QLatin1Char(' ') + QString::fromUtf8(kKonum2[p.konum]);
    if (alt.konumTuru == 3) ad += QLatin1Char(' ') + QString::fromUtf8(kKonum3[p.konum % 2]);
    // Parts that fit any vehicle keep this word; the vehicle drawn for them is simply not used.
    QString aracMarka = QStringLiteral("UNİVERSAL");
    if (alt.arackli) {
        aracMarka = QString::fromUtf8(am.ad);
        ad += QLatin1Char(' ') + aracMarka + QLatin1Char(' ') + QString::fromUtf8(am.modeller[std::size_t(p.model)]) +
              QLatin1Char(' ') + QString::fromUtf8(motorlar()[std::size_t(p.motor)]);
    }
    if (u.kit) ad += QStringLiteral(" (KİT)");

    // Price: the part's range, a brand factor; foreign brands are priced in their currency.
    const double brandFaktor = 0.85 + 0.3 * ((p.marka * 7) % 10) / 10.0;
    // The brand factor runs from 0.85 to 1.12 in steps of 0.03. Brand 3 gives 3 * 7 % 10 = 1 and
    // so 0.88, which turns a drawn 200 into 176.
    double fiyat = kurus(r.gercek(alt.fiyatAlt, alt.fiyatUst) * brandFaktor);
    u.doviz = std::uint8_t(marka.doviz);
    if (u.doviz > 0) {
        const double kur = u.doviz == 1 ? dolar_ : euro_;
        u.dovizFiat = kurus(fiyat / kur);
        // The lira price is computed back from the stored currency price, so that liste and
        // dovizFiat agree at the rate of sabitler.
        fiyat = kurus(u.dovizFiat * kur);
    }
    u.liste = fiyat;

    // Stock of the four warehouses and the procurement state.
    u.asgari = float(r.aralik(2, 10));
    // One draw splits the products: 55 % have more than the minimum in the main warehouse, 10 %
    // have between 1 and the minimum, and 35 % have none there.
    const double d = r.oran();
    if (d < 0.55)
        u.depo[0] = float(u.asgari + r.aralik(1, 150));
    else if (d < 0.65)
        u.depo[0] = float(r.aralik(1, int(u.asgari)));
    else {
        // The products without main stock are split again: 20 % are at goods receipt, 30 % on the
        // way, 12 % get 'S', 6 % get 'A' and the remaining 32 % have nothing pending.
        const double e = r.oran();
        if (e < 0.2) u.malkabul = float(r.aralik(5, 60));
        else if (e < 0.5) u.yoldaki = float(r.aralik(10, 200));
        else if (e < 0.62) u.tedarik = 'S';
        else if (e < 0.68) u.tedarik = 'A';
    }
    // The other warehouses are drawn independently, so a product missing from the main warehouse
    // can still be in stock elsewhere.
    if (r.olasilik(0.45)) u.depo[1] = float(r.aralik(0, 40));
    if (r.olasilik(0.30)) u.depo[2] = float(r.aralik(0, 25));
    if (r.olasilik(0.20)) u.depo[3] = float(r.aralik(20, 400));
    u.cikis = float(r.aralik(0, 200));
    // Receipts are derived so that receipts minus issues equal the stock on hand: 50 issued with
    // 20 and 5 in stock gives 75. It has to follow the warehouse draws; goods on the way or at
    // receipt are not counted.
    u.giris = u.cikis + u.depo[0] + u.depo[1] + u.depo[2] + u.depo[3];

    // Campaigns: 1.5 % of the products take part in one of the running ones.
    double fiyat2 = 0;
    if (r.olasilik(0.015)) {
        Kampanya k{};
        k.tip = r.olasilik(0.5) ? 1 : 2;
        // The ids must match the campaign rows that kampanyalar inserts: 1 for net prices, 2 for
        // percentages.
        k.id = k.tip == 1 ? 1 : 2;
        k.oran = k.tip == 2 ? double(r.sec(std::array<int, 3>{10, 15, 20})) : 0.0;
        k.netFiat = k.tip == 1 ? kurus(fiyat * r.gercek(0.70, 0.85)) : 0.0;
        // Type 1 sells at the net price, type 2 takes the rate off: 200 at 15 % becomes 170.
        // Without a campaign fiyat2 stays 0, and the list price itself is never changed.
        fiyat2 = k.tip == 1 ? k.netFiat : kurus(fiyat * (1 - k.oran / 100));
        kampanya_[i] = k;
    }

    const QString kod = stokKodu(i);
    const bool yeni = r.olasilik(0.03);
    // New products are at most 30 days old and the others at least 60, so the YENI flag and the
    // registration date cannot contradict each other.
    const QDate kayit = yeni ? bugun_.addDays(-r.aralik(0, 30)) : bugun_.addDays(-r.aralik(60, 1800));
    QString fiyatTarihi;
    double oncekiFiat = 0;
    // The earlier price is 85 to 97 % of the present one, so a recorded change is a rise. Without
    // a change the date is written as null and the old price as 0.
    if (r.olasilik(0.02)) {
        fiyatTarihi = gun(bugun_.addDays(-r.aralik(0, 29)));
        oncekiFiat = kurus(fiyat * r.gercek(0.85, 0.97));
    }
    // Supplier stock is only offered when the main warehouse is empty. For a stocked product the
    // && stops before the draw.
    const bool fabrika = u.depo[0] <= 0 && r.olasilik(0.3);
    const double alis = kurus(fiyat * r.gercek(0.55, 0.70));
    const double renk = r.oran();
    const int puan = r.olasilik(0.2) ? r.aralik(1, 50) : 0;
    const QString raf = QStringLiteral("%1-%2-%3").arg(QChar(u'A' + r.aralik(0, 7))).arg(r.aralik(1, 40), 2, 10, QLatin1Char('0')).arg(r.aralik(1, 6));
    const QString oem = QStringLiteral("OE %1 %2 %3").arg(r.aralik(1000, 9999)).arg(r.aralik(100, 999)).arg(r.aralik(100, 999));
    // STOK_ID starts at 1 while i starts at 0. The registration time is spread over eight hours
    // from 09:00 by the index, and the colour comes from one draw cut at 0.02, 0.03 and 0.04.
    stok.ekle(std::int64_t(i + 1), kod, ad, desenliKod(marka.kodDesen, r), QString::fromUtf8(marka.ad),
              r.olasilik(0.01) ? "E" : "", QString::fromUtf8(ana.kod), QString::fromUtf8(alt.kod),
              u.doviz ? "İTHAL" : "YERLİ", raf, oem, aracMarka, QString::fromUtf8(alt.birim), int(u.br1), int(u.br2),
              double(u.kdv), fiyat, fiyat2, alis, kurus(alis * 1.03), int(u.doviz), u.dovizFiat, oncekiFiat,
              fiyatTarihi.isEmpty() ? QVariant() : QVariant(fiyatTarihi), u.muadil,
              r.olasilik(0.02) ? QStringLiteral("ESK-%1").arg(200000 + i) : QString(), double(u.asgari),
              double(u.asgari * 20), u.tedarik == 'S' ? "4SU" : (u.tedarik == 'A' ? "3ARA" : ""), fabrika ? 1 : 0,
              fabrika ? QStringLiteral("Tedarikçi stoğunda %1 adet, teslim süresi %2 iş günü").arg(r.aralik(10, 500)).arg(r.aralik(2, 7)) : QString(),
              r.olasilik(0.15) ? double(r.sec(std::array<int, 3>{5, 10, 15})) : 0.0,
              r.olasilik(0.005) ? QStringLiteral("Bu ürün iade alınmaz. Sipariş vermek istediğinize emin misiniz?") : QString(),
              double(puan), puan * 0.5, renk < 0.02 ? 1 : (renk < 0.03 ? 2 : (renk < 0.04 ? 3 : 0)), yeni ? 1 : 0,
              an(kayit, 9 * 3600 + (i % 28800)));
    if (alt.arackli) {
        const char* model = am.modeller[std::size_t(p.model)];
        arac.ekle(kod, QString::fromUtf8(am.ad), QString::fromUtf8(model));
        if (r.olasilik(0.4)) {
            const char* ikinci = r.sec(am.modeller);
            // The second model may be the first one again, so the texts are compared and a
            // repeated pair is not inserted.
            if (QByteArray(ikinci) != QByteArray(model)) arac.ekle(kod, QString::fromUtf8(am.ad), QString::fromUtf8(ikinci));
        }
    }
    if (r.olasilik(0.03)) bilgi.ekle(kod, QString::fromUtf8(r.sec(stokBilgileri())));
}

void Uretici::stokBakiyeleri() {
    auto k = komut("INSERT INTO TB_STOKBAKIYE (STOK_KODU, DEPO1, DEPO2, DEPO3, DEPO4, GIRIS_MIK, CIKIS_MIK,"
                   " YOLDAKI_MIK, MALKABUL_MIK, SON_GIRIS_TARIHI) VALUES (?,?,?,?,?,?,?,?,?,?)");
    // Runs after urunler, which fills the quantities and the fields behind the code. An invalid
    // last receipt date is stored as null.
    for (int i = 0; i < urunSayisi_; ++i) {
        const Urun& u = urun_[std::size_t(i)];
        k->ekle(stokKodu(i), double(u.depo[0]), double(u.depo[1]), double(u.depo[2]), double(u.depo[3]),
                double(u.giris), double(u.cikis), double(u.yoldaki), double(u.malkabul),
                u.sonGiris.isValid() ? QVariant(gun(u.sonGiris)) : QVariant());
    }
}

void Uretici::resimler() {
    // A few dozen pictures drawn once, shared by the products that have one.
    std::vector<QByteArray> png, jpg;
    // PNG pictures use the numbers 0..15 and JPEG pictures 16..31, so the two sets have no number
    // in common.
    for (int c = 0; c < 16; ++c) {
        png.push_back(urunResmi(c, ResimTuru::Png));
        jpg.push_back(urunResmi(c + 16, ResimTuru::Jpeg));
    }
    Rastgele& r = rKatalog_;
    // One product in twenty gets a picture, but at least 20 and at most 2000 are aimed for: 10,000
    // products give 500 and a step of 20.
    const int hedef = std::min(2000, std::max(20, urunSayisi_ / 20));
    auto k = komut("INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI, KAYITTARIHI) VALUES (?,?,?,?)");
    // With fewer products than the target the division gives 0; the lower limit of 1 keeps the
    // loop moving.
    const int adim = std::max(1, urunSayisi_ / hedef);
    for (int i = 0; i < urunSayisi_ && int(resimli_.size()) < hedef; i += adim) {
        // Picks one product within each step. The steps do not overlap, so no product is chosen
        // twice, and the limit keeps the last step inside the catalogue.
        const int u = std::min(urunSayisi_ - 1, i + r.aralik(0, adim - 1));
        const QString kod = stokKodu(u);
        const int c = (urun_[std::size_t(u)].alt + u) % 16;
        const bool jpeg = r.olasilik(0.6);
        k->ekle(kod, kod + (jpeg ? QStringLiteral(".jpg") : QStringLiteral(".png")), jpeg ? jpg[std::size_t(c)] : png[std::size_t(c)],
                an(bugun_.addDays(-r.aralik(1, 400)), 36000));
        // A fifth of them get a second picture, five places further in the JPEG set, with a suffix
        // that keeps the file names apart.
        if (r.olasilik(0.2))
            k->ekle(kod, kod + QStringLiteral("_2.JPEG"), jpg[std::size_t((c + 5) % 16)], an(bugun_.addDays(-r.aralik(1, 400)), 36500));
        resimli_.push_back(u);
    }
    ozet_.resim = int(resimli_.size());
}

void Uretici::kampanyalar() {
    auto k = komut("INSERT INTO TB_KAMPANYA (KAMPANYA_ID, KAMPANYA_KODU, ACIKLAMA, KAMPANYA_TIPI, BASLAMA_TARIHI,"
                   " BITIS_TARIHI, AKTIF) VALUES (?,?,?,?,?,?,1)");
    k->ekle(1, "KMP-NET", "Ayın net fiyat kampanyası", 1, gun(bugun_.addDays(-10)), gun(bugun_.addDays(20)));
    k->ekle(2, "KMP-YUZDE", "Sezon indirimi", 2, gun(bugun_.addDays(-5)), gun(bugun_.addDays(25)));
    // This campaign is inserted with AKTIF 1 like the others; only its end date shows that it is
    // over.
    k->ekle(3, "KMP-ESKI", "Geçen ayın kampanyası", 2, gun(bugun_.addDays(-90)), gun(bugun_.addDays(-30)));
    auto d = komut("INSERT INTO TB_KAMPANYADETAY (KAMPANYA_ID, STOK_KODU, NET_FIAT, ISK_ORANI) VALUES (?,?,?,?)");
    std::vector<int> sirali;
    for (const auto& [u, kmp] : kampanya_) sirali.push_back(u);
    // Sorting by product index fixes the row order, and with it which products every third row
    // below falls on, whatever order the map has.
    std::sort(sirali.begin(), sirali.end());
    int n = 0;
    for (int u : sirali) {
        const Kampanya& kmp = kampanya_.at(u);
        d->ekle(kmp.id, stokKodu(u), kmp.netFiat, kmp.oran);
        if (++n % 3 == 0) d->ekle(3, stokKodu(u), 0.0, 25.0);  // an ended campaign changes nothing
    }
}

void Uretici::tamamlayicilar() {
    Rastgele& r = rKatalog_;
    auto g = komut("INSERT INTO tb_tamamlayici_urun (tamamlayici_id, aciklama) VALUES (?,?)");
    auto d = komut("INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (?,?)");
    static const char* const adlar[] = {"FREN BAKIM SETİ", "PERİYODİK BAKIM SETİ", "TRİGER DEĞİŞİM SETİ",
                                        "ÖN DÜZEN SETİ", "SOĞUTMA BAKIM SETİ", "KIŞ BAKIM SETİ"};
    // One set per 500 products, between 6 and 200. The minimum uses each name once; from the
    // seventh set on names repeat and the appended number tells them apart.
    const int grupSayisi = std::min(200, std::max(6, urunSayisi_ / 500));
    for (int gi = 1; gi <= grupSayisi; ++gi) {
        g->ekle(gi, QStringLiteral("%1 %2").arg(QString::fromUtf8(adlar[(gi - 1) % 6])).arg(gi));
        const int n = r.aralik(3, 6);
        for (int k = 0; k < n; ++k) d->ekle(gi, stokKodu(rastgeleUrun(r)));
    }
}

}  // namespace demo
