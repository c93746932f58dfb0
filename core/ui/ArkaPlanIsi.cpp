/*
 * Runs work on a worker thread while a modal wait window keeps the user interface responsive. The
 * threads share an atomic cancel flag, set by the window and read by the work, and a result that
 * is read after the thread has been joined. The thread's finished signal closes the window;
 * cancelling only sets the flag and changes the text.
 */
#include "core/ui/ArkaPlanIsi.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "core/ui/DialogService.h"

TfrmBekleme::TfrmBekleme(const QString& metin, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmBekleme"));
    setModal(true);
    lblMesaj = new QLabel(metin, this);
    lblMesaj->setObjectName(QStringLiteral("lblMesaj"));
    lblMesaj->setAlignment(Qt::AlignCenter);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    connect(btnIptal, &QPushButton::clicked, this, &TfrmBekleme::iptalEt);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(10, 8, 10, 16);
    l->addWidget(lblMesaj);
    auto* d = new QHBoxLayout;
    d->addStretch();
    d->addWidget(btnIptal);
    d->addStretch();
    l->addLayout(d);
    setFixedSize(qMax(220, lblMesaj->sizeHint().width() + 40), 86);
    timer_ = new QTimer(this);
    timer_->setInterval(60);
    connect(timer_, &QTimer::timeout, this, [this] {
        step_ = (step_ + 1) % 40;
        update();
    });
    timer_->start();
}

void TfrmBekleme::iptalEt() {
    iptal_ = true;
    btnIptal->setEnabled(false);
    lblMesaj->setText(QStringLiteral("İptal ediliyor..."));
}

void TfrmBekleme::isBitti() {
    bitti_ = true;
    timer_->stop();
    if (isVisible()) done(iptal_ ? QDialog::Rejected : QDialog::Accepted);
}

void TfrmBekleme::reject() {
    if (bitti_) {
        QDialog::reject();
        return;
    }
    iptalEt();  // the window goes when the work has stopped
}

void TfrmBekleme::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(QPen(palette().color(QPalette::Mid), 3));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
    // The bar runs right for 20 steps and back for 20. At a width of 220 the track is 204 and the
    // bar 51, so x goes from 8 to 161 and is 84 at step 10.
    const int track = width() - 16, bar = track / 4;
    const int x = 8 + (track - bar) * (step_ < 20 ? step_ : 40 - step_) / 20;
    p.fillRect(QRect(x, height() - 9, bar, 4), palette().color(QPalette::Highlight));
}

namespace ui {

bool arkaPlandaCalistir(QWidget* parent, const QString& metin,
                        const std::function<bool(const std::atomic_bool& iptal)>& is, bool* iptal) {
    TfrmBekleme dlg(metin, parent);
    bool sonuc = false;
    QThread* t = QThread::create([&] {
        // An exception leaving the thread function would end the program, so it becomes a false
        // answer.
        try {
            sonuc = is(dlg.iptalBayragi());
        } catch (...) {
            sonuc = false;
        }
    });
    QEventLoop bekle;
    bool bitti = false;
    // Delivered on this thread, inside the window's own loop.
    QObject::connect(t, &QThread::finished, &dlg, [&] {
        bitti = true;
        dlg.isBitti();
        // Has no effect when bekle is not running, as when calistir() blocked until the work
        // ended.
        bekle.quit();
    });
    t->start();
    dialoglar().calistir(&dlg);
    // A service that does not block (tests) leaves the work running: wait for it here.
    if (!bitti) bekle.exec();
    // The finished signal comes before the thread has fully ended; a QThread must not be deleted
    // while running, and the join makes sonuc readable without a lock.
    t->wait();
    delete t;
    if (iptal) *iptal = dlg.iptalIstendi();
    return sonuc;
}

}  // namespace ui
