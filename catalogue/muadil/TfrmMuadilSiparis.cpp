/*
 * Lists the products of one equivalence group in a table and writes a chosen quantity of one of
 * them into the basket. The caller sets fMuadilID and the visibility and caption fields, then
 * calls FormShow, which reads the group through ap_MuadilStok and builds one row per record. Later
 * actions work from a row number and read the product back from the cells, so the table itself is
 * the state they share. Raw values that the text can't carry, such as picture codes and the
 * minimum quantity, sit in Qt::UserRole. A successful sepeteEkle closes the dialog; a refused
 * quantity leaves it open with the focus on that row's quantity.
 */
#include "catalogue/muadil/TfrmMuadilSiparis.h"
#include "core/urun/TStokBilgi.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "catalogue/urun/TfrmResim.h"
#include "catalogue/urun/TfrmStokHareket.h"
#include "core/MainContext.h"
#include "core/db/Query.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/GridSutun.h"

namespace {

// Headings by position: entry n belongs to column n of the Sutun enum, and there must be
// kSutunSayisi of them. A column added to or moved in one place has to be changed in the other as
// well, or the headings slide over the wrong data. The last one is empty because the kEkle column
// holds just the "+" button.
const char* const kBasliklar[] = {"Resim", "Stok Kodu", "Stok Adı", "Marka", "ORJİNAL KODU", "Min Sip",
                                  "Koli Adet", "Alım /Sepet", "Stok Durum", "Durum 1", "Durum 2", "Bakiye",
                                  "Bakiye 1", "Bakiye 2", "Net Maliyet", "KDV'li Net Maliyet", "Miktar", ""};

// A plain text cell. Setting the flags to ItemIsEnabled alone drops the editable and selectable
// flags a new item has by default.
QTableWidgetItem* hucre(const QString& metin, Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* it = new QTableWidgetItem(metin);
    it->setFlags(Qt::ItemIsEnabled);  // only "Miktar" and the button take the focus
    it->setTextAlignment(hiza);
    return it;
}

// A picture cell: the code picks the icon from the map, and a code without an entry leaves the
// cell blank. The code is stored either way, since grdMuadilViewCellDblClick decides by it and not
// by the icon.
QTableWidgetItem* resimHucresi(const QHash<QString, QIcon>& resimler, const QString& kod) {
    auto* it = hucre(QString(), Qt::AlignCenter);
    it->setData(Qt::UserRole, kod);
    if (resimler.contains(kod)) it->setIcon(resimler.value(kod));
    return it;
}

// A balance cell shown without decimals, while colour and stored value use the unrounded number. A
// balance of 0.4 therefore reads "0" but is painted green, and 0 or a negative balance is red.
QTableWidgetItem* miktarHucresi(double x) {
    auto* it = hucre(QString::number(x, 'f', 0), Qt::AlignRight | Qt::AlignVCenter);
    it->setData(Qt::UserRole, x);
    // As the product grid paints balances: some stock green, none red.
    it->setBackground(x > 0 ? QColor(Qt::green) : QColor(Qt::red));
    it->setForeground(x > 0 ? QColor(Qt::black) : QColor(Qt::white));
    return it;
}

}  // namespace

