#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// What the error handler needs to know about the running program. The main
// window fills it; the handler asks for a fresh copy at each error, so that the
// window title and the selected customer are those of the moment.
struct HataBaglami {
    QString logDosyasi;             // appended to; empty: no log line is written
    QPointer<QWidget> anaPencere;   // the error dialog is centred on it
    QString anaPencereBasligi;      // "Başlık"
    QString programVersiyonu;       // "Program Versiyonu"
    QString company;                // the Company setting
    QString programBasligi;         // the program's descriptive title
    QString cariKodu;               // selected customer; empty when none yet
    QString cariAdi;

    // Error-report mail (installation settings; the password already deciphered).
    QString postaSunucusu;
    int postaPortu = 587;
    QString postaHesabi;
    QString postaSifresi;
    QString hataPostaKutusu;        // one or more addresses, separated by ',' or ';'

    std::function<void()> preloaderKapat;   // closes the wait window
    std::function<bool()> baglantiKontrol;  // reconnects after a connection-class error
    std::function<void()> oturumuKapat;     // clears OturumAcik and closes the main window
                                            // without the exit question
};

// Installs the function that supplies the context at each error.
void hataBaglamiKur(std::function<HataBaglami()> saglayici);
// The context of the moment; without a supplier, only the log path is set
// (varsayilanLogDosyasi()).
HataBaglami gecerliHataBaglami();

// The log file of a program folder: the program file's name with ".log".
// An empty folder means the program's own folder.
QString varsayilanLogDosyasi(const QString& klasor = QString());
