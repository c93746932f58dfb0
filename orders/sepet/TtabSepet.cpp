/*
 * Builds the basket page, connects its controls to their handlers and decides when the basket is
 * loaded and when ticks are written. Becoming visible queues actSepetOpenExecute, which refills
 * the grid and toplamlar_, from which the total boxes are painted. Ticks made in the grid wait in
 * bekleyenOnay_ until the user changes column, leaves the grid or leaves the page. ctx_ stays null
 * until baglamaBagla is called, so code here tests it before use.
 */
#include "orders/sepet/TtabSepet.h"

#include "core/errors/HataYakala.h"
#include "orders/hizlisiparis/TfrmHizliSiparis.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "core/MainContext.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/Grid.h"
#include "core/urun/UrunGorunumKolon.h"
#include "core/util/SayiBicimi.h"

namespace {

// Starts with a formatted zero in the same pattern toplamlariGoster uses, so the boxes look alike
// before and after the first load.
QLineEdit* toplamKutusu(QWidget* parent, const char* ad) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(ad));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setFocusPolicy(Qt::NoFocus);
    e->setText(sayiBicimle(0, QStringLiteral(",0.00;-,0.00")));
    return e;
}

// Only creates and names the action. The caller still has to add it to a menu or widget, while
// parent owns and deletes it.
QAction* eylem(QWidget* parent, const char* ad, const QString& metin) {
    auto* a = new QAction(metin, parent);
    a->setObjectName(QLatin1String(ad));
    return a;
}

}  // namespace

// The function-local static is created on first use and shared by all pages, so the hook can be
// set before a page exists. It returns a reference so that the caller can assign to it, and it is
// empty until then.
std::function<void(TtabSepet&)>& TtabSepet::siparisGonder() {
    static std::function<void(TtabSepet&)> f;
    return f;
}

// kur() must come first, since applying the column settings needs grdSepet and its columns. The
// listener ignores its argument and rereads the current settings, so start-up and later changes
// take the same path. The returned id is kept for the destructor.
TtabSepet::TtabSepet(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabSepet"));
    kur();
    kolonAyarlariniUygula();
    kolonDinleyici_ = urun::kolonAyarlariDinle([this](const urun::KolonAyarlari&) { kolonAyarlariniUygula(); });
}

// The user's column switches show or hide the basket columns they drive.
void TtabSepet::kolonAyarlariniUygula() {
    const urun::KolonAyarlari& k = urun::gecerliKolonAyarlari();
    // Without stored settings the columns keep the visibility they were built with. Otherwise one
    // key may drive several columns, which all get the same state.
    if (!k.bulundu) return;
    for (const QString& anahtar : urun::kolonAnahtarlari())
        for (const QString& sutun : urun::sepetSutunlari(anahtar))
            grdSepet->setSutunGorunur(grdSepet->sutunIndeksi(sutun), k.gorunur(anahtar));
}

// The column listener, sepetiYenile and sepetDoluMu hold a raw pointer to this page and would call
// into a destroyed object if left installed. The callbacks built on QPointer need no such removal.
// ctx_ is dereferenced here, so the context has to outlive the page.
TtabSepet::~TtabSepet() {
    urun::kolonAyarDinleyiciKaldir(kolonDinleyici_);
    if (ctx_) {
        auto& s = ctx_->saglayicilar();
        s.sepetiYenile = nullptr;
        s.sepetDoluMu = nullptr;
        s.sepeteEkle = nullptr;
    }
}

