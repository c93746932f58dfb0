#pragma once
#include <QString>
#include <string>

namespace db {

// Undoes the Turkish-letter substitution of typed search text
// (þ->Ş, Þ->ş, Ý->İ, ý->ı, Ð->Ğ, ð->ğ) so the database holds plain UTF-8.
// The table is TurkceKarakterGeriCevir's; this adds a fast path for the
// common text without any of the six letters.
QString turkishLettersRestored(const QString& text);

// af_EngChange: folds case and the Turkish letters (also their substituted
// forms) to comparable ASCII: İ I ı i Ý ý -> i, Ş ş Þ þ -> s, Ğ ğ Ð ð -> g,
// Ü ü -> u, Ö ö -> o, Ç ç -> c, other letters to lower case. Works on UTF-8.
// Writes at most `length` bytes to out (folding never makes text longer);
// answers the bytes written.
int foldForSearch(const unsigned char* utf8, int length, char* out);
QString foldForSearch(const QString& text);

}  // namespace db
