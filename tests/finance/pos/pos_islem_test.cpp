// The POS procedures on a real database: who sees which receipts, the
// representatives' report by days, the POS notice announced once per payment
// and only to sales support, the return request (scoped, numbered; races and
// crashes in tests/reliability), the returns page and the notice timer.
#include <QLabel>

#include "core/db/DbError.h"
#include "core/main/SayfaKayit.h"
#include "core/ui/Ses.h"
#include "finance/pos/PosOrtami.h"
#include "finance/pos/PosSayfalari.h"
#include "finance/pos/SanalPosIslem.h"
#include "finance/pos/TtabIade.h"
#include "finance/pos/TtabPlsSanalPOS.h"
#include "core/OturumDurumu.h"
#include "core/ui/Grid.h"
#include "core/ui/GridYardimci.h"

#include <QDateEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Each row pairs a login with the customer code it asks for. The expected counts rest on the
// receipts PosOrtami sets up: two for C100 and one for C200.
struct Kapsam {
    const char* giris;  // the login of the connection
    const char* cari;
    int makbuz;         // receipts seen
};

class MakbuzKapsami : public ::testing::TestWithParam<Kapsam> {};

TEST_P(MakbuzKapsami, OnlyTheUsersOwnCustomers) {
    const Kapsam& k = GetParam();
    PosOrtami o;
    // Only the staff logins need a row here. PLS1 carries the code P1, while DESTEK has an empty
    // code and another KULLANICITIPI. C100 and C200 get no row in this table from the test.
    o.sql("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, KULLANICITIPI) VALUES"
          " ('PLS1', 'P1', 1), ('DESTEK', '', 2)");
    // The login goes in front of the terminal and version parts of the connection's name. The
    // query is scoped by this connection, so the customer code passed to bankaMakbuzlari cannot
    // widen what the login sees.
    auto c = o.db.openAnother(QString::fromLatin1(k.giris) + QStringLiteral(".t1.v" SIPARIS_VERSION));
    EXPECT_EQ(finans::bankaMakbuzlari(*c, QString::fromLatin1(k.cari)).recordCount(), k.makbuz) << k.giris << " " << k.cari;
}

// A customer outside the scope gives an empty result and no exception: C100 asking for C200
// expects 0, while DESTEK asking for the same C200 finds its one receipt. PLS1 reaches C100 but
// not C200.
INSTANTIATE_TEST_SUITE_P(Girisler, MakbuzKapsami,
                         ::testing::Values(Kapsam{"C100", "C100", 2}, Kapsam{"C100", "C200", 0}, Kapsam{"C200", "C100", 0},
                                           Kapsam{"C200", "C200", 1}, Kapsam{"PLS1", "C100", 2}, Kapsam{"PLS1", "C200", 0},
                                           Kapsam{"DESTEK", "C200", 1}));

