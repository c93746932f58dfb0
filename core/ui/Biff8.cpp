/*
 * Builds an .xls file in memory. kitap() writes the worksheet records first and gathers their
 * distinct texts, then writes the workbook globals with the fonts, formats and text table, and
 * joins both into one stream. bilesikDosya() pads that stream to whole sectors and adds the
 * header, the directory and the allocation tables. Cells refer to texts and formats by position,
 * so the order in which those records are written matters.
 */
#include "core/ui/Biff8.h"

#include <QHash>
#include <QtEndian>
#include <cstring>

namespace ui::biff8 {

namespace {

constexpr int kKayitSiniri = 8224;  // data bytes of one record at most

void u8(QByteArray& b, quint8 v) { b.append(char(v)); }
void u16(QByteArray& b, quint16 v) {
    char t[2];
    qToLittleEndian(v, t);
    b.append(t, 2);
}
void u32(QByteArray& b, quint32 v) {
    char t[4];
    qToLittleEndian(v, t);
    b.append(t, 4);
}
void f64(QByteArray& b, double v) {
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    char t[8];
    qToLittleEndian(bits, t);
    b.append(t, 8);
}
void utf16(QByteArray& b, const QString& s) {
    for (QChar c : s) u16(b, c.unicode());
}

// The length field counts the data without these four header bytes. It is not checked here:
// callers keep the data within the record limit.
void kayit(QByteArray& out, quint16 type, const QByteArray& data) {
    u16(out, type);
    u16(out, quint16(data.size()));
    out.append(data);
}

// XLUnicodeString, always stored as UTF-16.
QByteArray unicodeMetin(const QString& s, bool shortLength) {
    // The length counts characters, not bytes. The one-byte form is for the sheet name, which is
    // cut to 31 characters first.
    QByteArray b;
    if (shortLength) u8(b, quint8(s.size()));
    else u16(b, quint16(s.size()));
    u8(b, 0x01);
    utf16(b, s);
    return b;
}

// kind tells the two substreams apart: kitap() passes 0x0005 for the globals and 0x0010 for the
// worksheet.
QByteArray bof(quint16 kind) {
    QByteArray b;
    u16(b, 0x0600);
    u16(b, kind);
    u16(b, 0x0DBB);
    u16(b, 0x07CC);
    u32(b, 0);
    u32(b, 0x00000006);
    return b;
}

QByteArray font(bool bold) {
    QByteArray b;
    u16(b, 200);                // 10 points
    u16(b, 0);                  // attributes
    u16(b, 0x7FFF);             // automatic colour
    u16(b, bold ? 700 : 400);   // weight
    u16(b, 0);                  // super/subscript
    u8(b, 0);                   // underline
    u8(b, 0);                   // family
    u8(b, 0);                   // character set
    u8(b, 0);
    const QString name = QStringLiteral("Arial");
    u8(b, quint8(name.size()));
    u8(b, 0x00);  // 8-bit characters
    b.append(name.toLatin1());
    return b;
}

// usedAttributes marks what a cell XF sets for itself: 0x04 goes with the dates' own number
// format, 0x08 with the header's own font.
QByteArray xf(quint16 fontIndex, quint16 formatIndex, bool style, quint8 usedAttributes) {
    QByteArray b;
    u16(b, fontIndex);
    u16(b, formatIndex);
    u16(b, style ? 0xFFF5 : 0x0001);  // locked; a style XF has no parent
    u8(b, 0x20);                      // bottom aligned
    u8(b, 0);
    u8(b, 0);
    u8(b, style ? 0xF4 : usedAttributes);
    u32(b, 0);
    u32(b, 0);
    u16(b, 0x20C0);
    return b;
}

// XF indices written below.
constexpr quint16 kXfHucre = 15, kXfTarih = 16, kXfTarihSaat = 17, kXfBaslik = 18;

// The shared string table, split into CONTINUE records as the format demands.
void sst(QByteArray& out, const QList<QString>& strings, quint32 total) {
    QByteArray cur;
    u32(cur, total);
    u32(cur, quint32(strings.size()));
    quint16 type = 0x00FC;
    // After the first call the type changes, so the table starts with one SST record and whatever
    // does not fit follows as CONTINUE records.
    auto flush = [&] {
        kayit(out, type, cur);
        cur.clear();
        type = 0x003C;  // CONTINUE
    };
    for (const QString& s : strings) {
        // header (length + flags) and at least one character stay together
        if (cur.size() + 3 + (s.isEmpty() ? 0 : 2) > kKayitSiniri) flush();
        u16(cur, quint16(s.size()));
        u8(cur, 0x01);
        int i = 0;
        while (i < s.size()) {
            // Counted in whole characters, so none is cut in half between records. With 8220 bytes
            // used, a text of five characters puts two here and three in the next record, after
            // the repeated flags. A record holding only that flag byte has room for 8223 / 2 =
            // 4111 characters and leaves one byte unused.
            const int room = (kKayitSiniri - cur.size()) / 2;
            if (room <= 0) {
                flush();
                u8(cur, 0x01);  // a continued string repeats its flags
                continue;
            }
            const int n = std::min<int>(room, s.size() - i);
            utf16(cur, s.mid(i, n));
            i += n;
        }
    }
    flush();
}

}  // namespace

// Noon on 1 January 2024 gives 45292.5. Day 0 is 30 December 1899 because the 1900 system starts
// at 1 and counts a 29 February 1900, so the serials agree with it from 1 March 1900 on.
double seriGun(const QDateTime& d) {
    static const QDate epoch(1899, 12, 30);
    const double days = double(epoch.daysTo(d.date()));
    return days + d.time().msecsSinceStartOfDay() / 86400000.0;
}

Hucre Hucre::tarih(const QDateTime& d) {
    Hucre h;
    // A time of exactly midnight selects the date-only format, so such a value is shown without
    // its time.
    h.tur = d.time() == QTime(0, 0) ? Tarih : TarihSaat;
    h.sayi = seriGun(d);
    return h;
}

QByteArray kitap(const QString& sheetName, int rows, int columns,
                 const std::function<Hucre(int, int)>& cell, const QList<int>& widths) {
    // Sheet first, so that the strings are known when the globals are written.
    QList<QString> strings;
    QHash<QString, quint32> index;
    quint32 total = 0;
    QByteArray sheet;
    {
        QByteArray d;
        u32(d, 0);
        // The format wants the index one past the last row, and likewise for columns, so the
        // counts go in unchanged.
        u32(d, quint32(rows));
        u16(d, 0);
        u16(d, quint16(columns));
        u16(d, 0);
        kayit(sheet, 0x0200, d);  // DIMENSIONS
    }
    for (int c = 0; c < widths.size() && c < columns; ++c) {
        // A width of zero or less keeps the default, like a missing one.
        if (widths.at(c) <= 0) continue;
        QByteArray d;
        u16(d, quint16(c));
        u16(d, quint16(c));
        // Column widths are in 1/256 of a character, taken here as 7 pixels wide: 70 pixels give
        // 2560, ten characters. The clamp keeps the result between 1 and 255 characters.
        u16(d, quint16(std::clamp(widths.at(c) * 256 / 7, 256, 255 * 256)));
        u16(d, kXfHucre);
        u16(d, 0);
        u16(d, 0);
        kayit(sheet, 0x007D, d);  // COLINFO
    }
    {
        QByteArray d;
        u16(d, 0x06B6);
        u16(d, 0);
        u16(d, 0);
        u32(d, 0x40);
        u16(d, 0);
        u16(d, 0);
        u32(d, 0);
        kayit(sheet, 0x023E, d);  // WINDOW2
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const Hucre h = cell(r, c);
            QByteArray d;
            u16(d, quint16(r));
            u16(d, quint16(c));
            switch (h.tur) {
            case Hucre::Bos:
                // Goes on with the next column, not just out of the switch: an empty cell leaves
                // no record.
                continue;
            case Hucre::Metin: {
                auto it = index.find(h.metin);
                quint32 i;
                if (it == index.end()) {
                    i = quint32(strings.size());
                    // Cut to the longest text a cell may hold. The index keeps the full text as
                    // its key, so repeats of a long text still find their entry.
                    strings.append(h.metin.left(32767));
                    index.insert(h.metin, i);
                } else {
                    i = *it;
                }
                // Counts uses, not distinct texts: cells A, B, A give a total of 3 and a table of
                // 2.
                ++total;
                u16(d, h.kalin ? kXfBaslik : kXfHucre);
                u32(d, i);
                kayit(sheet, 0x00FD, d);  // LABELSST
                break;
            }
            case Hucre::Sayi:
            case Hucre::Tarih:
            case Hucre::TarihSaat:
                // A date is stored as a plain number; only the XF chosen here makes it appear as a
                // date.
                u16(d, h.tur == Hucre::Tarih       ? kXfTarih
                       : h.tur == Hucre::TarihSaat ? kXfTarihSaat
                                                   : kXfHucre);
                f64(d, h.sayi);
                kayit(sheet, 0x0203, d);  // NUMBER
                break;
            case Hucre::Mantik:
                u16(d, kXfHucre);
                u8(d, h.sayi != 0 ? 1 : 0);
                // Zero marks the value as a boolean rather than an error code.
                u8(d, 0);
                kayit(sheet, 0x0205, d);  // BOOLERR
                break;
            }
        }
    }
    // The end-of-file record; the worksheet and the globals each need their own.
    kayit(sheet, 0x000A, {});

