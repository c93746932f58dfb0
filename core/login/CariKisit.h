#pragma once
#include <QString>
#include <QStringList>

// The representative's customer restriction lines (PLSKISIT) come from the
// database and are appended to query text as they are. Before that each
// line must be one plain condition: it starts with "and" and holds no
// statement separator, comment, parameter or statement keyword
// (ui::kisitHatasi, the rule of the lookup dialog too).
bool KisitSatiriGecerli(const QString& satir);
// The first invalid line, or an empty text when all are valid.
QString GecersizKisitSatiri(const QStringList& satirlar);
// The message shown when a restriction is refused.
QString KisitHataMesaji();
