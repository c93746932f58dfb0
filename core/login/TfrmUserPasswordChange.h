#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

// "Şifre Değiştirme". Forced (Zorunlu) after a login with the initial
// password: it then refuses to close until the password has been changed.
class TfrmUserPasswordChange : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUserPasswordChange(bool zorunlu = false, QWidget* parent = nullptr);

    bool Zorunlu = false;

    QLineEdit* edtOldPassword = nullptr;
    QLineEdit* edtNewPassword = nullptr;
    QLineEdit* edtConfirmPassword = nullptr;
    QPushButton* btnTamam = nullptr;
    QPushButton* btnIptal = nullptr;

    void btnTamamClick();
    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool kapatilabilir();
    bool eskiSifreDogru(const QString& ozet);
    qint64 sifreyiYaz(const QString& ozet);  // rows written
};
