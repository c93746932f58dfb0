// The return request and the POS notice: a return request killed in the
// middle is whole or absent and every acknowledged number stays; four
// workstations registering return requests at once get distinct numbers;
// four sales-support workstations announcing payments at once announce each
// payment exactly once; four workstations of one customer registering
// payment requests at once get distinct numbers, and every frozen basket line
// belongs to the request of its own workstation.
#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include "Cocuk.h"
#include "CokmeYolu.h"
#include "Ortam.h"
#include "core/db/DbError.h"
#include "finance/pos/SanalPosIslem.h"
#include "orders/siparis/SiparisIslem.h"

namespace guven {
namespace {

// Child functions registered by name do the writing, and the parent side judges the database they
// leave. IadeIstek prepares a database, names its child and compares the acknowledged numbers with
// TB_IADEISTEK, carrying the accepted set into the next check. For concurrency, the EszamanliPos
// fixture prepares a database, isciler starts kIsci children and waits for them, and the tests
// compare the acknowledgement files, one per worker, with the tables. A number is acknowledged
// after the call that produced it has returned, so a number on file stands for finished work.
constexpr qint64 kCocukSuresiMs = 30000;

QString dbDosyasi(const QString& klasor) { return QDir(klasor).filePath(QStringLiteral("siparis.db")); }

// These values end up in the columns that IadeIstek::denetle compares, so both must change
// together: terminalNo 1 is expected back as KULLID "1", iadeYetki as ROLE.
finans::PosKullanici musteri() {
    finans::PosKullanici k;
    k.cariKodu = QStringLiteral("C100");
    k.cariIsim = QStringLiteral("Müşteri C100");
    k.terminalNo = 1;
    k.iadeYetki = QStringLiteral("MUSTERI");
    return k;
}

// argumanlar supplies only the database file; the acknowledgement file arrives behind it, as the
// second argument.
int iadeIstekCocugu(const QStringList& a) {
    auto c = baglan(a.at(0));
    Onaylar onay(a.at(1));
    const qint64 son = simdiMs() + kCocukSuresiMs;
    while (simdiMs() < son) onay.onayla(finans::iadeIstekKaydet(*c, musteri()));
    return 0;
}
const CocukKaydi iadeIstekKaydi("iade_istek", iadeIstekCocugu);

class IadeIstek : public CokmeYolu {
public:
    QString cocuk() const override { return QStringLiteral("iade_istek"); }
    void hazirla(const QString& klasor) override {
        dosya_ = dbDosyasi(klasor);
        db::createDatabase(dosya_);
        // The connection is a temporary that ends with this statement, so the parent holds none
        // when the child starts writing.
        temelVeri(*baglan(dosya_));
    }
    QStringList argumanlar() override { return {dosya_}; }
    void denetle(const QList<qint64>& onaylar) override {
        ASSERT_EQ(butunluk(dosya_), QStringLiteral("ok"));
        auto c = baglan(dosya_);
        // The numbers join those of earlier checks, so a request accepted long ago and lost only
        // now is noticed too.
        for (qint64 n : onaylar) onayli_.insert(n);
        const db::DataSet d = c->select(QStringLiteral("SELECT IADENO, CARI_KOD, ROLE, KULLID, KULLISIM FROM TB_IADEISTEK"));
        QSet<qint64> bulunan;
        for (int i = 0; i < d.recordCount(); ++i) {
            bulunan.insert(d.value(i, 0).toLongLong());
            // Each row whole: every value of the request is there.
            EXPECT_EQ(d.value(i, 1).toString(), QStringLiteral("C100"));
            EXPECT_EQ(d.value(i, 2).toString(), QStringLiteral("MUSTERI"));
            EXPECT_EQ(d.value(i, 3).toString(), QStringLiteral("1"));
            EXPECT_EQ(d.value(i, 4).toString(), QStringLiteral("Müşteri C100"));
        }
        for (qint64 n : onayli_) ASSERT_TRUE(bulunan.contains(n)) << "acknowledged return request lost: " << n;
        // At most the one under way came in without its acknowledgement.
        EXPECT_LE(bulunan.size(), onayli_.size() + 1);
        // A row found without its acknowledgement counts as known from here on. With 10
        // acknowledged and 11 found, 5 more acknowledgements and one more unfinished request make
        // 17 rows: 11 + 5 + 1 allows that, while a base of 10 would stop at 16.
        onayli_ = bulunan;
    }

private:
    QString dosya_;
    QSet<qint64> onayli_;
};
const CokmeYoluKaydi iadeIstekYolu("iade_istek", [] { return std::make_unique<IadeIstek>(); });

// ---- concurrency

constexpr int kIsci = 4;

// Appends the worker number and a common start moment to args, so a worker finds them behind
// whatever the test passed. It returns void because the ASSERT macros of gtest need that.
void isciler(const QString& ad, const QStringList& args) {
    // The 400 ms give the children time to open their connections, so that they begin writing
    // together.
    const qint64 basla = simdiMs() + 400;
    std::vector<pid_t> pidler;
    for (int i = 0; i < kIsci; ++i)
        pidler.push_back(cocukBaslat(ad, QStringList(args) << QString::number(i) << QString::number(basla)));
    // Waiting has its own loop: done inside the first one, it would run the workers one after
    // another and nothing would compete.
    for (int i = 0; i < kIsci; ++i) {
        ASSERT_GT(pidler[i], 0);
        EXPECT_EQ(bekle(pidler[i], 30000), 0) << "worker " << i << " failed (its message is above)";
    }
}

// args: file, acknowledgement file prefix, worker, start moment
int iadeIsteyen(const QStringList& a) {
    auto c = baglan(a.at(0));
    // Prefix and worker number make the file name, "onay2" for worker 2, the same name the tests
    // build when they read it back.
    Onaylar onay(a.at(1) + a.at(2));
    beklemeyeKadar(a.at(3).toLongLong());
    try {
        for (int i = 0; i < 25; ++i) onay.onayla(finans::iadeIstekKaydet(*c, musteri()));
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "return worker: %s\n", qPrintable(e.message()));
        // A code other than 0 makes the check in isciler fail for this worker.
        return 4;
    }
    return 0;
}
const CocukKaydi iadeIsteyenKaydi("iade_isteyen", iadeIsteyen);

// Workstation w is terminal w + 1 of C100; its even requests pay before an
// order (amount, the marked lines of its own basket), the odd ones are direct
// POS requests (no amount, no lines).
int odemeIsteyen(const QStringList& a) {
    auto c = baglan(a.at(0));
    Onaylar onay(a.at(1) + a.at(2));
    siparis::SiparisBilgisi b;
    b.cariKodu = b.gonderenId = QStringLiteral("C100");
    b.terminalNo = a.at(2).toInt() + 1;
    b.tumu = false;
    b.siparisNot = QStringLiteral("T%1").arg(b.terminalNo);
    beklemeyeKadar(a.at(3).toLongLong());
    try {
        // Steps 0, 2, ... 24 give 13 requests with an amount, the other 12 carry 0.0; terminal 3
        // asks for 300. The test relies on this alternation to know which requests have lines.
        for (int i = 0; i < 25; ++i) onay.onayla(siparis::odemeIstekKaydet(*c, b, i % 2 == 0 ? 100.0 * b.terminalNo : 0.0));
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "payment worker: %s\n", qPrintable(e.message()));
        return 4;
    }
    return 0;
}
const CocukKaydi odemeIsteyenKaydi("odeme_isteyen", odemeIsteyen);

