/*
 * Decides whether an error text means a lost database connection by searching it for a fixed list
 * of phrases; HataYakala then reconnects instead of logging and showing the dialog.
 */
#include "core/errors/HataKontrol.h"

const QStringList& baglantiHataMetinleri() {
    static const QStringList metinler{
        QStringLiteral("Parametre nesnesi hatalı tanımlanmış."),
        QStringLiteral("cannot perform this operation on a closed dataset"),
        QStringLiteral("[DBNETLIB][Connection"),
        QStringLiteral("Bağlantı başarısız oldu"),
        QStringLiteral("Socket Error # 10053"),
        QStringLiteral("Socket Error # 10054"),
    };
    return metinler;
}

bool HataKontrol(const QString& message) {
    // One match anywhere is enough; an empty message matches nothing.
    for (const QString& metin : baglantiHataMetinleri())
        if (message.contains(metin, Qt::CaseSensitive)) return true;
    return false;
}
