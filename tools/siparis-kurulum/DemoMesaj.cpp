// Demo generator: the settings row, banners, announcements, running texts,
// notices, requests, search log, connections, watch list, visits and collections.
#include "tools/siparis-kurulum/DemoResim.h"
#include "tools/siparis-kurulum/DemoUreticiIc.h"

#ifndef SIPARIS_VERSION
// Fallback for a build that does not define the version; ayarlar writes it to VERSIYON.
#define SIPARIS_VERSION "0.0.0.0"
#endif

namespace demo {

void Uretici::ayarlar() {
    // Inserts the single settings row with ID 1. Most values are literals in the statement; the
    // nine question marks are the version, the catalogue address, the messages and the picture,
    // bound in column order. posVerisi later updates this row with the local addresses, so it must
    // already exist by then.
    auto k = komut(
        "INSERT INTO tb_ayarlar (ID, teccat_adres, ISKATALOG, KATALOG_NAME, VTSUNUCU_ADRES, VTSUNUCU_USER, vtsunucu_dbase,"
        " WEBADRESI, SERINO, VERSIYON, YAZIHIZI, ISK1NAME, ISK2NAME, ISK3NAME, ISK4NAME, ISK5NAME, ISK6NAME, ISK7NAME,"
        " KMPISKONTOSU, CEPISKNAME, DOVIZ_ISVISIBLE, FATURA_KILIT, FATURA_MESAJ, TUM_KILIT, TUM_MESAJ, ISSEPETSORGU,"
        " ISPRINTCHECK, PRG_BASLIK, PRG_BILGI, ISMINSIPARIS, ISPLSCHANGE, IS_SIPARISLIMIT, SIPARIS_LIMITTUTAR,"
        " SIPARIS_LIMITMESAJ, IS_KARGOLIMIT, KARGO_LIMITTUTAR, KARGO_LIMITMESAJ, BANNER_SURE, BANNER_TEKRAR, YAZI_TEKRAR,"
        " VADE_UYARI, VADE_ALTLIMIT, VADE_GECMISGUN, VADE_MESAJ, ISBAKIYETAKIBI, MUADILVARYOK, MUADIL_AYRIEKRAN,"
        " PUAN_AKTIF, SIPARIS_DEGISIM, CEKSENET_BUGUN_UYARI, SEPET_HIZLICARI, AYLIKBORC_GOSTER, RENK1, RENK2, RENK3,"
        " SANALPOS_ISACTIVE, SANALPOS_WEB_ADRESYENI, IADE_AKTIF, IADEURL, SERIOTOGELSIN, MUHASEBEONAY, MUSTERIISIM,"
        " YURUYENYAZI, ALTBANNER, FIYATSEKMESI, SIPARIS_UYARISI, USTBANNER, POS_IMAGE, PROGRAMPASSIVE_MESSAGE)"
        " VALUES (1,?,1,'KATALOG','127.0.0.1','TEMELSET','DORVELAN2026','https://www.dorvelan.example.invalid','A',?,"
        " 3,'Genel 1','Genel 2','Genel 3','İsk1','Kmp','İsk3','İsk4','Kampanya','Cep',1,1,?,1,?,1,1,"
        " 'DORVELAN B2B Sipariş Sistemi',?,1,1,1,250,?,1,1500,?,8,100,2,1,1000,30,?,1,1,0,1,1,1,1,1,"
        " 12632319,13434828,16769476,1,'https://pos.dorvelan.example.invalid/',1,"
        " 'https://iade.dorvelan.example.invalid/','E','E','E','E','E','E','E','E',?,"
        " 'Program bakım nedeniyle kısa bir süre kapalıdır.')");
    // The amounts 250 and 1.500 in these texts repeat SIPARIS_LIMITTUTAR and KARGO_LIMITTUTAR from
    // the statement above. Whoever changes a limit must change its message as well.
    k->ekle("https://katalog.dorvelan.example.invalid/", SIPARIS_VERSION,
            "Fatura işlemleriniz kilitlidir, lütfen muhasebe ile görüşünüz.",
            "Hesabınız tüm işlemlere kilitlidir, lütfen satıcınızı arayınız.",
            QStringLiteral("Destek: 0 (216) 555 00 00"),
            "Sipariş tutarınız en az 250 TL olmalıdır.",
            "Sipariş tutarınız 1.500 TL altında olduğu için kargo ücreti yansıtılacaktır. Devam edilsin mi?",
            " Lütfen ödemenizi en kısa sürede yapınız.", duyuruResmi(3));
}

void Uretici::mesajlar() {
    // Needs the customers and products to be in place, because many rows below refer to the first
    // customer and the watch list reads the stock. ziyaretler draws from the same generator.
    Rastgele& r = rMesaj_;
    // Banners (left and right) and footers: some search, some open a page.
    auto b = komut("INSERT INTO TB_BANNER (KONUM, RESIM, ARAMATEXT, MARKA, LINK, ISLINK, BASLAMA_ZAMANI, BITIS_ZAMANI, SIRA)"
                   " VALUES (?,?,?,?,?,?,?,?,?)");
    // Nearly all dated rows below share this period, from 10 days before to 30 days after the
    // demo's day, so they are current when the demo is opened.
    const QString bas = gun(bugun_.addDays(-10)), bit = gun(bugun_.addDays(30));
    for (int i = 0; i < 3; ++i) {
        // Steps through brands 0, 5 and 10, so the brand table needs at least 11 entries, although
        // only the second banner uses the name.
        const QString marka = QString::fromUtf8(markalar()[std::size_t(i * 5)].ad);
        // The three left banners cover three cases: a search text alone, a search text with a
        // brand, and a link marked "W" with neither.
        b->ekle("L", bannerResmi(i, 345, 150), i == 2 ? QString() : QStringLiteral("BALATA"), i == 1 ? marka : QString(),
                i == 2 ? QStringLiteral("https://www.dorvelan.example.invalid/kampanya") : QString(), i == 2 ? "W" : "A", bas, bit, i + 1);
        // On the right come a search text, a brand alone, and a picture with no action at all,
        // whose ISLINK stays empty.
        b->ekle("R", bannerResmi(i + 3, 345, 150), i == 0 ? QStringLiteral("FİLTRE") : QString(),
                i == 1 ? QString::fromUtf8(markalar()[2].ad) : QString(), QString(), i == 2 ? "" : "A", bas, bit, i + 1);
    }
    // The period of this banner ended 20 days ago, so it is the one row here that is out of date.
    b->ekle("L", bannerResmi(6, 345, 150), "AMORTİSÖR", "", "", "A", gun(bugun_.addDays(-60)), gun(bugun_.addDays(-20)), 9);
    auto f = komut("INSERT INTO TB_FOOTER (RESIM, ARAMATEXT, MARKA, LINK, ISLINK, BASLAMA_ZAMANI, BITIS_ZAMANI, SIRA)"
                   " VALUES (?,?,?,?,?,?,?,?)");
    // One footer searches for a brand, the other opens a page, with the same "A" and "W" marks as
    // the banners.
    f->ekle(bannerResmi(7, 1280, 60), "", QString::fromUtf8(markalar()[0].ad), "", "A", bas, bit, 1);
    f->ekle(bannerResmi(8, 1280, 60), "", "", "https://www.dorvelan.example.invalid/", "W", bas, bit, 2);

    // Announcements at login and periodic ones, with their viewing records.
    auto d = komut("INSERT INTO TB_REKLAM (INCKEYNO, TIP, ACIKLAMA, RESIM, YERI, HEDEF, HEDEF_KOD, TEKRAR_DAKIKA,"
                   " BASLAMA_ZAMANI, BITIS_ZAMANI) VALUES (?,?,?,?,?,?,?,?,?,?)");
    // Rows of type "M" carry their text and an empty picture, the "R" row a drawn picture. HEDEF
    // narrows the audience, and only the fourth announcement also names a single customer in
    // HEDEF_KOD.
    d->ekle(1, "M", "Yeni sezon fren ürünlerimiz stoklarımızda. Kampanyalı ürünler için Kampanya işaretini kullanınız.",
            QByteArray(), "A", "", "", 60, bas, bit);
    d->ekle(2, "R", "Kış bakım kampanyası", duyuruResmi(1), "P", "M", "", 120, bas, bit);
    d->ekle(3, "M", "Bu ay hedefiniz için son 10 gün! Açık sepetlerinizi kontrol ediniz.", QByteArray(), "P", "P", "", 240, bas, bit);
    d->ekle(4, "M", "Sayın müşterimiz, vadesi geçmiş bakiyeniz için temsilcinizle görüşünüz.", QByteArray(), "A", "M",
            musteri_.front().kod, 60, bas, bit);
    auto rd = komut("INSERT INTO tb_reklamdetay (reklam_id, terminal_no, musteri_id, GOSTERIM_ZAMANI) VALUES (?,?,?,?)");
    // Records that the first customer saw announcement 2 yesterday on terminal 1. The number must
    // be one of those inserted above.
    rd->ekle(2, 1, musteri_.front().kod, an(bugun_.addDays(-1), 40000));

    auto y = komut("INSERT INTO TB_YURUYENYAZI (yazi, sure, HEDEF, HEDEF_KOD, BASLAMA_ZAMANI, BITIS_ZAMANI, SIRA) VALUES (?,?,?,?,?,?,?)");
    y->ekle("Siparişleriniz saat 16:00'ya kadar aynı gün kargoda.", 30, "", "", bas, bit, 1);
    y->ekle("Yeni ürünler için Yeni Ürün işaretini kullanarak arama yapabilirsiniz.", 25, "", "", bas, bit, 2);
    // Unlike the two texts before it, this one has a target, the same "P" as in the third
    // announcement.
    y->ekle("Plasiyer toplantısı Cuma 09:00'da merkez ofiste.", 20, "P", "", bas, bit, 3);

    auto pb = komut("INSERT INTO TB_PLASIYERBILDIRIM (BASLIK, ACIKLAMA, TARIH) VALUES (?,?,?)");
    pb->ekle("Fiyat güncellemesi", "İthal ürün fiyatları güncel kura göre yenilenmiştir.", an(bugun_.addDays(-2), 32000));
    pb->ekle("Yeni tedarikçi", QStringLiteral("%1 ürünleri listemize eklendi.").arg(QString::fromUtf8(markalar()[5].ad)),
             an(bugun_.addDays(-7), 32000));

    auto ist = komut("INSERT INTO TB_ISTEKSIKAYET (CARI_KOD, KAYITID, MESSAGE, KAYIT_ZAMANI) VALUES (?,?,?,?)");
    ist->ekle(musteri_.front().kod, musteri_.front().kod, "Ürün resimlerinin büyütülebilmesini istiyoruz.", an(bugun_.addDays(-3), 50000));

    // Search log.
    auto ar = komut("INSERT INTO TB_ARAMA (KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE, ZAMANI) VALUES (?,?,?,?,?,?)");
    static const char* const aramalar[] = {"BALATA", "FİLTRE", "AMORTİSÖR", "TRİGER", "BUJİ", "RADYATÖR"};
    for (int i = 0; i < 60; ++i) {
        // Each of the 60 entries picks its customer anew, so some customers may appear several
        // times and others not at all. The times lie in the last 30 days, between 08:00 and 18:00.
        const Musteri& m = musteri_[std::size_t(r.aralik(0, int(musteri_.size()) - 1))];
        ar->ekle(m.kod, 1, QStringLiteral("[Hızlı Arama]->{%1} ").arg(QString::fromUtf8(r.sec(aramalar))), r.aralik(0, 400),
                 double(r.aralik(1, 240)), an(bugun_.addDays(-r.aralik(0, 30)), r.aralik(28800, 64800)));
    }
    // Bank accounts, shipping methods, the other payment system, bonus rates.
    auto bh = komut("INSERT INTO TB_BANKAHESAP (banka_adi, subesi, hesap_no, iban_no, aciklama, SIRA) VALUES (?,?,?,?,?,?)");
    // Counts the banks from 1. It gives the display order and also picks the second account as the
    // one in euros.
    int s = 0;
    for (const char* banka : bankalar()) {
        QString iban = QStringLiteral("TR%1 0%2").arg(r.aralik(10, 99)).arg(r.aralik(1000, 9999));
        for (int g = 0; g < 5; ++g) iban += QStringLiteral(" %1").arg(r.aralik(1000, 9999));
        ++s;
        bh->ekle(banka, "İKİTELLİ ŞUBESİ", QStringLiteral("%1-%2").arg(r.aralik(1000, 9999)).arg(r.aralik(100000, 999999)), iban,
                 s == 2 ? "EUR hesabı" : "TL hesabı", s);
    }
    auto sv = komut("INSERT INTO tb_sevktipi (SIRA, SEVK_TIPI, SEVK_ACIKLAMA, CARI_KOD, PLASIYER) VALUES (?,?,?,?,?)");
    // The prompt row heads every customer's list (DemoSiparisGonder.cpp).
    sv->ekle(0, "SEÇİNİZ", "Sevk şeklini seçiniz", "", 0);
    // The system starts inactive. posVerisi finds it by SISTEM_ADI, then sets its address and
    // switches it on, so the name must stay the same in both places.
    auto dp = komut("INSERT INTO tb_snlps_DigerOdemeSistemleri (SISTEM_ADI, URL, ISAKTIF) VALUES (?,?,0)");
    dp->ekle("VELKORSAN", "https://odeme2.dorvelan.example.invalid/");
    auto pr = komut("INSERT INTO TB_PRIMORAN (PLASIYER_KODU, TIPI, ORAN) VALUES (?,?,?)");
    // The first two rates belong to no particular representative. P01 has a sales rate of its own,
    // but no collection row.
    pr->ekle("", "Satis Prim", 1.5);
    pr->ekle("", "Tahsilat Prim", 0.5);
    pr->ekle("P01", "Satis Prim", 2.0);

    // The search dictionary.
    auto rb = komut("INSERT INTO tb_robot (d_kelime, y_kelime) VALUES (?,?)");
    // The first column holds the word in plain capitals, the second a space-separated list of
    // other spellings. Forms with Turkish letters are listed there too, as in the rows for
    // AMORTISOR and RADYATOR.
    rb->ekle("BALATA", "BALTA BALATE PABUC");
    rb->ekle("AMORTISOR", "AMORTIZOR AMORTISÖR AMORTİSÖR MORTISOR");
    rb->ekle("FILTRE", "FILITRE FLTRE FİLİTRE");
    rb->ekle("TRIGER", "TIRIGER TRİGER TRIGGER");
    rb->ekle("RADYATOR", "RADYETOR RADİATOR RADYATÖR");

    // Watch list of the demo customer: one product has arrived.
    auto tk = komut("INSERT INTO tb_stoktakiplistesi (CARI_KODU, STOK_KODU, MIKTAR, onay, KAYIT_ZAMANI) VALUES (?,?,?,0,?)");
    int bulunan = 0, yok = 0;
    // Stops as soon as one available and two unavailable products are found. A small catalogue may
    // run out first and leave the list shorter.
    for (int i = 0; i < urunSayisi_ && (bulunan < 1 || yok < 2); ++i) {
        const Urun& u = urun_[std::size_t(i)];
        // Arrived means more than the minimum in the main warehouse. The other case requires that
        // warehouse to be empty, with nothing at goods receipt, on the way or in procurement; the
        // other three warehouses are not looked at.
        if (u.depo[0] > u.asgari && bulunan < 1)
            tk->ekle(musteri_.front().kod, stokKodu(i), 4.0, an(bugun_.addDays(-12), 40000)), ++bulunan;
        else if (u.depo[0] <= 0 && u.tedarik == 0 && u.malkabul <= 0 && u.yoldaki <= 0 && yok < 2)
            tk->ekle(musteri_.front().kod, stokKodu(i), 2.0, an(bugun_.addDays(-5), 40000)), ++yok;
    }

    // A payment request made before an order, and a card payment sales support was not told of yet.
    auto oi = komut("INSERT INTO TB_ODEMEISTEK (CARI_KOD, PLASIYERMI, TERMINAL_NO, SIPARIS_NOT, GONDERENID, TUTAR, DURUM,"
                    " KAYIT_TARIHI) VALUES (?,'H',1,'DIREK POS',?,?,?,?)");
    // Must be inserted before the card payment below, which looks up the number of this request.
    // The amount is 0 because no order stands behind it yet.
    oi->ekle(musteri_.front().kod, musteri_.front().kod, 0.0, "O", an(bugun_.addDays(-2), 41000));
    auto sp = komut("INSERT INTO TB_SANALPOS (ISLEMNO, ODEMENO, CARI_KOD, ISLEMTARIHI, BANKAADI, TAKSITSAYISI,"
                    " KARTUZERINDEKIISIM, KARTNO, ONAYKODU, TUTAR, KOMISYONLUTUTAR, IPADRES, IS3D, PLASIYER_KODU, BILDIRILDI)"
                    " VALUES (?,?,?,?,?,3,'AHMET KARAÇAY','5400 01** **** 4821','482913',?,?,'10.0.0.7',1,?,0)");
    // The insert above does not set ODEMENO, so the highest number in the table is read back to
    // link the payment to that request. The charged total is 4250 * 1.045 = 4441.25, that is 1.5 %
    // for each of three instalments, the same rate as in posVerisi. Its number 999001 stays clear
    // of the ones used there, which start at 998001.
    sp->ekle(999001, db_.sayi("SELECT max(ODEMENO) FROM TB_ODEMEISTEK"), musteri_.front().kod, an(bugun_, 33000),
             QString::fromUtf8(bankalar()[0]), 4250.0, 4441.25, musteri_.front().plasiyer);
}

void Uretici::ziyaretler() {
    Rastgele& r = rMesaj_;
    auto z = komut("INSERT INTO TB_ZIYARET (cari_kod, tarih, giristarih, cikistarih, notlar, PLASIYER_KODU) VALUES (?,?,?,?,?,?)");
    auto t = komut("INSERT INTO TB_TAHSILATLISTESI (TL_TARIH, TL_TAHSILATSEKLI, TL_VADE, TL_MIKTAR, TL_NOT, TL_KAYDEDEN,"
                   " TL_CARIKOD) VALUES (?,?,?,?,?,?,?)");
    static const char* const sekiller[] = {"Nakit", "Çek", "Senet", "Havale", "K.Kartı", "Taksitli K.Kartı", "Virman"};
    static const char* const notlar[] = {"Yeni sezon ürünleri tanıtıldı.", "Açık bakiye konuşuldu.", "Sipariş alındı.",
                                         "Rakip fiyatları soruldu.", "Tahsilat yapıldı."};
    for (int mi = 0; mi < int(musteri_.size()); ++mi) {
        const Musteri& m = musteri_[std::size_t(mi)];
        // The first customer always gets a visit; each of the others has a chance of one in five.
        if (mi != 0 && !r.olasilik(0.2)) continue;
        const int pi = int(plasiyerKod_.indexOf(m.plasiyer));
        // The first representative uses the login from plasiyerGirisi, the others a numbered one:
        // index 1 gives PLS02. The customer's representative must be in plasiyerKod_, because a
        // failed search returns -1 and would give PLS00.
        const QString plsGiris = pi == 0 ? plasiyerGirisi().kod : QStringLiteral("PLS%1").arg(pi + 1, 2, 10, QLatin1Char('0'));
        const QDate gunu = bugun_.addDays(-r.aralik(0, 20));
        // Arrival lies between 09:00 and 16:00 and the visit lasts 15 to 60 minutes, so it always
        // ends on the same day, by 17:00.
        const int giris = r.aralik(32400, 57600);
        z->ekle(m.kod, gun(gunu), an(gunu, giris), an(gunu, giris + r.aralik(900, 3600)), QString::fromUtf8(r.sec(notlar)), m.plasiyer);
        // Six visits in ten also bring in a payment, dated on the day of the visit and recorded
        // under the representative's login.
        if (r.olasilik(0.6)) {
            const QString sekil = QString::fromUtf8(r.sec(sekiller));
            // Cheques and promissory notes fall due 30 to 90 days after the visit, all other kinds
            // on the day itself. The two words must be spelled exactly as in sekiller, or the
            // comparison fails and the due date is the visit day.
            const bool evrak = sekil == QStringLiteral("Çek") || sekil == QStringLiteral("Senet");
            t->ekle(gun(gunu), sekil, gun(evrak ? gunu.addDays(r.aralik(30, 90)) : gunu), kurus(r.gercek(500, 25000)),
                    QString(), plsGiris, m.kod);
        }
    }
}

}  // namespace demo
