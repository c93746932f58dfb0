/*
 * Builds two widget pages: a grid of balance operations with its toolbar and context menu, and a
 * column of buttons beside an area for added sections. On the first page the grid's data set is
 * the shared state: the refresh fills it, the double-click and the bulk close read their keys from
 * it, and both end by refreshing it. Dialogs are created on the stack for one click and run
 * through dialoglar(). Windows of other subsystems are reached through mainContext(), and a click
 * does nothing there while that is null.
 */
#include "orders/bakiye/TtabBakiyeIslemleri.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/Isleyici.h"
#include "core/ui/Excel.h"
#include "core/ui/Grid.h"
#include "orders/bakiye/BakiyeIslem.h"
#include "orders/bakiye/TfrmSiparisKapatma.h"

namespace {

// Null without a main context, which leaves a dialog built with it without a parent.
QWidget* anaPencere() { return mainContext() ? mainContext()->anaPencere() : nullptr; }

// The button belongs to p through Qt's parent ownership, so callers keep a plain pointer and must
// not delete it.
QPushButton* dugme(QWidget* p, const char* ad, const QString& baslik) {
    auto* b = new QPushButton(baslik, p);
    b->setObjectName(QLatin1String(ad));
    b->setMinimumHeight(32);
    return b;
}

}  // namespace

