// The analyses' contract, on every engine this environment offers (as the
// contract tests beside it: SQL Server when SIPARIS_MSSQL is given): brand
// sales, bonus, collection ratios, order analysis and the product reports,
// called as the client calls them. Rows carry codes of their own and are
// removed afterwards; the lists over the whole dealer are checked through
// products whose figures no other row of a shared database reaches.
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QRandomGenerator>
#include <iostream>
#include <ostream>
#include <memory>

// Readable texts in the failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using Satirlar = QList<QStringList>;

// Runs each test once per engine against rows that SetUp writes under a random prefix. One
// connection, yonetim, writes and removes the rows; the procedures are called through two others,
// temsilci and musteri, whose application names carry the login and so decide what they may see.
// cagir fetches a result, satirlar and bizim turn it into text rows without the prefix, and
// reddeder checks refusals. TearDown finds the rows again by the prefix alone, so each row added
// must carry it in the column its DELETE searches.
class AnalizSozlesme : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // Always Z and six digits, so the prefix of one run can't be the beginning of another
        // run's.
        on = QStringLiteral("Z%1").arg(QRandomGenerator::global()->bounded(100000, 999999));
        pls = on + QStringLiteral("P");
        c1 = on + QStringLiteral("C1");
        c2 = on + QStringLiteral("C2");
        if (QString::fromLatin1(GetParam()) == QLatin1String("mssql")) {
            const QString cs = qEnvironmentVariable("SIPARIS_MSSQL");
            if (cs.isEmpty()) {
                std::cout << "skipped: no SQL Server connection given (SIPARIS_MSSQL)" << std::endl;
                // Leaves SetUp with yonetim still null. gtest then passes over the test body but
                // still calls TearDown.
                GTEST_SKIP() << "skipped: no SQL Server connection given";
            }
            bilgi.engine = QStringLiteral("mssql");
            bilgi.odbc = cs;
        } else {
            yerel = std::make_unique<TempDatabase>();
            bilgi = yerel->info();
        }
        // The rows come before the two logins, so the representative and the customer already
        // exist when their connections open.
        yonetim = ac(QStringLiteral("siparis-test"));
        veri();
        // The login is the plasiyer_giris_kodu (prefix + PL), not the representative's code in pls
        // (prefix + P). The customer logs in with the customer code itself.
        temsilci = ac(on + QStringLiteral("PL.t1.v1"));
        musteri = ac(c1 + QStringLiteral(".t1.v1"));
    }
    void TearDown() override {
        // Null when SetUp skipped the test; there is nothing to remove then.
        if (!yonetim) return;
        // One pattern serves all the tables. Order lines go before their orders, and the customers
        // and products that other rows refer to go last.
        const QVariantMap p{{QStringLiteral("ON"), on + QLatin1Char('%')}};
        for (const char* t : {"DELETE FROM tb_siparisdetay WHERE cari_kodu LIKE :ON",
                              "DELETE FROM tb_siparis WHERE cari_kodu LIKE :ON",
                              "DELETE FROM TBLSTHAR WHERE STOK_KODU LIKE :ON",
                              "DELETE FROM TBLCAHAR WHERE CARI_KOD LIKE :ON",
                              "DELETE FROM TB_STOKBAKIYE WHERE STOK_KODU LIKE :ON",
                              "DELETE FROM TB_PRIMORAN WHERE PLASIYER_KODU LIKE :ON",
                              "DELETE FROM tb_plasiyer WHERE plasiyer_giris_kodu LIKE :ON",
                              "DELETE FROM tb_carisabit WHERE CARI_KOD LIKE :ON",
                              "DELETE FROM tb_stoksabit WHERE STOK_KODU LIKE :ON"})
            yonetim->execute(QString::fromLatin1(t), p);
    }

    // Copies the settings and changes only the application name, so all connections reach the same
    // database and differ just in who is calling.
    std::unique_ptr<db::Connection> ac(const QString& program) {
        db::ConnectionInfo i = bilgi;
        i.applicationName = program;
        auto c = std::make_unique<db::Connection>(QStringLiteral("dbSirket"));
        c->open(i);
        return c;
    }

    QString gun(int fark) const { return QDate::currentDate().addDays(fark).toString(Qt::ISODate); }
    void ekle(const char* sql, const QVariantMap& p) { yonetim->execute(QString::fromUtf8(sql), p); }
    // Product code and brand both get the prefix, so a brand total can't pick up sales of other
    // rows in a shared database. Without onceki the previous price is 0, without degisim the date
    // of change is null.
    void urun(const char* kod, const char* marka, double fiyat, int aktif = 1, const QVariant& onceki = {},
              const QVariant& degisim = {}) {
        ekle("INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, SATIS_FIAT1, KDV_ORANI, AKTIF, "
             "ONCEKI_FIAT, FIYAT_DEGISIM_TARIHI) VALUES (:S, :A, '', :M, :F, 20, :K, :O, :D)",
             {{"S", on + QLatin1String(kod)}, {"A", QStringLiteral("ÜRÜN ") + QLatin1String(kod)},
              {"M", on + QLatin1String(marka)}, {"F", fiyat}, {"K", aktif}, {"O", onceki.isValid() ? onceki : 0.0},
              {"D", degisim}});
    }
    // gc is the direction, C out and G in; tur the document, 1 an invoice, 2 a return, 3 a
    // dispatch note. The account goes into STHAR_ACIKLAMA, so TearDown finds these rows by
    // product, not by customer. fark moves the date, -100 meaning 100 days ago.
    void hareket(const char* stok, double miktar, const char* gc, const char* tur, double nf, const QString& hesap,
                 int fark = 0) {
        ekle("INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_FTIRSIP, STHAR_NF, STHAR_ACIKLAMA, "
             "STHAR_TARIH) VALUES (:S, 'F', :M, :G, :T, :N, :H, :D)",
             {{"S", on + QLatin1String(stok)}, {"M", miktar}, {"G", gc}, {"T", tur}, {"N", nf}, {"H", hesap},
              {"D", gun(fark)}});
    }
    // Dated today, so that both a range of today only and the months 1 to 12 take the entry in.
    void cahar(const QString& cari, const char* belge, const char* tur, double borc, double alacak) {
        ekle("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, BELGE_NO, HAREKET_TURU, BORC, ALACAK) VALUES (:C, :D, :B, :T, :BO, :A)",
             {{"C", cari}, {"D", gun(0)}, {"B", belge}, {"T", tur}, {"BO", borc}, {"A", alacak}});
    }
    // An empty sonCikis is stored as null: the product has never gone out.
    void stok(const char* kod, double bakiye, const QVariant& sonCikis) {
        ekle("INSERT INTO TB_STOKBAKIYE (STOK_KODU, DEPO1, SON_CIKIS_TARIHI) VALUES (:S, :B, :D)",
             {{"S", on + QLatin1String(kod)}, {"B", bakiye}, {"D", sonCikis}});
    }
    // The total in the header stays 0; the analysis has to work from the line. The time of 10:00
    // matters too: a range ending today must cover the whole day, not just its first moment.
    void siparis(const QString& cari, const char* durum, double miktar, double net, double kdv) {
        ekle("INSERT INTO tb_siparis (cari_kodu, tarih, onaylanmis, genel_toplam, SEVKTIPI) VALUES (:C, :T, :D, 0, 'A')",
             {{"C", cari}, {"T", gun(0) + QStringLiteral(" 10:00:00")}, {"D", durum}});
        // The database gives the number, so it is read back as the highest one of this customer.
        // That is the order just written, as the customer belongs to this run alone.
        const QVariant no = yonetim->scalar(QStringLiteral("SELECT max(siparis_no) FROM tb_siparis WHERE cari_kodu = :C"),
                                            {{"C", cari}});
        ekle("INSERT INTO tb_siparisdetay (siparis_no, stok_kodu, miktar, netfiyat, kdv_orani, cari_kodu) "
             "VALUES (:N, :S, :M, :F, :K, :C)",
             {{"N", no}, {"S", on + QStringLiteral("A")}, {"M", miktar}, {"F", net}, {"K", kdv}, {"C", cari}});
    }

    // Customer C1 of representative P (login PL) and C2 of another one.
    // C1 bought 2 A at 90 and 1 B at 150 and returned 1 A (a dispatch note
    // of 5 A is no invoice); S sold 10^9 less 1 returned in the last 90 days;
    // K (minimum 10^12, 10^11 short) and K2 (minimum 5 x 10^11, all short) are critical.
    void veri() {
        ekle("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU) VALUES (:G, :P)",
             {{"G", on + QStringLiteral("PL")}, {"P", pls}});
        // c2 belongs to Q, for whom no row in tb_plasiyer is written, so it lies outside the scope
        // of the login PL.
        for (const auto& [cari, kod] : {std::pair{c1, pls}, std::pair{c2, on + QStringLiteral("Q")}})
            ekle("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, PLASIYER_KODU) VALUES (:C, 'Analiz Oto', :P)",
                 {{"C", cari}, {"P", kod}});
        urun("A", "M1", 100);
        urun("B", "M2", 150);
        urun("S", "M1", 1);
        urun("SP", "M1", 1, 0);
        // Raised from 45 to 50 three days ago: inside a window of 10 days, outside one of 2.
        urun("F", "M2", 50, 1, 45.0, gun(-3));
        urun("H", "M1", 1);
        urun("H2", "M1", 1);
        urun("HX", "M1", 1);
        urun("HP", "M1", 1, 0);
        urun("K", "M1", 1);
        urun("K2", "M1", 1);
        for (const auto& [kod, asgari] : {std::pair{"K", 1e12}, std::pair{"K2", 5e11}})
            ekle("UPDATE tb_stoksabit SET ASGARI_STOK = :A WHERE STOK_KODU = :S",
                 {{"A", asgari}, {"S", on + QLatin1String(kod)}});
        hareket("A", 2, "C", "1", 90, c1);
        hareket("B", 1, "C", "1", 150, c1);
        hareket("A", 1, "G", "2", 90, c1);
        hareket("A", 5, "C", "3", 90, c1);
        // Would add 10 x 40 = 400 to brand M1 if sales to another representative's customer
        // slipped into the analysis.
        hareket("A", 10, "C", "1", 40, c2);
        hareket("S", 1e9, "C", "1", 1, c2);
        hareket("S", 1, "G", "2", 1, c2);
        hareket("S", 7, "G", "2", 1, on + QStringLiteral("TED"));  // bought from a supplier: no return
        hareket("S", 5e8, "C", "1", 1, c2, -100);
        // Twice the quantity of S, so this product would head the best sellers if passive products
        // were not left out.
        hareket("SP", 2e9, "C", "1", 1, c2);
        // The base of the ratios is the 1000 invoiced by F1. R1 is the return, N1 and K1 are
        // payments of two kinds, and A0 is a debt of yet another kind that must count neither as
        // an invoice nor as a payment.
        cahar(c1, "F1", "B", 1000, 0);
        cahar(c1, "R1", "C", 0, 100);
        cahar(c1, "N1", "D", 0, 200);
        cahar(c1, "K1", "E", 0, 300);
        cahar(c1, "A0", "A", 70, 0);
        cahar(c2, "F2", "B", 500, 0);
        // No rate is given for returns: they are reckoned with the sales rate.
        ekle("INSERT INTO TB_PRIMORAN (PLASIYER_KODU, TIPI, ORAN) VALUES (:P, 'Satis Prim', 2), (:P, 'Tahsilat Prim', 0.5)",
             {{"P", pls}});
        stok("H", 1e12, {});
        stok("H2", 5e11, gun(-40));
        // HX and HP have larger balances than H, so either would come first if the date or the
        // passive mark were ignored.
        stok("HX", 2e12, gun(-1));
        stok("HP", 3e12, {});
        stok("K", 9e11, gun(-1));
        stok("K2", 0, {});
        siparis(c1, "H", 2, 50, 18);
        // Status S marks a deleted order. It is the customer's own and of today, so only the
        // status can keep it out.
        siparis(c1, "S", 1, 10, 0);
        siparis(c2, "H", 1, 10, 0);
    }

    db::DataSet cagir(db::Connection& c, const char* metin, const QVariantMap& p) {
        db::Query q(c, QString::fromLatin1(metin));
        // Parameters are set by name, so the map's alphabetical order does not matter.
        for (auto it = p.constBegin(); it != p.constEnd(); ++it) q.setParam(it.key(), it.value());
        q.open();
        // Moves the rows out of the query, which ends with this method.
        return q.takeDataSet();
    }
    // The call is refused with the text (the server may put its driver's name before it).
    ::testing::AssertionResult reddeder(db::Connection& c, const char* metin, const QVariantMap& p, const QString& mesaj) {
        // Only a DbError counts as a refusal, and only with the expected text. Another text fails
        // the check and is shown; an exception of another type passes through to gtest.
        try {
            cagir(c, metin, p);
        } catch (const db::DbError& e) {
            if (e.message().contains(mesaj)) return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << e.message().toStdString();
        }
        return ::testing::AssertionFailure() << "not refused";
    }
    // The named fields of every row as text, codes without this run's prefix.
    Satirlar satirlar(const db::DataSet& d, const QStringList& alanlar) const {
        Satirlar s;
        for (int r = 0; r < d.recordCount(); ++r) {
            QStringList satir;
            for (const QString& a : alanlar) {
                const QVariant v = d.value(r, a);
                // Doubles become text with two decimals, so both engines can be held to the same
                // expected strings; other types keep their own text. With the prefix Z123456 the
                // code Z123456C1 is then compared as C1.
                QString t = v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 2) : v.toString();
                if (t.startsWith(on)) t = t.mid(on.size());
                satir << t;
            }
            s << satir;
        }
        return s;
    }
    // This run's products of a list over the whole dealer, in the list's order.
    Satirlar bizim(const db::DataSet& d, const QStringList& alanlar) const {
        Satirlar s;
        // Filters by the code in the data set, since satirlar has already cut the prefix off. Both
        // hold the same rows in the same order, so index r fits both.
        const int k = d.fieldIndex(QStringLiteral("stok_kodu"));
        Satirlar hepsi = satirlar(d, alanlar);
        for (int r = 0; r < d.recordCount(); ++r)
            if (d.value(r, k).toString().startsWith(on)) s << hepsi[r];
        return s;
    }

    QString on, pls, c1, c2;
    db::ConnectionInfo bilgi;
    // Declared before the connections and thus destroyed after them: the local database outlives
    // everything that is connected to it.
    std::unique_ptr<TempDatabase> yerel;
    std::unique_ptr<db::Connection> yonetim, temsilci, musteri;
};

