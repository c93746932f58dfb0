// The watch list: adding (duplicate, quantity 0), the arrivals and their
// move into the basket, the hourly check, and the scope of every call.
#include <gtest/gtest.h>

#include <QSpinBox>
#include <QTimer>
#include <atomic>
#include <functional>
#include <thread>

#include "catalogue/takip/TakipListesiIslem.h"
#include "catalogue/takip/TakipListesiSayfalari.h"
#include "catalogue/takip/TfrmTakipListesi.h"
#include "catalogue/takip/TfrmTakipListesiEkle.h"
#include "core/DataListeModul.h"
#include "core/config/TProperties.h"
#include "core/db/DbError.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/main/SayfaAdlari.h"
#include "core/ui/Grid.h"
#include "core/urun/TStokBilgi.h"
#include "support/DenemeAnaBaglam.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDatabase.h"

namespace {

// The customer C1 (representative P1) logged in at terminal 3; C2 belongs to
// P2. A100, A300 and A400 are in stock (1VAR, 2KRT), A200 is not.
class Takip : public ::testing::Test {
protected:
    Takip() : db(QString(), QString(), QStringLiteral("C1.t3.v" SIPARIS_VERSION)) {
        PropertiesKur(&props);
        ProgramUserKur(&user);
        mainContextKur(&ana);
        DataListeModul().dbSirket.open(db.info());
        user.CariKodu = QStringLiteral("C1");
        user.KullaniciKodu = QStringLiteral("C1");
        user.Plasiyermi = QStringLiteral("H");
        user.TerninalNo = 3;
        OturumAcik = true;
        calistir(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, PLASIYER_KODU) VALUES "
                                "('C1','DENEME OTO','P1'),('C2','BAŞKA OTO','P2'),('C3','ÜÇÜNCÜ OTO','P1')"));
        calistir(QStringLiteral("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU) VALUES ('PLS1','P1')"));
        calistir(QStringLiteral(
            "INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, SATIS_FIAT1, ASGARI_STOK, AKTIF) VALUES "
            "('A100','FREN BALATASI','0986','BOSCH',100,2,1),('A200','YAĞ FİLTRESİ','W712','MANN',50,2,1),"
            "('A300','ŞAFT KEÇESİ','SK-1','ŞAHİN',20,2,1),('A400','HAVA FİLTRESİ','HF-4','MANN',80,2,1)"));
        calistir(QStringLiteral("INSERT INTO TB_STOKBAKIYE (STOK_KODU, DEPO1) VALUES "
                                "('A100',5),('A200',0),('A300',1),('A400',9)"));
    }
    ~Takip() override {
        OturumAcik = false;
        DataListeModul().dbSirket.close();
        mainContextKur(nullptr);
        ProgramUserKur(nullptr);
        PropertiesKur(nullptr);
    }
    db::Connection& c() { return DataListeModul().dbSirket; }
    void calistir(const QString& sql) { db.connection().execute(sql); }
    int say(const QString& sql) { return db.connection().scalar(sql).toInt(); }
    qint64 izle(const char* cari, const char* stok, double miktar, int onay = 0) {
        db.connection().execute(QStringLiteral("INSERT INTO tb_stoktakiplistesi (CARI_KODU, STOK_KODU, MIKTAR, onay) "
                                               "VALUES (:c,:s,:m,:o)"),
                                {{QStringLiteral("c"), QLatin1String(cari)}, {QStringLiteral("s"), QLatin1String(stok)},
                                 {QStringLiteral("m"), miktar}, {QStringLiteral("o"), onay}});
        return db.connection().scalar(QStringLiteral("SELECT max(INCKEYNO) FROM tb_stoktakiplistesi")).toLongLong();
    }

    ScriptedDialogs dlg;
    TempDatabase db;
    TProperties props;
    TProgramUser user;
    DenemeAnaBaglam ana;
};

