/*
 * Turns the codes and numbers of product rows into what a grid shows: small painted icons, hint
 * texts and cell or row colours. The icons are drawn in code by the helpers around ciz and kept in
 * function-local statics, so each is painted on first use and then shared. Picture and hint
 * functions come in pairs that read the same codes, and a code added to one needs its entry in the
 * other. For row colours, satirStili reads the fields, satirSinifi picks a class and sinifStili
 * turns it into colours, with satirRenkleri() as the adjustable palette.
 */
#include "core/urun/UrunGorunum.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include <initializer_list>

#include "core/util/SayiBicimi.h"

namespace urun {

namespace {

// Height of the icons in pixels, and their width unless a caller asks for a wider one.
constexpr int kBoy = 16;

// Runs f before returning, so the callers' lambdas may capture their arguments by reference. The
// helpers use coordinates ending in .5 because a one-pixel pen is centred on its path: a line at
// 1.5 fills pixel 1 exactly instead of blurring over two.
QIcon ciz(const std::function<void(QPainter&)>& f, int genislik = kBoy) {
    QPixmap pm(genislik, kBoy);
    // A new pixmap has undefined content, so the background must be cleared before drawing.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    f(p);
    // Painting has to end before the pixmap is handed to the icon, as it may not be shared while a
    // painter is still active on it.
    p.end();
    return QIcon(pm);
}

// A closed outline through the points, in the painter's current pen and brush.
void kapaliCizgi(QPainter& p, std::initializer_list<QPointF> noktalar) {
    QPainterPath yol;
    // The first point only sets the start; each later one adds an edge.
    for (const QPointF& n : noktalar) {
        if (yol.elementCount() == 0)
            yol.moveTo(n);
        else
            yol.lineTo(n);
    }
    // Adds the edge back to the start, so callers do not repeat the first point.
    yol.closeSubpath();
    p.drawPath(yol);
}

// A short bold text centred on the picture, dark or light against its colour.
void ortaYazi(QPainter& p, const QColor& zemin, int genislik, const QString& metin) {
    QFont f = p.font();
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    // Replaces the outline pen, so the shape must be drawn before its text. The orange (245, 160,
    // 20) has a lightness of about (245 + 20) / 2 = 132, not above 150, and gets white text.
    p.setPen(zemin.lightness() > 150 ? Qt::black : Qt::white);
    p.drawText(QRect(0, 0, genislik, kBoy), Qt::AlignCenter, metin);
}

// A round badge with an optional letter: the stock states.
QIcon rozet(const QColor& renk, const QString& harf = QString()) {
    return ciz([&](QPainter& p) {
        p.setPen(QPen(renk.darker(150), 1));
        p.setBrush(renk);
        p.drawEllipse(QRectF(1.5, 1.5, kBoy - 3, kBoy - 3));
        if (!harf.isEmpty()) {
            ortaYazi(p, renk, kBoy, harf);
        }
    });
}

// A rounded square holding a short text: history codes, campaign kinds.
QIcon etiket(const QColor& renk, const QString& metin, int genislik = kBoy) {
    return ciz(
        [&](QPainter& p) {
            p.setPen(QPen(renk.darker(160), 1));
            p.setBrush(renk);
            p.drawRoundedRect(QRectF(0.5, 1.5, genislik - 1, kBoy - 3), 3, 3);
            ortaYazi(p, renk, genislik, metin);
        },
        genislik);
}

// Two overlapping sheets: an equivalent exists.
QIcon ikiYaprak(const QColor& renk) {
    return ciz([&](QPainter& p) {
        p.setPen(QPen(renk.darker(170), 1));
        p.setBrush(renk.lighter(130));
        p.drawRect(QRectF(1.5, 1.5, 8, 9));
        p.setBrush(renk);
        p.drawRect(QRectF(6.5, 5.5, 8, 9));
    });
}

}  // namespace

// Keyed by the stock state codes that stokDurumMusteriIpucu explains. As with the other icon
// functions here, the first call paints pixmaps, so the QGuiApplication must already exist. The
// returned reference stays valid for the rest of the run.
const QHash<QString, QIcon>& durumResimleri() {
    static const QHash<QString, QIcon> resimler = {
        {QStringLiteral("1VAR"), rozet(QColor(40, 170, 60))},
        {QStringLiteral("2KRT"), rozet(QColor(245, 160, 20), QStringLiteral("!"))},
        {QStringLiteral("3YOL"), rozet(QColor(40, 110, 220), QStringLiteral("»"))},
        {QStringLiteral("4SU"), rozet(QColor(140, 70, 190), QStringLiteral("S"))},
        {QStringLiteral("5YOK"), rozet(QColor(210, 35, 35))},
        {QStringLiteral("3ARA"), rozet(QColor(250, 225, 40), QStringLiteral("?"))},
        {QStringLiteral("3MAL"), rozet(QColor(20, 160, 160), QStringLiteral("M"))},
    };
    return resimler;
}

// The code is trimmed because padded text would miss its key. An unknown code gives a null icon,
// so nothing is drawn.
QIcon durumResmi(const QString& kod) { return durumResimleri().value(kod.trimmed()); }

// The keys join the digits of the facts that hold, in rising order: 1 bought this year, 2 bought
// last year, 3 in the basket. The picture shows 3 as S, so "13" reads "1S". Longer texts get wider
// icons, 22 pixels for two characters and 28 for three. stokIconIpucu holds the matching hints.
const QHash<QString, QIcon>& gecmisResimleri() {
    static const QHash<QString, QIcon> resimler = [] {
        QHash<QString, QIcon> h;
        const QColor renk1(60, 140, 220), renk2(120, 120, 120), renk3(230, 130, 30);
        h.insert(QStringLiteral("1"), etiket(renk1, QStringLiteral("1")));
        h.insert(QStringLiteral("2"), etiket(renk2, QStringLiteral("2")));
        h.insert(QStringLiteral("3"), etiket(renk3, QStringLiteral("S")));
        h.insert(QStringLiteral("12"), etiket(renk1, QStringLiteral("12"), 22));
        h.insert(QStringLiteral("13"), etiket(renk3, QStringLiteral("1S"), 22));
        h.insert(QStringLiteral("23"), etiket(renk3.darker(120), QStringLiteral("2S"), 22));
        h.insert(QStringLiteral("123"), etiket(QColor(180, 40, 120), QStringLiteral("12S"), 28));
        return h;
    }();
    return resimler;
}

// The three icons are painted once; only the small map around them is built per call, because its
// content depends on the flag.
QHash<QString, QIcon> muadilResimleri(bool muadilVarYok) {
    static const QIcon stokta = ikiYaprak(QColor(40, 170, 60));
    static const QIcon genel = ikiYaprak(QColor(80, 110, 200));
    static const QIcon yok = ikiYaprak(QColor(210, 60, 60));
    // Without the distinction both values show the second picture.
    if (!muadilVarYok) return {{QStringLiteral("1"), genel}, {QStringLiteral("2"), genel}};
    return {{QStringLiteral("1"), stokta}, {QStringLiteral("2"), yok}};
}

// Values other than 1 and 2 have no key, so 0 yields a null icon.
QIcon muadilResmi(int deger, bool muadilVarYok) {
    return muadilResimleri(muadilVarYok).value(QString::number(deger));
}

// The keys are the campaign kinds of kampanyaIpucu: 1 is a net price, 2 a percentage.
const QHash<QString, QIcon>& kampanyaResimleri() {
    static const QHash<QString, QIcon> resimler = {
        {QStringLiteral("1"), etiket(QColor(200, 30, 30), QStringLiteral("N"))},
        {QStringLiteral("2"), etiket(QColor(230, 120, 0), QStringLiteral("%"))},
    };
    return resimler;
}

QIcon kameraResmi() {
    static const QIcon i = ciz([](QPainter& p) {
        p.setPen(QPen(QColor(50, 50, 50), 1));
        p.setBrush(QColor(90, 90, 100));
        p.drawRoundedRect(QRectF(1.5, 4.5, 13, 9), 2, 2);
        p.drawRect(QRectF(5.5, 2.5, 5, 2));
        p.setBrush(QColor(170, 210, 255));
        p.drawEllipse(QRectF(5, 6, 6, 6));
    });
    return i;
}

QIcon notResmi() {
    static const QIcon i = ciz([](QPainter& p) {
        p.setPen(QPen(QColor(120, 100, 20), 1));
        p.setBrush(QColor(255, 235, 120));
        // The step from (10.5, 1.5) to (13.5, 4.5) cuts off the upper right corner of the sheet.
        kapaliCizgi(p, {{2.5, 1.5}, {10.5, 1.5}, {13.5, 4.5}, {13.5, 14.5}, {2.5, 14.5}});
        // Draws three text lines, at heights 6.5, 9.5 and 12.5.
        for (int y = 6; y <= 12; y += 3) p.drawLine(QPointF(4.5, y + 0.5), QPointF(11.5, y + 0.5));
    });
    return i;
}

QIcon tamamlayiciResmi() {
    static const QIcon i = etiket(QColor(0, 140, 120), QStringLiteral("T"));
    return i;
}

QIcon fabrikaResmi() {
    static const QIcon i = ciz([](QPainter& p) {
        // Since y grows downwards, the outline runs up the left side, along two roof teeth at 7.5
        // and 10.5, then up to a chimney at 2.5 and down the right side.
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(150, 120, 90));
        kapaliCizgi(p, {{1.5, 14.5}, {1.5, 7.5}, {5.5, 10.5}, {5.5, 7.5}, {9.5, 10.5}, {9.5, 2.5}, {13.5, 2.5},
                        {13.5, 14.5}});
    });
    return i;
}

