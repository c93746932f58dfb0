// Transfer of orders into the ERP (the monitor's "Netsis'e Aktar"): killed in
// the middle, and by four users at once. Every order ends with exactly one ERP
// customer-order document: a kill between the ERP's save and the write-back
// leaves the order waiting, and the next transfer finds its document instead
// of making another.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Cocuk.h"
#include "CokmeYolu.h"
#include "Ortam.h"
#include "core/db/DbError.h"
#include "orders/aktarim/AktarimOrtami.h"
#include "support/ScriptedDialogs.h"

namespace guven {
namespace {

aktarim::AktarimAyari ayar(const QString& dosya) {
    aktarim::AktarimAyari a;
    a.seriNo = QStringLiteral("A");
    a.aktaran = QStringLiteral("DESTEK");
    a.sunucu = bilgi(dosya);
    a.giris = [](int sube) {
        netopenx::SirketGirisi g;
        g.vtAdi = QStringLiteral("DORVELAN");
        g.vtKullanici = QStringLiteral("TEMELSET");
        g.kullanici = QStringLiteral("NTSDESTEK");
        g.sifre = QStringLiteral("ntsdestek");
        g.sube = sube;
        return g;
    };
    return a;
}

aktarim::MonitorSonucu aktar(db::Connection& c, const QString& dosya, const QList<int>& siparisler) {
    QList<aktarim::MonitorSatiri> secim;
    for (int no : siparisler) secim.append({no, QStringLiteral("H")});
    return aktarim::monitorAktar(c, secim, ayar(dosya), false);
}

QList<int> bekleyenler(db::Connection& c) {
    QList<int> out;
    const db::DataSet d = c.select(QStringLiteral("SELECT siparis_no FROM tb_siparis WHERE onaylanmis = 'H' ORDER BY siparis_no"));
    for (const QVariantList& r : d.rows()) out << r.value(0).toInt();
    return out;
}

// Orders whose ERP documents are not exactly one (or, with enFazlaBir, more
// than one), and transferred orders whose number is not their document's.
QString belgeBozuklugu(db::Connection& c, bool enFazlaBir) {
    const db::DataSet d = c.select(QStringLiteral(
        "SELECT s.siparis_no, s.onaylanmis, s.entegre_no, "
        "       (SELECT count(*) FROM TBLSIPAMAS m WHERE m.FTIRSIP = '6' AND m.ACIKLAMA = CAST(s.siparis_no AS TEXT)), "
        "       (SELECT min(m.FATIRS_NO) FROM TBLSIPAMAS m WHERE m.FTIRSIP = '6' AND m.ACIKLAMA = CAST(s.siparis_no AS TEXT)) "
        "  FROM tb_siparis s ORDER BY s.siparis_no"));
    for (const QVariantList& r : d.rows()) {
        const int belge = r.value(3).toInt();
        const bool aktarildi = r.value(1).toString() == QLatin1String("E");
        if (belge > 1 || (!enFazlaBir && belge != 1) || (aktarildi && belge != 1))
            return QStringLiteral("order %1 (%2) has %3 ERP documents").arg(r.value(0).toString(), r.value(1).toString()).arg(belge);
        if (aktarildi && r.value(2).toString() != r.value(4).toString())
            return QStringLiteral("order %1 carries %2, its document is %3")
                .arg(r.value(0).toString(), r.value(2).toString(), r.value(4).toString());
    }
    return {};
}

// A waiting order of C200 with one line, written in one transaction.
int yeniBekleyenSiparis(db::Connection& c) {
    c.beginTransaction();
    c.execute(QStringLiteral("INSERT INTO tb_siparis (cari_kodu, kayit_carikodu, SEVKTIPI, SEVKFIRMA, SUBE_KODU, "
                             "onaylanmis, kilitli) VALUES ('C200', 'C200', 'BVAR', 'KARGO', '0', 'H', 'H')"));
    const int no = c.scalar(QStringLiteral("SELECT last_insert_rowid()")).toInt();
    c.execute(QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, stok_kodu, miktar, brutfiyat, kdv_orani, "
                             "cari_kodu, DEPO_KODU) VALUES (:N, 'FLT200', 2, 120, 20, 'C200', 1)"),
              {{QStringLiteral("N"), no}});
    c.commit();
    return no;
}

// What both kill cases share: a fresh transfer set-up per round, and after
// the kill a sound file, no order with two documents and every
// acknowledged order transferred.
class AktarimYolu : public CokmeYolu {
public:
    int turSayisi() const override { return 12; }
    int enUzunBeklemeUs() const override { return 60000; }
    void hazirla(const QString&) override { ortam_ = std::make_unique<AktarimOrtami>(); }
    QStringList argumanlar() override { return {ortam_->db.path()}; }

protected:
    // The checks above; *c is left open on the file for the case's own.
    void onaylilariDenetle(const QList<qint64>& onaylar, std::unique_ptr<db::Connection>* c) {
        const QString dosya = ortam_->db.path();
        ASSERT_EQ(butunluk(dosya), QStringLiteral("ok"));
        *c = baglan(dosya);
        const QString bozuk = belgeBozuklugu(**c, true);
        ASSERT_TRUE(bozuk.isEmpty()) << bozuk.toStdString();
        for (qint64 no : onaylar)
            ASSERT_EQ((*c)->scalar(QStringLiteral("SELECT onaylanmis FROM tb_siparis WHERE siparis_no = :N"),
                                   {{QStringLiteral("N"), no}}).toString(), QStringLiteral("E"))
                << "acknowledged transfer of order " << no << " lost";
    }
    std::unique_ptr<AktarimOrtami> ortam_;
};

// ---- killed while transferring: the child makes a waiting order and transfers it, over and over

int aktarimCocugu(const QStringList& a) {
    auto c = baglan(a.at(0));
    Onaylar onay(a.at(1));
    const qint64 son = simdiMs() + 30000;
    while (simdiMs() < son) {
        const int no = yeniBekleyenSiparis(*c);
        // Also an order an earlier, killed transfer left waiting.
        const aktarim::MonitorSonucu s = aktar(*c, a.at(0), bekleyenler(*c));
        if (!s.aktarilan.contains(no)) return 5;
        onay.onayla(no);
    }
    return 0;
}
const CocukKaydi aktarimKaydi("aktarim", aktarimCocugu);

class Aktarim : public AktarimYolu {
public:
    QString cocuk() const override { return QStringLiteral("aktarim"); }
    void denetle(const QList<qint64>& onaylar) override {
        std::unique_ptr<db::Connection> c;
        onaylilariDenetle(onaylar, &c);
        if (::testing::Test::HasFatalFailure()) return;
        // The next user transfers what was left waiting: each gets its one document.
        aktar(*c, ortam_->db.path(), bekleyenler(*c));
        EXPECT_TRUE(bekleyenler(*c).isEmpty()) << "an order stays waiting after the kill";
        const QString bozuk = belgeBozuklugu(*c, false);
        ASSERT_TRUE(bozuk.isEmpty()) << bozuk.toStdString();
    }
};
const CokmeYoluKaydi aktarimYolu("aktarim", [] { return std::make_unique<Aktarim>(); });

// ---- the order detail window's "Netsis'e Aktar", killed in the middle: a
// waiting order, then its transfer from the detail window, over and over

aktarim::DetayIstegi detayIstegi(int no) {
    aktarim::DetayIstegi i;
    i.siparisNo = no;
    i.seri = QStringLiteral("A");
    i.seriOtomatik = true;
    i.tarih = QDate(2026, 12, 21);
    i.yanit = QStringLiteral("Depoya iletildi");
    return i;
}

int detayAktarimCocugu(const QStringList& a) {
    auto c = baglan(a.at(0));
    ScriptedDialogs mesajlar;  // the success message goes nowhere
    Onaylar onay(a.at(1));
    const qint64 son = simdiMs() + 30000;
    while (simdiMs() < son) {
        // An order a killed transfer left waiting goes first, as a user would retry it.
        const QList<int> kalan = bekleyenler(*c);
        const int no = kalan.isEmpty() ? yeniBekleyenSiparis(*c) : kalan.first();
        if (!aktarim::detayAktar(*c, detayIstegi(no), ayar(a.at(0))).aktarildi) return 5;
        onay.onayla(no);
    }
    return 0;
}
const CocukKaydi detayAktarimKaydi("detay_aktarim", detayAktarimCocugu);

class DetayAktarim : public AktarimYolu {
public:
    QString cocuk() const override { return QStringLiteral("detay_aktarim"); }
    void denetle(const QList<qint64>& onaylar) override {
        std::unique_ptr<db::Connection> c;
        onaylilariDenetle(onaylar, &c);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_LE(bekleyenler(*c).size(), 1) << "more than the order under way is left waiting";
    }
};
const CokmeYoluKaydi detayAktarimYolu("detay_aktarim", [] { return std::make_unique<DetayAktarim>(); });

// ---- one order transferred from the detail window by four users at once

int ayniSiparisiDetaydanAktar(const QStringList& a) {
    auto c = baglan(a.at(0));
    ScriptedDialogs mesajlar;
    beklemeyeKadar(a.at(3).toLongLong());
    try {
        const bool aktarildi = aktarim::detayAktar(*c, detayIstegi(a.at(1).toInt()), ayar(a.at(0))).aktarildi;
        return aktarildi ? 10 : 11;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "detail transfer worker: %s\n", e.what());
        return 4;
    }
}
const CocukKaydi ayniSiparisiDetaydanAktarKaydi("ayni_siparisi_detaydan_aktar", ayniSiparisiDetaydanAktar);

