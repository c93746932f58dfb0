/*
 * Turns the lines of a read list into basket rows for one customer. cozumle wraps each line in a
 * Satir, fetches the candidates of the readable ones with a single procedure call and lets
 * kurallariUygula set state, quantity and reason. sepeteEkle takes the lines those rules let
 * through, fetches their products again inside a transaction, runs the same rules on the fresh
 * data and writes what still passes. Satir::durum carries the outcome from step to step, so the
 * rules must have run before anything can be added. The closing functions turn the result into
 * text for the user.
 */
#include "orders/hizlisiparis/HizliSiparisIslem.h"

#include "core/db/Connection.h"
#include "core/db/DataSet.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/urun/TStokBilgi.h"
#include "core/util/SayiBicimi.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace hizlisiparis {

namespace {

const QString kFiyatYok = QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız.");

// One call of the resolving procedure for the given codes; answers the
// candidates of each code, by position.
QList<QList<Aday>> adaylariGetir(db::Connection& c, const QString& cariKodu, const QStringList& kodlar,
                                 bool plasiyer) {
    // The codes travel as one JSON array, and SIRA is used as the zero-based position in it: for
    // ["A1","B2"] a row with SIRA 1 is a candidate of B2.
    QJsonArray dizi;
    for (const QString& k : kodlar) dizi.append(k);
    const SepetKimligi kimlik = sepetKimligi();
    db::Query q(c, QStringLiteral("EXEC ap_HizliSiparisCoz :CARIKOD,:PLASIYERMI,:KAYITID,:ISPLASIYER,:KODLAR"));
    q.setParam(QStringLiteral("CARIKOD"), cariKodu);
    q.setParam(QStringLiteral("PLASIYERMI"), kimlik.plasiyermi);
    q.setParam(QStringLiteral("KAYITID"), kimlik.kayitId);
    q.setParam(QStringLiteral("ISPLASIYER"), plasiyer);
    q.setParam(QStringLiteral("KODLAR"), QString::fromUtf8(QJsonDocument(dizi).toJson(QJsonDocument::Compact)));
    q.open();
    const db::DataSet d = q.takeDataSet();
    // Sized up front so that a code without rows still has its own, empty, entry; the callers
    // index the result by position.
    QList<QList<Aday>> r(kodlar.size());
    const int iSira = d.fieldIndex(QStringLiteral("SIRA"));
    const int iKod = d.fieldIndex(QStringLiteral("stok_kodu"));
    for (int i = 0; i < d.recordCount(); ++i) {
        const int sira = d.value(i, iSira).toInt();
        // A row with a position outside the list or without a product code yields no candidate.
        if (sira < 0 || sira >= r.size() || d.value(i, iKod).isNull()) continue;
        Aday a;
        a.stokKodu = d.value(i, iKod).toString();
        a.stokAdi = d.value(i, QStringLiteral("stok_adi")).toString();
        a.marka = d.value(i, QStringLiteral("Marka")).toString();
        a.ureticiKodu = d.value(i, QStringLiteral("uretici_kodu")).toString();
        a.stokDurum = d.value(i, QStringLiteral("stok_durum")).toString();
        a.birim = d.value(i, QStringLiteral("olcu_br1")).toString();
        a.uyari = d.value(i, QStringLiteral("UYARI")).toString().trimmed();
        a.eslesme = d.value(i, QStringLiteral("ESLESME")).toString();
        a.listeFiat = d.value(i, QStringLiteral("LISTE_FIAT")).toDouble();
        a.netFiyat = d.value(i, QStringLiteral("netmaliyet")).toDouble();
        a.kdvliNetFiyat = d.value(i, QStringLiteral("KDVNETMALIYET")).toDouble();
        // A null or zero divisor becomes 1, because kuralliMiktar divides by both values.
        a.minSiparis = std::max(1, d.value(i, QStringLiteral("br1_payda")).toInt());
        a.koliAdedi = std::max(1, d.value(i, QStringLiteral("br2_payda")).toInt());
        a.aktif = d.value(i, QStringLiteral("AKTIF")).toInt() != 0;
        const QVariant sepet = d.value(i, QStringLiteral("SEPET_MIKTAR"));
        a.sepette = !sepet.isNull();
        a.sepetMiktar = sepet.toDouble();
        r[sira] << a;
    }
    return r;
}

// The quantity rules of the basket for one product: a quantity must be a
// multiple of the minimum (raised to the next one), and where the basket
// would offer to complete the case, the case is completed when asked.
double kuralliMiktar(double q, const Aday& a, bool koliyeTamamla, QStringList* nedenler) {
    // The minimum comes first and the case rule works on its result. With a minimum of 4 and a
    // case of 12, 5 is raised to 8, and since 8 is at least half a case, to 12 when completion is
    // asked for; both steps leave a reason.
    const double m = a.minSiparis;
    if (std::fmod(std::ceil(q), m) > 0) {
        const double yeni = std::ceil(std::ceil(q) / m) * m;
        *nedenler << QStringLiteral("En az %1 ve katları: %2 → %3").arg(sayiGenel(m), sayiGenel(q), sayiGenel(yeni));
        q = yeni;
    }
    const double k = a.koliAdedi;
    // With a case of 12, 5 stays (below half a case), 6 becomes 12 and 18 becomes 24. A case size
    // of 1 means there is no case to complete.
    if (koliyeTamamla && k >= 2 && q != k && std::fmod(std::ceil(q), k) > 0 && q / k >= 0.5) {
        const double yeni = std::ceil(q / k) * k;
        *nedenler << QStringLiteral("Koli %1 %2: %3 → %4").arg(sayiGenel(k), a.birim, sayiGenel(q), sayiGenel(yeni));
        q = yeni;
    }
    return q;
}

}  // namespace

