// The application database of the embedded engine: its objects build through
// the real engine, and the login and permission procedures answer as the
// client relies on.
#include <gtest/gtest.h>

#include <QProcess>
#include <QSysInfo>

#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/util/Kodlama.h"
#include "support/TempDatabase.h"

namespace {

// Objects the screens and procedures name.
const char* const kTablolar[] = {
    "tb_ayarlar", "TB_SUBELER", "TB_DEPO", "TB_DOVIZ", "tb_kosul", "tb_kosuldetay", "tb_carisabit", "TB_CARIYETKI",
    "TB_BOLGE", "tb_plasiyer", "TB_PLSKAYIT", "tb_marka", "tb_kategori", "tb_aracmodel", "tb_stoksabit", "tb_stokarac",
    "TB_STOKBAKIYE", "TB_STOKARAMA", "tb_robot", "TB_KAMPANYA", "TB_KAMPANYADETAY", "tb_tamamlayici_urun",
    "tb_tamamlayici_urundetay", "TB_STOKTABLO", "tb_stoktakiplistesi", "tb_sepet", "tb_sevktipi", "tb_siparis",
    "tb_siparisdetay", "tb_siparis_temp", "tb_siparisbakiyeislem", "TB_ODEMEISTEK", "TB_IADEISTEK", "TB_ZIYARET",
    "TB_TAHSILATLISTESI", "TB_SANALPOS", "tb_snlps_DigerOdemeSistemleri", "TB_BANKAHESAP", "TB_PUAN", "TB_EBELGE",
    "TB_KARGO", "TB_PRIMORAN", "TB_BANNER", "TB_FOOTER", "TB_REKLAM", "tb_reklamdetay", "TB_YURUYENYAZI",
    "TB_PLASIYERBILDIRIM", "TB_ISTEKSIKAYET", "TB_ARAMA", "TBLCAHAR", "TBLFATUIRS", "TBLSIPAMAS", "TBLFATUEK",
    "TBLSTHAR", "TBLSIPATRA", "TBLEVRAK", "TBLSTOKBIL", "TBLSFATUPRM", "TBLSERINO", "TBLCEKSEN"};
// The names alone do not tell tables from views: TBLSTSABIT, TBLSTSABITEK and TBLCASABIT look like
// the tables above but are views, and the test asks for the type too.
const char* const kGorunumler[] = {
    "VW_LISTE", "VW_MARKA", "VW_CARI", "VW_CARIBAKIYE", "vw_pls_aciksepet", "vw_musteri_aciksepet",
    "VW_SIPARIS_TESLIM", "VW_MUSTERI_SIPARIS", "vw_tamamlayici_grupstok", "VW_AKTIFKAMPANYA", "TBLSTSABIT",
    "TBLSTSABITEK", "TBLCASABIT", "TIV_VW_STOKBAKIYE", "TIV_VW_STOKSABIT", "SIPATRA", "STHAR"};

// c refers to the connection inside t, so t must be declared first: members are initialised in the
// order of their declaration.
class Veritabani : public ::testing::Test {
protected:
    TempDatabase t;
    db::Connection& c = t.connection();

    // Runs the login procedure as the client does and hands over its rows. The password goes in as
    // its SifreOzeti digest, the same form in which the tests store it, so both sides must keep
    // using the same function.
    db::DataSet giris(const QString& kod, const QString& sifre, int terminal, bool plasiyer) {
        db::Query q(c, QStringLiteral("EXEC ap_LoginKontrol :GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER"));
        q.setParam(QStringLiteral("GIRISKODU"), kod);
        q.setParam(QStringLiteral("PASS"), SifreOzeti(sifre));
        q.setParam(QStringLiteral("TERMINALNO"), terminal);
        q.setParam(QStringLiteral("ISPLASIYER"), plasiyer);
        q.open();
        return q.takeDataSet();
    }
};

TEST_F(Veritabani, HerNesneKurulurVeOkunur) {
    for (const char* ad : kTablolar) {
        // The lists mix upper and lower case, hence NOCASE. The count must be exactly 1, which
        // also rules out a view standing where a table is expected.
        EXPECT_EQ(c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = :AD COLLATE NOCASE"),
                           {{QStringLiteral("AD"), QString::fromLatin1(ad)}}).toInt(), 1) << ad;
        EXPECT_NO_THROW(c.select(QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(QString::fromLatin1(ad)))) << ad;
    }
    for (const char* ad : kGorunumler) {
        // SQLite accepts a view whose tables or columns do not exist and complains only when it is
        // used. Finding the name is therefore not enough, and the SELECT below makes the engine
        // resolve the whole view.
        EXPECT_EQ(c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'view' AND name = :AD COLLATE NOCASE"),
                           {{QStringLiteral("AD"), QString::fromLatin1(ad)}}).toInt(), 1) << ad;
        EXPECT_NO_THROW(c.select(QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(QString::fromLatin1(ad)))) << ad;
    }
}

