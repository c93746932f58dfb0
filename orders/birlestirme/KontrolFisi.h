#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QWidget;

namespace db {
class Connection;
}

// "S İ P A R İ Ş  K O N T R O L  F İ Ş İ": the control sheet of a dispatch
// note, the lines by shelf with the orders they came from.
namespace birlestirme {

struct KontrolFisi {
    QString fatirsNo, cariKodu, cariIsim, cariAdres, cariIlIlce, plasiyerKodu, tarih, saat;
    QString acik4, acik8, acik9, acik10;
    QString siparisNumaralari;  // " A1 A2"
    QString siparisTarihi;
    QString yazdiran;
    struct Satir {
        QString stokKodu, ureticiKodu, stokAdi, marka, satirNot, rafKodu;
        double miktar = 0, bakiye = 0;
    };
    QList<Satir> satirlar;

    QString html() const;
    // Paints every page; answers the page-foot texts ("Sayfa N / M").
    QStringList ciz(QPagedPaintDevice& device) const;
    bool pdfYaz(const QString& dosya, QStringList* altYazilar = nullptr) const;
};

// Reads the sheet of the dispatch note; nothing when the note is not there.
std::optional<KontrolFisi> kontrolFisiOku(db::Connection& c, const QString& fatirsNo, const QString& cariKodu,
                                          const QString& yazdiran);

// How a prepared sheet is printed: by default the print dialog, then the
// printer. Tests and drivers replace it.
using KontrolFisiYazici = std::function<void(const KontrolFisi& fis, QWidget* parent)>;
KontrolFisiYazici& kontrolFisiYazici();

}  // namespace birlestirme
