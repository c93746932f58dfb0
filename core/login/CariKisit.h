#pragma once
#include <QString>
#include <QStringList>

// The representative's customer restriction lines (PLSKISIT) come from the
// database and are appended to query text as they are. Before that each
// line must be a plain condition: it starts with "and" and holds no
// statement separator or comment that could change what the query does.
bool KisitSatiriGecerli(const QString& satir);
// The first invalid line, or an empty text when all are valid.
QString GecersizKisitSatiri(const QStringList& satirlar);
// The message shown when a restriction is refused.
QString KisitHataMesaji();