// Builds an empty table and its menu; no query runs until FormShow. The connection is kept by
// reference, so it must outlive the dialog.
TfrmMuadilSiparis::TfrmMuadilSiparis(db::Connection& c, QWidget* parent) : QDialog(parent), c_(c) {
    setObjectName(QStringLiteral("frmMuadilSiparis"));
    setWindowTitle(QStringLiteral("Muadil"));
    resize(1100, 420);
    auto* l = new QVBoxLayout(this);
    grdMuadilView = new QTableWidget(0, kSutunSayisi, this);
    grdMuadilView->setObjectName(QStringLiteral("grdMuadilView"));
    QStringList b;
    for (const char* s : kBasliklar) b << QString::fromUtf8(s);
    grdMuadilView->setHorizontalHeaderLabels(b);
    // Rows are filled cell by cell under a fixed row number. With sorting on, QTableWidget could
    // move the row after a setItem, and the remaining cells would land in another product's row.
    grdMuadilView->setSortingEnabled(false);
    grdMuadilView->setSelectionMode(QAbstractItemView::NoSelection);
    grdMuadilView->verticalHeader()->hide();
    grdMuadilView->setColumnWidth(kStokAdi, 220);
    l->addWidget(grdMuadilView);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    btnKapat = new QPushButton(QStringLiteral("Kapat"), this);
    btnKapat->setObjectName(QStringLiteral("btnKapat"));
    // Without this, Enter pressed in a quantity box could trigger the button and close the dialog,
    // as QDialog clicks an auto-default button on Enter.
    btnKapat->setAutoDefault(false);
    alt->addWidget(btnKapat);
    l->addLayout(alt);
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::reject);  // Escape closes as well
    connect(grdMuadilView, &QTableWidget::cellDoubleClicked, this, &TfrmMuadilSiparis::grdMuadilViewCellDblClick);

    pmMuadil = new QMenu(this);
    pmMuadil->setObjectName(QStringLiteral("pmMuadil"));
    mmStokHareket = pmMuadil->addAction(QStringLiteral("Stok Hareket"));
    mmStokHareket->setObjectName(QStringLiteral("mmStokHareket"));
    // Hidden until FormShow knows whether the user is a representative.
    mmStokHareket->setVisible(false);
    mmCariBazdaStokHareket = pmMuadil->addAction(QStringLiteral("Cari Bazda Stok Hareket"));
    mmCariBazdaStokHareket->setObjectName(QStringLiteral("mmCariBazdaStokHareket"));
    grdMuadilView->setContextMenuPolicy(Qt::CustomContextMenu);
    // The actions have no triggered handlers of their own; the choice comes from exec's return
    // value, so the clicked row can be passed along. A click below the last row gives -1 and opens
    // no menu, and a dismissed menu returns nullptr, which matches neither action.
    connect(grdMuadilView, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const int satir = grdMuadilView->rowAt(p.y());
        if (satir < 0) return;
        QAction* secilen = pmMuadil->exec(grdMuadilView->viewport()->mapToGlobal(p));
        if (secilen == mmStokHareket) mmStokHareketClick(satir);
        else if (secilen == mmCariBazdaStokHareket) mmCariBazdaStokHareketClick(satir);
    });
}

void TfrmMuadilSiparis::mmStokHareketClick(int satir) {
    // The representative test is repeated here because the method is public and can be called
    // without going through the menu, where the item is merely hidden.
    if (satir < 0 || satir >= grdMuadilView->rowCount() || !ProgramUser().plasiyer()) return;
    TfrmTumStokHareket f(c_, this);
    f.fStokKodu = grdMuadilView->item(satir, kStokKodu)->text();
    f.fStokAdi = grdMuadilView->item(satir, kStokAdi)->text();
    dialoglar().calistir(&f);
}

void TfrmMuadilSiparis::mmCariBazdaStokHareketClick(int satir) {
    if (satir < 0 || satir >= grdMuadilView->rowCount()) return;
    TfrmStokHareket f(c_, this);
    f.fStokKodu = grdMuadilView->item(satir, kStokKodu)->text();
    f.fStokAdi = grdMuadilView->item(satir, kStokAdi)->text();
    dialoglar().calistir(&f);
}

