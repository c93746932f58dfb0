/*
 * Turns the bytes of an .xls file back into a sheet name, cells, formats and shared strings that a
 * test can compare. The constructor gets the Workbook bytes from stream(), cuts them into records,
 * and reads the workbook-wide ones before those of the sheet. That order matters, because a text
 * cell holds just an index into the shared strings that readSst() has collected by then. The file
 * faults it checks for are thrown as std::runtime_error, so a badly written file fails the test at
 * the first broken rule.
 */
#pragma once
// A minimal, independent reader of Excel 97 files for the tests: follows the
// compound file's FAT (and DIFAT) chains to the Workbook stream and decodes
// the records the writer is expected to produce.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtEndian>
#include <cstring>
#include <stdexcept>

struct XlsOkuyucu {
    struct Cell {
        QVariant value;
        // Stays -1 for a cell that is not in the file; formatOf() relies on that.
        int xf = -1;
    };
    QString sheetName;
    // Keyed by row and column, both from 0. A blank cell has no entry, so contains() tells an
    // empty cell from a written one.
    QMap<QPair<int, int>, Cell> cells;
    QStringList sst;
    QMap<int, QString> formats;  // format index -> code
    QList<int> xfFormat;         // xf index -> format index
    int dimRows = 0, dimCols = 0;
    // Counts the pieces that follow the shared string record, so a test can prove that its data
    // really crossed a record boundary.
    int continueRecords = 0;

    static quint16 u16(const QByteArray& b, qsizetype at) {
        if (at + 2 > b.size()) throw std::runtime_error("short read");
        return qFromLittleEndian<quint16>(b.constData() + at);
    }
    static quint32 u32(const QByteArray& b, qsizetype at) {
        if (at + 4 > b.size()) throw std::runtime_error("short read");
        return qFromLittleEndian<quint32>(b.constData() + at);
    }

