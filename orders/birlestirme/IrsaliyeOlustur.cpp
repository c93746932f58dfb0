#include "orders/birlestirme/IrsaliyeOlustur.h"

#include <QDateTime>
#include <QHash>

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "orders/birlestirme/IrsaliyeTutma.h"
#include "orders/netopenx/NetsisOturumu.h"

namespace birlestirme {

QString irsaliyeDenetle(const IrsaliyeIstegi& istek) {
    if (istek.satirlar.isEmpty()) return kSatirSecilmedi;
    double toplam = 0;
    for (const IrsaliyeSatiri& s : istek.satirlar)
        if (s.kesilecek > 0) toplam += s.kesilecek;
    if (!(toplam > 0)) return kStokYok;
    return {};
}

namespace {

struct Sevk {
    const IrsaliyeSatiri* satir;
    double miktar;
};

// The quantity of each row as the order lines and the stock stand now.
QList<Sevk> miktarlariBelirle(db::Connection& c, const IrsaliyeIstegi& istek) {
    db::Query satir(c, QStringLiteral("SELECT STHAR_ACIKLAMA, STHAR_GCMIK - FIRMA_DOVTUT AS KALAN FROM TBLSIPATRA"
                                      " WHERE FISNO = :FISNO AND STRA_SIPKONT = :SIPKONT AND STOK_KODU = :STOK_KODU"
                                      " AND STHAR_GCKOD = 'C' AND STHAR_HTUR = 'H' AND STHAR_FTIRSIP = '6'"));
    db::Query stok(c, QStringLiteral("SELECT STOK_BAKIYE FROM TIV_VW_STOKSABIT WHERE STOK_KODU = :STOK_KODU"));
    QHash<QString, double> kalanStok;
    QList<Sevk> v;
    for (const IrsaliyeSatiri& s : istek.satirlar) {
        if (!(s.kesilecek > 0)) continue;
        satir.setParam(QStringLiteral("FISNO"), s.fisNo);
        satir.setParam(QStringLiteral("SIPKONT"), s.sipKont);
        satir.setParam(QStringLiteral("STOK_KODU"), s.stokKodu);
        satir.open();
        if (satir.isEmpty()) continue;  // closed meanwhile
        satir.first();
        if (satir.field(QStringLiteral("STHAR_ACIKLAMA")).asString() != istek.cariKodu)
            throw db::DbError(QStringLiteral("%1 numaralı sipariş %2 carisine ait değil.").arg(s.fisNo, istek.cariKodu));
        if (!kalanStok.contains(s.stokKodu)) {
            stok.setParam(QStringLiteral("STOK_KODU"), s.stokKodu);
            stok.open();
            kalanStok.insert(s.stokKodu, stok.isEmpty() ? 0.0 : (stok.first(), stok.field(QStringLiteral("STOK_BAKIYE")).asFloat()));
        }
        double& depoda = kalanStok[s.stokKodu];
        const double miktar = std::min({s.kesilecek, satir.field(QStringLiteral("KALAN")).asFloat(), depoda});
        if (!(miktar > 1e-9)) continue;
        depoda -= miktar;
        v.append({&s, miktar});
    }
    return v;
}

// What the hold keeps of the note about to be saved.
IrsaliyeTutmasi tutmaBilgisi(const IrsaliyeIstegi& istek, const QList<Sevk>& sevkler, const QDateTime& zaman) {
    IrsaliyeTutmasi t;
    t.cariKodu = istek.cariKodu;
    t.kayitZamani = zaman;
    t.kapatan = istek.kapatan;
    for (const Sevk& sv : sevkler) {
        const IrsaliyeSatiri& s = *sv.satir;
        TutulanSatir h{s.fisNo, s.sipKont, s.stokKodu, sv.miktar, {}, {}};
        bool sayi = false;
        const int siparisNo = s.aciklama.trimmed().toInt(&sayi);
        if (sayi) h.siparisNo = siparisNo;  // an order not made by this program has no pending copies
        if (istek.bakiyeIslemKapat && s.islemAnahtari.isValid() && !s.islemAnahtari.isNull())
            h.islemAnahtari = s.islemAnahtari;
        t.satirlar << h;
    }
    return t;
}

}  // namespace

IrsaliyeSonucu irsaliyeOlustur(netopenx::NetsisOturumu& oturum, db::Connection& dbSirket,
                               const IrsaliyeIstegi& istek, QString* erpNumarasi, const KayitGozlemcisi& kaydedildi) {
    // A note an ended run saved without its last step is finished first, so
    // that its lines are seen as shipped and its copies gone.
    yarimKalanIrsaliyeleriTamamla(oturum, dbSirket);
    const QList<Sevk> sevkler = miktarlariBelirle(dbSirket, istek);
    if (sevkler.isEmpty()) throw SevkEdilecekYok();

    auto belge = oturum.belge(netopenx::BelgeTipi::Irsaliye);
    QString no = istek.irsaliyeNo.trimmed();
    if (no.isEmpty() && istek.seriOtomatik) {
        try {
            no = belge->yeniNumara(istek.seriNo);
        } catch (const netopenx::NetOpenXHatasi& e) {
            throw netopenx::NetOpenXHatasi(QStringLiteral("Fatura Kaydedilemedi. Hata mesaji: %1").arg(e.mesaj()));
        }
    }
    belge->setHesapSekli(0);
    netopenx::FatUst& ust = belge->ust();
    ust.belgeNo = no;
    ust.cariKod = istek.cariKodu;
    ust.tarih = ust.fiiliTarih = ust.teslimTarihi = istek.tarih;
    // Whole seconds: the hold finds the note again by this stamp.
    QDateTime simdi = QDateTime::currentDateTime();
    simdi.setTime(QTime(simdi.time().hour(), simdi.time().minute(), simdi.time().second()));
    ust.kayitZamani = ust.duzeltmeZamani = ust.onayZamani = simdi;
    ust.kdvDahil = false;
    for (int i = 0; i < 14 && i < istek.ekAciklama.size(); ++i) ust.ACIK[i + 1] = istek.ekAciklama.at(i);
    if (istek.kosulluFiyat) {
        belge->kosulBelirle();
        belge->kosulUygula();
    } else {
        belge->setKosulsuz(true);
        ust.plasiyerKodu = istek.plasiyerKodu;
    }
    if (istek.projeAktif) ust.projeKodu = istek.projeKodu;

    for (const Sevk& sv : sevkler) {
        const IrsaliyeSatiri& s = *sv.satir;
        netopenx::FatKalem& k = belge->kalemEkle(s.stokKodu);
        k.miktar = sv.miktar;
        k.brutFiyat = s.brutFiyat;
        k.siparisNo = s.fisNo;
        k.siparisSira = s.sipKont;
        for (int i = 0; i < 6; ++i) k.iskonto[i] = s.iskonto[std::size_t(i)];
        k.netFiyat = s.netFiyat;
        k.depoKodu = s.depoKodu;
        k.EKALAN1 = s.ekAlan1.isNull() || !s.ekAlan1.isValid() ? QVariant() : QVariant(s.ekAlan1.toString());
        k.vadeTarihi = s.vadeTarihi;
        k.odemeGunu = s.odemeGunu;
        if (istek.projeAktif) k.projeKodu = istek.projeKodu;
    }
    IrsaliyeTutucu tutucu(dbSirket, tutmaBilgisi(istek, sevkler, simdi));
    try {
        belge->kaydet();
    } catch (const netopenx::NetOpenXHatasi&) {
        // Refused: the ERP saved nothing.
        if (erpNumarasi) *erpNumarasi = belge->ust().belgeNo;
        tutucu.birak();
        throw;
    } catch (...) {
        // Not known whether the ERP saved it: the next run looks.
        if (erpNumarasi) *erpNumarasi = belge->ust().belgeNo;
        tutucu.beklet();
        throw;
    }
    IrsaliyeSonucu sonuc{belge->ust().belgeNo, int(sevkler.size())};
    if (kaydedildi) kaydedildi(sonuc.belgeNo);

    // The ERP holds the whole note now; the application's side follows in one step.
    try {
        tutucu.tamamla();
    } catch (const db::ConnectionError&) {
        throw;
    } catch (const db::DbError& e) {
        // The note stands in the ERP; say so rather than report it as not
        // made. The hold stays: the next note finishes this one.
        if (erpNumarasi) *erpNumarasi = sonuc.belgeNo;
        throw db::DbError(QStringLiteral("%1 numaralı irsaliye kaydedildi, bekleyen kopyalar ve bakiye işlemleri "
                                         "güncellenemedi: %2")
                              .arg(sonuc.belgeNo, e.message()));
    }
    return sonuc;
}

}  // namespace birlestirme
