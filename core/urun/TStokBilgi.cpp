/*
 * Loads a product's price and stock data and reads or writes the customer's basket row in
 * tb_sepet. StokBilgi() hands out one shared object: the caller sets StokKodu before calling a
 * method, and the methods query dbSirket with it, for the customer in ProgramUser() or for one
 * passed in. The free functions below leave that object alone and work on the connection they are
 * given. sepeteYaz ties them together: it looks up the pair of customer and product, then inserts
 * or updates. yuvarlaCift stands apart and only rounds decimals.
 */
#include "core/urun/TStokBilgi.h"

#include <cmath>

#include "core/DataListeModul.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/util/SayiBicimi.h"

// Placeholders are bound by name in qrySepetInsert and kimlikVeDegerler, so a new column needs
// both its placeholder here and a setParam there.
const char* const kSepetInsertSql =
    "insert into tb_sepet (cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,"
    "kayit_id,sp_not,OZELFIYAT) values (:cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,"
    ":terminal_no,:cep_isk,:kayit_id,:sp_not,:OZELFIYAT)";
// The row is addressed by inckeyno alone, so its customer and product codes stay as inserted. The
// identity columns are set too: after an update the row carries the user who wrote last.
const char* const kSepetUpdateSql =
    "update tb_sepet set miktar=:miktar, cep_isk=:cep_isk, plasiyermi=:plasiyermi, "
    "plasiyer_kodu=:plasiyer_kodu, terminal_no=:terminal_no, kayit_id=:kayit_id, sp_not =:sp_not, "
    "OZELFIYAT =:OZELFIYAT where inckeyno =:inckeyno";
// There is no condition on kayit_id, so a row added by a representative is also found when the
// customer picks the same product, and the reverse.
const char* const kSepetBulSql =
    "SELECT inckeyno,miktar,cep_isk,kayit_id,sp_not,OZELFIYAT from tb_sepet where "
    "stok_kodu=:stok_kodu and cari_kodu=:cari_kodu";

TStokBilgi& StokBilgi() {
    static TStokBilgi bilgi;
    return bilgi;
}

bool TStokBilgi::BilgiGetir() {
    db::Query q(DataListeModul().dbSirket, QStringLiteral("EXEC ap_StokBilgiGetir :STOK_KODU,:CARIKOD"));
    q.setParam(QStringLiteral("STOK_KODU"), StokKodu);
    q.setParam(QStringLiteral("CARIKOD"), ProgramUser().CariKodu);
    q.open();
    // No row: nothing of the previous product may stay behind.
    const TStokBilgi bos;
    // StokKodu and GonderimYeri are not reset because the caller supplies them, nor are the basket
    // fields, which belong to SepetKotrol. A field newly read below must be reset here as well.
    StokAdi = bos.StokAdi;
    ListeFiat = bos.ListeFiat;
    NetFiat = bos.NetFiat;
    KdvliNetFiyat = bos.KdvliNetFiyat;
    StokDurum = bos.StokDurum;
    StokDurum1 = bos.StokDurum1;
    StokDurum2 = bos.StokDurum2;
    FabrikaDurum = bos.FabrikaDurum;
    MinSiparis = bos.MinSiparis;
    KoliAdedi = bos.KoliAdedi;
    Birim = bos.Birim;
    IskontoKisit = bos.IskontoKisit;
    Image = bos.Image;
    Uyari = bos.Uyari;
    if (q.isEmpty()) return false;
    q.first();
    StokAdi = q.field(QStringLiteral("STOK_ADI")).asString();
    ListeFiat = q.field(QStringLiteral("LISTE_FIAT")).asFloat();
    NetFiat = q.field(QStringLiteral("NETMALIYET")).asFloat();
    KdvliNetFiyat = q.field(QStringLiteral("KDVNETMALIYET")).asFloat();
    StokDurum = q.field(QStringLiteral("STOK_DURUM")).asString();
    StokDurum1 = q.field(QStringLiteral("STOK_DURUM1")).asString();
    StokDurum2 = q.field(QStringLiteral("STOK_DURUM2")).asString();
    FabrikaDurum = q.field(QStringLiteral("TSTOKDURUM")).asInt();
    MinSiparis = q.field(QStringLiteral("BR1_PAYDA")).asInt();
    KoliAdedi = q.field(QStringLiteral("BR2_PAYDA")).asInt();
    Birim = q.field(QStringLiteral("OLCU_BR1")).asString();
    IskontoKisit = q.field(QStringLiteral("KISIT")).asInt();
    Image = q.field(QStringLiteral("IMG")).asInt();
    Uyari = q.field(QStringLiteral("UYARI")).asString();
    return true;
}

