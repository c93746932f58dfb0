/*
 * Builds the main window around what SayfaKayit holds (pages, strips and button handlers) and
 * keeps actions, buttons, pages and timers in maps keyed by name, through which other code reaches
 * them. The constructor publishes the window, the settings and the user first, then pencereyiKur
 * creates the widgets and FormCreate applies the theme and connects the signals. Button clicks
 * pass through dugmeTiklandi, which prefers a registered handler to a page change. Timer jobs run
 * only while OturumAcik is set. Closing goes through FormCloseQuery to ProgramClose, which does
 * its work once whichever path reaches it first.
 */
#include "app/TfrmListeMain.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/config/TProperties.h"
#include "core/errors/HataBaglami.h"
#include "core/login/CariPaneli.h"
#include "core/login/OnlineMusteri.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/login/TfrmUserPasswordChange.h"
#include "core/guncelleme/Guncelleyici.h"
#include "core/config/Renk.h"
#include "core/main/SayfaKayit.h"
#include "core/ui/AnaForm.h"
#include "core/ui/DialogService.h"
#include "core/ui/Grid.h"
#include "core/ui/Preloader.h"
#include "core/util/Ag.h"
#include "core/util/AyarDosyasi.h"
#include "core/util/Kodlama.h"

namespace {

// The tool bar from top to bottom: button, caption, the page it shows.
struct AracDugmesi {
    const char* ad;
    const char* baslik;
    // Must equal a key of sayfalar_ for the button to open a page. aracCubugunuKur leaves out an
    // entry that has neither such a page nor a registered handler.
    const char* sayfa;
};
const AracDugmesi kAracDugmeleri[] = {
    {"btnSepet", "Sepet", "tabSepet"},
    {"btnKampanya", "Kampanya", ""},
    {"btnTaccat", "Repxpert", "tabTeccat"},
    {"btnFinans", "Finans", "tabFinans"},
    {"btnStok", "Stok", "tabStok"},
    {"btnSiparis", "Sipariş", "tabSiparis"},
    {"btnArama", "Arama", "tabArama"},
    {"btnPlasiyer", "Plasiyer", "tabPlasiyer"},
    {"btnSatisDestek", "Satış Destek", "tabSatisDestek"},
    {"btnSanalPos", "Sanal Pos", "tabSanalPOS"},
    {"btnIstekSikayet", "İstek Öneri", ""},
    {"btnIade", "İade", "TabIade"},
    {"btnTakipDenetle", "Takip Listesi Denetle", ""},
    {"RzToolButton1", "Kısayol Tuşları", ""},
    {"btnHelp", "TIV Yazılım", ""},
    {"btnRemoteDesktop", "Uzaktan Yardım", ""},
};

// Buttons shown only once the settings load says so.
const char* const kGizliDugmeler[] = {"btnPlasiyer", "btnSatisDestek"};

// One window action: ad becomes its object name and its key in eylemler_, and all of tuslar
// trigger it.
struct Kisayol {
    const char* ad;
    QList<QKeySequence> tuslar;
    // False creates the action disabled, so its keys do nothing until other code enables it.
    bool baslangictaAcik;
};

// aralik is in milliseconds: 60000 is one minute, 3600000 one hour.
struct ZamanlayiciTanimi {
    const char* ad;
    int aralik;
};
// zamanlayicilariKur creates these timers without starting them. The interval of
// TimerVersiyonKontrol holds only until TemaUygula replaces it with the one from the installation
// settings.
const ZamanlayiciTanimi kZamanlayicilar[] = {
    {"TimerVersiyonKontrol", 600000}, {"tmrTakipListesi", 3600000}, {"tmrSiparisOnay", 60000},
    {"TimerPos", 65000},              {"tmrReklam", 405000},        {"tmrReklam2", 360000},
    {"tmrYuruyenYazi", 30000},        {"tmrBannerLeft", 18000},     {"tmrBannerRight", 18000},
    {"tmrFooter", 18000},
};

// Saved window state: check boxes and grid column widths, by object name.
const char* const kSaklananKutular[] = {"chkKilit", "chkMesaj", "chkSes"};
// Compared with viewAdi() of each grid, not with its object name.
const char* const kSaklananGridler[] = {"grdAramaView", "grdv_katalog_adres", "grdv_katalog_Baslik"};

// The tool bar painted with its own gradient (the styles fill a tool bar
// with one plain colour).
class GradyanAracCubugu : public QToolBar {
public:
    using QToolBar::QToolBar;
    // Until TemaUygula calls this the bar has its grey defaults; update() schedules the repaint
    // with the new pair.
    void renkler(const QColor& a, const QColor& b) {
        a_ = a;
        b_ = b;
        update();
    }

protected:
    // The base class is not called, so the style draws nothing of the bar itself. The buttons are
    // child widgets and still paint themselves. The gradient runs from left to right.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient g(rect().topLeft(), rect().topRight());
        g.setColorAt(0, a_);
        g.setColorAt(1, b_);
        p.fillRect(rect(), g);
    }

private:
    QColor a_ = Qt::gray;
    QColor b_ = Qt::lightGray;
};

// A green speech bubble: the messaging icon of the representative card.
QIcon sohbetSimgesi() {
    // Drawn at 44 pixels, twice the 22 pixel icon size the button uses, so it stays sharp when
    // scaled.
    QPixmap pm(44, 44);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(37, 211, 102));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(4, 2, 38, 36));
    const QPointF kuyruk[3] = {QPointF(8, 30), QPointF(4, 42), QPointF(18, 36)};
    p.drawPolygon(kuyruk, 3);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this one
    // starts at 200 degrees and sweeps 230.
    p.drawArc(QRectF(14, 11, 18, 18), 200 * 16, 230 * 16);
    return QIcon(pm);
}

