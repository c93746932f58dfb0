/*
 * Opens a kernel and then a company, hands both to the wrapper methods, and closes them in the
 * opposite order. The methods that need the company reach it through sirket(), which turns a
 * missing one into a NetOpenXHatasi. A session can therefore exist without a company, and callers
 * can ask sirketAcik() first. The free functions at the end prepare the login and server data a
 * session is opened with.
 */
#include "orders/netopenx/NetsisOturumu.h"

#include "core/DataListeModul.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/login/TProgramUser.h"
#include "core/ui/DialogService.h"

namespace netopenx {

QString netsisUyarisi(const QString& metin) { return QStringLiteral("Netsis Uyari Mesajı: %1").arg(metin); }

NetsisOturumu::NetsisOturumu(const db::ConnectionInfo& sunucu, const SirketGirisi& giris) {
    try {
        kernel_ = kernelOlustur(sunucu);
    } catch (const NetOpenXHatasi& e) {
        MesajGoster(QStringLiteral("NetopenX ayarları bulunamıyor...") + e.mesaj(), 1);
        KernelClose();
        throw NetsisIptal{};
    }
    try {
        sirket_ = kernel_->sirketAc(giris);
    } catch (const NetOpenXHatasi& e) {
        MesajGoster(QStringLiteral("Netsis Hata : ") + e.mesaj(), 1);
        SirketClose();
    }
}

NetsisOturumu::~NetsisOturumu() {
    SirketClose();
    KernelClose();
}

// False both when the company was never opened and when it has been logged off.
bool NetsisOturumu::sirketAcik() const { return sirket_ && sirket_->acik(); }

Sirket& NetsisOturumu::sirket() {
    if (!kernel_) throw NetOpenXHatasi(QStringLiteral("Kernel kapatılmış."));
    if (!sirket_) throw NetOpenXHatasi(QStringLiteral("Şirket açık değil."));
    return *sirket_;
}

std::unique_ptr<Fatura> NetsisOturumu::belge(BelgeTipi tip) { return kernel_->yeniFatura(sirket(), tip); }

std::unique_ptr<Sorgu> NetsisOturumu::sorgu() { return kernel_->yeniSorgu(sirket()); }

QString NetsisOturumu::GetFaturaNo(const QString& seri) {
    try {
        // belge() is inside the try too, so a missing company reads "Numara Alınamadı. Hata
        // mesaji: Şirket açık değil."
        return belge(BelgeTipi::MusteriSiparisi)->yeniNumara(seri);
    } catch (const NetOpenXHatasi& e) {
        throw NetOpenXHatasi(QStringLiteral("Numara Alınamadı. Hata mesaji: %1").arg(e.mesaj()));
    }
}

bool NetsisOturumu::KosulKontrol(int sube) {
    auto q = sorgu();
    // ISNULL makes a null setting 'H', and a branch without a row gives an empty text; neither
    // equals "E", so both answer false.
    q->ac(QStringLiteral("SELECT ISNULL(C_YEDEK16,'H') as C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU =") +
          QString::number(sube));
    return q->alanMetin(QStringLiteral("C_YEDEK16")) == QLatin1String("E");
}

void NetsisOturumu::yazdir(BelgeTipi tip, const QString& belgeNo, const QString& cariKod) {
    kernel_->yazdir(sirket(), tip, belgeNo, cariKod);
}

void NetsisOturumu::SiparisBas(const QString& belgeNo, const QString& cariKod) {
    // Only library errors end here; an exception of another type still reaches the caller.
    try {
        yazdir(BelgeTipi::MusteriSiparisi, belgeNo, cariKod);
    } catch (const NetOpenXHatasi& e) {
        MesajGoster(QStringLiteral("Hata: ") + e.mesaj(), 1);
    }
}

// Runs from the destructor, where an escaping exception would end the program, so logoff errors
// are swallowed. The reset makes a second call do nothing.
void NetsisOturumu::SirketClose() {
    if (!sirket_) return;
    try {
        sirket_->logoff();
    } catch (...) {
    }
    sirket_.reset();
}

void NetsisOturumu::KernelClose() {
    // The company must go before its kernel; after an earlier SirketClose() this returns at once.
    SirketClose();
    if (!kernel_) return;
    try {
        kernel_->release();
    } catch (...) {
    }
    kernel_.reset();
}

SirketGirisi programGirisi(int sube) {
    SirketGirisi g;
    g.vtTipi = 0;
    g.vtAdi = Properties().AktarimSirketi;
    g.vtKullanici = QStringLiteral("TEMELSET");
    try {
        const Kurulum& k = DataListeModul().kurulum();
        g.vtKullanici = k.netsisVtKullanici().value_or(g.vtKullanici);
        g.vtSifre = k.netsisVtSifre().value_or(QString());
    } catch (const std::exception&) {
        // Without an installation file the ERP's standard database user serves.
    }
    // value_or() replaces only an absent entry; one that is present but empty is caught here.
    if (g.vtKullanici.isEmpty()) g.vtKullanici = QStringLiteral("TEMELSET");
    g.kullanici = ProgramUser().TicarisetUser;
    g.sifre = ProgramUser().TicarisetPassword;
    g.sube = sube;
    return g;
}

db::ConnectionInfo erpSunucusu(const db::Connection& baglanti) {
    // Works on a copy, so the catalog of the open connection is not changed.
    db::ConnectionInfo i = baglanti.info();
    i.catalog = Properties().AktarimSirketi;
    return i;
}

}  // namespace netopenx