// The states follow one order of precedence: stock first, then goods being received, goods on the
// way, the supply state and at last 5YOK. A4 shows it, having both 9 on the way and 4SU, and reads
// 3YOL. A2 with 5 against a minimum of 5 is already 2KRT, and A8 with 1 against 0 is 1VAR.
TEST_F(Veritabani, ListeGorunumuStokDurumunuVeFiyatiBakiyedenVeKurdanCikarir) {
    c.execute(QStringLiteral("INSERT INTO TB_DOVIZ (DOVIZ_ID, DOVIZ_KODU, DOVIZ_ADI, DOVIZ_DEGER) VALUES (2, 'EUR', 'Euro', 30)"));
    struct {
        const char* kod;
        double depo1;
        double asgari;
        double yoldaki, malkabul;
        const char* tedarik;
        const char* beklenen;
    } durumlar[] = {{"A1", 10, 5, 0, 0, "", "1VAR"},   {"A2", 5, 5, 0, 0, "", "2KRT"},  {"A3", 0, 5, 9, 2, "", "3MAL"},
                    {"A4", 0, 5, 9, 0, "4SU", "3YOL"}, {"A5", 0, 5, 0, 0, "4SU", "4SU"}, {"A6", 0, 5, 0, 0, "3ARA", "3ARA"},
                    {"A7", -2, 5, 0, 0, "", "5YOK"},   {"A8", 1, 0, 0, 0, "", "1VAR"}};
    for (const auto& d : durumlar) {
        // Each product has a price of 100 as well as 4.5 in currency 2. The view must take the
        // foreign one, 4.5 x 30 = 135, and leave the 100 aside.
        c.execute(QStringLiteral("INSERT INTO tb_stoksabit (STOK_KODU, SATIS_FIAT1, ASGARI_STOK, TEDARIK_DURUMU, DOVIZ_TIPI, DOVIZ_FIAT)"
                                 " VALUES (:K, 100, :A, :T, 2, 4.5)"),
                  {{"K", d.kod}, {"A", d.asgari}, {"T", d.tedarik}});
        c.execute(QStringLiteral("INSERT INTO TB_STOKBAKIYE (STOK_KODU, DEPO1, YOLDAKI_MIK, MALKABUL_MIK) VALUES (:K, :B, :Y, :M)"),
                  {{"K", d.kod}, {"B", d.depo1}, {"Y", d.yoldaki}, {"M", d.malkabul}});
    }
    for (const auto& d : durumlar) {
        const db::DataSet r = c.select(QStringLiteral("SELECT STOK_DURUM, LISTE_FIAT, DOVIZ_ACIKLAMA FROM VW_LISTE WHERE STOK_KODU = :K"),
                                       {{"K", d.kod}});
        ASSERT_EQ(r.recordCount(), 1) << d.kod;
        EXPECT_EQ(r.value(0, 0).toString(), QString::fromLatin1(d.beklenen)) << d.kod;
        EXPECT_DOUBLE_EQ(r.value(0, 1).toDouble(), 135.0) << d.kod;  // 4.5 EUR at 30
        EXPECT_EQ(r.value(0, 2).toString(), QStringLiteral("EUR"));
    }
}