// Returns a style sheet brush. With dikey true the end point is x2:0, y2:1 and the colours run
// from top to bottom; with false it is x2:1, y2:0 and they run from left to right.
QString gradyan(const QColor& a, const QColor& b, bool dikey) {
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:%1, y2:%2, stop:0 %3, stop:1 %4)")
        .arg(dikey ? 0 : 1)
        .arg(dikey ? 1 : 0)
        .arg(a.name(), b.name());
}

}  // namespace

// The one shared directory, created on first use. It is returned by reference, so cariRehberiKur
// can replace it as a whole and later callers see the new one.
TfrmListeMain::CariRehberi& TfrmListeMain::cariRehberi() {
    static CariRehberi rehber;
    return rehber;
}

void TfrmListeMain::cariRehberiKur(CariRehberi rehber) { cariRehberi() = std::move(rehber); }

TfrmListeMain::TfrmListeMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmListeMain"));
    // Published before anything is built, because the page factories called from pencereyiKur may
    // already ask for the main context.
    mainContextKur(this);
    ui::anaFormAyarla(this);
    // The settings and the user exist before the pages, which read them as
    // they are built.
    try {
        properties_ = std::make_unique<TProperties>(DataListeModul().kurulum());
    } catch (const std::exception&) {
        // Without an installation the defaults serve; the login dialog reports it.
        properties_ = std::make_unique<TProperties>();
    }
    // The global accessors get plain pointers while the window keeps ownership; the destructor
    // therefore has to clear them.
    PropertiesKur(properties_.get());
    user_ = std::make_unique<TProgramUser>();
    ProgramUserKur(user_.get());
    // The widgets must exist before FormCreate, whose TemaUygula styles the tool bar and the name
    // bar and restores check boxes and grid widths.
    pencereyiKur();
    FormCreate();
}

// ProgramClose comes first because saving the window state still reads Properties(); only then are
// the global pointers cleared.
TfrmListeMain::~TfrmListeMain() {
    if (!programKapandi_) ProgramClose();
    // Cleared only if it still points here, so the registration of another window is left alone.
    if (mainContext() == this) mainContextKur(nullptr);
    PropertiesKur(nullptr);
    ProgramUserKur(nullptr);
    if (ui::anaForm() == this) ui::anaFormAyarla(nullptr);
}

// ---------------------------------------------------------------- building

