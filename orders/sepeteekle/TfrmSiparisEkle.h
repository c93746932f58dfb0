#pragma once
#include <QDialog>
#include <QPoint>
#include <QString>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The add-to-basket dialog: quantity, and depending on role and settings a
// pocket discount (linked to a price), a line note and a special price. It
// writes the basket row itself when confirmed. The product's information
// comes from StokBilgi(), filled by SiparisEkle.
class TfrmSiparisEkle : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSiparisEkle(QWidget* parent = nullptr);

    // What SiparisEkle puts in before showing.
    void urunBilgisiKoy(const QString& stokKodu, double listeFiat, double netFiat, double kdvliNetFiyat,
                        const QString& durum, const QString& durum1, const QString& durum2, int fabrika);
    // The preparation that runs when the dialog is shown (visibility, basket
    // lookup, values, update mode, price).
    void FormShow();

    void numCepIskExit();   // discount -> price
    void numFiyatExit();    // price -> discount
    void btnSepeteEkleClick();
    void imgResimClick();

    bool guncellemeModu() const { return !yeni_; }

    // Controls (object names as the screen's).
    QFrame* pnlArka = nullptr;
    QLabel* lblBaslik = nullptr;
    QLabel* lblStokKodu = nullptr;
    QLineEdit* edtStokKodu = nullptr;
    QLineEdit* edtStokAdi = nullptr;
    QLineEdit* numMinSiparis = nullptr;
    QLabel* lblListeFiyat = nullptr;
    QLineEdit* numListeFiyat = nullptr;
    QLabel* lblNetFiyat = nullptr;
    QLineEdit* numNetFiyat = nullptr;
    QLabel* lblKdvliNetFiyat = nullptr;
    QLineEdit* numKdvliNetFiyat = nullptr;
    QLabel* pnlDurum = nullptr;
    QComboBox* cmbDurum = nullptr;
    QLabel* pnlDurum1 = nullptr;
    QComboBox* cmbDurum1 = nullptr;
    QLabel* pnlDurum2 = nullptr;
    QComboBox* cmbDurum2 = nullptr;
    QLabel* pnlFabrika = nullptr;
    QComboBox* cmbFabrika = nullptr;
    QFrame* pnlKoli = nullptr;
    QLineEdit* numKoliAdedi = nullptr;
    QFrame* pnlResim = nullptr;
    QPushButton* imgResim = nullptr;
    QLabel* lblMiktar = nullptr;
    QLineEdit* numMiktar = nullptr;
    QLabel* lblCepIsk = nullptr;
    QLineEdit* numCepIsk = nullptr;
    QLabel* lblFiyat = nullptr;
    QLineEdit* numFiyat = nullptr;
    QLabel* lblNot = nullptr;
    QLineEdit* edtNot = nullptr;
    QLabel* lblOzelFiyat = nullptr;
    QLineEdit* numOzelFiyat = nullptr;
    QPushButton* btnSepeteEkle = nullptr;
    QPushButton* btnIptal = nullptr;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void kur();
    void gorunurlukleriAyarla();
    void miktarHatasi(const QString& mesaj);
    bool yaz();

    int fKoliAdedi = 0;
    QString fBirim;
    bool yeni_ = true;
    int iskontoKisit_ = 0;
    double netFiat_ = 0;
    std::optional<QPoint> surukleme_;
};

// Number entry as the screens take it: Turkish form ("1.234,5") or a plain
// decimal point ("2.4"). Empty text reads as 0; anything else that is no
// finite number gives nullopt.
std::optional<double> sayiOku(const QString& metin);

// The case offer: for a case of `koli` units, does quantity q get the
// question to round up to full cases?
bool koliTeklifi(double q, int koli);
// Quantity after a Yes to the case offer.
double koliyeTamamla(double q, int koli);
