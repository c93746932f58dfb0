#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

// The selected customer's title, address, town and telephone, for a sales
// representative.
class TfrmMusteriBilgi : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMusteriBilgi(QWidget* parent = nullptr);

    QLineEdit* edtUnvan = nullptr;
    QLineEdit* edtAdres = nullptr;
    QLineEdit* edtIlIlce = nullptr;
    QLineEdit* edtTelefon = nullptr;
    QPushButton* btnTamam = nullptr;
};

// actMusteriBilgileriExecute: shows the dialog modally (representatives only).
void MusteriBilgileriGoster(QWidget* parent = nullptr);