TEST_F(Takip, EklemeDialogu) {
    struct Durum {
        const char* stok;
        int miktar;
        bool kabul;         // the dialog closed with the entry made
        const char* mesaj;  // the message shown, empty for none
        int satir;          // entries of C1 for the product afterwards
    };
    const Durum durumlar[] = {
        {"A200", 3, true, "", 1},
        {"A200", 5, false, "Daha önce Takip listesine eklemişsiniz.", 1},  // duplicate: no second entry
        {"A300", 0, false, "", 0},                                          // quantity 0: stays open, nothing written
        {"A300", 2, true, "", 1},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.stok);
        dlg.messages.clear();
        TfrmTakipListesiEkle f;
        f.fStokKodu = QLatin1String(d.stok);
        f.fStokAdi = QStringLiteral("AD");
        f.FormShow();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Takip Listesine Ekle"));
        f.numMiktar->setValue(d.miktar);
        f.btnTakibeEkleClick();
        EXPECT_EQ(f.result() == QDialog::Accepted, d.kabul);
        EXPECT_EQ(dlg.texts().join(QString()), QString::fromUtf8(d.mesaj));
        if (*d.mesaj) EXPECT_EQ(dlg.messages.first().kind, 1);
        EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM tb_stoktakiplistesi WHERE CARI_KODU='C1' AND STOK_KODU='%1'")
                          .arg(QLatin1String(d.stok))),
                  d.satir);
    }
    EXPECT_EQ(say(QStringLiteral("SELECT MIKTAR FROM tb_stoktakiplistesi WHERE STOK_KODU='A200'")), 3);
    EXPECT_THROW(takiplistesi::ekle(c(), QStringLiteral("C1"), QStringLiteral("YOK"), 1), db::DbError);
}

TEST_F(Takip, IkiUcGelenSepeteTasinirUcuncuKalir) {
    const qint64 a100 = izle("C1", "A100", 4);
    izle("C1", "A200", 2);  // not in stock: not offered
    const qint64 a300 = izle("C1", "A300", 1);
    const qint64 a400 = izle("C1", "A400", 6);
    // A100 is already in the basket: the move leaves a second row of it.
    calistir(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, kayit_id) VALUES ('C1','A100',1,'C1')"));
    int acilan = 0;
    dlg.handlers.insert(QStringLiteral("frmTakipListesi"), [&](QDialog* d) -> int {
        auto* f = static_cast<TfrmTakipListesi*>(d);
        ++acilan;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Takip Listesi Gelenler"));
        EXPECT_EQ(f->grdTakip->kayitSayisi(), 3);
        f->btnSepeteEkleClick();  // nothing ticked
        EXPECT_EQ(dlg.texts().value(0), QStringLiteral("Sepete ekleme istediğiniz satırları Onaylamalısınız..."));
        for (qint64 key : {a100, a400}) {
            const int r = f->grdTakip->veri().locate(QStringLiteral("inckeyno"), key) ? f->grdTakip->veri().recNo() : -1;
            EXPECT_GE(r, 0);
            if (r < 0) return 0;
            f->grdTakip->degerAyarla(r, QStringLiteral("onay"), 1);
        }
        // The ticks are saved as they are made: they stay for the next check.
        EXPECT_EQ(say(QStringLiteral("SELECT sum(onay) FROM tb_stoktakiplistesi")), 2);
        f->btnSepeteEkleClick();
        EXPECT_EQ(dlg.texts().value(1), QStringLiteral("Takip listesindeki ürünler sepete eklendi..."));
        EXPECT_EQ(dlg.messages.value(1).kind, 0);
        return f->result();
    });
    EXPECT_TRUE(takipListesiDenetle());
    EXPECT_EQ(acilan, 1);
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM tb_sepet WHERE cari_kodu='C1' AND stok_kodu='A100'")), 2);
    EXPECT_EQ(say(QStringLiteral("SELECT miktar FROM tb_sepet WHERE stok_kodu='A400' AND cari_kodu='C1' AND "
                                 "kayit_id='C1' AND terminal_no=3 AND plasiyermi='H' AND cep_isk=0")),
              6);
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM tb_stoktakiplistesi WHERE INCKEYNO IN (%1,%2)").arg(a100).arg(a400)), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM tb_stoktakiplistesi")), 2);  // A200 and A300 stay
    EXPECT_EQ(say(QStringLiteral("SELECT onay FROM tb_stoktakiplistesi WHERE INCKEYNO=%1").arg(a300)), 0);
    // A product whose stock went back to nothing is not offered any more.
    calistir(QStringLiteral("UPDATE TB_STOKBAKIYE SET DEPO1 = 0 WHERE STOK_KODU = 'A300'"));
    EXPECT_FALSE(takipListesiDenetle());
    EXPECT_EQ(acilan, 1);
}

