/*
 * Shows database texts one after another as a scrolling label. Each tick of the outer timer moves
 * TYuruyenYazi to its next text, hands it to TMarquee and sets how long it stays, while TMarquee
 * moves the text with a timer of its own. The list is read by yukle when none is open or the
 * passes are used up.
 */
#include "messages/YuruyenYazi.h"

#include <QPainter>

#include "core/DataListeModul.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/db/Query.h"
#include "core/login/TProgramUser.h"

TMarquee::TMarquee(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("MarqueeStatus"));
    setMinimumHeight(22);
    adim_.setInterval(30);
    connect(&adim_, &QTimer::timeout, this, [this] {
        const int genislik = fontMetrics().horizontalAdvance(text());
        konum_ -= 2;
        // A text 100 wide restarts from the right edge once konum_ falls below -100, when its last
        // pixel has left.
        if (konum_ < -genislik) konum_ = width();
        update();
    });
}

void TMarquee::setKaydirmaGecikmesi(int ms) {
    if (ms > 0) adim_.setInterval(ms);
}

void TMarquee::baslat() {
    konum_ = width();
    adim_.start();
}

void TMarquee::durdur() { adim_.stop(); }

void TMarquee::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // drawText takes the baseline, not the top: height 22, ascent 12 and descent 4 give 15, which
    // leaves 3 above and below.
    const int y = (height() + fontMetrics().ascent() - fontMetrics().descent()) / 2;
    p.drawText(kayiyor() ? konum_ : 0, y, text());
}

TYuruyenYazi::TYuruyenYazi(TMarquee* marquee, QTimer* zamanlayici, QObject* parent)
    : QObject(parent), marquee_(marquee), zamanlayici_(zamanlayici) {}

void TYuruyenYazi::yukle() {
    const TProgramUser& u = ProgramUser();
    db::Query q(DataListeModul().dbSirket, QStringLiteral("EXEC ap_GetYuruyenYazi :PLAKODU,:CARIKOD"));
    q.setParam(QStringLiteral("PLAKODU"), u.plasiyer() ? u.PlasiyerKodu : QString());
    q.setParam(QStringLiteral("CARIKOD"), u.plasiyer() ? QString() : u.CariKodu);
    // Closed and emptied before the query runs, so if it throws, the next tick finds acik_ false
    // and loads again.
    acik_ = false;
    liste_.clear();
    q.open();
    for (q.first(); !q.eof(); q.next())
        liste_.append({q.field(QStringLiteral("yazi")).asString(), q.field(QStringLiteral("sure")).asInt()});
    acik_ = true;
    imlec_ = liste_.isEmpty() ? -1 : 0;
    sonda_ = liste_.isEmpty();
}

void TYuruyenYazi::tmrYuruyenYaziTimer() {
    if (zamanlayici_) zamanlayici_->stop();
    try {
        if (acik_) {
            // With texts A and B the ticks show A, B, B, A, B, B: the tick that finds no next text
            // sets sonda_ and keeps the last one, and the following tick goes back to the first.
            if (!sonda_) {
                if (imlec_ + 1 < liste_.size())
                    ++imlec_;
                else
                    sonda_ = true;
            } else {
                imlec_ = liste_.isEmpty() ? -1 : 0;
                sonda_ = liste_.isEmpty();
            }
        }
        if (!acik_ || sonda_ || liste_.isEmpty()) {
            if (tag_ != 0 && tag_ != Properties().YYaziTekrar) {
                ++tag_;
            } else {
                if (marquee_) marquee_->setKaydirmaGecikmesi(Properties().YaziHizi);
                yukle();
                // Set after yukle, so a load that throws leaves tag_ at the value that leads to
                // another load.
                tag_ = 1;
            }
        }
        if (!liste_.isEmpty() && imlec_ >= 0 && marquee_) {
            const Yazi& y = liste_[imlec_];
            marquee_->durdur();
            marquee_->setText(y.yazi);
            marquee_->setToolTip(y.yazi);
            marquee_->baslat();
            // A text without its own time keeps the current interval.
            if (zamanlayici_ && y.sure > 0) zamanlayici_->setInterval(y.sure * 1000);
        }
    } catch (...) {
        // The running text stays quiet on errors; the next tick tries again.
    }
    // Outside the try, so the ticking goes on after an error too.
    if (zamanlayici_) zamanlayici_->start();
}
