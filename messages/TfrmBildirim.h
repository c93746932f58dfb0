#pragma once
#include <QByteArray>
#include <QDialog>
#include <QString>

class QLabel;
class QTimer;

// The announcement dialog: a text message ("M") or a picture ("R"). A click
// anywhere closes it; a periodic one ("P") records the viewing on close.
class TfrmBildirim : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBildirim(QWidget* parent = nullptr);

    QString fTip;     // "M" text, "R" picture
    QString fMesaj;
    QString fYeri;    // "A" at login, "P" periodic
    QString fIslem;   // "INSERT" or "UPDATE"
    qint64 finckeyno = 0;
    QByteArray fResim;  // PNG bytes of a picture announcement

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void hazirla();
    void goruntulemeKaydet();

    QWidget* pnlMesaj = nullptr;
    QLabel* lblCompany = nullptr;
    QLabel* lblMesaj = nullptr;
    QLabel* imgResim = nullptr;
    bool hazir_ = false;
    bool kaydedildi_ = false;
};

// The announcement after login (ap_GetMessage, YERI "A"); errors are shown.
void AcilisDuyurusuGoster();
// The periodic announcements: tmrReklam (new ones, recorded with INSERT) and
// tmrReklam2 (due again, recorded with UPDATE). Errors are ignored; the
// timer is off while the dialog is open and starts again afterwards.
void tmrReklamTimer(QTimer* zamanlayici);
void tmrReklam2Timer(QTimer* zamanlayici);