void TfrmListeMain::pencereyiKur() {
    auto* merkez = new QWidget(this);
    auto* v = new QVBoxLayout(merkez);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    auto* ust = new QHBoxLayout;
    pnlMusteriAdi = new QLabel(merkez);
    pnlMusteriAdi->setObjectName(QStringLiteral("pnlMusteriAdi"));
    pnlMusteriAdi->setTextFormat(Qt::PlainText);  // names come from the database
    pnlMusteriAdi->setMinimumHeight(28);
    pnlMusteriAdi->setContentsMargins(8, 0, 8, 0);
    QFont f = pnlMusteriAdi->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    pnlMusteriAdi->setFont(f);
    ust->addWidget(pnlMusteriAdi, 1);

    rdoSevkiyatYeri = new QGroupBox(merkez);
    rdoSevkiyatYeri->setObjectName(QStringLiteral("rdoSevkiyatYeri"));
    rdoSevkiyatYeri->setLayout(new QHBoxLayout);
    rdoSevkiyatYeri->layout()->setContentsMargins(4, 0, 4, 0);
    rdoSevkiyatYeri->setVisible(false);
    sevkiyatDugmeleri_ = new QButtonGroup(this);
    // The connection is on the group, so radio buttons added to it later need none of their own.
    // The id of the clicked button is passed on as it is, and idClicked is not emitted when code
    // merely checks a button.
    connect(sevkiyatDugmeleri_, &QButtonGroup::idClicked, this,
            [](int id) { DataListeModul().SevkiyatYeriSec(id); });
    ust->addWidget(rdoSevkiyatYeri);
    // The representative card sits in the top row, so the pages keep the
    // window's whole width.
    grpTemsilci = new QGroupBox(QStringLiteral("Müşteri Temsilciniz"), merkez);
    grpTemsilci->setObjectName(QStringLiteral("grpTemsilci"));
    auto* tv = new QHBoxLayout(grpTemsilci);
    tv->setContentsMargins(6, 0, 6, 2);
    tv->setSpacing(12);
    lblTemsilciAdi = new QLabel(grpTemsilci);
    lblTemsilciAdi->setObjectName(QStringLiteral("lblTemsilciAdi"));
    lblTemsilciCep = new QLabel(grpTemsilci);
    lblTemsilciCep->setObjectName(QStringLiteral("lblTemsilciCep"));
    lblTemsilciMail = new QLabel(grpTemsilci);
    lblTemsilciMail->setObjectName(QStringLiteral("lblTemsilciMail"));
    for (QLabel* l : {lblTemsilciAdi, lblTemsilciCep, lblTemsilciMail}) l->setTextFormat(Qt::PlainText);
    tv->addWidget(lblTemsilciAdi);
    tv->addWidget(lblTemsilciCep);
    tv->addWidget(lblTemsilciMail);
    // The messaging icon opens a chat with the representative (its handler
    // is registered by the messages area).
    if (SayfaKayit::ortak().dugme(QStringLiteral("cxImage2"))) {
        // The registry is asked once, while the window is built: a handler registered for cxImage2
        // afterwards gets no icon.
        auto* sohbet = new QToolButton(grpTemsilci);
        sohbet->setObjectName(QStringLiteral("cxImage2"));
        sohbet->setToolTip(QStringLiteral("Temsilcinize mesaj gönderin"));
        sohbet->setAutoRaise(true);
        sohbet->setIcon(sohbetSimgesi());
        sohbet->setIconSize(QSize(22, 22));
        sohbet->setCursor(Qt::PointingHandCursor);
        connect(sohbet, &QToolButton::clicked, this, [this] { dugmeTiklandi(QStringLiteral("cxImage2"), QString()); });
        tv->addWidget(sohbet);
    }
    grpTemsilci->setVisible(false);
    ust->addWidget(grpTemsilci);
    v->addLayout(ust);
    // Strips of the subsystems (banners above the pages, the footer below).
    pnlUstSerit_ = new QWidget(merkez);
    pnlUstSerit_->setObjectName(QStringLiteral("pnlUstSerit"));
    (new QVBoxLayout(pnlUstSerit_))->setContentsMargins(0, 0, 0, 0);
    v->addWidget(pnlUstSerit_);

    auto* govde = new QHBoxLayout;
    // A page wider or taller than the screen scrolls inside the window
    // instead of pushing the window (and its status bar) off the screen.
    auto* kaydirma = new QScrollArea(merkez);
    kaydirma->setObjectName(QStringLiteral("scrWorkArea"));
    kaydirma->setFrameShape(QFrame::NoFrame);
    // The page stack grows with the window, and scroll bars appear only when its minimum size no
    // longer fits.
    kaydirma->setWidgetResizable(true);
    pgcWorkArea = new QStackedWidget(kaydirma);
    pgcWorkArea->setObjectName(QStringLiteral("pgcWorkArea"));
    kaydirma->setWidget(pgcWorkArea);
    govde->addWidget(kaydirma, 1);

    auto* sag = new QVBoxLayout;
    pnlCari = new TCariPaneli(merkez);
    pnlCari->setVisible(false);
    sag->addWidget(pnlCari, 1);
    sag->addStretch(0);
    govde->addLayout(sag);
    v->addLayout(govde, 1);
    pnlAltSerit_ = new QWidget(merkez);
    pnlAltSerit_->setObjectName(QStringLiteral("pnlAltSerit"));
    (new QVBoxLayout(pnlAltSerit_))->setContentsMargins(0, 0, 0, 0);
    v->addWidget(pnlAltSerit_);
    setCentralWidget(merkez);

    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StBarMain"));
    for (int i = 0; i < 6; ++i) {
        auto* l = new QLabel(bar);
        l->setObjectName(QStringLiteral("StBarMainPanel%1").arg(i));
        l->setTextFormat(Qt::PlainText);
        l->setContentsMargins(4, 0, 12, 0);
        // The sixth panel takes the spare width; the first five stay as wide as their text. Their
        // position in durumPanelleri_ is the index that durumPaneli takes.
        bar->addWidget(l, i == 5 ? 1 : 0);
        durumPanelleri_ << l;
    }
    lblAktifSure = new QLabel(QStringLiteral("00:00:00"), bar);
    // This name belongs to the label. The timer that refreshes it is called tmrAktifSayac.
    lblAktifSure->setObjectName(QStringLiteral("tmrAktif"));
    bar->addPermanentWidget(lblAktifSure);
    setStatusBar(bar);

    // The order matters. Page factories get this window and find its actions and timers ready,
    // while the tool bar comes last because it needs the finished sayfalar_ to decide which
    // buttons to create and takes ackCariSecim from eylemler_. During page building tbrMain and
    // dugmeler_ are not filled yet.
    eylemleriKur();
    zamanlayicilariKur();
    sayfalariKur();
    aracCubugunuKur();
    resize(1280, 800);
}

