/*
 * Shows one customer's arrivals in an editable grid, stores the ticks as they change and hands the
 * rows to the basket transfer. takipListesiDenetle runs the query and opens the dialog only when
 * rows came back. From then on the grid's data set holds the ticks as seen and kayitli_ holds them
 * as last written, and onaylariKaydet sends the difference. The transfer is given keys without
 * their ticks, so a save has to come before it.
 */
#include "catalogue/takip/TfrmTakipListesi.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "catalogue/takip/TakipListesiIslem.h"
#include "catalogue/takip/TakipListesiSayfalari.h"
#include "core/DataListeModul.h"
#include "core/MainContext.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/Grid.h"
#include "core/ui/Isleyici.h"
#include "core/urun/TStokBilgi.h"

using ui::GridSutun;

TfrmTakipListesi::TfrmTakipListesi(db::DataSet gelenler, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTakipListesi"));
    setWindowTitle(QStringLiteral("Takip Listesi Gelenler"));
    resize(860, 420);
    auto* v = new QVBoxLayout(this);
    grdTakip = new ui::Grid(QStringLiteral("grdTakipView"), this);
    grdTakip->sutunEkle(GridSutun::metin(QStringLiteral("grdTakipViewstok_kodu"), QStringLiteral("Stok Kodu"),
                                         QStringLiteral("stok_kodu"), 120));
    grdTakip->sutunEkle(GridSutun::metin(QStringLiteral("grdTakipViewstok_Adi"), QStringLiteral("Stok Adı"),
                                         QStringLiteral("stok_adi"), 240));
    grdTakip->sutunEkle(GridSutun::metin(QStringLiteral("grdTakipViewMARKA"), QStringLiteral("Marka"),
                                         QStringLiteral("MARKA"), 100));
    grdTakip->sutunEkle(GridSutun::metin(QStringLiteral("grdTakipViewURETICI_KODU"), QStringLiteral("Üretici Kodu"),
                                         QStringLiteral("URETICI_KODU"), 110));
    grdTakip->sutunEkle(GridSutun::sayi(QStringLiteral("grdTakipViewmiktar"), QStringLiteral("Miktar"),
                                        QStringLiteral("miktar"), QStringLiteral(",0.00;-,0.00"), 70));
    GridSutun durum = GridSutun::metin(QStringLiteral("grdTakipViewstok_durum"), QStringLiteral("Stok Durumu"),
                                       QStringLiteral("stok_durum"), 80);
    durum.tur = ui::SutunTuru::DurumResmi;
    grdTakip->sutunEkle(durum);
    GridSutun onay = GridSutun::metin(QStringLiteral("grdTakipViewonay"), QStringLiteral("Onay"), QStringLiteral("onay"), 50);
    onay.tur = ui::SutunTuru::OnayKutusu;
    onay.duzenlenebilir = true;
    grdTakip->sutunEkle(onay);
    grdTakip->setSiralanabilir(false);
    grdTakip->view()->horizontalHeader()->setSectionsMovable(false);
    // Takes the starting ticks while gelenler still owns the rows; the setVeri call below moves
    // them out, and after that they can be read only through the grid.
    for (int r = 0; r < gelenler.recordCount(); ++r)
        kayitli_.insert(gelenler.value(r, QStringLiteral("inckeyno")).toLongLong(),
                        ui::dogruMu(gelenler.value(r, QStringLiteral("onay"))));
    grdTakip->setVeri(std::move(gelenler));
    grdTakip->genisliklereUyarla();
    v->addWidget(grdTakip, 1);
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    btnSepeteEkle = new QPushButton(QStringLiteral("Sepete Ekle"), this);
    btnSepeteEkle->setObjectName(QStringLiteral("btnSepeteEkle"));
    btnVazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    btnVazgec->setObjectName(QStringLiteral("btnVazgec"));
    h->addWidget(btnSepeteEkle);
    h->addWidget(btnVazgec);
    v->addLayout(h);
    // Connected after setVeri, so filling the grid cannot start a save.
    guvenliBagla(grdTakip, &ui::Grid::degerDegisti, this, [this] { onaylariKaydet(); });
    guvenliBagla(btnSepeteEkle, &QPushButton::clicked, this, [this] { btnSepeteEkleClick(); });
    connect(btnVazgec, &QPushButton::clicked, this, &QDialog::reject);
}

// Compares each row with kayitli_ and writes the ones that differ: stored false and now ticked
// gives one onayYaz call, an unchanged row gives none. A key that kayitli_ lacks counts as not
// ticked.
void TfrmTakipListesi::onaylariKaydet() {
    const db::DataSet& d = grdTakip->veri();
    for (int r = 0; r < d.recordCount(); ++r) {
        const qint64 key = d.value(r, QStringLiteral("inckeyno")).toLongLong();
        const bool on = ui::dogruMu(d.value(r, QStringLiteral("onay")));
        if (kayitli_.value(key) == on) continue;
        takiplistesi::onayYaz(DataListeModul().dbSirket, key, on);
        // Noted after the write, so a row whose write throws still differs and is tried again by
        // the next save.
        kayitli_.insert(key, on);
    }
}

void TfrmTakipListesi::btnSepeteEkleClick() {
    onaylariKaydet();
    QList<qint64> anahtarlar;
    bool onayli = false;
    const db::DataSet& d = grdTakip->veri();
    for (int r = 0; r < d.recordCount(); ++r) {
        // The keys of all rows are collected, ticked or not; onayli only tells whether at least
        // one of them is ticked.
        anahtarlar << d.value(r, QStringLiteral("inckeyno")).toLongLong();
        onayli = onayli || ui::dogruMu(d.value(r, QStringLiteral("onay")));
    }
    // Without a tick the dialog stays open and nothing is transferred.
    if (!onayli) {
        MesajGoster(QStringLiteral("Sepete ekleme istediğiniz satırları Onaylamalısınız..."), 1);
        return;
    }
    takiplistesi::sepeteAktar(DataListeModul().dbSirket, ProgramUser().CariKodu, anahtarlar, sepetKimligi());
    MesajGoster(QStringLiteral("Takip listesindeki ürünler sepete eklendi..."), 0);
    accept();
}

bool takipListesiDenetle() {
    db::DataSet gelen = takiplistesi::gelenler(DataListeModul().dbSirket, ProgramUser().CariKodu);
    if (gelen.isEmpty()) return false;
    MainContext* ctx = mainContext();
    TfrmTakipListesi frm(std::move(gelen), ctx ? ctx->anaPencere() : nullptr);
    dialoglar().calistir(&frm);
    // The dialog's result is not looked at: the sub-pages are told after "Vazgeç" as well as after
    // a transfer.
    takipListesiDegisti();
    return true;
}
