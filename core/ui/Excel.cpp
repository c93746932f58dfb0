/*
 * Exports a grid in two ways that share the file-name handling and the exception type. The XLSX
 * path writes what the user sees: visible columns, rows in screen order and cells typed by the
 * column's kind. The Excel 97 path ignores the columns and writes the data set itself, field by
 * field, choosing a cell type from each value. Both check the row limit before a file is opened
 * and report failure by throwing; the dialog-driven entry turns that into a message and an empty
 * result.
 */
#include "core/ui/Excel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <xlsxwriter.h>

#include "core/ui/Biff8.h"
#include "core/ui/DialogService.h"
#include "core/ui/Grid.h"
#include "core/util/SayiBicimi.h"

namespace ui {

namespace {

lxw_datetime lxwTarih(const QDateTime& d) {
    lxw_datetime t;
    t.year = d.date().year();
    t.month = d.date().month();
    t.day = d.date().day();
    t.hour = d.time().hour();
    t.min = d.time().minute();
    // The library takes seconds as a double, so milliseconds travel as a fraction: 5 s and 250 ms
    // become 5.25.
    t.sec = d.time().second() + d.time().msec() / 1000.0;
    return t;
}

// A cell holds 32 767 characters at most; the writer refuses a longer text
// outright and would leave the cell empty, so the text is cut to fit.
lxw_error metinYaz(lxw_worksheet* ws, lxw_row_t r, lxw_col_t c, const QString& text, lxw_format* f) {
    constexpr int kEnFazla = 32767;
    return worksheet_write_string(ws, r, c, text.left(kEnFazla).toUtf8().constData(), f);
}

// Closes the workbook on every way out.
struct Kitap {
    lxw_workbook* wb = nullptr;
    ~Kitap() {
        if (wb) workbook_close(wb);
    }
};

}  // namespace

QString uzantiDegistir(const QString& fileName, const QString& extension) {
    const QFileInfo fi(fileName);
    QString name = fi.fileName();
    const int dot = name.lastIndexOf(u'.');
    // A dot in first place is part of the name, not the start of an extension: ".liste" becomes
    // ".liste.xlsx", while "rapor.2.xls" loses just its last part and becomes "rapor.2.xlsx".
    if (dot > 0) name.truncate(dot);
    name += u'.' + extension;
    // The folder part is cut from the given text rather than rebuilt, so its separators and
    // relative form stay as typed.
    const QString dir = fileName.left(fileName.size() - fi.fileName().size());
    return dir + name;
}

void xlsxYaz(const Grid& grid, const QString& fileName) {
    // Rows past the sheet's last one would be dropped without a word.
    const int satirlar = grid.kayitSayisi();
    // The caption takes one row, so the sheet's 1,048,576 rows leave room for 1,048,575 records.
    if (satirlar + 1 > int(LXW_ROW_MAX))
        throw ExcelHatasi(QStringLiteral("Excel dosyası en fazla %1 satır alabilir; listede %2 satır var.")
                              .arg(int(LXW_ROW_MAX) - 1)
                              .arg(satirlar));
    const QByteArray path = QFile::encodeName(fileName);
    Kitap k;
    k.wb = workbook_new(path.constData());
    if (!k.wb) throw ExcelHatasi(QStringLiteral("Excel dosyası oluşturulamadı: %1").arg(fileName));
    lxw_worksheet* ws = workbook_add_worksheet(k.wb, "Sayfa1");
    lxw_format* header = workbook_add_format(k.wb);
    format_set_bold(header);
    format_set_align(header, LXW_ALIGN_CENTER);
    lxw_format* date = workbook_add_format(k.wb);
    format_set_num_format(date, "dd.mm.yyyy");
    lxw_format* dateTime = workbook_add_format(k.wb);
    format_set_num_format(dateTime, "dd.mm.yyyy hh:mm:ss");
    QHash<QString, lxw_format*> numberFormats;
    // Formats are cached by the translated code, so columns and cells with the same mask share one
    // format object instead of adding a new one to the workbook per cell. An empty translation
    // gives null, which means the default cell format. The workbook owns the formats and frees
    // them when it closes.
    auto numberFormat = [&](const QString& mask) -> lxw_format* {
        const QString code = excelSayiBicimi(mask);
        if (code.isEmpty()) return nullptr;
        auto it = numberFormats.find(code);
        if (it != numberFormats.end()) return *it;
        lxw_format* f = workbook_add_format(k.wb);
        format_set_num_format(f, code.toUtf8().constData());
        numberFormats.insert(code, f);
        return f;
    };

    const QList<int> cols = grid.gorunurSutunlar();
    const db::DataSet& d = grid.veri();
    for (int i = 0; i < cols.size(); ++i) {
        const GridSutun& s = grid.sutun(cols[i]);
        metinYaz(ws, 0, lxw_col_t(i), s.baslik, header);
        // The sheet measures widths in characters, taken here as 7 pixels each: a 140-pixel column
        // becomes 20 wide, and a 16-pixel one is raised to the minimum of 4.
        worksheet_set_column(ws, lxw_col_t(i), lxw_col_t(i), std::max(4.0, grid.sutunGenisligi(cols[i]) / 7.0),
                             nullptr);
    }
    const QList<int> order = grid.siraliVeriSatirlari();
    lxw_row_t r = 1;
    auto tarihYaz = [&](lxw_row_t row, lxw_col_t col, const QDateTime& dt) {
        if (!dt.isValid()) return;
        lxw_datetime t = lxwTarih(dt);
        // A time of exactly midnight is taken as a date without a time and shown in the short
        // format; 08:30 on the same day gets the long one.
        worksheet_write_datetime(ws, row, col, &t, dt.time() == QTime(0, 0) ? date : dateTime);
    };
    for (int dr : order) {
        for (int i = 0; i < cols.size(); ++i) {
            const int c = cols[i];
            const GridSutun& s = grid.sutun(c);
            const int f = grid.model()->alanIndeksi(c);
            // A column without a field in the data set keeps its caption and its place, but its
            // cells stay empty, as null values do.
            if (f < 0) continue;
            const QVariant& v = d.row(dr).at(f);
            if (v.isNull() || !v.isValid()) continue;
            const lxw_col_t x = lxw_col_t(i);
            switch (s.tur) {
            case SutunTuru::Sayi: {
                bool ok = false;
                const double n = v.toDouble(&ok);
                // A value in a number column that does not convert, such as "yok", is kept as text
                // instead of being lost or written as 0.
                if (ok) worksheet_write_number(ws, r, x, n, numberFormat(s.bicim));
                else metinYaz(ws, r, x, v.toString(), nullptr);
                break;
            }
            case SutunTuru::Tarih:
                tarihYaz(r, x, tariheCevir(v));
                break;
            case SutunTuru::OnayKutusu:
                worksheet_write_boolean(ws, r, x, dogruMu(v), nullptr);
                break;
            case SutunTuru::Resim:
                break;
            default: {
                // Other column kinds go by the value's own type. Raw bytes have no useful text
                // form and leave the cell empty.
                if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) {
                    tarihYaz(r, x, tariheCevir(v));
                } else if (sayiMi(v)) {
                    worksheet_write_number(ws, r, x, v.toDouble(), numberFormat(s.bicim));
                } else if (v.typeId() != QMetaType::QByteArray) {
                    metinYaz(ws, r, x, v.toString(), nullptr);
                }
            }
            }
        }
        ++r;
    }
    // The library writes the file while closing, so disk errors show up here. The pointer is taken
    // out of the guard first: closing frees the workbook even on failure, and the guard would
    // otherwise close it a second time.
    lxw_workbook* wb = k.wb;
    k.wb = nullptr;
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR)
        throw ExcelHatasi(QStringLiteral("Excel dosyası yazılamadı: %1 (%2)")
                              .arg(fileName, QString::fromUtf8(lxw_strerror(err))));
}