// A main window with the watch-list timer.
class ZamanlayiciliAna : public DenemeAnaBaglam {
public:
    QTimer* zamanlayici(const QString& ad) const override {
        return ad == QLatin1String(adlar::tmrTakipListesi) ? const_cast<QTimer*>(&t) : nullptr;
    }
    QTimer t;
};

TEST_F(Takip, SaatlikDenetimHatadaDurur) {
    ZamanlayiciliAna z;
    z.t.setInterval(3600000);
    z.t.start();
    tmrTakipListesiTimer(z);  // nothing arrived: no dialog, the timer runs again
    EXPECT_TRUE(dlg.shownDialogs.isEmpty());
    EXPECT_TRUE(z.t.isActive());
    izle("C1", "A100", 1);
    tmrTakipListesiTimer(z);
    EXPECT_EQ(dlg.shownDialogs, QStringList{QStringLiteral("frmTakipListesi")});
    EXPECT_TRUE(z.t.isActive());
    DataListeModul().dbSirket.close();  // a failing check is swallowed and stops the timer
    tmrTakipListesiTimer(z);
    EXPECT_FALSE(z.t.isActive());
    EXPECT_TRUE(dlg.messages.isEmpty());
    DataListeModul().dbSirket.open(db.info());
}

TEST_F(Takip, BaskaMusterininListesineDokunulmaz) {
    const qint64 yabanci = izle("C2", "A100", 7, 1);
    izle("C1", "A300", 1);
    EXPECT_THROW(takiplistesi::ekle(c(), QStringLiteral("C2"), QStringLiteral("A400"), 1), db::DbError);
    EXPECT_TRUE(takiplistesi::liste(c(), QStringLiteral("C2")).isEmpty());
    EXPECT_TRUE(takiplistesi::gelenler(c(), QStringLiteral("C2")).isEmpty());
    EXPECT_EQ(takiplistesi::liste(c(), QStringLiteral("C1")).recordCount(), 1);
    takiplistesi::onayYaz(c(), yabanci, false);
    takiplistesi::sil(c(), yabanci);
    EXPECT_EQ(say(QStringLiteral("SELECT onay FROM tb_stoktakiplistesi WHERE INCKEYNO=%1").arg(yabanci)), 1);
    EXPECT_THROW(takiplistesi::sepeteAktar(c(), QStringLiteral("C2"), {yabanci}, sepetKimligi()), db::DbError);
    // Another customer's key passed for C1 moves nothing.
    EXPECT_EQ(takiplistesi::sepeteAktar(c(), QStringLiteral("C1"), {yabanci}, sepetKimligi()), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM tb_sepet")), 0);
    EXPECT_EQ(takiplistesi::tumu(c(), QString()).recordCount(), 1);  // a customer sees his own rows only

    // The representative P1 sees the entries of his customers C1 and C3, not C2's.
    izle("C3", "A400", 2);
    auto pls = db.openAnother(QStringLiteral("PLS1.t1.v" SIPARIS_VERSION));
    const db::DataSet t = takiplistesi::tumu(*pls, QString());
    ASSERT_EQ(t.recordCount(), 2);
    for (int r = 0; r < t.recordCount(); ++r) EXPECT_EQ(t.value(r, QStringLiteral("PLASIYER_KODU")).toString(), QStringLiteral("P1"));
    EXPECT_EQ(takiplistesi::tumu(*pls, QStringLiteral("P2")).recordCount(), 0);
    EXPECT_EQ(t.value(0, QStringLiteral("cari_kod")).toString(), QStringLiteral("C3"));  // newest first
    EXPECT_DOUBLE_EQ(t.value(0, QStringLiteral("LISTE_FIAT")).toDouble(), 80);
    EXPECT_DOUBLE_EQ(t.value(0, QStringLiteral("STOK_BAKIYE")).toDouble(), 9);
}

TEST_F(Takip, AltSayfaSilVeCiftTik) {
    izle("C1", "A200", 2);
    const qint64 a300 = izle("C1", "A300", 1);
    izle("C1", "SILINMIS", 4);  // a product no longer in the catalogue still shows, so it can be deleted
    QStringList eklenen;
    ana.s.sepeteEkle = [&](const QString& k) { eklenen << k; };
    TtabStokTakibi s(&ana);
    s.listeYukle();
    ASSERT_EQ(s.grdTakip->kayitSayisi(), 3);
    EXPECT_EQ(s.grdTakip->veri().value(2, QStringLiteral("stok_durum")).toString(), QStringLiteral("5YOK"));
    EXPECT_EQ(takiplistesi::tumu(c(), QString()).recordCount(), 3);
    EXPECT_EQ(s.grdTakip->hucreMetni(0, s.grdTakip->sutunIndeksi(QStringLiteral("view_bakiye_takipmiktar"))),
              QStringLiteral("2,00"));
    s.view_bakiye_takipDblClick(1);
    EXPECT_EQ(eklenen, QStringList{QStringLiteral("A300")});
    s.grdTakip->setAktifVeriSatiri(1);
    dlg.answers = {false};
    s.mnSatirSilClick();
    EXPECT_EQ(s.grdTakip->kayitSayisi(), 3);
    s.mnSatirSilClick();
    EXPECT_EQ(dlg.questions.value(1), QStringLiteral("Satır silinecek eminmisiniz..."));
    EXPECT_EQ(s.grdTakip->kayitSayisi(), 2);
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM tb_stoktakiplistesi WHERE INCKEYNO=%1").arg(a300)), 0);
}

}  // namespace

