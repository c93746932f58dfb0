#pragma once
#include <QDialog>

class QNetworkAccessManager;

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The login dialog. Created by the main window before it is first shown,
// run through dialoglar().calistir and freed afterwards. It closes with
// OturumAcik set after a successful login; any other close ends the program.
class TfrmGirisEkrani : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGirisEkrani(QWidget* parent = nullptr);

    // False when the installation identity could not be read; the message
    // has been shown and the program must end.
    bool kurulumOkundu() const { return kurulumOkundu_; }
    int GirisSekli() const { return girisSekli_; }
    // Result of the last login attempt (-1 before the first).
    int sonSonuc() const { return sonSonuc_; }
    bool mesgul() const { return mesgul_; }

    // Prepares the dialog for showing (picture, last code, terminal, remembered
    // password). Runs once, from the first show event, or directly.
    void FormShow();

    // The login picture now shown (tests and screenshots).
    QString resimKaynagi() const { return resimKaynagi_; }

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FormCreate();
    bool FormCloseQuery(bool giris);  // true: the dialog may close
    void FormClose();
    void GirisResmiYukle();
    void lblPortKontrolClick();
    void LinkLabelClick();
    QString sifreHesabi() const;

    QLabel* ImageLogo = nullptr;
    QLabel* lblVersiyon = nullptr;
    QLabel* lblTerminal = nullptr;
    QLineEdit* edtKullaniciKodu = nullptr;
    QLineEdit* edtKullaniciSifre = nullptr;
    QPushButton* btnEvet = nullptr;
    QPushButton* btnHayir = nullptr;
    QCheckBox* chkLocal = nullptr;
    QCheckBox* chkSifre = nullptr;
    QLabel* lblPortKontrol = nullptr;
    QLabel* LinkLabel = nullptr;

    bool kurulumOkundu_ = false;
    bool gosterildi_ = false;
    bool mesgul_ = false;
    bool kapaniyor_ = false;
    int girisSekli_ = 1;
    int sonSonuc_ = -1;
    QString resimKaynagi_;
    QNetworkAccessManager* ag_ = nullptr;  // the login picture's request
};
