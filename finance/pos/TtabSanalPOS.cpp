/*
 * Builds the virtual POS page and runs its payment and receipt actions. Loading a sub-page is
 * driven by show events: eventFilter catches them for the payment, second payment and receipt tabs
 * and calls the matching show method, which the two refresh buttons also call directly. A payment
 * show records a request in the company database, puts its number in the site address and hands
 * that to odemeAdresiAc. Because showing the payment tab has this side effect, methods that bring
 * the page forward must first select a tab or set tabPosTag_. Settings come from the shared
 * Properties(), read at the time of each action.
 */
#include "finance/pos/TtabSanalPOS.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/config/AyarlarYukle.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/main/SayfaAdlari.h"
#include "core/tarayici/OdemeSitesi.h"
#include "core/tarayici/SistemTarayici.h"
#include "core/tarayici/Tarayici.h"
#include "core/ui/DialogService.h"
#include "core/ui/Grid.h"
#include "core/ui/Isleyici.h"
#include "finance/pos/MakbuzRaporu.h"
#include "finance/pos/SanalPosIslem.h"

namespace {

const QString kAdresYok = QStringLiteral("Sanal pos adresi tanımlı değil, ödeme sayfası açılamadı.");
const QString kHariciMetin = QStringLiteral("Ödeme işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz..");

// Copies the signed-in user's fields at the moment of the call, so each payment request carries
// the user current at that time and not the one present when the page was built.
finans::PosKullanici kullanici() {
    const TProgramUser& u = ProgramUser();
    finans::PosKullanici k;
    k.cariKodu = u.CariKodu;
    k.cariIsim = u.Cariisim;
    k.plasiyer = u.plasiyer();
    k.plasiyerKodu = u.PlasiyerKodu;
    k.terminalNo = u.TerninalNo;
    k.iadeYetki = u.IadeYetki;
    return k;
}

// A sub-page with a browser and its "Sayfayı Yenile" button above it.
QWidget* tarayiciSayfasi(QWidget* parent, const char* ad, tarayici::Tarayici*& tarayici, QPushButton*& yenile,
                         const char* tarayiciAdi, const char* dugmeAdi) {
    // The browser and the button go back through the reference parameters, which lets the caller
    // fill its own members. All the widgets are children of w, so deleting the page deletes them
    // and the caller must not.
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(ad));
    auto* v = new QVBoxLayout(w);
    auto* ust = new QHBoxLayout;
    yenile = new QPushButton(QStringLiteral("Sayfayı Yenile"), w);
    yenile->setObjectName(QLatin1String(dugmeAdi));
    ust->addWidget(yenile);
    ust->addStretch();
    v->addLayout(ust);
    tarayici = tarayici::Tarayici::olustur(w);
    tarayici->setObjectName(QLatin1String(tarayiciAdi));
    v->addWidget(tarayici, 1);
    return w;
}

}  // namespace

