// Dispatch notes of the merging dialog: killed in the middle (at random, and
// right after the ERP saved the note), shipped by four users at once, and a
// note left half done finished by four users at once. Every order line is
// delivered at most once, and once the next run has looked, a shipped line
// has its pending copy removed and its balance operation closed, exactly once.
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <memory>
#include <vector>

#include "Cocuk.h"
#include "CokmeYolu.h"
#include "Ortam.h"
#include "core/db/DbError.h"
#include "orders/birlestirme/IrsaliyeOlustur.h"
#include "orders/birlestirme/IrsaliyeTutma.h"
#include "orders/netopenx/NetsisOturumu.h"
#include "support/ErpOrtami.h"

namespace guven {
namespace {

// Two open lines per order: FRN100 x1 (line 1) and FLT200 x2 (line 2).
const QList<std::pair<const char*, double>> kSatirlar = {{"FRN100", 1}, {"FLT200", 2}};

netopenx::SirketGirisi giris() {
    netopenx::SirketGirisi g;
    g.vtAdi = QStringLiteral("DORVELAN");
    g.vtKullanici = QStringLiteral("TEMELSET");
    g.kullanici = QStringLiteral("NTSDESTEK");
    g.sifre = QStringLiteral("ntsdestek");
    return g;
}

QString fisNo(int n) { return QStringLiteral("R%1").arg(n, 14, 10, QLatin1Char('0')); }

// Order n in the ERP with its pending copies and shipment operations, in one step.
void siparisAc(db::Connection& c, int n) {
    c.beginTransaction();
    c.execute(QStringLiteral("INSERT INTO TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, ACIKLAMA)"
                             " VALUES (0, '6', :NO, 'C200', '2026-12-10 00:00:00', 2, :N)"),
              {{"NO", fisNo(n)}, {"N", QString::number(n)}});
    int kont = 0;
    for (const auto& [stok, miktar] : kSatirlar) {
        ++kont;
        const QVariantMap p{{"K", QString::fromLatin1(stok)}, {"NO", fisNo(n)}, {"M", miktar}, {"S", kont}, {"N", n}};
        c.execute(QStringLiteral("INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH,"
                                 " STHAR_NF, STHAR_BF, DEPO_KODU, STHAR_ACIKLAMA, STHAR_FTIRSIP, STHAR_HTUR, STHAR_CARIKOD,"
                                 " FIRMA_DOVTUT, STRA_SIPKONT) VALUES (:K, :NO, :M, 'C', '2026-12-10 00:00:00', 90, 100, 1,"
                                 " 'C200', '6', 'H', 'C200', 0, :S)"),
                  p);
        c.execute(QStringLiteral("INSERT INTO tb_siparis_temp (siparis_no, stok_kodu, miktar, cari_kodu)"
                                 " VALUES (:N, :K, :M, 'C200')"),
                  p);
        c.execute(QStringLiteral("INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no,"
                                 " kalan_miktar, islem, durum) VALUES ('C200', '2026-12-20', :K, :NO, :M, 'SEVK', 'A')"),
                  p);
    }
    c.commit();
}

// The note of order n as the dialog asks for it (both lines, operations closed).
birlestirme::IrsaliyeIstegi istek(db::Connection& c, int n) {
    birlestirme::IrsaliyeIstegi i;
    i.cariKodu = QStringLiteral("C200");
    i.seriNo = QStringLiteral("A");
    i.seriOtomatik = true;
    i.tarih = QDate(2026, 12, 21);
    i.bakiyeIslemKapat = true;
    i.kapatan = QStringLiteral("DESTEK");
    int kont = 0;
    for (const auto& [stok, miktar] : kSatirlar) {
        birlestirme::IrsaliyeSatiri s;
        s.fisNo = fisNo(n);
        s.sipKont = ++kont;
        s.stokKodu = QString::fromLatin1(stok);
        s.kesilecek = miktar;
        s.brutFiyat = 100;
        s.netFiyat = 90;
        s.aciklama = QString::number(n);
        s.islemAnahtari = c.scalar(QStringLiteral("SELECT inc_key_no FROM tb_siparisbakiyeislem WHERE siparis_no = :NO"
                                                  " AND stok_kodu = :K"),
                                   {{"NO", s.fisNo}, {"K", s.stokKodu}});
        i.satirlar << s;
    }
    return i;
}

// Order lines delivered more than once or more than ordered, or whose
// delivery is not the sum of their note lines.
QString erpBozuklugu(db::Connection& c) {
    const db::DataSet d = c.select(QStringLiteral(
        "SELECT a.FISNO, a.STRA_SIPKONT, a.STHAR_GCMIK, a.FIRMA_DOVTUT,"
        "       (SELECT total(s.STHAR_GCMIK) FROM TBLSTHAR s WHERE s.STHAR_FTIRSIP = '3' AND s.STHAR_SIPNUM = a.FISNO"
        "         AND s.STRA_SIPKONT = a.STRA_SIPKONT),"
        "       (SELECT count(*) FROM TBLSTHAR s WHERE s.STHAR_FTIRSIP = '3' AND s.STHAR_SIPNUM = a.FISNO"
        "         AND s.STRA_SIPKONT = a.STRA_SIPKONT)"
        "  FROM TBLSIPATRA a WHERE a.FISNO LIKE 'R%'"));
    for (const QVariantList& r : d.rows()) {
        const QString satir = r.value(0).toString() + QLatin1Char('/') + r.value(1).toString();
        if (r.value(5).toInt() > 1) return QStringLiteral("%1 shipped %2 times").arg(satir).arg(r.value(5).toInt());
        if (r.value(3).toDouble() > r.value(2).toDouble() + 1e-9) return satir + QStringLiteral(" over-delivered");
        if (std::abs(r.value(3).toDouble() - r.value(4).toDouble()) > 1e-9)
            return satir + QStringLiteral(" delivered without its note line, or the reverse");
    }
    return {};
}

// Lines whose application side does not follow from the ERP: a shipped line
// with its copy or its open operation left, an unshipped one without them.
// With tutmaHaric, lines a hold names are passed over (the next run finishes them).
QString uygulamaBozuklugu(db::Connection& c, bool tutmaHaric) {
    const db::DataSet d = c.select(QStringLiteral(
        "SELECT a.FISNO, a.STOK_KODU, a.FIRMA_DOVTUT > 0,"
        "       (SELECT count(*) FROM tb_siparis_temp t WHERE t.siparis_no = CAST(substr(a.FISNO, 2) AS INTEGER)"
        "         AND t.stok_kodu = a.STOK_KODU),"
        "       (SELECT count(*) FROM tb_siparisbakiyeislem b WHERE b.siparis_no = a.FISNO AND b.stok_kodu = a.STOK_KODU"
        "         AND b.durum = 'A'),"
        "       (SELECT count(*) FROM tb_irsaliyetutma_satir h WHERE h.fisno = a.FISNO AND h.sipkont = a.STRA_SIPKONT)"
        "  FROM TBLSIPATRA a WHERE a.FISNO LIKE 'R%'"));
    for (const QVariantList& r : d.rows()) {
        if (tutmaHaric && r.value(5).toInt() > 0) continue;
        const bool sevk = r.value(2).toInt() != 0;
        const int kopya = r.value(3).toInt(), acik = r.value(4).toInt();
        if (sevk != (kopya == 0) || sevk != (acik == 0))
            return QStringLiteral("%1/%2 shipped %3, copies %4, open operations %5")
                .arg(r.value(0).toString(), r.value(1).toString())
                .arg(sevk)
                .arg(kopya)
                .arg(acik);
    }
    return {};
}

void hazirla(ErpOrtami& e) {
    e.sql("UPDATE TB_STOKBAKIYE SET DEPO1 = 1000000");
    e.sql("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, KULLANICITIPI) VALUES ('DESTEK', '', 2)");
    // Every change of an operation's state, to see that each is closed once.
    e.sql("CREATE TABLE kapatma_izi (inc_key_no INTEGER)");
    e.sql("CREATE TRIGGER tr_kapatma_izi AFTER UPDATE OF durum ON tb_siparisbakiyeislem BEGIN "
          "INSERT INTO kapatma_izi VALUES (new.inc_key_no); END");
}

int tamamla(const QString& dosya) {
    auto c = baglan(dosya);
    netopenx::NetsisOturumu oturum(bilgi(dosya), giris());
    return birlestirme::yarimKalanIrsaliyeleriTamamla(oturum, *c);
}

// ---- killed while making notes: a new order, then its note, over and over;
// with a number k the child kills itself right after the ERP saved its k-th note

int irsaliyeCocugu(const QStringList& a) {
    auto c = baglan(a.at(0));
    const int oldurulecek = a.at(1).toInt();
    Onaylar onay(a.at(2));
    netopenx::NetsisOturumu oturum(bilgi(a.at(0)), giris());
    const qint64 son = simdiMs() + 30000;
    int sayac = 0;
    while (simdiMs() < son) {
        const int n = c->scalar(QStringLiteral("SELECT count(*) + 1 FROM TBLSIPAMAS WHERE FATIRS_NO LIKE 'R%'")).toInt();
        siparisAc(*c, n);
        ++sayac;
        const auto kaydedildi = [&](const QString&) {
            if (sayac == oldurulecek) kendiniOldur();
        };
        birlestirme::irsaliyeOlustur(oturum, *c, istek(*c, n), nullptr, kaydedildi);
        onay.onayla(n);
    }
    return 0;
}
const CocukKaydi irsaliyeKaydi("irsaliye", irsaliyeCocugu);

class Irsaliye : public CokmeYolu {
public:
    QString cocuk() const override { return QStringLiteral("irsaliye"); }
    int turSayisi() const override { return 12; }
    int enUzunBeklemeUs() const override { return 60000; }
    void hazirla(const QString&) override {
        ortam_ = std::make_unique<ErpOrtami>();
        guven::hazirla(*ortam_);
    }
    // Every other round the child dies right after its second save.
    QStringList argumanlar() override {
        oz_ = (++tur_ % 2) == 0;
        return {ortam_->db.path(), QString::number(oz_ ? 2 : 0)};
    }
    bool kendiniOldurur() const override { return oz_; }
    void denetle(const QList<qint64>& onaylar) override {
        const QString dosya = ortam_->db.path();
        ASSERT_EQ(butunluk(dosya), QStringLiteral("ok"));
        auto c = baglan(dosya);
        QString bozuk = erpBozuklugu(*c);
        ASSERT_TRUE(bozuk.isEmpty()) << bozuk.toStdString();
        bozuk = uygulamaBozuklugu(*c, true);
        ASSERT_TRUE(bozuk.isEmpty()) << bozuk.toStdString();
        for (qint64 n : onaylar)
            ASSERT_EQ(c->scalar(QStringLiteral("SELECT total(FIRMA_DOVTUT) FROM TBLSIPATRA WHERE FISNO = :NO"),
                                {{"NO", fisNo(int(n))}})
                          .toDouble(),
                      3)
                << "acknowledged note of order " << n << " lost";
        // The next run finishes what the killed one left.
        const int tamamlanan = tamamla(dosya);
        if (oz_) EXPECT_GE(tamamlanan, 1) << "the child died after the save, yet nothing was left to finish";
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM tb_irsaliyetutma")).toInt(), 0);
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM tb_irsaliyetutma_satir")).toInt(), 0);
        bozuk = uygulamaBozuklugu(*c, false);
        ASSERT_TRUE(bozuk.isEmpty()) << bozuk.toStdString();
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM (SELECT inc_key_no FROM kapatma_izi GROUP BY inc_key_no"
                                           " HAVING count(*) > 1)"))
                      .toInt(),
                  0)
            << "an operation was closed twice";
    }

private:
    std::unique_ptr<ErpOrtami> ortam_;
    int tur_ = 0;
    bool oz_ = false;
};
const CokmeYoluKaydi irsaliyeYolu("irsaliye", [] { return std::make_unique<Irsaliye>(); });