void TtabSepet::kur() {
    auto* v = new QVBoxLayout(this);

    auto* ust = new QHBoxLayout;
    rdoSepet = new QGroupBox(this);
    rdoSepet->setObjectName(QStringLiteral("rdoSepet"));
    auto* rh = new QHBoxLayout(rdoSepet);
    rdoKullaniciSepeti = new QRadioButton(QStringLiteral("Kullanıcı Sepeti"), rdoSepet);
    rdoKullaniciSepeti->setObjectName(QStringLiteral("rdoSepet0"));
    rdoTumSepet = new QRadioButton(QStringLiteral("Tüm Sepet"), rdoSepet);
    rdoTumSepet->setObjectName(QStringLiteral("rdoSepet1"));
    // Sharing the parent rdoSepet makes the two radio buttons exclusive. This one starts checked,
    // so TUMU() is true for the first load.
    rdoTumSepet->setChecked(true);
    rh->addWidget(rdoKullaniciSepeti);
    rh->addWidget(rdoTumSepet);
    ust->addWidget(rdoSepet);
    chkSepetOnay = new QCheckBox(QStringLiteral("Tümünü Seç"), this);
    chkSepetOnay->setObjectName(QStringLiteral("chkSepetOnay"));
    chkSepetOnay->setChecked(true);
    ust->addWidget(chkSepetOnay);
    ust->addStretch();
    v->addLayout(ust);

    grdSepet = new ui::Grid(QStringLiteral("grdSepetView"), this);
    grdSepet->setSiralanabilir(true);
    sutunlariKur();
    v->addWidget(grdSepet, 1);

    auto* alt = new QHBoxLayout;
    auto* notlar = new QGroupBox(QStringLiteral("Notlar"), this);
    notlar->setObjectName(QStringLiteral("grpNotlar"));
    auto* nl = new QVBoxLayout(notlar);
    edtNot = new QTextEdit(notlar);
    edtNot->setObjectName(QStringLiteral("edtNot"));
    edtNot->setAcceptRichText(true);
    edtNot->setMaximumHeight(90);
    nl->addWidget(edtNot);
    alt->addWidget(notlar, 2);

    auto* toplam = new QGroupBox(QStringLiteral("Alt Toplamlar"), this);
    toplam->setObjectName(QStringLiteral("grpAltToplamlar"));
    auto* tg = new QGridLayout(toplam);
    numBrutTutar = toplamKutusu(toplam, "numBrutTutar");
    numIskonto = toplamKutusu(toplam, "numIskonto");
    numSatirIskTutar = toplamKutusu(toplam, "numSatirIskTutar");
    numAraToplam = toplamKutusu(toplam, "numAraToplam");
    numKdv = toplamKutusu(toplam, "numKdv");
    numGenelToplam = toplamKutusu(toplam, "numGenelToplam");
    tg->addWidget(new QLabel(QStringLiteral("Brüt Tutar"), toplam), 0, 0);
    tg->addWidget(numBrutTutar, 0, 1);
    tg->addWidget(new QLabel(QStringLiteral("İskonto"), toplam), 1, 0);
    tg->addWidget(numIskonto, 1, 1);
    tg->addWidget(numSatirIskTutar, 1, 2);
    tg->addWidget(new QLabel(QStringLiteral("Ara Toplam"), toplam), 2, 0);
    tg->addWidget(numAraToplam, 2, 1);
    tg->addWidget(new QLabel(QStringLiteral("KDV"), toplam), 3, 0);
    tg->addWidget(numKdv, 3, 1);
    tg->addWidget(new QLabel(QStringLiteral("Genel Toplam"), toplam), 4, 0);
    tg->addWidget(numGenelToplam, 4, 1);
    alt->addWidget(toplam, 2);

    auto* islem = new QGroupBox(QStringLiteral("İşlem"), this);
    islem->setObjectName(QStringLiteral("grpIslem"));
    auto* il = new QVBoxLayout(islem);
    actHemenSiparis = eylem(this, "actHemenSiparis", QStringLiteral("Hemen"));
    actSepetSil = eylem(this, "actSepetSil", QStringLiteral("Tüm Sepeti Sil"));
    actSepetOpen = eylem(this, "actSepetOpen", QStringLiteral("Sepeti Yenile"));
    // No button or menu entry leads to this action; adding it to the page is what lets a shortcut
    // assigned to it work.
    addAction(actSepetOpen);
    connect(actSepetOpen, &QAction::triggered, this, [this] { actSepetOpenExecute(); });
    addAction(actHemenSiparis);
    addAction(actSepetSil);
    btnSiparisGonder = new QPushButton(QStringLiteral("Sipariş Gönder"), islem);
    btnSiparisGonder->setObjectName(QStringLiteral("btnSiparisGonder"));
    btnSepetSil = new QPushButton(QStringLiteral("Tüm Sepeti Sil"), islem);
    btnSepetSil->setObjectName(QStringLiteral("btnSepetSil"));
    btnHizliSiparis = new QPushButton(QStringLiteral("Hızlı Sipariş"), islem);
    btnHizliSiparis->setObjectName(QStringLiteral("btnHizliSiparis"));
    btnHizliSiparis->setToolTip(QStringLiteral("Kod ve miktar listesini yapıştırarak ya da dosyadan açarak sepete ekle"));
    il->addWidget(btnSiparisGonder);
    il->addWidget(btnSepetSil);
    il->addWidget(btnHizliSiparis);
    alt->addWidget(islem, 1);
    v->addLayout(alt);

    ppSepet = new QMenu(this);
    ppSepet->setObjectName(QStringLiteral("ppSepet"));
    mnSatirSil = eylem(ppSepet, "mnSatirSil", QStringLiteral("Satır Sil"));
    mnMiktarDegistir = eylem(ppSepet, "mnMiktarDegistir", QStringLiteral("Miktar Değiştir"));
    mnExcel = eylem(ppSepet, "mnItemSepet_Excel", QStringLiteral("Excel'e Aktar"));
    mnStokKoduKopyala = eylem(ppSepet, "mnStokKoduKopyala", QStringLiteral("Stok Kodu Kopyala"));
    mnCariDegistir = eylem(ppSepet, "mnCariDegistir", QStringLiteral("Seçili Ürünleri Farklı Cariye aktar"));
    for (QAction* a : {mnSatirSil, mnMiktarDegistir, mnExcel, mnStokKoduKopyala, mnCariDegistir}) ppSepet->addAction(a);
    grdSepet->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    // Visibility is set at each opening, so the menu follows the user logged in at that moment;
    // the two handlers test the same conditions again. The point comes in viewport coordinates,
    // and mapping it from the view itself would shift the menu by the size of the headers.
    connect(grdSepet->view(), &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        mnExcel->setVisible(ProgramUser().KullaniciTipi == 2);
        mnCariDegistir->setVisible(ProgramUser().plasiyer());
        ppSepet->popup(grdSepet->view()->viewport()->mapToGlobal(p));
    });

    // clicked fires for user actions but not for setChecked. Code that switches a radio button
    // itself, as SepetDoluMu does, must therefore call rdoSepetClick afterwards.
    connect(rdoKullaniciSepeti, &QRadioButton::clicked, this, [this] { rdoSepetClick(); });
    connect(rdoTumSepet, &QRadioButton::clicked, this, [this] { rdoSepetClick(); });
    connect(chkSepetOnay, &QCheckBox::clicked, this, [this] { chkSepetOnayClick(); });
    connect(actSepetSil, &QAction::triggered, this, [this] { actSepetSilExecute(); });
    connect(btnSepetSil, &QPushButton::clicked, actSepetSil, &QAction::trigger);
    connect(actHemenSiparis, &QAction::triggered, this, [this] {
        // The hook is looked up when the action runs, so it may be installed after the page was
        // built; while it is empty the action does nothing.
        if (siparisGonder()) siparisGonder()(*this);
    });
    connect(btnSiparisGonder, &QPushButton::clicked, actHemenSiparis, &QAction::trigger);
    connect(btnHizliSiparis, &QPushButton::clicked, this, [this] {
        try {
            TfrmHizliSiparis::ac(window());
        } catch (...) {
            HataYakalaGecerli(this);
        }
    });
    connect(mnSatirSil, &QAction::triggered, this, [this] { mnSatirSilClick(); });
    connect(mnMiktarDegistir, &QAction::triggered, this, [this] { mnMiktarDegistirClick(); });
    connect(mnExcel, &QAction::triggered, this, [this] { mnExcelClick(); });
    connect(mnStokKoduKopyala, &QAction::triggered, this, [this] { mnStokKoduKopyalaClick(); });
    connect(mnCariDegistir, &QAction::triggered, this, [this] { mnCariDegistirClick(); });
    connect(grdSepet, &ui::Grid::ciftTiklandi, this,
            [this](int satir, int sutun) { grdSepetViewCellDblClick(satir, sutun); });
    // The signal's details are dropped because onayDegisti compares all rows with their loaded
    // state anyway.
    connect(grdSepet, &ui::Grid::degerDegisti, this, [this] { onayDegisti(); });
    grdSepet->view()->installEventFilter(this);
    // Bound to the selection model the view has now. Giving the view another model would replace
    // it and silently end the calls to sutunDegisti. An invalid index becomes -1, the start value
    // of sonSutun_.
    connect(grdSepet->view()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& cur) { sutunDegisti(cur.isValid() ? cur.column() : -1); });
}

