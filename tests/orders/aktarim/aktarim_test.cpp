// Transfer of waiting orders into the ERP: the document's fields, the
// monitor's skips and numbering, the detail path, exactly-once and the
// refusals.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <csignal>
#ifdef _WIN32
#include <windows.h>
#endif

#include "AktarimOrtami.h"
#include "core/db/DbError.h"
#include "orders/netopenx/BelgeBaskisi.h"
#include "orders/netopenx/NetsisOturumu.h"

using namespace aktarim;

// Lets a failed EXPECT_EQ show the text of a QString. It stands outside the anonymous namespace
// because googletest finds it by argument-dependent lookup, in the namespace of QString.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// googletest builds a new fixture for each test, so every test starts with its own database and
// document numbers begin again at 1.
class AktarimTest : public ::testing::Test {
protected:
    AktarimOrtami e;

    // Builds the selection as the monitor's grid would hold it, with the lock flag read from the
    // order at this moment, and keeps the order of nolar, which decides the numbering.
    MonitorSonucu monitor(const QList<int>& nolar, bool yazdir = false) {
        QList<MonitorSatiri> secim;
        for (int no : nolar)
            secim << MonitorSatiri{no, e.deger("SELECT kilitli FROM tb_siparis WHERE siparis_no = :NO", {{"NO", no}})
                                           .toString()};
        return monitorAktar(e.db.connection(), secim, e.ayar(), yazdir);
    }
    // The text a transfer was refused with ("" when it went through).
    QString monitorHatasi(int no) {
        // Only the ERP's own error type is turned into text; another exception leaves the helper
        // and fails the test, so it can't be mistaken for a refusal.
        try {
            monitor({no});
        } catch (const netopenx::NetOpenXHatasi& h) {
            return h.mesaj();
        }
        return {};
    }
};

// The cut is at the first "_K", whatever follows it: "FRN100_K2_K3" loses both suffixes, "FRN_100"
// stays whole because no K follows its underscore, and a code that starts with "_K" becomes empty.
TEST(ReelCode, TextBeforeTheFirstK) {
    EXPECT_EQ(ReelCode("FRN100_K2"), QStringLiteral("FRN100"));
    EXPECT_EQ(ReelCode("FRN100_K2_K3"), QStringLiteral("FRN100"));
    EXPECT_EQ(ReelCode("FRN100"), QStringLiteral("FRN100"));
    EXPECT_EQ(ReelCode("FRN_100"), QStringLiteral("FRN_100"));
    EXPECT_EQ(ReelCode("_KFRN"), QString());
}