// ---- the same twelve orders shipped by four users at once

int ayniSiparisleriSevkEt(const QStringList& a) {
    auto c = baglan(a.at(0));
    const int adet = a.at(1).toInt(), no = a.at(2).toInt();
    netopenx::NetsisOturumu oturum(bilgi(a.at(0)), giris());
    beklemeyeKadar(a.at(3).toLongLong());
    for (int i = 0; i < adet; ++i) {
        const int n = 1 + (i + no * 3) % adet;  // each worker starts elsewhere
        try {
            birlestirme::irsaliyeOlustur(oturum, *c, istek(*c, n));
        } catch (const birlestirme::SevkEdilecekYok&) {
            // another user shipped it first
        } catch (const netopenx::NetOpenXHatasi& e) {
            // the ERP found the line shipped when it saved: that and nothing else
            if (!e.mesaj().contains(QStringLiteral("kalan miktar aşılıyor")) &&
                !e.mesaj().contains(QStringLiteral("açık değil"))) {
                std::fprintf(stderr, "dispatch worker: %s\n", qPrintable(e.mesaj()));
                return 4;
            }
        } catch (const db::DbError& e) {
            std::fprintf(stderr, "dispatch worker: %s\n", qPrintable(e.message()));
            return 4;
        }
    }
    return 0;
}
const CocukKaydi ayniSiparisleriSevkEtKaydi("ayni_siparisleri_sevk_et", ayniSiparisleriSevkEt);

