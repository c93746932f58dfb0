/*
 * Lists the customer visits between two dates and opens the visit form, either for the selected
 * customer or for a double-clicked row. The constructor builds the widgets and connects their
 * signals to the public handlers. The grid's data set is the state they share:
 * btnTahsilatGetirClick replaces it and grdUListesiViewDblClick reads the clicked row from it.
 * Both ways into the form end in ziyaretFormuAc. The constructor loads no rows, and a closed form
 * doesn't refresh the list; that takes another "Getir".
 */
#include "finance/TahsilatListesiSayfasi.h"

#include <QAction>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/Excel.h"
#include "core/ui/Grid.h"
#include "core/ui/GridYardimci.h"
#include "core/ui/Isleyici.h"
#include "core/util/SayiBicimi.h"
#include "finance/TfrmTahsilat.h"
#include "finance/ZiyaretIslemleri.h"

void ziyaretFormuAc(QWidget* parent, const QString& cariKod, const QString& cariIsim, const QDateTime& gun) {
    TfrmTahsilat dlg(parent);
    dlg.fCariKod = cariKod;
    dlg.fCariIsim = cariIsim;
    dlg.fdate = gun;
    // Needs the three fields above: FormShow looks the visit up by fCariKod and the date part of
    // fdate, so an earlier call would search with empty values.
    dlg.FormShow();
    dialoglar().calistir(&dlg);
}

TahsilatListesiSayfasi::TahsilatListesiSayfasi(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabTahsilatListesi"));
    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    const auto tarih = [this](const char* ad, const QDate& d) {
        auto* e = new QDateEdit(d, this);
        e->setObjectName(QLatin1String(ad));
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        return e;
    };
    const QDate bugun = QDate::currentDate();
    // The opening range runs from 30 days back to today; on 31 March it starts at 1 March.
    dtTahsilatBas = tarih("dtTahsilatBas", bugun.addDays(-30));
    dtTahsilatBit = tarih("dtTahsilatBit", bugun);
    btnTahsilatGetir = new QPushButton(QStringLiteral("Getir"), this);
    btnTahsilatGetir->setObjectName(QStringLiteral("btnTahsilatGetir"));
    btnTahsilatKayit = new QPushButton(QStringLiteral("Tahsilat Kaydet"), this);
    btnTahsilatKayit->setObjectName(QStringLiteral("btnTahsilatKayit"));
    h->addWidget(new QLabel(QStringLiteral("Başlangıç"), this));
    h->addWidget(dtTahsilatBas);
    h->addWidget(new QLabel(QStringLiteral("Bitiş"), this));
    h->addWidget(dtTahsilatBit);
    h->addWidget(btnTahsilatGetir);
    h->addStretch(1);
    h->addWidget(btnTahsilatKayit);
    v->addLayout(h);

    grdUListesi = new ui::Grid(QStringLiteral("grdUListesiView"), this);
    ui::Grid& g = *grdUListesi;
    ui::SutunEkle(g, QStringLiteral("Plasiyer Kodu"), QStringLiteral("PLASIYER_KODU"), 90);
    // Built by hand because the column type and date format have to be set on the object before
    // sutunEkle receives it.
    ui::GridSutun t = ui::GridSutun::metin(QStringLiteral("grdUListesiViewTARIH"), QStringLiteral("Tarih"),
                                           QStringLiteral("TARIH"), 90);
    t.tur = ui::SutunTuru::Tarih;
    t.bicim = QStringLiteral("dd.MM.yyyy");
    g.sutunEkle(t);
    ui::SutunEkle(g, QStringLiteral("Cari Kod"), QStringLiteral("CARI_KOD"), 90);
    ui::SutunEkle(g, QStringLiteral("Cari İsim"), QStringLiteral("CARI_ISIM"), 260);
    ui::SutunEkle(g, QStringLiteral("İl"), QStringLiteral("IL"), 100);
    ui::SutunEkle(g, QStringLiteral("İlçe"), QStringLiteral("ILCE"), 100);
    ui::ParaSutunEkle(g, QStringLiteral("Tahsilat Miktarı"), QStringLiteral("TAHSILAT"), 120,
                      QStringLiteral(",0.00;-,0.00"));
    v->addWidget(grdUListesi, 1);
    mmExcel = new QAction(QStringLiteral("Excel'e Aktar"), g.view());
    g.view()->addAction(mmExcel);
    // With this policy Qt builds the right-click menu from the view's own actions, so the
    // addAction above is all mmExcel needs to appear.
    g.view()->setContextMenuPolicy(Qt::ActionsContextMenu);

    guvenliBagla(btnTahsilatGetir, &QPushButton::clicked, this, [this] { btnTahsilatGetirClick(); });
    guvenliBagla(btnTahsilatKayit, &QPushButton::clicked, this, [this] { btnTahsilatKayitClick(); });
    guvenliBagla(mmExcel, &QAction::triggered, this, [this] { ui::SaveToExcel(*grdUListesi, this); });
    // The signal's second argument is dropped, so a double click on any cell of the row opens its
    // visit.
    guvenliBagla(grdUListesi, &ui::Grid::ciftTiklandi, this, [this](int satir, int) { grdUListesiViewDblClick(satir); });
}

void TahsilatListesiSayfasi::btnTahsilatGetirClick() {
    grdUListesi->setVeri(ziyaret::ziyaretListesi(DataListeModul().dbSirket, ProgramUser().CariPlasiyerKodu,
                                                 dtTahsilatBas->date(), dtTahsilatBit->date()));
}

void TahsilatListesiSayfasi::btnTahsilatKayitClick() {
    const TProgramUser& u = ProgramUser();
    // Without a selected customer there is no code to look a visit up by, so the click does
    // nothing.
    if (u.CariKodu.isEmpty()) return;
    ziyaretFormuAc(window(), u.CariKodu, u.Cariisim, QDateTime::currentDateTime());
}

void TahsilatListesiSayfasi::grdUListesiViewDblClick(int dataRow) {
    const db::DataSet& d = grdUListesi->veri();
    // With five records only rows 0 to 4 go on; -1 or a row past the end is ignored.
    if (dataRow < 0 || dataRow >= d.recordCount()) return;
    // The row's own TARIH goes along, so the form loads the visit of that day and not today's.
    ziyaretFormuAc(window(), d.value(dataRow, QStringLiteral("CARI_KOD")).toString(),
                   d.value(dataRow, QStringLiteral("CARI_ISIM")).toString(),
                   tariheCevir(d.value(dataRow, QStringLiteral("TARIH"))));
}