    QByteArray g;
    kayit(g, 0x0809, bof(0x0005));
    {
        QByteArray d;
        u16(d, 1200);
        kayit(g, 0x0042, d);  // CODEPAGE: UTF-16
    }
    {
        QByteArray d;
        u16(d, 0);
        u16(d, 0);
        u16(d, 0x4000);
        u16(d, 0x2000);
        u16(d, 0x0038);
        u16(d, 0);
        u16(d, 0);
        u16(d, 1);
        u16(d, 0x0258);
        kayit(g, 0x003D, d);  // WINDOW1
    }
    {
        QByteArray d;
        u16(d, 0);
        kayit(g, 0x0022, d);  // DATEMODE: 1900
    }
    for (int i = 0; i < 4; ++i) kayit(g, 0x0031, font(false));  // fonts 0-3 (4 is never used)
    // The format skips number 4, so this fifth FONT record is addressed as 5 by the header XF.
    kayit(g, 0x0031, font(true));                                // font 5
    {
        QByteArray d;
        // Custom number formats start at 164; the two numbers used here must match those in the
        // date XFs below.
        u16(d, 164);
        d.append(unicodeMetin(QStringLiteral("dd.mm.yyyy"), false));
        kayit(g, 0x041E, d);
        QByteArray e;
        u16(e, 165);
        e.append(unicodeMetin(QStringLiteral("dd.mm.yyyy hh:mm:ss"), false));
        kayit(g, 0x041E, e);  // FORMAT
    }
    // Fifteen style XFs come first, which is why the cell XFs start at 15. An XF added or moved
    // here shifts the kXf constants.
    for (int i = 0; i < 15; ++i) kayit(g, 0x00E0, xf(0, 0, true, 0));
    kayit(g, 0x00E0, xf(0, 0, false, 0));      // 15 cells
    kayit(g, 0x00E0, xf(0, 164, false, 0x04)); // 16 dates
    kayit(g, 0x00E0, xf(0, 165, false, 0x04)); // 17 dates with time
    kayit(g, 0x00E0, xf(5, 0, false, 0x08));   // 18 header
    {
        QByteArray d;
        u16(d, 0x8000);
        u8(d, 0);
        u8(d, 0xFF);
        kayit(g, 0x0293, d);  // STYLE: Normal
    }
    const QString name = sheetName.left(31);
    const int boundsheetAt = g.size();
    {
        QByteArray d;
        u32(d, 0);  // patched below
        u8(d, 0);
        u8(d, 0);
        d.append(unicodeMetin(name, true));
        kayit(g, 0x0085, d);  // BOUNDSHEET
    }
    sst(g, strings, total);
    kayit(g, 0x000A, {});