// No rows are loaded here; the grid gets its first data when btnYenileClick runs.
TtabBakiyeIslemleri::TtabBakiyeIslemleri(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabSiparisBakiyeIslemleri"));
    auto* v = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    btnYenile = dugme(this, "btnYenile", QStringLiteral("Yenile"));
    btnIslemleriKapat = dugme(this, "btnIslemleriKapat", QStringLiteral("İşlemleri Kapat"));
    ust->addWidget(btnYenile);
    ust->addWidget(btnIslemleriKapat);
    ust->addStretch();
    v->addLayout(ust);
    grdBakiyeIslem = new ui::Grid(QStringLiteral("grdBakiyeIslemView"), this);
    using ui::GridSutun;
    // The third argument names the field in the data set from bakiyeIslemleri, so it must match
    // that query. ISLEM and INC_KEY_NO get no column, yet the handlers below read them from the
    // same data set and the query must keep them.
    grdBakiyeIslem->sutunEkle(GridSutun::metin(QStringLiteral("grdBakiyeIslemViewCariKod"), QStringLiteral("Cari Kod"),
                                               QStringLiteral("CARI_KOD"), 80));
    grdBakiyeIslem->sutunEkle(GridSutun::metin(QStringLiteral("grdBakiyeIslemViewCariIsim"),
                                               QStringLiteral("Cari İsim"), QStringLiteral("CARI_ISIM"), 200));
    // Made as a text column first, then switched to the date kind before the grid receives it.
    GridSutun tarih = GridSutun::metin(QStringLiteral("grdBakiyeIslemViewTarih"), QStringLiteral("Tarih"),
                                       QStringLiteral("ISLEM_TARIH"), 75);
    tarih.tur = ui::SutunTuru::Tarih;
    grdBakiyeIslem->sutunEkle(tarih);
    grdBakiyeIslem->sutunEkle(GridSutun::metin(QStringLiteral("grdBakiyeIslemViewStokKodu"),
                                               QStringLiteral("Stok Kodu"), QStringLiteral("STOK_KODU"), 110));
    grdBakiyeIslem->sutunEkle(GridSutun::metin(QStringLiteral("grdBakiyeIslemViewStokAdi"), QStringLiteral("Stok Adı"),
                                               QStringLiteral("STOK_ADI"), 200));
    grdBakiyeIslem->sutunEkle(GridSutun::metin(QStringLiteral("grdBakiyeIslemViewSiparisNo"),
                                               QStringLiteral("Sipariş No"), QStringLiteral("SIPARIS_NO"), 115));
    grdBakiyeIslem->sutunEkle(GridSutun::sayi(QStringLiteral("grdBakiyeIslemViewKalanMiktar"),
                                              QStringLiteral("Kalan Miktar"), QStringLiteral("KALAN_MIKTAR"),
                                              QStringLiteral(",0.##"), 75));
    grdBakiyeIslem->sutunEkle(GridSutun::metin(QStringLiteral("grdBakiyeIslemViewIslem"), QStringLiteral("İşlem"),
                                               QStringLiteral("ISLEM_ADI"), 70));
    grdBakiyeIslem->sutunEkle(GridSutun::metin(QStringLiteral("grdBakiyeIslemViewNot"), QStringLiteral("Not"),
                                               QStringLiteral("ACIKLAMA"), 260));
    // Stretch 1 gives the grid the spare height, while the button row keeps its own.
    v->addWidget(grdBakiyeIslem, 1);

    ppBakiyeIslem = new QMenu(this);
    ppBakiyeIslem->setObjectName(QStringLiteral("ppBakiyeIslem"));
    QAction* excel = ppBakiyeIslem->addAction(QStringLiteral("Excel'e Aktar"));
    excel->setObjectName(QStringLiteral("mnBakiyeIslemExcel"));
    // With this policy the view emits customContextMenuRequested instead of handling the event
    // itself; without it the menu would not open.
    grdBakiyeIslem->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in viewport coordinates, so the viewport does the
    // mapping; mapping from the view would shift the menu by the height of the header.
    connect(grdBakiyeIslem->view(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { ppBakiyeIslem->popup(grdBakiyeIslem->view()->viewport()->mapToGlobal(p)); });
    guvenliBagla(excel, &QAction::triggered, this, [this] { ui::SaveToExcel(*grdBakiyeIslem, this); });
    guvenliBagla(btnYenile, &QPushButton::clicked, this, [this] { btnYenileClick(); });
    guvenliBagla(btnIslemleriKapat, &QPushButton::clicked, this, [this] { btnIslemleriKapatClick(); });
    connect(grdBakiyeIslem, &ui::Grid::ciftTiklandi, this, [this](int r, int) {
        guvenliCalistir(this, [this, r] { grdBakiyeIslemViewCellDblClick(r); });
    });
}

void TtabBakiyeIslemleri::btnYenileClick() {
    // Without an open session the database is not touched and the rows already shown stay.
    if (!OturumAcik) return;
    grdBakiyeIslem->setVeri(bakiye::bakiyeIslemleri(DataListeModul().dbSirket));
}

void TtabBakiyeIslemleri::grdBakiyeIslemViewCellDblClick(int dataRow) {
    const db::DataSet& d = grdBakiyeIslem->veri();
    // Also covers the empty list: with recordCount() 0 no row number passes.
    if (dataRow < 0 || dataRow >= d.recordCount()) return;
    // Both values are copied out before a dialog opens, so nothing below needs d once the list is
    // reloaded.
    const QString cari = d.value(dataRow, QStringLiteral("CARI_KOD")).toString();
    const QString islem = d.value(dataRow, QStringLiteral("ISLEM")).toString();
    if (islem == QLatin1String(bakiye::kIptal)) {
        TfrmSiparisKapatma f(anaPencere());
        // Fills in the customer and fetches the lines before the dialog runs, so it opens with its
        // list ready.
        f.islemdenAc(cari);
        dialoglar().calistir(&f);
    } else if (islem == QLatin1String(bakiye::kSevk)) {
        if (MainContext* ctx = mainContext()) ctx->siparisBirlestirCari(cari, true);
    }
    // Runs whatever the operation was and however the dialog ended, since no result is checked
    // here.
    btnYenileClick();
}

void TtabBakiyeIslemleri::btnIslemleriKapatClick() {
    const db::DataSet& d = grdBakiyeIslem->veri();
    if (d.recordCount() == 0) return;
    if (!OnaySor(QStringLiteral("Sipariş Bakiye İşlemleri Kapatılacak Eminmisiniz.."))) return;
    // The keys come from the rows loaded in the grid, not from a new query: with 12 rows loaded,
    // 12 keys are sent, and an operation recorded since the last refresh stays open.
    QList<qint64> anahtarlar;
    for (int r = 0; r < d.recordCount(); ++r) anahtarlar << d.value(r, QStringLiteral("INC_KEY_NO")).toLongLong();
    // An exception here skips both the message and the reload.
    bakiye::islemleriKapat(DataListeModul().dbSirket, anahtarlar, ProgramUser().PlasiyerKodu);
    MesajGoster(QStringLiteral("İşlemler tamamlandı.."), 0);
    btnYenileClick();
}

// Adding the section to the box's layout makes the box its parent, so the page then owns it.
// Sections stack in call order and share the height through equal stretch.
void TtabIslemler::bolumEkle(QWidget* bolum, const QString& baslik) {
    auto* kutu = new QGroupBox(baslik, this);
    (new QVBoxLayout(kutu))->addWidget(bolum);
    bolumler_->addWidget(kutu, 1);
}

TtabIslemler::TtabIslemler(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabIslemler"));
    auto* g = new QGridLayout(this);
    btnSiparisKapatma = dugme(this, "btnSiparisKapatma", QStringLiteral("Sipariş Kapatma"));
    btnMarkaSiparisKapatma = dugme(this, "btnMarkaSiparisKapatma", QStringLiteral("Marka Bazında Sipariş Kapatma"));
    btnSiparisIrsaliye = dugme(this, "btnSiparisIrsaliye", QStringLiteral("Sipariş İrsaliyeleştirme"));
    btnMuadil = dugme(this, "btnMuadil", QStringLiteral("Muadil Ürün Tanımlama"));
    btnTamamlayici = dugme(this, "btnTamamlayici", QStringLiteral("Tamamlayıcı Ürün Tanımlama"));
    btnRobot = dugme(this, "btnRobot", QStringLiteral("Robot Kelime Kayıtları"));
    // The position in this list is the button's grid row, so reordering it reorders the page.
    const QList<QPushButton*> dugmeler = {btnSiparisKapatma, btnMarkaSiparisKapatma, btnSiparisIrsaliye, btnMuadil,
                                          btnTamamlayici, btnRobot};
    for (int i = 0; i < dugmeler.size(); ++i) {
        dugmeler[i]->setMinimumWidth(240);
        g->addWidget(dugmeler[i], i, 0);
    }
    // With six buttons in rows 0 to 5, the empty row 6 takes the spare height and keeps them
    // together at the top.
    g->setRowStretch(dugmeler.size(), 1);
    g->setColumnStretch(1, 1);
    bolumler_ = new QVBoxLayout;
    // Spans the button rows and the stretch row, 6 + 1 = 7, so sections can use the full height of
    // the page.
    g->addLayout(bolumler_, 0, 1, dugmeler.size() + 1, 1);
    guvenliBagla(btnSiparisKapatma, &QPushButton::clicked, this, [] {
        TfrmSiparisKapatma f(anaPencere());
        dialoglar().calistir(&f);
    });
    guvenliBagla(btnMarkaSiparisKapatma, &QPushButton::clicked, this, [] {
        TfrmMarkaSiparisKapatma f(anaPencere());
        dialoglar().calistir(&f);
    });
    guvenliBagla(btnSiparisIrsaliye, &QPushButton::clicked, this, [] {
        // Starts the merging without a customer, unlike the double-click on a shipment, which
        // passes one.
        if (MainContext* ctx = mainContext()) ctx->siparisBirlestir();
    });
    connect(btnMuadil, &QPushButton::clicked, this, [] {
        if (MainContext* c = mainContext()) c->muadilTanimlama();
    });
    connect(btnTamamlayici, &QPushButton::clicked, this, [] {
        if (MainContext* c = mainContext()) c->tamamlayiciTanimlama();
    });
    guvenliBagla(btnRobot, &QPushButton::clicked, this, [] {
        if (MainContext* c = mainContext()) c->robotKelimeKayitlari();
    });
}
