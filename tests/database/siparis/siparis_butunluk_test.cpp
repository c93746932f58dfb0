// Order placement stands or falls whole: refusals and injected failures
// change nothing, a placement killed in the middle leaves no trace, and two
// programs placing one basket at once order every line exactly once.
#include "database/siparis/SiparisVeri.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

struct SiparisButunluk : ::testing::Test {
    SiparisVeri v;
    void SetUp() override { v.elHesabiSepet(); }
    QString dosya() { return v.dosya(); }
};

// Each refused call: the error it raises and nothing written.
struct Ret {
    const char* ad;
    std::function<void(SiparisVeri&, SiparisIstek&)> hazirla;
    const char* hata;  // the start of the message
};

TEST_F(SiparisButunluk, RefusalsWriteNothing) {
    const Ret retler[] = {
        {"unknown customer", [](SiparisVeri&, SiparisIstek& s) { s.cari = QStringLiteral("YOK"); }, "Cari bulunamadı"},
        {"customer of another representative", [](SiparisVeri&, SiparisIstek& s) { s.plasiyerKodu = QStringLiteral("P2"); },
         "Bu cari için sipariş verme yetkiniz bulunmamaktadır"},
        {"unknown representative", [](SiparisVeri&, SiparisIstek& s) { s.plasiyerKodu = QStringLiteral("P9"); },
         "Plasiyer bulunamadı"},
        {"customer user for another account",
         [](SiparisVeri&, SiparisIstek& s) {
             s.plasiyermi = QStringLiteral("H");
             s.gonderen = QStringLiteral("C2");
         },
         "Bu cari için sipariş verme yetkiniz bulunmamaktadır"},
        {"terminal without the ordering right",
         [](SiparisVeri& v, SiparisIstek& s) {
             v.ekle("TB_CARIYETKI", {{"CARI_KOD", "C1"}, {"TERMINAL_NO", 0}, {"SIPARIS_GECME", 0}});
             s.plasiyermi = QStringLiteral("H");
             s.gonderen = QStringLiteral("C1");
         },
         "Terminal Yetkileri Kısıtlanmış"},
        {"full lock with its text",
         [](SiparisVeri& v, SiparisIstek&) {
             v.ekle("tb_ayarlar", {{"ID", 1}, {"TUM_KILIT", 1}, {"TUM_MESAJ", "Hesabınız kilitli."}});
             v.sql(QStringLiteral("UPDATE tb_carisabit SET CARI_DURUMU = 'C' WHERE CARI_KOD = 'C1'"));
         },
         "Hesabınız kilitli."},
        {"invoice lock with an empty text",
         [](SiparisVeri& v, SiparisIstek&) {
             v.ekle("tb_ayarlar", {{"ID", 1}, {"FATURA_KILIT", 1}, {"FATURA_MESAJ", ""}});
             v.sql(QStringLiteral("UPDATE tb_carisabit SET CARI_DURUMU = 'B' WHERE CARI_KOD = 'C1'"));
         },
         "Müşteri Fatura işlemlerine kilitli"},
        {"empty shipping method", [](SiparisVeri&, SiparisIstek& s) { s.sevkFirma = QStringLiteral("  "); },
         "Lüften Sevk Şeklini seçiniz..."},
        {"the prompt row", [](SiparisVeri&, SiparisIstek& s) { s.sevkFirma = QStringLiteral("SEÇİNİZ"); },
         "Lüften Sevk Şeklini seçiniz..."},
        {"a note of several thousand characters",
         [](SiparisVeri&, SiparisIstek& s) { s.not_ = QString(4000, QLatin1Char('x')); },
         "Sipariş notu en fazla 1000 karakter olabilir."},
        {"nothing marked", [](SiparisVeri& v, SiparisIstek&) { v.sql(QStringLiteral("UPDATE tb_sepet SET sp_onay = 0")); },
         "Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."},
        {"basket emptied by another user", [](SiparisVeri& v, SiparisIstek&) { v.sql(QStringLiteral("DELETE FROM tb_sepet")); },
         "Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."},
        {"another user's lines only",
         [](SiparisVeri&, SiparisIstek& s) {
             s.tumu = false;
             s.terminal = 7;
         },
         "Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."},
        {"a marked product that no longer exists",
         [](SiparisVeri& v, SiparisIstek&) { v.sql(QStringLiteral("DELETE FROM tb_stoksabit WHERE STOK_KODU = 'C'")); },
         "Sepette satılmayan ürün var, satırı siliniz: C"},
    };
    // The program of another customer, or of another representative, cannot order for C1.
    for (const char* baska : {"C2.t1.v1", "P2.t1.v1"}) {
        auto c = v.baglan(QString::fromLatin1(baska));
        const QString once = v.durum();
        EXPECT_TRUE(v.hata({}, c.get()).startsWith(QStringLiteral("Bu cari için sipariş verme yetkiniz"))) << baska;
        EXPECT_EQ(v.durum(), once);
    }
    for (const Ret& r : retler) {
        SCOPED_TRACE(r.ad);
        SiparisVeri yeni;
        yeni.elHesabiSepet();
        SiparisIstek s;
        r.hazirla(yeni, s);
        const QString once = yeni.durum();
        EXPECT_TRUE(yeni.hata(s).startsWith(QString::fromUtf8(r.hata))) << yeni.hata(s).toStdString();
        EXPECT_EQ(yeni.durum(), once);
    }
}

