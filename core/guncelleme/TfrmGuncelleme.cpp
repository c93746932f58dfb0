/*
 * Runs the update wizard as three stacked pages over one FtpGuncelleyici: the start, the result of
 * the check, and the file list with its progress. The check and the download go through
 * arkaPlanda, whose worker fills tanim_, hata_ or indirildi_; the follow-up on the window's thread
 * then reads them and picks the next page and buttons. dugmeler leaves just the buttons of the
 * next step visible, which keeps the order check, list, download, restart. is_ is set while a
 * worker exists, and that tells a cancel from a plain close.
 */
#include "core/guncelleme/TfrmGuncelleme.h"

#include "core/guncelleme/FtpGuncelleyici.h"
#include "core/util/SayiBicimi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>

using namespace guncelleme;

namespace {

QPushButton* dugme(QWidget* p, const char* ad, const QString& baslik) {
    auto* b = new QPushButton(baslik, p);
    b->setObjectName(QString::fromLatin1(ad));
    // Without this, Enter in the dialog could press whichever button Qt picks as the default.
    b->setAutoDefault(false);
    return b;
}

QLabel* yazi(QWidget* p, const char* ad) {
    auto* l = new QLabel(p);
    l->setObjectName(QString::fromLatin1(ad));
    l->setWordWrap(true);
    // File names, versions and error messages are shown literally; Qt would otherwise guess
    // whether a text is rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Divides in floating point so part of a kilobyte survives: 1536 bytes reach the format as 1.5.
QString kb(qint64 bayt) { return sayiBicimle(double(bayt) / 1024.0, QStringLiteral(",0.0")) + QStringLiteral(" KB"); }

}  // namespace

TfrmGuncelleme::TfrmGuncelleme(FtpGuncelleyici& guncelleyici, QWidget* parent) : QDialog(parent), g_(guncelleyici) {
    setObjectName(QStringLiteral("frmGuncelleme"));
    setWindowTitle(QStringLiteral("Program Güncelleme"));
    resize(520, 340);
    auto* v = new QVBoxLayout(this);
    sayfalar = new QStackedWidget(this);
    v->addWidget(sayfalar, 1);

    // The pages are addressed by their index, so the order of the addWidget calls on sayfalar
    // matters: 0 is the start, 1 the result, 2 the download.
    auto* giris = new QWidget(sayfalar);
    auto* gl = new QVBoxLayout(giris);
    lblDurum = yazi(giris, "lblDurum");
    lblDurum->setText(QStringLiteral("Kullandığınız sürüm: %1\n\nGüncelleme sunucusunda yeni bir sürüm olup olmadığına "
                                     "bakmak için Başlat'a basınız.")
                          .arg(g_.programSurumu()));
    gl->addWidget(lblDurum);
    gl->addStretch(1);
    sayfalar->addWidget(giris);

    auto* sonuc = new QWidget(sayfalar);
    auto* sl = new QVBoxLayout(sonuc);
    lblSonuc = yazi(sonuc, "lblSonuc");
    sl->addWidget(lblSonuc);
    sl->addStretch(1);
    sayfalar->addWidget(sonuc);

    auto* indirme = new QWidget(sayfalar);
    auto* il = new QVBoxLayout(indirme);
    lstDosyalar = new QListWidget(indirme);
    lstDosyalar->setObjectName(QStringLiteral("lstDosyalar"));
    lblDosya = yazi(indirme, "lblDosya");
    prgIndirme = new QProgressBar(indirme);
    prgIndirme->setObjectName(QStringLiteral("prgIndirme"));
    // The bar counts in thousandths of the download, not in bytes, so a qint64 size never has to
    // fit its int range.
    prgIndirme->setRange(0, 1000);
    prgIndirme->setValue(0);
    il->addWidget(lstDosyalar, 1);
    il->addWidget(lblDosya);
    il->addWidget(prgIndirme);
    sayfalar->addWidget(indirme);

    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    btnBaslat = dugme(this, "btnBaslat", QStringLiteral("Başlat"));
    btnSonraki = dugme(this, "btnSonraki", QStringLiteral("Sonraki"));
    btnGuncellemeleriAl = dugme(this, "btnGuncellemeleriAl", QStringLiteral("Güncellemeleri Al"));
    btnYenidenBaslat = dugme(this, "btnYenidenBaslat", QStringLiteral("Yeniden Başlat"));
    btnVazgec = dugme(this, "btnVazgec", QStringLiteral("Vazgeç"));
    btnCikis = dugme(this, "btnCikis", QStringLiteral("Çıkış"));
    for (QPushButton* b : {btnBaslat, btnSonraki, btnGuncellemeleriAl, btnYenidenBaslat, btnVazgec, btnCikis})
        alt->addWidget(b);
    v->addLayout(alt);

    connect(btnBaslat, &QPushButton::clicked, this, &TfrmGuncelleme::btnBaslatClick);
    connect(btnSonraki, &QPushButton::clicked, this, &TfrmGuncelleme::btnSonrakiClick);
    connect(btnGuncellemeleriAl, &QPushButton::clicked, this, &TfrmGuncelleme::btnGuncellemeleriAlClick);
    connect(btnYenidenBaslat, &QPushButton::clicked, this, &TfrmGuncelleme::btnYenidenBaslatClick);
    connect(btnVazgec, &QPushButton::clicked, this, &TfrmGuncelleme::btnVazgecClick);
    connect(btnCikis, &QPushButton::clicked, this, &QDialog::reject);
    dugmeler({btnBaslat, btnCikis});
}

TfrmGuncelleme::~TfrmGuncelleme() {
    // The worker writes to members of this dialog, so it must have ended before they are
    // destroyed. vazgec asks the updater to stop and wait blocks until the thread is done; the
    // finished handler no longer runs for a dialog that is gone, so the thread is deleted here.
    if (is_) {
        g_.vazgec();
        is_->wait();
        delete is_;
    }
}

// Shows exactly the buttons given and hides the others. A new button must also be added to the
// list in this loop, or its visibility is never managed.
void TfrmGuncelleme::dugmeler(std::initializer_list<QPushButton*> gorunen) {
    for (QPushButton* b : {btnBaslat, btnSonraki, btnGuncellemeleriAl, btnYenidenBaslat, btnVazgec, btnCikis})
        b->setVisible(std::find(gorunen.begin(), gorunen.end(), b) != gorunen.end());
    // The click handlers disable their own button while they work; naming it here again makes it
    // usable, as when a failed download offers another try.
    for (QPushButton* b : gorunen) b->setEnabled(true);
}

// The network work runs on a thread of its own, so the window stays alive
// (progress, "Vazgeç"); sonra runs on the window's thread when it ends.
void TfrmGuncelleme::arkaPlanda(std::function<void()> is, std::function<void()> sonra) {
    // Call it only while is_ is null: there is one slot for a worker, and a second call would lose
    // the pointer to the first. The handlers disable their button beforehand for that reason.
    is_ = QThread::create(std::move(is));
    connect(is_, &QThread::finished, this, [this, sonra = std::move(sonra)] {
        is_->deleteLater();
        // Cleared before sonra runs, so the follow-up may start new work and "Vazgeç" closes the
        // window again. isBitti comes last, when the page and buttons already show the result.
        is_ = nullptr;
        sonra();
        emit isBitti();
    });
    is_->start();
}

void TfrmGuncelleme::btnBaslatClick() {
    btnBaslat->setEnabled(false);
    lblDurum->setText(QStringLiteral("Güncelleme sunucusuna bağlanılıyor..."));
    // Runs on the worker thread, so it stores its result in members and touches no widget.
    arkaPlanda([this] { tanim_ = g_.tanimGetir(&hata_); },
               [this] {
                   sayfalar->setCurrentIndex(1);
                   if (!tanim_) {
                       lblSonuc->setText(hata_);
                       dugmeler({btnCikis});
                   } else if (surumKarsilastir(tanim_->surum, g_.programSurumu()) > 0) {
                       qint64 boyut = 0;
                       for (const Dosya& d : tanim_->dosyalar) boyut += d.boyut;
                       // The two-text arg fills %1 and %2 together; the following calls then take
                       // the lowest marks left, %3 for the file count and %4 for the total size.
                       lblSonuc->setText(QStringLiteral("Yeni sürüm mevcut.\n\nKullandığınız sürüm: %1\nYeni sürüm: %2\n"
                                                        "%3 dosya, %4")
                                             .arg(g_.programSurumu(), tanim_->surum)
                                             .arg(tanim_->dosyalar.size())
                                             .arg(kb(boyut)));
                       dugmeler({btnSonraki, btnVazgec});
                   } else {
                       lblSonuc->setText(QStringLiteral("Yeni sürüm mevcut değil."));
                       dugmeler({btnCikis});
                   }
               });
}

void TfrmGuncelleme::btnSonrakiClick() {
    if (!tanim_) return;
    lstDosyalar->clear();
    for (const Dosya& d : tanim_->dosyalar) lstDosyalar->addItem(QStringLiteral("%1  (%2)").arg(d.yol, kb(d.boyut)));
    lblDosya->setText(QStringLiteral("İndirilecek dosyalar"));
    sayfalar->setCurrentIndex(2);
    dugmeler({btnGuncellemeleriAl, btnVazgec});
}

void TfrmGuncelleme::btnGuncellemeleriAlClick() {
    if (!tanim_) return;
    btnGuncellemeleriAl->setEnabled(false);
    QPointer<TfrmGuncelleme> ben(this);
    // The worker gets its own copy of the description, so it does not read tanim_ while the
    // window's thread may use it.
    const Tanim t = *tanim_;
    arkaPlanda(
        [this, ben, t] {
            indirildi_ = g_.indir(
                t,
                [ben](const QString& dosya, qint64 alinan, qint64 toplam) {
                    // The progress callback belongs to the worker's side, and widgets may be
                    // touched only on the window's thread, so the update is queued through qApp,
                    // which does not depend on this dialog. The values are captured by copy
                    // because the call runs later.
                    QMetaObject::invokeMethod(
                        qApp,
                        [ben, dosya, alinan, toplam] {
                            // Tested on the window's thread when the queued call runs, since the
                            // dialog may have been destroyed after it was posted.
                            if (!ben) return;
                            ben->lblDosya->setText(QStringLiteral("%1   %2 / %3").arg(dosya, kb(alinan), kb(toplam)));
                            // Multiplies in qint64 before dividing: 256 KB of 1024 KB gives 250 of
                            // 1000. An unknown or zero total leaves the bar at 0 instead of
                            // dividing by zero.
                            ben->prgIndirme->setValue(toplam > 0 ? int(alinan * 1000 / toplam) : 0);
                        },
                        Qt::QueuedConnection);
                },
                &hata_);
        },
        [this] {
            if (indirildi_) {
                prgIndirme->setValue(1000);
                lblDosya->setText(QStringLiteral("Güncelleme indirildi ve doğrulandı. Program yeni sürümüyle yeniden "
                                                 "başlatılacak."));
                dugmeler({btnYenidenBaslat, btnVazgec});
            } else {
                lblDosya->setText(hata_);
                // tanim_ is kept, so the download can be tried again without a new check.
                dugmeler({btnGuncellemeleriAl, btnCikis});
                btnGuncellemeleriAl->setText(QStringLiteral("Güncellemeleri Al"));
            }
        });
}

void TfrmGuncelleme::btnYenidenBaslatClick() {
    // Needs both a description and a finished download, whatever the buttons show.
    if (!tanim_ || !indirildi_) return;
    btnYenidenBaslat->setEnabled(false);
    QString hata;
    if (!g_.uygulaVeBaslat(*tanim_, &hata)) {
        lblDosya->setText(hata);
        // After a failed replacement only closing is offered; the dialog is accepted only when
        // uygulaVeBaslat succeeds.
        dugmeler({btnCikis});
        return;
    }
    accept();
}

void TfrmGuncelleme::btnVazgecClick() {
    // During a download this only asks it to stop and leaves the dialog open; the follow-up of
    // arkaPlanda then shows the message. With no worker it closes the dialog.
    if (is_) {
        g_.vazgec();  // the download ends with "Güncelleme iptal edildi."
        return;
    }
    reject();
}
