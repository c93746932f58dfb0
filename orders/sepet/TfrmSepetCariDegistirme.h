#pragma once
#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;

// Moves the marked basket lines of the current customer to another one.
class TfrmSepetCariDegistirme : public QDialog {
    Q_OBJECT
public:
    // tumSepet: the scope flag of the basket page.
    explicit TfrmSepetCariDegistirme(bool tumSepet, QWidget* parent = nullptr);

    void FormShow();
    void btnCariSecClick();      // "..."
    // Leaving the code field: false keeps the focus on it.
    bool edtYeniCariKodExit();
    void btnDegistirClick();

    QGroupBox* grpSepetCari = nullptr;
    QLineEdit* edtCariKod = nullptr;
    QLineEdit* edtCariIsim = nullptr;
    QGroupBox* grpYeniCari = nullptr;
    QLineEdit* edtYeniCariKod = nullptr;
    QLineEdit* edtYeniCariIsim = nullptr;
    QPushButton* btnCariSec = nullptr;
    QPushButton* btnDegistir = nullptr;
    QPushButton* btnIptal = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool tumSepet_;
};
