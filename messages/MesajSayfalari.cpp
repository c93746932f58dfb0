/*
 * Builds the banner strip, the running text and the footer, and registers them along with the
 * campaign page, the notices sub-page and a login job. Each strip factory receives the MainContext
 * and a parent, creates its widgets, binds named timers of the context to handlers and returns the
 * strip hidden. The picture strips go through donusuKur, which joins a picture label, a named
 * timer and a loader into one TResimDonusu. Handlers given to the context reach strip objects
 * through QPointer, because they can be called after the strip is gone. Several lambdas hold the
 * context by reference, so it must outlive the strips.
 */
#include "messages/MesajSayfalari.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QResizeEvent>
#include <QTimer>

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/config/AyarlarYukle.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/main/SayfaKayit.h"
#include "messages/BannerYukleyici.h"
#include "messages/PlasiyerBildirim.h"
#include "messages/PopupMessage.h"
#include "messages/ResimDonusu.h"
#include "messages/TfrmBildirim.h"
#include "messages/YuruyenYazi.h"
#include "messages/katalog/TtabTeccat.h"
#include "messages/yardimci/YardimciKayit.h"

namespace {

const QString kResimIpucu = QStringLiteral("Detaylar için çift tıklayınız..");

TResimEtiketi* resimEtiketi(const char* ad, QWidget* parent) {
    auto* l = new TResimEtiketi(parent);
    l->setObjectName(QLatin1String(ad));
    l->setToolTip(kResimIpucu);
    l->setAlignment(Qt::AlignCenter);
    // An explicit minimum overrides the size hint a QLabel takes from its pixmap, so a large
    // picture cannot force the strip to grow.
    l->setMinimumSize(1, 1);
    l->setScaledContents(true);  // pictures are made to the strip's size
    return l;
}

// The arrows stand 24 pixels apart, so each shows an arrow and keeps its
// caption as the hint.
QPushButton* okDugmesi(const char* ad, const QString& baslik, QWidget* parent) {
    // The caption alone picks the icon: exactly "Geri" gives the left arrow, any other text the
    // right one. Rewording the caption therefore changes the arrow too.
    const bool geri = baslik == QLatin1String("Geri");
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(ad));
    b->setFixedSize(24, 20);
    b->setIcon(parent->style()->standardIcon(geri ? QStyle::SP_ArrowLeft : QStyle::SP_ArrowRight));
    b->setToolTip(baslik);
    b->setAccessibleName(baslik);
    return b;
}

// A strip whose two arrows sit in its lower right corner.
class TOkluSerit : public QWidget {
public:
    using QWidget::QWidget;
    // Both stay null until the factory creates the buttons, and a resize can come before that,
    // hence the checks in resizeEvent. The buttons are children of the strip but not in its
    // layout, so resizeEvent alone places them.
    QPushButton* geri = nullptr;
    QPushButton* ileri = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        // The buttons are 20 pixels high, which leaves 2 pixels below them. In a strip 1000 wide,
        // geri covers x 936 to 959 and ileri 960 to 983, so they touch and leave 16 pixels free on
        // the right.
        const int y = height() - 22;
        if (geri) geri->move(width() - 64, y);
        if (ileri) ileri->move(width() - 40, y);
        // The arrows overlap the picture labels, so they must stay on top of their siblings to be
        // seen and clicked.
        if (geri) geri->raise();
        if (ileri) ileri->raise();
    }
};

// Creates the rotation and binds its tick to the same named timer it will stop and start itself.
// The two uses of zamanlayiciAdi must match, or the rotation would pause a timer that does not
// drive it. The result belongs to sahip and is deleted with it.
TResimDonusu* donusuKur(MainContext& ctx, TResimEtiketi* resim, const char* zamanlayiciAdi,
                        TResimDonusu::YukleyiciYap yap, const QString& hataOnEki, int tekrar, QObject* sahip) {
    auto* d = new TResimDonusu(resim, ctx.zamanlayici(QLatin1String(zamanlayiciAdi)), std::move(yap), hataOnEki, sahip);
    d->setTekrar(tekrar);
    // The binding stays with the context while the rotation dies with its owner, so a late timeout
    // finds a null pointer and does nothing.
    QPointer<TResimDonusu> p(d);
    ctx.zamanlayiciBagla(QLatin1String(zamanlayiciAdi), [p] {
        if (p) p->tick();
    });
    return d;
}

