#pragma once
#include <QDialog>
#include <QStringList>

#include "core/db/DataSet.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace db {
class Connection;
}
namespace ui {
class Grid;
}

// "Sipariş Birleştirme": the open lines of one customer's orders (or of one
// order) become one ERP dispatch note ("İrsaliye Oluştur").
class TfrmSiparisBirlestirme : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSiparisBirlestirme(QWidget* parent = nullptr);

    // Column positions of grdStokView (the creation reads the rows by them).
    enum Sutun { BelgeTarihi, BelgeNo, KN, TeslimTarihi, StokKodu, StokAdi, Miktar, TeslimMiktar, KalanMiktar,
                 StokBakiye, KesilecekMiktar, BrutFiyat, Sira, TesCariKodu, KosulKodu, Aciklama, Isk1, Isk2, Isk3,
                 Isk4, Isk5, Isk6, NetFiyat, DepoKodu, IslemNo, NetTutar, EkAlan1, VadeTarih, VadeGun, SutunSayisi };

    // Opened for a customer: the box filled, its check run, its lines fetched.
    void cariIcinAc(const QString& cariKodu, bool bakiyeIslem);

    void btnSiparisRehberClick();
    void btnCariRehberClick();
    bool edtBelgeNoExit();
    bool edtCariKoduExit();
    void btnStokGetirClick();
    void grdStokViewSelectionChanged();
    void btnEvetClick();
    // Opens dbNetsis (closing it first); a failure is shown and passed over.
    void NetsisBaglan();
    bool listeAcik() const { return listeAcik_; }

    QLineEdit* edtBelgeNo = nullptr;
    QPushButton* btnSiparisRehber = nullptr;
    QLineEdit* edtCariKodu = nullptr;
    QPushButton* btnCariRehber = nullptr;
    QComboBox* cmbSubeKodu = nullptr;
    QCheckBox* chkSiparisBakiyeIslem = nullptr;
    QPushButton* btnStokGetir = nullptr;
    ui::Grid* grdStok = nullptr;
    QLabel* lblSonuc = nullptr;
    QLineEdit* edtIrsaliyeNo = nullptr;
    QLineEdit* edtSeriNo = nullptr;
    QDateEdit* dtIrsTarih = nullptr;
    QCheckBox* chkBasim = nullptr;
    QPushButton* btnEvet = nullptr;
    QPushButton* btnCikis = nullptr;

private:
    void listeyiKapat();
    void temizle();  // the clean-up after a creation, on success and on failure
    db::Connection& netsis();

    bool listeAcik_ = false;
    bool isKosul_ = false;
    QString plasiyerKodu_;
    QStringList ekAciklama_;
};