// The search index must fold Turkish letters, so that plain ones find them, and must follow
// inserts, updates and deletes of the product table without being written to by the caller.
TEST_F(Veritabani, HizliAramaDizinTurkceHarfleriSadelestirirVeGuncelKalir) {
    // The id is set by hand because the index answers with row numbers, which must be the
    // product's STOK_ID.
    c.execute(QStringLiteral("INSERT INTO tb_stoksabit (STOK_ID, STOK_KODU, STOK_ADI, URETICI_KODU, MARKA) "
                             "VALUES (7, 'DRF.1001', 'AMORTİSÖR ÖN ŞAFT', '0 986 452', 'GÖKTAŞ')"));
    // Returns the matching ids joined by commas. With no match group_concat gives NULL, which
    // becomes an empty text, so comparing with QString() means "nothing found".
    auto bul = [this](const char* ifade) {
        return c.scalar(QStringLiteral("SELECT group_concat(rowid) FROM TB_STOKARAMA WHERE TB_STOKARAMA MATCH :M"),
                        {{"M", QString::fromUtf8(ifade)}}).toString();
    };
    EXPECT_EQ(bul("\"AMORTISOR\""), QStringLiteral("7"));
    EXPECT_EQ(bul("\"goktas\""), QStringLiteral("7"));
    // "F.100" lies in the middle of DRF.1001, so parts of words match too. The two terms sit in
    // different columns, code and name, and are still found together.
    EXPECT_EQ(bul("\"F.100\" AND \"SAFT\""), QStringLiteral("7"));
    c.execute(QStringLiteral("UPDATE tb_stoksabit SET STOK_ADI = 'FREN DİSKİ' WHERE STOK_ID = 7"));
    // The old name must leave the index, not just the new one enter it, or the product would still
    // be found by words it no longer has.
    EXPECT_EQ(bul("\"AMORTISOR\""), QString());
    EXPECT_EQ(bul("\"FREN DISK\""), QStringLiteral("7"));
    c.execute(QStringLiteral("DELETE FROM tb_stoksabit WHERE STOK_ID = 7"));
    EXPECT_EQ(bul("\"FREN DISK\""), QString());
}

