#pragma once
#include <QUrl>
#include <QWidget>

class MainContext;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
namespace tarayici {
class Tarayici;
}
namespace ui {
class Grid;
}

// The virtual POS page: the announcement picture, the direct POS page
// "Sanal Pos İşlem" (a payment request, then the payment site), the other
// payment system "Sanal Pos 2" and the receipts "Pos Makbuzları". The
// payment itself and the card data stay on the payment site.
class TtabSanalPOS : public QWidget {
    Q_OBJECT
public:
    explicit TtabSanalPOS(MainContext* ctx, QWidget* parent = nullptr);

    // btnSanalPos: the page with its receipts in front.
    void btnSanalPosClick();
    // Payment before an order: the page with "Sanal Pos İşlem" in front,
    // without a request of its own (the one-shot tag).
    void odemeIcinGoster();
    // A payment page address: the system browser with PosExternal, the
    // embedded browser otherwise; false when nothing was opened.
    bool odemeAdresiAc(const QUrl& adres);
    // After login: the other payment system, when one is active.
    void DigerSanalPos();
    // The switches of the settings load (PosExternal, POS_IMAGE).
    void ayarlariUygula();

    void tabPosShow();        // also "Sayfayı Yenile" (btnPos)
    void tabPos2Show();       // also btnPos2
    void tabPosMakbuzShow();
    void grdPosMakbuzViewDblClick();
    void mmPosMakbuzClick();  // "Sanal Pos Makbuz": the printed receipt

    bool tabPosTag() const { return tabPosTag_; }

    QTabWidget* pgcSanalPos = nullptr;
    QWidget* tabPosDuyuru = nullptr;
    QLabel* imgPOS = nullptr;
    QWidget* tabPos = nullptr;
    tarayici::Tarayici* WebBrowserPos = nullptr;
    QPushButton* btnPos = nullptr;
    QLabel* lblPosHarici = nullptr;
    QWidget* tabPos2 = nullptr;
    tarayici::Tarayici* WebBrowserPos2 = nullptr;
    QPushButton* btnPos2 = nullptr;
    QWidget* tabPosMakbuz = nullptr;
    ui::Grid* grdPosMakbuz = nullptr;
    QMenu* ppPosMakbuz = nullptr;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    MainContext* ctx_;
    bool tabPosTag_ = false;
};
