/*
 * Shows for two server ports whether each one answers, as a tick or a cross. The constructor
 * builds the pictures hidden, the first show event runs kontrolEt, and that method reads the
 * settings, keeps the results in the flags and reveals the matching picture of each pair. When the
 * database is the embedded one, a single notice takes the place of both columns.
 */
#include "core/login/TfrmTransfer.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/ui/Resimler.h"
#include "core/util/Ag.h"

TfrmTransfer::TfrmTransfer(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTransfer"));
    setWindowTitle(QStringLiteral("Port Kontrol"));
    auto* g = new QGridLayout(this);
    auto* lblTiv = new QLabel(QStringLiteral("TIV Port"), this);
    auto* lblSql = new QLabel(QStringLiteral("SQL Port"), this);
    lblTiv->setAlignment(Qt::AlignCenter);
    lblSql->setAlignment(Qt::AlignCenter);
    // Each picture starts hidden, so nothing claims a result before kontrolEt has run.
    auto resim = [this](const char* ad, const QPixmap& p) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(ad));
        l->setPixmap(p);
        l->setAlignment(Qt::AlignCenter);
        l->setVisible(false);
        return l;
    };
    const QPixmap acik = ui::resim::isaret(QColor(0, 160, 0), QStringLiteral("✓"), 48).pixmap(48, 48);
    const QPixmap kapali = ui::resim::isaret(QColor(200, 0, 0), QStringLiteral("✗"), 48).pixmap(48, 48);
    imgTIVON = resim("imgTIVON", acik);
    imgTIVOFF = resim("imgTIVOFF", kapali);
    imgSQLON = resim("imgSQLON", acik);
    imgSQLOFF = resim("imgSQLOFF", kapali);
    lblYerel = new QLabel(QStringLiteral("Veritabanı bu bilgisayarda (yerel); kontrol edilecek port yok."), this);
    lblYerel->setObjectName(QStringLiteral("lblYerel"));
    lblYerel->setAlignment(Qt::AlignCenter);
    lblYerel->setWordWrap(true);
    lblYerel->setVisible(false);
    lblTiv_ = lblTiv;
    lblSql_ = lblSql;
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    g->addWidget(lblTiv, 0, 0);
    g->addWidget(lblSql, 0, 1);
    // The two pictures of a pair share one cell; kontrolEt must keep exactly one of them visible,
    // or they overlap.
    g->addWidget(imgTIVON, 1, 0);
    g->addWidget(imgTIVOFF, 1, 0);
    g->addWidget(imgSQLON, 1, 1);
    g->addWidget(imgSQLOFF, 1, 1);
    g->addWidget(lblYerel, 0, 0, 2, 2);
    g->addWidget(btnTamam, 2, 0, 1, 2, Qt::AlignCenter);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    resize(240, 160);
}

// A kontrolEt called directly before the first show also sets the flag, so showing the dialog does
// not repeat the check.
void TfrmTransfer::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!kontrolEdildi_) kontrolEt();
}

void TfrmTransfer::kontrolEt() {
    kontrolEdildi_ = true;
    // The embedded engine opens a file: there is no server and no port to try.
    yerel_ = Properties().kurulum().sqliteMi();
    lblYerel->setVisible(yerel_);
    lblTiv_->setVisible(!yerel_);
    lblSql_->setVisible(!yerel_);
    if (yerel_) {
        tivAcik_ = sqlAcik_ = false;
        // Needed when kontrolEt runs again after a server check, which left one picture of each
        // pair visible.
        for (QLabel* l : {imgTIVON, imgTIVOFF, imgSQLON, imgSQLOFF}) l->setVisible(false);
        return;
    }
    QString host;
    int port = 0;
    try {
        host = Properties().HostName();
        port = Properties().Port();
    } catch (const std::exception&) {
        // An unreadable setting counts as a closed port.
    }
    // If HostName() throws, host stays empty and both ports count as closed. If only Port()
    // throws, port stays 0: the kTivPort check still runs and just the SQL one is skipped.
    tivAcik_ = !host.isEmpty() && PortKontrol(host, kTivPort);
    sqlAcik_ = !host.isEmpty() && port > 0 && PortKontrol(host, port);
    imgTIVON->setVisible(tivAcik_);
    imgTIVOFF->setVisible(!tivAcik_);
    imgSQLON->setVisible(sqlAcik_);
    imgSQLOFF->setVisible(!sqlAcik_);
}
