// Documents of the ERP library: filling, condition pricing, numbering and the
// atomic save into the ERP tables.
#include <QRegularExpression>

#include "core/db/Transaction.h"
#include "orders/netopenx/ErpIc.h"

namespace netopenx::ic {

namespace {

// Full length of a document number including its series. numaraAl pads up to it and kaydet refuses
// any other length.
constexpr int kNumaraUzunlugu = 15;
// Limit for each ACIK text; denetle refuses a longer one instead of cutting it.
constexpr int kAciklamaUzunlugu = 100;
constexpr int kEkAlanUzunlugu = 255;

// A day is stored as midnight text. An invalid date becomes a null value, so optional dates can be
// left unset in the header.
QVariant gun(const QDate& d) {
    return d.isValid() ? QVariant(d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00")) : QVariant();
}
// Unlike gun, an invalid time falls back to the current moment, so the record, correction and
// approval times are filled even when the caller set none.
QVariant an(const QDateTime& t) {
    return QVariant((t.isValid() ? t : QDateTime::currentDateTime()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// Net unit price: gross price less the six discounts, one after the other.
double netFiyati(const FatKalem& k) {
    // Zero means that no net price was given; any other value wins over the discounts. Otherwise a
    // gross price of 100 with discounts of 10 and 5 gives 100 * 0.90 * 0.95 = 85.5, not 85.
    if (k.netFiyat != 0) return k.netFiyat;
    double n = k.brutFiyat;
    for (double i : k.iskonto) n *= 1.0 - i / 100.0;
    return n;
}

// A number is the company's: no two documents of a kind share one, whatever
// their branch (the lists that join lines to headers go by number alone).
bool belgeVar(db::Connection& c, BelgeTipi tip, const QString& no) {
    const BelgeTablosu t = tablo(tip);
    return !c.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE FTIRSIP = :F AND FATIRS_NO = :NO").arg(QLatin1String(t.ust)),
                     {{"F", QLatin1String(t.ftirsip)}, {"NO", no}})
                .isNull();
}

}  // namespace

// Raises the counter of the branch, kind and series, then builds the number from it, repeating
// while the result is already in use. The series must already have a row in TBLSERINO; it is not
// created here.
QString numaraAl(db::Connection& c, BelgeTipi tip, int sube, const QString& seri) {
    static const QRegularExpression gecerli(QStringLiteral("^[A-Z0-9]{1,3}$"));
    // Trimming and upper-casing come before the check, so " ab " is accepted as AB. The error
    // message still shows the text as it was passed.
    const QString s = seri.trimmed().toUpper();
    if (!gecerli.match(s).hasMatch()) throw NetOpenXHatasi(QStringLiteral("Seri hatalı: \"%1\".").arg(seri));
    const QVariantMap anahtar{{"SUBE", sube}, {"F", QLatin1String(tablo(tip).ftirsip)}, {"SERI", s}};
    // The digits fill what the series leaves of the 15 characters: a series of two letters leaves
    // 13.
    const int hane = kNumaraUzunlugu - int(s.size());
    // Becomes ten to the power of hane, the first value that no longer fits. With a three-letter
    // series that is 1000000000000, and 999999999999 is the last usable number.
    qint64 enBuyuk = 1;
    for (int i = 0; i < hane; ++i) enBuyuk *= 10;
    db::Transaction t(c);
    // A number already taken by a document typed in by hand is passed over.
    for (int deneme = 0; deneme < 10000; ++deneme) {
        // The counter is raised before it is read, so within this transaction the read returns the
        // value just written. Reading first would let two connections start from the same number.
        // Any count other than one row means the series is not defined for the branch.
        if (c.execute(QStringLiteral("UPDATE TBLSERINO SET SON_NUMARA = SON_NUMARA + 1"
                                     " WHERE SUBE_KODU = :SUBE AND FTIRSIP = :F AND SERI = :SERI"),
                      anahtar) != 1)
            throw NetOpenXHatasi(QStringLiteral("%1 serisi %2 numaralı şube için tanımlı değil.").arg(s).arg(sube));
        const qint64 n = c.scalar(QStringLiteral("SELECT SON_NUMARA FROM TBLSERINO"
                                                 " WHERE SUBE_KODU = :SUBE AND FTIRSIP = :F AND SERI = :SERI"),
                                  anahtar)
                             .toLongLong();
        if (n >= enBuyuk) throw NetOpenXHatasi(QStringLiteral("%1 serisinin numaraları tükendi.").arg(s));
        // Zero-padded to hane digits: series AB with counter 42 gives AB0000000000042.
        const QString no = s + QStringLiteral("%1").arg(n, hane, 10, QLatin1Char('0'));
        // Counters are kept per branch but belgeVar looks across all branches, so a number used by
        // another branch with the same series is passed over too. The commit also keeps the
        // counter steps spent on the skipped numbers.
        if (!belgeVar(c, tip, no)) {
            t.commit();
            return no;
        }
    }
    throw NetOpenXHatasi(QStringLiteral("%1 serisinde boş numara bulunamadı.").arg(s));
}

// Refusing other kinds here matters because tablo would map them to the dispatch note tables.
FaturaIc::FaturaIc(SirketIc& sirket, BelgeTipi tip) : sirket_(sirket), tip_(tip) {
    if (tip != BelgeTipi::MusteriSiparisi && tip != BelgeTipi::Irsaliye)
        throw NetOpenXHatasi(QStringLiteral("Desteklenmeyen belge tipi: %1").arg(int(tip)));
}

// Guards the calls that alter the document. kaydet uses it too, so one object is saved at most
// once.
void FaturaIc::degisebilir() const {
    if (kaydedildi_) throw NetOpenXHatasi(QStringLiteral("Belge kaydedilmiş; değiştirilemez."));
}

// With 0 the header totals are computed from the lines at saving; with 1 toplamlariHesapla leaves
// them as the caller set them.
void FaturaIc::setHesapSekli(int sekil) {
    degisebilir();
    if (sekil != 0 && sekil != 1) throw NetOpenXHatasi(QStringLiteral("Hesap şekli 0 veya 1 olmalıdır."));
    hesapSekli_ = sekil;
}

void FaturaIc::setKosulsuz(bool kosulsuz) {
    degisebilir();
    // Together with the opposite check in kosulBelirle this keeps kosulsuz_ and kosulBelirlendi_
    // from both being true. Setting it back to false is accepted at any time before saving.
    if (kosulsuz && kosulBelirlendi_)
        throw NetOpenXHatasi(QStringLiteral("Koşul belirlenmiş belge koşulsuz yapılamaz."));
    kosulsuz_ = kosulsuz;
}

// First of the two condition steps: copies the customer's price condition and payment days into
// the header. The customer code must already be set in the header, since the lookup goes by it.
void FaturaIc::kosulBelirle() {
    degisebilir();
    if (kosulsuz_) throw NetOpenXHatasi(QStringLiteral("Koşulsuz belgede koşul işlemi yapılamaz."));
    korumali([&] {
        const db::DataSet c = sirket_.baglanti().select(
            QStringLiteral("SELECT KOSULKODU, VADE_GUNU FROM TBLCASABIT WHERE CARI_KOD = :CARI"), {{"CARI", ust_.cariKod}});
        if (c.isEmpty()) throw NetOpenXHatasi(QStringLiteral("%1 kodlu cari bulunamadı.").arg(ust_.cariKod));
        const QString kosul = c.value(0, QStringLiteral("KOSULKODU")).toString();
        if (kosul.isEmpty())
            throw NetOpenXHatasi(QStringLiteral("%1 carisinin fiyat koşulu tanımlı değil.").arg(ust_.cariKod));
        ust_.kosulKodu = kosul;
        ust_.odemeGunu = c.value(0, QStringLiteral("VADE_GUNU")).toInt();
    });
    // Set only after the lookup succeeded, so a failed call does not open the way to kosulUygula.
    kosulBelirlendi_ = true;
}

// Second step, needing kosulBelirle and a document date. The due date is the document date plus
// the payment days: 20 January with 30 days gives 19 February. It is computed once, so a date
// changed later needs another call.
void FaturaIc::kosulUygula() {
    degisebilir();
    if (!kosulBelirlendi_) throw NetOpenXHatasi(QStringLiteral("Koşul belirlenmeden uygulanamaz."));
    if (!ust_.tarih.isValid()) throw NetOpenXHatasi(QStringLiteral("Belge tarihi girilmeden koşul uygulanamaz."));
    ust_.vadeTarihi = ust_.tarih.addDays(ust_.odemeGunu);
    kosulUygulandi_ = true;
}

FatKalem& FaturaIc::kalemEkle(const QString& stokKodu) {
    degisebilir();
    // The return type is spelled out because a lambda would otherwise return a copy, and the
    // caller's changes would miss the stored line.
    return korumali([&]() -> FatKalem& {
        const db::DataSet s = sirket_.baglanti().select(
            QStringLiteral("SELECT STOK_ADI, SAT_DOV_TIP, DOV_SATIS_FIAT, KDV_ORANI, SATIS_FIAT1"
                           " FROM TBLSTSABIT WHERE STOK_KODU = :KOD"),
            {{"KOD", stokKodu}});
        if (s.isEmpty()) throw NetOpenXHatasi(QStringLiteral("%1 kodlu stok kartı bulunamadı.").arg(stokKodu));
        // The card supplies name, currency, tax rate and list price as starting values. Quantity,
        // warehouse and discounts are left for the caller to fill in through the returned
        // reference.
        FatKalem k;
        k.stokKodu = stokKodu;
        k.stokAdi = s.value(0, QStringLiteral("STOK_ADI")).toString();
        k.dovizTipi = s.value(0, QStringLiteral("SAT_DOV_TIP")).toInt();
        k.dovizFiyati = s.value(0, QStringLiteral("DOV_SATIS_FIAT")).toDouble();
        k.kdvOrani = s.value(0, QStringLiteral("KDV_ORANI")).toDouble();
        k.brutFiyat = s.value(0, QStringLiteral("SATIS_FIAT1")).toDouble();
        kalemler_.push_back(k);
        return kalemler_.back();
    });
}

// Counts from zero, unlike the line numbers in the messages of denetle and in the SIRA column,
// which start at one.
FatKalem& FaturaIc::kalem(int sira) {
    if (sira < 0 || sira >= kalemSayisi())
        throw NetOpenXHatasi(QStringLiteral("%1. sırada kalem yok.").arg(sira));
    return kalemler_[std::size_t(sira)];
}

FatKalem& FaturaIc::kosulluKalem(int sira) {
    FatKalem& k = kalem(sira);
    if (!kosulUygulandi_) throw NetOpenXHatasi(QStringLiteral("Koşul uygulanmadan koşullu kalem alınamaz."));
    // The payment terms are copied to the line at the moment of this call, and satirlariYaz stores
    // what the line holds. After saving the copy is skipped, so the line keeps the terms it was
    // written with.
    if (!kaydedildi_) {
        k.odemeGunu = ust_.odemeGunu;
        k.vadeTarihi = ust_.vadeTarihi;
    }
    return k;
}

// Only reserves the number; the caller has to put it into the header's belgeNo. The raised counter
// is committed here, so a number that is never saved leaves a gap in the series.
QString FaturaIc::yeniNumara(const QString& seri) {
    return korumali([&] { return numaraAl(sirket_.baglanti(), tip_, sirket_.sube(), seri); });
}

// Checks run from header to lines and stop at the first failure with an exception. kaydet calls
// this before numbering and writing, inside the same transaction.
void FaturaIc::denetle(db::Connection& c) {
    if (ust_.cariKod.trimmed().isEmpty()) throw NetOpenXHatasi(QStringLiteral("Cari kodu boş olamaz."));
    if (c.scalar(QStringLiteral("SELECT 1 FROM TBLCASABIT WHERE CARI_KOD = :CARI"), {{"CARI", ust_.cariKod}}).isNull())
        throw NetOpenXHatasi(QStringLiteral("%1 kodlu cari bulunamadı.").arg(ust_.cariKod));
    if (!ust_.tarih.isValid()) throw NetOpenXHatasi(QStringLiteral("Belge tarihi girilmemiş."));
    if (kalemler_.empty()) throw NetOpenXHatasi(QStringLiteral("Belgede kalem yok."));
    // The explanations are counted from 1 to 16, matching the columns ACIK1 to ACIK16.
    for (int i = 1; i <= 16; ++i)
        if (ust_.ACIK[i].size() > kAciklamaUzunlugu)
            throw NetOpenXHatasi(
                QStringLiteral("Ek açıklama %1 en çok %2 karakter olabilir.").arg(i).arg(kAciklamaUzunlugu));
    int sira = 0;
    for (const FatKalem& k : kalemler_) {
        ++sira;
        // Written as a negation so that a quantity that is not a number is refused along with zero
        // and negative ones.
        if (!(k.miktar > 0))
            throw NetOpenXHatasi(QStringLiteral("%1. kalemde (%2) miktar sıfır olamaz.").arg(sira).arg(k.stokKodu));
        if (c.scalar(QStringLiteral("SELECT 1 FROM TBLSTSABIT WHERE STOK_KODU = :KOD"), {{"KOD", k.stokKodu}}).isNull())
            throw NetOpenXHatasi(QStringLiteral("%1 kodlu stok kartı bulunamadı.").arg(k.stokKodu));
        if (k.EKALAN1.toString().size() > kEkAlanUzunlugu)
            throw NetOpenXHatasi(
                QStringLiteral("%1. kalemin ek alanı en çok %2 karakter olabilir.").arg(sira).arg(kEkAlanUzunlugu));
        for (double i : k.iskonto)
            if (i < 0 || i > 100)
                throw NetOpenXHatasi(QStringLiteral("%1. kalemde iskonto oranı hatalı: %2").arg(sira).arg(i));
        // Only a dispatch line that names an order is compared with that order; one without
        // siparisNo needs no order line.
        if (tip_ == BelgeTipi::Irsaliye && !k.siparisNo.isEmpty()) {
            // STRA_SIPKONT of an order line is the running number satirlariYaz gave it, and '6' is
            // the order kind from tablo. An empty result means either no such line or one whose
            // STHAR_HTUR is not 'H'.
            const db::DataSet s = c.select(
                QStringLiteral("SELECT STHAR_GCMIK - FIRMA_DOVTUT AS KALAN FROM TBLSIPATRA"
                               " WHERE FISNO = :FISNO AND STRA_SIPKONT = :SIRA AND STHAR_FTIRSIP = '6'"
                               " AND STHAR_GCKOD = 'C' AND STHAR_HTUR = 'H'"),
                {{"FISNO", k.siparisNo}, {"SIRA", k.siparisSira}});
            if (s.isEmpty())
                throw NetOpenXHatasi(QStringLiteral("%1 numaralı siparişin %2. kalemi açık değil.")
                                         .arg(k.siparisNo)
                                         .arg(k.siparisSira));
            // With 10 ordered and 4 already delivered, KALAN is 6 and a line of 6 passes. The
            // small margin keeps floating point rounding from refusing an exact remainder.
            if (k.miktar > s.value(0, QStringLiteral("KALAN")).toDouble() + 1e-9)
                throw NetOpenXHatasi(QStringLiteral("%1 numaralı siparişin %2. kaleminde kalan miktar aşılıyor.")
                                         .arg(k.siparisNo)
                                         .arg(k.siparisSira));
        }
    }
}

// Must run before ustYaz, which stores these four totals. The line discount is the gap between
// gross and net price, so it also covers a net price the caller entered directly.
void FaturaIc::toplamlariHesapla() {
    if (hesapSekli_ != 0) return;
    double brut = 0, isk = 0, kdv = 0, net = 0;
    for (const FatKalem& k : kalemler_) {
        const double n = netFiyati(k);
        brut += k.miktar * k.brutFiyat;
        isk += k.miktar * (k.brutFiyat - n);
        net += k.miktar * n;
        // When prices include tax it is taken out of the net amount: 118 at 18 percent holds 118 *
        // 18 / 118 = 18. Otherwise it is added on top: 100 at 18 percent gives 18.
        kdv += ust_.kdvDahil ? k.miktar * n * k.kdvOrani / (100.0 + k.kdvOrani) : k.miktar * n * k.kdvOrani / 100.0;
    }
    ust_.brutTutar = brut;
    ust_.satirIskonto = isk;
    ust_.kdv = kdv;
    // Prices that include tax already carry it in net, so adding kdv again would count it twice.
    ust_.genelToplam = ust_.kdvDahil ? net : net + kdv;
}

void FaturaIc::ustYaz(db::Connection& c) {
    const BelgeTablosu t = tablo(tip_);
    // The total quantity and the line count always come from the lines, even when the caller
    // supplies the money totals.
    double miktar = 0;
    for (const FatKalem& k : kalemler_) miktar += k.miktar;
    const bool siparis = tip_ == BelgeTipi::MusteriSiparisi;
    // The two header tables differ in one column name, SIPARIS_TEST or SIPARIS_TARIHI; both
    // receive siparisTarihi through the same placeholder.
    c.execute(QStringLiteral(
                  "INSERT INTO %1 (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, BRUTTUTAR, SAT_ISKT, KDV,"
                  " GENELTOPLAM, FAT_ALTM1, ACIKLAMA, ODEMEGUNU, ODEMETARIHI, KDV_DAHILMI, FATKALEM_ADEDI, %2,"
                  " TOPLAM_MIK, KOSULKODU, PLA_KODU, PROJE_KODU, KAYITYAPANKUL, KAYITTARIHI, FIILI_TARIH,"
                  " TESLIM_TARIHI, DUZELTMETARIHI, ONAYTARIHI)"
                  " VALUES (:SUBE, :F, :NO, :CARI, :TARIH, 2, :BRUT, :ISK, :KDV, :GENEL, :NAKLIYE, :ACIKLAMA,"
                  " :ODEMEGUNU, :VADE, :KDVDAHIL, :ADET, :SIPTARIH, :MIKTAR, :KOSUL, :PLASIYER, :PROJE, :KULLANICI,"
                  " :KAYIT, :FIILI, :TESLIM, :DUZELTME, :ONAY)")
                  .arg(QLatin1String(t.ust), siparis ? QStringLiteral("SIPARIS_TEST") : QStringLiteral("SIPARIS_TARIHI")),
              {{"SUBE", sirket_.sube()},
               {"F", QLatin1String(t.ftirsip)},
               {"NO", ust_.belgeNo},
               {"CARI", ust_.cariKod},
               {"TARIH", gun(ust_.tarih)},
               {"BRUT", ust_.brutTutar},
               {"ISK", ust_.satirIskonto},
               {"KDV", ust_.kdv},
               {"GENEL", ust_.genelToplam},
               {"NAKLIYE", ust_.nakliyeTutari},
               {"ACIKLAMA", ust_.aciklama},
               {"ODEMEGUNU", ust_.odemeGunu},
               {"VADE", gun(ust_.vadeTarihi)},
               {"KDVDAHIL", ust_.kdvDahil ? 1 : 0},
               {"ADET", kalemSayisi()},
               {"SIPTARIH", gun(ust_.siparisTarihi)},
               {"MIKTAR", miktar},
               {"KOSUL", ust_.kosulKodu},
               {"PLASIYER", ust_.plasiyerKodu},
               {"PROJE", ust_.projeKodu},
               {"KULLANICI", sirket_.kullanici()},
               {"KAYIT", an(ust_.kayitZamani)},
               {"FIILI", gun(ust_.fiiliTarih)},
               {"TESLIM", gun(ust_.teslimTarihi)},
               {"DUZELTME", an(ust_.duzeltmeZamani)},
               {"ONAY", an(ust_.onayZamani)}});
}

// Writes a single row with all sixteen texts, filled or not, under the same four key values as the
// header. baskiOku finds it by that key and leaves out the empty ones.
void FaturaIc::ekYaz(db::Connection& c) {
    QString alanlar, degerler;
    QVariantMap p{{"SUBE", sirket_.sube()}, {"F", QLatin1String(tablo(tip_).ftirsip)}, {"NO", ust_.belgeNo},
                  {"CARI", ust_.cariKod}};
    // The column list and the placeholder list grow in the same pass, which keeps their order and
    // count equal.
    for (int i = 1; i <= 16; ++i) {
        alanlar += QStringLiteral(", ACIK%1").arg(i);
        degerler += QStringLiteral(", :ACIK%1").arg(i);
        p.insert(QStringLiteral("ACIK%1").arg(i), ust_.ACIK[i]);
    }
    c.execute(QStringLiteral("INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD%1) VALUES (:SUBE, :F, :NO, :CARI%2)")
                  .arg(alanlar, degerler),
              p);
}

void FaturaIc::satirlariYaz(db::Connection& c) {
    const bool siparis = tip_ == BelgeTipi::MusteriSiparisi;
    const BelgeTablosu t = tablo(tip_);
    // Columns only one of the two line tables has.
    const QString ozelAlan = siparis ? QStringLiteral("FIRMA_DOVTUT, KOSULKODU")
                                     : QStringLiteral("STHAR_BGTIP, STHAR_SIPNUM, IRSALIYE_NO, IRSALIYE_TARIH");
    // These values must stay in the order of ozelAlan above, since both lists are put into the
    // same statement.
    const QString ozelDeger = siparis ? QStringLiteral("0, :KOSUL") : QStringLiteral("'I', :SIPNUM, :NO, :TARIH");
    // LISTE_FIAT is read from the stock card during the insert, so it records the card's price
    // even if the line's gross price was changed.
    const QString sql = QStringLiteral(
        "INSERT INTO %1 (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_NF, STHAR_BF, STHAR_KDV,"
        " DEPO_KODU, STHAR_ACIKLAMA, STHAR_SATISK, STHAR_FTIRSIP, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4,"
        " STRA_SATISK5, STRA_SATISK6, LISTE_FIAT, STHAR_HTUR, STHAR_DOVTIP, STHAR_DOVFIAT, STHAR_ODEGUN,"
        " STHAR_TESTAR, STHAR_CARIKOD, STRA_SIPKONT, PLASIYER_KODU, EKALAN1, VADE_TARIHI, SIRA, SUBE_KODU,"
        " PROJE_KODU, %2)"
        " VALUES (:KOD, :NO, :MIKTAR, 'C', :TARIH, :NF, :BF, :KDV, :DEPO, :CARI, :ISK1, :F, :ISK2, :ISK3, :ISK4,"
        " :ISK5, :ISK6, (SELECT SATIS_FIAT1 FROM TBLSTSABIT WHERE STOK_KODU = :KOD), 'H', :DOVTIP, :DOVFIAT,"
        " :ODEGUN, :TESTAR, :CARI, :SIPKONT, :PLASIYER, :EKALAN1, :VADE, :SIRA, :SUBE, :PROJE, %3)")
                            .arg(QLatin1String(t.satir), ozelAlan, ozelDeger);
    int sira = 0;
    for (const FatKalem& k : kalemler_) {
        ++sira;
        // The map serves both kinds of document: KOSUL is named only by the order statement and
        // SIPNUM only by the dispatch statement. SIPKONT is the line's own running number in an
        // order, but points to the delivered order line in a dispatch note.
        c.execute(sql, {{"KOD", k.stokKodu},
                        {"NO", ust_.belgeNo},
                        {"MIKTAR", k.miktar},
                        {"TARIH", gun(ust_.tarih)},
                        {"NF", netFiyati(k)},
                        {"BF", k.brutFiyat},
                        {"KDV", k.kdvOrani},
                        {"DEPO", k.depoKodu},
                        {"CARI", ust_.cariKod},
                        // The ERP keeps the first discount as rate / 100000.
                        {"ISK1", k.iskonto[0] / 100000.0},
                        {"F", QLatin1String(t.ftirsip)},
                        {"ISK2", k.iskonto[1]},
                        {"ISK3", k.iskonto[2]},
                        {"ISK4", k.iskonto[3]},
                        {"ISK5", k.iskonto[4]},
                        {"ISK6", k.iskonto[5]},
                        {"DOVTIP", k.dovizTipi},
                        {"DOVFIAT", k.dovizFiyati},
                        {"ODEGUN", k.odemeGunu},
                        {"TESTAR", gun(ust_.teslimTarihi.isValid() ? ust_.teslimTarihi : ust_.tarih)},
                        {"SIPKONT", siparis ? sira : k.siparisSira},
                        {"PLASIYER", ust_.plasiyerKodu},
                        {"EKALAN1", k.EKALAN1.isNull() ? QVariant() : QVariant(k.EKALAN1.toString())},
                        {"VADE", gun(k.vadeTarihi)},
                        {"SIRA", sira},
                        {"SUBE", sirket_.sube()},
                        {"PROJE", k.projeKodu},
                        {"KOSUL", ust_.kosulKodu},
                        {"SIPNUM", k.siparisNo}});
        // An order only records its lines; the delivery and stock updates below belong to dispatch
        // notes.
        if (siparis) continue;
        // A dispatch note delivers its quantity from the order line and takes
        // it out of the warehouse.
        if (!k.siparisNo.isEmpty())
            c.execute(QStringLiteral("UPDATE TBLSIPATRA SET FIRMA_DOVTUT = FIRMA_DOVTUT + :MIKTAR"
                                     " WHERE FISNO = :FISNO AND STRA_SIPKONT = :SIRA AND STHAR_FTIRSIP = '6'"
                                     " AND STHAR_GCKOD = 'C'"),
                      {{"MIKTAR", k.miktar}, {"FISNO", k.siparisNo}, {"SIRA", k.siparisSira}});
        // TB_DEPO tells which of the four DEPO columns belongs to the warehouse. For SIRA 2 and a
        // quantity of 5, DEPO2 drops by 5, the other three drop by 0 and CIKIS_MIK rises by 5.
        c.execute(QStringLiteral(
                      "UPDATE TB_STOKBAKIYE SET CIKIS_MIK = CIKIS_MIK + :MIKTAR, SON_CIKIS_TARIHI = :TARIH,"
                      " DEPO1 = DEPO1 - CASE s.SIRA WHEN 1 THEN :MIKTAR ELSE 0 END,"
                      " DEPO2 = DEPO2 - CASE s.SIRA WHEN 2 THEN :MIKTAR ELSE 0 END,"
                      " DEPO3 = DEPO3 - CASE s.SIRA WHEN 3 THEN :MIKTAR ELSE 0 END,"
                      " DEPO4 = DEPO4 - CASE s.SIRA WHEN 4 THEN :MIKTAR ELSE 0 END"
                      " FROM (SELECT SIRA FROM TB_DEPO WHERE DEPO_KODU = :DEPO) AS s WHERE STOK_KODU = :KOD"),
                  {{"MIKTAR", k.miktar}, {"TARIH", gun(ust_.tarih)}, {"DEPO", k.depoKodu}, {"KOD", k.stokKodu}});
    }
}

// Check, number, total and write happen in one transaction, so a failure in a later line also
// undoes the header, the explanations and the stock changes already made.
void FaturaIc::kaydet() {
    degisebilir();
    korumali([&] {
        db::Connection& c = sirket_.baglanti();
        db::Transaction t(c);
        // Taken before numbering, so the catch block can tell a number given here from one the
        // caller entered.
        FatUst onceki = ust_;
        try {
            denetle(c);
            if (ust_.belgeNo.isEmpty()) {
                // The series comes from the branch's document parameters. A missing value arrives
                // as empty text, which numaraAl refuses as an invalid series.
                const QString seri =
                    c.scalar(QStringLiteral("SELECT SERI FROM TBLSFATUPRM WHERE SUBE_KODU = :SUBE"), {{"SUBE", sirket_.sube()}})
                        .toString();
                ust_.belgeNo = numaraAl(c, tip_, sirket_.sube(), seri);
            }
            // Mainly concerns numbers set by the caller, since those from numaraAl are padded to
            // this length. The same holds for the duplicate check below.
            if (ust_.belgeNo.size() != kNumaraUzunlugu)
                throw NetOpenXHatasi(QStringLiteral("Belge numarası %1 karakter olmalıdır: \"%2\" (%3 karakter).")
                                         .arg(kNumaraUzunlugu)
                                         .arg(ust_.belgeNo)
                                         .arg(ust_.belgeNo.size()));
            if (belgeVar(c, tip_, ust_.belgeNo))
                throw NetOpenXHatasi(QStringLiteral("%1 numaralı belge daha önce kaydedilmiş.").arg(ust_.belgeNo));
            toplamlariHesapla();
            ustYaz(c);
            ekYaz(c);
            satirlariYaz(c);
            t.commit();
        } catch (...) {
            // A number the ERP gave here is lost with the rollback; the
            // header keeps what the caller set.
            if (onceki.belgeNo.isEmpty()) ust_.belgeNo.clear();
            throw;
        }
    });
    // Reached only when korumali returned normally; after a failure the document stays editable
    // and can be saved again.
    kaydedildi_ = true;
}

}  // namespace netopenx::ic