TEST(SanalPosRaporu, RepresentativesCustomersBetweenTheDaysBothIncluded) {
    PosOrtami o;
    // DESTEK sees the payments of both representatives, so in the calls below it is the pls
    // argument that narrows the rows and not the login.
    o.sql("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, KULLANICITIPI) VALUES ('DESTEK', '', 2)");
    auto c = o.db.openAnother(QStringLiteral("DESTEK.t1.v" SIPARIS_VERSION));
    // Returns the amounts in row order, so each comparison checks the sorting as well as which
    // payments were selected.
    const auto islemler = [&](const QString& pls, QDate bas, QDate bit) {
        const db::DataSet d = finans::sanalPosOdemeleri(*c, pls, bas, bit);
        QList<double> v;
        for (int i = 0; i < d.recordCount(); ++i) v << d.value(i, QStringLiteral("TUTAR")).toDouble();
        return v;
    };
    // 1000 was paid on 1 December and 2500.5 on the 3rd at 16:40, so the newest comes first and
    // the last day counts up to its end, not just to midnight.
    EXPECT_EQ(islemler(QStringLiteral("P1"), QDate(2026, 12, 1), QDate(2026, 12, 3)), (QList<double>{2500.5, 1000}));
    EXPECT_EQ(islemler(QStringLiteral("P1"), QDate(2026, 12, 2), QDate(2026, 12, 3)), (QList<double>{2500.5}));
    // An empty representative code means no filter: the 700 of P2, paid on the 2nd, appears beside
    // the 1000 of P1.
    EXPECT_EQ(islemler(QString(), QDate(2026, 12, 1), QDate(2026, 12, 2)), (QList<double>{700, 1000}));
    // The days are reversed. The 700 of P2 lies between them, so the empty list comes from the
    // order of the bounds, which is accepted without an error.
    EXPECT_EQ(islemler(QStringLiteral("P2"), QDate(2026, 12, 3), QDate(2026, 12, 1)), QList<double>{});
    const db::DataSet d = finans::sanalPosOdemeleri(*c, QStringLiteral("P2"), QDate(2026, 12, 2), QDate(2026, 12, 2));
    ASSERT_EQ(d.recordCount(), 1);
    // Grid columns find their data by these field names, as the page test further down does with
    // ISLEMTARIHI and TUTAR, so renaming one in the query breaks its readers.
    for (const char* alan : {"cari_kod", "cari_isim", "PLASIYER_KODU", "ISLEMTARIHI", "BANKAADI", "TAKSITSAYISI",
                             "KARTUZERINDEKIISIM", "IS3D", "TUTAR"})
        EXPECT_TRUE(d.hasField(QLatin1String(alan))) << alan;
    EXPECT_EQ(d.value(0, QStringLiteral("cari_isim")).toString(), QStringLiteral("Kaya Yedek Parça"));
    EXPECT_EQ(d.value(0, QStringLiteral("PLASIYER_KODU")).toString(), QStringLiteral("P2"));
}

TEST(PosMesaji, EachPaymentIsAnnouncedOnceAndOnlyToSalesSupport) {
    PosOrtami o;
    o.sql("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, KULLANICITIPI) VALUES"
          " ('PLS1', 'P1', 1), ('DESTEK', '', 2), ('DESTEK2', '', 2)");
    // Neither a customer nor a representative takes a notice away.
    for (const char* giris : {"C100", "PLS1"}) {
        // These calls come before those of sales support on purpose: had one of them used up a
        // payment, the first notice below would no longer be the 1.000,00 one.
        auto c = o.db.openAnother(QString::fromLatin1(giris) + QStringLiteral(".t1.v" SIPARIS_VERSION));
        EXPECT_FALSE(finans::posMesaji(*c)) << giris;
    }
    // Two support users on different terminals stay connected together. The second gets the next
    // payment and not the same one again, so the announced state is shared through the database
    // and not kept per user.
    auto d1 = o.db.openAnother(QStringLiteral("DESTEK.t1.v" SIPARIS_VERSION), QStringLiteral("d1"));
    auto d2 = o.db.openAnother(QStringLiteral("DESTEK2.t2.v" SIPARIS_VERSION), QStringLiteral("d2"));
    const std::optional<finans::PosBildirimi> a = finans::posMesaji(*d1);
    // An empty optional means there is nothing to announce. The assertion stops the test before an
    // empty one is dereferenced.
    ASSERT_TRUE(a);
    EXPECT_EQ(a->mesaj, QStringLiteral("C100 Demir Otomotiv"));
    EXPECT_EQ(a->detay, QStringLiteral("1.000,00 TL Ödeme"));
    const std::optional<finans::PosBildirimi> b = finans::posMesaji(*d2);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->detay, QStringLiteral("2.500,50 TL Ödeme"));
    // Both queues are now empty. The 700 payment of the report test is not among the notices, so a
    // payment listed in the report need not produce one.
    EXPECT_FALSE(finans::posMesaji(*d1));
    EXPECT_FALSE(finans::posMesaji(*d2));
}

