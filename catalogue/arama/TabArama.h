#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

#include "catalogue/arama/AramaIslem.h"
#include "catalogue/arama/AramaKriteri.h"

class MainContext;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class TUrunBilgiPaneli;
class TUrunGrid;

namespace db {
class Connection;
class DataSet;
}

// The search page tabArama: the criteria strip pnlSearchNew, the product list
// (qryListe shown in grdArama) on the sheet "Stok Listesi", the legend, the
// product-information panel and the product operations of the list.
class TTabArama : public QWidget {
    Q_OBJECT
public:
    // ctx may be null (the page alone, in tests).
    TTabArama(MainContext* ctx, QWidget* parent = nullptr);
    ~TTabArama() override;

    // ---- criteria strip
    QComboBox* cmbAracMarka = nullptr;
    QComboBox* cmbModel = nullptr;
    QComboBox* cmbDurum = nullptr;
    QLineEdit* edtHizliArama = nullptr;
    QComboBox* cmbMarka = nullptr;
    QLabel* lblMarka = nullptr;
    QComboBox* cmbAna = nullptr;
    QComboBox* cmbAlt1 = nullptr;
    QComboBox* cmbAlt2 = nullptr;
    QLineEdit* edtOrjinalKodu = nullptr;
    QCheckBox* chkKmp = nullptr;
    QCheckBox* chkYeni = nullptr;
    QPushButton* btnBul = nullptr;
    QPushButton* btnTemizle = nullptr;
    QLineEdit* edtMuadil = nullptr;
    QLineEdit* edtTamamlayici = nullptr;
    QPushButton* btnOnceki = nullptr;
    QPushButton* btnGorunum = nullptr;
    QLineEdit* edtGrupKodu = nullptr;
    QCheckBox* chkLDYedek = nullptr;
    QPushButton* btnFirsat = nullptr;  // "FIRSAT ÜRÜNLERİNİ GETİR"
    QAction* actBul = nullptr;
    QAction* actTemizle = nullptr;

    // ---- list
    QTabWidget* pgcAna = nullptr;
    QWidget* tabStokListesi = nullptr;
    TUrunGrid* urunGrid = nullptr;
    TUrunBilgiPaneli* pnlIskonto = nullptr;
    QLabel* lblStokDurumInfoArayiniz = nullptr;
    QMenu* pmArama = nullptr;

    // "ap_Liste" (list view) or "ap_ListeNew" (catalogue view).
    QString ListeProseduru = QStringLiteral("ap_Liste");
    TAramaGecmisi AramaGecmisi;

    // ---- search
    void actBulExecute();
    void actTemizleExecute();
    bool vrtkontrol() const;
    // The criteria of the strip, for the search operations (AramaIslem.h).
    arama::AramaKriterleri kriterler() const;
    void AramaLogla(int sonuc);
    void AramaGecmisineEkle();
    void btnOncekiClick();
    void OncekiAramaGetir();
    void btnGorunumClick();
    // Switches list/catalogue view without searching (the settings loader).
    void gorunumDegistir(bool katalog);
    void lblMarkaClick();
    // The opportunity products: the criteria cleared, group code "E" searched.
    void btnFirsatClick();

    // ---- choice lists
    void actTedarikciLoadExecute();
    void actMarkaLoadExecute();
    void actModelLoadExecute();
    void actAnaKategoriLoadExecute();
    void actAltKategoriLoadExecute();

    // ---- after login: captions, choice lists, columns, edition adjustments
    void girisSonrasi();
    void AcilisGorunumu();
    void GetGridValues();
    void FirmaGorunumu();

    // ---- the list and its row
    bool listeAcik() const { return listeAcik_; }
    const db::DataSet& qryListe() const;
    QString aktifStokKodu() const;
    void qryListeAfterScroll();
    void grdAramaViewKeyEnter();
    void grdAramaViewCellDblClick(int veriSatiri, int sutun);
    void ackIskontoExecute();
    void ackResimExecute();
    void ResimGoster(bool listeIle);
    void mmCariBazdaStokHareketClick();
    void mmStokHareketClick();
    void StokKoduKopyala();
    void AlanAyarlar1Click();
    void ackHizliAramaExecute();
    // A search for a text and a supplier brand (what a banner asks); the two
    // boxes are emptied again after it.
    void metinVeMarkaIleAra(const QString& metin, const QString& marka);
    void aramaKutulariniBosalt();

    // The connection the page works on (dbSirket of the data module).
    static db::Connection& sirket();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void ayarlarYuklendi();
    void kriterSeridiniKur();
    void listeyiKur();
    void lejantiKur(QWidget* parent);
    void menuyuKur();
    void eylemleriBagla();
    void listeyiAc(const db::DataSet* veri);
    void listeyiKapat();
    void aramaSayfasiniOneGetir();
    int aktifSure() const;
    bool plasiyer() const;

    MainContext* ctx_ = nullptr;
    bool listeAcik_ = false;
    bool satirIzle_ = true;  // the row-move handler is detached while the list opens
    QWidget* pnlSearchNew_ = nullptr;
    QAction* mmStokHareket_ = nullptr;
    QAction* mnItemAramaExcel_ = nullptr;
    QAction* mmStokBakiye_ = nullptr;
    QAction* mmCariBakiye_ = nullptr;
    QList<QWidget*> legend_;
};