void TStokBilgi::SepetKotrol() {
    const MevcutSepetSatiri m = sepetSatiriBul(DataListeModul().dbSirket, ProgramUser().CariKodu, StokKodu);
    if (!m.var) {
        // The object outlives this call, so the quantity, discount, special price and note of an
        // earlier look-up have to be cleared for a product that has no row yet.
        Yeni = true;
        SiparisMiktar = 0;
        CepIsk = 0;
        OzelFiyat = 0;
        SatirNot.clear();
        return;
    }
    if (GonderimYeri == QLatin1String("liste"))
        MesajGoster(QStringLiteral("Bu ürün ") + m.kayitId + QStringLiteral(" kullanıcı tarafından ") +
                        sayiGenel(m.miktar) + QStringLiteral(" adet eklenmiş değiştirmek üzeresiniz.."),
                    1);
    Yeni = false;
    SiparisMiktar = m.miktar;
    CepIsk = m.cepIsk;
    KayitNumarasi = m.inckeyno;
    SatirNot = m.spNot;
    OzelFiyat = m.ozelFiyat;
}

// Uses the customer passed in, not the one in ProgramUser(). The result is the first column of the
// first row, taken by position, so the procedure may name that column freely. No row or no column
// counts as 0.
double TStokBilgi::SiparisKontrol(const QString& sCariKod) {
    db::Query q(DataListeModul().dbSirket, QStringLiteral("EXEC ap_BekleyenSiparisMiktar :STOKKODU,:CARIKODU"));
    q.setParam(QStringLiteral("STOKKODU"), StokKodu);
    q.setParam(QStringLiteral("CARIKODU"), sCariKod);
    q.open();
    if (q.isEmpty() || q.fieldCount() == 0) return 0;
    q.first();
    return q.field(q.fieldNames().first()).asFloat();
}

// ---------------------------------------------------------------- row writers

SepetKimligi sepetKimligi() {
    const TProgramUser& u = ProgramUser();
    SepetKimligi k;
    k.plasiyermi = u.Plasiyermi;
    k.plasiyerKodu = u.PlasiyerKodu;
    k.terminalNo = u.TerninalNo;
    // A representative ordering for a customer is recorded under the representative's own code;
    // SepetKotrol shows this value as the one who added the row.
    k.kayitId = u.plasiyer() ? u.PlasiyerKodu : u.CariKodu;
    return k;
}

MevcutSepetSatiri sepetSatiriBul(db::Connection& c, const QString& cariKodu, const QString& stokKodu) {
    db::Query q(c, QLatin1String(kSepetBulSql));
    q.setParam(QStringLiteral("stok_kodu"), stokKodu);
    q.setParam(QStringLiteral("cari_kodu"), cariKodu);
    q.open();
    MevcutSepetSatiri m;
    // The default-built result has var = false, which callers must test before using inckeyno or
    // the values.
    if (q.isEmpty()) return m;
    q.first();
    m.var = true;
    m.inckeyno = q.field(QStringLiteral("inckeyno")).asInteger();
    m.miktar = q.field(QStringLiteral("miktar")).asFloat();
    m.cepIsk = q.field(QStringLiteral("cep_isk")).asFloat();
    m.kayitId = q.field(QStringLiteral("kayit_id")).asString();
    m.spNot = q.field(QStringLiteral("sp_not")).asString();
    m.ozelFiyat = q.field(QStringLiteral("OZELFIYAT")).asFloat();
    return m;
}

