#pragma once
#include <QWidget>

class QLabel;
class QTimer;

// The wait window: borderless, always on top, centred on the main form, a
// moving bar under the text. One instance serves the whole run.
//
// The work it waits for holds the event loop, and a window mapped just
// before is drawn only once the loop has handled its first expose (X11
// shows nothing until then). So over a window already on screen it is drawn
// inside that window, where painting needs no expose; before any window is
// shown it is a window of its own.
class TfrmPreloader : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPreloader(QWidget* parent = nullptr);

    void setMetin(const QString& text);
    QString metin() const;
    // Where it is drawn: inside `pencere` (a window on screen) or, with
    // nullptr, as a window of its own.
    void yerles(QWidget* pencere);
    int adim() const { return step_; }  // position of the moving bar

    QLabel* lblMesaj = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QTimer* timer_ = nullptr;
    int step_ = 0;
};

namespace ui {

inline const char* const kBekleyinMetni = "Lütfen Bekleyin...";

// The run's wait window, created on first use.
TfrmPreloader* frmPreloader();
// Shows it (with the default text when `text` is empty) and paints it at once,
// since the work that follows usually holds the event loop. No events are
// processed on the way.
void preloaderGoster(const QString& text = QString());
void preloaderGizle();
bool preloaderGorunur();

// Shows the wait window for a scope; it is hidden on every way out.
class BeklemeGostergesi {
public:
    explicit BeklemeGostergesi(const QString& text = QString()) { preloaderGoster(text); }
    ~BeklemeGostergesi() { preloaderGizle(); }
    BeklemeGostergesi(const BeklemeGostergesi&) = delete;
    BeklemeGostergesi& operator=(const BeklemeGostergesi&) = delete;
};

}  // namespace ui
