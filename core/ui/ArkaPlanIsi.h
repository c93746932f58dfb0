#pragma once
#include <QDialog>
#include <atomic>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;

// The wait window of a piece of work that runs beside the user interface: the
// text, the moving bar of the wait window and "İptal". The window stays until
// the work has ended; "İptal" (and closing it) only asks the work to stop.
class TfrmBekleme : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBekleme(const QString& metin, QWidget* parent = nullptr);

    bool iptalIstendi() const { return iptal_.load(); }
    const std::atomic_bool& iptalBayragi() const { return iptal_; }
    void iptalEt();  // what "İptal" does
    void isBitti();  // closes the window

    QLabel* lblMesaj = nullptr;
    QPushButton* btnIptal = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    void reject() override;  // Escape and the close button ask to stop as well

private:
    std::atomic_bool iptal_{false};
    bool bitti_ = false;
    QTimer* timer_ = nullptr;
    int step_ = 0;
};

namespace ui {

// Runs `is` on a worker thread while the wait window is shown modally over
// `parent`; the event loop keeps running meanwhile. `is` reads the flag it is
// given and should give up soon after it turns true. Answers what `is`
// answered (false when it threw); `iptal` tells whether the user cancelled.
bool arkaPlandaCalistir(QWidget* parent, const QString& metin,
                        const std::function<bool(const std::atomic_bool& iptal)>& is, bool* iptal = nullptr);

}  // namespace ui