// Creates the actions, then connects them. The connections look actions up by name without a null
// check, so ackCariSecim, actSepet and ackSepet must stay in the list.
void TfrmListeMain::eylemleriKur() {
    const QList<Kisayol> kisayollar = {
        {"ackCariSecim", {QKeySequence(Qt::CTRL | Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_1)}, false},
        {"actTemizle", {QKeySequence(Qt::Key_F3)}, true},
        {"ackSepet", {QKeySequence(Qt::CTRL | Qt::Key_S)}, true},
        {"ackHizliArama", {QKeySequence(Qt::CTRL | Qt::Key_F)}, true},
        {"ackResim", {QKeySequence(Qt::CTRL | Qt::Key_R)}, true},
        {"ackIskonto", {QKeySequence(Qt::Key_F12)}, true},
        {"ackSepetSecim", {QKeySequence(Qt::CTRL | Qt::Key_M)}, true},
        {"ackCalculator", {QKeySequence(Qt::CTRL | Qt::Key_H)}, true},
        {"ackOdemeSecim", {QKeySequence(Qt::CTRL | Qt::Key_O)}, true},
        {"ackTumSepetSecim", {QKeySequence(Qt::CTRL | Qt::Key_N)}, true},
        {"ackMusteriSepetSecim", {QKeySequence(Qt::CTRL | Qt::Key_B)}, true},
        {"actFooter", {QKeySequence(Qt::Key_F11)}, true},
        {"actMusteriBilgileri", {QKeySequence(Qt::CTRL | Qt::Key_X)}, false},
        {"actSepet", {}, true},
    };
    for (const auto& k : kisayollar) {
        auto* a = new QAction(this);
        a->setObjectName(QLatin1String(k.ad));
        a->setShortcuts(k.tuslar);
        // The keys work in whichever window of the program is active, not just in this one.
        a->setShortcutContext(Qt::ApplicationShortcut);
        a->setEnabled(k.baslangictaAcik);
        addAction(a);
        eylemler_.insert(a->objectName(), a);
    }
    // An action whose name a subsystem registered a handler for runs it (ackCalculator).
    for (QAction* a : std::as_const(eylemler_))
        if (SayfaKayit::ortak().dugme(a->objectName()))
            connect(a, &QAction::triggered, this, [this, ad = a->objectName()] { dugmeTiklandi(ad, QString()); });
    // Starts hidden as well as disabled. Its visibility also steers the tool bar button that
    // aracCubugunuKur creates for it.
    QAction* cari = eylemler_.value(QStringLiteral("ackCariSecim"));
    cari->setText(QStringLiteral("Cari Seçimi"));
    cari->setVisible(false);
    connect(cari, &QAction::triggered, this, [this] { ackCariSecimExecute(); });
    // Takes the same route as a click on btnSepet, so a handler registered for that button also
    // serves the action.
    QAction* sepet = eylemler_.value(QStringLiteral("actSepet"));
    sepet->setText(QStringLiteral("Sepet"));
    connect(sepet, &QAction::triggered, this, [this] { dugmeTiklandi(QStringLiteral("btnSepet"), QStringLiteral("tabSepet")); });
    // Ctrl+S belongs to ackSepet, which merely passes the trigger on to actSepet.
    connect(eylemler_.value(QStringLiteral("ackSepet")), &QAction::triggered, sepet, &QAction::trigger);
}

// Timers are created here and kept by name; none is started. Jobs are attached with
// zamanlayiciBagla, and the starting is left to whoever fetches the timer.
void TfrmListeMain::zamanlayicilariKur() {
    for (const auto& z : kZamanlayicilar) {
        auto* t = new QTimer(this);
        t->setObjectName(QLatin1String(z.ad));
        t->setInterval(z.aralik);
        zamanlayicilar_.insert(t->objectName(), t);
    }
    // Bound like any other job, so it is skipped without an open session and can also be run at
    // once through zamanlayiciCalistir.
    zamanlayiciBagla(QStringLiteral("TimerVersiyonKontrol"), [this] { TimerVersiyonKontrolTimer(); });

    // The elapsed-time display counts while the application is active.
    auto* aktif = new QTimer(this);
    // Kept in the same map as the others, so ProgramClose stops it too.
    aktif->setObjectName(QStringLiteral("tmrAktifSayac"));
    aktif->setInterval(1000);
    connect(aktif, &QTimer::timeout, this, [this] {
        const qint64 sn = aktifSaniye();
        // For example 3725 seconds gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, shown as
        // 01:02:05. The hours are not wrapped at 24, and the field widens past 99.
        lblAktifSure->setText(QStringLiteral("%1:%2:%3")
                                  .arg(sn / 3600, 2, 10, QLatin1Char('0'))
                                  .arg((sn / 60) % 60, 2, 10, QLatin1Char('0'))
                                  .arg(sn % 60, 2, 10, QLatin1Char('0')));
    });
    zamanlayicilar_.insert(aktif->objectName(), aktif);
    // Every state other than active (inactive, hidden, suspended) stops the count.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive)
            ActivePrg();
        else
            DeactivePrg();
    });
}

// Builds pages and strips in the order of the registry. An entry without a factory, or whose
// factory returns null, is skipped; its name is then missing from sayfalar_, so sayfaGoster
// returns false for it.
void TfrmListeMain::sayfalariKur() {
    // What the page stack shows while no page of this build has been chosen.
    auto* bos = new QWidget(pgcWorkArea);
    // A stacked widget makes its first page the current one, so this blank page shows when there
    // is no tabArama.
    bos->setObjectName(QStringLiteral("tabBos"));
    pgcWorkArea->addWidget(bos);
    for (const SayfaTanimi& t : SayfaKayit::ortak().sayfalar()) {
        if (!t.olustur) continue;
        QWidget* s = t.olustur(*this, pgcWorkArea);
        if (!s) continue;
        // Replaces any name the factory gave, because aktifSayfa reports the object name and it
        // has to match the key in sayfalar_.
        s->setObjectName(t.sayfaAdi);
        pgcWorkArea->addWidget(s);
        sayfalar_.insert(t.sayfaAdi, s);
    }
    for (const SeritTanimi& t : SayfaKayit::ortak().seritler()) {
        if (!t.olustur) continue;
        // Strips share the layout of their panel and line up in registration order.
        QWidget* yer = t.altta ? pnlAltSerit_ : pnlUstSerit_;
        QWidget* s = t.olustur(*this, yer);
        if (!s) continue;
        s->setObjectName(t.seritAdi);
        yer->layout()->addWidget(s);
    }
    // The online customers of the sales-support area, when that area does not bring its own.
    if (!sayfalar_.contains(QStringLiteral("tabSatisDestek"))) {
        // Stored under the object name the page gives itself, not under tabSatisDestek. That is
        // why the tool bar redirects btnSatisDestek.
        auto* online = new TOnlineMusteriSayfasi(pgcWorkArea);
        pgcWorkArea->addWidget(online);
        sayfalar_.insert(online->objectName(), online);
    }
    if (QWidget* arama = sayfalar_.value(QStringLiteral("tabArama"))) pgcWorkArea->setCurrentWidget(arama);
}

