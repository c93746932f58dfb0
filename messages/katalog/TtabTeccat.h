#pragma once
#include <QWidget>

class QPushButton;
namespace tarayici {
class Tarayici;
}

// The catalogue web page: the address of the setting katalogAdresi, loaded
// in the embedded browser the first time the page is shown in a run.
class TtabTeccat : public QWidget {
    Q_OBJECT
public:
    explicit TtabTeccat(QWidget* parent = nullptr);
    void tabTeccatShow();
    void btnTeccatYenileClick();  // "Sayfayı Yenile"
    bool yuklendi() const { return yuklendi_; }

    QPushButton* btnTeccatYenile = nullptr;
    tarayici::Tarayici* WebBrowserTeccat = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool yuklendi_ = false;
};

// Registers tabTeccat (shown by the tool button btnTaccat).
void katalogSayfasiniKaydet();
