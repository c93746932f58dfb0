#include "core/ui/Preloader.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "core/ui/AnaForm.h"

TfrmPreloader::TfrmPreloader(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmPreloader"));
    setFixedSize(179, 42);
    lblMesaj = new QLabel(QString::fromUtf8(ui::kBekleyinMetni), this);
    lblMesaj->setObjectName(QStringLiteral("lblMesaj"));
    lblMesaj->setAlignment(Qt::AlignCenter);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 3, 4, 9);
    l->addWidget(lblMesaj);
    timer_ = new QTimer(this);
    timer_->setInterval(60);
    connect(timer_, &QTimer::timeout, this, [this] {
        step_ = (step_ + 1) % 40;
        update();
    });
}

void TfrmPreloader::setMetin(const QString& text) { lblMesaj->setText(text); }

void TfrmPreloader::yerles(QWidget* pencere) {
    if (pencere == parentWidget() && (pencere != nullptr) != isWindow()) return;
    const Qt::WindowFlags ipuclari = Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    setParent(pencere, pencere ? ipuclari : (Qt::Window | ipuclari));
}

QString TfrmPreloader::metin() const { return lblMesaj->text(); }

void TfrmPreloader::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    // flat thick frame
    p.setPen(QPen(palette().color(QPalette::Mid), 3));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
    // a short bar running along the bottom
    const int track = width() - 16, bar = track / 4;
    const int x = 8 + (track - bar) * (step_ < 20 ? step_ : 40 - step_) / 20;
    p.fillRect(QRect(x, height() - 9, bar, 4), palette().color(QPalette::Highlight));
}

void TfrmPreloader::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (isWindow())
        ui::anaFormaOrtala(this);
    else
        move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2);
    timer_->start();
}

void TfrmPreloader::hideEvent(QHideEvent* e) {
    timer_->stop();
    QWidget::hideEvent(e);
}

namespace ui {

TfrmPreloader* frmPreloader() {
    // Lives for the whole run, as the main window's companions do.
    static QPointer<TfrmPreloader> w;
    if (!w) w = new TfrmPreloader;
    return w;
}

namespace {

// The window in front (the main form, a dialog, the login window) when it is
// on screen already.
QWidget* ekrandakiPencere() {
    QWidget* w = QApplication::activeWindow();
    if (!w) w = anaForm();
    if (!w || !w->isVisible() || w->isMinimized() || !w->windowHandle() || !w->windowHandle()->isExposed())
        return nullptr;
    return w;
}

}  // namespace

void preloaderGoster(const QString& text) {
    TfrmPreloader* w = frmPreloader();
    w->setMetin(text.isEmpty() ? QString::fromUtf8(kBekleyinMetni) : text);
    w->yerles(ekrandakiPencere());
    w->show();
    w->raise();
    // Painted at once, without running the event loop: a timer handler must
    // never start in the middle of the handler that shows this window.
    w->repaint();
}

void preloaderGizle() {
    TfrmPreloader* w = frmPreloader();
    if (w->isVisible()) w->hide();
    // Out of the window it sat in, so that it outlives that window.
    w->yerles(nullptr);
}

bool preloaderGorunur() { return frmPreloader()->isVisible(); }

}  // namespace ui
