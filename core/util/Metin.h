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

// A typed search or look-up text as it goes to the database: blanks of
// control kind (tab, line breaks) become blanks, every other control
// character (NUL among them, which the engine would read as the end of the
// text) is dropped.
QString AramaMetni(const QString& text);
// The longest search criterion taken; longer ones get AramaKriteriUzunMesaji.
constexpr int kEnUzunAramaKriteri = 200;
QString AramaKriteriUzunMesaji();

// Upper case by the Turkish rules (i -> İ, ı -> I) in every build: Qt's
// QLocale::toUpper follows the language only when Qt has ICU, and the
// Windows build's Qt has not.
QString TurkceBuyukHarf(const QString& text);

// Replaces every occurrence of one character, in place.
void KarakterDegistir(QString& text, QChar character, QChar replacement);

// The part of a product code before the first "_K"; the code itself without one.
QString ReelCode(const QString& productCode);

// Hours * 60 + minutes of a time of day; seconds are ignored.
double TimeToMinute(const QTime& time);
