/*
 * Builds the shipping dialog in code and gives back two texts, the shipping method and the
 * balance-tracking value. The list passed to the constructor shapes the shipping box: with rows it
 * drops down a three-column table, without rows it becomes a free text field. A change of
 * selection runs cmbSevkTipiChange, which fills the two read-only fields from the row with the
 * same index. Tamam accepts only after btnTamamClick has found a shipping method, so the results
 * are meant to be read after acceptance.
 */
#include "orders/siparis/TfrmSiparisBilgi.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "core/ui/DialogService.h"

namespace {
// The shipping method goes into the ERP document's 50-character text field.
constexpr int kSevkFirmaUzunlugu = 50;
}  // namespace

TfrmSiparisBilgi::TfrmSiparisBilgi(const QList<siparis::SevkTipi>& sevkTipleri, bool bakiyeTakibi, QWidget* parent)
    : QDialog(parent), tipler_(sevkTipleri), bakiyeTakibi_(bakiyeTakibi) {
    setObjectName(QStringLiteral("frmSiparisBilgi"));
    setWindowTitle(QStringLiteral("Sipariş Bilgi"));
    setMinimumWidth(460);
    auto* v = new QVBoxLayout(this);

    grpBakiyeTakibi = new QGroupBox(QStringLiteral("Bakiye Takibi"), this);
    grpBakiyeTakibi->setObjectName(QStringLiteral("grpBakiyeTakibi"));
    auto* bl = new QVBoxLayout(grpBakiyeTakibi);
    cmbBakiyeTakibi = new QComboBox(grpBakiyeTakibi);
    cmbBakiyeTakibi->setObjectName(QStringLiteral("cmbBakiyeTakibi"));
    cmbBakiyeTakibi->addItem(QStringLiteral("BAKİYE TAKİBİ VAR"), QStringLiteral("BVAR"));
    cmbBakiyeTakibi->addItem(QStringLiteral("BAKİYE TAKİBİ YAPILMASIN"), QStringLiteral("BYOK"));
    cmbBakiyeTakibi->setCurrentIndex(0);
    bl->addWidget(cmbBakiyeTakibi);
    // The group is hidden, not left out, and its box still stands on BVAR. That is why sevkTipi
    // tests bakiyeTakibi_ before it reads the box.
    grpBakiyeTakibi->setVisible(bakiyeTakibi);
    v->addWidget(grpBakiyeTakibi);

    grpSevkiyatSekli = new QGroupBox(QStringLiteral("Sevkiyat Şekli"), this);
    grpSevkiyatSekli->setObjectName(QStringLiteral("grpSevkiyatSekli"));
    auto* f = new QFormLayout(grpSevkiyatSekli);
    cmbSevkTipi = new QComboBox(grpSevkiyatSekli);
    cmbSevkTipi->setObjectName(QStringLiteral("cmbSevkTipi"));
    cmbSevkTipi->setMaxVisibleItems(20);
    if (tipler_.isEmpty()) {
        // No methods defined for the customer: the user types one.
        cmbSevkTipi->setEditable(true);
        // Without NoInsert, pressing Enter would add the typed text to the list as an item.
        cmbSevkTipi->setInsertPolicy(QComboBox::NoInsert);
        cmbSevkTipi->lineEdit()->setMaxLength(kSevkFirmaUzunlugu);
    } else {
        auto* model = new QStandardItemModel(0, 3, cmbSevkTipi);
        model->setHorizontalHeaderLabels({QStringLiteral("Sevk Tipi"), QStringLiteral("Açıklama"), QStringLiteral("Detay")});
        // Model row i must stay tipler_[i], because cmbSevkTipiChange uses the box's index
        // directly on tipler_. Column 0, the tip, is the one the closed box shows and currentText
        // returns.
        for (const siparis::SevkTipi& t : tipler_)
            model->appendRow({new QStandardItem(t.tip), new QStandardItem(t.aciklama), new QStandardItem(t.detay)});
        auto* liste = new QTableView(cmbSevkTipi);
        liste->setObjectName(QStringLiteral("cmbSevkTipiListe"));
        liste->setSelectionBehavior(QAbstractItemView::SelectRows);
        liste->verticalHeader()->hide();
        liste->horizontalHeader()->setStretchLastSection(true);
        liste->setMinimumWidth(520);
        cmbSevkTipi->setModel(model);
        cmbSevkTipi->setView(liste);
        // Column widths can be set only now, since the table gets its model through setView.
        liste->resizeColumnToContents(0);
        liste->setColumnWidth(1, 260);
        // Starts on the prompt row, which btnTamamClick refuses, so the user has to choose.
        cmbSevkTipi->setCurrentIndex(0);
    }
    f->addRow(QStringLiteral("Sevk Tipi"), cmbSevkTipi);
    edtSonSiparis = new QLineEdit(grpSevkiyatSekli);
    edtSonSiparis->setObjectName(QStringLiteral("edtSonSiparis"));
    edtSonSiparis->setReadOnly(true);
    edtSonSiparis->setFocusPolicy(Qt::NoFocus);
    f->addRow(QStringLiteral("Son sipariş"), edtSonSiparis);
    memAciklama = new QPlainTextEdit(grpSevkiyatSekli);
    memAciklama->setObjectName(QStringLiteral("memAciklama"));
    memAciklama->setReadOnly(true);
    memAciklama->setMaximumHeight(70);
    f->addRow(QStringLiteral("Açıklama"), memAciklama);
    v->addWidget(grpSevkiyatSekli);

    auto* d = new QHBoxLayout;
    d->addStretch();
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    // An auto-default button takes over the Enter key when it gets the focus; with this off, Enter
    // stays with Tamam.
    btnIptal->setAutoDefault(false);
    d->addWidget(btnTamam);
    d->addWidget(btnIptal);
    v->addLayout(d);

    connect(cmbSevkTipi, &QComboBox::currentIndexChanged, this, [this](int i) { cmbSevkTipiChange(i); });
    connect(btnTamam, &QPushButton::clicked, this, [this] { btnTamamClick(); });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    // The signal was connected after the first index was set, so the detail fields are filled once
    // by hand.
    cmbSevkTipiChange(cmbSevkTipi->currentIndex());
}

// An index of -1 (nothing selected) and the free text case both end in cleared fields, so no
// details of an earlier row remain.
void TfrmSiparisBilgi::cmbSevkTipiChange(int index) {
    if (tipler_.isEmpty() || index < 0 || index >= tipler_.size()) {
        edtSonSiparis->clear();
        memAciklama->clear();
        return;
    }
    edtSonSiparis->setText(tipler_[index].detay);
    memAciklama->setPlainText(tipler_[index].aciklama);
}

void TfrmSiparisBilgi::btnTamamClick() {
    // Free text counts as missing when it holds only blanks. With a list, index 0 is the prompt
    // and -1 is no selection, so row 1 is the first one accepted.
    const bool bos = tipler_.isEmpty() ? cmbSevkTipi->currentText().trimmed().isEmpty() : cmbSevkTipi->currentIndex() <= 0;
    if (bos) {
        MesajGoster(QStringLiteral("Lüften Sevk Şeklini seçiniz..."), 1);
        return;
    }
    accept();
}

// Trimmed just as in the check of btnTamamClick, so an accepted free text is never empty here.
QString TfrmSiparisBilgi::sevkFirma() const { return cmbSevkTipi->currentText().trimmed(); }

QString TfrmSiparisBilgi::sevkTipi() const {
    return bakiyeTakibi_ ? cmbBakiyeTakibi->currentData().toString() : QString();
}