// The customer and his representative adding the same products at once, each
// from his own program: one entry a product, every other add told it is there.
TEST_F(Takip, EszamanliEklemeTekKayit) {
    for (int i = 0; i < 60; ++i)
        calistir(QStringLiteral("INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, MARKA, SATIS_FIAT1, AKTIF) "
                                "VALUES ('Y%1','YARIŞ %1','MANN',10,1)").arg(i, 3, 10, QLatin1Char('0')));
    std::atomic<int> hata{0}, eklendi{0}, zatenVar{0};
    const auto ekle = [&](const char* giris, const char* ad) {
        auto b = db.openAnother(QLatin1String(giris), QLatin1String(ad));
        for (int i = 0; i < 60; ++i) {
            try {
                const auto r = takiplistesi::ekle(*b, QStringLiteral("C1"),
                                                  QStringLiteral("Y%1").arg(i, 3, 10, QLatin1Char('0')), 2);
                (r == takiplistesi::EkleSonuc::Eklendi ? eklendi : zatenVar)++;
            } catch (const db::DbError&) {
                ++hata;
            }
        }
    };
    std::thread a([&] { ekle("C1.t3.v1", "dbA"); }), p([&] { ekle("PLS1.t1.v1", "dbB"); });
    a.join();
    p.join();
    EXPECT_EQ(hata.load(), 0);
    EXPECT_EQ(eklendi.load(), 60);
    EXPECT_EQ(zatenVar.load(), 60);
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM tb_stoktakiplistesi WHERE STOK_KODU LIKE 'Y%'")), 60);
    EXPECT_EQ(say(QStringLiteral("SELECT count(DISTINCT STOK_KODU) FROM tb_stoktakiplistesi WHERE STOK_KODU LIKE 'Y%'")),
              60);
}

