/*
 * Splits a raw mail at its first blank line into header lines and body, and decodes
 * quoted-printable text on request. Without a blank line the whole input counts as headers and the
 * body stays empty.
 */
#pragma once
#include <QByteArray>
#include <QList>

// Reading a recorded mail back: headers, body and quoted-printable.
struct OkunanPosta {
    QList<QByteArray> basliklar;  // unfolded header lines
    QByteArray govde;

    explicit OkunanPosta(const QByteArray& veri) {
        const qsizetype ayir = veri.indexOf("\r\n\r\n");
        const QByteArray ust = ayir < 0 ? veri : veri.left(ayir);
        govde = ayir < 0 ? QByteArray() : veri.mid(ayir + 4);
        for (const QByteArray& l : ust.split('\n')) {
            QByteArray satir = l;
            if (satir.endsWith('\r')) satir.chop(1);
            // A line starting with a blank or tab continues the previous header; its leading
            // whitespace stays, so "Subject: a" followed by " b" becomes "Subject: a b".
            if ((satir.startsWith(' ') || satir.startsWith('\t')) && !basliklar.isEmpty())
                basliklar.last() += satir;
            else
                basliklar << satir;
        }
    }

    QByteArray baslik(const QByteArray& ad) const {
        // The first match wins, ignoring case; the added colon keeps "To" from matching "Topic:".
        for (const QByteArray& b : basliklar)
            if (b.toLower().startsWith(ad.toLower() + ":")) return b.mid(ad.size() + 1).trimmed();
        return {};
    }

    static QByteArray qpCoz(const QByteArray& qp) {
        QByteArray out;
        for (qsizetype i = 0; i < qp.size(); ++i) {
            if (qp[i] == '=' && i + 2 < qp.size() + 1) {
                // An equals sign at a line end is a soft break and vanishes; otherwise =C5=9E
                // yields the two UTF-8 bytes of Ş.
                if (qp.mid(i + 1, 2) == "\r\n") {
                    i += 2;
                    continue;
                }
                out += char(qp.mid(i + 1, 2).toInt(nullptr, 16));
                i += 2;
            } else {
                out += qp[i];
            }
        }
        return out;
    }
};