namespace {
// Binds the eight parameters that the insert and the update share. The callers add what differs:
// the customer and product codes for an insert, inckeyno for an update.
void kimlikVeDegerler(db::Query& q, const SepetSatiri& s) {
    const SepetKimligi k = sepetKimligi();
    q.setParam(QStringLiteral("miktar"), s.miktar);
    q.setParam(QStringLiteral("plasiyermi"), k.plasiyermi);
    q.setParam(QStringLiteral("plasiyer_kodu"), k.plasiyerKodu);
    q.setParam(QStringLiteral("terminal_no"), k.terminalNo);
    q.setParam(QStringLiteral("cep_isk"), s.cepIsk);
    q.setParam(QStringLiteral("kayit_id"), k.kayitId);
    q.setParam(QStringLiteral("sp_not"), s.spNot);
    q.setParam(QStringLiteral("OZELFIYAT"), s.ozelFiyat);
}
}  // namespace

void qrySepetInsert(db::Connection& c, const SepetSatiri& s) {
    db::Query q(c, QLatin1String(kSepetInsertSql));
    q.setParam(QStringLiteral("cari_kodu"), s.cariKodu);
    q.setParam(QStringLiteral("stok_kodu"), s.stokKodu);
    kimlikVeDegerler(q, s);
    q.execute();
}

qint64 qrySepetUpdate(db::Connection& c, qint64 inckeyno, const SepetSatiri& s) {
    db::Query q(c, QLatin1String(kSepetUpdateSql));
    kimlikVeDegerler(q, s);
    q.setParam(QStringLiteral("inckeyno"), inckeyno);
    return q.execute();
}

bool sepeteYaz(db::Connection& c, const SepetSatiri& s, bool digerleriniKoru) {
    // The look-up and the write under one write lock: a second writer of the
    // same product waits, then finds and updates the row the first one made.
    db::Transaction t(c);
    const MevcutSepetSatiri m = sepetSatiriBul(c, s.cariKodu, s.stokKodu);
    if (!m.var) {
        qrySepetInsert(c, s);
        t.commit();
        return true;
    }
    // Work on a copy, since s belongs to the caller. Only the quantity and the identity change
    // when the other values are kept: a row with cepIsk 5 still has 5 after a write that passes 0.
    SepetSatiri u = s;
    if (digerleriniKoru) {
        u.cepIsk = m.cepIsk;
        u.spNot = m.spNot;
        u.ozelFiyat = m.ozelFiyat;
    }
    qrySepetUpdate(c, m.inckeyno, u);
    t.commit();
    return false;
}

double yuvarlaCift(double x, int digits) {
    // Infinity and NaN have no digits to round and are handed back as they are.
    if (!std::isfinite(x)) return x;
    const double olcek = std::pow(10.0, digits);
    double v = x * olcek;
    // Clear the binary noise of decimal inputs (2.675 * 100 = 267.4999...).
    const double temiz = std::round(v * 1e6) / 1e6;
    // A value within half a millionth of a tie becomes that tie. The test fails when v * 1e6
    // overflows to infinity, and v is then kept.
    if (std::fabs(temiz - v) < 1e-6) v = temiz;
    // The floor also serves negative values: -2.5 gives alt = -3 and fark = 0.5, and since -3 is
    // odd the result is -2. With two digits, 2.675 becomes 267.5, alt 267 is odd, so 2.68; 2.665
    // becomes 266.5, alt 266 is even, so 2.66.
    const double alt = std::floor(v);
    const double fark = v - alt;
    double r;
    if (fark > 0.5)
        r = alt + 1;
    else if (fark < 0.5)
        r = alt;
    else
        r = std::fmod(alt, 2.0) == 0.0 ? alt : alt + 1;
    return r / olcek;
}