TEST_F(SiparisButunluk, HeaderCarriesTheCallersValues) {
    v.ekle("tb_ayarlar", {{"ID", 1}, {"NAKLIYE_TUTAR", 150}});
    SiparisIstek s;
    s.nakliye = true;
    const int no = v.kaydet(s);
    const db::DataSet d = v.ac(QStringLiteral(
        "SELECT onaylanmis, siparis_not, SEVKTIPI, SEVKFIRMA, gonderen_id, ISNAKLIYE, NAKLIYE_TUTAR, SUBE_KODU, DEPO_KODU,"
        " plasiyermi, plasiyer_kodu, kosul_kodu, vade, genel_isk1o, genel_isk2o, kayit_carikodu FROM tb_siparis"
        " WHERE siparis_no = :n"), {{"n", no}});
    const QVariantList beklenen{"H", "Acil", "BVAR", "KARGO", "P1", 1, 150.0, "1", 10, "E", "P1", "K1", 45, 10.0, 5.0, "C1"};
    for (int i = 0; i < beklenen.size(); ++i) EXPECT_EQ(d.value(0, i).toString(), beklenen[i].toString()) << i;
    // Only the unmarked line stays in the basket.
    EXPECT_EQ(KatalogVeri::kodlar(v.ac(QStringLiteral("SELECT stok_kodu FROM tb_sepet"))), QStringList{"U"});
    // The scope of the user: the customer's own line is not ordered with the representative's.
    v.sepet("C1", "A", 1, {{"plasiyermi", "H"}, {"terminal_no", 2}, {"kayit_id", "C1"}});
    v.sepet("C1", "B", 1, SiparisVeri::temsilci({}));
    s.tumu = false;
    s.nakliye = false;
    const int ikinci = v.kaydet(s);
    EXPECT_EQ(KatalogVeri::kodlar(v.ac(QStringLiteral("SELECT stok_kodu FROM tb_siparisdetay WHERE siparis_no = :n"),
                                       {{"n", ikinci}})),
              QStringList{"B"});
    EXPECT_EQ(v.deger(QStringLiteral("SELECT NAKLIYE_TUTAR FROM tb_siparis WHERE siparis_no = :n"), {{"n", ikinci}}).toDouble(), 0);
}