// A sales-support workstation asking for notices until none is left.
int posBildirimcisi(const QStringList& a) {
    db::ConnectionInfo i = bilgi(a.at(0));
    // The part before the first dot matches the plasiyer_giris_kodu rows the test inserts, DESTEK0
    // to DESTEK3.
    i.applicationName = QStringLiteral("DESTEK%1.t1.v" SIPARIS_VERSION).arg(a.at(2));
    db::Connection c;
    c.open(i);
    Onaylar onay(a.at(1) + a.at(2));
    beklemeyeKadar(a.at(3).toLongLong());
    try {
        // An empty result ends the loop. The message is expected to begin with the customer code:
        // "C17 ..." is cut to "C17", then to 17, the payment number. A first word of another form
        // would give 0 or a wrong number, which the comparison in the test catches.
        while (const std::optional<finans::PosBildirimi> b = finans::posMesaji(c))
            onay.onayla(b->mesaj.section(QLatin1Char(' '), 0, 0).mid(1).toLongLong());
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "notice worker: %s\n", qPrintable(e.message()));
        return 4;
    }
    return 0;
}
const CocukKaydi posBildirimcisiKaydi("pos_bildirimcisi", posBildirimcisi);

class EszamanliPos : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(klasor_.isValid());
        dosya_ = dbDosyasi(klasor_.path());
        db::createDatabase(dosya_);
        c_ = baglan(dosya_);
        temelVeri(*c_);
    }
    // Joins the lists in worker order and keeps duplicates, which the tests need in order to see a
    // number given twice.
    QList<qint64> onaylar() const {
        QList<qint64> v;
        for (int i = 0; i < kIsci; ++i) v << Onaylar::oku(onayOneki() + QString::number(i));
        return v;
    }
    QString onayOneki() const { return QDir(klasor_.path()).filePath(QStringLiteral("onay")); }
    // Declared before c_, so it is destroyed after it: the connection closes before the folder is
    // removed.
    QTemporaryDir klasor_;
    QString dosya_;
    std::unique_ptr<db::Connection> c_;
};

TEST_F(EszamanliPos, IadeIsteyenlerFarkliNumaraAlir) {
    isciler(QStringLiteral("iade_isteyen"), {dosya_, onayOneki()});
    const QList<qint64> v = onaylar();
    EXPECT_EQ(v.size(), kIsci * 25);
    // The list and the set must both have 100 entries; one number given to two workers would leave
    // the set with 99.
    EXPECT_EQ(QSet<qint64>(v.begin(), v.end()).size(), kIsci * 25) << "a return number given twice";
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT count(*) FROM TB_IADEISTEK")).toInt(), kIsci * 25);
}