// SONUC is 0 for a login, 7 for a wrong password, and 2 when there is no usable account: an
// unknown code, a passive one, or a terminal without a password.
TEST_F(Veritabani, GirisKontroluMusteriVePlasiyerIcinSonucVerir) {
    // Only sifre2 is filled, the password of terminal 2. On terminals 1 and 13 the right password
    // therefore gives 2 and not 7.
    c.execute(QStringLiteral(
        "INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, CARI_DURUMU, PLASIYER_KODU, IS_KARGOLIMIT, IADEYETKI, sifre2)"
        " VALUES ('C100', 'Deneme Oto', 'B', 'P01', 1, 'MUSTERI', :S)"), {{"S", SifreOzeti(QStringLiteral("Gizli.ş1"))}});
    // The password is right for terminal 1, so the 2 expected below can only come from PASIF.
    c.execute(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, PASIF, sifre1) VALUES ('C200', 1, :S)"),
              {{"S", SifreOzeti(QStringLiteral("x"))}});
    // The doubled quotes are SQL escaping inside the literal. The stored condition reads AND
    // PLASIYER_KODU = 'P01', and the procedure must return it in just that form.
    c.execute(QStringLiteral(
        "INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, sifre, KULLANICITIPI, PLSKISIT, ISK_ISACTIVE,"
        " ISKKISIT_ISACTIVE, SIPARIS_MESSAGE, POS_MESSAGE, ISOZELFIYAT, NETSISADI, NETSISFIFRE)"
        " VALUES ('PLS01', 'P01', :S, 2, 'AND PLASIYER_KODU = ''P01''', 1, 0, 1, 1, 1, 'NTS', 'kodlu')"),
              {{"S", SifreOzeti(QStringLiteral("plasiyer"))}});
    // This entry has no password of its own. The login as salesperson is checked against the
    // customer row with the same code, so "bayi" from there gives 0 and another word 7.
    c.execute(QStringLiteral("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, KULLANICITIPI) VALUES ('BAYI9', 'P09', 3)"));
    c.execute(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, sifre1) VALUES ('BAYI9', :S)"), {{"S", SifreOzeti(QStringLiteral("bayi"))}});
    c.execute(QStringLiteral("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, sifre, PASIF) VALUES ('ESKI', :S, 1)"),
              {{"S", SifreOzeti(QStringLiteral("eski"))}});

    // Codes and passwords are both case-sensitive, with different answers: c100 is an unknown
    // account (2), gizli.ş1 a wrong password (7). The plasiyer flag chooses where the code is
    // looked up, so C100 as a salesperson and PLS01 as a customer both give 2.
    struct {
        const char* kod;
        const char* sifre;
        int terminal;
        bool plasiyer;
        int sonuc;
    } durumlar[] = {
        {"C100", "Gizli.ş1", 2, false, 0},  {"C100", "gizli.ş1", 2, false, 7}, {"C100", "Gizli.ş1", 1, false, 2},
        {"C100", "Gizli.ş1", 13, false, 2}, {"C999", "Gizli.ş1", 2, false, 2}, {"C200", "x", 1, false, 2},
        {"c100", "Gizli.ş1", 2, false, 2},  {"PLS01", "plasiyer", 7, true, 0}, {"PLS01", "Plasiyer", 7, true, 7},
        {"C100", "Gizli.ş1", 2, true, 2},   {"BAYI9", "bayi", 1, true, 0},     {"BAYI9", "yanlis", 1, true, 7},
        {"ESKI", "eski", 1, true, 2},       {"PLS01", "plasiyer", 7, false, 2},
    };
    for (const auto& d : durumlar) {
        // The password contains ş, which takes two bytes in UTF-8. Read as Latin-1 it would become
        // two characters and give another digest.
        const db::DataSet r = giris(QString::fromUtf8(d.kod), QString::fromUtf8(d.sifre), d.terminal, d.plasiyer);
        // A refused login also answers with exactly one row, so a caller must read SONUC and
        // cannot go by the number of rows.
        ASSERT_EQ(r.recordCount(), 1) << d.kod << " " << d.sifre;
        EXPECT_EQ(r.value(0, QStringLiteral("SONUC")).toInt(), d.sonuc) << d.kod << " " << d.sifre << " " << d.terminal;
    }

    const db::DataSet m = giris(QStringLiteral("C100"), QStringLiteral("Gizli.ş1"), 2, false);
    EXPECT_EQ(m.value(0, QStringLiteral("CARIDURUM")).toString(), QStringLiteral("B"));
    EXPECT_EQ(m.value(0, QStringLiteral("PLSKODU")).toString(), QStringLiteral("P01"));
    EXPECT_EQ(m.value(0, QStringLiteral("IS_KARGOLIMIT")).toInt(), 1);
    EXPECT_EQ(m.value(0, QStringLiteral("IADEYETKI")).toString(), QStringLiteral("MUSTERI"));
    // Customers have user type 0, while salespeople carry the type from their own row, 2 for
    // PLS01.
    EXPECT_EQ(m.value(0, QStringLiteral("KULLANICITIPI")).toInt(), 0);

    const db::DataSet p = giris(QStringLiteral("PLS01"), QStringLiteral("plasiyer"), 7, true);
    // The names are checked apart from the values, because a column must be present even where
    // nothing was stored for it, such as BYEDEK here.
    for (const char* alan : {"CARIDURUM", "PLSKODU", "IS_KARGOLIMIT", "BYEDEK", "FYEDEK", "SYEDEK", "IADEYETKI", "NETSISADI",
                             "NETSISFIFRE", "KULLANICITIPI", "PLSKISIT", "ISK_ISACTIVE", "ISKKISIT_ISACTIVE",
                             "SIPARIS_MESSAGE", "POS_MESSAGE", "ISOZELFIYAT"})
        EXPECT_TRUE(p.hasField(QString::fromLatin1(alan))) << alan;
    EXPECT_EQ(p.value(0, QStringLiteral("PLSKODU")).toString(), QStringLiteral("P01"));
    EXPECT_EQ(p.value(0, QStringLiteral("KULLANICITIPI")).toInt(), 2);
    EXPECT_EQ(p.value(0, QStringLiteral("PLSKISIT")).toString(), QStringLiteral("AND PLASIYER_KODU = 'P01'"));
    EXPECT_EQ(p.value(0, QStringLiteral("NETSISFIFRE")).toString(), QStringLiteral("kodlu"));
    EXPECT_EQ(p.value(0, QStringLiteral("SIPARIS_MESSAGE")).toInt(), 1);

    // A wrong password reveals nothing of the account.
    const db::DataSet y = giris(QStringLiteral("PLS01"), QStringLiteral("yanlis"), 7, true);
    // PLS01 has both values stored, as the checks above show, so empty ones here prove that they
    // are withheld. NULL would pass as well, since it also reads as empty text.
    EXPECT_EQ(y.value(0, QStringLiteral("NETSISFIFRE")).toString(), QString());
    EXPECT_EQ(y.value(0, QStringLiteral("PLSKISIT")).toString(), QString());
}

