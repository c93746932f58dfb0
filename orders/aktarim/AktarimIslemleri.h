#pragma once
// The two ways an order reaches the ERP, after the user has confirmed:
// the monitor's "Netsis'e Aktar ve Yazdır" over the selected rows and the
// order detail window's "Netsis'e Aktar" for one order. The messages shown
// while the ERP is open (its own refusals, the success, the printing) go
// through the dialog service; the questions before and after are the
// caller's.
//
// Errors: a kernel that cannot be created raises netopenx::NetsisIptal
// (its message shown); any other failure is raised as NetOpenXHatasi
// "Netsis Uyari Mesajı: %s" after kernel and company are closed; a lost
// database connection is raised as it is.
#include <QDate>
#include <QList>
#include <QString>
#include <functional>

#include "core/db/ConnectionInfo.h"
#include "orders/aktarim/SiparisAktarim.h"
#include "orders/netopenx/NetOpenX.h"

namespace aktarim {

// What the settings and the user give a transfer.
struct AktarimAyari {
    QString seriNo;        // SeriNo
    bool kdvDahil = false;
    bool projeAktif = false;
    QString projeKodu;
    QString aktaran;       // TProgramUser.KullaniciKodu
    db::ConnectionInfo sunucu;                           // the ERP's server
    std::function<netopenx::SirketGirisi(int sube)> giris;  // the company login for a branch

    // From the run's settings, user and the application connection.
    static AktarimAyari programdan(db::Connection& baglanti);
};

// A selected monitor row.
struct MonitorSatiri {
    int siparisNo = 0;
    QString kilitli;
};

struct MonitorSonucu {
    QList<int> aktarilan;  // written back 'E' (with a new document or an earlier one)
    QList<int> atlanan;    // locked, no longer waiting, or taken by another transfer
};

// Before each selected row: its place (1-based), the count, the order.
using Ilerleme = std::function<void(int sira, int toplam, int siparisNo)>;

// "Netsis'e Aktar ve Yazdır" for the rows in selection order: skips a row
// whose kilitli is not 'H' and an order that is no longer waiting; for the
// others kernel and company for the order's branch, the number from the
// series SeriNo, the document dated today, the write-back, the print (when
// yazdir). Orders done before a failure stay done.
MonitorSonucu monitorAktar(db::Connection& baglanti, const QList<MonitorSatiri>& secim, const AktarimAyari& ayar,
                           bool yazdir = true, const Ilerleme& ilerleme = {}, const KayitGozlemcisi& kaydedildi = {});

// The detail window's request.
struct DetayIstegi {
    int siparisNo = 0;
    QString belgeNo;        // the number box: empty or 15 characters
    QString seri;           // the box "Seri"
    bool seriOtomatik = false;
    QDate tarih;
    QString yanit;          // the box "Cevap"
    QString plasiyerKodu;   // the representative choice; empty: the card's
    bool basim = false;
};

// Raised by detayAktar: the library's error as "Netsis Uyari Mesajı: %s",
// with the number the ERP header held (for the number box).
class DetayAktarimHatasi : public netopenx::NetOpenXHatasi {
public:
    DetayAktarimHatasi(const QString& mesaj, const QString& belgeNo)
        : NetOpenXHatasi(mesaj), belgeNo_(belgeNo) {}
    const QString& belgeNo() const { return belgeNo_; }

private:
    QString belgeNo_;
};

struct DetaySonucu {
    bool aktarildi = false;  // false: the order was no longer waiting (or another transfer holds it)
    QString belgeNo;
};

// "Netsis'e Aktar" of the order detail window after its checks and the
// confirmation: the number from the series when the box is empty and
// SeriOtomatik is on, the document, the write-back, the information
// "Sipariş hatasız bir şekilde Netsis'e aktarıldı...", the print with
// "Basım". Refused (aktarildi false, nothing written) when the order is no
// longer waiting.
DetaySonucu detayAktar(db::Connection& baglanti, const DetayIstegi& istek, const AktarimAyari& ayar);

// "Muhasebe Onay": gives the order its accounting approval (muhasebe_onay
// 'E', onaylayan); false when it had it already.
bool muhasebeOnayla(db::Connection& baglanti, int siparisNo, const QString& onaylayan);

}  // namespace aktarim
