#pragma once
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// "Hata Açıklama Ekranı": the reason a transfer failed, read-only; "Tekrar
// Dene" closes with Accepted (the caller sends the order back to waiting).
class TfrmHataAciklama : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHataAciklama(const QString& hataAciklama, QWidget* parent = nullptr);

    QPlainTextEdit* memHata = nullptr;
    QPushButton* btnTekrarDene = nullptr;
    QPushButton* btnIptal = nullptr;
};