const QVariant kHepsi;  // no representative given: everyone the login may see

TEST_P(AnalizSozlesme, BrandSalesLessReturnsInTheLoginsScope) {
    // All twelve months, so the movements dated today fall inside whatever the month of the run.
    const QVariantMap ay{{"CARIKOD", c1}, {"STARTMONTH", 1}, {"ENDMONTH", 12}};
    // Highest sales first. M1 is 2 x 90 less the returned 90; the dispatch note would have added
    // 450.
    EXPECT_EQ(satirlar(cagir(*temsilci, "EXEC ap_CariMarkaAnaliz :CARIKOD,:STARTMONTH,:ENDMONTH", ay),
                       {"marka", "satis_tutari"}),
              (Satirlar{{"M2", "150.00"}, {"M1", "90.00"}}));
    EXPECT_EQ(satirlar(cagir(*musteri, "EXEC ap_CariMarkaAnalizDetay :CARIKOD,:STARTMONTH,:ENDMONTH", ay),
                       {"MARKA", "STOK_KODU", "MIKTAR"}),
              (Satirlar{{"M1", "A", "1.00"}, {"M2", "B", "1.00"}}));
    // No representative and the login's own code give the same result: leaving it out does not
    // widen the scope to the dealer.
    for (const QVariant& p : {kHepsi, QVariant(pls)})
        EXPECT_EQ(satirlar(cagir(*temsilci, "EXEC ap_PlsMarkaAnaliz :PLASIYERKODU,:STARTMONTH,:ENDMONTH",
                                 {{"PLASIYERKODU", p}, {"STARTMONTH", 1}, {"ENDMONTH", 12}}),
                           {"marka", "satis_tutari"}),
                  (Satirlar{{"M2", "150.00"}, {"M1", "90.00"}}));
    // Another representative's customers: nothing, or refused when named.
    EXPECT_EQ(cagir(*temsilci, "EXEC ap_PlsMarkaAnaliz :PLASIYERKODU,:STARTMONTH,:ENDMONTH",
                    {{"PLASIYERKODU", on + QStringLiteral("Q")}, {"STARTMONTH", 1}, {"ENDMONTH", 12}})
                  .recordCount(),
              0);
    const char* cari = "EXEC ap_CariMarkaAnaliz :CARIKOD,:STARTMONTH,:ENDMONTH";
    // A customer outside the scope is refused by name, unlike the foreign representative above,
    // who just yields no rows.
    EXPECT_TRUE(reddeder(*temsilci, cari, {{"CARIKOD", c2}, {"STARTMONTH", 1}, {"ENDMONTH", 12}},
                         QStringLiteral("Bu müşterinin bilgilerini görme yetkiniz yok.")));
    EXPECT_TRUE(reddeder(*temsilci, cari, {{"CARIKOD", c1}, {"STARTMONTH", 1}, {"ENDMONTH", 13}},
                         QStringLiteral("Ay 1 ile 12 arasında olmalıdır.")));
    EXPECT_TRUE(reddeder(*temsilci, cari, {{"CARIKOD", c1}, {"STARTMONTH", 5}, {"ENDMONTH", 4}},
                         QStringLiteral("Bitiş ayı başlangıç ayından önce olamaz.")));
}

