#pragma once
#include <QWidget>

class QPushButton;

// The screen-dimming backdrop: a translucent black layer over the whole main
// window, shown behind modal dialogs while dimming is switched on.
class TFormArkaplan : public QWidget {
    Q_OBJECT
public:
    explicit TFormArkaplan(QWidget* mainWindow);

    QPushButton* btnIptal = nullptr;  // present but never shown

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

namespace ui {

// The setting that decides whether dialogs dim the screen (off by default).
void ekranKarartmaAyarla(bool on);
bool ekranKarartmaAcik();

// Detaches the dimming from modal windows for its life (the windows a big
// dialog opens meanwhile do not dim the screen), then puts the setting back.
class KarartmaAskisi {
public:
    KarartmaAskisi() : onceki_(ekranKarartmaAcik()) { ekranKarartmaAyarla(false); }
    ~KarartmaAskisi() { ekranKarartmaAyarla(onceki_); }
    KarartmaAskisi(const KarartmaAskisi&) = delete;
    KarartmaAskisi& operator=(const KarartmaAskisi&) = delete;

private:
    bool onceki_;
};

// Shows (on) or hides the backdrop over `main` (the main form when null).
// Calls nest: the backdrop goes away when every "on" has had its "off".
void ekranKarart(QWidget* main, bool on);

// The backdrop of a window, or null when none was ever shown on it.
TFormArkaplan* arkaplan(QWidget* main);

}  // namespace ui