QString durumMetni(Durum d) {
    switch (d) {
    case Durum::Bulundu: return QStringLiteral("Bulundu");
    case Durum::Duzeltildi: return QStringLiteral("Miktar düzeltildi");
    case Durum::Bulunamadi: return QStringLiteral("Bulunamadı");
    case Durum::Secilecek: return QStringLiteral("Birden fazla ürün");
    case Durum::Pasif: return QStringLiteral("Pasif ürün");
    case Durum::FiyatYok: return QStringLiteral("Fiyatı yok");
    case Durum::Hatali: return QStringLiteral("Hatalı satır");
    case Durum::Birlestirildi: return QStringLiteral("Birleştirildi");
    case Durum::Eklendi: return QStringLiteral("Sepete eklendi");
    }
    // Reached only by a value that no case names.
    return {};
}

// Two passes are needed because the quantity rules must see the finished sum: two lines of 2 with
// a minimum of 4 give 4, whereas raising each line by itself would give 8.
void kurallariUygula(QList<Satir>& satirlar, const Kurallar& kurallar) {
    QHash<QString, int> ilkSatir;  // product code -> index of the first line that orders it
    // Starts again from the quantities read, since the loop below adds to istenen; without this,
    // lines of 3 and 4 would give 7 on the first run and 11 on the second.
    for (Satir& s : satirlar) s.istenen = s.liste.miktar;
    for (int i = 0; i < satirlar.size(); ++i) {
        Satir& s = satirlar[i];
        if (s.durum == Durum::Eklendi) continue;
        if (!s.liste.hata.isEmpty()) {
            s.durum = Durum::Hatali;
            s.aciklama = s.liste.hata;
            continue;
        }
        // With several candidates secilen is left alone, so the user's choice survives another
        // run.
        if (s.adaylar.size() == 1) s.secilen = 0;
        const Aday* a = s.urun();
        if (!a) {
            s.durum = s.adaylar.isEmpty() ? Durum::Bulunamadi : Durum::Secilecek;
            s.aciklama = s.adaylar.isEmpty() ? QStringLiteral("Ürün bulunamadı.")
                                             : QStringLiteral("%1 ürün bu koda uyuyor; listeden seçiniz.").arg(s.adaylar.size());
            continue;
        }
        // Lines are matched by the resolved product code, not the typed text, so two different
        // spellings or codes of one product still meet here. The later line gets quantity 0 and
        // its amount is carried by the first.
        const auto it = ilkSatir.constFind(a->stokKodu);
        if (it != ilkSatir.constEnd()) {
            satirlar[*it].istenen += s.istenen;
            s.durum = Durum::Birlestirildi;
            s.miktar = 0;
            s.aciklama = QStringLiteral("%1. satır ile birleştirildi.").arg(satirlar[*it].liste.satirNo);
            continue;
        }
        ilkSatir.insert(a->stokKodu, i);
    }
    for (Satir& s : satirlar) {
        const Aday* a = s.urun();
        if (!a || s.durum == Durum::Birlestirildi || s.durum == Durum::Hatali || s.durum == Durum::Eklendi) continue;
        QStringList nedenler;
        // Covers both kinds of summing: repeated codes already joined while the list was read, and
        // different codes that resolved to one product.
        if (!s.liste.birlesen.isEmpty() || s.istenen != s.liste.miktar)
            nedenler << QStringLiteral("Aynı ürünün satırları toplandı: %1").arg(sayiGenel(s.istenen));
        // The order of the checks decides the reason shown: a passive product without a price is
        // reported as passive. A representative gets past this check but still needs a price.
        if (!a->aktif && !kurallar.plasiyer) {
            s.durum = Durum::Pasif;
            s.aciklama = QStringLiteral("Pasif ürün, sipariş verilemez.");
            continue;
        }
        if (a->listeFiat == 0) {
            s.durum = Durum::FiyatYok;
            s.aciklama = kFiyatYok;
            continue;
        }
        // Kept apart from nedenler so that only a raised quantity makes the line Duzeltildi; a
        // note about summed lines does not.
        QStringList kural;
        s.miktar = kuralliMiktar(s.istenen, *a, kurallar.koliyeTamamla, &kural);
        s.durum = kural.isEmpty() ? Durum::Bulundu : Durum::Duzeltildi;
        nedenler << kural;
        // The text gives the line's quantity as the new amount, not a sum: with 5 in the basket
        // and 8 on the line it says 8.
        if (a->sepette)
            nedenler << QStringLiteral("Sepette %1 adet var; %2 olarak güncellenecek.")
                            .arg(sayiGenel(a->sepetMiktar), sayiGenel(s.miktar));
        if (!a->uyari.isEmpty()) nedenler << QStringLiteral("Uyarı: %1").arg(a->uyari);
        s.aciklama = nedenler.join(QStringLiteral(" "));
    }
}