QWidget* bannerSeridiKur(MainContext& ctx, QWidget* parent) {
    auto* pnl = new TOkluSerit(parent);
    const TProperties& prop = Properties();
    // A height of zero or less in the settings counts as not set and gives 150 pixels; the picture
    // width below falls back to 345 in the same way.
    pnl->setFixedHeight(prop.BannerHeight > 0 ? prop.BannerHeight : 150);
    auto* h = new QHBoxLayout(pnl);
    h->setContentsMargins(0, 0, 0, 0);
    auto* sol = resimEtiketi("imgLeftBanner", pnl);
    auto* sag = resimEtiketi("imgRightBanner", pnl);
    const int genislik = prop.BannerWidth > 0 ? prop.BannerWidth : 345;
    sol->setFixedWidth(genislik);
    sag->setFixedWidth(genislik);
    // The filler is the one widget with a stretch factor. It takes the width left over by the two
    // fixed pictures and so keeps them at the left edge.
    auto* dolgu = new QWidget(pnl);
    dolgu->setObjectName(QStringLiteral("pnlBannerDolgu"));
    dolgu->setEnabled(false);
    h->addWidget(sol);
    h->addWidget(sag);
    h->addWidget(dolgu, 1);
    pnl->geri = okDugmesi("btnPrior", QStringLiteral("Geri"), pnl);
    pnl->ileri = okDugmesi("btnNext", QStringLiteral("İleri"), pnl);

    // The lambda builds a new loader for each load, and "L" or "R" tells it which side to read.
    // The two sides have separate tables, timers and cursors.
    TResimDonusu* l = donusuKur(
        ctx, sol, "tmrBannerLeft",
        [] { return new TBannerThread(DataListeModul().BannerConnection(), QStringLiteral("L")); },
        QStringLiteral("Hata L: "), prop.BannerLeftTekrar, pnl);
    l->setObjectName(QStringLiteral("memBannerLeft"));
    TResimDonusu* r = donusuKur(
        ctx, sag, "tmrBannerRight",
        [] { return new TBannerThread(DataListeModul().BannerConnection(), QStringLiteral("R")); },
        QStringLiteral("Hata R: "), prop.BannerRightTekrar, pnl);
    r->setObjectName(QStringLiteral("memBannerRight"));
    QObject::connect(pnl->ileri, &QPushButton::clicked, pnl, [l, r] {
        // Both sides must be open, otherwise neither moves. A click during a load of one side
        // would otherwise shift the other alone and bring the pair out of step.
        if (!l->acik() || !r->acik()) return;
        l->ilerle();
        r->ilerle();
    });
    QObject::connect(pnl->geri, &QPushButton::clicked, pnl, [l, r] {
        if (!l->acik() || !r->acik()) return;
        l->geri();
        r->geri();
    });

    // The strip shows when the settings switch the top banners on.
    pnl->setVisible(false);
    QPointer<QWidget> pp(pnl);
    // The callback stays in the list after the strip is destroyed, so it checks the pointer first.
    // If the settings carry no value for ustBanner, the visibility is left as it is.
    ctx.saglayicilar().ayarlarYuklendi.append([&ctx, pp] {
        if (pp && ctx.ekranAyarlari().ustBanner) pp->setVisible(*ctx.ekranAyarlari().ustBanner);
    });

    // Announcements and the desktop alert live with the strip.
    ctx.zamanlayiciBagla(QStringLiteral("tmrReklam"), [&ctx] { tmrReklamTimer(ctx.zamanlayici(QStringLiteral("tmrReklam"))); });
    ctx.zamanlayiciBagla(QStringLiteral("tmrReklam2"),
                         [&ctx] { tmrReklam2Timer(ctx.zamanlayici(QStringLiteral("tmrReklam2"))); });
    // The hook delivers title then text, while PopupMessage takes the message first and the detail
    // second, so the arguments are swapped here.
    ctx.saglayicilar().popupGoster = [](const QString& baslik, const QString& metin) { PopupMessage(metin, baslik); };
    // Clears the hook when the strip goes, so whoever uses popupGoster must be ready to find it
    // empty.
    QObject::connect(pnl, &QObject::destroyed, [&ctx] { ctx.saglayicilar().popupGoster = nullptr; });
    return pnl;
}