TEST_P(AnalizSozlesme, BonusAndCollectionRatiosOfTheRepresentativesCustomers) {
    const QVariantMap bugun{{"PLASIYERKODU", kHepsi}, {"BASLAMA", gun(0)}, {"BITIS", gun(0)}};
    const db::DataSet prim = cagir(*temsilci, "EXEC ap_PlasiyerPrim :PLASIYERKODU,:BASLAMA,:BITIS", bugun);
    // Sales earn 2 %: 1000 gives 20, and the return of 100 takes 2 back. Collections earn 0.5 %:
    // 200 gives 1 and 300 gives 1.50. A0 earns nothing and has no row.
    EXPECT_EQ(satirlar(prim, {"TIPI", "BELGE_NO", "TUTAR", "PRIM", "CARI_KOD"}),
              (Satirlar{{"Satis Prim", "F1", "1000.00", "20.00", "C1"},
                        {"Iade Prim", "R1", "-100.00", "-2.00", "C1"},
                        {"Tahsilat Prim", "N1", "200.00", "1.00", "C1"},
                        {"Tahsilat Prim", "K1", "300.00", "1.50", "C1"}}));
    EXPECT_TRUE(reddeder(*temsilci, "EXEC ap_PlasiyerPrim :PLASIYERKODU,:BASLAMA,:BITIS",
                         {{"PLASIYERKODU", kHepsi}, {"BASLAMA", gun(0)}, {"BITIS", gun(-1)}},
                         QStringLiteral("Başlangıç tarihi bitiş tarihinden sonra olamaz.")));
    const char* oran = "EXEC ap_PlsOdemeAnalizi :PLASIYERKODU,:BAS,:BIT";
    // Each figure is a percentage of the 1000 invoiced: return 100, N1 200 and K1 300 give 10, 20
    // and 30. Kinds without an entry still get their row, with 0.
    EXPECT_EQ(satirlar(cagir(*temsilci, oran, {{"PLASIYERKODU", pls}, {"BAS", 1}, {"BIT", 12}}), {"ISLEM", "MIKTAR"}),
              (Satirlar{{"IADEYUZDE", "10.00"}, {"CEKODEMEYUZDE", "30.00"}, {"SENETODEMEYUZDE", "0.00"},
                        {"NAKITODEMEYUZDE", "20.00"}, {"HAVALEODEMEYUZDE", "0.00"}, {"KKARTIODEMEYUZDE", "0.00"}}));
    // Nothing invoiced: six rows of 0.
    const db::DataSet bos = cagir(*temsilci, oran, {{"PLASIYERKODU", on + QStringLiteral("YOK")}, {"BAS", 1}, {"BIT", 12}});
    // Stops here on a wrong count, because the loop reads six rows.
    ASSERT_EQ(bos.recordCount(), 6);
    for (int r = 0; r < 6; ++r) EXPECT_EQ(bos.value(r, QStringLiteral("MIKTAR")).toDouble(), 0.0);
}

