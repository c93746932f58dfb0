#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

// The password prompt of the account statement: user name and password,
// closed with success only by "Tamam" when the password matches the
// digest stored for the user's terminal.
class TfrmNetsisSifre : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNetsisSifre(QWidget* parent = nullptr);

    void btnTamamClick();

    QLineEdit* edtKullanici = nullptr;
    QLineEdit* edtSifre = nullptr;
    QPushButton* btnTamam = nullptr;
};

// Runs the prompt for the current user; true when it closed through "Tamam".
bool IslemSorgu(QWidget* parent = nullptr);
