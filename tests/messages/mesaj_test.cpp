/*
 * Checks how banners, scrolling text, the corner popup, the notice list and the notification
 * dialog turn database rows into what the user sees. bannerEkle() fills TB_BANNER; yukle() runs
 * one loader thread to its end and hands back its rows, while DonusuTest puts the same loader
 * behind a rotation and steps it by hand. Loading runs in the background, so a test has to wait
 * for the loader to finish before it reads a result. Openers, properties and the user are reached
 * through global accessors, so a test that replaces an opener puts the old one back.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "core/config/TProperties.h"
#include "core/login/GirisOrtami.h"
#include "core/login/Oturum.h"
#include "core/main/SayfaKayit.h"
#include "app/TfrmListeMain.h"
#include "messages/BannerYukleyici.h"
#include "messages/MesajSayfalari.h"
#include "messages/PlasiyerBildirim.h"
#include "messages/PopupMessage.h"
#include "messages/ResimDonusu.h"
#include "messages/TfrmBildirim.h"
#include "messages/YuruyenYazi.h"
#include "support/ScriptedDialogs.h"

namespace {

// Makes a small picture whose hue depends on the argument. The remainder by 360 keeps the hue in
// the range QColor accepts for non-negative input. bannerEkle() passes 37 times the current row
// count, so the first banners get the hues 0, 37, 74 and so on.
QByteArray jpeg(int renk) {
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(QColor::fromHsv(renk % 360, 200, 200));
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    return b;
}

// Adds a banner running from yesterday to next week (or one that ended).
void bannerEkle(GirisOrtami& o, const QString& konum, const QString& aramaText = QString(),
                const QString& marka = QString(), const QString& link = QString(), const QString& isLink = QString(),
                bool bitmis = false) {
    // The window is computed by the database in local time. With bitmis the end lies two days
    // back, even before the start of one day back, so no time of day can fall inside it.
    o.sql(QStringLiteral("INSERT INTO TB_BANNER (KONUM, RESIM, ARAMATEXT, MARKA, LINK, ISLINK, BASLAMA_ZAMANI, BITIS_ZAMANI)"
                         " VALUES (:K, :R, :A, :M, :L, :I, datetime('now','localtime','-1 day'), "
                         " datetime('now','localtime', :B))"),
          {{QStringLiteral("K"), konum}, {QStringLiteral("R"), jpeg(int(o.deger(QStringLiteral("SELECT count(*) FROM TB_BANNER")).toInt()) * 37)},
           {QStringLiteral("A"), aramaText}, {QStringLiteral("M"), marka}, {QStringLiteral("L"), link},
           {QStringLiteral("I"), isLink}, {QStringLiteral("B"), bitmis ? QStringLiteral("-2 days") : QStringLiteral("+7 days")}});
}

// Runs a loader to its end and returns the rows it delivered. The loader must be new and not yet
// started: the connection is made first so the signal cannot be missed. An error text fails the
// test, which is why the failure case below has its own wiring.
BannerTablosu yukle(TBannerThread* t) {
    BannerTablosu sonuc;
    QThread* yayinlayan = nullptr;
    // The direct connection runs the lambda on the thread that emits, which is what yayinlayan
    // records. An automatic one would queue it to the thread the loader object lives in, the
    // test's own, and the check at the end would fail.
    QObject::connect(t, &TBannerThread::yuklendi, t, [&](const BannerTablosu& s, const QString& hata) {
        yayinlayan = QThread::currentThread();
        sonuc = s;
        EXPECT_TRUE(hata.isEmpty()) << hata.toStdString();
    }, Qt::DirectConnection);
    // Taken before the start, because afterwards the loader may delete itself at any moment and t
    // can no longer be used. The guarded pointer turning null marks the end, and only then is
    // sonuc read here.
    QPointer<TBannerThread> p(t);
    arkaPlandaBaslat(t);
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.isNull(); }, 10000));  // frees itself
    EXPECT_NE(yayinlayan, QThread::currentThread()) << "rows must be read on the loader's own thread";
    return sonuc;
}

}  // namespace

// The boundaries are not a plain rounding up: 10 rows make one page and 11 make two, yet 20 rows
// already make three, although two pages of ten would hold them.
TEST(BannerSayfa, SayfaSayisi) {
    const struct { int adet, sayfa; } durumlar[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {19, 2}, {20, 3}, {35, 4}};
    for (const auto& d : durumlar) EXPECT_EQ(bannerSayfaSayisi(d.adet), d.sayfa) << d.adet;
}

// Twenty running banners are the case where bannerSayfaSayisi() gives a page more than the rows
// fill, so the loader has to cope with an empty page. The ended banner and the one for "R" must
// not appear among the "L" rows.
TEST(BannerYukleyici, KendiBaglantisindaSayfaSayfaOkurVeTeslimEder) {
    GirisOrtami o;
    for (int i = 0; i < 20; ++i) bannerEkle(o, QStringLiteral("L"), QStringLiteral("A%1").arg(i));
    bannerEkle(o, QStringLiteral("L"), QStringLiteral("BITTI"), {}, {}, {}, true);
    bannerEkle(o, QStringLiteral("R"), QStringLiteral("SAG"));

    const BannerTablosu sol = yukle(new TBannerThread(o.db.info(QStringLiteral("banner")), QStringLiteral("L")));
    ASSERT_EQ(sol.size(), 20);  // three pages, the last one empty; the ended banner is left out
    // Rows come in the order they were added, with a strictly rising INCKEYNO, so no row is
    // repeated or swapped where one page meets the next.
    for (int i = 0; i < sol.size(); ++i) {
        EXPECT_EQ(sol[i].ARAMATEXT, QStringLiteral("A%1").arg(i));
        if (i) {
            EXPECT_LT(sol[i - 1].INCKEYNO, sol[i].INCKEYNO);
        }
    }
    // The picture bytes must survive the trip through the database and the thread well enough to
    // be decoded.
    QImage img;
    EXPECT_TRUE(img.loadFromData(sol[0].RESIM, "JPG"));

    const BannerTablosu sag = yukle(new TBannerThread(o.db.info(QStringLiteral("banner")), QStringLiteral("R")));
    ASSERT_EQ(sag.size(), 1);
    EXPECT_EQ(sag[0].ARAMATEXT, QStringLiteral("SAG"));

    // The footer has its own table, with no KONUM given. Its picture is the single byte 00, which
    // is no image, and the row is still delivered.
    o.sql(QStringLiteral("INSERT INTO TB_FOOTER (RESIM, LINK, ISLINK, BASLAMA_ZAMANI, BITIS_ZAMANI) VALUES "
                         "(x'00', 'https://x.invalid/', 'W', datetime('now','localtime','-1 day'), datetime('now','localtime','+1 day'))"));
    const BannerTablosu alt = yukle(new TFooterThread(o.db.info(QStringLiteral("banner"))));
    ASSERT_EQ(alt.size(), 1);
    EXPECT_EQ(alt[0].ISLINK, QStringLiteral("W"));
}

// A loader that cannot connect must still emit yuklendi, with an empty table and a filled error
// text, and then free itself. Otherwise whoever waits for it would never hear the end.
TEST(BannerYukleyici, BaglantiHatasiBosTabloVeHataMetniTeslimEder) {
    GirisOrtami o;
    db::ConnectionInfo bozuk = o.db.info(QStringLiteral("banner"));
    // The folder "yok" is not created here, so SQLite cannot make a new file there and opening
    // fails.
    bozuk.file = o.db.folder() + QStringLiteral("/yok/yok.db");
    auto* t = new TBannerThread(bozuk, QStringLiteral("L"));
    QString hata;
    bool geldi = false;
    QObject::connect(t, &TBannerThread::yuklendi, t, [&](const BannerTablosu& s, const QString& h) {
        geldi = true;
        hata = h;
        EXPECT_TRUE(s.isEmpty());
    }, Qt::DirectConnection);
    QPointer<TBannerThread> p(t);
    arkaPlandaBaslat(t);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.isNull(); }, 10000));
    EXPECT_TRUE(geldi);
    EXPECT_FALSE(hata.isEmpty());
}

// Drives a rotation over the "L" banners without waiting for real ticks. The rotation holds
// pointers to the label and the timer, so d is declared after them and destroyed before them.
class DonusuTest : public ::testing::Test {
protected:
    GirisOrtami o;
    QTimer zamanlayici;
    TResimEtiketi resim;
    std::unique_ptr<TResimDonusu> d;
    int yuklemeler = 0;

    void SetUp() override {
        // A hundred seconds, so that a running timer does not fire during a test. The tests call
        // tick() themselves and can count each step.
        zamanlayici.setInterval(100000);
        // Called once for each load, so yuklemeler counts the loads. It returns a new loader every
        // time, since a finished one has deleted itself.
        d = std::make_unique<TResimDonusu>(&resim, &zamanlayici, [this] {
            ++yuklemeler;
            return new TBannerThread(o.db.info(QStringLiteral("banner")), QStringLiteral("L"));
        }, QStringLiteral("Hata L: "));
    }
    // Call it directly after the tick that should start a load: it first requires that a load is
    // running. The timer has to be off during the load and on again after it.
    void bekle() {
        ASSERT_TRUE(d->yukleniyor());
        EXPECT_FALSE(zamanlayici.isActive());  // off while the loader runs
        ASSERT_TRUE(QTest::qWaitFor([&] { return !d->yukleniyor(); }, 10000));
        EXPECT_TRUE(zamanlayici.isActive());
    }
};

TEST_F(DonusuTest, SiraSonResimIkiTikKalirTekrarSayisiYuklemeyiBaslatir) {
    for (int i = 0; i < 3; ++i) bannerEkle(o, QStringLiteral("L"), QStringLiteral("B%1").arg(i));
    d->setTekrar(150);
    d->tick();  // nothing loaded yet: the first load
    bekle();
    EXPECT_EQ(d->tablo().size(), 3);
    EXPECT_EQ(d->tekrar(), 1000);  // the first load always leaves 1000
    EXPECT_EQ(d->sayac(), 1);
    EXPECT_FALSE(resim.pixmap().isNull());

    // Rows 0,1,2, the last once more (end), then the first again.
    QList<int> imlecler;
    for (int i = 0; i < 5; ++i) {
        d->tick();
        imlecler << d->imlec();
    }
    EXPECT_EQ(imlecler, (QList<int>{1, 2, 2, 0, 1}));
    // Each tick counts, also the one that stays on the last row: 1 after the load plus five ticks
    // makes 6.
    EXPECT_EQ(d->sayac(), 6);

    // The counter reaching the repeat count reloads; with more than four
    // rows loaded the repeat count stays.
    for (int i = 0; i < 3; ++i) bannerEkle(o, QStringLiteral("L"), QStringLiteral("Y%1").arg(i));
    // One above the present count of 6, so the very next tick reaches it and starts the second
    // load.
    d->setTekrar(7);
    d->tick();
    bekle();
    EXPECT_EQ(yuklemeler, 2);
    EXPECT_EQ(d->tablo().size(), 6);
    EXPECT_EQ(d->imlec(), 0);
    EXPECT_EQ(d->sayac(), 1);
    EXPECT_EQ(d->tekrar(), 1000);  // three rows were loaded before: 1000 again
    // The count is 1 after the load. The first tick makes it 2 and only moves on, the second makes
    // it 3 and reloads, so exactly one more load is expected.
    d->setTekrar(3);
    d->tick();
    d->tick();
    bekle();
    EXPECT_EQ(yuklemeler, 3);
    EXPECT_EQ(d->tekrar(), 3);  // six rows loaded before the reload

    // Back stays on the first row.
    d->geri();
    d->geri();
    EXPECT_EQ(d->imlec(), 0);
}

TEST_F(DonusuTest, CiftTiklamaYalnizWebAdresiAcar) {
    // Local files, paths and other schemes are never opened from a banner.
    const char* linkler[] = {"file:///etc/passwd", "/usr/bin/xterm", "C:\\Windows\\notepad.exe",
                             "javascript:alert(1)", "smb://sunucu/pay", "ornek.invalid/kampanya",
                             "http://www.ornek.invalid/a"};
    for (const char* l : linkler) bannerEkle(o, QStringLiteral("L"), {}, {}, QLatin1String(l), QStringLiteral("W"));
    QList<QUrl> acilan;
    auto eski = TResimDonusu::webAcici();
    // The opener is shared by the whole program and the replacement refers to the local list, so
    // the old one must be back before this test returns.
    TResimDonusu::webAcici() = [&](const QUrl& u) { acilan << u; };
    d->tick();
    bekle();
    // The load leaves the cursor on row 0. Clicking before stepping on therefore tries each of the
    // seven links once, in the order they were added.
    for (size_t i = 0; i < std::size(linkler); ++i) {
        QTest::mouseDClick(&resim, Qt::LeftButton);
        d->ilerle();
    }
    TResimDonusu::webAcici() = eski;
    EXPECT_EQ(acilan, (QList<QUrl>{QUrl(QStringLiteral("http://ornek.invalid/kampanya")),
                                   QUrl(QStringLiteral("http://www.ornek.invalid/a"))}));
}

// Of the three rows only the first has a link. The empty ones, whether marked W or A, must open
// nothing.
TEST_F(DonusuTest, CiftTiklamaLinkAcarBosBannerHicbirSeyYapmaz) {
    bannerEkle(o, QStringLiteral("L"), {}, {}, QStringLiteral("https://www.ornek.invalid/kampanya"), QStringLiteral("W"));
    bannerEkle(o, QStringLiteral("L"), {}, {}, {}, QStringLiteral("W"));
    bannerEkle(o, QStringLiteral("L"), {}, {}, {}, QStringLiteral("A"));
    QList<QUrl> acilan;
    auto eski = TResimDonusu::webAcici();
    TResimDonusu::webAcici() = [&](const QUrl& u) { acilan << u; };
    d->tick();
    bekle();
    for (int i = 0; i < 3; ++i) {
        QTest::mouseDClick(&resim, Qt::LeftButton);
        // A double click must not leave the rotation stopped, whether or not it opened something.
        EXPECT_TRUE(zamanlayici.isActive());
        d->ilerle();
    }
    TResimDonusu::webAcici() = eski;
    ASSERT_EQ(acilan.size(), 1);
    EXPECT_EQ(acilan[0], QUrl(QStringLiteral("https://www.ornek.invalid/kampanya")));
}

// The expected texts show when the list is read again. With 1 that happens after the first A B, so
// the second pass ends in C. With 2 the first pass shows B once more, a second A B follows, and
// then comes the pass with C. With 0 the eight steps go by without a reload, and C never appears.
TEST(YuruyenYazi, MetinSirasiVeYenidenYuklemeTekrarSayisinaGore) {
    const struct { int tekrar; const char* beklenen; } durumlar[] = {
        {1, "A B A B C"},
        {2, "A B B A B A B C"},
        {0, "A B B A B B A B"},
    };
    for (const auto& durum : durumlar) {
        GirisOrtami o;
        o.sql(QStringLiteral("INSERT INTO TB_YURUYENYAZI (yazi, sure, BASLAMA_ZAMANI, BITIS_ZAMANI, SIRA) VALUES "
                             "('A', 5, '2000-01-01', '2999-01-01', 1), ('B', 7, '2000-01-01', '2999-01-01', 2),"
                             "('GIZLI', 9, '2000-01-01', '2999-01-01', 3)"));
        o.sql(QStringLiteral("UPDATE TB_YURUYENYAZI SET HEDEF = 'P' WHERE yazi = 'GIZLI'"));  // representatives only
        o.sql(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM) VALUES ('X1', 'x')"));
        o.modul->dbSirket.open(o.db.info());
        Properties().YYaziTekrar = durum.tekrar;
        ProgramUser().CariKodu = QStringLiteral("C100");
        TMarquee m;
        QTimer t;
        TYuruyenYazi y(&m, &t);
        QStringList gorulen;
        QList<int> araliklar;
        // One timer step for each expected letter: "A B A B C" gives five.
        const int adet = int(QString::fromLatin1(durum.beklenen).split(QLatin1Char(' ')).size());
        for (int i = 0; i < adet; ++i) {
            y.tmrYuruyenYaziTimer();
            // C is added once A is showing and the list has been read, so it can only appear after
            // a new read.
            if (i == 0)
                o.sql(QStringLiteral("INSERT INTO TB_YURUYENYAZI (yazi, sure, BASLAMA_ZAMANI, BITIS_ZAMANI, SIRA) "
                                     "VALUES ('C', 3, '2000-01-01', '2999-01-01', 4)"));
            gorulen << m.text();
            araliklar << t.interval();
            EXPECT_TRUE(t.isActive());
            EXPECT_EQ(m.toolTip(), m.text());
        }
        EXPECT_EQ(gorulen.join(QLatin1Char(' ')), QString::fromLatin1(durum.beklenen)) << "YYaziTekrar " << durum.tekrar;
        // The column sure is in seconds and the interval in milliseconds: 5 for A gives 5000. The
        // first two steps show A and B in all three cases.
        EXPECT_EQ(araliklar[0], 5000);
        EXPECT_EQ(araliklar[1], 7000);
    }
}

// The popup deletes itself, hence the guarded pointer. It must become opaque within a second,
// still be there two seconds later, and be gone at most four seconds after that.
TEST(PopupMessageTest, KosedeGorunurVeKendiniKapatir) {
    QPointer<TPopupMessage> p = PopupMessage(QStringLiteral("Yeni sipariş geldi"), QStringLiteral("S0001"));
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->findChild<QLabel*>(QStringLiteral("lblBaslik"))->text(), QStringLiteral("Uyari (S0001)"));
    EXPECT_EQ(p->findChild<QLabel*>(QStringLiteral("lblMesaj"))->text(), QStringLiteral("Yeni sipariş geldi"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return p && p->windowOpacity() > 0.99; }, 1000));
    QTest::qWait(2000);
    ASSERT_TRUE(p);  // still staying
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.isNull(); }, 4000));
}

TEST(PlasiyerBildirimTest, HerGosterimdeYenidenOkurVeFiltreler) {
    GirisOrtami o;
    o.sql(QStringLiteral("INSERT INTO TB_PLASIYERBILDIRIM (BASLIK, ACIKLAMA, TARIH, AKTIF) VALUES "
                         "('Fiyat', 'Fiyatlar yenilendi', '2026-01-02', 1), ('Eski', 'x', '2026-01-03', 0),"
                         "('Toplantı', 'Cuma 09:00', '2026-01-05', 1)"));
    o.modul->dbSirket.open(o.db.info());
    TPlasiyerBildirim s;
    s.show();
    auto* grd = s.findChild<QTableView*>(QStringLiteral("grdPlasiyerBildirim"));
    // "Eski" has AKTIF 0 and is left out, although its date lies between the other two.
    ASSERT_EQ(grd->model()->rowCount(), 2);
    EXPECT_EQ(grd->model()->index(0, 0).data().toString(), QStringLiteral("Toplantı"));  // newest first
    EXPECT_EQ(grd->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Açıklama"));
    // No AKTIF is given here, and the row is listed all the same. The window reads the table when
    // it is shown, so it has to be hidden and shown again to pick the row up.
    o.sql(QStringLiteral("INSERT INTO TB_PLASIYERBILDIRIM (BASLIK, TARIH) VALUES ('Yeni', '2026-02-01')"));
    s.hide();
    s.show();
    EXPECT_EQ(grd->model()->rowCount(), 3);
    auto* f = s.findChild<QLineEdit*>(QStringLiteral("edtPlasiyerBildirimFiltre"));
    EXPECT_EQ(f->placeholderText(), QStringLiteral("Veriyi Filtrelemek İçin Tıklayınız"));
    // The word stands only in the description, and there with a capital C, so the filter looks
    // beyond the title and ignores case.
    f->setText(QStringLiteral("cuma"));
    ASSERT_EQ(grd->model()->rowCount(), 1);
    EXPECT_EQ(grd->model()->index(0, 0).data().toString(), QStringLiteral("Toplantı"));
}

TEST(TfrmBildirimTest, VeritabaniMetinleriBicimlenmedenGosterilir) {
    GirisOrtami o;
    const QString metin = QStringLiteral("<b>Kampanya</b> <img src=\"file:///etc/x.png\"> <a href=\"file:///\">tıkla</a>");
    TfrmBildirim dlg;
    dlg.fTip = QStringLiteral("M");
    dlg.fMesaj = metin;
    dlg.fYeri = QStringLiteral("A");
    dlg.show();
    auto* lbl = dlg.findChild<QLabel*>(QStringLiteral("lblMesaj"));
    EXPECT_EQ(lbl->text(), metin);
    // text() returns the raw string even when a label renders it as markup, so the format is
    // checked too. With the automatic format of QLabel this text would be taken for rich text, and
    // its image and link would come alive.
    EXPECT_EQ(lbl->textFormat(), Qt::PlainText);
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("lblCompany"))->textFormat(), Qt::PlainText);
    dlg.close();
    QPointer<TPopupMessage> p = PopupMessage(metin, QStringLiteral("<i>S1</i>"));
    for (const char* ad : {"lblMesaj", "lblBaslik"})
        EXPECT_EQ(p->findChild<QLabel*>(QLatin1String(ad))->textFormat(), Qt::PlainText) << ad;
    p->close();
}

TEST(TfrmBildirimTest, ResimBoyutuVeOkunamayanResimdeVarsayilanBoyut) {
    GirisOrtami o;
    QImage img(300, 200, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    // A readable PNG gives the dialog its own size, 300 by 200. The small JPEG from jpeg() and the
    // empty bytes both end at 408 by 371.
    const struct { QByteArray resim; QSize boyut; } durumlar[] = {{png, {300, 200}}, {jpeg(5), {408, 371}}, {{}, {408, 371}}};
    for (const auto& d : durumlar) {
        TfrmBildirim dlg;
        dlg.fTip = QStringLiteral("R");
        dlg.fResim = d.resim;
        dlg.fYeri = QStringLiteral("A");
        dlg.show();
        EXPECT_EQ(dlg.size(), d.boyut);
        // In a picture notice (R) the panel for the message text stays hidden.
        EXPECT_FALSE(dlg.findChild<QWidget*>(QStringLiteral("pnlMesaj"))->isVisible());
        dlg.close();
    }
}