// The row with terminal 0 holds for terminals that have none of their own. Terminal 3 has one and
// gets its SIPARIS_GECME of 0, while terminal 1 falls back to the 1 of the common row. One row
// comes back in either case, never both.
TEST_F(Veritabani, CariYetkileriTerminalSatiriOncelikli) {
    c.execute(QStringLiteral("INSERT INTO TB_CARIYETKI (CARI_KOD, TERMINAL_NO, SIPARIS_GECME, POS_KULLANIM) VALUES ('C1', 0, 1, 1)"));
    c.execute(QStringLiteral("INSERT INTO TB_CARIYETKI (CARI_KOD, TERMINAL_NO, SIPARIS_GECME, POS_KULLANIM) VALUES ('C1', 3, 0, 1)"));
    auto yetki = [this](const QString& cari, int terminal) {
        db::Query q(c, QStringLiteral("EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO"));
        q.setParam(QStringLiteral("CARIKOD"), cari);
        q.setParam(QStringLiteral("TERMINALNO"), terminal);
        q.open();
        return q.takeDataSet();
    };
    const db::DataSet t3 = yetki(QStringLiteral("C1"), 3), t1 = yetki(QStringLiteral("C1"), 1);
    ASSERT_EQ(t3.recordCount(), 1);
    ASSERT_EQ(t1.recordCount(), 1);
    EXPECT_EQ(t3.value(0, QStringLiteral("SIPARIS_GECME")).toInt(), 0);
    EXPECT_EQ(t1.value(0, QStringLiteral("SIPARIS_GECME")).toInt(), 1);
    for (const char* alan : {"SIPARIS_GECME", "ARAMA_YAPSIN", "HAREKET_GORME", "YASLANDIRMA_GORME", "POS_KULLANIM",
                             "BEKLEMEVRAK_GORME", "ENCOKSATAN_GORME", "REPXPERT_GORME", "RESIM_GOSTER", "MUADIL_GOSTER",
                             "MIKTAR_GOSTERME"})
        EXPECT_TRUE(t1.hasField(QString::fromLatin1(alan))) << alan;
    // A customer without any row gets an empty result rather than default permissions, so the
    // caller has to decide what that means.
    EXPECT_EQ(yetki(QStringLiteral("C2"), 1).recordCount(), 0);
}

TEST_F(Veritabani, OnlineMusterilerBaglantilardanVePlasiyereGore) {
    // The fixture's own connection is "C100.t1.v<version>".
    c.execute(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, PLASIYER_KODU) VALUES ('C100', 'Deneme Oto', 'P01')"));
    // Takes a QVariant so that a null one can be passed, which asks for the customers of all
    // salespeople.
    auto online = [this](const QVariant& pls) {
        db::Query q(c, QStringLiteral("EXEC ap_OnlineMusteri :PLASIYERKODU,:COMPANY"));
        q.setParam(QStringLiteral("PLASIYERKODU"), pls);
        q.setParam(QStringLiteral("COMPANY"), QStringLiteral("Dorvelan"));
        q.open();
        return q.takeDataSet();
    };
    const db::DataSet hepsi = online(QVariant());
    ASSERT_EQ(hepsi.recordCount(), 1);
    // Customer, terminal and version are cut out of the connection's program name, so a change to
    // the form C100.t1.v... would empty or shift these columns.
    EXPECT_EQ(hepsi.value(0, QStringLiteral("cari_kod")).toString(), QStringLiteral("C100"));
    EXPECT_EQ(hepsi.value(0, QStringLiteral("UTERM")).toString(), QStringLiteral("1"));
    EXPECT_EQ(hepsi.value(0, QStringLiteral("UVERSIYON")).toString(), QStringLiteral(SIPARIS_VERSION));
    for (const char* alan : {"cari_isim", "UIP", "SORGU_SAYISI", "AKTIF_SURE", "UTIME", "PERIOD"})
        EXPECT_TRUE(hepsi.hasField(QString::fromLatin1(alan))) << alan;
    // The connection knows nothing of salespeople. The match goes through PLASIYER_KODU in the
    // customer's row, here P01.
    EXPECT_EQ(online(QStringLiteral("P01")).recordCount(), 1);
    EXPECT_EQ(online(QStringLiteral("P02")).recordCount(), 0);

    // A connection of a process on this host that has ended is not online; one
    // of another host is taken as alive.
    QProcess bitti;
#ifdef _WIN32
    // Any command that ends at once will do, since only its process number is needed.
    bitti.start(QStringLiteral("cmd.exe"), {QStringLiteral("/c"), QStringLiteral("exit")});
#else
    bitti.start(QStringLiteral("true"));
#endif
    ASSERT_TRUE(bitti.waitForStarted());
    // The number must be read while the process object still holds it: after waitForFinished,
    // processId returns 0.
    const qint64 pid = bitti.processId();
    // The process must be gone before the list is asked for, or C200 would rightly count as
    // online.
    ASSERT_TRUE(bitti.waitForFinished());
    c.execute(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, PLASIYER_KODU) VALUES ('C200', 'Kapanan Oto', 'P01'),"
                             " ('C300', 'Uzak Oto', 'P01')"));
    // C200 carries this machine's name, so its process can be looked up and is found to have
    // ended. C300 names another host, whose process 4242 cannot be checked from here, and stays in
    // the list.
    c.execute(QStringLiteral("INSERT INTO tb_baglanti (program_name, host_name, host_process_id, login_time)"
                             " VALUES ('C200.t1.v1', :H, :P, '2026-01-01 10:00:00'), ('C300.t2.v1', 'uzak.example.invalid', 4242,"
                             " '2026-01-01 10:00:00')"),
              {{"H", QSysInfo::machineHostName()}, {"P", pid}});
    QStringList kodlar;
    const db::DataSet simdi = online(QVariant());
    for (int i = 0; i < simdi.recordCount(); ++i) kodlar << simdi.value(i, QStringLiteral("cari_kod")).toString();
    // Sorting makes the comparison independent of the order in which the procedure returns the
    // connections.
    kodlar.sort();
    EXPECT_EQ(kodlar.join(QLatin1Char(',')), QStringLiteral("C100,C300"));
}

