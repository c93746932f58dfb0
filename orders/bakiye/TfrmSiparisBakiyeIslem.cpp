/*
 * Shows open order balances in a grid, takes a decision and a reason for each row, and records
 * them together. The constructor fills the grid, and from then on a changed cell or action
 * recomputes the total under it. Saving reads the grid back into a list of decisions, checks it,
 * asks for confirmation and writes it. Exact numbers sit in Qt::UserRole beside the formatted
 * text, so reading back does not parse what is displayed. A refused save leaves the dialog open
 * with the choices intact.
 */
#include "orders/bakiye/TfrmSiparisBakiyeIslem.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/db/DataSet.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/errors/HataYakala.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"
#include "core/ui/GridSutun.h"
#include "core/util/SayiBicimi.h"
#include "orders/bakiye/BakiyeOrtak.h"

namespace {

// Index 0 means no decision. kararlar() passes the chosen caption to bakiye::islemKodu(), which
// answers an unknown one with an empty action, so a caption changed here alone would turn the row
// into an undecided one.
const QStringList kIslemler = {QString(), QStringLiteral("İptal Et"), QStringLiteral("Sevk Et")};

// The reason column takes at most 200 characters.
class AciklamaDelegesi : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The limit covers what is typed or pasted into the editor. Text set by code does not pass
    // through it, which is why kararVer() and kararlar() cut to 200 as well.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* e = new QLineEdit(parent);
        e->setMaxLength(200);
        return e;
    }
};

// The flags leave out ItemIsEditable, so these cells stay read-only although the grid has all edit
// triggers on. The table takes ownership of the item at setItem().
QTableWidgetItem* hucre(const QString& metin, bool sayi = false) {
    auto* i = new QTableWidgetItem(metin);
    i->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (sayi) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

}  // namespace

