/*
 * Stacks a stretching text box over a right-aligned button row and maps the two buttons onto
 * QDialog's accept and reject, so the caller learns the choice from the dialog result alone and
 * nothing is retried here.
 */
#include "orders/satisdestek/TfrmHataAciklama.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmHataAciklama::TfrmHataAciklama(const QString& hataAciklama, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHataAciklama"));
    setWindowTitle(QStringLiteral("Hata Açıklama Ekranı"));
    resize(520, 260);
    auto* v = new QVBoxLayout(this);
    memHata = new QPlainTextEdit(this);
    memHata->setObjectName(QStringLiteral("memHata"));
    memHata->setReadOnly(true);
    memHata->setPlainText(hataAciklama);
    v->addWidget(memHata, 1);
    auto* d = new QHBoxLayout;
    d->addStretch();
    btnTekrarDene = new QPushButton(QStringLiteral("Tekrar Dene"), this);
    btnTekrarDene->setObjectName(QStringLiteral("btnTekrarDene"));
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    // Enter falls on this button while no other push button has the focus, so a stray key press
    // closes without a retry.
    btnIptal->setDefault(true);
    d->addWidget(btnTekrarDene);
    d->addWidget(btnIptal);
    v->addLayout(d);
    connect(btnTekrarDene, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}