void TfrmListeMain::aracCubugunuKur() {
    // TemaUygula casts tbrMain to this class without a check, so the bar must stay a
    // GradyanAracCubugu.
    tbrMain = new GradyanAracCubugu(this);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    tbrMain->setMovable(false);
    tbrMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    addToolBar(Qt::LeftToolBarArea, tbrMain);
    const SayfaKayit& kayit = SayfaKayit::ortak();
    for (const auto& d : kAracDugmeleri) {
        const QString ad = QLatin1String(d.ad);
        QString sayfaAdi = QLatin1String(d.sayfa);
        // Without a page of its own, the sales support button opens the online customers page
        // added by sayfalariKur.
        if (ad == QLatin1String("btnSatisDestek") && !sayfalar_.contains(sayfaAdi))
            sayfaAdi = QStringLiteral("tabOnline");
        // Either a registered handler or a built page is enough; otherwise the button would have
        // nothing to do.
        const bool var = kayit.dugme(ad) || sayfalar_.contains(sayfaAdi);
        if (!var) continue;
        auto* b = new QToolButton(tbrMain);
        b->setObjectName(ad);
        b->setText(QString::fromUtf8(d.baslik));
        b->setToolTip(b->text());
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumSize(96, 44);
        connect(b, &QToolButton::clicked, this, [this, ad, sayfaAdi] { dugmeTiklandi(ad, sayfaAdi); });
        // The bar wraps the button in an action, and that action decides whether the button shows.
        // It gets its own name, such as btnStokEylem, so that a search for btnStok does not find
        // it.
        QAction* a = tbrMain->addWidget(b);
        a->setObjectName(ad + QStringLiteral("Eylem"));
        dugmeler_.insert(ad, b);
    }
    // Runs after the loop, since nesneGorunur finds the buttons through dugmeler_.
    for (const char* gizli : kGizliDugmeler) nesneGorunur(QLatin1String(gizli), false);
    tbrMain->addSeparator();
    // The customer switch has a button as well as its shortcuts; it follows
    // the action, hidden until the start-up enables the switch.
    QAction* cari = eylemler_.value(QStringLiteral("ackCariSecim"));
    {
        // A button of its own (not the tool bar's for the action), so that it
        // lines up with the others; it is shown and hidden with the action.
        auto* b = new QToolButton(tbrMain);
        // The default action supplies the caption, the enabled state and the click, so no clicked
        // connection is needed.
        b->setDefaultAction(cari);
        b->setObjectName(QStringLiteral("btnCariSecim"));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setToolTip(QStringLiteral("Cari Seçimi (Ctrl+F1)"));
        b->setMinimumSize(96, 44);
        QAction* yer = tbrMain->addWidget(b);
        yer->setVisible(cari->isVisible());
        // The changed signal does not say what changed, so the visibility is read again each time.
        connect(cari, &QAction::changed, yer, [cari, yer] { yer->setVisible(cari->isVisible()); });
        dugmeler_.insert(b->objectName(), b);
    }
    auto* sifre = new QToolButton(tbrMain);
    sifre->setObjectName(QStringLiteral("btnPasswordChange"));
    sifre->setText(QStringLiteral("Şifre"));
    sifre->setToolTip(QStringLiteral("Şifre değiştir"));
    sifre->setMinimumSize(96, 44);
    // The dialog is a local object and is destroyed as soon as calistir returns.
    connect(sifre, &QToolButton::clicked, this, [this] {
        TfrmUserPasswordChange dlg(false, this);
        dialoglar().calistir(&dlg);
    });
    tbrMain->addWidget(sifre);
    // Being in dugmeler_ lets dugmeCalistir and nesneBul reach this button like those from the
    // table.
    dugmeler_.insert(sifre->objectName(), sifre);
    // One column of equal buttons: each as wide as the widest caption.
    for (QToolButton* b : std::as_const(dugmeler_)) b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// A registered handler wins, and the page is then not switched unless the handler does it. With no
// handler the page is shown; an unknown page name changes nothing.
void TfrmListeMain::dugmeTiklandi(const QString& dugmeAdi, const QString& sayfaAdi) {
    if (const DugmeTanimi* d = SayfaKayit::ortak().dugme(dugmeAdi); d && d->tiklandi) {
        d->tiklandi(*this);
        return;
    }
    sayfaGoster(sayfaAdi);
}

// ---------------------------------------------------------------- MainContext

bool TfrmListeMain::dugmeCalistir(const QString& dugmeAdi) {
    // True means that the button exists, not that something ran: click() does nothing on a
    // disabled button.
    QToolButton* b = dugmeler_.value(dugmeAdi);
    if (!b) return false;
    b->click();
    return true;
}

// On false the page shown before stays.
bool TfrmListeMain::sayfaGoster(const QString& sayfaAdi) {
    QWidget* s = sayfalar_.value(sayfaAdi);
    if (!s) return false;
    pgcWorkArea->setCurrentWidget(s);
    return true;
}

QWidget* TfrmListeMain::sayfa(const QString& sayfaAdi) { return sayfalar_.value(sayfaAdi); }

QString TfrmListeMain::aktifSayfa() const {
    QWidget* s = pgcWorkArea->currentWidget();
    return s ? s->objectName() : QString();
}

// Actions and tool buttons are looked up first, through their maps. Only then is the whole tree of
// child objects searched, which returns null when nothing has that name.
QObject* TfrmListeMain::nesneBul(const QString& ad) const {
    if (QAction* a = eylemler_.value(ad)) return a;
    if (QToolButton* b = dugmeler_.value(ad)) return b;
    return findChild<QObject*>(ad);
}

// Shows or hides whatever bears the name: a grid column, an action, a tab, a tool bar button or a
// plain widget. Each kind is tried before the plain setVisible at the end, because hiding the
// widget alone would not be enough for the others.
void TfrmListeMain::nesneGorunur(const QString& nesneAdi, bool gorunur) {
    QObject* o = nesneBul(nesneAdi);
    if (!o) {
        // Grid columns are no objects of their own: found by name in every
        // grid of the window. What hides them here is a right (the permission
        // row, the role switches), so a later column setting cannot show them.
        for (ui::Grid* g : findChildren<ui::Grid*>())
            if (const int i = g->sutunIndeksi(nesneAdi); i >= 0) g->setSutunIzinli(i, gorunur);
        return;
    }
    if (auto* a = qobject_cast<QAction*>(o)) {
        a->setVisible(gorunur);
        return;
    }
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return;
    // A page of a tab widget: hide its tab.
    if (QWidget* yigin = w->parentWidget()) {
        // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the
        // grandparent of the page.
        if (auto* tabs = qobject_cast<QTabWidget*>(yigin->parentWidget())) {
            const int i = tabs->indexOf(w);
            // A widget that is no page of this tab widget gives -1 and goes on to the cases below.
            if (i >= 0) {
                tabs->setTabVisible(i, gorunur);
                return;
            }
        }
    }
    // A tool button lives in the tool bar through its action.
    if (auto* b = qobject_cast<QToolButton*>(w); b && b->parentWidget() == tbrMain) {
        // The action returned by addWidget is not stored, so it is found again by comparing the
        // widget of each action.
        for (QAction* a : tbrMain->actions()) {
            if (tbrMain->widgetForAction(a) == b) {
                a->setVisible(gorunur);
                return;
            }
        }
    }
    w->setVisible(gorunur);
}

// Ends the run without questions. OturumAcik must be false before close(), because FormCloseQuery
// then agrees at once instead of asking.
void TfrmListeMain::oturumuKapat() {
    OturumAcik = false;
    close();
    // A window that was never shown gets no close event; end the run all the same.
    if (!kapandi_) {
        kapandi_ = true;
        ProgramClose();
    }
}

// Adds the finished stretches and the running one in milliseconds and divides only at the end, so
// fractions are not lost: 1500 and 700 ms give 2 seconds, not 1.
qint64 TfrmListeMain::aktifSaniye() const {
    return (aktifBirikim_ + (aktifSure_.isValid() ? aktifSure_.elapsed() : 0)) / 1000;
}

// Whole minutes, rounded down: 119 seconds count as 1.
int TfrmListeMain::aktifDakika() const { return static_cast<int>(aktifSaniye() / 60); }

// Attaches a job to a named timer; several jobs may share one. An unknown name or an empty
// function is ignored without a message.
void TfrmListeMain::zamanlayiciBagla(const QString& ad, std::function<void()> is) {
    QTimer* t = zamanlayicilar_.value(ad);
    if (!t || !is) return;
    // The copy for zamanlayiciCalistir has to be stored before the capture below moves the
    // function away.
    zamanlayiciIsleri_[ad].append(is);
    connect(t, &QTimer::timeout, this, [is = std::move(is)] {
        // The timer keeps ticking without a session; only the job is skipped.
        if (!OturumAcik) return;
        is();
    });
}

// Runs the jobs of a timer at once, in the order they were bound, without touching the timer's own
// schedule.
void TfrmListeMain::zamanlayiciCalistir(const QString& ad) {
    if (!OturumAcik) return;
    // Works on a copy of the list, so a job that binds another one does not disturb the loop.
    const auto isler = zamanlayiciIsleri_.value(ad);
    for (const auto& is : isler) is();
}

QTimer* TfrmListeMain::zamanlayici(const QString& ad) const { return zamanlayicilar_.value(ad); }

QAction* TfrmListeMain::eylem(const QString& ad) const { return eylemler_.value(ad); }

// An index outside 0 to 5 gives null, so callers have to check.
QLabel* TfrmListeMain::durumPaneli(int i) const { return durumPanelleri_.value(i); }

// ---------------------------------------------------------------- creation

void TfrmListeMain::FormCreate() {
    // The product search history position starts at 0 in the search page.
    const QString klasor = ProgramKlasoru();
    TemaUygula();

    // Registers a function, not a finished record: title, customer and settings are read when it
    // is called and so reflect the state at that time. It captures this window, which is why
    // ProgramClose removes it.
    hataBaglamiKur([this, klasor] {
        HataBaglami b;
        b.logDosyasi = varsayilanLogDosyasi(klasor);
        b.anaPencere = this;
        b.anaPencereBasligi = windowTitle();
        b.programVersiyonu = DosyaVersiyonu(QCoreApplication::applicationFilePath());
        b.company = Properties().Company;
        const Kurulum& k = Properties().kurulum();
        b.programBasligi = k.programBasligi;
        b.cariKodu = ProgramUser().CariKodu;
        b.cariAdi = ProgramUser().Cariisim;
        b.postaSunucusu = k.postaSunucu;
        b.postaPortu = k.postaPort;
        b.postaHesabi = k.postaHesap();
        b.postaSifresi = k.postaSifre();
        b.hataPostaKutusu = k.hataPostasi;
        b.preloaderKapat = [] { ui::preloaderGizle(); };
        b.baglantiKontrol = [] { return DataListeModul().BaglantiKontrol(); };
        b.oturumuKapat = [this] { oturumuKapat(); };
        return b;
    });

    connect(user_.get(), &TProgramUser::musteriYuklendi, this, [this] { musteriGoster(); });
    connect(&DataListeModul(), &TDataListeModul::subelerYuklendi, this, [this] { sevkiyatYerleriniGoster(); });
    // The product information record of add-to-basket belongs to the basket pages.
    RaporSutunlariniKur();
    // Until the settings row names the program (Company), the window and its
    // messages carry the installation's title.
    setWindowTitle(Properties().kurulum().programBasligi);
}

// Applies the colours of the settings to the window, the bars and the grids, and passes the update
// settings on. It needs the finished widgets and reads Properties() again on each call.
void TfrmListeMain::TemaUygula() {
    // Possible here because the pages, with their check boxes and grids, are already built.
    pencereDurumunuYukle();
    const TProperties& p = Properties();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, RenkCevir(p.P_FormColor()));
    pal.setColor(QPalette::WindowText, RenkCevir(p.P_FormTextColor()));
    setPalette(pal);

    // The gradient is painted by the bar itself; the style sheet below sets only its spacing and
    // the look of its buttons.
    static_cast<GradyanAracCubugu*>(tbrMain)->renkler(RenkCevir(p.P_TopBarColorStart()),
                                                      RenkCevir(p.P_TopBarColorStop()));
    tbrMain->setStyleSheet(
        QStringLiteral("QToolBar#tbrMain { spacing: 4px; padding: 4px; }"
                       "QToolBar#tbrMain QToolButton { background: %1; color: %2; border: 1px solid #808080;"
                       " border-radius: 3px; font-weight: bold; }"
                       "QToolBar#tbrMain QToolButton:pressed { background: %3; }")
            .arg(gradyan(RenkCevir(p.P_TopBarButtonColorStart()), RenkCevir(p.P_TopBarButtonColorStop()), true),
                 RenkCevir(p.P_TopBarTextColor()).name(), RenkCevir(p.P_TopBarButtonColorStop()).name()));
    pnlMusteriAdi->setStyleSheet(QStringLiteral("QLabel#pnlMusteriAdi { background: %1; color: %2; }")
                                     .arg(gradyan(RenkCevir(p.P_NameBarColorStart()),
                                                  RenkCevir(p.P_NameBarColorStop()), false),
                                          RenkCevir(p.P_NameBarTextColor()).name()));
    // Focused editors and grid selection, for every page.
    setStyleSheet(QStringLiteral("QLineEdit:focus, QComboBox:focus, QSpinBox:focus, QDoubleSpinBox:focus"
                                 " { background: %1; }"
                                 "QHeaderView::section { color: %2; }"
                                 "QTableView { alternate-background-color: %3; background: %4;"
                                 " selection-background-color: %5; selection-color: %6; }")
                      .arg(RenkCevir(p.P_ComponentsFocusColor()).name(), RenkCevir(p.P_HeaderTextColor()).name(),
                           RenkCevir(p.P_GridNextColor()).name(), RenkCevir(p.P_GridFirstColor()).name(),
                           RenkCevir(p.P_GridActiveColor()).name(), RenkCevir(p.P_GridActiveTextColor()).name()));

    const Kurulum& k = p.kurulum();
    Guncelleyici::Ayarlar g;
    // The address is made of server, CompanyBr and file name joined by slashes, so the edition
    // chooses the folder.
    g.adres = k.guncellemeSunucu + QLatin1Char('/') + p.CompanyBr() + QLatin1Char('/') + k.guncellemeDosyasi;
    g.klasor = p.CompanyBr();
    g.kullanici = k.guncellemeKullanici();
    g.sifre = k.guncellemeSifre();
    g.acikAnahtar = k.guncellemeAnahtari.toLatin1();
    guncelleyici().ayarla(g);
    // The setting is in seconds and the timer wants milliseconds: 600 becomes 600000.
    if (QTimer* t = zamanlayici(QStringLiteral("TimerVersiyonKontrol"))) t->setInterval(k.guncellemeKontrolSuresi * 1000);
    // Qt's own dialogs take their Turkish texts from the translations installed at start.
}

