/*
 * Collects due dates with amounts and shows the running total, average days and average due date
 * that hesap_ works out for them. Entry is driven by focus: eventFilter() turns Enter into a move
 * to the next box, and leaving the amount box adds a row through numTutarExit(). After a change to
 * hesap_ the grid is rebuilt by tabloyuGoster(), and ozetiGoster() copies the last row into the
 * summary boxes. The base date is locked once entry starts and opens again only through its button
 * or by clearing.
 */
#include "finance/TFrmVade.h"

#include <QAction>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/ui/Grid.h"
#include "core/ui/GridYardimci.h"
#include "core/ui/Isleyici.h"

namespace {
const QString kTutar = QStringLiteral(",0.00;-,0.00");

QDateEdit* tarihKutusu(QWidget* parent, const char* ad) {
    auto* d = new QDateEdit(QDate::currentDate(), parent);
    d->setObjectName(QLatin1String(ad));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return d;
}

QDoubleSpinBox* tutarKutusu(QWidget* parent, const char* ad) {
    auto* n = new QDoubleSpinBox(parent);
    n->setObjectName(QLatin1String(ad));
    // The Turkish locale is set on the box itself, so 1234.5 shows as 1.234,50 whatever the
    // system's settings are.
    n->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    n->setDecimals(2);
    // A spin box stops at 99.99 by default and would silently clip larger amounts. Negative
    // amounts can be entered too.
    n->setRange(-1e12, 1e12);
    n->setGroupSeparatorShown(true);
    n->setButtonSymbols(QAbstractSpinBox::NoButtons);
    n->setAlignment(Qt::AlignRight);
    return n;
}
}  // namespace

