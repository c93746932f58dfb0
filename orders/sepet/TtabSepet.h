#pragma once
#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>

#include "orders/sepet/SepetIslem.h"

class MainContext;
class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace ui {
class Grid;
}

// The basket page: the rows of the selected customer's basket with prices
// and stock situation, marking, deleting, changing and moving lines, totals.
class TtabSepet : public QWidget {
    Q_OBJECT
public:
    explicit TtabSepet(QWidget* parent = nullptr);
    ~TtabSepet() override;

    // Installs sepetiYenile, sepetDoluMu and sepeteEkle and binds the
    // keyboard actions of the main window.
    void baglamaBagla(MainContext& ctx);

    // ---- state other pages read (order placement)
    bool TUMU() const;  // "Tüm Sepet" selected
    const SepetToplamlari& toplamlar() const { return toplamlar_; }
    ui::Grid* grid() const { return grdSepet; }
    // Writes the pending ticks of the "Onay" column and reloads (order
    // placement runs it first); raises db::DbError and keeps them when the
    // write fails. Every reload writes them first too.
    void bekleyenOnaylariKaydet();
    // Has the selected customer's basket (the scope) rows?
    bool SepetDoluMu();

    // Start-up captions (warehouses, discounts) from the settings and the
    // pocket-discount column, shown to representatives only.
    void AcilisGorunumu();

    // ---- handlers
    void actSepetOpenExecute();  // reload list and totals
    void rdoSepetClick();
    void chkSepetOnayClick();
    void mnSatirSilClick();
    void actSepetSilExecute();
    void mnMiktarDegistirClick();
    void mnExcelClick();
    void mnStokKoduKopyalaClick();
    void mnCariDegistirClick();
    void grdSepetViewCellDblClick(int dataRow, int column);
    void ackSepetSecimExecute();
    void ackMusteriSepetSecimExecute();
    void ackTumSepetSecimExecute();
    // Hook of order placement: what "Sipariş Gönder" runs.
    static std::function<void(TtabSepet&)>& siparisGonder();

    // ---- controls
    QGroupBox* rdoSepet = nullptr;
    QRadioButton* rdoKullaniciSepeti = nullptr;
    QRadioButton* rdoTumSepet = nullptr;
    QCheckBox* chkSepetOnay = nullptr;
    ui::Grid* grdSepet = nullptr;  // view grdSepetView
    QTextEdit* edtNot = nullptr;
    QLineEdit* numBrutTutar = nullptr;
    QLineEdit* numIskonto = nullptr;
    QLineEdit* numSatirIskTutar = nullptr;
    QLineEdit* numAraToplam = nullptr;
    QLineEdit* numKdv = nullptr;
    QLineEdit* numGenelToplam = nullptr;
    QPushButton* btnSiparisGonder = nullptr;
    QPushButton* btnSepetSil = nullptr;
    QPushButton* btnHizliSiparis = nullptr;
    QAction* actHemenSiparis = nullptr;
    QAction* actSepetSil = nullptr;
    QAction* actSepetOpen = nullptr;
    QMenu* ppSepet = nullptr;
    QAction* mnSatirSil = nullptr;
    QAction* mnMiktarDegistir = nullptr;
    QAction* mnExcel = nullptr;
    QAction* mnStokKoduKopyala = nullptr;
    QAction* mnCariDegistir = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void kur();
    void sutunlariKur();
    void toplamlariGoster();
    void onayDegisti();
    void onaylariYazdir();  // writes the pending ticks, without reloading
    void sutunDegisti(int sutun);
    QString odakStokKodu() const;
    void cariPaneliniYukle();
    void kolonAyarlariniUygula();
    void acikSepetSec(int listeTuru, const QStringList& kisit);

    SepetToplamlari toplamlar_;
    QHash<qint64, int> yuklenenOnay_;   // sp_onay per key as loaded
    QHash<qint64, int> bekleyenOnay_;   // ticks not written yet
    int onaySutunu_ = -1;
    int sonSutun_ = -1;
    MainContext* ctx_ = nullptr;
    int kolonDinleyici_ = -1;
};

struct AyarEkranDegerleri;
// The colours of the row classes from the settings row (shared with the
// product grids).
void sepetRenkleriniUygula(const AyarEkranDegerleri& e);
