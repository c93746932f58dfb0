#pragma once
#include <QString>
#include <QStringList>

// The values an HTML error report is made of: the error dialog's fields and
// the program's identity.
struct HataRaporBilgisi {
    QString company;
    QString programBasligi;
    QString cariKodu;
    QString cariAdi;
    QString versiyon;
    QString zaman;
    QString baslik;
    QString sinif;
    QString gonderen;
    QString aciklama;  // the text of memHATA
};

// The report, one entry per line (39 lines; the description may itself hold
// line breaks). Values are HTML-escaped so that an error text such as "a < b"
// reads as written.
QStringList HataRaporuOlustur(const HataRaporBilgisi& bilgi);

// Writes the lines as UTF-8 text with a byte-order mark (the report declares no
// character set, and the mark is what browsers go by then), in the platform's
// line ends (CRLF on Windows). False when the file cannot be written.
bool HataRaporuKaydet(const QString& dosya, const QStringList& satirlar);
