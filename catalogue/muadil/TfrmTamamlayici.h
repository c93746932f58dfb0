#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace db {
class Connection;
}
namespace ui {
class Grid;
}

// "Tamamlayıcı Grup Stok Tanımlama": the complementary groups (left) and the
// members of the focused group (right), each with its entry line below.
class TfrmTamamlayici : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTamamlayici(db::Connection& c, QWidget* parent = nullptr);

    void FormShow();
    void GruplariAc();
    void UyeleriAc();  // the members of the focused group
    qint64 aktifGrup() const;  // 0 when none

    // The entry lines; each answers whether it wrote.
    bool btnGrupEkleClick();
    bool btnGrupSilClick();
    bool btnGrupDegistirClick();  // renames the focused group
    bool btnUyeEkleClick();
    bool btnUyeSilClick();
    void btnGrupAraClick();   // lookup rbTamamlayici, moves to the group
    void btnStokSecClick();   // lookup rbStok into edtStokKodu

    ui::Grid* grdTamamlayici = nullptr;  // view grdTamamlayiciView
    ui::Grid* grdDetay = nullptr;        // view grdDetayView
    QLineEdit* edtAciklama = nullptr;
    QLineEdit* edtStokKodu = nullptr;
    QPushButton* btnGrupEkle = nullptr;
    QPushButton* btnGrupSil = nullptr;
    QPushButton* btnGrupDegistir = nullptr;
    QPushButton* btnGrupAra = nullptr;
    QPushButton* btnUyeEkle = nullptr;
    QPushButton* btnUyeSil = nullptr;
    QPushButton* btnStokSec = nullptr;

private:
    void grubaGit(qint64 id);
    db::Connection& c_;
};