// A failure between the statements (after the header and the lines, before
// the basket lines go; or between header and lines) undoes everything.
TEST_F(SiparisButunluk, FailureInTheMiddleUndoesTheWholeOrder) {
    for (const char* tetik : {"BEFORE DELETE ON main.tb_sepet", "BEFORE INSERT ON main.tb_siparisdetay",
                              "AFTER UPDATE ON main.tb_siparis"}) {
        SCOPED_TRACE(tetik);
        // On the placing program's own connection.
        v.plasiyer().execute(
            QStringLiteral("CREATE TEMP TRIGGER tr_hata %1 BEGIN SELECT RAISE(ABORT, 'yapay hata'); END").arg(tetik));
        const QString once = v.durum();
        EXPECT_TRUE(v.hata().contains(QStringLiteral("yapay hata")));
        EXPECT_EQ(v.durum(), once);
        v.plasiyer().execute(QStringLiteral("DROP TRIGGER temp.tr_hata"));
    }
    EXPECT_GT(v.kaydet(), 0);
}

// ---- child processes: the test program itself, started with an environment
// that selects what the child does.

QString ortam(const char* ad) { return qEnvironmentVariable(ad); }

void bekle(sqlite3_context* ctx, int, sqlite3_value**) {
    QFile f(ortam("SIPARIS_ISARET"));
    if (f.open(QIODevice::WriteOnly)) f.close();
    QThread::sleep(60);  // killed before this ends
    sqlite3_result_int(ctx, 0);
}

TEST(SiparisCocuk, Calis) {
    const QString is = ortam("SIPARIS_COCUK");
    if (is.isEmpty()) GTEST_SKIP() << "only run as a child process";
    db::Connection c(QStringLiteral("dbCocuk"));
    db::ConnectionInfo info;
    info.engine = QStringLiteral("sqlite");
    info.file = ortam("SIPARIS_DB");
    info.applicationName = (is == QLatin1String("bekle") ? QStringLiteral("P1") : ortam("SIPARIS_PLASIYER")) +
                           QStringLiteral(".t1.v1");
    c.open(info);
    SiparisIstek s;
    if (is == QLatin1String("bekle")) {
        sqlite3* h = dynamic_cast<db::SqliteEngine&>(c.engine()).handle();
        sqlite3_create_function_v2(h, "bekle", 0, SQLITE_UTF8, nullptr, bekle, nullptr, nullptr, nullptr);
        c.execute(QStringLiteral("CREATE TEMP TRIGGER tr_bekle AFTER INSERT ON main.tb_siparisdetay BEGIN SELECT bekle(); END"));
    } else {
        s.tumu = ortam("SIPARIS_TUMU") == QLatin1String("1");
        s.plasiyerKodu = s.gonderen = ortam("SIPARIS_PLASIYER");
        const qint64 basla = ortam("SIPARIS_BASLA").toLongLong();
        while (QDateTime::currentMSecsSinceEpoch() < basla) QThread::usleep(200);
    }
    try {
        const int no = SiparisVeri::kaydet(c, s);
        printf("SIPARIS %d\n", no);
    } catch (const db::DbError& e) {
        printf("HATA %s\n", e.message().toUtf8().constData());
    }
    fflush(stdout);
}

QProcess* cocuk(const QString& is, const QString& db, QProcessEnvironment e) {
    auto* p = new QProcess;
    e.insert(QStringLiteral("SIPARIS_COCUK"), is);
    e.insert(QStringLiteral("SIPARIS_DB"), db);
    p->setProcessEnvironment(e);
    p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SiparisCocuk.Calis")});
    return p;
}

