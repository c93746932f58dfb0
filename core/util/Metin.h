#pragma once
#include <QString>
#include <QTime>

// Text helpers shared by every part of the program. None keeps state.

// An amount in Turkish words. mode 0: lira and kuruş ("...TL / ...KR "),
// 1: lira only ("...TL "), 2: kuruş only ("...KR "). Kuruş digits beyond the
// second are dropped, not rounded. The sign of a negative amount is ignored.
QString YaziyaCevir(int mode, double amount);

// The Turkish-letter substitution for database searches: ŞşİıĞğ -> þÞÝýÐð,
// position by position. Every other character stays.
QString TurkceKarakterCevir(const QString& text);
// Its inverse (þÞÝýÐð -> ŞşİıĞğ), for engines that store ordinary Unicode text.
QString TurkceKarakterGeriCevir(const QString& text);

// Replaces every occurrence of one character, in place.
void KarakterDegistir(QString& text, QChar character, QChar replacement);

// The part of a product code before the first "_K"; the code itself without one.
QString ReelCode(const QString& productCode);

// Hours * 60 + minutes of a time of day; seconds are ignored.
double TimeToMinute(const QTime& time);
