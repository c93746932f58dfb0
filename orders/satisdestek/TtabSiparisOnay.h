#pragma once
#include <QByteArray>
#include <QList>
#include <QWidget>
#include <functional>

class MainContext;
class QCheckBox;
class QMenu;
class QAction;
class QPushButton;

namespace ui {
class Grid;
}

// "Sipariş Onay", the order monitor of the sales-support page: waiting and
// failed orders, reloaded by "Yenile" and by the main window's timer
// tmrSiparisOnay, with a sound and a pop-up notice while the user looks
// elsewhere. Other parts add their commands to its popup menu and grid.
class TtabSiparisOnay : public QWidget {
    Q_OBJECT
public:
    explicit TtabSiparisOnay(MainContext* ctx, QWidget* parent = nullptr);

    // ---- what other parts use
    ui::Grid* grid() const { return grdSiparisOnay; }     // view grdSiparisOnayView
    QMenu* popupMenu() const { return ppSiparisOnay; }
    int odakSiparisNo() const;                 // -1 when the list is empty
    QList<int> seciliSiparisNolari() const;    // the selected rows' orders, in the order shown
    void yenile();                             // reload (the rules of a timer tick)
    void zamanlayiciBaslat();                  // tmrSiparisOnay
    void zamanlayiciDurdur();

    // ---- handlers
    void tmrSiparisOnayTimer() { yenile(); }
    void btnYenileClick() { yenile(); }
    void mnHataGosterClick();

    // Plays the order sound (a WAVE image) without waiting; tests replace it.
    static std::function<void(const QByteArray&)>& sesCalici();

    QPushButton* btnYenile = nullptr;
    QCheckBox* chkSes = nullptr;
    QCheckBox* chkMesaj = nullptr;
    QCheckBox* chkKilit = nullptr;  // "Kilitliler Gelmesin"
    ui::Grid* grdSiparisOnay = nullptr;
    QMenu* ppSiparisOnay = nullptr;
    QAction* mnHataGoster = nullptr;

signals:
    // A double click on an order (the order detail window opens it).
    void siparisCiftTiklandi(int siparisNo);
    // After every successful reload.
    void yenilendi();

private:
    void sutunlariKur();
    bool bakiliyor() const;  // the user is looking at this very tab

    MainContext* ctx_;
};
