#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The list of a quick order as the user pasted or opened it: product codes
// with quantities, one line each. Nothing here touches the database.
namespace hizlisiparis {

// One line of the list after reading. A line that could not be read carries
// its reason in hata and takes no further part.
struct ListeSatiri {
    int satirNo = 0;       // line of the text or file, from 1
    QString girilen;       // the code as typed (trimmed, control characters dropped)
    double miktar = 1;     // requested quantity; 1 when none was given
    QString hata;          // why the line cannot be used; empty when it can
    QList<int> birlesen;   // line numbers of later lines with the same code, summed into this one
};

struct Liste {
    QList<ListeSatiri> satirlar;
    QString hata;          // the whole list is refused (nothing is used) when not empty
    bool baslikAtlandi = false;
};

// At most this many lines are taken at once.
constexpr int kEnFazlaSatir = 2000;
// A code longer than this is no product code.
constexpr int kEnUzunKod = 60;

// Reads pasted text. Per line: fields separated by tabs (a spreadsheet copy)
// or ';'; otherwise the last blank-separated word is the quantity when it is
// a number; otherwise the text after the last ',' when that is a number; the
// rest is the code. A first line naming its columns ("Stok Kodu;Miktar") is a
// header: its code and quantity columns are used and it is skipped. Empty
// lines are skipped. Lines with the same code (letter case aside) become one,
// with the quantities summed.
Liste metniOku(const QString& metin);

// Reads a file: .xlsx (the first sheet) or delimited text (.csv, .txt) in
// UTF-8, UTF-16 with its mark, or Windows-1254. A file that is neither
// gives a list with hata set.
Liste dosyaOku(const QString& yol);
// The same for the bytes of a file named adi (the extension decides).
Liste dosyaIcerigiOku(const QByteArray& icerik, const QString& adi);

// Rows of cells (a sheet) as a list: the header rule and merging above.
Liste hucrelerdenOku(const QList<QStringList>& satirlar);

// A quantity as people type it: "3", "2,5", "2.5", "1.250,5", "1.000"
// (a point followed by exactly three digits and no comma groups thousands).
// False when the text is not a number.
bool miktarOku(const QString& metin, double* deger);

}  // namespace hizlisiparis