TEST(PosMesaji, TimerTickPlaysTheSoundAndShowsTheAlert) {
    PosOrtami o;
    o.sql("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, KULLANICITIPI) VALUES ('DESTEK', '', 2)");
    o.girisYap(QStringLiteral("DESTEK"));
    // Stands in for the main window: it keeps each timer callback under its name instead of
    // starting a timer, so the test fires the ticks itself, and it returns fixed bytes by which
    // the sound can be recognised.
    struct Pencere : PosAnaPencere {
        QHash<QString, std::function<void()>> isler;
        void zamanlayiciBagla(const QString& ad, std::function<void()> is) override { isler.insert(ad, std::move(is)); }
        QByteArray siparisSesi() const override { return QByteArrayLiteral("RIFF-ses"); }
    } p;
    QStringList popup;
    // Each alert adds two strings, the title and then the text, so the size of the list is twice
    // the number of alerts.
    p.s.popupGoster = [&](const QString& baslik, const QString& metin) { popup << baslik << metin; };
    QList<QByteArray> sesler;
    // The player is a process-wide hook and this lambda refers to a local list. It is emptied at
    // the end of the test, otherwise a later sound would write to a list that no longer exists.
    ui::sesCalici() = [&](const QByteArray& w) { sesler << w; };
    // The page registry is shared by the whole process, so it is cleared both before the POS pages
    // are registered and after the test.
    SayfaKayit::ortak().temizle();
    posSayfalariniKaydet();
    // Creating the page is what hands the TimerPos callback to the window, since registering the
    // pages receives no window. There is no parent, so the unique_ptr owns the widget.
    std::unique_ptr<QWidget> sayfa(SayfaKayit::ortak().sayfa(QStringLiteral("tabSanalPOS"))->olustur(p, nullptr));
    // Looking up a missing name with operator[] would insert an empty function, and calling that
    // throws, so the test stops here if the timer was not bound.
    ASSERT_TRUE(p.isler.contains(QStringLiteral("TimerPos")));
    p.isler[QStringLiteral("TimerPos")]();
    EXPECT_EQ(popup, (QStringList{QStringLiteral("1.000,00 TL Ödeme"), QStringLiteral("C100 Demir Otomotiv")}));
    EXPECT_EQ(sesler, QList<QByteArray>{QByteArrayLiteral("RIFF-ses")});
    // The second tick announces the 2.500,50 payment and the third finds none, which makes two
    // alerts (four strings) and two sounds in total.
    p.isler[QStringLiteral("TimerPos")]();
    p.isler[QStringLiteral("TimerPos")]();  // nothing new: silent
    EXPECT_EQ(popup.size(), 4);
    EXPECT_EQ(sesler.size(), 2);
    // A failing tick says nothing.
    DataListeModul().dbSirket.close();
    p.isler[QStringLiteral("TimerPos")]();
    EXPECT_TRUE(o.dialoglar.texts().isEmpty());
    sayfa.reset();
    // The window outlives its page, so both calls must cope with the page being gone.
    // value_or(true) makes a missing answer fail as well: an explicit false is expected.
    EXPECT_FALSE(p.sanalPosAdresAc(QUrl(QStringLiteral("https://pos.example.test/"))).value_or(true));
    p.sanalPosOnOdemeGoster();  // no page: nothing
    SayfaKayit::ortak().temizle();
    ui::sesCalici() = {};
}

// The name, terminal and role are the same for every code, so musteri("C200") differs from
// musteri("C100") in the customer code alone.
finans::PosKullanici musteri(const char* cari) {
    finans::PosKullanici k;
    k.cariKodu = QLatin1String(cari);
    k.cariIsim = QStringLiteral("Demir Otomotiv");
    k.terminalNo = 2;
    k.iadeYetki = QStringLiteral("MUSTERI");
    return k;
}

