#pragma once
#include <QString>
#include <QStringList>

// The texts by which a lost or unusable database connection shows itself.
const QStringList& baglantiHataMetinleri();

// True when the message contains one of the connection-error texts
// (plain, case-sensitive substring search).
bool HataKontrol(const QString& message);
