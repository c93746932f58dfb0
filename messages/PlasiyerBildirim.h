#pragma once
#include <QWidget>

class QLineEdit;
class QStandardItemModel;
class QSortFilterProxyModel;
class QTableView;

// "Plasiyer Bildirim Ekranı": the representatives' notices (ap_PlasiyerBildirim),
// read again each time the sub-page is shown, with a filter row.
class TPlasiyerBildirim : public QWidget {
    Q_OBJECT
public:
    explicit TPlasiyerBildirim(QWidget* parent = nullptr);
    void tabPlasiyerBildirimShow();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLineEdit* edtFiltre = nullptr;
    QStandardItemModel* model_ = nullptr;
    QSortFilterProxyModel* filtre_ = nullptr;
    QTableView* grdPlasiyerBildirim = nullptr;
};

// The campaign page: one sub-page "Dosyalar" with "Sayfayı Yenile" (no content of its own).
QWidget* kampanyaSayfasiOlustur(QWidget* parent);