// Can be called again: the rows are rebuilt from a fresh query, so quantities typed before are
// lost. The three parameters are the selected customer, the group and whether the user is a
// representative.
void TfrmMuadilSiparis::FormShow() {
    const TProgramUser& u = ProgramUser();
    mmStokHareket->setVisible(u.plasiyer());
    db::Query q(c_, QStringLiteral("EXEC ap_MuadilStok :CARIKOD,:MUADILID,:ISPLASIYER"));
    q.setParam(QStringLiteral("CARIKOD"), u.CariKodu);
    q.setParam(QStringLiteral("MUADILID"), fMuadilID);
    q.setParam(QStringLiteral("ISPLASIYER"), u.Plasiyermi == QLatin1String("E"));
    q.open();

    grdMuadilView->setRowCount(0);
    const auto sayi = [&q](const char* alan) { return q.value(QLatin1String(alan)).toDouble(); };
    const auto metin = [&q](const char* alan) { return q.value(QLatin1String(alan)).toString(); };
    const Qt::Alignment sag = Qt::AlignRight | Qt::AlignVCenter;
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    for (q.first(); !q.eof(); q.next()) {
        const int r = grdMuadilView->rowCount();
        grdMuadilView->insertRow(r);
        // The map has the single key "1", so an IMG value of "1" shows the flag picture and other
        // values show none.
        auto* img = resimHucresi({{QStringLiteral("1"), ui::bayrakResmi()}}, metin("IMG"));
        grdMuadilView->setItem(r, kResim, img);
        grdMuadilView->setItem(r, kStokKodu, hucre(metin("STOK_KODU")));
        grdMuadilView->setItem(r, kStokAdi, hucre(metin("STOK_ADI")));
        grdMuadilView->setItem(r, kMarka, hucre(metin("MARKA")));
        grdMuadilView->setItem(r, kOrjinalKodu, hucre(metin("URETICI_KODU")));
        grdMuadilView->setItem(r, kMinSip, hucre(QString::number(std::llround(sayi("br1_payda"))), sag));
        // The cell text is rounded for display; sepeteEkle takes the unrounded minimum from here
        // instead of parsing the text.
        grdMuadilView->item(r, kMinSip)->setData(Qt::UserRole, sayi("br1_payda"));
        grdMuadilView->setItem(r, kKoliAdet, hucre(QString::number(std::llround(sayi("br2_payda"))), sag));
        grdMuadilView->setItem(r, kAlimSepet, resimHucresi(ui::gecmisResimleri(), metin("STOKICON")));
        grdMuadilView->setItem(r, kStokDurum, resimHucresi(ui::durumResimleri(), metin("STOK_DURUM")));
        grdMuadilView->setItem(r, kDurum1, resimHucresi(ui::durumResimleri(), metin("STOK_DURUM1")));
        grdMuadilView->setItem(r, kDurum2, resimHucresi(ui::durumResimleri(), metin("STOK_DURUM2")));
        grdMuadilView->setItem(r, kBakiye, miktarHucresi(sayi("STOK_BAKIYE")));
        grdMuadilView->setItem(r, kBakiye1, miktarHucresi(sayi("STOK_BAKIYE1")));
        grdMuadilView->setItem(r, kBakiye2, miktarHucresi(sayi("STOK_BAKIYE2")));
        // Both cost columns are written the Turkish way, so 1234.5 appears as "1.234,50". The
        // number itself is kept beside the text.
        for (auto [sutun, alan] : {std::pair{kNetMaliyet, "NETMALIYET"}, std::pair{kKdvNetMaliyet, "KDVNETMALIYET"}}) {
            auto* it = hucre(tr.toString(sayi(alan), 'f', 2), sag);
            it->setData(Qt::UserRole, sayi(alan));
            grdMuadilView->setItem(r, sutun, it);
        }
        auto* miktar = new QSpinBox(grdMuadilView);
        miktar->setObjectName(QStringLiteral("Miktar"));
        miktar->setRange(0, 999999);
        // Starting at 0 means that a click on "+" without entering a quantity adds nothing.
        miktar->setValue(0);
        grdMuadilView->setCellWidget(r, kMiktar, miktar);
        auto* ekle = new QPushButton(QStringLiteral("+"), grdMuadilView);
        ekle->setObjectName(QStringLiteral("btnSepeteEkle"));
        ekle->setAutoDefault(false);
        // The button looks up its own row when clicked rather than capturing r, so it still finds
        // the right product if row numbers have shifted since the fill.
        connect(ekle, &QPushButton::clicked, this, [this, ekle] {
            for (int i = 0; i < grdMuadilView->rowCount(); ++i)
                if (grdMuadilView->cellWidget(i, kEkle) == ekle) return sepeteEkle(i);
        });
        grdMuadilView->setCellWidget(r, kEkle, ekle);
    }

    // Unwanted columns are hidden and not removed, so the enum values stay valid as column numbers
    // and the other methods can read cells without knowing what is visible.
    grdMuadilView->setColumnHidden(kStokDurum, !fStokDurumVisible);
    grdMuadilView->setColumnHidden(kDurum1, !fStokDurum1Visible);
    grdMuadilView->setColumnHidden(kDurum2, !fStokDurum2Visible);
    grdMuadilView->setColumnHidden(kBakiye, !fStokBakiyeVisible);
    grdMuadilView->setColumnHidden(kBakiye1, !fStokBakiye1Visible);
    grdMuadilView->setColumnHidden(kBakiye2, !fStokBakiye2Visible);
    grdMuadilView->setColumnHidden(kKoliAdet, !fKoliAdetVisible);
    // An empty caption keeps the heading already in place.
    for (auto [sutun, baslik] : {std::pair{kBakiye, &fStokBakiyeCaption}, std::pair{kBakiye1, &fStokBakiye1Caption},
                                 std::pair{kBakiye2, &fStokBakiye2Caption}})
        if (!baslik->isEmpty()) grdMuadilView->horizontalHeaderItem(sutun)->setText(*baslik);
}