TEST(EszamanliAktarim, AyniSiparisiDetaydanAktaranlardanBiriAktarir) {
    AktarimOrtami ortam;
    for (int tur = 0; tur < 3; ++tur) {
        const int no = ortam.siparis(YeniSiparis{});
        const qint64 basla = simdiMs() + 400;
        std::vector<pid_t> pidler;
        for (int i = 0; i < 4; ++i)
            pidler.push_back(cocukBaslat(QStringLiteral("ayni_siparisi_detaydan_aktar"),
                                         {ortam.db.path(), QString::number(no), QString::number(i),
                                          QString::number(basla)}));
        int aktaran = 0;
        for (int i = 0; i < 4; ++i) {
            const int kod = bekle(pidler[i], 60000);
            EXPECT_TRUE(kod == 10 || kod == 11) << "worker " << i << " failed";
            aktaran += kod == 10;
        }
        EXPECT_EQ(aktaran, 1) << "order " << no;
    }
    EXPECT_EQ(butunluk(ortam.db.path()), QStringLiteral("ok"));
    auto c = baglan(ortam.db.path());
    EXPECT_TRUE(bekleyenler(*c).isEmpty());
    const QString bozuk = belgeBozuklugu(*c, false);
    EXPECT_TRUE(bozuk.isEmpty()) << bozuk.toStdString();
}

