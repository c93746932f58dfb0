#pragma once
#include <QDialog>

#include "finance/VadeHesap.h"

class QAction;
class QDateEdit;
class QDoubleSpinBox;
class QPushButton;
class QSpinBox;

namespace ui {
class Grid;
}

// "Vade Tarihi Hesaplama": the average due date of amounts entered one by
// one (VadeHesap). Leaving the amount box adds the amount; "Satır Sil"
// deletes the focused row, "Baz Tarih Değiştir" lets the base date change
// once and recomputes, "Temizle" empties the table (the keys keep counting).
class TFrmVade : public QDialog {
    Q_OBJECT
public:
    explicit TFrmVade(QWidget* parent = nullptr);

    // ---- handlers
    void FormShow();
    void numTutarExit();
    void mmSatirSilClick();
    void btnAdatDegistirClick();
    void dtBAZExit();
    void btnTemizleClick();

    const VadeHesap& hesap() const { return hesap_; }

    QDateEdit* dtBAZ = nullptr;
    QDateEdit* dtVade = nullptr;
    QDoubleSpinBox* numTutar = nullptr;
    QSpinBox* numOrtGun = nullptr;
    QDateEdit* dtOrtVade = nullptr;
    QDoubleSpinBox* numToplam = nullptr;
    QPushButton* btnAdatDegistir = nullptr;
    QPushButton* btnTemizle = nullptr;
    QPushButton* btnKapat = nullptr;
    ui::Grid* grdVade = nullptr;  // grdVadeView
    QAction* mmSatirSil = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void tabloyuGoster();
    void ozetiGoster();
    void girisiSifirla();

    VadeHesap hesap_;
    bool bazDegisiyor_ = false;  // "Baz Tarih Değiştir" armed
    bool gosterildi_ = false;
};