QWidget* yuruyenYaziKur(MainContext& ctx, QWidget* parent) {
    auto* pnl = new QFrame(parent);
    pnl->setFrameShape(QFrame::StyledPanel);
    auto* h = new QHBoxLayout(pnl);
    h->setContentsMargins(4, 0, 4, 0);
    auto* m = new TMarquee(pnl);
    h->addWidget(m);
    auto* y = new TYuruyenYazi(m, ctx.zamanlayici(QStringLiteral("tmrYuruyenYazi")), pnl);
    y->setObjectName(QStringLiteral("YuruyenYazi"));
    // Guards the timeout in the same way as in donusuKur: the TYuruyenYazi is owned by the panel
    // and can disappear before the timer does.
    QPointer<TYuruyenYazi> p(y);
    ctx.zamanlayiciBagla(QStringLiteral("tmrYuruyenYazi"), [p] {
        if (p) p->tmrYuruyenYaziTimer();
    });
    pnl->setVisible(false);
    return pnl;
}

QWidget* footerKur(MainContext& ctx, QWidget* parent) {
    auto* pnl = new TOkluSerit(parent);
    pnl->setFixedHeight(54);
    auto* h = new QHBoxLayout(pnl);
    h->setContentsMargins(0, 0, 0, 0);
    auto* img = resimEtiketi("imgFooter", pnl);
    h->addWidget(img, 1);
    pnl->geri = okDugmesi("btnFooterPrior", QStringLiteral("Geri"), pnl);
    pnl->ileri = okDugmesi("btnFooterNext", QStringLiteral("İleri"), pnl);
    // The prefix "Hata : " is more than error text. TResimDonusu compares it to recognise the
    // footer and then does not empty the search boxes on a double click, so it must keep this
    // exact spelling.
    TResimDonusu* f = donusuKur(
        ctx, img, "tmrFooter", [] { return new TFooterThread(DataListeModul().BannerConnection()); },
        QStringLiteral("Hata : "), Properties().FootherTekrar, pnl);
    f->setObjectName(QStringLiteral("memFooterData"));
    // No check for an open table is needed, since ilerle and geri return by themselves while a
    // load runs.
    QObject::connect(pnl->ileri, &QPushButton::clicked, f, [f] { f->ilerle(); });
    QObject::connect(pnl->geri, &QPushButton::clicked, f, [f] { f->geri(); });
    pnl->setVisible(false);
    // "Footer Aç" (F11) toggles the footer while the settings keep it active.
    if (QAction* a = ctx.eylem(QStringLiteral("actFooter"))) {
        QPointer<QWidget> pp(pnl);
        QObject::connect(a, &QAction::triggered, pnl, [&ctx, pp] {
            // The setting is read at each trigger, so a later change takes effect without
            // reconnecting. An unset or false altBanner makes the key do nothing.
            const auto& alt = ctx.ekranAyarlari().altBanner;
            if (pp && alt && *alt) pp->setVisible(!pp->isVisible());
        });
    }
    return pnl;
}

}  // namespace

void mesajlariKaydet() {
    katalogSayfasiniKaydet();
    seritKaydet({QStringLiteral("pnlBanner"), false, bannerSeridiKur});
    seritKaydet({QStringLiteral("ledHaber"), false, yuruyenYaziKur});
    seritKaydet({QStringLiteral("pnlFooter"), true, footerKur});
    sayfaKaydet({QStringLiteral("tabKampanya"), [](MainContext&, QWidget* parent) { return kampanyaSayfasiOlustur(parent); }});
    // The button finds the page by its name alone, so this text must equal the name the page is
    // registered under one line above.
    dugmeKaydet({QStringLiteral("btnKampanya"), [](MainContext& ctx) { ctx.sayfaGoster(QStringLiteral("tabKampanya")); }});
    // The representatives' notices are a sub-page of their page.
    SayfaKayit::ortak().altSayfaEkle({QStringLiteral("tabPlasiyer"), QStringLiteral("Plasiyer Bildirim Ekranı"),
                                      [](MainContext&, QWidget* parent) -> QWidget* { return new TPlasiyerBildirim(parent); }});
    yardimciKaydet();
    // The job runs the announcement first and starts the background thread only after that call
    // has returned.
    SayfaKayit::ortak().girisIsiEkle([](MainContext&) {
        AcilisDuyurusuGoster();
        // No embedded browser here: the cache cleaner has nothing to do.
        arkaPlandaBaslat(new TWebCache);
    });
}