TFrmVade::TFrmVade(QWidget* parent) : QDialog(parent), hesap_(QDate::currentDate()) {
    setObjectName(QStringLiteral("FrmVade"));
    setWindowTitle(QStringLiteral("Vade Tarihi Hesaplama"));
    auto* v = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    auto* sol = new QFormLayout;
    dtBAZ = tarihKutusu(this, "dtBAZ");
    dtVade = tarihKutusu(this, "dtVade");
    numTutar = tutarKutusu(this, "numTutar");
    sol->addRow(QStringLiteral("Baz Tarihi"), dtBAZ);
    sol->addRow(QStringLiteral("Vade Tarihi"), dtVade);
    sol->addRow(QStringLiteral("Tutar"), numTutar);
    auto* sag = new QFormLayout;
    numOrtGun = new QSpinBox(this);
    numOrtGun->setObjectName(QStringLiteral("numOrtGun"));
    // The default range of 0 to 99 would clip the average. Negative values are needed when due
    // dates lie before the base date.
    numOrtGun->setRange(-1000000, 1000000);
    numOrtGun->setButtonSymbols(QAbstractSpinBox::NoButtons);
    numOrtGun->setAlignment(Qt::AlignRight);
    numOrtGun->setReadOnly(true);
    dtOrtVade = tarihKutusu(this, "dtOrtVade");
    dtOrtVade->setReadOnly(true);
    dtOrtVade->setCalendarPopup(false);
    dtOrtVade->setButtonSymbols(QAbstractSpinBox::NoButtons);
    numToplam = tutarKutusu(this, "numToplam");
    numToplam->setReadOnly(true);
    sag->addRow(QStringLiteral("Ort. Gün"), numOrtGun);
    sag->addRow(QStringLiteral("Ort Vade"), dtOrtVade);
    sag->addRow(QStringLiteral("Toplam"), numToplam);
    ust->addLayout(sol);
    ust->addSpacing(24);
    ust->addLayout(sag);
    v->addLayout(ust);

    grdVade = new ui::Grid(QStringLiteral("grdVadeView"), this);
    ui::GridSutun vade = ui::GridSutun::metin(QStringLiteral("grdVadeViewVD_VADE"), QStringLiteral("Vade Tarihi"),
                                              QStringLiteral("VD_VADE"), 100);
    vade.tur = ui::SutunTuru::Tarih;
    vade.bicim = QStringLiteral("dd.MM.yyyy");
    grdVade->sutunEkle(vade);
    ui::ParaSutunEkle(*grdVade, QStringLiteral("Tutar"), QStringLiteral("VD_TUTAR"), 110, kTutar);
    ui::ParaSutunEkle(*grdVade, QStringLiteral("Toplam"), QStringLiteral("VD_TOPLAM"), 110, kTutar);
    ui::SutunEkle(*grdVade, QStringLiteral("Gün"), QStringLiteral("VD_GUN"), 60);
    // Copied after the type and format are set, so both date columns look alike and only name,
    // caption and field differ.
    ui::GridSutun ort = vade;
    ort.ad = QStringLiteral("grdVadeViewVD_ORTVADE");
    ort.baslik = QStringLiteral("Adat Tarihi");
    ort.alan = QStringLiteral("VD_ORTVADE");
    grdVade->sutunEkle(ort);
    v->addWidget(grdVade, 1);
    mmSatirSil = new QAction(QStringLiteral("Satır Sil"), grdVade->view());
    mmSatirSil->setObjectName(QStringLiteral("mmSatirSil"));
    grdVade->view()->addAction(mmSatirSil);
    grdVade->view()->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* alt = new QHBoxLayout;
    btnAdatDegistir = new QPushButton(QStringLiteral("Baz Tarih Değiştir"), this);
    btnAdatDegistir->setObjectName(QStringLiteral("btnAdatDegistir"));
    btnTemizle = new QPushButton(QStringLiteral("Temizle"), this);
    btnTemizle->setObjectName(QStringLiteral("btnTemizle"));
    btnKapat = new QPushButton(QStringLiteral("Kapat"), this);
    btnKapat->setObjectName(QStringLiteral("btnKapat"));
    for (QPushButton* b : {btnAdatDegistir, btnTemizle, btnKapat}) {
        // Push buttons in a dialog are auto-default, and Enter in a box outside the event filter
        // could press one of them.
        b->setAutoDefault(false);
        alt->addWidget(b);
    }
    // Position 2 is between the second and third button, which pushes "Kapat" to the right edge.
    alt->insertStretch(2);
    v->addLayout(alt);

    for (QWidget* w : {static_cast<QWidget*>(dtBAZ), static_cast<QWidget*>(dtVade), static_cast<QWidget*>(numTutar),
                       static_cast<QWidget*>(numOrtGun), static_cast<QWidget*>(numToplam)})
        w->installEventFilter(this);
    guvenliBagla(mmSatirSil, &QAction::triggered, this, [this] { mmSatirSilClick(); });
    guvenliBagla(btnAdatDegistir, &QPushButton::clicked, this, [this] { btnAdatDegistirClick(); });
    guvenliBagla(btnTemizle, &QPushButton::clicked, this, [this] { btnTemizleClick(); });
    guvenliBagla(btnKapat, &QPushButton::clicked, this, [this] { accept(); });
    resize(640, 420);
}

void TFrmVade::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!gosterildi_) {
        gosterildi_ = true;
        FormShow();
    }
}

void TFrmVade::FormShow() {
    // Read once, so both boxes and the calculation start from the same day even around midnight.
    const QDate bugun = QDate::currentDate();
    dtBAZ->setDate(bugun);
    dtVade->setDate(bugun);
    numTutar->setValue(0);
    hesap_ = VadeHesap(bugun);
    tabloyuGoster();
}

bool TFrmVade::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // Moving the focus makes the box being left send FocusOut, so Enter commits an entry
            // just as Tab does. Returning true keeps the key from reaching the box or the dialog.
            focusNextChild();
            return true;
        }
    } else if (e->type() == QEvent::FocusOut) {
        guvenliCalistir(this, [&] {
            if (o == dtBAZ)
                dtBAZExit();
            else if (o == numTutar || o == numOrtGun || o == numToplam)
                numTutarExit();
        });
    }
    return QDialog::eventFilter(o, e);
}

