#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

// A small writer of Excel 97 (BIFF8) workbooks: one worksheet of text,
// number, date and boolean cells inside an OLE2 compound file.
namespace ui::biff8 {

struct Hucre {
    enum Tur { Bos, Metin, Sayi, Tarih, TarihSaat, Mantik };
    Tur tur = Bos;
    QString metin;
    double sayi = 0;  // numbers; dates as spreadsheet serial days; booleans 0/1
    bool kalin = false;  // header cells

    static Hucre bos() { return {}; }
    static Hucre yazi(const QString& t, bool bold = false) { return {Metin, t, 0, bold}; }
    static Hucre numara(double v) { return {Sayi, {}, v, false}; }
    static Hucre tarih(const QDateTime& d);
    static Hucre mantik(bool b) { return {Mantik, {}, b ? 1.0 : 0.0, false}; }
};

// Days since 1899-12-30 plus the fraction of the day (the 1900 date system).
double seriGun(const QDateTime& d);

constexpr int kEnFazlaSatir = 65536;
constexpr int kEnFazlaSutun = 256;

// The whole .xls file. rows x columns cells come from `cell`; widths are in
// pixels (missing ones keep the default). Row and column counts beyond the
// format's limits are the caller's to refuse.
QByteArray kitap(const QString& sheetName, int rows, int columns,
                 const std::function<Hucre(int, int)>& cell, const QList<int>& widths = {});

// Wraps one stream named `streamName` into an OLE2 compound file.
QByteArray bilesikDosya(const QString& streamName, QByteArray stream);

}  // namespace ui::biff8