QList<Satir> cozumle(db::Connection& c, const QString& cariKodu, const QList<ListeSatiri>& satirlar,
                     const Kurallar& kurallar) {
    QList<Satir> r;
    QStringList kodlar;
    QList<int> yer;  // index in r of each code sent
    for (const ListeSatiri& l : satirlar) {
        Satir s;
        s.liste = l;
        if (l.hata.isEmpty()) {
            kodlar << l.girilen;
            yer << static_cast<int>(r.size());
        }
        r << s;
    }
    if (!kodlar.isEmpty()) {
        const QList<QList<Aday>> adaylar = adaylariGetir(c, cariKodu, kodlar, kurallar.plasiyer);
        // Lines with a reading error were not sent, so positions differ: if the second of three
        // lines is faulty, yer is {0, 2} and adaylar[1] belongs to r[2].
        for (int i = 0; i < yer.size(); ++i) r[yer[i]].adaylar = adaylar[i];
    }
    kurallariUygula(r, kurallar);
    return r;
}

EklemeSonucu sepeteEkle(db::Connection& c, const QString& cariKodu, QList<Satir>& satirlar, const Kurallar& kurallar) {
    QList<int> yazilacak;
    QStringList kodlar;
    for (int i = 0; i < satirlar.size(); ++i)
        if (satirlar[i].eklenebilir()) {
            yazilacak << i;
            kodlar << satirlar[i].urun()->stokKodu;
        }
    EklemeSonucu sonuc;
    // The work is done on copies, so an exception on the way leaves the caller's lines as they
    // were.
    QList<Satir> yeni = satirlar;
    {
        db::Transaction t(c);
        // The chosen products as they are now, under the same transaction as the write.
        const QList<QList<Aday>> guncel = kodlar.isEmpty() ? QList<QList<Aday>>()
                                                           : adaylariGetir(c, cariKodu, kodlar, kurallar.plasiyer);
        // yazilacak, kodlar and guncel run in parallel, entry j of each being the same line. With
        // nothing to write they are empty and neither loop runs.
        for (int j = 0; j < yazilacak.size(); ++j) {
            Satir& s = yeni[yazilacak[j]];
            const QString kod = s.urun()->stokKodu;
            Aday simdi;
            bool var = false;
            // The product code itself was sent this time, so only a match of kind KOD on that same
            // code is the chosen product; other kinds may bring different products.
            for (const Aday& a : guncel[j])
                if (a.stokKodu == kod && a.eslesme == QLatin1String("KOD")) simdi = a, var = true;
            if (!var) {
                s.durum = Durum::Bulunamadi;
                s.aciklama = QStringLiteral("Ürün artık bulunamıyor.");
                continue;
            }
            // The list shrinks to the fresh candidate, so the index must follow; an old choice of
            // 2 would make urun() return null.
            s.adaylar = {simdi};
            s.secilen = 0;
        }
        // Fresh prices and rules decide what is written.
        QList<Satir> kontrol = yeni;
        // The whole list goes in, not just the lines to write, because istenen is rebuilt from it:
        // if a line of 4 was merged into one of 3, leaving it out would write 3 instead of 7.
        kurallariUygula(kontrol, kurallar);
        for (int j = 0; j < yazilacak.size(); ++j) {
            Satir& s = kontrol[yazilacak[j]];
            // The fresh data may have made a product passive or priceless since the list was
            // shown.
            if (!s.eklenebilir()) continue;
            SepetSatiri yaz;
            yaz.cariKodu = cariKodu;
            yaz.stokKodu = s.urun()->stokKodu;
            yaz.miktar = s.miktar;
            sepeteYaz(c, yaz, /*digerleriniKoru=*/true);
            s.durum = Durum::Eklendi;
            ++sonuc.eklenen;
            s.aciklama = QStringLiteral("%1 adet sepete yazıldı.").arg(sayiGenel(s.miktar));
        }
        t.commit();
        yeni = kontrol;
    }
    satirlar = yeni;
    // Merged lines count on neither side, as their quantity went into another line: of five lines
    // with three written, one merged and one passive, the result is 3 and 1.
    for (const Satir& s : satirlar)
        if (s.durum != Durum::Eklendi && s.durum != Durum::Birlestirildi) ++sonuc.eklenemeyen;
    return sonuc;
}

QString ozet(const EklemeSonucu& s) {
    return QStringLiteral("%1 satır sepete eklendi, %2 satır eklenemedi").arg(s.eklenen).arg(s.eklenemeyen);
}

QString eklenemeyenler(const QList<Satir>& satirlar) {
    QStringList r;
    for (const Satir& s : satirlar) {
        if (s.durum == Durum::Eklendi || s.durum == Durum::Birlestirildi) continue;
        // Gives the quantity asked for, sums included, rather than the one raised by the rules, so
        // the rules start afresh when the text is pasted back. The tab is the separator satiriBol
        // looks for first.
        r << s.liste.girilen + QLatin1Char('\t') + sayiGenel(s.istenen > 0 ? s.istenen : s.liste.miktar);
    }
    return r.join(QLatin1Char('\n'));
}

}  // namespace hizlisiparis
