#pragma once
// The program's wrappers of the ERP library: one kernel and one company for
// one piece of work, opened in the constructor and closed in the destructor
// (also after an error), with the messages the program shows for them.
#include "orders/netopenx/NetOpenX.h"

#include <QString>
#include <memory>

namespace db {
class Connection;
struct ConnectionInfo;
}

namespace netopenx {

// The kernel could not be created: its message has been shown, and the whole
// action (every order still to do) is to stop without another message.
struct NetsisIptal {};

class NetsisOturumu {
public:
    // KernelCreate, then SirketCreate with the given login.
    //  - KernelCreate failure: caution "NetopenX ayarları bulunamıyor..." +
    //    the library's text, the kernel is released, NetsisIptal is raised.
    //  - SirketCreate failure: caution "Netsis Hata : " + the text; the
    //    session stays without a company (sirketAcik() false) and every later
    //    operation on it is refused by the library.
    NetsisOturumu(const db::ConnectionInfo& sunucu, const SirketGirisi& giris);
    ~NetsisOturumu();  // SirketClose, KernelClose; errors ignored
    NetsisOturumu(const NetsisOturumu&) = delete;
    NetsisOturumu& operator=(const NetsisOturumu&) = delete;

    Kernel& kernel() { return *kernel_; }
    bool sirketAcik() const;

    // A document or query object of the company (refused without a company).
    std::unique_ptr<Fatura> belge(BelgeTipi tip);
    std::unique_ptr<Sorgu> sorgu();

    // GetFaturaNo: the next free number of the series through a type-7
    // document. Failure: NetOpenXHatasi "Numara Alınamadı. Hata mesaji: %s".
    QString GetFaturaNo(const QString& seri);
    // KosulKontrol: condition pricing is on for the branch (TBLSFATUPRM
    // C_YEDEK16 = "E"); false when the branch has no row.
    bool KosulKontrol(int sube);
    // SiparisBas: prints the customer order; a failure shows the caution
    // "Hata: " + the text and is not raised.
    void SiparisBas(const QString& belgeNo, const QString& cariKod);
    // Prints a saved document of any kind; failures are raised.
    void yazdir(BelgeTipi tip, const QString& belgeNo, const QString& cariKod);

    void SirketClose();
    void KernelClose();

private:
    Sirket& sirket();

    std::unique_ptr<Kernel> kernel_;
    std::unique_ptr<Sirket> sirket_;
};

// The company login of the run: database type 0, the company database of
// the setting AktarimSirketi, the installation's ERP database user (default
// "TEMELSET") and password, the user's ERP user and password
// (TicarisetUser, TicarisetPassword) and the branch.
SirketGirisi programGirisi(int sube);

// The ERP's server as the program reaches it: the server (for the embedded
// engine, the database file) of the connection, with the company database as
// its catalog.
db::ConnectionInfo erpSunucusu(const db::Connection& baglanti);

// "Netsis Uyari Mesajı: %s" with the text: how a library error is reported.
QString netsisUyarisi(const QString& metin);

}  // namespace netopenx