// Terminal 2 gets products 3, 4, 5 and 3 again with quantities 20 to 23. The unmarked line repeats
// a marked product, so only its kayit_id and quantity 23 would betray it in a request.
TEST_F(EszamanliPos, OdemeIstekleriKendiSatirlariylaKaydedilir) {
    // Terminal t's basket: three marked lines (kayit_id "t-k") and an unmarked one.
    for (int t = 1; t <= kIsci; ++t)
        for (int k = 0; k < 4; ++k)
            c_->execute(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, terminal_no, kayit_id, sp_onay) "
                                       "VALUES ('C100', :S, :M, :T, :K, :O)"),
                        {{QStringLiteral("S"), urunKodu(3 * (t - 1) + k % 3)}, {QStringLiteral("M"), t * 10 + k},
                         {QStringLiteral("T"), t}, {QStringLiteral("K"), QStringLiteral("%1-%2").arg(t).arg(k)},
                         {QStringLiteral("O"), k < 3 ? 1 : 0}});
    isciler(QStringLiteral("odeme_isteyen"), {dosya_, onayOneki()});
    QSet<qint64> hepsi;
    for (int w = 0; w < kIsci; ++w) {
        const int t = w + 1;
        const QList<qint64> v = Onaylar::oku(onayOneki() + QString::number(w));
        // Needed before the loop: position i stands for the worker's step i, and its parity
        // decides what is expected, only if no acknowledgement is missing.
        ASSERT_EQ(v.size(), 25);
        for (int i = 0; i < v.size(); ++i) {
            hepsi.insert(v[i]);
            const db::DataSet r = c_->select(
                QStringLiteral("SELECT TERMINAL_NO, SIPARIS_NOT, TUTAR FROM TB_ODEMEISTEK WHERE ODEMENO = :N"),
                {{QStringLiteral("N"), v[i]}});
            ASSERT_EQ(r.recordCount(), 1) << "request " << v[i];
            EXPECT_EQ(r.value(0, 0).toInt(), t) << "request " << v[i] << " answered to another workstation";
            EXPECT_EQ(r.value(0, 1).toString(), QStringLiteral("T%1").arg(t));
            const db::DataSet d = c_->select(
                QStringLiteral("SELECT group_concat(KAYIT_ID || ':' || CAST(MIKTAR AS INTEGER), ' ') FROM "
                               "(SELECT KAYIT_ID, MIKTAR FROM TB_ODEMEISTEKDETAY WHERE ODEMENO = :N ORDER BY KAYIT_ID)"),
                {{QStringLiteral("N"), v[i]}});
            // For terminal 2 an even step expects "2-0:20 2-1:21 2-2:22". An odd step has no
            // lines, so group_concat yields NULL, which reads as an empty string.
            const QString beklenen = i % 2 == 0 ? QStringLiteral("%1-0:%2 %1-1:%3 %1-2:%4").arg(t).arg(t * 10).arg(t * 10 + 1).arg(t * 10 + 2)
                                                : QString();
            EXPECT_EQ(d.value(0, 0).toString(), beklenen) << "lines of request " << v[i];
        }
    }
    EXPECT_EQ(hepsi.size(), kIsci * 25) << "a payment number given twice";
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT count(*) FROM TB_ODEMEISTEK")).toInt(), kIsci * 25);
    // 4 workers with 13 paying requests of 3 lines each make 156.
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT count(*) FROM TB_ODEMEISTEKDETAY")).toInt(), kIsci * 13 * 3);
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT count(*) FROM tb_sepet")).toInt(), kIsci * 4) << "the basket itself stays";
}

TEST_F(EszamanliPos, HerOdemeBirKezBildirilir) {
    constexpr int kOdeme = 60;
    for (int i = 0; i < kIsci; ++i)
        c_->execute(QStringLiteral("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, KULLANICITIPI) "
                                   "VALUES (:K, '', 2)"),
                    {{QStringLiteral("K"), QStringLiteral("DESTEK%1").arg(i)}});
    // The customer code of each payment carries its number (C<n>).
    for (int n = 1; n <= kOdeme; ++n)
        c_->execute(QStringLiteral("INSERT INTO TB_SANALPOS (ISLEMNO, CARI_KOD, ISLEMTARIHI, TUTAR, BILDIRILDI) "
                                   "VALUES (:N, :C, '2026-12-01 10:00:00', 10, 0)"),
                    {{QStringLiteral("N"), n}, {QStringLiteral("C"), QStringLiteral("C%1").arg(n)}});
    isciler(QStringLiteral("pos_bildirimcisi"), {dosya_, onayOneki()});
    QList<qint64> v = onaylar();
    // Which worker announces which payment is left to chance, so the order is removed first.
    // Comparing with 1 to 60 then shows a missing number as well as a repeated one.
    std::sort(v.begin(), v.end());
    QList<qint64> beklenen;
    for (int n = 1; n <= kOdeme; ++n) beklenen << n;
    EXPECT_EQ(v, beklenen) << "every payment announced exactly once";
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT count(*) FROM TB_SANALPOS WHERE BILDIRILDI = 0")).toInt(), 0);
}

}  // namespace
}  // namespace guven