TEST_F(Veritabani, PlasiyerListesiKodSirasiyla) {
    // P02 is written first, so that P01 in the first row shows real sorting and not the order of
    // entry.
    c.execute(QStringLiteral("INSERT INTO TB_PLSKAYIT (KOD, ACIKLAMA) VALUES ('P02', 'İkinci'), ('P01', 'Birinci')"));
    db::Query q(c, QStringLiteral("EXEC ap_GetPlasiyer"));
    q.open();
    ASSERT_EQ(q.recordCount(), 2);
    q.first();
    // The column is called KOD in the table, but the procedure returns it as PLASIYER_KODU.
    EXPECT_EQ(q.field(QStringLiteral("PLASIYER_KODU")).asString(), QStringLiteral("P01"));
    EXPECT_EQ(q.field(QStringLiteral("ACIKLAMA")).asString(), QStringLiteral("Birinci"));
}

// SQLite does not let a view be updated unless an INSTEAD OF trigger carries the change to the
// table, so this write depends on such a trigger for SIPATRA.
TEST_F(Veritabani, ErpKapatmaKomutlariGorunumUzerindenTabloyaYazar) {
    c.execute(QStringLiteral("INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_ACIKLAMA, STRA_SIPKONT)"
                             " VALUES ('S1', 'A00000000000001', 5, 'C', '2026-01-01 00:00:00', 'C1', 1)"));
    // The statement keeps its SQL Server form: GETDATE() is no SQLite function and has to be
    // supplied or translated, STRA_SIPKONT is compared with a text although 1 was written as a
    // number, and AND follows the quote without a space.
    c.execute(QStringLiteral("UPDATE SIPATRA SET STHAR_HTUR = 'K',YEDEK17 = GETDATE() WHERE FISNO = 'A00000000000001' AND "
                             "STOK_KODU = 'S1' AND STRA_SIPKONT = '1'AND STHAR_ACIKLAMA = 'C1' AND STHAR_GCKOD = 'C'"));
    // Reads the table and not the view, which proves that the row itself was changed.
    const db::DataSet r = c.select(QStringLiteral("SELECT STHAR_HTUR, YEDEK17 FROM TBLSIPATRA"));
    EXPECT_EQ(r.value(0, 0).toString(), QStringLiteral("K"));
    // The time of the update cannot be foretold, so it is enough that one was written.
    EXPECT_FALSE(r.value(0, 1).isNull());
}

}  // namespace