TEST(EszamanliIrsaliye, AyniSatirlariSevkEdenlerHerSatiriBirKezSevkEder) {
    ErpOrtami e;
    hazirla(e);
    constexpr int kSiparis = 12;
    for (int n = 1; n <= kSiparis; ++n) siparisAc(e.db.connection(), n);
    const qint64 basla = simdiMs() + 400;
    std::vector<pid_t> pidler;
    for (int i = 0; i < 4; ++i)
        pidler.push_back(cocukBaslat(QStringLiteral("ayni_siparisleri_sevk_et"),
                                     {e.db.path(), QString::number(kSiparis), QString::number(i), QString::number(basla)}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bekle(pidler[i], 60000), 0) << "worker " << i << " failed";
    EXPECT_EQ(butunluk(e.db.path()), QStringLiteral("ok"));
    auto c = baglan(e.db.path());
    QString bozuk = erpBozuklugu(*c);
    EXPECT_TRUE(bozuk.isEmpty()) << bozuk.toStdString();
    bozuk = uygulamaBozuklugu(*c, false);
    EXPECT_TRUE(bozuk.isEmpty()) << bozuk.toStdString();
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT total(FIRMA_DOVTUT) FROM TBLSIPATRA")).toDouble(), 3 * kSiparis);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM TBLFATUIRS WHERE FTIRSIP = '3'")).toInt(), kSiparis);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM kapatma_izi")).toInt(), 2 * kSiparis);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM tb_irsaliyetutma")).toInt(), 0);
}