// The customer ticking his arrivals while his representative deletes the same
// entries (and the two saving opposite ticks): every call succeeds, an entry
// deleted stays deleted, a tick never brings one back or touches another.
TEST_F(Takip, EszamanliOnayVeSilYarisi) {
    const qint64 yabanci = izle("C2", "A100", 7, 1);
    QList<qint64> anahtarlar;
    for (int i = 0; i < 60; ++i) anahtarlar << izle("C1", "A300", i + 1);
    std::atomic<int> hata{0};
    const auto calis = [&](const char* giris, const char* ad, const std::function<void(db::Connection&, qint64)>& is) {
        auto b = db.openAnother(QLatin1String(giris), QLatin1String(ad));
        for (qint64 k : anahtarlar) {
            try {
                is(*b, k);
            } catch (const db::DbError&) {
                ++hata;
            }
        }
    };
    // Two ticks of opposite value: each entry keeps one of them.
    std::thread t1([&] { calis("C1.t3.v1", "dbA", [](db::Connection& c, qint64 k) { takiplistesi::onayYaz(c, k, true); }); });
    std::thread t2([&] { calis("PLS1.t1.v1", "dbB", [](db::Connection& c, qint64 k) { takiplistesi::onayYaz(c, k, false); }); });
    t1.join();
    t2.join();
    EXPECT_EQ(hata.load(), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM tb_stoktakiplistesi WHERE CARI_KODU='C1' AND onay IN (0,1)")), 60);

    // A tick against a delete of the same entry.
    std::thread onay([&] { calis("C1.t3.v1", "dbA", [](db::Connection& c, qint64 k) { takiplistesi::onayYaz(c, k, true); }); });
    std::thread sil([&] { calis("PLS1.t1.v1", "dbB", [](db::Connection& c, qint64 k) { takiplistesi::sil(c, k); }); });
    onay.join();
    sil.join();
    EXPECT_EQ(hata.load(), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM tb_stoktakiplistesi WHERE CARI_KODU='C1'")), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT onay FROM tb_stoktakiplistesi WHERE INCKEYNO=%1").arg(yabanci)), 1);
}

// "Sepete Ekle" moving ticked entries while the representative deletes them:
// an entry ends either in the basket once or deleted, never both, never lost
// from both and never moved twice.
TEST_F(Takip, EszamanliSepeteAktarVeSilYarisi) {
    QList<qint64> anahtarlar;
    for (int i = 0; i < 60; ++i) {
        const QString kod = QStringLiteral("Y%1").arg(i, 3, 10, QLatin1Char('0'));
        calistir(QStringLiteral("INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, MARKA, SATIS_FIAT1, AKTIF) "
                                "VALUES ('%1','YARIŞ','MANN',10,1)").arg(kod));
        calistir(QStringLiteral("INSERT INTO TB_STOKBAKIYE (STOK_KODU, DEPO1) VALUES ('%1',5)").arg(kod));
        anahtarlar << izle("C1", kod.toLatin1().constData(), 2, 1);
    }
    std::atomic<int> hata{0}, tasinan{0};
    const SepetKimligi kimlik = sepetKimligi();
    std::thread aktar([&] {
        auto b = db.openAnother(QStringLiteral("C1.t3.v1"), QStringLiteral("dbA"));
        // The dialog's rows in small groups, so that the two interleave.
        for (int i = 0; i < anahtarlar.size(); i += 5) {
            try {
                tasinan += takiplistesi::sepeteAktar(*b, QStringLiteral("C1"), anahtarlar.mid(i, 5), kimlik);
            } catch (const db::DbError&) {
                ++hata;
            }
        }
    });
    std::thread sil([&] {
        auto b = db.openAnother(QStringLiteral("PLS1.t1.v1"), QStringLiteral("dbB"));
        for (int i = anahtarlar.size() - 1; i >= 0; --i) {
            try {
                takiplistesi::sil(*b, anahtarlar[i]);
            } catch (const db::DbError&) {
                ++hata;
            }
        }
    });
    aktar.join();
    sil.join();
    EXPECT_EQ(hata.load(), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM tb_stoktakiplistesi WHERE CARI_KODU='C1'")), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM tb_sepet WHERE cari_kodu='C1'")), tasinan.load());
    EXPECT_EQ(say(QStringLiteral("SELECT count(DISTINCT stok_kodu) FROM tb_sepet WHERE cari_kodu='C1'")), tasinan.load());
}
