/*
 * Draws the demo pictures pixel by pixel and returns them as encoded bytes. The three picture
 * functions take palette colours from renk, mix them with karistir, write the rows straight into a
 * 32-bit image and hand it to kodla for encoding. No changing state is kept between calls, so the
 * same arguments give the same pixels.
 */
#include "tools/siparis-kurulum/DemoResim.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <cmath>

namespace demo {
namespace {

// The channels lie three palette entries apart, so one cesit gets different colours for kanal 0, 1
// and 2: cesit 6 with kanal 1 gives (6 + 3) % 8 = 1. cesit must not be negative, as % would keep
// the sign and index before the array.
QRgb renk(int cesit, int kanal) {
    static const QRgb renkler[] = {qRgb(200, 40, 40),  qRgb(30, 90, 170),  qRgb(40, 140, 70),
                                   qRgb(230, 150, 20), qRgb(110, 60, 150), qRgb(20, 140, 150),
                                   qRgb(90, 90, 90),   qRgb(170, 110, 50)};
    return renkler[(cesit + kanal * 3) % 8];
}

// t runs from 0 (all a) to 1 (all b), and fractions are cut off: 200 towards 255 at 0.75 is
// 241.25, stored as 241.
QRgb karistir(QRgb a, QRgb b, double t) {
    return qRgb(int(qRed(a) * (1 - t) + qRed(b) * t), int(qGreen(a) * (1 - t) + qGreen(b) * t),
                int(qBlue(a) * (1 - t) + qBlue(b) * t));
}

QByteArray kodla(const QImage& img, ResimTuru tur) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, tur == ResimTuru::Png ? "png" : "jpeg");
    if (tur == ResimTuru::Jpeg) w.setQuality(80);
    if (!w.write(img)) {
        // Without the JPEG plugin the picture still exists, as PNG.
        bytes.clear();
        // Back to the start, since a failed write may have moved the position and the PNG must
        // begin at byte 0.
        buf.seek(0);
        img.save(&buf, "png");
    }
    return bytes;
}

}  // namespace

QByteArray urunResmi(int cesit, ResimTuru tur) {
    const int w = 160, h = 120;
    QImage img(w, h, QImage::Format_RGB32);
    const QRgb arka1 = qRgb(245, 245, 240), arka2 = karistir(renk(cesit, 1), qRgb(255, 255, 255), 0.75);
    const QRgb parca = renk(cesit, 0), golge = karistir(parca, qRgb(0, 0, 0), 0.45);
    const int sekil = cesit % 4;
    for (int y = 0; y < h; ++y) {
        // The cast relies on Format_RGB32, which stores one QRgb per pixel.
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            QRgb c = karistir(arka1, arka2, double(y) / h);
            const double dx = x - w / 2.0, dy = y - h / 2.0, r = std::sqrt(dx * dx + dy * dy);
            bool ic = false, kenar = false;
            switch (sekil) {
            case 0:  // disc with a hub and holes
                ic = r < 48 && r > 14;
                // The angle is cut into twelfths of a turn and the even ones are drawn between
                // radius 24 and 30.
                kenar = std::fabs(r - 48) < 2 || (r < 30 && r > 24 && int(std::atan2(dy, dx) * 6 / 3.14159) % 2 == 0);
                break;
            case 1:  // box with a lid line
                ic = std::abs(int(dx)) < 55 && std::abs(int(dy)) < 35;
                kenar = ic && (std::abs(int(dx)) > 52 || std::abs(int(dy)) > 32 || std::abs(int(dy + 15)) < 2);
                break;
            case 2:  // cylinder (shock absorber, filter)
                ic = std::abs(int(dx)) < 22 && std::abs(int(dy)) < 50;
                kenar = ic && (std::abs(int(dx)) > 19 || (int(dy) % 12 == 0));
                break;
            default:  // ring (bearing)
                ic = r < 45 && r > 28;
                kenar = std::fabs(r - 36) < 3;
                break;
            }
            // The white share falls from 0.25 at the top to almost 0 at the bottom. The outline
            // comes after it and so wins where both apply.
            if (ic) c = karistir(parca, qRgb(255, 255, 255), 0.25 * (1.0 - double(y) / h));
            if (kenar) c = golge;
            line[x] = c;
        }
    }
    return kodla(img, tur);
}

QByteArray bannerResmi(int cesit, int genislik, int yukseklik) {
    QImage img(genislik, yukseklik, QImage::Format_RGB32);
    const QRgb a = renk(cesit, 0), b = renk(cesit, 2), c = qRgb(255, 255, 255);
    for (int y = 0; y < yukseklik; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < genislik; ++x) {
            QRgb p = karistir(a, b, double(x) / genislik);
            // One diagonal band of 14 pixels in every 70 is lightened.
            if (((x + y) / 14) % 5 == 0) p = karistir(p, c, 0.35);
            line[x] = p;
        }
    }
    return kodla(img, ResimTuru::Jpeg);
}

QByteArray duyuruResmi(int cesit) {
    QImage img(400, 250, QImage::Format_RGB32);
    const QRgb a = renk(cesit, 1), c = qRgb(255, 255, 255);
    for (int y = 0; y < 250; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < 400; ++x) {
            const double dx = x - 200, dy = y - 125;
            // The ellipse has half axes of about 158 and 95 pixels.
            line[x] = (dx * dx / 25000 + dy * dy / 9000) < 1 ? c : karistir(a, c, double(y) / 500);
        }
    }
    return kodla(img, ResimTuru::Png);
}

}  // namespace demo