// ---- a note killed after the ERP's save, finished by four users at once

int yarimIrsaliye(const QStringList& a) {
    auto c = baglan(a.at(0));
    netopenx::NetsisOturumu oturum(bilgi(a.at(0)), giris());
    siparisAc(*c, 1);
    birlestirme::irsaliyeOlustur(oturum, *c, istek(*c, 1), nullptr, [](const QString&) { kendiniOldur(); });
    return 0;
}
const CocukKaydi yarimIrsaliyeKaydi("yarim_irsaliye", yarimIrsaliye);

int irsaliyeTamamla(const QStringList& a) {
    auto c = baglan(a.at(0));
    netopenx::NetsisOturumu oturum(bilgi(a.at(0)), giris());
    beklemeyeKadar(a.at(1).toLongLong());
    try {
        return 10 + birlestirme::yarimKalanIrsaliyeleriTamamla(oturum, *c);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "finishing worker: %s\n", e.what());
        return 4;
    }
}
const CocukKaydi irsaliyeTamamlaKaydi("irsaliye_tamamla", irsaliyeTamamla);

TEST(EszamanliIrsaliye, YarimKalanIrsaliyeyiDortKullaniciBirKezTamamlar) {
    ErpOrtami e;
    hazirla(e);
    const pid_t yarim = cocukBaslat(QStringLiteral("yarim_irsaliye"), {e.db.path()});
    ASSERT_EQ(bekle(yarim, 30000), -1) << "the child should have died right after the save";
    ASSERT_EQ(e.sayi("SELECT count(*) FROM TBLFATUIRS WHERE FTIRSIP = '3'"), 1);
    ASSERT_EQ(e.sayi("SELECT count(*) FROM tb_irsaliyetutma"), 1);
    ASSERT_EQ(e.sayi("SELECT count(*) FROM tb_siparis_temp"), 2);  // the crash window: copies still there
    const qint64 basla = simdiMs() + 400;
    std::vector<pid_t> pidler;
    for (int i = 0; i < 4; ++i)
        pidler.push_back(cocukBaslat(QStringLiteral("irsaliye_tamamla"), {e.db.path(), QString::number(basla)}));
    int tamamlanan = 0;
    for (int i = 0; i < 4; ++i) {
        const int kod = bekle(pidler[i], 60000);
        EXPECT_GE(kod, 10) << "worker " << i << " failed";
        tamamlanan += kod - 10;
    }
    EXPECT_EQ(tamamlanan, 1);
    EXPECT_EQ(e.sayi("SELECT count(*) FROM tb_siparis_temp"), 0);
    EXPECT_EQ(e.sayi("SELECT count(*) FROM tb_siparisbakiyeislem WHERE durum = 'K'"), 2);
    EXPECT_EQ(e.sayi("SELECT count(*) FROM kapatma_izi"), 2);
    EXPECT_EQ(e.sayi("SELECT count(*) FROM tb_irsaliyetutma"), 0);
    EXPECT_EQ(e.sayi("SELECT count(*) FROM TBLFATUIRS WHERE FTIRSIP = '3'"), 1);
}

}  // namespace
}  // namespace guven