void TFrmVade::numTutarExit() {
    // Only the first row takes its base date from the box. Later rows keep that base until
    // dtBAZExit() changes it for all of them.
    if (hesap_.satirlar().isEmpty()) hesap_.bazDegistir(dtBAZ->date());
    if (hesap_.ekle(dtVade->date(), numTutar->value())) {
        tabloyuGoster();
        ozetiGoster();
    }
    // Runs even when ekle() refuses the entry, so the boxes are always ready for the next one.
    girisiSifirla();
}

void TFrmVade::girisiSifirla() {
    dtBAZ->setEnabled(false);
    dtVade->setDate(QDate::currentDate());
    numTutar->setValue(0);
    dtVade->setFocus();
}

void TFrmVade::mmSatirSilClick() {
    const int i = grdVade->aktifVeriSatiri();
    if (i < 0) return;
    // The grid's row number is used directly as the index in hesap_. That holds because
    // tabloyuGoster() fills the grid in the order of satirlar().
    hesap_.sil(i);
    tabloyuGoster();
    if (!hesap_.satirlar().isEmpty()) ozetiGoster();
}

void TFrmVade::btnAdatDegistirClick() {
    // Enabled first, because a disabled box cannot take the focus. The new date takes effect when
    // the box is left, and the flag tells dtBAZExit() that this exit counts.
    dtBAZ->setEnabled(true);
    dtBAZ->setFocus();
    bazDegisiyor_ = true;
}

void TFrmVade::dtBAZExit() {
    if (!bazDegisiyor_) return;
    // Cleared before the focus moves, since moving it or disabling the box can send another
    // FocusOut and lead back here.
    bazDegisiyor_ = false;
    dtVade->setFocus();
    dtBAZ->setEnabled(false);
    hesap_.bazDegistir(dtBAZ->date());
    tabloyuGoster();
    if (!hesap_.satirlar().isEmpty()) ozetiGoster();
}

void TFrmVade::btnTemizleClick() {
    hesap_.temizle();
    tabloyuGoster();
    dtVade->setDate(QDate::currentDate());
    numTutar->setValue(0);
    numToplam->setValue(0);
    numOrtGun->setValue(0);
    dtOrtVade->setDate(QDate::currentDate());
    // The flag of the base date button is not needed here: with no rows left, numTutarExit() reads
    // the date from the box at the next entry.
    dtBAZ->setEnabled(true);
    dtBAZ->setFocus();
}

// Needs at least one row, because last() on an empty list is not allowed; callers test this or
// have just added one. Totals accumulate, so the last row stands for the whole list.
void TFrmVade::ozetiGoster() {
    const VadeHesap::Satir& s = hesap_.satirlar().last();
    numToplam->setValue(s.toplam);
    numOrtGun->setValue(s.gun);
    dtOrtVade->setDate(s.ortVade);
}

void TFrmVade::tabloyuGoster() {
    QList<QVariantList> rows;
    // The values must follow the order of the field names below, as they are matched by position.
    // INC_KEYNO is carried along without a column of its own.
    for (const VadeHesap::Satir& s : hesap_.satirlar())
        rows.append({s.key, s.vade, s.tutar, s.toplam, s.gun, s.ortVade});
    grdVade->setVeri(db::DataSet({QStringLiteral("INC_KEYNO"), QStringLiteral("VD_VADE"), QStringLiteral("VD_TUTAR"),
                                  QStringLiteral("VD_TOPLAM"), QStringLiteral("VD_GUN"), QStringLiteral("VD_ORTVADE")},
                                 rows));
    // Makes the newest row the active one: with three rows that is index 2. "Satır Sil" then acts
    // on it unless another row is chosen.
    if (!rows.isEmpty()) grdVade->setAktifVeriSatiri(int(rows.size()) - 1);
}