// ---- the same twelve orders transferred by four users at once

int ayniSiparisleriAktar(const QStringList& a) {
    auto c = baglan(a.at(0));
    QList<int> siparisler;
    for (const QString& s : a.at(1).split(QLatin1Char(','))) siparisler << s.toInt();
    beklemeyeKadar(a.at(3).toLongLong());
    try {
        aktar(*c, a.at(0), siparisler);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "transfer worker: %s\n", e.what());
        return 4;
    }
    return 0;
}
const CocukKaydi ayniSiparisleriAktarKaydi("ayni_siparisleri_aktar", ayniSiparisleriAktar);

TEST(EszamanliAktarim, AyniSiparisleriAktaranlarHerSipariseTekBelgeYapar) {
    AktarimOrtami ortam;
    QStringList nolar;
    for (int i = 0; i < 12; ++i) nolar << QString::number(ortam.siparis(YeniSiparis{}));
    const qint64 basla = simdiMs() + 400;
    std::vector<pid_t> pidler;
    for (int i = 0; i < 4; ++i)
        pidler.push_back(cocukBaslat(QStringLiteral("ayni_siparisleri_aktar"),
                                     {ortam.db.path(), nolar.join(QLatin1Char(',')), QString::number(i),
                                      QString::number(basla)}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bekle(pidler[i], 60000), 0) << "worker " << i << " failed";
    EXPECT_EQ(butunluk(ortam.db.path()), QStringLiteral("ok"));
    auto c = baglan(ortam.db.path());
    EXPECT_TRUE(bekleyenler(*c).isEmpty());
    const QString bozuk = belgeBozuklugu(*c, false);
    EXPECT_TRUE(bozuk.isEmpty()) << bozuk.toStdString();
}

}  // namespace
}  // namespace guven
