/*
 * Carries one order from the company database into an ERP customer-order document and records the
 * outcome on the order. siparisOku supplies the data, AktarimTutucu::al must have handed out a
 * holder before siparisiAktar can run, and siparisiAktar chains the look-up, belgeDoldur, the save
 * and sonucuYaz. Two marks show an order as taken: a row in tb_siparisaktarim, which other
 * processes see, and the in-process set guarded by tutulanKilit. al sets both, and sonucuYaz or
 * birak clears them, so a new way out of a transfer has to deal with both.
 */
#include "orders/aktarim/SiparisAktarim.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMutex>
#include <QSet>
#include <QSysInfo>

#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "orders/netopenx/NetsisOturumu.h"
#include "orders/siparisdetay/SiparisIslem.h"

namespace aktarim {

namespace {

constexpr int kNotParcasi = 100;  // characters of the order note per extra explanation

// The orders this process holds right now: a row of tb_siparisaktarim left
// by this process for another order is a leftover of a failed release.
QMutex tutulanKilit;
// The caller must hold tutulanKilit for as long as it uses the returned set.
QSet<int>& tutulanlar() {
    static QSet<int> s;
    return s;
}

// al compares the stored baslama with a text in this same pattern, so the two formats must change
// together.
QString simdi() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

}  // namespace

std::optional<AktarilacakSiparis> siparisOku(db::Connection& baglanti, int siparisNo) {
    const db::DataSet b = siparisdetay::basligiOku(baglanti, siparisNo);
    if (b.isEmpty()) return std::nullopt;
    auto m = [&](const char* ad) { return db::Field(QString(), b.value(0, QString::fromLatin1(ad))); };
    AktarilacakSiparis s;
    SiparisBasligi& u = s.ust;
    u.isKosul = m("ISKOSUL").asBoolean();
    u.siparisNo = m("siparis_no").asInt();
    u.cariKodu = m("cari_kodu").asString();
    u.cariIsim = m("cari_isim").asString();
    u.kayitCariKodu = m("kayit_carikodu").asString();
    // Settled here because belgeDoldur writes this code into the document and aktarilmisBelge
    // searches by it; if the two used different codes, an earlier document would not be found.
    if (u.kayitCariKodu.isEmpty()) u.kayitCariKodu = u.cariKodu;  // an order written without it
    u.tarih = m("tarih").asDate();
    u.plasiyermi = m("plasiyermi").asString();
    u.plasiyerKodu = m("plasiyer_kodu").asString();
    u.kartPlasiyerKodu = m("kart_plasiyer_kodu").asString();
    u.muhasebeOnay = m("muhasebe_onay").asString();
    u.kosulKodu = m("kosul_kodu").asString();
    u.siparisNot = m("siparis_not").asString();
    u.sevkTipi = m("SEVKTIPI").asString();
    u.sevkFirma = m("SEVKFIRMA").asString();
    u.isNakliye = m("ISNAKLIYE").asBoolean();
    u.nakliyeTutar = m("NAKLIYE_TUTAR").asFloat();
    // A null multiplier counts as 1, which leaves the currency price of the lines as it is. A
    // stored 0 is not null and is taken as 0.
    u.cariCarpan = m("CARICARPAN").isNull() ? 1.0 : m("CARICARPAN").asFloat();
    u.subeKodu = m("SUBE_KODU").asString();
    u.depoKodu = m("DEPO_KODU").asInt();

    const db::DataSet k = siparisdetay::satirlariOku(baglanti, siparisNo);
    for (int r = 0; r < k.recordCount(); ++r) {
        auto f = [&](const QString& ad) { return db::Field(QString(), k.value(r, ad)); };
        SiparisKalemi l;
        l.stokKodu = f(QStringLiteral("STOK_KODU")).asString();
        l.miktar = f(QStringLiteral("MIKTAR")).asFloat();
        l.depoKodu = f(QStringLiteral("DEPO_KODU")).asInt();
        l.kdvOrani = f(QStringLiteral("KDV_ORANI")).asFloat();
        // Columns isk1 to isk6 go to indexes 0 to 5.
        for (int i = 0; i < 6; ++i) l.isk[i] = f(QStringLiteral("isk%1").arg(i + 1)).asFloat();
        l.brutFiyat = f(QStringLiteral("brutfiyat")).asFloat();
        l.spNot = f(QStringLiteral("sp_not")).asString();
        s.kalemler << l;
    }
    return s;
}

// The search is case-sensitive and stops at the first match: "AB12_K3_K4" gives "AB12", while
// "AB12_k3" comes back whole.
QString ReelCode(const QString& stokKodu) {
    const qsizetype i = stokKodu.indexOf(QLatin1String("_K"));
    return i < 0 ? stokKodu : stokKodu.left(i);
}

// Expects a document without lines, since the lines are addressed below by the order's own index.
// The caller decides kosullu, and the choice also selects which accessor the lines are written
// through.
void belgeDoldur(netopenx::Fatura& belge, const AktarilacakSiparis& siparis, const BelgeBilgisi& bilgi, bool kosullu) {
    const SiparisBasligi& s = siparis.ust;
    belge.setHesapSekli(0);
    netopenx::FatUst& u = belge.ust();
    u.belgeNo = bilgi.belgeNo;
    u.cariKod = s.kayitCariKodu;
    u.tarih = u.fiiliTarih = u.siparisTarihi = u.teslimTarihi = u.vadeTarihi = bilgi.tarih;
    u.kdvDahil = bilgi.kdvDahil;
    if (kosullu) {
        belge.kosulBelirle();
        belge.kosulUygula();
    } else {
        belge.setKosulsuz(true);
        u.plasiyerKodu = s.kartPlasiyerKodu;
    }
    // Set after both branches, so this value stands with or without condition pricing.
    u.plasiyerKodu = bilgi.plasiyerKodu.isEmpty() ? s.kartPlasiyerKodu : bilgi.plasiyerKodu;
    // aktarilmisBelge looks for exactly this text in ACIKLAMA. Any other text here would hide the
    // document from a repeated transfer, which would then make a second one.
    u.aciklama = QString::number(s.siparisNo);
    u.ACIK[3] = s.sevkTipi;
    u.ACIK[4] = s.sevkFirma;
    // A note of 250 characters is split into 100, 100 and 50. A start beyond the end gives an
    // empty text, so a short note needs no check; the three pieces hold 300 characters at most.
    u.ACIK[8] = s.siparisNot.mid(0, kNotParcasi);
    u.ACIK[9] = s.siparisNot.mid(kNotParcasi, kNotParcasi);
    u.ACIK[10] = s.siparisNot.mid(2 * kNotParcasi, kNotParcasi);
    // Anything but "E", an empty value included, puts the customer code here instead of the
    // representative.
    u.ACIK[11] = s.plasiyermi != QLatin1String("E") ? s.kayitCariKodu : s.plasiyerKodu;
    if (s.isNakliye) {
        u.ACIK[14] = QStringLiteral("NAKLİYE YAZILACAK");
        u.nakliyeTutari = s.nakliyeTutar;
    }
    if (bilgi.projeAktif) u.projeKodu = bilgi.projeKodu;

    for (int i = 0; i < siparis.kalemler.size(); ++i) {
        const SiparisKalemi& k = siparis.kalemler[i];
        belge.kalemEkle(ReelCode(k.stokKodu)).miktar = k.miktar;
        // Index i is the line just added, because each pass adds exactly one. The fields are set
        // after kalemEkle so that the order's values replace what the line was filled with.
        netopenx::FatKalem& l = kosullu ? belge.kosulluKalem(i) : belge.kalem(i);
        l.depoKodu = k.depoKodu;
        // The currency type stays as the ERP filled it; its price follows the
        // customer's multiplier.
        l.dovizTipi = l.dovizTipi;
        // Multiplies in place, so a line must pass here once: 10 with a multiplier of 1.2 becomes
        // 12, and a second pass would make it 14.4.
        l.dovizFiyati = l.dovizFiyati * s.cariCarpan;
        l.kdvOrani = k.kdvOrani;
        for (int j = 0; j < 6; ++j) l.iskonto[j] = k.isk[j];
        l.brutFiyat = k.brutFiyat;
        l.EKALAN1 = k.spNot;
        if (bilgi.projeAktif) l.projeKodu = bilgi.projeKodu;
    }
}

// Number and customer must both match what belgeDoldur wrote. If several documents do, the one
// with the lowest INCKEYNO comes first.
QString aktarilmisBelge(netopenx::NetsisOturumu& erp, const SiparisBasligi& ust) {
    auto q = erp.sorgu();
    q->parametre(QStringLiteral("REF"), QString::number(ust.siparisNo));
    q->parametre(QStringLiteral("CARI"), ust.kayitCariKodu);
    q->ac(QStringLiteral("SELECT FATIRS_NO FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND ACIKLAMA = :REF"
                         " AND CARI_KODU = :CARI ORDER BY INCKEYNO"));
    return q->alanMetin(QStringLiteral("FATIRS_NO"));
}

// The mutex is held through the database work, so two threads of this process cannot both get past
// the check of the set. Each refusal returns before anything has been written.
std::optional<AktarimTutucu> AktarimTutucu::al(db::Connection& baglanti, int siparisNo, const QString& kullanici,
                                               bool kilitsiz) {
    QMutexLocker kilit(&tutulanKilit);
    if (tutulanlar().contains(siparisNo)) return std::nullopt;
    db::Transaction t(baglanti);
    // Reads the state under the dialect's update lock, inside the transaction that later inserts
    // the row, so that the check and the taking belong together.
    const QVariant bekliyor = baglanti.scalar(
        QStringLiteral("SELECT 1 FROM tb_siparis%1 WHERE siparis_no = :NO AND onaylanmis = 'H'%2")
            .arg(baglanti.dialect().updateLock(), kilitsiz ? QStringLiteral(" AND kilitli = 'H'") : QString()),
        {{"NO", siparisNo}});
    if (bekliyor.isNull()) return std::nullopt;
    const QString host = QSysInfo::machineHostName();
    const qint64 pid = QCoreApplication::applicationPid();
    const db::DataSet eski = baglanti.select(
        QStringLiteral("SELECT host_name, host_process_id, %1(host_name, host_process_id) AS CANLI,"
                       " baslama FROM tb_siparisaktarim WHERE siparis_no = :NO")
            .arg(baglanti.dialect().function(QStringLiteral("af_BaglantiCanli"))),
        {{"NO", siparisNo}});
    if (!eski.isEmpty()) {
        // Host and process id are compared together, since the same id can occur on two machines.
        // An own row cannot belong to a running transfer: the set was checked above.
        const bool kendi = eski.value(0, QStringLiteral("host_name")).toString() == host &&
                           eski.value(0, QStringLiteral("host_process_id")).toLongLong() == pid;
        // Comparing as text works because the pattern has fixed width and runs from year to
        // second. At 11:00:01 the limit is 10:00:01, so a row started at 10:00:00 is out of date.
        const bool eskimis = eski.value(0, QStringLiteral("baslama")).toString() <
                             QDateTime::currentDateTime().addSecs(-3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // A row blocks only when all three hold: another process wrote it, its connection is
        // reported alive, and it is not older than an hour. Otherwise it is replaced below.
        if (!kendi && eski.value(0, QStringLiteral("CANLI")).toInt() != 0 && !eskimis) return std::nullopt;
    }
    baglanti.execute(QStringLiteral("DELETE FROM tb_siparisaktarim WHERE siparis_no = :NO"), {{"NO", siparisNo}});
    baglanti.execute(QStringLiteral("INSERT INTO tb_siparisaktarim (siparis_no, kullanici, host_name,"
                                    " host_process_id, baslama) VALUES (:NO, :KULLANICI, :HOST, :PID, :ZAMAN)"),
                     {{"NO", siparisNo}, {"KULLANICI", kullanici}, {"HOST", host}, {"PID", pid}, {"ZAMAN", simdi()}});
    t.commit();
    // Only after the commit: had the commit thrown, the order would stay marked in this process
    // with no holder to release it.
    tutulanlar().insert(siparisNo);
    return AktarimTutucu(baglanti, siparisNo);
}

// al returns its holder by moving it into the optional. Were the source to keep its connection,
// its destructor would delete the new row and then wait for the mutex that al still holds.
AktarimTutucu::AktarimTutucu(AktarimTutucu&& o) noexcept : baglanti_(o.baglanti_), siparisNo_(o.siparisNo_) {
    o.baglanti_ = nullptr;
}

AktarimTutucu::~AktarimTutucu() { birak(); }

// Does nothing after a move or a successful sonucuYaz, as both clear baglanti_. Otherwise the
// order is still waiting and only the hold is removed.
void AktarimTutucu::birak() {
    if (!baglanti_) return;
    // Runs from the destructor, where an escaping exception would end the program.
    try {
        baglanti_->execute(QStringLiteral("DELETE FROM tb_siparisaktarim WHERE siparis_no = :NO"), {{"NO", siparisNo_}});
    } catch (...) {
        // The row stays; it holds nothing once this process has ended, and
        // this process passes over its own leftovers.
    }
    // Reached also when the delete failed; otherwise this process would refuse the order until it
    // ended.
    QMutexLocker kilit(&tutulanKilit);
    tutulanlar().remove(siparisNo_);
    baglanti_ = nullptr;
}

// Needs a holder that still has its connection, so it can succeed only once. If a statement or the
// commit throws, baglanti_ stays set and the destructor still releases the order.
void AktarimTutucu::sonucuYaz(const QString& belgeNo, const QString& yanit, const QString& aktaran) {
    db::Transaction t(*baglanti_);
    db::Query q(*baglanti_,
                QStringLiteral("UPDATE tb_siparis SET siparis_yanit = :siparis_yanit, onaylanmis = :onaylanmis, "
                               "onay_tarih = GETDATE(), aktaran = :aktaran, entegre = :entegre, entegre_no = :entegre_no "
                               "WHERE siparis_no = :siparis_no"));
    q.setParam(QStringLiteral("siparis_yanit"), yanit);
    q.setParam(QStringLiteral("onaylanmis"), QStringLiteral("E"));
    q.setParam(QStringLiteral("aktaran"), aktaran);
    q.setParam(QStringLiteral("entegre"), QStringLiteral("E"));
    q.setParam(QStringLiteral("entegre_no"), belgeNo);
    q.setParam(QStringLiteral("siparis_no"), siparisNo_);
    q.execute();
    baglanti_->execute(QStringLiteral("DELETE FROM tb_siparisaktarim WHERE siparis_no = :NO"), {{"NO", siparisNo_}});
    t.commit();
    QMutexLocker kilit(&tutulanKilit);
    tutulanlar().remove(siparisNo_);
    baglanti_ = nullptr;
}

// bilgi is taken by value, so the number drawn here does not reach the caller's copy; the caller
// learns it from the result.
AktarimSonucu siparisiAktar(netopenx::NetsisOturumu& erp, AktarimTutucu& tutucu, const AktarilacakSiparis& siparis,
                            BelgeBilgisi bilgi, const QString& seri, const QString& yanit, const QString& aktaran,
                            const KayitGozlemcisi& kaydedildi) {
    AktarimSonucu sonuc;
    sonuc.belgeNo = aktarilmisBelge(erp, siparis.ust);
    if (sonuc.belgeNo.isEmpty()) {
        // Drawn only when no earlier document was found, so a repeated transfer uses up no number.
        if (bilgi.belgeNo.isEmpty() && !seri.isEmpty()) bilgi.belgeNo = erp.GetFaturaNo(seri);
        // Both the branch and the customer card must allow condition pricing. An empty or
        // non-numeric branch code is passed as 0.
        const bool kosullu = erp.KosulKontrol(siparis.ust.subeKodu.toInt()) && siparis.ust.isKosul;
        auto belge = erp.belge(netopenx::BelgeTipi::MusteriSiparisi);
        belgeDoldur(*belge, siparis, bilgi, kosullu);
        belge->kaydet();
        // Read after the save, because with an empty bilgi.belgeNo the number is not known before
        // it.
        sonuc.belgeNo = belge->ust().belgeNo;
        sonuc.yeniBelge = true;
    }
    // Called for an earlier document as well. An exception from it skips the write-back and leaves
    // the order waiting.
    if (kaydedildi) kaydedildi(siparis.ust.siparisNo, sonuc.belgeNo);
    tutucu.sonucuYaz(sonuc.belgeNo, yanit, aktaran);
    return sonuc;
}

}  // namespace aktarim