void TfrmMuadilSiparis::miktaraOdaklan(int satir) {
    if (QWidget* w = grdMuadilView->cellWidget(satir, kMiktar)) w->setFocus();
    grdMuadilView->setCurrentCell(satir, kMiktar);
}

void TfrmMuadilSiparis::sepeteEkle(int satir) {
    if (satir < 0 || satir >= grdMuadilView->rowCount()) return;
    // A row without a quantity box counts as 0 and is stopped by the test for less than 1 below.
    const auto* spin = qobject_cast<QSpinBox*>(grdMuadilView->cellWidget(satir, kMiktar));
    const int miktar = spin ? spin->value() : 0;
    // A minimum of 0 (or less) would make the multiple test undefined: it
    // counts as 1, so any whole quantity is allowed.
    const long long asgari = std::max(1LL, static_cast<long long>(
                                               std::ceil(grdMuadilView->item(satir, kMinSip)->data(Qt::UserRole).toDouble())));
    // With a minimum of 12, 24 passes (remainder 0) and 30 is refused (remainder 6). A fractional
    // minimum was rounded up first, so 2.5 demands multiples of 3.
    if (miktar % asgari != 0) {
        miktaraOdaklan(satir);
        MesajGoster(QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda"), 1);
        return;
    }
    // 0 is a multiple of any minimum and gets through the test above, so it is caught here,
    // without a message.
    if (miktar < 1) {
        miktaraOdaklan(satir);
        return;
    }
    // Straight into the selected customer's basket, without the add-to-basket
    // dialog: a new row, or the existing row's quantity replaced with its own
    // pocket discount, note and special price kept.
    SepetSatiri yeni;
    yeni.cariKodu = ProgramUser().CariKodu;
    yeni.stokKodu = grdMuadilView->item(satir, kStokKodu)->text();
    yeni.miktar = miktar;
    sepeteYaz(c_, yeni, true);
    // The dialog is closed as accepted before the main window redraws its basket. Without a main
    // context the row is still written and just the redraw is skipped.
    accept();
    if (MainContext* ctx = mainContext()) ctx->sepetiYenile();
}

void TfrmMuadilSiparis::grdMuadilViewCellDblClick(int satir, int sutun) {
    // Of all the columns only the picture reacts, and the code stored by resimHucresi must be "1",
    // the same value that gave the cell its icon.
    if (sutun != kResim || satir < 0 || satir >= grdMuadilView->rowCount()) return;
    if (grdMuadilView->item(satir, kResim)->data(Qt::UserRole).toString() != QLatin1String("1")) return;
    TfrmResim f(c_, this);
    f.sStok = grdMuadilView->item(satir, kStokKodu)->text();
    f.sIsim = grdMuadilView->item(satir, kStokAdi)->text();
    dialoglar().calistir(&f);
}