TEST(IadeIstegi, NumberedScopedAndWholeOrNothing) {
    PosOrtami o;
    const int a = finans::iadeIstekKaydet(o.db.connection(), musteri("C100"));
    const int b = finans::iadeIstekKaydet(o.db.connection(), musteri("C100"));
    EXPECT_GT(a, 0);
    // Consecutive numbers for the same user: a second request gets a row of its own and does not
    // reuse the open one.
    EXPECT_EQ(b, a + 1);
    const db::DataSet r = o.db.connection().select(
        QStringLiteral("SELECT CARI_KOD, ROLE, KULLID, KULLISIM, PLASIYERMI FROM TB_IADEISTEK WHERE IADENO = %1").arg(a));
    EXPECT_EQ(r.value(0, 1).toString(), QStringLiteral("MUSTERI"));
    // KULLID is the terminal number stored as text, here the 2 set in musteri, while KULLISIM
    // takes the customer's name.
    EXPECT_EQ(r.value(0, 2).toString(), QStringLiteral("2"));
    EXPECT_EQ(r.value(0, 3).toString(), QStringLiteral("Demir Otomotiv"));
    EXPECT_EQ(r.value(0, 4).toInt(), 0);
    // Another customer's or an unknown one: refused, nothing written.
    EXPECT_THROW(finans::iadeIstekKaydet(o.db.connection(), musteri("C200")), db::DbError);
    EXPECT_THROW(finans::iadeIstekKaydet(o.db.connection(), musteri("YOK")), db::DbError);
    EXPECT_EQ(o.db.connection().select(QStringLiteral("SELECT count(*) FROM TB_IADEISTEK")).value(0, 0).toInt(), 2);
}

TEST(IadeSayfasi, EachShowOpensTheReturnsSiteWithANewNumber) {
    PosOrtami o;
    o.props->IadeUrl = QStringLiteral("https://iade.example.test/giris");
    TtabIade s;
    s.show();
    QTest::qWait(20);
    // Qt sends a show event only when a hidden widget becomes visible, so the page has to be
    // hidden before the second show can count. The waits let the event loop finish what each show
    // started.
    s.hide();
    s.show();
    QTest::qWait(20);
    ASSERT_EQ(o.acilanlar.size(), 2);
    const int no = o.db.connection().select(QStringLiteral("SELECT max(IADENO) FROM TB_IADEISTEK")).value(0, 0).toInt();
    EXPECT_EQ(o.acilanlar[1].toString(), QStringLiteral("https://iade.example.test/giris?iadegirisid=%1").arg(no));
    EXPECT_EQ(s.lblIade->text(), QStringLiteral("İade işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz.."));
    // An unusable address: said, nothing registered, nothing opened.
    for (const char* a : {"", "file:///etc/", "iade.example.test"}) {
        o.props->IadeUrl = QLatin1String(a);
        // Cleared for each address, so the comparison below demands exactly one message per
        // attempt: for an empty address, a scheme that is not a web one, and an address without a
        // scheme.
        o.dialoglar.messages.clear();
        s.TabIadeShow();
        EXPECT_EQ(o.dialoglar.texts(), QStringList{QStringLiteral("İade adresi tanımlı değil, iade sayfası açılamadı.")}) << a;
    }
    EXPECT_EQ(o.acilanlar.size(), 2);
    EXPECT_EQ(o.db.connection().select(QStringLiteral("SELECT count(*) FROM TB_IADEISTEK")).value(0, 0).toInt(), 2);
}

