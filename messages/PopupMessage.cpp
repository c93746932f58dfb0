/*
 * Shows a small frameless alert that needs no action from the user and removes itself. One timer
 * drives it: adim runs at each timeout, moves through the phases in asama_ and sets a new interval
 * for the next phase. A click on the message text leads to the order approval page through the
 * main context, if there is one.
 */
#include "messages/PopupMessage.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "core/MainContext.h"

namespace {

// The sales-support page with its "Sipariş Onay" sub-page in front.
void siparisOnayGoster() {
    if (MainContext* ctx = mainContext()) ctx->siparisOnayGoster();
}

}  // namespace

TPopupMessage::TPopupMessage(const QString& mesaj, const QString& detay)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("PopupMessage"));
    // The close() at the end of the fade deletes the object, so it must be created with new, as
    // PopupMessage does, and not on the stack.
    setAttribute(Qt::WA_DeleteOnClose);
    // The alert appears without taking the keyboard focus from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setStyleSheet(QStringLiteral("#PopupMessage { background: #fffbe6; border: 1px solid #c8a000; }"));
    auto* h = new QHBoxLayout(this);
    auto* resim = new QLabel(this);
    resim->setObjectName(QStringLiteral("imgUyari"));
    resim->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    h->addWidget(resim, 0, Qt::AlignTop);
    auto* v = new QVBoxLayout;
    auto* baslik = new QLabel(QString::asprintf("%s (%s)", "Uyari", detay.toUtf8().constData()), this);
    baslik->setObjectName(QStringLiteral("lblBaslik"));
    QFont f = baslik->font();
    f.setBold(true);
    baslik->setFont(f);
    auto* metin = new QLabel(mesaj, this);
    metin->setObjectName(QStringLiteral("lblMesaj"));
    metin->setWordWrap(true);
    baslik->setTextFormat(Qt::PlainText);
    metin->setTextFormat(Qt::PlainText);
    metin->setCursor(Qt::PointingHandCursor);
    // Only the message label is watched, so clicks on the icon or the header do not open the page.
    metin->installEventFilter(this);
    v->addWidget(baslik);
    v->addWidget(metin, 1);
    h->addLayout(v, 1);
    setFixedWidth(320);
    // The final size must be known before the corner is computed. With an available area of 1920
    // by 1040 at the origin, right() is 1919 and x becomes 1919 - 320 - 8 = 1591.
    adjustSize();
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect a = s->availableGeometry();
        move(a.right() - width() - 8, a.bottom() - height() - 8);
    }
    setWindowOpacity(0.0);
    connect(&zamanlayici_, &QTimer::timeout, this, &TPopupMessage::adim);
    zamanlayici_.start(kGirisAdimMs);
}

void TPopupMessage::adim() {
    switch (asama_) {
    case 0:
        // Ten steps of 25 ms raise the opacity from 0.1 to 1.0 in about 250 ms. After 3000 ms of
        // rest, ten steps of 50 ms lower it again, so the alert lives about 3750 ms.
        setWindowOpacity(++adimNo_ / 10.0);
        if (adimNo_ >= 10) {
            asama_ = 1;
            zamanlayici_.start(kBeklemeMs);
        }
        break;
    case 1:
        // This single timeout only marks the end of the rest; the opacity first drops at the next
        // one, from 10 to 9 tenths.
        asama_ = 2;
        adimNo_ = 10;
        zamanlayici_.start(kCikisAdimMs);
        break;
    default:
        setWindowOpacity(--adimNo_ / 10.0);
        if (adimNo_ <= 0) {
            zamanlayici_.stop();
            close();
        }
        break;
    }
}

bool TPopupMessage::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        // The alert is not closed by the click and finishes its fade as usual.
        siparisOnayGoster();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

TPopupMessage* PopupMessage(const QString& mesaj, const QString& detay) {
    auto* p = new TPopupMessage(mesaj, detay);
    p->show();
    return p;
}