QIcon resimBasligi() { return kameraResmi(); }

QIcon katalogResmi() {
    static const QIcon i = ciz([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 100, 160));
        // Without a pen the squares can sit on whole pixels: they cover 2 to 7 and 9 to 14 both
        // ways, leaving a gap and a margin of two pixels.
        for (int x = 0; x < 2; ++x)
            for (int y = 0; y < 2; ++y) p.drawRect(QRectF(2 + x * 7, 2 + y * 7, 5, 5));
    });
    return i;
}

// ---------------------------------------------------------------- hints

QString stokDurumMusteriIpucu(const QString& kod, const QString& arayinizMetni) {
    // Trimmed as in durumResmi, so that icon and hint agree on a padded code. The text for 3ARA
    // comes from the caller; an unknown code has no hint.
    const QString k = kod.trimmed();
    if (k == QLatin1String("1VAR")) return QStringLiteral("Stok Var");
    if (k == QLatin1String("5YOK")) return QStringLiteral("Stok Yok");
    if (k == QLatin1String("2KRT")) return QStringLiteral("Stok Kritik Miktarda");
    if (k == QLatin1String("3YOL")) return QStringLiteral("Stok Tedarik Sürecinde");
    if (k == QLatin1String("4SU")) return QStringLiteral("Sipariş Üzerine Getirtilir.");
    if (k == QLatin1String("3ARA")) return arayinizMetni;
    if (k == QLatin1String("3MAL")) return QStringLiteral("Mal Kabul Aşamasında.");
    return {};
}