// A browser that does not start: the request just registered is withdrawn
// and the message names the site; the withdrawal takes only the caller's own
// newest, fresh request.
TEST(IadeSayfasi, ARequestWhosePageCouldNotBeOpenedIsWithdrawn) {
    PosOrtami o;
    o.props->IadeUrl = QStringLiteral("https://iade.example.test/giris");
    // Records the address and reports failure, as when no browser starts. The request must exist
    // by then because its number is part of the address, which is why it has to be withdrawn
    // afterwards.
    tarayici::adresAcici() = [&o](const QUrl& u) {
        o.acilanlar << u;
        return false;
    };
    const auto say = [&o] { return o.db.connection().select(QStringLiteral("SELECT count(*) FROM TB_IADEISTEK")).value(0, 0).toInt(); };
    TtabIade s;
    s.TabIadeShow();
    ASSERT_EQ(o.acilanlar.size(), 1);
    ASSERT_EQ(o.dialoglar.messages.size(), 1);
    // The message shows the configured address without the iadegirisid parameter, so the withdrawn
    // number is not given to the user.
    EXPECT_EQ(o.dialoglar.messages[0].text, QStringLiteral("İade sayfası açılamadı: https://iade.example.test/giris"));
    EXPECT_EQ(o.dialoglar.messages[0].kind, 1);
    EXPECT_EQ(say(), 0);

    // Requests that stay: each case changes one thing of the caller's own newest one.
    const struct {
        const char* ad;
        const char* degisiklik;  // applied to the request before the withdrawal
        const char* cari;        // the customer the withdrawal names
        // True when the withdrawal must leave the request alone. In the two C200 cases either the
        // row and the caller agree on a customer the login may not act for, or the row is still
        // C100's and only the caller names C200.
        bool kalir;
    } durumlar[] = {
        {"own, newest, fresh", "", "C100", false},
        {"another terminal's", "UPDATE TB_IADEISTEK SET KULLID = '7'", "C100", true},
        {"another role's", "UPDATE TB_IADEISTEK SET ROLE = 'PLASIYER'", "C100", true},
        {"a representative's", "UPDATE TB_IADEISTEK SET PLASIYERMI = 1", "C100", true},
        {"another customer's, named as his", "UPDATE TB_IADEISTEK SET CARI_KOD = 'C200'", "C200", true},
        {"named under another customer", "", "C200", true},
        {"registered 20 minutes ago", "UPDATE TB_IADEISTEK SET KAYIT_TARIHI = datetime('now', 'localtime', '-20 minutes')", "C100", true},
        {"followed by a later one", "INSERT INTO TB_IADEISTEK (CARI_KOD, ROLE, KULLID, KULLISIM) VALUES ('C100', 'MUSTERI', '2', '')", "C100", true},
    };
    for (const auto& d : durumlar) {
        o.sql("DELETE FROM TB_IADEISTEK");
        const int no = finans::iadeIstekKaydet(o.db.connection(), musteri("C100"));
        if (*d.degisiklik) o.sql(d.degisiklik);
        // Counted after the change, because the last case inserts a second request: once is then 2
        // and must stay 2.
        const int once = say();
        finans::iadeIstekGeriAl(o.db.connection(), no, musteri(d.cari));
        EXPECT_EQ(say(), d.kalir ? once : once - 1) << d.ad;
        // The total alone would not tell which row went, so the request's own number is looked up
        // too.
        EXPECT_EQ(o.db.connection().select(QStringLiteral("SELECT count(*) FROM TB_IADEISTEK WHERE IADENO = %1").arg(no)).value(0, 0).toInt(),
                  d.kalir ? 1 : 0) << d.ad;
    }
}

}  // namespace

namespace {

TEST(SanalPosRaporu, PageAsksOnlyInASessionAndShowsDaysInTheProgramsFormat) {
    PosOrtami o;
    o.sql("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, KULLANICITIPI) VALUES ('PLS1', 'P1', 1)");
    o.girisYap(QStringLiteral("PLS1"));
    o.user.CariPlasiyerKodu = QStringLiteral("P1");
    TtabPlsSanalPOS s;
    // As the main window lays it at start-up.
    ui::SutunEkle(*s.grdPlsSanalPOS, QStringLiteral("Tarih"), QStringLiteral("ISLEMTARIHI"), 140);
    ui::ParaSutunEkle(*s.grdPlsSanalPOS, QStringLiteral("Tutar"), QStringLiteral("TUTAR"), 80);
    s.dtsPlsSanalPOSBas->setDate(QDate(2026, 12, 1));
    s.dtsPlsSanalPOSBit->setDate(QDate(2026, 12, 31));
    // OturumAcik is a global, so its value is saved and put back before the first ASSERT, which
    // could otherwise leave the test early with the flag changed.
    const bool oturum = OturumAcik;
    OturumAcik = false;
    s.btnPlsSanalPos->click();
    EXPECT_EQ(s.grdPlsSanalPOS->kayitSayisi(), 0);
    OturumAcik = true;
    s.btnPlsSanalPos->click();
    OturumAcik = oturum;
    // The range covers all of December, yet the 700 of P2 is absent: the page asks for the
    // representative's own code only.
    ASSERT_EQ(s.grdPlsSanalPOS->kayitSayisi(), 2);
    EXPECT_EQ(s.grdPlsSanalPOS->hucreMetni(0, 0), QStringLiteral("03.12.2026 16:40"));
    EXPECT_EQ(s.grdPlsSanalPOS->hucreMetni(0, 1), QStringLiteral("2.500,50"));
}

}  // namespace