TEST_F(SiparisButunluk, KilledInTheMiddleLeavesNoTrace) {
    QTemporaryDir isaretYeri;
    const QString isaret = isaretYeri.filePath(QStringLiteral("icerde"));
    const QString once = v.durum();
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("SIPARIS_ISARET"), isaret);
    std::unique_ptr<QProcess> p(cocuk(QStringLiteral("bekle"), dosya(), e));
    ASSERT_TRUE(p->waitForStarted(10000));
    QElapsedTimer t;
    t.start();
    // The child is inside the write: header written, first line written.
    while (!QFileInfo::exists(isaret) && t.elapsed() < 30000) QThread::msleep(20);
    ASSERT_TRUE(QFileInfo::exists(isaret)) << p->readAllStandardOutput().toStdString();
    p->kill();  // SIGKILL
    ASSERT_TRUE(p->waitForFinished(10000));
    EXPECT_EQ(v.durum(), once);
    // The database is whole and takes the order afterwards.
    EXPECT_EQ(v.deger(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    EXPECT_GT(v.kaydet(), 0);
    EXPECT_EQ(v.deger(QStringLiteral("SELECT count(*) FROM tb_siparisdetay")).toInt(), 5);
}

// Two programs place the same customer's basket at the same moment, one the
// whole basket, the other his own lines: every marked line ends in exactly
// one order, and what is refused is refused as "nothing marked".
TEST_F(SiparisButunluk, TwoProgramsOrderEveryLineExactlyOnce) {
    v.sql(QStringLiteral("DELETE FROM tb_sepet"));
    const QString db = dosya();
    int toplamSatir = 0;
    for (int tur = 0; tur < 6; ++tur) {
        // 40 lines of P1 and 40 of P2 (the second works for customer C1 as sales support would).
        v.sql(QStringLiteral("DELETE FROM tb_sepet"));
        for (int i = 0; i < 40; ++i) {
            const QString kod = QStringLiteral("R%1_%2").arg(tur).arg(i);
            v.urun(kod, kod, "", "TRW", 10 + i, 20);
            v.sepet("C1", kod, 1, SiparisVeri::temsilci({}, i % 2 ? QStringLiteral("P1") : QStringLiteral("DESTEK")));
        }
        toplamSatir += 40;
        const qint64 basla = QDateTime::currentMSecsSinceEpoch() + 800;
        std::vector<std::unique_ptr<QProcess>> cocuklar;
        const struct {
            const char* plasiyer;
            const char* tumu;
        } kim[] = {{"P1", tur % 2 ? "1" : "0"}, {"DESTEK", "1"}};
        for (const auto& k : kim) {
            QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
            e.insert(QStringLiteral("SIPARIS_BASLA"), QString::number(basla));
            e.insert(QStringLiteral("SIPARIS_PLASIYER"), QString::fromLatin1(k.plasiyer));
            e.insert(QStringLiteral("SIPARIS_TUMU"), QString::fromLatin1(k.tumu));
            cocuklar.emplace_back(cocuk(QStringLiteral("yaris"), db, e));
        }
        QStringList cevaplar;
        for (auto& c : cocuklar) {
            ASSERT_TRUE(c->waitForFinished(60000));
            const QString cikti = QString::fromUtf8(c->readAllStandardOutput());
            for (const QString& satir : cikti.split(QLatin1Char('\n')))
                if (satir.startsWith(QLatin1String("SIPARIS")) || satir.startsWith(QLatin1String("HATA"))) cevaplar << satir;
        }
        SCOPED_TRACE(cevaplar.join(QStringLiteral(" | ")).toStdString());
        ASSERT_EQ(cevaplar.size(), 2);
        for (const QString& c : cevaplar)
            if (c.startsWith(QLatin1String("HATA"))) EXPECT_TRUE(c.contains(QStringLiteral("en az bir tane stok")));
        EXPECT_EQ(v.deger(QStringLiteral("SELECT count(*) FROM tb_sepet")).toInt(), 0);
    }
    EXPECT_EQ(v.deger(QStringLiteral("SELECT count(*) FROM tb_siparisdetay")).toInt(), toplamSatir);
    EXPECT_EQ(v.deger(QStringLiteral("SELECT count(DISTINCT stok_kodu) FROM tb_siparisdetay")).toInt(), toplamSatir);
    // No order without lines, and each order's totals are its own lines'.
    EXPECT_EQ(v.deger(QStringLiteral("SELECT count(*) FROM tb_siparis s WHERE NOT EXISTS"
                                     " (SELECT 1 FROM tb_siparisdetay d WHERE d.siparis_no = s.siparis_no)")).toInt(), 0);
    EXPECT_EQ(v.deger(QStringLiteral("SELECT count(*) FROM tb_siparis s JOIN vw_siparis_toplam t ON t.siparis_no = s.siparis_no"
                                     " WHERE abs(s.genel_toplam - t.genel_toplam) > 0.001")).toInt(), 0);
}

}  // namespace

