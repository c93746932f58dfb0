#pragma once
#include <QString>
#include <QTimer>
#include <QWidget>

// The desktop alert in the bottom-right corner of the screen: header
// "Uyari (detail)", the message as body. It fades in, stays, fades out and
// frees itself; a click on the message opens the order approval sub-page.
class TPopupMessage : public QWidget {
    Q_OBJECT
public:
    TPopupMessage(const QString& mesaj, const QString& detay);

    static constexpr int kGirisAdimMs = 25;
    static constexpr int kBeklemeMs = 3000;
    static constexpr int kCikisAdimMs = 50;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void adim();
    QTimer zamanlayici_;
    int asama_ = 0;  // 0 fade in, 1 stay, 2 fade out
    int adimNo_ = 0;
};

// Shows one alert (the pointer is valid until it frees itself).
TPopupMessage* PopupMessage(const QString& mesaj, const QString& detay);
