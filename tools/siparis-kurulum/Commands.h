#pragma once
#include <QStringList>
#include <QTextStream>

// The commands of siparis-kurulum. Each takes the arguments after its name,
// writes its normal output to out and its errors to err, and returns the exit code.
namespace kurulum {
int kurulumYaz(const QStringList& args, QTextStream& out, QTextStream& err);  // "kur"
int demoOlustur(const QStringList& args, QTextStream& out, QTextStream& err);  // "demo"
int sorgu(const QStringList& args, QTextStream& out, QTextStream& err);        // "sorgu"
int anahtarUret(const QStringList& args, QTextStream& out, QTextStream& err);  // "anahtar-uret"
int yayinla(const QStringList& args, QTextStream& out, QTextStream& err);      // "yayinla"
int sunucuKur(const QStringList& args, QTextStream& out, QTextStream& err);    // "sunucu-kur"
int demoStokGelsin(const QStringList& args, QTextStream& out, QTextStream& err);  // "demo-stok-gelsin"
}  // namespace kurulum
