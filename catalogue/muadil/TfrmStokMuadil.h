#pragma once
#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace db {
class Connection;
}
namespace ui {
class Grid;
}

// "Muadil Stok Tanımlama": find products and put the selected ones into a
// new equivalence group or take them out of theirs.
class TfrmStokMuadil : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStokMuadil(db::Connection& c, QWidget* parent = nullptr);

    void FormShow();  // columns, brands, a first search
    void KolonlariOlustur();
    void MarkalariYukle();
    void MuadilAra();
    void btnMuadilYapClick();
    void btnMuadilCikarClick();
    void btnExcelClick();
    QStringList seciliStoklar() const;

    QLineEdit* edtHizli2 = nullptr;
    QComboBox* cmbMarka = nullptr;
    QLineEdit* edtMuadil = nullptr;
    QPushButton* btnBul = nullptr;
    QPushButton* btnMuadilYap = nullptr;
    QPushButton* btnMuadilCikar = nullptr;
    QPushButton* btnExcel = nullptr;
    ui::Grid* grdMuadil = nullptr;  // view grdMuadilView

private:
    db::Connection& c_;
};
