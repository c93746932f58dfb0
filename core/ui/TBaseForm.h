#pragma once
#include <QWidget>

#include "core/ui/KayitKumesi.h"

class QFrame;
class QLabel;
class QToolButton;

namespace db {
class Connection;
}

// The base of single-table editing windows: a strip of four record buttons
// on the left and the descendant's own controls on pnlBase, all working on
// the record set qryKayit. Opens maximised and frees itself when closed.
class TBaseForm : public QWidget {
    Q_OBJECT
public:
    explicit TBaseForm(db::Connection& dbSirket, QWidget* parent = nullptr);

    void goster();  // shows the window maximised

    // Button enabling from the state of qryKayit.
    void TuslariAyarla();

    void btnEkleClick();
    void btnSILClick();
    void btnKAYDETClick();
    void btnVAZGECClick();

    QWidget* pnlBase = nullptr;
    QFrame* pnlTuslar = nullptr;
    QLabel* pnlIslemler = nullptr;
    QToolButton* btnEkle = nullptr;
    QToolButton* btnSIL = nullptr;
    QToolButton* btnKAYDET = nullptr;
    QToolButton* btnVAZGEC = nullptr;
    KayitKumesi qryKayit;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void dtsKayitStateChange();
    void guvenli(const std::function<void()>& action);
};
