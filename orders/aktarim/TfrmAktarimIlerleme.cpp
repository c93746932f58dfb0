/*
 * A small dialog with a label and a bar, moved on by one ilerle call per order.
 */
#include "orders/aktarim/TfrmAktarimIlerleme.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TfrmAktarimIlerleme::TfrmAktarimIlerleme(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAktarimIlerleme"));
    setWindowTitle(QStringLiteral("Netsis'e Aktarım"));
    // Takes away the title bar's close button, as the transfer does not stop when the window goes.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* v = new QVBoxLayout(this);
    lblDurum = new QLabel(this);
    lblDurum->setObjectName(QStringLiteral("lblDurum"));
    lblDurum->setMinimumWidth(320);
    v->addWidget(lblDurum);
    prgAktarim = new QProgressBar(this);
    prgAktarim->setObjectName(QStringLiteral("prgAktarim"));
    v->addWidget(prgAktarim);
}

void TfrmAktarimIlerleme::ilerle(int sira, int toplam, int siparisNo) {
    prgAktarim->setRange(0, toplam);
    // The order is only starting, so the bar counts the finished ones: at order 3 of 5 it stands
    // at 2.
    prgAktarim->setValue(sira - 1);
    lblDurum->setText(QStringLiteral("%1 / %2  Sipariş No: %3 Netsis'e aktarılıyor...").arg(sira).arg(toplam).arg(siparisNo));
    // The transfer runs on this thread: let the window paint between orders.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