TfrmSiparisBakiyeIslem::TfrmSiparisBakiyeIslem(const db::DataSet& bakiyeler, bool bakiyeGorunur, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmSiparisBakiyeIslem"));
    setWindowTitle(QStringLiteral("Sipariş Bakiye İşlemleri"));
    bakiye::anaPencereRengi(this);
    resize(1300, 520);
    auto* v = new QVBoxLayout(this);

    grdSiparisBakiyeIslemView = new QTableWidget(0, SutunSayisi, this);
    grdSiparisBakiyeIslemView->setObjectName(QStringLiteral("grdSiparisBakiyeIslemView"));
    grdSiparisBakiyeIslemView->setHorizontalHeaderLabels(
        {QStringLiteral("Tarih"), QStringLiteral("Sipariş No"), QStringLiteral("Stok Kodu"), QStringLiteral("Stok Adı"),
         QStringLiteral("Üretici Kodu"), QStringLiteral("Marka"), QStringLiteral("Durumu"), QStringLiteral("Bakiye"),
         QStringLiteral("Kalan Miktar"), QStringLiteral("İşlem"), QStringLiteral("Net Tutar"),
         QStringLiteral("Açıklama")});
    grdSiparisBakiyeIslemView->setItemDelegateForColumn(Aciklama, new AciklamaDelegesi(grdSiparisBakiyeIslemView));
    grdSiparisBakiyeIslemView->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grdSiparisBakiyeIslemView->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSiparisBakiyeIslemView->verticalHeader()->setVisible(false);
    grdSiparisBakiyeIslemView->setWordWrap(false);
    grdSiparisBakiyeIslemView->horizontalHeader()->setStretchLastSection(true);
    // Widths, header captions and the Sutun enum share one order and must change together. A width
    // left out of this list would be 0 and the column would not be seen.
    const int genislik[SutunSayisi] = {85, 135, 110, 230, 110, 90, 55, 60, 90, 95, 80, 220};
    for (int i = 0; i < SutunSayisi; ++i) grdSiparisBakiyeIslemView->setColumnWidth(i, genislik[i]);
    // Hidden but still filled: kararlar() takes each row's net amount from this column for the
    // total.
    grdSiparisBakiyeIslemView->setColumnHidden(NetTutar, true);
    grdSiparisBakiyeIslemView->setColumnHidden(Bakiye, !bakiyeGorunur);
    v->addWidget(grdSiparisBakiyeIslemView);

    auto* alt = new QHBoxLayout;
    lblSonuc = new QLabel(this);
    lblSonuc->setObjectName(QStringLiteral("lblSonuc"));
    QFont f = lblSonuc->font();
    f.setBold(true);
    lblSonuc->setFont(f);
    alt->addWidget(lblSonuc);
    alt->addStretch();
    btnKaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    btnKaydet->setObjectName(QStringLiteral("btnKaydet"));
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    // Kaydet keeps the auto-default setting and İptal gives it up, so Enter does not discard the
    // decisions.
    btnIptal->setAutoDefault(false);
    alt->addWidget(btnKaydet);
    alt->addWidget(btnIptal);
    v->addLayout(alt);

    // The grid is filled before itemChanged is connected. lblSonucGuncelle() reads every row
    // through kararlar(), which expects all cells to exist, so a recount in the middle of filling
    // would reach null items.
    doldur(bakiyeler);
    lblSonucGuncelle();
    connect(grdSiparisBakiyeIslemView, &QTableWidget::itemChanged, this, [this] { lblSonucGuncelle(); });
    connect(btnKaydet, &QPushButton::clicked, this, [this] {
        try {
            btnKaydetClick();
        } catch (const std::exception& e) {
            HataYakala(this, e);
        }
    });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSiparisBakiyeIslem::doldur(const db::DataSet& kaynak) {
    // The walk below moves the cursor of the data set, and the caller's arrives const, so a local
    // one is used.
    db::DataSet d = kaynak;
    QTableWidget* g = grdSiparisBakiyeIslemView;
    g->setRowCount(d.recordCount());
    const QHash<QString, QIcon>& resimler = ui::durumResimleri();
    // Set up once and reused for every row that needs a price; just the key parameter changes
    // between runs.
    db::Query netFiyat(DataListeModul().dbSirket, QStringLiteral("SELECT STHAR_NF FROM TBLSIPATRA WHERE INCKEYNO = :INCKEYNO"));
    int r = 0;
    for (d.first(); !d.eof(); d.next(), ++r) {
        // Several names are tried because a column can be called differently from list to list.
        // When none is there, metin gives an empty text and sayi gives 0.
        auto metin = [&](const QStringList& alanlar) { return bakiye::ilkAlan(d, alanlar).toString(); };
        auto sayi = [&](const QStringList& alanlar) { return bakiye::ilkAlan(d, alanlar).toDouble(); };
        const QDateTime tarih = tariheCevir(bakiye::ilkAlan(d, {QStringLiteral("TARIHI"), QStringLiteral("TARIH"),
                                                               QStringLiteral("STHAR_TARIH")}));
        g->setItem(r, Tarih, hucre(tarih.isValid() ? tarih.date().toString(QStringLiteral("dd.MM.yyyy")) : QString()));
        g->setItem(r, SiparisNo, hucre(metin({QStringLiteral("FISNO"), QStringLiteral("SIPARIS_NO")})));
        g->setItem(r, StokKodu, hucre(metin({QStringLiteral("STOK_KODU")})));
        g->setItem(r, StokAdi, hucre(metin({QStringLiteral("STOK_ADI")})));
        g->setItem(r, UreticiKodu, hucre(metin({QStringLiteral("URETICI_KODU")})));
        g->setItem(r, Marka, hucre(metin({QStringLiteral("MARKA")})));
        const QString durum = metin({QStringLiteral("STOK_DURUM"), QStringLiteral("DURUMU"), QStringLiteral("DURUM")});
        // The status is shown as an icon without text. A status that has no picture gets an empty
        // icon, and the tooltip still names it.
        auto* dh = hucre(QString());
        dh->setData(Qt::UserRole, durum);
        dh->setIcon(resimler.value(durum));
        dh->setToolTip(durum);
        g->setItem(r, Durumu, dh);
        const double bakiyeMik = sayi({QStringLiteral("BAKIYE"), QStringLiteral("STOK_BAKIYE")});
        g->setItem(r, Bakiye, hucre(sayiBicimle(bakiyeMik, QStringLiteral(",0.;-,0.")), true));
        auto* kalan = hucre(sayiGenel(sayi({QStringLiteral("KALANMIK")})), true);
        kalan->setData(Qt::UserRole, sayi({QStringLiteral("KALANMIK")}));
        g->setItem(r, KalanMiktar, kalan);
        auto* net = hucre(QString(), true);
        double tutar = sayi({QStringLiteral("NETTUTAR"), QStringLiteral("KALANTUTAR"), QStringLiteral("NET_TUTAR")});
        if (!bakiye::ilkAlan(d, {QStringLiteral("NETTUTAR"), QStringLiteral("KALANTUTAR")}).isValid() &&
            d.hasField(QStringLiteral("INCKEYNO"))) {
            // A balance list without amounts: the open rest at the order line's net price.
            netFiyat.setParam(QStringLiteral("INCKEYNO"), d.value(QStringLiteral("INCKEYNO")));
            netFiyat.open();
            // Without a matching order line the amount from above stays, which is 0 in a list that
            // has no amount column.
            if (!netFiyat.isEmpty()) {
                netFiyat.first();
                // With 5 pieces open and a net price of 12.50 the row is worth 62.50.
                tutar = sayi({QStringLiteral("KALANMIK")}) * netFiyat.field(QStringLiteral("STHAR_NF")).asFloat();
            }
        }
        net->setData(Qt::UserRole, tutar);
        net->setText(sayiBicimle(tutar, QStringLiteral(",0.00;-,0.00")));
        g->setItem(r, NetTutar, net);
        auto* islem = new QComboBox(g);
        islem->setObjectName(QStringLiteral("cmbIslem%1").arg(r));
        islem->addItems(kIslemler);
        // Connected after addItems(), which already moves the index from -1 to 0. A recount at
        // that moment would run into the cells of this and later rows that are not created yet.
        connect(islem, &QComboBox::currentIndexChanged, this, [this] { lblSonucGuncelle(); });
        g->setCellWidget(r, Islem, islem);
        // Created even though it is empty, because kararlar() and kararVer() use the item without
        // testing for null.
        auto* aciklama = new QTableWidgetItem;
        aciklama->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
        g->setItem(r, Aciklama, aciklama);
    }
}

// Undecided rows are included with an empty action. The grid order is kept, since
// kararlariDenetle() asks for a reason on the first row that has an action.
QList<bakiye::BakiyeKarari> TfrmSiparisBakiyeIslem::kararlar() const {
    QList<bakiye::BakiyeKarari> v;
    const QTableWidget* g = grdSiparisBakiyeIslemView;
    for (int r = 0; r < g->rowCount(); ++r) {
        bakiye::BakiyeKarari k;
        k.siparisNo = g->item(r, SiparisNo)->text();
        k.stokKodu = g->item(r, StokKodu)->text();
        k.kalanMiktar = g->item(r, KalanMiktar)->data(Qt::UserRole).toDouble();
        k.netTutar = g->item(r, NetTutar)->data(Qt::UserRole).toDouble();
        if (auto* c = qobject_cast<QComboBox*>(g->cellWidget(r, Islem))) k.islem = bakiye::islemKodu(c->currentText());
        k.aciklama = g->item(r, Aciklama)->text().left(200);
        v << k;
    }
    return v;
}

// satir must be an existing row, as its reason cell is used unchecked. A caption that is not in
// kIslemler gives -1 from indexOf(), and qMax() turns that into 0, no decision.
void TfrmSiparisBakiyeIslem::kararVer(int satir, const QString& islemAdi, const QString& aciklama) {
    if (auto* c = qobject_cast<QComboBox*>(grdSiparisBakiyeIslemView->cellWidget(satir, Islem)))
        c->setCurrentIndex(qMax(0, kIslemler.indexOf(islemAdi)));
    grdSiparisBakiyeIslemView->item(satir, Aciklama)->setText(aciklama.left(200));
}

// The total is worked out anew from all rows each time, so the order in which the user changes and
// reverts actions cannot make it drift.
void TfrmSiparisBakiyeIslem::lblSonucGuncelle() { lblSonuc->setText(bakiye::sevkTutariMetni(kararlar())); }

void TfrmSiparisBakiyeIslem::btnKaydetClick() {
    // The rows are read once, so the list that passes the check is the same one that is written
    // after the confirmation.
    const QList<bakiye::BakiyeKarari> k = kararlar();
    const QString hata = bakiye::kararlariDenetle(k);
    if (!hata.isEmpty()) {
        MesajGoster(hata, 1);
        return;
    }
    if (!OnaySor(QStringLiteral("Sipariş Bakiye İşlemleri kaydedilecek eminmisiniz?."))) return;
    try {
        bakiye::kararlariKaydet(DataListeModul().dbSirket, ProgramUser().CariKodu, k, bakiye::islemYazani());
    } catch (const db::ConnectionError&) {
        // Handled ahead of DbError because a connection failure is not a refused decision; it goes
        // on to the clicked handler, which hands it to HataYakala().
        throw;
    } catch (const db::DbError& e) {
        // A decision the database refuses (not this customer's, no longer open): nothing was written.
        MesajGoster(e.message(), 1);
        // Returning without accept() keeps the dialog open, so the user can change the refused
        // decision and save again.
        return;
    }
    accept();
}