namespace {

// The shipping methods of the dialog: the prompt row first, the customer's
// own and the general methods, the representatives' only for them, and no
// row at all for a customer without methods.
TEST(SevkTipleri, PromptRowOwnAndGeneralMethods) {
    SiparisVeri v;
    v.ekle("tb_sevktipi", {{"SIRA", 2}, {"SEVK_TIPI", "AMBAR"}, {"SEVK_ACIKLAMA", "Ambar"}, {"CARI_KOD", "C1"}});
    v.ekle("tb_sevktipi", {{"SIRA", 1}, {"SEVK_TIPI", "KARGO"}, {"SEVK_ACIKLAMA", "Kargo"}, {"CARI_KOD", "C1"}});
    v.ekle("tb_sevktipi", {{"SIRA", 3}, {"SEVK_TIPI", "KURYE"}, {"CARI_KOD", "C1"}, {"PLASIYER", 1}});
    auto tipler = [&](const char* cari, bool plasiyer) {
        return KatalogVeri::kodlar(v.ac(QStringLiteral("EXEC ap_CariSepetSevkTipiGetir :CARIKOD,:TIP"),
                                        {{"CARIKOD", QString::fromLatin1(cari)}, {"TIP", plasiyer}}),
                                   QStringLiteral("SEVK_TIPI"));
    };
    EXPECT_EQ(tipler("C1", false), (QStringList{"SEÇİNİZ", "KARGO", "AMBAR"}));
    EXPECT_EQ(tipler("C1", true), (QStringList{"SEÇİNİZ", "KARGO", "AMBAR", "KURYE"}));
    EXPECT_TRUE(tipler("C2", true).isEmpty());  // free text in the dialog
    v.ekle("tb_sevktipi", {{"SIRA", 1}, {"SEVK_TIPI", "GEL AL"}, {"CARI_KOD", ""}});
    EXPECT_EQ(tipler("C2", false), (QStringList{"SEÇİNİZ", "GEL AL"}));
    // "Son sipariş": the customer's last order sent that way.
    v.elHesabiSepet();
    const int no = v.kaydet();
    const db::DataSet d = v.ac(QStringLiteral("EXEC ap_CariSepetSevkTipiGetir :CARIKOD,:TIP"), {{"CARIKOD", "C1"}, {"TIP", false}});
    const int detay = d.fieldIndex(QStringLiteral("SEVK_DETAY"));
    EXPECT_TRUE(d.value(KatalogVeri::satirNo(d, "KARGO", "SEVK_TIPI"), detay).toString()
                    .endsWith(QStringLiteral(" - %1 nolu sipariş").arg(no)));
    EXPECT_TRUE(d.value(KatalogVeri::satirNo(d, "AMBAR", "SEVK_TIPI"), detay).toString().isEmpty());
}

// The overdue debt: debts due more than VADE days ago less every payment.
TEST(VadeKontrolSistemi, OverdueDebtLessPayments) {
    SiparisVeri v;
    v.sql(QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BORC, ALACAK, HAREKET_TURU) VALUES"
                         " ('C1', date('now', '-100 days'), date('now', '-70 days'), 1000, 0, 'B'),"
                         " ('C1', date('now', '-50 days'), date('now', '-20 days'), 700, 0, 'B'),"
                         " ('C1', date('now', '-5 days'), date('now', '-5 days'), 0, 250, 'D')"));
    // C1 is a customer of the representative P1 (the procedure keeps the caller to his customers).
    auto s1 = [&](int gun) {
        db::Query q(v.plasiyer(), QStringLiteral("EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"));
        q.setParam(QStringLiteral("CARIKOD"), QStringLiteral("C1")).setParam(QStringLiteral("VADE"), gun);
        q.open();
        q.first();
        return q.dataSet().value(0, 0).toDouble();
    };
    EXPECT_DOUBLE_EQ(s1(30), 750);   // 1000 overdue - 250 paid
    EXPECT_DOUBLE_EQ(s1(10), 1450);  // both debts overdue
    EXPECT_DOUBLE_EQ(s1(90), 0);     // nothing that old; never below 0
}

}  // namespace