// A spontaneous show comes from the window system, such as restoring a minimised window, and does
// not reload. Otherwise the load waits one event loop turn so the page can appear first, and the
// conditions are tested then, since the page may have been hidden again in between.
void TtabSepet::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous()) return;
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || !OturumAcik) return;
        if (ctx_ && !ctx_->ProgramAktifMi()) return;
        actSepetOpenExecute();
        cariPaneliniYukle();
    });
}

// Switching to another page writes the pending ticks; minimising the window is a spontaneous hide
// and leaves them pending.
void TtabSepet::hideEvent(QHideEvent* e) {
    if (!e->spontaneous()) bekleyenOnaylariKaydet();
    QWidget::hideEvent(e);
}

bool TtabSepet::eventFilter(QObject* o, QEvent* e) {
    // Leaving the grid (for "Sipariş Gönder", say) posts a pending tick too.
    if (o == grdSepet->view() && e->type() == QEvent::FocusOut && !bekleyenOnay_.isEmpty())
        QTimer::singleShot(0, this, [this] { bekleyenOnaylariKaydet(); });
    return QWidget::eventFilter(o, e);
}

// Ticking several rows down one column posts nothing: going from column 3 to column 3 returns
// early, and the first move to column 4 queues the write. If leaving the grid queues a second
// call, it finds bekleyenOnay_ empty and returns.
void TtabSepet::sutunDegisti(int sutun) {
    const int onceki = sonSutun_;
    sonSutun_ = sutun;
    if (bekleyenOnay_.isEmpty() || sutun == onceki) return;
    // Posting reloads the grid; not inside the view's own selection change.
    QTimer::singleShot(0, this, [this] { bekleyenOnaylariKaydet(); });
}

// Gives an empty string when no row is active, so the grid is not asked for a value it has no row
// for.
QString TtabSepet::odakStokKodu() const {
    return grdSepet->aktifVeriSatiri() < 0 ? QString() : grdSepet->deger(QStringLiteral("stok_kodu")).toString();
}

// Paints toplamlar_ and calculates nothing, so the caller has to store the new totals first, as
// actSepetOpenExecute does.
void TtabSepet::toplamlariGoster() {
    const QString m = QStringLiteral(",0.00;-,0.00");
    numBrutTutar->setText(sayiBicimle(toplamlar_.brutTutar, m));
    numIskonto->setText(sayiBicimle(toplamlar_.iskonto, m));
    numSatirIskTutar->setText(sayiBicimle(toplamlar_.satirIskonto, m));
    numAraToplam->setText(sayiBicimle(toplamlar_.araToplam, m));
    numKdv->setText(sayiBicimle(toplamlar_.kdv, m));
    numGenelToplam->setText(sayiBicimle(toplamlar_.genelToplam, m));
}
