/*
 * Gives grids, combos and picture or resource loading a set of free functions that keep no state
 * of their own. Column builders fill a GridSutun and pass it to the grid, whose index they return.
 * Combo fillers walk a data set forward from its current row, so the caller's position decides
 * what is added. Loaders differ on failure: pictures come back empty, resources raise
 * KaynakHatasi.
 */
#include "core/ui/GridYardimci.h"

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QIODevice>

#include "core/ui/Grid.h"

namespace ui {

namespace {
QString sutunAdi(const Grid& view, const QString& field) {
    QString base = view.viewAdi();
    return base + field;
}
}  // namespace

int SutunEkle(Grid& view, const QString& caption, const QString& field, int width) {
    GridSutun s = GridSutun::metin(sutunAdi(view, field), caption, field, width);
    return view.sutunEkle(s);
}

int ParaSutunEkle(Grid& view, const QString& caption, const QString& field, int width,
                  const QString& format) {
    GridSutun s = GridSutun::sayi(sutunAdi(view, field), caption, field, format, width);
    return view.sutunEkle(s);
}

int AltToplamEkle(Grid& view, const QString& field, const QString& text, int kind,
                  const QString& format) {
    return view.altToplamEkle(field, text, kind, format);
}

void FillCombo(QComboBox* combo, const QStringList& items) {
    if (!combo) return;
    combo->clear();
    combo->addItems(items);
}

void KomboDoldur(QComboBox* combo, const QStringList& items) { FillCombo(combo, items); }

namespace {
void kalanlariEkle(QComboBox* combo, db::DataSet& rows) {
    if (rows.fieldCount() == 0) return;
    // With fields ID and AD the item shows AD and carries ID; with ID alone it shows and carries
    // ID.
    const int descCol = rows.fieldCount() > 1 ? 1 : 0;
    for (; !rows.eof(); rows.next()) {
        const int r = rows.recNo();
        combo->addItem(rows.value(r, descCol).toString(), rows.value(r, 0).toString());
    }
}
}  // namespace

void FillImageCombo(QComboBox* combo, db::DataSet& rows) {
    if (!combo) return;
    // The shared loop starts at the current row, so without this rewind rows already passed would
    // be left out.
    rows.first();
    combo->clear();
    kalanlariEkle(combo, rows);
}

void ResimliKomboEkle(QComboBox* combo, db::DataSet& rows) {
    if (!combo) return;
    kalanlariEkle(combo, rows);
}

QImage PNGLoadImage(QIODevice& stream) {
    if (!stream.isOpen() && !stream.open(QIODevice::ReadOnly)) return {};
    // A sequential device cannot seek, so it is read from where it stands.
    if (!stream.isSequential()) stream.seek(0);
    QImageReader reader(&stream);
    QImage img;
    if (!reader.read(&img)) return {};
    return img;
}

QImage PNGLoadImage(const QByteArray& bytes) {
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    return PNGLoadImage(b);
}

QByteArray GetResourceAsPointer(const QString& name, const QString& type) {
    if (name.trimmed().isEmpty() || name.contains(QLatin1String("..")))
        throw KaynakHatasi(QStringLiteral("Kaynak adı geçersiz: \"%1\"").arg(name));
    QStringList names{name};
    const int us = name.lastIndexOf(u'_');
    // Above 0, not -1, so a name whose only underscore comes first is not split into an empty stem
    // and an extension.
    if (us > 0) names << name.left(us) + u'.' + name.mid(us + 1);
    QStringList paths;
    for (const QString& n : names) {
        // "ses_wav" with type "WAVE" tries ses_wav, wave/ses_wav, ses.wav, then wave/ses.wav; the
        // first that exists wins.
        paths << QStringLiteral(":/resources/") + n;
        if (!type.isEmpty()) paths << QStringLiteral(":/resources/") + type.toLower() + u'/' + n;
    }
    for (const QString& p : paths) {
        QFile f(p);
        if (!f.exists()) continue;
        if (!f.open(QIODevice::ReadOnly))
            throw KaynakHatasi(QStringLiteral("Kaynak okunamadı: %1 (%2): %3")
                                   .arg(name, type, f.errorString()));
        return f.readAll();
    }
    throw KaynakHatasi(QStringLiteral("Kaynak bulunamadı: %1 (%2)").arg(name, type));
}

}  // namespace ui