// Qt parents own everything created here, so no destructor is needed. ctx may be null, and the
// methods that use it test for that.
TtabSanalPOS::TtabSanalPOS(MainContext* ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(adlar::tabSanalPOS);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    pgcSanalPos = new QTabWidget(this);
    pgcSanalPos->setObjectName(QStringLiteral("pgcSanalPos"));
    v->addWidget(pgcSanalPos);

    tabPosDuyuru = new QWidget(pgcSanalPos);
    tabPosDuyuru->setObjectName(QStringLiteral("tabPosDuyuru"));
    auto* dv = new QVBoxLayout(tabPosDuyuru);
    imgPOS = new QLabel(tabPosDuyuru);
    imgPOS->setObjectName(QStringLiteral("imgPOS"));
    imgPOS->setAlignment(Qt::AlignCenter);
    dv->addWidget(imgPOS);
    pgcSanalPos->addTab(tabPosDuyuru, QStringLiteral("Sanal Pos Duyuru"));

    tabPos = tarayiciSayfasi(pgcSanalPos, "tabPos", WebBrowserPos, btnPos, "WebBrowserPos", "btnPos");
    lblPosHarici = new QLabel(kHariciMetin, tabPos);
    lblPosHarici->setObjectName(QStringLiteral("lblPosHarici"));
    lblPosHarici->setAlignment(Qt::AlignCenter);
    lblPosHarici->setVisible(false);
    // The helper always installs a QVBoxLayout, which is what makes the cast valid. Index 0 is the
    // button row, so the notice lands at 1 and pushes the browser down to 2.
    static_cast<QVBoxLayout*>(tabPos->layout())->insertWidget(1, lblPosHarici);
    pgcSanalPos->addTab(tabPos, QStringLiteral("Sanal Pos İşlem"));

    tabPos2 = tarayiciSayfasi(pgcSanalPos, "tabPos2", WebBrowserPos2, btnPos2, "WebBrowserPos2", "btnPos2");
    pgcSanalPos->addTab(tabPos2, QStringLiteral("Sanal Pos 2"));
    // The tab stays hidden until DigerSanalPos finds an address. The index is looked up from the
    // widget because tab positions depend on the order of the addTab calls.
    pgcSanalPos->setTabVisible(pgcSanalPos->indexOf(tabPos2), false);

    tabPosMakbuz = new QWidget(pgcSanalPos);
    tabPosMakbuz->setObjectName(QStringLiteral("tabPosMakbuz"));
    auto* mv = new QVBoxLayout(tabPosMakbuz);
    grdPosMakbuz = new ui::Grid(QStringLiteral("grdPosMakbuzView"), tabPosMakbuz);
    using ui::GridSutun;
    GridSutun tarih = GridSutun::metin(QStringLiteral("grdPosMakbuzViewISLEMTARIHI"), QStringLiteral("İşlem Tarihi"),
                                       QStringLiteral("ISLEMTARIHI"), 130);
    // The column is made as a text column and then switched to a date, so the type and format must
    // be set before sutunEkle receives it.
    tarih.tur = ui::SutunTuru::Tarih;
    tarih.bicim = QStringLiteral("dd.MM.yyyy HH:mm");
    grdPosMakbuz->sutunEkle(tarih);
    grdPosMakbuz->sutunEkle(GridSutun::metin(QStringLiteral("grdPosMakbuzViewBANKAADI"), QStringLiteral("Banka Adı"),
                                             QStringLiteral("BANKAADI"), 140));
    grdPosMakbuz->sutunEkle(GridSutun::sayi(QStringLiteral("grdPosMakbuzViewTAKSITSAYISI"), QStringLiteral("Taksit Sayısı"),
                                            QStringLiteral("TAKSITSAYISI"), QStringLiteral("0"), 80));
    grdPosMakbuz->sutunEkle(GridSutun::metin(QStringLiteral("grdPosMakbuzViewKARTUZERINDEKIISIM"),
                                             QStringLiteral("Kart Sahibi"), QStringLiteral("KARTUZERINDEKIISIM"), 160));
    grdPosMakbuz->sutunEkle(GridSutun::metin(QStringLiteral("grdPosMakbuzViewONAYKODU"), QStringLiteral("Provizyon No"),
                                             QStringLiteral("ONAYKODU"), 100));
    grdPosMakbuz->sutunEkle(GridSutun::metin(QStringLiteral("grdPosMakbuzViewISLEMNO"), QStringLiteral("İşlem No"),
                                             QStringLiteral("ISLEMNO"), 80));
    grdPosMakbuz->sutunEkle(GridSutun::sayi(QStringLiteral("grdPosMakbuzViewKOMISYONLUTUTAR"), QStringLiteral("Tutar"),
                                            QStringLiteral("KOMISYONLUTUTAR"), QStringLiteral(",0.00;-,0.00"), 100));
    mv->addWidget(grdPosMakbuz);
    pgcSanalPos->addTab(tabPosMakbuz, QStringLiteral("Pos Makbuzları"));

    ppPosMakbuz = new QMenu(this);
    ppPosMakbuz->setObjectName(QStringLiteral("ppPosMakbuz"));
    QAction* mmPosMakbuz = ppPosMakbuz->addAction(QStringLiteral("Sanal Pos Makbuz"));
    mmPosMakbuz->setObjectName(QStringLiteral("mmPosMakbuz"));
    // "Muafakatname" has no behaviour of its own.
    ppPosMakbuz->addAction(QStringLiteral("Muafakatname"))->setObjectName(QStringLiteral("mmMuafakatname"));
    grdPosMakbuz->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area Qt reports this position in viewport coordinates, so it is mapped from the
    // viewport. Mapping it from the view itself would shift the menu by the size of the headers.
    connect(grdPosMakbuz->view(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { ppPosMakbuz->popup(grdPosMakbuz->view()->viewport()->mapToGlobal(p)); });
    guvenliBagla(mmPosMakbuz, &QAction::triggered, this, [this] { mmPosMakbuzClick(); });
    guvenliBagla(grdPosMakbuz, &ui::Grid::ciftTiklandi, this, [this] { grdPosMakbuzViewDblClick(); });
    guvenliBagla(btnPos, &QPushButton::clicked, this, [this] { tabPosShow(); });
    guvenliBagla(btnPos2, &QPushButton::clicked, this, [this] { tabPos2Show(); });

    // The sub-pages' show handlers run whenever one becomes visible: a tab
    // change or the page itself brought forward.
    for (QWidget* w : {tabPos, tabPos2, tabPosMakbuz}) w->installEventFilter(this);
}

bool TtabSanalPOS::eventFilter(QObject* nesne, QEvent* olay) {
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. They are left out because each pass through tabPosShow can record another payment
    // request.
    if (olay->type() == QEvent::Show && !olay->spontaneous()) {
        guvenliCalistir(this, [&] {
            if (nesne == tabPos) tabPosShow();
            else if (nesne == tabPos2) tabPos2Show();
            else if (nesne == tabPosMakbuz) tabPosMakbuzShow();
        });
    }
    // The event is only observed: the base class result is passed on, so the sub-page still
    // handles its own show.
    return QWidget::eventFilter(nesne, olay);
}

void TtabSanalPOS::ayarlariUygula() {
    // This only switches what is visible; odemeAdresiAc reads PosExternal again for each address.
    // In external mode the refresh button is hidden along with the browser, and the notice takes
    // their place.
    const bool harici = Properties().PosExternal;
    WebBrowserPos->setVisible(!harici);
    btnPos->setVisible(!harici);
    lblPosHarici->setVisible(harici);
    if (ctx_) {
        const AyarEkranDegerleri& e = ctx_->ekranAyarlari();
        if (e.posResmi) {
            QPixmap resim;
            // Data that does not decode as PNG leaves the label with whatever it showed before.
            if (resim.loadFromData(*e.posResmi, "PNG")) imgPOS->setPixmap(resim);
        }
    }
}

void TtabSanalPOS::btnSanalPosClick() {
    // The receipts tab is selected before the page comes forward. In the other order a still
    // current payment tab would get the show event and record a request nobody asked for.
    pgcSanalPos->setCurrentWidget(tabPosMakbuz);
    if (ctx_) ctx_->sayfaGoster(adlar::tabSanalPOS);
}

void TtabSanalPOS::odemeIcinGoster() {
    // Already in view, the page is not shown again and would not consume
    // the tag: the next real show would then make no request.
    if (!tabPos->isVisible()) tabPosTag_ = true;
    // With the page already in front, this call itself triggers the show event, so the tag has to
    // be set before it.
    pgcSanalPos->setCurrentWidget(tabPos);
    if (ctx_) ctx_->sayfaGoster(adlar::tabSanalPOS);
}

bool TtabSanalPOS::odemeAdresiAc(const QUrl& adres) {
    // The choice is made per call, and both branches report through the same bool, so callers need
    // not know which browser was used.
    if (Properties().PosExternal) return tarayici::sistemdeAc(adres);
    return WebBrowserPos->ac(adres);
}

void TtabSanalPOS::tabPosShow() {
    // The tag suppresses exactly one show. It is cleared before returning, so the next show or a
    // press of the refresh button makes a request as usual.
    if (tabPosTag_) {
        tabPosTag_ = false;
        return;
    }
    const TProperties& p = Properties();
    // The address is tried with request number 0 first, so that a missing or malformed setting is
    // reported before anything is written to the database.
    if (!tarayici::sanalPosAdresi(p.SanalPosUrl, 0).isValid()) {
        MesajGoster(kAdresYok, 1);
        return;
    }
    const int no = finans::direktOdemeIstekKaydet(DataListeModul().dbSirket, kullanici());
    // Zero means there is no request to pay for, so no page is opened and no message is shown
    // here.
    if (no == 0) return;
    const QUrl adres = tarayici::sanalPosAdresi(p.SanalPosUrl, no);
    if (!odemeAdresiAc(adres)) MesajGoster(QStringLiteral("Ödeme sayfası açılamadı: ") + adres.toDisplayString(), 1);
}

void TtabSanalPOS::DigerSanalPos() {
    TProperties& p = Properties();
    // The address is kept in the shared Properties() because tabPos2Show reads it from there
    // later. An empty result also hides a tab that an earlier call had made visible.
    p.SanalPOsUrl2 = finans::digerSanalPosUrl(DataListeModul().dbSirket);
    pgcSanalPos->setTabVisible(pgcSanalPos->indexOf(tabPos2), !p.SanalPOsUrl2.isEmpty());
}

void TtabSanalPOS::tabPos2Show() {
    // Whatever goes wrong on the other payment system's page is ignored.
    try {
        const TProgramUser& u = ProgramUser();
        // A plasiyer is identified by the plasiyer code and other users by the customer code. The
        // customer code is passed separately in both cases.
        const QString kullId = u.plasiyer() ? u.PlasiyerKodu : u.CariKodu;
        WebBrowserPos2->ac(tarayici::digerSanalPosAdresi(Properties().SanalPOsUrl2, kullId, u.CariKodu));
    } catch (const std::exception&) {
    }
}

void TtabSanalPOS::tabPosMakbuzShow() {
    // The receipts are read again on each show, so one added since the last visit appears when the
    // user returns to the tab.
    grdPosMakbuz->setVeri(finans::bankaMakbuzlari(DataListeModul().dbSirket, ProgramUser().CariKodu));
    const QList<int> sira = grdPosMakbuz->siraliVeriSatirlari();
    // The last entry of the grid's own row order becomes active, which need not be the last row of
    // the data. With no receipts the list is empty and last() must not be called.
    if (!sira.isEmpty()) grdPosMakbuz->setAktifVeriSatiri(sira.last());
}

void TtabSanalPOS::grdPosMakbuzViewDblClick() { mmPosMakbuzClick(); }

void TtabSanalPOS::mmPosMakbuzClick() {
    const int satir = grdPosMakbuz->aktifVeriSatiri();
    // The double click arrives here too, possibly with no row active. Both tests come before satir
    // is used as an index into the grid's data.
    if (grdPosMakbuz->kayitSayisi() == 0 || satir < 0) return;
    const TProperties& p = Properties();
    finans::raporGoster(finans::krediKartiMakbuzu(grdPosMakbuz->veri(), satir, p.FirmaUnvan, p.kurulum().firmaWeb),
                        QStringLiteral("Kredi Kartı Makbuzu"));
}
