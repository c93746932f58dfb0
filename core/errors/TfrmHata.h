#pragma once
#include <QDateTime>
#include <QDialog>
#include <QStringList>

#include "core/errors/HataBaglami.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The error dialog: what happened, where, and the ways on: continue, quit,
// save the HTML report or mail it to the maker's support.
class TfrmHata : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHata(const HataBaglami& baglam, QWidget* parent = nullptr);

    void doldur(const QDateTime& an, const QString& sinifAdi, const QString& gonderen,
                const QString& mesaj);
    // The HTML report of the dialog's present values.
    QStringList raporSatirlari() const;

private slots:
    void btnPOSTAClick();
    void btnKAYDETClick();
    void btnDEVAMClick();
    void btnExitClick();

private:
    void ortala();

    HataBaglami baglam_;
    QLineEdit* edtZAMAN;
    QLineEdit* edtBASLIK;
    QLineEdit* edtSINIF;
    QLineEdit* edtGONDEREN;
    QLineEdit* edtVersiyon;
    QPlainTextEdit* memHATA;
    QPushButton* btnPOSTA;
    QPushButton* btnKAYDET;
    QPushButton* btnDEVAM;
    QPushButton* btnExit;
};
