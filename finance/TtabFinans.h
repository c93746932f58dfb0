#pragma once
#include <QWidget>

class MainContext;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class YaslandirmaSayfasi;

namespace ui {
class Grid;
}

// The finance page tabFinans: its page control pgcFinans holds the account
// statement, the ageing page (hidden unless OzelYaslandirma), the pending cheques and
// notes, BA/BS, the dealer's bank accounts and the points. Everything here
// reads the selected customer's records; nothing is written.
class TtabFinans : public QWidget {
    Q_OBJECT
public:
    explicit TtabFinans(MainContext* ctx, QWidget* parent = nullptr);

    // Statement.
    void btnCariHesapClick();
    void btnCariPrintClick();
    void CariHesapYazdir(const QString& cariKod);
    void btnOncekiSeneClick();
    void grdCarihareketViewCellDblClick(int dataRow, int column);
    void hesapTemizle();  // empty grid, totals 0
    void btnYaslandirmaClick();  // the printed ageing of the selected customer
    void btnVadeClick();         // the average due-date calculator
    // Other sub-pages.
    void btnEvrakGetirClick();
    // The warning of cheques and bonds due today (setting CekSenetBugunUyari):
    // the pending documents grid then shows them.
    void CekSenetUyari();
    // After login or customer selection: with OzelYaslandirma the ageing page
    // shows and, when the customer has overdue debt, comes to the front.
    void ozelYaslandirma();
    void BtnPuanClick();
    void tabBABSShow();
    void tabBankaHesaplariShow();
    // The tool button: resets the password gate and selects the statement
    // (or the bank accounts when the statement's tab is hidden).
    void finansAc();
    // The switches of the settings load (monthly debt panel, points tab,
    // endorsement columns).
    void ayarlariUygula();

    double borcToplami() const { return borc_; }
    double alacakToplami() const { return alacak_; }
    double bakiye() const { return bakiye_; }

    QTabWidget* pgcFinans = nullptr;
    QWidget* tabCariHareket = nullptr;
    QWidget* tabYaslandirma = nullptr;
    QWidget* tabEvrakListesi = nullptr;
    QWidget* tabBABS = nullptr;
    QWidget* tabBankaHesaplari = nullptr;
    QWidget* tabPuan = nullptr;
    QWidget* pnlAylikCari = nullptr;
    QGroupBox* grpBakiye = nullptr;
    QLineEdit* numBorcToplami = nullptr;
    QLineEdit* numAlacakToplami = nullptr;
    QLineEdit* numBakiye = nullptr;
    QPushButton* btnCariHesap = nullptr;
    QPushButton* btnCariPrint = nullptr;
    QPushButton* btnOncekiSene = nullptr;
    QPushButton* btnYaslandirma = nullptr;
    QToolButton* btnVade = nullptr;
    YaslandirmaSayfasi* yaslandirmaSayfasi = nullptr;
    QPushButton* btnEvrakGetir = nullptr;
    QPushButton* BtnPuan = nullptr;
    QToolButton* btnMusteriBilgi = nullptr;
    ui::Grid* grdCarihareket = nullptr;
    ui::Grid* grdAylikBorc = nullptr;
    ui::Grid* grdEvrak = nullptr;
    ui::Grid* grdBABSMusteri = nullptr;
    ui::Grid* grdBanka = nullptr;
    ui::Grid* grdPuan = nullptr;

protected:
    void hideEvent(QHideEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void altSayfaDegisti(int index);
    void tabCariHareketShow();
    void aylikBorcYukle();
    void toplamlariYaz(double borc, double alacak);
    void excelMenusu(ui::Grid* grid);

    MainContext* ctx_ = nullptr;
    double borc_ = 0, alacak_ = 0, bakiye_ = 0;
    bool gecis_ = false;  // finansAc is arranging the page
};