    // Reads the stream named `name` from a compound file.
    static QByteArray stream(const QByteArray& file, const QString& name) {
        if (file.left(8) != QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))
            throw std::runtime_error("not a compound file");
        // The sector size is stored as a power of two: 9 means 512 bytes, the size that all
        // offsets below are built on.
        if (u16(file, 30) != 9) throw std::runtime_error("sector size");
        const quint32 fatCount = u32(file, 44), dirStart = u32(file, 48);
        // Streams shorter than this are kept in the mini stream, which this reader does not
        // follow.
        const quint32 cutoff = u32(file, 56);
        quint32 difat = u32(file, 68);
        const quint32 difatCount = u32(file, 72);
        auto sector = [&](quint32 s) {
            // Sector 0 starts right after the 512-byte header, so sector 2 starts at byte 1536.
            const qsizetype at = 512 + qsizetype(s) * 512;
            if (at + 512 > file.size()) throw std::runtime_error("sector out of file");
            return file.mid(at, 512);
        };
        QList<quint32> fatSectors;
        // The header has room for 109 FAT sector numbers: 76 + 4 * 109 = 512, its very end. Any
        // further ones are in the DIFAT sectors.
        for (int i = 0; i < 109 && quint32(fatSectors.size()) < fatCount; ++i) fatSectors << u32(file, 76 + 4 * i);
        for (quint32 d = 0; d < difatCount; ++d) {
            const QByteArray s = sector(difat);
            // A DIFAT sector holds 127 numbers; its last four bytes, at 508, name the next DIFAT
            // sector.
            for (int i = 0; i < 127 && quint32(fatSectors.size()) < fatCount; ++i) fatSectors << u32(s, 4 * i);
            difat = u32(s, 508);
        }
        QList<quint32> fat;
        for (quint32 fs : fatSectors) {
            const QByteArray s = sector(fs);
            // Entry n of the joined table gives the sector that follows sector n, so the FAT
            // sectors must be appended in their listed order.
            for (int i = 0; i < 128; ++i) fat << u32(s, 4 * i);
        }
        auto chain = [&](quint32 start) {
            QByteArray out;
            int guard = 0;
            // 0xFFFFFFFE marks the end of a chain. A number outside the table also ends it, and
            // the size check further down then catches a stream cut short that way.
            for (quint32 s = start; s != 0xFFFFFFFE; s = fat.value(s, 0xFFFFFFFE)) {
                // A chain with more steps than the table has entries must have visited some sector
                // twice.
                if (++guard > fat.size()) throw std::runtime_error("FAT loop");
                out += sector(s);
            }
            return out;
        };
        const QByteArray dir = chain(dirStart);
        for (qsizetype e = 0; e + 128 <= dir.size(); e += 128) {
            // The length is in bytes and includes the closing zero: "Workbook" is stored as 18,
            // and 18 / 2 - 1 gives its 8 characters. Unused entries have length 0.
            const int nameLen = u16(dir, e + 64);
            if (nameLen < 2) continue;
            const QString n = QString::fromUtf16(reinterpret_cast<const char16_t*>(dir.constData() + e),
                                                 nameLen / 2 - 1);
            // Type 2 is a stream, so a storage of the same name is passed over.
            if (n == name && dir.at(e + 66) == 2) {
                const quint32 start = u32(dir, e + 116), size = u32(dir, e + 120);
                // The start number of such a stream counts mini sectors; following it through the
                // FAT would return unrelated data.
                if (size < cutoff) throw std::runtime_error("stream in the mini stream");
                const QByteArray data = chain(start);
                if (data.size() < size) throw std::runtime_error("stream shorter than its size");
                // The chain yields whole sectors, so the filling after the real end is cut off.
                return data.left(size);
            }
        }
        throw std::runtime_error("stream not found");
    }

    explicit XlsOkuyucu(const QByteArray& file) {
        const QByteArray wb = stream(file, "Workbook");
        struct Rec {
            quint16 type;
            QByteArray data;
            qsizetype at;
        };
        QList<Rec> recs;
        for (qsizetype p = 0; p + 4 <= wb.size();) {
            const quint16 t = u16(wb, p), len = u16(wb, p + 2);
            if (t == 0 && len == 0) break;  // padding
            // 8224 bytes is the most data a BIFF8 record may carry; anything longer has to go on
            // in CONTINUE records.
            if (len > 8224) throw std::runtime_error("record too long");
            // The position is kept because the sheet is found by its byte offset in the stream.
            recs.append({t, wb.mid(p + 4, len), p});
            p += 4 + len;
        }
        if (recs.isEmpty() || recs[0].type != 0x0809 || u16(recs[0].data, 2) != 0x0005)
            throw std::runtime_error("no globals BOF");
        quint32 sheetAt = 0;
        for (int i = 0; i < recs.size(); ++i) {
            const Rec& r = recs[i];
            if (r.type == 0x0085) {
                // BOUNDSHEET: offset of the sheet's BOF, name length at 6, flags at 7, name from
                // 8. With several sheets the last one would win.
                sheetAt = u32(r.data, 0);
                const int n = quint8(r.data.at(6));
                // Bit 0 set means two bytes a character, clear means one byte; the other strings
                // in the file use the same flag.
                const bool wide = r.data.at(7) & 1;
                sheetName = wide ? QString::fromUtf16(reinterpret_cast<const char16_t*>(r.data.constData() + 8), n)
                                 : QString::fromLatin1(r.data.mid(8, n));
            } else if (r.type == 0x041E) {
                const int n = u16(r.data, 2);
                formats[u16(r.data, 0)] =
                    (r.data.at(4) & 1) ? QString::fromUtf16(reinterpret_cast<const char16_t*>(r.data.constData() + 5), n)
                                       : QString::fromLatin1(r.data.mid(5, n));
            } else if (r.type == 0x00E0) {
                // XF records carry no number of their own: their order in the file is the index
                // that cells use, so each one must be appended.
                xfFormat << u16(r.data, 2);
            } else if (r.type == 0x00FC) {
                readSst(recs, i);
            }
        }
        // The offset must hit the start of a record exactly; one byte off and no record matches.
        qsizetype k = 0;
        while (k < recs.size() && recs[k].at != qsizetype(sheetAt)) ++k;
        if (k == recs.size() || recs[k].type != 0x0809 || u16(recs[k].data, 2) != 0x0010)
            throw std::runtime_error("BOUNDSHEET does not point at the sheet BOF");
        for (++k; k < recs.size() && recs[k].type != 0x000A; ++k) {
            const Rec& r = recs[k];
            if (r.type == 0x0200) {
                // DIMENSIONS stores the last used row and column plus one, which makes them
                // counts.
                dimRows = int(u32(r.data, 4));
                dimCols = u16(r.data, 10);
            } else if (r.type == 0x00FD) {
                cells[{u16(r.data, 0), u16(r.data, 2)}] = {sst.value(int(u32(r.data, 6))), u16(r.data, 4)};
            } else if (r.type == 0x0203) {
                double v;
                // The number starts at an odd place in the buffer, so it is copied out instead of
                // read through a double pointer.
                std::memcpy(&v, r.data.constData() + 6, 8);
                cells[{u16(r.data, 0), u16(r.data, 2)}] = {v, u16(r.data, 4)};
            } else if (r.type == 0x0205) {
                cells[{u16(r.data, 0), u16(r.data, 2)}] = {bool(r.data.at(6)), u16(r.data, 4)};
            }
        }
        if (k == recs.size()) throw std::runtime_error("sheet without EOF");
    }

    // Rec is local to the constructor and cannot be named here, so the element type is left open.
    void readSst(const QList<auto>& recs, int i) {
        // Gather the record and its CONTINUE pieces, remembering the boundaries.
        QList<QByteArray> parts{recs[i].data};
        for (int j = i + 1; j < recs.size() && recs[j].type == 0x003C; ++j) {
            parts << recs[j].data;
            ++continueRecords;
        }
        // The first count is of all uses in the sheet, the second of the different strings; the
        // strings themselves start at byte 8.
        const quint32 unique = u32(parts[0], 4);
        int part = 0;
        qsizetype pos = 8;
        // Moves on to the next piece only when the current one is used up exactly. A string's
        // length and flags must stand together in one piece, so leftover bytes mean the writer
        // split them.
        auto need = [&](qsizetype n) {
            if (pos + n > parts[part].size()) {
                if (pos != parts[part].size()) throw std::runtime_error("string header split");
                ++part;
                pos = 0;
                if (part >= parts.size()) throw std::runtime_error("SST runs out");
            }
        };
        for (quint32 s = 0; s < unique; ++s) {
            need(3);
            const int n = u16(parts[part], pos);
            bool wide = parts[part].at(pos + 2) & 1;
            // Such strings have extra fields after the flags, which would shift all that follows.
            if (parts[part].at(pos + 2) & 0x0C) throw std::runtime_error("rich/phonetic not expected");
            pos += 3;
            QString text;
            // Text may be split between characters. With 4 bytes left in a piece, a two-byte
            // string of 4 characters gives 2 here and 2 from the next piece.
            while (text.size() < n) {
                if (pos >= parts[part].size()) {
                    ++part;
                    if (part >= parts.size()) throw std::runtime_error("SST runs out");
                    // A piece that goes on inside a text begins with a flag byte of its own, so
                    // the character width can change there; the text resumes at byte 1.
                    wide = parts[part].at(0) & 1;
                    pos = 1;
                }
                const int cw = wide ? 2 : 1;
                const int avail = int((parts[part].size() - pos) / cw);
                const int take = std::min(avail, int(n - text.size()));
                text += wide ? QString::fromUtf16(reinterpret_cast<const char16_t*>(parts[part].constData() + pos), take)
                             : QString::fromLatin1(parts[part].mid(pos, take));
                pos += take * cw;
            }
            sst << text;
        }
    }

    QVariant at(int r, int c) const { return cells.value({r, c}).value; }
    QString formatOf(int r, int c) const {
        // For a missing cell xf is -1, which falls back to format 0. A format without a FORMAT
        // record in the file gives an empty string.
        const int xf = cells.value({r, c}).xf;
        const int f = xfFormat.value(xf, 0);
        return formats.value(f);
    }
};
