#pragma once
#include "orders/hizlisiparis/HizliSiparisIslem.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// "Hızlı Sipariş": a list of codes and quantities, pasted or opened from a
// file, checked against the catalogue for the selected customer and put into
// the basket in one step. Lines that cannot go in stay for correction.
class TfrmHizliSiparis : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHizliSiparis(QWidget* parent = nullptr);

    // Opens the dialog for the selected customer and reloads the basket when
    // anything was added.
    static void ac(QWidget* parent);

    void btnKontrolClick();
    void btnDosyadanAcClick();
    void btnSepeteEkleClick();
    void btnKopyalaClick();
    // Chooses candidate `aday` for grid row `satir` (a code several products answer).
    void adaySec(int satir, int aday);

    const QList<hizlisiparis::Satir>& satirlar() const { return satirlar_; }
    bool eklendi() const { return eklendi_; }

    // The file chooser of "Dosyadan Aç" (replaceable in tests); empty = cancelled.
    std::function<QString(QWidget*)> dosyaSecici;

    QPlainTextEdit* memListe = nullptr;
    QPushButton* btnDosyadanAc = nullptr;
    QPushButton* btnKontrol = nullptr;
    QCheckBox* chkKoliTamamla = nullptr;
    QTableWidget* grdHizliSiparis = nullptr;
    QLabel* lblOzet = nullptr;
    QPushButton* btnSepeteEkle = nullptr;
    QPushButton* btnKopyala = nullptr;
    QPushButton* btnKapat = nullptr;

private:
    hizlisiparis::Kurallar kurallar() const;
    void listeyiIsle(const hizlisiparis::Liste& liste);
    void gridiDoldur();
    void satiriGoster(int satir);
    void ozetiGoster();

    QList<hizlisiparis::Satir> satirlar_;
    bool eklendi_ = false;
};
