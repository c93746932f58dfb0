#pragma once
#include <QDialog>
#include <QList>
#include <functional>

#include "core/db/DataSet.h"

class QAction;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QVBoxLayout;

namespace db {
class Connection;
}
namespace ui {
class Grid;
}

// "Sipariş Detay": one waiting order as sales support processes it: header,
// finance box, margin grade, its lines (deleted or changed in the line
// editor, the totals recomputed each time), deletion of the order and the
// representative choice. The transfer and approval parts attach themselves
// through uzantilar(): each runs once the window is built and may add
// controls to grpNetsisBilgi, grpCevap and pnlDugmeler, and follow yuklendi().
class TFrmSiparisDetay : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSiparisDetay(db::Connection& baglanti, QWidget* parent = nullptr);

    static QList<std::function<void(TFrmSiparisDetay&)>>& uzantilar();

    int SiparisNo = 0;    // set by the opener
    QString fSubeKodu;    // the order's branch, once loaded

    // What showing does: loads header and lines, the finance box and the
    // grade. False (with the caution shown) when the order cannot be opened.
    bool yukle();
    // Reloads the lines and the header (the recomputed totals) and the grade.
    void yenile();
    bool yuklendiMi() const { return yuklendi_; }

    db::Connection& baglanti() { return baglanti_; }
    const db::DataSet& baslik() const { return baslik_; }
    QVariant baslikDegeri(const QString& alan) const;
    const db::DataSet& satirlar() const;

    // ---- handlers
    void mnSatirSilClick();
    void grdSiparisDetayViewDblClick();
    void btnSiparisSilClick();
    void btnBorcYaslandirmaClick();

    // ---- controls
    QLineEdit* edtSiparisNo = nullptr;
    QLineEdit* edtCariKodu = nullptr;
    QLineEdit* edtCariIsim = nullptr;
    QLineEdit* edtTarih = nullptr;
    QLineEdit* edtPlasiyer = nullptr;
    QLineEdit* edtPlasiyerKodu = nullptr;
    QLineEdit* edtNot = nullptr;
    QLineEdit* edtSevkFirma = nullptr;
    QComboBox* cmbSevkiyatTipi = nullptr;  // "N" normal, "A" urgent
    QLineEdit* edtSube = nullptr;
    QLineEdit* edtDepo = nullptr;
    QLineEdit* numBrutTutar = nullptr;
    QLineEdit* numIskonto = nullptr;
    QLineEdit* numAraToplam = nullptr;
    QLineEdit* numKdv = nullptr;
    QLineEdit* numGenelToplam = nullptr;
    QLineEdit* numBorc = nullptr;
    QLineEdit* numAlacak = nullptr;
    QLineEdit* numBakiye = nullptr;
    QLineEdit* edtPuan = nullptr;
    QPushButton* btnBorcYaslandirma = nullptr;
    ui::Grid* grdSiparisDetay = nullptr;  // view grdSiparisDetayView
    QMenu* ppSiparisDetay = nullptr;
    QAction* mnSatirSil = nullptr;
    QGroupBox* grpNetsisBilgi = nullptr;  // "Netsis Bilgi Ekranı"
    QVBoxLayout* netsisBilgiDuzeni = nullptr;
    QLabel* lblPlasiyerKodu = nullptr;
    QComboBox* cmbPlasiyerKodu = nullptr;
    QGroupBox* grpCevap = nullptr;        // "Cevap"
    QHBoxLayout* pnlDugmeler = nullptr;   // the window's buttons
    QPushButton* btnSiparisSil = nullptr;

signals:
    // After each successful load or reload.
    void yuklendi();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void kur();
    void sutunlariKur();
    void basligiGoster();
    void finansiGoster();
    void puaniGoster();
    void plasiyerleriYukle();
    // Runs a change; a refusal is shown as a caution, the lists reloaded.
    void degistir(const std::function<void()>& is);

    db::Connection& baglanti_;
    db::DataSet baslik_;
    bool yuklendi_ = false;
    bool gosterildi_ = false;
};