// ---------------------------------------------------------------- closing

void TfrmListeMain::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // FormShow is put off to the event loop, so it runs after this show event has been handled.
    // The flag keeps later show events from scheduling it again once it has run.
    if (!formShowCalisti_) QTimer::singleShot(0, this, [this] { FormShow(); });
}

// A refused close leaves everything running. An accepted one sets kapandi_, by which oturumuKapat
// sees that the close event has already done the work.
void TfrmListeMain::closeEvent(QCloseEvent* e) {
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    e->accept();
    if (!kapandi_) {
        kapandi_ = true;
        ProgramClose();
    }
}

bool TfrmListeMain::SepetDoluMu() {
    try {
        return sepetDoluMu();
    } catch (const std::exception&) {
        // When the basket cannot be read it counts as empty, so FormCloseQuery falls back to its
        // general question and the user can still leave.
        return false;
    }
}

// Returns true when the window may close. Without an open session nothing is asked; otherwise
// exactly one question is put, either about the basket or the general one.
bool TfrmListeMain::FormCloseQuery() {
    if (!OturumAcik) return true;
    if (Properties().IsSepetSorgu && SepetDoluMu()) {
        if (OnaySor(QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.")))
            return true;
        // Whoever decides to stay because of the basket is taken straight to it.
        dugmeTiklandi(QStringLiteral("btnSepet"), QStringLiteral("tabSepet"));
        return false;
    }
    return OnaySor(QStringLiteral("Programdan çıkılacak eminmisiniz?."));
}

// Reached from closeEvent, oturumuKapat and the destructor. The flag is set before the work
// starts, so a second call returns at once.
void TfrmListeMain::ProgramClose() {
    if (programKapandi_) return;
    programKapandi_ = true;
    // The presence client and its watch timer never run while TIVHost is on.
    for (QTimer* t : std::as_const(zamanlayicilar_)) t->stop();
    // A failure while closing the database must not keep the window state from being saved or the
    // error context from being removed.
    try {
        if (DataListeModul().dbSirket.isOpen()) DataListeModul().dbSirket.close();
    } catch (const std::exception&) {
    }
    pencereDurumunuKaydet();
    OturumAcik = false;
    hataBaglamiKur(nullptr);
}

// The caller owns the result and wraps it in a unique_ptr; deleting it early also takes it off
// this window's child list. CompanyBr, as it stands at the call, chooses the store, with a fixed
// name when it is empty.
QSettings* TfrmListeMain::pencereDurumuDeposu() {
    // The window-state store of the edition (the registry on Windows).
    const QString marka = Properties().CompanyBr().isEmpty() ? QStringLiteral("siparis") : Properties().CompanyBr();
    return new QSettings(marka, QStringLiteral("PropertiesStore"), this);
}

// Applies only what was saved before: a check box without a stored key keeps its state. Boxes and
// grids whose page was not built are passed over.
void TfrmListeMain::pencereDurumunuYukle() {
    std::unique_ptr<QSettings> s(pencereDurumuDeposu());
    for (const char* ad : kSaklananKutular) {
        auto* c = findChild<QCheckBox*>(QLatin1String(ad));
        const QString anahtar = QLatin1String(ad) + QStringLiteral("/Checked");
        if (c && s->contains(anahtar)) c->setChecked(s->value(anahtar).toBool());
    }
    for (ui::Grid* g : findChildren<ui::Grid*>())
        for (const char* ad : kSaklananGridler)
            if (g->viewAdi() == QLatin1String(ad)) g->genislikleriYukle(*s);
}

// Writes the same keys that pencereDurumunuYukle reads, so a change to the key format must be made
// in both.
void TfrmListeMain::pencereDurumunuKaydet() {
    std::unique_ptr<QSettings> s(pencereDurumuDeposu());
    for (const char* ad : kSaklananKutular)
        if (auto* c = findChild<QCheckBox*>(QLatin1String(ad)))
            s->setValue(QLatin1String(ad) + QStringLiteral("/Checked"), c->isChecked());
    for (ui::Grid* g : findChildren<ui::Grid*>())
        for (const char* ad : kSaklananGridler)
            if (g->viewAdi() == QLatin1String(ad)) g->genislikleriKaydet(*s);
}

// The banner and footer widgets are looked up by name on each resize, because they may be absent.
void TfrmListeMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // Banner arrows follow the banner panel's width.
    if (auto* banner = findChild<QWidget*>(QStringLiteral("pnlBanner")); banner && banner->width() >= 250) {
        // Both arrows keep their height and their distance from the right edge: a banner 800 wide
        // puts btnNext at 760 and btnPrior at 736.
        if (auto* b = findChild<QWidget*>(QStringLiteral("btnNext"))) b->move(banner->width() - 40, b->y());
        if (auto* b = findChild<QWidget*>(QStringLiteral("btnPrior"))) b->move(banner->width() - 64, b->y());
    }
    // Below 900 pixels the footer arrows stay where they were; at 900 btnFooterNext moves to 860
    // and btnFooterPrior to 836.
    if (auto* footer = findChild<QWidget*>(QStringLiteral("imgFooter")); footer && footer->width() >= 900) {
        if (auto* b = findChild<QWidget*>(QStringLiteral("btnFooterPrior"))) b->move(footer->width() - 64, b->y());
        if (auto* b = findChild<QWidget*>(QStringLiteral("btnFooterNext"))) b->move(footer->width() - 40, b->y());
    }
}

void TfrmListeMain::ActivePrg() {
    UygulamaAktif = true;
    // A second activation in a row must not restart the clock, or the stretch already running
    // would be lost.
    if (!aktifSure_.isValid()) aktifSure_.start();
    if (QTimer* t = zamanlayicilar_.value(QStringLiteral("tmrAktifSayac"))) t->start();
}

void TfrmListeMain::DeactivePrg() {
    UygulamaAktif = false;
    if (aktifSure_.isValid()) {
        // The stretch is added to the total and the clock made invalid, so aktifSaniye does not
        // count it twice. With 90 seconds active, a pause and 30 more active, the display shows
        // 00:02:00.
        aktifBirikim_ += aktifSure_.elapsed();
        aktifSure_.invalidate();
    }
    if (QTimer* t = zamanlayicilar_.value(QStringLiteral("tmrAktifSayac"))) t->stop();
}