// One order through the monitor, and the ERP's document read back field by field.
TEST_F(AktarimTest, DocumentFieldsFollowTheOrder) {
    // Each row is one order together with what the ERP should make of it. acik8 to acik10 are the
    // expected lengths of the three note pieces. kosullu is true only for the row that has both
    // branch 1 and customer C100; the two rows after it drop one of these each, to show that
    // neither is enough alone.
    struct Durum {
        const char* ad;
        int notUzunlugu;
        const char* stok;  // as the order line has it
        bool nakliye;
        bool proje;
        const char* sube;
        const char* cari;
        int acik8, acik9, acik10;
        bool kosullu;
    } durumlar[] = {
        {"no note", 0, "FLT200", false, false, "0", "C200", 0, 0, 0, false},
        {"100 characters", 100, "FLT200", false, false, "0", "C200", 100, 0, 0, false},
        {"250 characters", 250, "FLT200_K1", true, false, "0", "C200", 100, 100, 50, false},
        {"1,000 characters", 1000, "FRN100_K", false, true, "0", "C200", 100, 100, 100, false},
        {"condition pricing on", 10, "AMR300", true, true, "1", "C100", 10, 0, 0, true},
        {"branch on, card without condition", 10, "AMR300", false, false, "1", "C200", 10, 0, 0, false},
        {"card with condition, branch off", 10, "AMR300", false, false, "0", "C100", 10, 0, 0, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        YeniSiparis y;
        y.cari = QString::fromLatin1(d.cari);
        y.sube = QString::fromLatin1(d.sube);
        QString not_;
        // The letters run from a to z and start again, so a piece cut at a wrong place shows up as
        // different text: position 0 holds an a, position 100 a w and position 200 an s.
        for (int i = 0; i < d.notUzunlugu; ++i) not_ += QChar(u'a' + i % 26);
        y.not_ = not_;
        y.nakliye = d.nakliye;
        y.nakliyeTutar = d.nakliye ? 150 : 0;
        // Quantity, price, note and warehouse all differ from the defaults of SiparisSatiri, so a
        // value that was not carried over from the line would be noticed.
        y.satirlar = {{QString::fromLatin1(d.stok), 3, 200, QStringLiteral("raf notu"), 2}};
        const int no = e.siparis(y);
        AktarimAyari a = e.ayar();
        a.projeAktif = d.proje;
        // The project code is set in every row while projeAktif varies, so the empty PROJE_KODU
        // expected further down proves that the switch decides and not the code. VAT inclusion
        // follows the same column of the table to save a further one.
        a.projeKodu = QStringLiteral("PRJ7");
        a.kdvDahil = d.proje;
        monitorAktar(e.db.connection(), {{no, QStringLiteral("H")}}, a, false);

        const QString belgeNo = e.deger("SELECT entegre_no FROM tb_siparis WHERE siparis_no = :NO", {{"NO", no}}).toString();
        // A number is the series letter and 14 digits, as in A00000000000001. The check is fatal
        // because the number is the key of all the queries that follow.
        ASSERT_EQ(belgeNo.size(), 15);
        const QVariantMap k{{"NO", belgeNo}};
        const db::DataSet u = e.db.connection().select(
            "SELECT CARI_KODU, TARIH, ACIKLAMA, PLA_KODU, PROJE_KODU, FAT_ALTM1, KDV_DAHILMI, KOSULKODU, ODEMEGUNU,"
            " ODEMETARIHI FROM TBLSIPAMAS WHERE FATIRS_NO = :NO AND FTIRSIP = '6'",
            k);
        // Fatal as well: the reads below take row 0, which exists only if the document was found.
        ASSERT_EQ(u.recordCount(), 1);
        const QString bugun = QDate::currentDate().toString("yyyy-MM-dd") + " 00:00:00";
        EXPECT_EQ(u.value(0, "CARI_KODU").toString(), y.cari);
        EXPECT_EQ(u.value(0, "TARIH").toString(), bugun);
        EXPECT_EQ(u.value(0, "ACIKLAMA").toString(), QString::number(no));
        // These orders name no representative, so the expected code depends on the customer alone.
        // DetailPathPrintsWithBasimAndChosenRepresentative covers a code chosen by the user.
        EXPECT_EQ(u.value(0, "PLA_KODU").toString(), y.cari == "C100" ? QStringLiteral("P01") : QStringLiteral("P02"));
        EXPECT_EQ(u.value(0, "PROJE_KODU").toString(), d.proje ? QStringLiteral("PRJ7") : QString());
        EXPECT_DOUBLE_EQ(u.value(0, "FAT_ALTM1").toDouble(), d.nakliye ? 150 : 0);
        EXPECT_EQ(u.value(0, "KDV_DAHILMI").toInt(), d.proje ? 1 : 0);
        EXPECT_EQ(u.value(0, "KOSULKODU").toString(), d.kosullu ? QStringLiteral("K1") : QString());
        // Condition K1 gives 45 days, so payment is due 45 days from today; without a condition
        // the due date is today and not empty.
        const QString vade = QDate::currentDate().addDays(d.kosullu ? 45 : 0).toString("yyyy-MM-dd") + " 00:00:00";
        EXPECT_EQ(u.value(0, "ODEMETARIHI").toString(), vade);

        const db::DataSet ek = e.db.connection().select(
            "SELECT ACIK3, ACIK4, ACIK8, ACIK9, ACIK10, ACIK11, ACIK14 FROM TBLFATUEK WHERE FATIRSNO = :NO AND FKOD = '6'", k);
        ASSERT_EQ(ek.recordCount(), 1);
        EXPECT_EQ(ek.value(0, "ACIK3").toString(), QStringLiteral("BVAR"));
        EXPECT_EQ(ek.value(0, "ACIK4").toString(), QStringLiteral("KARGO"));
        // The note is spread over three fields of 100 characters. With 250 characters they receive
        // 100, 100 and 50; with 1,000 they are full at 300 and the rest is in none of them. For a
        // shorter note mid() returns what is left or an empty string, so the same expression
        // serves all rows.
        EXPECT_EQ(ek.value(0, "ACIK8").toString(), not_.mid(0, 100));
        EXPECT_EQ(ek.value(0, "ACIK8").toString().size(), d.acik8);
        EXPECT_EQ(ek.value(0, "ACIK9").toString().size(), d.acik9);
        EXPECT_EQ(ek.value(0, "ACIK10").toString().size(), d.acik10);
        EXPECT_EQ(ek.value(0, "ACIK10").toString(), not_.mid(200, 100));
        // With plasiyermi at H the customer's code is expected here; the next test covers an order
        // placed by a representative.
        EXPECT_EQ(ek.value(0, "ACIK11").toString(), y.cari);
        EXPECT_EQ(ek.value(0, "ACIK14").toString(), d.nakliye ? QStringLiteral("NAKLİYE YAZILACAK") : QString());

        const db::DataSet s = e.db.connection().select(
            "SELECT STOK_KODU, STHAR_GCMIK, DEPO_KODU, STHAR_DOVTIP, STHAR_DOVFIAT, STHAR_KDV, STHAR_SATISK,"
            " STHAR_SATISK2, STHAR_BF, STHAR_ODEGUN, VADE_TARIHI, EKALAN1, PROJE_KODU FROM TBLSIPATRA WHERE FISNO = :NO",
            k);
        ASSERT_EQ(s.recordCount(), 1);
        // The order line may carry a suffix, as in "FLT200_K1", but the ERP line must hold the
        // bare product code "FLT200".
        EXPECT_EQ(s.value(0, "STOK_KODU").toString(), ReelCode(QString::fromLatin1(d.stok)));
        EXPECT_DOUBLE_EQ(s.value(0, "STHAR_GCMIK").toDouble(), 3);
        EXPECT_EQ(s.value(0, "DEPO_KODU").toInt(), 2);
        // The currency the ERP filled from the product, its price times the customer's multiplier.
        const QString reel = ReelCode(QString::fromLatin1(d.stok));
        EXPECT_EQ(s.value(0, "STHAR_DOVTIP").toInt(),
                  e.sayi("SELECT DOVIZ_TIPI FROM tb_stoksabit WHERE STOK_KODU = :K", {{"K", reel}}));
        EXPECT_NEAR(s.value(0, "STHAR_DOVFIAT").toDouble(),
                    e.deger("SELECT DOVIZ_FIAT FROM tb_stoksabit WHERE STOK_KODU = :K", {{"K", reel}}).toDouble() *
                        (y.cari == "C100" ? 1.1 : 1.0),
                    1e-9);
        EXPECT_DOUBLE_EQ(s.value(0, "STHAR_KDV").toDouble(), 20) << "the order line's VAT rate, not the product's";
        // The line's first discount of 10 is expected as 0.0001, a hundred-thousandth of it, while
        // the second one is stored unchanged as 5.
        EXPECT_NEAR(s.value(0, "STHAR_SATISK").toDouble() * 100000, 10, 1e-9);
        EXPECT_DOUBLE_EQ(s.value(0, "STHAR_SATISK2").toDouble(), 5);
        EXPECT_DOUBLE_EQ(s.value(0, "STHAR_BF").toDouble(), 200);
        EXPECT_EQ(s.value(0, "STHAR_ODEGUN").toInt(), d.kosullu ? 45 : 0);
        // Unlike the payment date in the document's header, the line's due date stays empty when
        // no condition applies.
        EXPECT_EQ(s.value(0, "VADE_TARIHI").toString(), d.kosullu ? vade : QString());
        EXPECT_EQ(s.value(0, "EKALAN1").toString(), QStringLiteral("raf notu"));
        EXPECT_EQ(s.value(0, "PROJE_KODU").toString(), d.proje ? QStringLiteral("PRJ7") : QString());
    }
}

TEST_F(AktarimTest, WhoPlacedTheOrderGoesIntoExplanationEleven) {
    YeniSiparis y;
    y.plasiyermi = QStringLiteral("E");
    y.plasiyerKodu = QStringLiteral("PLS01");
    const int no = e.siparis(y);
    monitor({no});
    // No WHERE is needed, since this test's database holds a single document.
    EXPECT_EQ(e.deger("SELECT ACIK11 FROM TBLFATUEK").toString(), QStringLiteral("PLS01"));
}

TEST_F(AktarimTest, MonitorSkipsLockedAndNoLongerWaitingOrdersAndNumbersTheRestInSelectionOrder) {
    YeniSiparis kilitli;
    kilitli.kilitli = QStringLiteral("E");
    YeniSiparis aktarilmis;
    aktarilmis.durum = QStringLiteral("E");
    YeniSiparis silinmis;
    silinmis.durum = QStringLiteral("S");
    // The declarators run from left to right, so the order numbers rise as a, k, b, x, s, c. The
    // selection below uses a different sequence on purpose.
    const int a = e.siparis({}), k = e.siparis(kilitli), b = e.siparis({}), x = e.siparis(aktarilmis),
              s = e.siparis(silinmis), c = e.siparis({});
    // c was created last but is selected first, so it must get number 1; numbering by order number
    // would give that to a. The skipped orders between them use up no number, and 9999 stands for
    // an order that isn't in the table at all.
    const MonitorSonucu r = monitor({c, a, k, x, s, b, 9999});
    EXPECT_EQ(r.aktarilan, (QList<int>{c, a, b}));
    EXPECT_EQ(r.atlanan, (QList<int>{k, x, s, 9999}));
    EXPECT_EQ(e.durum(c), QStringLiteral("E/E/A00000000000001"));
    EXPECT_EQ(e.durum(a), QStringLiteral("E/E/A00000000000002"));
    EXPECT_EQ(e.durum(b), QStringLiteral("E/E/A00000000000003"));
    // The locked order keeps its waiting state and has no document number.
    EXPECT_EQ(e.durum(k), QStringLiteral("H/H/"));
    EXPECT_EQ(e.sayi("SELECT count(*) FROM TBLSIPAMAS"), 3);
    const db::DataSet u = e.db.connection().select(
        "SELECT aktaran, siparis_yanit, onay_tarih FROM tb_siparis WHERE siparis_no = :NO", {{"NO", a}});
    EXPECT_EQ(u.value(0, "aktaran").toString(), QStringLiteral("DESTEK"));
    EXPECT_EQ(u.value(0, "siparis_yanit").toString(), QString());
    EXPECT_FALSE(u.value(0, "onay_tarih").isNull());
    EXPECT_EQ(e.sayi("SELECT count(*) FROM tb_siparisaktarim"), 0) << "no order is left held";
    EXPECT_TRUE(e.dialoglar.messages.isEmpty()) << "skips are silent";
}

TEST_F(AktarimTest, MonitorPrintsEachTransferredOrderToThePreview) {
    const int a = e.siparis({}), b = e.siparis({});
    QStringList basilan;
    // The preview hook is shared by the whole program, and this replacement writes into a local
    // list.
    netopenx::onizlemeGosterici() = [&](const netopenx::BelgeBaskisi& p) { basilan << p.belgeNo + " " + p.cariKod; };
    monitor({a, b}, true);
    // Must be cleared before the test ends, because the hook holds a reference to basilan; a later
    // print would write into a list that no longer exists.
    netopenx::onizlemeGosterici() = {};
    EXPECT_EQ(basilan, (QStringList{"A00000000000001 C200", "A00000000000002 C200"}));
}

// The write-back fails after the ERP has saved: the order waits on, its
// document stays in the ERP, and the next transfer writes that document
// back instead of making another (and takes no new number).
TEST_F(AktarimTest, TransferAgainAfterAFailedWriteBackMakesNoSecondDocument) {
    const int no = e.siparis({});
    // The trigger fires only for updates that name onaylanmis on tb_siparis. The ERP tables are
    // not touched by it, so the document is saved first and only the write-back is stopped.
    e.sql("CREATE TRIGGER tr_yazma BEFORE UPDATE OF onaylanmis ON tb_siparis BEGIN SELECT RAISE(ABORT, 'kilit zaman aşımı'); END");
    EXPECT_EQ(monitorHatasi(no), QStringLiteral("Netsis Uyari Mesajı: kilit zaman aşımı"));
    // The two checks together describe the state in between: the ERP has the document while the
    // order still counts as waiting.
    EXPECT_EQ(e.erpBelgeleri(no), 1);
    EXPECT_EQ(e.durum(no), QStringLiteral("H/H/"));
    EXPECT_EQ(e.sayi("SELECT count(*) FROM tb_siparisaktarim"), 0) << "the failed transfer let the order go";
    e.sql("DROP TRIGGER tr_yazma");

    const MonitorSonucu r = monitor({no});
    EXPECT_EQ(r.aktarilan, QList<int>{no});
    EXPECT_EQ(e.erpBelgeleri(no), 1);
    EXPECT_EQ(e.durum(no), QStringLiteral("E/E/A00000000000001"));
    // The counter still stands at 1 after two transfers, so the second one found the existing
    // document by the order's reference and reserved nothing.
    EXPECT_EQ(e.sayi("SELECT SON_NUMARA FROM TBLSERINO WHERE SUBE_KODU = 0 AND FTIRSIP = '6'"), 1);
}

// Dies at once, as a killed program does (QProcess sees a crash).
[[noreturn]] void aniden() {
#ifdef _WIN32
    // An exit code in the range of Windows exceptions makes QProcess report a crash; an ordinary
    // code would look like a normal exit.
    TerminateProcess(GetCurrentProcess(), 0xC0000005);
#else
    // SIGKILL can't be caught, so no destructor or exit handler runs and the hold on the order
    // stays in the database, as after a real kill.
    std::raise(SIGKILL);
#endif
    // Reached only if the calls above return, and needed to keep the promise of [[noreturn]].
    std::abort();
}

// The child side of the crash test: transfers the order of ERP_COCUK_SIPARIS
// in the database ERP_COCUK_DB and dies the moment the ERP has saved.
TEST(AktarimCocuk, DiesAfterTheErpSave) {
    // In a normal run of the suite the variable is missing and the test skips itself;
    // cocukBaslat() sets it for the child.
    if (qEnvironmentVariableIsEmpty("ERP_COCUK_DB")) GTEST_SKIP() << "only as a child process";
    db::Connection c(QStringLiteral("dbSirket"));
    db::ConnectionInfo i;
    i.file = qEnvironmentVariable("ERP_COCUK_DB");
    c.open(i);
    AktarimAyari a;
    a.seriNo = QStringLiteral("A");
    a.aktaran = QStringLiteral("COCUK");
    a.sunucu = i;
    // The child is a separate process and can't reach the parent's fixture, so it builds the ERP
    // login itself, with the branch that the transfer asks for.
    a.giris = [](int sube) {
        netopenx::SirketGirisi g;
        g.vtAdi = QStringLiteral("DORVELAN");
        g.kullanici = QStringLiteral("NTSDESTEK");
        g.sifre = QStringLiteral("ntsdestek");
        g.sube = sube;
        return g;
    };
    const int no = qEnvironmentVariableIntValue("ERP_COCUK_SIPARIS");
    // Only the presence of the variable counts, not its value. Without it the callback below does
    // nothing and the child completes the transfer.
    const bool olsun = qEnvironmentVariableIsSet("ERP_COCUK_OLSUN");
    // If the transfer throws, googletest fails the test and the child ends with a nonzero exit
    // code, which the parent checks in the two-process test.
    monitorAktar(c, {{no, QStringLiteral("H")}}, a, false,
                 {}, [&](int, const QString&) {
                     if (olsun) aniden();
                 });
}

// Starts this same test program again, limited to the child test, and returns without waiting for
// it. The caller owns the returned process; both callers put it into a unique_ptr at once.
QProcess* cocukBaslat(const QString& dosya, int siparisNo, bool olsun) {
    auto* p = new QProcess;
    // Starts from the parent's environment, because setProcessEnvironment() replaces the whole set
    // and the child may need the library paths in it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ERP_COCUK_DB", dosya);
    env.insert("ERP_COCUK_SIPARIS", QString::number(siparisNo));
    if (olsun) env.insert("ERP_COCUK_OLSUN", "1");
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=AktarimCocuk.DiesAfterTheErpSave"});
    return p;
}

TEST_F(AktarimTest, ACrashBetweenTheErpSaveAndTheWriteBackLeavesOneDocument) {
    const int no = e.siparis({});
    std::unique_ptr<QProcess> p(cocukBaslat(e.db.path(), no, true));
    ASSERT_TRUE(p->waitForFinished(60000));
    // Shows that the child really died in the callback. Had it skipped the order or failed with an
    // error, it would have exited normally and the checks below would prove nothing about a crash.
    EXPECT_EQ(p->exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(e.erpBelgeleri(no), 1);
    EXPECT_EQ(e.durum(no), QStringLiteral("H/H/"));
    EXPECT_EQ(e.sayi("SELECT count(*) FROM tb_siparisaktarim"), 1) << "the dead transfer's hold is left behind";

    // The same order goes through again in the living process. It has to get past the hold left
    // behind and then take over the document already saved, which is why the number is still 1.
    const MonitorSonucu r = monitor({no});
    EXPECT_EQ(r.aktarilan, QList<int>{no}) << "a hold of an ended process holds nothing";
    EXPECT_EQ(e.erpBelgeleri(no), 1);
    EXPECT_EQ(e.durum(no), QStringLiteral("E/E/A00000000000001"));
}

// Two sales-support users transfer the same selection at the same time.
TEST_F(AktarimTest, TwoProcessesTransferringTheSameOrdersMakeOneDocumentEach) {
    QList<int> nolar;
    for (int i = 0; i < 6; ++i) nolar << e.siparis({});
    // Each child transfers every order, one after the other, in its own process.
    std::vector<std::unique_ptr<QProcess>> cocuklar;
    // Two children are started for each of the six orders, twelve in all, and each child handles a
    // single order. All are started before the first wait, so that their transfers can overlap.
    for (int c = 0; c < 2; ++c)
        for (int no : nolar) cocuklar.emplace_back(cocukBaslat(e.db.path(), no, false));
    for (auto& p : cocuklar) {
        ASSERT_TRUE(p->waitForFinished(60000));
        // The child that comes second must end normally too: finding its order held or already
        // transferred is a skip and not an error.
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString();
    }
    for (int no : nolar) {
        EXPECT_EQ(e.erpBelgeleri(no), 1) << no;
        // Which order gets which number depends on the race, so only the series letter is checked.
        EXPECT_TRUE(e.durum(no).startsWith("E/E/A")) << no;
    }
    // Six documents for twelve transfers; this would also catch a document that carries none of
    // the references counted above.
    EXPECT_EQ(e.sayi("SELECT count(*) FROM TBLSIPAMAS"), 6);
}

TEST_F(AktarimTest, RefusalsLeaveNothingHalfWritten) {
    // siparis makes the order and bozan, where given, damages the ERP data before the transfer. An
    // empty mesajlar demands that no dialog was shown, because the lists are compared as a whole.
    struct Durum {
        const char* ad;
        std::function<YeniSiparis()> siparis;
        std::function<void(AktarimOrtami&)> bozan;
        QStringList mesajlar;  // cautions shown while the ERP was open
        const char* hata;
    } durumlar[] = {
        {"customer unknown to the ERP", [] { YeniSiparis y; y.kayitCari = "C999"; return y; }, {}, {},
         "Netsis Uyari Mesajı: C999 kodlu cari bulunamadı."},
        {"product unknown to the ERP",
         [] { YeniSiparis y; y.satirlar = {{"FLT200", 1, 10}, {"YOK1", 1, 10}}; return y; }, {}, {},
         "Netsis Uyari Mesajı: YOK1 kodlu stok kartı bulunamadı."},
        {"quantity 0", [] { YeniSiparis y; y.satirlar = {{"FLT200", 0, 10}}; return y; }, {}, {},
         "Netsis Uyari Mesajı: 1. kalemde (FLT200) miktar sıfır olamaz."},
        {"wrong ERP password", [] { return YeniSiparis{}; },
         [](AktarimOrtami& o) { o.sql("UPDATE TBLERPKULLANICI SET SIFRE = 'baska' WHERE KULLANICI = 'NTSDESTEK'"); },
         {"Netsis Hata : Kullanıcı adı veya şifresi hatalı."}, "Netsis Uyari Mesajı: Şirket açık değil."},
        {"branch without parameters", [] { YeniSiparis y; y.sube = "2"; return y; }, {},
         {"Netsis Hata : 2 numaralı şubenin belge parametreleri tanımlı değil."},
         "Netsis Uyari Mesajı: Şirket açık değil."},
        {"series missing in the branch", [] { return YeniSiparis{}; },
         [](AktarimOrtami& o) { o.sql("DELETE FROM TBLSERINO WHERE SUBE_KODU = 0 AND FTIRSIP = '6'"); }, {},
         "Netsis Uyari Mesajı: Numara Alınamadı. Hata mesaji: A serisi 0 numaralı şube için tanımlı değil."},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Each case gets an environment of its own, since the damage done by bozan and the numbers
        // already spent would otherwise reach the next case.
        AktarimOrtami o;
        const int no = o.siparis(d.siparis());
        // An empty std::function converts to false, so cases without damage go straight on to the
        // transfer.
        if (d.bozan) d.bozan(o);
        // Stays empty if nothing is thrown, and the comparison with the expected text then fails.
        QString hata;
        try {
            monitorAktar(o.db.connection(), {{no, "H"}}, o.ayar(), false);
        } catch (const netopenx::NetOpenXHatasi& h) {
            hata = h.mesaj();
        }
        EXPECT_EQ(hata, QString::fromUtf8(d.hata));
        EXPECT_EQ(o.mesajlar(), d.mesajlar);
        // The unknown product comes second, after a valid line, so this also shows that the header
        // and the first line did not stay behind.
        EXPECT_EQ(o.belgeSatirlari(), 0);
        EXPECT_EQ(o.durum(no), QStringLiteral("H/H/"));
        EXPECT_EQ(o.sayi("SELECT count(*) FROM tb_siparisaktarim"), 0);
        // The expected counter is derived from the error text. "kodlu" or "miktar" appears when
        // the ERP refused the document's content, after number 1 had been reserved; in the other
        // cases the company or the series was not available, so the sum is 0. ifnull covers a
        // table without any matching series row.
        EXPECT_EQ(o.sayi("SELECT ifnull(sum(SON_NUMARA), 0) FROM TBLSERINO WHERE FTIRSIP = '6'"),
                  QString::fromUtf8(d.hata).contains("kodlu") || QString::fromUtf8(d.hata).contains("miktar") ? 1 : 0)
            << "a number reserved before the ERP refused the document is spent";
    }
}

TEST_F(AktarimTest, AFailureEndsTheRunButOrdersDoneBeforeStayDone) {
    YeniSiparis bozuk;
    // Only the registered customer is unknown, while cari stays C200: the ERP document is made out
    // to kayitCari.
    bozuk.kayitCari = QStringLiteral("C999");
    const int a = e.siparis({}), b = e.siparis(bozuk), c = e.siparis({});
    // The exception leaves monitorAktar() itself, so the caller gets no result lists and the state
    // must be read from the orders.
    EXPECT_THROW(monitor({a, b, c}), netopenx::NetOpenXHatasi);
    EXPECT_EQ(e.durum(a), QStringLiteral("E/E/A00000000000001"));
    EXPECT_EQ(e.durum(b), QStringLiteral("H/H/"));
    EXPECT_EQ(e.durum(c), QStringLiteral("H/H/")) << "the run ended at the failure";
}

TEST_F(AktarimTest, KernelThatCannotBeCreatedStopsTheWholeRun) {
    const int a = e.siparis({}), b = e.siparis({});
    AktarimAyari ayar = e.ayar();
    // Only the ERP side points to a file that doesn't exist; the application's own connection
    // still works, so the orders can be read and held.
    ayar.sunucu.file = e.db.folder() + "/yok.db";
    // This ends with NetsisIptal, while a refused document ends with NetOpenXHatasi. The message
    // has already been shown by then, as the next check proves.
    EXPECT_THROW(monitorAktar(e.db.connection(), {{a, "H"}, {b, "H"}}, ayar, false), netopenx::NetsisIptal);
    // Fatal because front() on an empty list is not allowed.
    ASSERT_EQ(e.mesajlar().size(), 1) << "one message, the remaining orders are not tried";
    EXPECT_TRUE(e.mesajlar().front().startsWith("NetopenX ayarları bulunamıyor..."));
    EXPECT_EQ(e.sayi("SELECT count(*) FROM tb_siparisaktarim"), 0);
}

TEST_F(AktarimTest, DetailPathTypedAutomaticAndEmptyNumbers) {
    const int typed = e.siparis({}), otomatik = e.siparis({}), bos = e.siparis({});
    DetayIstegi i;
    i.siparisNo = typed;
    // Automatic numbering is on and the series is A, yet the typed number of series B must win.
    i.belgeNo = QStringLiteral("B00000000000777");
    i.seri = QStringLiteral("A");
    i.seriOtomatik = true;
    // A fixed date that differs from today's shows that the document takes the date of the
    // request.
    i.tarih = QDate(2026, 12, 24);
    i.yanit = QStringLiteral("Depoya iletildi");
    DetaySonucu r = detayAktar(e.db.connection(), i, e.ayar());
    EXPECT_TRUE(r.aktarildi);
    EXPECT_EQ(r.belgeNo, QStringLiteral("B00000000000777"));
    EXPECT_EQ(e.durum(typed), QStringLiteral("E/E/B00000000000777"));
    EXPECT_EQ(e.deger("SELECT siparis_yanit FROM tb_siparis WHERE siparis_no = :NO", {{"NO", typed}}).toString(),
              QStringLiteral("Depoya iletildi"));
    EXPECT_EQ(e.deger("SELECT TARIH FROM TBLSIPAMAS WHERE FATIRS_NO = 'B00000000000777'").toString(),
              QStringLiteral("2026-12-24 00:00:00"));
    // Checked before the next transfer, as the messages are collected over the whole test.
    EXPECT_EQ(e.mesajlar(), QStringList{"Sipariş hatasız bir şekilde Netsis'e aktarıldı..."});

    i.siparisNo = otomatik;
    // The rest of the request is kept from the first transfer. The result is number 1 because the
    // typed B number did not move the counter of series A.
    i.belgeNo.clear();
    r = detayAktar(e.db.connection(), i, e.ayar());
    EXPECT_EQ(r.belgeNo, QStringLiteral("A00000000000001"));

    // Without automatic numbering an empty number is the ERP's: the branch's series.
    i.siparisNo = bos;
    i.seriOtomatik = false;
    r = detayAktar(e.db.connection(), i, e.ayar());
    EXPECT_EQ(r.belgeNo, QStringLiteral("A00000000000002"));

    // The same request once more: an order that is already transferred is reported through
    // aktarildi, without an exception, and gets no second document.
    r = detayAktar(e.db.connection(), i, e.ayar());
    EXPECT_FALSE(r.aktarildi) << "no longer waiting";
    EXPECT_EQ(e.erpBelgeleri(bos), 1);
}

TEST_F(AktarimTest, DetailPathFailureGivesBackTheNumberAndWritesNothing) {
    YeniSiparis y;
    y.satirlar = {{"FLT200", 1, 10}, {"YOK1", 1, 10}};
    const int no = e.siparis(y);
    DetayIstegi i;
    i.siparisNo = no;
    i.seri = QStringLiteral("A");
    i.seriOtomatik = true;
    i.tarih = QDate::currentDate();
    // FAIL() leaves the test at once, so the checks below run only after the expected exception
    // was caught.
    try {
        detayAktar(e.db.connection(), i, e.ayar());
        FAIL() << "refused";
    } catch (const DetayAktarimHatasi& h) {
        EXPECT_EQ(h.mesaj(), QStringLiteral("Netsis Uyari Mesajı: YOK1 kodlu stok kartı bulunamadı."));
        // The exception carries the number that had been reserved, so the user's form can show it
        // again although no document exists.
        EXPECT_EQ(h.belgeNo(), QStringLiteral("A00000000000001")) << "the number goes back into the box";
    }
    EXPECT_EQ(e.belgeSatirlari(), 0);
    EXPECT_EQ(e.durum(no), QStringLiteral("H/H/"));

    // One character too short and one too long: 14 and 16 instead of 15.
    for (const char* yanlis : {"A0000000000001", "A000000000000001"}) {
        i.belgeNo = QString::fromLatin1(yanlis);
        EXPECT_THROW(detayAktar(e.db.connection(), i, e.ayar()), DetayAktarimHatasi) << yanlis;
    }
    EXPECT_EQ(e.belgeSatirlari(), 0);
}

TEST_F(AktarimTest, DetailPathPrintsWithBasimAndChosenRepresentative) {
    const int no = e.siparis({});
    QStringList basilan;
    netopenx::onizlemeGosterici() = [&](const netopenx::BelgeBaskisi& p) { basilan << p.belgeNo; };
    DetayIstegi i;
    i.siparisNo = no;
    // Neither a number nor a series is given here, so the list below is compared with the number
    // that the transfer returns and not with a fixed one.
    i.tarih = QDate::currentDate();
    i.basim = true;
    // The customer is C200, whose documents otherwise carry P02, so P09 can only come from the
    // request.
    i.plasiyerKodu = QStringLiteral("P09");
    const DetaySonucu r = detayAktar(e.db.connection(), i, e.ayar());
    // Cleared before basilan goes out of scope, for the hook still refers to it.
    netopenx::onizlemeGosterici() = {};
    EXPECT_EQ(basilan, QStringList{r.belgeNo});
    EXPECT_EQ(e.deger("SELECT PLA_KODU FROM TBLSIPAMAS").toString(), QStringLiteral("P09"));
}

}  // namespace
