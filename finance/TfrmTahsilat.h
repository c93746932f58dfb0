#pragma once
#include <QDate>
#include <QDialog>

#include "finance/ZiyaretIslemleri.h"

class QAction;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ui {
class Grid;
}

// "Ziyaret / Tahsilat Formu": the visit of a customer on a day and the
// collections taken. Each collection is written when it is saved; the visit
// row is written when the dialog closes (see kapanisKarari).
class TfrmTahsilat : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTahsilat(QWidget* parent = nullptr);

    QString fCariKod;
    QString fCariIsim;
    QDateTime fdate;

    // ---- handlers
    void FormShow();
    void cmbTahsilatSekliChange();
    void btnKaydetClick();
    void mmKayitSilClick();
    void btnYaslandirmaClick();
    void done(int r) override;

    const ziyaret::Ziyaret& ziyaretKaydi() const { return ziyaret_; }
    bool yeniZiyaret() const { return !ziyaret_.var; }

    QLineEdit* edtCariKod = nullptr;
    QLineEdit* edtCariAdi = nullptr;
    QDateTimeEdit* dtGiris = nullptr;
    QDateTimeEdit* dtCikis = nullptr;
    QLineEdit* edtNotlar = nullptr;
    QComboBox* cmbTahsilatSekli = nullptr;
    QDateEdit* dtVade = nullptr;
    QLineEdit* numMiktar = nullptr;
    QLineEdit* edtNot = nullptr;
    QToolButton* btnKaydet = nullptr;
    ui::Grid* grdTahsilat = nullptr;  // grdTahsilatView
    QAction* mmKayitSil = nullptr;
    QLabel* lblBelgeAdedi = nullptr;
    QLabel* lblToplam = nullptr;
    QLabel* lblOrtalamaVade = nullptr;
    QPushButton* btnYaslandirma = nullptr;
    QPushButton* btnTamam = nullptr;

private:
    void girisiSifirla();
    void tahsilatlariAc();
    bool ziyaretiKapat();

    ziyaret::Ziyaret ziyaret_;
    bool sorguAcik_ = false;
    bool kapaniyor_ = false;
};
