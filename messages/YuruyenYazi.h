#pragma once
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

// A label whose text scrolls from right to left (MarqueeStatus).
class TMarquee : public QLabel {
    Q_OBJECT
public:
    explicit TMarquee(QWidget* parent = nullptr);
    void setKaydirmaGecikmesi(int ms);  // ms per step; 0 or less keeps the default
    int kaydirmaGecikmesi() const { return adim_.interval(); }
    void baslat();
    void durdur();
    bool kayiyor() const { return adim_.isActive(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QTimer adim_;
    int konum_ = 0;
};

// The marquee's text list and the tmrYuruyenYazi tick. The timer's tag
// counts the passes; the list is reloaded at the end of every
// YYaziTekrar-th pass.
class TYuruyenYazi : public QObject {
    Q_OBJECT
public:
    struct Yazi {
        QString yazi;
        int sure = 0;
    };
    TYuruyenYazi(TMarquee* marquee, QTimer* zamanlayici, QObject* parent = nullptr);

    void tmrYuruyenYaziTimer();
    int tag() const { return tag_; }
    const QList<Yazi>& liste() const { return liste_; }

private:
    void yukle();

    QPointer<TMarquee> marquee_;
    QPointer<QTimer> zamanlayici_;
    QList<Yazi> liste_;
    bool acik_ = false;
    int imlec_ = -1;
    bool sonda_ = false;
    int tag_ = 0;
};