// An unknown or empty code gives a null string, just as gecmisResimleri has no picture for it.
QString stokIconIpucu(const QString& kod) {
    static const QHash<QString, QString> metinler = {
        {QStringLiteral("1"), QStringLiteral("Bu sene almış")},
        {QStringLiteral("2"), QStringLiteral("Geçen sene almış")},
        {QStringLiteral("3"), QStringLiteral("Sepette var")},
        {QStringLiteral("12"), QStringLiteral("Bu Sene ve geçen sene almış")},
        {QStringLiteral("13"), QStringLiteral("Bu Sene almış ve sepette var")},
        {QStringLiteral("23"), QStringLiteral("Geçen Sene almış ve sepette var")},
        {QStringLiteral("123"), QStringLiteral("Bu Sene, geçen sene almış ve sepette var")},
    };
    return metinler.value(kod.trimmed());
}

// Follows muadilResimleri: when the flag is off, 1 and 2 share one text as they share one picture.
// When it is on, the hint is the one used for the basket.
QString muadilIpucu(int deger, bool muadilVarYok) {
    if (deger != 1 && deger != 2) return {};
    if (!muadilVarYok) return QStringLiteral("Muadili var");
    return sepetMuadilIpucu(deger);
}

QString sepetMuadilIpucu(int deger) {
    if (deger == 1) return QStringLiteral("Muadili var, stokta mevcut");
    if (deger == 2) return QStringLiteral("Muadili var, stokta mevcut değil");
    return {};
}

QString tamamlayiciIpucu(double deger) {
    return deger > 0 ? QStringLiteral("Tamamlayıcısı var") : QString();
}

QString kampanyaIpucu(int deger) {
    if (deger == 1) return QStringLiteral("Net Fiyat Kampanyası");
    if (deger == 2) return QStringLiteral("Yüzde Kampanyası");
    return {};
}

QString fiyatDokumu(const std::array<double, 7>& o, double net, double kdvNet) {
    QString s = QStringLiteral("İskonto : %");
    for (int i = 0; i < 3; ++i)
        if (o[i] > 0) s += sayiGenel(o[i]) + QLatin1Char('+');
    if (o[3] > 0) s += sayiGenel(o[3]);
    for (int i = 4; i < 7; ++i)
        if (o[i] > 0) s += QLatin1Char('+') + sayiGenel(o[i]);
    s += QStringLiteral("\n\nNet Fiyat : ") + sayiBicimle(net, QStringLiteral("###,##0.00")) +
         QStringLiteral(" TL\nKDV'li Net Fiyat : ") + sayiBicimle(kdvNet, QStringLiteral("###,##0.00")) +
         QStringLiteral(" TL");
    return s;
}