    QByteArray stream = g;
    const quint32 sheetAt = quint32(stream.size());
    // The worksheet's position is known only now that the globals are complete. The + 4 steps over
    // the record's type and length to its first field, and the offset taken in g still holds
    // because g opens the stream.
    qToLittleEndian(sheetAt, stream.data() + boundsheetAt + 4);
    QByteArray sheetBof;
    kayit(sheetBof, 0x0809, bof(0x0010));
    stream.append(sheetBof);
    stream.append(sheet);
    return bilesikDosya(QStringLiteral("Workbook"), std::move(stream));
}

// Sectors are numbered from 0 after the header: first the stream, then one directory sector, the
// FAT sectors and the DIFAT sectors.
QByteArray bilesikDosya(const QString& streamName, QByteArray stream) {
    constexpr quint32 kSon = 0xFFFFFFFE, kBos = 0xFFFFFFFF, kFat = 0xFFFFFFFD, kDifat = 0xFFFFFFFC;
    constexpr int kSektor = 512, kGiris = 128;
    // Below 4096 bytes a stream would belong in the mini stream; padding keeps
    // it in ordinary sectors, as Excel's own files do.
    if (stream.size() < 4096) stream.append(QByteArray(4096 - stream.size(), '\0'));
    // The directory records this length, after the padding to 4096 but before rounding to sectors:
    // 5000 bytes stay 5000 here and fill ten sectors, while 1000 bytes count as 4096 and fill
    // eight.
    const quint32 size = quint32(stream.size());
    if (stream.size() % kSektor) stream.append(QByteArray(kSektor - stream.size() % kSektor, '\0'));
    const quint32 dataSectors = quint32(stream.size() / kSektor);
    const quint32 dirSectors = 1;

    // The FAT must also cover its own sectors, so its size is raised until everything fits. One
    // FAT sector describes 128 sectors: 127 data sectors need 127 + 1 + 1 = 129, so a second is
    // added, and 130 fits into 256.
    quint32 fat = 1, difat = 0;
    for (;;) {
        // The header lists the first 109 FAT sectors and each DIFAT sector 127 more, rounded up:
        // 236 FAT sectors need one, 237 need two.
        difat = fat > 109 ? (fat - 109 + 126) / 127 : 0;
        const quint32 total = dataSectors + dirSectors + fat + difat;
        if (fat * kGiris >= total) break;
        ++fat;
    }
    const quint32 dirAt = dataSectors;
    const quint32 fatAt = dirAt + dirSectors;
    const quint32 difatAt = fatAt + fat;

    QVector<quint32> table(fat * kGiris, kBos);
    // Each sector's entry names the next one, and the last ends the chain: eight data sectors give
    // 1 to 7, then kSon.
    for (quint32 i = 0; i < dataSectors; ++i) table[i] = i + 1 < dataSectors ? i + 1 : kSon;
    table[dirAt] = kSon;
    for (quint32 i = 0; i < fat; ++i) table[fatAt + i] = kFat;
    for (quint32 i = 0; i < difat; ++i) table[difatAt + i] = kDifat;

    QByteArray out;
    out.reserve(int((1 + difatAt + difat) * kSektor));
    // header
    out.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    out.append(QByteArray(16, '\0'));
    u16(out, 0x003E);
    u16(out, 0x0003);
    u16(out, 0xFFFE);
    // The sector size as a power of two: 2^9 = 512, which must agree with kSektor.
    u16(out, 9);
    u16(out, 6);
    out.append(QByteArray(6, '\0'));
    u32(out, 0);           // directory sectors (version 3: 0)
    u32(out, fat);
    u32(out, dirAt);
    u32(out, 0);
    u32(out, 4096);        // mini stream cut-off
    u32(out, kSon);        // no mini FAT
    u32(out, 0);
    u32(out, difat ? difatAt : kSon);
    u32(out, difat);
    for (quint32 i = 0; i < 109; ++i) u32(out, i < fat ? fatAt + i : kBos);

    out.append(stream);

    // directory: root, the stream, two empty entries
    auto entry = [&](const QString& name, quint8 type, quint32 child, quint32 start, quint32 len) {
        QByteArray e;
        utf16(e, name.left(31));
        e.append(QByteArray(64 - e.size(), '\0'));
        // In bytes and with the terminating zero: "Workbook" gives (8 + 1) * 2 = 18. The cut to 31
        // characters leaves room for that zero in the 64-byte name field.
        u16(e, quint16(name.isEmpty() ? 0 : (name.left(31).size() + 1) * 2));
        u8(e, type);
        u8(e, 1);  // black
        u32(e, kBos);
        u32(e, kBos);
        u32(e, child);
        e.append(QByteArray(16 + 4 + 8 + 8, '\0'));
        u32(e, start);
        u32(e, len);
        u32(e, 0);
        return e;
    };
    // The root's child is entry 1, the stream written next. Four entries of 128 bytes fill the
    // single directory sector exactly.
    out.append(entry(QStringLiteral("Root Entry"), 5, 1, kSon, 0));
    out.append(entry(streamName, 2, kBos, 0, size));
    out.append(entry(QString(), 0, kBos, 0, 0));
    out.append(entry(QString(), 0, kBos, 0, 0));

    for (quint32 v : table) u32(out, v);

    for (quint32 i = 0; i < difat; ++i) {
        for (quint32 k = 0; k < 127; ++k) {
            // The first DIFAT sector lists FAT sectors 109 to 235; its 128th entry links to the
            // next one or ends the chain.
            const quint32 f = 109 + i * 127 + k;
            u32(out, f < fat ? fatAt + f : kBos);
        }
        u32(out, i + 1 < difat ? difatAt + i + 1 : kSon);
    }
    return out;
}

}  // namespace ui::biff8