QString SaveToExcel(Grid& grid, QWidget* parent) {
    const QString chosen = dialoglar().kaydetDosyasi(parent ? parent : &grid, QStringLiteral("Excel'e Aktar"),
                                                     QString(), QStringLiteral("Excel  (*.xls)|*.xls"));
    if (chosen.trimmed().isEmpty()) return {};
    const QString target = uzantiDegistir(chosen, QStringLiteral("xlsx"));
    try {
        xlsxYaz(grid, target);
    } catch (const ExcelHatasi& e) {
        MesajGoster(e.message(), 2);
        return {};
    }
    return target;
}

QString ExportViewToExcel(const Grid& grid, const QString& fileName) {
    const db::DataSet& d = grid.veri();
    if (d.recordCount() + 1 > biff8::kEnFazlaSatir)
        throw ExcelHatasi(QStringLiteral("Excel 97 dosyası en fazla %1 satır alabilir; listede %2 satır var.")
                              .arg(biff8::kEnFazlaSatir - 1)
                              .arg(d.recordCount()));
    if (d.fieldCount() > biff8::kEnFazlaSutun)
        throw ExcelHatasi(QStringLiteral("Excel 97 dosyası en fazla %1 sütun alabilir.").arg(biff8::kEnFazlaSutun));
    const QString target = uzantiDegistir(fileName, QStringLiteral("xls"));
    // The writer asks for cells by position. Row 0 is the caption row, so sheet row r holds record
    // r - 1, and the row count passed is one more than the record count.
    const QByteArray bytes = biff8::kitap(
        QStringLiteral("Sayfa1"), d.recordCount() + 1, d.fieldCount(), [&](int r, int c) {
            if (r == 0) return biff8::Hucre::yazi(d.fieldName(c), true);
            const QVariant& v = d.row(r - 1).at(c);
            if (!v.isValid() || v.isNull()) return biff8::Hucre::bos();
            // Tested ahead of the number check, so a flag is stored as a logical cell whatever
            // that check makes of it.
            if (v.typeId() == QMetaType::Bool) return biff8::Hucre::mantik(v.toBool());
            if (sayiMi(v)) return biff8::Hucre::numara(v.toDouble());
            if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
                return biff8::Hucre::tarih(tariheCevir(v));
            if (v.typeId() == QMetaType::QByteArray) return biff8::Hucre::bos();
            const QString text = v.toString();
            // Dates the database keeps as ISO text stay dates.
            if (text.size() >= 10 && text.at(4) == u'-' && text.at(7) == u'-') {
                // The length and the two dashes are a cheap first test. A text such as
                // "1234-56-789" can pass it, so the conversion decides, and without a valid date
                // the value is written as text.
                const QDateTime dt = tariheCevir(text);
                if (dt.isValid()) return biff8::Hucre::tarih(dt);
            }
            return biff8::Hucre::yazi(text);
        });
    // The bytes go to a temporary file that replaces the target on commit, so a failed write
    // leaves an existing file as it was.
    QSaveFile f(target);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw ExcelHatasi(QStringLiteral("Excel dosyası yazılamadı: %1 (%2)").arg(target, f.errorString()));
    return target;
}

}  // namespace ui
