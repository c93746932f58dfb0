/*
 * Builds the button strip and the empty panel of an editing window and ties them to the record set
 * qryKayit. A click goes through guvenli to one operation of the set; the set's durumDegisti
 * signal then leads back to TuslariAyarla, which alone decides which buttons are enabled. Enter is
 * turned into a move to the next control, both for the form and, through an event filter, for the
 * widgets inside it.
 */
#include "core/ui/TBaseForm.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/ui/Isleyici.h"
#include "core/ui/AnaForm.h"

namespace {

// Shared by the strip and its buttons, so that the buttons blend into the strip.
const QColor kSerit(115, 115, 115);

QIcon glif(const QString& sign) {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    if (sign == u'+') {
        p.drawLine(12, 4, 12, 20);
        p.drawLine(4, 12, 20, 12);
    } else if (sign == u'-') {
        p.drawLine(4, 12, 20, 12);
    } else if (sign == u'v') {
        p.drawLine(4, 13, 10, 19);
        p.drawLine(10, 19, 20, 5);
    } else {
        // Any sign other than the three above ends here as a cross; the cancel button passes "x".
        p.drawLine(5, 5, 19, 19);
        p.drawLine(19, 5, 5, 19);
    }
    return QIcon(pm);
}

QToolButton* dugme(QWidget* parent, const char* name, const QString& caption, const QString& sign) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(caption);
    b->setIcon(glif(sign));
    b->setIconSize(QSize(24, 24));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setFixedSize(62, 60);
    b->setAutoRaise(true);
    QPalette p = b->palette();
    // All three groups are set, since a palette keeps separate colours for the inactive window and
    // the disabled button.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::ButtonText, Qt::white);
        p.setColor(group, QPalette::Button, kSerit);
    }
    b->setPalette(p);
    return b;
}

}  // namespace

TBaseForm::TBaseForm(db::Connection& dbSirket, QWidget* parent)
    : QWidget(parent, Qt::Window), qryKayit(dbSirket, this) {
    setObjectName(QStringLiteral("BaseForm"));
    // Closing deletes the object, so a form must be created with new and no pointer to it may be
    // used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    // A window does not take over its parent's palette by itself, hence the copy; without a main
    // form the default stays.
    if (QWidget* main = ui::anaForm()) setPalette(main->palette());

    pnlTuslar = new QFrame(this);
    pnlTuslar->setObjectName(QStringLiteral("pnlTuslar"));
    pnlTuslar->setFixedWidth(64);
    // A child widget does not paint its Window colour unless asked to, so the grey of the strip
    // depends on this.
    pnlTuslar->setAutoFillBackground(true);
    QPalette sp = pnlTuslar->palette();
    sp.setColor(QPalette::Window, kSerit);
    sp.setColor(QPalette::WindowText, Qt::white);
    pnlTuslar->setPalette(sp);
    pnlIslemler = new QLabel(QStringLiteral("İşlemler"), pnlTuslar);
    pnlIslemler->setObjectName(QStringLiteral("pnlIslemler"));
    pnlIslemler->setAlignment(Qt::AlignCenter);
    btnEkle = dugme(pnlTuslar, "btnEkle", QStringLiteral("Kayıt Ekle"), QStringLiteral("+"));
    btnSIL = dugme(pnlTuslar, "btnSIL", QStringLiteral("Kayıt Sil"), QStringLiteral("-"));
    btnKAYDET = dugme(pnlTuslar, "btnKAYDET", QStringLiteral("Kaydet"), QStringLiteral("v"));
    btnVAZGEC = dugme(pnlTuslar, "btnVAZGEC", QStringLiteral("Vazgeç"), QStringLiteral("x"));
    auto* strip = new QVBoxLayout(pnlTuslar);
    strip->setContentsMargins(1, 4, 1, 4);
    strip->setSpacing(2);
    strip->addWidget(pnlIslemler);
    // The order here is the order on screen. Each button is 62 wide, which with the 1 pixel
    // margins fills the strip's 64.
    for (QToolButton* b : {btnEkle, btnSIL, btnKAYDET, btnVAZGEC}) strip->addWidget(b);
    strip->addStretch();

    pnlBase = new QWidget(this);
    pnlBase->setObjectName(QStringLiteral("pnlBase"));
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(pnlTuslar);
    root->addWidget(pnlBase, 1);

    connect(btnEkle, &QToolButton::clicked, this, &TBaseForm::btnEkleClick);
    connect(btnSIL, &QToolButton::clicked, this, &TBaseForm::btnSILClick);
    connect(btnKAYDET, &QToolButton::clicked, this, &TBaseForm::btnKAYDETClick);
    connect(btnVAZGEC, &QToolButton::clicked, this, &TBaseForm::btnVAZGECClick);
    connect(&qryKayit, &KayitKumesi::durumDegisti, this, &TBaseForm::dtsKayitStateChange);
    // The signal reports only later changes, so the starting state is applied by hand.
    TuslariAyarla();
}

void TBaseForm::goster() { showMaximized(); }

void TBaseForm::dtsKayitStateChange() { TuslariAyarla(); }

void TBaseForm::TuslariAyarla() {
    const KayitKumesi::Durum d = qryKayit.durum();
    const bool editing = d == KayitKumesi::dsEdit || d == KayitKumesi::dsInsert;
    // Closed, all four buttons are off. Open and not editing, add and delete are on; in dsEdit or
    // dsInsert only save and cancel are.
    const bool open = d != KayitKumesi::dsInactive;
    btnEkle->setEnabled(open && !editing);
    btnSIL->setEnabled(open && !editing);
    btnKAYDET->setEnabled(open && editing);
    btnVAZGEC->setEnabled(open && editing);
}

// The one way from a button to the record set; a new button should call through it as well, so
// that its action also runs under guvenliCalistir.
void TBaseForm::guvenli(const std::function<void()>& action) { guvenliCalistir(this, action); }

void TBaseForm::btnEkleClick() { guvenli([this] { qryKayit.ekle(); }); }

void TBaseForm::btnSILClick() {
    guvenli([this] {
        // The delete button is enabled on an open set even when it has no records, so emptiness is
        // tested here.
        if (!qryKayit.bos()) qryKayit.sil();
    });
}

void TBaseForm::btnKAYDETClick() { guvenli([this] { qryKayit.kaydet(); }); }

void TBaseForm::btnVAZGECClick() { guvenli([this] { qryKayit.vazgec(); }); }

// Enter moves on to the next control instead of reaching any default button;
// the filter catches it in the controls the descendant adds, too.
void TBaseForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool TBaseForm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            // Returning true keeps the key from the control itself: a focused button is not
            // pressed and a multi-line editor gets no line break.
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void TBaseForm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Done at show time because a descendant adds its controls after this constructor has run.
    // Repeating it on a later show is harmless, as Qt keeps one entry per filter object; controls
    // added while the window is visible are covered from the next show on.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}
