#pragma once
#include <QApplication>
#include <QDateTime>
#include <QString>
#include <exception>
#include <functional>

#include "core/errors/HataBaglami.h"

class QObject;

// The application-wide error handler. Connection-class errors become a silent
// reconnect; every other error is appended to the log file and shown in the
// error dialog (TfrmHata).
void HataYakala(QObject* sender, const std::exception& error);
void HataYakala(QObject* sender, const std::exception& error, const HataBaglami& baglam);
// The same for an error already reduced to its class name and message.
void HataYakala(QObject* sender, const QString& sinifAdi, const QString& mesaj,
                const HataBaglami& baglam);
// For handlers whose failure the user reads as the message "Hata : <text>":
// a connection error reconnects instead, as HataYakala does.
void hataMesajiGoster(const std::exception& error);
// For use inside a catch block: handles the exception in flight, whatever its type.
void HataYakalaGecerli(QObject* sender);

// Runs one piece of event handling and routes whatever escapes it to
// HataYakala, with the receiver as the sender. For a notify() override.
bool hataYakalayarak(QObject* receiver, const std::function<bool()>& is);

// Makes HataYakala the route of every guarded handler (core/ui/Isleyici.h)
// and the system message the report of an unreadable settings file.
void hataYakalamayiKur();

// The program's application object: no exception escapes an event handler.
class HataYakalayanUygulama : public QApplication {
public:
    HataYakalayanUygulama(int& argc, char** argv) : QApplication(argc, argv) { hataYakalamayiKur(); }
    bool notify(QObject* receiver, QEvent* event) override;
};

// An error's class name: DbError's own, otherwise the demangled type name.
QString hataSinifAdi(const std::exception& error);
QString hataMesaji(const std::exception& error);
// Short date and long time of the Turkish locale.
QString hataZamanDamgasi(const QDateTime& an);
// "time : form :  : class : message", on one line.
QString hataLogSatiri(const QDateTime& an, const QString& formAdi, const QString& sinifAdi,
                      const QString& mesaj);
// Appends one line (creating the file); false when it cannot be written.
bool hataLogaYaz(const QString& dosya, const QString& satir);