TEST_P(AnalizSozlesme, OrderAnalysisLeavesDeletedOrdersAndOtherRepresentativesOut) {
    const QVariantMap bugun{{"PLASIYERKODU", kHepsi}, {"BASLANGIC", gun(0)}, {"BITIS", gun(0)}};
    // One order of the three remains: the second is deleted, the third belongs to c2. The stored
    // shipping type A comes back as its readable text.
    EXPECT_EQ(satirlar(cagir(*temsilci, "EXEC ap_SiparisAnaliz :PLASIYERKODU,:BASLANGIC,:BITIS", bugun),
                       {"cari_kod", "PLSKODU", "SEVKTIPI", "onaylanmis"}),
              (Satirlar{{"C1", "P", "ACİL SEVK", "H"}}));
    // 2 x 50 = 100 net, and with 18 % VAT 118.
    EXPECT_EQ(satirlar(cagir(*temsilci, "EXEC ap_SiparisAnalizDetay :PLASIYERKODU,:BASLANGIC,:BITIS", bugun),
                       {"stok_kodu", "miktar", "net_fiat", "nettutar", "kdvnettutar"}),
              (Satirlar{{"A", "2.00", "50.00", "100.00", "118.00"}}));
}

TEST_P(AnalizSozlesme, ProductReportsOverTheWholeDealer) {
    // Best sellers: S's 10^9 less the customer's return (not the purchase);
    // the passive SP and the sale of 100 days ago are out.
    const Satirlar cok = bizim(cagir(*musteri, "EXEC ap_CokSatan :CARIKOD", {{"CARIKOD", c1}}), {"stok_kodu", "SATIS_MIKTARI"});
    // Needed before first(), which must not be called on an empty list. Other products of this run
    // may follow S, so only the head of the list is fixed.
    ASSERT_FALSE(cok.isEmpty());
    // Taking the supplier's 7 for a return as well would give 999999992.
    EXPECT_EQ(cok.first(), (QStringList{"S", "999999999.00"}));
    for (const QStringList& r : cok) EXPECT_NE(r.first(), QStringLiteral("SP"));
    // Nothing out for 30 days, largest balance first: HX went out yesterday, HP is passive.
    const char* hareketsiz = "EXEC ap_HareketsizStok :CARIKOD,:DAY";
    EXPECT_EQ(bizim(cagir(*musteri, hareketsiz, {{"CARIKOD", c1}, {"DAY", 30}}), {"stok_kodu", "stok_bakiye"}),
              (Satirlar{{"H", "1000000000000.00"}, {"H2", "500000000000.00"}}));
    // H2 last went out 40 days ago and drops out at 50 days; H, which never went out, stays at any
    // number of days.
    EXPECT_EQ(bizim(cagir(*musteri, hareketsiz, {{"CARIKOD", c1}, {"DAY", 50}}), {"stok_kodu"}), (Satirlar{{"H"}}));
    // Critical stock: the highest minimum first, not the largest shortage (K2's).
    EXPECT_EQ(bizim(cagir(*temsilci, "EXEC ap_KritikStok", {}), {"stok_kodu", "STOK_BAKIYE", "asgari_stok"}),
              (Satirlar{{"K", "900000000000.00", "1000000000000.00"}, {"K2", "0.00", "500000000000.00"}}));
    const char* degisen = "EXEC ap_FiyatiDegisen :CARIKOD,:DAY";
    // FIAT1 is the price before the change, LISTE_FIAT the present one.
    EXPECT_EQ(bizim(cagir(*musteri, degisen, {{"CARIKOD", c1}, {"DAY", 10}}), {"stok_kodu", "FIAT1", "LISTE_FIAT"}),
              (Satirlar{{"F", "45.00", "50.00"}}));
    EXPECT_TRUE(bizim(cagir(*musteri, degisen, {{"CARIKOD", c1}, {"DAY", 2}}), {"stok_kodu"}).isEmpty());
    EXPECT_TRUE(reddeder(*musteri, degisen, {{"CARIKOD", c1}, {"DAY", 0}},
                         QStringLiteral("Gün sayısı sıfırdan büyük olmalıdır.")));
    // A customer may name only his own account; c2 is refused even though the list covers the
    // whole dealer.
    EXPECT_TRUE(reddeder(*musteri, "EXEC ap_CokSatan :CARIKOD", {{"CARIKOD", c2}},
                         QStringLiteral("Bu müşterinin bilgilerini görme yetkiniz yok.")));
}

// Both engines are always listed; whether SQL Server really runs is decided in SetUp. The function
// only supplies the readable ending of the test names.
INSTANTIATE_TEST_SUITE_P(Motorlar, AnalizSozlesme, ::testing::Values("sqlite", "mssql"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return std::string(i.param) == "mssql" ? std::string("SqlServer") : std::string("Gomulu");
                         });

}  // namespace