QString kilitIpucu(const QVariant& kilitli, const QVariant& kilitSebep) {
    // Exactly "H" suppresses the reason. Any other value, including an empty one, returns the text
    // of kilitSebep.
    return kilitli.toString() != QLatin1String("H") ? kilitSebep.toString() : QString();
}

QString fiyatIpucu(const QVariant& deger) {
    // Goes through sayiDegeri, so a null or unreadable price is formatted as 0.
    return sayiBicimle(sayiDegeri(deger), QStringLiteral("###,##0.00"));
}

// ---------------------------------------------------------------- styles

double sayiDegeri(const QVariant& v) {
    // Null and invalid values count as 0, which lets the style functions below take a missing
    // field without a check of their own.
    if (v.isNull() || !v.isValid()) return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok) return d;
    // QVariant reads text with a decimal point only. "12,5" fails above, becomes "12.5" here and
    // gives 12.5; text that still does not parse counts as 0.
    QString t = v.toString().trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const double d2 = t.toDouble(&ok);
    return ok ? d2 : 0;
}

ui::HucreStili miktarStili(const QVariant& deger) {
    ui::HucreStili s;
    // Zero, negative, null and unreadable quantities all take the red branch.
    if (sayiDegeri(deger) > 0) {
        s.arkaPlan = QColor(121, 255, 121);
        s.yazi = Qt::black;
    } else {
        s.arkaPlan = QColor(255, 91, 91);
        s.yazi = Qt::white;
    }
    return s;
}

// The colour code outranks the campaign because it is tested later. Campaign 1 with colour 2 gives
// Renk2, while campaign 1 with colour 0 or 4 stays Kampanya, since only 1, 2 and 3 are colour
// codes.
SatirSinifi satirSinifi(const QVariant& kampanya, const QVariant& renk1) {
    SatirSinifi s = SatirSinifi::Normal;
    if (sayiDegeri(kampanya) > 0) s = SatirSinifi::Kampanya;
    const double r = sayiDegeri(renk1);
    if (r == 1) s = SatirSinifi::Renk1;
    if (r == 2) s = SatirSinifi::Renk2;
    if (r == 3) s = SatirSinifi::Renk3;
    return s;
}

// Returns a modifiable reference to the one palette of the run. sinifRengi reads it on every call,
// so a changed colour applies from the next style request without any refresh of stored values.
SatirRenkleri& satirRenkleri() {
    static SatirRenkleri r;
    return r;
}

QColor sinifRengi(SatirSinifi s) {
    const SatirRenkleri& r = satirRenkleri();
    // A colour left invalid in the palette means "not set" and falls back to the built-in one.
    auto ya = [](const QColor& c, const QColor& varsayilan) { return c.isValid() ? c : varsayilan; };
    switch (s) {
    case SatirSinifi::Kampanya: return ya(r.kampanya, QColor(255, 255, 170));
    case SatirSinifi::Renk1: return ya(r.renk1, QColor(255, 215, 215));
    case SatirSinifi::Renk2: return ya(r.renk2, QColor(210, 230, 255));
    case SatirSinifi::Renk3: return ya(r.renk3, QColor(215, 255, 215));
    case SatirSinifi::Normal: break;
    }
    // Normal rows get an invalid colour, meaning no colour of their own.
    return {};
}

ui::HucreStili sinifStili(SatirSinifi s) {
    ui::HucreStili st;
    // Text is forced to black only along with a coloured background; a normal row keeps the
    // default style.
    if (s != SatirSinifi::Normal) {
        st.arkaPlan = sinifRengi(s);
        st.yazi = Qt::black;
    }
    return st;
}

ui::HucreStili satirStili(const ui::HucreBaglami& c) {
    try {
        // Data sets without these columns are accepted: a missing one becomes a null value, which
        // satirSinifi reads as 0, and the row stays normal.
        const QVariant kmp = c.veri.hasField(QStringLiteral("KAMPANYA")) ? c.alan(QStringLiteral("KAMPANYA")) : QVariant();
        const QVariant renk = c.veri.hasField(QStringLiteral("RENK1")) ? c.alan(QStringLiteral("RENK1")) : QVariant();
        return sinifStili(satirSinifi(kmp, renk));
    } catch (const std::exception&) {
        // A failed field read costs the row its colour but does not let the exception reach the
        // caller.
        return {};
    }
}

}  // namespace urun
