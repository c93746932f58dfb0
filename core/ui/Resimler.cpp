/*
 * Draws the pictures with QPainter on transparent pixmaps, so they can lie on any background.
 * yuvarlak supplies the disc for the tick, the caution, the question and the coloured list marks;
 * the triangle and the sheets are drawn on their own. Only isaret remembers its results; the
 * others paint afresh on each call.
 */
#include "core/ui/Resimler.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace ui::resim {
namespace {

QPixmap yuvarlak(int size, const QColor& fill, const QString& letter) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(fill.darker(130), qMax(1, size / 24)));
    p.setBrush(fill);
    // The inset keeps the outline from being cut at the edge. Size 48 gives a 2 pixel pen, a
    // margin of 3 and a 42 pixel disc; size 16 gives 1, 1 and 14.
    const int m = qMax(1, size / 16);
    p.drawEllipse(QRectF(m, m, size - 2 * m, size - 2 * m));
    if (!letter.isEmpty()) {
        QFont f;
        f.setBold(true);
        f.setPixelSize(qMax(6, size * 6 / 10));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, letter);
    }
    return pm;
}

}  // namespace

QPixmap olumlu(int size) {
    QPixmap pm = yuvarlak(size, QColor(46, 160, 67), QString());
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, qMax(2, size / 10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(size * 0.28, size * 0.52);
    tick.lineTo(size * 0.44, size * 0.68);
    tick.lineTo(size * 0.72, size * 0.34);
    p.drawPath(tick);
    return pm;
}

// Caution is an exclamation on amber: an "i" read as a mere note.
QPixmap dikkat(int size) { return yuvarlak(size, QColor(230, 140, 20), QStringLiteral("!")); }

QPixmap sorgu(int size) { return yuvarlak(size, QColor(33, 110, 200), QStringLiteral("?")); }

QPixmap uyari(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tri;
    tri.moveTo(size / 2.0, size * 0.06);
    tri.lineTo(size * 0.96, size * 0.92);
    tri.lineTo(size * 0.04, size * 0.92);
    tri.closeSubpath();
    p.setPen(QPen(QColor(170, 110, 0), qMax(1, size / 24)));
    p.setBrush(QColor(245, 180, 20));
    p.drawPath(tri);
    QFont f;
    f.setBold(true);
    f.setPixelSize(qMax(6, size / 2));
    p.setFont(f);
    p.setPen(Qt::black);
    // The text box sits low because the triangle is widest there: at size 48 it spans 8 to 44,
    // centring the sign on 26 instead of 24.
    p.drawText(QRect(0, size / 6, size, size * 3 / 4), Qt::AlignCenter, QStringLiteral("!"));
    return pm;
}

QIcon kopya() {
    const int s = 16;
    QPixmap pm(s, s);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 9, 10);
    // Drawn second, so its white fill covers the corner of the first sheet behind it.
    p.drawRect(5, 4, 9, 10);
    return QIcon(pm);
}

QIcon isaret(const QColor& color, const QString& letter, int size) {
    static QHash<QString, QIcon> cache;
    // Colour, letter and size together make the key, for example "#ff0000|A|16"; whatever else
    // comes to change the picture must join it.
    const QString key = color.name() + u'|' + letter + u'|' + QString::number(size);
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    QIcon icon(yuvarlak(size, color, letter));
    cache.insert(key, icon);
    return icon;
}

}  // namespace ui::resim
