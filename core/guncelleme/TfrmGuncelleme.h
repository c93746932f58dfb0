#pragma once
#include "core/guncelleme/GuncellemeTanimi.h"

#include <QDialog>
#include <optional>

class FtpGuncelleyici;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QThread;

// "Program Güncelleme": looks for a new version on the update server,
// downloads it with its progress, and starts the program again in it.
class TfrmGuncelleme : public QDialog {
    Q_OBJECT
public:
    TfrmGuncelleme(FtpGuncelleyici& guncelleyici, QWidget* parent = nullptr);
    ~TfrmGuncelleme() override;

    void btnBaslatClick();
    void btnSonrakiClick();
    void btnGuncellemeleriAlClick();
    void btnYenidenBaslatClick();
    void btnVazgecClick();

    QStackedWidget* sayfalar = nullptr;
    QLabel* lblDurum = nullptr;
    QLabel* lblSonuc = nullptr;
    QLabel* lblDosya = nullptr;
    QListWidget* lstDosyalar = nullptr;
    QProgressBar* prgIndirme = nullptr;
    QPushButton* btnBaslat = nullptr;
    QPushButton* btnSonraki = nullptr;
    QPushButton* btnGuncellemeleriAl = nullptr;
    QPushButton* btnYenidenBaslat = nullptr;
    QPushButton* btnVazgec = nullptr;
    QPushButton* btnCikis = nullptr;

signals:
    // The background work has ended (the check or the download).
    void isBitti();

private:
    void dugmeler(std::initializer_list<QPushButton*> gorunen);
    void arkaPlanda(std::function<void()> is, std::function<void()> sonra);

    FtpGuncelleyici& g_;
    std::optional<guncelleme::Tanim> tanim_;
    QString hata_;
    bool indirildi_ = false;
    QThread* is_ = nullptr;
};
